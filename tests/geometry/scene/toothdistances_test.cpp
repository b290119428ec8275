// Tooth-distance edits from the set-up view: stripping on the Fiorelli arch and on the arch
// curves, the minimum distance of a contact, and what lies under the pointer.
#include "applicationsettings/applicationsettings.h"
#include "arches/archcurve.h"
#include "arches/archscenepart.h"
#include "arches/fiorelliarch.h"
#include "geometry/geometryinterproximalcontacts.h"
#include "history/historymanager.h"

#include "geometry/scenepicking.h"
#include "geometry/setupfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using Mivo::Geometry::FindInterproximalContacts;
using Mivo::Geometry::GetInterproximalDistance;
using Mivo::History::HistoryManager;
using PlacementTest::ExpectMatrixNear;
using PlacementTest::Translation;
using SetupTest::AddBoxTooth;
using SetupTest::Code;
using SetupTest::Geometry;
using SetupTest::GeometryObject;
using SetupTest::Index;
using SetupTest::Matrix;
using SetupTest::Point;

namespace {

class ToothDistances : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Upper teeth 11, 12, 13 and 21 in a row along x with brackets, and 14 without one.
    void AddTeeth()
    {
        AddBoxTooth(scene, 21, 0.1f, 8.0f);
        AddBoxTooth(scene, 11, -8.0f, -0.1f);
        AddBoxTooth(scene, 12, -16.0f, -8.2f);
        AddBoxTooth(scene, 13, -24.0f, -16.3f);
        PlacementTest::AddBox(scene, Code(14), Point(-32, 0, 0), Point(-24.4f, 4, 8));
    }

    std::map<int, Matrix> Matrices() const
    {
        std::map<int, Matrix> result;
        for (const GeometryObject* object : scene.GetGeometryObjects())
            result[object->GetType()] = object->GetMatrix();
        return result;
    }

    void ExpectMatrices(const std::map<int, Matrix>& expected, double tolerance)
    {
        for (const auto& entry : expected) {
            SCOPED_TRACE(testing::Message() << "object " << std::hex << entry.first);
            ExpectMatrixNear(scene.GetGeometryObjectOfType(entry.first)->GetMatrix(), entry.second, tolerance);
        }
    }

    TestUtil::SceneWithParts scene{nullptr};
};

// Without a Fiorelli arch the stripping goes onto the arch curve of the tooth's jaw, which
// places no tooth: every tooth keeps its matrix; the change is one undo step.
TEST_F(ToothDistances, StrippingOnTheArchCurveKeepsTheTeeth)
{
    AddTeeth();
    AddBoxTooth(scene, 31, -8.0f, -0.1f);
    const std::map<int, Matrix> before = Matrices();
    const struct
    {
        int fdi, side;
        float amount;
    } cases[] = {{12, 1, 0.3f}, {12, 2, 0.2f}, {31, 2, 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fdi << " side " << c.side);
        HistoryManager::Instance().Clear();
        const Mivo::Arches::ArchCurve* curve = c.fdi < 30 ? scene.GetUpperArchRecord() : scene.GetLowerArchRecord();
        const Mivo::Arches::ArchCurve* other = c.fdi < 30 ? scene.GetLowerArchRecord() : scene.GetUpperArchRecord();
        Mivo::Arches::PartOf(scene).ChangeToothDistance(Code(c.fdi), 2, c.side, c.amount);
        EXPECT_FLOAT_EQ(curve->GetStripping(Code(c.fdi), c.side), c.amount);
        EXPECT_FLOAT_EQ(scene.Picking().GetToothDistanceValue(Code(c.fdi), 2, c.side), c.amount);
        EXPECT_EQ(other->GetStripping(Code(c.fdi), c.side), 0.0f);
        ExpectMatrices(before, 1e-5);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(curve->GetStripping(Code(c.fdi), c.side), 0.0f);
        HistoryManager::Instance().Redo();
    }
    // The contacts were measured again after the edit.
    EXPECT_FALSE(scene.parameters.interproximalContacts.contacts.empty());
}

