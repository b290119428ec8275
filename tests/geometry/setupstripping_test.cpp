// Stripping on the Fiorelli arch and on the wire arch: the space search, the carried teeth
// and undo.
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "arches/archscenestripping.h"
#include "arches/archtoothlayout.h"
#include "arches/fiorelliarch.h"
#include "brackets/bracketitems.h"
#include "geometry/geometryinterproximalcontacts.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "utils/log.h"

#include "setupfixture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <string>
#include <vector>

using Mivo::Geometry::ApplyStripping;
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

class SetupStripping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
        SetupTest::MakeFiorelliArch(Mivo::Arches::PartOf(scene).fiorelliArch);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    TestUtil::SceneWithParts scene{nullptr};
};

// Stripping: the space of the distal tooth of the pair grows from 0 in 0.1 mm steps until
// the gap exceeds the wanted value; numpy repeats the search with the tooth sliding along
// the arch's straight front.
TEST_F(SetupStripping, StrippingSearchesTheSpaceAndCarriesTheTeeth)
{
    const struct
    {
        int first, second; // walk order
        int moving;        // the tooth whose space changes
        float before;      // its space before
        float wanted;
    } cases[] = {
        {11, 12, 12, 0.0f, 0.5f},  // from a gap of 0.2
        {11, 12, 12, 0.3f, 0.5f},  // a space already there is searched again from 0
        {11, 12, 12, 0.0f, 0.1f},  // already wider: only the reset to 0
        {11, 12, 12, 1.0f, -0.3f}, // overlapping by about 0.8 at space 0, 0.3 wanted
        {21, 11, 21, 0.0f, 0.45f}, // across the midline the left tooth moves
    };
    const auto corners = [](const GeometryObject* tooth) {
        QJsonArray list;
        for (uint32_t i = 0; i < tooth->GetVertexCount(); ++i)
            list.append(SetupTest::ToJson(tooth->GetVertices()[i].position));
        return list;
    };
    const auto sides = [](const Geometry& scene, int fdi) {
        const auto* bracket = Mivo::Brackets::ItemsOf(scene).GetToothBracket(Index(fdi));
        return QJsonArray{SetupTest::ToJson(bracket->GetOrderedToothPoint(0)),
                          SetupTest::ToJson(bracket->GetOrderedToothPoint(1))};
    };
    // The direction the moving tooth slides in: along the straight front of its side.
    const auto direction = [](int moving) {
        const Point bend = moving == 21 ? SetupTest::kLeftBend : SetupTest::kRightBend;
        return bend * (1.0f / bend.DistanceTo(Point(0, 0, 0)));
    };

    // One scene per case; the first tooth of the pair stands on the +x side, 0.2 mm from
    // the second.
    std::vector<std::unique_ptr<Geometry>> scenes;
    QJsonArray jobs;
    for (const auto& c : cases) {
        scenes.emplace_back(new TestUtil::SceneWithParts(nullptr));
        Geometry& local = *scenes.back();
        local.initialNamedMatrix = 1000;
        local.finalNamedMatrix = 1000;
        SetupTest::MakeFiorelliArch(Mivo::Arches::PartOf(local).fiorelliArch);
        GeometryObject* a = AddBoxTooth(local, c.first, 0.1f, 8.0f);
        GeometryObject* b = AddBoxTooth(local, c.second, -8.0f, -0.1f);
        Mivo::Arches::PartOf(local).fiorelliArch.SetSpace(Code(c.moving) / 256, c.before, nullptr);
        jobs.append(QJsonObject{{"A", corners(a)},
                                {"B", corners(b)},
                                {"Asides", sides(local, c.first)},
                                {"Bsides", sides(local, c.second)},
                                {"u", SetupTest::ToJson(direction(c.moving))},
                                {"wanted", c.wanted},
                                {"before", c.before},
                                {"moves", c.moving == c.first ? "A" : "B"}});
    }
    QJsonArray references;
    ASSERT_TRUE(SetupTest::RunReference("strip", jobs, &references)) << "python3 with numpy is needed";

    for (size_t k = 0; k < scenes.size(); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second) + " to " +
                     std::to_string(c.wanted) + " from space " + std::to_string(c.before));
        HistoryManager::Instance().Clear();
        Geometry& local = *scenes[k];
        GeometryObject* a = local.GetGeometryObjectOfType(Code(c.first));
        GeometryObject* b = local.GetGeometryObjectOfType(Code(c.second));
        const int other = c.moving == c.first ? c.second : c.first;
        const float otherSpace = Mivo::Arches::PartOf(local).fiorelliArch.GetSpace(Code(other) / 256);
        FindInterproximalContacts(&local);
        ASSERT_NEAR(GetInterproximalDistance(&local, Code(c.first)), 0.2, 1e-5);
        // Both teeth keep their two side points, placed (unmoved here), for the view to mark.
        for (const auto& tooth : {std::make_pair(a, c.first), std::make_pair(b, c.second)}) {
            const auto* bracket = Mivo::Brackets::ItemsOf(local).GetToothBracket(Index(tooth.second));
            ASSERT_EQ(tooth.first->markerPoints.size(), 2u);
            for (unsigned i = 0; i < 2; ++i)
                EXPECT_LT(tooth.first->markerPoints[i].DistanceTo(bracket->GetOrderedToothPoint(i)), 1e-5f);
        }
        const QJsonObject reference = references.at(static_cast<int>(k)).toObject();
        const double space = reference.value("space").toDouble();
        const double gap = reference.value("gap").toDouble();

        ApplyStripping(&local, Code(c.first), c.wanted);
        EXPECT_NEAR(Mivo::Arches::PartOf(local).fiorelliArch.GetSpace(Code(c.moving) / 256), space, 1e-5);
        EXPECT_FLOAT_EQ(Mivo::Arches::PartOf(local).fiorelliArch.GetSpace(Code(other) / 256), otherSpace);
        EXPECT_GT(gap, c.wanted);
        EXPECT_NEAR(GetInterproximalDistance(&local, Code(c.first)), gap, 1e-4);
        // The moving tooth slid along the arch by the change of its space; the other stayed.
        GeometryObject* moving = c.moving == c.first ? a : b;
        GeometryObject* still = c.moving == c.first ? b : a;
        const Point shift = direction(c.moving) * static_cast<float>(space - c.before);
        const Matrix moved = Translation(shift.x, shift.y, shift.z);
        ExpectMatrixNear(moving->GetMatrix(), moved, 1e-4);
        ExpectMatrixNear(still->GetMatrix(), Matrix(), 1e-5);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

        // Undo brings back the space and every matrix.
        HistoryManager::Instance().Undo();
        EXPECT_FLOAT_EQ(Mivo::Arches::PartOf(local).fiorelliArch.GetSpace(Code(c.moving) / 256), c.before);
        ExpectMatrixNear(moving->GetMatrix(), Matrix(), 1e-9);
        HistoryManager::Instance().Redo();
        EXPECT_NEAR(Mivo::Arches::PartOf(local).fiorelliArch.GetSpace(Code(c.moving) / 256), space, 1e-5);
        // The search starts from 0 again: the same value gives the same layout.
        ApplyStripping(&local, Code(c.first), c.wanted);
        EXPECT_NEAR(Mivo::Arches::PartOf(local).fiorelliArch.GetSpace(Code(c.moving) / 256), space, 1e-5);
        ExpectMatrixNear(moving->GetMatrix(), moved, 1e-4);
        HistoryManager::Instance().Clear();
    }
}

