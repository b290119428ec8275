// The motion appliance object: construction, tests, the head frame and mesh, the setters
// and their undo records.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "motionfixtures.h"

#include "brackets/bracketsettings.h"
#include "geometry/geometry_recordingobserver.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/vector.h"

namespace {

using namespace MotionFixtures;
using Mivo::Brackets::BracketSettings;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Vector;

// The last used library is static and shared by all settings objects. A bracket chooser sets it to
// 7, and neither constructing an appliance nor applying library 3 to it may change that.
TEST(MotionObject, NewApplianceHasTheCatalogueDefaultsAndLeavesTheLastLibraryAlone)
{
    BracketSettings chooser;
    chooser.SetLibraryID(7);
    Motion motion(nullptr, 13, nullptr);
    // A reference, so the check after ApplyLibrary sees the new library without fetching the
    // settings again.
    const BracketSettings& s = motion.GetSettings();
    EXPECT_EQ(s.GetToothIndex(), 13);
    EXPECT_EQ(s.GetLibraryID(), 0);
    EXPECT_EQ(s.GetBracketNr(), 0);
    EXPECT_EQ(s.GetMotionVariant(), 0);
    EXPECT_TRUE(s.IsRightSide());
    EXPECT_TRUE(s.IsUpperJaw());
    EXPECT_EQ(s.GetArmAngleZ(), 30.0f);
    EXPECT_EQ(s.GetArmAngleX(), 0.0f);
    EXPECT_EQ(motion.HeadMesh, nullptr);
    EXPECT_FALSE(motion.SectionComputed);
    EXPECT_TRUE(motion.SectionChain.empty());
    EXPECT_EQ(BracketSettings::GetLastUsedLibraryID(), 7);

    // Applying a motion library does not hand it to the brackets either.
    motion.ApplyLibrary(13, 3, 20, 0, false, true, nullptr);
    EXPECT_EQ(s.GetLibraryID(), 3);
    EXPECT_EQ(BracketSettings::GetLastUsedLibraryID(), 7);
    // Cleared so that the 7 does not reach later tests in the same process.
    BracketSettings::ForgetLastUsedLibraryID();
}

// The cases are the first and last index of each quadrant: 0 to 7 upper right, 8 to 15 upper left,
// 16 to 23 lower left, 24 to 31 lower right. The right side is therefore the first and the last
// group, not one half of the range.
TEST(MotionObject, JawAndSideFollowTheToothIndex)
{
    struct Case
    {
        int tooth;
        bool lower;
        bool right;
    };
    const Case cases[] = {{0, false, true},  {7, false, true},  {8, false, false}, {15, false, false},
                          {16, true, false}, {23, true, false}, {24, true, true},  {31, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tooth);
        Motion motion(nullptr, c.tooth, nullptr);
        EXPECT_EQ(motion.IsLowerJaw(), c.lower);
        EXPECT_EQ(motion.IsRightSide(), c.right);
    }
}

TEST(MotionObject, HeadFrameIsOrthonormalWithItsOriginBetweenBasePointsZeroAndTwo)
{
    Motion motion(nullptr, kMolar, nullptr);
    // Base points are written straight into the settings, so the frame can be checked without a
    // catalogue or a tooth.
    BracketSettings& s = motion.GetSettings();
    // A skewed frame: the axes come out orthonormal whatever the lengths.
    s.SetBasePoint(0, Picked(3, -2, 1));
    s.SetBasePoint(1, Picked(1, 0, 1));
    s.SetBasePoint(2, Picked(-1, 2, 1));
    s.SetBasePoint(3, Picked(1, 0, -1.5f));
    // The axes stand in elements 0 to 2, 4 to 6 and 8 to 10, and the origin is what the zero point
    // transforms to. The midpoint of (3, -2, 1) and (-1, 2, 1) is (1, 0, 1), as expected below.
    const Matrix m = motion.GetHeadMatrix();
    const Vector x(static_cast<float>(m[0]), static_cast<float>(m[1]), static_cast<float>(m[2]));
    const Vector y(static_cast<float>(m[4]), static_cast<float>(m[5]), static_cast<float>(m[6]));
    const Vector z(static_cast<float>(m[8]), static_cast<float>(m[9]), static_cast<float>(m[10]));
    EXPECT_NEAR(x.Length(), 1.0, 1e-6);
    EXPECT_NEAR(y.Length(), 1.0, 1e-6);
    EXPECT_NEAR(z.Length(), 1.0, 1e-6);
    EXPECT_NEAR(x.DotProduct(y), 0.0, 1e-6);
    EXPECT_NEAR(y.DotProduct(z), 0.0, 1e-6);
    EXPECT_NEAR(x.DotProduct(z), 0.0, 1e-6);
    // y along base point 1 - base point 2, z along base point 1 - base point 3.
    EXPECT_NEAR(y.DotProduct(Vector(1, -1, 0)) / std::sqrt(2.0), 1.0, 1e-6);
    // Base point 1 minus base point 3 is (0, 0, 2.5), which normalises to (0, 0, 1); a flipped
    // axis would give -1 and fail.
    EXPECT_NEAR(z.z, 1.0, 1e-6);
    const Point origin = Point(0, 0, 0).Transform(m);
    EXPECT_NEAR(origin.x, 1.0f, 1e-6f);
    EXPECT_NEAR(origin.y, 0.0f, 1e-6f);
    EXPECT_NEAR(origin.z, 1.0f, 1e-6f);
}

// The base fixture is set up first and torn down last, so the history is cleared while the base
// fixture is still in place.
class MotionWithCatalogue : public WithMotionCatalogue
{
protected:
    void SetUp() override
    {
        WithMotionCatalogue::SetUp();
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        WithMotionCatalogue::TearDown();
    }
};

TEST_F(MotionWithCatalogue, HeadMeshAndCatalogueTextsComeFromTheSelection)
{
    Motion motion(nullptr, kMolar, nullptr);
    motion.ApplyLibrary(kMolar, 0, 20, 0, true, true, nullptr);
    EXPECT_STREQ(motion.GetCatalogNr(), "VMA-UR-20");
    ASSERT_NE(motion.GetCatalogInfo(), nullptr);
    Matrix shift;
    // The matrix moves the head by 10 along x. Since the unshifted head reaches no lower than x =
    // -2, each vertex must come out at 8 or more, less a small tolerance.
    shift.Translate(10, 0, 0);
    // The caller owns the mesh that BuildHeadMesh returns.
    std::unique_ptr<GeometryObject> head(motion.BuildHeadMesh(shift));
    ASSERT_TRUE(head);
    EXPECT_GT(head->GetFaceCount(), 0u);
    for (uint32_t i = 0; i < head->GetVertexCount(); ++i)
        EXPECT_GE(head->GetVertices()[i].position.x, 10.0f - 2.0f - 1e-5f);
    // A length the catalogue does not offer has no head.
    motion.GetSettings().SetBracketNr(40);
    EXPECT_EQ(motion.BuildHeadMesh(shift), nullptr);
    EXPECT_EQ(motion.GetCatalogNr(), nullptr);
}

TEST_F(MotionWithCatalogue, SettersNotifyAndRecordNothing)
{
    // Declared before the scene and therefore destroyed after it, so the scene never holds a
    // pointer to a dead observer.
    TestSupport::RecordingGeometryObserver observer;
    MolarScene m;
    m.scene.AddObserver(&observer);
    Motion& motion = *m.motion;
    motion.ApplyLibrary(kMolar, 0, 20, 0, true, true, m.tooth);
    ASSERT_TRUE(motion.GetSettings().IsGlued());
    // Applying the library sends notifications of its own; they are dropped here so that each list
    // below belongs to one setter. The lists are compared in order, not just by content.
    observer.calls.clear();

    motion.SetAccepted(true);
    const BracketSettings& s = motion.GetSettings();
    EXPECT_TRUE(s.GetAccept());
    EXPECT_FALSE(s.GetXAxis() || s.GetYAxis() || s.GetZAxis() || s.GetArmHandle());
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2, 15}));
    // Switched on by hand after accepting, to show that withdrawing acceptance brings back the
    // axes and the arm handle and leaves this handle as it was.
    motion.GetSettings().SetSagittalHandle(true);
    motion.SetAccepted(false);
    EXPECT_TRUE(s.GetXAxis() && s.GetYAxis() && s.GetZAxis() && s.GetArmHandle());
    EXPECT_TRUE(s.GetSagittalHandle());

    observer.calls.clear();
    // The last argument decides about notification: with false the flag changes silently, with
    // true the observer is called.
    motion.SetUse(false, nullptr, false);
    EXPECT_FALSE(s.GetUseBracket());
    EXPECT_TRUE(observer.calls.empty());
    motion.SetUse(true, nullptr, true);
    EXPECT_TRUE(s.GetUseBracket());
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 1, 2}));

    observer.calls.clear();
    motion.SetYAxisShown(false);
    EXPECT_FALSE(s.GetYAxis());
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2}));

    // Reset puts the appliance back and hands an empty set to the history: the undo and
    // redo lists stay as they were.
    motion.GetSettings().SetAngulation(40.0f);
    motion.GetSettings().SetVerticalPosition(0.2f);
    motion.SetAccepted(true);
    observer.calls.clear();
    motion.Reset(m.tooth);
    EXPECT_FALSE(s.GetAccept());
    EXPECT_EQ(s.GetVerticalPosition(), 0.5f);
    EXPECT_TRUE(s.GetXAxis() && s.GetYAxis() && s.GetZAxis());
    EXPECT_TRUE(s.IsGlued());
    EXPECT_FALSE(motion.AlignWithCanine);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 0, 2}));

    motion.SetAngulationAndGlue(m.tooth, 12.0f, true);
    EXPECT_FLOAT_EQ(s.GetAngulation(), 12.0f);
    motion.SetLengthAndGlue(24, m.tooth);
    EXPECT_EQ(s.GetBracketNr(), 24);
    EXPECT_TRUE(s.IsGlued());
    // Covers the whole test: the history was emptied in SetUp, and no setter, reset or new gluing
    // above may have added a step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 0);
}

