// The check that a refined bracket's manual values keep its base out of the tooth.
#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <memory>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/vector.h"
#include "support/testutil.h"

using BracketFixtures::Catalogue;
using BracketFixtures::MakeBox;
using Mivo::Brackets::Bracket;
using Mivo::Brackets::BracketSettings;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

std::vector<Point> BasePoints(const Bracket& b)
{
    std::vector<Point> points;
    for (unsigned j = 0; j < 4; ++j)
        points.push_back(b.GetSettings().GetBasePoint(j).point);
    return points;
}

std::vector<Point> FramePoints(const Bracket& b)
{
    std::vector<Point> points;
    for (unsigned j = 0; j < 3; ++j)
        points.push_back(b.GetSettings().GetAxisFramePoint(j));
    return points;
}

void ExpectSamePoints(const std::vector<Point>& a, const std::vector<Point>& b, float tolerance)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t j = 0; j < a.size(); ++j) {
        EXPECT_NEAR(a[j].x, b[j].x, tolerance) << j;
        EXPECT_NEAR(a[j].y, b[j].y, tolerance) << j;
        EXPECT_NEAR(a[j].z, b[j].z, tolerance) << j;
    }
}

Vector BasePlaneNormal(const Bracket& b)
{
    const auto& s = b.GetSettings();
    Mivo::Math::Plane plane;
    Mivo::Math::SetPlaneFromPoints(plane, s.GetBasePoint(3).point, s.GetBasePoint(1).point,
                                   s.GetBasePoint(0).point);
    return Vector(plane.normal);
}

// The front tooth box of the gluing tests (labial face y = 18) with a bracket glued on it
// by the contact search, then switched to refined placement with some manual values.
class RefinedCheck : public BracketFixtures::WithFakeCatalogue
{
protected:
    void SetUp() override
    {
        WithFakeCatalogue::SetUp();
        tooth = MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5);
        Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1), Point(0, -1, -1)};
        bracket = BracketFixtures::MakeFrontToothBracket();
        bracket.GlueBracket(tooth.get(), false);
        ASSERT_TRUE(bracket.GetSettings().IsGlued());
        BracketSettings& s = bracket.GetSettings();
        s.SetRefined(true);
        s.SetAngulation(4.0f);
        s.SetValueAroundSagittal(2.0f);
        s.SetValueAroundAxial(-3.0f);
        s.SetOffset(0.3f);
        s.SetSecondOffset(0.2f);
        s.SetThirdOffset(-0.1f);
    }

    // A library point that the bracket's new base matrix puts `outside` millimetres out
    // from the labial face along the base normal (negative: inside the tooth).
    Point ContactAtDistance(float outside, float sideways = 0.0f)
    {
        Catalogue().contacts.clear();
        EXPECT_TRUE(bracket.ApplyRefinedValues(tooth.get()));
        const Matrix base = bracket.GetBaseMatrix();
        Matrix inverse = base;
        EXPECT_TRUE(inverse.Invert());
        const Vector n = BasePlaneNormal(bracket);
        Point q = Point(0, 0, 0).Transform(base);
        q.x += sideways;
        // Along the normal onto the face y = 18, then back out.
        const Point onFace = q + n * ((18.0f - q.y) / n.y);
        return (onFace - n * outside).Transform(inverse);
    }

    std::unique_ptr<GeometryObject> tooth;
    Bracket bracket;
};

TEST_F(RefinedCheck, ANotRefinedBracketAnswersFalseAndKeepsItsBase)
{
    bracket.GetSettings().SetRefined(false);
    const std::vector<Point> before = BasePoints(bracket);
    EXPECT_FALSE(bracket.ApplyRefinedValues(tooth.get()));
    EXPECT_FALSE(bracket.ApplyRefinedValues(nullptr));
    ExpectSamePoints(BasePoints(bracket), before, 0.0f);
}

TEST_F(RefinedCheck, WritesTheBaseOfTheRefinedGluingAndLeavesFrameAndGluedFlag)
{
    for (bool lingual : {false, true}) {
        SCOPED_TRACE(lingual);
        Catalogue().torque = 12.0f;
        Catalogue().lingual = lingual;
        Bracket glued = bracket;
        glued.GlueBracket(nullptr, false);

        bracket.GetSettings().SetGlued(false);
        const std::vector<Point> frame = FramePoints(bracket);
        bracket.ApplyRefinedValues(tooth.get());
        ExpectSamePoints(BasePoints(bracket), BasePoints(glued), 1e-6f);
        ExpectSamePoints(FramePoints(bracket), frame, 0.0f);
        EXPECT_FALSE(bracket.GetSettings().GetGluedFlag());
        bracket.GetSettings().SetGlued(true);
        bracket.ApplyRefinedValues(tooth.get());
        EXPECT_TRUE(bracket.GetSettings().GetGluedFlag());
    }
    // A lingual library turns the torque the other way: the same base as the opposite
    // torque of a labial one.
    Catalogue().lingual = true;
    Catalogue().torque = 12.0f;
    bracket.ApplyRefinedValues(nullptr);
    const std::vector<Point> lingual = BasePoints(bracket);
    Catalogue().lingual = false;
    Catalogue().torque = -12.0f;
    bracket.ApplyRefinedValues(nullptr);
    ExpectSamePoints(BasePoints(bracket), lingual, 1e-6f);
    Catalogue().torque = 12.0f;
    bracket.ApplyRefinedValues(nullptr);
    EXPECT_GT(BasePoints(bracket)[3].DistanceTo(lingual[3]), 0.05f);
    // The bracket's own flag does the same without asking the library.
    bracket.SetLingual(true);
    bracket.ApplyRefinedValues(nullptr);
    ExpectSamePoints(BasePoints(bracket), lingual, 1e-6f);
}

