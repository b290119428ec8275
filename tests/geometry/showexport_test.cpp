// The scene commands of the main window: the move switch, showing every object again,
// moving the selection's pivot, and writing the visible models as one STL file.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryjob/geometryjobexport.h"
#include "geometry/geometryobject.h"
#include "geometry/scenefiles.h"
#include "geometry/scenepicking.h"
#include "geometry/scenevisibility.h"
#include "geometry_recordingobserver.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/progress.h"
#include "utils/threadjob.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;

namespace {

// A closed box of 8 vertices and 12 triangles, or a closed tetrahedron (4 and 4), from
// (0,0,0) to (size,size,size).
void MakeMesh(GeometryObject& object, bool box, float size)
{
    if (box) {
        // A failed ASSERT returns only from this helper, not from the test that called it.
        // AddObject would then still append the unfinished object, and the test would run on with
        // the failure already recorded.
        ASSERT_TRUE(object.CreateVertices(8));
        // The bits of i pick the corner: bit 0 gives x, bit 1 gives y and bit 2 gives z. Vertex 5
        // (binary 101) is therefore (size, 0, size), and the face table below relies on this
        // numbering.
        for (int i = 0; i < 8; ++i)
            object.GetVertices()[i].position =
                Mivo::Math::Point((i & 1) ? size : 0.0f, (i & 2) ? size : 0.0f, (i & 4) ? size : 0.0f);
        // Two triangles per side, in the order z = 0, z = size, y = 0, y = size, x = 0, x = size.
        // Every triangle is wound so that its normal points outwards: 0, 2, 1 on the bottom gives
        // -z. Keep that order of corners when editing, or neighbouring faces no longer agree in
        // direction.
        const uint32_t f[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                   {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        ASSERT_TRUE(object.CreateFaces(12));
        for (int i = 0; i < 12; ++i) {
            object.GetFaces()[i].a = f[i][0];
            object.GetFaces()[i].b = f[i][1];
            object.GetFaces()[i].c = f[i][2];
        }
    } else {
        ASSERT_TRUE(object.CreateVertices(4));
        const Mivo::Math::Point p[4] = {{0, 0, 0}, {size, 0, 0}, {0, size, 0}, {0, 0, size}};
        for (int i = 0; i < 4; ++i)
            object.GetVertices()[i].position = p[i];
        // Wound outwards like the box. The last face is the slanted one that joins the three axis
        // corners.
        const uint32_t f[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
        ASSERT_TRUE(object.CreateFaces(4));
        for (int i = 0; i < 4; ++i) {
            object.GetFaces()[i].a = f[i][0];
            object.GetFaces()[i].b = f[i][1];
            object.GetFaces()[i].c = f[i][2];
        }
    }
}

// Scene, observer and helpers shared by the tests below. The observer logs each notification as a
// number in calls, in order of arrival, so a test clears calls just before the step it wants to
// look at. The history is a single instance for the whole process, hence it is emptied both before
// and after each test.
class SceneCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.AddObserver(&observer);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A parent of -1 puts the group at the top level; another value is the id of the enclosing
    // group. The id is chosen by the caller because objects and nested groups refer to it.
    GeometryGroup* AddGroup(int id, int parent, bool visible)
    {
        auto* group = new GeometryGroup(&scene);
        group->SetId(id);
        group->AccessParameters().groupId = parent;
        group->GetParameters().visible = visible;
        scene.groups.push_back(group);
        return group;
    }
    // The mesh is filled before the object joins the scene. Building a scene this way leaves no
    // undo step, which the tests count on when they expect exactly one step after a command
    // without clearing the history first.
    GeometryObject* AddObject(int code, int parent, bool visible, bool box, float size = 1.0f)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->AccessParameters().groupId = parent;
        object->GetParameters().visible = visible;
        MakeMesh(*object, box, size);
        scene.AppendGeometryObject(object);
        return object;
    }

    TestUtil::SceneWithParts scene{nullptr};
    TestSupport::RecordingGeometryObserver observer;
};

// Reads a binary STL: the triangle count and the bounding box of its corners.
struct StlFile
{
    uint32_t triangles = 0;
    qint64 size = 0;
    // The box starts inside out, so the first corner read replaces both limits. If no triangle is
    // read, min stays above max.
    float min[3] = {1e30f, 1e30f, 1e30f};
    float max[3] = {-1e30f, -1e30f, -1e30f};
};

StlFile ReadStl(const QString& path)
{
    StlFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = file.readAll();
    result.size = bytes.size();
    // 80 bytes of header and 4 bytes of triangle count come first. A shorter file keeps a count of
    // 0, but its size is already stored.
    if (bytes.size() < 84)
        return result;
    result.triangles = qFromLittleEndian<quint32>(bytes.constData() + 80);
    // Triangle t ends at byte 84 + (t + 1) * 50, so a truncated file stops the loop early instead
    // of being read past its end. The count in triangles remains the one the header claims.
    for (uint32_t t = 0; t < result.triangles && 84 + (t + 1) * 50 <= uint32_t(bytes.size()); ++t)
        for (int corner = 1; corner <= 3; ++corner)
            for (int axis = 0; axis < 3; ++axis) {
                // Each 50-byte record starts with the 12-byte normal, which is why corner runs
                // from 1 to 3. For t = 1, corner = 2, axis = 1 the offset is 84 + 50 + 24 + 4 =
                // 162.
                const float v =
                    qFromLittleEndian<float>(bytes.constData() + 84 + t * 50 + corner * 12 + axis * 4);
                result.min[axis] = std::min(result.min[axis], v);
                result.max[axis] = std::max(result.max[axis], v);
            }
    return result;
}

// admesh's count of facets in the file, -1 when admesh could not run.
int AdmeshFacets(const QString& path)
{
    QProcess admesh;
    admesh.start(QStringLiteral("admesh"), {path});
    // A program that cannot start, runs longer than 30 seconds or crashes ends here. The exit code
    // is not looked at; a report without the facet line gives -1 further down.
    if (!admesh.waitForFinished(30000) || admesh.exitStatus() != QProcess::NormalExit)
        return -1;
    const QString report = QString::fromLocal8Bit(admesh.readAllStandardOutput());
    for (const QString& line : report.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Number of facets")))
            return line.section(QLatin1Char(':'), 1).simplified().section(QLatin1Char(' '), 0, 0).toInt();
    return -1;
}

// Runs jobs on the calling thread and writes down the range they set.
class RecordingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Mivo::Utils::Progress::SetRange(minimum, maximum);
        // Only the maximum is kept; one entry is added per call, so the list also shows how often
        // a range was set.
        ranges.push_back(maximum);
    }
    void SetValue(int32_t v) override { Mivo::Utils::Progress::SetValue(v); }
    void Execute(const std::wstring& text) override
    {
        // Stored before the base class runs the job, so the title is known even if the job fails.
        title = text;
        Mivo::Utils::Progress::Execute(text);
    }
    std::vector<int32_t> ranges;
    std::wstring title;
};

} // namespace

