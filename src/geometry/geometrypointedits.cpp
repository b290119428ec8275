// Dragging single picked points: the points of measurements, planes, analyses and tooth
// contours, the drill-guide points, the strokes of a region note, the tool's picked points,
// the registration pairs and the cutting curve with its handles. Each move re-picks the
// point under the pointer and hands it to the point's owner; the release ends the edit.
#include "geometry/geometry.h"
#include "geometry/scenepart.h"
#include "geometry/selection.h"

#include <cmath>
#include <new>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/regionbrush.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"
#include "math/vector.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

namespace {

constexpr double kPointEditPi = 3.14159265358979323846;

double Dot(const Math::Vector& a, const Math::Vector& b)
{
    return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
}

Math::Vector Cross(const Math::Vector& a, const Math::Vector& b)
{
    return Math::Vector(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

Math::Vector Between(const Math::Point& from, const Math::Point& to)
{
    return Math::Vector(to.x - from.x, to.y - from.y, to.z - from.z);
}

// Signed distance of p from the plane through o with normal n (not normalised: the sign
// is all the callers read).
double Side(const Math::Point& p, const Math::Point& o, const Math::Vector& n)
{
    return Dot(Between(o, p), n);
}

// Whether segment a-b crosses the plane through p and q that contains the cutting
// vector, between the two planes through p and q perpendicular to the segment p-q.
bool CrossesBetween(const Math::Point& a, const Math::Point& b, const Math::Point& p, const Math::Point& q,
                    const Math::Vector& cut)
{
    const Math::Vector along = Between(p, q);
    const Math::Vector normal = Cross(along, cut);
    if (Dot(normal, normal) <= 0.0)
        return false;
    const double sa = Side(a, p, normal);
    const double sb = Side(b, p, normal);
    if ((sa > 0.0 && sb > 0.0) || (sa < 0.0 && sb < 0.0) || sa == sb)
        return false;
    const double t = sa / (sa - sb);
    const Math::Point x(float(a.x + (b.x - a.x) * t), float(a.y + (b.y - a.y) * t),
                        float(a.z + (b.z - a.z) * t));
    // Between the end planes: on the inner side of both.
    return Side(x, p, along) >= 0.0 && Side(x, q, along) <= 0.0;
}

Math::Point Centroid(const std::vector<Math::Point>& points)
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    for (const Math::Point& p : points) {
        x += p.x;
        y += p.y;
        z += p.z;
    }
    const double n = points.empty() ? 1.0 : double(points.size());
    return Math::Point(float(x / n), float(y / n), float(z / n));
}

// The point p turned by angle degrees about the axis (8 x, 16 y, 32 z) through c.
Math::Point Turned(const Math::Point& p, const Math::Point& c, int axis, double angle)
{
    const double r = angle * kPointEditPi / 180.0;
    const double cs = std::cos(r);
    const double sn = std::sin(r);
    const double x = p.x - c.x;
    const double y = p.y - c.y;
    const double z = p.z - c.z;
    double nx = x;
    double ny = y;
    double nz = z;
    if (axis == 8) {
        ny = y * cs - z * sn;
        nz = y * sn + z * cs;
    } else if (axis == 16) {
        nx = x * cs + z * sn;
        nz = -x * sn + z * cs;
    } else {
        nx = x * cs - y * sn;
        ny = x * sn + y * cs;
    }
    return Math::Point(float(c.x + nx), float(c.y + ny), float(c.z + nz));
}

// The pointer's angle (degrees, 0..360) about the centre in the plane of the axis ring,
// both taken through the view matrix.
float RingAngle(const Math::Matrix& view, const Math::Point& centre, const Math::Point& pointer)
{
    const Math::Point c = centre.Transform(view);
    double angle = std::atan2(double(pointer.y) - c.y, double(pointer.x) - c.x) * 180.0 / kPointEditPi;
    if (angle < 0.0)
        angle += 360.0;
    return float(angle);
}

} // namespace

// ---------------------------------------------------------------- moves

bool ScenePicking::SetElementPoint(int kind, int listIndex, int mapKey, int pointIndex,
                                   const Math::GeometryObjectPoint& point)
{
    if (SceneDragHooks::setElementPoint)
        return SceneDragHooks::setElementPoint(Self(), kind, listIndex, mapKey, pointIndex, point);
    if (pointIndex < 0)
        return false;
    // The part whose items use the drag kind moves the point.
    for (const auto& part : Self().sceneParts)
        if (part->OwnsElementKind(kind))
            return part->SetElementPoint(SceneElementGrab{kind, listIndex, mapKey, pointIndex}, point);
    return false;
}

void ScenePicking::MoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, int firstType,
                                           int lastType)
{
    SceneMouseState& s = Self().mouseState;
    const int kind = pointDragCode;
    Math::GeometryObjectPoint point;
    auto repick = [&]() { return PickGeometryObjectPoint(x, y, view, &point, firstType, lastType); };
    auto setElement = [&]() {
        if (repick())
            SetElementPoint(kind, s.elementListIndex, s.elementMapKey, s.elementPointIndex, point);
    };

    if ((Self().measurementsTabVisible || Self().analysisTabVisible) && (kind == 1 || kind == 2)) {
        setElement();
        return;
    }
    if (Self().pointPickingFlag && kind == 9) {
        std::vector<Math::Point>& points = Self().parameters.drillGuideSettings.points;
        Math::Point p;
        if (s.elementPointIndex >= 0 && s.elementPointIndex < int(points.size()) && repick() &&
            TransformGeometryObjectPoint(point, &p)) {
            points[std::size_t(s.elementPointIndex)] = p;
            Self().Changed0();
        }
        return;
    }
    if ((Self().measurementsTabVisible || Self().measurementsTabVisible2) &&
        (kind == 5 || (kind == 6 && Self().measurementsTabVisible2 && Self().parameters.currentAnalysis))) {
        setElement();
        return;
    }
    if (Self().analysisTabVisible && (kind == 3 || kind == 4)) {
        setElement();
        return;
    }
    // A grabbed point of the running macro step follows the pointer on the meshes.
    if (Self().measurementsTabVisible2 && kind == 12) {
        if (!repick())
            return;
        const SceneElementGrab grab{kind, 0, 0, s.elementPointIndex};
        for (const auto& part : Self().sceneParts)
            if (part->SetElementPoint(grab, point))
                break;
        return;
    }
    // A held point of a part that follows the pointer on the meshes (a tooth contour's).
    for (const auto& part : Self().sceneParts)
        if (part->DragPointOnMeshes(x, y, view, firstType, lastType))
            return;
    if (Self().notesTabVisible && Self().parameters.toolMode == 21) {
        if (!repick() || !SceneDragHooks::addNoteStrokePoint)
            return;
        // The stroke collects every point of one press, drag and release in one step.
        if (!s.pendingNoteSet)
            s.pendingNoteSet = new (std::nothrow) History::HistorySet();
        SceneDragHooks::addNoteStrokePoint(Self(), s.pendingNoteId, point, s.pendingNoteSet);
        return;
    }
    // The brush of the face selection paints where the stroke passes.
    if (Self().parameters.toolMode == 31 && Self().selection) {
        pointDragCode = 10;
        if (repick())
            Self().selection->SelectAround(point, false);
    }
}

