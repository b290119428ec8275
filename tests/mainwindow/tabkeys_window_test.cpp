// The real main window: Tab pressed in the 3D view walks the brackets around the arch and
// turns the view to the jaw of each; in the contour editing stage it moves the active tooth
// on and keeps the tooth left behind as the contour tooth.
// VELUNDA_SCREENSHOT_DIR, when set, receives the window.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>
#include "support/testutil.h"

using Mivo::Brackets::Bracket;
using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;


namespace {

GLWidget* FirstShownView(MainWindow& window)
{
    for (GLWidget* view : window.findChildren<GLWidget*>())
        if (view->isVisible())
            return view;
    return nullptr;
}

// A 6 mm cube standing for the tooth, at x along the arch, upper teeth above z = 0.
void AddToothBlock(Mivo::Geometry::Geometry& scene, int fdi, float x, bool upper)
{
    const int value = fdi >= 31 ? fdi + 256 : fdi;
    GeometryObject* tooth = scene.AddGeometryObject(value << 8, std::to_wstring(fdi));
    ASSERT_NE(tooth, nullptr);
    tooth->CreateVertices(8);
    tooth->CreateFaces(12);
    const float z0 = upper ? 1.0f : -7.0f;
    for (int k = 0; k < 8; ++k)
        tooth->GetVertices()[k].position =
            Point(x + ((k & 1) ? 6.0f : 0.0f), (k & 2) ? 6.0f : 0.0f, z0 + ((k & 4) ? 6.0f : 0.0f));
    static const int faces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                     {2, 6, 7}, {2, 7, 3}, {1, 3, 7}, {1, 7, 5}, {0, 4, 6}, {0, 6, 2}};
    for (int f = 0; f < 12; ++f) {
        tooth->GetFaces()[f].a = uint32_t(faces[f][0]);
        tooth->GetFaces()[f].b = uint32_t(faces[f][1]);
        tooth->GetFaces()[f].c = uint32_t(faces[f][2]);
        tooth->GetFaces()[f].flags = 1;
    }
    tooth->CalculateNormals();
    tooth->UpdateBoundBox();
}

// A bracket record whose four tooth points are set: complete, so Tab visits it.
void AddCompleteBracket(Mivo::Geometry::Geometry& scene, int tooth)
{
    auto* bracket = new Bracket(&scene, tooth, 0);
    for (int slot = 0; slot < 4; ++slot) {
        GeometryObjectPoint p;
        p.point = Point(float(slot), 0.0f, 0.0f);
        bracket->GetSettings().RestoreToothPoint(unsigned(slot), p, true);
    }
    Mivo::Brackets::ItemsOf(scene).brackets[tooth] = bracket;
}

} // namespace

TEST(TabKeysMainWindow, TabInTheViewWalksTheBracketsAndTheContourTeeth)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);

    // Brackets on 17, 11, 21 and 37 (tooth indices 6, 0, 8, 22), their teeth as blocks.
    AddToothBlock(*scene, 17, -30.0f, true);
    AddToothBlock(*scene, 11, -8.0f, true);
    AddToothBlock(*scene, 21, 2.0f, true);
    AddToothBlock(*scene, 37, 24.0f, false);
    for (int tooth : {22, 8, 0, 6})
        AddCompleteBracket(*scene, tooth);
    scene->SetMode(1);
    Mivo::Brackets::ItemsOf(scene).SetActiveBracket(6);

    GLWidget* view = FirstShownView(window);
    ASSERT_NE(view, nullptr);
    std::vector<int> walked;
    std::vector<bool> upperShown;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(view, Qt::Key_Tab);
        view->updateGL();
        QCoreApplication::processEvents();
        walked.push_back(scene->parameters.activeBracketTooth);
        upperShown.push_back(scene->IsUpperVisible() && !scene->IsLowerVisible());
    }
    EXPECT_EQ(walked, (std::vector<int>{0, 8, 22, 6, 0}));
    // The view turns to the jaw of each bracket: 37 in the lower jaw.
    EXPECT_EQ(upperShown, (std::vector<bool>{true, true, false, true, true}));

    // Editing the contours: Tab moves the active tooth on along the contour order, the tooth
    // left behind stays the contour tooth.
    scene->SetMode(3);
    scene->parameters.segmentationStage = 3;
    scene->contourTeethOrder = {6, 0, 8};
    scene->parameters.activeTooth = 0;
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(scene->parameters.activeTooth, 8);
    EXPECT_EQ(scene->focusedTooth, 0);
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(scene->parameters.activeTooth, 6);
    EXPECT_EQ(scene->focusedTooth, 8);

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        window.grab().save(QDir(shots).filePath(QStringLiteral("tab_keys_window.png")));
    }
    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
}
