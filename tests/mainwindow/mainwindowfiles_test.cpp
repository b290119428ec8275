// Opening, saving and installing studies in the main window: save as, reopening from the
// file dialog and the recent list, a damaged file, the question before a modified study
// is dropped, "New", the model-set menu, the batch check and the disc start.
#include "applicationsettings/applicationsettings.h"
#include "mainwindow/filedialogdriver.h"
#include "components/dialogs/progressdialog.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startuputils.h"
#include "math/md5.h"
#include "modalwatcher.h"
#include "settingsinstance.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::Geometry;
using Mivo::Studies::Study;

using MainWindowTest::Settings;

namespace {

// Imports a generated jaw as the jaw model of the given jaw (0 upper, 1 lower).
bool ImportJaw(Geometry& scene, const QString& file, int jaw, const wchar_t* name)
{
    // Locals are destroyed in reverse order, so options, whose address the importer receives,
    // outlives the importer.
    Mivo::Geometry::Importers::MeshImportSettings options;
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), nullptr, &scene,
                                                                            &options);
    if (!importer)
        return false;
    std::vector<Mivo::Geometry::GeometryObject*> objects = importer->Import();
    // The callers rely on one jaw per file: an empty result or several objects counts as a failed
    // import, and nothing is added to the scene.
    if (objects.size() != 1)
        return false;
    // The jaw number goes into the bits above the low sixteen, which stay zero: upper gives 0,
    // lower gives 1 << 16 = 65536. ModelChecksum hashes type codes, so a jaw that changed sides
    // would change the digest.
    objects[0]->SetTypeCode(jaw << 16);
    objects[0]->GetParameters().name = name;
    scene.AppendGeometryObject(objects[0]);
    return true;
}

// A study of the two generated jaws, not yet saved anywhere.
Study* MakeJawStudy()
{
    auto* study = new Study(false);
    // This is a second reference, dropped on return; the study holds its own and keeps the model
    // set alive.
    std::shared_ptr<Geometry> scene = study->CreateGeometry();
    scene->GetParameters().name = L"Jaws";
    const bool upper = ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")), 0, L"Maxilla");
    const bool lower = ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")), 1, L"Mandible");
    // Both imports have already run here, so a failure of the first does not skip the second.
    // EXPECT is needed because the ASSERT macros return without a value and cannot be used in a
    // function that returns a pointer.
    EXPECT_TRUE(upper && lower);
    return study;
}

// The digest of the models' meshes: type codes, triangles and vertex positions.
QString ModelChecksum(Study* study)
{
    Mivo::Math::MD5 md5;
    Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    // No study or no active model set gives an empty string, not the digest of nothing. Two empty
    // strings compare equal, so a test that compares checksums should first know that its
    // reference is not empty.
    if (!scene)
        return QString();
    for (const Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects()) {
        md5.UpdateInt(object->GetType());
        const auto* faces = object->GetFaces();
        for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
            // The three indices are copied into a packed array so that just these twelve bytes are
            // hashed, whatever else a face record holds.
            const uint32_t corners[3] = {faces[i].a, faces[i].b, faces[i].c};
            md5.Update(corners, sizeof(corners));
        }
        // Only positions are hashed, byte for byte and in index order. Reordered vertices or a
        // change in the last bit of a coordinate give another digest, while other vertex data has
        // no influence.
        const auto* vertices = object->GetVertices();
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
            md5.Update(&vertices[i].position, sizeof(vertices[i].position));
    }
    unsigned char digest[16];
    md5.Final(digest);
    // The length is given explicitly because a digest may contain zero bytes. Sixteen bytes become
    // 32 upper-case hex digits.
    return QByteArray(reinterpret_cast<const char*>(digest), 16).toHex().toUpper();
}

// The file dialog the window has just opened.
QFileDialog* OpenFileDialog(MainWindow& window)
{
    // The search covers all descendants of the window. Dialogs hidden after earlier use may still
    // be among them, so visibility decides which one counts as open.
    for (QFileDialog* dialog : window.findChildren<QFileDialog*>())
        if (dialog->isVisible())
            return dialog;
    // Tests also use the null result as proof that an action opened no dialog.
    return nullptr;
}

