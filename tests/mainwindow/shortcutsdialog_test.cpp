// The shortcuts dialog over the real main window's actions: the listed entries and their
// order, recording combinations, naming and moving a combination's holder, removing,
// resetting, committing however the dialog closes, and the window's actions taking the
// new keys.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/settings/shortcutsdialog.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "settingsinstance.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ModalRunner;
using Mivo::Components::ShortcutsDialog;

using MainWindowTest::Settings;

namespace {

// Matches on the whole visible text, and the first match wins. A miss records a failure that names
// the text and returns null, so callers must pass the label exactly as the dialog shows it.
QPushButton* Button(QWidget& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << text.toStdString();
    return nullptr;
}

// The three line edits in creation order: current shortcut, recorder, holder.
QLineEdit* Edit(QWidget& dialog, int which)
{
    // The index counts line edits below the dialog in the order findChildren returns them. A new
    // line edit created before one of these shifts the numbers used by the tests, including the
    // ones inside compound widgets such as spin boxes.
    return dialog.findChildren<QLineEdit*>().at(which);
}

int RowOf(ShortcutsDialog& dialog, const QString& text)
{
    // An exact match is needed because some labels begin with others: "Open model file" must not
    // find "Open model file for comparison". An entry that is not listed gives -1.
    const auto items = dialog.GetActionList()->findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? -1 : dialog.GetActionList()->row(items.first());
}

// The settings are shared by the whole process, so each test starts from the default shortcuts and
// puts them back afterwards. Message boxes run through ModalRunner end up as text in boxes and
// never wait for a user.
class ShortcutsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Settings().disableUpdate = true;
        Settings().ResetShortcutsToDefaults();
        // Installed before the window is built, so a dialog it runs during construction is
        // answered too. The runner does not show the dialog: it notes title and text of a message
        // box and answers Ok for any dialog.
        ModalRunner::SetRunner([this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
            return static_cast<int>(QMessageBox::Ok);
        });
        // Created after the reset, so that its actions start with the default keys; the menu test
        // relies on this when it expects Ctrl+Q first.
        window = new MainWindow;
    }
    void TearDown() override
    {
        // The window goes while the runner is still installed. The runner captures this fixture,
        // so it must be removed before the fixture is destroyed.
        delete window;
        ModalRunner::SetRunner(nullptr);
        Settings().ResetShortcutsToDefaults();
    }

    // Records a key press in the dialog's recorder.
    static void Press(ShortcutsDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Edit(dialog, 1), key, modifiers);
    }

    MainWindow* window = nullptr;
    // One "title: text" entry for each message box, in the order they were run.
    QStringList boxes;
};

