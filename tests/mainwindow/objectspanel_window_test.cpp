// The 3D objects panel in the real main window on a generated two-jaw study: its tab button
// shows the lists, a row's box hides its jaw in the view, the context menu's entries run
// (removing hidden objects, the teeth, lock and upload entries), a spin-box edit moves the
// selection and Edit > Undo takes each back. With VELUNDA_SCREENSHOT_DIR set the window and
// the view are saved at each stage.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/lab/passworddialog.h"
#include "components/tabwidgets/objects3dtabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/latticebox.h"
#include "geometry/scenelocks.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "objectswindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Components::ListWidget;
using Mivo::Components::ModalRunner;
using Mivo::Components::Objects3DTabWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;

using MainWindowTest::AddBox;
using MainWindowTest::MenuBarAction;

namespace {

// The 3D view as it renders itself (the window's grab leaves the GL view out).
std::unique_ptr<QImage> ViewImage(MainWindow& window)
{
    // Returns null when the current layout is not a BaseViewWidget; callers have to check for
    // that.
    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window.GetCurrentLayout());
    if (!layout)
        return nullptr;
    // The views are repainted and pending events handled first, so that the picture shows the
    // scene as it is now and not as it was before the last change.
    layout->RepaintViews();
    QApplication::processEvents();
    // The caller owns the picture: the raw pointer from ScreenShot goes straight into a
    // unique_ptr.
    return std::unique_ptr<QImage>(
        layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
}

// Does nothing while the variable is unset or empty. Otherwise it writes two files, since the
// window's grab lacks the GL view: for "objectspanel_moved.png" also
// "view_objectspanel_moved.png". The second is left out when there is no view picture.
void SaveWindowAndView(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    window.grab().save(QDir(shots).filePath(QLatin1String(name)));
    if (std::unique_ptr<QImage> view = ViewImage(window))
        view->save(QDir(shots).filePath(QStringLiteral("view_") + QLatin1String(name)));
}

// Counts the pixels that differ at all, without tolerance. Pictures of different size give -1,
// which fails a check for a minimum number of changes.
int DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Every test starts with the first of two generated model sets active, the 3D objects panel open
// and an empty undo history. The tests act on the panel's lists and boxes and then read the result
// from the scene, so scene must point to the set that the panel shows. Dialogs are answered by a
// function given to ModalRunner, which stays in place until it is replaced.
class ObjectsPanelWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
        {
            Mivo::Studies::Study study(false);
            std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
            AddBox(*scene, 0x0, L"Upper jaw (1)", -30, 30, 25, 0.5f, 10.5f);
            AddBox(*scene, 0x10000, L"Lower jaw", -30, 30, 25, -10.5f, -0.5f);
            AddBox(*scene, 0x10100, L"Lower part", 0, 8, 4, -2, 8);
            // A second model set, whose jaws may be moved.
            std::shared_ptr<Mivo::Geometry::Geometry> second = study.CreateGeometry();
            // The gap between these jaws is 3 (from -2.5 to 0.5), against 1 in the first set.
            AddBox(*second, 0x0, L"Upper jaw B", -30, 30, 25, 0.5f, 10.5f);
            AddBox(*second, 0x10000, L"Lower jaw B", -30, 30, 25, -12.5f, -2.5f);
            study.SetSaveFile(dir.filePath(QStringLiteral("generated.qel")).toStdWString(), nullptr, false);
            ASSERT_TRUE(study.Save());
        }
        window.reset(new MainWindow());
        window->resize(1500, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        ASSERT_TRUE(window->LoadModelFile(dir.filePath(QStringLiteral("generated.qel")).toStdWString(), false,
                                          false));
        // The first model set, chosen in the toolbar as the user does.
        auto* sets = window->findChild<QComboBox*>(QStringLiteral("modelSetComboBox"));
        ASSERT_NE(sets, nullptr);
        // findData looks for the set's index stored with the entry, which need not be its row. The
        // box is left alone if the first set is already active.
        if (window->GetStudy()->GetActiveGeometryIndex() != 0)
            sets->setCurrentIndex(sets->findData(0));
        // The change of set is given time to take effect before the active geometry is read.
        QApplication::processEvents();
        ASSERT_EQ(window->GetStudy()->GetActiveGeometryIndex(), 0);
        scene = window->GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        window->GetSidePanelDock()->show();
        QAction* tab = window->GetSidePanelButton(MainWindow::Objects3DPanel);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(window->GetTabBar()->actions().contains(tab));
        tab->trigger();
        QApplication::processEvents();
        panel = qobject_cast<Objects3DTabWidget*>(window->GetSidePanel(MainWindow::Objects3DPanel));
        ASSERT_NE(panel, nullptr);
        // Loading, choosing the set and opening the panel must not count as undo steps of the
        // test; the actions are refreshed afterwards to match the empty history.
        HistoryManager::Instance().Clear();
        window->UpdateActions();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The runner is shared by the whole process and may hold references to a test's local
        // variables. It is removed here as well, because a failed assertion can leave a test
        // before it does so itself.
        ModalRunner::SetRunner(nullptr);
        window.reset();
        HistoryManager::Instance().Clear();
    }

