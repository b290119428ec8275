// Editing the points of a tooth contour, and the walk that keeps points on the surface.
#include "contours/toothcontour.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "contours/contourscenepart.h"
#include "contours/historycommandtoothcontourpoint.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/sceneplacement.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/doubleplane.h"
#include "math/matrix.h"
#include "math/planecoefficients.h"
#include "utils/log.h"

namespace Mivo {
namespace Contours {

using History::Contours::HistoryCommandToothContourPoint;
using Math::DoublePoint;
using Math::GeometryObjectPoint;

namespace {

DoublePoint Position(const Geometry::Vertex& v)
{
    return Math::InitDoublePointFromPoint(v.position);
}

// The walk over the surface computes in doubles; its result is narrowed to float here, when it is
// stored in the contour point.
Math::Point ToPoint(const DoublePoint& p)
{
    return Math::Point(float(p.x), float(p.y), float(p.z));
}

// The edge of the face (corners in the order (a, b), (a, c), (b, c)) that plane A crosses,
// other than the edge (skipA, skipB); with forward given, only crossings on its positive
// side count. The last qualifying edge wins.
bool FindCrossedEdge(const Geometry::GeometryObject& object, const Geometry::Face& face,
                     const Math::DoublePlane& a, const Math::DoublePlane* forward, int64_t skipA,
                     int64_t skipB, uint32_t& outA, uint32_t& outB, DoublePoint& crossing)
{
    const Geometry::Vertex* vertices = object.GetVertices();
    const uint32_t pairs[3][2] = {{face.a, face.b}, {face.a, face.c}, {face.b, face.c}};
    bool found = false;
    for (const auto& pair : pairs) {
        const uint32_t u = pair[0], v = pair[1];
        // The edge is compared in both orders because two neighbouring faces may name its ends in
        // opposite order. A skip value of -1 matches nothing, as the unsigned indices stay
        // non-negative when widened.
        if ((int64_t(u) == skipA && int64_t(v) == skipB) || (int64_t(u) == skipB && int64_t(v) == skipA))
            continue;
        const DoublePoint pu = Position(vertices[u]);
        const DoublePoint pv = Position(vertices[v]);
        const bool su = a.IsDoublePointAbovePlane(pu, Math::kPlaneSideTolerance);
        const bool sv = a.IsDoublePointAbovePlane(pv, Math::kPlaneSideTolerance);
        // Both corners on the same side means that the plane does not pass between them.
        if (su == sv)
            continue;
        const DoublePoint x = a.IntersectDoublePlaneWithLine(pu, pv);
        if (forward && !forward->IsDoublePointAbovePlane(x, Math::kPlaneSideTolerance))
            continue;
        outA = u;
        outB = v;
        crossing = x;
        found = true;
    }
    return found;
}

// Tells whether a face holds both ends of an edge, in whatever order its corners are listed; the
// walk uses it to find the neighbour across that edge.
bool FaceHasVertices(const Geometry::Face& f, uint32_t u, uint32_t v)
{
    const auto has = [&f](uint32_t x) { return f.a == x || f.b == x || f.c == x; };
    return has(u) && has(v);
}

} // namespace

// Adds a point at the end. If undoable is false, neither a history command nor a change notice is
// made, and the caller has to see to both. A given set is itself passed to the history manager
// here, after the command has been added to it.
void ToothContour::AppendPoint(const GeometryObjectPoint& point, bool undoable, History::HistorySet* set)
{
    points.push_back(point);
    if (!undoable)
        return;
    const int index = static_cast<int>(points.size()) - 1;
    // The commands in this file carry a number for the kind of edit: 0 before a point is dragged,
    // 1 before it is removed, 2 after it is added, and 3 for the contour's state. The new point
    // must already be in the list, since its index is recorded.
    auto* command = new (std::nothrow) HistoryCommandToothContourPoint(set, 2, this, index);
    if (set) {
        set->Add(command);
        History::HistoryManager::Instance().AddSet(set);
    } else {
        History::HistoryManager::Instance().AddCommand(command);
    }
    if (geometry) {
        geometry->Changed2();
        geometry->Modified();
        geometry->Changed1();
        geometry->Changed2();
    }
}

// Puts a new point in the middle of the longer of the two edges that meet at index, then walks it
// onto the surface. If the index is out of range or the walk fails, the points stay as they are.
void ToothContour::InsertPoint(int index)
{
    const int n = static_cast<int>(points.size());
    if (index < 0 || index >= n) {
        NotifyModifiedChangedActions();
        return;
    }
    const int prev = index == 0 ? n - 1 : index - 1;
    const int next = index == n - 1 ? 0 : index + 1;
    const DoublePoint pi = Math::InitDoublePointFromPoint(points[index].point);
    const DoublePoint pp = Math::InitDoublePointFromPoint(points[prev].point);
    const DoublePoint pn = Math::InitDoublePointFromPoint(points[next].point);
    DoublePoint target;
    int at = 0;
    // Inserting at index places the point before the chosen one, inserting at next places it
    // after. With edges of 3 to the previous and 5 to the next point, index 1 of 4 gives at = 2.
    // Equal lengths take the next side.
    if (Math::DoublePointLength(pi - pp) > Math::DoublePointLength(pi - pn)) {
        target = (pi + pp) * 0.5;
        at = index;
    } else {
        target = (pi + pn) * 0.5;
        at = next;
    }
    // The copy supplies the object and the face from which the walk starts. In a contour of one
    // point the target equals the start, and the walk refuses a distance of zero.
    GeometryObjectPoint created = points[index];
    if (!MovePointOnSurface(created, target)) {
        NotifyModifiedChangedActions();
        return;
    }
    // A new point after the last one goes in as the new first point (the loop is closed).
    points.insert(points.begin() + at, created);
    History::HistoryManager::Instance().AddCommand(new (std::nothrow)
                                                       HistoryCommandToothContourPoint(nullptr, 2, this, at));
    if (geometry) {
        geometry->Changed2();
        geometry->Modified();
        geometry->Changed2();
        geometry->Changed1();
    }
}

// The command is created while the point is still in the list, because it receives only the
// contour and the index. An index out of range changes no point but still sends the notice at the
// end.
void ToothContour::RemovePoint(int index)
{
    if (index >= 0 && static_cast<size_t>(index) < points.size()) {
        History::HistoryManager::Instance().AddCommand(
            new (std::nothrow) HistoryCommandToothContourPoint(nullptr, 1, this, index));
        NotifyChanged();
        points.erase(points.begin() + index);
    }
    NotifyModifiedChangedActions();
}

// Empties the contour and marks it unfinished. The removal is recorded only if a set is given, and
// the caller keeps the task of passing that set to the history manager.
void ToothContour::RemoveAllPoints(History::HistorySet* set)
{
    if (set) {
        if (geometry)
            geometry->ReplaceModifiedGeometryObjects(set, true);
        // The state is recorded before SetFinished(false) changes it. Being the first of these
        // commands, it is undone last, when the points are back.
        set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, this, 3, state));
        // From the back, so that undoing (newest first) puts them in at rising indices.
        for (int index = static_cast<int>(points.size()) - 1; index >= 0; --index)
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 1, this, index));
    } else if (geometry) {
        geometry->ReplaceModifiedGeometryObjects(nullptr, false);
    }
    points.clear();
    SetFinished(false);
}

