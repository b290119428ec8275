// The implant as a scene item in a real scene: creation and replacement with their undo
// steps, moving with the reference point, settings exchanged by undo and redo, the
// parameter setters and picking along the axis.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/scenedrillguide.h"
#include "history/historymanager.h"
#include "implants/guidinglayer.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Implants::Implant;
using Mivo::Implants::ImplantLayer;
using Mivo::Implants::ImplantSettings;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// The shift goes onto a default matrix, so the result carries nothing else, and GetTranslation
// gives the three values back for the exact comparisons below.
Matrix TranslationMatrix(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

// A library record with a cylindrical body of the radius and height, and a name and
// colour of its own.
std::unique_ptr<ImplantSettings> CylinderType(double radius, double height, const wchar_t* name,
                                              ColorRGBA colour)
{
    // The caller owns the record; the tests pass it as a raw pointer or a reference and keep it
    // for later calls.
    std::unique_ptr<ImplantSettings> type(new ImplantSettings);
    type->name = name;
    type->producer = L"Producer";
    type->colour = colour;
    ImplantLayer& body = *type->GetLayer(0);
    // A profile takes one radius more than it has heights, a radius for each end of every segment.
    // One height with two equal radii is therefore a single straight segment.
    body.SetHeightVector({height});
    body.SetRadiusVector({radius, radius});
    return type;
}

// The history is one object shared by the whole process, so it is emptied on both sides of each
// test. TearDown runs before the members are destroyed, so the steps recorded against this scene
// are dropped while the scene still exists.
class ImplantItem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        narrow = CylinderType(2.0, 10.0, L"Narrow", ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f));
        wide = CylinderType(3.0, 8.0, L"Wide", ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f));
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    TestUtil::SceneWithParts scene{nullptr};
    std::unique_ptr<ImplantSettings> narrow;
    std::unique_ptr<ImplantSettings> wide;
};

} // namespace

