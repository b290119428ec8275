// The real main window: a study whose four first molars carry motion appliances glued from
// the catalogue library, saved and opened again through File -> Open study, draws the
// appliances while the motion panel is shown: head and arm on the molar, green when
// accepted, (0, 0.4, 0.6) when turned over, and the drag sector only while the appliances
// are not shown on the wires.
// VELUNDA_SCREENSHOT_DIR, when set, receives the view.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracketitems.h"
#include "brackets/motioncatalog.h"
#include "brackets/motionmolars.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenepanels.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;

using namespace MainWindowTest;
using namespace MotionFixtures;

namespace {

struct Counts
{
    int green = 0;
    int teal = 0;
};

Counts Classify(const QImage& image)
{
    Counts c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            const int r = p.red(), g = p.green(), b = p.blue();
            if (g > 40 && g > 3 * r && g > 3 * b)
                ++c.green;
            if (b > 40 && r * 4 < g && g * 10 > b * 5 && g * 10 < b * 8)
                ++c.teal;
        }
    return c;
}

// Pixels that differ between two frames of the same view.
int Changed(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height() && y < b.height(); ++y)
        for (int x = 0; x < a.width() && x < b.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
    return count;
}

GLWidget* FirstShownView(MainWindow& window)
{
    for (GLWidget* view : window.findChildren<GLWidget*>())
        if (view->isVisible())
            return view;
    return nullptr;
}

void Save(const QImage& image, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    image.save(QDir(shots).filePath(QString::fromLatin1(name)));
}

} // namespace

TEST(MotionDrawMainWindow, GluedAppliancesAreDrawnInTheColoursOfTheirState)
{
    if (!CatalogDir()) {
        SKIP_OR_FAIL("the motion catalogue library is not part of this build");
    }
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();
    // The program loads the library from its own folder at start; the test from the build's.
    ASSERT_TRUE(Mivo::Brackets::LoadMotionCatalog(QString::fromUtf8(CatalogDir())));
    struct Unload
    {
        ~Unload() { Mivo::Brackets::SetMotionCatalog(Mivo::Brackets::MotionCatalogFunctions()); }
    } unload;
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("motion.qel"));

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    // The generated study: the four first molars, each with its appliance glued.
    window.NewModelFileActionTrigered();
    ASSERT_NE(window.GetStudy(), nullptr);
    Geometry* made = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(AddGluedFirstMolars(*made), 4);
    window.SaveStudyAsActionTriggered();
    ASSERT_TRUE(Choose(window, saved));

    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(Choose(window, saved));
    // The file is read on the loading thread.
    ASSERT_TRUE(QTest::qWaitFor(
        [&window, made]() {
            return window.GetStudy() && window.GetStudy()->GetActiveGeometry() &&
                   window.GetStudy()->GetActiveGeometry() != made;
        },
        30000))
        << "the study was not opened";
    Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene, made);
    Motion* motions[4] = {};
    for (int i = 0; i < 4; ++i) {
        motions[i] = Mivo::Brackets::ItemsOf(scene).GetMotion(kFirstMolars[i].index);
        ASSERT_NE(motions[i], nullptr) << i;
        ASSERT_TRUE(motions[i]->GetSettings().IsGlued()) << i;
    }
    Motion& molar16 = *motions[0];
    GLWidget* view = FirstShownView(window);
    ASSERT_NE(view, nullptr);

    // The view turned to look at the buccal walls of 16 and 46 from outside, as the user
    // turns it with the mouse. Before the motion panel is shown no appliance is drawn.
    Mivo::Math::Matrix quarterTurn;
    quarterTurn.RotateY(-90.0f);
    view->RotateBy(quarterTurn);
    QCoreApplication::processEvents();
    for (Motion* motion : motions)
        motion->GetSettings().SetAccept(true);
    const QImage hiddenFrame = Frame(view);
    const Counts hidden = Classify(hiddenFrame);

    // What the motion panel does when it is shown and tooth 16 is chosen.
    scene->Panels().ShowMotionTab(true);
    scene->Articulator().SetActiveMotion(kMolar);

    // Accepted: heads and arms green.
    const QImage acceptedFrame = Frame(view);
    const Counts accepted = Classify(acceptedFrame);
    EXPECT_GT(accepted.green, hidden.green + 1000);

    // Tooth 16 turned over: its head and arm in (0, 0.4, 0.6); the others stay green.
    molar16.GetSettings().SetAccept(false);
    molar16.GetSettings().SetAngulation(95.0f);
    const QImage turnedFrame = Frame(view);
    const Counts turned = Classify(turnedFrame);
    EXPECT_GT(turned.teal, 500);
    EXPECT_LT(turned.green, accepted.green);
    EXPECT_GT(turned.green, hidden.green + 300);

    // A running drag's sector: drawn around the handle centre when the appliances are not
    // on the wires, not drawn while they are.
    molar16.DragStartAngle = 0.0f;
    molar16.DragCurrentAngle = 90.0f;
    scene->parameters.wirePlacementFlag = false;
    const QImage withoutSector = Frame(view);
    molar16.ShowDragSector = true;
    const QImage sectorFrame = Frame(view);
    scene->parameters.wirePlacementFlag = true;
    const QImage onWiresFrame = Frame(view);
    // A quarter disc of radius 7, partly behind the crown: hundreds of pixels at least,
    // however small the layout left the view.
    EXPECT_GT(Changed(withoutSector, sectorFrame), 500);
    EXPECT_EQ(Changed(withoutSector, onWiresFrame), 0);

    Save(window.grab().toImage(), "motion_draw_window.png");
    Save(hiddenFrame, "motion_draw_hidden.png");
    Save(acceptedFrame, "motion_draw_accepted.png");
    Save(turnedFrame, "motion_draw_turned.png");
    Save(sectorFrame, "motion_draw_sector.png");
    Save(onWiresFrame, "motion_draw_onwires.png");
    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
}
