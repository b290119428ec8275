// The picture and the picks of the 3D view agree after every change a user makes while
// outlining teeth: panel switches, the view shortcuts, a layout switch, "Remove contour" and
// Show mandible. After each change the frame the view last painted is read back as it is (no
// new paint), a right click is made on the jaw, and the view is then painted afresh: the two
// frames may differ only in the contour point the click added, and that point must be drawn
// under the pointer. A stale picture differs all over; a press mapped with another projection
// than the one on screen draws its point elsewhere. VELUNDA_SCREENSHOT_DIR, when set, receives
// each pair of frames.
#include "applicationsettings/applicationsettings.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "contours/toothcontour.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "meshimportdriver.h"
#include "segmentwindowdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace SegmentViewPickingTest {

using namespace SegmentWindow;
using ImportedJawsTest::GeneratedJaws;

QImage FreshFrame(GLWidget* view)
{
    return MainWindowTest::Frame(view).convertToFormat(QImage::Format_RGB32);
}

// Lets the event loop run until the view has painted nothing new for a few passes, as a
// user's next click comes after the screen has settled; false when it never settles.
bool SettlePaints(MainWindow& window)
{
    int steady = 0;
    int last = -1;
    QSize lastSize;
    for (int i = 0; i < 300 && steady < 4; ++i) {
        QTest::qWait(20);
        GLWidget* view = SegLargestView(window);
        const int now = view ? view->GetPaintedFrameCount() : -1;
        const QSize size = view ? view->size() : QSize();
        steady = now == last && size == lastSize ? steady + 1 : 0;
        last = now;
        lastSize = size;
    }
    return steady >= 4;
}

// The pixels two frames differ in (by more than a rounding of the colour).
std::vector<QPoint> DifferingPixels(const QImage& a, const QImage& b)
{
    std::vector<QPoint> out;
    if (a.size() != b.size())
        return {QPoint(-1, -1)};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                std::abs(qBlue(p) - qBlue(q)) > 8)
                out.push_back(QPoint(x, y));
        }
    return out;
}

// A pixel near the middle of the view whose pick lands on the object, and that of every
// pixel within margin of it: the user clicks on the jaw where it is drawn.
bool PixelOnObject(GLWidget* view, GeometryObject* object, QPoint* pixel, int margin = 0)
{
    Mivo::Math::Matrix m;
    view->GetViewMatrix(&m, true, true, true);
    const QPoint centre = view->rect().center();
    for (int radius = 0; radius < std::min(view->width(), view->height()) / 2; radius += 3)
        for (int dy = -radius; dy <= radius; dy += 3)
            for (int dx = -radius; dx <= radius; dx += 3) {
                if (std::max(std::abs(dx), std::abs(dy)) != radius)
                    continue;
                const QPoint at = centre + QPoint(dx, dy);
                const auto hits = [&](QPoint p) {
                    float x = 0.0f, y = 0.0f;
                    view->ToDeviceXY(p.x(), p.y(), &x, &y);
                    Mivo::Math::GeometryObjectPoint hit;
                    return view->PickGeometryObjectPoint(x, y, &m, &hit) && hit.typeCode == object->GetType();
                };
                bool all = hits(at);
                for (int k = 0; all && k < 4 && margin > 0; ++k)
                    all = hits(at + QPoint(k % 2 ? margin : -margin, k / 2 ? margin : -margin));
                if (all) {
                    *pixel = at;
                    return true;
                }
            }
    return false;
}

void SaveFrames(const char* name, const QImage& before, const QImage& after)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    before.save(QDir(shots).filePath(QStringLiteral("picking_%1_before.png").arg(QLatin1String(name))));
    after.save(QDir(shots).filePath(QStringLiteral("picking_%1_after.png").arg(QLatin1String(name))));
}

} // namespace SegmentViewPickingTest

using namespace SegmentViewPickingTest;

