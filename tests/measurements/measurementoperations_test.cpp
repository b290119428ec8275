// The measurements panel's scene operations: removals with their undo, the two tool
// toggles, and the side section at an overjet measurement checked on the exported halves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/latticebox.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/segmentmeasurement.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

// Puts measurements, planes and guide lines straight into the lists of the scene's measurement
// part, runs one of the part's operations, then compares the lists, the selected index and the
// undo count. Filling the lists by hand records no history, so a step that shows up belongs to the
// operation. Undo is checked by comparing pointers: the same objects have to come back at their
// old places. The section test also exports the cut objects as STL and has python measure how far
// they reach in x.
GeometryObjectPoint PointWithCode(int code, float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.typeCode = code;
    return p;
}

// The scene is a member and so is built afresh for each test, while the history is one shared
// instance; it is cleared before and after a test so that expected undo counts can start from
// zero.
class MeasurementOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // Scene coordinates as the objects' own, so that the exported STL is in them too.
        scene.GetParameters().sceneMatrix = Mivo::Math::Matrix();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The order of the calls decides the index: the first box added is GetGeometryObjects()[0],
    // the second is [1].
    GeometryObject* AddBox(int code, float x0, float x1)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        MakeLatticeBox(object, x0, x1, -5, 5, -3, 3);
        scene.AppendGeometryObject(object);
        return object;
    }

    // An overjet made without a cut of its own: its record filled directly.
    M::OverjetMeasurement* AddOverjet(float x)
    {
        auto* m = new M::OverjetMeasurement(&scene, L"Overjet");
        m->data.points[0] = PointWithCode(0x0, x, 0, 0);
        m->data.pointSet[0] = true;
        Mivo::Measurements::PartOf(scene).measurements.push_back(m);
        // The new overjet becomes the current measurement, since the operations tested here act on
        // the selected index and take no argument.
        scene.GetParameters().selectedMeasurement =
            int32_t(Mivo::Measurements::PartOf(scene).measurements.size()) - 1;
        return m;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(MeasurementOperations, RemovingVisibleMeasurementsRecordsTheirPlacesAndUndoPutsThemBack)
{
    std::vector<M::Measurement*> made;
    for (int i = 0; i < 4; ++i) {
        auto* m = new M::PointToPointMeasurement(&scene, L"Point to point");
        // The flag setter is used because it records no undo step, which leaves the removal as the
        // only step counted below.
        m->SetVisibleFlag(i == 0 || i == 2);
        Mivo::Measurements::PartOf(scene).measurements.push_back(m);
        made.push_back(m);
    }
    // Index 3 is a hidden measurement that survives the removal and moves to index 1, yet the
    // selection is expected at 0: it is reset, not carried along with its item.
    scene.GetParameters().selectedMeasurement = 3;
    Mivo::Measurements::PartOf(scene).RemoveVisibleMeasurements();
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 2u);
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements[0], made[1]);
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements[1], made[3]);
    EXPECT_EQ(scene.GetParameters().selectedMeasurement, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    // Undo has to reinsert at places 0 and 2; appending the two at the end would give the order 1,
    // 3, 0, 2 and fail the loop.
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements[size_t(i)], made[size_t(i)]) << i;
    EXPECT_EQ(scene.GetParameters().selectedMeasurement, 3);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 2u);
}

