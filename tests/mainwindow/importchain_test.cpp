// The three mesh-import commands of the main window, driven as a user would: the action in
// the File menu, the file dialog, the "STL Import options" dialog, the import on the load
// thread, and what the open study holds afterwards.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/setup/stlimportdialog.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/filedialogdriver.h"
#include "mainwindow/mainwindow.h"
#include "math/md5.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include <gtest/gtest.h>

#include <set>

#include <cstring>
#include <map>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::STLImportDialog;
using Mivo::Geometry::GeometryObject;

namespace {

// The settings for one run of the options dialog. The defaults are the plain import: centred, not
// inverted, scale 1. Tests fill it by position, so Choice{false, true, 2.0} depends on the order
// of the fields.
struct Choice
{
    bool centre = true;
    bool invert = false;
    double scale = 1.0;
};

// Gives each test its own temporary directory, an empty history and the paths of the two sample
// scans. Import plays the user's part for any of the three chains; the tests then look at the
// study it leaves in the window.
class ImportChainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        // Qt's own file dialog is a widget that code can fill in and accept, which a native dialog
        // is not.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        // The tests compare the undo count with fixed numbers, so entries left by an earlier test
        // would make them fail.
        Mivo::History::HistoryManager::Instance().Clear();
        // A fatal failure in SetUp keeps the test body from running, so no test starts without a
        // usable directory.
        ASSERT_TRUE(dir.isValid());
        upper = TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl"));
        lower = TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl"));
    }

    // Runs one chain to its end; the options dialog's choices as given.
    static void Import(MainWindow& window, MainWindow::ImportChain chain, const QString& file,
                       const Choice& choice)
    {
        // The action opens the file dialog without waiting for it, so control comes back here
        // while the dialog is still visible.
        window.GetImportAction(chain)->trigger();
        QFileDialog* files = window.GetImportFileDialog(chain);
        // A failing ASSERT here leaves just this helper, not the calling test, which is why the
        // tests check the study again after the call.
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(files->isVisible());
        MainWindowTest::SelectFile(files, file);
        // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
        // possible, and as the function is virtual the file dialog's own version still runs.
        static_cast<QDialog*>(files)->accept();
        // The options dialog is fetched after the file has been accepted, because a chain that has
        // not got that far returns null for it.
        auto* options = static_cast<STLImportDialog*>(window.GetImportOptionsDialog(chain));
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(options->isVisible());
        // All three options are set on each run, since the dialog otherwise keeps the choices of
        // the chain's previous use.
        options->GetCenterCheckBox()->setChecked(choice.centre);
        options->GetInvertCheckBox()->setChecked(choice.invert);
        options->GetScaleSpinBox()->setValue(choice.scale);
        // The callers read the study as soon as this returns, so they depend on the click coming
        // back after the load has ended.
        QTest::mouseClick(options->GetOkPushButton(), Qt::LeftButton);
    }

    QTemporaryDir dir;
    QString upper;
    QString lower;
};

// MD5, as hex text, of whatever the object feeds to AddToDigest. Equal digests before saving and
// after reopening are how the round trip is checked.
QByteArray Digest(const GeometryObject& object)
{
    Mivo::Math::MD5 md5;
    object.AddToDigest(md5);
    unsigned char out[16];
    md5.Final(out);
    return QByteArray(reinterpret_cast<const char*>(out), 16).toHex();
}

// Largest x coordinate over the vertices. The start value lies far below any real coordinate; an
// object without vertices returns it unchanged.
float MaxX(const GeometryObject& object)
{
    float x = -1e30f;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i)
        x = std::max(x, object.GetVertices()[i].position.x);
    return x;
}

