// Which side panel is active, and what the window and the active scene do about it: a newly
// installed study's scene learns which panels are open, the contour panel's first
// activation switches to the one view, and the cephalometry panel keeps the views on the
// X-ray (see UpdateCefalometryActions).
#include "mainwindow/mainwindow.h"

#include "components/tabvisibility.h"
#include "components/tabwidgets/measurementstabwidget.h"
#include "geometry/geometry.h"
#include "studies/study.h"

#include <QStackedWidget>

using Mivo::Components::TabVisibility;

bool MainWindow::IsSidePanelActive(SidePanel which) const
{
    const auto* panel = dynamic_cast<const TabVisibility*>(GetSidePanel(which));
    return panel && panel->IsTabActive();
}

bool MainWindow::IsCephalometryPanelShown() const
{
    QWidget* panel = GetSidePanel(CephalometryPanel);
    return panel && tabStack && tabStack->currentWidget() == panel;
}

void MainWindow::TellSceneOfActivePanels()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    if (GetSidePanel(CephalometryPanel)) {
        const bool active = IsSidePanelActive(CephalometryPanel);
        scene->ShowCephalometryTab(active, false, nullptr);
        UpdateCefalometryActions(active);
    }
    if (GetSidePanel(ArticulatorPanel))
        scene->ShowArticulatorTab(IsSidePanelActive(ArticulatorPanel));
    if (GetSidePanel(BracketsPanel))
        scene->ShowIPATab(IsSidePanelActive(BracketsPanel));
    if (GetSidePanel(MotionPanel))
        scene->ShowMotionTab(IsSidePanelActive(MotionPanel));
    if (auto* measurements =
            qobject_cast<Mivo::Components::MeasurementsTabWidget*>(GetSidePanel(MeasurementsPanel))) {
        scene->ShowMeasurementsTab(measurements->IsMeasurementsPageShown(), measurements->IsMacroPageShown());
        if (GetSidePanel(AnalysisPanel))
            scene->ShowAnalysisTab(IsSidePanelActive(AnalysisPanel));
    }
    if (GetSidePanel(ContoursPanel))
        scene->ShowSetupTab(IsSidePanelActive(ContoursPanel));
    if (GetSidePanel(NotesPanel))
        scene->ShowNotesTab(IsSidePanelActive(NotesPanel));
    if (GetSidePanel(ArchesPanel))
        scene->ShowArchesTab(IsSidePanelActive(ArchesPanel));
}

void MainWindow::UpdateContourPanelSwitch()
{
    if (!GetSidePanel(ContoursPanel))
        return;
    const bool active = IsSidePanelActive(ContoursPanel);
    if (Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        if (scene->IsVolumeVisible() != active)
            scene->SetVolumeVisible(active);
    if (!active) {
        contourSwitchArmed = true;
        return;
    }
    if (contourSwitchArmed && !updatingActions) {
        updatingActions = true;
        contourSwitchArmed = false;
        SwitchToOneViewWithoutUndo();
        updatingActions = false;
    }
}
