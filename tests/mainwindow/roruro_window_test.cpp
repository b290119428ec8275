// The Roruro panel in the real main window: a generated two-jaw study opened from the File
// menu, tooth measurements of both arches, View -> Panels -> Roruro, a measurement picked
// from its edit, and "Copy" storing the current values so that every difference reads
// 0.00. VELUNDA_SCREENSHOT_DIR, when set, receives the window at each stage.
#include "applicationsettings/applicationsettings.h"
#include "arches/arch_fakecatalog.h"
#include "arches/architems.h"
#include "components/measurements/measurementedit.h"
#include "components/measurements/rorurotabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historymanager.h"
#include "jawfixtures.h"
#include "mainwindow/mainwindow.h"
#include "measurements/measurementitems.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::RoruroTabWidget;
using Mivo::Math::Point;

using MainWindowTest::ArchForm;
using MainWindowTest::ImportJaw;

namespace {

void SaveShot(QWidget& widget, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    widget.grab().save(QDir(shots).filePath(QLatin1String(name)));
}

void Put(Mivo::Geometry::Geometry* scene, int id, float value, const Point& first, const Point& second)
{
    delete Mivo::Measurements::ItemsOf(scene).toothMeasurements[id];
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[id] = new ArchTest::FakeWidth(value, first, second);
}

// Without a window manager the window is made active by hand; other test programs on the
// same display may take the activation, so it is asked for again.
bool Activate(QWidget& window)
{
    for (int attempt = 0; attempt < 5 && QApplication::activeWindow() != &window; ++attempt) {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        if (QTest::qWaitForWindowActive(&window, 1000 + 1000 * attempt))
            break;
    }
    return QApplication::activeWindow() == &window;
}

// Every focus a measurement field receives, with its reason and the undo count at that
// moment: a field that takes an undo step without a click shows here when the test fails.
class FocusLog : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            if (auto* edit = qobject_cast<Mivo::Components::MeasurementEdit*>(watched)) {
                entries << QStringLiteral("%1 %2 reason %3, undo %4")
                               .arg(event->type() == QEvent::FocusIn ? QStringLiteral("in") : QStringLiteral("out"))
                               .arg(edit->GetCode())
                               .arg(int(static_cast<QFocusEvent*>(event)->reason()))
                               .arg(Mivo::History::HistoryManager::Instance().GetUndoCount());
            }
        } else if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
                entries << QStringLiteral("%1 %2, undo %3")
                               .arg(event->type() == QEvent::WindowActivate ? QStringLiteral("activate")
                                                                            : QStringLiteral("deactivate"))
                               .arg(QLatin1String(watched->metaObject()->className()))
                               .arg(Mivo::History::HistoryManager::Instance().GetUndoCount());
        }
        return false;
    }
    std::string Text() const { return entries.join(QLatin1Char('\n')).toStdString(); }

    QStringList entries;
};

class RoruroWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        Mivo::History::HistoryManager::Instance().Clear();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    QTemporaryDir dir;
    ArchTest::FakeWireCatalog catalog{{{101, "Narrow", ArchForm(25.0f, 20.0f, 6.0f)}},
                                      {{201, "Lower", ArchForm(24.0f, 18.0f, -6.0f)}}};
};

