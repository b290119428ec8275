// The side-panel dock, its panel registration and switching, tabbed docks, the three
// toolbars, the theme commands and closing the window.
#include "applicationsettings/applicationsettings.h"
#include "components/settings/tabvisibility.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::MyToolbar;
using Mivo::Components::TabVisibility;

namespace {

// Drives a MainWindow through its own slots and actions, then checks the docks, toolbars, panel
// pages, style sheet and stored settings that result. The fixture clears the QSettings store
// before each test, because placement written when one window closes is picked up by the next
// window built. Panel is a plain page that records its activations, and TabOrder reads the tab
// order back from the tab bars rather than from the panels. ApplicationSettings, the style sheet
// of qApp and the current folder belong to the whole process, so a change to them outlives the
// window that caused it.
class PanelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        ApplicationSettings::Instance().SetResetSoftwareGUI(false);
        // A "state" value left by an earlier run would move docks and toolbars away from the
        // defaults that the tests expect. It would also break the closing test, which reads a null
        // "state" as proof that nothing was saved.
        QSettings(Company(), Product()).clear();
    }
    // The store's two names come from ApplicationSettings instead of literals, so SetUp and the
    // closing test open the same store.
    static QString Company()
    {
        return QString::fromStdWString(ApplicationSettings::Instance().GetCompanyName());
    }
    static QString Product()
    {
        return QString::fromStdWString(ApplicationSettings::Instance().GetApplicationKey());
    }
};

// A panel that counts its activations and shows its name.
class Panel : public TabVisibility
{
public:
    Panel(QWidget* parent, const QString& name) : TabVisibility(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(LayoutMargins());
        layout->addWidget(new QLabel(name, this));
        layout->addStretch();
    }
    // Sets the inherited flag directly and does not call the base version, so the tests can read
    // the result through IsTabActive. Only calls with true are counted, and a repeated true counts
    // again.
    void SetTabActive(bool value) override
    {
        if (value)
            ++activations;
        active = value;
    }
    int activations = 0;
};

// The tab texts of the dock group that holds dock, in tab order.
QStringList TabOrder(QMainWindow& window, QDockWidget* dock)
{
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        QStringList texts;
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i);
        if (texts.contains(dock->windowTitle()))
            return texts;
    }
    return {};
}

} // namespace

TEST_F(PanelsTest, ToolbarsComboBoxTabBarAndDockAreBuiltAroundTheViews)
{
    MainWindow window;
    const char* const titles[] = {"Edit", "Views", "Models"};
    const char* const names[] = {"First toolbar", "Second toolbar", "Third toolbar"};
    for (int i = 0; i < 3; ++i) {
        MyToolbar* bar = window.GetToolbar(i);
        ASSERT_NE(bar, nullptr) << i;
        EXPECT_EQ(bar->windowTitle(), QString::fromLatin1(titles[i]));
        EXPECT_EQ(bar->objectName(), QString::fromLatin1(names[i]));
        EXPECT_EQ(bar->iconSize(), QSize(32, 32));
        EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
        EXPECT_EQ(window.toolBarArea(bar), Qt::TopToolBarArea);
    }
    // Valid indexes are 0 to 2; one past the end gives null instead of reading beyond the
    // toolbars.
    EXPECT_EQ(window.GetToolbar(3), nullptr);

    // The model sets sit at the end of the third toolbar; no other bar holds them.
    QComboBox* combo = window.GetModelSetComboBox();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->parentWidget(), window.GetToolbar(2));
    EXPECT_EQ(combo->minimumWidth(), 150);
    EXPECT_EQ(window.findChildren<QToolBar*>(QStringLiteral("modelSetsToolBar")).size(), 0);
    // Connected to the window's model-set switch (disconnecting finds the connection).
    EXPECT_TRUE(QObject::disconnect(combo, qOverload<int>(&QComboBox::currentIndexChanged), &window,
                                    &MainWindow::ViewerModelCbChange));

    MyToolbar* tabs = window.GetTabBar();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->objectName(), QStringLiteral("ToolbarWithIcon"));
    EXPECT_EQ(tabs->orientation(), Qt::Vertical);

    QDockWidget* dock = window.GetSidePanelDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Pictures"));
    EXPECT_EQ(dock->minimumWidth(), 400);
    EXPECT_EQ(window.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_TRUE(dock->isAncestorOf(tabs));
    EXPECT_TRUE(dock->isAncestorOf(window.GetSidePanelStack()));
    // The window has to be shown first: a child of a hidden window reports itself invisible
    // whatever its own state, so the next check would prove nothing.
    window.show();
    EXPECT_FALSE(dock->isVisible()); // starts hidden

    // "Pictures" and "Show/Hide all tabs" toggle it.
    window.ViewerPictureActionTrigered();
    EXPECT_TRUE(dock->isVisible());
    window.HideShowActionTriggered();
    EXPECT_FALSE(dock->isVisible());
    // Repainting must be on again after the toggles, otherwise the window would stop drawing.
    EXPECT_TRUE(window.updatesEnabled());

    // A panel chosen from View > Panels opens the closed dock on its page.
    QMenu* panels = window.menuBar()->findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    ASSERT_NE(panels, nullptr);
    QAction* arches = nullptr;
    // The text is compared exactly, so a mnemonic ampersand in the menu entry would make the
    // search fail and leave arches null.
    for (QAction* action : panels->actions())
        if (action->text() == QStringLiteral("Arches"))
            arches = action;
    ASSERT_NE(arches, nullptr);
    // The dock was closed a few lines above, so its being visible afterwards comes from this
    // action alone.
    arches->trigger();
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), window.GetSidePanel(MainWindow::ArchesPanel));
}

