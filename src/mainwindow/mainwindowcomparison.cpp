// Comparing and superimposing models: the comparison loads, further model sets of a study,
// the superimposition layout and study, and the semi-professional batch.
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QStackedLayout>
#include <QThread>

#include <new>
#include <utility>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/setup/choosemodelforsuperimpositiondialog.h"
#include "components/setup/howaddnewmodeldialog.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/views/superimpositionviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenesuperimposition.h"
#include "history/historymanager.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/treatmentschedule.h"
#include "mainwindow/mainwindowthreadloadstudy.h"
#include "mainwindow/semiprobatch.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

using Mivo::Components::BaseViewWidget;
using Mivo::Components::ChooseModelForSuperimpositionDialog;
using Mivo::Components::HowAddNewModelDialog;
using Mivo::Components::SuperimpositionViewWidget;
using Mivo::Studies::Study;

namespace {

Mivo::ApplicationSettings::ApplicationSettings& ComparisonSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// What an append into the open study may change, kept so that a failed append can put the
// study back as it was (the reader drops every model set when it fails).
struct AppendSnapshot
{
    // The scenes are kept as shared pointers, but the patient records just as list lengths: an
    // append adds records at the end, so a length is enough to find the added ones.
    explicit AppendSnapshot(Study& s)
        : geometries(s.geometries), current(s.currentGeometry), active(s.activeGeometryIndex),
          fileName(s.fileName), loaded(s.loaded), modified(s.modified), savedToFile(s.savedToFile),
          saveHistory(s.saveHistory), interviews(s.interviews.size()),
          doctorInterviews(s.doctorInterviews.size()), schedules(s.treatmentSchedules.size()),
          diagnostics(s.diagnostics.size())
    {
    }

    // Works on lists that own their raw pointers. With 3 records before the append and 5 after it,
    // the fifth and then the fourth are deleted. A list no longer than the given size is left as
    // it is.
    template <class T> static void TruncateOwned(std::vector<T*>& list, size_t size)
    {
        while (list.size() > size) {
            delete list.back();
            list.pop_back();
        }
    }

    // Undoes an append on the same study the snapshot was taken from. Records that were there
    // before keep their addresses, since only the tail of their lists is deleted.
    void Restore(Study& s) const
    {
        s.geometries = geometries;
        s.currentGeometry = current;
        s.activeGeometryIndex = active;
        s.fileName = fileName;
        s.loaded = loaded;
        s.modified = modified;
        s.savedToFile = savedToFile;
        s.saveHistory = saveHistory;
        TruncateOwned(s.interviews, interviews);
        TruncateOwned(s.doctorInterviews, doctorInterviews);
        TruncateOwned(s.treatmentSchedules, schedules);
        TruncateOwned(s.diagnostics, diagnostics);
    }

    // These shared pointers keep the scenes alive while the reader works, so Restore can hand them
    // back even after the study has let go of them.
    std::vector<std::shared_ptr<Mivo::Geometry::Geometry>> geometries;
    std::shared_ptr<Mivo::Geometry::Geometry> current;
    int32_t active;
    std::wstring fileName;
    uint8_t loaded;
    uint8_t modified;
    uint8_t savedToFile;
    std::vector<std::wstring> saveHistory;
    // Lengths of the study's record lists, not copies; they mean something only as long as the
    // older records keep their places at the front.
    size_t interviews;
    size_t doctorInterviews;
    size_t schedules;
    size_t diagnostics;
};

} // namespace

// ---------------------------------------------------------------- the layout