// Chooses path in the open file dialog and accepts it (which runs the second step).
bool ChooseInFileDialog(MainWindow& window, const QString& path)
{
    QFileDialog* dialog = OpenFileDialog(window);
    if (!dialog)
        return false;
    // The selection has to be in place before accept, which acts on it.
    MainWindowTest::SelectFile(dialog, path);
    // QFileDialog declares accept as protected, while it is public in QDialog. The call through
    // the base is virtual, so the file dialog's override still runs.
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own check of the name
    // Work that accepting has queued gets its turn before the caller checks the outcome. The true
    // returned below says only that a dialog was open, not that the load or save succeeded.
    QCoreApplication::processEvents();
    return true;
}

// Builds the handler a ModalWatcher runs on a modal window. The message box must contain the
// requested button, since button() returns null otherwise. Any other kind of window is closed, so
// that it cannot hold up the test.
std::function<void(QWidget*)> Click(QMessageBox::StandardButton button)
{
    // The button is captured by value because the handler is called after this function has
    // returned.
    return [button](QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            box->button(button)->click();
        else
            widget->close();
    };
}

// The test framework builds a new fixture for each test, so every test has its own window and its
// own empty folder. Both members are constructed before SetUp runs.
class FilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Settings().disableUpdate = true;
        // A fatal failure in SetUp skips the test body, so no test runs with paths into a folder
        // that could not be created.
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // A test stopped by a failed ASSERT can leave its dialog open. TearDown runs in that case
        // too and hides it before the window is destroyed.
        for (QFileDialog* dialog : window.findChildren<QFileDialog*>())
            dialog->hide();
        // The disc test's probe refers to local variables of that test, so it must not stay
        // installed once the test has ended.
        Mivo::Startup::SetDiscProbe(QString(), nullptr);
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Installs the jaw study and saves it as name through the save-as dialog.
    void SaveJawsAs(const QString& name)
    {
        window.SetStudy(MakeJawStudy(), true);
        window.SaveStudyAsActionTriggered();
        // ASSERT leaves only this helper, and the calling test carries on. Tests that depend on
        // the saved file therefore do well to check for it themselves, as the first one does.
        ASSERT_TRUE(ChooseInFileDialog(window, Path(name)));
    }

    // Declared before the window so that it is destroyed after it: the folder and its files are
    // still there while the window shuts down.
    QTemporaryDir dir;
    MainWindow window;
};

} // namespace

// Follows one study through a whole round trip: save under a foreign extension, replace it with a
// new study, then reopen it and compare the digests.
TEST_F(FilesTest, SavedAsStlBecomesQelAndReopensWithTitleRecentEntryAndSameModels)
{
    SaveJawsAs(QStringLiteral("out.stl"));
    const QString saved = Path(QStringLiteral("out.qel"));
    ASSERT_TRUE(QFile::exists(saved));
    // The typed extension is replaced, not added to: out.stl gives out.qel, with no file under the
    // typed name and no .save file left beside the result.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("out.stl"))));
    EXPECT_FALSE(QFile::exists(saved + QStringLiteral(".save")));
    // The title names the file as opening it does: without its extension.
    EXPECT_EQ(window.windowTitle(), window.GetBaseTitle() + QStringLiteral(" out"));
    EXPECT_EQ(QString::fromStdWString(window.GetStudy()->fileName), saved);
    const QString checksum = ModelChecksum(window.GetStudy());
    // Without this check the comparison after reopening could succeed on two empty strings.
    ASSERT_FALSE(checksum.isEmpty());

    window.NewModelFileActionTrigered(); // the saved study has nothing unsaved: no question
    ASSERT_NE(window.GetStudy(), nullptr);
    // The jaw study has been replaced by now, so the checks after reopening cannot be met by the
    // study that was saved.
    EXPECT_EQ(window.GetStudy()->GetGeometryCount(), 1);

    window.LoadMIVOFileActionTriggered();
    QFileDialog* dialog = OpenFileDialog(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open model file"));
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Model files (*.qel *.mvd)")});
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("qel"));
    ASSERT_TRUE(ChooseInFileDialog(window, saved));

    Study* reopened = window.GetStudy();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(QString::fromStdWString(reopened->fileName), saved);
    EXPECT_EQ(window.windowTitle(), window.GetBaseTitle() + QStringLiteral(" out"));
    // Entry 0 is the most recent file.
    EXPECT_EQ(Settings().GetLastOpenedModel(0), saved);
    EXPECT_EQ(window.GetFileAction("lastOpenedModel0Action")->text(), saved);
    EXPECT_TRUE(window.GetFileAction("lastOpenedModel0Action")->isVisible());
    // Equal digests mean that type codes, triangles and positions came back from the file bit for
    // bit.
    EXPECT_EQ(ModelChecksum(reopened), checksum);
    // Both sides are normalised, so a trailing or doubled separator does not count as a
    // difference.
    EXPECT_EQ(QDir::cleanPath(Settings().workingDirectory), QDir::cleanPath(dir.path()));
    // Opened as a model file: the model sets of the arrangement, the jaws active.
    EXPECT_EQ(window.GetModelSetComboBox()->count(), reopened->GetGeometryCount());
    // Only the end is compared, because the text starts with a letter that depends on the model
    // set's position.
    EXPECT_TRUE(window.GetModelSetComboBox()->currentText().endsWith(QStringLiteral(" - Jaws")));
    EXPECT_FALSE(window.GetProgressDialog()->isVisible());
}

