// The notes panel in the real main window: a study with two notes opened from the File
// menu, the "Notes" tab button, "Add note" with a typed text and a magenta swatch, the new
// row and its label in the 3D view, Edit -> Undo taking both back, and a row's check box
// hiding its label. VELUNDA_SCREENSHOT_DIR, when set, receives the window and the view.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/noteinfodialog.h"
#include "components/tabwidgets/notestabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/colorpickwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include "support/testutil.h"

using Mivo::Components::NoteInfoDialog;
using Mivo::Components::NotesTabWidget;

namespace {

void NotesPanelSaveShot(const QImage& image, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    image.save(QDir(shots).filePath(QLatin1String(name)));
}

// The current view layout as the screenshot command renders it.
QImage NotespanelWindowViewImage(MainWindow& window, const char* name)
{
    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window.GetCurrentLayout());
    if (!layout)
        return QImage();
    layout->RepaintViews();
    QApplication::processEvents();
    std::unique_ptr<QImage> view(
        layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
    if (!view)
        return QImage();
    NotesPanelSaveShot(*view, name);
    return *view;
}

// Pixels in the magenta of the new note's label (its gradient runs down to 90 %).
int MagentaPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.blue() > 200 && c.green() < 40 && std::abs(c.red() - c.blue()) < 8)
                ++count;
        }
    return count;
}

bool WriteStudy(const QString& path)
{
    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry& scene = *study.GetGeometry(0);
    const struct
    {
        uint8_t id;
        int day;
        const wchar_t* text;
        float x, y;
        Mivo::Geometry::ColorRGBA colour;
    } notes[] = {{0, 20, L"Second visit", -0.8f, 0.6f, {1.0f, 0.0f, 0.0f, 1.0f}},
                 {1, 7, L"First visit", 0.4f, -0.7f, {0.0f, 1.0f, 0.0f, 1.0f}}};
    for (const auto& n : notes) {
        auto* note = new Mivo::Studies::RegionNote(&scene);
        note->year = 2016;
        note->month = 3;
        note->day = n.day;
        note->hour = note->minute = note->second = 0;
        note->header = L"Visit";
        note->text = n.text;
        note->position = Mivo::Math::Point(n.x, n.y, 0.0f);
        note->colour = n.colour;
        note->visible = true;
        scene.GetRegionNotes()[n.id] = note;
    }
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

TEST(NotesPanelWindow, TabButtonAddNoteUndoAndHidingShowInTheView)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("notes.qel"));
    ASSERT_TRUE(WriteStudy(path));

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(MainWindowTest::Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);

    // The dock starts hidden; the toolbar's "Pictures" opens it, then the "Notes" tab button.
    window.GetAction(QStringLiteral("ViewerPictureAction"))->trigger();
    QApplication::processEvents();
    QAction* button = window.GetSidePanelButton(MainWindow::NotesPanel);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Notes"));
    QWidget* tab = window.GetTabBar()->widgetForAction(button);
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton);
    QApplication::processEvents();
    auto* panel = qobject_cast<NotesTabWidget*>(window.GetSidePanel(MainWindow::NotesPanel));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    ASSERT_TRUE(panel->isVisible());
    QListWidget* rows = panel->GetRegionList();
    ASSERT_EQ(rows->count(), 2);
    EXPECT_TRUE(rows->item(0)->text().endsWith(QStringLiteral("First visit")));
    NotesPanelSaveShot(window.grab().toImage(), "notespanel_window.png");
    EXPECT_EQ(MagentaPixels(NotespanelWindowViewImage(window, "notespanel_view_before.png")), 0);

    // "Add note": the editor stays open beside the window; type, pick magenta, OK.
    QPushButton* add = nullptr;
    for (QPushButton* candidate : panel->findChildren<QPushButton*>())
        if (candidate->text() == QStringLiteral("Add note") && candidate->isVisible())
            add = candidate;
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(panel->GetOpenNoteEditors().size(), 1u);
    NoteInfoDialog* editor = panel->GetOpenNoteEditors()[0];
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, TestUtil::kWindowWaitMs));
    EXPECT_EQ(editor->GetHeader(), QString());
    QTest::keyClicks(editor->GetNoteEdit(), QStringLiteral("Check the molar"));
    QTest::mouseClick(editor->GetSwatch(5), Qt::LeftButton);
    QTest::mouseClick(editor->GetOkButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(rows->count(), 3);
    EXPECT_TRUE(rows->currentItem()->text().endsWith(QStringLiteral("Check the molar")));
    const int shown = MagentaPixels(NotespanelWindowViewImage(window, "notespanel_view_added.png"));
    EXPECT_GT(shown, 100);

    // Edit -> Undo: row and label go.
    QAction* undo = window.GetAction("UndoAction");
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QApplication::processEvents();
    EXPECT_EQ(rows->count(), 2);
    EXPECT_EQ(MagentaPixels(NotespanelWindowViewImage(window, "notespanel_view_undone.png")), 0);

    // Redo brings it back; unticking its row hides the label, ticking shows it again.
    window.GetAction("RedoAction")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(rows->count(), 3);
    QListWidgetItem* added = nullptr;
    for (int row = 0; row < rows->count(); ++row)
        if (rows->item(row)->text().endsWith(QStringLiteral("Check the molar")))
            added = rows->item(row);
    ASSERT_NE(added, nullptr);
    EXPECT_GT(MagentaPixels(NotespanelWindowViewImage(window, "notespanel_view_redone.png")), 100);
    added->setCheckState(Qt::Unchecked);
    QApplication::processEvents();
    EXPECT_EQ(MagentaPixels(NotespanelWindowViewImage(window, "notespanel_view_hidden.png")), 0);
    NotesPanelSaveShot(window.grab().toImage(), "notespanel_window_hidden.png");

    // The study changed: closing asks to save, and the changes are discarded.
    ModalWatcher watcher([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QAbstractButton* discard = box ? box->button(QMessageBox::Discard) : nullptr;
        if (discard)
            discard->click();
        else
            modal->close();
    });
    window.close();
    Mivo::History::HistoryManager::Instance().Clear();
}

} // namespace
