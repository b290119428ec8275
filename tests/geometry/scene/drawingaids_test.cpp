// The measurements made from the brackets after loading, new implants, copies of groups and
// meshes, the brush's clear button, the text requests, and the clip planes read back from
// a real OpenGL context.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/overlayscene.h"
#include "geometry/placementfixture.h"
#include "geometry/scenedrawing.h"
#include "geometry/selection.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Face;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Measurements::PointToPointMeasurement;
using PlacementTest::Translation;

namespace {

class DrawingAids : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.AddObserver(&observer);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A closed 20 mm cube centred on the origin.
    GeometryObject* AddCube(int code)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->CreateVertices(8);
        object->CreateFaces(12);
        for (int i = 0; i < 8; ++i)
            object->GetVertices()[i].position =
                Point(i & 1 ? 10.0f : -10.0f, i & 2 ? 10.0f : -10.0f, i & 4 ? 10.0f : -10.0f);
        const uint32_t faces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                       {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
        for (int i = 0; i < 12; ++i) {
            object->GetFaces()[i].a = faces[i][0];
            object->GetFaces()[i].b = faces[i][1];
            object->GetFaces()[i].c = faces[i][2];
        }
        object->CalculateNormals();
        object->UpdateBoundBox();
        object->AddObserver(&scene);
        scene.objects.push_back(object);
        return object;
    }

    // A bracket on the tooth whose first `count` tooth points are set at distinct spots.
    Bracket* AddBracket(int tooth, unsigned count)
    {
        auto* bracket = new Bracket(&scene, tooth, 0);
        for (unsigned i = 0; i < count; ++i) {
            GeometryObjectPoint p;
            p.point = Point(float(tooth), float(i), 1.0f);
            p.typeCode = 0x1234;
            p.faceIndex = i;
            bracket->GetSettings().RestoreToothPoint(i, p, true);
        }
        Mivo::Brackets::ItemsOf(scene).brackets[tooth] = bracket;
        return bracket;
    }

    // Declared before the scene, so that it outlives it.
    TestSupport::RecordingGeometryObserver observer;
    TestUtil::SceneWithParts scene{nullptr};
};

} // namespace

// Every bracket with complete reference points gets its width measured under 76 + tooth:
// the points lie on the jaw model (codes 0 and 0x10000) without teeth, on the gingiva of
// the cut jaw (0x700 and 0x10700) with them. A measurement there before is replaced.
TEST_F(DrawingAids, BracketPointMeasurementsFollowTheTeethOfTheScene)
{
    for (bool teeth : {false, true}) {
        SCOPED_TRACE(teeth ? "with teeth" : "without teeth");
        if (teeth)
            AddCube(Geometry::GetToothTypeCode(3));
        AddBracket(0, 3);  // an incisor needs three points
        AddBracket(5, 4);  // a molar four
        AddBracket(6, 3);  // ... and has only three
        AddBracket(20, 4); // a lower molar
        auto* old = new PointToPointMeasurement(&scene, int32_t(0));
        Mivo::Measurements::ItemsOf(scene).toothMeasurements[76 + 5] = old;
        observer.calls.clear();

        EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).CreateBracketPointMeasurements());
        EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).toothMeasurements.count(76 + 6), 0u);
        EXPECT_NE(Mivo::Measurements::ItemsOf(scene).toothMeasurements[76 + 5], old);
        for (int tooth : {0, 5, 20}) {
            SCOPED_TRACE(tooth);
            auto* m = dynamic_cast<PointToPointMeasurement*>(
                Mivo::Measurements::ItemsOf(scene).toothMeasurements[76 + tooth]);
            ASSERT_NE(m, nullptr);
            const int32_t code = tooth <= 15 ? (teeth ? 0x700 : 0x0) : (teeth ? 0x10700 : 0x10000);
            EXPECT_EQ(m->data.kind, 0);
            EXPECT_TRUE(m->data.pointSet[0] && m->data.pointSet[1]);
            EXPECT_TRUE(m->IsVisible());
            for (int k = 0; k < 2; ++k) {
                EXPECT_EQ(m->data.points[k].typeCode, code);
                EXPECT_EQ(m->data.points[k].point.x, float(tooth));
                EXPECT_EQ(m->data.points[k].point.y, float(k));
            }
        }
        EXPECT_TRUE(observer.calls.empty());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        scene.Clear();
    }
}