TEST_F(ImportChainTest, TheThreeCommandsAreInTheFileMenu)
{
    MainWindow window;
    QMenu* file = nullptr;
    // The ampersand that marks a menu's shortcut letter is taken out before comparing. text()
    // returns a copy, so the menu itself is not changed.
    for (QAction* action : window.menuBar()->actions())
        if (action->menu() && action->text().remove(QLatin1Char('&')) == QStringLiteral("File"))
            file = action->menu();
    ASSERT_NE(file, nullptr);
    QStringList texts;
    for (QAction* action : file->actions())
        texts << action->text();
    // The texts are compared whole, so a shortcut mark or trailing dots in an entry would fail the
    // check.
    EXPECT_TRUE(texts.contains(QStringLiteral("Import maxilla STL file")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Import mandible STL file")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Import STL file")));
    // Without a study they start a new one, so they are available at start.
    for (auto chain : {MainWindow::MaxillaImport, MainWindow::MandibleImport, MainWindow::ObjectImport})
        EXPECT_TRUE(window.GetImportAction(chain)->isEnabled());

    // The file dialog of a chain: its title, filter and mode.
    window.GetImportAction(MainWindow::MandibleImport)->trigger();
    QFileDialog* dialog = window.GetImportFileDialog(MainWindow::MandibleImport);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import mandible STL file"));
    // Every format the importers read, all together first.
    EXPECT_EQ(dialog->nameFilters(),
              QStringList({"Mesh files (*.stl *.obj *.ply *.wrl)", "STL files (*.stl)", "OBJ files (*.obj)",
                           "PLY files (*.ply)", "VRML files (*.wrl)"}));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("stl"));
    // Cancelling at the file dialog ends the chain: no options dialog has been created and no
    // empty study is left behind.
    dialog->reject();
    EXPECT_EQ(window.GetImportOptionsDialog(MainWindow::MandibleImport), nullptr);
    EXPECT_EQ(window.GetStudy(), nullptr);
}

TEST_F(ImportChainTest, JawScansBecomeTheJawModelsWithTheChosenOptions)
{
    MainWindow window;
    window.show();
    // Centre off, invert on, scale 2.0 for the upper jaw; the plain options for the lower.
    Import(window, MainWindow::MaxillaImport, upper, Choice{false, true, 2.0});
    // The first import starts the study and the second adds to it, which is why both jaws are
    // later found in one scene.
    ASSERT_NE(window.GetStudy(), nullptr);
    Import(window, MainWindow::MandibleImport, lower, Choice{true, false, 1.0});

    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->objects.size(), 2u);
    // The two jaws are told apart by type code: 0 finds the maxilla and 0x10000 the mandible.
    const GeometryObject* maxilla = scene->GetGeometryObjectOfType(0);
    const GeometryObject* mandible = scene->GetGeometryObjectOfType(0x10000);
    ASSERT_NE(maxilla, nullptr);
    ASSERT_NE(mandible, nullptr);
    EXPECT_EQ(maxilla->GetName(), L"Maxilla");
    EXPECT_EQ(mandible->GetName(), L"Mandible");
    // Every triangle of the file (its count stands after the 80-byte header).
    const QByteArray header = TestUtil::ReadAll(upper).mid(80, 4);
    // Binary STL stores the count as four little-endian bytes. Copying them avoids a misaligned
    // read and gives the right number on a little-endian machine.
    uint32_t triangles = 0;
    std::memcpy(&triangles, header.constData(), 4);
    EXPECT_EQ(maxilla->GetFaceCount(), triangles);
    EXPECT_EQ(window.GetStudy()->importSucceeded, 1);
    // One undo step per jaw.
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 2);

    // The same file imported plainly: scale 2 doubles every coordinate.
    Mivo::Studies::Study reference(true);
    // This study loads the file on its own, without window or dialogs, at scale 1.0.
    reference.SetMaxillaImport(upper.toStdWString(),
                               Mivo::Studies::Study::ImportSettings{{0, 0, 0}, 0, 0, 1.0f}, nullptr);
    ASSERT_TRUE(reference.Load(nullptr, false, false));
    // If the plain jaw reached x = 30, the imported one would have to reach 60, give or take
    // 0.001. The simple factor holds because the maxilla was imported with centring off; moving
    // the mesh would spoil it.
    EXPECT_NEAR(MaxX(*maxilla), 2.0f * MaxX(*reference.GetGeometry(0)->GetGeometryObjectOfType(0)), 1e-3f);

    // A second use of a chain shows its options dialog with the previous choices.
    window.GetImportAction(MainWindow::MaxillaImport)->trigger();
    // The steps are spelled out here because Import would overwrite the remembered options before
    // they could be read.
    MainWindowTest::SelectFile(window.GetImportFileDialog(MainWindow::MaxillaImport), upper);
    static_cast<QDialog*>(window.GetImportFileDialog(MainWindow::MaxillaImport))->accept();
    auto* options = static_cast<STLImportDialog*>(window.GetImportOptionsDialog(MainWindow::MaxillaImport));
    ASSERT_TRUE(options->isVisible());
    EXPECT_FALSE(options->GetImportSettings().center);
    EXPECT_TRUE(options->GetImportSettings().invert);
    EXPECT_FLOAT_EQ(options->GetImportSettings().scale, 2.0f);
    // while the other chain keeps its own
    auto* other = static_cast<STLImportDialog*>(window.GetImportOptionsDialog(MainWindow::MandibleImport));
    EXPECT_TRUE(other->GetImportSettings().center);
    // Rejecting the options dialog ends this third chain without another import.
    options->reject();
    Mivo::History::HistoryManager::Instance().Clear();
}

