// The arch's sum of tooth widths (GetTeethWidthsSum) from real width measurements: teeth
// 11-17 and 21-27 as moved boxes, each width made by the scene from two points picked on
// the tooth's contact faces, and the sum recomputed apart by a python3 script from the
// matrices and the picked points.
#include "arches/arch.h"
#include "arches/archmaxilla.h"
#include "arches/contactpicks.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
namespace M = Mivo::Measurements;

namespace {

// Each tooth goes through the same path: box, placement, two picks that complete the scene's
// measurement, then one "T" line in the input file. A closing "S" line carries the arch's sum, and
// the script's three printed numbers decide the test.
TEST(ArchToothWidths, SumOfWidthsPickedOnContactFacesMatchesAnIndependentRecompute)
{
    // The history is a process-wide singleton. Clearing it here also covers an earlier test that
    // left through a failed ASSERT before its own cleanup.
    HistoryManager::Instance().Clear();
    TestUtil::SceneWithParts scene(nullptr);
    scene.analysisTabVisible = 1;
    // The fixed seed repeats the same draws, so an extra call to unit shifts the geometry of
    // everything after it.
    std::mt19937 random(1215);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);

    const std::string dir = ::testing::TempDir();
    const std::string input = dir + "/arch_tooth_widths_in.txt";
    const std::string output = dir + "/arch_tooth_widths_out.txt";
    std::ofstream out(input);
    // Nine significant digits are enough to bring a float back unchanged from text.
    out.precision(9);

    // 11-17 are indices 0-6, 21-27 indices 8-14; each tooth gets its own place and tip.
    const int indices[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
    float x = -120.0f;
    for (int index : indices) {
        auto* tooth = new GeometryObject(&scene, false);
        tooth->SetTypeCode(Mivo::Geometry::Geometry::GetToothTypeCode(index));
        // Widths run from 6 to 11. With centres 16 apart, neighbouring boxes keep a gap of at
        // least 5.
        const float width = 6.0f + 2.5f * (unit(random) + 1.0f);
        ASSERT_TRUE(ContactPicks::MakeToothBox(tooth, width, 7.0f, 9.0f));
        Matrix matrix;
        const float y = 4.0f * unit(random);
        const float z = 3.0f * unit(random);
        matrix.Translate(x, y, z);
        matrix.RotateX(25.0f * unit(random));
        tooth->SetMatrix(matrix);
        scene.AppendGeometryObject(tooth);
        x += 16.0f;

        // The two contact points, each off the tooth's centre line by its own amount.
        GeometryObjectPoint picked[2];
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE("tooth index " + std::to_string(index) + (side == 0 ? " mesial" : " distal"));
            // The offsets reach at most sqrt(2² + 2.5²) = 3.2 from the centre line, less than the
            // box's smaller half size of 3.5, so the ray meets the face whatever the tip.
            ASSERT_TRUE(ContactPicks::PickContact(scene, index, side == 0, y + 2.0f * unit(random),
                                                  z + 2.5f * unit(random), &picked[side]));
            EXPECT_EQ(picked[side].typeCode, tooth->GetType());
            // Picked points are in the tooth's own coordinates, which is why the script must apply
            // the matrix before measuring.
            EXPECT_NEAR(picked[side].point.x, side == 0 ? width * 0.5f : -width * 0.5f, 1e-4)
                << "not on the contact face";
        }
        auto* measured = dynamic_cast<M::PointToPointMeasurement*>(
            Mivo::Measurements::ItemsOf(scene).toothMeasurements[index]);
        ASSERT_NE(measured, nullptr) << index;
        ASSERT_TRUE(measured->IsComplete()) << index;
        // The faces lie a full width apart along x, so any y or z difference lengthens the
        // distance: width 8 with a y difference of 3 gives 8.54.
        EXPECT_GT(measured->GetValue(), width) << "the points are off the centre line";

        out << "T " << index;
        for (int i = 0; i < 16; ++i)
            out << ' ' << scene.Picking().GetGeometryObjectMatrix(tooth->GetType())[i];
        for (const GeometryObjectPoint& p : picked)
            out << ' ' << p.point.x << ' ' << p.point.y << ' ' << p.point.z;
        // The width lands in field 24, after the tag, index, 16 matrix values and 6 coordinates;
        // the script reads by these positions.
        out << ' ' << measured->GetValue() << '\n';
    }
    const float sum = scene.GetArchMaxilla()->GetTeethWidthsSum();
    out << "S " << sum << '\n';
    // Closing flushes the buffer, so python sees the complete file.
    out.close();

    // Each width rounds to hundredths before it is added, as the arch does.
    const std::string script = R"(
import sys, numpy as np
worst, total, reported = 0.0, 0, None
for line in open(sys.argv[1]):
    f = line.split()
    if f[0] == 'S':
        reported = float(f[1])
        continue
    m = np.array([float(v) for v in f[2:18]]).reshape(4, 4).T
    w = []
    for k in range(2):
        h = m @ np.array([float(f[18 + 3*k]), float(f[19 + 3*k]), float(f[20 + 3*k]), 1.0])
        w.append(h[:3] / h[3])
    d = np.linalg.norm(w[0] - w[1])
    worst = max(worst, abs(d - float(f[24])))
    total += int(d * 100.0 + 0.5)
print(worst, abs(total * 0.01 - reported), total * 0.01)
)";
    const std::string scriptPath = dir + "/arch_tooth_widths.py";
    // The temporary stream closes at the end of this statement, before the command runs.
    std::ofstream(scriptPath) << script;
    const std::string command = "/usr/bin/python3 " + scriptPath + " " + input + " > " + output;
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream result(output);
    double worstWidth = 1.0, sumError = 1.0, expected = 0.0;
    ASSERT_TRUE(result >> worstWidth >> sumError >> expected);
    EXPECT_LT(worstWidth, 1e-4);
    // Rounding matters at this tolerance: 14 widths, each off by up to 0.005, could shift the sum
    // by 0.07.
    EXPECT_LT(sumError, 1e-4) << "expected " << expected << ", the arch says " << sum;
    EXPECT_GT(sum, 14 * 6.0f);
    HistoryManager::Instance().Clear();
}

} // namespace
