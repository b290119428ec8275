// The frame planes' outlines inside the volume box, checked on the clipped triangles.
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/edgevertexmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

using Mivo::Layers::LayerContainer;
using Mivo::Math::Point;
using Mivo::Math::Triangle;

namespace {

// A box of 10 x 8 x 6 mm: 20 x 16 pixels of 0.5 mm, 12 layers 0.5 mm apart.
void MakeBox(LayerContainer& volume)
{
    for (int i = 0; i < 12; ++i)
        volume.AddLayer(20, 16, 16);
    volume.SetVoxelSize(0.5f, 0.5f, 0.5f);
}

// How far the point lies from the nearest face of the box, and whether it is inside.
float FaceDistance(const Point& p, bool* inside)
{
    const float e = 1e-3f;
    *inside = std::fabs(p.x) <= 5.0f + e && std::fabs(p.y) <= 4.0f + e && std::fabs(p.z) <= 3.0f + e;
    return std::min({std::fabs(std::fabs(p.x) - 5.0f), std::fabs(std::fabs(p.y) - 4.0f),
                     std::fabs(std::fabs(p.z) - 3.0f)});
}

} // namespace

TEST(LayerContainerFramePlanes, OutlinesLieOnTheBoxFaces)
{
    struct Case
    {
        Point position;
        Point angles;
        int planesCut; // how many of the three planes meet the box
    };
    const Case cases[] = {
        {Point(0.0f, 0.0f, 0.0f), Point(0.0f, 0.0f, 0.0f), 3},
        {Point(1.5f, -2.0f, 0.5f), Point(30.0f, 20.0f, 10.0f), 3},
        // Outside the box along x: the planes y = 0 and z = 0 still cut it.
        {Point(7.0f, 1.0f, 1.0f), Point(0.0f, 0.0f, 0.0f), 2},
        {Point(100.0f, 100.0f, 100.0f), Point(0.0f, 0.0f, 0.0f), 0},
    };
    for (const Case& c : cases) {
        LayerContainer volume;
        MakeBox(volume);
        volume.GetAxis(false).position = c.position;
        volume.GetAxis(false).angles = c.angles;
        int cut = 0;
        for (int plane = 0; plane < 3; ++plane) {
            const std::vector<Triangle> quad = volume.GetAxisPlaneTriangles(plane, false);
            ASSERT_EQ(quad.size(), 2u);
            const std::vector<Triangle> inside = volume.ClipToVolumeBox(quad);
            if (inside.empty())
                continue;
            ++cut;
            // The quad reaches far beyond the box, so every corner left is a cut point on a face.
            for (const Triangle& t : inside) {
                for (int i = 0; i < 3; ++i) {
                    bool within = false;
                    EXPECT_LT(FaceDistance(t.Corner(i), &within), 1e-3f) << plane;
                    EXPECT_TRUE(within) << plane;
                }
            }
            // The outline is a closed loop: every corner ends two of its edges. Corners are
            // in model coordinates (x and z turned), still on the faces.
            const std::vector<Point> lines = LayerContainer::GetOutlineEdges(inside);
            ASSERT_GE(lines.size(), 6u) << plane;
            std::map<std::tuple<int, int, int>, int> ends;
            for (const Point& p : lines) {
                bool within = false;
                EXPECT_LT(FaceDistance(p, &within), 1e-3f);
                ++ends[std::make_tuple(int(std::lround(p.x * 1000)), int(std::lround(p.y * 1000)),
                                       int(std::lround(p.z * 1000)))];
            }
            for (const auto& end : ends)
                EXPECT_EQ(end.second, 2) << plane;
        }
        EXPECT_EQ(cut, c.planesCut) << c.position.x;
    }
}

TEST(LayerContainerFramePlanes, PlanesAreTheFrameAxesAndNothingWithoutLayers)
{
    LayerContainer volume;
    EXPECT_TRUE(volume.GetAxisPlaneTriangles(0, false).empty());
    EXPECT_TRUE(
        volume.ClipToVolumeBox({Triangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), 0, 1, 2)}).empty());
    volume.DrawAxisPlanes(false); // no layers: nothing to draw, and no OpenGL call made

    MakeBox(volume);
    volume.GetAxis(false).position = Point(1.0f, 2.0f, 3.0f);
    // Unrotated, plane 0 is x = 1, plane 1 is z = 3, plane 2 is y = 2, reaching ten box
    // sizes out; the quad is (0, 1, 2) and (2, 3, 0).
    const std::vector<Triangle> x0 = volume.GetAxisPlaneTriangles(0, false);
    const std::vector<Triangle> z0 = volume.GetAxisPlaneTriangles(1, false);
    const std::vector<Triangle> y0 = volume.GetAxisPlaneTriangles(2, false);
    for (const Triangle& t : x0)
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(t.Corner(i).x, 1.0f);
    for (const Triangle& t : z0)
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(t.Corner(i).z, 3.0f);
    for (const Triangle& t : y0)
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(t.Corner(i).y, 2.0f);
    EXPECT_FLOAT_EQ(z0[0].p0.x, 1.0f - 50.0f);
    EXPECT_FLOAT_EQ(z0[0].p2.y, 2.0f + 40.0f);
    EXPECT_EQ(std::make_tuple(x0[1].id0, x0[1].id1, x0[1].id2), std::make_tuple(2, 3, 0));

    // The clipped pieces share their cut corners, numbered from 4 on.
    const std::vector<Triangle> inside = volume.ClipToVolumeBox(z0);
    ASSERT_FALSE(inside.empty());
    for (const Triangle& t : inside)
        for (int i = 0; i < 3; ++i)
            EXPECT_GE(t.Id(i), 4);
    // The z = 3 plane lies on the box's top face: its outline is the 10 x 8 rectangle
    // (in pieces where cut corners meet it), with no inner edge.
    const std::vector<Point> lines = LayerContainer::GetOutlineEdges(inside);
    float length = 0.0f;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        length += lines[i].DistanceTo(lines[i + 1]);
        EXPECT_FLOAT_EQ(lines[i].z, -3.0f); // model coordinates: z turned
    }
    EXPECT_NEAR(length, 36.0f, 1e-3f);
}