// On the Fiorelli arch the stripping widens the tooth's place along the arch: the stripped
// tooth and the teeth behind it are carried outwards along the arch with their brackets'
// set-up places, the teeth in front of it, a tooth without bracket and the other jaw stay;
// the gum of the jaw follows; all of it is one undo step.
TEST_F(ToothDistances, StrippingOnTheFiorelliArchCarriesTheTeethBehind)
{
    SetupTest::MakeFiorelliArch(Mivo::Arches::PartOf(scene).fiorelliArch);
    AddTeeth();
    AddBoxTooth(scene, 41, -8.0f, -0.1f);
    // A gum vertex on tooth 12's bracket centre (x -12.1, y 2, z 4) takes its whole move.
    auto* gum = PlacementTest::AddBox(scene, 0x0700, Point(-12.1f, 2, 4), Point(40, 40, 40));
    scene.parameters.simulateSoftTissueMovement = true;
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const float multiplier = settings.softTissueMovementMultiplier;
    settings.softTissueMovementMultiplier = 1.0f;
    const std::map<int, Matrix> before = Matrices();
    // The front of the arch on the patient's right runs out towards this direction.
    const Point outwards = SetupTest::kRightBend * (1.0f / SetupTest::kRightBend.DistanceTo(Point(0, 0, 0)));

    Mivo::Arches::PartOf(scene).ChangeToothDistance(Code(12), 2, 1, 0.5f);
    EXPECT_FLOAT_EQ(Mivo::Arches::PartOf(scene).fiorelliArch.GetStripping(Code(12), 1), 0.5f);
    EXPECT_FLOAT_EQ(scene.Picking().GetToothDistanceValue(Code(12), 2, 1), 0.5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    ExpectMatrices({{Code(11), before.at(Code(11))},
                    {Code(21), before.at(Code(21))},
                    {Code(14), before.at(Code(14))},
                    {Code(41), before.at(Code(41))}},
                   1e-5);
    const Matrix moved = scene.GetGeometryObjectOfType(Code(12))->GetMatrix();
    const Point shift = Point(static_cast<float>(moved[12]), static_cast<float>(moved[13]), static_cast<float>(moved[14]));
    EXPECT_GT(shift.DistanceTo(Point(0, 0, 0)), 0.1f);
    EXPECT_NEAR(shift.x * outwards.x + shift.y * outwards.y + shift.z * outwards.z,
                shift.DistanceTo(Point(0, 0, 0)), 1e-4);
    const Matrix behind = scene.GetGeometryObjectOfType(Code(13))->GetMatrix();
    EXPECT_GE(Point(static_cast<float>(behind[12]), static_cast<float>(behind[13]), static_cast<float>(behind[14]))
                  .DistanceTo(Point(0, 0, 0)),
              shift.DistanceTo(Point(0, 0, 0)));
    const auto& offset = gum->GetVertices()[0].offset;
    PlacementTest::ExpectPointNear(Point(offset.x, offset.y, offset.z), shift, 1e-4f);
    // The contacts were measured again after the edit.
    EXPECT_FALSE(scene.parameters.interproximalContacts.contacts.empty());

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mivo::Arches::PartOf(scene).fiorelliArch.GetStripping(Code(12), 1), 0.0f);
    ExpectMatrices(before, 1e-9);
    EXPECT_EQ(gum->GetVertices()[0].offset.DistanceTo(Point(0, 0, 0)), 0.0f);
    HistoryManager::Instance().Redo();
    ExpectMatrixNear(scene.GetGeometryObjectOfType(Code(12))->GetMatrix(), moved, 1e-9);
    settings.softTissueMovementMultiplier = multiplier;
}