TEST_F(ImplantItem, CreateImplantAddsOneBuiltImplantInOneUndoStep)
{
    // A scene matrix other than identity makes the two frames differ: the placement's z of 0 less
    // the scene's 1 gives the -1 expected below, while x stays 5.
    scene.GetParameters().sceneMatrix = TranslationMatrix(0.0f, 0.0f, 1.0f);
    ASSERT_TRUE(
        Mivo::Implants::PartOf(scene).CreateImplant(narrow.get(), TranslationMatrix(5.0f, 0.0f, 0.0f)));
    ASSERT_EQ(scene.implants.size(), 1u);
    Implant* implant = scene.implants[0];
    EXPECT_EQ(scene.GetSelectedImplant(), implant);
    EXPECT_EQ(implant->GetGeometry(), &scene);
    EXPECT_EQ(implant->parameters.name, L"Narrow");
    EXPECT_EQ(implant->parameters.color.red, 1.0f);
    // The implant works on settings of its own, so the test can spoil its record further down
    // without touching the implant already in the scene.
    EXPECT_NE(implant->GetSettings(), narrow.get());
    // The placement is given in the scene: the transform takes the scene matrix out.
    EXPECT_EQ(implant->GetMatrix().GetTranslation().x, 5.0f);
    EXPECT_EQ(implant->GetMatrix().GetTranslation().z, -1.0f);
    // Ten one-millimetre ring steps: 11 rings and the two caps.
    EXPECT_EQ(implant->GetSettings()->GetLayer(0)->GetVertexCount(), 11u * 40 + 42);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // Undo takes the implant out of the scene but does not destroy it. Redo must put the same
    // object back, because other steps and callers may hold its address.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.implants.empty());
    HistoryManager::Instance().Redo();
    ASSERT_EQ(scene.implants.size(), 1u);
    EXPECT_EQ(scene.implants[0], implant);

    // A record that cannot be built adds nothing and records nothing.
    narrow->GetLayer(0)->heightVector[0] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(Mivo::Implants::PartOf(scene).CreateImplant(narrow.get(), Matrix()));
    EXPECT_EQ(scene.implants.size(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_FALSE(Mivo::Implants::PartOf(scene).CreateImplant(nullptr, Matrix()));
}

TEST_F(ImplantItem, ReplaceSelectedImplantKeepsThePlacementAndUndoRestoresTheModel)
{
    ASSERT_TRUE(
        Mivo::Implants::PartOf(scene).CreateImplant(narrow.get(), TranslationMatrix(4.0f, 5.0f, 6.0f)));
    Implant* implant = scene.implants[0];
    // The address is kept to show that undo brings back the very same settings object and not an
    // equal copy.
    const ImplantSettings* before = implant->GetSettings();
    const Point centre = implant->GetCurrentPoint();
    const int steps = HistoryManager::Instance().GetUndoCount();

    // Model, name, colour and boxes change together as one step; the single Undo below has to
    // restore all of them.
    Mivo::Implants::PartOf(scene).ReplaceSelectedImplant(wide.get());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    EXPECT_EQ(implant->GetMatrix().GetTranslation().x, 4.0f);
    EXPECT_EQ(implant->GetSettings()->name, L"Wide");
    EXPECT_EQ(implant->parameters.name, L"Wide");
    EXPECT_EQ(implant->parameters.color.blue, 1.0f);
    EXPECT_DOUBLE_EQ(implant->GetBodyFirstRadius(), 3.0);
    // The body of the new model is built and the boxes follow it.
    EXPECT_NEAR(implant->GetBodyBoundBox().max.x, 3.0f, 1e-4f);
    EXPECT_NEAR(implant->GetBodyBoundBox().min.z, -8.0f, 1e-4f);
    // The reference point depends on the model too, so going from a 10 mm body to an 8 mm one
    // moves it while the matrix stays the same.
    EXPECT_NE(implant->GetCurrentPoint().z, centre.z);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant->GetSettings(), before);
    EXPECT_EQ(implant->GetSettings()->name, L"Narrow");
    EXPECT_EQ(implant->parameters.name, L"Narrow");
    EXPECT_EQ(implant->parameters.color.red, 1.0f);
    EXPECT_NEAR(implant->GetBodyBoundBox().max.x, 2.0f, 1e-4f);
    EXPECT_NEAR(implant->GetCurrentPoint().z, centre.z, 1e-4f);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(implant->GetSettings()->name, L"Wide");
    EXPECT_EQ(implant->parameters.name, L"Wide");

    // Without a selected implant nothing happens.
    scene.GetParameters().selectedImplant = 3;
    Mivo::Implants::PartOf(scene).ReplaceSelectedImplant(narrow.get());
    EXPECT_EQ(implant->GetSettings()->name, L"Wide");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
}

TEST_F(ImplantItem, SetMatrixCarriesTheReferencePointAndRecordsOnRequest)
{
    ASSERT_TRUE(
        Mivo::Implants::PartOf(scene).CreateImplant(narrow.get(), TranslationMatrix(1.0f, 1.0f, 1.0f)));
    Implant& implant = *scene.implants[0];
    const Point start = implant.GetCurrentPoint();
    const int steps = HistoryManager::Instance().GetUndoCount();

    // Setting the matrix it already has moves nothing, yet with recording requested it still makes
    // an undo step. That is why the count below rises by two after two calls.
    implant.SetMatrix(implant.GetMatrix(), true);
    EXPECT_EQ(implant.GetCurrentPoint().x, start.x);
    EXPECT_EQ(implant.GetCurrentPoint().z, start.z);

    // From (1, 1, 1) to (2, 3, 4) the shift is (1, 2, 3), and the reference point must move by the
    // same amounts.
    implant.SetMatrix(TranslationMatrix(2.0f, 3.0f, 4.0f), true);
    EXPECT_NEAR(implant.GetCurrentPoint().x, start.x + 1.0f, 1e-5f);
    EXPECT_NEAR(implant.GetCurrentPoint().y, start.y + 2.0f, 1e-5f);
    EXPECT_NEAR(implant.GetCurrentPoint().z, start.z + 3.0f, 1e-5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 2);
    // One undo returns the matrix and the reference point together; restoring just one of them
    // would leave them apart.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant.GetMatrix().GetTranslation().x, 1.0f);
    EXPECT_EQ(implant.GetCurrentPoint().y, start.y);

    // Without recording the move leaves no undo step; the plain store moves no point.
    const int recorded = HistoryManager::Instance().GetUndoCount();
    implant.SetMatrix(TranslationMatrix(1.0f, 1.0f, 11.0f), false);
    EXPECT_NEAR(implant.GetCurrentPoint().z, start.z + 10.0f, 1e-5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), recorded);
    // The overload without the flag stores the matrix alone: z drops from 11 to 0 and the point
    // stays where the last move left it. A caller that wants the point to follow must use the
    // other overload.
    implant.SetMatrix(TranslationMatrix(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(implant.GetCurrentPoint().z, start.z + 10.0f, 1e-5f);
}

TEST_F(ImplantItem, SettingsAndParameterSettersSwapWithUndoAndRedo)
{
    // This implant is constructed directly instead of through CreateImplant, so the test calls
    // Build itself before it relies on the meshes.
    Implant implant(narrow.get(), &scene, nullptr, Matrix());
    ASSERT_TRUE(implant.Build());
    ImplantSettings* first = implant.GetSettings();

    // A null set means the change is recorded as a step of its own, which the Undo below takes
    // back.
    implant.SetSettings(*wide, nullptr);
    ImplantSettings* second = implant.GetSettings();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->name, L"Wide");
    // No Build call stands in between, so SetSettings has built the new model: 8 mm give 9 rings,
    // 360 + 42 = 402 vertices.
    EXPECT_EQ(second->GetLayer(0)->GetVertexCount(), 9u * 40 + 42);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant.GetSettings(), first);
    // The settings that were swapped out keep their mesh while they wait in the history, so undo
    // has them ready with all 482 vertices.
    EXPECT_EQ(first->GetLayer(0)->GetVertexCount(), 11u * 40 + 42);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(implant.GetSettings(), second);

    // Each setter is one undo step of its own, or part of the caller's set.
    const struct
    {
        const char* name;
        std::function<void(Implant&)> set;
        // This must be false before the setter runs and again after undo, so each case picks a
        // value that differs from the implant's starting state.
        std::function<bool(const Implant&)> changed;
    } cases[] = {
        {"name", [](Implant& i) { i.SetName(L"Renamed", nullptr); },
         [](const Implant& i) { return i.parameters.name == L"Renamed"; }},
        {"colour", [](Implant& i) { i.SetColor(ColorRGBA(0.0f, 1.0f, 0.0f, 1.0f), nullptr); },
         [](const Implant& i) { return i.parameters.color.green == 1.0f && i.parameters.color.red == 0.0f; }},
        {"leading", [](Implant& i) { i.SetLeading(true, nullptr); },
         [](const Implant& i) { return i.parameters.leading; }},
        {"leading abutment", [](Implant& i) { i.SetLeadingAbutment(true, nullptr); },
         [](const Implant& i) { return i.parameters.leadingAbutment; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is read anew in each round; the cases share one implant, and each is undone
        // before the next begins.
        const int steps = HistoryManager::Instance().GetUndoCount();
        c.set(implant);
        EXPECT_TRUE(c.changed(implant));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
        HistoryManager::Instance().Undo();
        EXPECT_FALSE(c.changed(implant));
    }
}

TEST_F(ImplantItem, QueriesFollowTheSceneSwitches)
{
    Implant implant(narrow.get(), &scene, nullptr, Matrix());
    ASSERT_TRUE(implant.Build());
    EXPECT_FALSE(implant.IsTooth());
    // The argument chooses whether the scene's switch counts: with true a hidden body has height
    // 0, with false the model's own height is returned regardless.
    EXPECT_DOUBLE_EQ(implant.GetBodyHeight(false), 10.0);
    EXPECT_DOUBLE_EQ(implant.GetBodyHeight(true), 10.0);
    scene.GetParameters().showImplants = false;
    EXPECT_DOUBLE_EQ(implant.GetBodyHeight(true), 0.0);
    EXPECT_DOUBLE_EQ(implant.GetBodyHeight(false), 10.0);
    EXPECT_DOUBLE_EQ(implant.GetBodyLastRadius(), 2.0);

    // The axes are fixed in the implant's frame.
    EXPECT_EQ(implant.GetAxis(4).z, 20.0f);
    EXPECT_EQ(implant.GetAxis(1).x, -20.0f);
    EXPECT_EQ(implant.GetAxis(2).y, -20.0f);

    // The insert height needs the inserts or sleeves shown.
    scene.GetParameters().insertDiameter = 4.0f;
    scene.GetParameters().insertHeightToStopper = 14.0f;
    // The insert is derived from the scene parameters during the build, so Build has to follow the
    // two assignments.
    ASSERT_TRUE(implant.Build());
    EXPECT_DOUBLE_EQ(implant.GetInsertHeight(), 0.0);
    scene.GetParameters().showSleeves = true;
    // The switch is read at the time of the query, so no rebuild is needed here: 14 to the stopper
    // less the 10 mm body leaves 4.
    EXPECT_DOUBLE_EQ(implant.GetInsertHeight(), 4.0);
}

TEST_F(ImplantItem, PickAlongTheAxisHitsTheTopOfTheShownBody)
{
    ASSERT_TRUE(
        Mivo::Implants::PartOf(scene).CreateImplant(narrow.get(), TranslationMatrix(5.0f, 0.0f, 0.0f)));
    ASSERT_TRUE(
        Mivo::Implants::PartOf(scene).CreateImplant(narrow.get(), TranslationMatrix(-5.0f, 0.0f, 0.0f)));
    // The second implant is used so that the index expected in the hit is 1, which a value left at
    // zero could not match.
    Implant& implant = *scene.implants[1];
    // A view looking down the implant axis: depth grows downward.
    Matrix view;
    // Half a turn about x reverses z: the top at z = 0 gets depth 0 and the bottom at z = -10 gets
    // depth 10, so the top is the nearer hit.
    view.RotateX(180.0f);
    GeometryObjectPoint hit;
    float depth = std::numeric_limits<float>::max();
    // The ray passes 0.3 from the axis in both x and y, about 0.42 in all and well inside the
    // radius of 2.
    ASSERT_TRUE(implant.Pick(-4.7f, 0.3f, &depth, view, scene.GetSceneMatrix(), hit, nullptr));
    EXPECT_NEAR(hit.point.z, 0.0f, 1e-4f); // the body's top, in the implant's frame
    EXPECT_NEAR(depth, 0.0f, 1e-4f);
    EXPECT_EQ(hit.typeCode, 1); // the implant's index

    // Beside the body, hidden, or with the body switched off: no hit.
    depth = std::numeric_limits<float>::max();
    // At x = 0 the ray is 5 away from either implant's axis, beyond the radius of 2. The depth is
    // reset first because the earlier hit left about 0 in it.
    EXPECT_FALSE(implant.Pick(0.0f, 0.0f, &depth, view, scene.GetSceneMatrix(), hit, nullptr));
    scene.GetParameters().showImplants = false;
    depth = std::numeric_limits<float>::max();
    EXPECT_FALSE(implant.Pick(-4.7f, 0.3f, &depth, view, scene.GetSceneMatrix(), hit, nullptr));
    scene.GetParameters().showImplants = true;
    // The implant's own flag hides it even while the scene shows implants; a pick needs both
    // switched on.
    implant.parameters.visible = false;
    EXPECT_FALSE(implant.Pick(-4.7f, 0.3f, &depth, view, scene.GetSceneMatrix(), hit, nullptr));
    implant.parameters.visible = true;

    // A record of a body and a guiding sleeve only: the sleeve lies beyond the layer count
    // and is neither built nor picked.
    ImplantSettings bodyAndSleeve;
    // A new record already comes with layers, so they are cleared to leave just the two set below.
    bodyAndSleeve.ClearLayers();
    auto* body = new ImplantLayer;
    body->SetHeightVector({10.0});
    body->SetRadiusVector({2.0, 2.0});
    bodyAndSleeve.SetLayer(0, body);
    auto* sleeve = new Mivo::Implants::GuidingLayer;
    sleeve->SetHeightVector({5.0});
    sleeve->SetRadiusVector({6.0, 6.0});
    // A profile starts at minus its offset and runs down, so this sleeve would stand above the
    // body, from z = 20 to z = 15.
    sleeve->offset = -20.0;
    bodyAndSleeve.SetLayer(9, sleeve);
    implant.SetSettings(bodyAndSleeve, nullptr);
    EXPECT_EQ(implant.GetSettings()->GetLayer(9)->GetVertexCount(), 0u);
    depth = std::numeric_limits<float>::max();
    // The ray runs 4 from the axis in both x and y, about 5.7 in all: outside the body's radius of
    // 2 but inside the sleeve's 6, where a built sleeve could be met.
    EXPECT_FALSE(implant.Pick(-1.0f, 4.0f, &depth, view, scene.GetSceneMatrix(), hit, nullptr));
    ASSERT_TRUE(implant.Pick(-4.7f, 0.3f, &depth, view, scene.GetSceneMatrix(), hit, nullptr));
    EXPECT_NEAR(hit.point.z, 0.0f, 1e-4f);
}

TEST_F(ImplantItem, DrillGuideInsertSettersRebuildEveryImplant)
{
    ASSERT_TRUE(Mivo::Implants::PartOf(scene).CreateImplant(narrow.get(), Matrix()));
    ASSERT_TRUE(
        Mivo::Implants::PartOf(scene).CreateImplant(wide.get(), TranslationMatrix(10.0f, 0.0f, 0.0f)));
    scene.DrillGuide().SetDrillGuideInsertDiameter(4.0f, true);
    scene.DrillGuide().SetDrillGuideInsertHeightToStopper(12.0f, true);
    // The insert stands above each body by the height to stopper less the body's height.
    const ImplantLayer& first = *scene.implants[0]->GetSettings()->GetLayer(8);
    const ImplantLayer& second = *scene.implants[1]->GetSettings()->GetLayer(8);
    // With 12 to the stopper, the 10 mm body leaves 2 and the 8 mm body leaves 4.
    EXPECT_EQ(first.heightVector, (std::vector<double>{2.0}));
    EXPECT_EQ(second.heightVector, (std::vector<double>{4.0}));
    EXPECT_GT(first.GetFaceCount(), 0u);
    EXPECT_GT(scene.implants[1]->GetSettings()->GetLayer(3)->GetFaceCount(), 0u);
    // A stopper that leaves no insert above the body empties the insert's mesh again.
    scene.DrillGuide().SetDrillGuideInsertHeightToStopper(10.05f, false);
    EXPECT_TRUE(first.heightVector.empty());
    EXPECT_EQ(first.GetFaceCount(), 0u);
    EXPECT_EQ(second.heightVector.size(), 1u);
}
