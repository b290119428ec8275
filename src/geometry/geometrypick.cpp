// Picking on the scene: mesh points under a device point, the mode tests the views ask
// before they pick, and the entry points through which the layouts hand picked points in.
#include "geometry/geometry.h"
#include "geometry/geometryobjectspanel.h"
#include "geometry/selection.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/regionbrush.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepart.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/boundbox.h"
#include "math/plane.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Geometry {

namespace {

// Best depth a pick starts from; any hit inside the view lies nearer.
constexpr float kFarthestPick = 10000.0f;
// Tolerance of the section's plane tests.
constexpr double kPlaneTolerance = 2.220446049250313e-16;

// The part of the models the section leaves shown, as seen through one view matrix: with
// the bases hidden the middle 40 % of the models' height (between a plane 30 % above the
// bottom, placed with the lower jaw, and one 30 % below the top, placed with the first
// object), and with a side hidden the half of x that stays shown (1 keeps x >= 0, 2 keeps
// x <= 0). Built once per pick, so that each candidate costs a few plane tests.
class SectionFilter
{
public:
    SectionFilter(const Geometry& scene, const Math::Matrix& view)
    {
        const GeometryParameters& parameters = scene.GetParameters();
        half = parameters.hiddenSide == 1 || parameters.hiddenSide == 2 ? parameters.hiddenSide : 0;
        if (parameters.hideBases)
            band = MakeBand(scene);
        if (!band && half == 0)
            return;
        inverseView = view;
        // A view that cannot be inverted shows nothing to filter.
        active = inverseView.Invert();
    }

    bool Accepts(const Math::Point& candidate) const
    {
        if (!active)
            return true;
        const Math::Point p = candidate.Transform(inverseView);
        if (band && (!Math::IsPointAbovePlane(lower, p, kPlaneTolerance) ||
                     !Math::IsPointAbovePlane(upper, p, kPlaneTolerance)))
            return false;
        if (half == 1 && !Math::IsPointAbovePlane(positiveX, p, kPlaneTolerance))
            return false;
        if (half == 2 && !Math::IsPointAbovePlane(negativeX, p, kPlaneTolerance))
            return false;
        return true;
    }

    std::function<bool(const Math::Point&)> AsCallable() const
    {
        if (!active)
            return nullptr;
        return [this](const Math::Point& p) { return Accepts(p); };
    }

private:
    bool MakeBand(const Geometry& scene)
    {
        // Without a lower jaw (model or gingiva) the band has no placement; only the half
        // test is left.
        GeometryObject* jaw = scene.GetGeometryObjectOfType(0x10000);
        if (!jaw)
            jaw = scene.GetGeometryObjectOfType(0x10700);
        GeometryObject* first = nullptr;
        for (GeometryObject* object : scene.GetGeometryObjects()) {
            if (object) {
                first = object;
                break;
            }
        }
        if (!jaw || !first)
            return false;
        const Math::BoundBox box = scene.Placement().GetLocalBoundBox();
        const float lowest = box.min.z;
        const float highest = box.max.z;
        const float height = highest - lowest;

        Math::Matrix jawMatrix =
            GeometryObjectIndirectMatrix(const_cast<Geometry*>(&scene), 255).GetObjectMatrix(jaw);
        jawMatrix.Multiply(jaw->GetCurrentMatrix());
        const Math::Point bottom(0.0f, 0.0f, lowest + 0.3f * height);
        const Math::Point a = bottom.Transform(jawMatrix);
        const Math::Point b = (bottom + Math::Point(0.0f, 0.0f, 1.0f)).Transform(jawMatrix);
        lower.SetPlaneFromPointAndNormal(a, Math::Vector(b - a));

        const Math::Point top =
            Math::Point(0.0f, 0.0f, highest - 0.3f * height).Transform(first->GetCurrentMatrix());
        upper.SetPlaneFromPointAndNormal(top, Math::Vector(0.0f, 0.0f, -1.0f));
        return true;
    }

    bool active = false;
    bool band = false;
    int half = 0;
    Math::Matrix inverseView;
    Math::Plane lower;
    Math::Plane upper;
    Math::Plane positiveX = XPlane(1.0f);
    Math::Plane negativeX = XPlane(-1.0f);

