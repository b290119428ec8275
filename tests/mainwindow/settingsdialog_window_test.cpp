// The settings dialog in the real main window: Settings -> "Application settings" on an
// open two-jaw study, the grid's "y" position moving the shown grid at once, and OK
// storing it. VELUNDA_SCREENSHOT_DIR, when set, receives the window during the preview.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/versionhistorydialog.h"
#include "components/settings/applicationsettingsdialog.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "jawfixtures.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QColor>
#include <QSpinBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using MainWindowTest::Frame;
using MainWindowTest::ImportJaw;
using Mivo::ApplicationSettings::ApplicationSettings;

namespace {

// Drives two dialogs of a shown main window through its menu actions. Each test first sets up a
// ModalWatcher whose callback works on the dialog while it is open, and then triggers the action
// and waits until no modal widget is left. The callback hands its readings to the test through
// locals captured by reference, and presses the dialog's own button to end it. Settings and undo
// history are program-wide instances, so the fixture sets them up before each test and resets them
// after it.
int ChangedPixels(const QImage& a, const QImage& b)
{
    int changed = 0;
    // Every second row and column is compared, so a count of 50 stands for roughly 200 pixels of
    // the full image. The bounds come from the first image alone; the second must be at least as
    // large.
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2)
            changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return changed;
}

class SettingsDialogWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        Mivo::History::HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // Later tests of this program start from the stored defaults again.
        ApplicationSettings& settings = ApplicationSettings::Instance();
        settings.SetDefaults();
        // The grid positions are zeroed by hand so that the reset does not hang on SetDefaults
        // covering them. Save comes last, because the stored copy has to match the values in
        // memory.
        settings.xPosGrid = settings.yPosGrid = settings.zPosGrid = 0.0f;
        settings.Save();
        Mivo::History::HistoryManager::Instance().Clear();
    }
};

TEST_F(SettingsDialogWindow, GridPositionPreviewsOnTheOpenSceneAndOkStoresIt)
{
    ApplicationSettings& settings = ApplicationSettings::Instance();
    // A known start: the checks below expect the grid at 0 before the dialog and at 10 during and
    // after it, so a position left over from elsewhere would spoil both.
    settings.yPosGrid = 0.0f;
    settings.gridXY = true;
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    auto* study = new Mivo::Studies::Study(false);
    std::shared_ptr<Mivo::Geometry::Geometry> scene = study->CreateGeometry();
    ASSERT_TRUE(ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")), 0));
    ASSERT_TRUE(ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")), 1));
    // Both jaws are imported before the window gets the study, so the first frame taken below
    // already holds them.
    window.SetStudy(study, true);
    QCoreApplication::processEvents();
    ASSERT_NE(study->GetActiveGeometry(), nullptr);
    Mivo::Geometry::Geometry* active = study->GetActiveGeometry();
    if (!active->IsGridShown())
        window.GetAction(QStringLiteral("ShowGridAction"))->trigger();
    ASSERT_TRUE(active->IsGridShown());
    // This pointer is read again inside the callback and after the dialog closes, so the same grid
    // object has to live through the preview and OK. The "y" setting is checked against the grid's
    // z coordinate.
    Mivo::Geometry::GridSettings* grid = active->Placement().GetGridSettings();
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(grid->GetGridPosition().z, 0.0f);

    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    Mivo::Components::GLWidget* view = layout->GetFocusedGLWidget();
    ASSERT_NE(view, nullptr);
    const QImage before = Frame(view);

    QAction* action = window.GetAction(QStringLiteral("ApplicationSettingsAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isVisible());
    // Neither the start value 0 nor the expected 10, so a callback that never ran cannot pass for
    // a preview.
    float previewZ = -1.0f;
    int changed = 0;
    bool dialogSeen = false;
    // The lambda writes to the locals above, which are declared before the watcher and so outlive
    // it. A modal of another type is closed and not counted, leaving the watcher to wait for the
    // settings dialog.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<Mivo::Components::ApplicationSettingsDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        dialogSeen = true;
        // The page is brought to the front first, since a widget on a hidden page cannot take the
        // focus at once.
        dialog->GetTabWidget()->setCurrentIndex(3);
        auto* y = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("YPosGrid"));
        // Without the spin box the callback still goes on to close the dialog; the grid then reads
        // 0 and the check for 10 fails after the wait.
        if (y) {
            y->setFocus();
            // With the old text selected, the typed "10" replaces it instead of being inserted
            // into it; Return then finishes the edit.
            y->selectAll();
            QTest::keyClicks(y, QStringLiteral("10"));
            QTest::keyClick(y, Qt::Key_Return);
        }
        // Read before OK is pressed, which is what tells a live preview from a value applied on
        // closing.
        previewZ = grid->GetGridPosition().z;
        const QImage preview = Frame(view);
        changed = ChangedPixels(before, preview);
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            before.save(QDir(shots).filePath(QStringLiteral("settings_grid_before_view.png")));
            preview.save(QDir(shots).filePath(QStringLiteral("settings_grid_preview_view.png")));
            dialog->grab().save(QDir(shots).filePath(QStringLiteral("settings_grid_preview_dialog.png")));
        }
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text().trimmed() == QStringLiteral("Ok"))
                button->click();
    });
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, action));
    // Waiting runs the event loop for up to 30 seconds. Both conditions are needed: with no modal
    // widget alone, the wait could end before the dialog had opened.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return dialogSeen && !QApplication::activeModalWidget(); }, 30000))
        << "the dialog did not open and close";
    ASSERT_TRUE(dialogSeen);
    EXPECT_FLOAT_EQ(previewZ, 10.0f);
    EXPECT_GT(changed, 50);
    EXPECT_FLOAT_EQ(settings.yPosGrid, 10.0f);
    // Re-read after the dialog: still where the preview put it.
    EXPECT_FLOAT_EQ(grid->GetGridPosition().z, 10.0f);
    // A second settings object, filled by Load, shows that OK wrote the value to storage and did
    // not just change the shared instance.
    ApplicationSettings next;
    next.Load();
    EXPECT_FLOAT_EQ(next.yPosGrid, 10.0f);
}