TEST_F(FilesTest, DamagedOrMissingFilesReportTheLoadingErrorAndKeepTheOpenStudy)
{
    SaveJawsAs(QStringLiteral("whole.qel"));
    const QByteArray bytes = TestUtil::ReadAll(Path(QStringLiteral("whole.qel")));
    // Makes sure the two damaged files differ in kind: half of at least 1001 bytes is 500 or more,
    // well beyond the six bytes kept in the other.
    ASSERT_GT(bytes.size(), 1000);
    ASSERT_TRUE(TestUtil::WriteAll(Path(QStringLiteral("cut.qel")), bytes.left(bytes.size() / 2)));
    ASSERT_TRUE(TestUtil::WriteAll(Path(QStringLiteral("header.qel")), bytes.left(6)));

    Study* open = window.GetStudy();
    const QString title = window.windowTitle();
    const QString checksum = ModelChecksum(open);
    // The first two files exist but are truncated, and the third was never written. All three must
    // fail in the same way.
    for (const char* name : {"cut.qel", "header.qel", "missing.qel"}) {
        // The watcher has to exist before the load, because the error box is modal and the call
        // would otherwise wait for someone to answer it. A new one for each file keeps the answers
        // apart.
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        EXPECT_FALSE(window.LoadModelFile(Path(QLatin1String(name)).toStdWString(), false, false)) << name;
        EXPECT_TRUE(watcher.Seen()) << name;
        EXPECT_EQ(watcher.Title(), QStringLiteral("Loading error")) << name;
        EXPECT_EQ(watcher.Text(), QStringLiteral("Error during loading model file")) << name;
        EXPECT_EQ(window.GetStudy(), open) << name;
        EXPECT_EQ(window.windowTitle(), title) << name;
        // The same pointer alone would not reveal a load that had altered the open study in place,
        // so its content is compared as well.
        EXPECT_EQ(ModelChecksum(window.GetStudy()), checksum) << name;
        EXPECT_FALSE(window.GetProgressDialog()->isVisible()) << name;
    }

    // A study file that cannot be read, from the study dialog.
    window.OpenStudyActionTriggered();
    ASSERT_NE(OpenFileDialog(window), nullptr);
    EXPECT_EQ(OpenFileDialog(window)->windowTitle(), QStringLiteral("Load study file"));
    {
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        // The helper returns true although the load fails, since it reports only that the dialog
        // was there to accept.
        ASSERT_TRUE(ChooseInFileDialog(window, Path(QStringLiteral("cut.qel"))));
        EXPECT_EQ(watcher.Title(), QStringLiteral("Loading error"));
        EXPECT_EQ(watcher.Text(), QStringLiteral("Error during loading study file"));
    }
    EXPECT_EQ(window.GetStudy(), open);

    // A recent entry whose file has gone.
    QFile::remove(Path(QStringLiteral("whole.qel")));
    // The path goes into the settings directly, without a load, so the menu action does not know
    // it until the entries are refreshed.
    Settings().AddLastOpenedModel(Path(QStringLiteral("whole.qel")));
    {
        // A failed load refreshes the recent entries too.
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        window.LoadModelFile(Path(QStringLiteral("header.qel")).toStdWString(), false, false);
    }
    {
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        window.GetFileAction("lastOpenedModel0Action")->trigger();
        EXPECT_EQ(watcher.Text(), QStringLiteral("Error during loading model file"));
    }
    EXPECT_EQ(window.GetStudy(), open);
}

