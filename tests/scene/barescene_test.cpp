// The scene alone, in a program that links no subsystem: made without parts, it answers with
// nothing where its parts would, clears and goes. Linking it here is the check that the scene's
// own code calls nothing above it.
#include "geometry/geometry.h"
#include "geometry/scenepart.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "math/matrix.h"

#include <gtest/gtest.h>

TEST(BareScene, IsMadeAskedClearedAndGoesWithoutAnyPart)
{
    Mivo::History::HistoryManager::Instance().Clear();
    {
        Mivo::Geometry::Geometry scene(nullptr);
        EXPECT_TRUE(scene.GetSceneParts().empty());
        EXPECT_TRUE(scene.objects.empty());
        EXPECT_TRUE(Mivo::Geometry::GetToothAppliances(scene).empty());
        EXPECT_EQ(Mivo::Geometry::GetToothAppliance(scene, 0), nullptr);
        EXPECT_EQ(Mivo::Geometry::FindToothStripping(scene, 11, 0), 0.0f);
        EXPECT_TRUE(Mivo::Geometry::ConfirmSetupChange(scene));
        // No part owns a tool mode's picks or a press: the scene's own tools answer alone.
        scene.GetParameters().toolMode = 23;
        EXPECT_FALSE(scene.Picking().IsCurrentModeComplete());
        EXPECT_FALSE(scene.Picking().PickEditPoint(10.0f, 10.0f, Mivo::Math::Matrix(), true));
        scene.Clear();
        EXPECT_TRUE(scene.objects.empty());
    }
    Mivo::History::HistoryManager::Instance().Clear();
}
