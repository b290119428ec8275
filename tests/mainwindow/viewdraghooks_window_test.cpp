// The real main window with an imported upper jaw: what the 3D view's drags and keys do to
// the items of other subsystems. Shift+Alt and the arrows on the window turn the selected
// jaw in the view plane, one undo step per burst; a region note's stroke paints where the
// pointer passes and is one undo step; the selected implant follows a Control drag and
// turns with a Shift drag, one undo step each; on the tracing of an X-ray picture a point
// of a traced outline and an end of a help line follow the pointer. VELUNDA_SCREENSHOT_DIR,
// when set, receives the view after the stroke and after the implant drags.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryitems.h"
#include "components/views/glwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/regionnotefaces.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/scenetoolmodes.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantslibrary.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "meshimportdriver.h"
#include "studies/notescene.h"
#include "studies/regionnote.h"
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
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

using namespace MainWindowTest;

namespace {

// The turn of a placement change: its angle in degrees and its unit axis.
double DragHooksTurn(const Matrix& before, const Matrix& after, Point* axis)
{
    Matrix inverse = before;
    EXPECT_TRUE(inverse.Invert());
    Matrix change = after;
    change.Multiply(inverse);
    const double c = std::max(-1.0, std::min(1.0, (change[0] + change[5] + change[10] - 1.0) / 2.0));
    const double x = change[6] - change[9];
    const double y = change[8] - change[2];
    const double z = change[1] - change[4];
    const double n = std::sqrt(x * x + y * y + z * z);
    if (axis)
        *axis = n > 0.0 ? Point(float(x / n), float(y / n), float(z / n)) : Point(0, 0, 0);
    return std::acos(c) * 180.0 / 3.14159265358979323846;
}

// The viewing direction in the scene's model frame, as a unit vector.
Point DragHooksViewDirection(GLWidget* view, Geometry* scene)
{
    Matrix back = scene->Picking().SceneView(ViewDriver::ViewMatrix(view));
    EXPECT_TRUE(back.Invert());
    const Point a = Point(0.0f, 0.0f, 0.0f).Transform(back);
    const Point b = Point(0.0f, 0.0f, 0.5f).Transform(back);
    const double n = a.DistanceTo(b);
    return Point(float((b.x - a.x) / n), float((b.y - a.y) / n), float((b.z - a.z) / n));
}

double DragHooksDot(const Point& a, const Point& b)
{
    return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
}

double DragHooksMatrixDistance(const Matrix& a, const Matrix& b)
{
    double d = 0.0;
    for (int i = 0; i < 16; ++i)
        d = std::max(d, std::fabs(double(a[i]) - b[i]));
    return d;
}

void DragHooksShot(const QImage& image, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    image.save(QDir(shots).filePath(QLatin1String(name)));
}

// The window with a new model file and the generated upper jaw imported through File >
// Import, seen from the front.
class DragHooksWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow);
        window->resize(1200, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        window->NewModelFileActionTrigered();
        Import(*window, MainWindow::MaxillaImport, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
        ASSERT_NE(window->GetStudy(), nullptr);
        scene = window->GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        jaw = scene->GetGeometryObjectOfType(0);
        ASSERT_NE(jaw, nullptr);
        view = ViewDriver::LargestView(window.get());
        ASSERT_NE(view, nullptr);
        QApplication::setActiveWindow(window.get());
        view->ResetView(nullptr);
        QCoreApplication::processEvents();
        HistoryManager::Instance().Clear();
    }

    void TearDown() override
    {
        if (window) {
            ViewDriver::HoldKeys(window.get(), Qt::KeyboardModifiers());
            window->SetStudy(nullptr, true);
        }
        window.reset();
        HistoryManager::Instance().Clear();
    }

    // A pixel over the jaw near the view's centre and the picked point there.
    QPoint JawPixel(GeometryObjectPoint* hit)
    {
        const Matrix m = ViewDriver::ViewMatrix(view);
        return ViewDriver::FindPixel(
            view, ViewDriver::Centre(view),
            [&](float x, float y) {
                return scene->Picking().PickGeometryObjectPoint(x, y, m, hit, 0, -2) &&
                       hit->typeCode == jaw->GetType();
            },
            0, 60);
    }

    std::unique_ptr<MainWindow> window;
    Geometry* scene = nullptr;
    GeometryObject* jaw = nullptr;
    GLWidget* view = nullptr;
};

