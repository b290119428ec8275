// The set-up callouts beside the teeth: movement warnings, penetration depths and the
// tooth distances of the aligner steps, as the views receive them.
#include "arches/alignersdata.h"
#include "arches/architems.h"
#include "geometry/overlayscene.h"
#include "geometry/scenedrawing.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesetupsteps.h"
#include "geometry/setupfixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using OverlayTest::Callout;
using OverlayTest::GLContext;
using OverlayTest::OverlayScene;
using SetupTest::AddBoxTooth;
using SetupTest::Code;
using SetupTest::Point;

namespace {

using Lines = std::vector<std::vector<std::wstring>>;

class SceneCallouts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!gl.Make()) {
            SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
        }
        // Seen from the front: device x is the model's x, device y its z.
        glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
        // Box teeth 8 mm high with brackets, side by side across the midline.
        AddBoxTooth(scene, 11, -8.0f, -0.1f);
        AddBoxTooth(scene, 21, 0.1f, 8.0f);
        AddBoxTooth(scene, 22, 8.2f, 16.0f);
        AddBoxTooth(scene, 31, -8.0f, -0.1f);
        AddBoxTooth(scene, 41, 0.1f, 8.0f);
        scene.finalNamedMatrix = 1000;
    }

    // The active view looks at the upper jaw from below (the upper occlusal view).
    void ShowUpperOcclusalView()
    {
        Mivo::Math::Matrix upper;
        upper.RotateZ(-180.0f);
        upper.GetRotationAngles(scene.viewAngles);
        scene.hasView = true;
    }

    void SetDepth(int fdiA, int fdiB, float depth)
    {
        auto& list = scene.penetrationDepths;
        if (list.empty())
            list.push_back({int32_t(scene.GetActiveId()), {}});
        list.front().depths[{Code(fdiA), Code(fdiB)}] = depth;
    }

    void Select(int fdi)
    {
        scene.parameters.selectionIsObject = true;
        scene.parameters.selectedObjectType = Code(fdi);
    }

    // The text lines of each callout, in drawing order.
    Lines Shown() const
    {
        Lines lines;
        for (const Callout& c : scene.callouts)
            lines.push_back(c.lines);
        return lines;
    }

    GLContext gl;
    OverlayScene scene;
};

// A stored depth is shown in tenths, rounded away from a touch: -0.04 mm is nothing,
// a gap (a positive value) is never shown.
TEST_F(SceneCallouts, PenetrationDepthIsShownInTenthsOfAMillimetre)
{
    scene.parameters.calculatePenetration = true;
    ShowUpperOcclusalView();
    const struct
    {
        float depth;
        Lines lines;
    } cases[] = {
        {-0.06f, {{L"0.1 mm"}}}, {-0.04f, {}}, {0.3f, {}}, {-0.25f, {{L"0.3 mm"}}}, {-1.24f, {{L"1.2 mm"}}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << k.depth);
        scene.callouts.clear();
        SetDepth(11, 21, k.depth);
        scene.Drawing().OGLRenderDistanceLabels();
        EXPECT_EQ(Shown(), k.lines);
        for (const Callout& c : scene.callouts) {
            EXPECT_EQ(c.colour, 0xFFFFFF);
            EXPECT_EQ(c.size, 15);
            EXPECT_EQ(c.fill, 0);
            // Anchored between the two teeth.
            EXPECT_NEAR(c.anchorX, 0.0, 1e-4);
            EXPECT_NEAR(c.anchorY, 4.0, 1e-4);
        }
    }
}

// Nothing is drawn before the full set-up is shown, while the selected tooth is dragged,
// with no switch on, or (penetration only) outside the occlusal views.
TEST_F(SceneCallouts, NoCalloutsOutsideTheirSituations)
{
    SetDepth(11, 21, -0.5f);
    scene.SetupSteps().toothMovements[Code(11)] = {5.0f, 0.0f};
    Select(11);
    ShowUpperOcclusalView();

    scene.Drawing().OGLRenderDistanceLabels();
    EXPECT_TRUE(scene.callouts.empty()) << "no switch on";

    scene.parameters.calculatePenetration = true;
    scene.finalNamedMatrix = 999;
    scene.Drawing().OGLRenderDistanceLabels();
    EXPECT_TRUE(scene.callouts.empty()) << "end position below 1000";

    scene.finalNamedMatrix = 1000;
    scene.GetGeometryObjectOfType(Code(11))->translating = true;
    scene.Drawing().OGLRenderDistanceLabels();
    EXPECT_TRUE(scene.callouts.empty()) << "selected tooth dragged";

    scene.GetGeometryObjectOfType(Code(11))->translating = false;
    scene.parameters.selectionIsObject = false;
    scene.parameters.selectedObjectType = 9999;
    scene.hasView = false;
    scene.Drawing().OGLRenderDistanceLabels();
    EXPECT_TRUE(scene.callouts.empty()) << "penetration only, no occlusal view";

    // The same scene in the occlusal view shows tooth 11's warning and the pair.
    ShowUpperOcclusalView();
    scene.Drawing().OGLRenderDistanceLabels();
    EXPECT_EQ(Shown(), (Lines{{L""}, {L"0.5 mm"}}));
}

