// Studies made by the contour job on generated jaws open in the real main window from the
// File menu: the upper jaw cut into 14 crowns over its remainder, and both jaws' 28 teeth
// closed with cones. VELUNDA_SCREENSHOT_DIR, when set, receives the window and the view.
#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "contours/jawcutfixture.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenesegmentation.h"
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
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;

using namespace MainWindowTest;

namespace {

// Vertex count of each tooth, by code.
std::map<int32_t, uint32_t> ToothVertices(const std::vector<GeometryObject*>& teeth)
{
    std::map<int32_t, uint32_t> counts;
    for (const GeometryObject* tooth : teeth)
        counts[tooth->GetType()] = tooth->GetVertexCount();
    return counts;
}

class CutStudyWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        Mivo::History::HistoryManager::Instance().Clear();
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    // Opens path through File > Open in a shown main window; the window's scene, or null.
    Mivo::Geometry::Geometry* Open(MainWindow& window, const QString& path)
    {
        window.resize(1200, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs))
            return nullptr;
        QAction* open = window.GetFileAction("openStudyAction");
        if (!open)
            return nullptr;
        open->trigger();
        if (!Choose(window, path) || !window.GetStudy())
            return nullptr;
        return window.GetStudy()->GetActiveGeometry();
    }

    static GLWidget* View(MainWindow& window)
    {
        for (GLWidget* view : window.findChildren<GLWidget*>())
            if (view->isVisible())
                return view;
        return nullptr;
    }

    static void Shoot(MainWindow& window, const QImage& view, const QString& name)
    {
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        window.grab().save(QDir(shots).filePath(name + "_window.png"));
        view.save(QDir(shots).filePath(name + "_view.png"));
    }

    static void SetVisible(const std::vector<GeometryObject*>& objects, bool visible)
    {
        for (GeometryObject* object : objects)
            object->GetParameters().visible = visible;
    }
};

} // namespace

// The upper jaw cut by the contour job: 14 crowns over the remainder, each drawn.
TEST_F(CutStudyWindow, UpperJawCutIntoFourteenCrownsOpensFromTheFileMenu)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.qel"));
    std::map<int32_t, uint32_t> saved;
    {
        auto study = std::make_unique<Mivo::Studies::Study>(true);
        ContourTest::CutJaws jaws;
        if (!jaws.Load(*study->GetActiveGeometry(), 60000, false)) {
            SKIP_OR_FAIL("make-sample-jaws did not run");
        }
        ASSERT_TRUE(jaws.Cut()) << QString::fromStdWString(jaws.error).toStdString();
        saved = ToothVertices(jaws.Teeth());
        ASSERT_EQ(saved.size(), 14u);
        study->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    Mivo::Geometry::Geometry* scene = Open(window, path);
    ASSERT_NE(scene, nullptr);
    ContourTest::CutJaws opened;
    opened.scene = scene;
    const std::vector<GeometryObject*> teeth = opened.Teeth();
    EXPECT_EQ(ToothVertices(teeth), saved);
    GeometryObject* rest = scene->GetGeometryObjectOfType(0x0700);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(scene->GetGeometryObjectOfType(0), nullptr) << "the uncut jaw stayed";

    GLWidget* view = View(window);
    ASSERT_NE(view, nullptr);
    view->ResetView(nullptr);
    const QImage all = Frame(view);
    SetVisible(teeth, false);
    const QImage withoutTeeth = Frame(view);
    SetVisible(teeth, true);
    rest->GetParameters().visible = false;
    const QImage teethAlone = Frame(view);
    rest->GetParameters().visible = true;
    EXPECT_GT(Differing(all, withoutTeeth), 5000);
    EXPECT_GT(Differing(all, teethAlone), 2000);
    // Each crown draws on its own.
    for (GeometryObject* tooth : teeth) {
        tooth->GetParameters().visible = false;
        // A back tooth seen past its neighbours from the front covers few pixels, but some.
        EXPECT_GT(Differing(all, Frame(view)), 20) << "tooth " << (tooth->GetType() >> 8);
        tooth->GetParameters().visible = true;
    }
    Shoot(window, Frame(view), "cut_upper_jaw");
    window.SetStudy(nullptr, true);
}

// Both jaws cut and closed: the 28 closed teeth and the hidden copies of the crowns load
// with their counts; with the upper remainder hidden every tooth shows.
TEST_F(CutStudyWindow, BothJawsClosedTeethOpenFromTheFileMenu)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("closed.qel"));
    std::map<int32_t, uint32_t> saved;
    {
        auto study = std::make_unique<Mivo::Studies::Study>(true);
        ContourTest::CutJaws jaws;
        if (!jaws.Load(*study->GetActiveGeometry(), 60000)) {
            SKIP_OR_FAIL("make-sample-jaws did not run");
        }
        ASSERT_TRUE(jaws.Cut()) << QString::fromStdWString(jaws.error).toStdString();
        ASSERT_TRUE(jaws.Close()) << QString::fromStdWString(jaws.error).toStdString();
        saved = ToothVertices(jaws.Teeth());
        ASSERT_EQ(saved.size(), 28u);
        study->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    Mivo::Geometry::Geometry* scene = Open(window, path);
    ASSERT_NE(scene, nullptr);
    ContourTest::CutJaws opened;
    opened.scene = scene;
    const std::vector<GeometryObject*> teeth = opened.Teeth();
    EXPECT_EQ(ToothVertices(teeth), saved);
    EXPECT_EQ(scene->Segmentation().GetSegmentationStage(), 5);
    EXPECT_TRUE(scene->toothContours.empty());
    for (int32_t code : {0x0600, 0x10600}) {
        const GeometryObject* copy = scene->GetGeometryObjectOfType(code);
        ASSERT_NE(copy, nullptr) << code;
        EXPECT_FALSE(copy->GetParameters().visible) << code;
    }
    GeometryObject* upperRest = scene->GetGeometryObjectOfType(0x0700);
    ASSERT_NE(upperRest, nullptr);
    upperRest->GetParameters().visible = false;

    GLWidget* view = View(window);
    ASSERT_NE(view, nullptr);
    view->ResetView(nullptr);
    const QImage all = Frame(view);
    SetVisible(teeth, false);
    EXPECT_GT(Differing(all, Frame(view)), 10000);
    SetVisible(teeth, true);
    for (GeometryObject* tooth : teeth) {
        tooth->GetParameters().visible = false;
        // A back tooth seen past its neighbours from the front covers few pixels, but some.
        EXPECT_GT(Differing(all, Frame(view)), 20) << "tooth " << (tooth->GetType() >> 8);
        tooth->GetParameters().visible = true;
    }
    Shoot(window, Frame(view), "closed_teeth");
    window.SetStudy(nullptr, true);
}