TEST(SegmentViewPickingMainWindow, APressAfterEachViewChangeLandsWhereThePictureShowsIt)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    MainWindowTest::Import(window, MainWindow::MaxillaImport, jaws.upperStl);
    MainWindowTest::Import(window, MainWindow::MandibleImport, jaws.lowerStl);
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);

    SegmentationAnswers answers;
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* panel = qobject_cast<ContourTabWidget*>(window.GetSidePanel(MainWindow::ContoursPanel));
    ASSERT_NE(panel, nullptr);
    const auto clickTab = [&window](MainWindow::SidePanel which) {
        QWidget* button = window.GetTabBar()->widgetForAction(window.GetSidePanelButton(which));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const auto key = [&window](Qt::Key k, Qt::KeyboardModifiers modifiers) {
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, k, modifiers);
    };
    clickTab(MainWindow::ContoursPanel);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 1);
    GeometryObject* upper = g->GetGeometryObjectOfType(0);
    GeometryObject* lower = g->GetGeometryObjectOfType(0x10000);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);

    // The tooth whose outline is clicked: its field focused, as the user chooses it.
    const auto chooseTooth = [&](int tooth) {
        Mivo::Components::MeasurementEdit* edit = SegEditOfTooth(panel, tooth);
        ASSERT_NE(edit, nullptr);
        QApplication::setActiveWindow(&window);
        QTest::mouseClick(edit, Qt::LeftButton);
        for (int i = 0; i < 200 && g->GetParameters().activeTooth != tooth; ++i)
            QTest::qWait(10);
        ASSERT_EQ(g->GetParameters().activeTooth, tooth);
    };

    struct Change
    {
        const char* name;
        std::function<void()> make;
        bool upperJaw; // the jaw the click lands on
        bool adds;     // whether the click adds a point to the chosen tooth
        bool keep;     // the point stays for the next change (which removes it)
    };
    const int tooth11 = 0; // tooth index of 11
    const Change changes[] = {
        {"setup_panel", [] {}, true, true, false},
        {"measurements_then_setup",
         [&] {
             clickTab(MainWindow::MeasurementsPanel);
             QApplication::processEvents();
             clickTab(MainWindow::ContoursPanel);
         },
         true, true, false},
        {"ctrl_alt_t", [&] { key(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier); }, true, true, false},
        // The bottom view shows the mandible alone: the click lands on it and adds nothing.
        {"ctrl_alt_v", [&] { key(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier); }, false, false, false},
        {"ctrl_alt_f", [&] { key(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier); }, true, true, false},
        {"ctrl_alt_l", [&] { key(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier); }, true, true, false},
        {"ctrl_alt_o", [&] { key(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier); }, true, true, false},
        {"four_views", [&] { key(Qt::Key_4, Qt::AltModifier); }, true, true, false},
        {"one_view", [&] { key(Qt::Key_1, Qt::AltModifier); }, true, true, true},
        {"remove_contour",
         [&] { QTest::mouseClick(static_cast<QPushButton*>(panel->GetContourTools()[3]), Qt::LeftButton); }, true,
         true, false},
        {"show_mandible", [&] { window.GetAction(QStringLiteral("LowerJawAction"))->trigger(); }, false, false,
         false},
        {"show_maxilla", [&] { window.GetAction(QStringLiteral("UpperJawAction"))->trigger(); }, true, true, false},
    };
    chooseTooth(tooth11);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        ASSERT_TRUE(SettlePaints(window)) << "the view kept painting";
        GLWidget* view = SegLargestView(window);
        ASSERT_NE(view, nullptr);
        const QImage before = MainWindowTest::ScreenPixels(view);
        QPoint pixel;
        ASSERT_TRUE(PixelOnObject(view, change.upperJaw ? upper : lower, &pixel)) << "no pixel shows the jaw";
        const Mivo::Contours::ToothContour* contour = g->GetToothContour(tooth11);
        const size_t count = contour ? contour->points.size() : 0;
        SegRightClick(view, pixel);
        contour = g->GetToothContour(tooth11);
        const size_t now = contour ? contour->points.size() : 0;
        EXPECT_EQ(now, count + (change.adds ? 1 : 0));
        const QImage after = FreshFrame(view);
        SaveFrames(change.name, before, after);
        const std::vector<QPoint> differing = DifferingPixels(before, after);
        // The added point's sphere, and the line that joins it to the contour's others.
        size_t far = 0;
        size_t near = 0;
        for (const QPoint& p : differing) {
            if (std::hypot(p.x() - pixel.x(), p.y() - pixel.y()) <= 8.0)
                ++near;
            else
                ++far;
        }
        if (change.adds) {
            EXPECT_GT(near, 0u) << "the added point is not drawn under the pointer";
        }
        EXPECT_LT(far, 400u) << differing.size() << " pixels changed, " << near << " of them under the pointer";
        // Each change starts from a contour of one point or none, so that the next click's line
        // stays short.
        if (now > 0 && change.adds && !change.keep) {
            QTest::mouseClick(static_cast<QPushButton*>(panel->GetContourTools()[3]), Qt::LeftButton);
            chooseTooth(tooth11);
        }
    }
    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
}

