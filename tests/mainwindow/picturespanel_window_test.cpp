// The pictures panel in the real main window with the sample study: its "Pictures" tab
// button, "Take picture" from the menu bar into the study and into the global picture
// folder (with its information file and its undo), the tile's context menu, a quarter turn
// undone from the Edit menu, and the browser on a double click.
#include "applicationsettings/applicationsettings.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/singlepicturedelegate.h"
#include "components/pictures/takepicturedialog.h"
#include "components/setup/whereaddresources.h"
#include "components/tabwidgets/picturetabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalsequence.h"
#include "settingsinstance.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Components::PictureTabWidget;
using Mivo::Components::TakePictureDialog;
using Mivo::History::HistoryManager;

using MainWindowTest::Settings;

namespace {

// Grabs the widget into a PNG, but only when VELUNDA_SCREENSHOT_DIR is set; otherwise it does
// nothing. The result of the save is ignored, so a folder that cannot be written does not fail a
// test.
void Shoot(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Fills the take-picture dialog: the name typed, the location chosen, OK.
std::function<void(QWidget*)> TakeAs(const QString& name, bool inside, const QString& description = QString())
{
    // Captured by value: the function runs later, from inside the modal dialog, when the arguments
    // of TakeAs are gone.
    return [name, inside, description](QWidget* w) {
        auto* dialog = qobject_cast<TakePictureDialog*>(w);
        if (!dialog) {
            // An unexpected window is recorded as a failure and still closed, so that its modal
            // loop ends and the test can go on.
            ADD_FAILURE() << "unexpected window " << w->metaObject()->className() << " "
                          << w->windowTitle().toStdString();
            w->close();
            return;
        }
        (inside ? dialog->GetInsideButton() : dialog->GetGlobalButton())->setChecked(true);
        if (dialog->GetNameEdit()->text() != name) {
            dialog->GetNameEdit()->clear();
            QTest::keyClicks(dialog->GetNameEdit(), name);
        }
        // An empty description leaves the dialog's own text as it is.
        if (!description.isEmpty())
            dialog->GetDescriptionEdit()->setPlainText(description);
        dialog->GetOkButton()->click();
    };
}

// The sample's active model is not its first: new pictures go to the main model.
void MainModel(QWidget* w)
{
    // Both tests are asked this before the take-picture dialog appears, so this answer stands
    // first in their sequences.
    auto* question = qobject_cast<Mivo::Components::WhereAddResources*>(w);
    if (!question) {
        ADD_FAILURE() << "expected \"Where to add?\", got " << w->metaObject()->className();
        w->close();
        return;
    }
    question->GetMainModelButton()->click();
}

// Returns bare file names, not paths. A missing folder gives an empty list, just as no match does.
QStringList Entries(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files);
}

// Gives each test a fresh main window with the sample open and an empty undo history. A failed
// ASSERT in SetUp skips the test body, but TearDown still runs.
class PicturesPanelWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Settings().disableUpdate = true;
        // The history is a singleton that outlives the window, so steps from an earlier test are
        // dropped first.
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow());
        window->resize(1400, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        window->OpenStartupFile(
            TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
        ASSERT_NE(window->GetStudy(), nullptr);
        // Cleared again after loading, so that a test's undo count starts from zero whatever
        // opening the file recorded.
        HistoryManager::Instance().Clear();
        panel = qobject_cast<PictureTabWidget*>(window->GetSidePanel(MainWindow::PicturesPanel));
        ASSERT_NE(panel, nullptr);
        take = window->GetAction(QStringLiteral("TakePictureAction"));
        ASSERT_NE(take, nullptr);
        EXPECT_TRUE(take->isVisible());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The history goes before the window, so that no step stays in the singleton once the
        // study it was recorded for is gone.
        HistoryManager::Instance().Clear();
        window.reset();
    }
    int Tiles() const { return int(panel->GetListView()->GetTiles().size()); }

    std::unique_ptr<MainWindow> window;
    // Both pointers are borrowed from the window and must not be used after it is reset.
    PictureTabWidget* panel = nullptr;
    QAction* take = nullptr;
};

} // namespace