    static Math::Plane XPlane(float sign)
    {
        Math::Plane plane;
        plane.SetPlaneFromPointAndNormal(Math::Point(0.0f, 0.0f, 0.0f), Math::Vector(sign, 0.0f, 0.0f));
        return plane;
    }
};

// The X-ray picture stands in the scene while the cephalometry panel shows it.
bool IsXRayPictureShown(const Geometry& scene)
{
    return scene.cephalometryTabVisible != 0 && scene.GetParameters().xRayIndex >= 0;
}

// Whether the object may be picked apart from its mesh: attachments of a hidden kind and
// members of a hidden group are not.
bool IsPickableObject(const Geometry& scene, GeometryObject* object)
{
    if (object->IsAttachment()) {
        const GeometryParameters& parameters = scene.GetParameters();
        switch (object->GetParameters().attachmentKind) {
        case 1:
            if (parameters.attachmentsDisabled)
                return false;
            break;
        case 2:
            if (parameters.negativeAttachmentsDisabled)
                return false;
            break;
        case 3:
            if (parameters.otherAttachmentsDisabled)
                return false;
            break;
        default:
            break;
        }
    }
    // A hidden group hides its members; an ungrouped object answers for itself (its mesh
    // pick skips it when it is hidden).
    if (auto* group = dynamic_cast<GeometryGroup*>(scene.GetRootGeometryGroup(object)))
        return group->IsVisible();
    return true;
}

// The nearest visible mesh point of the type range under the device point, through the
// section filter; best holds the depth to beat and receives the hit's.
bool PickNearestMeshPoint(const Geometry& scene, float x, float y, const Math::Matrix& view, int firstType,
                          int lastType, float* best, Math::GeometryObjectPoint* out)
{
    const SectionFilter section(scene, view);
    const std::function<bool(const Math::Point&)> filter = section.AsCallable();
    // Objects are picked where they are drawn: through their indirect placement.
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(&scene), 255);
    const Math::Matrix& sceneMatrix = scene.GetSceneMatrix();
    bool found = false;
    for (GeometryObject* object : scene.GetGeometryObjects()) {
        if (!object || !ScenePicking::IsTypeInRange(object->GetType(), firstType, lastType))
            continue;
        if (!IsPickableObject(scene, object))
            continue;
        Math::Matrix objectView = view;
        objectView.Multiply(indirect.GetObjectMatrix(object));
        objectView.Multiply(sceneMatrix);
        Math::GeometryObjectPoint hit;
        if (object->PickPoint(x, y, best, objectView, hit, filter)) {
            *out = hit;
            found = true;
        }
    }
    return found;
}

// The ray under the device point cut with the drill-guide plane: the outline plane (the
// guide plane moved by -offset) is cut in device coordinates and the point moved back by
// +offset, so that it lies on the plane of the three guide points.
bool PickOnGuidePlane(const DrillGuideSettings& guide, float x, float y, const Math::Matrix& view,
                      Math::Point* out)
{
    Math::Matrix inverse = view;
    if (!inverse.Invert())
        return false;
    const Math::Plane guidePlane = guide.GetGuidePlane();
    const Math::Vector normal(guidePlane.normal);
    const Math::Point shift = normal * guide.offset;
    Math::Plane devicePlane;
    devicePlane.SetPlaneFromPoints((guide.points[0] - shift).Transform(view),
                                   (guide.points[1] - shift).Transform(view),
                                   (guide.points[2] - shift).Transform(view));
    if (std::fabs(devicePlane.normal.z) < 1e-12f)
        return false; // the plane is seen edge-on
    const Math::Point onPlane =
        devicePlane.IntersectPlaneWithLine(Math::Point(x, y, 0.0f), Math::Point(x, y, 1.0f));
    if (out)
        *out = onPlane.Transform(inverse) + shift;
    return true;
}

// Records the scene's parameter record as one undo step of its own.
void RecordSceneStep(Geometry* scene)
{
    auto* set = new History::HistorySet;
    set->Add(new History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    History::HistoryManager::Instance().AddSet(set);
}

} // namespace

bool ScenePicking::IsTypeInRange(int code, int first, int last)
{
    if (last == GeometryObjectTypes::GetMaxType())
        return code >= first || (first <= 0 && code < 0);
    return code >= first && code <= last;
}

