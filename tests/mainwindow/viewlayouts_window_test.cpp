// The four-view, six-view, custom and occlusion layouts in the main window's stack, with
// the sample study open: each is shown through SetCurrentLayout, and the custom layout's
// cell menu changes its cell as one undo step.
#include "support/contextmenudriver.h"
#include "applicationsettings/applicationsettings.h"
#include "components/pictures/custompicturewidget.h"
#include "components/views/customviewwidget.h"
#include "components/views/fourviewwidget.h"
#include "components/views/glwidget.h"
#include "components/dialogs/noteinfodialog.h"
#include "components/views/occlusionviewwidget.h"
#include "components/widgets/scrolltextwidget.h"
#include "components/views/sixviewwidget.h"
#include "filedialogdriver.h"
#include "menudriver.h"
#include "viewframes.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "modalsequence.h"
#include "modalwatcher.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using Mivo::Components::BaseViewWidget;
using Mivo::Components::CustomViewWidget;
using Mivo::Components::GLWidget;
using Mivo::History::HistoryManager;
using Mivo::Studies::CustomViewLayout;
using Mivo::Studies::Study;

namespace {

class ViewLayoutsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
        settings.disableUpdate = true;
        settings.allowModCustomWidget = true;
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // With VELUNDA_SCREENSHOT_DIR set: the layout's composed screenshot and the whole screen.
    static void Shoot(QWidget& window, const QString& name, const QImage& layoutShot)
    {
        const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        layoutShot.save(QDir(dir).filePath(name + QStringLiteral(".png")));
        window.repaint();
        QApplication::processEvents();
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           QDir(dir).filePath(name + QStringLiteral("-screen.png"))});
    }
};

QAction* FindAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