int ToothContour::FindPointUnderCursor(float x, float y, float depthLimit, const Math::Matrix& projection,
                                       unsigned neighbours, bool dragStart)
{
    if (!geometry)
        return -1;
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        const GeometryObjectPoint& p = points[i];
        uint8_t visible = 0;
        const Math::Matrix objectMatrix =
            geometry->Placement().GetGeometryObjectMatrixAndVisibility(p.typeCode, &visible);
        if (!visible)
            continue;
        const auto project = [&](const Math::Point& q) {
            return Math::TransformDoublePoint(
                Math::TransformDoublePoint(Math::InitDoublePointFromPoint(q), objectMatrix), projection);
        };
        const DoublePoint s = project(p.point);
        // Written as a negated comparison, like the two tests further down, so that a coordinate
        // that is not a number rejects the point too.
        if (!(depthLimit > s.z))
            continue;
        if (!(std::hypot(s.x - x, s.y - y) < 0.01))
            continue;
        History::HistorySet* set = new (std::nothrow) History::HistorySet();
        if (set)
            geometry->ReplaceModifiedGeometryObjects(set, true);
        // Settles what happens to the set: one with commands goes to the history manager, an empty
        // one is deleted. Each way out from here on must call it once, or the set would leak.
        const auto closeSet = [this, &set](bool found) {
            if (set && set->GetCount() > 0) {
                History::HistoryManager::Instance().AddSet(set);
                if (found) {
                    geometry->Changed2();
                    geometry->Changed1();
                } else {
                    geometry->Changed2();
                    geometry->Changed0();
                }
            } else {
                delete set;
            }
            set = nullptr;
        };
        const Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(p.typeCode);
        // The stored face index is checked against the object's present face count before it is
        // used to read the array.
        if (!object || !object->GetFaces() || !object->GetVertices() ||
            p.faceIndex >= object->GetFaceCount()) {
            closeSet(false);
            continue;
        }
        const Geometry::Face& face = object->GetFaces()[p.faceIndex];
        const Geometry::Vertex* v = object->GetVertices();
        const DoublePoint a = project(v[face.a].position);
        const DoublePoint b = project(v[face.b].position);
        const DoublePoint c = project(v[face.c].position);
        // For projected corners (0,0), (1,0) and (0,1) the product has z = 1, so a face whose
        // corners run counterclockwise in projected x and y passes. One seen from behind or
        // edge-on is refused.
        DoublePoint normal = Math::DoublePointCrossProduct(c - b, a - b);
        normal.NormalizeDoublePoint();
        if (!(normal.z > 0.0)) {
            closeSet(false);
            continue;
        }
        // The old positions must be recorded now, before the drag changes them: the picked point
        // and up to 10 neighbours on either side.
        if (dragStart && set) {
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 0, this, i));
            const int k = static_cast<int>(std::min(neighbours, 10u));
            for (int j = 1; j <= k; ++j) {
                set->Add(new (std::nothrow)
                             HistoryCommandToothContourPoint(set, 0, this, ((i - j) % n + n) % n));
                set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 0, this, (i + j) % n));
            }
            geometry->Changed2();
            // The tooth the scene remembers now is that of the previous pick; the scene sets
            // the newly picked one itself once this returns.
            Contours::PartOf(geometry).SetActiveTooth(geometry->GetParameters().pickedTooth, set);
        }
        closeSet(true);
        return i;
    }
    return -1;
}