bool ScenePicking::PickGeometryObjectPoint(float x, float y, const Math::Matrix& view,
                                           Math::GeometryObjectPoint* out, int firstType, int lastType)
{
    if (!out || !Self().pickingAllowed)
        return false;
    // While these panels are open the clicks belong to their own items.
    if (Self().motionTabVisible || Self().ipaTabVisible || Self().archesTabVisible)
        return false;
    if (Self().bracketsShown && Self().Panels().contourTabVisible)
        return false;

    float best = kFarthestPick;
    Math::GeometryObjectPoint hit;
    bool found = PickNearestMeshPoint(Self(), x, y, view, firstType, lastType, &best, &hit);
    // A point of the parts' items (the analyses' points) nearer than every mesh wins.
    for (const auto& part : Self().sceneParts)
        if (part->PickNearerPoint(x, y, view, &best, &hit))
            found = true;
    if (!found)
        return false;
    *out = hit;
    return true;
}

bool ScenePicking::IsPointPickable(const Math::Point& point, const Math::Matrix& view) const
{
    return SectionFilter(Self(), view).Accepts(point);
}

bool ScenePicking::PickAdditionalPoint(float x, float y, const Math::Matrix& view, Math::Point* out)
{
    if (!IsPointPickingActive())
        return false;
    const int mode = Self().parameters.toolMode;

    // A part that places its own points on the models (the tracing's tooth landmarks).
    for (const auto& part : Self().sceneParts)
        if (part->OwnsAdditionalPoint(mode))
            return part->PickAdditionalPoint(x, y, view, out);

    // The drill-guide outline lies on the plane of the first three points.
    const DrillGuideSettings& guide = Self().parameters.drillGuideSettings;
    if (Self().pointPickingFlag && mode == 26 && guide.points.size() >= 3) {
        if (PickOnGuidePlane(guide, x, y, view, out))
            return true;
    }

    if (mode == 33 || mode == 34 || IsXRayPictureShown(Self())) {
        // The picture's cephalometric action is done inside; no point comes back.
        Math::GeometryObjectPoint onPicture;
        PickXRayPoint(x, y, view, &onPicture, false, false);
    }
    return false;
}

std::function<bool(const Math::Point&)>
ScenePicking::GetSectionPickFilter(const Math::Matrix& view) const
{
    auto section = std::make_shared<SectionFilter>(Self(), view);
    if (!section->AsCallable())
        return nullptr;
    return [section](const Math::Point& p) { return section->Accepts(p); };
}

bool ScenePicking::PickNearestMesh(float x, float y, const Math::Matrix& view, float* best,
                                   Math::GeometryObjectPoint* out) const
{
    return PickNearestMeshPoint(Self(), x, y, view, 0, GeometryObjectTypes::GetMaxType(), best, out);
}

Math::Matrix ScenePicking::GetGeometryObjectMatrix(int code) const
{
    Math::Matrix m;
    if (code == GeometryObjectTypes::GetNoType())
        return m;
    const GeometryObject* object = Self().GetGeometryObjectOfType(code);
    if (!object)
        return m;
    m = GeometryObjectIndirectMatrix(const_cast<Geometry*>(&Self()), 255)
            .GetObjectMatrix(const_cast<GeometryObject*>(object));
    m.Multiply(Self().parameters.sceneMatrix);
    m.Multiply(object->GetCurrentMatrix());
    return m;
}

bool ScenePicking::TransformGeometryObjectPoint(const Math::GeometryObjectPoint& point,
                                                Math::Point* out) const
{
    if (!out || !Self().GetGeometryObjectOfType(point.typeCode))
        return false;
    *out = point.point.Transform(GetGeometryObjectMatrix(point.typeCode));
    return true;
}

// ---------------------------------------------------------------- X-ray picture

