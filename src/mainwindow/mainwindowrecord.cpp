// The patient-record actions of the main window: personal information, the study locks,
// the management of the study's models and the model information.
#include "mainwindow/mainwindow.h"

#include "components/interview/personalinformationdialog.h"
#include "components/lab/lockstudydialog.h"
#include "components/setup/menagemodelwidget.h"
#include "components/setup/modelinfodialog.h"
#include "studies/study.h"

#include <QUuid>

#include <memory>
#include <string>

namespace {

// The identity of this run of the program: a lock set in this run stays lifted for it, and
// is in force in every other run. Made once, on first use.
const std::string& RunIdentity()
{
    static const std::string identity = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    return identity;
}

} // namespace

void MainWindow::OpenPersonalDialog()
{
    std::unique_ptr<Mivo::Components::PersonalInformationDialog> dialog(
        new Mivo::Components::PersonalInformationDialog(study, true, true, false, nullptr));
    dialog->exec();
    // Whatever the answer, Save may have changed the record already.
    if (study)
        study->SetModified();
}

void MainWindow::LockStudyActionTriggered()
{
    std::unique_ptr<Mivo::Components::LockStudyDialog> dialog(new Mivo::Components::LockStudyDialog(this));
    if (study)
        dialog->SetGeometry(study->GetActiveGeometry(), RunIdentity());
    dialog->exec();
    UpdateActions();
    RepaintViews();
}

void MainWindow::MenageModelsActionTriggered()
{
    // One dialog for the window's whole life, opened again for each use.
    auto* dialog = findChild<Mivo::Components::MenageModelWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new Mivo::Components::MenageModelWidget(study, this);
        connect(dialog, &QDialog::accepted, this, &MainWindow::MenageModelsActionTriggeredStep2);
        connect(dialog, &QDialog::rejected, this, &MainWindow::MenageModelsActionTriggeredStep2);
    }
    dialog->SetStudy(study);
    dialog->setModal(true);
    dialog->open();
}

void MainWindow::MenageModelsActionTriggeredStep2()
{
    // Models may have been renamed, reordered or removed.
    UpdateModelSetMenus();
    UpdateActions();
    UpdateTabWidgets();
    UpdateLayoutContents();
    RepaintViews();
    RefreshPicturesPanel();
}

void MainWindow::ModelPropertiesActionTriggered()
{
    std::unique_ptr<Mivo::Components::ModelInfoDialog> dialog(new Mivo::Components::ModelInfoDialog(this));
    if (study)
        dialog->SetStudy(study);
    dialog->exec();
}