TEST_F(PicturesPanelWindowTest, TakeIntoTheStudyThenTurnTheTileFromItsMenuAndUndoFromTheEditMenu)
{
    // The tab button shows the panel in the dock.
    QAction* tab = window->GetSidePanelButton(MainWindow::PicturesPanel);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->text(), QStringLiteral("Pictures"));
    // The toolbar's "Pictures" toggles the dock; an earlier window may have left it shown.
    if (!window->GetSidePanelDock()->isVisible())
        window->ViewerPictureActionTrigered();
    // Triggered once the dock is shown, because isVisible() below is true only when the panel's
    // parents are visible too.
    tab->trigger();
    QApplication::processEvents();
    EXPECT_EQ(window->GetSidePanelStack()->currentWidget(), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->IsTabActive());
    // The checks compare with this count, so the sample may hold any number of pictures.
    const int before = Tiles();

    // Geometry 0 is the main model, the one the MainModel answer picks.
    Mivo::Geometry::Geometry* model = window->GetStudy()->GetGeometry(0);
    const size_t pictures = model->internalImages.size();
    const QString temporary = QString::fromStdWString(Settings().GetTemporaryFolder());
    // The answers must be in place before the action is triggered: the modal windows open inside
    // that call and hold it until they are closed.
    ModalSequence answers(
        {MainModel, TakeAs(QStringLiteral("view shot"), true, QStringLiteral("from the menu"))});
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, take));
    ASSERT_TRUE(answers.WaitDone());
    QApplication::processEvents();
    ASSERT_EQ(model->internalImages.size(), pictures + 1);
    // The new picture is appended last. This pointer is used again after the turn and the undo, so
    // both have to change the same object in place.
    Mivo::Images::InternalImage* shot = model->internalImages.back();
    EXPECT_EQ(shot->GetName(), L"view shot");
    EXPECT_EQ(shot->GetDescription(), L"from the menu");
    ASSERT_NE(shot->GetImage(), nullptr);
    // With the dialog's size settings untouched, the picture is as large as the view.
    EXPECT_EQ(shot->GetImage()->size(), QSize(window->GetViewWidth(), window->GetViewHeight()));
    EXPECT_EQ(Tiles(), before + 1);
    // The rendering was only a step on the way into the study.
    EXPECT_TRUE(Entries(temporary, QStringLiteral("*.jpg")).isEmpty());
    Shoot(*window, QStringLiteral("picturespanel-taken"));

    // A right click on the new tile offers the panel's actions.
    Mivo::Components::SinglePictureDelegate* tile = panel->GetListView()->GetTiles().back();
    // The tile may lie outside the visible part of the list. Events are processed after scrolling
    // so that the positions computed next are the final ones.
    panel->GetListView()->GetScrollArea()->ensureWidgetVisible(tile);
    QApplication::processEvents();
    const QPoint inside = tile->rect().center();
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, inside);
    // QTest's clicks on a widget deliver mouse events only, so the context menu event is built by
    // hand, with the local and the global position.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, tile->mapToGlobal(inside));
    QApplication::sendEvent(tile, &rightClick);
    // The views' pending frames are drawn in the same turns of the event loop: a loaded
    // machine may take seconds before the menu shows.
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr;
        },
        30000))
        << "no context menu";
    // The count takes in every QAction of the menu, separators included, so adding or removing one
    // means changing this number.
    EXPECT_EQ(menu->actions().size(), 26);
    Shoot(*window, QStringLiteral("picturespanel-menu"));
    Shoot(*menu, QStringLiteral("picturespanel-menu-popup"));
    QAction* rotateLeft = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Rotate left"))
            rotateLeft = action;
    ASSERT_NE(rotateLeft, nullptr);
    const QSize upright = shot->GetImage()->size();
    // The click lands on the entry's own rectangle, so it passes through the menu's mouse handling
    // instead of calling trigger().
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(rotateLeft).center());
    QApplication::processEvents();
    // A quarter turn swaps the sides: 800x600 would become 600x800.
    EXPECT_EQ(shot->GetImage()->size(), upright.transposed());
    Shoot(*window, QStringLiteral("picturespanel-turned"));

    // Edit > Undo turns it back.
    QAction* undo = window->GetAction(QStringLiteral("UndoAction"));
    ASSERT_TRUE(undo && undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, undo));
    QApplication::processEvents();
    EXPECT_EQ(shot->GetImage()->size(), upright);

    // A double click on the tile opens the browser at it.
    ModalSequence browser({[](QWidget* w) {
        EXPECT_TRUE(w->inherits("Mivo::Components::ViewPicturesListFloatingDialog"));
        Shoot(*w, QStringLiteral("picturespanel-browser"));
        w->close();
    }});
    QTest::mouseDClick(panel->GetListView()->GetTiles().back(), Qt::LeftButton);
    ASSERT_TRUE(browser.WaitDone());
}

