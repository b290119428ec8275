// The grid, surgery, selection and arches side panels: created at start with their tab buttons,
// and handed the open study at every action refresh.
#include "mainwindow/mainwindow.h"

#include "components/tabwidgets/archestabwidget.h"
#include "components/tabwidgets/gridtabwidget.h"
#include "components/tabwidgets/selectiontabwidget.h"
#include "components/tabwidgets/surgerytabwidget.h"
#include "studies/study.h"

#include <QAction>

using Mivo::Components::ArchesTabWidget;
using Mivo::Components::GridTabWidget;
using Mivo::Components::SelectionTabWidget;
using Mivo::Components::SurgeryTabWidget;

void MainWindow::CreateToolPanels()
{
    if (!GetSidePanel(GridPanel))
        RegisterSidePanel(GridPanel, new GridTabWidget(this), tr("Grid"), QString());
    if (!GetSidePanel(SurgeryPanel))
        RegisterSidePanel(SurgeryPanel, new SurgeryTabWidget(this), tr("Surgery"), QString());
    if (!GetSidePanel(SelectionPanel))
        RegisterSidePanel(SelectionPanel, new SelectionTabWidget(this), tr("Selection"), QString());
    if (!GetSidePanel(ArchesPanel))
        RegisterSidePanel(ArchesPanel, new ArchesTabWidget(this), tr("Arches"), QString());
}

void MainWindow::UpdateToolPanels()
{
    const bool hasStudy = study != nullptr;
    const bool noComparison = !study || !study->comparison;
    const bool newModel = study && study->IsNewModel();
    if (CreateCDContainerAction)
        CreateCDContainerAction->setEnabled(hasStudy);
    if (auto* surgery = qobject_cast<SurgeryTabWidget*>(GetSidePanel(SurgeryPanel))) {
        surgery->UpdateTab(study);
        surgery->setEnabled(hasStudy && noComparison);
    }
    if (auto* grid = qobject_cast<GridTabWidget*>(GetSidePanel(GridPanel))) {
        grid->SetStudy(study);
        grid->setEnabled(hasStudy && !newModel);
    }
    if (auto* selection = qobject_cast<SelectionTabWidget*>(GetSidePanel(SelectionPanel))) {
        selection->SetStudy(study);
        selection->setEnabled(hasStudy);
    }
    if (auto* arches = qobject_cast<ArchesTabWidget*>(GetSidePanel(ArchesPanel))) {
        arches->Update(study);
        arches->setEnabled(hasStudy && !newModel);
    }
}