TEST_F(FilesTest, AReadOnlyLaboratoryModelStaysOutOfTheRecentList)
{
    SaveJawsAs(QStringLiteral("lab.qel"));
    // This file is never created. Its path only has to hold the first place, so that a newly
    // listed model would visibly push it down.
    Settings().AddLastOpenedModel(Path(QStringLiteral("other.qel")));
    ASSERT_TRUE(window.LoadModelFile(Path(QStringLiteral("lab.qel")).toStdWString(), true, false));
    EXPECT_TRUE(window.GetStudy()->IsReadOnly());
    EXPECT_EQ(Settings().GetLastOpenedModel(0), Path(QStringLiteral("other.qel")));

    // The same file is loaded with the two flags swapped: marked as coming from the server but not
    // read-only, it does enter the list and takes place 0.
    ASSERT_TRUE(window.LoadModelFile(Path(QStringLiteral("lab.qel")).toStdWString(), false, true));
    EXPECT_TRUE(window.GetStudy()->IsFromServer());
    EXPECT_EQ(Settings().GetLastOpenedModel(0), Path(QStringLiteral("lab.qel")));
}

TEST_F(FilesTest, ModifiedStudyAsksBeforeOpenNewCloseAndExitAndCancelKeepsEverything)
{
    SaveJawsAs(QStringLiteral("kept.qel"));
    Study* open = window.GetStudy();
    // Saving has just cleared the modified state, and without it none of the actions would ask.
    open->SetModified();

    using Trigger = void (MainWindow::*)();
    // The five actions share one signature, so one loop can check them through member pointers.
    // The study stays modified after each Cancel, which is what makes the next action ask again.
    for (Trigger trigger : {&MainWindow::LoadMIVOFileActionTriggered, &MainWindow::OpenStudyActionTriggered,
                            &MainWindow::NewModelFileActionTrigered, &MainWindow::CloseStudyActionTriggered,
                            &MainWindow::ExitActionTriggered}) {
        ModalWatcher watcher(Click(QMessageBox::Cancel));
        (window.*trigger)();
        EXPECT_TRUE(watcher.Seen());
        EXPECT_EQ(watcher.Title(), QStringLiteral("Question"));
        // Cancel ends the action before its file dialog appears.
        EXPECT_EQ(OpenFileDialog(window), nullptr);
        EXPECT_EQ(window.GetStudy(), open);
        EXPECT_TRUE(open->IsModified());
    }

    // Discard: the dialog opens and the study is only replaced by a successful load.
    {
        ModalWatcher watcher(Click(QMessageBox::Discard));
        window.LoadMIVOFileActionTriggered();
        EXPECT_TRUE(watcher.Seen());
    }
    ASSERT_NE(OpenFileDialog(window), nullptr);
    OpenFileDialog(window)->reject();
    // Discarding did not clear the modified state either: the next attempt to open a file asks
    // once more, and the Save case below depends on that.
    EXPECT_EQ(window.GetStudy(), open);

    // Save: the study is written to its own file first, then the dialog opens.
    const QByteArray before = TestUtil::ReadAll(Path(QStringLiteral("kept.qel")));
    {
        ModalWatcher watcher(Click(QMessageBox::Save));
        window.LoadMIVOFileActionTriggered();
        EXPECT_TRUE(watcher.Seen());
    }
    EXPECT_FALSE(open->IsModified());
    EXPECT_NE(TestUtil::ReadAll(Path(QStringLiteral("kept.qel"))), before); // a new save stamp
    ASSERT_NE(OpenFileDialog(window), nullptr);
    OpenFileDialog(window)->reject();

    // Nothing unsaved: Close asks nothing and leaves no study, only the base title.
    window.CloseStudyActionTriggered();
    EXPECT_EQ(window.GetStudy(), nullptr);
    EXPECT_EQ(window.windowTitle(), window.GetBaseTitle());
}

