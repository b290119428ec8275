// The 3D objects panel's "Move objects in the views" switch in the real main window: with it
// off a drag on the lower jaw's manipulator arrow moves nothing; ticked in the panel, the
// same drag moves the jaw and one undo puts it back. Showing the implants panel is what lets
// the selected implant be grabbed by its arrow and dragged: it moves without turning, and one
// undo puts it back.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/objects3dtabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenedrillguide.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "mainwindow/mainwindow.h"
#include "math/boundbox.h"
#include "meshimportdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;

using namespace MainWindowTest;

TEST(MoveSwitchMainWindow, ThePanelsSwitchDecidesWhetherADragMovesTheJaw)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    // The sample: its scanned models and their set-up copy, whose models the drags move.
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    ASSERT_NE(window.GetStudy(), nullptr);
    if (window.GetStudy()->GetActiveGeometryIndex() == 0)
        window.GetStudy()->ActivateSetupGeometry();
    ASSERT_NE(window.GetStudy()->GetActiveGeometryIndex(), 0);
    window.UpdateActions();
    Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    GeometryObject* lower = scene->GetGeometryObjectOfType(0x10000);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(scene->Placement().objectsMoveEnabled, 0) << "an opened study does not move models by a drag";

    window.GetSidePanelDock()->show();
    QAction* tab = window.GetSidePanelButton(MainWindow::Objects3DPanel);
    ASSERT_NE(tab, nullptr);
    tab->trigger();
    QApplication::processEvents();
    auto* panel =
        qobject_cast<Mivo::Components::Objects3DTabWidget*>(window.GetSidePanel(MainWindow::Objects3DPanel));
    ASSERT_NE(panel, nullptr);
    auto* box = panel->findChild<QCheckBox*>(QStringLiteral("MoveObjectsInViewsCheckBox"));
    ASSERT_NE(box, nullptr);

    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    QApplication::setActiveWindow(&window);
    view->SetViewDirection(4, true);
    if (scene->GetParameters().selectedObjectType != 0x10000)
        scene->Picking().SelectObject(0x10000);
    scene->GetParameters().moveEnabled = true;
    view->SetObjectMouseMode(2, false);
    window.UpdateActions();
    QApplication::processEvents();
    EXPECT_FALSE(box->isChecked());

    const Matrix start = lower->GetMatrix();
    // Off: a drag from where the arrow lies (or the view's middle) leaves the jaw where it is.
    const QPoint offArrow = ViewDriver::ManipulatorPixel(view, scene, 1, false, 2);
    ViewDriver::Drag(view, offArrow.x() >= 0 ? offArrow : QPoint(view->width() / 2, view->height() / 2),
                     QPoint(6, 0), 6);
    EXPECT_EQ(lower->GetMatrix(), start);

    // Ticked in the panel: the arrow is there and its drag moves the jaw, one undo step.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(box->isChecked());
    EXPECT_EQ(scene->Placement().objectsMoveEnabled, 1);
    const QPoint arrow = ViewDriver::ManipulatorPixel(view, scene, 1, false, 2);
    ASSERT_GE(arrow.x(), 0) << "no pixel over the lower jaw's arrow";
    HistoryManager::Instance().Clear();
    ViewDriver::Drag(view, arrow, QPoint(6, 0), 6);
    EXPECT_NE(lower->GetMatrix(), start);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(lower->GetMatrix(), start);

    // Unticked again: the switch follows the box and the drag stops working.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(scene->Placement().objectsMoveEnabled, 0);
    ViewDriver::Drag(view, arrow, QPoint(6, 0), 6);
    EXPECT_EQ(lower->GetMatrix(), start);

    // An implant in the middle of the lower jaw, selected, with the settings' switch on:
    // its arrows can be grabbed only once the implants panel has been shown.
    ApplicationSettings& settings = ApplicationSettings::Instance();
    const bool savedImplantSwitch = settings.moveAndRotateImplantsIn3DView;
    settings.moveAndRotateImplantsIn3DView = true;
    static Mivo::Implants::ImplantSettings type;
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
    const Mivo::Math::BoundBox jawBox = lower->GetBoundBox();
    Matrix placement;
    placement.Translate((jawBox.min.x + jawBox.max.x) / 2, (jawBox.min.y + jawBox.max.y) / 2,
                        (jawBox.min.z + jawBox.max.z) / 2);
    ASSERT_TRUE(Mivo::Implants::PartOf(scene).CreateImplant(&type, placement));
    scene->DrillGuide().SelectImplant(int(scene->implants.size()) - 1, nullptr);
    Mivo::Implants::Implant* implant = scene->implants.back();
    auto implantArrow = [&]() {
        return ViewDriver::HandlePixel(
            view,
            [scene](const Matrix& m, float x, float y) {
                return Mivo::Implants::PartOf(scene).PickImplantManipulator(m, x, y, false) != 0;
            },
            2);
    };
    EXPECT_EQ(scene->Placement().implantsMoveEnabled, 0);
    EXPECT_EQ(implantArrow(), QPoint(-1, -1));
    QAction* implantsTab = window.GetSidePanelButton(MainWindow::ImplantsPanel);
    ASSERT_NE(implantsTab, nullptr);
    implantsTab->trigger();
    QApplication::processEvents();
    EXPECT_EQ(scene->Placement().implantsMoveEnabled, 1);
    // The mode chosen above still holds (choosing it again would switch it off).
    ASSERT_EQ(view->GetViewState().objectMouseMode, 2);
    const QPoint handle = implantArrow();
    ASSERT_GE(handle.x(), 0) << "no pixel over the implant's arrow";
    const Matrix implantStart = implant->GetParameters().transform;
    HistoryManager::Instance().Clear();
    ViewDriver::Drag(view, handle, QPoint(6, 0), 6);
    const Matrix implantMoved = implant->GetParameters().transform;
    EXPECT_NE(implantMoved, implantStart) << "the implant follows the drag";
    // An arrow moves the implant without turning it: only its translation changes.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(implantMoved[4 * column + row], implantStart[4 * column + row], 1e-5)
                << "column " << column << " row " << row;
    EXPECT_FALSE(implant->IsMovedOrRotated()) << "the release ends the implant's drag";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "one drag, one undo step";
    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant->GetParameters().transform, implantStart);

    // In the rotate-object mode the implant's rings can be grabbed too: a drag along the ring
    // that faces the view turns the implant and leaves its axes square, one undo step. The
    // ring that faces the view is the one drawn as a circle (the others show edge-on, as
    // lines); it is grabbed at its top, where a sideways drag follows it.
    view->SetObjectMouseMode(1, false);
    window.UpdateActions();
    QApplication::processEvents();
    std::map<int, std::vector<QPoint>> ringPixels;
    {
        Matrix m;
        view->GetViewMatrix(&m, true, true, true);
        // Every fifth pixel: the rings' pick is several pixels wide.
        for (int py = 0; py < view->height(); py += 5)
            for (int px = 0; px < view->width(); px += 5) {
                float x = 0.0f;
                float y = 0.0f;
                view->ToDeviceXY(px, py, &x, &y);
                if (Mivo::Implants::PartOf(scene).PickImplantManipulator(m, x, y, true) != 0 &&
                    (implant->activeHandle & Mivo::Geometry::ManipulatorRingMask) != 0)
                    ringPixels[implant->activeHandle].push_back(QPoint(px, py));
            }
    }
    QPoint ring(-1, -1);
    int widest = 0;
    for (const auto& [code, pixels] : ringPixels) {
        QRect spread;
        for (const QPoint& p : pixels)
            spread |= QRect(p, QSize(1, 1));
        const int round = std::min(spread.width(), spread.height());
        if (round <= widest)
            continue;
        widest = round;
        ring = *std::min_element(pixels.begin(), pixels.end(),
                                 [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
    }
    ASSERT_GE(ring.x(), 0) << "no pixel over the implant's rings";
    ASSERT_GT(widest, 20) << "no ring faces the view";
    HistoryManager::Instance().Clear();
    ViewDriver::Drag(view, ring, QPoint(6, 0), 6);
    const Matrix implantTurned = implant->GetParameters().transform;
    double turned = 0.0;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            turned = std::max(turned, double(std::fabs(implantTurned[4 * column + row] -
                                                       implantStart[4 * column + row])));
    EXPECT_GT(turned, 1e-3) << "the ring's drag turns the implant";
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            double dot = 0.0;
            for (int row = 0; row < 3; ++row)
                dot += double(implantTurned[4 * a + row]) * double(implantTurned[4 * b + row]);
            EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 1e-4) << "axes " << a << " " << b;
        }
    EXPECT_FALSE(implant->IsMovedOrRotated()) << "the release ends the implant's turn";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "one turn, one undo step";
    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant->GetParameters().transform, implantStart);
    settings.moveAndRotateImplantsIn3DView = savedImplantSwitch;
    HistoryManager::Instance().Clear();
}
