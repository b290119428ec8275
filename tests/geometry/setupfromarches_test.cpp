// Set-ups from the Fiorelli arch, the wire arches and the brackets.
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "arches/archtoothlayout.h"
#include "arches/fiorelliarch.h"
#include "brackets/bracketitems.h"
#include "geometry/geometryinterproximalcontacts.h"
#include "history/historymanager.h"

#include "setupfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <string>
#include <utility>
#include <vector>

using Mivo::Arches::FiorelliArch;
using Mivo::Geometry::FindInterproximalContacts;
using Mivo::Geometry::GetInterproximalDistance;
using Mivo::History::HistoryManager;
using PlacementTest::ExpectMatrixNear;
using PlacementTest::Translation;
using SetupTest::AddBoxTooth;
using SetupTest::Bracket;
using SetupTest::Code;
using SetupTest::Geometry;
using SetupTest::GeometryObject;
using SetupTest::Index;
using SetupTest::Matrix;
using SetupTest::Point;

namespace {

class SetupFromArches : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
        SetupTest::MakeFiorelliArch(Mivo::Arches::PartOf(scene).fiorelliArch);
        ASSERT_TRUE(Mivo::Arches::PartOf(scene).fiorelliArch.IsValid());
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        Geometry::setupDistancesCalculator = nullptr;
    }

    uint32_t IdOfName(const std::wstring& name) const
    {
        for (const auto& entry : scene.GetNames())
            if (entry.second == name)
                return entry.first;
        return 0;
    }

    // The job for numpy's composition of a tooth's set-up matrix from the arch frame, the
    // prescription values and the bracket frame.
    QJsonObject ReferenceJob(int fdi, float angulation, float torque, float offset, bool torqueOnly)
    {
        const FiorelliArch& arch = Mivo::Arches::PartOf(scene).fiorelliArch;
        const Matrix frame = arch.GetToothFrame(Code(fdi) / 256, arch.GetOcclusalPlane(), arch.m_vArchPoints);
        EXPECT_NE(frame, Matrix()) << fdi;
        const auto& table = fdi < 30 ? arch.m_UpperParameters : arch.m_LowerParameters;
        const Matrix bracketFrame = Mivo::Brackets::ItemsOf(scene)
                                        .GetToothBracket(Index(fdi))
                                        ->GetSetupFrameMatrix(torqueOnly, table.GetStripping1(Index(fdi)),
                                                              table.GetSpace(Index(fdi)));
        return QJsonObject{{"F", SetupTest::ToJson(frame)},
                           {"S", SetupTest::ToJson(bracketFrame)},
                           {"angulation", angulation},
                           {"torque", torque},
                           {"offset", offset},
                           {"torqueOnly", torqueOnly}};
    }

    static Matrix ToMatrix(const QJsonValue& value)
    {
        Matrix m;
        for (int i = 0; i < 16; ++i)
            m[i] = value.toArray().at(i).toDouble();
        return m;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(SetupFromArches, ToothArchSetupComposesArchPrescriptionAndBracket)
{
    GeometryObject* jaw = PlacementTest::AddBox(scene, 0x0000, Point(-60, -5, -5), Point(60, 5, 0));
    jaw->SetMatrix(Translation(0, 0, -1));
    GeometryObject* t11 = AddBoxTooth(scene, 11, 0.15f, 8.0f);
    GeometryObject* t12 = PlacementTest::AddBox(scene, Code(12)); // no bracket
    GeometryObject* t18 = AddBoxTooth(scene, 18, -50.0f, -41.0f);
    t18->SetMatrix(Translation(1, 2, 3));
    GeometryObject* t31 = AddBoxTooth(scene, 31, 0.15f, 8.0f);
    scene.CreateInitialMatrices(nullptr);
    const uint32_t manual = scene.GetActiveId();
    // Upper 11: the prescription's -5, 33 and 2.0 turned round; lower 31 as it stands; 11
    // again with the option flag (torque only).
    const QJsonArray jobs{ReferenceJob(11, 5.0f, -33.0f, -2.0f, false),
                          ReferenceJob(31, 0.0f, 17.0f, 1.0f, false),
                          ReferenceJob(11, 0.0f, -33.0f, 0.0f, true)};
    QJsonArray references;
    ASSERT_TRUE(SetupTest::RunReference("compose", jobs, &references)) << "python3 with numpy is needed";

    Mivo::Arches::PartOf(scene).SetSetupFromToothArch();
    const uint32_t id = IdOfName(L"Setup from arch");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(scene.GetActiveId(), id);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    const Matrix expected11 = ToMatrix(references.at(0));
    ExpectMatrixNear(t11->GetNamedMatrix(id), expected11, 1e-9);
    ExpectMatrixNear(t11->GetMatrix(), expected11, 1e-9);
    ExpectMatrixNear(t31->GetNamedMatrix(id), ToMatrix(references.at(1)), 1e-9);
    // The third molar and the jaw keep their matrices; the tooth without bracket has none.
    ExpectMatrixNear(t18->GetNamedMatrix(id), Translation(1, 2, 3));
    ExpectMatrixNear(jaw->GetNamedMatrix(id), Translation(0, 0, -1));
    EXPECT_FALSE(t12->HasNamedMatrix(id));

    // One undo step takes the whole set-up back.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(IdOfName(L"Setup from arch"), 0u);
    EXPECT_EQ(scene.GetActiveId(), manual);
    ExpectMatrixNear(t11->GetMatrix(), Matrix());

    // With the option flag only the torque turns the tooth.
    scene.SetSetupOptionFlag(true);
    EXPECT_TRUE(scene.GetSetupOptionFlag());
    Mivo::Arches::PartOf(scene).SetSetupFromToothArch();
    const uint32_t second = IdOfName(L"Setup from arch");
    ASSERT_NE(second, 0u);
    ExpectMatrixNear(t11->GetNamedMatrix(second), ToMatrix(references.at(2)), 1e-9);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.GetSetupOptionFlag());
}

