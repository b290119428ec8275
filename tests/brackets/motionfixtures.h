#pragma once
// Fixtures of the motion appliance tests: the catalogue library built beside the program,
// a scene with an upper right first molar crown (a box) and an appliance on it.

#include <memory>

#include <QString>

#include <gtest/gtest.h>

#include "bracketfixtures.h"
#include "brackets/bracketitems.h"
#include "brackets/motion.h"
#include "brackets/motioncatalog.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

namespace MotionFixtures {

using BracketFixtures::MakeBox;
using BracketFixtures::Picked;
using Mivo::Brackets::Motion;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

#if defined(VELUNDA_MOTION_CATALOG_DIR)
inline const char* CatalogDir()
{
    return VELUNDA_MOTION_CATALOG_DIR;
}
#else
inline const char* CatalogDir()
{
    return nullptr;
}
#endif

// Tooth index 5 is FDI 16 (upper right first molar).
constexpr int kMolar = 5;
constexpr int32_t kMolarCode = 16 << 8;

// The molar crown: lingual wall x = 21, buccal wall x = 29, mesial and distal walls
// y = -4.5 and 4.5, occlusal face z = -7 (the upper crown points down), neck at z = 2.
inline const Point kCrownLow(21.0f, -4.5f, -7.0f);
inline const Point kCrownHigh(29.0f, 4.5f, 2.0f);

// Four tooth points as the user sets them: 0 and 1 on the mesial and distal sides, 2 and 3
// at the neck, lingual and buccal.
inline void SetMolarToothPoints(Mivo::Brackets::BracketSettings& s)
{
    s.RestoreToothPoint(0, Picked(25.0f, -5.0f, -4.0f), true);
    s.RestoreToothPoint(1, Picked(25.0f, 5.0f, -4.0f), true);
    s.RestoreToothPoint(2, Picked(20.0f, 0.0f, 0.0f), true);
    s.RestoreToothPoint(3, Picked(30.0f, 0.0f, 0.0f), true);
    s.SetVerticalPosition(0.5f);
    s.SetHorizontalPosition(0.5f);
}

// A scene holding the molar crown as tooth 16, and the scene's appliance of that tooth.
struct MolarScene
{
    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* tooth = nullptr;
    Motion* motion = nullptr;

    explicit MolarScene(int subdivisions = 8)
    {
        const std::unique_ptr<GeometryObject> crown = MakeBox(kCrownLow, kCrownHigh, subdivisions);
        tooth = scene.AddGeometryObject(kMolarCode, L"16");
        tooth->CopyMesh(crown.get(), 0);
        tooth->CalculateNormals();
        motion = new Motion(&scene, kMolar, nullptr);
        Mivo::Brackets::ItemsOf(scene).motions[kMolar] = motion;
        SetMolarToothPoints(motion->GetSettings());
    }
};

// Loads the catalogue library for the test and removes it afterwards.
class WithMotionCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!CatalogDir()) {
            SKIP_OR_FAIL("the motion catalogue library is not part of this build");
        }
        ASSERT_TRUE(Mivo::Brackets::LoadMotionCatalog(QString::fromUtf8(CatalogDir())));
    }
    void TearDown() override { Mivo::Brackets::SetMotionCatalog(Mivo::Brackets::MotionCatalogFunctions()); }
};

} // namespace MotionFixtures