TEST_F(SceneCommands, MoveFlagLetsTheSelectionMoveAndRepaintsTheViews)
{
    EXPECT_FALSE(scene.IsTransformationEnabled());
    scene.SetMoveFlag(true);
    EXPECT_TRUE(scene.IsTransformationEnabled());
    EXPECT_EQ(observer.calls, (std::vector<int>{0}));
    scene.SetMoveFlag(false);
    EXPECT_FALSE(scene.IsTransformationEnabled());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SceneCommands, ShowAllMakesGroupsAndUngroupedObjectsVisibleInOneUndoStep)
{
    GeometryGroup* hiddenGroup = AddGroup(1, -1, false);
    // Hidden twice over: by its own flag and by its group.
    GeometryObject* member = AddObject(0x20001, 1, false, true);
    GeometryObject* hidden = AddObject(0x20002, -1, false, false);
    GeometryObject* shown = AddObject(0x20003, -1, true, false);

    scene.Visibility().ShowAllObjects();
    EXPECT_TRUE(hiddenGroup->GetParameters().visible);
    EXPECT_TRUE(member->GetVisibleFlag()); // the group shows its members
    EXPECT_TRUE(hidden->GetVisibleFlag());
    EXPECT_TRUE(shown->GetVisibleFlag());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_NE(std::find(observer.calls.begin(), observer.calls.end(), 15), observer.calls.end());

    HistoryManager::Instance().Undo();
    EXPECT_FALSE(hiddenGroup->GetParameters().visible);
    EXPECT_FALSE(member->GetVisibleFlag());
    EXPECT_FALSE(hidden->GetVisibleFlag());
    EXPECT_TRUE(shown->GetVisibleFlag());

    // Nothing hidden: no undo step, no modification, the views still refresh.
    HistoryManager::Instance().Clear();
    // The undo above hid everything again, so this call does real work and leaves the one step
    // counted below. The call after it is the one that finds nothing hidden.
    scene.Visibility().ShowAllObjects();
    observer.calls.clear();
    scene.Visibility().ShowAllObjects();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1); // the first call's step only
    EXPECT_EQ(std::find(observer.calls.begin(), observer.calls.end(), 15), observer.calls.end());
    EXPECT_EQ(observer.calls, (std::vector<int>{2, 0}));
}