// Places the dragged point as given and pulls its neighbours along by a share of the same
// displacement that falls evenly with their distance in the list. It records no history itself;
// FindPointUnderCursor does so when the drag starts.
void ToothContour::MoveGeometryObjectPoint(int index, unsigned neighbours, const GeometryObjectPoint& point)
{
    const int count = static_cast<int>(points.size());
    if (index < 0 || index >= count)
        return;
    // The displacement has to be taken before points[index] is overwritten below.
    DoublePoint d =
        Math::InitDoublePointFromPoint(point.point) - Math::InitDoublePointFromPoint(points[index].point);
    const double length = Math::DoublePointLength(d);
    points[index] = point;
    // Capping at count - 1 keeps index - k and index + k within one turn of the loop, so a single
    // correction by count is enough.
    const int n = static_cast<int>(std::min<unsigned>(neighbours, unsigned(count - 1)));
    const double step = 1.0 / (n + 1);
    d.NormalizeDoublePoint();
    for (int k = 1; k <= n; ++k) {
        // With n = 3 the step is 0.25, and the neighbours move by 0.75, 0.5 and 0.25 of the
        // displacement.
        const DoublePoint offset = d * ((1.0 - k * step) * length);
        int before = index - k;
        if (before < 0)
            before += count;
        int after = index + k;
        if (after >= count)
            after -= count;
        for (int j : {before, after}) {
            GeometryObjectPoint& q = points[j];
            // The result is not needed: a neighbour whose walk fails keeps its position and face.
            MovePointOnSurface(q, Math::InitDoublePointFromPoint(q.point) + offset);
        }
    }
    NotifyModifiedChangedActions();
    Utils::Log("return ");
}