TEST_F(PicturesPanelWindowTest, TakeIntoTheGlobalFolderWritesThePictureAndItsInformationFileUndoably)
{
    const QString images = QString::fromStdWString(Settings().GetImagesFolder());
    const QString temporary = QString::fromStdWString(Settings().GetTemporaryFolder());
    // Files left from an earlier run would make the dialog refuse the name. The paths are joined
    // without a separator, so the images folder string has to end with one.
    for (const QString& file : Entries(images, QStringLiteral("global shot.*")))
        QFile::remove(images + file);

    QSize chosen;
    ModalSequence answers({MainModel, [&chosen](QWidget* w) {
                               auto* dialog = qobject_cast<TakePictureDialog*>(w);
                               if (!dialog)
                                   return w->close(), void();
                               dialog->GetPixelsButton()->setChecked(true);
                               dialog->GetResolutionBox()->setValue(150.0);
                               // Read after the pixel mode and the resolution are set, so that it
                               // holds the size the picture will really get.
                               chosen = QSize(dialog->GetPixelsWidth(), dialog->GetPixelsHeight());
                               // TakeAs returns a function, called here at once on the same window
                               // to fill in the rest and press OK.
                               TakeAs(QStringLiteral("global shot"), false,
                                      QStringLiteral("for the record"))(w);
                           }});
    take->trigger();
    ASSERT_TRUE(answers.WaitDone());
    const QString picture = images + QStringLiteral("global shot.jpg");
    const QString info = images + QStringLiteral("global shot.xml");
    ASSERT_TRUE(QFile::exists(picture));
    ASSERT_TRUE(QFile::exists(info));
    QProcess identify;
    // An outside program reads the file back, so the real format and size are checked, not the
    // extension. For a 1200x900 choice it must print "JPEG 1200x900". The tool has to be on the
    // path, or the wait fails.
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), QStringLiteral("%m %wx%h"), picture});
    ASSERT_TRUE(identify.waitForFinished(20000));
    EXPECT_EQ(QString::fromLatin1(identify.readAllStandardOutput()).trimmed(),
              QStringLiteral("JPEG %1x%2").arg(chosen.width()).arg(chosen.height()));
    // The exit code is 0 only for well-formed XML; a tool that cannot be started gives a negative
    // code and fails here as well.
    EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), info}), 0);
    QFile xml(info);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray text = xml.readAll();
    EXPECT_TRUE(text.contains("Description=\"for the record\"")) << text.constData();
    EXPECT_TRUE(text.contains("Model=\"sample.qel\"")) << text.constData();
    // Closed before the undo, since some platforms refuse to move a file that is open.
    xml.close();

    // One undo step takes both files aside, redo brings them back.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_FALSE(QFile::exists(info));
    // The leading wildcard allows for a prefix on the name in the temporary folder; exactly one
    // file of each kind may match.
    EXPECT_EQ(Entries(temporary, QStringLiteral("*global shot.jpg")).size(), 1);
    EXPECT_EQ(Entries(temporary, QStringLiteral("*global shot.xml")).size(), 1);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_TRUE(QFile::exists(info));
    // Redo moves the files back and leaves no copies behind.
    EXPECT_TRUE(Entries(temporary, QStringLiteral("*global shot.*")).isEmpty());

    // The same name again is refused and the dialog comes back with its entries.
    QString description;
    // Four windows are expected in this order: the model question, the dialog, the refusal and the
    // dialog once more. The model question is not repeated.
    ModalSequence again({MainModel, TakeAs(QStringLiteral("global shot"), false, QStringLiteral("second")),
                         [](QWidget* w) {
                             auto* box = qobject_cast<QMessageBox*>(w);
                             if (!box)
                                 return w->close(), void();
                             box->button(QMessageBox::Ok)->click();
                         },
                         [&description](QWidget* w) {
                             auto* dialog = qobject_cast<TakePictureDialog*>(w);
                             if (!dialog)
                                 return w->close(), void();
                             // Copied out before Cancel and compared after the sequence, to show
                             // that the typed text survived the refusal.
                             description = dialog->GetDescription();
                             EXPECT_FALSE(dialog->IsInsideModelFile());
                             EXPECT_EQ(dialog->GetName(), QStringLiteral("global shot"));
                             dialog->GetCancelButton()->click();
                         }});
    take->trigger();
    ASSERT_TRUE(again.WaitDone());
    // A fatal check, because the lines below index the lists; entry 2 is the third window, the
    // message box.
    ASSERT_EQ(again.titles.size(), 4);
    EXPECT_EQ(again.titles[2], QStringLiteral("Picture already exists"));
    EXPECT_EQ(again.texts[2], QStringLiteral("Please change name of the picture"));
    EXPECT_EQ(description, QStringLiteral("second"));
    // Still the single step from the first picture: neither the refusal nor the cancel recorded
    // anything.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // These are real files in the configured images folder, so the test takes them away itself.
    QFile::remove(picture);
    QFile::remove(info);
}
