// What the window makes at start and what it makes later: the one-view layout is made with
// the window; the side panels are made when first shown, every other layout when it is
// first asked for, and each then behaves as if it had been made at start (a layout shows
// the open study, follows the projection of the layouts, shares the views' GL objects).
// Also the start-up probe the start-up bench launches the program with.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "components/views/sixviewwidget.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startuputils.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "screenmismatch.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGLContext>
#include <QImage>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTest>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <string>
#include <memory>

using Mivo::Components::BaseViewWidget;
using Mivo::Components::GLWidget;
using Mivo::History::HistoryManager;

namespace {

class StartupLazyWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// Pixels of the image that differ from its corner pixel (the background).
int StartupLazyDrawnPixels(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != background)
                ++drawn;
    return drawn;
}

// The widgets from root down that have a native window of their own, by class and name.
std::string StartupLazyNativeWidgets(QWidget* root)
{
    QStringList native;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets)
        if (widget->internalWinId() && !widget->isWindow())
            native << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                          widget->objectName();
    return native.join(QStringLiteral(", ")).toStdString();
}

} // namespace

// The side panels are made when first shown, not with the window: each has its tab button
// from the start, and each, made after the window is on screen, joins the dock as a plain
// page that the window paints. A page that came with a native window of its own (the views
// make the window's children native) turned the dock's pages into native windows that came
// up unpainted, showing the panel shown before under the new title.
TEST_F(StartupLazyWindowTest, PanelsMadeWhenFirstShownArePlainPagesThatShowOnScreen)
{
    MainWindow window;
    // Only the pictures panel, the dock's first page, is made with the window; every other
    // panel has its tab button from the start.
    for (int i = 0; i < MainWindow::SidePanelCount; ++i) {
        const auto which = MainWindow::SidePanel(i);
        if (!window.HasSidePanel(which))
            continue;
        EXPECT_NE(window.GetSidePanelButton(which), nullptr) << which;
        EXPECT_EQ(window.GetBuiltSidePanel(which) != nullptr, which == MainWindow::PicturesPanel) << which;
    }
    // These, shown in turn (each button enabled, as a study would), each made on its first
    // show, and the first ones again after the others.
    const MainWindow::SidePanel shown[] = {
        MainWindow::ContoursPanel,    MainWindow::MeasurementsPanel, MainWindow::CephalometryPanel,
        MainWindow::AlignersPanel,    MainWindow::RussianCardPanel,  MainWindow::Objects3DPanel,
        MainWindow::FilterPanel,      MainWindow::SurgeryPanel,      MainWindow::GridPanel,
        MainWindow::NotesPanel,       MainWindow::ImplantsPanel,     MainWindow::OrientationPanel,
        MainWindow::WaxUpPanel,       MainWindow::ContoursPanel,     MainWindow::PicturesPanel,
        MainWindow::MeasurementsPanel};
    for (MainWindow::SidePanel which : {MainWindow::AnalysisPanel, MainWindow::ArticulatorPanel,
                                        MainWindow::ImplantsPanel, MainWindow::FilterPanel,
                                        MainWindow::AlignersPanel, MainWindow::ContoursPanel})
        EXPECT_FALSE(window.GetSidePanelButton(which)->isEnabled()) << which;
    const int pages = window.GetSidePanelStack()->count();
    // A panel that was registered cannot be registered again.
    EXPECT_EQ(
        window.RegisterSidePanel(MainWindow::AnalysisPanel, new QWidget(), QStringLiteral("x"), QString()),
        nullptr);
    EXPECT_EQ(window.GetSidePanelStack()->count(), pages);

    window.resize(1600, 1200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.ShowTabPicturesActionTriggered();
    QScrollArea* scroll = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            scroll = window.GetSidePanelDock()->findChild<QScrollArea*>(QStringLiteral("SidePanelScrollArea"));
            return scroll != nullptr;
        },
        30000))
        << "no side panel";
    for (MainWindow::SidePanel which : shown) {
        QAction* button = window.GetSidePanelButton(which);
        button->setEnabled(true);
        button->trigger();
        QWidget* panel = window.GetBuiltSidePanel(which);
        ASSERT_NE(panel, nullptr) << which;
        EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), panel) << which;
        EXPECT_TRUE(panel->isVisible()) << which;
        EXPECT_TRUE(button->isChecked()) << which;
        EXPECT_EQ(StartupLazyNativeWidgets(window.GetTabBar()), "") << which;
        EXPECT_EQ(StartupLazyNativeWidgets(scroll), "") << which;
        EXPECT_LT(ScreenCheck::ScreenMismatch(panel), 0.02) << which;
    }
}