TEST_F(MeasurementOperations, RemovingTheCurrentMeasurementPlaneAndVisibleGuideLines)
{
    auto* segment = new M::SegmentMeasurement(&scene, L"Segment");
    auto* overjet = AddOverjet(1.0f);
    // Goes in front of the overjet, which moves from index 0 to 1. The index AddOverjet selected
    // would now point at the segment, so it is set again.
    Mivo::Measurements::PartOf(scene).measurements.insert(
        Mivo::Measurements::PartOf(scene).measurements.begin(), segment);
    scene.GetParameters().selectedMeasurement = 1;
    Mivo::Measurements::PartOf(scene).RemoveCurrentMeasurement();
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 1u);
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements[0], segment);
    EXPECT_EQ(scene.GetParameters().selectedMeasurement, 0);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 2u);
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).measurements[1], overjet);
    EXPECT_EQ(scene.GetParameters().selectedMeasurement, 1);
    // An index beyond the list: nothing recorded.
    scene.GetParameters().selectedMeasurement = 7;
    const int steps = HistoryManager::Instance().GetUndoCount();
    Mivo::Measurements::PartOf(scene).RemoveCurrentMeasurement();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);

    auto* plane = new M::CustomPlane(&scene, L"Plane", Point(0, 0, 0), 2);
    Mivo::Measurements::PartOf(scene).planes.push_back(plane);
    scene.GetParameters().selectedPlane = 0;
    Mivo::Measurements::PartOf(scene).RemoveCurrentCustomPlane();
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).planes.empty());
    // The removed pointer must no longer be found, and after the undo the same pointer must be, so
    // the plane itself returns and not a copy.
    EXPECT_FALSE(Mivo::Measurements::PartOf(scene).HasCustomPlane(plane));
    HistoryManager::Instance().Undo();
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).planes.size(), 1u);
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).HasCustomPlane(plane));
    Mivo::Measurements::PartOf(scene).RemoveVisibleCustomPlanes();
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).planes.empty());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).planes.size(), 1u);

    auto* shown = new M::GuideLine(&scene, L"Line", Point(0, 0, 0));
    auto* hidden = new M::GuideLine(&scene, L"Line", Point(1, 0, 0));
    hidden->visible = false;
    Mivo::Measurements::PartOf(scene).guideLines = {shown, hidden};
    Mivo::Measurements::PartOf(scene).RemoveVisibleGuideLines();
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).guideLines.size(), 1u);
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).guideLines[0], hidden);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).guideLines.size(), 2u);
    // No visible line: the empty step is dropped.
    Mivo::Measurements::PartOf(scene).guideLines[0]->visible = false;
    // Relies on the undo having put the shown line back at index 0. With the other line hidden
    // from the start, none is left to remove; in the other order one would still be visible.
    const int before = HistoryManager::Instance().GetUndoCount();
    Mivo::Measurements::PartOf(scene).RemoveVisibleGuideLines();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before);
}

TEST_F(MeasurementOperations, ToolTogglesAreUndoSteps)
{
    Mivo::Measurements::PartOf(scene).ToggleSegmentAreaTool();
    EXPECT_EQ(scene.GetToolMode(), 9);
    Mivo::Measurements::PartOf(scene).ToggleSegmentAreaTool();
    EXPECT_EQ(scene.GetToolMode(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetToolMode(), 9);
    // The undo above left mode 9 on, so this switches from one tool straight to the other.
    Mivo::Measurements::PartOf(scene).ToggleGuideLineTool();
    EXPECT_EQ(scene.GetToolMode(), 22);
}

// Minimum and maximum scene x of the vertices of a binary STL (which holds x mirrored), read
// by python3.
void StlXRange(const std::string& path, const QTemporaryDir& dir, double& low, double& high)
{
    const std::string script = dir.filePath("xrange.py").toStdString();
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before python opens it. The records start at byte 84, after an 80-byte header and a 4-byte
    // count, and take 50 bytes each: 12 for the normal, 36 for three vertices, 2 for the
    // attribute. Negating x also swaps the ends: -12 to 0 in the file comes out as 0 to 12.
    std::ofstream(script) << R"(
import sys, numpy as np
data = open(sys.argv[1], 'rb').read()
count = int(np.frombuffer(data, dtype='<u4', count=1, offset=80)[0])
rec = np.dtype([('n', '<f4', 3), ('v', '<f4', (3, 3)), ('attr', '<u2')])
v = np.frombuffer(data, dtype=rec, count=count, offset=84)['v']
x = -v[:, :, 0].astype(np.float64)  # the export mirrors x
print(repr(float(x.min())), repr(float(x.max())))
)";
    const std::string output = dir.filePath("xrange.txt").toStdString();
    // A failed ASSERT returns from this function only, which is why it is void and hands its
    // results back through references.
    ASSERT_EQ(std::system(("/usr/bin/python3 " + script + " " + path + " > " + output).c_str()), 0);
    std::ifstream in(output);
    ASSERT_TRUE(in >> low >> high);
}