// "11-41" joins the first points of the brackets of 11 and 41, hidden, only when the
// setting asks for it.
TEST_F(DrawingAids, FrontMeasurementOnlyWithTheSetting)
{
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const bool saved = settings.doFrontMeasurement;
    AddBracket(0, 3);
    AddBracket(24, 3);
    for (bool on : {false, true}) {
        settings.doFrontMeasurement = on;
        Mivo::Measurements::ItemsOf(scene).CreateFrontMeasurement();
    }
    settings.doFrontMeasurement = saved;
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 1u);
    auto* m = dynamic_cast<PointToPointMeasurement*>(Mivo::Measurements::ItemsOf(scene).measurements[0]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetName(), L"11-41");
    EXPECT_FALSE(m->IsVisible());
    EXPECT_EQ(m->data.points[0].point.x, 0.0f);
    EXPECT_EQ(m->data.points[1].point.x, 24.0f);
    EXPECT_EQ(m->data.points[0].typeCode, 0x1234);

    // An incomplete bracket of 41: nothing more.
    settings.doFrontMeasurement = true;
    delete Mivo::Brackets::ItemsOf(scene).brackets[24];
    Mivo::Brackets::ItemsOf(scene).brackets.erase(24);
    AddBracket(24, 2);
    Mivo::Measurements::ItemsOf(scene).CreateFrontMeasurement();
    settings.doFrontMeasurement = saved;
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 1u);
}

// A library record becomes a built implant at the placement, selected, one undo step.
TEST_F(DrawingAids, ImplantFromTheLibraryIsBuiltAndSelected)
{
    EXPECT_FALSE(Mivo::Implants::ItemsOf(scene).CreateImplant(nullptr, Matrix()));
    EXPECT_TRUE(scene.implants.empty());

    Mivo::Implants::ImplantSettings type;
    type.name = L"Bone level 4.1";
    type.colour = Mivo::Geometry::ColorRGBA(0.2f, 0.4f, 0.6f, 1.0f);
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, Translation(1, 2, 3)));
    ASSERT_EQ(scene.implants.size(), 1u);
    Mivo::Implants::Implant* implant = scene.implants[0];
    EXPECT_EQ(implant->GetParameters().name, L"Bone level 4.1");
    EXPECT_EQ(implant->GetParameters().color.blue, 0.6f);
    EXPECT_EQ(implant->GetParameters().transform.GetTranslation().z, 3.0f);
    EXPECT_GT(implant->GetSettings()->GetLayer(0)->GetFaceCount(), 0u);
    EXPECT_EQ(scene.GetParameters().selectedImplant, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.implants.empty());
}

// The chain of a group's parents copied innermost first under free ids, without parents.
TEST_F(DrawingAids, GroupChainIsCopiedInnermostFirst)
{
    const struct
    {
        int id, parent;
        const wchar_t* name;
    } made[] = {{3, 7, L"Inner"}, {7, -1, L"Outer"}, {9, -1, L"Other"}};
    for (const auto& g : made) {
        auto* group = new GeometryGroup(&scene);
        group->SetId(g.id);
        group->GetParameters().groupId = g.parent;
        group->GetParameters().name = g.name;
        scene.groups.push_back(group);
    }
    std::list<GeometryGroup*> out{nullptr};
    scene.CopyGroupChain(out, 3);
    ASSERT_EQ(out.size(), 2u);
    const std::vector<GeometryGroup*> copies(out.begin(), out.end());
    EXPECT_EQ(copies[0]->GetName(), L"Inner");
    EXPECT_EQ(copies[1]->GetName(), L"Outer");
    EXPECT_EQ(copies[0]->GetId(), 10);
    EXPECT_EQ(copies[1]->GetId(), 11);
    for (GeometryGroup* copy : copies) {
        EXPECT_EQ(copy->GetGroupId(), -1);
        delete copy;
    }
    EXPECT_EQ(scene.groups.size(), 3u);
}

// The copy holds every vertex placed by the matrix and the same faces, and no owner.
TEST_F(DrawingAids, TransformedMeshCopyPlacesEveryVertex)
{
    GeometryObject* cube = AddCube(0x100);
    std::unique_ptr<GeometryObject> copy(Geometry::CreateTransformedMeshCopy(*cube, Translation(5, 0, -1)));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetVertexCount(), cube->GetVertexCount());
    ASSERT_EQ(copy->GetFaceCount(), cube->GetFaceCount());
    for (uint32_t i = 0; i < cube->GetVertexCount(); ++i) {
        const Point& p = cube->GetVertices()[i].position;
        const Point& q = copy->GetVertices()[i].position;
        EXPECT_EQ(q.x, p.x + 5.0f);
        EXPECT_EQ(q.y, p.y);
        EXPECT_EQ(q.z, p.z - 1.0f);
    }
    for (uint32_t i = 0; i < cube->GetFaceCount(); ++i)
        EXPECT_EQ(copy->GetFaces()[i].b, cube->GetFaces()[i].b);
    EXPECT_EQ(scene.objects.size(), 1u);
}