TEST_F(PanelsTest, RegisteredPanelsGetAPageATabButtonAndSwitchOneActiveAtATime)
{
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    auto* pictures = new Panel(&window, QStringLiteral("Pictures panel"));
    // The window makes nearly every panel itself; the test panel takes a kind it leaves free,
    // and the switching runs over it and two of the window's own panels.
    // Some of the window's panels are made when first asked for: these two are asked for
    // here, before the window's own panels and buttons are counted.
    auto* objects = dynamic_cast<TabVisibility*>(window.GetSidePanel(MainWindow::GridPanel));
    // The variable names do not match the kinds: objects holds the GridPanel page and grid the
    // SurgeryPanel page. The expected titles in steps, "Grid" and "Surgery", follow the kinds.
    auto* grid = dynamic_cast<TabVisibility*>(window.GetSidePanel(MainWindow::SurgeryPanel));
    // Baselines for the counts below. Taken any earlier, they would miss the two panels just
    // created on request, and the sums would be off.
    const QVector<QWidget*> own = window.GetCreatedPanels();
    const int ownButtons = window.GetTabBar()->actions().size();
    // Checked before registration, while the window is still the panel's direct parent.
    EXPECT_EQ(pictures->GetMainWindow(), &window);
    QAction* picturesButton =
        window.RegisterSidePanel(MainWindow::UnusedPanel, pictures, QStringLiteral("Pictures"),
                                 QStringLiteral(":/resources/tabs/tab_pictures.png"));
    ASSERT_NE(picturesButton, nullptr);
    // A second registration of the same panel kind is refused.
    EXPECT_EQ(window.RegisterSidePanel(MainWindow::UnusedPanel, new Panel(&window, QStringLiteral("Twin")),
                                       QStringLiteral("Twin"), QString()),
              nullptr);
    QAction* objectsButton = window.GetSidePanelButton(MainWindow::GridPanel);
    QAction* gridButton = window.GetSidePanelButton(MainWindow::SurgeryPanel);
    // A failed dynamic_cast or a missing button gives null, and the loops below dereference all
    // four pointers.
    ASSERT_TRUE(objects && grid && objectsButton && gridButton);

    // The list grows by exactly one entry at its end: pictures is added and the refused twin
    // leaves no trace here, in the stack or among the buttons.
    EXPECT_EQ(window.GetCreatedPanels(), own + QVector<QWidget*>({pictures}));
    EXPECT_EQ(window.GetSidePanel(MainWindow::UnusedPanel), pictures);
    EXPECT_EQ(window.GetSidePanelButton(MainWindow::UnusedPanel), picturesButton);
    EXPECT_EQ(window.GetSidePanelStack()->count(), own.size() + 1);
    // Skipping the first ownButtons actions leaves what registration added, which must be the one
    // button.
    EXPECT_EQ(window.GetTabBar()->actions().mid(ownButtons), (QList<QAction*>{picturesButton}));
    for (QAction* button : {picturesButton, objectsButton, gridButton})
        EXPECT_TRUE(button->isCheckable());

    // A new QAction is enabled, so the isEnabled check in the loop can pass only if switching
    // panels disabled it.
    QAction setupPosition(&window);
    window.SetSetupPositionAction(&setupPosition);

    // The list returns to its first panel at the end, so a panel that has been deactivated is also
    // activated a second time.
    const struct
    {
        QAction* button;
        TabVisibility* panel;
        const char* title;
    } steps[] = {{picturesButton, pictures, "Pictures"},
                 {objectsButton, objects, "Grid"},
                 {gridButton, grid, "Surgery"},
                 {picturesButton, pictures, "Pictures"}};
    // Opens the dock, which starts hidden, before the buttons switch its pages.
    window.ViewerPictureActionTrigered();
    for (const auto& step : steps) {
        step.button->trigger();
        // The cast gives all three list elements one type, which a braced list in a range-based
        // for needs.
        for (TabVisibility* panel : {static_cast<TabVisibility*>(pictures), objects, grid})
            EXPECT_EQ(panel->IsTabActive(), panel == step.panel) << step.title;
        EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), step.panel) << step.title;
        EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QString::fromLatin1(step.title));
        for (QAction* button : {picturesButton, objectsButton, gridButton})
            EXPECT_EQ(button->isChecked(), button == step.button) << step.title;
        EXPECT_FALSE(setupPosition.isEnabled());
    }
    // The first and fourth steps activate it and the two between only deactivate it, so the count
    // is 2. Opening the dock before the loop adds nothing.
    EXPECT_EQ(pictures->activations, 2);
    QTest::qWait(50);
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window.grab().save(QDir(shots).filePath(QStringLiteral("panels_dock.png")));

    // The aligners switch shows its panel under its own title.
    window.ShowTabAlignersActionTriggered();
    QWidget* aligners = window.GetSidePanel(MainWindow::AlignersPanel);
    ASSERT_NE(aligners, nullptr);
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), aligners);
    EXPECT_FALSE(pictures->IsTabActive());
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Aligners"));
    // Going back to the test panel makes it active again, so the next switch really has something
    // to deactivate.
    picturesButton->trigger();
    EXPECT_TRUE(pictures->IsTabActive());
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Pictures"));
    // The Roruro switch shows its panel under its own title.
    window.ShowRoruroActionTriggered();
    QWidget* roruro = window.GetSidePanel(MainWindow::RoruroPanel);
    ASSERT_NE(roruro, nullptr);
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), roruro);
    EXPECT_FALSE(pictures->IsTabActive());
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Database"));
}

