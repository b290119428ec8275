// The articulator in the real main window with the sample study: a generated jaw-motion
// recording opened from the File menu, the "Articulator" tab listing its records, a
// condyle rotation edit undone in one step, and the animation moving the lower jaw and
// putting it back on Stop. VELUNDA_SCREENSHOT_DIR, when set, receives the pictures.
#include "applicationsettings/applicationsettings.h"
#include "components/setup/articulatoranimationwidget.h"
#include "components/tabwidgets/virtualarticulatortabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenearticulator.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "zebris/jawmotiongenerator.h"
#include "zebris/zebris.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ArticulatorAnimationWidget;
using Mivo::Components::BaseViewWidget;
using Mivo::Components::VirtualArticulatorTabWidget;
using Mivo::History::HistoryManager;

namespace {

// Returns the 3D views' picture at the layout's own screenshot size, or a null image when the
// current layout is no BaseViewWidget or yields no picture. The file is written only when the
// directory variable is set, while the image is returned either way, so the pixel comparisons
// below do not depend on it.
QImage Shot(MainWindow& window, const QString& name)
{
    auto* layout = qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
    if (!layout)
        return QImage();
    // Repaint and drain the event queue first, so that the picture shows the scene as the last
    // step left it.
    layout->RepaintViews();
    QApplication::processEvents();
    // The layout hands over a raw pointer, which is owned here; the image returned at the end is a
    // copy that outlives it.
    std::unique_ptr<QImage> shot(
        layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
    if (!shot)
        return QImage();
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        shot->save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    return *shot;
}

// Kept for a person to look at: nothing is returned or compared. It takes any widget, as it serves
// both the main window and the animation dialog.
void SaveWindow(QWidget& window, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Compares every pixel exactly, without tolerance. Pictures of different sizes count as wholly
// different: a 100 by 50 first image against any other size gives 5000. A null first image gives 0
// whatever the second is, so callers must check the first one themselves.
int CountDifferingPixels(const QImage& a, const QImage& b)
{
    // This also keeps the loops in range, since they run over the size of the first image but read
    // both.
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

} // namespace

TEST(ArticulatorMainWindow, RecordingFromTheFileMenuPanelEditAndAnimation)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    ApplicationSettings::Instance().showTips = false;
    // The file dialog has to be a Qt widget, because the test finds it in the window, reads its
    // title and filters and drives it.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    // The history is one instance for the whole process, so steps left by an earlier test would
    // spoil the counts below.
    HistoryManager::Instance().Clear();

    QTemporaryDir dir;
    JawMotionTest::Options options;
    options.indices.clear();
    // The frame index runs from 0 to 29 three times, 90 entries in all, and starts again at 0 for
    // each record; the opened file is expected to hold 3 records.
    for (int record = 0; record < 3; ++record)
        for (int frame = 0; frame < 30; ++frame)
            options.indices.push_back(std::to_string(frame));
    const QString recordingPath = dir.filePath(QStringLiteral("jaw motion.txt"));
    ASSERT_TRUE(TestUtil::WriteAll(recordingPath, JawMotionTest::MakeRecording(options)));

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    // The study is read right after this call without waiting, so the test relies on the load
    // being finished when it returns.
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    // The articulator moves the models of the set-up copy; the scanned models stay.
    if (study->GetActiveGeometryIndex() == 0)
        study->ActivateSetupGeometry();
    ASSERT_NE(study->GetActiveGeometryIndex(), 0);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    window.UpdateActions();
    // Cleared again after loading and switching the model set, so that the count of 1 checked
    // below comes from opening the recording alone.
    HistoryManager::Instance().Clear();

    // File -> "Open articulator file".
    QAction* open = window.GetAction(QStringLiteral("LoadArticulatorFileAction"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("Open articulator file"));
    ASSERT_TRUE(open->isVisible());
    ASSERT_TRUE(open->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, open));
    // Looked up straight after the menu entry fires: the entry has to return with its dialog still
    // open, not block until it closes.
    QFileDialog* fileDialog = MainWindowTest::VisibleFileDialog(window);
    ASSERT_NE(fileDialog, nullptr);
    EXPECT_EQ(fileDialog->windowTitle(), QStringLiteral("Open articulator file"));
    EXPECT_EQ(fileDialog->nameFilters(), QStringList{QStringLiteral("Articulator files (*.txt)")});
    ASSERT_TRUE(MainWindowTest::Choose(window, recordingPath));
    ASSERT_NE(scene->Articulator().GetZebrisData(), nullptr);
    EXPECT_EQ(scene->Articulator().GetZebrisData()->records.size(), 3u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // The "Articulator" tab button shows the panel with the records.
    window.GetSidePanelDock()->show();
    auto* panel =
        qobject_cast<VirtualArticulatorTabWidget*>(window.GetSidePanel(MainWindow::ArticulatorPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::ArticulatorPanel);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->text(), QStringLiteral("Articulator"));
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_TRUE(panel->IsTabActive());
    QComboBox* records = panel->GetExamineBox();
    ASSERT_EQ(records->count(), 3);
    EXPECT_EQ(records->itemText(0), QStringLiteral("Opening"));
    EXPECT_EQ(records->itemText(2), QStringLiteral("Protrusion"));
    EXPECT_TRUE(records->isEnabled());
    SaveWindow(window, QStringLiteral("articulator-panel"));

    // A left-condyle rotation typed into its box is one Edit -> Undo step.
    Mivo::Components::DoubleSpinBox* left = panel->GetLeftRotationBox();
    ASSERT_TRUE(left->isEnabled());
    const float leftBefore = scene->Articulator().GetRotationAroundLeftCondyle();
    // Opening the recording has already left a step, so the edit is measured against this count
    // and not against zero.
    const int stepsBefore = HistoryManager::Instance().GetUndoCount();
    QApplication::setActiveWindow(&window);
    left->setFocus();
    QApplication::processEvents();
    left->selectAll();
    // The typed 3 replaces the selected text and two Up keys add 1 each, giving the 5 expected
    // below. All of it happens within one stay of the focus in the box.
    QTest::keyClicks(left, QStringLiteral("3"));
    QTest::keyClick(left, Qt::Key_Up);
    QTest::keyClick(left, Qt::Key_Up);
    // Moving the focus to another box ends the edit before the value and the step count are
    // checked.
    panel->GetRotationBox()->setFocus();
    QApplication::processEvents();
    EXPECT_NEAR(scene->Articulator().GetRotationAroundLeftCondyle(), 5.0f, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), stepsBefore + 1);
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);
    window.UpdateActions();
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    QApplication::processEvents();
    // Compared exactly, because undo should bring back the stored value and not a recalculated
    // one.
    EXPECT_EQ(scene->Articulator().GetRotationAroundLeftCondyle(), leftBefore);
    EXPECT_EQ(left->value(), double(leftBefore));

    // Condyles behind the lower jaw; the upper jaw unticked in the panel's list, so that only
    // the lower jaw follows the articulator.
    Mivo::Geometry::GeometryObject* mandible = nullptr;
    Mivo::Geometry::GeometryObject* maxilla = nullptr;
    for (Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects()) {
        if (!mandible && Mivo::Geometry::GeometryObjectTypes::IsMandible(object->GetType()))
            mandible = object;
        if (!maxilla && object->GetType() == 0)
            maxilla = object;
    }
    ASSERT_NE(mandible, nullptr);
    const Mivo::Math::BoundBox box = mandible->GetBoundBox();
    Mivo::Geometry::GeometryParameters& p = scene->GetParameters();
    // Both points share y and z and differ only in x. For a box from (-30, -20, -10) to (30, 30,
    // 0) the right one is (35, -50, 20) and the left one (-35, -50, 20).
    p.rightCondylePoint = Mivo::Math::Point(box.max.x + 5.0f, box.min.y - 30.0f, box.max.z + 20.0f);
    p.leftCondylePoint = Mivo::Math::Point(box.min.x - 5.0f, box.min.y - 30.0f, box.max.z + 20.0f);
    QListWidget* list = panel->GetObjectList();
    // Rows are matched by the displayed name, so every row bearing the upper jaw's name is
    // unticked. Without an upper jaw nothing is changed.
    for (int i = 0; i < list->count(); ++i)
        if (maxilla && list->item(i)->text() == QString::fromStdWString(maxilla->GetParameters().name))
            list->item(i)->setCheckState(Qt::Unchecked);
    if (maxilla) {
        EXPECT_FALSE(maxilla->GetParameters().followsBaseMatrix);
    }

    // A missing action is tolerated and leaves the view as it is. After this picture the view must
    // stay put, since the stopped picture is compared with it pixel by pixel.
    QAction* side = window.GetAction(QStringLiteral("RightViewAction"));
    if (side)
        side->trigger();
    QApplication::processEvents();
    const QImage rest = Shot(window, QStringLiteral("articulator-rest"));
    // A null picture here would make both later comparisons return 0.
    ASSERT_FALSE(rest.isNull());

    // The animation: rotation around both condyles, played, probed while it runs, stopped.
    QImage playing, stopped;
    bool sawDialog = false;
    float rotationWhilePlaying = 0.0f;
    // Queued before the click that opens the dialog, because that click returns only after the
    // dialog has closed; the probe runs from the event loop meanwhile. Capturing locals by
    // reference works since the test function is still waiting in the click.
    QTimer::singleShot(300, [&]() {
        ArticulatorAnimationWidget* animation = panel->GetAnimationWidget();
        if (!animation || !animation->isVisible())
            return;
        // Set only once the dialog is found visible, so the early return above makes the test fail
        // after the click.
        sawDialog = true;
        SaveWindow(*animation, QStringLiteral("articulator-animation-dialog"));
        animation->GetTypeBox()->setCurrentIndex(ArticulatorAnimationWidget::RotationType);
        animation->GetMinimumBox()->setValue(0.0);
        animation->GetMaximumBox()->setValue(15.0);
        animation->GetIntervalBox()->setValue(20);
        QTest::mouseClick(animation->GetPlayButton(), Qt::LeftButton);
        // The wait keeps events running, so the animation goes on. The threshold of 8 is about
        // half of the 0 to 15 range, which leaves room to catch the jaw well away from rest.
        EXPECT_TRUE(QTest::qWaitFor(
            [&]() { return scene->Articulator().GetRotationAroundCondyles() >= 8.0f; }, 30000))
            << "the jaw did not turn while playing";
        // Read before the picture is taken, since taking it processes events and the jaw may turn
        // further.
        rotationWhilePlaying = scene->Articulator().GetRotationAroundCondyles();
        playing = Shot(window, QStringLiteral("articulator-playing"));
        QTest::mouseClick(animation->GetStopButton(), Qt::LeftButton);
        stopped = Shot(window, QStringLiteral("articulator-stopped"));
        // Closing the dialog lets the click below return.
        animation->close();
    });
    QTest::mouseClick(panel->GetAnimationButton(), Qt::LeftButton);
    ASSERT_TRUE(sawDialog);
    EXPECT_GE(rotationWhilePlaying, 8.0f);
    EXPECT_GT(CountDifferingPixels(rest, playing), 500) << "the lower jaw did not move";
    // Not one pixel may differ, so Stop has to restore the exact pose and not merely a close one.
    EXPECT_EQ(CountDifferingPixels(rest, stopped), 0) << "Stop did not put the jaw back";
    EXPECT_EQ(scene->Articulator().GetRotationAroundCondyles(), 0.0f);
    SaveWindow(window, QStringLiteral("articulator-window"));

    // Takes the study out of the window; the study, scene and jaw pointers above are not used
    // after this.
    window.SetStudy(nullptr, true);
    HistoryManager::Instance().Clear();
}
