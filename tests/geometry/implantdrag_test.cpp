// The release of a drag ends the move of the selected implant when the implant switches
// allow implants to be dragged.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "placementfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Implants::Implant;
using Mivo::Implants::ImplantSettings;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

TEST(ImplantDrag, ReleaseEndsTheDragOfTheMovedImplant)
{
    HistoryManager::Instance().Clear();
    const bool saved = ApplicationSettings::Instance().moveAndRotateImplantsIn3DView;
    ApplicationSettings::Instance().moveAndRotateImplantsIn3DView = true;
    TestUtil::SceneWithParts scene{nullptr};
    constexpr int kTooth11 = 11 << 8;
    PlacementTest::AddBox(scene, kTooth11, Point(-3, -3, -3), Point(3, 3, 3));
    scene.Picking().SelectObject(kTooth11);
    scene.initialNamedMatrix = 1000;
    scene.finalNamedMatrix = 1000;
    ImplantSettings type;
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, Matrix()));
    Implant& implant = *scene.implants[0];
    Mivo::Geometry::GeometryObject* tooth = scene.GetGeometryObjectOfType(kTooth11);
    ASSERT_TRUE(tooth);

    // The moved implant is released; the tooth's own state is left alone.
    implant.translating = true;
    tooth->translating = true;
    scene.Placement().EndSelectionDrag();
    EXPECT_FALSE(implant.IsMovedOrRotated());
    EXPECT_TRUE(tooth->IsMovedOrRotated());

    // Without a view flag the release goes on to the selected object.
    implant.rotating = true;
    scene.Placement().implantViewFlags[0] = 0;
    scene.Placement().EndSelectionAxisDrag();
    EXPECT_TRUE(implant.IsMovedOrRotated());
    EXPECT_FALSE(tooth->IsMovedOrRotated());
    scene.Placement().implantViewFlags[0] = 1;
    scene.Placement().EndSelectionAxisDrag();
    EXPECT_FALSE(implant.IsMovedOrRotated());

    // A hidden implant is not released.
    implant.rotating = true;
    implant.parameters.visible = false;
    scene.Placement().EndSelectionDrag();
    EXPECT_TRUE(implant.IsMovedOrRotated());
    ApplicationSettings::Instance().moveAndRotateImplantsIn3DView = saved;
    HistoryManager::Instance().Clear();
}