// The set-up on the wire arches: numpy lays the tooth along the placed form by arc length
// and composes its frame with the prescription and the bracket frame.
TEST_F(SetupFromArches, WireArchSetupPlacesTeethAtTheirWirePoints)
{
    const std::vector<Point> form{Point(-45, 40, 0), Point(-20, 0, 0), Point(20, 0, 0), Point(45, 40, 0)};
    Mivo::Arches::Arch* upper = scene.GetArchMaxilla();
    Mivo::Arches::Arch* lower = scene.GetArchMandible();
    SetupTest::SetWireForm(upper, form);
    SetupTest::SetWireForm(lower, form);
    upper->m_ptPosition = Point(1, -2, 3);
    upper->m_ptRotation = Point(4, -3, 10);
    upper->m_ptScale = Point(1.05f, 0.95f, 1.0f);
    lower->m_ptPosition = Point(0, -1, -4);
    lower->m_ptRotation = Point(-6, 2, -5);
    for (const auto& width : {std::make_pair(11, 8.5f), std::make_pair(12, 7.0f), std::make_pair(21, 8.5f),
                              std::make_pair(31, 5.5f), std::make_pair(41, 5.5f)})
        SetupTest::SetToothWidth(scene, width.first, width.second);
    upper->GetToothLayout().SetToothSpace(Index(11), 0.4f, nullptr);
    lower->GetToothLayout().SetToothSpace(Index(31), 0.2f, nullptr);
    // A space of a tooth of the other jaw is none.
    upper->GetToothLayout().SetToothSpace(Index(31), 3.0f, nullptr);
    EXPECT_EQ(upper->GetToothLayout().GetToothSpace(Index(31)), 0.0f);
    EXPECT_EQ(lower->GetToothLayout().GetToothSpace(Index(31)), 0.2f);

    GeometryObject* jaw = PlacementTest::AddBox(scene, 0x0000, Point(-60, -5, -5), Point(60, 5, 0));
    jaw->SetMatrix(Translation(0, 0, -1));
    GeometryObject* t11 = AddBoxTooth(scene, 11, -8.5f, 0.0f);
    GeometryObject* t12 = PlacementTest::AddBox(scene, Code(12)); // no bracket
    GeometryObject* t18 = AddBoxTooth(scene, 18, -50.0f, -41.0f); // bracket, not laid out
    t18->SetMatrix(Translation(1, 2, 3));
    GeometryObject* t31 = AddBoxTooth(scene, 31, 0.0f, 5.5f);
    GeometryObject* attachment = PlacementTest::AddBox(scene, -Code(11), Point(-5, 4, 3), Point(-3, 5, 5));
    t11->GetAttachments().push_back(attachment);
    scene.CreateInitialMatrices(nullptr);

    const auto job = [&](int fdi, bool forwards, float from, float width, float angulation, float torque,
                         float offset, bool torqueOnly) {
        const Mivo::Arches::Arch* arch = fdi < 30 ? upper : lower;
        const Matrix bracketFrame =
            Mivo::Brackets::ItemsOf(scene)
                .GetToothBracket(Index(fdi))
                ->GetSetupFrameMatrix(torqueOnly, 0.0f, arch->GetToothLayout().GetToothSpace(Index(fdi)));
        QJsonArray points;
        for (const Point& p : form)
            points.append(SetupTest::ToJson(p));
        const QJsonObject placement{{"position", SetupTest::ToJson(arch->m_ptPosition)},
                                    {"rotation", SetupTest::ToJson(arch->m_ptRotation)},
                                    {"scale", SetupTest::ToJson(arch->m_ptScale)}};
        return QJsonObject{{"form", points},           {"placement", placement},
                           {"forwards", forwards},     {"from", from},
                           {"width", width},           {"S", SetupTest::ToJson(bracketFrame)},
                           {"angulation", angulation}, {"torque", torque},
                           {"offset", offset},         {"torqueOnly", torqueOnly}};
    };
    // 11 walks from the middle towards the form's first point after its 0.4 space, with
    // the prescription turned round for the upper jaw; 31 the other way after 0.2, as the
    // prescription stands; 11 again with the option flag (torque only).
    const QJsonArray jobs{job(11, false, 0.4f, 8.5f, 5.0f, -33.0f, -2.0f, false),
                          job(31, true, 0.2f, 5.5f, 0.0f, 17.0f, 1.0f, false),
                          job(11, false, 0.4f, 8.5f, 0.0f, -33.0f, 0.0f, true)};
    QJsonArray references;
    ASSERT_TRUE(SetupTest::RunReference("wire", jobs, &references)) << "python3 with numpy is needed";

    // The attachment stands off along the tooth's coronal axis as it is before the set-up.
    Mivo::Math::Vector axis = t11->GetAxis(Mivo::Geometry::ManipulatorCoronalAxis);
    axis.Normalize();
    Mivo::Arches::PartOf(scene).SetSetupFromWireArch();
    const uint32_t id = IdOfName(L"Setup from arch");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(scene.GetActiveId(), id);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    const Matrix v11 = t11->GetNamedMatrix(id);
    ExpectMatrixNear(v11, ToMatrix(references.at(0)), 1e-4);
    ExpectMatrixNear(t11->GetMatrix(), v11, 1e-9);
    ExpectMatrixNear(t31->GetNamedMatrix(id), ToMatrix(references.at(1)), 1e-4);
    // Other objects keep their matrices; a bracketed tooth the wire does not hold (the
    // third molar has no width) gets the identity; no bracket, no entry.
    ExpectMatrixNear(jaw->GetNamedMatrix(id), Translation(0, 0, -1));
    ExpectMatrixNear(t18->GetNamedMatrix(id), Matrix());
    EXPECT_FALSE(t12->HasNamedMatrix(id));
    // The attachment follows its tooth, standing off between the bracket's first two
    // plane points one unit along the tooth's coronal axis.
    const Bracket* bracket = Mivo::Brackets::ItemsOf(scene).GetToothBracket(Index(11));
    const Point w =
        (bracket->GetPlanePoint(0).Transform(v11) + bracket->GetPlanePoint(1).Transform(v11)) * 0.5f -
        Point(0, 0, 0).Transform(v11) + axis;
    Matrix expectedAttachment = Translation(w.x, w.y, w.z);
    expectedAttachment.Multiply(v11);
    ExpectMatrixNear(attachment->GetNamedMatrix(id), expectedAttachment, 1e-5);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(IdOfName(L"Setup from arch"), 0u);
    ExpectMatrixNear(t11->GetMatrix(), Matrix());

    scene.SetSetupOptionFlag(true);
    Mivo::Arches::PartOf(scene).SetSetupFromWireArch();
    const uint32_t second = IdOfName(L"Setup from arch");
    ASSERT_NE(second, 0u);
    ExpectMatrixNear(t11->GetNamedMatrix(second), ToMatrix(references.at(2)), 1e-4);
    t11->GetAttachments().clear();
}