    // Opens the context menu of the list over its first row and triggers the entry.
    bool RunMenuEntry(ListWidget* list, const QString& text)
    {
        bool found = false;
        // The timer is queued before the event is sent, because an open menu keeps sendEvent from
        // returning. The lambda then runs from the menu's own event loop. If no menu opens, it
        // runs in processEvents below at the latest, while the captured locals still exist.
        QTimer::singleShot(0, [&]() {
            QMenu* menu = panel->GetOpenContextMenu();
            if (!menu)
                return;
            // The text has to match exactly. A result of true means the entry was there and got
            // the Return key, not that its work succeeded, so callers check the effect themselves.
            for (QAction* action : menu->actions())
                if (action->text() == text) {
                    found = true;
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    // The loop ends here because the menu may already be closed and its actions
                    // gone after the key.
                    return;
                }
            // Without the entry the menu must still be closed, or it would stay open and hold up
            // the test.
            menu->close();
        });
        const QRect row = list->visualItemRect(list->item(0));
        // The event takes the same point twice, in the viewport's and in screen coordinates. It is
        // sent directly, without a mouse press, so the row selected before stays selected.
        QContextMenuEvent event(QContextMenuEvent::Mouse, row.center(),
                                list->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(list->viewport(), &event);
        QApplication::processEvents();
        return found;
    }

    void ClickRow(ListWidget* list, int row)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        // The point lies on the row, 20 pixels right of its centre; the row's check box has a
        // rectangle of its own and is clicked through GetItemCheckRect.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center() + QPoint(20, 0));
        QApplication::processEvents();
    }

    void Undo()
    {
        // The menu entry's enabled state is brought up to date first, as a disabled entry would
        // ignore the trigger.
        window->UpdateActions();
        QAction* undo = MenuBarAction(*window, QStringLiteral("Undo"));
        // A failed assertion leaves only this helper and the test goes on, so each caller checks
        // the restored state itself.
        ASSERT_NE(undo, nullptr);
        ASSERT_TRUE(undo->isEnabled());
        undo->trigger();
        QApplication::processEvents();
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    // Points into the window's study and belongs to one model set; a test that changes the set has
    // to fetch it again.
    Mivo::Geometry::Geometry* scene = nullptr;
    Objects3DTabWidget* panel = nullptr;
};

} // namespace

