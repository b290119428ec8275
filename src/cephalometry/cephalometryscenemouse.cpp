// Tracing on the scene's X-ray picture: the view's mouse events go through the
// cephalometry's part to the tracing of that picture, and the cephalometry panel chooses the
// analysis here.
#include "cephalometry/cephalometryscenepart.h"

#include <QString>

#include <cmath>
#include <new>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryscene.h"
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "math/plane.h"

namespace Mivo {
namespace Cephalometry {

namespace {

// The tool mode in which a press draws the soft-tissue outlines (28 places landmarks, 34
// erases outline points; the scene's pick handles those).
constexpr int kTracingToolMode = 33;
// Radius within which a press takes an existing point of the tracing.
constexpr float kPointRadius = 1.0f;

// The picture the tracing works on: the scene's X-ray picture (one analysis per tracing);
// null when the index names none.
Images::InternalImage* CurrentPicture(const Geometry::Geometry& scene)
{
    return Geometry::GetXRayPicture(scene);
}

Cephalometry* CurrentTracing(const Geometry::Geometry& scene)
{
    Images::InternalImage* picture = CurrentPicture(scene);
    return picture ? picture->GetCephalometry() : nullptr;
}

} // namespace

bool CephalometryScenePart::GetPicturePoint(const Math::Point& rayStart, const Math::Vector& rayDirection,
                                            Math::Point* out) const
{
    if (!CurrentPicture(scene))
        return false;
    // The picture lies in the plane of its kept corners turned by 90 degrees about z, in
    // the scene's own frame; the ray comes in world coordinates.
    Math::Matrix turn;
    turn.RotateZ(90.0f);
    const Math::Point a = scene.Placement().xRayPictureCorners[0].Transform(turn);
    const Math::Point b = scene.Placement().xRayPictureCorners[1].Transform(turn);
    const Math::Point c = scene.Placement().xRayPictureCorners[2].Transform(turn);
    Math::Matrix back = scene.parameters.sceneMatrix;
    if (!back.Invert())
        return false;
    const Math::Point start = rayStart.Transform(back);
    const Math::Point end =
        (rayStart + Math::Point(rayDirection.x, rayDirection.y, rayDirection.z)).Transform(back);
    const Math::Vector u(b - a);
    const Math::Vector v(c - a);
    const Math::Vector n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    const Math::Vector d(end - start);
    const double denominator = double(n.x) * d.x + double(n.y) * d.y + double(n.z) * d.z;
    // A picture without area, or a ray along it, has no point under the pointer.
    if (!(std::fabs(denominator) > 1e-12))
        return false;
    const double t =
        (double(n.x) * (a.x - start.x) + double(n.y) * (a.y - start.y) + double(n.z) * (a.z - start.z)) /
        denominator;
    if (out)
        *out = Math::Point(float(start.x + d.x * t), float(start.y + d.y * t), float(start.z + d.z * t));
    return true;
}

void CephalometryScenePart::CephalometryMouseMove(const Math::Point& point, const Math::Point& second,
                                                  bool flag)
{
    if (Cephalometry* tracing = CurrentTracing(scene))
        tracing->MoveCurrentContour(Math::Vector(second - point), flag);
}

void CephalometryScenePart::CephalometryMouseMoveCurrent(const Math::Point& point, const Math::Point& second,
                                                         bool flag)
{
    if (Cephalometry* tracing = CurrentTracing(scene))
        tracing->MoveCurrentContourCentre(Math::Vector(second - point), flag);
}

void CephalometryScenePart::CephalometryMouseMoveOnPicture(const Math::Point& rayStart,
                                                           const Math::Vector& rayDirection,
                                                           const Math::Point&, bool flag)
{
    Cephalometry* tracing = CurrentTracing(scene);
    Math::Point hit;
    if (tracing && GetPicturePoint(rayStart, rayDirection, &hit))
        tracing->MoveActiveContourPoint(hit, flag);
}

void CephalometryScenePart::CephalometryMouseRelease()
{
    if (Cephalometry* tracing = CurrentTracing(scene))
        tracing->ClearActiveContourPoint();
}

int CephalometryScenePart::CephalometryMousePress(const Math::Point& rayStart,
                                                  const Math::Vector& rayDirection, bool move)
{
    if (scene.parameters.toolMode != kTracingToolMode)
        return 0;
    Cephalometry* tracing = CurrentTracing(scene);
    Math::Point hit;
    if (!tracing || !GetPicturePoint(rayStart, rayDirection, &hit))
        return 0;
    int contour = -1;
    int point = -1;
    if (tracing->FindNearestContourPoint(hit, kPointRadius, &contour, &point)) {
        // A press near a point takes it; only a moving press goes on to drag it.
        tracing->SetCurrentContour(contour);
        tracing->SetActiveContourPoint(point);
        return move ? 8 : 0;
    }
    if (move)
        return tracing->MoveActiveContourPoint(hit, true) ? 8 : 0;
    Math::GeometryObjectPoint picked;
    picked.point = hit;
    picked.typeCode = -1;
    picked.faceIndex = 0;
    tracing->AddContourPoint(picked, false);
    return 1;
}

void CephalometryScenePart::ChangeCephalometryAnalysis(const std::wstring& name)
{
    // Without a current picture there is nothing to trace on (and nothing to own a new
    // tracing).
    Images::InternalImage* picture = CurrentPicture(scene);
    if (!picture)
        return;
    Cephalometry* tracing = picture->GetCephalometry();
    if (!tracing) {
        tracing = new (std::nothrow) Cephalometry(&scene);
        if (!tracing)
            return;
        picture->SetCephalometry(tracing);
    }
    auto* set = new (std::nothrow) History::HistorySet();
    tracing->LoadAnalysis(name);
    scene.cephalometryTabVisible = 1;
    // The tracing is shown alone: both jaws leave every view.
    for (int view = 0; view < 6; ++view)
        scene.SetViewJaws(false, false, view, set);
    scene.Changed2();
    scene.Changed1();
    if (set) {
        if (set->IsEmpty())
            delete set;
        else
            History::HistoryManager::Instance().AddSet(set);
    }
}

} // namespace Cephalometry
} // namespace Mivo