TEST_F(PanelsTest, MovingTabsReordersTheDockGroup)
{
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    QDockWidget* docks[3];
    Panel* panels[3];
    for (int i = 0; i < 3; ++i) {
        docks[i] = new QDockWidget(QStringLiteral("Tab %1").arg(i + 1), &window);
        // The object name repeats the title, giving each dock a distinct name.
        docks[i]->setObjectName(docks[i]->windowTitle());
        panels[i] = new Panel(&window, docks[i]->windowTitle());
        // setWidget makes the dock the panel's parent, so MoveTabUp and MoveTabDown are called on
        // a panel that sits inside the dock to be moved.
        docks[i]->setWidget(panels[i]);
        window.addDockWidget(Qt::LeftDockWidgetArea, docks[i]);
    }
    // Each dock is placed on the one before it, which gives the starting order 1, 2, 3.
    window.tabifyDockWidget(docks[0], docks[1]);
    window.tabifyDockWidget(docks[1], docks[2]);
    // Lets the pending layout work run, so the tab bar holds the whole group before its texts are
    // read.
    QCoreApplication::processEvents();
    ASSERT_EQ(TabOrder(window, docks[0]), (QStringList{"Tab 1", "Tab 2", "Tab 3"}));

    // Up on the third makes it second.
    panels[2]->MoveTabUp();
    // Tab 3 moves from index 2 to index 1 and pushes Tab 2 to the end; Tab 1 stays where it was.
    EXPECT_EQ(TabOrder(window, docks[0]), (QStringList{"Tab 1", "Tab 3", "Tab 2"}));
    EXPECT_TRUE(window.updatesEnabled());
    // Down on the first makes it second.
    panels[0]->MoveTabDown();
    EXPECT_EQ(TabOrder(window, docks[0]), (QStringList{"Tab 3", "Tab 1", "Tab 2"}));
    // The first cannot go up, the last cannot go down.
    panels[2]->MoveTabUp();
    EXPECT_EQ(TabOrder(window, docks[0]), (QStringList{"Tab 3", "Tab 1", "Tab 2"}));
    panels[1]->MoveTabDown();
    EXPECT_EQ(TabOrder(window, docks[0]), (QStringList{"Tab 3", "Tab 1", "Tab 2"}));

    // Two tabs: down on the first exchanges them.
    window.removeDockWidget(docks[2]);
    QCoreApplication::processEvents();
    ASSERT_EQ(TabOrder(window, docks[0]), (QStringList{"Tab 1", "Tab 2"}));
    panels[0]->MoveTabDown();
    EXPECT_EQ(TabOrder(window, docks[0]), (QStringList{"Tab 2", "Tab 1"}));

    // A dock alone moves nothing and leaves repainting on.
    window.addDockWidget(Qt::BottomDockWidgetArea, docks[2]);
    // removeDockWidget hid the dock and adding it back does not show it.
    docks[2]->show();
    panels[2]->MoveTabUp();
    panels[2]->MoveTabDown();
    EXPECT_TRUE(window.tabifiedDockWidgets(docks[2]).isEmpty());
    EXPECT_TRUE(window.updatesEnabled());
}

