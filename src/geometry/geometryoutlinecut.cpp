// The cut along the picked outline: the outline, extruded along its depth vector through
// all models, is a prism that is subtracted from every selected object by the mesh
// boolean (or, to keep what lies inside the outline, the shell around the prism is). The
// work runs as the scene's operation 1; the launcher puts the results in.
#include "geometry/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "math/doublepoint.h"
#include "math/point.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

namespace {

using Math::DoublePoint;

DoublePoint D(const Math::Point& p)
{
    return DoublePoint(p.x, p.y, p.z);
}

DoublePoint Cross(const DoublePoint& a, const DoublePoint& b)
{
    return DoublePoint(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

double Dot(const DoublePoint& a, const DoublePoint& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

DoublePoint Minus(const DoublePoint& a, const DoublePoint& b)
{
    return DoublePoint(a.x - b.x, a.y - b.y, a.z - b.z);
}

// Triangles of a simple polygon (ear clipping), anticlockwise round normal; empty when the
// polygon is degenerate.
std::vector<std::array<uint32_t, 3>> TriangulateOutline(const std::vector<DoublePoint>& points,
                                                        const DoublePoint& normal)
{
    std::vector<std::array<uint32_t, 3>> triangles;
    std::vector<uint32_t> ring;
    for (uint32_t i = 0; i < points.size(); ++i)
        ring.push_back(i);
    const auto area = [&](uint32_t a, uint32_t b, uint32_t c) {
        return Dot(Cross(Minus(points[b], points[a]), Minus(points[c], points[a])), normal);
    };
    const auto inside = [&](uint32_t p, uint32_t a, uint32_t b, uint32_t c) {
        return area(a, b, p) >= 0.0 && area(b, c, p) >= 0.0 && area(c, a, p) >= 0.0;
    };
    size_t guard = ring.size() * ring.size() + 10;
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            const uint32_t a = ring[(i + ring.size() - 1) % ring.size()];
            const uint32_t b = ring[i];
            const uint32_t c = ring[(i + 1) % ring.size()];
            if (area(a, b, c) <= 1e-12)
                continue;
            bool ear = true;
            for (uint32_t p : ring) {
                if (p != a && p != b && p != c && inside(p, a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (!ear)
                continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped)
            return {};
    }
    if (ring.size() == 3 && area(ring[0], ring[1], ring[2]) > 1e-12)
        triangles.push_back({ring[0], ring[1], ring[2]});
    else
        return {};
    return triangles;
}

// Six times the signed volume with the faces read as stored.
double StoredVolume(const GeometryObject& object)
{
    const Vertex* v = object.GetVertices();
    const Face* f = object.GetFaces();
    if (!v || !f)
        return 0.0;
    double sum = 0.0;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        if (f[i].a >= object.GetVertexCount() || f[i].b >= object.GetVertexCount() ||
            f[i].c >= object.GetVertexCount())
            continue;
        sum += Dot(D(v[f[i].a].position), Cross(D(v[f[i].b].position), D(v[f[i].c].position)));
    }
    return sum;
}

// Turns every face over (the other winding).
void TurnOver(GeometryObject& object)
{
    Face* f = object.GetFaces();
    for (uint32_t i = 0; f && i < object.GetFaceCount(); ++i)
        std::swap(f[i].a, f[i].c);
}

// The closed prism of the outline (scene coordinates) along depth, given in the object's
// frame by toObject, wound as the scene stores solids; null for an outline that encloses nothing.
GeometryObject* MakeOutlinePrism(Geometry* scene, const std::vector<Math::Point>& outline,
                                 const Math::Point& depth, const Math::Matrix& toObject)
{
    std::vector<DoublePoint> base;
    for (const Math::Point& p : outline)
        base.push_back(D(p));
    const DoublePoint d = D(depth);
    if (std::sqrt(Dot(d, d)) < 1e-9)
        return nullptr;
    // The outline's own turning: caps and walls face outwards whichever way it was drawn.
    DoublePoint newell(0.0, 0.0, 0.0);
    for (size_t i = 0; i < base.size(); ++i) {
        const DoublePoint& a = base[i];
        const DoublePoint& b = base[(i + 1) % base.size()];
        newell = DoublePoint(newell.x + (a.y - b.y) * (a.z + b.z), newell.y + (a.z - b.z) * (a.x + b.x),
                             newell.z + (a.x - b.x) * (a.y + b.y));
    }
    if (Dot(newell, d) > 0.0)
        std::reverse(base.begin(), base.end());
    // Now the outline turns clockwise round d: anticlockwise round -d, the bottom's outside.
    const DoublePoint down(-d.x, -d.y, -d.z);
    const std::vector<std::array<uint32_t, 3>> cap = TriangulateOutline(base, down);
    if (cap.empty())
        return nullptr;
    const uint32_t n = uint32_t(base.size());
    std::vector<std::array<uint32_t, 3>> triangles;
    for (const auto& t : cap) {
        triangles.push_back(t);                              // bottom, facing -d
        triangles.push_back({t[2] + n, t[1] + n, t[0] + n}); // top, facing +d
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        triangles.push_back({i, j + n, j});
        triangles.push_back({i, i + n, j + n});
    }

    std::unique_ptr<GeometryObject> prism(new (std::nothrow) GeometryObject(scene, false));
    if (!prism || !prism->CreateVertices(2 * n) || !prism->CreateFaces(uint32_t(triangles.size())))
        return nullptr;
    Vertex* v = prism->GetVertices();
    for (uint32_t i = 0; i < n; ++i) {
        const Math::Point bottom(float(base[i].x), float(base[i].y), float(base[i].z));
        const Math::Point top(float(base[i].x + d.x), float(base[i].y + d.y), float(base[i].z + d.z));
        v[i].position = bottom.Transform(toObject);
        v[i + n].position = top.Transform(toObject);
    }
    Face* f = prism->GetFaces();
    for (size_t i = 0; i < triangles.size(); ++i) {
        // Written anticlockwise from outside, stored turned over as the scene stores solids.
        f[i].a = triangles[i][2];
        f[i].b = triangles[i][1];
        f[i].c = triangles[i][0];
        f[i].flags = Face::SmoothFlag;
    }
    prism->UpdateBoundBox();
    return prism.release();
}

// Whether every vertex of the object (placed in the scene by placement) lies inside the
// prism of the outline along depth: the cut would leave nothing of it.
bool LiesInsidePrism(const GeometryObject& object, const Math::Matrix& placement,
                     const std::vector<Math::Point>& outline, const Math::Point& depth)
{
    const DoublePoint d = D(depth);
    const double length2 = Dot(d, d);
    if (length2 < 1e-18 || outline.size() < 3 || !object.GetVertices())
        return false;
    // Two axes across the depth for the outline's own plane.
    DoublePoint u = std::fabs(d.x) < 0.9 * std::sqrt(length2) ? Cross(d, DoublePoint(1, 0, 0))
                                                              : Cross(d, DoublePoint(0, 1, 0));
    u = DoublePoint(u.x / std::sqrt(Dot(u, u)), u.y / std::sqrt(Dot(u, u)), u.z / std::sqrt(Dot(u, u)));
    DoublePoint v = Cross(d, u);
    v = DoublePoint(v.x / std::sqrt(Dot(v, v)), v.y / std::sqrt(Dot(v, v)), v.z / std::sqrt(Dot(v, v)));
    const DoublePoint origin = D(outline.front());
    std::vector<std::pair<double, double>> polygon;
    for (const Math::Point& p : outline) {
        const DoublePoint r = Minus(D(p), origin);
        polygon.emplace_back(Dot(r, u), Dot(r, v));
    }
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const DoublePoint r = Minus(D(object.GetVertices()[i].position.Transform(placement)), origin);
        const double along = Dot(r, d) / length2;
        if (along < 0.0 || along > 1.0)
            return false;
        const double x = Dot(r, u), y = Dot(r, v);
        bool inside = false;
        for (size_t a = 0, b = polygon.size() - 1; a < polygon.size(); b = a++) {
            const auto& pa = polygon[a];
            const auto& pb = polygon[b];
            if ((pa.second > y) != (pb.second > y) &&
                x < (pb.first - pa.first) * (y - pa.second) / (pb.second - pa.second) + pa.first)
                inside = !inside;
        }
        if (!inside)
            return false;
    }
    return true;
}

// What lies around the outline's prism within the depth of the cut: a box across the depth
// that reaches past the object (placed by placement), minus the prism made a little longer
// at both ends so that no faces of the two lie on each other. Given in the object's frame
// by toObject, wound as the scene stores solids; null when it cannot be built.
GeometryObject* MakeOutsideShell(Geometry* scene, const GeometryObject& object, const Math::Matrix& placement,
                                 const std::vector<Math::Point>& outline, const Math::Point& depth,
                                 const Math::Matrix& toObject)
{
    const DoublePoint d = D(depth);
    const double length2 = Dot(d, d);
    if (length2 < 1e-18 || outline.size() < 3)
        return nullptr;
    DoublePoint u = std::fabs(d.x) < 0.9 * std::sqrt(length2) ? Cross(d, DoublePoint(1, 0, 0))
                                                              : Cross(d, DoublePoint(0, 1, 0));
    const double uLength = std::sqrt(Dot(u, u));
    u = DoublePoint(u.x / uLength, u.y / uLength, u.z / uLength);
    DoublePoint v = Cross(d, u);
    const double vLength = std::sqrt(Dot(v, v));
    v = DoublePoint(v.x / vLength, v.y / vLength, v.z / vLength);
    const DoublePoint origin = D(outline.front());
    double low[2] = {0.0, 0.0}, high[2] = {0.0, 0.0};
    const auto widen = [&](const DoublePoint& p) {
        const DoublePoint r = Minus(p, origin);
        const double x = Dot(r, u), y = Dot(r, v);
        low[0] = std::min(low[0], x);
        high[0] = std::max(high[0], x);
        low[1] = std::min(low[1], y);
        high[1] = std::max(high[1], y);
    };
    for (const Math::Point& p : outline)
        widen(D(p));
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i)
        widen(D(object.GetVertices()[i].position.Transform(placement)));
    const double margin = 0.1 * std::max(high[0] - low[0], high[1] - low[1]) + 1.0;
    std::vector<Math::Point> box;
    for (const auto& corner :
         {std::make_pair(low[0] - margin, low[1] - margin), std::make_pair(high[0] + margin, low[1] - margin),
          std::make_pair(high[0] + margin, high[1] + margin),
          std::make_pair(low[0] - margin, high[1] + margin)}) {
        const DoublePoint p(origin.x + u.x * corner.first + v.x * corner.second,
                            origin.y + u.y * corner.first + v.y * corner.second,
                            origin.z + u.z * corner.first + v.z * corner.second);
        box.emplace_back(float(p.x), float(p.y), float(p.z));
    }
    std::vector<Math::Point> longer;
    for (const Math::Point& p : outline)
        longer.emplace_back(float(p.x - 0.05 * d.x), float(p.y - 0.05 * d.y), float(p.z - 0.05 * d.z));
    const Math::Point longerDepth(float(1.1 * d.x), float(1.1 * d.y), float(1.1 * d.z));
    std::unique_ptr<GeometryObject> outer(MakeOutlinePrism(scene, box, depth, toObject));
    std::unique_ptr<GeometryObject> inner(MakeOutlinePrism(scene, longer, longerDepth, toObject));
    if (!outer || !inner)
        return nullptr;
    for (GeometryObject* prism : {outer.get(), inner.get()}) {
        if (StoredVolume(*prism) > 0.0)
            TurnOver(*prism);
        prism->CalculateNormals();
        prism->UpdateBoundBox();
    }
    GeometryJobBoolean boolean(scene, 1.1920928955078125e-07);
    boolean.placeOperands = false;
    boolean.SetOperands(outer.get(), inner.get(), GeometryJobBoolean::Subtraction);
    boolean.Run(nullptr, std::wstring());
    GeometryObject* shell = boolean.IsOk() ? boolean.TakeResult() : nullptr;
    if (shell) {
        shell->CalculateNormals();
        shell->UpdateBoundBox();
    }
    return shell;
}

// The objects a cut takes: the selected object, else every object whose group chain
// reaches the selected group.
std::vector<GeometryObject*> CutTargets(const Geometry& scene)
{
    std::vector<GeometryObject*> targets;
    if (GeometryObject* selected = scene.GetSelectedGeometryObject()) {
        targets.push_back(selected);
        return targets;
    }
    const GeometryGroup* group = scene.GetSelectedGeometryGroup();
    if (!group)
        return targets;
    for (GeometryObject* object : scene.objects) {
        if (!object)
            continue;
        int id = object->GetGroupId();
        for (int depth = 0; id != -1 && depth < 64; ++depth) {
            if (id == group->GetId()) {
                targets.push_back(object);
                break;
            }
            const GeometryGroup* parent = scene.FindGeometryGroup(id);
            if (!parent)
                break;
            id = parent->GetGroupId();
        }
    }
    return targets;
}

} // namespace

bool SceneJobs::ThreadCutObjects()
{
    outlineCutResults.clear();
    // A plane cut brings its own outline; the cut that keeps the inside of the outline takes
    // away what lies around it.
    const std::vector<Math::Point> outline =
        surgeryCutOutline.empty() ? Self().parameters.viewLinePoints : surgeryCutOutline;
    const bool keepInside = surgeryCutKeepInside;
    if (outline.size() < 3)
        return false;
    const std::vector<GeometryObject*> targets = CutTargets(Self());
    if (targets.empty())
        return false;

    bool ok = true;
    const GeometryObjectIndirectMatrix indirect(&Self(), 255);
    for (GeometryObject* object : targets) {
        // The outline was drawn over the objects as the views place them.
        Math::Matrix placement = indirect.GetObjectMatrix(object);
        placement.Multiply(Self().GetSceneMatrix());
        placement.Multiply(object->GetCurrentMatrix());
        Math::Matrix toObject = placement;
        if (!toObject.Invert()) {
            ok = false;
            break;
        }
        std::unique_ptr<GeometryObject> copy(new (std::nothrow) GeometryObject(&Self(), false));
        if (!copy || !copy->CopyMesh(object, 0)) {
            ok = false;
            break;
        }
        // Nothing would be left of it: that is no cut. Kept whole by the outline, it has
        // nothing around the outline to lose.
        if (LiesInsidePrism(*object, placement, outline, Self().parameters.viewLinePoint)) {
            if (keepInside)
                continue;
            ok = false;
            break;
        }
        // Solids are stored with a negative signed volume. A mesh wound the other way
        // stands for the space around it, and a subtraction from it would give the prism
        // minus the object: the cut works on a copy turned over and the result is turned
        // back, so the object keeps its winding.
        const bool reversed = StoredVolume(*copy) > 0.0;
        if (reversed)
            TurnOver(*copy);
        const double volumeBefore = StoredVolume(*copy);
        std::unique_ptr<GeometryObject> prism(
            keepInside ? MakeOutsideShell(&Self(), *object, placement, outline,
                                          Self().parameters.viewLinePoint, toObject)
                       : MakeOutlinePrism(&Self(), outline, Self().parameters.viewLinePoint, toObject));
        if (!prism) {
            ok = false;
            break;
        }
        // The mirrored frame of a mirrored object turns the prism inside out: turn it back.
        if (!keepInside && StoredVolume(*prism) > 0.0)
            TurnOver(*prism);
        GeometryJobBoolean boolean(&Self(), 1.1920928955078125e-07);
        boolean.placeOperands = false;
        boolean.SetOperands(copy.get(), prism.get(), GeometryJobBoolean::Subtraction);
        boolean.Run(nullptr, std::wstring());
        GeometryObject* made = boolean.IsOk() ? boolean.TakeResult() : nullptr;
        // Nothing left (the prism swallowed the object) is no cut either: the object stays.
        if (!made) {
            Utils::Log("Geometry::ThreadCutObjects boolean failed");
            ok = false;
            break;
        }
        // An object the outline does not reach stays as it is.
        if (std::fabs(StoredVolume(*made) - volumeBefore) <= 1e-9 * std::fabs(volumeBefore)) {
            delete made;
            continue;
        }
        if (reversed)
            TurnOver(*made);
        // The result lies in the object's own frame and takes its place and looks.
        made->GetParameters() = object->GetParameters();
        made->SetTypeCode(object->GetType());
        made->CalculateNormals();
        made->UpdateBoundBox();
        made->buffersOutOfDate = true;
        outlineCutResults.emplace_back(object, made);
    }
    if (!ok) {
        for (auto& entry : outlineCutResults)
            delete entry.second;
        outlineCutResults.clear();
    }
    // A cut that changed nothing did no work.
    return ok && !outlineCutResults.empty();
}

} // namespace Geometry
} // namespace Mivo