TEST_F(ImportChainTest, ACorruptFileGivesTheErrorAndLeavesTheStudyAsItWas)
{
    MainWindow window;
    window.show();
    Import(window, MainWindow::MaxillaImport, upper, Choice{});
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    // The pointer is kept so that the loop below can check for the very same object, not just an
    // equal one.
    const GeometryObject* maxilla = study->GetActiveGeometry()->GetGeometryObjectOfType(0);
    ASSERT_NE(maxilla, nullptr);

    QByteArray bytes = TestUtil::ReadAll(upper);
    // A binary STL triangle takes 50 bytes, so this removes the last two while the header still
    // promises the full count.
    bytes.chop(100);
    const QString corrupt = dir.filePath(QStringLiteral("corrupt.stl"));
    ASSERT_TRUE(TestUtil::WriteAll(corrupt, bytes));
    for (auto chain : {MainWindow::MaxillaImport, MainWindow::MandibleImport, MainWindow::ObjectImport}) {
        // The watcher has to exist before Import is called, because the message box appears, and
        // must be answered, while Import is still running.
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        Import(window, chain, corrupt, Choice{});
        EXPECT_TRUE(watcher.Seen()) << chain;
        EXPECT_EQ(watcher.Title(), QStringLiteral("Loading error"));
        EXPECT_EQ(watcher.Text(), QStringLiteral("Error during importing STL file"));
        EXPECT_EQ(window.GetStudy(), study);
        ASSERT_EQ(study->GetActiveGeometry()->objects.size(), 1u);
        EXPECT_EQ(study->GetActiveGeometry()->objects[0], maxilla);
    }
    // The one step belongs to the good import at the start; the three failed ones added nothing.
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 1);

    // Without a study, a failed import leaves the window without one.
    MainWindow fresh;
    fresh.show();
    ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
    Import(fresh, MainWindow::MaxillaImport, corrupt, Choice{});
    EXPECT_TRUE(watcher.Seen());
    // A new study would have been started for a successful import; after a failed one the window
    // must not keep it.
    EXPECT_EQ(fresh.GetStudy(), nullptr);
}

