// The Orientation panel's natural-head buttons in the real window: with the jaws turned in
// the view as the patient holds the head, "Left" makes that the left view: the window's Left
// view shows exactly that turn afterwards, and the front view keeps the same head (it is the
// plain front view turned by the same amount).
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/orientationtabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "meshimportdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Components::GLWidget;
using Mivo::Math::Matrix;
using namespace MainWindowTest;

namespace {

void ExpectSameTurn(const Matrix& a, const Matrix& b)
{
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10})
        EXPECT_NEAR(a[i], b[i], 1e-4) << "element " << i;
}

} // namespace

TEST(NaturalHeadWindow, TheCurrentViewBecomesThePresetView)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    Mivo::History::HistoryManager::Instance().Clear();
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Import(window, MainWindow::MaxillaImport, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
    Import(window, MainWindow::MandibleImport, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")));
    window.OneViewActionTriggered();
    QApplication::processEvents();

    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);

    // The plain presets, before any natural head position.
    view->SetViewDirection(0, false);
    const Matrix plainFront = view->GetViewState().rotation;
    view->SetViewDirection(2, false);
    const Matrix plainLeft = view->GetViewState().rotation;

    // The head as the user turned it: the left view tipped forward and turned a little.
    Matrix held = plainLeft;
    held.RotateX(12.0f);
    held.RotateZ(-7.0f);
    view->GetViewState().rotation = held;

    window.GetSidePanelDock()->show();
    QAction* tab = window.GetSidePanelButton(MainWindow::OrientationPanel);
    ASSERT_NE(tab, nullptr);
    tab->trigger();
    QApplication::processEvents();
    auto* panel = qobject_cast<Mivo::Components::OrientationTabWidget*>(
        window.GetSidePanel(MainWindow::OrientationPanel));
    ASSERT_NE(panel, nullptr);
    window.UpdateActions();
    ASSERT_TRUE(panel->GetNaturalHeadBox()->isVisibleTo(panel)) << "the buttons are offered";
    QPushButton* left = nullptr;
    for (QPushButton* button : panel->GetNaturalHeadBox()->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Left"))
            left = button;
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(left->isEnabled());
    QTest::mouseClick(left, Qt::LeftButton);
    QApplication::processEvents();
    ExpectSameTurn(view->GetViewState().rotation, held);

    // The window's Left view now shows the held head; the front view is turned alike.
    window.FrontViewActionTriggered();
    window.LeftViewActionTriggered();
    ExpectSameTurn(view->GetViewState().rotation, held);
    window.FrontViewActionTriggered();
    // front = plainFront x (plainLeft^-1 x held)
    Matrix expected = plainLeft;
    ASSERT_TRUE(expected.Invert());
    expected.Multiply(held);
    Matrix front = plainFront;
    front.Multiply(expected);
    ExpectSameTurn(view->GetViewState().rotation, front);
}