// The brush's clear button empties the selection only while the brush is the tool.
TEST_F(DrawingAids, BrushSelectionIsClearedOnlyInBrushMode)
{
    GeometryObject* cube = AddCube(0x100);
    cube->GetFaces()[4].flags |= Face::SelectedFlag;
    scene.ClearBrushSelection();
    EXPECT_TRUE(cube->GetFaces()[4].flags & Face::SelectedFlag);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    scene.GetParameters().toolMode = 31;
    scene.ClearBrushSelection();
    EXPECT_FALSE(cube->GetFaces()[4].flags & Face::SelectedFlag);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(cube->GetFaces()[4].flags & Face::SelectedFlag);
}

// Text requests reach every observer in order, even while the scene holds its updates back.
TEST_F(DrawingAids, TextRequestsAreNeverHeldBack)
{
    scene.Increment();
    scene.Drawing().DrawTextAtPixel(1, 2, L"a", 0xFF0000, 9.0f);
    scene.Drawing().DrawTextAt(0.5f, 0.5f, L"b", 0x00FF00, 9.0f);
    scene.Drawing().DrawLabelBox(0, 0, 1, 1, {L"c"}, 0x0000FF, 1, 2);
    scene.Changed0();
    scene.Decrement();
    EXPECT_EQ(observer.calls, (std::vector<int>{13, 12, 11}));
}

namespace {

std::vector<double> ClipPlane(GLenum plane)
{
    GLdouble e[4] = {0, 0, 0, 0};
    glGetClipPlane(plane, e);
    return {e[0], e[1], e[2], e[3]};
}

void ExpectPlane(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << i;
}

class ClipPlanes : public DrawingAids
{
protected:
    void SetUp() override
    {
        DrawingAids::SetUp();
        if (!gl.Make()) {
            SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
        }
        // Distinct values in every plane, so that an unset plane shows.
        const GLdouble marker[4] = {9, 9, 9, 9};
        for (GLenum plane : {GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_CLIP_PLANE2}) {
            glClipPlane(plane, marker);
            glDisable(plane);
        }
        glEnable(GL_CULL_FACE);
    }
    OverlayTest::GLContext gl;
};

} // namespace

// Three plane points: the wafer slab, from the second value below the plane to the first
// above it (the plane's normal here is -z), set but not switched on.
TEST_F(ClipPlanes, WaferSlabAroundThePlanePoints)
{
    AddCube(0x0000);
    scene.GetParameters().planePoints = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)};
    scene.GetParameters().planeValue1 = 2.0f;
    scene.GetParameters().planeValue2 = 3.0f;
    scene.GetParameters().hideBases = true;
    scene.SetClipPlanes();
    ExpectPlane(ClipPlane(GL_CLIP_PLANE0), {0, 0, -1, 3});
    ExpectPlane(ClipPlane(GL_CLIP_PLANE1), {0, 0, 1, 2});
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE1));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
}

// With two plane points the bases decide: the lower 30 % through the lower jaw as it
// stands, the upper 30 % through the first object; plane 1 on, culling off.
TEST_F(ClipPlanes, HiddenBasesCutThirtyPercentOfTheHeight)
{
    AddCube(0x0000);
    GeometryObject* lower = AddCube(0x10000);
    lower->SetMatrix(Translation(0, 0, 5));
    scene.GetParameters().planePoints = {Point(0, 0, 0), Point(1, 0, 0)};
    scene.GetParameters().hideBases = true;
    scene.SetClipPlanes();
    // Height 20 from -10: the lower cut at -4, moved up 5 with the lower jaw; the upper at 4.
    ExpectPlane(ClipPlane(GL_CLIP_PLANE0), {0, 0, 1, -1});
    ExpectPlane(ClipPlane(GL_CLIP_PLANE1), {0, 0, -1, 4});
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
    EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE1));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
}

// The hidden side: plane 2 is x = 0, keeping x >= 0 for side 1 and x <= 0 otherwise.
TEST_F(ClipPlanes, HiddenSideKeepsOneHalf)
{
    AddCube(0x0000);
    for (int side : {1, 2}) {
        scene.GetParameters().hiddenSide = side;
        scene.SetClipPlanes();
        ExpectPlane(ClipPlane(GL_CLIP_PLANE2), {side == 1 ? 1.0 : -1.0, 0, 0, 0});
        EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE1));
    }
}
