// A study whose four first molars carry motion appliances glued from the catalogue
// library saves, opens and saves again to the same chunks, and the opened appliances keep
// their placement.
#include "brackets/bracketitems.h"
#include "brackets/motionmolars.h"
#include "geometry/geometry.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Glues motion appliances into the first scene of a base study, sends the study through
// RoundTrip::SaveLoadSave and compares the reopened appliances with the originals, which stay
// alive in the first study. The fixture adds nothing to WithMotionCatalogue.
class MotionStudyRoundTrip : public MotionFixtures::WithMotionCatalogue
{
};

TEST_F(MotionStudyRoundTrip, FourGluedAppliancesSaveLoadAndSaveToTheSameBytes)
{
    QTemporaryDir dir;
    std::unique_ptr<Mivo::Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    Mivo::Geometry::Geometry& scene = *study->GetGeometry(0);
    // The base scene must hold no object with these type codes, so that whatever is found later
    // came from AddGluedFirstMolars.
    for (const MotionFixtures::MolarPlace& place : MotionFixtures::kFirstMolars)
        ASSERT_EQ(scene.GetGeometryObjectOfType(place.code), nullptr) << place.code;
    ASSERT_EQ(MotionFixtures::AddGluedFirstMolars(scene), 4);

    std::unique_ptr<Mivo::Studies::Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    Mivo::Geometry::Geometry& opened = *reloaded->GetGeometry(0);
    for (const MotionFixtures::MolarPlace& place : MotionFixtures::kFirstMolars) {
        SCOPED_TRACE(place.index);
        const Mivo::Brackets::Motion* before = Mivo::Brackets::ItemsOf(scene).GetMotion(place.index);
        const Mivo::Brackets::Motion* after = Mivo::Brackets::ItemsOf(opened).GetMotion(place.index);
        // ASSERT rather than EXPECT, because both pointers are dereferenced right below.
        ASSERT_TRUE(before && after);
        const auto& s = after->GetSettings();
        EXPECT_TRUE(s.IsGlued());
        EXPECT_TRUE(s.IsOnWire());
        EXPECT_EQ(s.GetBracketNr(), 20);
        // Angles and positions are compared exactly, without a tolerance: the values must come
        // back from the file with no rounding.
        EXPECT_EQ(s.GetArmAngleZ(), before->GetSettings().GetArmAngleZ());
        EXPECT_EQ(s.GetArcPosition(), before->GetSettings().GetArcPosition());
        // A distance of exactly 0 means that all three coordinates of the point came back
        // unchanged.
        for (unsigned k = 0; k < 4; ++k)
            EXPECT_EQ(s.GetObjectPoint(k).point.DistanceTo(before->GetSettings().GetObjectPoint(k).point),
                      0.0f)
                << k;
    }
}

} // namespace
