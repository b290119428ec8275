// The measurements, 3D objects, grid, surgery, selection and arches side panels: their tab
// buttons exist from the start, the panels are made when first shown, and each made panel
// is handed the open study at every action refresh.
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowlab.h"

#include "components/tabwidgets/archestabwidget.h"
#include "components/tabwidgets/bracketstabwidget.h"
#include "components/tabwidgets/gridtabwidget.h"
#include "components/tabwidgets/measurementstabwidget.h"
#include "components/tabwidgets/motiontabwidget.h"
#include "components/tabwidgets/objects3dtabwidget.h"
#include "components/tabwidgets/selectiontabwidget.h"
#include "components/tabwidgets/surgerytabwidget.h"
#include "components/tabwidgets/wafertabwidget.h"
#include "geometry/bestocclusionwarning.h"
#include "studies/study.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

using Mivo::Components::ArchesTabWidget;
using Mivo::Components::BracketsTabWidget;
using Mivo::Components::MotionTabWidget;
using Mivo::Components::WaferTabWidget;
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
    // registered before the actions; it receives them as buttons once both exist. The real
    // panel is made when first shown or asked for; one from the test hook is made now, as
    // whether it answers one decides whether the actions exist.
    if (!HasSidePanel(MeasurementsPanel)) {
        if (MeasurementsPanelOverride()) {
            if (QWidget* panel = MeasurementsPanelOverride()(this))
                RegisterSidePanel(MeasurementsPanel, panel, tr("Measurements"), QString());
        } else {
            RegisterSidePanelBuilder(
                MeasurementsPanel, [this]() -> QWidget* { return new MeasurementsTabWidget(this); },
                [this]() {
                    AddMeasurementToolButtons();
                    UpdateToolPanels();
                },
                tr("Measurements"), QString());
        }
    }
    // These are made when first shown or asked for; the refresh then hands them the study.
    const auto catchUp = [this]() { UpdateToolPanels(); };
    // The panel's "Find best occlusion" is the only way into the search.
    if (!HasSidePanel(Objects3DPanel))
        RegisterSidePanelBuilder(
            Objects3DPanel,
            [this]() -> QWidget* {
                auto* objects = new Objects3DTabWidget(this);
                // Its uploads and exports run behind the window's progress.
                objects->SetProgress(this);
                return objects;
            },
            catchUp, tr("Object 3D"), QString());
    // A search grid that is too large is refused with a warning over this window.
    // A window that has gone away leaves the box without a parent.
    QPointer<QWidget> window(this);
    Mivo::Geometry::bestOcclusionWarningSink = [window](const QString& title, const QString& text) {
        QMessageBox::warning(window.data(), title, text, QMessageBox::Ok);
    };
    if (!HasSidePanel(GridPanel))
        RegisterSidePanelBuilder(
            GridPanel, [this]() -> QWidget* { return new GridTabWidget(this); }, catchUp, tr("Grid"), QString());
    if (!HasSidePanel(SurgeryPanel))
        RegisterSidePanelBuilder(
            SurgeryPanel, [this]() -> QWidget* { return new SurgeryTabWidget(this); }, catchUp, tr("Surgery"),
            QString());
    if (!HasSidePanel(SelectionPanel))
        RegisterSidePanelBuilder(
            SelectionPanel, [this]() -> QWidget* { return new SelectionTabWidget(this); }, catchUp,
            tr("Selection"), QString());
    if (!HasSidePanel(ArchesPanel))
        RegisterSidePanelBuilder(
            ArchesPanel, [this]() -> QWidget* { return new ArchesTabWidget(this); }, catchUp, tr("Arches"),
            QString());
}

