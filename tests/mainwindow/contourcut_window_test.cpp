// The crown and the rest of a jaw cut along tooth 11's contour, made into objects of a
// study, open in the real main window from the File menu: the crown, moved 5 mm off the
// jaw by the test, shows apart from it. VELUNDA_SCREENSHOT_DIR, when set, receives the
// window and the view.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/views/glwidget.h"
#include "contours/realcutfixture.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;

using namespace MainWindowTest;

 // namespace

TEST(ContourCutMainWindow, CrownAndRestOfTheJawOpenFromTheFileMenu)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    // Qt's own file dialog is made of widgets the test can find and operate, which a native dialog
    // is not.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();

    ContourTest::RealCut cut;
    const QString path = cut.dir.filePath(QStringLiteral("cut.qel"));
    // Kept outside the block because the crown built there does not outlast it; the count is
    // compared with the crown read back from the file.
    uint32_t crownFaces = 0;
    {
        // The study lives only in this block, so whatever the window shows later must have come
        // from the saved file.
        auto study = std::make_unique<Mivo::Studies::Study>(true);
        Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
        if (!cut.Prepare(30000, &scene)) {
            SKIP_OR_FAIL("make-sample-jaws did not run or the contour was not made");
        }
        // The steps share the state held in the cut and have to run in this order. After the
        // separation, kLabel selects the crown and 0 the rest of the jaw.
        cut.Fill();
        ASSERT_TRUE(cut.Clip());
        cut.Compact();
        ASSERT_TRUE(cut.Separate());
        Mivo::Geometry::GeometryObject* crown = cut.Build(ContourTest::RealCut::kLabel);
        Mivo::Geometry::GeometryObject* rest = cut.Build(0);
        ASSERT_NE(crown, nullptr);
        ASSERT_NE(rest, nullptr);
        crownFaces = crown->GetFaceCount();
        // The crown 5 mm down, off the upper jaw.
        for (uint32_t i = 0; i < crown->GetVertexCount(); ++i)
            crown->GetVertices()[i].position.z -= 5.0f;
        // The vertices were changed directly, so the box has to be computed again.
        crown->UpdateBoundBox();
        // The codes are 11 * 256 = 2816 for the crown and 7 * 256 = 1792 for the rest. Both pieces
        // are looked up by them after reopening.
        crown->SetTypeCode(11 << 8);
        rest->SetTypeCode(7 << 8);
        // The study holds the two pieces instead of the jaw and its contour.
        scene.toothContours.erase(0);
        // Erasing the map entry does not free the contour, so it is deleted here, and the
        // fixture's pointer is cleared so that it does not keep a freed address.
        delete cut.contour;
        cut.contour = nullptr;
        // Deleted while its entry still exists, because the map is where the pointer is read from.
        delete Mivo::Brackets::ItemsOf(scene).brackets[0];
        Mivo::Brackets::ItemsOf(scene).brackets.erase(0);
        scene.RemoveGeometryObjectOfType(0, nullptr, true);
        scene.AppendGeometryObject(crown);
        scene.AppendGeometryObject(rest);
        study->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
        // The jaw has left the scene, so the fixture must not hold on to it.
        cut.jaw = nullptr;
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    // The trigger returns with the file dialog still open; this call picks the path in it.
    ASSERT_TRUE(Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    Mivo::Geometry::GeometryObject* crown = scene->GetGeometryObjectOfType(11 << 8);
    Mivo::Geometry::GeometryObject* rest = scene->GetGeometryObjectOfType(7 << 8);
    ASSERT_NE(crown, nullptr);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(crown->GetFaceCount(), crownFaces);
    EXPECT_EQ(scene->GetGeometryObjectOfType(0), nullptr);

    // The search also returns views of layouts that are not on show, so these are filtered out.
    std::vector<GLWidget*> views;
    for (GLWidget* view : window.findChildren<GLWidget*>())
        if (view->isVisible())
            views.push_back(view);
    ASSERT_FALSE(views.empty());
    GLWidget* view = views.front();
    view->ResetView(nullptr);
    // Both pieces draw: hiding either changes the picture.
    const QImage both = Frame(view);
    // The flag is set directly on the object, and each piece is shown again before the other is
    // hidden, so each picture lacks exactly one of them.
    crown->GetParameters().visible = false;
    const QImage withoutCrown = Frame(view);
    crown->GetParameters().visible = true;
    rest->GetParameters().visible = false;
    const QImage withoutRest = Frame(view);
    rest->GetParameters().visible = true;
    // The crown covers much less of the picture than the rest of the jaw, hence the lower
    // threshold.
    EXPECT_GT(Differing(both, withoutCrown), 200);
    EXPECT_GT(Differing(both, withoutRest), 2000);

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        window.grab().save(QDir(shots).filePath(QStringLiteral("contour_cut_window.png")));
        both.save(QDir(shots).filePath(QStringLiteral("contour_cut_view.png")));
    }
    // Comes last because the scene, crown and rest pointers above belong to the study being taken
    // out.
    window.SetStudy(nullptr, true);
}