// Without a valid Fiorelli arch the space opens on the wire tooth layout of the pair's
// jaw; the wire's straight front lies along x, so the moving tooth slides along x.
TEST_F(SetupStripping, StrippingOnTheWireArchSearchesTheLayoutSpace)
{
    const struct
    {
        int first, second; // walk order; the first stands on the +x side (upper), -x (lower)
        int moving;        // the tooth whose space changes
        float before;      // its space before
        float wanted;
        float direction; // x direction the moving tooth takes along the wire
    } cases[] = {
        {11, 12, 12, 0.0f, 0.5f, -1.0f},  // from a gap of 0.2, the distal tooth of 0..7 moves
        {21, 11, 21, 0.3f, 0.45f, 1.0f},  // across the midline the left tooth moves
        {42, 41, 42, 1.0f, -0.3f, -1.0f}, // lower, overlapping by about 0.8 at space 0
        {42, 41, 42, 0.0f, 0.1f, -1.0f},  // already wider: only the reset to 0
    };
    const auto corners = [](const GeometryObject* tooth) {
        QJsonArray list;
        for (uint32_t i = 0; i < tooth->GetVertexCount(); ++i)
            list.append(SetupTest::ToJson(tooth->GetVertices()[i].position));
        return list;
    };
    const auto sides = [](const Geometry& scene, int fdi) {
        const auto* bracket = Mivo::Brackets::ItemsOf(scene).GetToothBracket(Index(fdi));
        return QJsonArray{SetupTest::ToJson(bracket->GetOrderedToothPoint(0)),
                          SetupTest::ToJson(bracket->GetOrderedToothPoint(1))};
    };
    const std::vector<Point> form{Point(-45, 40, 0), Point(-20, 0, 0), Point(20, 0, 0), Point(45, 40, 0)};

    std::vector<std::unique_ptr<Geometry>> scenes;
    QJsonArray jobs;
    for (const auto& c : cases) {
        scenes.emplace_back(new TestUtil::SceneWithParts(nullptr));
        Geometry& local = *scenes.back();
        local.initialNamedMatrix = 1000;
        local.finalNamedMatrix = 1000;
        for (Mivo::Arches::Arch* arch : {static_cast<Mivo::Arches::Arch*>(local.GetArchMaxilla()),
                                         static_cast<Mivo::Arches::Arch*>(local.GetArchMandible())}) {
            SetupTest::SetWireForm(arch, form);
            arch->m_ptPosition = Point(0, 0, 0);
        }
        const bool lower = c.first > 30;
        GeometryObject* a =
            lower ? AddBoxTooth(local, c.first, -16.1f, -8.2f) : AddBoxTooth(local, c.first, 0.1f, 8.0f);
        GeometryObject* b =
            lower ? AddBoxTooth(local, c.second, -8.0f, -0.1f) : AddBoxTooth(local, c.second, -8.0f, -0.1f);
        SetupTest::SetToothWidth(local, c.first, 7.9f);
        SetupTest::SetToothWidth(local, c.second, 7.9f);
        Mivo::Arches::Arch* jaw = c.first < 30 ? static_cast<Mivo::Arches::Arch*>(local.GetArchMaxilla())
                                               : static_cast<Mivo::Arches::Arch*>(local.GetArchMandible());
        jaw->GetToothLayout().SetToothSpace(Index(c.moving), c.before, nullptr);
        jobs.append(QJsonObject{{"A", corners(a)},
                                {"B", corners(b)},
                                {"Asides", sides(local, c.first)},
                                {"Bsides", sides(local, c.second)},
                                {"u", SetupTest::ToJson(Point(c.direction, 0, 0))},
                                {"wanted", c.wanted},
                                {"before", c.before},
                                {"moves", c.moving == c.first ? "A" : "B"}});
    }
    QJsonArray references;
    ASSERT_TRUE(SetupTest::RunReference("strip", jobs, &references)) << "python3 with numpy is needed";

    for (size_t k = 0; k < scenes.size(); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second) + " to " +
                     std::to_string(c.wanted) + " from space " + std::to_string(c.before));
        HistoryManager::Instance().Clear();
        Geometry& local = *scenes[k];
        ASSERT_FALSE(Mivo::Arches::PartOf(local).GetFiorelliArch().IsValid());
        Mivo::Arches::ArchToothLayout& layout =
            (c.first < 30 ? static_cast<Mivo::Arches::Arch*>(local.GetArchMaxilla())
                          : static_cast<Mivo::Arches::Arch*>(local.GetArchMandible()))
                ->GetToothLayout();
        GeometryObject* a = local.GetGeometryObjectOfType(Code(c.first));
        GeometryObject* b = local.GetGeometryObjectOfType(Code(c.second));
        const int other = c.moving == c.first ? c.second : c.first;
        FindInterproximalContacts(&local);
        ASSERT_NEAR(GetInterproximalDistance(&local, Code(c.first)), 0.2, 1e-5);
        const QJsonObject reference = references.at(static_cast<int>(k)).toObject();
        const double space = reference.value("space").toDouble();
        const double gap = reference.value("gap").toDouble();

        ApplyStripping(&local, Code(c.first), c.wanted);
        EXPECT_NEAR(layout.GetToothSpace(Index(c.moving)), space, 1e-5);
        EXPECT_EQ(layout.GetToothSpace(Index(other)), 0.0f);
        EXPECT_GT(gap, c.wanted);
        EXPECT_NEAR(GetInterproximalDistance(&local, Code(c.first)), gap, 1e-4);
        GeometryObject* moving = c.moving == c.first ? a : b;
        GeometryObject* still = c.moving == c.first ? b : a;
        const float shift = c.direction * static_cast<float>(space - c.before);
        ExpectMatrixNear(moving->GetMatrix(), Translation(shift, 0, 0), 1e-4);
        ExpectMatrixNear(still->GetMatrix(), Matrix(), 1e-5);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

        // Undo brings back the space and every matrix; redo the stripped state.
        HistoryManager::Instance().Undo();
        EXPECT_FLOAT_EQ(layout.GetToothSpace(Index(c.moving)), c.before);
        ExpectMatrixNear(moving->GetMatrix(), Matrix(), 1e-9);
        ExpectMatrixNear(still->GetMatrix(), Matrix(), 1e-9);
        HistoryManager::Instance().Redo();
        EXPECT_NEAR(layout.GetToothSpace(Index(c.moving)), space, 1e-5);
        ExpectMatrixNear(moving->GetMatrix(), Translation(shift, 0, 0), 1e-4);
        HistoryManager::Instance().Clear();
    }
}

