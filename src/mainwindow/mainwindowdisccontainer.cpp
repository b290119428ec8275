// The disc container: the open study and a copy of the program packed into one ISO image
// in the layout that the program started from a disc opens read-only.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindowthreadcreatecdcontainer.h"
#include "mainwindow/mainwindowthreadsavestudy.h"
#include "studies/study.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <new>

namespace {

Mivo::ApplicationSettings::ApplicationSettings& DiscSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// The previous thread of a kind goes before the next one is made.
template <typename T> void DeleteFinished(T*& thread)
{
    if (!thread)
        return;
    // Destroying a QThread that is still running is fatal, so the delete has to wait for run() to
    // return.
    thread->wait();
    delete thread;
    thread = nullptr;
}

} // namespace

// Later calls keep the first action, so the menu never gets a second entry and the signal is
// connected once.
void MainWindow::CreateDiscContainerAction()
{
    if (CreateCDContainerAction)
        return;
    CreateCDContainerAction = new QAction(tr("Create disc container"), this);
    CreateCDContainerAction->setObjectName(QStringLiteral("CreateCDContainerAction"));
    CreateCDContainerAction->setEnabled(study != nullptr);
    connect(CreateCDContainerAction, &QAction::triggered, this,
            &MainWindow::CreateCDContainerActionTriggered);
    // In the File menu after the saves.
    QMenu* menu = nullptr;
    // The menu is found by object name, which, unlike its title, does not change with the
    // translation.
    for (QAction* action : menuBar()->actions())
        if (action->menu() && action->menu()->objectName() == QLatin1String("FileMenu"))
            menu = action->menu();
    if (!menu)
        return;
    const QList<QAction*> actions = menu->actions();
    const int at = actions.indexOf(SaveModelFileAsAction);
    // insertAction puts the new entry in front of the given one, so the entry following the save
    // action is looked up. With the save action at 4 of 8, that is actions[5]. If it is last or
    // absent (indexOf gives -1), the pointer stays null and the entry is appended at the end.
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
    menu->insertAction(before, CreateCDContainerAction);
}

// First half of the command: open() returns at once, and the work continues in
// CreateCDContainerActionTriggeredStep2 when the dialog is accepted. The dialog is made and
// connected once, since a second connection would build the image twice per choice. Its settings
// are applied anew at each call.
void MainWindow::CreateCDContainerActionTriggered()
{
    if (!createCDContainerDialog) {
        createCDContainerDialog = new QFileDialog(this);
        connect(createCDContainerDialog, &QDialog::accepted, this,
                &MainWindow::CreateCDContainerActionTriggeredStep2);
    }
    QFileDialog* dialog = createCDContainerDialog;
    dialog->setWindowTitle(tr("Pick CD container directory"));
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    dialog->setNameFilter(tr("ISO files (*.iso)"));
    dialog->setDirectory(QString::fromStdWString(DiscSettings().GetOpenPath()));
    dialog->selectFile(tr("study.iso"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "case" becomes "case.iso".
    dialog->setDefaultSuffix(QStringLiteral("iso"));
    dialog->open();
}

void MainWindow::CreateCDContainerActionTriggeredStep2()
{
    const QString imagePath = FirstSelectedFile(createCDContainerDialog);
    if (imagePath.isEmpty())
        return;

    // The folder tree is rebuilt for every container.
    const QString temporary =
        QDir(QString::fromStdWString(DiscSettings().GetTemporaryFolder())).absolutePath();
    // The trailing slashes matter: the paths below are formed by plain concatenation.
    const QString root = temporary + QStringLiteral("/ISO/");
    const QString software = root + QStringLiteral("software/");
    const QString studyFolder = root + QStringLiteral("study/");
    const QString dicoms = root + QStringLiteral("dicoms/");
    // Files left from an earlier container would otherwise stay in the tree. The root must exist
    // again before the loop, because mkdir, unlike mkpath, does not create parent folders.
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    for (const QString& folder : {software, studyFolder, dicoms})
        QDir().mkdir(folder);

    QStringList dicomFiles;
    // Without a study the image is still built, with an empty list of DICOM files.
    if (study) {
        GetProgressDialog()->setLabelText(tr("Saving study"));
        // The disc's copy is written under exactly the name the disc start opens; the
        // study itself keeps its own file, its save history and its modified state.
        const std::wstring target = (studyFolder + QStringLiteral("study.mvs")).toStdWString();
        // Taken by value before SetSaveFile, so that the study's own state can be put back after
        // the copy is written.
        const std::wstring ownSavePath = study->savePath;
        const std::vector<std::wstring> ownHistory = study->saveHistory;
        const uint8_t ownModified = study->modified;
        study->SetSaveFile(target, this, false);
        study->savePath = target;
        study->savedToFile = 0;
        DeleteFinished(saveStudyThread);
        saveStudyThread = new (std::nothrow) MainWindowThreadSaveStudy(this, study);
        if (!saveStudyThread) {
            study->savePath = ownSavePath;
            ShowCriticalMessage(tr("Memory error"), tr("Error during memory allocation"));
            return;
        }
        // A stack size takes effect only if set before the thread starts; zero leaves the default.
        if (workerStackSize != 0)
            saveStudyThread->setStackSize(workerStackSize);
        RunWorkerBehindDialog(saveStudyThread, ContextHandOver::MoveContext);
        // The lines from here on rely on the worker being done when the call above returns. The
        // state is restored whether or not the save succeeded, and before UpdateActions, so the
        // actions are refreshed from the study's own values.
        const bool saved = study->IsSaved();
        study->savePath = ownSavePath;
        study->saveHistory = ownHistory;
        study->modified = ownModified;
        UpdateActions();
        if (!saved) {
            ShowCriticalMessage(tr("Saving error"), tr("Error during saving study file"));
            return;
        }
        for (const std::wstring& file : study->GetLayers().sourceFiles)
            dicomFiles.append(QString::fromStdWString(file));
    }

    GetProgressDialog()->setLabelText(tr("Creating ISO file"));
    DeleteFinished(createCDContainerThread);
    // The study folder is not passed separately; it lies under root, where the copy has already
    // been written.
    createCDContainerThread = new (std::nothrow)
        MainWindowThreadCreateCDContainer(this, dicomFiles, imagePath, root, software, dicoms);
    if (!createCDContainerThread) {
        ShowCriticalMessage(tr("Memory error"), tr("Error during memory allocation"));
        return;
    }
    RunWorkerBehindDialog(createCDContainerThread, ContextHandOver::DrawingOff);
    UpdateActions();
    // A builder that is missing, fails or leaves no image must not pass for success.
    if (!createCDContainerThread->IsImageBuilt())
        ShowCriticalMessage(tr("Error"), tr("Error during creating ISO file"));
}
