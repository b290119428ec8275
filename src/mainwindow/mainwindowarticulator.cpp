// The articulator panel as part of the window (its tab button, View -> Panels entry, the
// study it is handed) and File -> "Open articulator file".
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/tabwidgets/virtualarticulatortabwidget.h"
#include "studies/study.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

using Mivo::Components::VirtualArticulatorTabWidget;
using Mivo::Studies::Study;

void MainWindow::CreateArticulatorPanel()
{
    if (HasSidePanel(ArticulatorPanel))
        return;
    // Made when first shown or asked for.
    RegisterSidePanelBuilder(
        ArticulatorPanel, [this]() -> QWidget* { return new VirtualArticulatorTabWidget(this); },
        [this]() { UpdateArticulatorPanel(); }, tr("Articulator"), QString());
    if (QAction* button = GetSidePanelButton(ArticulatorPanel)) {
        button->setObjectName(QStringLiteral("ArticulatorPanelButton"));
        if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            panels->addAction(button);
    }
}

// Runs both at a refresh and from the builder's callback once the panel is made. Until then the
// cast gives null and just the button follows the study.
void MainWindow::UpdateArticulatorPanel()
{
    if (QAction* button = GetSidePanelButton(ArticulatorPanel))
        button->setEnabled(study != nullptr);
    if (auto* panel = qobject_cast<VirtualArticulatorTabWidget*>(GetBuiltSidePanel(ArticulatorPanel)))
        panel->SetStudy(study);
}

void MainWindow::LoadArticulatorFileActionTriggered()
{
    if (!study)
        return;
    auto* dialog = findChild<QFileDialog*>(QStringLiteral("ArticulatorFileDialog"));
    // The dialog is made once and found again by its object name, so accepted is connected a
    // single time and one choice loads one file.
    if (!dialog) {
        dialog = new QFileDialog(this);
        dialog->setObjectName(QStringLiteral("ArticulatorFileDialog"));
        connect(dialog, &QFileDialog::accepted, this,
                [this, dialog]() { LoadArticulatorFile(FirstSelectedFile(dialog)); });
    }
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The dialog is reused, so the file chosen last time is deselected before it opens again.
    dialog->selectFile(QString());
    dialog->setWindowTitle(tr("Open articulator file"));
    dialog->setNameFilter(tr("Articulator files (*.txt)"));
    const QString folder = Mivo::ApplicationSettings::ApplicationSettings::Instance().workingDirectory;
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    // open() returns at once; the load starts later, from the accepted handler.
    dialog->open();
}

// Tests the study again because this runs after the dialog closes, when the study present at its
// opening may be gone. An empty path means that nothing was selected.
void MainWindow::LoadArticulatorFile(const QString& path)
{
    if (!study || path.isEmpty())
        return;
    Mivo::ApplicationSettings::ApplicationSettings::Instance().workingDirectory =
        QFileInfo(path).absolutePath();
    // The path is set on the study first, as the load run below is given just the study.
    study->SetArticulatorFile(path.toStdWString(), this);
    GetProgressDialog()->setLabelText(tr("Loading articulator file"));
    if (!RunLoadThread(study, false))
        return;
    // A run that completed may still have brought in no motion, so success is read from the
    // study's own flag, after testing that there still is a study.
    if (!study || !study->motionImported) {
        ShowCriticalMessage(tr("Loading error"), tr("Error during loading articulator file"));
        return;
    }
    UpdateActions();
    RepaintViews();
}