TEST_F(ViewLayoutsWindowTest, EachLayoutShowsTheSampleAndTheCellMenuChangesItsCell)
{
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_NE(study->GetActiveGeometry(), nullptr);

    const MainWindow::LayoutIndex indices[] = {MainWindow::FourViewIndex, MainWindow::SixViewIndex,
                                               MainWindow::CustomViewIndex, MainWindow::OcclusionViewIndex};
    const char* const names[] = {"four", "six", "custom", "occlusion"};
    for (int i = 0; i < 4; ++i) {
        QWidget* page = window.GetLayoutWidget(indices[i]);
        auto* layout = qobject_cast<BaseViewWidget*>(page);
        ASSERT_NE(layout, nullptr) << names[i];
        window.SetCurrentLayout(layout);
        QApplication::processEvents();
        EXPECT_EQ(window.GetCentralStack()->currentWidget(), layout);
        EXPECT_EQ(window.GetCurrentLayout(), layout);
        EXPECT_EQ(layout->GetStudy(), study);
        EXPECT_TRUE(layout->GetFocusedGLWidget()->IsSceneEnabled()) << names[i];
        layout->RepaintViews();
        std::unique_ptr<QImage> shot(
            layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
        ASSERT_TRUE(shot) << names[i];
        Shoot(window, QStringLiteral("layout-%1").arg(QLatin1String(names[i])), *shot);
    }
    // Only the shown layout draws its scene.
    auto* four =
        qobject_cast<Mivo::Components::FourViewWidget*>(window.GetLayoutWidget(MainWindow::FourViewIndex));
    EXPECT_FALSE(four->GetBottomRightView()->IsSceneEnabled());

    // The custom layout: a right click on an empty spot of cell 2 opens the cell menu.
    auto* custom = qobject_cast<CustomViewWidget*>(window.GetLayoutWidget(MainWindow::CustomViewIndex));
    window.SetCurrentLayout(custom);
    QApplication::processEvents();
    GLWidget* cell2 = custom->GetCellView(2);
    ASSERT_EQ(custom->GetCellStack(2)->currentIndex(), CustomViewWidget::kModelViewPage);
    const Mivo::Math::Matrix before = cell2->GetViewState().rotation;
    const CustomViewLayout recordBefore = study->customViewLayout;
    // The focus is already in cell 2, so the click records nothing but the cell change.
    custom->SetFocusedGLWidgetQuietly(cell2);
    const int undoBefore = HistoryManager::Instance().GetUndoCount();
    bool seen = false;
    QStringList entries;
    ContextMenuDriver::WhenMenuOpens(
        [&entries](QMenu* menu) {
            for (QAction* action : menu->actions())
                entries << action->text();
            QAction* model = FindAction(menu, QStringLiteral("Set model"));
            ASSERT_NE(model, nullptr);
            ASSERT_NE(model->menu(), nullptr);
            QStringList directions;
            for (QAction* action : model->menu()->actions())
                directions << action->text();
            EXPECT_EQ(directions, (QStringList{"Back", "Front", "Top", "Bottom", "Left", "Right"}));
            FindAction(model->menu(), QStringLiteral("Top"))->trigger();
        },
        &seen);
    QTest::mousePress(cell2, Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    QTest::mouseRelease(cell2, Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    ASSERT_TRUE(seen);
    EXPECT_EQ(entries, (QStringList{"Set model", "Set picture", "Set note"}));
    // Cell 2 is slot 1.
    EXPECT_EQ(study->customViewLayout.kinds[1], CustomViewLayout::kModelView);
    EXPECT_EQ(study->customViewLayout.viewDirections[1], 5);
    EXPECT_FALSE(cell2->GetViewState().rotation == before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoBefore + 1);
    EXPECT_TRUE(study->IsModified());
    std::unique_ptr<QImage> topShot(
        custom->ScreenShot(custom->GetScreenShotWidth(), custom->GetScreenShotHeight()));
    ASSERT_TRUE(topShot);
    Shoot(window, QStringLiteral("layout-custom-top"), *topShot);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(study->customViewLayout, recordBefore);
    EXPECT_TRUE(cell2->GetViewState().rotation == before);

    // "Set oldest note" from the picture page's menu, then one undo restores all five arrays.
    study->customViewLayout.SetCustomViewCellPicture(4, 3);
    study->customViewLayout.SetCustomViewCellModel(0, 1, 0);
    const CustomViewLayout beforeNote = study->customViewLayout;
    Mivo::Components::CustomPictureWidget* picture = custom->GetCellPicture(3);
    seen = false;
    ContextMenuDriver::WhenMenuOpens(
        [](QMenu* menu) {
            QAction* note = FindAction(menu, QStringLiteral("Set note"));
            ASSERT_NE(note, nullptr);
            FindAction(note->menu(), QStringLiteral("Set oldest note"))->trigger();
        },
        &seen);
    custom->GetCellStack(3)->setCurrentIndex(CustomViewWidget::kPicturePage);
    QTest::mousePress(picture, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_TRUE(seen);
    EXPECT_EQ(study->customViewLayout.kinds[4], CustomViewLayout::kNote);
    EXPECT_EQ(study->customViewLayout.noteIds[4], CustomViewLayout::kOldestNote);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(study->customViewLayout, beforeNote);

    // The changed record is saved, loaded with the window and saved again. The window's load
    // completes a file's set-up matrices once, so the comparison runs on the second round:
    // the same chunks apart from the save history and the checksum counter.
    study->customViewLayout.SetCustomViewCellNote(5, 7, 0);
    const CustomViewLayout saved = study->customViewLayout;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString files[3] = {dir.filePath(QStringLiteral("a.qel")), dir.filePath(QStringLiteral("b.qel")),
                              dir.filePath(QStringLiteral("c.qel"))};
    study->SetSaveFile(files[0].toStdWString(), nullptr, false);
    ASSERT_TRUE(study->Save());
    for (int round = 1; round < 3; ++round) {
        window.OpenStartupFile(files[round - 1].toStdWString());
        Study* reloaded = window.GetStudy();
        ASSERT_NE(reloaded, nullptr);
        EXPECT_EQ(reloaded->customViewLayout, saved) << round;
        reloaded->SetSaveFile(files[round].toStdWString(), nullptr, false);
        ASSERT_TRUE(reloaded->Save());
    }
    const std::vector<MainWindowTest::Chunk> a = MainWindowTest::Chunks(TestUtil::ReadAll(files[1]));
    const std::vector<MainWindowTest::Chunk> b = MainWindowTest::Chunks(TestUtil::ReadAll(files[2]));
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].id, b[i].id) << i;
        if (a[i].id == 0x2700)
            continue;
        if (a[i].id == 0xb00) {
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload, b[i].payload) << std::hex << a[i].id;
    }
    window.close();
}

TEST_F(ViewLayoutsWindowTest, EditNoteInACustomCellWritesTheNoteAndTheCellShowsIt)
{
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    auto* note = new Mivo::Studies::RegionNote(scene);
    note->id = 4;
    note->year = 2016;
    note->month = 3;
    note->day = 7;
    note->header = L"Midline";
    note->text = L"Upper midline 1 mm to the right";
    scene->GetRegionNotes()[4] = note;

    auto* custom = qobject_cast<CustomViewWidget*>(window.GetLayoutWidget(MainWindow::CustomViewIndex));
    ASSERT_NE(custom, nullptr);
    window.SetCurrentLayout(custom);
    study->customViewLayout.SetCustomViewCellNote(0, 4, 0);
    study->NotifyCustomLayoutChanged();
    QApplication::processEvents();
    ASSERT_EQ(custom->GetCellStack(0)->currentIndex(), CustomViewWidget::kNotePage);
    Mivo::Components::ScrollTextWidget* page = custom->GetCellNote(0);
    EXPECT_TRUE(page->GetText().contains(QStringLiteral("Upper midline")));

    // The editor opens on the note; the user replaces its text and presses OK.
    QString shownText;
    QString shownHeader;
    ModalSequence answers({[&](QWidget* modal) {
        auto* editor = qobject_cast<Mivo::Components::NoteInfoDialog*>(modal);
        ASSERT_NE(editor, nullptr);
        shownText = editor->GetText();
        shownHeader = editor->GetHeader();
        QTextEdit* text = editor->GetNoteEdit();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(text, QStringLiteral("Midline corrected"));
        QTest::mouseClick(editor->GetOkButton(), Qt::LeftButton);
    }});
    const int undoBefore = HistoryManager::Instance().GetUndoCount();
    bool seen = false;
    ContextMenuDriver::WhenMenuOpens(
        [](QMenu* menu) {
            QAction* edit = FindAction(menu, QStringLiteral("Edit note"));
            ASSERT_NE(edit, nullptr);
            menu->setActiveAction(edit);
            QTest::keyClick(menu, Qt::Key_Return);
        },
        &seen);
    QTest::mousePress(page->GetTextBox()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
    ASSERT_TRUE(seen);
    ASSERT_TRUE(answers.WaitDone());
    EXPECT_EQ(answers.titles, QStringList{QStringLiteral("Note information")});
    EXPECT_EQ(shownText, QStringLiteral("Upper midline 1 mm to the right"));
    EXPECT_EQ(shownHeader, QStringLiteral("Midline"));
    EXPECT_EQ(note->text, L"Midline corrected");
    EXPECT_EQ(note->header, L"Midline");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoBefore + 1);
    EXPECT_EQ(page->GetText(), QStringLiteral("2016.3.7\n\nMidline\n\nMidline corrected"));
    EXPECT_EQ(page->GetTextBox()->toPlainText(), page->GetText());
    EXPECT_EQ(custom->GetCellStack(0)->currentIndex(), CustomViewWidget::kNotePage);
    custom->RepaintViews();
    std::unique_ptr<QImage> shot(
        custom->ScreenShot(custom->GetScreenShotWidth(), custom->GetScreenShotHeight()));
    ASSERT_TRUE(shot);
    Shoot(window, QStringLiteral("layout-custom-edit-note"), *shot);

    HistoryManager::Instance().Undo();
    QApplication::processEvents();
    EXPECT_EQ(note->text, L"Upper midline 1 mm to the right");
    // The cell follows the undone text at once, not only when the layout is next refilled.
    EXPECT_TRUE(page->GetText().contains(QStringLiteral("Upper midline 1 mm to the right")));
    EXPECT_EQ(page->GetTextBox()->toPlainText(), page->GetText());

    // The edit marked the study: closing asks whether to save it.
    EXPECT_TRUE(study->IsModified());
    ModalSequence closing({[](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Discard)->click();
    }});
    window.close();
    EXPECT_TRUE(closing.WaitDone(5000));
}