TEST_F(PanelsTest, ThemesSetTheStyleSheetAndTheStoredTheme)
{
    MainWindow window;
    ApplicationSettings& settings = ApplicationSettings::Instance();
    // The light theme comes before dark, beige and moon, so the stored value is 1 and a sheet is
    // set when each of them runs. Their 0, and the empty sheet of the latter two, therefore cannot
    // be left over from an earlier case.
    const struct
    {
        void (MainWindow::*slot)();
        const char* sheet; // resource whose text the application takes, null: none
        int stored;
    } cases[] = {{&MainWindow::SkinLightActionTriggered, ":/light.qss", 1},
                 {&MainWindow::SkinDarkActionTriggered, ":/dark.qss", 0},
                 {&MainWindow::SkinLightActionTriggered, ":/light.qss", 1},
                 {&MainWindow::SkinBeigeActionTriggered, nullptr, 0},
                 {&MainWindow::SkinLightActionTriggered, ":/light.qss", 1},
                 {&MainWindow::SkinMoonActionTriggered, nullptr, 0},
                 {&MainWindow::SkinGreyActionTriggered, nullptr, 0}};
    for (const auto& c : cases) {
        (window.*c.slot)();
        const QString expected =
            c.sheet ? MainWindow::ReadStyleSheetFile(QString::fromLatin1(c.sheet)) : QString();
        if (c.sheet) {
            // A resource that cannot be read would give an empty text, and the comparison below
            // would then pass for an empty style sheet.
            EXPECT_FALSE(expected.isEmpty()) << c.sheet;
        }
        EXPECT_EQ(qApp->styleSheet(), expected) << (c.sheet ? c.sheet : "none");
        EXPECT_EQ(settings.GetLayout(), c.stored);
    }

    // "default.qss" of the working folder, read up to its first zero byte.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The theme command looks for its file by relative name, so the test moves the process into
    // the temporary folder and must move it back before the end.
    QDir::setCurrent(dir.path());
    {
        // The inner scope closes the file, so its bytes are written out before the theme command
        // reads it.
        QFile sheet(QStringLiteral("default.qss"));
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        // The 29 bytes are 23 of style text, one zero, 4 of "junk" and the literal's closing zero.
        // The length is given because a QByteArray built without it would stop at the first zero.
        sheet.write(QByteArray("QWidget { color: red; }\0junk", 29));
    }
    window.Skin4ActionTriggered();
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QWidget { color: red; }"));
    QFile::remove(QStringLiteral("default.qss"));
    // With the file gone, the command clears the sheet instead of keeping the red one from the
    // call before.
    window.Skin4ActionTriggered();
    EXPECT_EQ(qApp->styleSheet(), QString());
    QDir::setCurrent(previous);
    EXPECT_EQ(settings.GetLayout(), 0);
    // The sheet belongs to the application and would otherwise carry over into later tests.
    qApp->setStyleSheet(QString());
}

