// "Export" from the real main window's menu bar writes the visible cubes as one STL file;
// "Export visible objects seperately" writes one file per object and reports a folder it
// cannot write into with the "Export error" box.
#include "applicationsettings/applicationsettings.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;

namespace {

// Adds a cube of side 20 with 8 corners and 12 triangles to the scene and returns it, or null when
// its vertices or faces cannot be made. The group is the id of a GeometryGroup; the fixture passes
// -1 for cubes that belong to none.
GeometryObject* AddCube(Geometry& scene, int code, const std::wstring& name, bool visible, int group)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    object->GetParameters().name = name;
    object->GetParameters().visible = visible;
    object->AccessParameters().groupId = group;
    if (!object->CreateVertices(8) || !object->CreateFaces(12))
        return nullptr;
    // Each bit of i picks one coordinate: i = 5 (binary 101) gives x = -20, y = 0, z = 20. The
    // face table below relies on this numbering.
    for (int i = 0; i < 8; ++i)
        object->GetVertices()[i].position =
            Mivo::Math::Point((i & 1) ? -20.0f : 0.0f, (i & 2) ? 20.0f : 0.0f, (i & 4) ? 20.0f : 0.0f);
    // Two triangles for each side of the cube, as indices into the corners above; the first pair,
    // with corners 0 to 3, is the side at z = 0.
    const uint32_t f[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                               {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (int i = 0; i < 12; ++i) {
        object->GetFaces()[i].a = f[i][0];
        object->GetFaces()[i].b = f[i][1];
        object->GetFaces()[i].c = f[i][2];
    }
    // Normals and box are worked out from the positions and faces, so both loops have to come
    // first.
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

// Answers what the export opens: a file dialog gets the path, a message box is written
// down and closed.
class DialogAnswerer
{
public:
    // Has to be made before the export is triggered: a modal dialog blocks the caller, and only
    // this timer, run by the dialog's own event loop, can answer it. The slot holds a pointer to
    // this object, which therefore must stay in place while the timer lives.
    explicit DialogAnswerer(const QString& answer) : path(answer)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start(20);
    }
    QString boxTitle;
    QString boxText;
    bool dialogSeen = false;

private:
    void Poll()
    {
        // Each tick handles the one active modal window; a dialog not yet on screen is left for a
        // later tick.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialogSeen = true;
            // Answered as a user does: the folder above opened, the name typed.
            const QFileInfo info(path);
            dialog->setDirectory(info.absolutePath());
            MainWindowTest::SelectFile(dialog, path);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Read before the box is accepted, since it may be gone afterwards. A later box
            // overwrites the texts of an earlier one.
            boxTitle = box->windowTitle();
            boxText = box->text();
            box->accept();
        }
    }
    QString path;
    QTimer timer;
};

// Shows a window with four cubes of which two count as visible, which the expected file size
// depends on. Each test gets a fresh window, study and temporary folder.
class StlExportWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        Mivo::History::HistoryManager::Instance().Clear();
        window.resize(1400, 1000);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
        auto* study = new Mivo::Studies::Study(false);
        std::shared_ptr<Geometry> made = study->CreateGeometry();
        // A plain pointer that owns nothing: the shared pointer ends with SetUp, so the scene
        // lives on only through the study.
        scene = made.get();
        ASSERT_NE(AddCube(*scene, 0x0000, L"Maxilla", true, -1), nullptr);
        GeometryObject* moved = AddCube(*scene, 0x10000, L"Mandible", true, -1);
        ASSERT_NE(moved, nullptr);
        // In a column-major matrix this element is the shift along x: the cube moves from -20..0
        // to 10..30, clear of the first one.
        moved->GetParameters().transform.m[12] = 30.0;
        ASSERT_NE(AddCube(*scene, 0x0B00, L"Tooth 11", false, -1), nullptr);
        // The last tooth is itself visible but belongs to this hidden group, while the one before
        // is hidden by its own flag; the export has to heed both.
        auto* hidden = new GeometryGroup(scene);
        hidden->SetId(2);
        hidden->GetParameters().visible = false;
        scene->groups.push_back(hidden);
        ASSERT_NE(AddCube(*scene, 0x0C00, L"Tooth 12", true, 2), nullptr);
        window.SetStudy(study, true);
        ASSERT_EQ(window.GetStudy()->GetActiveGeometry(), scene);
        QApplication::processEvents();
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    void Screenshot(const QString& name)
    {
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            window.grab().save(QDir(shots).filePath(name));
    }

    MainWindow window;
    Geometry* scene = nullptr;
    QTemporaryDir dir;
};

} // namespace

TEST_F(StlExportWindowTest, ExportFromTheMenuBarWritesTheVisibleCubes)
{
    auto* action = window.GetAction(QStringLiteral("ExportAction"));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isVisible() && action->isEnabled());
    const QString path = dir.filePath(QStringLiteral("model.stl"));
    DialogAnswerer answerer(path);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, action));
    // Looks for the file every 20 ms, for about 4 seconds at most.
    for (int i = 0; i < 200 && !QFile::exists(path); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(answerer.dialogSeen);
    EXPECT_TRUE(answerer.boxText.isEmpty());
    // Maxilla and the moved mandible; the hidden tooth and the tooth of the hidden group stay out.
    EXPECT_EQ(QFile(path).size(), 84 + 50 * 24);
    // The temporary name used while writing must not stay behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("model.tmpsave"))));
    Screenshot(QStringLiteral("stlexport_window.png"));
}

TEST_F(StlExportWindowTest, ExportIntoAFolderThatCannotBeWrittenShowsExportError)
{
    auto* action = window.GetAction(QStringLiteral("ExportVisibleObjectsSeperatelyAction"));
    ASSERT_NE(action, nullptr);
    // A folder where no file can be made, whatever the user's rights: every temporary
    // name the exports need is taken by a folder.
    const QString locked = dir.filePath(QStringLiteral("locked"));
    // mkpath() makes "locked" itself along the way. The first three names serve the export of
    // single objects, "model" the export into one file; "Tooth 11" is hidden and needs none.
    for (const char* name : {"Maxilla", "Mandible", "Tooth 12", "model"})
        ASSERT_TRUE(QDir().mkpath(QDir(locked).filePath(QString::fromLatin1(name) + ".tmpsave")));
    for (QAction* export_ : {action, window.GetAction(QStringLiteral("ExportAction"))}) {
        const bool separately = export_ == action;
        // A new answerer in each round, so that the box of the first export cannot satisfy the
        // checks of the second. The separate export is answered with a folder, the other with a
        // file path.
        DialogAnswerer answerer(separately ? locked : locked + QStringLiteral("/model.stl"));
        // Returns only after its modal dialogs are closed, so the checks need no waiting.
        export_->trigger();
        EXPECT_TRUE(answerer.dialogSeen);
        EXPECT_EQ(answerer.boxTitle, QStringLiteral("Export error")) << separately;
        EXPECT_EQ(answerer.boxText, QStringLiteral("Error during file export")) << separately;
    }
    // The filter leaves out the .tmpsave folders made above, so an empty list means that neither
    // export left a file.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files), QStringList());
    Screenshot(QStringLiteral("stlexport_separately_window.png"));
}