void MainWindow::UpdateToolPanels()
{
    const bool hasStudy = study != nullptr;
    const bool noComparison = !study || !study->comparison;
    const bool newModel = study && study->IsNewModel();
    if (CreateCDContainerAction)
        CreateCDContainerAction->setEnabled(hasStudy);
    if (auto* measurements = qobject_cast<MeasurementsTabWidget*>(GetBuiltSidePanel(MeasurementsPanel)))
        measurements->Update(study);
    if (auto* objects = qobject_cast<Objects3DTabWidget*>(GetBuiltSidePanel(Objects3DPanel))) {
        objects->SetStudy(study);
        objects->UpdateTransformControls();
        objects->setEnabled(hasStudy);
    }
    if (auto* surgery = qobject_cast<SurgeryTabWidget*>(GetBuiltSidePanel(SurgeryPanel))) {
        surgery->UpdateTab(study);
        surgery->setEnabled(hasStudy && noComparison);
    }
    if (auto* grid = qobject_cast<GridTabWidget*>(GetBuiltSidePanel(GridPanel))) {
        grid->SetStudy(study);
        grid->setEnabled(hasStudy && !newModel);
    }
    if (auto* selection = qobject_cast<SelectionTabWidget*>(GetBuiltSidePanel(SelectionPanel))) {
        selection->SetStudy(study);
        selection->setEnabled(hasStudy);
    }
    if (auto* arches = qobject_cast<ArchesTabWidget*>(GetBuiltSidePanel(ArchesPanel))) {
        arches->Update(study);
        arches->setEnabled(hasStudy && !newModel);
    }
    UpdateAppliancePanels();
}

void MainWindow::CreateAppliancePanels()
{
    // Made when first shown or asked for; the refresh then hands them the study.
    const auto catchUp = [this]() { UpdateAppliancePanels(); };
    if (!HasSidePanel(BracketsPanel))
        RegisterSidePanelBuilder(
            BracketsPanel,
            [this]() -> QWidget* {
                auto* brackets = new BracketsTabWidget(this);
                // The finished IPA model goes to the laboratory as the IPA upload.
                connect(brackets, &BracketsTabWidget::SendModelOnServer, this, &MainWindow::UploadIPAModel);
                return brackets;
            },
            catchUp, tr("IPA"), QString());
    if (!HasSidePanel(MotionPanel))
        RegisterSidePanelBuilder(
            MotionPanel, [this]() -> QWidget* { return new MotionTabWidget(this); }, catchUp, tr("Motion"),
            QString());
    if (!HasSidePanel(WaferPanel))
        RegisterSidePanelBuilder(
            WaferPanel,
            [this]() -> QWidget* {
                auto* wafer = new WaferTabWidget(this);
                // The wafer job runs behind the window's progress.
                wafer->SetProgress(this);
                return wafer;
            },
            catchUp, tr("Wafer"), QString());
}

void MainWindow::AddApplianceMenuEntries()
{
    if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
        for (SidePanel which : {BracketsPanel, MotionPanel, WaferPanel})
            if (QAction* button = GetSidePanelButton(which))
                panels->addAction(button);
    if (!SemiautomaticSetupAction) {
        SemiautomaticSetupAction = new QAction(tr("Semi-automatic set-up"), this);
        SemiautomaticSetupAction->setObjectName(QStringLiteral("SemiautomaticSetupAction"));
        SemiautomaticSetupAction->setEnabled(false);
        connect(SemiautomaticSetupAction, &QAction::triggered, this, &MainWindow::SemiautomaticSetupActionTrigered);
    }
    if (auto* tools = findChild<QMenu*>(QStringLiteral("ToolsMenu"))) {
        tools->addSeparator();
        tools->addAction(SemiautomaticSetupAction);
    }
}

void MainWindow::UpdateAppliancePanels()
{
    if (auto* brackets = qobject_cast<BracketsTabWidget*>(GetBuiltSidePanel(BracketsPanel))) {
        brackets->UpdateFromStudy(study);
        // Only offered where a laboratory receives it.
        brackets->GetSendButton()->setVisible(MainWindowLab::UploadConfigured());
    }
    if (auto* motion = qobject_cast<MotionTabWidget*>(GetBuiltSidePanel(MotionPanel)))
        motion->UpdateFromStudy(study);
    if (QAction* button = GetSidePanelButton(MotionPanel))
        button->setVisible(MotionTabWidget::HasMotionLibraries());
    if (auto* wafer = qobject_cast<WaferTabWidget*>(GetBuiltSidePanel(WaferPanel)))
        wafer->UpdateFromStudy(study);
    if (SemiautomaticSetupAction)
        SemiautomaticSetupAction->setEnabled(study && study->GetActiveGeometry());
}