void ScenePicking::MovePointToVolumePoint(const Math::Point& volumePoint)
{
    const SceneMouseState& s = Self().mouseState;
    if (pointDragCode != 1 || s.elementListIndex < 0)
        return;
    int count = 0;
    for (const auto& part : Self().sceneParts)
        count += part->CountElements(pointDragCode);
    if (s.elementListIndex >= count)
        return;
    // A point in the volume belongs to no object.
    Math::GeometryObjectPoint point;
    point.point = volumePoint;
    point.typeCode = -1;
    point.faceIndex = 0;
    SetElementPoint(1, s.elementListIndex, s.elementMapKey, s.elementPointIndex, point);
}

void ScenePicking::MoveObjectPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType)
{
    const SceneMouseState& s = Self().mouseState;
    // The grabbed orientation point moves onto the surface under the pointer, keeping
    // object coordinates and the type code of the object it now lies on.
    std::vector<Math::GeometryObjectPoint>& points = Self().parameters.pickedPoints;
    if (!objectPointDrag || s.toolPointIndex < 0 || s.toolPointIndex >= int(points.size()))
        return;
    Math::GeometryObjectPoint point;
    if (!PickGeometryObjectPoint(x, y, view, &point, firstType, lastType))
        return;
    points[std::size_t(s.toolPointIndex)] = point;
    Self().Changed0();
}

