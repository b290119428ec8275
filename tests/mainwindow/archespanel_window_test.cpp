// The arches panel in the real main window: a generated two-jaw study opened from the File
// menu, the Arches tab button, both wires drawn in their colours, a form and a position
// changed in the panel and both taken back with Edit -> Undo. The wire forms come from
// the stand-in wire library of the arch tests. VELUNDA_SCREENSHOT_DIR, when set, receives
// the window at each stage.
#include "applicationsettings/applicationsettings.h"
#include "arches/arch_fakecatalog.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "components/tabwidgets/archestabwidget.h"
#include "filedialogdriver.h"
#include "jawfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Math::Point;

using MainWindowTest::ArchForm;
using MainWindowTest::Frame;
using MainWindowTest::ImportJaw;

namespace {

// Pixels whose blue (upper wire, colour 2) or green (lower wire, colour 4) stands out.
struct WirePixels
{
    int blue = 0;
    int green = 0;
};

// Counted among the pixels that differ from the frame before, so that blue or green
// models do not count.
WirePixels CountWirePixels(const QImage& before, const QImage& image)
{
    WirePixels count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (before.pixel(x, y) == image.pixel(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > c.red() + 40 && c.blue() > c.green() + 40)
                ++count.blue;
            if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                ++count.green;
        }
    }
    return count;
}

int ChangedPixels(const QImage& a, const QImage& b)
{
    int changed = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2)
            changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return changed;
}

void SaveShot(QWidget& widget, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    widget.grab().save(QDir(shots).filePath(QLatin1String(name)));
}

class ArchesPanelWindow : public ::testing::Test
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
    ArchTest::FakeWireCatalog catalog{
        {{101, "Narrow", ArchForm(25.0f, 20.0f, 6.0f)}, {102, "Wide", ArchForm(32.0f, 24.0f, 6.0f)}},
        {{201, "Lower", ArchForm(24.0f, 18.0f, -6.0f)}}};
};

TEST_F(ArchesPanelWindow, TabButtonShowsBothWiresAndThePanelMovesTheUpperOneWithUndo)
{
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    // A generated two-jaw study, saved once and opened again from the File menu.
    const QString path = dir.filePath(QStringLiteral("jaws.qel"));
    {
        auto* study = new Mivo::Studies::Study(false);
        std::shared_ptr<Mivo::Geometry::Geometry> scene = study->CreateGeometry();
        ASSERT_TRUE(ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")), 0));
        ASSERT_TRUE(ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")), 1));
        window.SetStudy(study, true);
        window.SaveStudyAsActionTriggered();
        ASSERT_TRUE(MainWindowTest::Choose(window, path));
        ASSERT_TRUE(QFile::exists(path));
        window.CloseStudyActionTriggered();
    }
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(MainWindowTest::Choose(window, path));
    // The file is read on the loading thread.
    ASSERT_TRUE(QTest::qWaitFor([&window]() { return window.GetStudy() && window.GetStudy()->GetActiveGeometry(); }, 30000))
        << "the study was not opened";
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->GetGeometryObjects().size(), 2u);
    Mivo::Arches::ArchMaxilla* upper = scene->GetArchMaxilla();
    ASSERT_NE(upper, nullptr);
    ASSERT_EQ(upper->m_vShapes.size(), 2u);
    scene->SetUpperLowerVisible(true, true);
    window.GetSidePanelDock()->show();
    QCoreApplication::processEvents();

    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    GLWidget* view = layout->GetFocusedGLWidget();
    ASSERT_NE(view, nullptr);
    const QImage before = Frame(view);

    // The tab button (also the View -> Panels entry) shows the panel and the wires.
    QAction* button = window.GetSidePanelButton(MainWindow::ArchesPanel);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(window.GetTabBar()->actions().contains(button));
    auto* panels = window.findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    ASSERT_NE(panels, nullptr);
    EXPECT_TRUE(panels->actions().contains(button));
    auto* panel =
        qobject_cast<Mivo::Components::ArchesTabWidget*>(window.GetSidePanel(MainWindow::ArchesPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isEnabled());
    button->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(scene->archesTabVisible, 1);
    const QImage shown = Frame(view);
    const WirePixels wires = CountWirePixels(before, shown);
    EXPECT_GT(wires.blue, 100); // the upper wire runs partly behind the front teeth
    EXPECT_GT(wires.green, 200);
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        before.save(QDir(shots).filePath(QStringLiteral("arches_view_before.png")));
        shown.save(QDir(shots).filePath(QStringLiteral("arches_view_shown.png")));
    }
    SaveShot(window, "arches_panel.png");

    // The second upper form, then 5.0 typed into the upper position X.
    const Mivo::Components::ArchesTabWidget::JawPage& page = panel->GetMaxillaPage();
    panel->GetJawPages()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    page.formComboBox->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(upper->GetCurrentWireID(), 102);
    Mivo::Components::DoubleSpinBox* x = page.positionSpinBoxes[0];
    QApplication::setActiveWindow(&window);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(x, &focus);
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("5"));
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_FLOAT_EQ(upper->GetPosition().x, -5.0f);
    const QImage moved = Frame(view);
    EXPECT_GT(ChangedPixels(shown, moved), 50);
    SaveShot(window, "arches_moved.png");

    // Edit -> Undo twice: the place, then the form.
    QAction* undo = window.GetAction("UndoAction");
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    EXPECT_FLOAT_EQ(upper->GetPosition().x, 0.0f);
    EXPECT_EQ(upper->GetCurrentWireID(), 102);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    EXPECT_EQ(upper->GetCurrentWireID(), 101);
    EXPECT_EQ(page.formComboBox->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(x->value(), 0.0);
    const QImage restored = Frame(view);
    EXPECT_LT(ChangedPixels(shown, restored), ChangedPixels(shown, moved));
    SaveShot(window, "arches_undone.png");
    if (!shots.isEmpty()) {
        moved.save(QDir(shots).filePath(QStringLiteral("arches_view_moved.png")));
        restored.save(QDir(shots).filePath(QStringLiteral("arches_view_undone.png")));
    }

    // After "New file" the panel is disabled. The edited study asks first whether to save
    // it (undoing the edits does not take the study back to its saved state); the
    // changes are discarded.
    {
        ModalWatcher watcher([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QAbstractButton* discard = box ? box->button(QMessageBox::Discard) : nullptr;
            if (discard)
                discard->click();
            else
                modal->close();
        });
        window.NewModelFileActionTrigered();
        EXPECT_TRUE(watcher.Seen());
        EXPECT_TRUE(watcher.Text().contains(QStringLiteral("Do you want to save your changes?")));
    }
    ASSERT_NE(window.GetStudy(), nullptr);
    EXPECT_TRUE(window.GetStudy()->GetActiveGeometry()->GetGeometryObjects().empty());
    EXPECT_FALSE(panel->isEnabled());
}

} // namespace
