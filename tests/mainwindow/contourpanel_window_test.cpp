// The contour panel in the real window: two generated jaws opened from the File menu, the
// Setup tab button, manual segmentation, six points right-clicked around tooth 11 in the
// view, then Next through the steps to the cut: the contour shows, then the separated
// tooth; Edit -> Undo brings the contour back. VELUNDA_SCREENSHOT_DIR, when set, receives
// the window at each of those moments.
#include "applicationsettings/applicationsettings.h"
#include "components/measurements/analysesemiprodialog.h"
#include "components/measurements/measurementedit.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "contours/contourfixtures.h"
#include "contours/toothcontour.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "studies/study.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include <cmath>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::AnalyseSemiProDialog;
using Mivo::Components::ContourTabWidget;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;

namespace {

// The window with the 3D view's own frame painted where the view sits.
void Shot(MainWindow& window, GLWidget* view, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QApplication::processEvents();
    QImage picture = window.grab().toImage();
    if (view) {
        QPainter painter(&picture);
        painter.drawImage(view->mapTo(&window, QPoint(0, 0)), MainWindowTest::Frame(view));
    }
    picture.save(QDir(shots).filePath(QLatin1String(name)));
}

// Answers the message boxes (recorded) and the mode dialog (manual).
struct Answers
{
    Answers()
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<AnalyseSemiProDialog*>(modal)) {
                ++modeDialogs;
                dialog->GetManualModeButton()->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->accept();
            }
        });
        timer.start(25);
    }
    int modeDialogs = 0;
    QStringList boxes;
    QTimer timer;
};

} // namespace