int DragHooksPaintedFaces(const GeometryObject& object, uint8_t id)
{
    int count = 0;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& face = object.GetFaces()[i];
        if ((face.flags & Mivo::Geometry::kRegionNoteFaceBit) && face.flags2 == id)
            ++count;
    }
    return count;
}

// The indices of the faces painted with the note's id.
std::set<uint32_t> DragHooksPaintedSet(const GeometryObject& object, uint8_t id)
{
    std::set<uint32_t> painted;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& face = object.GetFaces()[i];
        if ((face.flags & Mivo::Geometry::kRegionNoteFaceBit) && face.flags2 == id)
            painted.insert(i);
    }
    return painted;
}

// The diagonal of the box around the corners of the note's painted faces (mm).
float DragHooksPaintedSpan(const GeometryObject& object, uint8_t id)
{
    Point low(1e9f, 1e9f, 1e9f);
    Point high(-1e9f, -1e9f, -1e9f);
    bool any = false;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& face = object.GetFaces()[i];
        if (!(face.flags & Mivo::Geometry::kRegionNoteFaceBit) || face.flags2 != id)
            continue;
        any = true;
        for (uint32_t corner : {face.a, face.b, face.c}) {
            const Point& p = object.GetVertices()[corner].position;
            low = Point(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high = Point(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
    }
    return any ? low.DistanceTo(high) : 0.0f;
}

} // namespace

TEST_F(DragHooksWindow, ShiftAltArrowsOnTheWindowTurnTheSelectedJawInTheViewPlane)
{
    scene->Picking().SelectObject(0);
    ASSERT_TRUE(scene->GetParameters().selectionIsObject);
    ASSERT_EQ(scene->GetParameters().selectedObjectType, 0);
    const Matrix start = jaw->GetMatrix();
    const Point towards = DragHooksViewDirection(view, scene);
    HistoryManager::Instance().Clear();
    view->setFocus();
    QCoreApplication::processEvents();
    QWindow* handle = window->windowHandle();
    const Qt::KeyboardModifiers keys = Qt::ShiftModifier | Qt::AltModifier;

    // A burst: three steps of one degree to the right and one of five degrees down.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(handle, Qt::Key_Right, keys);
    QTest::keyClick(handle, Qt::Key_Down, keys);
    QCoreApplication::processEvents();
    Point axis;
    EXPECT_NEAR(DragHooksTurn(start, jaw->GetMatrix(), &axis), 8.0, 0.01);
    EXPECT_GT(std::fabs(DragHooksDot(axis, towards)), 0.999) << "about the viewing direction";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // Left and Up turn back: the same axis, the other way.
    const Matrix turned = jaw->GetMatrix();
    QTest::keyClick(handle, Qt::Key_Up, keys);
    QTest::keyClick(handle, Qt::Key_Left, keys);
    QCoreApplication::processEvents();
    Point back;
    EXPECT_NEAR(DragHooksTurn(turned, jaw->GetMatrix(), &back), 6.0, 0.01);
    EXPECT_LT(DragHooksDot(axis, back), -0.999);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // One undo puts the jaw back as it was before the burst.
    QAction* undo = window->GetAction("UndoAction");
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, undo));
    EXPECT_LT(DragHooksMatrixDistance(jaw->GetMatrix(), start), 1e-5);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());

    // A locked jaw does not turn and leaves no undo step.
    jaw->SetLocked(true);
    HistoryManager::Instance().Clear();
    QTest::keyClick(handle, Qt::Key_Right, keys);
    QCoreApplication::processEvents();
    EXPECT_EQ(jaw->GetMatrix(), start);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());
    jaw->SetLocked(false);
}