TEST_F(SettingsDialogWindow, HelpVersionHistoryShowsTheReleaseNotesUnwrapped)
{
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* action = window.GetAction(QStringLiteral("VersionHistoryAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isVisible());

    QString text;
    QSize size;
    // Starts at the value the check rejects, so the test cannot pass unless the callback read the
    // real wrap mode.
    bool wraps = true;
    bool seen = false;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<Mivo::Components::VersionHistoryDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        seen = true;
        // The size is read only once the dialog is on screen. Text, size and wrap mode are copied
        // out here because the checks run after the dialog has closed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog, TestUtil::kWindowWaitMs));
        text = dialog->GetTextEdit()->toPlainText();
        size = dialog->size();
        wraps = dialog->GetTextEdit()->lineWrapMode() != QTextEdit::NoWrap;
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            dialog->grab().save(QDir(shots).filePath(QStringLiteral("version_history.png")));
        }
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Ok"))
                button->click();
    });
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, action));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return seen && !QApplication::activeModalWidget(); }, 30000))
        << "the dialog did not open and close";
    ASSERT_TRUE(seen);
    EXPECT_EQ(size, QSize(570, 700));
    EXPECT_FALSE(wraps);

    // The text ends with a newline, so the split yields one last empty string; "a\n" gives "a" and
    // "". The loop below accepts it as an empty line.
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Mivo version 3.0"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("- MacOS support"));
    EXPECT_TRUE(text.endsWith(QStringLiteral("- Zooming of occluzogramm\n")));
    int versions = 0;
    int notes = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("Mivo version "))) {
            ++versions;
            // The closing newline guarantees a line after any heading.
            EXPECT_EQ(lines[i + 1], QString());
            // Exactly one empty line after the previous version's last note.
            if (i > 0) {
                EXPECT_EQ(lines[i - 1], QString());
                EXPECT_TRUE(lines[i - 2].startsWith(QStringLiteral("- ")));
            }
        } else if (lines[i].startsWith(QStringLiteral("- "))) {
            ++notes;
        } else {
            EXPECT_EQ(lines[i], QString()) << i;
        }
    }
    EXPECT_EQ(versions, 8);
    EXPECT_EQ(notes, 26);
}

} // namespace