bool ScenePicking::PickXRayPicturePoint(float x, float y, const Math::Matrix& view,
                                        Math::GeometryObjectPoint* out, bool boundsCheck)
{
    if (!IsXRayPictureShown(Self()))
        return false;
    // The picture is kept in its own plane and drawn turned by 90 degrees about z.
    Math::Matrix sceneView = view;
    sceneView.Multiply(Self().parameters.sceneMatrix);
    Math::Matrix toDevice = sceneView;
    toDevice.RotateZ(90.0f);
    Math::Matrix back = sceneView;
    if (!back.Invert())
        return false;
    // A rectangle: the fourth corner completes the three kept ones.
    const Math::Point corners[4] = {
        Self().Placement().xRayPictureCorners[0], Self().Placement().xRayPictureCorners[1],
        Self().Placement().xRayPictureCorners[2],
        Self().Placement().xRayPictureCorners[1] + Self().Placement().xRayPictureCorners[2] -
            Self().Placement().xRayPictureCorners[0]};
    Math::Point device[4];
    for (int i = 0; i < 4; ++i)
        device[i] = corners[i].Transform(toDevice);
    // Both windings of both halves: one winding of each half has its inside on the
    // positive side of its edge planes, whichever way the picture faces.
    static const int triangles[4][3] = {{0, 1, 2}, {3, 2, 1}, {0, 2, 1}, {3, 1, 2}};
    const Math::Point rayStart(x, y, 0.0f);
    const Math::Point rayEnd(x, y, 1.0f);
    float best = kFarthestPick;
    bool found = false;
    Math::Point bestPoint;
    uint32_t bestTriangle = 0;
    for (uint32_t t = 0; t < 4; ++t) {
        const Math::Point& a = device[triangles[t][0]];
        const Math::Point& b = device[triangles[t][1]];
        const Math::Point& c = device[triangles[t][2]];
        if (boundsCheck) {
            if (x < std::min({a.x, b.x, c.x}) || x > std::max({a.x, b.x, c.x}) ||
                y < std::min({a.y, b.y, c.y}) || y > std::max({a.y, b.y, c.y}))
                continue;
        }
        Math::Plane plane;
        plane.SetPlaneFromPoints(a, b, c);
        // A picture seen edge-on (or degenerate) has no point under the cursor.
        if (!(std::fabs(plane.normal.z) > 1e-12f))
            continue;
        const Math::Point hit = plane.IntersectPlaneWithLine(rayStart, rayEnd);
        if (!(hit.z < best))
            continue;
        if (boundsCheck) {
            // Edge planes along the ray: the inside of a triangle wound one way lies on
            // their positive side, which is why both windings are tried.
            const Math::Point along(0.0f, 0.0f, 1.0f);
            const Math::Point* edge[3] = {&a, &b, &c};
            bool inside = true;
            for (int e = 0; e < 3 && inside; ++e) {
                const Math::Point& s = *edge[e];
                const Math::Point& u = *edge[(e + 1) % 3];
                Math::Plane side;
                side.SetPlaneFromPoints(s, u, s + along);
                inside = side.GetPlaneSignedDistance(hit) >= 0.0;
            }
            if (!inside)
                continue;
        }
        best = hit.z;
        bestPoint = hit;
        bestTriangle = t;
        found = true;
    }
    if (!found)
        return false;
    if (out) {
        out->point = bestPoint.Transform(back);
        out->typeCode = GeometryObjectTypes::GetNoType();
        out->faceIndex = bestTriangle;
    }
    return true;
}

bool ScenePicking::PickXRayPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out,
                                 bool elementTest, bool drag)
{
    Math::GeometryObjectPoint hit;
    if (!PickXRayPicturePoint(x, y, view, &hit, true))
        return false;
    if (out)
        *out = hit;
    // The drags move what the press found; the pick alone serves them.
    if (drag)
        return true;
    // The tracing on the picture does the tool mode's action.
    for (const auto& part : Self().sceneParts)
        part->TakeXRayPoint(hit, elementTest);
    return true;
}

// ---------------------------------------------------------------- mode tests

