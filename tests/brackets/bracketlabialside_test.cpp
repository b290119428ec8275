// A labial library applied to every tooth of both generated jaws, imported as File > Import
// brings them and cut into teeth by the contour job, with the crowns left open by the cut
// or closed by its cones: every bracket sits on the outer face of its crown, on the surface.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketlibrarytoallteethjob.h"
#include "brackets/bracketscenepart.h"
#include "brackets/motion.h"
#include "brackets/motioncatalog.h"
#include "contours/jawcutfixture.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

namespace {

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

#if defined(VELUNDA_BRACKET_CATALOG_DIR)
// The build passes the directory in as a macro. Without it the pointer is null, and the tests
// check for that before they load anything.
const char* const kLabialSideCatalogDir = VELUNDA_BRACKET_CATALOG_DIR;
#else
const char* const kLabialSideCatalogDir = nullptr;
#endif
#if defined(VELUNDA_MOTION_CATALOG_DIR)
const char* const kLabialSideMotionDir = VELUNDA_MOTION_CATALOG_DIR;
#else
const char* const kLabialSideMotionDir = nullptr;
#endif

// The catalogue's library that offers a labial bracket for every position.
constexpr int kLabialLibrary = 1;

// The checks use their own arithmetic in double, so they do not lean on the vector operations of
// the code they test.
struct V3
{
    double x, y, z;
};
V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Add(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 Mul(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Of(const Point& p) { return {p.x, p.y, p.z}; }

// The point of triangle abc nearest to p (by the regions of the triangle's plane).
V3 NearestOnTriangle(V3 p, V3 a, V3 b, V3 c)
{
    // The dot products place p against the edges. Corners and edges are tested first, and only a
    // point whose foot lies inside the triangle reaches the last lines.
    const V3 ab = Sub(b, a), ac = Sub(c, a), ap = Sub(p, a);
    const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const V3 bp = Sub(p, b);
    const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const double vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab, so the quotient is the fraction of the way from a to b.
    // With a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 0), d1 is 4 and d3 is -12,
    // which gives 4 / 16 and the point (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return Add(a, Mul(ab, d1 / (d1 - d3)));
    const V3 cp = Sub(p, c);
    const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return Add(a, Mul(ac, d2 / (d2 - d6)));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return Add(b, Mul(Sub(c, b), (d4 - d3) / ((d4 - d3) + (d5 - d6))));
    // va, vb and vc are the weights of a, b and c up to a common factor; dividing by their sum
    // makes them add up to 1, so the weight of a need not be used.
    const double denom = 1.0 / (va + vb + vc);
    return Add(a, Add(Mul(ab, vb * denom), Mul(ac, vc * denom)));
}

// Tries every face and compares squared distances, with one root at the end. The result has no
// sign: a point 0.5 inside the crown and one 0.5 outside give the same value. A tooth without
// faces gives about 31623, which fails any check for closeness.
double SurfaceDistance(const GeometryObject& tooth, const Point& at)
{
    const V3 p = Of(at);
    double best = 1e9;
    for (uint32_t f = 0; f < tooth.GetFaceCount(); ++f) {
        const auto& face = tooth.GetFaces()[f];
        const V3 q = NearestOnTriangle(p, Of(tooth.GetVertices()[face.a].position),
                                       Of(tooth.GetVertices()[face.b].position),
                                       Of(tooth.GetVertices()[face.c].position));
        const V3 d = Sub(p, q);
        best = std::min(best, Dot(d, d));
    }
    return std::sqrt(best);
}

// The centre of the crown's corners, seen from above.
V3 CrownCentre(const GeometryObject& tooth)
{
    // This is the mean of the vertices, so finely meshed areas pull it towards them. The lower
    // bound of 1 on the divisor gives the origin for a mesh without vertices, not a division by
    // zero.
    V3 sum{0, 0, 0};
    for (uint32_t v = 0; v < tooth.GetVertexCount(); ++v)
        sum = Add(sum, Of(tooth.GetVertices()[v].position));
    return Mul(sum, 1.0 / std::max<uint32_t>(1, tooth.GetVertexCount()));
}

class BracketsOnCutJaws : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // A skip or a failed assertion in SetUp keeps the test body from running, so the body can
        // rely on a loaded catalogue. TearDown still runs.
        if (!kLabialSideCatalogDir) {
            SKIP_OR_FAIL("the brackets catalogue library is not built");
        }
        ASSERT_TRUE(Mivo::Brackets::LoadBracketCatalog(QString::fromUtf8(kLabialSideCatalogDir)));
        Mivo::History::HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        // Later tests in the process expect no catalogue installed.
        Mivo::Brackets::SetBracketCatalog(Mivo::Brackets::BracketCatalogFunctions());
    }
};

} // namespace