TEST_F(MotionWithCatalogue, HeadPickLeavesNoMeshBehind)
{
    MolarScene m;
    Motion& motion = *m.motion;
    motion.ApplyLibrary(kMolar, 0, 20, 0, true, true, m.tooth);
    ASSERT_TRUE(motion.GetSettings().IsGlued());
    // Looking at the buccal face from outside: screen x = world y, screen y = world z.
    double e[16] = {0, 0, -0.05, 0, 0.05, 0, 0, 0, 0, 0.05, 0, 0, 0, 0.05 * 4.5, 0.05 * 29, 1};
    const Matrix view(e);
    // Passed by address, so it is set back to a far value before each pick; otherwise an earlier
    // hit could influence the next result.
    float depth = 1000.0f;
    Mivo::Math::GeometryObjectPoint hit;
    EXPECT_TRUE(motion.PickHead(0.0f, 0.0f, &depth, &view, hit));
    // Picking needs a head mesh but must not keep it on the appliance; the same is checked after a
    // miss and after a selection without a head.
    EXPECT_EQ(motion.HeadMesh, nullptr);
    depth = 1000.0f;
    // Screen (0.9, 0.9) corresponds to y = 18 and z = 13.5, well beside the head.
    EXPECT_FALSE(motion.PickHead(0.9f, 0.9f, &depth, &view, hit));
    EXPECT_EQ(motion.HeadMesh, nullptr);
    // An appliance switched off is still picked by its head.
    motion.SetUse(false, nullptr, false);
    depth = 1000.0f;
    EXPECT_TRUE(motion.PickHead(0.0f, 0.0f, &depth, &view, hit));
    // A selection without a head mesh is never hit.
    motion.GetSettings().SetBracketNr(40);
    depth = 1000.0f;
    EXPECT_FALSE(motion.PickHead(0.0f, 0.0f, &depth, &view, hit));
    EXPECT_EQ(motion.HeadMesh, nullptr);
}

} // namespace