TEST_F(SettingsDialogWindow, OnlyAChangedModelColourRecoloursTheJaws)
{
    MainWindow window;
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* study = new Mivo::Studies::Study(false);
    std::shared_ptr<Mivo::Geometry::Geometry> scene = study->CreateGeometry();
    ASSERT_TRUE(ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")), 0));
    ASSERT_TRUE(ImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")), 1));
    // Blue and orange jaws, as a study saved with colours of its own has them.
    const Mivo::Geometry::ColorRGBA own[2] = {{0.2f, 0.4f, 0.9f, 1.0f}, {0.95f, 0.6f, 0.1f, 1.0f}};
    ASSERT_EQ(scene->GetGeometryObjects().size(), 2u);
    // The colours are set before the window receives the study, so whatever it does on opening has
    // to leave them alone too.
    for (size_t i = 0; i < 2; ++i)
        scene->GetGeometryObjects()[i]->GetParameters().color = own[i];
    window.SetStudy(study, true);
    QCoreApplication::processEvents();

    // Cancel, OK with a changed setting that is not a model colour (the stereo red), and OK
    // after picking a new jaw colour: only the last recolours the jaws.
    struct Case
    {
        const char* button;
        bool pickJawColour;
        // Whether both jaws must still have their own colours once the dialog has closed.
        bool kept;
    };
    // The cases share one window and one study, so the recolouring case has to stay last: after it
    // the jaws no longer match their own colours, and a case expecting them kept would fail.
    const Case cases[] = {{"Cancel", true, true}, {"Ok", false, true}, {"Ok", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.pickJawColour ? " with a jaw colour" : ""));
        bool dialogSeen = false;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<Mivo::Components::ApplicationSettingsDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            dialogSeen = true;
            auto* red = dialog->findChild<QSpinBox*>(QStringLiteral("MaximumRedColorInStereoMode"));
            // A failed assertion here leaves only the callback, not the test; the dialog then gets
            // no button press from it.
            ASSERT_TRUE(red);
            // Always a real change: a box that opens at 200 goes to 201, and one at any other
            // value goes to 200.
            red->setValue(red->value() == 200 ? 201 : 200);
            if (c.pickJawColour) {
                auto* colours = dialog->findChild<QListWidget*>(QStringLiteral("Colors"));
                ASSERT_TRUE(colours);
                // The row of the jaw models' colour.
                const int row = int(std::find(std::begin(Mivo::Components::ApplicationSettingsDialog::kColorRowIndices),
                                              std::end(Mivo::Components::ApplicationSettingsDialog::kColorRowIndices), 34) -
                                    std::begin(Mivo::Components::ApplicationSettingsDialog::kColorRowIndices));
                colours->setCurrentRow(row);
                // The call names no row, so the row has to be made current first.
                dialog->ApplyPickedColor(QColor(10, 200, 30));
            }
            for (QPushButton* push : dialog->findChildren<QPushButton*>())
                if (push->text().trimmed() == QLatin1String(c.button))
                    push->click();
        });
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetAction(QStringLiteral("ApplicationSettingsAction"))));
        ASSERT_TRUE(QTest::qWaitFor([&]() { return dialogSeen && !QApplication::activeModalWidget(); }, 30000))
            << "the dialog did not open and close";
        for (size_t i = 0; i < 2; ++i) {
            const Mivo::Geometry::ColorRGBA& now = scene->GetGeometryObjects()[i]->GetParameters().color;
            // After Cancel the colour equals the jaw's own, giving true against kept true; after
            // the picked colour it differs, giving false against kept false. The check asks only
            // whether the colour changed, not whether it became the picked one.
            EXPECT_EQ(!now.ColorDiffers(own[i]), c.kept) << i;
        }
    }
}
