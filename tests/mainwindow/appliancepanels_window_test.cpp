// The brackets, motion and wafer panels and the semi-automatic set-up in the real main
// window: generated jaws cut into teeth with the bracket points of every crown, reached
// through the tab buttons and Tools. VELUNDA_SCREENSHOT_DIR, when set, receives the window.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/motion.h"
#include "components/brackets/bracketmesurementsfloatingwindow.h"
#include "components/measurements/measurementedit.h"
#include "components/setup/semiautomaticsetupdialog.h"
#include "components/tabwidgets/appliancecatalogs.h"
#include "components/tabwidgets/bracketstabwidget.h"
#include "components/tabwidgets/motiontabwidget.h"
#include "components/tabwidgets/wafertabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "contours/jawcutfixture.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Brackets::Bracket;
using Mivo::Components::BracketsTabWidget;
using Mivo::Components::GLWidget;
using Mivo::Components::MotionTabWidget;
using Mivo::Components::SemiAutomaticSetupDialog;
using Mivo::Components::WaferTabWidget;
using Mivo::Geometry::Geometry;

using namespace MainWindowTest;

namespace {

// Closes every message box that opens while it lives (the set-up's own reports), noting
// their texts.
class BoxCloser
{
public:
    BoxCloser()
    {
        timer.setInterval(TestUtil::kPollMs);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(0);
            }
        });
        timer.start();
    }
    QStringList texts;

private:
    QTimer timer;
};

class AppliancePanelsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        numbering = ApplicationSettings::Instance().GetToothNumbering();
        ApplicationSettings::Instance().SetToothNumbering(0);
        Mivo::History::HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        ApplicationSettings::Instance().SetToothNumbering(numbering);
        Mivo::History::HistoryManager::Instance().Clear();
    }

    static GLWidget* View(MainWindow& window)
    {
        for (GLWidget* view : window.findChildren<GLWidget*>())
            if (view->isVisible())
                return view;
        return nullptr;
    }

    static void Shoot(QWidget& widget, const QString& name)
    {
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        widget.grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
        // The window's grab leaves the OpenGL view black: its own frame goes beside it.
        if (auto* window = qobject_cast<MainWindow*>(&widget))
            if (GLWidget* view = View(*window))
                Frame(view).save(QDir(shots).filePath(name + QStringLiteral("_view.png")));
    }

    static void ClickTab(MainWindow& window, MainWindow::SidePanel which)
    {
        QAction* tab = window.GetSidePanelButton(which);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());
        QWidget* button = window.GetTabBar()->widgetForAction(tab);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    static void FocusIn(QWidget* widget)
    {
        QFocusEvent event(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(widget, &event);
        QApplication::processEvents();
    }

    static int GluedBrackets(Geometry* scene)
    {
        int glued = 0;
        for (int tooth = 0; tooth < 32; ++tooth)
            if (Bracket* bracket = Mivo::Brackets::ItemsOf(scene).GetToothBracketByIndex(tooth))
                glued += bracket->IsGlued() && bracket->IsUsed() && bracket->GetLibraryID() > 0 ? 1 : 0;
        return glued;
    }

    int numbering = 1;
};

} // namespace

