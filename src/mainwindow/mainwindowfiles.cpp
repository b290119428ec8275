// Opening and saving: study and model files chosen in the file dialogs or the recent
// list, a new empty study, an older model file in place of the active model set, saving
// under the study's own or a new name, the batch segmentation's check of a model file,
// and what the program opens at start (the read-only disc's study or a named file).
// Every load and save runs on its worker behind the progress dialog.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/dialogs/savefiledialog.h"
#include "geometry/geometry.h"
#include "geometry/scenesegmentation.h"
#include "mainwindow/mainwindowthreadloadstudy.h"
#include "mainwindow/mainwindowthreadsavestudy.h"
#include "mainwindow/startuputils.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>
#include <QToolBar>

#include <memory>
#include <new>

using Mivo::Studies::Study;

namespace {

// Hands out a reference rather than a copy, so an assignment such as the one to workingDirectory
// in StoreWorkingDirectory changes the program's own settings object.
Mivo::ApplicationSettings::ApplicationSettings& FileSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// Frees the previous run's worker before its member is reused. The pointer is taken by reference
// so that the member itself becomes null; if the next allocation then fails, no dangling pointer
// stays behind.
template <typename T>
void DeleteFinishedThread(T*& thread)
{
    if (!thread)
        return;
    // A QThread must not be destroyed while it still runs, so this blocks until run() has
    // returned. On a thread that has already finished it returns at once.
    thread->wait();
    delete thread;
    thread = nullptr;
}

// ".mvd" removed wherever it occurs (case-sensitive), so that the save dialog's default
// suffix applies to an older model's name.
QString WithoutOlderModelExtension(const QString& path)
{
    // "jaw.mvd" becomes "jaw", and a dialog whose default suffix is "qel" then offers "jaw.qel".
    // "jaw.MVD" stays as it is because the match is case-sensitive.
    QString result = path;
    result.remove(QStringLiteral(".mvd"), Qt::CaseSensitive);
    return result;
}

// A model set as the menus name it: its letter, " - " and its name.
QString ModelSetName(int index, const Mivo::Geometry::Geometry& scene)
{
    // The letter is counted up from 'A': index 0 gives A, and index 2 with the name "Upper" gives
    // "C - Upper". Only 0 to 25 give letters, so a "not found" index of -1 must be ruled out
    // before the call.
    return QString(QChar(QLatin1Char('A').unicode() + index)) + QStringLiteral(" - ") +
           QString::fromStdWString(scene.GetName());
}

} // namespace

// Start-up -----------------------------------------------------------------------

bool MainWindow::IsRunningFromReadOnlyDisc()
{
    return Mivo::Startup::IsReadOnlyDiscMode();
}

std::wstring MainWindow::GetDiscStudyPath()
{
    return Mivo::Startup::GetDiscStudyPath().toStdWString();
}

void MainWindow::OpenStartupFiles(const QStringList& arguments)
{
    // The disc's study wins over a command-line argument.
    if (IsRunningFromReadOnlyDisc()) {
        // In disc mode the arguments are skipped even when the disc path is empty; OpenStartupFile
        // then returns without loading or reporting.
        OpenStartupFile(GetDiscStudyPath());
        return;
    }
    const QString file = Mivo::Startup::GetCommandLineFile(arguments);
    if (!file.isEmpty())
        OpenStartupFile(file.toStdWString());
}

