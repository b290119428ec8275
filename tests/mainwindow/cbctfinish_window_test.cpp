// The surgery panel's six buttons in the real main window: a plane cut from a line of two
// points and the cut that keeps the inside of an outline, each undone through Edit -> Undo;
// and an implant placed at a marked tooth from a CBCT slice view turns the layout's implant
// axis onto it. VELUNDA_SCREENSHOT_DIR, when set, receives the window at each stage.
#include "applicationsettings/applicationsettings.h"
#include "components/dicom/dicomviewwidget.h"
#include "components/dicom/dicomwidget.h"
#include "components/implants/implantinserter.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/tabwidgets/surgerytabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "math/vector.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

using Mivo::Components::SurgeryTabWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// Saves a PNG of the window under the given name when the screenshot folder is set. The file name
// carries no counter, so a second shot of the same name replaces the first.
void ShotFinishScreen(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    // Returning here also skips the 300 ms wait below, so a run without screenshots is not slowed
    // by its many calls.
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QTest::qWait(300);
    QScreen* screen = QGuiApplication::primaryScreen();
    // The screen's picture holds what is really displayed, OpenGL views included; the widget's own
    // grab is the fallback when there is no primary screen.
    const QPixmap picture = screen ? screen->grabWindow(window.winId()) : window.grab();
    picture.save(QDir(shots).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// A box of -10..10 on every axis, each side a grid of 4 x 4 squares, selected, as the only
// object of the scene.
GeometryObject* AddSelectedBox(Mivo::Geometry::Geometry& scene)
{
    // Maps a grid corner to its vertex number, so squares and sides that meet share vertices and
    // the mesh is closed. The six sides have 6 x 25 = 150 corners, but just 98 vertices are made
    // (5 x 5 x 5 grid points less the 27 inner ones), with 6 x 16 x 2 = 192 triangles.
    std::map<std::array<int, 3>, uint32_t> index;
    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> triangles;
    const auto vertex = [&](const std::array<int, 3>& c) {
        const auto found = index.find(c);
        if (found != index.end())
            return found->second;
        // The number is taken before the point is appended, so the size at this moment is the
        // index the new point will get.
        index[c] = uint32_t(points.size());
        points.emplace_back(float(c[0]), float(c[1]), float(c[2]));
        return uint32_t(points.size() - 1);
    };
    // Each side: its fixed axis and value, and two axes along it whose cross product points out.
    for (int axis = 0; axis < 3; ++axis)
        for (int sign : {-1, 1}) {
            // Swapping the two axes on the negative sides keeps the cross product outward. For
            // axis 1, sign 1 gives u = z and v = x, and z x x is +y; sign -1 gives u = x and v =
            // z, and x x z is -y.
            const int u = sign > 0 ? (axis + 1) % 3 : (axis + 2) % 3;
            const int v = sign > 0 ? (axis + 2) % 3 : (axis + 1) % 3;
            // Steps of 5 put the grid rows at -10, -5, 0, 5 and 10. The cuts of the first test
            // depend on these values: one runs between two rows, the other along them.
            for (int a = -10; a < 10; a += 5)
                for (int b = -10; b < 10; b += 5) {
                    std::array<int, 3> c[4];
                    // The offsets walk round the square as (0,0), (5,0), (5,5), (0,5),
                    // counter-clockwise seen from outside. Both triangles below start at corner 0
                    // and share the diagonal to corner 2, so they keep that direction.
                    const int du[4] = {0, 5, 5, 0}, dv[4] = {0, 0, 5, 5};
                    for (int k = 0; k < 4; ++k) {
                        c[k][axis] = 10 * sign;
                        c[k][u] = a + du[k];
                        c[k][v] = b + dv[k];
                    }
                    triangles.push_back({vertex(c[0]), vertex(c[1]), vertex(c[2])});
                    triangles.push_back({vertex(c[0]), vertex(c[2]), vertex(c[3])});
                }
        }
    auto* object = new GeometryObject(&scene, false);
    // The same type code goes into the scene's selection parameters below, which is how the box
    // becomes the selected object; the two values have to stay equal.
    object->SetTypeCode(0x0100);
    object->SetNameWithoutHistory(L"Box");
    object->CreateVertices(uint32_t(points.size()));
    object->CreateFaces(uint32_t(triangles.size()));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    for (size_t i = 0; i < triangles.size(); ++i) {
        Mivo::Geometry::Face& face = object->GetFaces()[i];
        // Stored clockwise seen from outside, as the scene's meshes are.
        face.a = triangles[i][2];
        // Corners are copied in reverse: a triangle listed as 0, 1, 2 is stored as 2, 1, 0, which
        // turns its winding round without touching the vertices.
        face.b = triangles[i][1];
        face.c = triangles[i][0];
        face.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    // Normals and the bounding box are derived from the positions and faces, so both calls come
    // after the two loops that fill them.
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x0100;
    return object;
}

// The lowest and highest y of the scene's only object.
std::pair<float, float> HeightRange(const Mivo::Geometry::Geometry& scene)
{
    std::pair<float, float> range(1e30f, -1e30f);
    // With no object, or more than one, the inverted start range (1e30, -1e30) goes back, and no
    // height check in the test can match it. A cut that removes the box or leaves two pieces as
    // separate objects therefore fails there.
    if (scene.GetGeometryObjects().size() != 1)
        return range;
    const GeometryObject& object = *scene.GetGeometryObjects()[0];
    // Every stored vertex counts, whether or not a face uses it, so vertices left behind by a cut
    // would widen the range.
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        range.first = std::min(range.first, object.GetVertices()[i].position.y);
        range.second = std::max(range.second, object.GetVertices()[i].position.y);
    }
    return range;
}

// The picks of the front view (looking down z) along a line through the given points.
void PickLine(Mivo::Geometry::Geometry& scene, const std::vector<Point>& corners)
{
    // Each ray starts at z = 50, in front of the box that ends at z = 10, and uses just x and y of
    // the point. A failed pick leaves this helper but not the calling test, which goes on with the
    // failure recorded.
    for (const Point& c : corners)
        ASSERT_TRUE(
            scene.Picking().AddViewLine(Point(c.x, c.y, 50.0f), Mivo::Math::Vector(0.0f, 0.0f, -1.0f)));
}

} // namespace

// Each cut is checked by the height range it leaves, then undone, so the next one starts from the
// whole box. The points go straight to the scene, while the buttons and the Undo action are the
// window's own.
TEST(CbctFinishMainWindow, SurgeryPlaneAndOutsideCutsUndoThroughTheEditMenu)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    AddSelectedBox(*scene);
    // The box was added behind the window's back, so the history is emptied again and the actions
    // refreshed: from here on the undo steps belong to the cuts.
    HistoryManager::Instance().Clear();
    window.UpdateActions();
    QApplication::processEvents();

    QAction* picturesAction = window.GetAction(QStringLiteral("ViewerPictureAction"));
    ASSERT_NE(picturesAction, nullptr);
    // Opens the dock that holds the side panels. A Qt widget reports itself visible only when its
    // parents are shown too, so the button checks below need this first.
    picturesAction->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(window.GetSidePanelDock()->isVisible());

    // The surgery panel through its tab button, with all six buttons.
    QAction* surgeryButton = window.GetSidePanelButton(MainWindow::SurgeryPanel);
    ASSERT_NE(surgeryButton, nullptr);
    QTest::mouseClick(window.GetTabBar()->widgetForAction(surgeryButton), Qt::LeftButton);
    QApplication::processEvents();
    auto* surgery = qobject_cast<SurgeryTabWidget*>(window.GetSidePanel(MainWindow::SurgeryPanel));
    ASSERT_NE(surgery, nullptr);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), surgery);
    for (QPushButton* button : {surgery->GetPickButton(), surgery->GetCancelButton(), surgery->GetCutButton(),
                                surgery->GetCutOutsideButton(), surgery->GetCutUpperPlaneButton(),
                                surgery->GetCutLowerPlaneButton()})
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();

    QTest::mouseClick(surgery->GetPickButton(), Qt::LeftButton);
    ASSERT_EQ(scene->GetToolMode(), 1);
    // Seen along z, a line at y = 2 stands for the plane y = 2. It passes between the grid rows 0
    // and 5, so triangles have to be split: dropping whole ones could not leave an edge at exactly
    // 2.
    PickLine(*scene, {Point(-8, 2, 0), Point(8, 2, 0)});
    window.UpdateActions();
    QApplication::processEvents();
    // Two points make a line but no outline, so the plane cuts are offered and the outline cut is
    // not. Four points turn this round further down.
    EXPECT_FALSE(surgery->GetCutButton()->isEnabled());
    ASSERT_TRUE(surgery->GetCutUpperPlaneButton()->isEnabled());
    ASSERT_TRUE(surgery->GetCutLowerPlaneButton()->isEnabled());
    ShotFinishScreen(window, "cbctfinish_surgery_line");

    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);
    const struct
    {
        QPushButton* button;
        float low, high;
        const char* shot;
    } planes[] = {
        {surgery->GetCutUpperPlaneButton(), -10.0f, 2.0f, "cbctfinish_surgery_upper_plane"},
        {surgery->GetCutLowerPlaneButton(), 2.0f, 10.0f, "cbctfinish_surgery_lower_plane"},
    };
    // The line is picked once for both passes: the second cut relies on the two points still being
    // there after the first cut and its undo.
    for (const auto& plane : planes) {
        SCOPED_TRACE(plane.shot);
        // Taken before the click, so the check below asks for one new step whatever the history
        // already holds.
        const int steps = HistoryManager::Instance().GetUndoCount();
        QTest::mouseClick(plane.button, Qt::LeftButton);
        QApplication::processEvents();
        const auto range = HeightRange(*scene);
        EXPECT_NEAR(range.first, plane.low, 1e-3f);
        EXPECT_NEAR(range.second, plane.high, 1e-3f);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
        ShotFinishScreen(window, plane.shot);
        window.UpdateActions();
        // Triggering a disabled action does nothing in Qt, so the state is checked first;
        // otherwise the fault would show up as a wrong height.
        ASSERT_TRUE(undo->isEnabled());
        undo->trigger();
        QApplication::processEvents();
        const auto back = HeightRange(*scene);
        EXPECT_NEAR(back.first, -10.0f, 1e-3f);
        EXPECT_NEAR(back.second, 10.0f, 1e-3f);
    }

    // An outline of four points: "Cut outside" keeps what lies inside it.
    QTest::mouseClick(surgery->GetCancelButton(), Qt::LeftButton);
    window.UpdateActions();
    QTest::mouseClick(surgery->GetPickButton(), Qt::LeftButton);
    // The square spans -5 to 5 in x and y, so the part kept is a column through the box with
    // heights -5 to 5. Keeping the outside instead would leave -10 to 10.
    PickLine(*scene, {Point(-5, -5, 0), Point(5, -5, 0), Point(5, 5, 0), Point(-5, 5, 0)});
    window.UpdateActions();
    QApplication::processEvents();
    ASSERT_TRUE(surgery->GetCutOutsideButton()->isEnabled());
    EXPECT_FALSE(surgery->GetCutUpperPlaneButton()->isEnabled());
    QTest::mouseClick(surgery->GetCutOutsideButton(), Qt::LeftButton);
    QApplication::processEvents();
    const auto inside = HeightRange(*scene);
    EXPECT_NEAR(inside.first, -5.0f, 1e-3f);
    EXPECT_NEAR(inside.second, 5.0f, 1e-3f);
    ShotFinishScreen(window, "cbctfinish_surgery_outside");
    window.UpdateActions();
    undo->trigger();
    QApplication::processEvents();
    EXPECT_NEAR(HeightRange(*scene).second, 10.0f, 1e-3f);
    QTest::mouseClick(surgery->GetCancelButton(), Qt::LeftButton);

    // Without a study there is nothing to pick on, so the panel has to disable its Pick button.
    // The scene and study pointers are not used after this.
    window.SetStudy(nullptr, true);
    QApplication::processEvents();
    EXPECT_FALSE(surgery->GetPickButton()->isEnabled());
    // The second trigger closes the dock again, leaving the window as it was found.
    picturesAction->trigger();
    QApplication::processEvents();
}

