// The scene's abutment operations: the leading abutment (one undo step, cleared by an
// index beyond the list, nothing in an empty scene) and the alignment of the selected
// abutment with the leading one (angles, the 45-degree limit, one undo step).
#include <gtest/gtest.h>

#include <memory>

#include "geometry/geometry.h"
#include "geometry/scenejobs.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "support/scenewithparts.h"

using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;

namespace {

// Builds settings whose layer 0 is a plain cylinder and whose layer 1 is the abutment with the
// given tilt and rotation. Both lists have one radius more than heights, one for each end of a
// segment. The abutment's offset of -7 equals its length, 5 + 2, negated.
Mivo::Implants::ImplantSettings Type(double tilt, double rotation)
{
    Mivo::Implants::ImplantSettings type;
    type.name = L"Abutted";
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
    Mivo::Implants::ImplantLayer* abutment = type.GetLayer(1);
    abutment->SetHeightVector({5.0, 2.0});
    abutment->SetRadiusVector({1.0, 1.0, 1.0});
    abutment->offset = -7.0;
    abutment->topSegmentAngle = tilt;
    abutment->rotation = rotation;
    return type;
}

// Looks the layer up anew on each call, so a check after an undo reads the current settings. The
// implant must still have its layer 1, as the pointer is dereferenced unchecked.
const Mivo::Implants::ImplantLayer& Abutment(const Mivo::Implants::Implant* implant)
{
    return *implant->GetSettings()->GetLayer(1);
}

// The scene is held by pointer so that SetUp can build a new one, which lets a test run several
// cases from a clean start by calling TearDown and SetUp itself.
class AbutmentOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.reset(new TestUtil::SceneWithParts(nullptr));
        warnings.clear();
        // The sink is a global that captures this fixture, so TearDown clears it before the
        // fixture goes.
        Mivo::Geometry::SceneJobs::warningMessageSink = [this](const QString& title, const QString& text) {
            warnings.push_back(title + QLatin1Char('|') + text);
        };
    }
    void TearDown() override
    {
        Mivo::Geometry::SceneJobs::warningMessageSink = nullptr;
        scene.reset();
        HistoryManager::Instance().Clear();
    }
    // Returns the implant just created, taken from the end of the scene's list, or null when
    // creation fails. Its index is therefore the number of implants added before it, which is what
    // selectedImplant refers to.
    Mivo::Implants::Implant* Add(double tilt, double rotation, const Matrix& placement)
    {
        const Mivo::Implants::ImplantSettings type = Type(tilt, rotation);
        return Mivo::Implants::PartOf(scene).CreateImplant(&type, placement) ? scene->implants.back()
                                                                             : nullptr;
    }

    std::unique_ptr<Mivo::Geometry::Geometry> scene;
    std::vector<QString> warnings;
};

} // namespace

TEST_F(AbutmentOperations, LeadingAbutmentFollowsTheSelectedIndexAsOneStep)
{
    // An empty scene records and reports nothing.
    Mivo::Implants::PartOf(scene).SetSelectedAbutmentLeading();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    for (int i = 0; i < 3; ++i)
        ASSERT_NE(Add(0, 0, Matrix()), nullptr);
    // Two flags are set by hand, without an undo step, so the operation has to clear more than one
    // old leader. The count is taken afterwards and later checks are relative to it.
    scene->implants[0]->parameters.leadingAbutment = true;
    scene->implants[2]->parameters.leadingAbutment = true;
    const int before = HistoryManager::Instance().GetUndoCount();

    scene->GetParameters().selectedImplant = 1;
    Mivo::Implants::PartOf(scene).SetSelectedAbutmentLeading();
    // Three flags change here, yet the whole change counts as one step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
    EXPECT_FALSE(scene->implants[0]->parameters.leadingAbutment);
    EXPECT_TRUE(scene->implants[1]->parameters.leadingAbutment);
    EXPECT_FALSE(scene->implants[2]->parameters.leadingAbutment);

    // An index beyond the last implant clears every flag, in one step.
    scene->GetParameters().selectedImplant = 7;
    // Index 7 is out of range for three implants, so no flag matches and implant 1 loses its own.
    Mivo::Implants::PartOf(scene).SetSelectedAbutmentLeading();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 2);
    for (const Mivo::Implants::Implant* implant : scene->implants)
        EXPECT_FALSE(implant->parameters.leadingAbutment);
    // The first undo brings back implant 1 as the leader; the second brings back the flags set by
    // hand on implants 0 and 2.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene->implants[1]->parameters.leadingAbutment);
    EXPECT_FALSE(scene->implants[0]->parameters.leadingAbutment);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene->implants[0]->parameters.leadingAbutment);
    EXPECT_TRUE(scene->implants[2]->parameters.leadingAbutment);
}

