// Sections of the scene by a custom plane: pieces, their alternatives, inverting, undo
// and putting the uncut objects back.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scene/scenemeshes.h"
#include "geometry/scene/viewrecordingobserver.h"
#include "geometry/scenesections.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using TestSupport::ViewRecordingObserver;

namespace {

// The tests cut a closed ellipsoid by a plane and follow the links between the objects:
// scene.objects holds the piece in use, its GetAlternativeObject gives the piece on the other
// side, and GetUncutObject leads from either piece to the original. Each scene is a local of its
// test and is gone before TearDown runs, which is why the tests also empty the history themselves
// at their end.
class SceneSections : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// A closed ellipsoid about the origin as the upper jaw and one far off that no plane near
// the origin crosses; the selected custom plane x = 0.3 (three points on no object).
void BuildPlaneScene(Geometry& scene, GeometryObject** crossed, GeometryObject** apart)
{
    *crossed = scene.AddGeometryObject(0x0, L"Maxilla");
    *apart = scene.AddGeometryObject(0x10000, L"Mandible");
    // The half axes 10, 8 and 6 make this one reach from x = -10 to 10, so the plane x = 0.3 goes
    // through it, while the second one covers only x = 55 to 65.
    ASSERT_TRUE(TestSupport::FillEllipsoid(**crossed, Point(0.0f, 0.0f, 0.0f), 10.0f, 8.0f, 6.0f, 24, 36));
    ASSERT_TRUE(TestSupport::FillEllipsoid(**apart, Point(60.0f, 0.0f, 0.0f), 5.0f, 5.0f, 5.0f, 8, 12));
    auto* plane = new Mivo::Measurements::CustomPlane(&scene, L"Cut", Point(0.3f, -10.0f, -5.0f), 2);
    // All three points have x = 0.3 and do not lie on one line, so they fix the plane x = 0.3.
    const Point points[3] = {Point(0.3f, -10.0f, -5.0f), Point(0.3f, 10.0f, -5.0f), Point(0.3f, 0.0f, 10.0f)};
    for (int i = 0; i < 3; ++i) {
        plane->points[i].point = points[i];
        plane->points[i].typeCode = -1;
        // Each point counts only with its flag set; a plane with one flag missing is incomplete
        // and cuts nothing.
        plane->pointSet[i] = true;
    }
    Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
    // An index into the list of planes, here the one just added. An index beyond the list selects
    // no plane.
    scene.parameters.selectedPlane = 0;
}

// admesh reads the exported mesh and finds every edge shared by two faces.
void ExpectClosedByAdmesh(GeometryObject& object, const QString& path)
{
    // ASSERT macros return from the function they stand in, so they need a void function, and a
    // failure here ends this helper but not the calling test.
    ASSERT_TRUE(object.Export(path.toStdWString()));
    QProcess admesh;
    admesh.start("admesh", {path});
    // waitForStarted returns false when the program cannot be launched, which is how a machine
    // without admesh is told apart from a bad mesh.
    if (!admesh.waitForStarted(10000)) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    // The report is read only after the process has ended, as it could be incomplete before; the
    // limit is one minute.
    ASSERT_TRUE(admesh.waitForFinished(60000));
    const QString report = QString::fromLocal8Bit(admesh.readAllStandardOutput());
    // As read, before any repair: every facet edge meets another facet, one part, one
    // orientation.
    EXPECT_TRUE(report.contains("All facets connected.")) << report.toStdString();
    // The spaces round the colon are matched loosely because the report pads its columns. indexIn
    // gives -1 without a match, and cap(1) holds the number only after a match, so the position is
    // asserted first.
    const QRegExp parts("Number of parts\\s*:\\s*(\\d+)");
    ASSERT_NE(parts.indexIn(report), -1) << report.toStdString();
    EXPECT_EQ(parts.cap(1).toInt(), 1);
    // A backwards edge is one that two neighbouring facets run through in the same direction, so
    // zero means that all facets face the same way out.
    const QRegExp backwards("Backwards edges\\s*:\\s*(\\d+)");
    ASSERT_NE(backwards.indexIn(report), -1);
    EXPECT_EQ(backwards.cap(1).toInt(), 0) << report.toStdString();
}

TEST_F(SceneSections, PlaneCutsTheCrossedObjectIntoTwoClosedPiecesAndUndoPutsItBack)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* crossed = nullptr;
    GeometryObject* apart = nullptr;
    BuildPlaneScene(scene, &crossed, &apart);
    // Attached after the scene is built, so that the recorded calls come from the cut alone.
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    scene.Sections().SectionByActivePlane();