TEST_F(SceneCommands, ExportWritesEveryVisibleObjectThroughItsPlacementAsOneStl)
{
    QTemporaryDir dir;
    // Visible box moved by 10 along x; a hidden tetrahedron; a tetrahedron in a hidden
    // group; a box in a visible group; a box whose group id names no group.
    GeometryObject* moved = AddObject(0x20001, -1, true, true, 2.0f);
    // Element 12 is the x translation. The box then covers 10 to 12 in x while its vertices still
    // say 0 to 2, so the export has to apply the matrix to get the extents checked below.
    moved->GetParameters().transform.m[12] = 10.0;
    AddObject(0x20002, -1, false, false);
    AddGroup(1, -1, false);
    AddObject(0x20003, 1, true, false);
    AddGroup(2, -1, true);
    // Nested in group 2, so the object in group 3 depends on a chain of two visible groups.
    AddGroup(3, 2, true);
    AddObject(0x20004, 3, true, true, 1.0f);
    AddObject(0x20005, 9, true, true, 1.0f);

    const std::vector<GeometryObject*> exported =
        Mivo::Geometry::GeometryJobExport::GetExportedObjects(scene);
    // The three boxes, with 12 faces each, make 36. A tetrahedron let through by mistake would
    // raise the triangle count to 40.
    EXPECT_EQ(exported.size(), 3u);

    const QString path = dir.filePath(QStringLiteral("visible.stl"));
    RecordingProgress progress;
    scene.SetProgress(&progress);
    // Building the scene may have notified the observer; from here on only the export can add
    // calls.
    observer.calls.clear();
    ASSERT_TRUE(scene.Files().ExportVisibleObjects(path.toStdWString()));
    EXPECT_EQ(progress.title, L"Exporting model...");
    EXPECT_EQ(progress.ranges, (std::vector<int32_t>{0})); // 36 faces: 36 / 1000
    EXPECT_TRUE(observer.calls.empty());                   // no notification

    const StlFile stl = ReadStl(path);
    EXPECT_EQ(stl.triangles, 36u);
    EXPECT_EQ(stl.size, 84 + 36 * 50);
    // The writer mirrors x; the moved box reaches from -12 to -10, the others from -1 to 0.
    EXPECT_FLOAT_EQ(stl.min[0], -12.0f);
    EXPECT_FLOAT_EQ(stl.max[0], 0.0f);
    // Only the moved box has size 2, and y is neither shifted nor mirrored.
    EXPECT_FLOAT_EQ(stl.max[1], 2.0f);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("visible.tmpsave"))));

    const int facets = AdmeshFacets(path);
    if (facets < 0) {
        SKIP_OR_FAIL("admesh not available");
    }
    EXPECT_EQ(facets, 36);
}

