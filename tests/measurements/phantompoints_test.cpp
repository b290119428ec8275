// The measurement points a phantom tooth brings with it: the bracket's reference and contact
// points and the width measurement, placed by the import of the tooth.
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtopointmeasurement.h"

#include "geometry/scenefiles.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Mivo::Brackets::Bracket;
using Mivo::Measurements::PointToPointMeasurement;

namespace {

const char* kTetrahedron = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nf 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\n";

int ToothIndex(int fdi)
{
    return (fdi / 10 - 1) * 8 + fdi % 10 - 1;
}

// The import's tooth value: the FDI number, with 256 on top for the lower jaw.
int ToothValue(int fdi)
{
    return fdi >= 31 ? fdi + 256 : fdi;
}

class PhantomPoints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        path = dir.filePath("tooth.obj").toStdWString();
        ASSERT_TRUE(TestUtil::WriteAll(QString::fromStdWString(path), kTetrahedron));
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    Bracket* AddBracketRecord(int fdi)
    {
        auto* bracket = new Bracket(&scene, ToothIndex(fdi), 0);
        Mivo::Brackets::ItemsOf(scene).brackets[ToothIndex(fdi)] = bracket;
        return bracket;
    }

    // Imports the tooth as one undo step.
    bool Import(int fdi, bool phantom)
    {
        auto* set = new Mivo::History::HistorySet();
        const bool ok = scene.Files().ImportGeometryObject(path, options, nullptr, ToothValue(fdi),
                                                           std::wstring(), set, phantom);
        Mivo::History::HistoryManager::Instance().AddSet(set);
        return ok;
    }

    PointToPointMeasurement* Width(int fdi)
    {
        return dynamic_cast<PointToPointMeasurement*>(
            Mivo::Measurements::PartOf(scene).GetToothMeasurement(ToothIndex(fdi)));
    }

    static double Length(const PointToPointMeasurement& m)
    {
        const Mivo::Math::Point d = m.data.points[0].point - m.data.points[1].point;
        return std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    }

    QTemporaryDir dir;
    std::wstring path;
    Mivo::Geometry::Importers::MeshImportSettings options;
    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(PhantomPoints, PhantomTeethArriveWithTheirWidthAndBracketPoints)
{
    const struct
    {
        int fdi;
        double width;
        int referencePoints;
    } cases[] = {{11, 8.389, 3}, {16, 9.909, 4}, {37, 9.047, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fdi);
        Bracket* bracket = AddBracketRecord(c.fdi);
        ASSERT_TRUE(Import(c.fdi, true));
        PointToPointMeasurement* width = Width(c.fdi);
        ASSERT_NE(width, nullptr);
        ASSERT_TRUE(width->data.pointSet[0] && width->data.pointSet[1]);
        EXPECT_NEAR(Length(*width), c.width, 1e-3);
        const int code = ToothValue(c.fdi) << 8;
        EXPECT_EQ(width->data.points[0].typeCode, code);
        EXPECT_EQ(width->data.points[0].faceIndex, 0u);
        // The bracket holds the two contacts as its tooth points and the reference points.
        EXPECT_EQ(bracket->GetToothObjectPoint(0).point, width->data.points[0].point);
        EXPECT_EQ(bracket->GetToothObjectPoint(1).point, width->data.points[1].point);
        int set = 0;
        for (unsigned i = 0; i < 4; ++i)
            set += bracket->GetSettings().IsPlanePointSet(i) ? 1 : 0;
        EXPECT_EQ(set, c.referencePoints);
        EXPECT_EQ(bracket->GetPlaneObjectPoint(0).typeCode, code);
    }
    // The first contact point of 11 as the table gives it.
    const Mivo::Math::Point first = Width(11)->data.points[0].point;
    EXPECT_FLOAT_EQ(first.x, 9.023f);
    EXPECT_FLOAT_EQ(first.y, -19.1457f);
    EXPECT_FLOAT_EQ(first.z, 3.7643f);

    // Undoing the import takes the points away again.
    Mivo::History::HistoryManager::Instance().Undo();
    EXPECT_FALSE(Width(37)->data.pointSet[0]);
    EXPECT_FALSE(
        Mivo::Brackets::ItemsOf(scene).GetToothBracket(ToothIndex(37))->GetSettings().IsPlanePointSet(0));
    EXPECT_TRUE(Width(16)->data.pointSet[0]);
}

TEST_F(PhantomPoints, EveryToothHasAPlausibleWidthWithTheDistalContactFirst)
{
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int n = 1; n <= 8; ++n) {
            const int fdi = quadrant * 10 + n;
            SCOPED_TRACE(fdi);
            Bracket* bracket = AddBracketRecord(fdi);
            ASSERT_TRUE(Import(fdi, true));
            const PointToPointMeasurement* width = Width(fdi);
            ASSERT_TRUE(width && width->data.pointSet[0] && width->data.pointSet[1]);
            EXPECT_GT(Length(*width), 4.5);
            EXPECT_LT(Length(*width), 12.0);
            // Round the arch from the incisors: the distal contact lies farther on.
            const Mivo::Math::Point front(0.0f, -30.0f, 0.0f);
            EXPECT_GT((width->data.points[0].point - front).Length(),
                      (width->data.points[1].point - front).Length());
            // Right side at positive x, upper crowns above the lower ones.
            const Mivo::Math::Point contact = width->data.points[0].point;
            EXPECT_EQ(contact.x > 0.0f, quadrant == 1 || quadrant == 4);
            if (quadrant <= 2)
                EXPECT_GT(contact.z, 0.0f);
            else
                EXPECT_LT(contact.z, 2.0f);
            EXPECT_EQ(bracket->GetSettings().IsPlanePointSet(3), n >= 4);
        }
}

TEST_F(PhantomPoints, ScannedTeethAndTeethWithoutBracketRecordGetNoPoints)
{
    // A scanned tooth 11 (code 0x0B00) with a bracket record: its mesh is not the phantom's.
    Bracket* bracket = AddBracketRecord(11);
    ASSERT_TRUE(Import(11, false));
    ASSERT_NE(scene.GetGeometryObjectOfType(0x0B00), nullptr);
    EXPECT_FALSE(bracket->GetSettings().IsPlanePointSet(0));
    EXPECT_FALSE(bracket->GetSettings().IsToothPointSet(0));
    EXPECT_FALSE(Width(11)->data.pointSet[0]);

    // A phantom tooth without a bracket record: nothing at all.
    ASSERT_TRUE(Import(21, true));
    EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).GetToothBracket(ToothIndex(21)), nullptr);
    EXPECT_FALSE(Width(21)->data.pointSet[0]);

    // Direct calls for codes that name no phantom tooth change nothing.
    for (int code : {0x0B00, 0x0A00, 0x1300, -5})
        EXPECT_EQ(Mivo::Measurements::PartOf(scene).SetPhantomMeasuremenst(code, nullptr), 0);
    EXPECT_FALSE(bracket->GetSettings().IsPlanePointSet(0));
}

} // namespace
