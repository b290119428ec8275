// What lies under the pointer in a 3D view: the handles of the scene's items that can be
// dragged. The view asks on every move without a button (to choose its cursor) and on a
// press (to grab); each picker tries its family of handles in a fixed order and, on a
// press, records what it found for the drag that follows.
#include "geometry/geometry.h"
#include "geometry/scenehandles.h"
#include "geometry/scenepart.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenelocks.h"
#include "geometry/sceneowner.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "math/plane.h"
#include "math/point.h"
#include "math/vector.h"
#include "utils/modifierkeysstate.h"

namespace Mivo {
namespace Geometry {

namespace {

// Pointer distance below which a point handle is hit (normalised view units; a pointer
// exactly this far away misses).
constexpr float kPointTolerance = 0.01f;
using SceneHandles::HitAxisHandle;
using SceneHandles::kFarthestMeshHit;
using SceneHandles::kLongArm;
using SceneHandles::kShortArm;
using SceneHandles::LowerJawMatrix;
using SceneHandles::Times;
using SceneHandles::Unplaced;
// Outline rotation rings: 36 segments of 10 degrees of a circle of this radius.
constexpr float kRingRadius = 5.0f;
constexpr double kRingPi = 3.1415;

// The point test of every point handle: the projection of p under m lies strictly within
// the tolerance of the pointer (computed as the view computes it, in double).
bool HitsPoint(const Math::Matrix& m, const Math::Point& p, float x, float y)
{
    const Math::Point s = p.Transform(m);
    return std::hypot(double(s.x) - x, double(s.y) - y) < double(kPointTolerance);
}

// The segment test of arms and ring segments: within 0.03 of the line through both
// projected ends, and nearer to each end than the projected segment is long.
bool HitsSegment(const Math::Matrix& m, const Math::Point& from, const Math::Point& to, float x, float y)
{
    const Math::Point a = from.Transform(m);
    const Math::Point b = to.Transform(m);
    const double length = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    if (!(length > 0.0))
        return false;
    const double cross = (double(b.x) - a.x) * (double(y) - a.y) - (double(b.y) - a.y) * (double(x) - a.x);
    if (std::fabs(cross) / length >= 0.03)
        return false;
    return std::hypot(double(x) - a.x, double(y) - a.y) < length &&
           std::hypot(double(x) - b.x, double(y) - b.y) < length;
}

void AddSceneSnapshot(Geometry* scene)
{
    if (auto* command =
            new (std::nothrow) History::Geometry::HistoryCommandGeometry(nullptr, 0, scene, nullptr))
        History::HistoryManager::Instance().AddCommand(command);
}

// ---------------------------------------------------------------- the families' conditions

bool XRayTried(const Geometry& g)
{
    return g.cephalometryTabVisible != 0 && g.parameters.xRayIndex >= 0;
}

bool ObjectGrabTried(const Geometry& g)
{
    const Utils::ModifierKeysState& keys = Utils::GetModifierKeysState();
    return g.initialNamedMatrix == 1000 && g.parameters.segmentationStage == 5 &&
           keys.shift != keys.control && !g.parameters.wirePlacementFlag && !g.ipaTabVisible &&
           !g.archesTabVisible;
}

bool PlacedPictureShown(const Geometry& g, int i)
{
    return g.placedPicturesShown && g.parameters.pictureIndices[i] >= 0 && g.placedPictures[i].axes.visible;
}

} // namespace

// The three arms of an axis handle at p (to p - L x, p - L y, p + L z).
int SceneHandles::HitAxisHandle(const Math::Matrix& m, const Math::Point& p, float length, float x, float y)
{
    const Math::Point ends[3] = {p - Math::Point(length, 0, 0), p - Math::Point(0, length, 0),
                                 p + Math::Point(0, 0, length)};
    static const int codes[3] = {1, 2, 4};
    for (int i = 0; i < 3; ++i)
        if (HitsSegment(m, p, ends[i], x, y))
            return codes[i];
    return 0;
}

Math::Matrix SceneHandles::LowerJawMatrix(const Geometry& scene)
{
    for (int code : {0x10000, 0x10700})
        if (scene.GetGeometryObjectOfType(code))
            return scene.Picking().GetGeometryObjectMatrix(code);
    return scene.GetSceneMatrix();
}

// ---------------------------------------------------------------- PickHandle

bool ScenePicking::IsApplianceDragPossible() const
{
    // True as soon as one family of handles can be tried; PickHandle decides the rest.
    if (Self().parameters.planePoints.size() >= 3 || Self().Articulator().articulatorShown ||
        Self().notesTabVisible)
        return true;
    for (const auto& part : Self().sceneParts)
        if (part->HasHandles())
            return true;
    if (Self().Panels().drillGuideTabVisible || XRayTried(Self()) || ObjectGrabTried(Self()))
        return true;
    for (int i = 0; i < 4; ++i)
        if (PlacedPictureShown(Self(), i))
            return true;
    return false;
}

bool ScenePicking::PickHandle(float x, float y, const Math::Matrix& view, int width, int height,
                              bool testOnly)
{
    SceneMouseState& s = Self().mouseState;
    applianceHandleBits = 0;
    if (!testOnly) {
        s.dragKind = 0;
        s.transformKind = 0;
    }
    const Math::Matrix sceneView = SceneView(view);
    const Math::Matrix& sceneMatrix = Self().parameters.sceneMatrix;

    // Records the hit; on hover only the kinds whose drags the cursor follows.
    auto found = [&](int kind, int index, int hover) {
        applianceHandleBits = hover;
        if (!testOnly || kind == 9 || kind == 10 || kind == 11 || kind == 13 || kind == 17) {
            s.dragKind = kind;
            s.dragIndex = index;
            s.dragAxis = hover;
        }
        return true;
    };

    // 1. The first three plane points.
    if (Self().parameters.planePoints.size() >= 3) {
        for (int i = 0; i < 3; ++i) {
            const Math::Point p = Unplaced(Self().parameters.planePoints[size_t(i)], sceneMatrix);
            if (const int arm = HitAxisHandle(sceneView, p, kLongArm, x, y))
                return found(1, i, arm);
        }
    }
    // 2. The condyle points (and the incisal point while a jaw-motion recording is held).
    if (Self().Articulator().articulatorShown) {
        const Math::Point* points[3] = {&Self().parameters.rightCondylePoint,
                                        &Self().parameters.leftCondylePoint, &Self().parameters.incisalPoint};
        const int count = Self().zebrisData ? 3 : 2;
        for (int i = 0; i < count; ++i) {
            const Math::Point p = Unplaced(*points[i], sceneMatrix);
            if (const int arm = HitAxisHandle(sceneView, p, kLongArm, x, y))
                return found(2, i, arm);
        }
    }
    // 3. The parts' handles drawn as boxes: the region notes, the last drawn (topmost) first.
    for (const auto& part : Self().sceneParts) {
        SceneHandleHit hit;
        if (part->PickBoxHandle(x, y, width, height, &hit))
            return found(hit.kind, hit.index, hit.axis);
    }
    // 4-11. The handles of the parts' items, each part in turn: the control points of the arch
    // curves and the points of the arch wires, then the ends of the contour tooth's axis
    // line, the bracket's mid points and the handles of the bracket or motion appliance
    // being edited.
    for (const auto& part : Self().sceneParts) {
        SceneHandleHit hit;
        if (part->PickHandle(x, y, view, &hit))
            return found(hit.kind, hit.index, hit.axis);
    }
    // 12. The drill-guide points.
    if (Self().Panels().drillGuideTabVisible) {
        const std::vector<Math::Point>& points = Self().parameters.drillGuideSettings.points;
        for (size_t i = 0; i < points.size(); ++i)
            if (HitsPoint(view, points[i], x, y))
                return found(8, int(i), 0);
    }
    // 13. The tracing on the X-ray picture placed in the view.
    if (XRayTried(Self())) {
        Math::GeometryObjectPoint hit;
        if (PickXRayPicturePoint(x, y, view, &hit, true)) {
            for (const auto& part : Self().sceneParts) {
                int kind = 0;
                int index = 0;
                if (part->PickXRayHandle(hit.point, &kind, &index, s.cephalometryElements))
                    return found(kind, index, 0);
            }
        }
    }
    // 14. A selected tooth or attachment, or a scene part's item (the selected implant),
    // with one of Shift and Control: the nearest mesh under the pointer decides.
    if (ObjectGrabTried(Self())) {
        int kind = 0;
        int index = 0;
        float nearest = kFarthestMeshHit;
        for (const auto& part : Self().sceneParts)
            part->PickGrabItem(x, y, view, &nearest, &kind, &index);
        if (Self().IsPickingPlanePoints()) {
            const GeometryObjectIndirectMatrix indirect(&Self(), 255);
            const Item3D* selectedRoot = Self().parameters.selectionIsObject
                                             ? nullptr
                                             : Self().FindGeometryGroup(Self().parameters.selectedGroupId);
            for (GeometryObject* object : Self().objects) {
                if (!object || !object->IsVisible() || object->IsLocked())
                    continue;
                Item3D* root = Self().GetRootGeometryGroup(object);
                if (auto* group = dynamic_cast<GeometryGroup*>(root))
                    if (!group->IsVisible() || group->IsLocked())
                        continue;
                Math::GeometryObjectPoint hit;
                if (!object->PickPoint(x, y, &nearest,
                                       Times(Times(view, indirect.GetObjectMatrix(object)), sceneMatrix), hit,
                                       nullptr))
                    continue;
                const int code = object->GetType();
                const bool selected = Self().parameters.selectionIsObject
                                          ? code == Self().parameters.selectedObjectType
                                          : (selectedRoot && root == selectedRoot);
                const bool tooth = GeometryObjectTypes::IsToothOrAttachment(code) || object->IsAttachment();
                kind = selected && tooth ? 10 : 0;
                index = code;
            }
        }
        if (kind != 0) {
            const Utils::ModifierKeysState& keys = Utils::GetModifierKeysState();
            found(kind, index, keys.shift ? 1 : 2);
            if (!testOnly)
                Self().shiftPressed = keys.shift ? 1 : 0;
            Self().Changed0();
            return true;
        }
    }
    // 15. The axes of the pictures placed around the models.
    for (int i = 0; i < 4; ++i) {
        if (!PlacedPictureShown(Self(), i))
            continue;
        const int answer = Self().placedPictures[i].axes.HitTest(sceneView, QPointF(x, y));
        if (answer >= 1 && answer <= 3)
            return found(17, i, answer == 3 ? 4 : answer);
    }
    return false;
}

// ---------------------------------------------------------------- point edits

bool ScenePicking::PickEditPoint(float x, float y, const Math::Matrix& view, bool begin)
{
    SceneMouseState& s = Self().mouseState;
    if (begin)
        pointDragCode = 0;
    auto record = [&](int kind, int listIndex, int key, int point) {
        if (begin) {
            pointDragCode = kind;
            s.elementListIndex = listIndex;
            s.elementMapKey = key;
            s.elementPointIndex = point;
        }
        return true;
    };

    // 1. The drill-guide points.
    if (Self().Panels().drillGuideTabVisible) {
        const std::vector<Math::Point>& points = Self().parameters.drillGuideSettings.points;
        for (size_t i = 0; i < points.size(); ++i) {
            if (!HitsPoint(view, points[i], x, y))
                continue;
            if (begin) {
                AddSceneSnapshot(&Self());
                Self().NotifyViewsChanged();
                Self().NotifyActionsChanged();
            }
            return record(9, 0, 0, int(i));
        }
    }
    // 2-8. The points of the scene parts' items (measurements, planes, analyses, guide
    // lines, macro steps, and last the tooth contours' points while the teeth are not cut
    // yet), in the order the parts were added.
    for (const auto& part : Self().sceneParts) {
        SceneElementGrab grab;
        if (part->PickEditPoint(x, y, view, begin, &grab))
            return record(grab.kind, grab.listIndex, grab.mapKey, grab.pointIndex);
    }
    return false;
}

bool ScenePicking::PickOrientationPoint(float x, float y, const Math::Matrix& view, int firstType,
                                        int lastType, bool begin)
{
    objectPointDrag = false;
    const std::vector<Math::GeometryObjectPoint>& points = Self().parameters.pickedPoints;
    for (size_t i = 0; i < points.size(); ++i) {
        const Math::GeometryObjectPoint& p = points[i];
        if (!IsTypeInRange(p.typeCode, firstType, lastType) ||
            !HitsPoint(Times(view, GetGeometryObjectMatrix(p.typeCode)), p.point, x, y))
            continue;
        if (begin) {
            AddSceneSnapshot(&Self());
            Self().mouseState.toolPointIndex = int(i);
            objectPointDrag = true;
            Self().NotifyActionsChanged();
        }
        return true;
    }
    return false;
}

bool ScenePicking::PickSuperimpositionPoint(float x, float y, const Math::Matrix& view, int firstType,
                                            int lastType, bool begin)
{
    superimpositionPointDrag = false;
    auto grab = [&](int index) {
        if (begin) {
            AddSceneSnapshot(&Self());
            Self().mouseState.registrationIndex = index;
            superimpositionPointDrag = true;
        }
        return true;
    };
    const std::vector<Math::GeometryObjectPoint>& models = Self().parameters.registrationPoints;
    for (size_t i = 0; i < models.size(); ++i) {
        const Math::GeometryObjectPoint& p = models[i];
        if (IsTypeInRange(p.typeCode, firstType, lastType) &&
            HitsPoint(Times(view, GetGeometryObjectMatrix(p.typeCode)), p.point, x, y))
            return grab(int(i));
    }
    // A view of the second compared study moves the pairs' second points.
    if (Self().IsComparedStudiesMode() && firstType <= 0x20201 &&
        (lastType == -2 || unsigned(lastType) >= 0x20400u)) {
        const std::vector<Math::Point>& targets = Self().parameters.registrationCounterparts;
        for (size_t i = 0; i < targets.size(); ++i)
            if (HitsPoint(view, targets[i], x, y))
                return grab(int(i));
    }
    return false;
}

bool ScenePicking::PickSuperimpositionTargetPoint(float x, float y, const Math::Matrix& view, bool begin)
{
    superimpositionVolumePointDrag = false;
    const std::vector<Math::Point>& targets = Self().parameters.registrationCounterparts;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!HitsPoint(view, targets[i], x, y))
            continue;
        if (begin) {
            AddSceneSnapshot(&Self());
            Self().mouseState.registrationIndex = int(i);
            superimpositionVolumePointDrag = true;
        }
        return true;
    }
    return false;
}