// A refused cut leaves the view as the user framed it: three clicks round 11 (too few for a
// crown's foot), the view panned and zoomed to the tooth, Next to the cut. The cut is refused
// naming 11, and the next click means the same point of the jaw as before the refusal.
TEST(SegmentViewPickingMainWindow, ARefusedCutKeepsTheViewFramedAsItWas)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    MainWindowTest::Import(window, MainWindow::MaxillaImport, jaws.upperStl);
    MainWindowTest::Import(window, MainWindow::MandibleImport, jaws.lowerStl);
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    SegmentationAnswers answers;
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* panel = qobject_cast<ContourTabWidget*>(window.GetSidePanel(MainWindow::ContoursPanel));
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(window.GetTabBar()->widgetForAction(window.GetSidePanelButton(MainWindow::ContoursPanel)),
                      Qt::LeftButton);
    Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 1);
    GeometryObject* upper = g->GetGeometryObjectOfType(0);
    ASSERT_NE(upper, nullptr);
    const int tooth11 = 0;
    Mivo::Components::MeasurementEdit* edit = SegEditOfTooth(panel, tooth11);
    ASSERT_NE(edit, nullptr);
    QApplication::setActiveWindow(&window);
    QTest::mouseClick(edit, Qt::LeftButton);
    for (int i = 0; i < 200 && g->GetParameters().activeTooth != tooth11; ++i)
        QTest::qWait(10);
    ASSERT_EQ(g->GetParameters().activeTooth, tooth11);
    ASSERT_TRUE(SettlePaints(window));
    GLWidget* view = SegLargestView(window);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(SegWaitForCurrentFrame(view));
    const Crown* crown = jaws.ByTooth(tooth11);
    ASSERT_NE(crown, nullptr);
    // Three of the six points round the crown.
    std::vector<Point> targets = ImportedJawsTest::PickTargets(*crown, PickPattern{6, 0.0});
    for (int k = 0; k < 3; ++k) {
        QPoint pixel;
        double miss = 0.0;
        ASSERT_TRUE(SegPixelOnPoint(view, g, upper, targets[2 * k], &pixel, &miss, nullptr, 2.0)) << k;
        SegRightClick(view, pixel);
    }
    ASSERT_NE(g->GetToothContour(tooth11), nullptr);
    ASSERT_EQ(g->GetToothContour(tooth11)->points.size(), 3u);
    QPushButton* next = panel->GetNextButton();
    QTest::mouseClick(next, Qt::LeftButton); // step 2, the lower jaw
    QTest::mouseClick(next, Qt::LeftButton); // step 3, the contours made
    QTest::mouseClick(next, Qt::LeftButton); // step 5, accepted (no lower contours)
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 5)
        << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    answers.boxes.clear();
    ASSERT_TRUE(SettlePaints(window));
    view = SegLargestView(window);
    // The user brings the tooth closer: a middle-button drag and two wheel notches.
    const QPoint middle = view->rect().center();
    SegMiddleDrag(view, middle, middle + QPoint(60, 40));
    QWheelEvent wheel(QPointF(middle), QPointF(view->mapToGlobal(middle)), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    ASSERT_TRUE(SettlePaints(window));
    ASSERT_TRUE(SegWaitForCurrentFrame(view));
    Mivo::Math::Matrix framed;
    view->GetViewMatrix(&framed, true, true, true);
    const QImage before = MainWindowTest::ScreenPixels(view);

    QTest::mouseClick(next, Qt::LeftButton); // the cut, refused
    ASSERT_TRUE(SettlePaints(window));
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 3);
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes.front().contains(QStringLiteral("11"))) << answers.boxes.front().toStdString();
    view = SegLargestView(window);
    ASSERT_TRUE(SegWaitForCurrentFrame(view));
    Mivo::Math::Matrix now;
    view->GetViewMatrix(&now, true, true, true);
    for (int k = 0; k < 16; ++k)
        EXPECT_FLOAT_EQ(now[k], framed[k]) << "the view's matrix changed at " << k;
    const QImage after = MainWindowTest::ScreenPixels(view);
    SaveFrames("refused_cut", before, after);
    // The jaw stays where it was drawn: only the contour's drawing may change.
    EXPECT_LT(DifferingPixels(before, after).size(), size_t(before.width() * before.height() / 50));
    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
}