TEST_F(DragHooksWindow, ARegionNoteStrokePaintsAlongThePointerAndIsOneUndoStep)
{
    const unsigned char id =
        Mivo::Studies::AddRegionNote(*scene, L"Stroke", 2026, 12, 16, true, 1.0f, 0.0f, 1.0f, 1.0f);
    Mivo::Studies::RegionNote* note = scene->GetRegionNote(id);
    ASSERT_NE(note, nullptr);
    // The note's label sits in the view's upper left corner, away from the stroke.
    note->SetPosition(Point(-0.9f, 0.9f, 0.0f), false);
    // The notes panel by its tab button.
    QAction* tab = window->GetSidePanelButton(MainWindow::NotesPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* button = window->GetTabBar()->widgetForAction(tab);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(scene->notesTabVisible);
    // What the notes panel's "Add region" does for the selected note.
    Mivo::Studies::SelectRegionNoteForPainting(*scene, id);
    HistoryManager::Instance().Clear();

    GeometryObjectPoint first;
    const QPoint at = JawPixel(&first);
    ASSERT_GE(at.x(), 0);
    // The stroke's end, 96 pixels to the right, lies on the jaw as well.
    GeometryObjectPoint last;
    float ex = 0.0f;
    float ey = 0.0f;
    view->ToDeviceXY(at.x() + 96, at.y(), &ex, &ey);
    ASSERT_TRUE(scene->Picking().PickGeometryObjectPoint(ex, ey, ViewDriver::ViewMatrix(view), &last, 0, -2));
    ASSERT_EQ(last.typeCode, jaw->GetType());
    ASSERT_EQ(DragHooksPaintedFaces(*jaw, id), 0);
    QAction* undo = window->GetAction("UndoAction");
    ASSERT_NE(undo, nullptr);

    // Notes are painted with the picking (right) button. A click paints the brush around
    // the picked point, as one undo step.
    ViewDriver::Drag(view, at, QPoint(0, 0), 0, {Qt::RightButton, ViewDriver::HeldKeys(), true});
    const int clicked = DragHooksPaintedFaces(*jaw, id);
    const float clickedSpan = DragHooksPaintedSpan(*jaw, id);
    ASSERT_GT(clicked, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    ASSERT_TRUE(undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, undo));
    ASSERT_EQ(DragHooksPaintedFaces(*jaw, id), 0);
    HistoryManager::Instance().Clear();

    // What single clicks at each place the stroke below passes paint together. The brush
    // takes the faces with a corner near the picked point, so how much one click paints
    // depends on how fine the mesh is where the pointer lands: the stroke is measured
    // against these clicks rather than against a multiple of one.
    const QPoint step(8, 0);
    const int moves = 12;
    std::set<uint32_t> clicks;
    for (int i = 0; i <= moves; ++i) {
        ViewDriver::Drag(view, at + step * i, QPoint(0, 0), 0,
                         {Qt::RightButton, ViewDriver::HeldKeys(), true});
        const std::set<uint32_t> one = DragHooksPaintedSet(*jaw, id);
        clicks.insert(one.begin(), one.end());
        if (!one.empty()) {
            // Each click is a step of its own that the menu can take back.
            ASSERT_TRUE(undo->isEnabled()) << "after the click at " << i;
            ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, undo));
        }
        ASSERT_EQ(DragHooksPaintedFaces(*jaw, id), 0);
    }
    ASSERT_GT(int(clicks.size()), clicked) << "the clicks along the way paint more than the first";
    HistoryManager::Instance().Clear();

    // A stroke paints all along the pointer's way: what those clicks paint, in one drag.
    ViewDriver::Drag(view, at, step, moves, {Qt::RightButton, ViewDriver::HeldKeys(), true});
    DragHooksShot(Frame(view), "draghooks_stroke.png");
    EXPECT_EQ(DragHooksPaintedSet(*jaw, id), clicks);
    EXPECT_GT(DragHooksPaintedSpan(*jaw, id), 1.5f * clickedSpan)
        << "the painted region stretches along the stroke";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(scene->Picking().pointDragCode, 0) << "the release ends the stroke";

    // One undo takes the whole stroke away.
    ASSERT_TRUE(undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, undo));
    EXPECT_EQ(DragHooksPaintedFaces(*jaw, id), 0);
}

