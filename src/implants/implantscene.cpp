// The implants' part's work on the scene's implant list: creation, visibility, the selected
// implant's values and leading flags, drawing, rebuilding and the manipulator drag; also
// the implants' answers when the scene moves with its matrix and when it gathers scan
// bodies for an upload.
#include "implants/implantscenepart.h"

#include <GL/gl.h>

#include <algorithm>
#include <memory>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/moveable.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/historycommandimplant.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantparameters.h"
#include "implants/implantsettings.h"
#include "math/point.h"
#include "math/vector.h"
#include "utils/colorrgba.h"
#include "utils/log.h"

namespace Mivo {
namespace Implants {

namespace {

// Layer 11 of an implant's settings holds its scan body.
constexpr uint32_t kImplantScanBodyLayer = 11;

// Makes the selected implant the only one with the switch on; one undo step holding the
// implants that changed.
void MakeSelectedImplantTheOnly(Geometry::Geometry& scene, bool ImplantParameters::*flag)
{
    Implant* selected = scene.GetSelectedImplant();
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    for (Implant* implant : scene.implants) {
        if (!implant)
            continue;
        const bool value = implant == selected;
        if (implant->GetParameters().*flag == value)
            continue;
        if (set)
            set->Add(new (std::nothrow) History::Implants::HistoryCommandImplant(
                set, 0, &scene, implant, static_cast<const ImplantParameters*>(nullptr)));
        implant->GetParameters().*flag = value;
    }
    History::HistoryManager::Instance().AddSet(set);
    scene.Modified();
    scene.Changed0();
    scene.Changed1();
}

// Hands a manipulator drag's set to the history, or drops it when it holds nothing.
void CommitImplantDragSet(History::HistorySet* set)
{
    if (!set)
        return;
    if (set->IsEmpty())
        delete set;
    else
        History::HistoryManager::Instance().AddSet(set);
}

} // namespace

bool ImplantScenePart::AreAllImplantsVisible() const
{
    return std::all_of(scene.implants.begin(), scene.implants.end(),
                       [](const Implant* implant) { return !implant || implant->IsVisible(); });
}

bool ImplantScenePart::CreateImplant(const ImplantSettings* type, const Math::Matrix& placement)
{
    if (!type)
        return false;
    History::CommandsSet set;
    std::unique_ptr<Implant> implant(new (std::nothrow)
                                         Implant(type, &scene, &scene.parameters.sceneMatrix, placement));
    if (!implant || !implant->settings) {
        Utils::Log("Geometry::CreateImplant() memory error (0)");
        return false;
    }
    if (!implant->Build())
        return false;
    Implant* added = implant.release();
    set.Add(new (std::nothrow) History::Implants::HistoryCommandImplant(&set, 2, &scene, added, -1));
    set.Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(&set, 0, &scene, nullptr));
    scene.implants.push_back(added);
    scene.parameters.selectedImplant = int32_t(scene.implants.size()) - 1;
    set.NotifyChange5();
    set.NotifyChange0();
    scene.Modified();
    return true;
}

Math::Matrix ImplantScenePart::GetViewMatrix(const Implant* implant) const
{
    if (!implant)
        return Math::Matrix();
    Math::Matrix result = scene.parameters.sceneMatrix;
    result.Multiply(implant->parameters.transform);
    return result;
}

void ImplantScenePart::SetSelectedImplantColor(const Geometry::ColorRGBA& colour)
{
    Implant* implant = scene.GetSelectedImplant();
    if (!implant)
        return;
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) History::Implants::HistoryCommandImplant(
            nullptr, 0, &scene, implant, static_cast<const ImplantParameters*>(nullptr)));
    implant->GetParameters().color = colour;
    scene.Changed2();
    scene.Modified();
    scene.Changed1();
}

void ImplantScenePart::RenameSelectedImplant(const std::wstring& name)
{
    if (Implant* implant = scene.GetSelectedImplant())
        implant->GetParameters().name = name;
}

void ImplantScenePart::MakeSelectedAbutmentLeading()
{
    MakeSelectedImplantTheOnly(scene, &ImplantParameters::leadingAbutment);
}

void ImplantScenePart::MakeSelectedImplantLeading()
{
    MakeSelectedImplantTheOnly(scene, &ImplantParameters::leading);
}

void ImplantScenePart::OGLRenderImplants(float alpha)
{
    const Geometry::GeometryParameters& p = scene.parameters;
    const bool anyPart = p.showImplants || p.showAbutments || p.showInserts || p.showSleeves;
    if (!anyPart || !(scene.Panels().implantsTabVisible || scene.Panels().drillGuideTabVisible))
        return;
    glEnable(GL_LIGHTING);
    const Math::Matrix sceneMatrix = scene.GetSceneMatrix();
    const uint8_t* flags = scene.Placement().implantViewFlags;
    for (Implant* implant : scene.implants) {
        if (!implant || !implant->IsVisible())
            continue;
        scene.Drawing().RecordDraw("implant", implant, {alpha, double(flags[0]), double(flags[1])});
        implant->Draw(sceneMatrix, alpha, flags[0] != 0, flags[1] != 0);
    }
    glDisable(GL_LIGHTING);
}

