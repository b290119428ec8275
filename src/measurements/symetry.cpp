/*
 * Measures how symmetric a jaw is about a vertical plane set by axis points. The first two axis
 * points give the symmetry plane and the third a transverse plane at right angles to it;
 * BuildPlanes derives both afresh for the distances, the pairs and the drawing. What is compared
 * is either point pairs placed by the user or the midpoints of tooth widths, as
 * parameters.pointsMode selects. Edits go through the history and then notify the scene, and drags
 * need GetPointIndex to record the old position before MovePoint overwrites it.
 */
#include "measurements/symetry.h"

#include <GL/gl.h>

#include <cmath>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "measurements/historycommandsymetry.h"
#include "measurements/measurementgl.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtopointmeasurement.h"
#include "utils/log.h"

namespace Mivo {
namespace Measurements {

namespace {

using History::Measurements::HistoryCommandSymetry;

// Side test tolerance of the pair picking.
const double kSideTolerance = 2.220446049250313e-16;
// Below this the axis points give no plane.
const float kDegenerate = 1e-6f;
// Undo-record kinds of each list: outside it, appended last, moved.
const int kAxisRemoved = 1;
// These numbers tell an undo record which list it concerns and what happened to the point, so each
// list needs its own three.
const int kAxisAdded = 2;
const int kAxisMoved = 3;
const int kUpperRemoved = 4;
const int kUpperAdded = 5;
const int kUpperMoved = 6;
const int kLowerRemoved = 7;
const int kLowerAdded = 8;
const int kLowerMoved = 9;

// Dropping the height lets distances to the vertical planes be measured and drawn in the plane z =
// 0.
Math::Point OnHorizontalPlane(const Math::Point& p)
{
    return Math::Point(p.x, p.y, 0.0f);
}

void SetColour(int index, float alpha)
{
    MeasurementGl::Colour(ApplicationSettings::ApplicationSettings::Instance().GetColor(index), alpha);
}

float Thickness(int index)
{
    return float(ApplicationSettings::ApplicationSettings::Instance().GetThickness(index));
}

} // namespace

Symetry::Symetry(Geometry::Geometry* geometry) : geometry(geometry), resultValid(false) {}

Symetry::~Symetry()
{
    Clear();
}

// Frees the points the three lists own and empties them without making undo records or notifying
// the scene.
void Symetry::Clear()
{
    for (auto* list : {&axisPoints, &upperPoints, &lowerPoints}) {
        for (Math::GeometryObjectPoint* point : *list)
            delete point;
        list->clear();
    }
    resultValid = false;
}

Math::Point Symetry::WorldPosition(const Math::GeometryObjectPoint& point) const
{
    if (!geometry)
        return point.point;
    return point.point.Transform(geometry->Picking().GetGeometryObjectMatrix(point.typeCode));
}

bool Symetry::IsShown(const Math::GeometryObjectPoint& point) const
{
    // A point of no object is in scene coordinates and always shown.
    if (!geometry || !geometry->GetGeometryObjectOfType(point.typeCode))
        return true;
    uint8_t shown = 0;
    geometry->Placement().GetGeometryObjectMatrixAndVisibility(point.typeCode, &shown);
    return shown != 0;
}

// Jaw 0 means the upper list and any other value the lower one. The reference is to the member
// itself, so AddPoint extends the real list through it.
std::vector<Math::GeometryObjectPoint*>& Symetry::CurrentJawPoints()
{
    return parameters.jaw == 0 ? upperPoints : lowerPoints;
}

void Symetry::NotifyScene()
{
    // The stored result is marked stale even when there is no scene to notify.
    resultValid = false;
    if (!geometry)
        return;
    geometry->Modified();
    geometry->Changed1();
    geometry->Changed0();
}

// Needs two axis points and returns false without them. Points (0, 0, 3) and (0, 10, 5) flatten to
// (0, 0, 0) and (0, 10, 0), which gives the plane x = 0.
bool Symetry::BuildSymetryPlane(Math::Plane* s, Frame* frame) const
{
    if (axisPoints.size() < 2)
        return false;
    const Math::Point a = WorldPosition(*axisPoints[0]);
    const Math::Point b = WorldPosition(*axisPoints[1]);
    frame->a = OnHorizontalPlane(a);
    frame->b = OnHorizontalPlane(b);
    // Two points on one vertical line leave the plane's direction open.
    if ((frame->a - frame->b).Length() < kDegenerate)
        return false;
    // The third point lies one unit straight above b, which makes the plane vertical whatever the
    // heights of the picked points.
    s->SetPlaneFromPoints(frame->a, frame->b, frame->b + Math::Point(0.0f, 0.0f, 1.0f));
    // The direction keeps the height difference of the axis points, unlike a and b in the frame.
    // It cannot have zero length here, because the flattened points were just found to be apart.
    frame->u = a - b;
    frame->u.Normalize();
    frame->symetryPlaneDefined = true;
    return true;
}

bool Symetry::BuildPlanes(Math::Plane* s, Math::Plane* t, Frame* frame) const
{
    // The count is tested first, so with only two axis points not even the symmetry plane is built
    // here. AddPoint calls BuildSymetryPlane directly.
    if (axisPoints.size() != 3 || !BuildSymetryPlane(s, frame))
        return false;
    const Math::Point c = WorldPosition(*axisPoints[2]);
    // The symmetry plane is vertical, so the foot has the same height as c, and the plane through
    // both and a point above is perpendicular to it. With the symmetry plane x = 0 and c at (-10,
    // 4, 0), the foot is (0, 4, 0) and the transverse plane is y = 4.
    const Math::Point cOnS = s->ProjectPointOnPlane(c);
    frame->c = OnHorizontalPlane(c);
    frame->cOnS = OnHorizontalPlane(cOnS);
    // A third point on the symmetry plane gives no transverse direction.
    if ((frame->c - frame->cOnS).Length() < kDegenerate)
        return false;
    t->SetPlaneFromPoints(c, cOnS, cOnS + Math::Point(0.0f, 0.0f, 1.0f));
    frame->transversePlaneDefined = true;
    return true;
}

// The first three points become the axis; later ones go to the current jaw's list, provided points
// mode is on. False means that the point was refused or could not be allocated, and the lists are
// then unchanged.
bool Symetry::AddPoint(const Math::GeometryObjectPoint& point)
{
    if (axisPoints.size() < 3) {
        auto* copy = new (std::nothrow) Math::GeometryObjectPoint(point);
        if (!copy) {
            Utils::Log("Symetry::AddPoint memory error(0)");
            return false;
        }
        axisPoints.push_back(copy);
        History::HistoryManager::Instance().AddCommand(
            new (std::nothrow) HistoryCommandSymetry(nullptr, kAxisAdded, this, copy));
    } else if (parameters.pointsMode) {
        Math::Plane s;
        Frame frame;
        std::vector<Math::GeometryObjectPoint*>& list = CurrentJawPoints();
        const std::size_t n = list.size();
        if (n != 0) {
            // Without a symmetry plane no side can be told: nothing but the first point.
            if (!BuildSymetryPlane(&s, &frame))
                return false;
            auto side = [&](const Math::GeometryObjectPoint& p) {
                return s.IsPointAbovePlane(WorldPosition(p), kSideTolerance);
            };
            // If point 0 lies above the plane, point 1 must lie below, point 2 above and point 3
            // below. Even indices thus start on one side and odd ones on the other, and the
            // functions that split the list into first and second partners build on this order.
            const bool here = side(point);
            // A pair is completed on the other side of the plane; a new pair starts on the
            // side of the list's first point.
            if (n % 2 == 1 && here == side(*list.back()))
                return false;
            if (n % 2 == 0 && here != side(*list.front()))
                return false;
        }
        const bool upper = parameters.jaw == 0;
        auto* copy = new (std::nothrow) Math::GeometryObjectPoint(point);
        if (!copy) {
            Utils::Log(upper ? "Symetry::AddPoint memory error(1)" : "Symetry::AddPoint memory error(2)");
            return false;
        }
        auto* set = new (std::nothrow) History::HistorySet();
        if (set) {
            // The parameters are recorded before currentPair changes below. Sharing a set with the
            // added point makes one undo step of both.
            set->Add(new (std::nothrow) HistoryCommandSymetry(set, this, nullptr));
            set->Add(new (std::nothrow)
                         HistoryCommandSymetry(set, upper ? kUpperAdded : kLowerAdded, this, copy));
        }
        History::HistoryManager::Instance().AddSet(set);
        list.push_back(copy);
        // Here n is still the count before the append, so the value is n / 2: the first and second
        // point select pair 0, the third and fourth pair 1.
        parameters.currentPair = static_cast<int32_t>((n + 1 - 1) / 2);
    }
    NotifyScene();
    return true;
}

// Sets the axis along the scene's y direction: the first two points give the symmetry plane x = 0
// and the third the transverse plane y = 0. The jaw points are kept, unlike in NewAxis.
void Symetry::AxisFromGrid()
{
    // The three new points first, so that a failed allocation leaves the axis as it was.
    const Math::Point grid[3] = {Math::Point(0.0f, 0.0f, 0.0f), Math::Point(0.0f, 10.0f, 0.0f),
                                 Math::Point(-10.0f, 0.0f, 0.0f)};
    Math::GeometryObjectPoint* made[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < 3; ++i) {
        made[i] = new (std::nothrow) Math::GeometryObjectPoint();
        if (!made[i]) {
            Utils::Log("Symetry::AxisFromGrid memory error(%d)", i);
            for (int k = 0; k < i; ++k)
                delete made[k];
            return;
        }
        made[i]->point = grid[i];
        made[i]->typeCode = 0;
        made[i]->faceIndex = 0;
    }
    auto* set = new (std::nothrow) History::HistorySet();
    // Points are taken from the back, so undoing the records in reverse order can append them in
    // their old order. A removed point passes to its record and must not be deleted here; without
    // a set nothing else refers to it, so it is freed.
    while (!axisPoints.empty()) {
        Math::GeometryObjectPoint* removed = axisPoints.back();
        axisPoints.pop_back();
        if (set)
            set->Add(new (std::nothrow) HistoryCommandSymetry(set, kAxisRemoved, this, removed));
        else
            delete removed;
    }
    // From here on the axis list owns the new points.
    for (Math::GeometryObjectPoint* point : made) {
        axisPoints.push_back(point);
        if (set)
            set->Add(new (std::nothrow) HistoryCommandSymetry(set, kAxisAdded, this, point));
    }
    History::HistoryManager::Instance().AddSet(set);
    NotifyScene();
}

// Empties the axis and both jaw lists in one undo step. The jaw pairs go too, since AddPoint
// sorted them by the sides of the old plane. Removed points follow the same ownership rule as in
// AxisFromGrid.
void Symetry::NewAxis()
{
    auto* set = new (std::nothrow) History::HistorySet();
    const std::pair<std::vector<Math::GeometryObjectPoint*>*, int> lists[3] = {
        {&axisPoints, kAxisRemoved}, {&upperPoints, kUpperRemoved}, {&lowerPoints, kLowerRemoved}};
    for (const auto& entry : lists) {
        std::vector<Math::GeometryObjectPoint*>& list = *entry.first;
        while (!list.empty()) {
            Math::GeometryObjectPoint* removed = list.back();
            list.pop_back();
            if (set)
                set->Add(new (std::nothrow) HistoryCommandSymetry(set, entry.second, this, removed));
            else
                delete removed;
        }
    }
    History::HistoryManager::Instance().AddSet(set);
    NotifyScene();
}

// Returns the first point less than 0.01 from the cursor, or -1. Indices run through the axis
// points and then the current jaw's list, so with three axis points jaw point 2 is number 5.
// MovePoint decodes the same numbering.
int Symetry::GetPointIndex(float x, float y, const Math::Matrix& view, bool record)
{
    const Math::Point cursor(x, y, 0.0f);
    auto near = [&](const Math::GeometryObjectPoint& p) {
        Math::Point v = WorldPosition(p).Transform(view);
        v.z = 0.0f;
        return (v - cursor).Length() < 0.01f;
    };
    auto found = [&](Math::GeometryObjectPoint* p, int kind, int index) {
        // The record is made while the point still holds its old position, so it has to come
        // before MovePoint.
        if (record)
            History::HistoryManager::Instance().AddCommand(new (std::nothrow)
                                                               HistoryCommandSymetry(nullptr, kind, this, p));
        return index;
    };
    int index = 0;
    for (Math::GeometryObjectPoint* p : axisPoints) {
        if (near(*p))
            return found(p, kAxisMoved, index);
        ++index;
    }
    if (!parameters.pointsMode)
        return -1;
    // The current jaw decides the record kind, because only that jaw's points are searched.
    const int kind = parameters.jaw == 0 ? kUpperMoved : kLowerMoved;
    for (Math::GeometryObjectPoint* p : CurrentJawPoints()) {
        if (IsShown(*p) && near(*p))
            return found(p, kind, index);
        // Hidden jaw points cannot be hit but are still counted, or the index would no longer
        // match the list position.
        ++index;
    }
    return -1;
}

// Makes no undo record of its own. An index from GetPointIndex stays valid only while the mode,
// the jaw and the list sizes are the same; one that fits no point is ignored.
void Symetry::MovePoint(int index, const Math::GeometryObjectPoint& point)
{
    if (index < 0)
        return;
    Math::GeometryObjectPoint* target = nullptr;
    const std::size_t at = static_cast<std::size_t>(index);
    // The subtraction below cannot wrap, because it is reached only when the index is at least the
    // axis count: 5 with three axis points gives jaw point 2.
    if (at < axisPoints.size())
        target = axisPoints[at];
    else if (parameters.pointsMode && at - axisPoints.size() < CurrentJawPoints().size())
        target = CurrentJawPoints()[at - axisPoints.size()];
    if (!target)
        return;
    *target = point;
    NotifyScene();
}

// Maps tooth position i, 0 to 6, to the measurement ids of the two matching teeth. For i = 3 the
// upper jaw gives 3 and 11, the lower 27 and 19; in the lower jaw the first id is the higher one.
void Symetry::ToothWidthIds(int i, int* first, int* second) const
{
    if (parameters.jaw == 0) {
        *first = i;      // 11-17
        *second = i + 8; // 21-27
    } else {
        *first = 24 + i;  // 41-47
        *second = 16 + i; // 31-37
    }
}

// Gives the middle of a tooth's width and its unit direction. Without a scene, or without a
// complete width of this kind, it returns false and leaves both outputs untouched, so callers must
// test the result.
bool Symetry::ToothWidth(int id, Math::Point* mid, Math::Point* direction)
{
    auto* width = dynamic_cast<PointToPointMeasurement*>(
        geometry ? Measurements::PartOf(geometry).GetToothMeasurement(id) : nullptr);
    if (!width || width->IsUnavailable() || !width->IsComplete())
        return false;
    Math::Point p0;
    Math::Point p1;
    if (!width->GetPoint(0, p0) || !width->GetPoint(1, p1))
        return false;
    *mid = (p0 + p1) * 0.5f;
    *direction = p0 - p1;
    direction->Normalize();
    return true;
}

// Fills two lists in which equal indices are partners. Both stay empty unless both planes exist.
// In points mode an odd number of points leaves first one entry longer; in tooth mode each list
// gets seven entries, with zeros for a tooth that has no width.
void Symetry::GetDistances(std::vector<SymetryDistance>& first, std::vector<SymetryDistance>& second)
{
    first.clear();
    second.clear();
    Math::Plane s;
    Math::Plane t;
    Frame frame;
    if (!BuildPlanes(&s, &t, &frame))
        return;
    auto distances = [&](const Math::Point& p, float angle) {
        // With the axis from AxisFromGrid, a point at (12, 5, 3) is flattened to (12, 5, 0) and
        // lies 12 from the symmetry plane and 5 from the transverse one.
        const Math::Point h = OnHorizontalPlane(p);
        return SymetryDistance{static_cast<float>(s.GetPlanePointDistance(h)),
                               static_cast<float>(t.GetPlanePointDistance(h)), angle};
    };
    if (parameters.pointsMode) {
        const std::vector<Math::GeometryObjectPoint*>& list = CurrentJawPoints();
        for (std::size_t k = 0; k < list.size(); ++k)
            (k % 2 == 0 ? first : second).push_back(distances(WorldPosition(*list[k]), 0.0f));
        return;
    }
    for (int i = 0; i < 7; ++i) {
        int ids[2];
        ToothWidthIds(i, &ids[0], &ids[1]);
        for (int side = 0; side < 2; ++side) {
            Math::Point mid;
            Math::Point d;
            SymetryDistance result{0.0f, 0.0f, 0.0f};
            if (ToothWidth(ids[side], &mid, &d)) {
                // A width has no preferred direction, so the sign of the product is dropped and
                // the angle stays within a right angle; a product of 0.5 gives about 60 degrees.
                // Rounding can lift the product of two unit vectors just above 1, where acos would
                // return NaN, so that case counts as 0.
                const double dot = std::fabs(d.DotProduct(frame.u));
                const float angle = dot > 1.0 ? 0.0f : static_cast<float>(std::acos(dot) * 180.0 / 3.1415);
                result = distances(mid, angle);
            }
            (side == 0 ? first : second).push_back(result);
        }
    }
}

// Splits the points as GetDistances does, but gives positions. It also works without planes: then,
// or with alongGrid off, the world positions are returned unchanged.
void Symetry::GetPointPairs(std::vector<Math::Point>& first, std::vector<Math::Point>& second)
{
    first.clear();
    second.clear();
    Math::Plane s;
    Math::Plane t;
    Frame frame;
    const bool framed = parameters.alongGrid && BuildPlanes(&s, &t, &frame);
    auto place = [&](const Math::Point& p) {
        if (!framed)
            return p;
        const Math::Point h = OnHorizontalPlane(p);
        // Signed distances serve as x and y, so partners on opposite sides of the symmetry plane
        // stay apart. The height is carried over as it is.
        return Math::Point(static_cast<float>(s.GetPlaneSignedDistance(h)),
                           static_cast<float>(t.GetPlaneSignedDistance(h)), p.z);
    };
    if (parameters.pointsMode) {
        const std::vector<Math::GeometryObjectPoint*>& list = CurrentJawPoints();
        for (std::size_t k = 0; k < list.size(); ++k)
            (k % 2 == 0 ? first : second).push_back(place(WorldPosition(*list[k])));
        return;
    }
    for (int i = 0; i < 7; ++i) {
        int ids[2];
        ToothWidthIds(i, &ids[0], &ids[1]);
        for (int side = 0; side < 2; ++side) {
            Math::Point mid;
            Math::Point d;
            // A tooth without a width takes the origin as its place, which keeps later teeth at
            // their own index.
            const bool measured = ToothWidth(ids[side], &mid, &d);
            (side == 0 ? first : second).push_back(measured ? place(mid) : Math::Point(0.0f, 0.0f, 0.0f));
        }
    }
}

// The common path of the parameter setters. The old parameters must be recorded before the
// assignment, and SetSymetryMode receives the same set before it goes to the history, so that
// whatever it adds belongs to this undo step.
void Symetry::ChangeParameters(const SymetryParameters& next)
{
    auto* set = new (std::nothrow) History::HistorySet();
    if (set)
        set->Add(new (std::nothrow) HistoryCommandSymetry(set, this, nullptr));
    parameters = next;
    resultValid = false;
    if (geometry)
        Measurements::PartOf(geometry).SetSymetryMode(set, false);
    History::HistoryManager::Instance().AddSet(set);
    if (geometry) {
        geometry->Changed2();
        geometry->Changed1();
    }
}

void Symetry::SetPointsMode(bool value)
{
    // An unchanged value returns early here and in the other setters, so no undo step without
    // effect is made.
    if ((parameters.pointsMode != 0) == value)
        return;
    SymetryParameters next = parameters;
    next.pointsMode = value ? 1 : 0;
    // The pair number counts within the list shown before, so a change of mode starts again at the
    // first pair.
    next.currentPair = 0;
    ChangeParameters(next);
}

void Symetry::SetMaxilla(bool value)
{
    const int32_t jaw = value ? 0 : 1;
    if (parameters.jaw == jaw)
        return;
    SymetryParameters next = parameters;
    next.jaw = jaw;
    // The other jaw has its own list, so the old pair number would not fit it.
    next.currentPair = 0;
    ChangeParameters(next);
}

void Symetry::SetShowAll(bool value)
{
    if ((parameters.showAll != 0) == value)
        return;
    SymetryParameters next = parameters;
    next.showAll = value ? 1 : 0;
    ChangeParameters(next);
}

// With showAll off, this number alone decides which pair is drawn; a number that matches no pair
// leaves just the axis visible.
void Symetry::SetCurrentPair(int value)
{
    if (parameters.currentPair == value)
        return;
    SymetryParameters next = parameters;
    next.currentPair = value;
    ChangeParameters(next);
}

void Symetry::SetAlongGrid(bool value)
{
    if ((parameters.alongGrid != 0) == value)
        return;
    SymetryParameters next = parameters;
    next.alongGrid = value ? 1 : 0;
    next.currentPair = 0;
    ChangeParameters(next);
}

// Draws the point, its foot on z = 0, the lines from the foot to both planes and a fainter
// vertical line up to the point. Both planes must have been built, and OGLRender sets the point
// size and the blending that the half alpha needs.
void Symetry::DrawPairPoint(const Math::Point& p, const Math::Plane& s, const Math::Plane& t, int colourIndex,
                            bool widen) const
{
    const Math::Point h = OnHorizontalPlane(p);
    const Math::Point onS = s.ProjectPointOnPlane(h);
    const Math::Point onT = t.ProjectPointOnPlane(h);
    // Line width cannot be changed between glBegin and glEnd, so it is set before the drawing
    // starts.
    glLineWidth(Thickness(colourIndex) + (widen ? 1.0f : 0.0f));
    SetColour(colourIndex, 1.0f);
    glBegin(GL_POINTS);
    MeasurementGl::Vertex(p);
    MeasurementGl::Vertex(h);
    glEnd();
    glBegin(GL_LINES);
    MeasurementGl::Line(h, onS);
    MeasurementGl::Line(h, onT);
    glEnd();
    SetColour(colourIndex, 0.5f);
    glBegin(GL_LINES);
    MeasurementGl::Line(h, p);
    glEnd();
}

void Symetry::OGLRender()
{
    // The blend switch is remembered so that it can be turned off again at the end if the caller
    // had it off.
    const GLboolean blend = glIsEnabled(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without the depth test the axis and the pairs stay visible through the models.
    glDisable(GL_DEPTH_TEST);
    glLineWidth(Thickness(8));
    glPointSize(4.0f);
    SetColour(8, 1.0f);
    glBegin(GL_POINTS);
    for (const Math::GeometryObjectPoint* p : axisPoints)
        MeasurementGl::Vertex(WorldPosition(*p));
    glEnd();

    Math::Plane s;
    Math::Plane t;
    Frame frame;
    // The result is ignored on purpose, since the frame's flags tell how far the building got. A
    // third axis point on the symmetry plane still leaves the symmetry line to be drawn, without
    // the transverse line and the pairs.
    BuildPlanes(&s, &t, &frame);
    // The count can exceed zero only when there is a scene, so the lambda below may use geometry
    // without testing it again.
    int count = 0;
    if (geometry)
        geometry->Placement().GetBoundBoxOfTypeRange(0, Geometry::GeometryObjectTypes::GetMaxType(), &count);
    // Lines run across the models; without models they join their own two points.
    auto stretched = [&](Math::Point first, Math::Point second) {
        if (count > 0)
            Measurements::PartOf(geometry).ClipLineToModelBounds(first, second);
        glBegin(GL_LINES);
        MeasurementGl::Line(first, second);
        glEnd();
    };
    if (frame.symetryPlaneDefined)
        stretched(frame.a, frame.b);
    if (frame.transversePlaneDefined) {
        stretched(frame.c, frame.cOnS);
        const bool upper = parameters.jaw == 0;
        const bool showAll = parameters.showAll != 0;
        auto shownPair = [&](int pair) { return showAll || pair == parameters.currentPair; };
        // The wider line marks the current pair only when all pairs are shown; a pair shown alone
        // needs no mark.
        auto widen = [&](int pair) { return showAll && pair == parameters.currentPair; };
        if (parameters.pointsMode) {
            const std::vector<Math::GeometryObjectPoint*>& list = CurrentJawPoints();
            for (std::size_t k = 0; k < list.size(); ++k) {
                // Two neighbouring list entries form a pair: entries 4 and 5 both belong to pair
                // 2.
                const int pair = static_cast<int>(k / 2);
                if (!IsShown(*list[k]) || !shownPair(pair))
                    continue;
                // The two partners have separate colours: 9 and 10 in the upper jaw, 11 and 12 in
                // the lower.
                const int colour = (upper ? 9 : 11) + static_cast<int>(k % 2);
                DrawPairPoint(WorldPosition(*list[k]), s, t, colour, widen(pair));
            }
        } else {
            for (int i = 0; i < 7; ++i) {
                if (!shownPair(i))
                    continue;
                int ids[2];
                ToothWidthIds(i, &ids[0], &ids[1]);
                for (int side = 0; side < 2; ++side) {
                    Math::Point mid;
                    Math::Point d;
                    if (ToothWidth(ids[side], &mid, &d))
                        DrawPairPoint(mid, s, t, (upper ? 9 : 11) + side, widen(i));
                }
            }
        }
    }
    // The depth test is left on and the line width at 1 whatever they were before; of the caller's
    // state, only blending is put back.
    glEnable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
    if (!blend)
        glDisable(GL_BLEND);
}

} // namespace Measurements
} // namespace Mivo