TEST_F(StartupLazyWindowTest, LayoutsMadeAfterTheStudyOpensShowItInTheLayoutsProjectionAndShareTheContext)
{
    const int viewsBefore = GLWidget::GetLiveViewCount();
    MainWindow window;
    EXPECT_EQ(GLWidget::GetLiveViewCount() - viewsBefore, 1);
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    auto* one = qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(one, nullptr);

    // Isometric while only the one view exists: the layouts made afterwards follow it.
    QAction* perspective = window.GetAction(QStringLiteral("PerspectiveOrIsometricViewAction"));
    ASSERT_NE(perspective, nullptr);
    ASSERT_TRUE(one->IsPerspective());
    perspective->trigger();
    ASSERT_FALSE(one->IsPerspective());

    const struct
    {
        const char* action;
        MainWindow::LayoutIndex index;
        bool drawsTheJaws;
    } rows[] = {{"DoubleViewAction", MainWindow::DoubleViewIndex, true},
                {"FourViewAction", MainWindow::FourViewIndex, true},
                {"SixViewAction", MainWindow::SixViewIndex, true},
                {"OneViewAction", MainWindow::OneViewIndex, true},
                // The sample has no volume, so the CBCT layout (whose command needs one) is
                // fetched and shown; it draws no jaws.
                {"DicomView", MainWindow::DicomViewIndex, false}};
    for (const auto& row : rows) {
        EXPECT_EQ(window.IsLayoutBuilt(row.index), row.index == MainWindow::OneViewIndex) << row.action;
        if (row.index == MainWindow::DicomViewIndex) {
            window.SetCurrentLayout(qobject_cast<BaseViewWidget*>(window.GetLayoutWidget(row.index)));
        } else {
            QAction* action = window.GetAction(QString::fromLatin1(row.action));
            ASSERT_NE(action, nullptr) << row.action;
            ASSERT_TRUE(action->isEnabled()) << row.action;
            action->trigger();
        }
        QApplication::processEvents();
        auto* layout = qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
        ASSERT_NE(layout, nullptr) << row.action;
        EXPECT_EQ(window.GetLayoutWidget(row.index), layout) << row.action;
        EXPECT_EQ(window.GetCentralStack()->currentWidget(), layout) << row.action;
        EXPECT_EQ(layout->GetStudy(), study) << row.action;
        EXPECT_FALSE(layout->IsPerspective()) << row.action;
        layout->RepaintViews();
        QApplication::processEvents();
        std::unique_ptr<QImage> shot(
            layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
        ASSERT_TRUE(shot && !shot->isNull()) << row.action;
        if (row.drawsTheJaws) {
            EXPECT_GT(StartupLazyDrawnPixels(*shot), shot->width() * shot->height() / 400) << row.action;
        }
        // With VELUNDA_SCREENSHOT_DIR set, each layout's picture is kept for a look.
        const QString folder = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            shot->save(QDir(folder).filePath(QStringLiteral("lazy-%1.png").arg(QLatin1String(row.action))));
    }
    // The CBCT layout brought the panoramic layout it wires with it.
    EXPECT_TRUE(window.IsLayoutBuilt(MainWindow::PanoramicViewIndex));

    // Every view, of the layouts made at start and after, shares the first view's GL
    // objects: a display list and a texture made in the one view exist in a six-view view.
    GLWidget* share = GLWidget::GetShareWidget();
    ASSERT_NE(share, nullptr);
    const QList<GLWidget*> views = window.findChildren<GLWidget*>();
    ASSERT_GE(views.size(), 1 + 2 + 4 + 6 + 1);
    for (GLWidget* view : views)
        EXPECT_TRUE(QGLContext::areSharing(view->context(), share->context())) << view->GetViewIndex();
    auto* six =
        qobject_cast<Mivo::Components::SixViewWidget*>(window.GetLayoutWidget(MainWindow::SixViewIndex));
    ASSERT_NE(six, nullptr);
    GLWidget* oneView = one->GetFocusedGLWidget();
    oneView->makeCurrent();
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(1.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 1.0f, 0.0f);
    glEnd();
    glEndList();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const unsigned char texel[4] = {255, 0, 0, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    glFinish();
    six->GetRightView()->makeCurrent();
    EXPECT_EQ(glIsList(list), GL_TRUE);
    EXPECT_EQ(glIsTexture(texture), GL_TRUE);
    glDeleteLists(list, 1);
    glDeleteTextures(1, &texture);
    oneView->makeCurrent();
    EXPECT_EQ(glIsList(list), GL_FALSE);
}

TEST_F(StartupLazyWindowTest, ALayoutMadeBetweenAProjectionSwitchAndItsUndoFollowsTheOtherLayouts)
{
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    ASSERT_NE(window.GetStudy(), nullptr);
    auto* one = qobject_cast<BaseViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(one, nullptr);
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);

    // Isometric, then the four views (made now, isometric too), back to the one view and
    // the switch undone: the one view is in perspective again, and so is the four-view
    // layout when it is shown next, as when it had been switched with the others.
    window.GetAction(QStringLiteral("PerspectiveOrIsometricViewAction"))->trigger();
    ASSERT_FALSE(one->IsPerspective());
    window.GetAction(QStringLiteral("FourViewAction"))->trigger();
    auto* four = qobject_cast<BaseViewWidget*>(window.GetLayoutWidget(MainWindow::FourViewIndex));
    ASSERT_EQ(window.GetCurrentLayout(), four);
    EXPECT_FALSE(four->IsPerspective());
    undo->trigger(); // the switch
    ASSERT_EQ(window.GetCurrentLayout(), one);
    undo->trigger(); // the projection
    EXPECT_TRUE(one->IsPerspective());
    window.GetAction(QStringLiteral("FourViewAction"))->trigger();
    ASSERT_EQ(window.GetCurrentLayout(), four);
    EXPECT_TRUE(four->IsPerspective());
    EXPECT_TRUE(window.GetAction(QStringLiteral("PerspectiveOrIsometricViewAction"))->isChecked());
}

TEST(StartupProbe, ReportsTheWindowsFirstExposureOnce)
{
    TestEnv::InitResources();
    QWidget window;
    window.resize(300, 200);
    int calls = 0;
    long long stamp = 0;
    Mivo::Startup::InstallStartupProbe(window, [&](long long microseconds) {
        ++calls;
        stamp = microseconds;
    });
    const long long before = Mivo::Startup::MonotonicMicroseconds();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    const long long after = Mivo::Startup::MonotonicMicroseconds();
    EXPECT_EQ(calls, 1);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    window.hide();
    QApplication::processEvents();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    EXPECT_EQ(calls, 1);
}
