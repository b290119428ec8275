// The cephalometry's scene part: the tracings drawn on the X-ray picture placed in the
// scene, the presses and drags of the tracing tools there, and the tooth landmarks placed
// on the models.
#include "cephalometry/cephalometryscenepart.h"

#include <QtGlobal>

#include <new>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrypoint.h"
#include "cephalometry/cephalometryscene.h"
#include "geometry/geometry.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "utils/modifierkeysstate.h"

namespace Mivo {
namespace Cephalometry {

namespace {

// The tool modes of the tracing on the picture: help lines, soft-tissue outlines drawn and
// erased; and the mode that places the tooth landmarks on the models.
constexpr int kHelpLineMode = 32;
constexpr int kOutlineMode = 33;
constexpr int kEraseOutlineMode = 34;
constexpr int kToothLandmarkMode = 35;
// Drag kinds: a landmark or outline point, a help-line end.
constexpr int kTracingPointDrag = 9;
constexpr int kHelpLineEndDrag = 11;
// Radius within which a press takes a landmark, an outline point or a help-line end.
constexpr float kTracingGrabRadius = 1.0f;

} // namespace

CephalometryScenePart::CephalometryScenePart(Geometry::Geometry& scene) : Geometry::ScenePart(scene) {}

void CephalometryScenePart::Clear()
{
    activeCephalometry = nullptr;
}

void CephalometryScenePart::DrawOnXRayPicture(Images::InternalImage* xRay, bool a, bool b)
{
    Geometry::Geometry& g = scene;
    const Math::Matrix sceneMatrix = g.GetSceneMatrix();
    if (Cephalometry* tracing = xRay ? xRay->GetCephalometry() : nullptr) {
        g.Drawing().RecordDraw("Cephalometry", tracing, {0.0, 1.0, 1.0, 1.0, a ? 1.0 : 0.0, b ? 1.0 : 0.0});
        tracing->SetGeometry(&g);
        tracing->OGLRender(sceneMatrix.m, false, true, true, true, a, b);
    }
    // The second tracing, superimposed in its own placement.
    Cephalometry* compared = GetCompareCephalometry();
    if (cephalometryComparison && compared) {
        g.Drawing().RecordDraw("CompareCephalometry", compared,
                     {1.0, cephalometryShowLandmarks ? 1.0 : 0.0, cephalometryShowLines ? 1.0 : 0.0,
                      cephalometryShowSoftTissues ? 1.0 : 0.0, 0.0, 0.0});
        compared->OGLRender(sceneMatrix.m, true, cephalometryShowLandmarks, cephalometryShowLines,
                            cephalometryShowSoftTissues, false, false);
    }
}

void CephalometryScenePart::TakeXRayPoint(const Math::GeometryObjectPoint& hit, bool elementTest)
{
    Cephalometry* cephalometry = GetCephalometry();
    if (!cephalometry)
        return;
    const bool control = Utils::GetModifierKeysState().control;
    switch (scene.parameters.toolMode) {
    case kOutlineMode:
        if (elementTest) {
            int element = -1;
            if (cephalometry->HitTestElements(hit.point, 1.0f, &element))
                cephalometry->SetCurrentContour(element);
        } else {
            // Control starts a new outline.
            cephalometry->AddContourPoint(hit, control);
        }
        break;
    case kEraseOutlineMode:
        // Control erases the whole outline.
        cephalometry->RemoveContourPoint(hit.point, 0.5f, control);
        break;
    case kHelpLineMode:
        cephalometry->AddHelpLinePoint(hit);
        break;
    default: {
        if (elementTest)
            break;
        const int32_t current = cephalometry->GetCurrentPointIndex();
        if (current < 0 || current >= static_cast<int32_t>(cephalometry->landmarks.size()))
            break;
        // The landmark's place and the step to the next one are undone together.
        auto* set = new (std::nothrow) History::HistorySet;
        cephalometry->SetPointPosition(current, hit.point, set, set != nullptr);
        cephalometry->NextStep(set, set != nullptr);
        if (set)
            History::HistoryManager::Instance().AddSet(set);
        scene.NotifyActionsChanged();
        // The panel's live table follows each placed landmark.
        Geometry::NotifyCephalometryResults(scene, true);
        break;
    }
    }
}

bool CephalometryScenePart::PickXRayHandle(const Math::Point& point, int* kind, int* index, int elements[2])
{
    Cephalometry* cephalometry = GetCephalometry();
    if (!cephalometry)
        return false;
    for (size_t i = 0; i < cephalometry->landmarks.size(); ++i) {
        const CephalometryPoint* landmark = cephalometry->landmarks[i];
        if (landmark && landmark->showIt && landmark->placed &&
            landmark->position.DistanceTo(point) < kTracingGrabRadius) {
            *kind = kTracingPointDrag;
            *index = int(i);
            return true;
        }
    }
    const int mode = scene.parameters.toolMode;
    int first = -1;
    int second = -1;
    if ((mode == kOutlineMode || mode == kEraseOutlineMode) &&
        cephalometry->FindNearestContourPoint(point, kTracingGrabRadius, &first, &second)) {
        // The tracing keeps the contour it picked for the drag.
        cephalometry->SetCurrentContour(first);
        elements[0] = first;
        elements[1] = second;
        *kind = kTracingPointDrag;
        *index = second;
        return true;
    }
    if (mode == kHelpLineMode &&
        cephalometry->FindNearestHelpLineEnd(point, kTracingGrabRadius, &first, &second)) {
        elements[0] = first;
        elements[1] = second;
        *kind = kHelpLineEndDrag;
        *index = first;
        return true;
    }
    return false;
}

void CephalometryScenePart::MoveXRayLandmark(int index, const Math::Point& point, bool first)
{
    if (Cephalometry* cephalometry = GetCephalometry())
        cephalometry->SetPointPosition(index, point, nullptr, first);
}

void CephalometryScenePart::XRayPictureLeft(Images::InternalImage* picture)
{
    // The tracing of the picture shown so far redraws with it.
    if (Cephalometry* tracing = picture ? picture->GetCephalometry() : nullptr)
        tracing->NotifyChanged();
}

bool CephalometryScenePart::OwnsAdditionalPoint(int mode) const
{
    if (mode != kToothLandmarkMode)
        return false;
    Cephalometry* cephalometry = GetCephalometry();
    return cephalometry && cephalometry->IsCurrentPointToothPoint();
}

bool CephalometryScenePart::PickAdditionalPoint(float x, float y, const Math::Matrix& view, Math::Point* out)
{
    // A tooth landmark of the tracing takes its place on the models.
    Cephalometry* cephalometry = GetCephalometry();
    if (!cephalometry)
        return false;
    Math::GeometryObjectPoint hit;
    if (!scene.Picking().PickGeometryObjectPoint(x, y, view, &hit, 0, 999999))
        return false;
    cephalometry->SetCurrentToothPoint(hit);
    if (out)
        scene.Picking().TransformGeometryObjectPoint(hit, out);
    return true;
}

// A drag of the tracing's elements taken at the press: in the drawing mode a point of a
// traced contour (contour and point), in the help-line mode an end of a help line (line and
// end). The first move records the element as it was. The erasing mode takes its points at
// the press and moves nothing.
void CephalometryScenePart::DragTracingElement(Geometry::Geometry& scene, int kind, int,
                                               const int elements[2], const Math::GeometryObjectPoint& point,
                                               bool first)
{
    CephalometryScenePart* part = ScenePartOf(scene);
    Cephalometry* tracing = part ? part->GetCephalometry() : nullptr;
    if (!tracing)
        return;
    if (kind == kTracingPointDrag) {
        if (scene.parameters.toolMode != kOutlineMode)
            return;
        if (tracing->MoveContourPoint(point.point, elements[0], elements[1], first))
            tracing->SetActiveContourPoint(elements[1]);
        return;
    }
    if (kind == kHelpLineEndDrag)
        tracing->SetHelpLinePoint(point.point, elements[0], elements[1], first);
}

// ---------------------------------------------------------------- the part of a scene

CephalometryScenePart* ScenePartOf(Geometry::Geometry& scene)
{
    return Geometry::FindScenePart<CephalometryScenePart>(scene);
}

const CephalometryScenePart* ScenePartOf(const Geometry::Geometry& scene)
{
    return ScenePartOf(const_cast<Geometry::Geometry&>(scene));
}

CephalometryScenePart& PartOf(Geometry::Geometry& scene)
{
    return Geometry::RequireScenePart<CephalometryScenePart>(scene, "A scene without its cephalometry's part");
}

const CephalometryScenePart& PartOf(const Geometry::Geometry& scene)
{
    return PartOf(const_cast<Geometry::Geometry&>(scene));
}

CephalometryItems& ItemsOf(Geometry::Geometry& scene)
{
    return PartOf(scene);
}

const CephalometryItems& ItemsOf(const Geometry::Geometry& scene)
{
    return PartOf(scene);
}

} // namespace Cephalometry
} // namespace Mivo