// A scan of a million triangles through the whole chain: the progress dialog the user
// watches moves while the load thread reads, and ends at its maximum; the jaw arrives whole.
TEST_F(ImportChainTest, AMillionTriangleScanMovesTheDialogToItsEnd)
{
    const QString scan = dir.filePath(QStringLiteral("upper_1m.stl"));
    QString generatorError;
    // The generator writes below the placeholder kGeneratedOut, and the result is then expected in
    // the test's directory under the name held in scan.
    ASSERT_TRUE(TestUtil::GeneratedFiles(QStringLiteral("make-sample-jaws"),
                                         {QStringLiteral("--jaw"), QStringLiteral("upper"),
                                          QStringLiteral("--triangles"), QStringLiteral("1000000"),
                                          QStringLiteral("--out"),
                                          QLatin1String(TestUtil::kGeneratedOut) + QStringLiteral("/upper_1m.stl"),
                                          QStringLiteral("--quiet")},
                                         dir.path(), &generatorError, 120000))
        << generatorError.toStdString();

    MainWindow window;
    window.show();
    QProgressDialog* progress = window.GetProgressDialog();
    // Sampled as the user sees it while the load thread runs; the last value is read when
    // the dialog is hidden at the end of the work.
    std::set<int> seen;
    // Both start at -1, meaning that no hide has been seen yet.
    int lastShown = -1, maximumShown = -1;
    QTimer sampler;
    // The timer fires while the import waits with events being processed. The set keeps distinct
    // values, so a dialog that stands still adds one entry however often it is sampled.
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (progress->isVisible())
            seen.insert(progress->value());
    });
    // An event filter that notes the dialog's value and maximum at the moment it is hidden, before
    // later steps can change them. If the dialog is hidden more than once, the last time counts.
    struct HideProbe : QObject
    {
        int* value;
        int* maximum;
        HideProbe(int* v, int* m) : value(v), maximum(m) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Hide) {
                *value = static_cast<QProgressDialog*>(watched)->value();
                *maximum = static_cast<QProgressDialog*>(watched)->maximum();
            }
            // Returning false lets the dialog handle the event as usual; the probe just looks on.
            return false;
        }
    } probe(&lastShown, &maximumShown);
    progress->installEventFilter(&probe);
    sampler.start(5);
    Import(window, MainWindow::MaxillaImport, scan, Choice{});
    sampler.stop();
    progress->removeEventFilter(&probe);

    const Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    const GeometryObject* jaw = study->GetActiveGeometry()->GetGeometryObjectOfType(0);
    ASSERT_NE(jaw, nullptr);
    // The requested million is a target for the generator, not an exact count: the mesh it makes
    // has 1002468 triangles, and each must arrive.
    EXPECT_EQ(jaw->GetFaceCount(), 1002468u);
    // Three different values mean that the dialog was seen to change at least twice.
    EXPECT_GE(seen.size(), 3u) << "the dialog did not move";
    // This check gives the next one its meaning: without a hide event both numbers would still be
    // -1 and would compare equal.
    EXPECT_GT(maximumShown, 0);
    EXPECT_EQ(lastShown, maximumShown);
}

TEST_F(ImportChainTest, ImportedJawsSurviveSaveAndReopen)
{
    // Keyed by object type, which works because the three chains give three different types. Two
    // objects of one type would share an entry, and the size comparison after reopening would
    // fail.
    std::map<int, std::pair<uint32_t, QByteArray>> before;
    const QString saved = dir.filePath(QStringLiteral("pair.qel"));
    {
        MainWindow window;
        window.show();
        Import(window, MainWindow::MaxillaImport, upper, Choice{});
        Import(window, MainWindow::MandibleImport, lower, Choice{});
        // The upper scan comes in a second time as a plain object at half size, so one file yields
        // two objects with different content.
        Import(window, MainWindow::ObjectImport, upper, Choice{true, false, 0.5});
        Mivo::Studies::Study* study = window.GetStudy();
        ASSERT_NE(study, nullptr);
        ASSERT_EQ(study->GetActiveGeometry()->objects.size(), 3u);
        for (const GeometryObject* object : study->GetActiveGeometry()->objects)
            before[object->GetType()] = {object->GetFaceCount(), Digest(*object)};
        study->SetSaveFile(saved.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
        // The first window and its study are gone at the end of this block, so the second window
        // can get the jaws from the saved file alone.
        window.close();
    }
    MainWindow reopened;
    reopened.show();
    reopened.OpenStartupFile(saved.toStdWString());
    ASSERT_NE(reopened.GetStudy(), nullptr);
    const Mivo::Geometry::Geometry* scene = reopened.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->objects.size(), before.size());
    for (const GeometryObject* object : scene->objects) {
        // The type is looked up with count() first, because before[...] would quietly insert an
        // empty entry for an unknown type.
        ASSERT_TRUE(before.count(object->GetType())) << object->GetType();
        EXPECT_EQ(object->GetFaceCount(), before[object->GetType()].first);
        EXPECT_EQ(Digest(*object), before[object->GetType()].second);
    }
}

} // namespace