bool ScenePicking::IsCurrentModeComplete() const
{
    const int mode = Self().parameters.toolMode;
    // A started wafer outline takes the picks while no tool runs.
    if (mode == 0 && Self().Jobs().waferPicking && !Self().Jobs().HasWafer())
        return true;
    // The modes of the parts' tools: ready while the part's panel is open.
    for (const auto& part : Self().sceneParts)
        if (part->OwnsToolMode(mode))
            return part->IsToolModeReady(mode);
    switch (mode) {
    case 1:
        return !Self().parameters.viewLinePoints.empty();
    case 2:
    case 3:
    case 4:
    case 6:
    case 31:
        return true;
    case 19:
        return Self().setupTabVisible != 0;
    case 26:
        // The drill-guide plane points; the outline points go through the additional
        // surface once the plane is there.
        return Self().Panels().drillGuideTabVisible != 0 &&
               Self().parameters.drillGuideSettings.points.size() < 3;
    case 27:
    case 30:
        // The objects panel's nerve and intraoral points: only its buttons enter and leave
        // these modes.
        return true;
    default:
        return false;
    }
}

bool ScenePicking::AcceptsVolumePoints() const
{
    const int mode = Self().parameters.toolMode;
    return (mode >= 2 && mode <= 4) || (mode >= 7 && mode <= 10);
}

bool ScenePicking::IsPointPickingActive() const
{
    const int mode = Self().parameters.toolMode;
    if (Self().pointPickingFlag != 0 && mode == 26 && Self().parameters.drillGuideSettings.points.size() > 2)
        return true;
    if (mode >= 33 && mode <= 35)
        return true;
    return Self().cephalometryTabVisible != 0 || Self().bracketToothMeasurementFlag != 0;
}

bool ScenePicking::IsPointEditingActive() const
{
    // The brush of the face selection, or a point edit a press has started.
    return Self().parameters.toolMode == 31 || pointDragCode != 0;
}

bool ScenePicking::AreObjectMovementsLocked() const
{
    // The contour panel's restriction switch, with its option or the override.
    return Self().parameters.movementLock[0] &&
           (Self().parameters.movementLock[1] || Self().movementRestrictionOverride != 0);
}

// ---------------------------------------------------------------- picked points handed in

namespace {

// Tolerance of the outline's side tests.
constexpr double kSideTolerance = 2.220446049250313e-16;

// The scene's parameter record as one undo command of its own (taken before the change).
void RecordSceneCommand(Geometry* scene)
{
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, scene, nullptr));
}

Math::Vector AsVector(const Math::Point& p)
{
    return Math::Vector(p.x, p.y, p.z);
}

// Whether the segment a-b crosses the wall through s, p and p + depth between s and p.
bool CrossesBetween(const Math::Point& s, const Math::Point& p, const Math::Vector& depth,
                    const Math::Point& a, const Math::Point& b)
{
    Math::Plane wall;
    wall.SetPlaneFromPoints(s, p, p + Math::Point(depth.x, depth.y, depth.z));
    if (wall.IsPointAbovePlane(a, kSideTolerance) == wall.IsPointAbovePlane(b, kSideTolerance))
        return false;
    const Math::Point x = wall.IntersectPlaneWithLine(a, b);
    Math::Plane fromS;
    fromS.SetPlaneFromPointAndNormal(s, AsVector(p - s));
    Math::Plane fromP;
    fromP.SetPlaneFromPointAndNormal(p, AsVector(s - p));
    return fromS.IsPointAbovePlane(x, kSideTolerance) == fromP.IsPointAbovePlane(x, kSideTolerance);
}

// The first outline point: 5 mm in front of the nearest vertex of the models along the ray;
// depth reaches 5 mm behind the farthest one. False when the scene has no vertex.
bool FirstOutlinePoint(const Geometry& scene, const Math::Point& origin, const Math::Vector& direction,
                       Math::Point* point, Math::Vector* depth)
{
    Math::Vector u = direction;
    if (u.Length() <= 0.0)
        return false;
    u.Normalize();
    Math::Plane plane;
    plane.SetPlaneFromPointAndNormal(origin, u);
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(&scene), 255);
    double nearest = 999999.0;
    double farthest = -999999.0;
    bool any = false;
    for (GeometryObject* object : scene.GetGeometryObjects()) {
        if (!object)
            continue;
        Math::Matrix m = indirect.GetObjectMatrix(object);
        m.Multiply(scene.GetSceneMatrix());
        m.Multiply(object->GetCurrentMatrix());
        const Vertex* vertices = object->GetVertices();
        const uint32_t count = object->GetVertexCount();
        for (uint32_t i = 0; i < count; ++i) {
            const Math::Point p = vertices[i].position.Transform(m);
            double d = std::fabs(plane.GetPlaneSignedDistance(p));
            if (!plane.IsPointAbovePlane(p, kSideTolerance))
                d = -d;
            nearest = std::min(nearest, d);
            farthest = std::max(farthest, d);
            any = true;
        }
    }
    if (!any)
        return false;
    const double start = nearest - 5.0;
    const double length = (farthest + 5.0) - start;
    *point = origin + Math::Point(float(u.x * start), float(u.y * start), float(u.z * start));
    *depth = Math::Vector(u.x * length, u.y * length, u.z * length);
    return true;
}

} // namespace