// Follows one jaw through three states: hidden by its box but still in the scene, removed from
// scene and list, and brought back by undo under its old name.
TEST_F(ObjectsPanelWindow, TheListsShowTheSceneAndARowsBoxHidesItsJaw)
{
    EXPECT_EQ(window->GetSidePanelStack()->currentWidget(), panel);
    ListWidget* upper = panel->GetUpperList();
    ListWidget* lower = panel->GetLowerList();
    // Only the active set is listed: one upper and two lower objects out of the five in the file.
    ASSERT_EQ(upper->count(), 1);
    ASSERT_EQ(lower->count(), 2);
    EXPECT_EQ(upper->item(0)->text(), QStringLiteral("Upper jaw (1)"));
    EXPECT_EQ(lower->item(0)->text(), QStringLiteral("Lower jaw"));
    EXPECT_EQ(lower->item(1)->text(), QStringLiteral("Lower part"));
    EXPECT_TRUE(upper->isVisible() && upper->isEnabled());
    SaveWindowAndView(*window, "objectspanel_lists.png");

    std::unique_ptr<QImage> before = ViewImage(*window);
    ASSERT_TRUE(before);
    // The click on the row's box goes through the list as the user's does.
    const QRect check = upper->GetItemCheckRect(upper->item(0));
    QTest::mouseClick(upper->viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
    QApplication::processEvents();
    GeometryObject* maxilla = scene->GetGeometryObjectOfType(0);
    // Hiding must not remove the object; only its flag changes.
    ASSERT_NE(maxilla, nullptr);
    EXPECT_FALSE(maxilla->GetVisibleFlag());
    EXPECT_EQ(upper->item(0)->checkState(), Qt::Unchecked);
    std::unique_ptr<QImage> after = ViewImage(*window);
    ASSERT_TRUE(after);
    // More than a fiftieth of the picture has to change: in a view of 1000 by 800 pixels, more
    // than 16000. A few stray pixels are not enough to pass.
    EXPECT_GT(DifferentPixels(*before, *after), before->width() * before->height() / 50);
    SaveWindowAndView(*window, "objectspanel_upper_hidden.png");

    // The hidden jaw removed from the context menu; Edit > Undo brings it back.
    ASSERT_TRUE(RunMenuEntry(lower, QStringLiteral("Remove all hidden objects")));
    // The menu was opened over the lower list, yet the upper jaw goes: the entry works on the
    // whole scene.
    EXPECT_EQ(scene->GetGeometryObjectOfType(0), nullptr);
    EXPECT_EQ(upper->count(), 0);
    SaveWindowAndView(*window, "objectspanel_removed.png");
    Undo();
    // Looked up anew by type, since maxilla may no longer point to the object after removal and
    // undo.
    ASSERT_NE(scene->GetGeometryObjectOfType(0), nullptr);
    EXPECT_EQ(upper->count(), 1);
    EXPECT_EQ(upper->item(0)->text(), QStringLiteral("Upper jaw (1)"));
}

// Runs three entries that each open a dialog. A new runner is set before each one, because the
// answer has to be ready when the dialog appears.
TEST_F(ObjectsPanelWindow, ContextMenuTeethLockAndUploadEntriesRun)
{
    ListWidget* lower = panel->GetLowerList();
    // This selection decides which object the assignment below changes.
    ClickRow(lower, 1);
    EXPECT_EQ(scene->GetSelectedGeometryObject(), scene->GetGeometryObjectOfType(0x10100));

    // Assign: the row's object becomes tooth 31.
    ModalRunner::SetRunner([](QDialog& dialog) {
        // If the box or the tooth is missing, the dialog is still accepted and the checks on the
        // type code and the row's text catch it.
        if (auto* teeth = dialog.findChild<QComboBox*>(QStringLiteral("AssignToothComboBox")))
            teeth->setCurrentIndex(teeth->findText(QStringLiteral("Tooth 31")));
        return int(QDialog::Accepted);
    });
    // The menu opens over row 0, but row 1 becomes the tooth: the entry takes the selected object,
    // not the one under the pointer. Its type code changes from 0x10100 to 0x11F00.
    ASSERT_TRUE(RunMenuEntry(lower, QStringLiteral("Assign object as tooth")));
    ASSERT_NE(scene->GetGeometryObjectOfType(0x11F00), nullptr);
    EXPECT_EQ(lower->item(1)->text(), QStringLiteral("Tooth 31"));

    // The movements lock: the password twice, then the spin boxes are locked.
    ModalRunner::SetRunner([](QDialog& dialog) {
        // Any other dialog is rejected, so that it cannot pass for the password dialog.
        auto* password = qobject_cast<Mivo::Components::PasswordDialog*>(&dialog);
        if (!password)
            return int(QDialog::Rejected);
        password->GetPasswordEdit()->setText(QStringLiteral("orthodontics"));
        // The second field is filled only if the dialog has one.
        if (password->GetRepeatEdit())
            password->GetRepeatEdit()->setText(QStringLiteral("orthodontics"));
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(RunMenuEntry(lower, QStringLiteral("Objects movements lock")));
    EXPECT_TRUE(scene->Locks().IsObjectMovementsLocked());

    // Upload, cancelled at the confirmation: nothing is written.
    const QDir upload(QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetUploadFolder()));
    // Files left by earlier runs would spoil the check for an empty folder. A folder that does not
    // exist lists no files either, so the check holds in both cases.
    QDir(upload).removeRecursively();
    QString asked;
    ModalRunner::SetRunner([&](QDialog& dialog) {
        asked = dialog.windowTitle();
        return int(QMessageBox::Cancel);
    });
    ASSERT_TRUE(RunMenuEntry(lower, QStringLiteral("Upload object")));
    // asked stays empty if no dialog came up, so this also proves that the confirmation was shown.
    EXPECT_EQ(asked, QStringLiteral("Confirm upload"));
    EXPECT_TRUE(upload.entryList(QDir::Files).isEmpty());
    // This runner writes to the local variable asked and must not outlive the test.
    ModalRunner::SetRunner(nullptr);
    SaveWindowAndView(*window, "objectspanel_menu_entries.png");
}

// Works on the second set and checks that several key presses within one edit make a single undo
// step.
TEST_F(ObjectsPanelWindow, ASpinBoxEditMovesTheJawAndEditUndoPutsItBack)
{
    // The second model set, chosen in the toolbar: its lower jaw moves.
    auto* sets = window->findChild<QComboBox*>(QStringLiteral("modelSetComboBox"));
    ASSERT_NE(sets, nullptr);
    // findData gives -1 for an unknown index, and choosing that would clear the box.
    ASSERT_GE(sets->findData(1), 0);
    sets->setCurrentIndex(sets->findData(1));
    QApplication::processEvents();
    // The pointer from SetUp still refers to the first set.
    scene = window->GetStudy()->GetActiveGeometry();
    ASSERT_EQ(window->GetStudy()->GetActiveGeometryIndex(), 1);
    ListWidget* lower = panel->GetLowerList();
    ASSERT_EQ(lower->count(), 1);
    EXPECT_EQ(lower->item(0)->text(), QStringLiteral("Lower jaw B"));
    ClickRow(lower, 0);
    GeometryObject* jaw = scene->GetGeometryObjectOfType(0x10000);
    ASSERT_EQ(scene->GetSelectedGeometryObject(), jaw);
    window->UpdateActions();
    QApplication::processEvents();
    // Cleared once the set and the row are chosen, so that the count below covers the edit alone.
    HistoryManager::Instance().Clear();
    // The number 2 stands for the Z axis, the one measured before and after the edit.
    auto* box = panel->findChild<Mivo::Components::DoubleSpinBox*>(QStringLiteral("TranslationSpinBox2"));
    ASSERT_TRUE(box->isEnabled());
    const float start = jaw->GetMatrix().GetTranslation().z;
    // The user clicks into the box first: the edit starts with its focus.
    QApplication::setActiveWindow(window.get());
    // A quarter of the width keeps the click in the text part, away from the arrow buttons, which
    // would already change the value.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() / 4, box->height() / 2));
    // Focus is also set directly, so that it does not hang on the click alone.
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    // Three arrow steps of one edit.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(box, Qt::Key_Up);
        QApplication::processEvents();
    }
    // The shift is compared with the box's own step: at a step of 0.1, three presses would give
    // 0.3.
    EXPECT_NEAR(jaw->GetMatrix().GetTranslation().z - start, 3 * box->singleStep(), 1e-3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    SaveWindowAndView(*window, "objectspanel_moved.png");
    Undo();
    // One undo must take back all three steps, not just the last.
    EXPECT_NEAR(jaw->GetMatrix().GetTranslation().z, start, 1e-4);
}