// One change raises several repaints of a layout (objects, layers, volume): they are queued,
// not drawn on the spot, and each shown view draws one frame when control returns.
TEST_F(ViewLayoutsWindowTest, RepaintsAskedTogetherDrawEachViewOnceInTheEventLoop)
{
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    ASSERT_NE(window.GetStudy(), nullptr);
    auto* four =
        qobject_cast<Mivo::Components::FourViewWidget*>(window.GetLayoutWidget(MainWindow::FourViewIndex));
    ASSERT_NE(four, nullptr);
    window.SetCurrentLayout(four);
    const std::vector<GLWidget*> views = four->Views();
    ASSERT_EQ(views.size(), 4u);
    auto frames = [&views] {
        std::vector<int> counts;
        for (GLWidget* view : views)
            counts.push_back(view->GetPaintedFrameCount());
        return counts;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames() != std::vector<int>(4, 0); }, TestUtil::kWindowWaitMs));
    // A loaded machine now and then draws a view once more for a reason of its own (the
    // window system exposing it again), so the measurement is repeated up to three times:
    // drawing once per request would give extra frames every time.
    std::vector<int> drawn;
    std::vector<int> once;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Settled: nothing more drawn for a whole second.
        std::vector<int> settled = frames();
        for (int quiet = 0, i = 0; quiet < 10 && i < 300; ++i) {
            QTest::qWait(100);
            quiet = frames() == settled ? quiet + 1 : 0;
            settled = frames();
        }

        four->RepaintModelViews();
        four->RepaintVolumeViews();
        four->RepaintViews();
        EXPECT_EQ(frames(), settled) << "drawn before control returned";
        once = settled;
        for (int& count : once)
            ++count;
        const auto allDrawn = [&] {
            const std::vector<int> now = frames();
            for (size_t i = 0; i < now.size(); ++i)
                if (now[i] < once[i])
                    return false;
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(allDrawn, TestUtil::kWindowWaitMs));
        QTest::qWait(200);
        drawn = frames();
        if (drawn == once)
            break;
    }
    EXPECT_EQ(drawn, once);
}