// The minimum distance needs a contact that starts at the tooth: with an empty cache nothing
// happens; with one the pair is spaced (on the Fiorelli arch here).
TEST_F(ToothDistances, MinimumDistanceNeedsAContact)
{
    SetupTest::MakeFiorelliArch(Mivo::Arches::PartOf(scene).fiorelliArch);
    GeometryObject* t11 = AddBoxTooth(scene, 11, 0.1f, 8.0f);
    AddBoxTooth(scene, 12, -8.0f, -0.1f);
    Mivo::Arches::PartOf(scene).ChangeToothDistance(Code(11), 1, 0, 0.5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    ExpectMatrixNear(t11->GetMatrix(), Matrix());

    FindInterproximalContacts(&scene);
    ASSERT_NEAR(GetInterproximalDistance(&scene, Code(11)), 0.2, 1e-5);
    Mivo::Arches::PartOf(scene).ChangeToothDistance(Code(11), 1, 0, 0.5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_GT(GetInterproximalDistance(&scene, Code(11)), 0.5f);
    EXPECT_GT(Mivo::Arches::PartOf(scene).fiorelliArch.GetSpace(Code(12) / 256), 0.0f);
}

// The contact cache in walk order: 21|11 first, then 11|12; both labels lie within 0.02 of
// the origin, the first of the cache wins.
class ToothDistancePick : public ToothDistances
{
protected:
    void SetUp() override
    {
        ToothDistances::SetUp();
        AddTeeth();
        auto& cache = scene.parameters.interproximalContacts;
        cache.contacts.resize(2);
        cache.contacts[0].point = Point(0, 0, 0);
        cache.contacts[1].point = Point(0.01f, 0, 0);
        // The pair map's own order (11|12 before 21|11) is not the cache's.
        cache.contactsByPair[{Code(21), Code(11)}] = 0;
        cache.contactsByPair[{Code(11), Code(12)}] = 1;
        scene.curvesShown = 1;
        scene.setupCurvesShown = 1;
    }

    std::pair<int, int> Pick(float x, float y, const Matrix& view = Matrix())
    {
        int value = 12345, kind = 12345;
        scene.Picking().PickToothDistanceOrArchPoint(x, y, view, &value, &kind);
        return {value, kind};
    }
};

TEST_F(ToothDistancePick, ContactLabels)
{
    const struct
    {
        float x, y;
        int value, kind;
    } cases[] = {
        {0.0f, 0.0f, Code(21), 1},   // both within reach: the first of the cache
        {0.0f, 0.0199f, Code(21), 1},
        {0.0f, -0.02f, -1, 0},       // 0.02 away from the first, farther from the second
        {-0.02f, 0.0f, -1, 0},
        {0.029f, 0.0f, Code(11), 1}, // only the second within reach
        {0.0f, 0.5f, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        EXPECT_EQ(Pick(c.x, c.y), std::make_pair(c.value, c.kind));
    }
    // The view's projection places the labels.
    EXPECT_EQ(Pick(5.0f, 0.0f, Translation(5, 0, 0)), std::make_pair(Code(21), 1));
    // A contact with a hidden tooth is passed over.
    scene.GetGeometryObjectOfType(Code(21))->GetParameters().visible = false;
    EXPECT_EQ(Pick(0.0f, 0.0f), std::make_pair(Code(11), 1));
}

// The labels are there only while the curves are shown, in the set-up or in global scope.
TEST_F(ToothDistancePick, OnlyWhileTheLabelsAreShown)
{
    const struct
    {
        uint8_t shown, setup, global;
        bool picks;
    } cases[] = {{1, 1, 0, true}, {1, 0, 1, true}, {1, 0, 0, false}, {0, 1, 1, false}};
    for (const auto& c : cases) {
        scene.curvesShown = c.shown;
        scene.setupCurvesShown = c.setup;
        scene.curvesGlobalScope = c.global;
        EXPECT_EQ(Pick(0.0f, 0.0f), c.picks ? std::make_pair(Code(21), 1) : std::make_pair(-1, 0))
            << int(c.shown) << int(c.setup) << int(c.global);
        // The view's older entry answers the same.
        int code = 0, kind = 0;
        scene.Picking().PickToothDistanceOrArchPoint(0.0f, 0.0f, Matrix(), &code, &kind);
        EXPECT_EQ(std::make_pair(code, kind), Pick(0.0f, 0.0f));
    }
}

// Without contacts the arch's tooth markers (between bracket points 2 and 3) are asked: the
// Fiorelli arch when it is valid, else the upper and then the lower arch curve.
TEST_F(ToothDistancePick, ArchMarkersWithoutContacts)
{
    scene.parameters.interproximalContacts.contacts.clear();
    scene.parameters.interproximalContacts.contactsByPair.clear();
    AddBoxTooth(scene, 31, 20.0f, 28.0f);
    // Tooth 12's marker lies at (-12.1, 2, 4); 31's at (24, 2, 4).
    EXPECT_EQ(Pick(-12.1f, 2.0f), std::make_pair(Code(12), 2));
    EXPECT_EQ(Pick(24.0f, 2.0f), std::make_pair(Code(31), 2));
    EXPECT_EQ(Pick(-12.1f, 2.03f), std::make_pair(-1, 0));
    SetupTest::MakeFiorelliArch(Mivo::Arches::PartOf(scene).fiorelliArch);
    ASSERT_TRUE(Mivo::Arches::PartOf(scene).fiorelliArch.IsValid());
    EXPECT_EQ(Pick(-12.1f, 2.0f), std::make_pair(Code(12), 2));
    EXPECT_EQ(Pick(24.0f, 2.0f), std::make_pair(Code(31), 2));
}

} // namespace
