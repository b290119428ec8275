// The scene side of the views' press / move / release protocol: the hit tests that start
// the scene's drags, the drag steps, the release operations and the click selection.
#include "geometry/geometry.h"
#include "geometry/selection.h"

#include <algorithm>
#include <cmath>

#include "geometry/bigimage.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometrygroup.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesubdrawstate.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"
#include "math/vector.h"
#include "utils/modifierkeysstate.h"

namespace Mivo {
namespace Geometry {

namespace {

constexpr int kInteractionLowerGingivaType = 0x10700;
constexpr int kUpperGingivaType = 0x700;

// Handle codes of the X-ray overlay: the picture itself is the handle. Moved, it slides in
// its own plane (the X and Z arrows); turned, it turns about its normal (the ring about Y).
constexpr int kOverlayMoveHandle = 1 | 4;
constexpr int kOverlayTurnHandle = 32;

// The picture's own frame in the scene, as its drawing places it: a quarter turn about Z,
// the position, then the picture's rotation about its normal.
Math::Matrix XRayOverlayFrame(const GeometryParameters& p)
{
    Math::Matrix m;
    m.RotateZ(90.0f);
    m.Translate(-p.frontXRayImagePositionZ, p.frontXRayImagePositionY, p.frontXRayImagePositionX);
    m.RotateX(p.frontXRayImageRotation);
    return m;
}

// A vector of the reference-oriented model frame in scene directions.
Math::Vector OrientedDrag(const Math::Matrix& orientation, const Math::Vector& v)
{
    const double* m = orientation.m;
    return Math::Vector(float(m[0] * v.x + m[4] * v.y + m[8] * v.z), float(m[1] * v.x + m[5] * v.y + m[9] * v.z),
                        float(m[2] * v.x + m[6] * v.y + m[10] * v.z));
}

float Cross2(float ax, float ay, float bx, float by)
{
    return ax * by - ay * bx;
}

bool IsXRayOverlayShown(const Geometry& g)
{
    // The picture stands beside the models for the articulator; while it is traced it lies
    // unmoved where the tracing was made, and then it does not move.
    const OpenGL::BigImage& texture = g.Drawing().subDrawState.xRayTexture;
    return g.Articulator().articulatorShown && !g.cephalometryTabVisible &&
           g.parameters.planePoints.size() <= 2 && g.parameters.xRayIndex >= 0 &&
           texture.GetFirstTexture() >= 0 && texture.GetWidth() > 0 && texture.GetHeight() > 0;
}

bool XRayOverlayUnderPointer(const Geometry& g, const Math::Matrix& view, float x, float y)
{
    const OpenGL::BigImage& texture = g.Drawing().subDrawState.xRayTexture;
    // The drawn rectangle in the picture's plane (x = 0): a quarter unit per pixel, its left
    // column at -width / 8 and its top row at +height / 8.
    const float left = -float(texture.GetWidth() / 8);
    const float top = float(texture.GetHeight() / 8);
    const float right = left + float(texture.GetWidth()) / 4.0f;
    const float bottom = top - float(texture.GetHeight()) / 4.0f;
    const Math::Matrix frame = XRayOverlayFrame(g.parameters);
    const Math::Point corners[4] = {Math::Point(0.0f, left, top), Math::Point(0.0f, right, top),
                                    Math::Point(0.0f, right, bottom), Math::Point(0.0f, left, bottom)};
    float px[4];
    float py[4];
    for (int i = 0; i < 4; ++i) {
        const Math::Point device = corners[i].Transform(frame).Transform(view);
        if (!std::isfinite(device.x) || !std::isfinite(device.y))
            return false;
        px[i] = device.x;
        py[i] = device.y;
    }
    // Inside the projected quadrilateral: the pointer on the same side of all four edges.
    int positive = 0;
    int negative = 0;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const float side = Cross2(px[j] - px[i], py[j] - py[i], x - px[i], y - py[i]);
        positive += side > 0.0f ? 1 : 0;
        negative += side < 0.0f ? 1 : 0;
    }
    return (positive == 0 || negative == 0) && positive + negative > 0;
}

void RecordXRayOverlayDrag(Geometry& g, bool recordFirst)
{
    // One undo step for the whole drag: the placement as it was before the first move.
    if (!recordFirst)
        return;
    auto* set = new History::HistorySet;
    set->Add(new History::Geometry::HistoryCommandGeometry(set, 0, &g, nullptr));
    History::HistoryManager::Instance().AddSet(set);
}

void XRayOverlayMoved(Geometry& g)
{
    g.Modified();
    g.Changed1();
    g.Changed2();
}

} // namespace

Math::Matrix ScenePicking::SceneView(const Math::Matrix& view) const
{
    Math::Matrix m = view;
    m.Multiply(Self().parameters.sceneMatrix);
    return m;
}

// ---------------------------------------------------------------- gingiva alphas

void ScenePicking::GetGingivaAlphas(float* lower, float* upper) const
{
    if (lower) {
        if (const GeometryObject* object = Self().GetGeometryObjectOfType(kInteractionLowerGingivaType))
            *lower = object->GetParameters().color.alpha;
    }
    if (upper) {
        if (const GeometryObject* object = Self().GetGeometryObjectOfType(kUpperGingivaType))
            *upper = object->GetParameters().color.alpha;
    }
}

void ScenePicking::SetGingivaAlphas(float lower, float upper, bool history)
{
    History::HistorySet* set = nullptr;
    bool changed = false;
    const std::pair<int, float> targets[2] = {{kInteractionLowerGingivaType, lower}, {kUpperGingivaType, upper}};
    for (const auto& target : targets) {
        GeometryObject* object = Self().GetGeometryObjectOfType(target.first);
        if (!object || object->GetParameters().color.alpha == target.second)
            continue;
        if (history) {
            if (!set)
                set = new History::HistorySet;
            object->CreateHistoryCommand(set);
        }
        object->GetParameters().color.alpha = target.second;
        changed = true;
    }
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    if (changed)
        Self().NotifyViewsChanged();
}

// ---------------------------------------------------------------- press tests

Moveable* Geometry::GetManipulatorItem() const
{
    Moveable* item = GetSelectedItem();
    if (!item || !item->IsVisible() || item->IsLocked() || !IsTransformationEnabled() ||
        !IsSelectionMoveable())
        return nullptr;
    return item;
}

bool ScenePicking::HitRotationHandle(const Math::Matrix& view, float x, float y)
{
    Moveable* item = Self().GetManipulatorItem();
    if (!item)
        return false;
    const int code = item->HitTestManipulator(SceneView(view), Math::Point(x, y, 0.0f), true);
    if ((code & ManipulatorRingMask) == 0)
        return false;
    // The ring grabbed now is the one the drag turns about.
    item->activeHandle = code;
    return true;
}

int ScenePicking::BeginXRayOverlayDrag(const Math::Matrix& view, float x, float y, bool rotate)
{
    if (!IsXRayOverlayShown(Self()) || !XRayOverlayUnderPointer(Self(), view, x, y))
        return 0;
    return rotate ? kOverlayTurnHandle : kOverlayMoveHandle;
}

// ---------------------------------------------------------------- click selection

void ScenePicking::SelectObject(int code)
{
    auto* set = new History::HistorySet;
    set->Add(new History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    if (Self().parameters.selectionIsObject && Self().parameters.selectedObjectType == code) {
        Self().parameters.selectedObjectType = -1;
    } else {
        Self().parameters.selectionIsObject = true;
        Self().parameters.selectedObjectType = code;
    }
    History::HistoryManager::Instance().AddSet(set);
    Self().NotifyViewsChanged();
    Self().NotifyActionsChanged();
}

GeometryGroup* ScenePicking::GetTemporarySelectionGroup() const
{
    return Self().FindGeometryGroup(Item3D::GetTemporaryGroupId());
}

void ScenePicking::RecordSelectionState(int id)
{
    auto* set = new History::HistorySet;
    set->Add(new History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    if (GeometryGroup* group = Self().FindGeometryGroup(id)) {
        group->CreateHistoryCommand(set);
        for (GeometryObject* object : Self().objects)
            if (object && object->GetGroupId() == id)
                object->CreateHistoryCommand(set);
    } else if (GeometryObject* object = Self().GetGeometryObjectOfType(id)) {
        object->CreateHistoryCommand(set);
    }
    History::HistoryManager::Instance().AddSet(set);
}

// ---------------------------------------------------------------- drag steps

void ScenePicking::RotateXRayOverlay(const Math::Matrix& view, const Math::Point& previous,
                                     const Math::Vector& drag, bool recordFirst)
{
    if (!IsXRayOverlayShown(Self()))
        return;
    Math::Matrix inverse = view;
    if (!inverse.Invert())
        return;
    // The picture turns about its normal (the scene's Y axis) by the angle that the pointer
    // sweeps around the picture's middle, both seen in the picture's plane.
    const Math::Point centre = Math::Point(0.0f, 0.0f, 0.0f).Transform(XRayOverlayFrame(Self().parameters));
    const Math::Point from = previous.Transform(inverse);
    const Math::Point to = from + OrientedDrag(referenceOrientation, drag);
    const float ax = from.x - centre.x;
    const float az = from.z - centre.z;
    const float bx = to.x - centre.x;
    const float bz = to.z - centre.z;
    if (std::hypot(ax, az) < 1e-3f || std::hypot(bx, bz) < 1e-3f)
        return;
    const double turn = std::atan2(double(az) * bx - double(ax) * bz, double(ax) * bx + double(az) * bz);
    if (!std::isfinite(turn) || turn == 0.0)
        return;
    double angle = double(Self().parameters.frontXRayImageRotation) + turn * 180.0 / M_PI;
    // Kept within the range the articulator panel edits.
    while (angle > 180.0)
        angle -= 360.0;
    while (angle <= -180.0)
        angle += 360.0;
    RecordXRayOverlayDrag(Self(), recordFirst);
    Self().parameters.frontXRayImageRotation = float(angle);
    XRayOverlayMoved(Self());
}

void ScenePicking::TranslateXRayOverlay(const Math::Matrix&, const Math::Point&, const Math::Vector& drag,
                                        bool recordFirst)
{
    if (!IsXRayOverlayShown(Self()))
        return;
    // The picture slides in its own plane; its distance from the models (along its normal)
    // stays as the articulator panel set it.
    const Math::Vector move = OrientedDrag(referenceOrientation, drag);
    if (!std::isfinite(move.x) || !std::isfinite(move.z) || (move.x == 0.0f && move.z == 0.0f))
        return;
    RecordXRayOverlayDrag(Self(), recordFirst);
    Self().parameters.frontXRayImagePositionY -= move.x;
    Self().parameters.frontXRayImagePositionX += move.z;
    XRayOverlayMoved(Self());
}

// The overlay turns about its own middle; it has no pivot of its own to move.
void ScenePicking::MoveXRayOverlayPivot(const Math::Matrix&, const Math::Point&, const Math::Vector&, bool) {}

// ---------------------------------------------------------------- release

void ScenePicking::FinishXRayOverlayRotation()
{
    if (IsXRayOverlayShown(Self()))
        Self().NotifyViewsChanged();
}

} // namespace Geometry
} // namespace Mivo