    ASSERT_EQ(scene.objects.size(), 2u);
    GeometryObject* first = scene.objects[0];
    // The cut replaces the pointer in the scene's list and leaves the original object as it was;
    // from here on it is reached through GetUncutObject.
    ASSERT_NE(first, crossed);
    EXPECT_EQ(scene.objects[1], apart) << "an object the plane misses stays";
    GeometryObject* second = first->GetAlternativeObject();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetUncutObject(), crossed);
    EXPECT_EQ(second->GetUncutObject(), crossed);
    EXPECT_EQ(first->GetType(), 0x0);
    // The pieces lie on the two sides of the plane x = 0.3 (shifted by a micrometre).
    const auto box1 = first->GetBoundBox();
    const auto box2 = second->GetBoundBox();
    // Which side comes first is left open. The right piece spans about 0.3 to 10 and the left one
    // about -10 to 0.3, so a positive minimum marks the right one, and the checks below pick the
    // face at the cut accordingly.
    const bool firstRight = box1.min.x > 0.0f;
    EXPECT_NEAR(firstRight ? box1.min.x : box1.max.x, 0.3f, 0.01f);
    EXPECT_NEAR(firstRight ? box2.max.x : box2.min.x, 0.3f, 0.01f);
    EXPECT_TRUE(first->CheckMeshEdges(false));
    EXPECT_TRUE(second->CheckMeshEdges(false));
    // The folder and the exported files are removed when this object goes out of scope.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ExpectClosedByAdmesh(*first, folder.filePath("first.stl"));
    ExpectClosedByAdmesh(*second, folder.filePath("second.stl"));

    // A cut by the active plane leaves one clipper and one plane entry in the scene's parameters,
    // and both belong to the undo step.
    ASSERT_EQ(scene.parameters.sectionClippers.size(), 1u);
    ASSERT_EQ(scene.parameters.sectionPlanes.size(), 1u);
    EXPECT_EQ(scene.parameters.sectionPlanes[0].plane.name, L"Cut");
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // The same plane again: nothing changes, nothing is recorded.
    scene.Sections().SectionByActivePlane();
    EXPECT_EQ(scene.objects[0], first);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(scene.parameters.sectionClippers.size(), 1u);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.objects[0], crossed);
    EXPECT_TRUE(scene.parameters.sectionClippers.empty());
    EXPECT_TRUE(scene.parameters.sectionPlanes.empty());
    // Redo brings back the very same piece, compared by pointer, so an undone piece has to stay
    // alive as long as the history can return to it.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.objects[0], first);
    HistoryManager::Instance().Undo();
    // Undone, the plane cuts again.
    scene.Sections().SectionByActivePlane();
    // The undo removed the plane's entry, so the plane no longer counts as applied and the cut
    // runs afresh. The new piece is therefore checked through its uncut object.
    EXPECT_NE(scene.objects[0], crossed);
    EXPECT_EQ(scene.objects[0]->GetUncutObject(), crossed);
    // The commands refer to the scene: they go before it.
    HistoryManager::Instance().Clear();
}

TEST_F(SceneSections, InverseAndSwapTwiceShowTheFirstSideAgain)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* crossed = nullptr;
    GeometryObject* apart = nullptr;
    BuildPlaneScene(scene, &crossed, &apart);
    scene.Sections().SectionByActivePlane();
    GeometryObject* first = scene.objects[0];
    GeometryObject* second = first->GetAlternativeObject();
    // Counted after the cut, so the check further down sees only the steps of inverting and
    // swapping.
    const int steps = HistoryManager::Instance().GetUndoCount();

    // The two calls do different halves of the work: the first flips the inverse flag of the last
    // section plane, the second exchanges the piece in the scene for its alternative.
    scene.Sections().InverseSection(nullptr);
    scene.SwapAlternativeGeometryObjects(nullptr);
    EXPECT_EQ(scene.objects[0], second);
    EXPECT_EQ(second->GetAlternativeObject(), first);
    // The link runs one way, from the piece in the scene to the one set aside, and the swap turns
    // it round.
    EXPECT_EQ(first->GetAlternativeObject(), nullptr);
    EXPECT_TRUE(scene.parameters.sectionPlanes.back().inverse);
    scene.Sections().InverseSection(nullptr);
    scene.SwapAlternativeGeometryObjects(nullptr);
    EXPECT_EQ(scene.objects[0], first);
    EXPECT_FALSE(scene.parameters.sectionPlanes.back().inverse);
    EXPECT_EQ(scene.objects[1], apart);
    // Two inversions and two swaps, each recorded as a step of its own.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 4);
    // This takes back the last swap only, so the other piece is in the scene again.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.objects[0], second);
    // The commands refer to the scene: they go before it.
    HistoryManager::Instance().Clear();
}