TEST_F(FilesTest, CtrlSSavesTheStudyToItsOwnFile)
{
    SaveJawsAs(QStringLiteral("own.qel"));
    QAction* save = window.GetFileAction("saveStudyAction");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));

    const QString file = Path(QStringLiteral("own.qel"));
    // With the old file gone, its presence after the shortcut's action proves that this save wrote
    // it.
    QFile::remove(file);
    window.GetStudy()->SetModified();
    save->trigger();
    EXPECT_EQ(OpenFileDialog(window), nullptr); // no dialog for a study with a file
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(window.GetStudy()->IsModified());
    EXPECT_TRUE(window.GetStudy()->IsSaved());

    // A study without a file asks for one.
    window.SetStudy(MakeJawStudy(), true);
    save->trigger();
    QFileDialog* dialog = OpenFileDialog(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save model file as"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->reject();
}

TEST_F(FilesTest, SaveAsProposesAnOlderModelsNameWithoutItsExtensionAndAFailedSaveKeepsTheTitle)
{
    Study* study = MakeJawStudy();
    // The name is set before the study is installed, and no such file exists on disk: the proposal
    // is made from the name alone, old.mvd becoming old.qel in the same folder.
    study->fileName = Path(QStringLiteral("old.mvd")).toStdWString();
    window.SetStudy(study, true);
    window.SaveStudyAsActionTriggered();
    QFileDialog* dialog = OpenFileDialog(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->selectedFiles().value(0), Path(QStringLiteral("old.qel")));
    dialog->reject();

    const QString title = window.windowTitle();
    window.SaveStudyAsActionTriggered();
    // Created once the save dialog is open and before it is accepted, because accepting is what
    // brings up the error box.
    ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
    ASSERT_TRUE(ChooseInFileDialog(window, Path(QStringLiteral("no/such/folder/x.qel"))));
    EXPECT_EQ(watcher.Title(), QStringLiteral("Saving error"));
    EXPECT_EQ(watcher.Text(), QStringLiteral("Error during saving model file"));
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_FALSE(window.GetStudy()->IsSaved());
}

TEST_F(FilesTest, LoadsAndSavesWhoseWorkerCannotStartAreFailures)
{
    SaveJawsAs(QStringLiteral("first.qel"));
    Study* open = window.GetStudy();
    window.SetWorkerStackSize(1); // the system refuses such a thread
    {
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        // The file is intact, so the failure can only come from the worker that did not start.
        EXPECT_FALSE(window.LoadModelFile(Path(QStringLiteral("first.qel")).toStdWString(), false, false));
        EXPECT_EQ(watcher.Title(), QStringLiteral("Loading error"));
    }
    EXPECT_EQ(window.GetStudy(), open);
    {
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        window.SaveStudyAsActionTriggered();
        ASSERT_TRUE(ChooseInFileDialog(window, Path(QStringLiteral("second.qel"))));
        EXPECT_EQ(watcher.Title(), QStringLiteral("Saving error"));
    }
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("second.qel"))));
    // The study had been saved as first.qel, yet after the failed attempt it no longer counts as
    // saved.
    EXPECT_FALSE(open->IsSaved());
    window.SetWorkerStackSize(0);
}

TEST_F(FilesTest, NewFileInstallsAnEmptyNamedModelSet)
{
    window.NewModelFileActionTrigered();
    Study* created = window.GetStudy();
    ASSERT_NE(created, nullptr);
    ASSERT_EQ(created->GetGeometryCount(), 1);
    EXPECT_EQ(QString::fromStdWString(created->GetGeometry(0)->GetName()), QStringLiteral("New model"));
    EXPECT_TRUE(created->IsNewModel());
    // Installing the study attaches one observer to it.
    EXPECT_EQ(created->GetObservers().size(), 1u);
    EXPECT_EQ(window.GetModelSetComboBox()->itemText(0), QStringLiteral("A - New model"));

    // An empty new study has nothing to lose: a second "New" replaces it without a question.
    window.NewModelFileActionTrigered();
    // Only the presence of a study is checked: the new one may get the address of the deleted one,
    // so comparing pointers would prove nothing. No watcher is set up, as no question may appear
    // here.
    EXPECT_NE(window.GetStudy(), nullptr);
}

