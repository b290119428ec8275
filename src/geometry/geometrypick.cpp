// Picking on the scene: mesh points under a device point, the mode tests the views ask
// before they pick, and the entry points through which the layouts hand picked points in.
#include "geometry/geometry.h"
#include "geometry/selection.h"

#include <functional>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "history/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"
#include "math/vector.h"
#include "measurements/symetryanalyse.h"

namespace Mivo {
namespace Geometry {

namespace {

// Best depth a pick starts from; any hit inside the view lies nearer.
constexpr float kFarthestPick = 10000.0f;

// Records the scene's parameter record as one undo step of its own.
void RecordSceneStep(Geometry* scene)
{
    auto* set = new History::HistorySet;
    set->Add(new History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    History::HistoryManager::Instance().AddSet(set);
}

} // namespace

bool Geometry::IsTypeInRange(int code, int first, int last)
{
    if (last == GeometryObjectTypes::GetMaxType())
        return code >= first || (first <= 0 && code < 0);
    return code >= first && code <= last;
}

bool Geometry::PickGeometryObjectPoint(float x, float y, const Math::Matrix& view,
                                       Math::GeometryObjectPoint* out, int firstType, int lastType)
{
    if (!out || !pickingAllowed)
        return false;
    // While these panels are open the clicks belong to their own items.
    if (motionTabVisible || ipaTabVisible || archesTabVisible)
        return false;

    float best = kFarthestPick;
    bool found = false;
    Math::GeometryObjectPoint hit;
    const std::function<bool(const Math::Point&)> filter = [this, &view](const Math::Point& p) {
        return IsPointPickable(p, view);
    };
    // Objects are picked where they are drawn: through their indirect placement.
    const GeometryObjectIndirectMatrix indirect(this, 255);
    for (GeometryObject* object : objects) {
        if (!object || !IsTypeInRange(object->GetType(), firstType, lastType))
            continue;
        // A hidden group hides its members; an ungrouped object answers for itself.
        Item3D* root = GetRootGeometryGroup(object);
        if (auto* group = dynamic_cast<GeometryGroup*>(root)) {
            if (!group->IsVisible())
                continue;
        }
        Math::Matrix objectView = view;
        objectView.Multiply(indirect.GetObjectMatrix(object));
        objectView.Multiply(parameters.sceneMatrix);
        if (object->PickPoint(x, y, &best, objectView, hit, filter)) {
            *out = hit;
            found = true;
        }
    }
    return found;
}

bool Geometry::IsPointPickable(const Math::Point&, const Math::Matrix&) const
{
    // The scene keeps no section state yet, so no half is cut away.
    return true;
}

bool Geometry::PickAdditionalPoint(float, float, const Math::Matrix&, Math::Point*)
{
    // The tools that pick on a surface of their own (drill-guide plane, X-ray picture)
    // are not part of the scene yet.
    return false;
}

bool Geometry::PlaceCurrentBracket(float, float, const Math::Matrix&, const Math::GeometryObjectPoint&)
{
    return false;
}

bool Geometry::PickBracketAt(float, float, const Math::Matrix&, const Math::GeometryObjectPoint&)
{
    return false;
}

bool Geometry::PickWireAt(const Math::Matrix&, float, float, const Math::GeometryObjectPoint&)
{
    return false;
}

Math::Matrix Geometry::GetGeometryObjectMatrix(int code) const
{
    Math::Matrix m;
    if (code == GeometryObjectTypes::GetNoType())
        return m;
    const GeometryObject* object = GetGeometryObjectOfType(code);
    if (!object)
        return m;
    m = GeometryObjectIndirectMatrix(const_cast<Geometry*>(this), 255)
            .GetObjectMatrix(const_cast<GeometryObject*>(object));
    m.Multiply(parameters.sceneMatrix);
    m.Multiply(object->GetCurrentMatrix());
    return m;
}

bool Geometry::TransformGeometryObjectPoint(const Math::GeometryObjectPoint& point, Math::Point* out) const
{
    if (!out || !GetGeometryObjectOfType(point.typeCode))
        return false;
    *out = point.point.Transform(GetGeometryObjectMatrix(point.typeCode));
    return true;
}

// ---------------------------------------------------------------- mode tests

bool Geometry::IsCurrentModeComplete() const
{
    const int mode = parameters.toolMode;
    switch (mode) {
    case 1:
        return !parameters.viewLinePoints.empty();
    case 2:
    case 3:
    case 4:
    case 6:
    case 31:
        return true;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 25:
        return measurementsTabVisible != 0;
    case 24:
        return measurementsTabVisible2 != 0;
    case 22:
        return measurementsTabVisible != 0 || measurementsTabVisible2 != 0;
    case 17:
    case 18:
        return measurementsTabVisible != 0 || analysisTabVisible != 0;
    // The tooth measurements take the points unless the symmetry analysis is shown,
    // which takes them as symmetry points instead.
    case 15:
        return analysisTabVisible != 0 &&
               dynamic_cast<const Measurements::SymetryAnalyse*>(parameters.currentAnalysis) == nullptr;
    case 16:
        return analysisTabVisible != 0 &&
               dynamic_cast<const Measurements::SymetryAnalyse*>(parameters.currentAnalysis) != nullptr;
    case 19:
    case 23:
        return setupTabVisible != 0;
    case 21:
        return notesTabVisible != 0;
    case 26:
        // The drill-guide plane points; the outline points go through the additional
        // surface once the plane is there.
        return pointPickingFlag != 0 && parameters.drillGuideSettings.points.size() <= 2;
    default:
        return false;
    }
}

bool Geometry::AcceptsVolumePoints() const
{
    const int mode = parameters.toolMode;
    return (mode >= 2 && mode <= 4) || (mode >= 7 && mode <= 10);
}

bool Geometry::IsPointPickingActive() const
{
    const int mode = parameters.toolMode;
    if (pointPickingFlag != 0 && mode == 26 && parameters.drillGuideSettings.points.size() > 2)
        return true;
    if (mode >= 33 && mode <= 35)
        return true;
    return cephalometryTabVisible != 0 || bracketToothMeasurementFlag != 0;
}

bool Geometry::IsPointEditingActive() const
{
    return parameters.toolMode == 31;
}

bool Geometry::AreObjectMovementsLocked() const
{
    // The contour panel's restriction switch, with its option or the override.
    return parameters.movementLock[0] && (parameters.movementLock[1] || movementRestrictionOverride != 0);
}

// ---------------------------------------------------------------- picked points handed in

bool Geometry::AddViewLine(const Math::Point& origin, const Math::Vector& direction)
{
    if (parameters.toolMode != 1 || parameters.toolPoints.size() >= 3)
        return false;
    // The ray meets the nearest object surface in the objects' current placements.
    Math::Point hit;
    bool found = false;
    float bestT = 0.0f;
    const Math::Point end(origin.x + direction.x, origin.y + direction.y, origin.z + direction.z);
    for (GeometryObject* object : objects) {
        if (!object || !object->IsVisible() || object->GetFaceCount() == 0)
            continue;
        const Math::Matrix world = GetGeometryObjectMatrix(object->GetType());
        Math::Matrix inverse = world;
        if (!inverse.Invert())
            continue;
        const Math::Point a = origin.Transform(inverse);
        const Math::Point b = end.Transform(inverse);
        const double d[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
        const Vertex* v = object->GetVertices();
        const Face* f = object->GetFaces();
        const uint32_t vertexCount = object->GetVertexCount();
        for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
            if (f[i].a >= vertexCount || f[i].b >= vertexCount || f[i].c >= vertexCount)
                continue;
            const Math::Point& p0 = v[f[i].a].position;
            const Math::Point& p1 = v[f[i].b].position;
            const Math::Point& p2 = v[f[i].c].position;
            // Moeller-Trumbore in double precision.
            const double e1[3] = {double(p1.x) - p0.x, double(p1.y) - p0.y, double(p1.z) - p0.z};
            const double e2[3] = {double(p2.x) - p0.x, double(p2.y) - p0.y, double(p2.z) - p0.z};
            const double pv[3] = {d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2],
                                  d[0] * e2[1] - d[1] * e2[0]};
            const double det = e1[0] * pv[0] + e1[1] * pv[1] + e1[2] * pv[2];
            if (det > -1e-12 && det < 1e-12)
                continue;
            const double inv = 1.0 / det;
            const double tv[3] = {double(a.x) - p0.x, double(a.y) - p0.y, double(a.z) - p0.z};
            const double u = (tv[0] * pv[0] + tv[1] * pv[1] + tv[2] * pv[2]) * inv;
            if (u < 0.0 || u > 1.0)
                continue;
            const double qv[3] = {tv[1] * e1[2] - tv[2] * e1[1], tv[2] * e1[0] - tv[0] * e1[2],
                                  tv[0] * e1[1] - tv[1] * e1[0]};
            const double w = (d[0] * qv[0] + d[1] * qv[1] + d[2] * qv[2]) * inv;
            if (w < 0.0 || u + w > 1.0)
                continue;
            const double t = (e2[0] * qv[0] + e2[1] * qv[1] + e2[2] * qv[2]) * inv;
            if (found && !(t < bestT))
                continue;
            found = true;
            bestT = float(t);
            const Math::Point local(float(a.x + d[0] * t), float(a.y + d[1] * t), float(a.z + d[2] * t));
            hit = local.Transform(world);
        }
    }
    if (!found)
        return false;
    RecordSceneStep(this);
    parameters.viewLinePoints.push_back(hit);
    NotifyViewsChanged();
    NotifyActionsChanged();
    return true;
}

bool Geometry::AddViewPoint(const Math::Point&)
{
    // The tools that take volume points (measurements, condyles) are not part of the
    // scene yet.
    return false;
}

bool Geometry::AddGeometryObjectPoint(const Math::GeometryObjectPoint& point)
{
    if (!IsCurrentModeComplete())
        return false;
    switch (parameters.toolMode) {
    case 2: {
        // The selection tool's picked points: at most four, none closer than 2 mm to
        // another, each one undo step.
        Math::Point p;
        if (!TransformGeometryObjectPoint(point, &p))
            return false;
        if (parameters.toolPoints.size() >= 4)
            return false;
        for (const Math::Point& q : parameters.toolPoints)
            if (p.DistanceTo(q) < 2.0f)
                return false;
        RecordSceneStep(this);
        parameters.toolPoints.push_back(p);
        NotifyViewsChanged();
        NotifyActionsChanged();
        return true;
    }
    case 31:
        // A brush stroke of the face selection: its first point; the drag that follows
        // reaches MoveGeometryObjectPoint.
        if (!selection || !selection->SelectAround(point, false))
            return false;
        pointDragCode = 31;
        return true;
    default:
        // The other tools' collectors come with those tools.
        return false;
    }
}

bool Geometry::AddAdditionalPoint(const Math::Point& point)
{
    if (parameters.toolMode != 26 || !IsPointPickingActive())
        return false;
    DrillGuideSettings& guide = parameters.drillGuideSettings;
    if (guide.points.size() < 3) {
        RecordSceneStep(this);
        guide.points.push_back(point);
    } else {
        // Only an accepted outline point becomes an undo step.
        DrillGuideSettings trial = guide;
        if (!trial.AddOutlinePoint(point))
            return false;
        RecordSceneStep(this);
        guide = trial;
    }
    NotifyViewsChanged();
    NotifyActionsChanged();
    return false;
}

void Geometry::FinishGeometryObjectPointPicking()
{
    // The end of a brush stroke makes the faces it painted one undo step.
    if (parameters.toolMode == 31 && selection) {
        pointDragCode = 0;
        selection->CommitSelection();
    }
}

void Geometry::FinishPointTool()
{
    if (parameters.toolPoints.empty() && parameters.viewLinePoints.empty() && parameters.toolMode == 0)
        return;
    RecordSceneStep(this);
    parameters.toolPoints.clear();
    parameters.drillGuideSettings.points.clear();
    parameters.viewLinePoints.clear();
    parameters.toolMode = 0;
    NotifyViewsChanged();
    NotifyActionsChanged();
}

} // namespace Geometry
} // namespace Mivo
