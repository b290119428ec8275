// The visible models of the open study written as one STL file on the window's
// progress-job thread; admesh reads the file back.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/scenefiles.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;

namespace {

// Reads one mesh file and adds its object to the scene. Null comes back when no importer could be
// made for the file or when it yields anything but exactly one object; nothing is appended then,
// so callers check the pointer before using it.
GeometryObject* ImportJaw(Geometry& scene, const QString& file, int jaw)
{
    Mivo::Geometry::Importers::MeshImportSettings options;
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), nullptr,
                                                                            &scene, &options);
    if (!importer)
        return nullptr;
    std::vector<GeometryObject*> objects = importer->Import();
    if (objects.size() != 1)
        return nullptr;
    // The jaw sits above the low 16 bits of the type code: jaw 0 gives 0 and jaw 1 gives 0x10000.
    objects[0]->SetTypeCode(jaw << 16);
    scene.AppendGeometryObject(objects[0]);
    return objects[0];
}

// The facet count admesh prints for the file, or -1 when admesh does not start, runs longer than
// 30 seconds, crashes, or prints no such line.
int AdmeshFacets(const QString& path)
{
    QProcess admesh;
    admesh.start(QStringLiteral("admesh"), {path});
    if (!admesh.waitForFinished(30000) || admesh.exitStatus() != QProcess::NormalExit)
        return -1;
    for (const QString& line :
         QString::fromLocal8Bit(admesh.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Number of facets")))
            return line.section(QLatin1Char(':'), 1).simplified().section(QLatin1Char(' '), 0, 0).toInt();
    return -1;
}

} // namespace

TEST(VisibleExportWindow, VisibleJawsAreWrittenOnTheProgressThreadAndAdmeshReadsThem)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    MainWindow window;
    window.show();

    auto* study = new Mivo::Studies::Study(false);
    std::shared_ptr<Geometry> scene = study->CreateGeometry();
    GeometryObject* upper = ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")), 0);
    GeometryObject* lower = ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")), 1);
    ASSERT_TRUE(upper && lower);
    window.SetStudy(study, true);
    Geometry* active = study->GetActiveGeometry();
    ASSERT_EQ(active, scene.get());
    // The export reports to the scene's progress object, so this must be the window for the
    // exports below to go through its progress job.
    ASSERT_EQ(active->GetProgress(), &window);

    // The scene's jaw switches are those of the view drawn last: both jaws, then the
    // mandible alone, as the jaw commands of the shown layout set them.
    auto showJaws = [&](bool upperShown, bool lowerShown) {
        window.SetJawsShown(upperShown, lowerShown, nullptr);
        // repaint() draws before it returns, where update() would only queue the drawing. The
        // export that follows thus finds the switches of this call and not those of the previous
        // one.
        window.GetCurrentLayout()->repaint();
        QTest::qWait(50);
    };
    const int bothFaces = int(upper->GetFaceCount() + lower->GetFaceCount());
    showJaws(true, true);
    const QString both = dir.filePath(QStringLiteral("both.stl"));
    ASSERT_TRUE(active->Files().ExportVisibleObjects(both.toStdWString()));
    // A binary STL is an 80-byte header, a 4-byte count and 50 bytes per triangle, so 200 faces
    // make 84 + 10000 = 10084 bytes. A missing or extra object shows in the size even where admesh
    // is not installed.
    EXPECT_EQ(QFile(both).size(), 84 + 50 * qint64(bothFaces));

    showJaws(false, true);
    const QString lowerOnly = dir.filePath(QStringLiteral("lower.stl"));
    ASSERT_TRUE(active->Files().ExportVisibleObjects(lowerOnly.toStdWString()));
    EXPECT_EQ(QFile(lowerOnly).size(), 84 + 50 * qint64(lower->GetFaceCount()));

    // A hidden object stays out whatever the jaws.
    showJaws(true, true);
    // Both jaws have just been switched on, so only the object's own flag can keep the lower one
    // out of the next file.
    lower->GetParameters().visible = false;
    const QString upperOnly = dir.filePath(QStringLiteral("upper.stl"));
    ASSERT_TRUE(active->Files().ExportVisibleObjects(upperOnly.toStdWString()));
    EXPECT_EQ(QFile(upperOnly).size(), 84 + 50 * qint64(upper->GetFaceCount()));
    EXPECT_FALSE(window.GetProgressDialog()->isVisible());

    const int facets = AdmeshFacets(both);
    // The size checks have already run by now; only the reading back depends on admesh.
    if (facets < 0) {
        SKIP_OR_FAIL("admesh not available");
    }
    EXPECT_EQ(facets, bothFaces);
    EXPECT_EQ(AdmeshFacets(lowerOnly), int(lower->GetFaceCount()));
    // The history is one instance for the whole process, so steps left in it would carry over into
    // the next test.
    Mivo::History::HistoryManager::Instance().Clear();
}

// File > Export with every object hidden writes no file of no facets: the user is told
// before a file is chosen, and the screen shows the refusal.
TEST(VisibleExportWindow, NothingVisibleIsRefusedWithAMessage)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    MainWindow window;
    window.show();
    auto* study = new Mivo::Studies::Study(false);
    std::shared_ptr<Geometry> scene = study->CreateGeometry();
    GeometryObject* lower = ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")), 1);
    ASSERT_NE(lower, nullptr);
    window.SetStudy(study, true);
    // This is the only object put into the scene, so nothing visible is left to export.
    lower->GetParameters().visible = false;

    QAction* action = window.GetAction(QStringLiteral("ExportAction"));
    ASSERT_NE(action, nullptr);
    QString shownClass;
    // The watcher has to exist before the trigger: a modal message box holds up trigger() until
    // something answers it.
    ModalWatcher refusal([&](QWidget* modal) {
        // The class name is copied while the box is still open, for the check after it has closed.
        // A file dialog as the last modal would leave another name here.
        shownClass = QString::fromLatin1(modal->metaObject()->className());
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            modal->grab().save(QDir(shots).filePath(QStringLiteral("export_refused.png")));
        ModalWatcher::AcceptMessageBox()(modal);
    });
    action->trigger();
    EXPECT_TRUE(refusal.Seen());
    EXPECT_EQ(shownClass, QStringLiteral("QMessageBox"));
    EXPECT_EQ(refusal.Text(), QStringLiteral("There is no visible object to export."));
    Mivo::History::HistoryManager::Instance().Clear();
}