TEST_F(PanelsTest, ThemeIconsGoToTheActionsByTheirText)
{
    MainWindow window;
    // Actions that the theme does not know keep their icon; known ones take the theme's
    // (an icon without a picture where the theme folder has none).
    QAction* stranger = new QAction(QStringLiteral("Not themed"), &window);
    QPixmap red(8, 8);
    red.fill(Qt::red);
    stranger->setIcon(QIcon(red));
    QAction* fourViews = new QAction(QStringLiteral("Four &views"), &window);
    fourViews->setIcon(QIcon(red));
    window.ApplyThemeIcons();
    EXPECT_FALSE(stranger->icon().isNull());
    // The path depends on the theme currently stored, so it is asked for here and not written out.
    const QString path =
        QString::fromStdWString(ApplicationSettings::Instance().GetLayoutPath(L"toolbar/fourview.png"));
    // Holds with or without the picture: an existing file must give a non-null icon, a missing one
    // a null icon in place of the red square.
    EXPECT_EQ(fourViews->icon().isNull(), !QFile::exists(path));
}

TEST_F(PanelsTest, ClosingAsksAboutUnsavedChangesAndKeepsPlacementForTheNextStart)
{
    QTemporaryDir dir;
    {
        MainWindow window;
        window.resize(1000, 720);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
        window.ViewerPictureActionTrigered();
        // The dock and the third toolbar go to areas other than their defaults, right and top, so
        // the second window can show them there only by restoring the saved placement.
        window.addDockWidget(Qt::LeftDockWidgetArea, window.GetSidePanelDock());
        window.addToolBar(Qt::BottomToolBarArea, window.GetToolbar(2));

        auto* study = new Mivo::Studies::Study(false);
        study->CreateGeometry();
        study->fileName = QDir(dir.path()).filePath(QStringLiteral("kept.qel")).toStdWString();
        window.SetStudy(study, true);
        // Marked as modified once the window holds the study, so that closing has unsaved changes
        // to ask about.
        study->SetModified();

        QSignalSpy closed(&window, &MainWindow::CloseClicked);
        {
            // The watcher must exist before close(), which does not return until the question is
            // answered. Other modal widgets are closed too, so an unexpected one cannot hang the
            // test.
            ModalWatcher watcher([](QWidget* widget) {
                if (auto* box = qobject_cast<QMessageBox*>(widget))
                    box->button(QMessageBox::Cancel)->click();
                else
                    widget->close();
            });
            // close() returns false when the window refuses the close event, which is how Cancel
            // shows itself here.
            EXPECT_FALSE(window.close());
            EXPECT_TRUE(watcher.Seen());
            EXPECT_EQ(watcher.Title(), QStringLiteral("Question"));
        }
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.GetStudy(), study);
        EXPECT_TRUE(study->IsModified());
        EXPECT_EQ(closed.count(), 0);
        // Placement is stored only by a close that goes through, so a cancelled one leaves the
        // cleared store without "state".
        EXPECT_TRUE(QSettings(Company(), Product()).value(QStringLiteral("state")).isNull());

        {
            ModalWatcher watcher([](QWidget* widget) {
                if (auto* box = qobject_cast<QMessageBox*>(widget))
                    box->button(QMessageBox::Discard)->click();
                else
                    widget->close();
            });
            EXPECT_TRUE(window.close());
            EXPECT_TRUE(watcher.Seen());
        }
        // Discard lets go of the study without saving, so the study pointer must not be used from
        // here on.
        EXPECT_EQ(window.GetStudy(), nullptr);
        EXPECT_EQ(closed.count(), 1);
    }

    // Built after the first window is destroyed at the end of the scope above, so the settings
    // store is what carries the placement over.
    MainWindow again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again, TestUtil::kWindowWaitMs));
    EXPECT_EQ(again.size(), QSize(1000, 720));
    EXPECT_EQ(again.dockWidgetArea(again.GetSidePanelDock()), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(again.GetSidePanelDock()->isVisible());
    EXPECT_EQ(again.toolBarArea(again.GetToolbar(2)), Qt::BottomToolBarArea);
    // The first toolbar was never moved, so restoring must leave it at the top while the third
    // goes to the bottom.
    EXPECT_EQ(again.toolBarArea(again.GetToolbar(0)), Qt::TopToolBarArea);
}
