// Which side panel is active, and what the window and the active scene do about it: a newly
// installed study's scene learns which panels are open, the contour panel's first
// activation switches to the one view, and the cephalometry panel keeps the views on the
// X-ray (see UpdateCefalometryActions).
#include "mainwindow/mainwindow.h"

#include "arches/architems.h"
#include "components/settings/tabvisibility.h"
#include "components/tabwidgets/measurementstabwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "studies/study.h"

#include <QStackedWidget>

using Mivo::Components::TabVisibility;

bool MainWindow::IsSidePanelActive(SidePanel which) const
{
    // A panel not made yet has never been shown.
    const auto* panel = dynamic_cast<const TabVisibility*>(GetBuiltSidePanel(which));
    return panel && panel->IsTabActive();
}

bool MainWindow::IsCephalometryPanelShown() const
{
    QWidget* panel = GetBuiltSidePanel(CephalometryPanel);
    return panel && tabStack && tabStack->currentWidget() == panel;
}

void MainWindow::ShowChosenSetInCephalometryPanel()
{
    // The model set chosen while the panel is shown has not been told of the panel: its film
    // would lie where the articulator places it, edge-on to the view turned to the film,
    // and so would the results file's picture. It is told, and the view turns to its film
    // as when the panel opens.
    cephalometryActionsEnabled = false;
    TellSceneOfActivePanels();
    UpdateActions();
}

void MainWindow::TellSceneOfActivePanels()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    if (HasSidePanel(CephalometryPanel)) {
        const bool active = IsSidePanelActive(CephalometryPanel);
        scene->Panels().ShowCephalometryTab(active, false, nullptr);
        UpdateCefalometryActions(active);
    }
    if (HasSidePanel(ArticulatorPanel))
        scene->Panels().ShowArticulatorTab(IsSidePanelActive(ArticulatorPanel));
    if (HasSidePanel(BracketsPanel))
        scene->Panels().ShowIPATab(IsSidePanelActive(BracketsPanel));
    if (HasSidePanel(MotionPanel))
        scene->Panels().ShowMotionTab(IsSidePanelActive(MotionPanel));
    // A measurements panel not made yet shows neither of its pages.
    QWidget* measurementsPage = GetBuiltSidePanel(MeasurementsPanel);
    auto* measurements = qobject_cast<Mivo::Components::MeasurementsTabWidget*>(measurementsPage);
    if (measurements || (!measurementsPage && HasSidePanel(MeasurementsPanel))) {
        scene->Panels().ShowMeasurementsTab(measurements && measurements->IsMeasurementsPageShown(),
                                   measurements && measurements->IsMacroPageShown());
        if (HasSidePanel(AnalysisPanel))
            scene->Panels().ShowAnalysisTab(IsSidePanelActive(AnalysisPanel));
    }
    if (HasSidePanel(ContoursPanel))
        scene->Panels().ShowSetupTab(IsSidePanelActive(ContoursPanel));
    if (HasSidePanel(NotesPanel))
        scene->Panels().ShowNotesTab(IsSidePanelActive(NotesPanel));
    if (HasSidePanel(ArchesPanel))
        Mivo::Arches::ItemsOf(scene).ShowArchesTab(IsSidePanelActive(ArchesPanel));
}

void MainWindow::UpdateContourPanelSwitch()
{
    if (!HasSidePanel(ContoursPanel))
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