TEST_F(ShortcutsDialogTest, ListsTheEditableEntriesInIndexOrder)
{
    EXPECT_EQ(Settings().shortcuts.size(), 96u);
    ShortcutsDialog dialog(window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Define shortcuts"));
    QStringList texts;
    for (int i = 0; i < dialog.GetActionList()->count(); ++i)
        texts << dialog.GetActionList()->item(i)->text();
    ASSERT_GE(texts.size(), 12);
    EXPECT_EQ(texts.mid(0, 12),
              (QStringList{"Open model file", "Open model file for comparison", "Last opened 1",
                           "Last opened 2", "Last opened 3", "Last opened 4", "Close model file", "Export",
                           "Exit", "Model information", "Print view", "Print view (white background)"}));
    EXPECT_EQ(texts.mid(texts.size() - 2),
              (QStringList{"Move current plane posteriorly (+0.1)", "Stereo view"}));
    // Fixed entries and the save entries are not listed; every row maps to an editable entry.
    int previous = -1;
    for (int row = 0; row < texts.size(); ++row) {
        // Rows and table indexes drift apart at each unlisted entry: row 7, "Export", is index 9,
        // while row 8, "Exit", is index 12. The strict increase proves both the order and that no
        // index is listed twice.
        const int index = dialog.GetRowIndex(row);
        SCOPED_TRACE(index);
        EXPECT_GT(index, previous);
        previous = index;
        EXPECT_NE(index, 6);
        EXPECT_NE(index, 7);
        EXPECT_NE(Settings().shortcuts.at(index).membership, 2);
    }
    // Index 10 carries the same text as index 0 but is fixed, so a count of one shows that only
    // the editable entry is listed.
    EXPECT_EQ(texts.count(QStringLiteral("Open model file")), 1);
}

TEST_F(ShortcutsDialogTest, RecordingModifiersAndUnfinishedCombinations)
{
    ShortcutsDialog dialog(window);
    QLineEdit* recorder = Edit(dialog, 1);
    QPushButton* assign = Button(dialog, QStringLiteral("Assign"));
    // A modifier pressed alone records nothing, so there is nothing to assign yet.
    QTest::keyClick(recorder, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(recorder->text(), QString());
    EXPECT_FALSE(assign->isEnabled());
    // With Shift held, Qt can report the 1 key as an exclamation mark. The recorder has to turn
    // that back into the digit, giving "Shift+1".
    QTest::keyClick(recorder, Qt::Key_Exclam, Qt::ShiftModifier, -1);
    EXPECT_EQ(recorder->text(), QStringLiteral("Shift+1"));
    EXPECT_TRUE(assign->isEnabled());

    // Ticking "Ctrl" over an empty recorder leaves an unfinished combination.
    dialog.GetActionList()->setCurrentRow(1);
    // Selecting another row drops the recorded combination, which gives the check box an empty
    // recorder to start from.
    EXPECT_EQ(recorder->text(), QString());
    auto* ctrl = dialog.findChild<QCheckBox*>(QStringLiteral("Ctrl"));
    ctrl->click();
    EXPECT_EQ(recorder->text(), QStringLiteral("Ctrl+"));
    EXPECT_FALSE(assign->isEnabled());
    ctrl->click();
    EXPECT_EQ(recorder->text(), QString());
    // A recorded Shift+Ctrl+A is not the stored "Ctrl+Shift+A".
    recorder->setText(QStringLiteral("Shift+Ctrl+A"));
    // An empty holder field means that no entry was found for the combination.
    EXPECT_EQ(Edit(dialog, 2)->text(), QString());
}

TEST_F(ShortcutsDialogTest, AssignMovesACombinationFromItsHolderEvenAnUnlistedOne)
{
    {
        // The dialog lives in its own block because the table is checked after its destructor has
        // run.
        ShortcutsDialog dialog(window);
        QLineEdit* recorder = Edit(dialog, 1);
        QLineEdit* holder = Edit(dialog, 2);
        const int exitRow = RowOf(dialog, QStringLiteral("Exit"));
        const int exportRow = RowOf(dialog, QStringLiteral("Export"));
        ASSERT_GE(exitRow, 0);
        ASSERT_GE(exportRow, 0);

        dialog.GetActionList()->setCurrentRow(exitRow);
        EXPECT_EQ(Edit(dialog, 0)->text(), QStringLiteral("Ctrl+Q"));
        Press(dialog, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(recorder->text(), QStringLiteral("Ctrl+O"));
        EXPECT_EQ(holder->text(), QStringLiteral("Open model file"));
        // A combination held by nobody recorded before Assign leaves the first holder alone.
        Press(dialog, Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(holder->text(), QString());
        Press(dialog, Qt::Key_O, Qt::ControlModifier);
        Button(dialog, QStringLiteral("Assign"))->click();
        EXPECT_EQ(Edit(dialog, 0)->text(), QStringLiteral("Ctrl+O"));
        EXPECT_EQ(recorder->text(), QString());

        // "Ctrl+R" belongs to the fixed second open entry, which the list does not show.
        dialog.GetActionList()->setCurrentRow(exportRow);
        Press(dialog, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(holder->text(), QStringLiteral("Open model file"));
        Button(dialog, QStringLiteral("Assign"))->click();

        // The selected action's own combination assigned again stays with it.
        dialog.GetActionList()->setCurrentRow(RowOf(dialog, QStringLiteral("Undo")));
        // Ctrl+Z is already the key of "Undo", so the holder field stays empty: it names only
        // another entry that would lose the combination.
        Press(dialog, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(holder->text(), QString());
        Button(dialog, QStringLiteral("Assign"))->click();

        // Remove empties only the selected entry.
        dialog.GetActionList()->setCurrentRow(RowOf(dialog, QStringLiteral("Print view")));
        Button(dialog, QStringLiteral("Remove"))->click();
        EXPECT_EQ(Edit(dialog, 0)->text(), QString());

        // Nothing reaches the settings until the dialog is destroyed.
        EXPECT_EQ(Settings().shortcuts.at(12).keys, QStringLiteral("Ctrl+Q"));
        dialog.close();
    }
    const auto& table = Settings().shortcuts;
    // Exit (12) took Ctrl+O and left index 0 empty; Export (9) took Ctrl+R and left index 10 empty
    // but still fixed. Undo (23) kept its key, and removing the key of index 14 did not touch
    // index 15.
    EXPECT_EQ(table.at(12).keys, QStringLiteral("Ctrl+O"));
    EXPECT_EQ(table.at(0).keys, QString());
    EXPECT_EQ(table.at(9).keys, QStringLiteral("Ctrl+R"));
    EXPECT_EQ(table.at(10).keys, QString());
    EXPECT_EQ(table.at(10).membership, 2);
    EXPECT_EQ(table.at(23).keys, QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(table.at(14).keys, QString());
    EXPECT_EQ(table.at(15).keys, QStringLiteral("Shift+W"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ShortcutsDialogTest, ResetRestoresAllDefaultsEvenWhenClosedByTheTitleBar)
{
    // One editable and one fixed entry are changed, so the reset is also tested on an entry that
    // the list does not show.
    Settings().shortcuts.at(0).keys = QStringLiteral("F2");
    Settings().shortcuts.at(10).keys.clear();
    {
        ShortcutsDialog dialog(window);
        EXPECT_EQ(Edit(dialog, 0)->text(), QStringLiteral("F2"));
        Button(dialog, QStringLiteral("Reset to default"))->click();
        EXPECT_EQ(Edit(dialog, 0)->text(), QStringLiteral("Ctrl+O"));
        // Closed without pressing "Ok"; the reset must reach the settings all the same.
        dialog.show();
        dialog.close();
    }
    // A separate object supplies the expected values, so the shared settings are not compared with
    // themselves. With both sizes known to be 96, walking through the defaults leaves no extra
    // entry unnoticed.
    ApplicationSettings defaults;
    defaults.ResetShortcutsToDefaults();
    ASSERT_EQ(Settings().shortcuts.size(), 96u);
    for (const auto& entry : defaults.shortcuts) {
        SCOPED_TRACE(entry.first);
        EXPECT_EQ(Settings().shortcuts.at(entry.first).keys, entry.second.keys);
        EXPECT_EQ(Settings().shortcuts.at(entry.first).membership, entry.second.membership);
    }
}

TEST_F(ShortcutsDialogTest, MenuCommandOkGivesTheWindowsActionsTheNewKeys)
{
    window->resize(1200, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, TestUtil::kWindowWaitMs));
    QAction* exitAction = window->GetShortcutAction(12);
    ASSERT_NE(exitAction, nullptr);
    EXPECT_EQ(exitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QAction* command = window->GetAction(QStringLiteral("ShortcutsSettingsAction"));
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isVisible());

    bool seen = false;
    // Set up before the command is triggered, because the open dialog can hold up the test's own
    // code. Any other modal window is closed so that it cannot block the run.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<ShortcutsDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        seen = true;
        dialog->GetActionList()->setCurrentRow(RowOf(*dialog, exitAction->text()));
        QTest::keyClick(Edit(*dialog, 1), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        Button(*dialog, QStringLiteral("Assign"))->click();
        Button(*dialog, QStringLiteral("Ok"))->click();
    });
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, command));
    // Waits for both conditions: the dialog was handled and no modal window remains. Checking
    // earlier could read the settings before they are written.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return seen && !QApplication::activeModalWidget(); }, 30000))
        << "the dialog did not open and close";
    ASSERT_TRUE(seen);
    // The recorder writes Shift before Ctrl, and the table keeps that spelling. QKeySequence reads
    // the modifiers in either order, so the action's shortcut still equals Ctrl+Shift+Q.
    EXPECT_EQ(Settings().shortcuts.at(12).keys, QStringLiteral("Shift+Ctrl+Q"));
    EXPECT_EQ(exitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "information: New keyboard shortcuts will work after restarting the program")});
}

} // namespace