// With only the collision switch and no occlusal view, the selected tooth's pairs are
// labelled with their boxes 5 mm straight above (upper jaw) or below (lower jaw).
TEST_F(SceneCallouts, CollisionOnlyLabelsTheSelectedToothsPairsAboveOrBelow)
{
    scene.parameters.detectCollisions = true;
    SetDepth(11, 21, -0.3f);
    SetDepth(21, 22, -0.2f);
    SetDepth(31, 41, -0.4f);

    Select(21);
    scene.Drawing().OGLRenderDistanceLabels();
    ASSERT_EQ(Shown(), (Lines{{L"0.3 mm"}, {L"0.2 mm"}}));
    for (const Callout& c : scene.callouts) {
        EXPECT_NEAR(c.boxX, c.anchorX, 1e-4);
        EXPECT_NEAR(c.boxY - c.anchorY, 5.0, 1e-4);
    }

    scene.callouts.clear();
    Select(41);
    scene.Drawing().OGLRenderDistanceLabels();
    ASSERT_EQ(Shown(), (Lines{{L"0.4 mm"}}));
    EXPECT_NEAR(scene.callouts[0].boxY - scene.callouts[0].anchorY, -5.0, 1e-4);

    // A hidden selected tooth labels nothing.
    scene.callouts.clear();
    scene.GetGeometryObjectOfType(Code(41))->SetVisible(false, nullptr);
    scene.Drawing().OGLRenderDistanceLabels();
    EXPECT_TRUE(scene.callouts.empty());
}

// Teeth beyond their movement limits get a box in the warning colour: the selected one
// 2 mm above it, in the occlusal view every bracketed tooth of the jaw 5 mm outwards.
TEST_F(SceneCallouts, MovementWarningsMarkTheTeethBeyondTheirLimits)
{
    scene.parameters.detectCollisions = true;
    scene.SetupSteps().toothMovements[Code(11)] = {5.0f, 0.0f}; // red: moved 5 mm
    scene.SetupSteps().toothMovements[Code(21)] = {2.5f, 0.0f};                                // yellow
    scene.SetupSteps().toothMovements[Code(22)] = {0.5f, 0.0f};                   // within its limits
    PlacementTest::AddBox(scene, Code(12), Point(-16, 0, 0), Point(-8.2f, 4, 8)); // no bracket
    scene.SetupSteps().toothMovements[Code(12)] = {5.0f, 0.0f};

    Select(11);
    scene.Drawing().OGLRenderDistanceLabels();
    ASSERT_EQ(scene.callouts.size(), 1u);
    const Callout& selected = scene.callouts[0];
    EXPECT_EQ(selected.lines, (std::vector<std::wstring>{L""}));
    EXPECT_EQ(selected.colour, 0x0000FF);
    EXPECT_EQ(selected.fill, 0x0000FF);
    EXPECT_EQ(selected.size, 10);
    EXPECT_NEAR(selected.anchorX, -4.05, 1e-4);
    EXPECT_NEAR(selected.boxY - selected.anchorY, 2.0, 1e-4);

    scene.callouts.clear();
    scene.parameters.selectionIsObject = false;
    ShowUpperOcclusalView();
    scene.Drawing().OGLRenderDistanceLabels();
    ASSERT_EQ(scene.callouts.size(), 2u);
    EXPECT_EQ(scene.callouts[0].colour, 0x0000FF);
    EXPECT_EQ(scene.callouts[1].colour, 0x00FFFF);
    // Away from the midline in front of the z axis.
    EXPECT_NEAR(scene.callouts[0].boxX - scene.callouts[0].anchorX, -5.0, 1e-4);
    EXPECT_NEAR(scene.callouts[1].boxX - scene.callouts[1].anchorX, 5.0, 1e-4);
}

// After the aligner report: each jaw's pairs at the shown step, with the deepest step's
// value when it is deeper; the penetration callouts give way.
TEST_F(SceneCallouts, AlignerDistancesShowTheStepAndTheDeepest)
{
    scene.Drawing().overlayState.setupReportShown = 1;
    scene.parameters.calculatePenetration = true;
    SetDepth(11, 21, -0.9f);
    auto key = [](int a, int b) { return std::make_pair(uint32_t(Code(a)), uint32_t(Code(b))); };
    auto& rows = Mivo::Arches::ItemsOf(scene).alignersData.alignerDistances;
    rows.resize(3);
    rows[1].distances[key(11, 21)] = -0.2f;
    rows[1].distances[key(21, 22)] = -0.04f;
    rows[2].distances[key(11, 21)] = -0.5f;
    rows[2].distances[key(31, 41)] = -0.7f;

    scene.Drawing().OGLRenderDistanceLabels();
    EXPECT_TRUE(scene.callouts.empty()) << "no occlusal view";

    ShowUpperOcclusalView();
    const struct
    {
        int common, upper;
        Lines lines;
    } cases[] = {{1, -1, {{L"0.2 mm", L"0.5 mm"}}},
                 {-1, 2, {{L"0.5 mm"}}},
                 {-1, 0, {{L"0.0 mm", L"0.5 mm"}}},
                 {-1, 3, {}},
                 {-1, -1, {}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "common " << k.common << " upper " << k.upper);
        scene.callouts.clear();
        scene.Placement().commonAlignerStep = k.common;
        scene.Placement().upperAlignerStep = k.upper;
        scene.Drawing().OGLRenderDistanceLabels();
        EXPECT_EQ(Shown(), k.lines);
        for (const Callout& c : scene.callouts) {
            EXPECT_EQ(c.colour, 0xFFFFFF);
            EXPECT_EQ(c.size, 15);
        }
    }
}

} // namespace