TEST_F(AbutmentOperations, AlignedAbutmentRunsParallelToTheLeadingOne)
{
    // Both implants share this placement, so its shift and lean cancel out and just the abutment
    // angles can differ. The four angles are all different, so a result shows which one it came
    // from.
    Matrix placement;
    placement.Translate(3.0f, -2.0f, 1.0f);
    placement.RotateX(10.0f);
    Mivo::Implants::Implant* leading = Add(20.0, 33.0, placement);
    Mivo::Implants::Implant* selected = Add(5.0, 71.0, placement);
    ASSERT_NE(selected, nullptr);
    leading->parameters.leadingAbutment = true;
    scene->GetParameters().selectedImplant = 1;
    const int before = HistoryManager::Instance().GetUndoCount();

    // The same placement: the leading tilt, and no turn whatever the leading one's turn.
    Mivo::Implants::PartOf(scene).AlignSelectedAbutment();
    EXPECT_NEAR(Abutment(selected).topSegmentAngle, 20.0, 1e-4);
    EXPECT_NEAR(Abutment(selected).rotation, 0.0, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
    EXPECT_TRUE(warnings.empty());
    HistoryManager::Instance().Undo();
    // The undo must restore the stored 5 and 71 exactly, whereas the aligned angles are computed
    // and compared with a tolerance. The same implant pointer is read before and after, so the
    // undo has to leave it valid.
    EXPECT_DOUBLE_EQ(Abutment(selected).topSegmentAngle, 5.0);
    EXPECT_DOUBLE_EQ(Abutment(selected).rotation, 71.0);

    // The selected implant itself leading: its own tilt, turn 0.
    leading->parameters.leadingAbutment = false;
    selected->parameters.leadingAbutment = true;
    Mivo::Implants::PartOf(scene).AlignSelectedAbutment();
    // The undo above put the tilt back to 5, so aligning the implant with itself keeps 5 and turns
    // 71 into 0.
    EXPECT_NEAR(Abutment(selected).topSegmentAngle, 5.0, 1e-4);
    EXPECT_NEAR(Abutment(selected).rotation, 0.0, 1e-4);
}

TEST_F(AbutmentOperations, TiltsBeyondFortyFiveDegreesAreRefused)
{
    const struct
    {
        // The limit is inclusive: 45 is aligned and 50 is refused.
        float lean;
        bool aligned;
    } cases[] = {{50.0f, false}, {45.0f, true}, {30.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lean);
        // Gives each case a new scene, an empty history and no warnings; the test framework's own
        // SetUp and TearDown still run around the whole loop.
        TearDown();
        SetUp();
        Matrix leaning;
        leaning.Translate(10.0f, 0.0f, 0.0f);
        // The leading abutment has no tilt of its own and the selected implant stands upright, so
        // the tilt needed equals the lean: a lean of 30 must give 30. The shift by 10 sets the
        // implants apart without changing any direction.
        leaning.RotateY(c.lean);
        Mivo::Implants::Implant* leading = Add(0.0, 0.0, leaning);
        Mivo::Implants::Implant* selected = Add(3.0, 4.0, Matrix());
        ASSERT_NE(selected, nullptr);
        leading->parameters.leadingAbutment = true;
        scene->GetParameters().selectedImplant = 1;
        const int before = HistoryManager::Instance().GetUndoCount();
        Mivo::Implants::PartOf(scene).AlignSelectedAbutment();
        if (c.aligned) {
            EXPECT_TRUE(warnings.empty());
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
            EXPECT_NEAR(Abutment(selected).topSegmentAngle, c.lean, 1e-4);
            EXPECT_NEAR(Abutment(selected).rotation, 0.0, 1e-4);
        } else {
            // Must stop the test on failure, as the next check reads warnings[0].
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0],
                      QStringLiteral("Warning|Can not align selected abutment: top segment angle "
                                     "would be too wide"));
            // A refusal leaves no undo step, and the abutment keeps its starting angles of 3 and
            // 4.
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before);
            EXPECT_DOUBLE_EQ(Abutment(selected).topSegmentAngle, 3.0);
            EXPECT_DOUBLE_EQ(Abutment(selected).rotation, 4.0);
        }
    }
}

TEST_F(AbutmentOperations, NothingHappensWithoutALeadingAbutmentOrAnAbutmentLayer)
{
    // The tilts differ, so an alignment that ran by mistake would show as 10 in place of 2. At
    // first neither implant is marked as leading.
    Mivo::Implants::Implant* first = Add(10.0, 0.0, Matrix());
    Mivo::Implants::Implant* second = Add(2.0, 0.0, Matrix());
    ASSERT_NE(second, nullptr);
    scene->GetParameters().selectedImplant = 1;
    const int before = HistoryManager::Instance().GetUndoCount();
    Mivo::Implants::PartOf(scene).AlignSelectedAbutment();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before);
    EXPECT_DOUBLE_EQ(Abutment(second).topSegmentAngle, 2.0);

    first->parameters.leadingAbutment = true;
    // Now there is a leading implant, but without an abutment layer to align with.
    first->GetSettings()->RemoveLayer(1);
    Mivo::Implants::PartOf(scene).AlignSelectedAbutment();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before);
    EXPECT_DOUBLE_EQ(Abutment(second).topSegmentAngle, 2.0);
    // Both cases pass silently, unlike a tilt that is too wide, which is reported.
    EXPECT_TRUE(warnings.empty());
}