TEST_F(SetupStripping, StrippingRefusesMissingTeethAndUnknownContacts)
{
    std::vector<std::string> log;
    const auto previous = Mivo::Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
    GeometryObject* t11 = AddBoxTooth(scene, 11, 0.1f, 8.0f);
    // 12 is missing: the jaw model stands in for it and is no tooth.
    PlacementTest::AddBox(scene, 0x0000, Point(-60, -5, -5), Point(60, 5, 0));
    Mivo::Arches::PartOf(scene).SetToothSpaceOnToothArch(Index(11), Index(12), 0.5f);
    // Without even a jaw model nothing is found.
    TestUtil::SceneWithParts empty(nullptr);
    Mivo::Arches::PartOf(empty).SetToothSpaceOnToothArch(Index(11), Index(12), 0.5f);
    Mivo::Utils::SetLogHandler(previous);
    EXPECT_EQ(log, (std::vector<std::string>{"Stripping: from or to object are not tooth",
                                             "Stripping: from or to object not found"}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // A code that starts no contact, and a label kind other than the gap, change nothing.
    AddBoxTooth(scene, 12, -8.0f, -0.1f);
    FindInterproximalContacts(&scene);
    ApplyStripping(&scene, Code(12), 0.5f);
    Mivo::Arches::PartOf(scene).SetSetupLabelValue(Code(11), 2, 0.5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    ExpectMatrixNear(t11->GetMatrix(), Matrix());
    // The gap label routes to stripping.
    Mivo::Arches::PartOf(scene).SetSetupLabelValue(Code(11), 1, 0.5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_GT(GetInterproximalDistance(&scene, Code(11)), 0.5f);
}

} // namespace