QWidget* MainWindow::CreateSuperimpositionViewLayout()
{
    auto* layout = new SuperimpositionViewWidget();
    layout->SetActive(false);
    connect(layout, &BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    connect(layout, &SuperimpositionViewWidget::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
    // The scene's pair check reports through the window; the window takes its report back
    // when it goes, so that no later check reaches a deleted window.
    if (!Mivo::Geometry::SceneSuperimposition::superimpositionMessageSink) {
        // The sink is static and shared by the whole program: the first window that builds this
        // layout supplies it, and a later window leaves it alone while it is set.
        Mivo::Geometry::SceneSuperimposition::superimpositionMessageSink = [this](const QString& title,
                                                                      const QString& text) {
            QMessageBox::information(this, title, text);
        };
        connect(this, &QObject::destroyed,
                [] { Mivo::Geometry::SceneSuperimposition::superimpositionMessageSink = nullptr; });
    }
    return layout;
}

void MainWindow::SuperimpositionViewActionTriggered()
{
    // One undo step, like every other layout switch.
    if (auto* layout = qobject_cast<SuperimpositionViewWidget*>(GetLayoutWidget(SuperimpositionViewIndex)))
        SwitchLayoutWithUndo(layout);
}

// ---------------------------------------------------------------- comparison loads

Study* MainWindow::LoadComparisonPartner(bool studyFiles)
{
    // Returns a study that the caller owns and must delete. Null means that the user cancelled,
    // memory ran out or the load failed; in the last two cases a message is shown, so the caller
    // can return silently.
    const QString caption = studyFiles ? tr("Load study file") : tr("Open model file");
    const QString filter = studyFiles ? tr("Study files (*.mvs)") : tr("Model files (*.qel *.mvd)");
    const QString file = QFileDialog::getOpenFileName(
        this, caption, QString::fromStdWString(ComparisonSettings().GetOpenPath()), filter);
    if (file.isEmpty())
        return nullptr;
    StoreWorkingDirectory(file);
    // The nothrow form gives null instead of an exception, which the check below relies on.
    Study* partner = new (std::nothrow) Study(false);
    if (!partner) {
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return nullptr;
    }
    // The two kinds of file differ in the preparation of the study and in the context handed to
    // the worker; both report through this flag.
    bool loaded;
    if (studyFiles) {
        // Pictures of the volume are not needed for a comparison; older geometry records keep
        // their stored normals.
        partner->SetSkipSlices();
        partner->SetOldObjectFlag();
        partner->SetStudyFile(file.toStdWString(), this);
        loaded = RunLoad(partner, tr("Loading study file"), ContextHandOver::MoveContext,
                         tr("Error during loading study file"));
    } else {
        partner->SetModelFile(file.toStdWString(), this);
        loaded = RunLoad(partner, tr("Loading model file"), ContextHandOver::None,
                         tr("Error during loading model file"));
    }
    if (!loaded) {
        // The half-loaded study is still owned here, so it has to go before null is returned.
        delete partner;
        return nullptr;
    }
    return partner;
}

void MainWindow::RunComparison(bool studyFiles)
{
    if (studyFiles)
        ComparisonSettings().Save();
    // The comparison replaces the open study: unsaved changes are asked about first.
    if (!MaybeSaveModifiedStudy())
        return;
    // An ordinary open study is one side of the comparison and one file is enough. With no study
    // open, or with a comparison open, both sides come from files and the user is asked twice.
    const bool twoFiles = !study || study->comparison;
    Study* first = LoadComparisonPartner(studyFiles);
    if (!first)
        return;
    Study* second = nullptr;
    if (twoFiles) {
        second = LoadComparisonPartner(studyFiles);
        if (!second) {
            // Cancelling the second choice cancels the whole comparison: the first partner is
            // released and the open study stays.
            delete first;
            return;
        }
        if (studyFiles)
            PrepareViewsForStudy(second);
    }
    // Starts with built false, so a failed allocation and a failed build end in the same error
    // branch below.
    Study* compared = new (std::nothrow) Study(false);
    bool built = false;
    if (compared)
        built = twoFiles ? compared->CreateComparisonStudy(*first, *second)
                         : compared->CreateComparisonStudy(*study, *first);
    // The partners are released whether or not the build succeeded, so the comparison study must
    // not depend on them afterwards. When one file was enough, second is null and deleting it does
    // nothing.
    delete first;
    delete second;
    if (!built) {
        delete compared;
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    // The open study is replaced only at this point; the returns above leave it in place.
    SetStudy(compared, true);
    UpdateModelSetMenus();
}

void MainWindow::LoadMIVOFileForComparisonActionTriggered()
{
    RunComparison(false);
}

void MainWindow::OpenStudyForComparisonActionTriggered()
{
    RunComparison(true);
}

// ---------------------------------------------------------------- further model sets

void MainWindow::OpenNextModelActionTriggered()
{
    // With no study there is nothing to add to, so the command becomes an ordinary model load.
    if (!study) {
        LoadMIVOFileActionTriggered();
        return;
    }
    // A study with 9 model sets may still get a tenth; with 10 the command stops before asking
    // anything.
    if (study->GetGeometryCount() >= 10) {
        QMessageBox::critical(nullptr, tr("Error!"), tr("You can not add more models to this case"));
        return;
    }
    auto* question = new HowAddNewModelDialog(this);
    // The answer is kept in onlyModelChoice because the load happens later, in step 2. Any answer
    // other than the two choices ends the command and leaves the earlier choice as it was.
    const int answer = question->exec();
    delete question;
    if (answer == HowAddNewModelDialog::OnlyModelResult)
        onlyModelChoice = true;
    else if (answer == HowAddNewModelDialog::MergeResult)
        onlyModelChoice = false;
    else
        return;

    QFileDialog* dialog = PrepareFileDialog(openNextModelDialog, SLOT(OpenNextModelActionTriggeredStep2()));
    dialog->setWindowTitle(tr("Load model file"));
    dialog->setNameFilter(tr("Model files (*.qel *.mvd)"));
    dialog->setDefaultSuffix(QStringLiteral("qel"));
    dialog->setDirectory(QString::fromStdWString(ComparisonSettings().GetOpenPath()));
    // open returns at once; the work goes on in step 2 when the user accepts the file.
    dialog->open();
}

// Loads into target on a worker thread and tells whether it succeeded. The target stays the
// caller's on failure too: one caller deletes it, the other restores it from a snapshot.
bool MainWindow::RunLoadWithFlag(Study* target, bool flag, const QString& failureText)
{
    GetProgressDialog()->setLabelText(tr("Loading study file"));
    if (loadStudyThread) {
        // A QThread must not be destroyed while it runs, so the worker of an earlier load is
        // waited for before it is deleted.
        loadStudyThread->wait();
        delete loadStudyThread;
        loadStudyThread = nullptr;
    }
    loadStudyThread = new (std::nothrow) MainWindowThreadLoadStudy(this, target, flag);
    if (!loadStudyThread) {
        ShowCriticalMessage(tr("Memory error"), tr("Error during memory allocation"));
        return false;
    }
    // The stack size has an effect only if set before the thread starts; 0 keeps the platform's
    // default.
    if (workerStackSize != 0)
        loadStudyThread->setStackSize(workerStackSize);
    // An append passes the open study, whose flag still stands from its earlier load. Without this
    // reset a failed append could pass the IsLoaded check below.
    target->loaded = 0;
    RunWorkerBehindDialog(loadStudyThread, ContextHandOver::DrawingOff);
    UpdateRecentModelActions();
    if (target->IsLoaded())
        return true;
    ShowCriticalMessage(tr("Loading error"), failureText);
    return false;
}

// Goes one of two ways. A study still marked as a new model is replaced by a freshly loaded one
// that takes over its patient records; any other study gets the model appended in place and is put
// back if that fails.
void MainWindow::OpenNextModelActionTriggeredStep2()
{
    const QString file = FirstSelectedFile(openNextModelDialog);
    if (file.isEmpty() || !study)
        return;
    StoreWorkingDirectory(file);

    if (study->IsNewModel()) {
        Study* loaded = new (std::nothrow) Study(false);
        if (!loaded) {
            ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
            return;
        }
        // The new study takes the open study's file name before the load begins.
        loaded->fileName = study->fileName;
        loaded->SetModelFile(file.toStdWString(), this);
        if (!RunLoadWithFlag(loaded, onlyModelChoice, tr("Error during loading study file"))) {
            // The open study has not been touched yet, so dropping the new one is enough.
            delete loaded;
            return;
        }
        PrepareViewsForStudy(study);
        // The patient records typed into the empty study go with the loaded model.
        std::swap(loaded->personalInformation, study->personalInformation);
        // The lists hold raw pointers that their study owns. Swapping, unlike copying, leaves each
        // record with one owner, and what the loaded file brought goes with the old study.
        std::swap(loaded->interviews, study->interviews);
        std::swap(loaded->doctorInterviews, study->doctorInterviews);
        std::swap(loaded->treatmentSchedules, study->treatmentSchedules);
        std::swap(loaded->diagnostics, study->diagnostics);
        // With the mark cleared, the next added model takes the append branch.
        loaded->SetNewModel(false);
        // This points into the study about to be replaced, so the name has to be taken over before
        // SetStudy below.
        Mivo::Geometry::Geometry* emptyScene = study->GetActiveGeometry();
        if (Mivo::Geometry::Geometry* scene = loaded->GetActiveGeometry())
            if (emptyScene)
                scene->GetParameters().name = emptyScene->GetName();
        SetStudy(loaded, true);
    } else {
        // Taken before SetModelFile, since that call and the load after it already change the
        // study.
        const AppendSnapshot before(*study);
        study->SetModelFile(file.toStdWString(), this);
        if (!RunLoadWithFlag(study, onlyModelChoice, tr("Error during loading study file"))) {
            // A failed append leaves the study as it was before.
            before.Restore(*study);
            // The menus, actions and views are refreshed here because this return skips the
            // refresh at the end of the method.
            UpdateModelSetMenus();
            UpdateActions();
            RepaintViews();
            return;
        }
        PrepareViewsForStudy(study);
        // The appended set is the last one: after a study grows from 3 to 4 sets, index 3 gets the
        // name of the chosen file. An empty study is passed over.
        const int count = study->GetGeometryCount();
        if (Mivo::Geometry::Geometry* last = count > 0 ? study->GetGeometry(count - 1) : nullptr)
            last->GetParameters().name = Mivo::Utils::ExtractFileName(file.toStdWString());
        OnObjectsChanged();
        RepaintViews();
    }
    // Both ways meet here, after the study was replaced or extended.
    UpdateModelSetMenus();
    UpdateActions();
    RefreshPicturesPanel();
}

// ---------------------------------------------------------------- superimposition of two model sets

void MainWindow::SuperImposeModelsActionTriggered()
{
    // The dialog is made once and reused, with one connection to step 2, so accepting it runs that
    // step once.
    if (!chooseModelDialog) {
        chooseModelDialog = new ChooseModelForSuperimpositionDialog(study, this);
        connect(chooseModelDialog, SIGNAL(accepted()), this, SLOT(SuperImposeModelsActionTriggeredStep2()));
    }
    // The open study may have changed since the dialog was made, so it is handed over at each use.
    static_cast<ChooseModelForSuperimpositionDialog*>(chooseModelDialog)->SetStudy(study);
    chooseModelDialog->setModal(true);
    chooseModelDialog->open();
}

// Sets the user's study U aside and opens the superimposition S. From study = U and
// firstComparedStudy = null, the swap gives null and U, and SetStudy then makes S the open study.
// Cancelling brings U back from firstComparedStudy.
void MainWindow::SuperImposeModelsActionTriggeredStep2()
{
    auto* dialog = static_cast<ChooseModelForSuperimpositionDialog*>(chooseModelDialog);
    if (!dialog || !study)
        return;
    Study* superimposed = new (std::nothrow) Study(false);
    if (!superimposed) {
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    if (!superimposed->CreateSuperimposition(study->GetGeometry(dialog->GetFirstIndex()),
                                             study->GetGeometry(dialog->GetSecondIndex()))) {
        // The slots have not been touched yet, so after a failure the user's study is still the
        // open one.
        delete superimposed;
        ShowCriticalMessage(tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    // The user's study is set aside unchanged; what the set-aside slot held before takes the
    // open slot and goes when the superimposition study is installed.
    std::swap(study, firstComparedStudy);
    delete secondComparedStudy;
    // This may be null when memory is short; the cancel command deletes it, which null allows.
    secondComparedStudy = new (std::nothrow) Study(true);
    SetStudy(superimposed, true);
    UpdateModelSetMenus();
}

void MainWindow::CancelSuperImposeModelsActionTriggered()
{
    Study* user = firstComparedStudy;
    // A study in this slot is the sign that there is something to return to; without one the
    // command does nothing.
    if (!user)
        return;
    // The slot is emptied before the study is installed, so that the same study is not held in two
    // places.
    firstComparedStudy = nullptr;
    delete secondComparedStudy;
    secondComparedStudy = nullptr;
    // Installing the user's study releases the superimposition study.
    SetStudy(user, false);
    UpdateModelSetMenus();
}

// ---------------------------------------------------------------- semi-professional batch

QStringList MainWindow::RunSemiProBatch(const QStringList& files,
                                        const std::function<void(const QString&, const QString&)>& job)
{
    Mivo::Components::ProgressDialog* progress = GetProgressDialog();
    progress->setLabelText(tr("Preparing semi-pro models..."));
    // The batch lives on this stack frame, so the method must not return before its jobs are done;
    // the loop and waitForFinished below see to that.
    SemiProBatch batch;
    QFuture<void> future = batch.Launch(files, job);
    if (!batchFutureWatcher)
        batchFutureWatcher = new QFutureWatcher<void>(this);
    // The watcher leaves its previous future and drives the dialog from this one.
    batchFutureWatcher->disconnect(progress);
    // The connections are made anew after the disconnect above; without it a second batch would
    // drive the dialog twice for each report.
    connect(batchFutureWatcher, &QFutureWatcher<void>::progressRangeChanged, progress,
            &QProgressDialog::setRange);
    connect(batchFutureWatcher, &QFutureWatcher<void>::progressValueChanged, progress,
            &QProgressDialog::setValue);
    connect(batchFutureWatcher, &QFutureWatcher<void>::finished, progress, &QProgressDialog::reset);
    // Set after the connections, so that the reports of a quick or already finished batch are not
    // missed.
    batchFutureWatcher->setFuture(future);
    // Shown modal while the GUI thread keeps processing the watcher's queued reports; a
    // nested exec() could miss a hide that comes while the dialog is still being shown.
    if (!future.isFinished())
        progress->show();
    // The GUI thread waits here but stays responsive: processEvents delivers the watcher's reports
    // to the dialog, and the short sleep keeps the loop from using a whole processor core.
    while (!future.isFinished()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    future.waitForFinished();
    // Delivers reports still queued when the loop ended, so that they do not reach the dialog
    // after the reset below.
    QCoreApplication::processEvents();
    // Closes the dialog even if the finished report was handled before it was shown.
    progress->reset();
    // Undo steps recorded before the batch are dropped, and the actions are refreshed after that
    // so that they see the empty history.
    Mivo::History::HistoryManager::Instance().Clear();
    UpdateActions();
    // Read after the jobs have ended, when the list can no longer grow.
    return batch.Skipped();
}