TEST_F(FilesTest, SetStudyDetachesDeletesAndTitlesAndListsTheModelSets)
{
    Study* study = MakeJawStudy();
    study->fileName = L"/data/patient.2024.qel";
    // A weak pointer follows the model set's lifetime without extending it.
    std::weak_ptr<Geometry> first = study->GetGeometryShared(0);
    // The gap shows that the menu skips empty places but keeps the numbering: the set at index 2
    // is listed in row 1, with the letter C and item data 2.
    study->geometries.push_back(nullptr); // index 1 holds no model set
    std::shared_ptr<Geometry> third = study->CreateGeometry();
    third->GetParameters().name = L"Setup";
    study->GetActiveGeometry()->initialNamedMatrix = 3;
    third->GetParameters().colourMapMode = 1;

    window.SetStudy(study, true);
    EXPECT_EQ(window.GetStudy(), study);
    // Only the extension goes: a dot inside the name keeps the whole name.
    EXPECT_EQ(window.windowTitle(), window.GetBaseTitle() + QStringLiteral(" patient.2024"));
    EXPECT_EQ(study->GetObservers().size(), 1u);
    // Installing a study resets view state that came with it: the initial matrix goes from 3 to
    // 1000, and the colour map mode of the inactive set from 1 to 0.
    EXPECT_EQ(study->GetActiveGeometry()->initialNamedMatrix, 1000);
    EXPECT_EQ(third->GetParameters().colourMapMode, 0);
    QComboBox* combo = window.GetModelSetComboBox();
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("A - Jaws"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("C - Setup"));
    EXPECT_EQ(combo->itemData(1).toInt(), 2);
    EXPECT_EQ(combo->currentIndex(), 0);

    // Choosing a model set from the menu makes it active.
    QAction choice(QStringLiteral("C - Setup"), nullptr);
    // The action carries the model set's index, 2, and not its row in the menu, which is 1.
    choice.setData(2);
    window.GeometryIndexChanged(&choice);
    EXPECT_EQ(study->GetActiveGeometryIndex(), 2);
    // A null action is ignored and the active set stays as it was.
    window.GeometryIndexChanged(nullptr);
    EXPECT_EQ(study->GetActiveGeometryIndex(), 2);

    // Gives the history an entry, so that removing the study has something to clear.
    Mivo::History::HistoryManager::Instance().AddSet(new Mivo::History::HistorySet());
    window.SetStudy(nullptr, true);
    EXPECT_EQ(window.GetStudy(), nullptr);
    // The first set is the one to watch, because the local variable third still holds a reference
    // to the other and keeps it alive.
    EXPECT_TRUE(first.expired()); // the study and its model sets are gone
    EXPECT_FALSE(Mivo::History::HistoryManager::Instance().CanUndo());
    EXPECT_EQ(window.windowTitle(), window.GetBaseTitle());
    EXPECT_EQ(combo->count(), 0);
}

TEST_F(FilesTest, BatchCheckReportsFinishedOrImpossibleSegmentation)
{
    // A null warning means that no box may appear. Of the four stages only 2 asks for
    // segmentation: 0 is reported as impossible, 4 and 5 as finished.
    struct Case
    {
        int stage;
        bool needed;
        const char* warning;
    } cases[] = {
        {0, false, "%1: automatic segmentation is not possible.\nTry manually define teeth contours."},
        {2, true, nullptr},
        {5, false, "%1: teeth segmentation is finished!"},
        {4, false, "%1: teeth segmentation is finished!"},
    };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("stage%1.qel").arg(c.stage);
        Study* study = MakeJawStudy();
        // Set before saving, because the check reads the stage from the file.
        study->GetActiveGeometry()->GetParameters().segmentationStage = c.stage;
        window.SetStudy(study, true);
        ASSERT_TRUE(window.SaveStudyToFile(Path(name).toStdWString()));
        Study* open = window.GetStudy();

        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        EXPECT_EQ(window.CheckModelForBatchSegmentation(Path(name).toStdWString()), c.needed) << c.stage;
        // Lets a box that was only queued by the check appear before the watcher is asked about
        // it.
        QCoreApplication::processEvents();
        EXPECT_EQ(watcher.Seen(), c.warning != nullptr) << c.stage;
        if (c.warning) {
            EXPECT_EQ(watcher.Title(), QStringLiteral("Warning"));
            // The placeholder takes the file name without its folder, so stage 5 gives
            // "stage5.qel: teeth segmentation is finished!".
            EXPECT_EQ(watcher.Text(), QString::fromLatin1(c.warning).arg(name));
        }
        EXPECT_EQ(window.GetStudy(), open); // the checked model is never installed
    }
    // An empty path is not a candidate, and it must return without a box, as no watcher is there
    // to answer one.
    EXPECT_FALSE(window.CheckModelForBatchSegmentation(std::wstring()));
}