TEST_F(DragHooksWindow, TheSelectedImplantMovesWithControlAndTurnsWithShiftOneUndoStepEach)
{
    // The synthetic implants library, and one of its implants placed in the scene.
    QTemporaryDir dir;
    const QString libraryFile = dir.filePath(QStringLiteral("synthetic.il"));
    QProcess python;
    python.start("python3",
                 {TestUtil::DataPath("../../scripts/make-implant-library"), "--implants", libraryFile});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QDir().mkpath(QString::fromStdWString(ApplicationSettings::Instance().GetApplicationDataFolder()));
    Mivo::Implants::ImplantsLibrary& library = Mivo::Implants::ImplantsLibrary::Instance();
    ASSERT_TRUE(library.ImportLibrary(libraryFile.toStdWString(), 0, false));
    ASSERT_GT(library.GetImplantsCount(), 0u);
    // The implant stands in front of the jaw, which is hidden so that only the implant
    // answers the pointer.
    jaw->SetVisible(false, nullptr);
    Matrix placement;
    placement.RotateX(90.0f);
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(library.GetImplantAt(0), placement));
    ASSERT_EQ(scene->implants.size(), 1u);
    Mivo::Implants::Implant* implant = scene->implants[0];
    ASSERT_EQ(scene->GetParameters().selectedImplant, 0);
    scene->Panels().SetImplantsPanelShown(true);
    // Items are grabbed with Shift or Control once the jaws are cut into teeth.
    scene->GetParameters().segmentationStage = 5;
    HistoryManager::Instance().Clear();

    const Matrix start = implant->GetMatrix();
    const Point pivot = implant->GetCurrentPoint();
    auto devicePivot = [&]() {
        return implant->GetCurrentPoint().Transform(scene->Picking().SceneView(ViewDriver::ViewMatrix(view)));
    };
    auto grabPixel = [&]() {
        const Matrix m = ViewDriver::ViewMatrix(view);
        return ViewDriver::FindPixel(
            view, ViewDriver::PixelOfDevice(view, devicePivot()),
            [&](float x, float y) {
                float nearest = 10000.0f;
                GeometryObjectPoint hit;
                return implant->Pick(x, y, &nearest, m, scene->GetSceneMatrix(), hit, nullptr);
            },
            0, 60);
    };
    QAction* undo = window->GetAction("UndoAction");
    ASSERT_NE(undo, nullptr);

    // Control: the implant's reference point follows the pointer, every move counting.
    QPoint at = grabPixel();
    ASSERT_GE(at.x(), 0);
    const QPoint pivotBefore = ViewDriver::PixelOfDevice(view, devicePivot());
    ViewDriver::HoldKeys(window.get(), Qt::ControlModifier);
    ViewDriver::Drag(view, at, QPoint(8, -4), 5, {Qt::LeftButton, ViewDriver::HeldKeys(), true});
    ViewDriver::HoldKeys(window.get(), Qt::KeyboardModifiers());
    const QPoint moved = ViewDriver::PixelOfDevice(view, devicePivot()) - pivotBefore;
    EXPECT_NEAR(moved.x(), 40, 1);
    EXPECT_NEAR(moved.y(), -20, 1);
    EXPECT_NEAR(DragHooksTurn(start, implant->GetMatrix(), nullptr), 0.0, 1e-3);
    EXPECT_FALSE(implant->IsMovedOrRotated()) << "the release ends the drag";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    DragHooksShot(Frame(view), "draghooks_implant_moved.png");
    ASSERT_TRUE(undo->isEnabled()) << "the drag's step is offered at once";
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, undo));
    EXPECT_LT(DragHooksMatrixDistance(implant->GetMatrix(), start), 1e-5);
    EXPECT_LT(implant->GetCurrentPoint().DistanceTo(pivot), 1e-4f);

    // Shift: the implant turns about its reference point, across the pointer's way.
    HistoryManager::Instance().Clear();
    at = grabPixel();
    ASSERT_GE(at.x(), 0);
    ViewDriver::HoldKeys(window.get(), Qt::ShiftModifier);
    ViewDriver::Drag(view, at, QPoint(8, 0), 4, {Qt::LeftButton, ViewDriver::HeldKeys(), true});
    ViewDriver::HoldKeys(window.get(), Qt::KeyboardModifiers());
    Point axis;
    EXPECT_GT(DragHooksTurn(start, implant->GetMatrix(), &axis), 2.0);
    EXPECT_LT(std::fabs(DragHooksDot(axis, DragHooksViewDirection(view, scene))), 0.05)
        << "turned about an axis in the view plane";
    EXPECT_LT(implant->GetCurrentPoint().DistanceTo(pivot), 1e-3f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    DragHooksShot(Frame(view), "draghooks_implant_turned.png");
    ASSERT_TRUE(undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, undo));
    EXPECT_LT(DragHooksMatrixDistance(implant->GetMatrix(), start), 1e-5);

    // A locked implant stays where it is.
    implant->SetLocked(true);
    HistoryManager::Instance().Clear();
    at = grabPixel();
    ASSERT_GE(at.x(), 0);
    ViewDriver::HoldKeys(window.get(), Qt::ControlModifier);
    ViewDriver::Drag(view, at, QPoint(8, 0), 4, {Qt::LeftButton, ViewDriver::HeldKeys(), true});
    ViewDriver::HoldKeys(window.get(), Qt::KeyboardModifiers());
    EXPECT_EQ(implant->GetMatrix(), start);
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());
}

