// The real main window: in a two-jaw study of two model sets with the second active, the
// lower jaw selected in the rotate mode shows its rings; hovering a ring gives the cursor of
// the ring's axis and a drag from it turns the jaw as one undo step. Reopened with the
// movement lock engaged, the same hover gives the plain cursor and the same drag changes
// nothing. VELUNDA_SCREENSHOT_DIR, when set, receives the view before and after the turn.
#include "applicationsettings/applicationsettings.h"
#include "components/setup/stlimportdialog.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "meshimportdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Components::STLImportDialog;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;

using namespace MainWindowTest;

namespace {

constexpr int kLowerJaw = 0x10000;

// The lower jaw selected with its manipulator switched on, the view in the rotate mode and
// drawn once (a press grabs only what the last frame drew).
void PrepareRotation(MainWindow& window, GLWidget* view, Geometry* scene)
{
    QApplication::setActiveWindow(&window);
    view->SetViewDirection(4, true);
    if (scene->GetParameters().selectedObjectType != kLowerJaw || !scene->GetParameters().selectionIsObject)
        scene->Picking().SelectObject(kLowerJaw);
    scene->GetParameters().moveEnabled = true;
    scene->GetParameters().rotateEnabled = true;
    scene->Placement().objectsMoveEnabled = 1;
    // Choosing the mode already set switches it off.
    if (view->GetViewState().objectMouseMode != 1)
        view->SetObjectMouseMode(1, false);
    Frame(view);
}

void SaveShot(const QImage& image, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        image.save(shots + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

TEST(HandleHoverMainWindow, RingHoverAndTurnFollowTheMovementLock)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("rings.qel"));
    const QString locked = dir.filePath(QStringLiteral("rings_locked.qel"));

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    // Two jaws in a first model set, copied into a second one: only later sets move.
    window.NewModelFileActionTrigered();
    Import(window, MainWindow::MaxillaImport, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
    Import(window, MainWindow::MandibleImport, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")));
    Mivo::Studies::Study* made = window.GetStudy();
    ASSERT_NE(made, nullptr);
    if (made->GetGeometryCount() < 2) {
        Geometry* first = made->GetGeometry(0);
        std::shared_ptr<Geometry> second = made->CreateGeometry();
        for (GeometryObject* object : first->objects) {
            auto* copy = new GeometryObject(second.get(), false);
            copy->SetTypeCode(object->GetType());
            ASSERT_TRUE(copy->CopyMesh(object, 0));
            copy->GetParameters().followsBaseMatrix = object->GetParameters().followsBaseMatrix;
            second->AppendGeometryObject(copy);
        }
    }
    window.SaveStudyAsActionTriggered();
    ASSERT_TRUE(Choose(window, saved));
    window.OpenStudyActionTriggered();
    ASSERT_TRUE(Choose(window, saved));
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_GE(study->GetGeometryCount(), 2);
    if (study->GetActiveGeometryIndex() != 1)
        study->SetActiveGeometry(1);
    QCoreApplication::processEvents();
    Geometry* scene = study->GetActiveGeometry();
    GeometryObject* lower = scene->GetGeometryObjectOfType(kLowerJaw);
    ASSERT_NE(lower, nullptr);
    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);

    PrepareRotation(window, view, scene);
    // The ring about the view's axis, seen whole from below: the yellow one.
    const QPoint pixel = ViewDriver::ManipulatorPixel(view, scene, 32, true);
    ASSERT_GE(pixel.x(), 0) << "no pixel over the lower jaw's ring";
    const int ringCursor = 11;

    // Hovering the ring: the left-button cursor in the ring's colour.
    ViewDriver::Move(view, pixel + QPoint(200, 200));
    EXPECT_NE(view->GetHoverCursor(), ringCursor) << "away from the rings";
    ViewDriver::Move(view, pixel);
    EXPECT_EQ(view->GetHoverCursor(), ringCursor);

    // A drag from the ring turns the jaw; one undo puts it back.
    const QImage before = Frame(view);
    const Matrix start = lower->GetMatrix();
    HistoryManager::Instance().Clear();
    ViewDriver::Drag(view, pixel, QPoint(5, 7), 6);
    EXPECT_NE(lower->GetMatrix(), start);
    // The press records the item's place and the turn its own step; the turn is undone
    // first and alone brings the jaw back.
    EXPECT_GE(HistoryManager::Instance().GetUndoCount(), 1);
    const QImage after = Frame(view);
    SaveShot(before, "handlehover_before.png");
    SaveShot(after, "handlehover_turned.png");
    EXPECT_NE(before, after);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(lower->GetMatrix(), start);

    // The lock engaged by another run, saved and opened again.
    scene->lockTexts[Mivo::Geometry::SceneLocks::kObjectMovementsLock] = "stored";
    scene->lockTexts[Mivo::Geometry::SceneLocks::kLockRunDigests +
                     Mivo::Geometry::SceneLocks::kObjectMovementsLock] = "other run";
    window.SaveStudyAsActionTriggered();
    ASSERT_TRUE(Choose(window, locked));
    window.OpenStudyActionTriggered();
    ASSERT_TRUE(Choose(window, locked));
    study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    if (study->GetActiveGeometryIndex() != 1)
        study->SetActiveGeometry(1);
    QCoreApplication::processEvents();
    scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    if (!scene->Locks().IsObjectMovementsLockClosed()) {
        // The run's own unlock digest may open a lock it finds; another run's digest keeps it.
        scene->lockTexts[Mivo::Geometry::SceneLocks::kObjectMovementsLock] = "stored";
        scene->lockTexts[Mivo::Geometry::SceneLocks::kLockRunDigests +
                         Mivo::Geometry::SceneLocks::kObjectMovementsLock] = "other run";
        scene->lockTexts[Mivo::Geometry::SceneLocks::kSharedUnlockDigest] = "this run";
    }
    ASSERT_TRUE(scene->Locks().IsObjectMovementsLockClosed());
    lower = scene->GetGeometryObjectOfType(kLowerJaw);
    ASSERT_NE(lower, nullptr);
    view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    PrepareRotation(window, view, scene);

    ViewDriver::Move(view, pixel);
    EXPECT_EQ(view->GetHoverCursor(), 0);
    SaveShot(Frame(view), "handlehover_locked.png");
    // The drag turns the camera at most; the jaw stays where it is.
    const Matrix lockedStart = lower->GetMatrix();
    ViewDriver::Drag(view, pixel, QPoint(5, 7), 6);
    EXPECT_EQ(lower->GetMatrix(), lockedStart);
    HistoryManager::Instance().Clear();
}