bool ScenePicking::AddViewLine(const Math::Point& origin, const Math::Vector& direction)
{
    if (Self().parameters.toolMode != 1 || Self().parameters.toolPoints.size() >= 3)
        return false;
    std::vector<Math::Point>& outline = Self().parameters.viewLinePoints;
    Math::Point p;
    Math::Vector depth = AsVector(Self().parameters.viewLinePoint);
    if (!outline.empty()) {
        Math::Plane plane;
        plane.SetPlaneFromPointAndNormal(outline.front(), depth);
        const Math::Point end = origin + Math::Point(direction.x, direction.y, direction.z);
        // A ray along the outline plane never meets it.
        const double along = double(plane.normal.x) * direction.x + double(plane.normal.y) * direction.y +
                             double(plane.normal.z) * direction.z;
        if (std::fabs(along) < 1e-12)
            return false;
        p = plane.IntersectPlaneWithLine(origin, end);
    } else if (!FirstOutlinePoint(Self(), origin, direction, &p, &depth)) {
        return false;
    }
    const std::size_t n = outline.size();
    if (n > 2) {
        const Math::Point& last = outline.back();
        const Math::Point& first = outline.front();
        // The new edge against the edges 0-1 .. (n-3)-(n-2).
        for (std::size_t k = 0; k + 2 < n; ++k)
            if (CrossesBetween(last, p, depth, outline[k], outline[k + 1]))
                return false;
        // The closing edge against the edges 1-2 .. (n-2)-(n-1).
        for (std::size_t k = 1; k + 1 < n; ++k)
            if (CrossesBetween(first, p, depth, outline[k], outline[k + 1]))
                return false;
    }
    RecordSceneCommand(&Self());
    if (outline.empty())
        Self().parameters.viewLinePoint = Math::Point(float(depth.x), float(depth.y), float(depth.z));
    outline.push_back(p);
    Self().Changed0();
    Self().Changed1();
    return true;
}

bool ScenePicking::AddViewPoint(const Math::Point& volumePoint)
{
    Math::GeometryObjectPoint point;
    point.point = volumePoint;
    point.typeCode = GeometryObjectTypes::GetNoType();
    point.faceIndex = 0;
    const int mode = Self().parameters.toolMode;
    for (const auto& part : Self().sceneParts)
        if (part->OwnsViewToolMode(mode))
            return part->AddToolPoint(mode, point);
    switch (mode) {
    case 2:
        return Self().AddOrientationPoint(point);
    case 3:
    case 4:
        return Self().AddCondylePoint(volumePoint);
    default:
        return false;
    }
}

namespace {

// Tool mode 26: the first three picks span the drill-guide plane; later ones are swallowed.
bool AddDrillGuidePlanePoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    DrillGuideSettings& guide = scene.GetParameters().drillGuideSettings;
    if (guide.points.size() > 2)
        return true;
    Math::Point p;
    if (!scene.Picking().TransformGeometryObjectPoint(point, &p))
        p = point.point;
    RecordSceneCommand(&scene);
    guide.points.push_back(p);
    scene.Changed2();
    scene.Changed1();
    return true;
}

} // namespace