bool ScenePicking::PickOutlineHandle(const Math::Matrix& view, const Math::Point& rayStart,
                                     const Math::Vector& rayDirection, bool begin)
{
    SceneMouseState& s = Self().mouseState;
    viewLineHandleBits = 0;
    const std::vector<Math::Point>& points = Self().parameters.viewLinePoints;
    const Math::Point& depth = Self().parameters.viewLinePoint;
    int index = -1;
    int ring = 0;
    float startAngle = 0.0f;
    if (!points.empty()) {
        // The pointer where its ray meets the outline's plane.
        const Math::Vector normal(depth.x, depth.y, depth.z);
        const double denominator = double(rayDirection.x) * normal.x + double(rayDirection.y) * normal.y +
                                   double(rayDirection.z) * normal.z;
        if (std::fabs(denominator) > 1e-12) {
            const Math::Point& o = points[0];
            const double t = ((double(o.x) - rayStart.x) * normal.x + (double(o.y) - rayStart.y) * normal.y +
                              (double(o.z) - rayStart.z) * normal.z) /
                             denominator;
            const Math::Point meeting(float(rayStart.x + rayDirection.x * t),
                                      float(rayStart.y + rayDirection.y * t),
                                      float(rayStart.z + rayDirection.z * t));
            const Math::Point pointer = meeting.Transform(view);
            const float x = pointer.x;
            const float y = pointer.y;
            const int count = int(points.size());
            for (int i = 0; i < count && index < 0; ++i)
                if (HitsPoint(view, points[size_t(i)], x, y))
                    index = i;
            if (index < 0 && count >= 2) {
                Math::Point sum(0.0f, 0.0f, 0.0f);
                for (const Math::Point& p : points)
                    sum = sum + p;
                const Math::Point centre = sum * (1.0f / float(count));
                if (HitsPoint(view, centre, x, y))
                    index = count;
                // The rings about x, y and z: each in the plane of the other two axes.
                const Math::Point axes[3][2] = {{Math::Point(0, 1, 0), Math::Point(0, 0, 1)},
                                                {Math::Point(1, 0, 0), Math::Point(0, 0, 1)},
                                                {Math::Point(1, 0, 0), Math::Point(0, 1, 0)}};
                static const int rings[3] = {8, 16, 32};
                for (int r = 0; r < 3 && index < 0; ++r) {
                    auto at = [&](int step) {
                        const double a = double(step) * 10.0 * kRingPi / 180.0;
                        return centre + axes[r][0] * float(kRingRadius * std::cos(a)) +
                               axes[r][1] * float(kRingRadius * std::sin(a));
                    };
                    for (int k = 0; k < 36; ++k) {
                        if (HitsSegment(view, at(k), at(k + 1), x, y)) {
                            index = count + 2;
                            ring = rings[r];
                            const Math::Point c = centre.Transform(view);
                            const Math::Point p = rayStart.Transform(view);
                            double angle = std::atan2(double(p.y) - c.y, double(p.x) - c.x) * 180.0 /
                                           3.14159265358979323846;
                            if (angle < 0.0)
                                angle += 360.0;
                            startAngle = float(angle);
                            break;
                        }
                    }
                }
                if (index < 0 && HitsPoint(view, centre + depth, x, y))
                    index = count + 1;
            }
        }
    }
    viewLineHandleBits = ring;
    if (!begin)
        return index >= 0;
    if (index < 0) {
        viewLineDrag = false;
        return false;
    }
    AddSceneSnapshot(&Self());
    viewLineDrag = true;
    s.curveIndex = index;
    s.curveRotationAxis = ring;
    if (ring != 0) {
        s.curveStartAngle = startAngle;
        s.curveCurrentAngle = startAngle;
        s.curveRotation = 0.0f;
    }
    return true;
}