TEST_P(BracketsOnCutJaws, EveryBracketOfTheLabialLibrarySitsOnTheOuterFaceOfItsCrown)
{
    const bool closed = GetParam();
    TestUtil::SceneWithParts scene(nullptr);
    ContourTest::CutJaws jaws;
    if (!jaws.Load(scene, 60000)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    // The cut comes first: closing works on the crowns it leaves, and the teeth are fetched only
    // after both steps, so the list holds the crowns in the state under test.
    ASSERT_TRUE(jaws.Cut()) << QString::fromStdWString(jaws.error).toStdString();
    if (closed) {
        ASSERT_TRUE(jaws.Close()) << QString::fromStdWString(jaws.error).toStdString();
    }
    const std::vector<GeometryObject*> teeth = jaws.Teeth();
    ASSERT_EQ(teeth.size(), 28u);

    ASSERT_TRUE(Mivo::Brackets::PartOf(scene).ApplyBracketLibraryToAllTeeth(kLabialLibrary, true, true, true,
                                                                            nullptr));

    // The arch's outward direction at a crown: from the centre of its jaw's crowns towards the
    // crown, level.
    std::map<bool, V3> archCentre;
    std::map<bool, int> count;
    for (const GeometryObject* tooth : teeth) {
        const bool lower = Mivo::Geometry::GeometryObjectTypes::IsLowerJawObject(tooth->GetType());
        // A map entry that does not exist yet starts as zeros, so the first crown of each jaw
        // needs no special case.
        archCentre[lower] = Add(archCentre[lower], CrownCentre(*tooth));
        ++count[lower];
    }
    // Turns the sums into means. Each crown counts once, however many vertices it has.
    for (auto& entry : archCentre)
        entry.second = Mul(entry.second, 1.0 / count[entry.first]);

    for (const bool lowerJaw : {false, true}) {
        SCOPED_TRACE(::testing::Message() << (closed ? "closed" : "open") << " crowns, "
                                          << (lowerJaw ? "lower" : "upper") << " jaw");
        int checked = 0;
        for (const GeometryObject* tooth : teeth) {
            const int32_t code = tooth->GetType();
            if (Mivo::Geometry::GeometryObjectTypes::IsLowerJawObject(code) != lowerJaw)
                continue;
            ++checked;
            const Bracket* bracket = scene.GetBracketOfType(code);
            ASSERT_NE(bracket, nullptr) << "tooth " << (code >> 8);
            // A bracket that is not glued is reported and passed over, so one bad tooth does not
            // hide the results of the others. A missing bracket ends the test, since the pointer
            // is used right after.
            EXPECT_TRUE(bracket->IsUsed() && bracket->IsGlued()) << "tooth " << (code >> 8) << " not glued";
            if (!bracket->IsGlued())
                continue;
            const V3 centre = CrownCentre(*tooth);
            V3 outward = Sub(centre, archCentre[lowerJaw]);
            // Dropping the height leaves a level direction. A crown 20 to the side, 5 forward and
            // 3 above the arch centre gives (20, 5, 0), or about (0.97, 0.24, 0) at unit length.
            outward.z = 0;
            outward = Mul(outward, 1.0 / std::sqrt(Dot(outward, outward)));
            const Point base = bracket->GetSettings().GetBasePoint(1).point;
            // The two checks need each other: the first accepts any point on the outer half
            // however far away, the second any point near the surface, the inner face included.
            EXPECT_GT(Dot(Sub(Of(base), centre), outward), 0.0) << "tooth " << (code >> 8) << " bracket inside";
            EXPECT_LT(SurfaceDistance(*tooth, base), 1.0) << "tooth " << (code >> 8) << " bracket off the surface";
        }
        // Without this count the loop would also pass if no tooth matched the jaw.
        EXPECT_EQ(checked, 14);
    }
}

INSTANTIATE_TEST_SUITE_P(OpenAndClosedCrowns, BracketsOnCutJaws, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The parameter true means that the crowns are closed by the cones,
                             // and the suffix shows up in the test's name.
                             return info.param ? std::string("Closed") : std::string("Open");
                         });