TEST_F(SceneCommands, ExportThatCannotWriteFailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    // A valid visible object, so that the first two failures come from the target path and not
    // from an empty scene.
    AddObject(0x20001, -1, true, true);
    // No folder: the job reports failure.
    EXPECT_FALSE(
        scene.Files().ExportVisibleObjects(dir.filePath(QStringLiteral("missing/out.stl")).toStdWString()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // No target at all.
    EXPECT_FALSE(scene.Files().ExportVisibleObjects(std::wstring()));

    // A face whose corner lies outside its object fails without touching the target.
    const QString path = dir.filePath(QStringLiteral("kept.stl"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    GeometryObject* broken = AddObject(0x20002, -1, true, false);
    // The tetrahedron has vertices 0 to 3, so 4 is the first index out of range. The sound box is
    // still visible too: one bad face is enough to fail the whole export.
    broken->GetFaces()[0].c = 4;
    EXPECT_FALSE(scene.Files().ExportVisibleObjects(path.toStdWString()));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
}

TEST_F(SceneCommands, PivotDragMovesOnlyThePivotAlongTheGrabbedArrowAsOneUndoStep)
{
    GeometryObject* object = AddObject(0x20001, -1, true, true, 2.0f);
    object->CalculateAxes();
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x20001;
    scene.SetMoveFlag(true);
    // The selection and the move switch are both needed before the scene offers the object as
    // manipulator.
    ASSERT_EQ(scene.GetManipulatorItem(), object);

    const Mivo::Math::Point before = object->GetManipulatorPivot();
    const Mivo::Math::Matrix matrix = object->GetParameters().transform;
    Mivo::Math::Vector axis = object->GetSagittalAxis();
    ASSERT_GT(axis.Length(), 0.0f);
    // With unit length, the dot product further down is directly the distance travelled along the
    // arrow.
    axis.Normalize();

    // Free drag first (no arrow grabbed): the pivot follows the whole drag.
    object->activeHandle = 0;
    const Mivo::Math::Matrix view;
    scene.Picking().MoveSelectionPivot(view, Mivo::Math::Point(0, 0, 0), Mivo::Math::Vector(1.0f, 2.0f, 3.0f),
                                       true);
    // The first call of a drag passes true, a continuing one false. The offsets add up: (1, 2, 3)
    // and (1, 0, 0) move the pivot by (2, 2, 3).
    scene.Picking().MoveSelectionPivot(view, Mivo::Math::Point(0, 0, 0), Mivo::Math::Vector(1.0f, 0.0f, 0.0f),
                                       false);
    // Closes the drag, so that both moves above end up in a single undo step.
    scene.Picking().FinishPivotMove();
    Mivo::Math::Point p = object->GetManipulatorPivot();
    EXPECT_NEAR(p.x, before.x + 2.0f, 1e-5);
    EXPECT_NEAR(p.y, before.y + 2.0f, 1e-5);
    EXPECT_NEAR(p.z, before.z + 3.0f, 1e-5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_FALSE(object->translating);

    // Along the sagittal arrow only the drag's part along it counts.
    object->activeHandle = Mivo::Geometry::ManipulatorSagittalAxis;
    const Mivo::Math::Point start = object->GetManipulatorPivot();
    const Mivo::Math::Vector drag(0.5f, -1.5f, 2.5f);
    scene.Picking().MoveSelectionPivot(view, Mivo::Math::Point(0, 0, 0), drag, true);
    scene.Picking().FinishPivotMove();
    // Projects the drag on the arrow. For an arrow along y this would be -1.5, and the pivot would
    // change in y alone.
    const float along = drag.x * axis.x + drag.y * axis.y + drag.z * axis.z;
    p = object->GetManipulatorPivot();
    EXPECT_NEAR(p.x, start.x + axis.x * along, 1e-5);
    EXPECT_NEAR(p.y, start.y + axis.y * along, 1e-5);
    EXPECT_NEAR(p.z, start.z + axis.z * along, 1e-5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    // The object itself never moved; two undos bring the pivot back.
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(object->GetParameters().transform.m[i], matrix.m[i]);
    // One undo for each finished drag, the arrow drag first.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    p = object->GetManipulatorPivot();
    EXPECT_NEAR(p.x, before.x, 1e-5);
    EXPECT_NEAR(p.y, before.y, 1e-5);
    EXPECT_NEAR(p.z, before.z, 1e-5);

    // Without the move switch there is no manipulator to drag.
    scene.SetMoveFlag(false);
    scene.Picking().MoveSelectionPivot(view, Mivo::Math::Point(0, 0, 0), Mivo::Math::Vector(1.0f, 0.0f, 0.0f),
                                       true);
    // The two undos already brought the count down to 0, so a refused drag must leave it there.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}
