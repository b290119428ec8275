// The implants' scene part: the implants' deletion with the scene, the Shift/Control grab,
// removal, the manipulator press and the drags of an implant.
#include "implants/implantscenepart.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/moveableparameters.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/historycommandimplant.h"
#include "implants/implant.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Implants {

namespace {

// The turn by degrees about the unit axis through p: T(p) . R . T(-p).
Math::Matrix ImplantTurnAbout(const Math::Point& p, const Math::Vector& axis, double degrees)
{
    const double r = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(r);
    const double s = std::sin(r);
    const double t = 1.0 - c;
    const double x = axis.x;
    const double y = axis.y;
    const double z = axis.z;
    const double rows[3][3] = {{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                               {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                               {t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
    const double q[3] = {p.x, p.y, p.z};
    Math::Matrix m;
    for (int row = 0; row < 3; ++row) {
        double moved = 0.0;
        for (int column = 0; column < 3; ++column) {
            m[4 * column + row] = rows[row][column];
            moved += rows[row][column] * q[column];
        }
        m[12 + row] = q[row] - moved;
    }
    return m;
}

// The drag kind of an implant taken whole.
constexpr int kImplantGrab = 13;

} // namespace

ImplantScenePart::ImplantScenePart(Geometry::Geometry& scene) : Geometry::ScenePart(scene) {}

void ImplantScenePart::Clear()
{
    for (Implant* implant : scene.implants)
        delete implant;
    scene.implants.clear();
    scene.implants.shrink_to_fit();
}

bool ImplantScenePart::PickGrabItem(float x, float y, const Math::Matrix& view, float* nearest, int* kind,
                                    int* index)
{
    bool hit = false;
    for (size_t i = 0; i < scene.implants.size(); ++i) {
        Implant* implant = scene.implants[i];
        if (!implant || !implant->IsVisible())
            continue;
        Math::GeometryObjectPoint point;
        // Pick keeps the nearest depth, so a later hit is a nearer one.
        if (!implant->Pick(x, y, nearest, view, scene.parameters.sceneMatrix, point, nullptr))
            continue;
        // Only the selected implant is taken; another one hides what lies behind it.
        *kind = int(i) == scene.parameters.selectedImplant ? kImplantGrab : 0;
        *index = int(i);
        hit = true;
    }
    return hit;
}

Implant* ImplantScenePart::GetImplantWithFlag1() const
{
    for (Implant* implant : scene.implants) {
        if (implant && implant->parameters.leading)
            return implant;
    }
    return nullptr;
}

Implant* ImplantScenePart::GetImplantWithFlag3() const
{
    for (Implant* implant : scene.implants) {
        if (implant && implant->parameters.leadingAbutment)
            return implant;
    }
    return nullptr;
}

int ImplantScenePart::PickImplantManipulator(const Math::Matrix& view, float x, float y, bool rings)
{
    if (!ApplicationSettings::ApplicationSettings::Instance().moveAndRotateImplantsIn3DView ||
        scene.Locks().IsImplantsLockClosed() || !scene.Placement().implantsMoveEnabled)
        return 0;
    Implant* implant = scene.GetSelectedImplant();
    if (!implant || !implant->IsVisible() ||
        !(scene.Panels().implantsTabVisible || scene.Panels().drillGuideTabVisible))
        return 0;
    // The handle found becomes the implant's active one, which the drag then follows.
    return Geometry::ManipulatorHandleAxis(
        implant->Move(scene.Picking().SceneView(view), Math::Point(x, y, 0.0f), rings));
}

// ---------------------------------------------------------------- removal

void ImplantScenePart::RemoveImplant(Implant* implant)
{
    std::vector<Implant*>& implants = scene.implants;
    const auto it = std::find(implants.begin(), implants.end(), implant);
    if (!implant || it == implants.end())
        return;
    RemoveAt(static_cast<int>(it - implants.begin()));
}

void ImplantScenePart::RemoveSelectedImplant()
{
    // An index outside the list removes nothing.
    const int index = scene.parameters.selectedImplant;
    if (index < 0 || static_cast<size_t>(index) >= scene.implants.size() || !scene.implants[size_t(index)])
        return;
    RemoveAt(index);
}

void ImplantScenePart::RemoveAt(int index)
{
    Implant* implant = scene.implants[size_t(index)];
    History::CommandsSet set(true);
    set.Add(new (std::nothrow) History::Implants::HistoryCommandImplant(&set, 1, &scene, implant, index));
    set.Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(&set, 0, &scene, nullptr));
    // The selection stays on the same implant: one removed before it moves it down a place.
    int32_t& selected = scene.parameters.selectedImplant;
    if (index == selected)
        selected = 0;
    else if (index < selected)
        --selected;
    scene.implants.erase(scene.implants.begin() + index);
    set.NotifyChange5();
    set.NotifyChange0();
    scene.Modified();
}

// ---------------------------------------------------------------- drags

// One move of an implant drag. The displacement is taken at the depth of the implant's
// reference point, so that the implant follows the pointer in a perspective view too.
// Moving translates the implant by it; turning turns the implant about its reference point
// like a trackball: about the axis across the pointer's way in the view plane, one degree
// per millimetre of the way, so that its side towards the viewer follows the pointer. The
// first move of the drag, or the first that changes the implant, records its placement:
// one drag, one undo step.
void ImplantScenePart::MoveByDrag(Geometry::Geometry& scene, int index, bool translate,
                                  const Math::Matrix& view, const Math::Point& previous,
                                  const Math::Point& current, bool first)
{
    if (index < 0 || index >= int(scene.implants.size()))
        return;
    Implant* implant = scene.implants[std::size_t(index)];
    if (!implant || implant->IsLocked())
        return;
    const Math::Matrix sceneView = scene.Picking().SceneView(view);
    Math::Matrix inverse = sceneView;
    if (!inverse.Invert())
        return;
    const Math::Point pivot = implant->GetCurrentPoint();
    const Math::Point device = pivot.Transform(sceneView);
    const Math::Point from = Math::Point(previous.x, previous.y, device.z).Transform(inverse);
    const Math::Point to = Math::Point(current.x, current.y, device.z).Transform(inverse);
    const Math::Vector d(to - from);
    const double length = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    if (!(length > 1e-9))
        return;

    const bool record = first || !implant->IsMovedOrRotated();
    History::HistorySet* set = record ? new (std::nothrow) History::HistorySet() : nullptr;
    if (record) {
        float angles[3] = {0, 0, 0};
        float translation[3] = {0, 0, 0};
        scene.Placement().GetItemRotationAndTranslation(implant, angles, translation);
        implant->referenceRotation = Math::Point(angles[0], angles[1], angles[2]);
        implant->referenceTranslation = Math::Point(translation[0], translation[1], translation[2]);
    }
    if (translate) {
        implant->translating = true;
        implant->Translate(d, record, set, false);
    } else {
        // Towards the viewer: smaller device depth.
        const Math::Point eye = Math::Point(device.x, device.y, device.z - 0.01f).Transform(inverse);
        const Math::Vector w(eye - pivot);
        const Math::Vector across(w.y * d.z - w.z * d.y, w.z * d.x - w.x * d.z, w.x * d.y - w.y * d.x);
        const double norm = std::sqrt(double(across.x) * across.x + double(across.y) * across.y +
                                      double(across.z) * across.z);
        if (norm > 1e-12) {
            const Math::Vector axis(float(across.x / norm), float(across.y / norm), float(across.z / norm));
            const Math::Matrix turn = ImplantTurnAbout(pivot, axis, length);
            if (record)
                implant->CreateHistoryCommand(set);
            Geometry::MoveableParameters& parameters = implant->GetParameters();
            Math::Matrix placed = turn;
            placed.Multiply(parameters.transform);
            parameters.transform = placed;
            parameters.centerPoints[0] = parameters.centerPoints[0].Transform(turn);
            parameters.centerPoints[1] = parameters.centerPoints[1].Transform(turn);
            implant->rotating = true;
            implant->NotifyModified();
        }
    }
    if (set) {
        if (set->IsEmpty()) {
            delete set;
        } else {
            History::HistoryManager::Instance().AddSet(set);
            // The new undo step must be offered at once.
            scene.Changed1();
        }
    }
}

// The release of an implant drag: the implant is no longer moving and forgets where the
// drag began.
void ImplantScenePart::EndDrag(Geometry::Geometry& scene, int index)
{
    if (index < 0 || index >= int(scene.implants.size()) || !scene.implants[std::size_t(index)])
        return;
    Implant* implant = scene.implants[std::size_t(index)];
    implant->ClearMoveFlags();
    implant->referenceRotation = Math::Point(0.0f, 0.0f, 0.0f);
    implant->referenceTranslation = Math::Point(0.0f, 0.0f, 0.0f);
}

// ---------------------------------------------------------------- the part of a scene

ImplantScenePart* ScenePartOf(Geometry::Geometry& scene)
{
    return Geometry::FindScenePart<ImplantScenePart>(scene);
}

const ImplantScenePart* ScenePartOf(const Geometry::Geometry& scene)
{
    return ScenePartOf(const_cast<Geometry::Geometry&>(scene));
}

ImplantScenePart& PartOf(Geometry::Geometry& scene)
{
    return Geometry::RequireScenePart<ImplantScenePart>(scene, "A scene without its implants' part");
}

const ImplantScenePart& PartOf(const Geometry::Geometry& scene)
{
    return PartOf(const_cast<Geometry::Geometry&>(scene));
}

ImplantItems& ItemsOf(Geometry::Geometry& scene)
{
    return PartOf(scene);
}

const ImplantItems& ItemsOf(const Geometry::Geometry& scene)
{
    return PartOf(scene);
}

} // namespace Implants
} // namespace Mivo
