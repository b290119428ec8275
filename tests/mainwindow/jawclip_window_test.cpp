// The 14 crowns and the closed rest of a generated upper jaw clipped along the contours the
// contour job made around its crowns, saved as a study, open in the real main window from the File menu: the crowns,
// lifted 3 mm off the jaw by the test, over a jaw without holes in the gingiva colour.
// VELUNDA_SCREENSHOT_DIR, when set, receives the window and the view.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/views/glwidget.h"
#include "contours/jawclipfixture.h"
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

namespace {

// Turns the fixture's upper tooth index into an FDI number. 0 to 7 give 11 to 18 and 8 to 15 give
// 21 to 28, so index 8 becomes 21 + 8 - 8 = 21. The index is not range checked, and a lower tooth
// has no place in this scheme.
int Fdi(int32_t tooth)
{
    return tooth < 8 ? 11 + tooth : 21 + tooth - 8;
}

} // namespace

TEST(JawClipMainWindow, CrownsAndClosedJawOpenFromTheFileMenu)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    // Qt's own file dialog is a widget inside this process, which the test can find and fill in; a
    // native one would be out of its reach.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    // The history manager is shared by the whole process, so steps left by an earlier test would
    // otherwise carry over into this one.
    Mivo::History::HistoryManager::Instance().Clear();

    ContourTest::JawClip clip;
    const QString path = clip.dir.filePath(QStringLiteral("clipped.qel"));
    // The face counts are declared outside the block because they must outlive the study that is
    // built in it. They are the only record of the pieces to compare with what the window loads.
    std::map<int, uint32_t> crownFaces;
    uint32_t restFaces = 0;
    {
        // This study lives only until the end of the block, so whatever the window shows later has
        // come through the saved file.
        auto study = std::make_unique<Mivo::Studies::Study>(true);
        Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
        if (!clip.Prepare(40000, &scene)) {
            SKIP_OR_FAIL("make-sample-jaws did not run");
        }
        // The clipping follows the contours, so the job that makes them has to run first.
        ASSERT_TRUE(clip.CreateContoursByJob());
        ASSERT_TRUE(clip.Run()) << "tooth " << clip.failedTooth << " " << clip.failedStep;
        ASSERT_EQ(clip.crowns.size(), 14u);
        ASSERT_NE(clip.rest, nullptr);
        for (auto& contour : scene.toothContours)
            delete contour.second;
        // The map holds plain pointers, and the loop above has just deleted what they point to. It
        // must be emptied before the scene is used again; the brackets below get the same
        // treatment.
        scene.toothContours.clear();
        for (auto& bracket : Mivo::Brackets::ItemsOf(scene).brackets)
            delete bracket.second;
        Mivo::Brackets::ItemsOf(scene).brackets.clear();
        // The source jaw leaves before the rest takes over type code 0. With both in the scene, a
        // lookup of type 0 could return the wrong one.
        scene.RemoveGeometryObjectOfType(0, nullptr, true);
        clip.jaw = nullptr;
        clip.rest->SetTypeCode(0);
        restFaces = clip.rest->GetFaceCount();
        scene.AppendGeometryObject(clip.rest);
        for (auto& crown : clip.crowns) {
            Mivo::Geometry::GeometryObject* object = crown.second;
            // Lifted 3 mm off the upper jaw (downwards).
            for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
                object->GetVertices()[i].position.z -= 3.0f;
            // The box is derived from the vertex positions, so it has to be computed again after
            // the move.
            object->UpdateBoundBox();
            // The FDI number sits above the low eight bits: tooth 11 becomes 11 << 8 = 0xB00. Each
            // crown thus has a code of its own, different from the 0 of the rest, and can be
            // looked up by it after loading.
            object->SetTypeCode(Fdi(crown.first) << 8);
            crownFaces[Fdi(crown.first)] = object->GetFaceCount();
            scene.AppendGeometryObject(object);
        }
        // The scene now holds the crowns and the rest, so the fixture gives up its own pointers to
        // them.
        clip.crowns.clear();
        clip.rest = nullptr;
        scene.SetDefaultColors();
        study->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    // The trigger above returns while the file dialog is still open, which lets the test pick the
    // path here.
    ASSERT_TRUE(Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    Mivo::Geometry::GeometryObject* rest = scene->GetGeometryObjectOfType(0);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->GetFaceCount(), restFaces);
    std::vector<Mivo::Geometry::GeometryObject*> crowns;
    for (const auto& crown : crownFaces) {
        Mivo::Geometry::GeometryObject* object = scene->GetGeometryObjectOfType(crown.first << 8);
        ASSERT_NE(object, nullptr) << crown.first;
        EXPECT_EQ(object->GetFaceCount(), crown.second) << crown.first;
        crowns.push_back(object);
    }

    std::vector<GLWidget*> views;
    for (GLWidget* view : window.findChildren<GLWidget*>())
        if (view->isVisible())
            views.push_back(view);
    ASSERT_FALSE(views.empty());
    GLWidget* view = views.front();
    // The view is reset once, before the first frame. The three frames that follow share one
    // camera, so differences between them come from the visibility flags.
    view->ResetView(nullptr);
    // The crowns and the rest all draw: hiding the crowns or the rest changes the picture.
    const QImage all = Frame(view);
    for (auto* crown : crowns)
        crown->GetParameters().visible = false;
    const QImage withoutCrowns = Frame(view);
    // The crowns come back before the rest is hidden, so each of the two later pictures lacks just
    // one group compared with the full one.
    for (auto* crown : crowns)
        crown->GetParameters().visible = true;
    rest->GetParameters().visible = false;
    const QImage withoutRest = Frame(view);
    rest->GetParameters().visible = true;
    EXPECT_GT(Differing(all, withoutCrowns), 2000);
    EXPECT_GT(Differing(all, withoutRest), 2000);

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        window.grab().save(QDir(shots).filePath(QStringLiteral("jaw_clip_window.png")));
        all.save(QDir(shots).filePath(QStringLiteral("jaw_clip_view.png")));
        withoutCrowns.save(QDir(shots).filePath(QStringLiteral("jaw_clip_rest.png")));
    }
    window.SetStudy(nullptr, true);
}