TEST_F(SetupFromArches, BracketSetupTakesTheWireSeatsAndHandsOverTheDistances)
{
    GeometryObject* jaw = PlacementTest::AddBox(scene, 0x0000, Point(-60, -5, -5), Point(60, 5, 0));
    jaw->SetMatrix(Translation(0, 0, -1));
    GeometryObject* t11 = AddBoxTooth(scene, 11, 0.15f, 8.0f);
    GeometryObject* t12 = AddBoxTooth(scene, 12, -8.0f, -0.15f);
    t11->SetMatrix(Translation(0, 0, 2));
    scene.CreateInitialMatrices(nullptr);
    scene.SetWireCollisionCheckPending(true);
    int distances = 0;
    Geometry::setupDistancesCalculator = [&](Geometry& s) {
        EXPECT_EQ(&s, &scene);
        ++distances;
    };

    Mivo::Arches::PartOf(scene).SetSetupFromBrackets();
    const uint32_t id = IdOfName(L"Setup from brackets");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(scene.GetActiveId(), id);
    EXPECT_EQ(distances, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Brackets off the wire seat their teeth nowhere: the teeth's base placement.
    ExpectMatrixNear(t11->GetNamedMatrix(id), Matrix());
    ExpectMatrixNear(jaw->GetNamedMatrix(id), Translation(0, 0, -1));
    // No bracket of 11..17 on the wire: the pending collision check waits; the wire
    // display ends off.
    EXPECT_TRUE(scene.IsWireCollisionCheckPending());
    EXPECT_FALSE(scene.parameters.wirePlacementFlag);
    // The gaps are measured at the new set-up.
    EXPECT_NEAR(GetInterproximalDistance(&scene, Code(11)), 0.3, 1e-5);
    (void)t12;
    HistoryManager::Instance().Undo();
    EXPECT_EQ(IdOfName(L"Setup from brackets"), 0u);
    ExpectMatrixNear(t11->GetMatrix(), Translation(0, 0, 2));
}

} // namespace
