// The contour panel as part of the window (its tab button, View -> Panels entry, the study
// it is handed) and the segmentation batch of older model files started from Tools.
#include "mainwindow/mainwindow.h"

#include "brackets/attachmentchooser.h"
#include "components/brackets/attachmentselectiondialog.h"
#include "components/setup/teethsegmentationbatchdialog.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "contours/segmentationscene.h"
#include "geometry/geometry.h"
#include "geometry/scenesegmentation.h"
#include "history/historyset.h"
#include "studies/study.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include <memory>
#include <new>
#include <vector>

using Mivo::Components::ContourTabWidget;
using Mivo::Studies::Study;

namespace {

// One chooser for the program: the window that made it last shows the dialog.
std::unique_ptr<Mivo::Components::AttachmentSelectionChooser>& Chooser()
{
    static std::unique_ptr<Mivo::Components::AttachmentSelectionChooser> chooser;
    return chooser;
}

} // namespace

void MainWindow::CreateContourPanel()
{
    if (!HasSidePanel(ContoursPanel)) {
        // Made when first shown or asked for; the refresh then hands it the study.
        RegisterSidePanelBuilder(
            ContoursPanel,
            [this]() -> QWidget* { return new ContourTabWidget(this); },
            [this]() {
                ConnectContourAndAlignersPanels();
                UpdateContourPanel();
            },
            tr("Setup"), QString());
        if (QAction* button = GetSidePanelButton(ContoursPanel)) {
            button->setObjectName(QStringLiteral("ContourPanelButton"));
            if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
                panels->addAction(button);
        }
    }
    if (Mivo::Brackets::AttachmentChooser::Installed() == Chooser().get())
        Mivo::Brackets::AttachmentChooser::Install(nullptr);
    Chooser().reset(new Mivo::Components::AttachmentSelectionChooser(this));
    Mivo::Brackets::AttachmentChooser::Install(Chooser().get());
    // A window that goes takes its chooser with it.
    connect(this, &QObject::destroyed, this, []() {
        if (Mivo::Brackets::AttachmentChooser::Installed() == Chooser().get())
            Mivo::Brackets::AttachmentChooser::Install(nullptr);
    });
}

void MainWindow::UpdateContourPanel()
{
    if (QAction* button = GetSidePanelButton(ContoursPanel))
        button->setEnabled(study && !study->comparison);
    auto* panel = qobject_cast<ContourTabWidget*>(GetBuiltSidePanel(ContoursPanel));
    if (!panel)
        return;
    panel->SetStudy(study);
    panel->ShowConeTip();
}

MainWindow::ContourPanelRearranging::ContourPanelRearranging(MainWindow* window_) : window(window_)
{
    if (auto* panel = qobject_cast<ContourTabWidget*>(window->GetBuiltSidePanel(ContoursPanel)))
        panel->SetDockRearranging(true);
}

MainWindow::ContourPanelRearranging::~ContourPanelRearranging()
{
    if (auto* panel = qobject_cast<ContourTabWidget*>(window->GetBuiltSidePanel(ContoursPanel)))
        panel->SetDockRearranging(false);
}

void MainWindow::ContourPanelStudyInstalling(Mivo::Studies::Study* newStudy)
{
    // A panel not made yet has had no offer and its contour value is still the one every
    // scene starts with.
    auto* panel = qobject_cast<ContourTabWidget*>(GetBuiltSidePanel(ContoursPanel));
    if (!panel || newStudy == study)
        return;
    panel->ClearSegmentationOffered();
    if (newStudy)
        if (Mivo::Geometry::Geometry* active = newStudy->GetActiveGeometry())
            Mivo::Contours::SetContourValue(*active, panel->GetContourSpinBoxValue());
}

void MainWindow::ContourPanelStudyInstalled()
{
    auto* panel = qobject_cast<ContourTabWidget*>(GetBuiltSidePanel(ContoursPanel));
    if (panel && study && !study->superimposition && panel->IsTabActive())
        panel->OfferSegmentation(study, nullptr);
}

bool MainWindow::CheckBatchModelFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    std::unique_ptr<Study> checked(new (std::nothrow) Study(false));
    if (!checked) {
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return false;
    }
    checked->SetModelFile(path.toStdWString(), this);
    if (!RunLoad(checked.get(), tr("Loading model file"), ContextHandOver::DrawingOff,
                 tr("Error during loading model file")))
        return false;
    // The model set as the file holds it: the set-up copy made beside it at load does not
    // carry the contours and the segmentation stage.
    Mivo::Geometry::Geometry* scene = checked->GetGeometry(0);
    const int stage = scene ? scene->Segmentation().GetSegmentationStage() : 0;
    const QString name = QFileInfo(path).fileName();
    if (stage == 0) {
        QMessageBox::warning(
            this, tr("Warning"),
            tr("%1: automatic segmentation is not possible.\nTry manually define teeth contours.").arg(name));
        return false;
    }
    if (stage == 4 || stage == 5) {
        QMessageBox::warning(this, tr("Warning"), tr("%1: teeth segmentation is finished!").arg(name));
        return false;
    }
    return true;
}

void MainWindow::TeethSegmentationBatchActionTriggered()
{
    // The batch closes the open study: unsaved work is offered for saving first, and
    // Cancel leaves it open.
    if (!MaybeSaveModifiedStudy())
        return;
    SetStudy(nullptr, true);
    auto* dialog = new Mivo::Components::TeethSegmentationBatchDialog(this);
    if (dialog->exec() != QDialog::Accepted) {
        delete dialog;
        return;
    }
    std::vector<QString*> checked;
    dialog->GetCheckedFiles(checked);
    QStringList files;
    for (QString* path : checked) {
        files << *path;
        delete path;
    }
    delete dialog;
    lastBatchSkipped = RunSemiProBatch(files, [](const QString& source, const QString& output) {
        Mivo::Studies::Study scratch(false);
        scratch.SetModelFile(source.toStdWString(), nullptr);
        // The rebuild records into a set of its own that goes with the scratch study:
        // nothing from a pool thread reaches the shared undo history.
        std::unique_ptr<Mivo::History::HistorySet> set(new (std::nothrow) Mivo::History::HistorySet());
        if (!set || !scratch.Load(nullptr, false, false))
            return;
        // The model set as read (see CheckBatchModelFile); it is the one the output opens on.
        Mivo::Geometry::Geometry* scene = scratch.GetGeometry(0);
        if (!scene || !Mivo::Contours::RecreateToothContours(*scene, set.get(), false))
            return;
        scratch.SetActiveGeometry(0);
        scratch.SetSaveFile(output.toStdWString(), nullptr, true);
        scratch.Save();
        set.reset();
    });
    if (!lastBatchSkipped.isEmpty())
        QMessageBox::information(this, tr("Teeth segmentation batch"),
                                 tr("These files were skipped, their output file exists already:\n%1")
                                     .arg(lastBatchSkipped.join(QLatin1Char('\n'))));
}