TEST(ContourPanelMainWindow, ManualSegmentationFromClicksInTheViewToTheCutTooth)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    ApplicationSettings::Instance().showTips = false;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();

    QTemporaryDir dir;
    const QString upperPath = ContourTest::MakeSampleJaw(dir, QStringLiteral("upper"), 20000);
    const QString lowerPath = ContourTest::MakeSampleJaw(dir, QStringLiteral("lower"), 20000);
    if (upperPath.isEmpty() || lowerPath.isEmpty()) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    std::vector<Mivo::Math::Point> upperPoints, lowerPoints;
    std::vector<ContourTest::Triangle> upperFaces, lowerFaces;
    ASSERT_TRUE(ContourTest::ReadStl(upperPath, upperPoints, upperFaces));
    ASSERT_TRUE(ContourTest::ReadStl(lowerPath, lowerPoints, lowerFaces));
    const QString path = dir.filePath(QStringLiteral("jaws.qel"));
    std::vector<Mivo::Math::GeometryObjectPoint> around;
    {
        Mivo::Studies::Study study(true);
        Geometry& scene = *study.GetActiveGeometry();
        GeometryObject* upper = ContourTest::AddMesh(scene, 0, upperPoints, upperFaces);
        ASSERT_NE(upper, nullptr);
        upper->GetParameters().name = L"Maxilla";
        GeometryObject* lower = ContourTest::AddMesh(scene, 0x10000, lowerPoints, lowerFaces);
        ASSERT_NE(lower, nullptr);
        lower->GetParameters().name = L"Mandible";
        around = ContourTest::PickAroundTooth11(upperPoints, upperFaces, *upper);
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(MainWindowTest::Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);

    // The Setup tab button: the panel shows and offers the segmentation; manual mode.
    Answers answers;
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* panel = qobject_cast<ContourTabWidget*>(window.GetSidePanel(MainWindow::ContoursPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::ContoursPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Setup"));
    EXPECT_EQ(answers.modeDialogs, 1);
    Geometry* g = window.GetStudy()->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(window.GetStudy()->GetActiveGeometry(), g);
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 1);

    // Tooth 11 on the panel.
    Mivo::Components::MeasurementEdit* edit11 = panel->GetToothEdits()[0];
    ASSERT_TRUE(edit11->isEnabled());
    // Without a window manager the window is made active by hand, so the click focuses.
    QApplication::setActiveWindow(&window);
    QTest::mouseClick(edit11, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(g->GetParameters().activeTooth, 0);
    ASSERT_EQ(g->GetParameters().toolMode, 23);

    // The upper jaw from the top view, and the view pixels that pick nearest the six
    // points around tooth 11.
    QAction* bottom = window.GetAction(QStringLiteral("TopViewAction"));
    ASSERT_NE(bottom, nullptr);
    bottom->trigger();
    QAction* maxilla = window.GetAction(QStringLiteral("UpperJawAction"));
    ASSERT_NE(maxilla, nullptr);
    maxilla->trigger();
    QApplication::processEvents();
    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    Mivo::Math::Matrix m;
    view->GetViewMatrix(&m, true, true, true);
    GeometryObject* upperInScene = g->GetGeometryObjectOfType(0);
    ASSERT_NE(upperInScene, nullptr);
    // Six points round the crown: four at its corners leave the contour free to stray
    // between the narrow incisors.
    constexpr int kPicks = 6;
    ASSERT_EQ(around.size(), size_t(kPicks));
    Mivo::Math::Point targetPoints[kPicks];
    for (int k = 0; k < kPicks; ++k)
        ASSERT_TRUE(g->Picking().TransformGeometryObjectPoint(around[k], &targetPoints[k]));
    QPoint best[kPicks];
    double bestDistance[kPicks] = {1e9, 1e9, 1e9, 1e9, 1e9, 1e9};

    for (int py = 2; py < view->height(); py += 3)
        for (int px = 2; px < view->width(); px += 3) {
            float x = 0.0f;
            float y = 0.0f;
            view->ToDeviceXY(px, py, &x, &y);
            Mivo::Math::GeometryObjectPoint hit;
            if (!view->PickGeometryObjectPoint(x, y, &m, &hit))
                continue;
            if (hit.typeCode != 0)
                continue;
            // Compared in the scene's frame, where both go through the same placement.
            Mivo::Math::Point c;
            if (!g->Picking().TransformGeometryObjectPoint(hit, &c))
                continue;
            for (int k = 0; k < kPicks; ++k) {
                const Mivo::Math::Point& t = targetPoints[k];
                const double d = std::hypot(std::hypot(c.x - t.x, c.y - t.y), double(c.z - t.z));
                if (d < bestDistance[k]) {
                    bestDistance[k] = d;
                    best[k] = QPoint(px, py);
                }
            }
        }
    Shot(window, view, "contourpanel_picking.png");
    for (int k = 0; k < kPicks; ++k) {
        SCOPED_TRACE(k);
        ASSERT_LT(bestDistance[k], 1.5) << "the point around tooth 11 is not in the view";
        ViewDriver::Click(view, best[k], Qt::RightButton);
    }
    ASSERT_NE(g->GetToothContour(0), nullptr);
    EXPECT_EQ(g->GetToothContour(0)->points.size(), size_t(kPicks));

    // Next through the steps: 2, then the contour (3), accepted (5), cut (7).
    QPushButton* next = panel->GetNextButton();
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 2);
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 3);
    ASSERT_TRUE(g->GetToothContour(0)->IsFinished());
    Shot(window, view, "contourpanel_contour.png");
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 5);
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 7)
        << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(g->Segmentation().GetSegmentationStage(), 5);
    GeometryObject* tooth = g->GetGeometryObjectOfType(11 << 8);
    ASSERT_NE(tooth, nullptr);
    // The cut tooth moved down off the jaw for the picture, then put back.
    const Mivo::Math::Matrix placed = tooth->GetMatrix();
    Mivo::Math::Matrix apart = placed;
    apart.Translate(0.0f, 0.0f, -4.0f);
    tooth->SetMatrix(apart);
    Shot(window, view, "contourpanel_cut.png");
    tooth->SetMatrix(placed);
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(QStringLiteral(" | ")).toStdString();

    // Edit -> Undo: the cut goes, the contour is back.
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QApplication::processEvents();
    EXPECT_EQ(g->GetGeometryObjectOfType(11 << 8), nullptr);
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 5);
    ASSERT_NE(g->GetToothContour(0), nullptr);
    EXPECT_GE(g->GetToothContour(0)->points.size(), 4u);
    Shot(window, view, "contourpanel_undone.png");
    window.SetStudy(nullptr, true);
}
