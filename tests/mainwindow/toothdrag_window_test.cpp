// The real main window with generated jaws cut into teeth: a tooth is grabbed in the 3D
// view with Control or Shift held and dragged. Control translates it by the pointer's
// displacement, Shift turns it, both held at the second move turn it; the first move moves
// nothing; one Undo from the menu bar puts the tooth and the scene record back; a lower
// tooth turns the other way; with the bone restriction on a tooth far from its bone curve
// stays. VELUNDA_SCREENSHOT_DIR, when set, receives the view before, after the drag and
// after Undo.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracketitems.h"
#include "components/views/glwidget.h"
#include "contours/jawclipfixture.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

using namespace MainWindowTest;

namespace {

int Fdi(int32_t tooth)
{
    static const int quadrants[4] = {11, 21, 31, 41};
    return quadrants[tooth / 8] + tooth % 8;
}

int Code(int fdi)
{
    return (fdi >= 31 ? 0x10000 : 0) | (fdi << 8);
}

// The pixel of the view over the object's bound-box centre, and that point in device
// coordinates of the view (z the depth).
Point DeviceCentre(GLWidget* view, Geometry* scene, GeometryObject* object)
{
    Matrix m = ViewDriver::ViewMatrix(view);
    m.Multiply(scene->Picking().GetGeometryObjectMatrix(object->GetType()));
    return object->GetBoundBox().GetBoundBoxCenter().Transform(m);
}

// A pixel where the view's pick answers the object, searched outwards from its centre.
QPoint PixelOver(GLWidget* view, Geometry* scene, GeometryObject* object)
{
    const QPoint centre = ViewDriver::PixelOfDevice(view, DeviceCentre(view, scene, object));
    return ViewDriver::ObjectPixelNear(view, scene, object->GetType(), centre, 40);
}

double Angle(const Matrix& m)
{
    const double c = std::max(-1.0, std::min(1.0, (m[0] + m[5] + m[10] - 1.0) / 2.0));
    return std::acos(c) * 180.0 / 3.14159265358979323846;
}

} // namespace