// Across a narrow gap a click for the chosen tooth falls a few pixels from the neighbour's
// point: it adds to the chosen tooth, which stays chosen, and leaves the neighbour's point
// where it was. The chosen tooth's own point is still taken up by a press on it.
TEST(SegmentViewPickingMainWindow, AClickBesideANeighboursPointAddsToTheChosenTooth)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    MainWindowTest::Import(window, MainWindow::MaxillaImport, jaws.upperStl);
    MainWindowTest::Import(window, MainWindow::MandibleImport, jaws.lowerStl);
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    SegmentationAnswers answers;
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* panel = qobject_cast<ContourTabWidget*>(window.GetSidePanel(MainWindow::ContoursPanel));
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(window.GetTabBar()->widgetForAction(window.GetSidePanelButton(MainWindow::ContoursPanel)),
                      Qt::LeftButton);
    Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 1);
    const auto chooseTooth = [&](int tooth) {
        Mivo::Components::MeasurementEdit* edit = SegEditOfTooth(panel, tooth);
        ASSERT_NE(edit, nullptr);
        QApplication::setActiveWindow(&window);
        QTest::mouseClick(edit, Qt::LeftButton);
        for (int i = 0; i < 200 && g->GetParameters().activeTooth != tooth; ++i)
            QTest::qWait(10);
        ASSERT_EQ(g->GetParameters().activeTooth, tooth);
    };
    const int tooth11 = 0, tooth21 = 8;
    chooseTooth(tooth11);
    ASSERT_TRUE(SettlePaints(window));
    GLWidget* view = SegLargestView(window);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(SegWaitForCurrentFrame(view));
    GeometryObject* upper = g->GetGeometryObjectOfType(0);
    ASSERT_NE(upper, nullptr);
    QPoint contact;
    ASSERT_TRUE(PixelOnObject(view, upper, &contact, 8));
    // 11's point, then 21's three pixels beside it (0.01 of the view's half width is more).
    ASSERT_GT(view->width(), 2 * 3 * 100);
    SegRightClick(view, contact);
    ASSERT_NE(g->GetToothContour(tooth11), nullptr);
    ASSERT_EQ(g->GetToothContour(tooth11)->points.size(), 1u);
    const Point first = g->GetToothContour(tooth11)->points.front().point;
    chooseTooth(tooth21);
    SegRightClick(view, contact + QPoint(3, 0));
    EXPECT_EQ(g->GetParameters().activeTooth, tooth21) << "the click made the neighbour the chosen tooth";
    ASSERT_NE(g->GetToothContour(tooth21), nullptr);
    EXPECT_EQ(g->GetToothContour(tooth21)->points.size(), 1u);
    EXPECT_EQ(g->GetToothContour(tooth11)->points.size(), 1u);
    const Point still = g->GetToothContour(tooth11)->points.front().point;
    EXPECT_EQ(still.x, first.x);
    EXPECT_EQ(still.y, first.y);
    EXPECT_EQ(still.z, first.z);
    // A press on 21's own point takes it up instead of adding another.
    SegRightClick(view, contact + QPoint(3, 0));
    EXPECT_EQ(g->GetToothContour(tooth21)->points.size(), 1u);
    EXPECT_EQ(g->GetParameters().activeTooth, tooth21);
    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
}