// ---------------------------------------------------------------- manipulators

int ScenePicking::PickObjectManipulator(const Math::Matrix& view, float x, float y, bool rotate, bool)
{
    // A locked study, the wafer plane being picked, picking switched off or a panel that
    // owns the clicks: no manipulator is there to grab.
    if (Self().Locks().IsObjectMovementsLockClosed() || Self().parameters.planePoints.size() >= 3 ||
        !Self().pickingAllowed || Self().archesTabVisible || Self().ipaTabVisible)
        return 0;
    Moveable* item = Self().GetManipulatorItem();
    if (!item)
        return 0;
    const Math::Point pointer(x, y, 0.0f);
    if (auto* object = dynamic_cast<GeometryObject*>(item)) {
        if (object->IsAttachment() && !object->IsFreeMovementAllowed()) {
            // An attachment glued to its tooth slides and turns in the tooth's surface only.
            item->activeHandle = object->HitTestPlanarManipulator(SceneView(view), pointer, rotate);
            return item->activeHandle;
        }
        return item->Move(SceneView(view), pointer, rotate);
    }
    return ManipulatorHandleAxis(item->Move(SceneView(view), pointer, rotate));
}

// ---------------------------------------------------------------- keys and views

void ScenePicking::UpdateModifierKeys(bool, bool)
{
    const Utils::ModifierKeysState& keys = Utils::GetModifierKeysState();
    const bool both = keys.shift && keys.control;
    const bool none = !keys.shift && !keys.control;
    if (controlShiftHint == both && controlShiftHint2 == none)
        return;
    // Only a change of the hints changes what the manipulators draw.
    controlShiftHint = both;
    controlShiftHint2 = none;
    Self().NotifyViewsChanged();
}

} // namespace Geometry
} // namespace Mivo
