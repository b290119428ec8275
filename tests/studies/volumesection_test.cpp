// The section square the 3D views show through the volume: across the selected implant,
// or along the current panoramic slice.
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <gtest/gtest.h>

using namespace Mivo;
using Math::Point;

namespace {

class VolumeSection : public ::testing::Test
{
protected:
    void SetUp() override { History::HistoryManager::Instance().Clear(); }
    void TearDown() override { History::HistoryManager::Instance().Clear(); }

    // An implant of the given height (segments of 1 mm), selected in the active model set.
    Implants::Implant* AddSelectedImplant(int32_t height)
    {
        Geometry::Geometry& scene = *study.GetActiveGeometry();
        auto* implant = new Implants::Implant(&scene);
        if (height > 0) {
            auto* layer = new Implants::ImplantLayer();
            layer->SetNumberOfSegments(height);
            implant->GetSettings()->SetLayer(0, layer);
        } else {
            implant->GetSettings()->RemoveLayer(0);
        }
        scene.implants.push_back(implant);
        scene.GetParameters().selectedImplant = static_cast<int32_t>(scene.implants.size() - 1);
        return implant;
    }

    static void ExpectNear(const Point& p, const Point& q, float tolerance = 1e-4f)
    {
        EXPECT_NEAR(p.x, q.x, tolerance);
        EXPECT_NEAR(p.y, q.y, tolerance);
        EXPECT_NEAR(p.z, q.z, tolerance);
    }

    Studies::Study study{true};
};

TEST_F(VolumeSection, ImplantPointsFollowRotationModeHeightAndPlacement)
{
    Point centre, a, b;
    float height = -1.0f;
    // No implant selected: nothing is computed and the section stays empty.
    EXPECT_FALSE(study.GetImplantSectionPoints(centre, a, b, height));
    study.GetLayers().parameters.slicesMode = 1;
    study.UpdateVolumeSection(true, true);
    EXPECT_TRUE(study.GetLayers().GetSection().empty());

    // Rotation 90 in mode 1: b = (-1, 0, 0) before the transform; a 4 mm body lowers all
    // three by 2; the transform (identity here) is followed by negating x and z.
    AddSelectedImplant(4);
    study.GetLayers().parameters.sliceRotation = 90;
    ASSERT_TRUE(study.GetImplantSectionPoints(centre, a, b, height));
    EXPECT_FLOAT_EQ(height, 4.0f);
    ExpectNear(centre, Point(0, 0, 2));
    ExpectNear(a, Point(0, 0, 1));
    ExpectNear(b, Point(1, 0, 2));

    // Mode 0 turns both directions over (d = -1); without a body layer nothing is lowered
    // and the height passed in stays.
    Implants::Implant* second = AddSelectedImplant(0);
    study.GetLayers().parameters.slicesMode = 0;
    study.GetLayers().parameters.sliceRotation = 0;
    centre = Point(0, 0, 0);
    height = 7.0f;
    ASSERT_TRUE(study.GetImplantSectionPoints(centre, a, b, height));
    EXPECT_FLOAT_EQ(height, 7.0f);
    ExpectNear(centre, Point(0, 0, 0));
    ExpectNear(a, Point(0, 0, 1));
    ExpectNear(b, Point(0, -1, 0));

    // The implant's placement moves the points before the sign change.
    second->parameters.transform.m[12] = 5.0f;
    second->parameters.transform.m[14] = 3.0f;
    centre = Point(0, 0, 0);
    ASSERT_TRUE(study.GetImplantSectionPoints(centre, a, b, height));
    ExpectNear(centre, Point(-5, 0, -3));
    ExpectNear(b, Point(-5, -1, -3));
}

TEST_F(VolumeSection, ImplantSectionIsAYellowSquareOfTheSectionSize)
{
    AddSelectedImplant(4);
    Layers::LayerContainer& volume = study.GetLayers();
    volume.parameters.slicesMode = 1;
    volume.parameters.sliceRotation = 90;
    volume.parameters.sliceSize = 20.0f;
    study.UpdateVolumeSection(false, true);
    const std::vector<Point>& section = volume.GetSection();
    ASSERT_EQ(section.size(), 6u);
    // c = (0, 0, 2), u = a - c = (0, 0, -1) and v = b - c = (1, 0, 0), each 10 long (3.1415
    // is not quite pi: v keeps a y of about 5e-4 at that length).
    const Point corners[4] = {Point(-10, 0, 12), Point(-10, 0, -8), Point(10, 0, -8), Point(10, 0, 12)};
    const int order[6] = {0, 1, 2, 2, 3, 0};
    for (int i = 0; i < 6; ++i)
        ExpectNear(section[i], corners[order[i]], 1e-3f);
    const float* colour = volume.GetSectionColour();
    EXPECT_EQ((std::vector<float>(colour, colour + 4)), (std::vector<float>{1, 1, 0, 1}));

    // Building again replaces the square; clearing without building empties it.
    study.UpdateVolumeSection(false, true);
    EXPECT_EQ(volume.GetSection().size(), 6u);
    study.UpdateVolumeSection(true, false);
    EXPECT_TRUE(volume.GetSection().empty());
}

TEST_F(VolumeSection, PanoramicSectionIsTheCurrentSliceSquare)
{
    Layers::LayerContainer& volume = study.GetLayers();
    Layers::ToothPositions& record = volume.parameters.toothPositions;
    record.referencePoints[0][0] = Point(1, 0, 0);
    record.referencePoints[0][1] = Point(0, 0, 1);
    volume.parameters.sliceSize = 10.0f;
    volume.parameters.currentSlice = 4;

    // No curve yet: the slice index is out of range and nothing is built.
    study.UpdateVolumeSection(true, true);
    EXPECT_TRUE(volume.GetSection().empty());

    record.curves[0] = {Point(0, 0, 0), Point(30, 0, 0)};
    study.UpdateVolumeSection(true, true);
    Point corners[4];
    ASSERT_TRUE(volume.GetCurrentSliceOutline(corners));
    const std::vector<Point>& section = volume.GetSection();
    ASSERT_EQ(section.size(), 6u);
    const int order[6] = {0, 1, 2, 2, 3, 0};
    for (int i = 0; i < 6; ++i)
        ExpectNear(section[i], corners[order[i]]);

    // A slice past the curve's end leaves the cleared section empty.
    volume.parameters.currentSlice = 40;
    study.UpdateVolumeSection(true, true);
    EXPECT_TRUE(volume.GetSection().empty());
}

} // namespace
