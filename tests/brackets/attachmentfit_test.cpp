// Seating an attachment on a flat tooth face with a four-point stand-in shape, and
// re-gluing a tooth's bracket.
#include "brackets/attachmentcatalog.h"
#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketscenepart.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

constexpr int kTooth12 = 12 << 8;

// The critical points the stand-in catalogue answers, in the shape's coordinates (the base
// on x = 0, the tooth towards +x).
std::vector<std::array<float, 3>>& CriticalPoints()
{
    static std::vector<std::array<float, 3>> points;
    return points;
}

int FakeNOCP(int, int)
{
    return static_cast<int>(CriticalPoints().size());
}

void FakeCP(int, int, int i, float* x, float* y, float* z)
{
    const auto& p = CriticalPoints()[size_t(i)];
    *x = p[0];
    *y = p[1];
    *z = p[2];
}

// The front tooth box (-4, 10, -5)..(4, 18, 5) of the bracket tests, labial face y = 18;
// its bracket record puts the base cross 3 mm out, at y = 21, the tooth side at -y.
class FitScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        Mivo::Brackets::AttachmentCatalogFunctions functions;
        functions.A_GetNOCP = FakeNOCP;
        functions.A_GetCP = FakeCP;
        Mivo::Brackets::SetAttachmentCatalog(functions);
        CriticalPoints() = {{0.5f, -1, 0}, {1.0f, 1, 0}, {0.5f, 0, 1}, {0.5f, 0, -1}};

        tooth = BracketFixtures::MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5).release();
        tooth->SetTypeCode(kTooth12);
        tooth->SetGeometry(&scene);
        scene.AppendGeometryObject(tooth);
        auto* record = new Bracket(BracketFixtures::MakeFrontToothBracket());
        record->SetGeometry(&scene);
        Mivo::Brackets::PartOf(scene).brackets[1] = record;
        attachment = new GeometryObject(&scene, false);
        attachment->MakeAttachment(-kTooth12 - 1, tooth);
        scene.AppendGeometryObject(attachment);

        // What the placement alone gives: the reference for the steps after it.
        placed = *record;
        placed.CalculateSectionPosition(tooth, true, false);
        ASSERT_TRUE(placed.GetSettings().IsComplete());
    }
    void TearDown() override
    {
        Mivo::Brackets::SetAttachmentCatalog(Mivo::Brackets::AttachmentCatalogFunctions());
        Mivo::History::HistoryManager::Instance().Clear();
    }
    Bracket& Record() { return attachment->GetParameters().appliance; }
    Point BasePoint(const Bracket& b, unsigned i) const { return b.GetSettings().GetBasePoint(i).point; }
    // The critical point i where the record's base matrix puts it.
    Point Placed(int i)
    {
        return Point(CriticalPoints()[size_t(i)][0], CriticalPoints()[size_t(i)][1],
                     CriticalPoints()[size_t(i)][2])
            .Transform(Record().GetBaseMatrix());
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = nullptr;
    Bracket placed;
};

TEST_F(FitScene, NearestCriticalPointEndsOnTheFace)
{
    ASSERT_NEAR(BasePoint(placed, 1).y, 21.0f, 1e-4);
    Mivo::Brackets::PartOf(scene).FitAttachmentOnTooth(tooth, attachment, true, true, false);
    // The nearest critical point (1 mm into the tooth side) touched first and stays there
    // through both turns.
    EXPECT_NEAR(Placed(1).y, 18.0f, 1e-3);
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(Placed(i).y, 18.0f - 1e-3f) << i;
    EXPECT_EQ(attachment->GetMatrix(), Record().GetBaseMatrix());
    // Object point 3 one millimetre from object point 1; the stored points follow.
    const auto& s = Record().GetSettings();
    EXPECT_NEAR((s.GetObjectPoint(3).point - s.GetObjectPoint(1).point).Length(), 1.0f, 1e-4);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(s.GetPlanePoint(i), s.GetObjectPoint(i).point);
}

TEST_F(FitScene, NoTurnOnlyPushesAlongTheNormal)
{
    Mivo::Brackets::PartOf(scene).FitAttachmentOnTooth(tooth, attachment, true, false, true);
    for (unsigned i = 0; i < 4; ++i) {
        const Point expected = BasePoint(placed, i);
        const Point got = BasePoint(Record(), i);
        EXPECT_NEAR(got.x, expected.x, 1e-4);
        EXPECT_NEAR(got.y, expected.y - 2.0f, 1e-4);
        EXPECT_NEAR(got.z, expected.z, 1e-4);
    }
    EXPECT_NEAR(Placed(1).y, 18.0f, 1e-3);
    // The matrix is left for the caller.
    EXPECT_EQ(attachment->GetMatrix(), Matrix());
}

TEST_F(FitScene, ShapeThatMissesTheToothStaysWhereThePlacementPutIt)
{
    CriticalPoints() = {{0.5f, 100, 0}, {1.0f, 101, 0}, {0.5f, 100, 1}, {0.5f, 100, -1}};
    Mivo::Brackets::PartOf(scene).FitAttachmentOnTooth(tooth, attachment, true, true, false);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(BasePoint(Record(), i), BasePoint(placed, i)) << i;
    EXPECT_EQ(attachment->GetMatrix(), Matrix());

    // Without the tooth's record, or without a tooth, nothing happens at all.
    Record().GetSettings().SetBracketNr(7);
    Mivo::Brackets::PartOf(scene).FitAttachmentOnTooth(nullptr, attachment, true, true, false);
    delete Mivo::Brackets::PartOf(scene).brackets[1];
    Mivo::Brackets::PartOf(scene).brackets.erase(1);
    Mivo::Brackets::PartOf(scene).FitAttachmentOnTooth(tooth, attachment, true, true, false);
    EXPECT_EQ(Record().GetSettings().GetBracketNr(), 7);
}

TEST_F(FitScene, RepositionBracketNeedsAVisibleToothWithABracket)
{
    TestSupport::RecordingGeometryObserver observer;
    scene.AddObserver(&observer);
    Bracket* bracket = Mivo::Brackets::PartOf(scene).brackets[1];
    const Bracket before = *bracket;

    tooth->GetParameters().visible = false;
    Mivo::Brackets::PartOf(scene).RepositionBracket(1, 2.0, 0);
    EXPECT_EQ(BasePoint(*bracket, 0), BasePoint(before, 0));
    EXPECT_EQ(bracket->GetSettings().GetEdgeDistance(), before.GetSettings().GetEdgeDistance());
    EXPECT_EQ(observer.calls, (std::vector<int>{2, 0, 15}));

    // A tooth without bracket: no entry is added.
    GeometryObject* other = BracketFixtures::MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 1).release();
    other->SetTypeCode(11 << 8);
    other->SetGeometry(&scene);
    scene.AppendGeometryObject(other);
    const int count = Mivo::Brackets::PartOf(scene).GetBracketCount();
    Mivo::Brackets::PartOf(scene).RepositionBracket(0, 2.0, 0);
    EXPECT_EQ(Mivo::Brackets::PartOf(scene).GetBracketCount(), count);
    EXPECT_EQ(Mivo::Brackets::PartOf(scene).brackets.count(0), 0u);
}

} // namespace