TEST_F(SceneSections, ResetPutsTheUncutObjectBackAsOneStep)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* crossed = nullptr;
    GeometryObject* apart = nullptr;
    BuildPlaneScene(scene, &crossed, &apart);
    scene.Sections().SectionByActivePlane();
    GeometryObject* first = scene.objects[0];
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    scene.ReplaceModifiedGeometryObjects(nullptr, true);
    // Putting the objects back and dropping the planes are separate calls. With no set given and
    // recording on, each adds a step, which with the cut makes three.
    scene.Sections().ResetPlanes(nullptr, true);
    EXPECT_EQ(scene.objects[0], crossed);
    EXPECT_TRUE(scene.parameters.sectionPlanes.empty());
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    // Two undos pass the reset and the replacement and stop before the cut, so the piece and its
    // plane are both back.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.objects[0], first);
    EXPECT_EQ(scene.parameters.sectionPlanes.size(), 1u);
    // The commands refer to the scene: they go before it.
    HistoryManager::Instance().Clear();
}

TEST_F(SceneSections, IncompletePlaneAndCutWithoutSetChangeNothing)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* crossed = nullptr;
    GeometryObject* apart = nullptr;
    BuildPlaneScene(scene, &crossed, &apart);
    // Taking away one of the three flags is enough to make the plane incomplete.
    Mivo::Measurements::ItemsOf(scene).planes[0]->pointSet[2] = false;
    scene.Sections().SectionByActivePlane();
    // The scene has a single plane, so index 4 selects none.
    scene.parameters.selectedPlane = 4;
    scene.Sections().SectionByActivePlane();
    EXPECT_EQ(scene.objects[0], crossed);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // The points all have x = 0, so the plane does cross the ellipsoid; it is the null set alone
    // that keeps the objects uncut.
    scene.Sections().CutObjectsByPlane(Point(0.0f, -1.0f, 0.0f), Point(0.0f, 1.0f, 0.0f),
                                       Point(0.0f, 0.0f, 1.0f), nullptr);
    EXPECT_EQ(scene.objects[0], crossed);
    // Declared after the scene and so destroyed before it, together with the commands that refer
    // to it.
    Mivo::History::HistorySet set;
    scene.Sections().CutObjectsByPlane(Point(0.0f, -1.0f, 0.0f), Point(0.0f, 1.0f, 0.0f),
                                       Point(0.0f, 0.0f, 1.0f), &set);
    EXPECT_NE(scene.objects[0], crossed);
    // The cut records into the caller's set and leaves the history alone. Unlike a cut by the
    // active plane it also adds no clipper to the scene.
    EXPECT_EQ(set.GetCount(), 2);
    EXPECT_TRUE(scene.parameters.sectionClippers.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // A piece cut again keeps the first uncut object.
    scene.Sections().CutObjectsByPlane(Point(0.0f, 2.0f, -1.0f), Point(1.0f, 2.0f, 0.0f),
                                       Point(0.0f, 2.0f, 1.0f), &set);
    // The second plane is y = 2, which meets the remaining half because the ellipsoid reaches y =
    // 8. The new piece points past the half it was cut from, straight to the original.
    EXPECT_EQ(scene.objects[0]->GetUncutObject(), crossed);
    scene.ReplaceModifiedGeometryObjects(&set, true);
    EXPECT_EQ(scene.objects[0], crossed);
    // The commands refer to the scene: they go before it.
    HistoryManager::Instance().Clear();
}

TEST_F(SceneSections, PuttingUncutObjectsBackWithoutRecordingReleasesThePieces)
{
    // Run under AddressSanitizer's leak check in the sanitizer leg.
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* crossed = nullptr;
    GeometryObject* apart = nullptr;
    BuildPlaneScene(scene, &crossed, &apart);
    // Odd rounds swap first, so each of the two pieces gets its turn as the one in the scene when
    // the uncut object returns.
    for (int i = 0; i < 100; ++i) {
        scene.Sections().SectionByActivePlane();
        ASSERT_NE(scene.objects[0], crossed);
        if (i % 2)
            scene.SwapAlternativeGeometryObjects(nullptr);
        scene.ReplaceModifiedGeometryObjects(nullptr, false);
        ASSERT_EQ(scene.objects[0], crossed);
        // Without this the plane would still count as applied, and the next round's cut would
        // change nothing.
        scene.Sections().ResetPlanes(nullptr, false);
        // The cut itself was recorded, and its commands would otherwise keep hold of the objects
        // from round to round.
        HistoryManager::Instance().Clear();
    }
    // Only one holder of the original is left. A reference still kept by a piece or a command
    // after the hundred rounds would raise this count.
    EXPECT_EQ(crossed->GetReferenceCount(), 1);
    // The commands refer to the scene: they go before it.
    HistoryManager::Instance().Clear();
}

} // namespace