// File > Import of an OBJ face naming a vertex the file does not have is refused with the
// import error; a one-sided surface (a Moebius band, whose windings no turning makes agree)
// is imported and the user is told where its windings disagree.
TEST_F(ImportChainTest, BadFaceIndicesAreRefusedAndOneSidedSurfacesReported)
{
    MainWindow window;
    window.show();
    const QString bad = dir.filePath(QStringLiteral("v99.obj"));
    // OBJ numbers vertices from 1 and the file has four, so 99 points at nothing. The first face
    // is valid, which shows that one bad face refuses the whole file.
    ASSERT_TRUE(TestUtil::WriteAll(bad, "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nf 1 2 3\nf 1 2 99\n"));
    {
        // The inner block ends this watcher before the one for the second import is made.
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        Import(window, MainWindow::ObjectImport, bad, Choice{});
        EXPECT_TRUE(watcher.Seen());
        EXPECT_EQ(watcher.Title(), QStringLiteral("Loading error"));
        EXPECT_EQ(window.GetStudy(), nullptr);
    }

    // The band has 12 stations on a circle of radius 10 with two vertices each, one on either
    // edge, giving 24 vertices and 24 triangles.
    QByteArray band;
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        for (const double s : {-1.0, 1.0}) {
            // The cross direction turns by t / 2, half as fast as the station moves round. At i =
            // 6, t is pi, so w is 0 and h is -1 or 1: the strip stands upright there. After the
            // full circle it has made half a turn.
            const double w = s * std::cos(t / 2), h = s * std::sin(t / 2);
            band += QByteArray("v ") + QByteArray::number((10 + w) * std::cos(t)) + " " +
                    QByteArray::number((10 + w) * std::sin(t)) + " " + QByteArray::number(h) + "\n";
        }
    }
    for (int i = 0; i < n; ++i) {
        // Station i owns vertices 2i + 1 and 2i + 2, counted from 1: station 0 has 1 and 2,
        // station 1 has 3 and 4.
        const int a = 2 * i + 1, b = 2 * i + 2;
        // The last station joins the first with its edges swapped, as the half turn demands: for i
        // = 11, a = 23 and b = 24 meet c = 2 and d = 1. Without the swap the strip would not close
        // as a one-sided surface.
        const int c = i + 1 < n ? 2 * (i + 1) + 1 : 2, d = i + 1 < n ? 2 * (i + 1) + 2 : 1;
        band +=
            "f " + QByteArray::number(a) + " " + QByteArray::number(c) + " " + QByteArray::number(b) + "\n";
        // Neighbouring triangles run along their shared edge in opposite directions, as agreeing
        // windings must. At the closing joint they do not: the last triangle, 24 2 1, runs from 2
        // to 1, and so does the first, 1 3 2. That is the disagreement to be reported.
        band +=
            "f " + QByteArray::number(b) + " " + QByteArray::number(c) + " " + QByteArray::number(d) + "\n";
    }
    const QString moebius = dir.filePath(QStringLiteral("band.obj"));
    ASSERT_TRUE(TestUtil::WriteAll(moebius, band));
    ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
    Import(window, MainWindow::ObjectImport, moebius, Choice{});
    EXPECT_TRUE(watcher.Seen());
    // A warning, not the error title used for refused files: the mesh is kept, as the object count
    // below confirms.
    EXPECT_EQ(watcher.Title(), QStringLiteral("Loading warning"));
    EXPECT_TRUE(watcher.Text().contains(QStringLiteral("band.obj"))) << watcher.Text().toStdString();
    ASSERT_NE(window.GetStudy(), nullptr);
    EXPECT_EQ(window.GetStudy()->GetActiveGeometry()->objects.size(), 1u);
}