void ScenePicking::MoveSuperimpositionPoint(float x, float y, const Math::Matrix& view, int firstType,
                                            int lastType)
{
    const SceneMouseState& s = Self().mouseState;
    if (!superimpositionPointDrag)
        return;
    std::vector<Math::GeometryObjectPoint>& models = Self().parameters.registrationPoints;
    std::vector<Math::Point>& targets = Self().parameters.registrationCounterparts;
    const int i = s.registrationIndex;
    Math::GeometryObjectPoint point;
    // Compared studies: a view that shows the second study's models moves the pair's
    // second point, kept in scene coordinates.
    if (Self().IsComparedStudiesMode() && firstType <= 0x20201 &&
        (lastType == -2 || unsigned(lastType) >= 0x20400u)) {
        Math::Point p;
        if (i < 0 || i >= int(targets.size()) ||
            !PickGeometryObjectPoint(x, y, view, &point, 0x20201, 0x20400) ||
            !TransformGeometryObjectPoint(point, &p))
            return;
        targets[std::size_t(i)] = p;
        Self().Changed0();
        return;
    }
    if (i < 0 || i >= int(models.size()) || !PickGeometryObjectPoint(x, y, view, &point, firstType, lastType))
        return;
    if (s.keepOnObject) {
        const Math::GeometryObjectPoint& old = models[std::size_t(i)];
        GeometryObject* before = Self().GetGeometryObjectOfType(old.typeCode);
        GeometryObject* after = Self().GetGeometryObjectOfType(point.typeCode);
        if (!before || !after)
            return;
        bool same;
        if (before->IsInGroup())
            same = Self().GetRootGeometryGroup(before) == Self().GetRootGeometryGroup(after);
        else if (GeometryObjectTypes::IsUpperJawObject(old.typeCode) ||
                 GeometryObjectTypes::IsLowerJawObject(old.typeCode))
            same = GeometryObjectTypes::IsUpperJawObject(old.typeCode) ==
                       GeometryObjectTypes::IsUpperJawObject(point.typeCode) &&
                   GeometryObjectTypes::IsLowerJawObject(old.typeCode) ==
                       GeometryObjectTypes::IsLowerJawObject(point.typeCode);
        else
            same = before == after;
        if (!same)
            return;
    }
    models[std::size_t(i)] = point;
    Self().Changed0();
}

void ScenePicking::MoveSuperimpositionVolumePoint(void*, float, const Math::Matrix&, const Math::Point& point)
{
    const int i = Self().mouseState.registrationIndex;
    std::vector<Math::Point>& targets = Self().parameters.registrationCounterparts;
    if (!superimpositionVolumePointDrag || i < 0 || i >= int(targets.size()))
        return;
    targets[std::size_t(i)] = point;
    Self().Changed2();
}

