// The measuring, reference-plane and section tools of the main window: each brings the
// measurements panel forward and hands the work to the active scene, which decides what
// the next click in a 3D view does.
#include "mainwindow/mainwindow.h"

#include "components/measurements/planetoplanemeasurementwidget.h"
#include "components/measurements/projectonplanewidget.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/scenesections.h"
#include "geometry/scenetoolmodes.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/measurementitems.h"
#include "studies/study.h"

#include <QAction>

#include <new>

namespace {

// The scene the tools act on; null without an open study or an active scene.
Mivo::Geometry::Geometry* ActiveScene(Mivo::Studies::Study* study)
{
    return study ? study->GetActiveGeometry() : nullptr;
}

using Scene = Mivo::Geometry::Geometry;

// With an active scene: the measurements panel comes forward, then the scene works.
template <class Work> void RunTool(MainWindow& window, Work work)
{
    Scene* scene = ActiveScene(window.GetStudy());
    if (!scene)
        return;
    window.ShowTabMeasurementActionTriggered();
    work(*scene);
}

} // namespace

void MainWindow::SagittalPlaneButtonClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ToolModes().ToggleSagittalPlaneMode(); });
}

void MainWindow::FrontalPlaneButtonClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ToolModes().ToggleFrontalPlaneMode(); });
}

void MainWindow::HorizontalPlaneButtonClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ToolModes().ToggleHorizontalPlaneMode(); });
}

void MainWindow::PointToPointMeasurementButtonClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ToolModes().TogglePointToPointMode(); });
}

void MainWindow::PointToPlaneMeasurementButtonClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ToolModes().TogglePointToPlaneMode(); });
}

void MainWindow::AngleMeasurementButtonButtonClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ToolModes().ToggleAngleMeasurementMode(); });
}

void MainWindow::SegmentMeasurementButtonButtonClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ToolModes().ToggleSegmentMode(); });
}

void MainWindow::ReferencePointMeasurementButtonButtonClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ToolModes().ToggleReferencePointMode(); });
}

void MainWindow::OverjetMeasurementButtonClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ToolModes().ToggleOverjetMode(); });
}

void MainWindow::OverbiteMeasurementButtonClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ToolModes().ToggleOverbiteMode(); });
}

void MainWindow::SectionByPlaneClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.Sections().SectionByActivePlane(); });
}

void MainWindow::InverseSectionClickedSlot()
{
    // The other half shown and the section's side flipped in one step: re-cutting the models
    // (a set-up step chosen later) keeps the half the user chose.
    RunTool(*this, [](Scene& scene) {
        auto* set = new (std::nothrow) Mivo::History::HistorySet();
        scene.SwapAlternativeGeometryObjects(set);
        scene.ToggleLastSectionSide(set);
        Mivo::History::HistoryManager::Instance().AddSet(set);
        scene.Changed0();
        scene.Changed1();
    });
}

void MainWindow::ResetSectionClickedSlot()
{
    RunTool(*this, [](Scene& scene) { scene.ReplaceModifiedGeometryObjects(nullptr, true); });
}

// The posterior moves pass negative distances although their texts read "+1" and "+0.1".
void MainWindow::MovePlaneAnteriorlyActionTriggered()
{
    RunTool(*this, [](Scene& scene) { Mivo::Measurements::ItemsOf(scene).MovePlane(1.0f); });
}

void MainWindow::MovePlaneAnteriorlySmallActionTriggered()
{
    RunTool(*this, [](Scene& scene) { Mivo::Measurements::ItemsOf(scene).MovePlane(0.1f); });
}

void MainWindow::MovePlanePosteriorlyActionTriggered()
{
    RunTool(*this, [](Scene& scene) { Mivo::Measurements::ItemsOf(scene).MovePlane(-1.0f); });
}

void MainWindow::MovePlanePosteriorlySmallActionTriggered()
{
    RunTool(*this, [](Scene& scene) { Mivo::Measurements::ItemsOf(scene).MovePlane(-0.1f); });
}

void MainWindow::PlaneToPlaneMeasurementButtonClickedSlot()
{
    RunTool(*this, [this](Scene& scene) {
        int first = -1;
        int second = -1;
        if (planeToPlaneDialog) {
            if (!planeToPlaneDialog(scene, &first, &second))
                return;
        } else {
            auto* dialog = new Mivo::Components::PlaneToPlaneMeasurementWidget(this);
            dialog->SetGeometry(&scene);
            const bool accepted = dialog->exec() == QDialog::Accepted;
            first = dialog->GetFirstPlane();
            second = dialog->GetSecondPlane();
            delete dialog;
            // The dialog ran the event loop: the study may have been closed meanwhile.
            if (!accepted || ActiveScene(study) != &scene)
                return;
        }
        // A row outside the plane list (none chosen) is refused by the scene.
        if (first < 0 || second < 0)
            return;
        Mivo::Measurements::ItemsOf(scene).AddPlaneToPlaneMeasurement(unsigned(first), unsigned(second));
    });
}

void MainWindow::ProjectOnPlaneActionTriggered()
{
    if (!study)
        return;
    Scene* scene = ActiveScene(study);
    if (projectOnPlaneDialog) {
        if (scene)
            projectOnPlaneDialog(*scene);
        return;
    }
    // The dialog writes the planes' projection roles itself when accepted.
    auto* dialog = new Mivo::Components::ProjectOnPlaneWidget(this);
    dialog->SetGeometry(scene);
    dialog->exec();
    delete dialog;
}

void MainWindow::SetupStepActionTriggered()
{
    if (updatingActions || !study)
        return;
    if (Scene* scene = ActiveScene(study)) {
        // Checked: set-up step 0; otherwise no step, the models in their initial places.
        const int step = setupPositionAction && setupPositionAction->isChecked() ? 0 : 1000;
        scene->NamedMatrixSets().SetInitialNamedMatrix(step, false);
        scene->NamedMatrixSets().SetFinalNamedMatrix(step, false);
    }
    UpdateActions();
    RepaintViews();
}

void MainWindow::RevertSoftTissueObjectType()
{
    Scene* scene = ActiveScene(study);
    if (!scene)
        return;
    // Soft-tissue objects of older files carry the code 15; they become 0x0F00.
    for (Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects())
        if (object && object->GetType() == 15)
            object->SetType(0x0F00);
}