// "Motion set 1" applied to the four first molars of the cut jaws (closed crowns, brackets of
// the labial library on every tooth): each appliance is glued with its head on the buccal
// face and its arm running forwards, its end nearer the canine of its quadrant than the head.
TEST(MotionOnCutJaws, EveryQuadrantGluesTheHeadBuccalWithTheArmTowardsTheCanine)
{
    if (!kLabialSideCatalogDir || !kLabialSideMotionDir) {
        SKIP_OR_FAIL("the catalogue libraries are not built");
    }
    // Later tests in the process expect no catalogue installed, whatever this one ends with.
    struct Uninstall {
        // A destructor also runs when an assertion or a skip returns early. The object is declared
        // before the scene and the jaws, so it is destroyed after them and the catalogues stay
        // installed while those are taken down.
        ~Uninstall()
        {
            Mivo::Brackets::SetBracketCatalog(Mivo::Brackets::BracketCatalogFunctions());
            Mivo::Brackets::SetMotionCatalog(Mivo::Brackets::MotionCatalogFunctions());
        }
    } uninstall;
    ASSERT_TRUE(Mivo::Brackets::LoadBracketCatalog(QString::fromUtf8(kLabialSideCatalogDir)));
    ASSERT_TRUE(Mivo::Brackets::LoadMotionCatalog(QString::fromUtf8(kLabialSideMotionDir)));
    Mivo::History::HistoryManager::Instance().Clear();
    TestUtil::SceneWithParts scene(nullptr);
    ContourTest::CutJaws jaws;
    if (!jaws.Load(scene, 60000)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    ASSERT_TRUE(jaws.Cut()) << QString::fromStdWString(jaws.error).toStdString();
    ASSERT_TRUE(jaws.Close()) << QString::fromStdWString(jaws.error).toStdString();
    ASSERT_TRUE(Mivo::Brackets::PartOf(scene).ApplyBracketLibraryToAllTeeth(kLabialLibrary, true, true, true,
                                                                            nullptr));
    // The appliances picked on the same four points as the molars' brackets.
    const int molars[4] = {5, 13, 21, 29}; // 16, 26, 36, 46
    for (int tooth : molars) {
        Bracket* bracket = Mivo::Brackets::PartOf(scene).GetToothBracketByIndex(tooth);
        ASSERT_NE(bracket, nullptr) << tooth;
        auto* appliance = new Mivo::Brackets::Motion(&scene, tooth, nullptr);
        // The appliance takes over the four picked points of the tooth's bracket, which is why the
        // bracket library has to be applied before this loop.
        for (unsigned k = 0; k < 4; ++k)
            appliance->GetSettings().RestoreToothPoint(k, bracket->GetSettings().GetToothObjectPoint(k), true);
        Mivo::Brackets::PartOf(scene).motions[tooth] = appliance;
    }
    // "Motion set 1" of the panel: the catalogue's first library.
    ASSERT_TRUE(Mivo::Brackets::PartOf(scene).ApplyMotionLibraryToAllTeeth(0, true, true, true, nullptr));

    const std::vector<GeometryObject*> teeth = jaws.Teeth();
    std::map<bool, V3> archCentre;
    std::map<bool, int> count;
    for (const GeometryObject* tooth : teeth) {
        const bool lower = Mivo::Geometry::GeometryObjectTypes::IsLowerJawObject(tooth->GetType());
        archCentre[lower] = Add(archCentre[lower], CrownCentre(*tooth));
        ++count[lower];
    }
    for (auto& entry : archCentre)
        entry.second = Mul(entry.second, 1.0 / count[entry.first]);

    for (int tooth : molars) {
        SCOPED_TRACE(::testing::Message() << "tooth index " << tooth);
        const Mivo::Brackets::Motion* appliance = Mivo::Brackets::PartOf(scene).GetMotionByIndex(tooth);
        ASSERT_NE(appliance, nullptr);
        EXPECT_TRUE(appliance->GetSettings().IsGlued());
        if (!appliance->GetSettings().IsGlued())
            continue;
        const GeometryObject* crown = scene.GetToothObject(tooth);
        // Each quadrant takes eight indices and the first molar is the sixth of them, so three
        // less is the canine: 5 gives 2 and 29 gives 26.
        const GeometryObject* canine = scene.GetToothObject(tooth - 3);
        ASSERT_TRUE(crown && canine);
        // Indices 0 to 15 are the upper jaw, so 5 and 13 use the upper arch centre, 21 and 29 the
        // lower one.
        const bool lower = tooth >= 16;
        const V3 centre = CrownCentre(*crown);
        V3 outward = Sub(centre, archCentre[lower]);
        outward.z = 0;
        outward = Mul(outward, 1.0 / std::sqrt(Dot(outward, outward)));

        const Mivo::Math::Matrix head = appliance->GetHeadMatrix();
        // The head matrix leads from the head's own frame to the model, so its image of the origin
        // is where the head sits.
        const V3 headAt = Of(Point(0, 0, 0).Transform(head));
        EXPECT_GT(Dot(Sub(headAt, centre), outward), 0.0) << "head on the inner side";
        // The arm turns within the head's frame. The later call acts on a point first, so a point
        // is turned about X, then about Z, and then placed by the head matrix; swapping the two
        // calls would give another direction when both angles are set.
        Mivo::Math::Matrix arm = head;
        arm.RotateZ(appliance->GetSettings().GetArmAngleZ());
        arm.RotateX(appliance->GetSettings().GetArmAngleX());
        const std::vector<Point> armPoints = appliance->GetArmCriticalPoints();
        ASSERT_FALSE(armPoints.empty());
        // The search starts at the head with distance 0, so any point away from it replaces this
        // value and the farthest one is left as the arm's end. Squared distances are enough for
        // the comparison.
        V3 armEnd = headAt;
        for (const Point& p : armPoints) {
            const V3 w = Of(p.Transform(arm));
            if (Dot(Sub(w, headAt), Sub(w, headAt)) > Dot(Sub(armEnd, headAt), Sub(armEnd, headAt)))
                armEnd = w;
        }
        const V3 canineAt = CrownCentre(*canine);
        const double armToCanine = std::sqrt(Dot(Sub(armEnd, canineAt), Sub(armEnd, canineAt)));
        const double headToCanine = std::sqrt(Dot(Sub(headAt, canineAt), Sub(headAt, canineAt)));
        // Both distances go to the same canine centre, so a shorter one for the arm's end means
        // that the arm leads towards the canine. No minimum gain is asked for.
        EXPECT_LT(armToCanine, headToCanine) << "the arm runs away from the canine";
    }
    Mivo::History::HistoryManager::Instance().Clear();
}