// Places an implant twice with the same vectors and point: first through a slice view's request,
// which must move the implant axis, then through the inserter directly, which must not. The
// library dialog is modal, so a timer set beforehand answers it each time.
TEST(CbctFinishMainWindow, AnImplantPlacedAtAMarkedToothFromASliceViewTurnsTheImplantAxisOntoIt)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    QTemporaryDir dir;
    const QString libraryFile = dir.filePath(QStringLiteral("synthetic.il"));
    QProcess python;
    python.start("python3",
                 {TestUtil::DataPath("../../scripts/make-implant-library"), "--implants", libraryFile});
    // Also false when python3 could not be started, so the exit code below is read only from a
    // process that really ran.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QDir().mkpath(QString::fromStdWString(settings.GetApplicationDataFolder()));
    Mivo::Implants::ImplantsLibrary& library = Mivo::Implants::ImplantsLibrary::Instance();
    ASSERT_TRUE(library.ImportLibrary(libraryFile.toStdWString(), 0, false));
    // The timers below pick row 0 of the library dialog, so at least one implant has to be there.
    ASSERT_GT(library.GetImplantsCount(), 0u);
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    scene->Panels().SetImplantsPanelShown(true);
    // One marked tooth of the upper jaw, off the origin and leaning.
    Mivo::Layers::ToothPositions& teeth = study->GetLayers().parameters.toothPositions;
    teeth.currentJaw = 0;
    Mivo::Layers::ToothPosition tooth;
    tooth.point = Point(6.0f, 2.0f, -3.0f);
    // A unit vector, since 0.36 + 0.64 = 1, tilted between y and z so that it matches no axis.
    tooth.direction = Point(0.0f, 0.6f, 0.8f);
    tooth.toothNumber = 14;
    tooth.selected = true;
    // Replaces the whole list of the current jaw (index 0, set above), so this selected tooth is
    // the only candidate in it.
    teeth.teeth[0] = {tooth};
    HistoryManager::Instance().Clear();

    auto* layout = qobject_cast<Mivo::Components::DICOMViewWidget*>(window.GetDicomViewLayout());
    ASSERT_NE(layout, nullptr);
    const auto slices = layout->findChildren<Mivo::Components::DICOMWidget*>();
    ASSERT_FALSE(slices.isEmpty());
    Mivo::Components::DICOMWidget* slice = slices.front();

    bool sawDialog = false;
    // Has to be set before the request below, which returns only once the dialog is closed; the
    // timer fires inside the dialog's own event loop. It fires once, and if no library dialog is
    // active then, sawDialog stays false.
    QTimer::singleShot(100, [&]() {
        auto* dialog =
            qobject_cast<Mivo::Components::ImplantsLibraryDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        sawDialog = true;
        QSortFilterProxyModel* proxy = dialog->GetProxyModel();
        // The index comes from the proxy because that is the model the view shows. The Rows flag
        // widens the one cell to its whole row.
        dialog->GetView()->selectionModel()->select(proxy->index(0, 1), QItemSelectionModel::ClearAndSelect |
                                                                            QItemSelectionModel::Rows);
        QTest::mouseClick(dialog->GetUseButton(), Qt::LeftButton);
    });
    // A copy, not a reference, so it still holds the old position after the axis has moved.
    const Point axisBefore = study->GetLayers().GetAxis(false).position;
    // What the slice view's "Add implant" asks for.
    emit slice->AddImplantRequested(study, Mivo::Math::Vector(1.0f, 0.0f, 0.0f),
                                    Mivo::Math::Vector(0.0f, 0.0f, 1.0f), Point(0.0f, 0.0f, 0.0f), true,
                                    slice);
    ASSERT_TRUE(sawDialog);
    ASSERT_EQ(scene->implants.size(), 1u);
    Mivo::Implants::Implant* implant = scene->implants[0];
    EXPECT_EQ(scene->GetSelectedImplant(), implant);
    // The implant axis sits in the implant's middle, as the layout's own selection puts it.
    const Point centre = implant->GetBoundBox().GetBoundBoxCenter().Transform(
        Mivo::Implants::ItemsOf(scene).GetViewMatrix(implant));
    const Point axis = study->GetLayers().GetAxis(false).position;
    // The axis position has x and z negated against the scene: an implant centre at (6, 2, -3)
    // would read as an axis at (-6, 2, 3).
    EXPECT_NEAR(axis.x, -centre.x, 1e-3f);
    EXPECT_NEAR(axis.y, centre.y, 1e-3f);
    EXPECT_NEAR(axis.z, -centre.z, 1e-3f);
    // The checks above would also pass if the axis had been there from the start; this one shows
    // that it moved.
    EXPECT_FALSE(axis == axisBefore);
    // Placing and turning are one step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // One undo has to take back both the implant and the axis. The implant pointer is not used
    // after this.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene->implants.empty());
    EXPECT_EQ(study->GetLayers().GetAxis(false).position, axisBefore);

    // A later placing that no slice view asked for leaves the axis alone.
    HistoryManager::Instance().Clear();
    // No flag is kept this time: if the dialog were not answered, no implant would be placed and
    // the count below would fail.
    QTimer::singleShot(100, [&]() {
        auto* dialog =
            qobject_cast<Mivo::Components::ImplantsLibraryDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->GetView()->selectionModel()->select(dialog->GetProxyModel()->index(0, 1),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        QTest::mouseClick(dialog->GetUseButton(), Qt::LeftButton);
    });
    // Going to the inserter directly leaves out the slice view's request, so this also shows that
    // the earlier request left nothing behind that would still turn the axis.
    window.findChild<Mivo::Implants::ImplantInserter*>()->AddImplant(
        study, Mivo::Math::Vector(1.0f, 0.0f, 0.0f), Mivo::Math::Vector(0.0f, 0.0f, 1.0f),
        Point(0.0f, 0.0f, 0.0f), true, &window);
    ASSERT_EQ(scene->implants.size(), 1u);
    EXPECT_EQ(study->GetLayers().GetAxis(false).position, axisBefore);
    // The history is shared by the whole process and outlives this window, so its steps are
    // dropped while the study still exists.
    HistoryManager::Instance().Clear();
}