TEST_F(FilesTest, DiscStartOpensTheDiscStudyOnlyFromSoftwareAtTheRootOfAFullMedium)
{
    // The medium: <root>/software holds the program, <root>/study/study.mvs the study.
    const QString root = Path(QStringLiteral("medium"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/software/deeper")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/study")));
    SaveJawsAs(QStringLiteral("argument.qel"));
    // The disc study is a copy of the file passed as argument, so the two have the same content
    // and only the file name can tell which one was opened.
    ASSERT_TRUE(QFile::copy(Path(QStringLiteral("argument.qel")), root + QStringLiteral("/study/study.qel")));
    ASSERT_TRUE(QFile::rename(root + QStringLiteral("/study/study.qel"), root + QStringLiteral("/study/study.mvs")));
    const QString argument = Path(QStringLiteral("argument.qel"));

    // Two conditions decide: the program folder lies directly under the medium's root, and no
    // bytes are free. The third row fails the first condition, the fourth fails the second, and
    // the read-only flag does not change the result.
    struct Case
    {
        const char* programFolder;
        bool readOnly;
        qint64 freeBytes;
        bool opensDisc;
    } cases[] = {
        {"/software", true, 0, true},
        {"/software", false, 0, true},         // full, though writable
        {"/software/deeper", true, 0, false},  // one folder deeper
        {"/software", false, 4096, false},     // a medium with free space
    };
    for (const Case& c : cases) {
        // The probe returns the facts of the current row for whatever path it is given. It
        // captures root and the row by reference, so it may be used only until the next row or
        // TearDown replaces it.
        Mivo::Startup::SetDiscProbe(root + QLatin1String(c.programFolder), [&](const QString&) {
            Mivo::Startup::VolumeFacts facts;
            facts.valid = true;
            facts.rootPath = root;
            facts.readOnly = c.readOnly;
            facts.bytesAvailable = c.freeBytes;
            facts.bytesFree = c.freeBytes;
            return facts;
        });
        EXPECT_EQ(MainWindow::IsRunningFromReadOnlyDisc(), c.opensDisc) << c.programFolder;
        // The window is emptied first, so a study found afterwards must come from the startup
        // call.
        window.SetStudy(nullptr, true);
        // The list is laid out like a command line, with the program name first and the file after
        // it. When the disc study applies, it wins over that file.
        window.OpenStartupFiles({QStringLiteral("velunda"), argument});
        ASSERT_NE(window.GetStudy(), nullptr) << c.programFolder;
        const QString expected = c.opensDisc ? root + QStringLiteral("/study/study.mvs") : argument;
        EXPECT_EQ(QDir::cleanPath(QString::fromStdWString(window.GetStudy()->fileName)), QDir::cleanPath(expected))
            << c.programFolder;
    }
}

TEST_F(FilesTest, FailedReplacementKeepsTheOpenStudy)
{
    SaveJawsAs(QStringLiteral("replaced.qel"));
    Study* open = window.GetStudy();
    const QString checksum = ModelChecksum(open);
    window.ReplaceMIVOFileActionTriggered();
    QFileDialog* dialog = OpenFileDialog(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Model files (*.mvd)")});
    // Written after the dialog has opened but before it is chosen. The extension passes the
    // filter, so it is the content that makes the load fail.
    ASSERT_TRUE(TestUtil::WriteAll(Path(QStringLiteral("broken.mvd")), QByteArray("not a model")));
    ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
    ASSERT_TRUE(ChooseInFileDialog(window, Path(QStringLiteral("broken.mvd"))));
    EXPECT_EQ(watcher.Title(), QStringLiteral("Loading error"));
    EXPECT_EQ(watcher.Text(), QStringLiteral("Error during loading model file"));
    EXPECT_EQ(window.GetStudy(), open);
    // Together with the pointer check this shows that the failed replacement neither swapped the
    // study nor changed its meshes.
    EXPECT_EQ(ModelChecksum(open), checksum);
}