namespace {

// Where a pixel of the cephalogram lies on the tracing's plane, as a click on the picture
// finds it: a quarter of a millimetre per pixel, centred on the origin.
GeometryObjectPoint DragHooksOnPicture(double px, double py, double width, double height)
{
    GeometryObjectPoint picked;
    picked.point = Point(0.0f, float(width / 8.0 - px / 4.0), float(height / 8.0 - py / 4.0));
    picked.typeCode = -1;
    return picked;
}

} // namespace

TEST(DragHooksTracingWindow, OutlinePointsAndHelpLineEndsFollowThePointerOneUndoStepEach)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    HistoryManager::Instance().Clear();

    // A study whose X-ray picture carries a traced outline of three points and a help line.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traced.qel"));
    {
        const QImage film(TestUtil::DataPath(QStringLiteral("ceph/cephalogram.png")));
        ASSERT_FALSE(film.isNull());
        const double width = film.width();
        const double height = film.height();
        Mivo::Studies::Study study(true);
        Geometry* made = study.GetGeometry(0);
        auto* picture = new Mivo::Images::InternalImage(1);
        picture->number = 1;
        ASSERT_TRUE(picture->LoadFromFile(film, L"Cephalogram", L"Synthetic"));
        picture->calibrated = true;
        made->internalImages.push_back(picture);
        made->GetParameters().xRayIndex = 0;
        auto* tracing = new Mivo::Cephalometry::Cephalometry(made);
        ASSERT_TRUE(tracing->LoadDefinition(TestUtil::DataPath(QStringLiteral("ceph/lateral.xml")).toStdWString()));
        picture->SetCephalometry(tracing);
        tracing->AddContourPoint(DragHooksOnPicture(1500, 700, width, height), true);
        tracing->AddContourPoint(DragHooksOnPicture(1560, 1000, width, height), false);
        tracing->AddContourPoint(DragHooksOnPicture(1540, 1300, width, height), false);
        tracing->AddHelpLinePoint(DragHooksOnPicture(900, 1900, width, height));
        tracing->AddHelpLinePoint(DragHooksOnPicture(1400, 1800, width, height));
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);
    Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    Mivo::Cephalometry::Cephalometry* tracing = Mivo::Cephalometry::ItemsOf(scene).GetCephalometry();
    ASSERT_NE(tracing, nullptr);
    ASSERT_EQ(tracing->contours.size(), 1u);
    ASSERT_EQ(tracing->helpLines.size(), 1u);
    GLWidget* view = nullptr;
    view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    QApplication::setActiveWindow(&window);
    // What the cephalometry panel does when it is shown, and the picture seen from the side.
    scene->Panels().ShowCephalometryTab(true, true, nullptr);
    QAction* side = window.GetAction(QStringLiteral("LeftViewAction"));
    ASSERT_NE(side, nullptr);
    side->trigger();
    const float out = -10.0f;
    view->ZoomBy(&out);
    Frame(view);

    // The picture point under a pixel, and the pixel whose point is nearest a given one.
    auto pickedAt = [&](QPoint p, Point* out) {
        float x = 0.0f;
        float y = 0.0f;
        view->ToDeviceXY(p.x(), p.y(), &x, &y);
        GeometryObjectPoint hit;
        if (!scene->Picking().PickXRayPicturePoint(x, y, ViewDriver::ViewMatrix(view), &hit, true))
            return false;
        *out = hit.point;
        return true;
    };
    // A pixel centre lies within half a pixel's diagonal of any point of the picture under
    // the pixel, so the nearest one is searched to that distance at the view's scale.
    auto pixelAt = [&](const Point& target) {
        QPoint best(-1, -1);
        float nearest = 1e30f;
        auto consider = [&](QPoint p) {
            Point on;
            if (pickedAt(p, &on) && on.DistanceTo(target) < nearest) {
                nearest = on.DistanceTo(target);
                best = p;
            }
        };
        for (int y = 0; y < view->height(); y += 8)
            for (int x = 0; x < view->width(); x += 8)
                consider(QPoint(x, y));
        const QPoint coarse = best;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx)
                consider(coarse + QPoint(dx, dy));
        Point here;
        Point right;
        Point below;
        if (!pickedAt(best, &here) || !pickedAt(best + QPoint(1, 0), &right) || !pickedAt(best + QPoint(0, 1), &below))
            return QPoint(-1, -1);
        const float pitch = std::max(here.DistanceTo(right), here.DistanceTo(below));
        return nearest < std::max(0.5f, 0.75f * pitch) ? best : QPoint(-1, -1);
    };
    QAction* undo = window.GetAction("UndoAction");
    ASSERT_NE(undo, nullptr);

    // Drawing the outlines: its middle point follows the pointer.
    scene->ToolModes().SetToolMode33();
    HistoryManager::Instance().Clear();
    Mivo::Cephalometry::CephalometryContour* outline = tracing->contours[0];
    const Point points[3] = {outline->GetPoint(0), outline->GetPoint(1), outline->GetPoint(2)};
    QPoint at = pixelAt(points[1]);
    ASSERT_GE(at.x(), 0);
    Point expected;
    ASSERT_TRUE(pickedAt(at + QPoint(30, 20), &expected));
    // The point taken at the press is the outline's active point while the drag lasts.
    ViewDriver::Move(view, at);
    ViewDriver::Press(view, at);
    for (int i = 1; i <= 5; ++i)
        ViewDriver::Move(view, at + QPoint(6, 4) * i, Qt::LeftButton);
    EXPECT_EQ(tracing->GetActiveContourPoint(), 1);
    ViewDriver::Release(view, at + QPoint(30, 20));
    QCoreApplication::processEvents();
    EXPECT_LT(outline->GetPoint(1).DistanceTo(expected), 1e-3f);
    EXPECT_GT(outline->GetPoint(1).DistanceTo(points[1]), 3.0f);
    EXPECT_LT(outline->GetPoint(0).DistanceTo(points[0]), 1e-6f);
    EXPECT_LT(outline->GetPoint(2).DistanceTo(points[2]), 1e-6f);
    EXPECT_EQ(outline->points.size(), 3u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    EXPECT_LT(outline->GetPoint(1).DistanceTo(points[1]), 1e-4f);

    // Help lines: the second end follows the pointer, the first stays.
    scene->SetToolMode(32, nullptr);
    HistoryManager::Instance().Clear();
    Mivo::Cephalometry::CephalometryHelpLine* line = tracing->helpLines[0];
    Point ends[2];
    ASSERT_TRUE(line->GetEnd(0, &ends[0]));
    ASSERT_TRUE(line->GetEnd(1, &ends[1]));
    at = pixelAt(ends[1]);
    ASSERT_GE(at.x(), 0);
    ASSERT_TRUE(pickedAt(at + QPoint(-30, 15), &expected));
    ViewDriver::Drag(view, at, QPoint(-6, 3), 5, {Qt::LeftButton, ViewDriver::HeldKeys(), true});
    Point end;
    ASSERT_TRUE(line->GetEnd(1, &end));
    EXPECT_LT(end.DistanceTo(expected), 1e-3f);
    ASSERT_TRUE(line->GetEnd(0, &end));
    EXPECT_LT(end.DistanceTo(ends[0]), 1e-6f);
    EXPECT_EQ(tracing->helpLines.size(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    DragHooksShot(Frame(view), "draghooks_tracing.png");
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    ASSERT_TRUE(line->GetEnd(1, &end));
    EXPECT_LT(end.DistanceTo(ends[1]), 1e-4f);

    window.SetStudy(nullptr, true);
    HistoryManager::Instance().Clear();
}