TEST_F(RoruroWindow, PanelsMenuShowsThePanelAndCopyLeavesNoDifference)
{
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    Activate(window);

    auto* panel = qobject_cast<RoruroTabWidget*>(window.GetSidePanel(MainWindow::RoruroPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetMainWindow(), &window);
    EXPECT_TRUE(panel->GetRoruroBox()->isHidden()); // no study yet

    const QString path = dir.filePath(QStringLiteral("jaws.qel"));
    {
        auto* study = new Mivo::Studies::Study(false);
        std::shared_ptr<Mivo::Geometry::Geometry> scene = study->CreateGeometry();
        ASSERT_TRUE(ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")), 0));
        ASSERT_TRUE(ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")), 1));
        window.SetStudy(study, true);
        window.SaveStudyAsActionTriggered();
        ASSERT_TRUE(MainWindowTest::Choose(window, path));
        window.CloseStudyActionTriggered();
    }
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, open));
    ASSERT_TRUE(MainWindowTest::Choose(window, path));
    ASSERT_TRUE(QTest::qWaitFor(
        [&window]() { return window.GetStudy() && window.GetStudy()->GetActiveGeometry(); }, 30000));
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);

    // Widths and height measurements of both arches, as if picked.
    Put(scene, 122, 46.0f, Point(-23, 22, 0), Point(23, 22, 0));
    Put(scene, 121, 34.0f, Point(-17, 36, 0), Point(17, 36, 0));
    Put(scene, 120, 20.0f, Point(0.5f, 42, 0), Point(0, 22, 0));
    Put(scene, 126, 0.0f, Point(0, 42, 6), Point(0, 42, 6));
    Put(scene, 125, 42.0f, Point(-21, 21, 0), Point(21, 21, 0));
    Put(scene, 124, 29.0f, Point(-14.5f, 33, 0), Point(14.5f, 33, 0));
    Put(scene, 123, 17.0f, Point(0.5f, 38, 0), Point(0, 21, 0));
    Put(scene, 127, 0.0f, Point(0, 38, -6), Point(0, 38, -6));

    // The side-panel dock is shown by hand: its own switches ("Pictures", "Show/Hide all
    // tabs") are still hidden. Then View -> Panels -> Roruro.
    QDockWidget* dock = window.GetSidePanelDock();
    dock->show();
    QCoreApplication::processEvents();
    QAction* button = window.GetSidePanelButton(MainWindow::RoruroPanel);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Roruro"));
    EXPECT_TRUE(window.GetTabBar()->actions().contains(button));
    auto* panels = window.findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    ASSERT_NE(panels, nullptr);
    ASSERT_TRUE(panels->actions().contains(button));
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, button));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_TRUE(panel->IsTabActive());
    EXPECT_TRUE(button->isChecked());
    // The dock is titled after the panel it shows.
    EXPECT_EQ(dock->windowTitle(), window.GetPanelTitle(MainWindow::RoruroPanel));
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->GetRoruroBox()->isVisible());
    // Fresh measurements reach the panel with the next refresh.
    window.UpdateActions();
    EXPECT_GT(panel->GetCurrentValueEdit(0)->text().toFloat(), 10.0f); // upper arch length
    EXPECT_EQ(panel->GetCurrentValueEdit(2)->text(), QStringLiteral("34.00"));
    // Heights: from each top point along its direction to the 6-6 line, 20 and 17 mm deep
    // with half a millimetre to the side.
    EXPECT_EQ(panel->GetCurrentValueEdit(6)->text(), QStringLiteral("20.01"));
    EXPECT_EQ(panel->GetCurrentValueEdit(7)->text(), QStringLiteral("17.01"));
    EXPECT_EQ(panel->GetDifferenceEdit(2)->text(), QStringLiteral("34.00"));
    SaveShot(window, "roruro_panel.png");

    // A click into an edit starts picking its measurement, one Edit -> Undo step.
    Mivo::Components::MeasurementEdit* edit = panel->GetMeasurementEdit(1);
    ASSERT_EQ(edit->GetCode(), 121);
    // The window is made active before the count is taken: what the window system does
    // while it hands the activation over is not the click's step.
    FocusLog focusLog;
    qApp->installEventFilter(&focusLog);
    ASSERT_TRUE(Activate(window));
    QCoreApplication::processEvents();
    const int undoCount = Mivo::History::HistoryManager::Instance().GetUndoCount();
    focusLog.entries << QStringLiteral("active, undo %1").arg(undoCount);
    for (int attempt = 0; attempt < 3 && !edit->hasFocus(); ++attempt) {
        // A click that took its step while the window system has not yet given the edit
        // the focus is waited for, not repeated: a second click would be a second step.
        if (Mivo::History::HistoryManager::Instance().GetUndoCount() > undoCount) {
            // The check after the loop fails the test when the focus never came.
            const bool focused = QTest::qWaitFor([edit] { return edit->hasFocus(); }, 10000);
            focusLog.entries << (focused ? QStringLiteral("focus came") : QStringLiteral("no focus in 10 s"));
            break;
        }
        ASSERT_TRUE(Activate(window));
        focusLog.entries << QStringLiteral("click, undo %1").arg(Mivo::History::HistoryManager::Instance().GetUndoCount());
        QTest::mouseClick(edit, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&focusLog);
    ASSERT_TRUE(edit->hasFocus()) << focusLog.Text();
    EXPECT_EQ(scene->GetParameters().currentToothMeasurement, 121);
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), undoCount + 1) << focusLog.Text();
    EXPECT_FALSE(edit->styleSheet().isEmpty());

    // "Copy" stores the current values: every difference reads 0.00.
    QTest::mouseClick(panel->GetCopyButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int q = 0; q < 8; ++q) {
        EXPECT_EQ(panel->GetDifferenceEdit(q)->text(), QStringLiteral("0.00")) << q;
        EXPECT_EQ(panel->GetStoredValueEdit(q)->text(), panel->GetCurrentValueEdit(q)->text()) << q;
    }
    EXPECT_FLOAT_EQ(Mivo::Arches::ItemsOf(scene).archParameters[1], 34.0f);
    EXPECT_NEAR(Mivo::Arches::ItemsOf(scene).archParameters[6], 20.006f, 1e-3);
    SaveShot(window, "roruro_copied.png");
}

} // namespace