TEST(ToothDragMainWindow, TeethMoveWithControlAndTurnWithShiftOneUndoStepEach)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    HistoryManager::Instance().Clear();

    // Both generated jaws cut into their crowns and the rest of each jaw, saved as a study.
    ContourTest::JawClip upperClip;
    ContourTest::JawClip lowerClip;
    const QString path = upperClip.dir.filePath(QStringLiteral("teeth.qel"));
    {
        auto study = std::make_unique<Mivo::Studies::Study>(true);
        Geometry& scene = *study->GetActiveGeometry();
        for (ContourTest::JawClip* clip : {&upperClip, &lowerClip}) {
            const bool lowerJaw = clip == &lowerClip;
            if (!clip->Prepare(lowerJaw ? 60000 : 40000, &scene, lowerJaw)) {
                SKIP_OR_FAIL("make-sample-jaws did not run");
            }
            ASSERT_TRUE(clip->CreateContoursByJob());
            ASSERT_TRUE(clip->Run()) << "tooth " << clip->failedTooth << " " << clip->failedStep;
            for (auto& contour : scene.toothContours)
                delete contour.second;
            scene.toothContours.clear();
            for (auto& bracket : Mivo::Brackets::ItemsOf(scene).brackets)
                delete bracket.second;
            Mivo::Brackets::ItemsOf(scene).brackets.clear();
            scene.RemoveGeometryObjectOfType(clip->JawCode(), nullptr, true);
            clip->jaw = nullptr;
            clip->rest->SetTypeCode(lowerJaw ? 0x10700 : 0x700);
            scene.AppendGeometryObject(clip->rest);
            clip->rest = nullptr;
            for (auto& crown : clip->crowns) {
                crown.second->SetTypeCode(Code(Fdi(crown.first)));
                scene.AppendGeometryObject(crown.second);
            }
            clip->crowns.clear();
        }
        scene.parameters.segmentationStage = 5;
        scene.SetDefaultColors();
        study->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
    }
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);
    Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    scene->parameters.segmentationStage = 5;
    GeometryObject* upperTooth = scene->GetGeometryObjectOfType(Code(11));
    GeometryObject* lowerTooth = scene->GetGeometryObjectOfType(Code(41));
    ASSERT_TRUE(upperTooth && lowerTooth);

    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    QApplication::setActiveWindow(&window);
    view->ResetView(nullptr);
    view->SetViewDirection(0, true);
    QCoreApplication::processEvents();

    // One drag: hover (the view reads the keys), press, moves of dx pixels, release;
    // keysAtSecond, when not empty, are held from the second move on.
    auto drag = [&](GeometryObject* tooth, Qt::KeyboardModifiers keys, int moves, int dx,
                    Qt::KeyboardModifiers keysAtSecond = Qt::KeyboardModifiers()) {
        // The tooth is the selection (set directly: selecting is an undo step of its own).
        scene->parameters.selectionIsObject = true;
        scene->parameters.selectedObjectType = tooth->GetType();
        ViewDriver::HoldKeys(&window, keys);
        const QPoint at = PixelOver(view, scene, tooth);
        if (at.x() < 0)
            return false;
        ViewDriver::Move(view, at, Qt::NoButton, ViewDriver::HeldKeys());
        ViewDriver::Press(view, at, Qt::LeftButton, ViewDriver::HeldKeys());
        for (int i = 1; i <= moves; ++i) {
            if (i == 2 && keysAtSecond != Qt::KeyboardModifiers())
                ViewDriver::HoldKeys(&window, keysAtSecond);
            ViewDriver::Move(view, at + QPoint(dx * i, 0), Qt::LeftButton, ViewDriver::HeldKeys());
        }
        ViewDriver::Release(view, at + QPoint(dx * moves, 0), Qt::LeftButton, ViewDriver::HeldKeys());
        ViewDriver::HoldKeys(&window, Qt::KeyboardModifiers());
        QCoreApplication::processEvents();
        return true;
    };

    // The tooth selected first, so that its selection box is in every picture.
    scene->parameters.selectionIsObject = true;
    scene->parameters.selectedObjectType = upperTooth->GetType();
    const QImage before = Frame(view);
    const Matrix start = upperTooth->GetMatrix();
    const Point startCentre = DeviceCentre(view, scene, upperTooth);

    // The first move after the press records but moves nothing.
    HistoryManager::Instance().Clear();
    ASSERT_TRUE(drag(upperTooth, Qt::ControlModifier, 1, 10));
    EXPECT_EQ(upperTooth->GetMatrix(), start);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();

    // Control: the tooth follows the pointer by the four moves after the first.
    HistoryManager::Instance().Clear();
    ASSERT_TRUE(drag(upperTooth, Qt::ControlModifier, 5, 8));
    const Point movedCentre = DeviceCentre(view, scene, upperTooth);
    const QPoint shift =
        ViewDriver::PixelOfDevice(view, movedCentre) - ViewDriver::PixelOfDevice(view, startCentre);
    EXPECT_NEAR(shift.x(), 32, 1);
    EXPECT_NEAR(shift.y(), 0, 1);
    EXPECT_NEAR(Angle(upperTooth->GetMatrix()), 0.0, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    const QImage after = Frame(view);

    // Undo from the menu bar puts the tooth back.
    QAction* undo = window.GetAction("UndoAction");
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QCoreApplication::processEvents();
    EXPECT_EQ(upperTooth->GetMatrix(), start);
    const QImage undone = Frame(view);
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        before.save(QDir(shots).filePath(QStringLiteral("toothdrag_before.png")));
        after.save(QDir(shots).filePath(QStringLiteral("toothdrag_after.png")));
        undone.save(QDir(shots).filePath(QStringLiteral("toothdrag_undone.png")));
    }
    EXPECT_NE(before, after);
    EXPECT_EQ(before, undone);

    // The same undo step holds the scene record: an occlusion map without automatic
    // update goes off while the tooth moves and comes back with the tooth.
    scene->parameters.colourMapOn = true;
    scene->parameters.colourMapMode = 1;
    scene->parameters.autoUpdateOcclusion = false;
    HistoryManager::Instance().Clear();
    ASSERT_TRUE(drag(upperTooth, Qt::ControlModifier, 3, 8));
    EXPECT_NE(upperTooth->GetMatrix(), start);
    EXPECT_FALSE(scene->IsOcclusionShown());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QCoreApplication::processEvents();
    EXPECT_EQ(upperTooth->GetMatrix(), start);
    EXPECT_TRUE(scene->IsOcclusionShown());
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());
    scene->parameters.colourMapOn = false;
    scene->parameters.colourMapMode = 0;

    // Shift turns; Control at the press and both keys from the second move turn too.
    for (Qt::KeyboardModifiers second : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        SCOPED_TRACE(second == Qt::KeyboardModifiers() ? "Shift" : "Control, then both");
        HistoryManager::Instance().Clear();
        upperTooth->SetMatrix(start);
        const Qt::KeyboardModifiers pressKeys =
            second == Qt::KeyboardModifiers() ? Qt::ShiftModifier : Qt::ControlModifier;
        ASSERT_TRUE(
            drag(upperTooth, pressKeys, 4, 8, second | (second ? Qt::ControlModifier : Qt::NoModifier)));
        EXPECT_GT(Angle(upperTooth->GetMatrix()), 0.5);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(upperTooth->GetMatrix(), start);
    }

    // The same pointer movement turns a lower tooth the other way about the vertical.
    upperTooth->SetMatrix(start);
    ASSERT_TRUE(drag(upperTooth, Qt::ShiftModifier, 4, 8));
    // In the front view the upper incisors cover the lower ones (the bite's overlap): the
    // upper jaw is hidden for the lower tooth, as the user hides it.
    std::vector<GeometryObject*> hidden;
    for (GeometryObject* object : scene->GetGeometryObjects())
        if (object->IsVisible() && Mivo::Geometry::GeometryObjectTypes::IsUpperJawObject(object->GetType())) {
            object->GetParameters().visible = false;
            hidden.push_back(object);
        }
    ASSERT_TRUE(drag(lowerTooth, Qt::ShiftModifier, 4, 8));
    for (GeometryObject* object : hidden)
        object->GetParameters().visible = true;
    Point upperAngles;
    Point lowerAngles;
    upperTooth->GetMatrix().GetRotationAngles(upperAngles);
    lowerTooth->GetMatrix().GetRotationAngles(lowerAngles);
    EXPECT_GT(std::fabs(upperAngles.y), 0.5f);
    EXPECT_LT(upperAngles.y * lowerAngles.y, 0.0f);

    // The bone restriction: a tooth whose centre would leave its bone curve stays.
    upperTooth->SetMatrix(start);
    const float thickness = ApplicationSettings::Instance().GetBoneThickness();
    ApplicationSettings::Instance().SetBoneThickness(2.0f);
    scene->SetMovementRestriction(true);
    scene->Placement().upperBonePoints = {Point(-200, 200, 0), Point(-190, 200, 0)};
    ASSERT_TRUE(drag(upperTooth, Qt::ControlModifier, 4, 8));
    EXPECT_EQ(upperTooth->GetMatrix(), start);
    scene->SetMovementRestriction(false);
    scene->Placement().upperBonePoints.clear();
    ApplicationSettings::Instance().SetBoneThickness(thickness);

    window.SetStudy(nullptr, true);
    HistoryManager::Instance().Clear();
}