void ScenePicking::MoveViewLinePoint(const Math::Matrix& view, const Math::Point& rayStart,
                                     const Math::Vector& rayDirection)
{
    SceneMouseState& s = Self().mouseState;
    std::vector<Math::Point>& curve = Self().parameters.viewLinePoints;
    if (!viewLineDrag || curve.empty())
        return;
    const int count = int(curve.size());
    Math::Vector cut(Self().parameters.viewLinePoint.x, Self().parameters.viewLinePoint.y,
                     Self().parameters.viewLinePoint.z);
    if (s.curveIndex >= 0 && s.curveIndex < count) {
        // The pointer's ray meets the plane of the curve (through its first point, normal
        // along the cutting vector).
        const double denominator = Dot(rayDirection, cut);
        if (std::fabs(denominator) < 1e-12)
            return;
        const double t = Dot(Between(rayStart, curve[0]), cut) / denominator;
        const Math::Point candidate(float(rayStart.x + rayDirection.x * t),
                                    float(rayStart.y + rayDirection.y * t),
                                    float(rayStart.z + rayDirection.z * t));
        const int i = s.curveIndex;
        // The two new segments must not cross any other segment of the curve.
        for (int side : {-1, 1}) {
            const int j = i + side;
            if (j < 0 || j >= count)
                continue;
            for (int k = 0; k + 1 < count; ++k) {
                if (k == i || k + 1 == i || k == j || k + 1 == j)
                    continue;
                if (CrossesBetween(curve[std::size_t(k)], curve[std::size_t(k + 1)], curve[std::size_t(j)],
                                   candidate, cut))
                    return;
            }
        }
        curve[std::size_t(i)] = candidate;
    } else if (s.curveIndex == count || s.curveIndex == count + 1) {
        const Math::Point c = Centroid(curve);
        const Math::Point tip = c + cut;
        const Math::Point a = c.Transform(view);
        const Math::Point b = tip.Transform(view);
        const Math::Vector line(b.x - a.x, b.y - a.y, 0.0f);
        const double length = std::sqrt(Dot(line, line));
        if (length < 1e-9)
            return;
        const Math::Point& origin = s.curveIndex == count ? a : b;
        const Math::Vector unit(float(line.x / length), float(line.y / length), 0.0f);
        const Math::Vector pointer(rayStart.Transform(view).x - origin.x,
                                   rayStart.Transform(view).y - origin.y, 0.0f);
        const double d = Dot(pointer, unit) / length;
        const Math::Vector shift(float(cut.x * d), float(cut.y * d), float(cut.z * d));
        if (s.curveIndex == count) {
            // The centroid handle carries the points; the tip stays where it was.
            cut = Math::Vector(cut.x - shift.x, cut.y - shift.y, cut.z - shift.z);
            for (Math::Point& p : curve)
                p = p + shift;
        } else {
            // The tip follows the pointer; the points stay.
            cut = Math::Vector(cut.x + shift.x, cut.y + shift.y, cut.z + shift.z);
        }
        Self().parameters.viewLinePoint = Math::Point(cut.x, cut.y, cut.z);
    } else if (s.curveIndex == count + 2 && s.curveRotationAxis != 0) {
        const Math::Point c = Centroid(curve);
        float angle = RingAngle(view, c, rayStart.Transform(view));
        if (angle < s.curveStartAngle)
            angle += 360.0f;
        s.curveCurrentAngle = angle;
        const float rotation = angle - s.curveStartAngle;
        float step = rotation - s.curveRotation;
        s.curveRotation = rotation;
        if (s.curveRotationAxis != 16)
            step = -step;
        const Math::Point tip = Turned(c + cut, c, s.curveRotationAxis, step);
        for (Math::Point& p : curve)
            p = Turned(p, c, s.curveRotationAxis, step);
        const Math::Point turnedCentre = Centroid(curve);
        Self().parameters.viewLinePoint =
            Math::Point(tip.x - turnedCentre.x, tip.y - turnedCentre.y, tip.z - turnedCentre.z);
        s.curveRotating = 1;
    } else {
        return;
    }
    viewLineDragNotify = true;
    Self().Changed0();
    Self().Modified();
}

// ---------------------------------------------------------------- release

void ScenePicking::CommitDragHistory()
{
    SceneMouseState& s = Self().mouseState;
    const bool wasDragging = pointDragCode != 0;
    pointDragCode = 0;
    if (s.pendingNoteSet) {
        History::HistorySet* set = s.pendingNoteSet;
        s.pendingNoteSet = nullptr;
        if (set->IsEmpty())
            delete set;
        else
            History::HistoryManager::Instance().AddSet(set);
        Self().Changed1();
    }
    // A note's painting drag ends with the release in every layout, also where the view's
    // end of picking does not reach the scene: left open, its faces would never become an
    // undo step and the next press would paint on into the same brush without a drag.
    if (Self().regionBrush) {
        Geometry::RegionBrush* brush = Self().regionBrush;
        Self().regionBrush = nullptr;
        if (brush->set)
            History::HistoryManager::Instance().AddSet(brush->set);
        delete brush;
        Self().Changed1();
    }
    if (wasDragging)
        Self().Changed2();
}

void ScenePicking::ClearObjectPointDrag()
{
    objectPointDrag = false;
}

void ScenePicking::ClearSuperimpositionPointDrags()
{
    superimpositionPointDrag = false;
    superimpositionVolumePointDrag = false;
}

void ScenePicking::ClearViewLineDrag()
{
    const bool notify = viewLineDragNotify || Self().mouseState.curveRotating;
    viewLineDrag = false;
    viewLineDragNotify = false;
    Self().mouseState.curveRotating = 0;
    // The rotation sector drawn while turning disappears.
    if (notify)
        Self().Changed0();
}

} // namespace Geometry
} // namespace Mivo