// Loads a study or model named at start. It goes through RunLoadThread and judges the result
// itself, and unlike InstallLoadedStudy it neither prepares nor fits the views. The new study
// belongs to this function until SetStudy receives it; the paths that end earlier delete it.
void MainWindow::OpenStartupFile(std::wstring path)
{
    if (path.empty())
        return;
    Study* loaded = new (std::nothrow) Study(false);
    if (!loaded) {
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    loaded->SetModelFile(path, this);
    GetProgressDialog()->setLabelText(tr("Loading model file"));
    // False means only that no worker could be created, which RunLoadThread has already reported.
    // Whether the file was read is told by IsLoaded() below.
    if (!RunLoadThread(loaded, false)) {
        delete loaded;
        return;
    }
    if (loaded->IsLoaded()) {
        // Runs while the study is still held only here, before SetStudy makes it the window's
        // study.
        CheckSetupStripping(loaded);
        SetStudy(loaded, true);
        UpdateRecentModelActions();
    } else {
        ShowCriticalMessage(tr("Loading error"), tr("Error during loading model file"));
        delete loaded;
    }
}

// The load sequence -------------------------------------------------------------

bool MainWindow::RunLoadThread(Study* loaded, bool dropPicturesAndNotes)
{
    GetProgressDialog();
    // The finished worker has to go first, because the next line overwrites the only pointer to
    // it.
    DeleteFinishedThread(loadStudyThread);
    loadStudyThread = new (std::nothrow) MainWindowThreadLoadStudy(this, loaded, dropPicturesAndNotes);
    if (!loadStudyThread) {
        ShowCriticalMessage(tr("Memory error"), tr("Error during memory allocation"));
        return false;
    }
    if (workerStackSize != 0)
        loadStudyThread->setStackSize(workerStackSize);
    // Start-up loading hands over no drawing context, whereas the loads started from the menus
    // pass MoveContext or DrawingOff. The return value below says that the worker was run, not
    // that the load succeeded.
    RunWorkerBehindDialog(loadStudyThread, ContextHandOver::None);
    return true;
}

// Runs one load on a worker and returns whether the target ended up loaded. The target stays the
// caller's property in both cases, so after false the caller has to dispose of it. An empty
// failureText keeps a failed read silent, but a failed allocation of the worker is still reported.
bool MainWindow::RunLoad(Study* target, const QString& label, ContextHandOver handOver, const QString& failureText)
{
    GetProgressDialog()->setLabelText(label);
    DeleteFinishedThread(loadStudyThread);
    loadStudyThread = new (std::nothrow) MainWindowThreadLoadStudy(this, target, false);
    if (!loadStudyThread) {
        ShowCriticalMessage(tr("Memory error"), tr("Error during memory allocation"));
        return false;
    }
    // A size of 0 keeps Qt's default stack. QThread applies the size when the thread starts, so it
    // must be set before the worker is run.
    if (workerStackSize != 0)
        loadStudyThread->setStackSize(workerStackSize);
    // A worker that never ran must not leave a success behind.
    target->loaded = 0;
    // IsLoaded() is read shortly after this call, so the code relies on the call coming back only
    // when the worker is done with the target.
    RunWorkerBehindDialog(loadStudyThread, handOver);
    // A successful read puts its file at the front of the recent list.
    UpdateRecentModelActions();
    if (target->IsLoaded())
        return true;
    if (!failureText.isEmpty())
        ShowCriticalMessage(tr("Loading error"), failureText);
    return false;
}

// The order matters: the views are prepared for a study passed in explicitly because it is not yet
// the window's own, while FitViewsToStudy takes no argument and so must follow SetStudy.
void MainWindow::InstallLoadedStudy(Study* loaded)
{
    PrepareViewsForStudy(loaded);
    SetStudy(loaded, true);
    FitViewsToStudy();
    UpdateRecentModelActions();
}

void MainWindow::StoreWorkingDirectory(const QString& file)
{
    // A name without a folder part, such as "jaw.qel", can leave this empty; absolutePath() then
    // supplies the folder the name resolves to, which is the process's current directory.
    QString folder = QString::fromStdWString(Mivo::Utils::ExtractFileDirectory(file.toStdWString()));
    if (folder.isEmpty())
        folder = QFileInfo(file).absolutePath();
    FileSettings().workingDirectory = folder;
}

// Creates the dialog on first use and keeps it in the caller's member, hence the reference to a
// pointer. The slot is connected only at creation: connecting on every use would run step 2
// several times for one accepted dialog. step2Slot must come from the SLOT() macro, as the
// string-based connect requires. Callers set title, filter, suffix and folder afterwards.
QFileDialog* MainWindow::PrepareFileDialog(QFileDialog*& dialog, const char* step2Slot)
{
    if (!dialog) {
        dialog = new QFileDialog(this, QString(), QString(), QString());
        connect(dialog, SIGNAL(accepted()), this, step2Slot);
    }
    // Every use starts from the same settings.
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Clears the name left from the previous use, so that an old choice is not offered again.
    dialog->selectFile(QString());
    return dialog;
}

// An empty result covers both a dialog that was never created and one without a selection. The
// step 2 methods treat it as "nothing chosen" and return.
QString MainWindow::FirstSelectedFile(QFileDialog* dialog)
{
    if (!dialog)
        return QString();
    const QStringList files = dialog->selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

// Open a study or model file ------------------------------------------------------

void MainWindow::OpenStudyActionTriggered()
{
    // Comes before the question about unsaved changes, so the settings are saved even when the
    // user then cancels.
    FileSettings().Save();
    if (!MaybeSaveModifiedStudy())
        return;
    QFileDialog* dialog = PrepareFileDialog(openStudyDialog, SLOT(OpenStudyActionTriggeredStep2()));
    dialog->setWindowTitle(tr("Load study file"));
    dialog->setNameFilter(tr("Study files (*.mvs)"));
    dialog->setDefaultSuffix(QStringLiteral("mvs"));
    dialog->setDirectory(QString::fromStdWString(FileSettings().GetModelsFolder()));
    // open() returns at once instead of waiting for the user. The work goes on in
    // OpenStudyActionTriggeredStep2 when the dialog emits accepted(); cancelling emits no such
    // signal, so nothing is loaded.
    dialog->open();
}

void MainWindow::OpenStudyActionTriggeredStep2()
{
    const QString file = FirstSelectedFile(openStudyDialog);
    if (file.isEmpty())
        return;
    StoreWorkingDirectory(file);
    // The lambda holds references to locals of this method, which is sound because
    // LoadIntoNewStudy calls it before returning and does not keep it.
    LoadIntoNewStudy([&](Study* loaded) { loaded->SetStudyFile(file.toStdWString(), this); },
                     tr("Loading study file"), ContextHandOver::MoveContext, tr("Error during loading study file"));
}

void MainWindow::LoadMIVOFileActionTriggered()
{
    // Unsaved changes are settled before the file is chosen, so step 2 can replace the study
    // without asking again.
    if (!MaybeSaveModifiedStudy())
        return;
    QFileDialog* dialog = PrepareFileDialog(loadModelDialog, SLOT(LoadMIVOFileActionTriggeredStep2()));
    dialog->setWindowTitle(tr("Open model file"));
    dialog->setNameFilter(tr("Model files (*.qel *.mvd)"));
    dialog->setDefaultSuffix(QStringLiteral("qel"));
    dialog->setDirectory(QString::fromStdWString(FileSettings().GetOpenPath()));
    dialog->open();
}

void MainWindow::LoadMIVOFileActionTriggeredStep2()
{
    const QString file = FirstSelectedFile(loadModelDialog);
    if (file.isEmpty())
        return;
    StoreWorkingDirectory(file);
    if (!LoadIntoNewStudy([&](Study* loaded) { loaded->SetModelFile(file.toStdWString(), this); },
                          tr("Loading model file"), ContextHandOver::DrawingOff, tr("Error during loading model file")))
        return;
    // Reached only after a successful load; a failed one leaves the action as it was.
    if (LoadArticulatorFileAction)
        LoadArticulatorFileAction->setEnabled(true);
    UpdateModelSetMenus();
}

// Loads a model without a file dialog. It does not ask about unsaved changes, so a caller that can
// meet a modified study must call MaybeSaveModifiedStudy first, as the recent-list commands do.
bool MainWindow::LoadModelFile(std::wstring path, bool readOnly, bool fromServer)
{
    const bool loaded = LoadIntoNewStudy(
        [&](Study* study) {
            // Both flags are set on the new study before the worker starts. The server flag later
            // makes the save commands tell the user that the file goes to the local machine.
            study->SetReadOnly(readOnly);
            study->SetFromServer(fromServer);
            study->SetModelFile(path, this);
        },
        tr("Loading model file"), ContextHandOver::DrawingOff, tr("Error during loading model file"));
    if (loaded)
        UpdateModelSetMenus();
    return loaded;
}

// Common path for opening a file as the window's study. The request only tells the new study what
// to read; RunLoad does the reading. The current study stays in place until the load has
// succeeded, so a failed load costs the user nothing but the message.
bool MainWindow::LoadIntoNewStudy(const std::function<void(Study*)>& request, const QString& label,
                                  ContextHandOver handOver, const QString& failureText)
{
    Study* loaded = new (std::nothrow) Study(false);
    if (!loaded) {
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return false;
    }
    request(loaded);
    if (!RunLoad(loaded, label, handOver, failureText)) {
        delete loaded;
        return false;
    }
    // From here the window holds the study, so it must not be deleted in this function any more.
    InstallLoadedStudy(loaded);
    return true;
}

// The action's text is the path itself, as written by UpdateRecentModelActions, so adding a number
// or shortening the text there would break opening. It is converted to a separate string before
// the load, which matters because the load rewrites these texts. The three methods below work the
// same way for the other entries.
void MainWindow::LastOpenedModel0ActionTriggered()
{
    if (LastOpenedModel0Action && MaybeSaveModifiedStudy())
        LoadModelFile(LastOpenedModel0Action->text().toStdWString(), false, false);
}

void MainWindow::LastOpenedModel1ActionTriggered()
{
    if (LastOpenedModel1Action && MaybeSaveModifiedStudy())
        LoadModelFile(LastOpenedModel1Action->text().toStdWString(), false, false);
}

void MainWindow::LastOpenedModel2ActionTriggered()
{
    if (LastOpenedModel2Action && MaybeSaveModifiedStudy())
        LoadModelFile(LastOpenedModel2Action->text().toStdWString(), false, false);
}

void MainWindow::LastOpenedModel3ActionTriggered()
{
    if (LastOpenedModel3Action && MaybeSaveModifiedStudy())
        LoadModelFile(LastOpenedModel3Action->text().toStdWString(), false, false);
}

// New, close and exit ------------------------------------------------------------

void MainWindow::NewModelFileActionTrigered()
{
    if (!MaybeSaveModifiedStudy())
        return;
    // The old study is let go before the new one is created, so if the allocation below fails the
    // window stays without a study.
    SetStudy(nullptr, true);
    UpdateModelSetMenus();

    Study* created = new (std::nothrow) Study(false);
    if (!created)
        return;
    auto scene = created->MakeScene();
    scene->GetParameters().name = tr("New model").toStdWString();
    // The scene is named, observed and added before SetStudy, so the window receives a study that
    // already has its model set. No file name is given here; a study whose fileName is empty is
    // sent by SaveStudyActionTriggered to "Save as".
    scene->AddObserver(created);
    created->AddGeometry(scene);
    created->SetNewModel(true);
    SetStudy(created, true);
}

void MainWindow::CloseStudyActionTriggered()
{
    if (!MaybeSaveModifiedStudy())
        return;
    SetStudy(nullptr, true);
    UpdateModelSetMenus();
}

void MainWindow::ExitActionTriggered()
{
    // Closing asks about unsaved changes itself.
    close();
}

// Asks whether the current study may be given up. True means the caller may go on: nothing to
// save, changes discarded, or saved successfully. False means cancelled or not saved, and the
// caller must then leave the study alone.
bool MainWindow::MaybeSaveModifiedStudy()
{
    if (!study || !study->IsModified())
        return true;
    // A new study that holds nothing yet has nothing to lose.
    bool hasContent = !study->fileName.empty();
    // Stops at the first model set that holds an object, and skips null sets. A study with a file
    // name counts as having content even when its sets are empty; a modified new study with one
    // empty set is given up without a question.
    for (int i = 0; !hasContent && i < study->GetGeometryCount(); ++i)
        if (Mivo::Geometry::Geometry* scene = study->GetGeometry(i))
            hasContent = !scene->GetGeometryObjects().empty();
    if (!hasContent)
        return true;

    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Question"), tr("The model has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    // Covers Cancel as well as closing the box with Escape, which Qt maps to the Cancel button.
    if (answer != QMessageBox::Save)
        return false;

    QString path = QString::fromStdWString(study->fileName);
    if (path.isEmpty()) {
        path = Mivo::Components::GetSaveFileNameWithSuffix(
            this, tr("Save model file as"), QString::fromStdWString(FileSettings().GetModelsFolder()),
            tr("Model file (*.qel)"), QStringLiteral("qel"));
        // Dismissing the file name dialog counts as cancelling the whole command, not as
        // discarding the changes.
        if (path.isEmpty())
            return false;
    }
    if (SaveStudyToFile(path.toStdWString())) {
        UpdateActions();
        return true;
    }
    // Returning false after a failed save keeps the modified study open, so the changes are still
    // there for another attempt.
    ShowCriticalMessage(tr("Saving error"), tr("Error during saving model file"));
    UpdateActions();
    return false;
}

// Replace the active model set by an older model file -----------------------------

void MainWindow::ReplaceMIVOFileActionTriggered()
{
    QFileDialog* dialog = PrepareFileDialog(replaceModelDialog, SLOT(ReplaceMIVOFileActionTriggeredStep2()));
    dialog->setWindowTitle(tr("Open model file"));
    dialog->setNameFilter(tr("Model files (*.mvd)"));
    dialog->setDefaultSuffix(QStringLiteral("mvd"));
    dialog->setDirectory(QString::fromStdWString(FileSettings().GetOpenPath()));
    dialog->open();
}

void MainWindow::ReplaceMIVOFileActionTriggeredStep2()
{
    // The dialog can be opened without a study, and it does not block the caller, so the study is
    // checked here, when it is about to be used.
    if (!study)
        return;
    const QString file = FirstSelectedFile(replaceModelDialog);
    if (file.isEmpty())
        return;
    StoreWorkingDirectory(file);
    // The file is read into the open study, not into a new one. RunLoad is therefore not used: it
    // would reset the open study's loaded flag and judge the result by it, while this load reports
    // through olderModelLoaded.
    study->SetOldModelFile(file.toStdWString(), this);
    // A worker that never ran must not leave an earlier replacement's flag behind.
    study->olderModelLoaded = 0;
    GetProgressDialog()->setLabelText(tr("Loading model file"));
    DeleteFinishedThread(loadStudyThread);
    loadStudyThread = new (std::nothrow) MainWindowThreadLoadStudy(this, study, false);
    if (!loadStudyThread) {
        ShowCriticalMessage(tr("Memory error"), tr("Error during memory allocation"));
        return;
    }
    if (workerStackSize != 0)
        loadStudyThread->setStackSize(workerStackSize);
    RunWorkerBehindDialog(loadStudyThread, ContextHandOver::DrawingOff);
    if (study->olderModelLoaded) {
        UpdateActions();
        RepaintViews();
        // The models go to the study's current model set, which need not be the one the
        // views show: then nothing changes on the screen, and the user is told where they went.
        Mivo::Geometry::Geometry* replaced = study->GetCurrentGeometry();
        Mivo::Geometry::Geometry* shown = study->GetActiveGeometry();
        // With the current set at index 0 and the active one at index 1, the user reads that set A
        // was replaced and that the views show set B. When both are the same set, the repaint
        // already shows the result and no message appears.
        if (replaced && shown && replaced != shown) {
            // -1 stands for "not in the list". The message is shown only when both sets were
            // found, as ModelSetName needs a real index.
            int replacedIndex = -1;
            int shownIndex = -1;
            for (int i = 0; i < study->GetGeometryCount(); ++i) {
                if (study->GetGeometry(i) == replaced)
                    replacedIndex = i;
                if (study->GetGeometry(i) == shown)
                    shownIndex = i;
            }
            // The two-argument arg() fills %1 and %2 in a single pass. Two chained calls would go
            // wrong for a set whose own name contains "%2", because the second call would replace
            // that text too.
            if (replacedIndex >= 0 && shownIndex >= 0)
                QMessageBox::information(this, tr("Open model file"),
                                         tr("The models of model set %1 were replaced. The views show model set %2.")
                                             .arg(ModelSetName(replacedIndex, *replaced),
                                                  ModelSetName(shownIndex, *shown)));
        }
    } else {
        ShowCriticalMessage(tr("Loading error"), tr("Error during loading model file"));
    }
}

// Saving ---------------------------------------------------------------------------

bool MainWindow::SaveStudyToFile(const std::wstring& path)
{
    // Writes the window's study to the given path and returns whether that worked. A failed write
    // is told only by the return value, so the calling commands show the error message themselves.
    if (!study)
        return false;
    GetProgressDialog()->setLabelText(tr("Saving model file"));
    study->SetSaveFile(path, this, true);
    // A worker that never ran must not report an earlier save as this one.
    study->savedToFile = 0;
    // Done after the flag was cleared, so IsSaved() below speaks for this run and not for an
    // earlier one.
    DeleteFinishedThread(saveStudyThread);
    saveStudyThread = new (std::nothrow) MainWindowThreadSaveStudy(this, study);
    if (!saveStudyThread) {
        ShowCriticalMessage(tr("Memory error"), tr("Error during memory allocation"));
        return false;
    }
    if (workerStackSize != 0)
        saveStudyThread->setStackSize(workerStackSize);
    RunWorkerBehindDialog(saveStudyThread, ContextHandOver::MoveContext);
    if (!study->IsSaved())
        return false;
    // The title is built from the name the study holds after the worker has run, and only after a
    // successful save; a failed one leaves the old title.
    setWindowTitle(StudyWindowTitle(study->fileName));
    return true;
}

void MainWindow::SaveStudyActionTriggered()
{
    if (!study)
        return;
    // Only informs: the box has no way to cancel, and saving goes on after it is closed.
    if (study->IsFromServer())
        QMessageBox::information(
            this, tr("Study saving"),
            tr("This file will be saved on your local machine. It will not change on Kambrio's server."));
    // The study's own file is written again through the save sequence; a study that
    // has none yet is saved under a new name.
    if (study->fileName.empty()) {
        SaveStudyAsActionTriggered();
        return;
    }
    if (!SaveStudyToFile(study->fileName))
        ShowCriticalMessage(tr("Saving error"), tr("Error during saving model file"));
    UpdateActions();
}

void MainWindow::SaveStudyAsActionTriggered()
{
    if (!study)
        return;
    if (study->IsFromServer())
        QMessageBox::information(
            this, tr("Study saving"),
            tr("This file will be saved on your local machine. It will not change on Kambrio's server."));
    QFileDialog* dialog = PrepareFileDialog(saveStudyAsDialog, SLOT(SaveStudyAsActionTriggeredStep2()));
    dialog->setWindowTitle(tr("Save model file as"));
    dialog->setNameFilter(tr("Model file (*.qel)"));
    dialog->setDefaultSuffix(QStringLiteral("qel"));
    // PrepareFileDialog has just set the dialog to open existing files. Both modes must be changed
    // after that call, otherwise a new file name could not be entered.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A study that counts as saved starts in the open path, any other in the models folder.
    dialog->setDirectory(QString::fromStdWString(study->IsSaved() ? FileSettings().GetOpenPath()
                                                                  : FileSettings().GetModelsFolder()));
    dialog->selectFile(WithoutOlderModelExtension(QString::fromStdWString(study->fileName)));
    dialog->open();
}

void MainWindow::SaveStudyAsActionTriggeredStep2()
{
    if (!study)
        return;
    const QString file = FirstSelectedFile(saveStudyAsDialog);
    if (file.isEmpty())
        return;
    // Must be read before SaveStudyToFile, which clears the saved flag and sets it anew. Here it
    // still describes the study before this command, so the working directory follows the chosen
    // file only for a study that already counted as saved.
    if (study->IsSaved())
        StoreWorkingDirectory(file);
    if (SaveStudyToFile(file.toStdWString())) {
        UpdateRecentModelActions();
        // The measurements' XML export follows the settings (nothing is offered while the
        // program has no export job).
        if (FileSettings().exportToXml) {
            // The study asks for the XML file's name through this function, so the dialog gets the
            // window as its parent. The lambda keeps the window's pointer and must not be called
            // after the window is gone.
            study->saveFileQuestion = [this](const QString& title, const QString& start, const QString& filter) {
                return Mivo::Components::GetSaveFileNameWithSuffix(this, title, start, filter, QStringLiteral("xml"));
            };
            study->ExportMeasurementsXml(FileSettings().exportOcclusionToXml);
        }
    } else {
        ShowCriticalMessage(tr("Saving error"), tr("Error during saving model file"));
    }
    UpdateActions();
}

// The batch segmentation's check and the folder test load ---------------------------

bool MainWindow::CheckModelForBatchSegmentation(std::wstring path)
{
    // Returns true only when the file loads and its segmentation can still be carried on. The
    // model is read into a temporary study that is never handed to the window, so the open study
    // stays as it is, and the unique_ptr frees the temporary one on every way out.
    if (path.empty())
        return false;
    std::unique_ptr<Study> checked(new (std::nothrow) Study(false));
    if (!checked) {
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return false;
    }
    checked->SetModelFile(path, this);
    if (!RunLoad(checked.get(), tr("Loading model file"), ContextHandOver::MoveContext,
                 tr("Error during loading model file")))
        return false;

    Mivo::Geometry::Geometry* scene = checked->GetActiveGeometry();
    // A model without an active set is treated like stage 0, so it gets the "not possible" warning
    // instead of a crash on a null pointer.
    const int stage = scene ? scene->Segmentation().GetSegmentationStage() : 0;
    const QString name = QString::fromStdWString(Mivo::Utils::ExtractFileName(path));
    if (stage == 0) {
        QMessageBox::warning(
            this, tr("Warning"),
            tr("%1: automatic segmentation is not possible.\nTry manually define teeth contours.").arg(name));
        return false;
    }
    // Stages 4 and 5 both count as finished. With 0 rejected above, a model at stage 2, for
    // example, passes and the method returns true.
    if (stage == 4 || stage == 5) {
        QMessageBox::warning(this, tr("Warning"), tr("%1: teeth segmentation is finished!").arg(name));
        return false;
    }
    return true;
}

void MainWindow::TestOpenActionTriggered()
{
    // Opens no dialog of its own: it takes the selection of the "Open model file" dialog and does
    // nothing if that dialog has not been created yet.
    const QString file = FirstSelectedFile(loadModelDialog);
    if (file.isEmpty())
        return;
    StoreWorkingDirectory(file);
    std::unique_ptr<Study> scratch(new (std::nothrow) Study(false));
    if (!scratch)
        return;
    scratch->SetSecondModelFile(file.toStdWString(), this);
    // The result is dropped and the study is freed at the end of the method, so nothing reaches
    // the views. The empty text keeps a failed read silent.
    RunLoad(scratch.get(), tr("Loading model file"), ContextHandOver::DrawingOff, QString());
}

// Actions --------------------------------------------------------------------------

void MainWindow::UpdateRecentModelActions()
{
    // The position in this array is the index passed to GetLastOpenedModel, so the order must
    // match the list: LastOpenedModel0Action gets entry 0.
    QAction* const actions[4] = {LastOpenedModel0Action, LastOpenedModel1Action, LastOpenedModel2Action,
                                 LastOpenedModel3Action};
    for (unsigned i = 0; i < 4; ++i) {
        QAction* action = actions[i];
        if (!action)
            continue;
        const QString path = FileSettings().GetLastOpenedModel(i);
        // The bare path is stored because the LastOpenedModel commands load whatever this text
        // says.
        action->setText(path);
        // With two remembered files, entries 0 and 1 are shown and 2 and 3, whose paths are empty,
        // are hidden. They reappear once a path is there, since visibility is set again on each
        // update.
        action->setVisible(!path.isEmpty());
    }
}