TEST_F(MeasurementOperations, SectionAtAnOverjetCutsWhatThePlaneReaches)
{
    QTemporaryDir dir;
    GeometryObject* across = AddBox(0x0, 0, 20);
    GeometryObject* beyond = AddBox(0x10000, 14, 30); // x = 12 misses it
    // An overjet whose first point is unset: nothing at all.
    auto* unset = AddOverjet(12.0f);
    unset->data.pointSet[0] = false;
    Mivo::Measurements::PartOf(scene).ShowMeasurementSection();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(scene.GetGeometryObjects()[0], across);

    AddOverjet(12.0f);
    Mivo::Measurements::PartOf(scene).ShowMeasurementSection();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    GeometryObject* half = scene.GetGeometryObjects()[0];
    ASSERT_NE(half, across);
    EXPECT_EQ(scene.GetGeometryObjects()[1], beyond);
    // The new object in slot 0 is one half. It keeps a pointer to the whole box, to which undo and
    // a later section go back, and gives the other half through GetAlternativeObject.
    EXPECT_EQ(half->GetUncutObject(), across);
    ASSERT_NE(half->GetAlternativeObject(), nullptr);
    // Both halves lie on one side of x = 12 each, and admesh reads them.
    double ranges[2][2];
    GeometryObject* halves[2] = {half, half->GetAlternativeObject()};
    for (int i = 0; i < 2; ++i) {
        const std::string path = dir.filePath(QString("half%1.stl").arg(i)).toStdString();
        ASSERT_TRUE(halves[i]->Export(std::wstring(path.begin(), path.end())));
        StlXRange(path, dir, ranges[i][0], ranges[i][1]);
        EXPECT_EQ(std::system(("admesh " + path + " > /dev/null 2>&1").c_str()), 0);
    }
    // Which half takes the scene's slot is left open; the maximum of half 0 decides it.
    const bool firstBelow = ranges[0][1] <= 12.0 + 1e-5;
    for (int i = 0; i < 2; ++i) {
        // With firstBelow true, i = 0 gives true and i = 1 gives false, so half 0 must end at 12
        // and half 1 start there; with firstBelow false the two swap.
        if ((i == 0) == firstBelow)
            EXPECT_LE(ranges[i][1], 12.0 + 1e-5) << i;
        else
            EXPECT_GE(ranges[i][0], 12.0 - 1e-5) << i;
    }

    // A second section at x = 5 first brings back the uncut box: its halves come from it.
    auto* second = new M::OverbiteMeasurement(&scene, L"Overbite");
    second->data.points[0] = PointWithCode(0x0, 5, 0, 0);
    second->data.pointSet[0] = true;
    Mivo::Measurements::PartOf(scene).measurements.push_back(second);
    scene.GetParameters().selectedMeasurement =
        int32_t(Mivo::Measurements::PartOf(scene).measurements.size()) - 1;
    Mivo::Measurements::PartOf(scene).ShowMeasurementSection();
    GeometryObject* again = scene.GetGeometryObjects()[0];
    // The pointer to the first box shows that the cut was made from the whole box and not from the
    // half left by the section at 12.
    EXPECT_EQ(again->GetUncutObject(), across);
    const std::string path = dir.filePath("again.stl").toStdString();
    ASSERT_TRUE(again->Export(std::wstring(path.begin(), path.end())));
    double low = 0, high = 0;
    StlXRange(path, dir, low, high);
    // Either half may be the one in the slot: 0 to 5 or 5 to 20. The 1e-5 allows for float
    // rounding.
    EXPECT_TRUE((high <= 5.0 + 1e-5 && low >= -1e-5) || (low >= 5.0 - 1e-5 && high <= 20.0 + 1e-5));
    // One undo each.
    HistoryManager::Instance().Undo();
    // One undo leads back to the half cut at 12, not to the whole box: the return to the uncut box
    // inside the second section is no step of its own.
    EXPECT_EQ(scene.GetGeometryObjects()[0], half);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjects()[0], across);
    // A point-to-point measurement as the current one: nothing.
    Mivo::Measurements::PartOf(scene).measurements.push_back(
        new M::PointToPointMeasurement(&scene, L"Point to point"));
    scene.GetParameters().selectedMeasurement =
        int32_t(Mivo::Measurements::PartOf(scene).measurements.size()) - 1;
    const int steps = HistoryManager::Instance().GetUndoCount();
    Mivo::Measurements::PartOf(scene).ShowMeasurementSection();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
}

} // namespace