// Moves p across the mesh towards target, from face to face along the cut of one plane, until the
// path is as long as the straight distance to target. The point therefore ends on the surface and
// not necessarily at target. p is written only after the walk succeeds; without an object it stays
// unchanged and the result is true.
bool ToothContour::MovePointOnSurface(GeometryObjectPoint& p, const DoublePoint& target) const
{
    const Geometry::GeometryObject* object =
        geometry ? geometry->GetGeometryObjectOfType(p.typeCode) : nullptr;
    if (!object)
        return true;
    const Geometry::Face* faces = object->GetFaces();
    if (!faces || !object->GetVertices() || p.faceIndex >= object->GetFaceCount())
        return false;
    const uint32_t faceCount = object->GetFaceCount();
    const DoublePoint s = Math::InitDoublePointFromPoint(p.point);
    const Geometry::Face& start = faces[p.faceIndex];
    const DoublePoint normal(start.normal.x, start.normal.y, start.normal.z);
    // A second point along the face normal makes plane A stand upright on the starting face, so
    // its cut through the mesh leads straight towards the target.
    const DoublePoint u = s - normal * 5.0;
    Math::DoublePlane planeA;
    planeA.SetDoublePlaneFromPoints(s, target, u);
    // Plane B contains the face normal and plane A's normal, so it stands across the direction of
    // travel and separates the crossing ahead from the one behind.
    Math::DoublePlane planeB;
    planeB.SetDoublePlaneFromPoints(s, u, s + planeA.normal);
    const double total = Math::DoublePointLength(target - s);
    if (total == 0.0)
        return false;
    // Plane B's positive side must be the side of the target.
    uint32_t ea = 0, eb = 0;
    DoublePoint crossing;
    if (!FindCrossedEdge(*object, start, planeA, &planeB, -1, -1, ea, eb, crossing))
        return false;
    uint32_t current = p.faceIndex;
    DoublePoint previous = s;
    double walked = Math::DoublePointLength(crossing - s);
    // At each turn crossing lies on the edge (ea, eb) of the face current, and walked is the path
    // length from s to it. A target within the starting face skips the loop.
    while (walked <= total) {
        // faceCount serves as the mark for not found. It remains if the edge has no other face, as
        // at an open border, and the move then fails. The search scans the face list for each
        // step, so long walks on large meshes cost more.
        uint32_t nextFace = faceCount;
        for (uint32_t f = 0; f < faceCount; ++f) {
            if (f != current && FaceHasVertices(faces[f], ea, eb)) {
                nextFace = f;
                break;
            }
        }
        if (nextFace == faceCount)
            return false;
        uint32_t na = 0, nb = 0;
        DoublePoint nextCrossing;
        // The edge just crossed is excluded, so the plane's other crossing, where the path leaves
        // this face, is found. No forward plane is needed any more.
        if (!FindCrossedEdge(*object, faces[nextFace], planeA, nullptr, ea, eb, na, nb, nextCrossing))
            return false;
        walked += Math::DoublePointLength(nextCrossing - crossing);
        previous = crossing;
        crossing = nextCrossing;
        ea = na;
        eb = nb;
        current = nextFace;
    }
    DoublePoint direction = crossing - previous;
    direction.NormalizeDoublePoint();
    // The last crossing lies beyond the wanted length, so the point is set back along the last
    // segment: with total = 2.0 and walked = 2.3 it goes back 0.3. That segment lies in the face
    // current, which is why that index is stored with the point.
    const DoublePoint final = crossing - direction * (walked - total);
    p.point = ToPoint(final);
    p.faceIndex = current;
    return true;
}

} // namespace Contours
} // namespace Mivo