TEST_F(RefinedCheck, AnItemWithoutContactPointsPassesAfterWritingTheBase)
{
    Catalogue().contacts.clear();
    bracket.GetSettings().SetAngulation(15.0f);
    const std::vector<Point> before = BasePoints(bracket);
    EXPECT_TRUE(bracket.ApplyRefinedValues(tooth.get()));
    EXPECT_GT(BasePoints(bracket)[3].DistanceTo(before[3]), 0.05f);
}

TEST_F(RefinedCheck, ContactPointsCloserThanAHundredthToTheSurfaceReject)
{
    const struct
    {
        float outside;
        float sideways;
        bool passes;
    } cases[] = {
        {0.02f, 0.0f, true}, {0.005f, 0.0f, false}, {-0.3f, 0.0f, false},
        {1.0f, 0.0f, true},  {0.005f, 30.0f, true}, // its line meets no near face
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outside << " " << c.sideways);
        const Point far = ContactAtDistance(1.0f);
        const Point tested = ContactAtDistance(c.outside, c.sideways);
        Catalogue().contacts = {far, tested, far};
        EXPECT_EQ(bracket.ApplyRefinedValues(tooth.get()), c.passes);
        // Without a tooth no point is tested; the base is written all the same.
        const std::vector<Point> written = BasePoints(bracket);
        bracket.GetSettings().SetBasePoint(0, BracketFixtures::Picked(0, 0, 0));
        EXPECT_TRUE(bracket.ApplyRefinedValues(nullptr));
        ExpectSamePoints(BasePoints(bracket), written, 0.0f);
    }
}

} // namespace

namespace {

#if defined(VELUNDA_BRACKET_CATALOG_DIR)
const char* const kRealCatalogDir = VELUNDA_BRACKET_CATALOG_DIR;
#else
const char* const kRealCatalogDir = nullptr;
#endif

// A bracket of the catalogue library glued on the front tooth box and then dragged along
// the base normal by the refined offset: kept while its contact points stay outside.
TEST(RefinedCheckWithTheCatalogue, AnOffsetIntoTheToothIsRefusedAndOneOutwardsKept)
{
    if (!kRealCatalogDir) {
        SKIP_OR_FAIL("the catalogue library is not part of this build");
    }
    ASSERT_TRUE(Mivo::Brackets::LoadBracketCatalog(QString::fromUtf8(kRealCatalogDir)));
    const int library = Mivo::Brackets::GetLibraryID(0);
    const std::unique_ptr<GeometryObject> tooth = MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5);
    Bracket bracket = BracketFixtures::MakeFrontToothBracket();
    bracket.GetSettings().SetLibraryID(library);
    ASSERT_GT(Mivo::Brackets::GetNOCP(library, bracket.GetBracketNr(), 0), 3);
    bracket.GlueBracket(tooth.get(), false);
    ASSERT_TRUE(bracket.GetSettings().IsGlued());
    bracket.GetSettings().SetRefined(true);

    for (float offset : {0.5f, -0.5f}) {
        SCOPED_TRACE(offset);
        bracket.GetSettings().SetOffset(0.0f);
        bracket.ApplyRefinedValues(tooth.get());
        const float resting = BasePoints(bracket)[1].y;
        bracket.GetSettings().SetOffset(offset);
        const bool kept = bracket.ApplyRefinedValues(tooth.get());
        // The labial face is y = 18: moving to larger y moves away from the tooth.
        const bool outwards = BasePoints(bracket)[1].y > resting;
        EXPECT_EQ(kept, outwards);
        EXPECT_NEAR(std::fabs(BasePoints(bracket)[1].y - resting), 0.5f, 0.1f);
    }
    Mivo::Brackets::SetBracketCatalog(Mivo::Brackets::BracketCatalogFunctions());
    BracketSettings::ForgetLastUsedLibraryID();
}

} // namespace