bool ScenePicking::AddGeometryObjectPoint(const Math::GeometryObjectPoint& point)
{
    if (!IsCurrentModeComplete())
        return false;
    for (const auto& part : Self().sceneParts)
        if (part->OwnsToolMode(Self().parameters.toolMode))
            return part->AddToolPoint(Self().parameters.toolMode, point);
    switch (Self().parameters.toolMode) {
    case 0:
        return Self().Jobs().AddWaferOutlinePoint(point);
    case 1: {
        Math::Point p;
        if (!TransformGeometryObjectPoint(point, &p))
            return false;
        return AddViewLine(p, AsVector(Self().parameters.viewLinePoint));
    }
    case 2:
        return Self().AddOrientationPoint(point);
    case 3:
    case 4: {
        Math::Point p;
        if (!TransformGeometryObjectPoint(point, &p))
            return false;
        return Self().AddCondylePoint(p);
    }
    case 6:
        // The split tool: the clicked shell becomes an object of its own.
        Self().SplitObject(point);
        return true;
    case 26:
        return AddDrillGuidePlanePoint(Self(), point);
    case 27:
    case 30:
        return AddObjectsPanelPoint(Self(), point);
    case 31:
        // A brush stroke of the face selection: its first point; the drag that follows
        // reaches MoveGeometryObjectPoint.
        if (!Self().selection || !Self().selection->SelectAround(point, false))
            return false;
        pointDragCode = 31;
        return true;
    default:
        return false;
    }
}

bool ScenePicking::AddAdditionalPoint(const Math::Point& point)
{
    if (!IsPointPickingActive() || !Self().Panels().drillGuideTabVisible || Self().parameters.toolMode != 26)
        return false;
    const GeometryParameters before = Self().parameters;
    if (Self().parameters.drillGuideSettings.AddOutlinePoint(point))
        History::HistoryManager::Instance().AddCommand(
            new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, &Self(), &before));
    Self().Changed1();
    Self().Changed0();
    return false;
}

bool SceneMeasurementsMembers::AddOrientationPoint(const Math::GeometryObjectPoint& point)
{
    std::vector<Math::GeometryObjectPoint>& stored = Self().parameters.pickedPoints;
    const Math::Point p = point.point.Transform(Self().Picking().GetGeometryObjectMatrix(point.typeCode));
    for (const Math::GeometryObjectPoint& q : stored) {
        if (p.DistanceTo(q.point.Transform(Self().Picking().GetGeometryObjectMatrix(q.typeCode))) < 2.0f)
            return false;
    }
    if (stored.size() >= 4)
        return true;
    RecordSceneCommand(&Self());
    stored.push_back(point);
    Self().Changed2();
    Self().Changed1();
    return true;
}

bool SceneMeasurementsMembers::AddCondylePoint(const Math::Point& point)
{
    const int mode = Self().parameters.toolMode;
    if (mode != 3 && mode != 4)
        return false;
    auto* set = new (std::nothrow) History::HistorySet;
    if (set) {
        Self().AddOcclusionRefreshCommand(set);
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
        History::HistoryManager::Instance().AddSet(set);
    }
    // The tool alternates: right condyle, then left, then right again.
    if (mode == 3) {
        Self().parameters.rightCondylePoint = point;
        Self().parameters.toolMode = 4;
    } else {
        Self().parameters.leftCondylePoint = point;
        Self().parameters.toolMode = 3;
    }
    Self().Articulator().articulatorShown = 1;
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
    return true;
}

void ScenePicking::FinishGeometryObjectPointPicking()
{
    // The end of a brush stroke makes the faces it painted one undo step.
    if (Self().parameters.toolMode == 31 && Self().selection) {
        pointDragCode = 0;
        Self().selection->CommitSelection();
    }
    // So does the end of a note painting drag.
    if (Self().regionBrush) {
        Geometry::RegionBrush* brush = Self().regionBrush;
        Self().regionBrush = nullptr;
        if (pointDragCode == 8)
            pointDragCode = 0;
        if (brush->set)
            History::HistoryManager::Instance().AddSet(brush->set);
        delete brush;
    }
}

void ScenePicking::FinishPointTool()
{
    if (Self().parameters.toolPoints.empty() && Self().parameters.pickedPoints.empty() &&
        Self().parameters.viewLinePoints.empty() && Self().parameters.toolMode == 0)
        return;
    RecordSceneStep(&Self());
    Self().parameters.toolPoints.clear();
    Self().parameters.pickedPoints.clear();
    Self().parameters.drillGuideSettings.points.clear();
    Self().parameters.viewLinePoints.clear();
    Self().parameters.toolMode = 0;
    Self().NotifyViewsChanged();
    Self().NotifyActionsChanged();
}

} // namespace Geometry
} // namespace Mivo