namespace {

// The shown 3D views of the window's current layout.
std::vector<GLWidget*> ViewlayoutsShownViews(MainWindow& window)
{
    std::vector<GLWidget*> views;
    if (QWidget* layout = window.GetCurrentLayout())
        for (GLWidget* view : layout->findChildren<GLWidget*>())
            if (view->isVisible() && view->width() > 0 && view->height() > 0)
                views.push_back(view);
    return views;
}

// Frames drawn and frames put back, of every view of the list.
std::vector<int> ViewlayoutsFrameCounts(const std::vector<GLWidget*>& views)
{
    std::vector<int> counts;
    for (GLWidget* view : views) {
        counts.push_back(view->GetPaintedFrameCount());
        counts.push_back(view->GetRestoredFrameCount());
    }
    return counts;
}

// Runs the event loop until no view draws or puts back a frame for a few passes and each
// frame on screen shows its view's camera as it stands; false when that never comes.
bool ViewlayoutsSettle(const std::vector<GLWidget*>& views)
{
    const auto current = [&views] {
        for (GLWidget* view : views) {
            Mivo::Math::Matrix shown, now;
            QSize size;
            view->GetViewMatrix(&now, true, true, true);
            if (!view->GetFrameOnScreen(&shown, &size) || size != view->size() || view->IsFrameOwed())
                return false;
            for (int k = 0; k < 16; ++k)
                if (shown[k] != now[k])
                    return false;
        }
        return true;
    };
    std::vector<int> last = ViewlayoutsFrameCounts(views);
    for (int steady = 0, i = 0; i < 400; ++i) {
        if (!QTest::qWaitFor([] { return false; }, 25) && steady >= 4 && current())
            return true;
        const std::vector<int> now = ViewlayoutsFrameCounts(views);
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
    return false;
}

} // namespace

// A menu closed over the views uncovers them with nothing changed: the window system asks
// for their area again, and each covered view gets its last frame back (the scene is not
// drawn for it) with the same pixels on screen. A command chosen from the menu is drawn: after it has settled the screen shows
// what a frame drawn now shows, in each layout.
TEST_F(ViewLayoutsWindowTest, AViewUncoveredByAMenuGetsItsFrameBackAndACommandFromTheMenuIsDrawn)
{
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, TestUtil::kWindowWaitMs));
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    ASSERT_NE(window.GetStudy(), nullptr);
    auto* viewMenu = window.menuBar()->findChild<QMenu*>(QStringLiteral("ViewMenu"));
    ASSERT_NE(viewMenu, nullptr);

    struct Row
    {
        const char* layout;   // chosen from the menu first
        const char* command;  // then this one, which changes the picture
    };
    // The last row comes back to a layout whose view was hidden while the grid changed.
    const Row rows[] = {{"OneViewAction", "BackViewAction"},
                        {"FourViewAction", "ShowGridAction"},
                        {"OneViewAction", "ShowGridAction"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.layout) + " then " + row.command);
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetAction(QLatin1String(row.layout))));
        std::vector<GLWidget*> views = ViewlayoutsShownViews(window);
        ASSERT_FALSE(views.empty());
        ASSERT_TRUE(ViewlayoutsSettle(views));
        // The layout just shown shows what a frame drawn now shows.
        for (size_t i = 0; i < views.size(); ++i) {
            const QImage shown = MainWindowTest::ScreenPixels(views[i]);
            const QImage drawn = MainWindowTest::Frame(views[i]).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(MainWindowTest::Differing(shown, drawn), 0) << "view " << i << " of the layout shown";
        }
        ASSERT_TRUE(ViewlayoutsSettle(views));

        // Opened and closed again: the views under the menu get their frames back.
        std::vector<QImage> before;
        for (GLWidget* view : views)
            before.push_back(MainWindowTest::ScreenPixels(view));
        const std::vector<int> counts = ViewlayoutsFrameCounts(views);
        ASSERT_NE(MenuDriver::OpenWithMnemonic(window, viewMenu), nullptr);
        std::vector<size_t> covered;
        for (size_t i = 0; i < views.size(); ++i)
            if (viewMenu->geometry().intersects(QRect(views[i]->mapToGlobal(QPoint(0, 0)), views[i]->size())))
                covered.push_back(i);
        ASSERT_FALSE(covered.empty()) << "the menu covers no view";
        QTest::keyClick(viewMenu, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !viewMenu->isVisible(); }, TestUtil::kWindowWaitMs));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (size_t i : covered)
                    if (views[i]->GetRestoredFrameCount() == counts[2 * i + 1])
                        return false;
                return true;
            },
            TestUtil::kWindowWaitMs));
        ASSERT_TRUE(ViewlayoutsSettle(views));
        for (size_t i = 0; i < views.size(); ++i)
            EXPECT_EQ(MainWindowTest::Differing(MainWindowTest::ScreenPixels(views[i]), before[i]), 0) << "view " << i;

        // The command from the same menu: the screen shows the changed picture, as drawn now.
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetAction(QLatin1String(row.command))));
        views = ViewlayoutsShownViews(window);
        ASSERT_TRUE(ViewlayoutsSettle(views));
        for (size_t i = 0; i < views.size(); ++i) {
            const QImage shown = MainWindowTest::ScreenPixels(views[i]);
            if (i < before.size()) {
                EXPECT_GT(MainWindowTest::Differing(shown, before[i]), 0) << "view " << i << " unchanged";
            }
            const QImage drawn = MainWindowTest::Frame(views[i]).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(MainWindowTest::Differing(shown, drawn), 0) << "view " << i;
        }
    }
    ModalWatcher discard([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->button(QMessageBox::Discard))
            box->button(QMessageBox::Discard)->click();
        else
            modal->close();
    });
    window.close();
}
