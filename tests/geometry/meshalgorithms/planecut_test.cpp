#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/geometryobject.h"
#include "math/planeclipper.h"
#include "meshfixtures.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::PlaneClipper;
using Mivo::Math::Point;
using namespace MeshFixtures;

namespace {

// The plane z = height with its normal along +z.
void SetHorizontalPlane(PlaneClipper& clipper, float height)
{
    clipper.SetPlaneClipperPoints(Point(0, 0, height), Point(0, 1, height), Point(1, 0, height));
}

// The plane x = at with its normal along +x.
void SetVerticalPlane(PlaneClipper& clipper, float at)
{
    clipper.SetPlaneClipperPoints(Point(at, 0, 0), Point(at, 0, 1), Point(at, 1, 0));
}

struct CutParts
{
    std::unique_ptr<GeometryObject> above, below;
};

CutParts Cut(GeometryObject& source, PlaneClipper& clipper, const Matrix& scene = Matrix())
{
    std::vector<GeometryObject*> out;
    source.IntersectWithPlane(scene, Matrix(), clipper, out);
    EXPECT_EQ(out.size(), 2u);
    CutParts parts;
    parts.above.reset(out.size() > 0 ? out[0] : nullptr);
    parts.below.reset(out.size() > 1 ? out[1] : nullptr);
    return parts;
}

} // namespace

// Through the ring of a torus (an annulus cap with a hole) and across it (two disks).
TEST(PlaneCut, TorusPartsAreClosedAndKeepTheVolume)
{
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    TorusData(v, f, 10.0f, 3.0f, 100, 100);
    GeometryObject torus(nullptr, false);
    SetMesh(torus, v, f);
    torus.SetTypeCode(0x1000);
    ASSERT_EQ(torus.GetFaceCount(), 20000u);
    const double volume = SignedVolume(torus);
    ASSERT_GT(volume, 0.0);

    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        PlaneClipper clipper;
        if (horizontal)
            SetHorizontalPlane(clipper, 0.0123f);
        else
            SetVerticalPlane(clipper, 0.0137f);
        CutParts parts = Cut(torus, clipper);
        ASSERT_TRUE(parts.above && parts.below);
        for (GeometryObject* part : {parts.above.get(), parts.below.get()}) {
            EXPECT_GT(part->GetFaceCount(), 9000u);
            EXPECT_TRUE(IsClosedAndOriented(*part));
            EXPECT_TRUE(part->CheckMeshEdges(false));
            EXPECT_EQ(CoincidentVertices(*part), 0u);
            EXPECT_EQ(part->GetType(), 0x1000);
            EXPECT_GT(SignedVolume(*part), 0.0);
        }
        const double sum = SignedVolume(*parts.above) + SignedVolume(*parts.below);
        EXPECT_NEAR(sum / volume, 1.0, 1e-4);
        // Every vertex of the upper part lies on or above the plane.
        for (uint32_t i = 0; i < parts.above->GetVertexCount(); ++i) {
            const Point& p = parts.above->GetVertices()[i].position;
            EXPECT_GE(horizontal ? p.z : p.x, (horizontal ? 0.0123f : 0.0137f) - 1e-4f);
        }
    }
}

// The plane lies in world coordinates; the parts come back in the object's own frame.
TEST(PlaneCut, PlaneInWorldPartsInOwnFrame)
{
    GeometryObject cube(nullptr, false);
    MakeCube(cube, 2.0f);
    Matrix scene;
    scene.Translate(0.0f, 0.0f, 10.0f);
    PlaneClipper clipper;
    SetHorizontalPlane(clipper, 10.5f); // z = 0.5 in the cube's own frame
    CutParts parts = Cut(cube, clipper, scene);
    EXPECT_TRUE(IsClosedAndOriented(*parts.above));
    EXPECT_TRUE(IsClosedAndOriented(*parts.below));
    EXPECT_NEAR(SignedVolume(*parts.below), 2.0, 1e-5);
    EXPECT_NEAR(SignedVolume(*parts.above), 6.0, 1e-5);
    EXPECT_NEAR(parts.below->GetBoundBox().max.z, 0.5f, 1e-5f);
    EXPECT_NEAR(parts.above->GetBoundBox().min.z, 0.5f, 1e-5f);
}

TEST(PlaneCut, WhollyAboveGivesCopyAndEmptyPart)
{
    GeometryObject cube(nullptr, false);
    MakeCube(cube);
    cube.SetTypeCode(0x10700);
    cube.GetParameters().name = L"cube";
    cube.segmentList.push_back({2, 5, 7, true});
    PlaneClipper clipper;
    SetHorizontalPlane(clipper, -1.0f);
    CutParts parts = Cut(cube, clipper);
    ASSERT_EQ(parts.above->GetFaceCount(), 12u);
    ASSERT_EQ(parts.above->GetVertexCount(), 8u);
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(parts.above->GetVertices()[i].position, cube.GetVertices()[i].position);
    for (uint32_t j = 0; j < 12; ++j) {
        EXPECT_EQ(parts.above->GetFaces()[j].a, cube.GetFaces()[j].a);
        EXPECT_EQ(parts.above->GetFaces()[j].c, cube.GetFaces()[j].c);
    }
    EXPECT_EQ(parts.above->GetType(), 0x10700);
    EXPECT_EQ(parts.above->GetParameters().name, L"cube");
    ASSERT_EQ(parts.above->segmentList.size(), 1u);
    EXPECT_EQ(parts.above->segmentList.front().first, 2u);
    EXPECT_EQ(parts.above->segmentList.front().second, 5u);

    EXPECT_EQ(parts.below->GetFaceCount(), 0u);
    EXPECT_EQ(parts.below->GetVertexCount(), 0u);
    EXPECT_EQ(parts.below->GetType(), 0x10700);
    EXPECT_EQ(parts.below->GetParameters().name, L"cube");
}

// A vertex exactly on the plane counts as above: the face is not split.
TEST(PlaneCut, VertexOnPlaneCountsAsAbove)
{
    GeometryObject triangle(nullptr, false);
    SetMesh(triangle, {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}}, {{0, 1, 2}});
    PlaneClipper clipper;
    SetHorizontalPlane(clipper, 0.0f);
    CutParts parts = Cut(triangle, clipper);
    EXPECT_EQ(parts.above->GetFaceCount(), 1u);
    EXPECT_EQ(parts.below->GetFaceCount(), 0u);
}

// CutParts of a cut attachment stay glued to it.
TEST(PlaneCut, AttachmentPartsGlueToTheSource)
{
    GeometryObject tooth(nullptr, false);
    GeometryObject attachment(nullptr, false);
    MakeCube(attachment);
    attachment.MakeAttachment(-0x1100, &tooth);
    PlaneClipper clipper;
    SetHorizontalPlane(clipper, 0.5f);
    CutParts parts = Cut(attachment, clipper);
    EXPECT_EQ(parts.above->GetAttachmentTooth(), &attachment);
    EXPECT_EQ(parts.below->GetAttachmentTooth(), &attachment);
    EXPECT_TRUE(parts.above->IsAttachment());
    EXPECT_NEAR(SignedVolume(*parts.above) + SignedVolume(*parts.below), 1.0, 1e-5);
}