void ImplantScenePart::RebuildImplants()
{
    for (Implant* implant : scene.implants)
        if (implant)
            implant->Build();
    scene.Changed2();
}

void ImplantScenePart::InsertValuesChanged()
{
    RebuildImplants();
}

void ImplantScenePart::DragImplantManipulator(const Math::Matrix& view, const Math::Point& a,
                                              const Math::Point& c, const Math::Vector& step, bool record)
{
    // The same conditions as the grab of the handle: a drag started in them may go on.
    if (!ApplicationSettings::ApplicationSettings::Instance().moveAndRotateImplantsIn3DView ||
        scene.Locks().IsImplantsLockClosed() || !scene.Placement().implantsMoveEnabled ||
        !(scene.Panels().implantsTabVisible || scene.Panels().drillGuideTabVisible))
        return;
    Implant* implant = scene.GetSelectedImplant();
    if (!implant || !implant->IsVisible() || implant->IsLocked())
        return;
    // A later step goes on only with the implant the first step began to move.
    if (!record && !implant->IsMovedOrRotated())
        return;
    const int handle = implant->activeHandle;
    if ((handle & (Geometry::ManipulatorAxisMask | Geometry::ManipulatorRingMask)) == 0)
        return;
    const Math::Matrix m = scene.Picking().SceneView(view);
    History::HistorySet* set = record ? new (std::nothrow) History::HistorySet() : nullptr;
    if (handle & Geometry::ManipulatorRingMask) {
        // The first step takes the angle where the ring was grabbed; every step turns to the
        // pointer.
        if (record)
            implant->DragRotate(m, a, 0, step, true, set, false);
        implant->DragRotate(m, c, 0, step, false, nullptr, false);
        implant->rotating = true;
    } else {
        implant->DragTranslate(m, a, step, record, set, false);
        implant->translating = true;
    }
    if (set) {
        CommitImplantDragSet(set);
        // The new undo step is offered at once.
        scene.Changed1();
    }
    scene.Changed2();
    scene.Modified();
}

bool ImplantScenePart::EndImplantDrag()
{
    // The release ends the drag of the selected implant when it was the one moved.
    if (!ApplicationSettings::ApplicationSettings::Instance().moveAndRotateImplantsIn3DView)
        return false;
    if (scene.Locks().IsImplantsLockClosed())
        return false;
    const Geometry::GeometryParameters& p = scene.parameters;
    const bool shown = p.showImplants || p.showAbutments || p.showInserts || p.showSleeves;
    if (!shown || (!scene.Placement().implantViewFlags[0] && !scene.Placement().implantViewFlags[1]))
        return false;
    Implant* implant = scene.GetSelectedImplant();
    if (!implant || !implant->IsVisible() || !implant->IsMovedOrRotated())
        return false;
    implant->ClearMoveFlags();
    scene.Changed0();
    return true;
}

// ---------------------------------------------------------------- the part's answers

void ImplantScenePart::MoveWithScene(const Math::Matrix& inverse, const Math::Matrix& old,
                                     History::CommandsSet& set)
{
    for (Implant* implant : scene.implants) {
        if (!implant)
            continue;
        set.Add(new (std::nothrow) History::Implants::HistoryCommandImplant(
            &set, 0, &scene, implant, static_cast<const ImplantParameters*>(nullptr)));
        Math::Matrix moved = inverse;
        moved.Multiply(old);
        moved.Multiply(implant->GetParameters().transform);
        implant->SetMatrix(moved);
        implant->SetCurrentPoint(implant->GetCurrentPoint().Transform(old).Transform(inverse));
    }
}

void ImplantScenePart::ForEachScanBody(const Geometry::SceneScanBodyVisit& visit) const
{
    for (Implant* implant : scene.implants) {
        if (!implant || !implant->IsVisible() || !implant->GetSettings())
            continue;
        ImplantLayer* layer = implant->GetSettings()->GetLayer(kImplantScanBodyLayer);
        if (!layer)
            continue;
        layer->EnsureStoredMesh();
        const Geometry::GeometryObject* mesh = layer->GetStoredMesh();
        if (!mesh || mesh->GetVertexCount() == 0 || mesh->GetFaceCount() == 0)
            continue;
        // The scan body stands on the implant's top: turned up from the implant axis,
        // lifted by the layer's offset and turned about its own axis.
        Math::Matrix placement = implant->GetCurrentMatrix();
        placement.RotateX(-90.0f);
        placement.Translate(0.0f, static_cast<float>(layer->offset), 0.0f);
        placement.RotateY(static_cast<float>(layer->rotation));
        visit(mesh, placement);
    }
}

} // namespace Implants
} // namespace Mivo