TEST_F(AppliancePanelsWindow, BracketsMotionAndTheSemiAutomaticSetUpFromTheirButtons)
{
    if (!ApplianceCatalogs::Load()) {
        SKIP_OR_FAIL("the stand-in catalogue libraries are not built beside the program");
    }
    // The jaws go into a later model set: brackets are not edited on the first one.
    auto* study = new Mivo::Studies::Study(true);
    study->CreateGeometry();
    study->SetActiveGeometry(1);
    ContourTest::CutJaws jaws;
    if (!jaws.Load(*study->GetActiveGeometry(), 60000)) {
        delete study;
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    ASSERT_TRUE(jaws.Cut()) << QString::fromStdWString(jaws.error).toStdString();
    ASSERT_TRUE(jaws.Close()) << QString::fromStdWString(jaws.error).toStdString();
    // The first molars' appliances picked on the same four points as their brackets.
    Geometry* jawsScene = study->GetActiveGeometry();
    for (int tooth : {5, 13, 21, 29}) {
        Bracket* bracket = Mivo::Brackets::ItemsOf(jawsScene).GetToothBracketByIndex(tooth);
        ASSERT_NE(bracket, nullptr) << tooth;
        auto* appliance = new Mivo::Brackets::Motion(jawsScene, tooth, nullptr);
        for (unsigned k = 0; k < 4; ++k)
            appliance->GetSettings().RestoreToothPoint(k, bracket->GetSettings().GetToothObjectPoint(k),
                                                       true);
        Mivo::Brackets::ItemsOf(jawsScene).motions[tooth] = appliance;
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1500, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.SetStudy(study, true);
    // The models are drawn from their vertex buffers, which a load would fill.
    study->UpdateVertexBuffers();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, TestUtil::kWindowWaitMs));
    Geometry* scene = study->GetActiveGeometry();
    ASSERT_EQ(scene, study->GetGeometry(1));
    window.GetSidePanelDock()->show();
    QApplication::processEvents();

    // IPA: its tab button, the first library applied to every tooth.
    auto* brackets = qobject_cast<BracketsTabWidget*>(window.GetSidePanel(MainWindow::BracketsPanel));
    ASSERT_NE(brackets, nullptr);
    ClickTab(window, MainWindow::BracketsPanel);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), brackets);
    EXPECT_TRUE(brackets->GetToothField(0)->isEnabled());
    ASSERT_TRUE(brackets->GetSetChooser()->isEnabled());
    brackets->GetSetChooser()->setCurrentIndex(1);
    ASSERT_TRUE(brackets->GetApplySetButton()->isEnabled());
    QTest::mouseClick(brackets->GetApplySetButton(), Qt::LeftButton);
    // The generated crowns are glued on all but at most one, where the gluing finds no
    // surface for the base.
    const int gluedCount = GluedBrackets(scene);
    EXPECT_GE(gluedCount, 27);
    // Each glued bracket sits on the outer face of its crown: its base lies beyond the crown's
    // centre along the way out of the arch (from the centre of its jaw's crowns).
    {
        struct Centre
        {
            double x = 0, y = 0;
            int n = 0;
        };
        const auto crownCentre = [](const Mivo::Geometry::GeometryObject& tooth) {
            Centre c;
            for (uint32_t v = 0; v < tooth.GetVertexCount(); ++v) {
                c.x += tooth.GetVertices()[v].position.x;
                c.y += tooth.GetVertices()[v].position.y;
            }
            c.n = int(tooth.GetVertexCount());
            c.x /= std::max(1, c.n);
            c.y /= std::max(1, c.n);
            return c;
        };
        Centre arch[2];
        // A missing tooth answers with its jaw's model: only tooth objects count.
        const auto toothObject = [&](int tooth) -> const Mivo::Geometry::GeometryObject* {
            const Mivo::Geometry::GeometryObject* object = scene->GetToothObject(tooth);
            return object && Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()) ? object
                                                                                                           : nullptr;
        };
        for (int tooth = 0; tooth < 32; ++tooth)
            if (const Mivo::Geometry::GeometryObject* object = toothObject(tooth)) {
                const Centre c = crownCentre(*object);
                arch[tooth / 16].x += c.x;
                arch[tooth / 16].y += c.y;
                ++arch[tooth / 16].n;
            }
        for (Centre& c : arch) {
            c.x /= std::max(1, c.n);
            c.y /= std::max(1, c.n);
        }
        for (int tooth = 0; tooth < 32; ++tooth) {
            Bracket* glued = Mivo::Brackets::ItemsOf(scene).GetToothBracketByIndex(tooth);
            const Mivo::Geometry::GeometryObject* object = toothObject(tooth);
            if (!glued || !object || !glued->IsGlued() || !glued->IsUsed() || glued->GetLibraryID() <= 0)
                continue;
            const Centre c = crownCentre(*object);
            const double ox = c.x - arch[tooth / 16].x, oy = c.y - arch[tooth / 16].y;
            const Mivo::Math::Point base = glued->GetSettings().GetBasePoint(1).point;
            EXPECT_GT((base.x - c.x) * ox + (base.y - c.y) * oy, 0.0) << "bracket of tooth index " << tooth
                                                                     << " on the inner side";
        }
    }
    EXPECT_EQ(brackets->GetSetChooser()->currentIndex(), 0);
    GLWidget* view = View(window);
    ASSERT_NE(view, nullptr);
    view->ResetView(nullptr);
    const QImage glued = Frame(view);
    Shoot(window, QStringLiteral("ipa_applied"));

    // Tooth 11: refine on, the angulation raised by 20; the bracket turns.
    QTest::mouseClick(brackets->GetToothField(0), Qt::LeftButton);
    QApplication::processEvents();
    // Without a window manager the window may not become active; the focus then comes as
    // the event the click would have caused.
    if (!brackets->GetToothField(0)->hasFocus())
        FocusIn(brackets->GetToothField(0));
    EXPECT_EQ(scene->GetParameters().activeBracketTooth, 0);
    Bracket* bracket = Mivo::Brackets::ItemsOf(scene).GetToothBracketByIndex(0);
    ASSERT_NE(bracket, nullptr);
    ASSERT_TRUE(brackets->GetRefineButton()->isEnabled());
    QTest::mouseClick(brackets->GetRefineButton(), Qt::LeftButton);
    EXPECT_TRUE(bracket->IsRefined());
    EXPECT_EQ(brackets->GetRefineButton()->text(), QStringLiteral("Off refine"));
    // The refined placement check refuses turning the generated crown's bracket, so the
    // angulation is raised in the plain mode.
    QTest::mouseClick(brackets->GetRefineButton(), Qt::LeftButton);
    ASSERT_FALSE(bracket->IsRefined());
    EXPECT_EQ(brackets->GetRefineButton()->text(), QStringLiteral("On refine"));
    const float angulation = bracket->GetSettings().GetAngulation();
    const Mivo::Math::Matrix before = bracket->GetBaseMatrix();
    Mivo::Components::DoubleSpinBox* edit = brackets->GetAngulationEdit();
    ASSERT_TRUE(edit->isEnabled());
    // Twenty steps up while the edit keeps the focus: one undo step.
    FocusIn(edit);
    const int undoBefore = Mivo::History::HistoryManager::Instance().GetUndoCount();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), undoBefore + 1);
    QApplication::processEvents();
    EXPECT_NEAR(bracket->GetSettings().GetAngulation(), angulation + 20.0f, 0.06f);
    const Mivo::Math::Matrix after = bracket->GetBaseMatrix();
    float moved = 0.0f;
    for (int i = 0; i < 16; ++i)
        moved += std::fabs(after.m[i] - before.m[i]);
    EXPECT_GT(moved, 0.1f) << "the bracket turned";
    Shoot(window, QStringLiteral("ipa_turned"));

    // Accept: the bracket is accepted (drawn green).
    QTest::mouseClick(brackets->GetAcceptButton(), Qt::LeftButton);
    EXPECT_TRUE(bracket->IsAccepted());
    EXPECT_EQ(brackets->GetAcceptButton()->text(), QStringLiteral("Unaccept"));
    Shoot(window, QStringLiteral("ipa_accepted"));

    // The measurement choice window from its button, B checked.
    QTest::mouseClick(brackets->GetAcceptButton(), Qt::LeftButton);
    ASSERT_FALSE(bracket->IsAccepted());
    ASSERT_TRUE(brackets->GetMeasurementsButton()->isEnabled());
    QTest::mouseClick(brackets->GetMeasurementsButton(), Qt::LeftButton);
    ASSERT_TRUE(brackets->GetMeasurementsWindow()->isVisible());
    const QImage withoutMeasure = Frame(view);
    brackets->GetMeasurementsWindow()->buttonB->click();
    QApplication::processEvents();
    EXPECT_NE(Mivo::Brackets::ItemsOf(scene).BracketMeasurementChoice, 0);
    EXPECT_GT(Differing(withoutMeasure, Frame(view)), 20) << "measure B is drawn";
    Shoot(window, QStringLiteral("ipa_measure_b"));
    QTest::mouseClick(brackets->GetMeasurementsButton(), Qt::LeftButton);
    EXPECT_FALSE(brackets->GetMeasurementsWindow()->isVisible());

    // Put off brackets: none drawn.
    QTest::mouseClick(brackets->GetPutOffButton(), Qt::LeftButton);
    EXPECT_EQ(GluedBrackets(scene), 0);
    EXPECT_GT(Differing(glued, Frame(view)), 200);
    Shoot(window, QStringLiteral("ipa_put_off"));

    // Motion: the library applied, tooth 16's appliance accepted.
    auto* motion = qobject_cast<MotionTabWidget*>(window.GetSidePanel(MainWindow::MotionPanel));
    ASSERT_NE(motion, nullptr);
    {
        // The appliances are complete: no warning.
        ModalWatcher warning(ModalWatcher::AcceptMessageBox());
        ClickTab(window, MainWindow::MotionPanel);
        QTest::qWait(100);
        EXPECT_FALSE(warning.Seen()) << warning.Text().toStdString();
    }
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), motion);
    motion->GetSetChooser()->setCurrentIndex(1);
    QTest::mouseClick(motion->GetApplySetButton(), Qt::LeftButton);
    Mivo::Brackets::Motion* appliance = Mivo::Brackets::ItemsOf(scene).GetMotionByIndex(5);
    ASSERT_NE(appliance, nullptr);
    ASSERT_TRUE(motion->GetToothField(5)->isEnabled());
    QTest::mouseClick(motion->GetToothField(5), Qt::LeftButton);
    QApplication::processEvents();
    if (!motion->GetToothField(5)->hasFocus())
        FocusIn(motion->GetToothField(5));
    EXPECT_EQ(scene->GetParameters().activeMotion, 5);
    EXPECT_GT(motion->GetLengthChooser()->count(), 0);
    QTest::mouseClick(motion->GetAcceptButton(), Qt::LeftButton);
    EXPECT_TRUE(appliance->GetSettings().IsAccepted());
    Shoot(window, QStringLiteral("motion_accepted"));

    // The wafer panel by its tab button, with its create button.
    auto* wafer = qobject_cast<WaferTabWidget*>(window.GetSidePanel(MainWindow::WaferPanel));
    ASSERT_NE(wafer, nullptr);
    ClickTab(window, MainWindow::WaferPanel);
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), wafer);
    EXPECT_TRUE(wafer->GetCreateButton()->isVisible());
    EXPECT_TRUE(wafer->GetShowButton()->isVisible());

    // Tools -> "Semi-automatic set-up": both libraries, Start.
    QAction* setup = window.findChild<QAction*>(QStringLiteral("SemiautomaticSetupAction"));
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isEnabled());
    ModalWatcher start([](QWidget* modal) {
        auto* dialog = qobject_cast<SemiAutomaticSetupDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->GetUpperChooser()->setCurrentIndex(1);
        dialog->GetStartButton()->click();
    });
    BoxCloser reports;
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, setup));
    ASSERT_TRUE(TestUtil::WaitUntil([&] { return start.Seen(); }, 4000));
    EXPECT_EQ(start.Title(), QStringLiteral("Semi automatic setup settings"));
    QApplication::processEvents();
    EXPECT_EQ(scene->Segmentation().GetSegmentationStage(), 5);
    EXPECT_GE(GluedBrackets(scene), gluedCount);
    EXPECT_TRUE(scene->AreBracketsShownOnWires());
    EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join(QLatin1Char('|')).toStdString();
    Shoot(window, QStringLiteral("semiautomatic_setup"));
    // The brackets on their wires, drawn with the IPA panel shown.
    ClickTab(window, MainWindow::BracketsPanel);
    EXPECT_TRUE(brackets->GetOnWireCheckBox()->isChecked());
    Shoot(window, QStringLiteral("semiautomatic_setup_ipa"));
    window.SetStudy(nullptr, true);
}
