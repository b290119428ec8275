// The measurements, 3D objects, grid, surgery, selection and arches side panels: created at
// start with their tab buttons, and handed the open study at every action refresh.
#include "mainwindow/mainwindow.h"

#include "components/tabwidgets/archestabwidget.h"
#include "components/tabwidgets/gridtabwidget.h"
#include "components/tabwidgets/measurementstabwidget.h"
#include "components/tabwidgets/objects3dtabwidget.h"
#include "components/tabwidgets/selectiontabwidget.h"
#include "components/tabwidgets/surgerytabwidget.h"
#include "geometry/bestocclusionwarning.h"
#include "studies/study.h"

#include <QAction>
#include <QMessageBox>
#include <QPointer>

using Mivo::Components::ArchesTabWidget;
using Mivo::Components::GridTabWidget;
using Mivo::Components::MeasurementsTabWidget;
using Mivo::Components::Objects3DTabWidget;
using Mivo::Components::SelectionTabWidget;
using Mivo::Components::SurgeryTabWidget;

namespace {

std::function<QWidget*(QWidget*)>& MeasurementsPanelOverride()
{
    static std::function<QWidget*(QWidget*)> factory;
    return factory;
}

} // namespace

void MainWindow::SetMeasurementsPanelFactory(std::function<QWidget*(QWidget* parent)> factory)
{
    MeasurementsPanelOverride() = std::move(factory);
}

void MainWindow::CreateToolPanels()
{
    // The plane, section and measurement actions exist only when this panel does, so it is
    // made before the actions; it receives them as buttons once they exist.
    if (!measurementsPanel) {
        measurementsPanel =
            MeasurementsPanelOverride() ? MeasurementsPanelOverride()(this) : new MeasurementsTabWidget(this);
        if (measurementsPanel)
            RegisterSidePanel(MeasurementsPanel, measurementsPanel, tr("Measurements"), QString());
    }
    // The panel's "Find best occlusion" is the only way into the search.
    if (!GetSidePanel(Objects3DPanel))
        RegisterSidePanel(Objects3DPanel, new Objects3DTabWidget(this), tr("Object 3D"), QString());
    // A search grid that is too large is refused with a warning over this window.
    // A window that has gone away leaves the box without a parent.
    QPointer<QWidget> window(this);
    Mivo::Geometry::bestOcclusionWarningSink = [window](const QString& title, const QString& text) {
        QMessageBox::warning(window.data(), title, text, QMessageBox::Ok);
    };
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
    if (auto* measurements = qobject_cast<MeasurementsTabWidget*>(GetSidePanel(MeasurementsPanel)))
        measurements->Update(study);
    if (auto* objects = qobject_cast<Objects3DTabWidget*>(GetSidePanel(Objects3DPanel))) {
        objects->SetStudy(study);
        objects->setEnabled(hasStudy);
    }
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
