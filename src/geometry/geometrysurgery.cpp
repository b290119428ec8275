// The surgery panel's work on the scene: picking the cutting line, cutting along it,
// leaving the line and drill-guide tools, and clearing away the objects the user hid.
#include "geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/scenesetterrecords.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {

namespace {

struct Vec
{
    double x, y, z;
};

Vec V(const Math::Point& p)
{
    return {p.x, p.y, p.z};
}

Vec Sub(const Vec& a, const Vec& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec Add(const Vec& a, const Vec& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec Scale(const Vec& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}

double Dot(const Vec& a, const Vec& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// One undo step holding the scene as it is before a tool change.
void RecordToolStep(Geometry* scene)
{
    History::HistoryManager::Instance().AddSet(NewSetWithSceneSnapshot(scene));
}

void NotifyToolChange(Geometry* scene)
{
    scene->Modified();
    scene->Changed2();
    scene->Changed1();
}

// The open line is closed by the chord from its last point back to its first, along the
// view direction. A middle segment that crosses the chord's plane beyond either end of
// the chord folds the outline over itself, and such an outline cuts nothing sensible.
bool LineFoldsBackOverChord(const std::vector<Math::Point>& points, const Math::Point& viewDirection)
{
    const size_t n = points.size();
    const Vec first = V(points.front());
    const Vec last = V(points.back());
    const Vec depth = V(viewDirection);
    // The cutting plane through the last point, the first point and the first point moved
    // along the view direction.
    const Vec normal = Cross(Sub(first, last), Sub(Add(first, depth), last));
    if (Dot(normal, normal) < 1e-20)
        return false;
    // The back plane at the last point and the front plane at the first, both across the
    // chord: a point between them lies on different sides of the two.
    const Vec along = Sub(first, last);
    const auto backSide = [&](const Vec& p) { return Dot(along, Sub(p, last)); };
    const auto frontSide = [&](const Vec& p) { return Dot(along, Sub(p, first)); };
    // The segments from the second point to the last point but one.
    for (size_t i = 1; i + 2 < n; ++i) {
        const Vec a = V(points[i]);
        const Vec b = V(points[i + 1]);
        const double da = Dot(normal, Sub(a, last));
        const double db = Dot(normal, Sub(b, last));
        if ((da > 0.0 && db > 0.0) || (da < 0.0 && db < 0.0) || da == db)
            continue;
        const Vec crossing = Add(a, Scale(Sub(b, a), da / (da - db)));
        const double back = backSide(crossing);
        const double front = frontSide(crossing);
        if ((back > 0.0 && front > 0.0) || (back < 0.0 && front < 0.0))
            return true;
    }
    return false;
}

double Length(const Vec& a)
{
    return std::sqrt(Dot(a, a));
}

// How far from the origin any placed vertex of the scene's objects lies: the half-plane of a
// plane cut must reach past all of them.
double SceneReach(Geometry& scene)
{
    double reach = 0.0;
    const GeometryObjectIndirectMatrix indirect(&scene, 255);
    for (GeometryObject* object : scene.GetGeometryObjects()) {
        if (!object || !object->GetVertices())
            continue;
        Math::Matrix placement = indirect.GetObjectMatrix(object);
        placement.Multiply(scene.GetSceneMatrix());
        placement.Multiply(object->GetCurrentMatrix());
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
            reach = std::max(reach, Length(V(object->GetVertices()[i].position.Transform(placement))));
    }
    return reach;
}

// The half-plane beside a line of one or two picked points, as a rectangular outline across
// the view direction. Two points give the line; one point gives the line across the view
// (along the scene's x, or z when the view looks along x). The upper side is the one towards
// the scene's +y, the models' top in the front view in which the line is drawn. Empty when
// the view direction is unusable.
std::vector<Math::Point> HalfPlaneOutline(const std::vector<Math::Point>& line,
                                          const Math::Point& viewDirection, bool lowerSide, double reach)
{
    const Vec depth = V(viewDirection);
    const double depthLength = Length(depth);
    if (line.empty() || !(depthLength > 1e-9) || !std::isfinite(depthLength))
        return {};
    const Vec d = Scale(depth, 1.0 / depthLength);
    const auto across = [&d](const Vec& a) { return Sub(a, Scale(d, Dot(a, d))); };
    const Vec first = V(line.front());
    Vec along = line.size() >= 2 ? across(Sub(V(line.back()), first)) : Vec{0.0, 0.0, 0.0};
    if (Length(along) < 1e-6)
        along = across(Vec{1.0, 0.0, 0.0});
    if (Length(along) < 1e-6)
        along = across(Vec{0.0, 0.0, 1.0});
    along = Scale(along, 1.0 / Length(along));
    Vec side = Cross(along, d);
    if (side.y < 0.0 || (side.y == 0.0 && side.z < 0.0))
        side = Scale(side, -1.0);
    if (lowerSide)
        side = Scale(side, -1.0);
    const Vec centre = line.size() >= 2 ? Scale(Add(first, V(line.back())), 0.5) : first;
    const double extent = 2.0 * (reach + Length(centre)) + 10.0;
    const Vec a = Sub(centre, Scale(along, extent));
    const Vec b = Add(centre, Scale(along, extent));
    const Vec c = Add(b, Scale(side, extent));
    const Vec e = Add(a, Scale(side, extent));
    std::vector<Math::Point> outline;
    for (const Vec& p : {a, b, c, e})
        outline.emplace_back(float(p.x), float(p.y), float(p.z));
    return outline;
}

} // namespace

void SceneJobs::StartPickingPoints()
{
    RecordToolStep(&Self());
    EmptyPickedPointLists(Self().parameters);
    Self().parameters.toolMode = 1;
    NotifyToolChange(&Self());
}

void SceneJobs::CancelPickingPoints()
{
    RecordToolStep(&Self());
    Self().parameters.viewLinePoints.clear();
    Self().parameters.toolMode = 0;
    NotifyToolChange(&Self());
}

void SceneJobs::CancelDrillGuide()
{
    GeometryParameters& p = Self().parameters;
    if (p.pickedPoints.empty() && p.viewLinePoints.empty() && p.toolPoints.empty() && p.planePoints.empty() &&
        p.drillGuideSettings.points.empty() && p.toolMode == 0)
        return;
    RecordToolStep(&Self());
    EmptyPickedPointLists(p);
    p.toolMode = 0;
    NotifyToolChange(&Self());
}

void SceneJobs::StartSplitObject()
{
    RecordToolStep(&Self());
    EmptyPickedPointLists(Self().parameters);
    Self().parameters.toolMode = 6;
    NotifyToolChange(&Self());
}

bool SceneJobs::CutBySurgeryPoints(bool outside)
{
    surgeryCutOutside = outside;
    const std::vector<Math::Point>& points = Self().parameters.viewLinePoints;
    if (points.empty())
        return false;
    std::vector<Math::Point> outline;
    bool keepInside = false;
    if (points.size() >= 3) {
        // An outline: cut away what lies inside it, or with outside what lies around it.
        if (LineFoldsBackOverChord(points, Self().parameters.viewLinePoint))
            return false;
        keepInside = outside;
    } else {
        // A line of one or two points cuts along its plane: the half-plane on the asked side
        // is the outline, and the picked line stays as it was.
        outline = HalfPlaneOutline(points, Self().parameters.viewLinePoint, outside, SceneReach(Self()));
        if (outline.empty())
            return false;
    }
    surgeryCutOutline = std::move(outline);
    surgeryCutKeepInside = keepInside;
    const bool cut = CutObjects();
    surgeryCutOutline.clear();
    surgeryCutKeepInside = false;
    return cut;
}

void SceneJobs::FinishCuttingLine()
{
    if (Self().parameters.viewLinePoints.size() > 2)
        return;
    RecordToolStep(&Self());
    Self().parameters.toolMode = 0;
    Self().parameters.viewLinePoints.clear();
    Self().parameters.drillGuideSettings.points.clear();
    Self().Changed0();
    NotifyToolChange(&Self());
}

void SceneJobs::RemoveHiddenObjects()
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    std::vector<GeometryObject*> hidden;
    for (GeometryObject* object : Self().objects)
        if (object && !object->IsVisible() && object->GetGroupId() == -1)
            hidden.push_back(object);
    for (GeometryObject* object : hidden) {
        Self().objects.erase(std::remove(Self().objects.begin(), Self().objects.end(), object),
                             Self().objects.end());
        object->ClearObservers();
        // The removal command keeps the object for undo; without a history it goes now.
        if (set)
            set->Add(new (std::nothrow)
                         History::Geometry::HistoryCommandGeometryObject(set, 1, &Self(), object, nullptr));
        else if (object->Release())
            delete object;
    }
    Self().CheckSelectedItem(set);
    // An empty set is dropped by the history.
    History::HistoryManager::Instance().AddSet(set);
    if (!hidden.empty()) {
        Self().objectListRefresh = 1;
        Self().Modified();
    }
    Self().Changed0();
    Self().Changed2();
    Self().Changed1();
}

} // namespace Geometry
} // namespace Mivo
