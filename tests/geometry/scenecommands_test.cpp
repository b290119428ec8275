// Scene commands: attachments created from the tooth's bracket, the per-step movement table,
// the next set-up step, moving the active plane, merged sleeve and insert exports, note
// removal, sections through an overjet or overbite measurement and the lower-jaw nudge.
#include "arches/alignerdataquestion.h"
#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketitems.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/meshboolean/meshbooleanrun.h"
#include "geometry/placementfixture.h"
#include "geometry/scene/scenemeshes.h"
#include "geometry/scene/viewrecordingobserver.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "math/matrix.h"
#include "measurements/customplane.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "studies/customviewlayout.h"
#include "studies/notescene.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using PlacementTest::Translation;

namespace {

// The tooth number stands in the second byte: 11 << 8 = 0x0B00 = 2816.
constexpr int kScenecommandsTooth11 = 11 << 8;
constexpr int kScenecommandsTooth12 = 12 << 8;
// Lower teeth have 0x10000 added, the code of the lower jaw itself: 0x10000 + (31 << 8) = 0x11F00.
constexpr int kTooth31 = 0x11F00; // first lower incisor
constexpr int kTooth32 = 0x12000;

// The attachment pad library bonds 1.5 mm nearer the edge than the bracket systems, so a
// placement that used the tooth bracket's own library would show.
float DistanceToEdgeByLibrary(int library, int, int)
{
    // Only the library counts, the other two arguments are ignored. Library 1 of the fixture's
    // tooth bracket falls in the 4.5 case.
    return library == 38 ? 3.0f : 4.5f;
}

Matrix RotationZ(float degrees)
{
    Matrix m;
    m.RotateZ(degrees);
    return m;
}

// The compared matrices come from separate float calculations, hence the tolerance. EXPECT_NEAR
// does not stop the loop, so a failure lists all the elements that differ, by index.
void ExpectSameMatrix(const Matrix& a, const Matrix& b)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a[i], b[i], 1e-5) << i;
}

// Gives each test an empty scene, a changed bracket catalogue and an empty history. The tests
// compare absolute undo counts, so they rely on the history being cleared in SetUp.
class PanelCommands : public BracketFixtures::WithFakeCatalogue
{
protected:
    void SetUp() override
    {
        BracketFixtures::WithFakeCatalogue::SetUp();
        // The table is read after the base set-up, so that one entry is replaced and the others
        // stay as the base class left them.
        Mivo::Brackets::BracketCatalogFunctions table = Mivo::Brackets::GetBracketCatalog();
        table.GetDistansToEdge = DistanceToEdgeByLibrary;
        Mivo::Brackets::SetBracketCatalog(table);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // The scene is a member and still exists here. The undo steps refer to its objects, so
        // they are dropped before it is destroyed.
        HistoryManager::Instance().Clear();
        BracketFixtures::WithFakeCatalogue::TearDown();
    }

    // The front tooth box of the bracket tests as tooth 11, with its bracket (library 1).
    GeometryObject* AddToothWithBracket(int code = kScenecommandsTooth11, int key = 0)
    {
        // release() gives up the smart pointer. Once appended, the tooth is in the scene's list
        // and the tests do not delete it.
        GeometryObject* tooth = BracketFixtures::MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5).release();
        tooth->SetTypeCode(code);
        tooth->SetGeometry(&scene);
        tooth->GetParameters().name = L"Tooth 11";
        scene.AppendGeometryObject(tooth);
        auto* bracket = new Bracket(BracketFixtures::MakeFrontToothBracket(0));
        bracket->SetGeometry(&scene);
        bracket->GetSettings().RestoreLibraryID(1);
        // The slot is passed apart from the type code. The defaults put the bracket of tooth 11 in
        // slot 0, where the tests read it back.
        Mivo::Brackets::ItemsOf(scene).brackets[key] = bracket;
        return tooth;
    }

    // A loaded attachment: a small box, its own catalogue choice and kind.
    GeometryObject* NewAttachment(int kind = 1)
    {
        // The attachment is not appended here, since CreateAttachment does that. Until that call
        // succeeds it belongs to the test.
        GeometryObject* attachment =
            BracketFixtures::MakeBox(Point(-1, -0.5f, -1), Point(1, 0.5f, 1), 1).release();
        attachment->SetGeometry(&scene);
        Bracket& record = attachment->GetParameters().appliance;
        // Library 7 is neither the tooth bracket's 1 nor the pad library's 38, so a bonding that
        // overwrote the attachment's own choice would show. The number and the two flags below are
        // checked for the same reason.
        record.GetSettings().RestoreLibraryID(7);
        record.GetSettings().SetBracketNr(3);
        record.SetLingual(true);
        record.SetFreeMovementAllowed(false);
        attachment->GetParameters().attachmentKind = kind;
        return attachment;
    }

    // Built without a study. The warning test needs one and makes its own scene.
    TestUtil::SceneWithParts scene{nullptr};
};

// ---------------------------------------------------------------- attachments

TEST_F(PanelCommands, AttachmentsOfToothElevenTakeDescendingCodesAndNumberedNames)
{
    GeometryObject* tooth = AddToothWithBracket();
    GeometryObject* first = NewAttachment();
    ASSERT_TRUE(scene.Jobs().CreateAttachment(tooth, first));
    GeometryObject* second = NewAttachment();
    ASSERT_TRUE(scene.Jobs().CreateAttachment(tooth, second));

    // The first code is the complement of ten times the tooth code: 2816 * 10 = 28160 and ~28160 =
    // -28161. The next attachment goes one lower, to -28162.
    EXPECT_EQ(first->GetType(), -28161);
    EXPECT_EQ(~(kScenecommandsTooth11 * 10), -28161);
    EXPECT_EQ(second->GetType(), -28162);
    EXPECT_EQ(first->GetName(), L"Tooth 11 - Attachment 1");
    EXPECT_EQ(second->GetName(), L"Tooth 11 - Attachment 2");
    EXPECT_TRUE(first->IsAttachment());
    EXPECT_EQ(first->GetAttachmentTooth(), tooth);
    EXPECT_EQ(tooth->GetAttachments(), (std::vector<GeometryObject*>{first, second}));
    EXPECT_EQ(scene.objects.size(), 3u);
    // One step for each attachment; adding the tooth and its bracket in the fixture recorded none.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    // Undo takes the second out of the scene and off the tooth; redo brings both back.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.objects.size(), 2u);
    EXPECT_EQ(tooth->GetAttachments(), (std::vector<GeometryObject*>{first}));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.objects.size(), 3u);
    EXPECT_EQ(tooth->GetAttachments(), (std::vector<GeometryObject*>{first, second}));

    // The third after a gap in the numbers still goes below the lowest code.
    first->SetTypeCode(-28170);
    // The codes in use are now -28170 and -28162. One below the lowest is -28171, so the free
    // numbers between them are not filled.
    GeometryObject* third = NewAttachment();
    ASSERT_TRUE(scene.Jobs().CreateAttachment(tooth, third));
    EXPECT_EQ(third->GetType(), -28171);
    // The name goes on with 3 although the code has jumped: counted from -28161, -28171 would be
    // the eleventh place.
    EXPECT_EQ(third->GetName(), L"Tooth 11 - Attachment 3");
}

// Compares the attachment's placement with a reference bracket glued by hand in library 38, then
// with one glued in the tooth's own library, which has to land elsewhere.
TEST_F(PanelCommands, AttachmentIsBondedLikeAPadOfTheAttachmentLibrary)
{
    GeometryObject* tooth = AddToothWithBracket();
    // A copy by value, taken before the attachment is made. It is the starting point of both
    // reference brackets and, at the end, the proof that the tooth's bracket has not moved.
    const Bracket toothBracket = *Mivo::Brackets::ItemsOf(scene).brackets[0];
    GeometryObject* attachment = NewAttachment();
    ASSERT_TRUE(scene.Jobs().CreateAttachment(tooth, attachment));

    // The same bracket glued directly as a pad of library 38.
    Bracket pad(toothBracket);
    // The library is set before the gluing because the edge distance passed to RepositionAndGlue
    // depends on it: 3.0 for library 38, 4.5 for library 1.
    pad.GetSettings().RestoreLibraryID(38);
    pad.GetSettings().SetUseBracket(true);
    pad.ResetAngulation();
    pad.ResetSectionPosition();
    pad.RepositionAndGlue(tooth, pad.GetDistansToEdge(), false, nullptr, false);
    // Comparing with a pad that was not fully placed would say nothing about the attachment, so
    // the test stops here in that case.
    ASSERT_TRUE(pad.GetSettings().IsComplete());

    const Bracket& record = attachment->GetParameters().appliance;
    // The placement is held twice, in the appliance record and as the object's own matrix. Both
    // have to match the pad.
    ExpectSameMatrix(record.GetBaseMatrix(), pad.GetBaseMatrix());
    ExpectSameMatrix(attachment->GetMatrix(), pad.GetBaseMatrix());
    // Where the tooth's own library would have put it differs.
    Bracket own(toothBracket);
    // The same steps as for the pad, with library 1 left in place.
    own.GetSettings().SetUseBracket(true);
    own.ResetAngulation();
    own.ResetSectionPosition();
    own.RepositionAndGlue(tooth, own.GetDistansToEdge(), false, nullptr, false);
    // Guards the test itself: if both libraries put the bracket in one place, the matches above
    // would prove nothing. The distances differ by 4.5 - 3.0 = 1.5, well over the 0.5 asked for.
    EXPECT_GT((own.GetBaseMatrix().GetTranslation() - pad.GetBaseMatrix().GetTranslation()).Length(), 0.5f);

    // The attachment keeps its own catalogue choice and flags; the tooth's bracket is
    // untouched.
    EXPECT_EQ(record.GetLibraryID(), 7);
    EXPECT_EQ(record.GetBracketNr(), 3);
    EXPECT_TRUE(record.GetLingualFlag());
    EXPECT_FALSE(record.IsFreeMovementAllowed());
    EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).brackets[0]->GetLibraryID(), 1);
    EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).brackets[0]->GetBaseMatrix(), toothBracket.GetBaseMatrix());
}

TEST_F(PanelCommands, ToothWithoutBracketGetsNoAttachment)
{
    // This tooth has a bracket, so in the call with a null attachment the missing attachment is
    // the one reason to refuse. The second tooth has none and tests the missing bracket.
    GeometryObject* tooth = AddToothWithBracket();
    GeometryObject* other = BracketFixtures::MakeBox(Point(10, 10, -5), Point(18, 18, 5), 1).release();
    other->SetTypeCode(kScenecommandsTooth12);
    other->SetGeometry(&scene);
    scene.AppendGeometryObject(other);
    GeometryObject* attachment = NewAttachment();

    EXPECT_FALSE(scene.Jobs().CreateAttachment(other, attachment));
    EXPECT_FALSE(scene.Jobs().CreateAttachment(nullptr, attachment));
    EXPECT_FALSE(scene.Jobs().CreateAttachment(tooth, nullptr));
    // The two teeth alone; a refused attachment has not been appended.
    EXPECT_EQ(scene.objects.size(), 2u);
    EXPECT_TRUE(other->GetAttachments().empty());
    EXPECT_FALSE(attachment->IsAttachment());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // A refused attachment stays with the caller, so the test has to free it.
    delete attachment;
}

TEST_F(PanelCommands, NegativeAttachmentMakesItsToothTranslucentUnlessHidden)
{
    struct Case
    {
        int kind;
        bool hidden;
        float alpha;
    };
    // Of the kinds tried, 2 alone lowers the tooth's alpha to 0.4, and it does not while negative
    // attachments are disabled. Kinds 1 and 3 leave the alpha at 1.
    const Case cases[] = {{2, false, 0.4f}, {2, true, 1.0f}, {1, false, 1.0f}, {3, false, 1.0f}};
    for (const Case& c : cases) {
        HistoryManager::Instance().Clear();
        TestUtil::SceneWithParts local(nullptr);
        GeometryObject* tooth = BracketFixtures::MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5).release();
        tooth->SetTypeCode(kScenecommandsTooth11);
        tooth->SetGeometry(&local);
        local.AppendGeometryObject(tooth);
        auto* bracket = new Bracket(BracketFixtures::MakeFrontToothBracket(0));
        bracket->SetGeometry(&local);
        Mivo::Brackets::ItemsOf(local).brackets[0] = bracket;
        local.parameters.negativeAttachmentsDisabled = c.hidden;
        GeometryObject* attachment = BracketFixtures::MakeBox(Point(-1, -1, -1), Point(1, 1, 1), 1).release();
        attachment->GetParameters().attachmentKind = c.kind;
        ASSERT_TRUE(local.Jobs().CreateAttachment(tooth, attachment));
        EXPECT_FLOAT_EQ(tooth->GetParameters().color.alpha, c.alpha) << c.kind << " " << c.hidden;
        // The translucency is part of the same undo step.
        HistoryManager::Instance().Undo();
        EXPECT_FLOAT_EQ(tooth->GetParameters().color.alpha, 1.0f);
        // Cleared while this round's scene still exists, because the undo and redo steps refer to
        // its objects.
        HistoryManager::Instance().Clear();
    }
}

// Walks through three situations in one scene: the question cancelled, the question accepted with
// the box ticked, and the set-up panel hidden. The count of questions in shown is cumulative, so
// the order of the blocks matters.
TEST_F(PanelCommands, AttachmentWarningWithAlignersCanTakeTheNewAttachmentBack)
{
    Mivo::Studies::Study study(false);
    // Declared after the study, so it is destroyed first, while the study it points to still
    // exists.
    TestUtil::SceneWithParts local(&study);
    GeometryObject* tooth = BracketFixtures::MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5).release();
    tooth->SetTypeCode(kScenecommandsTooth11);
    tooth->SetGeometry(&local);
    local.AppendGeometryObject(tooth);
    auto* bracket = new Bracket(BracketFixtures::MakeFrontToothBracket(0));
    bracket->SetGeometry(&local);
    Mivo::Brackets::ItemsOf(local).brackets[0] = bracket;
    GeometryObject* first = BracketFixtures::MakeBox(Point(-1, -1, -1), Point(1, 1, 1), 1).release();
    // Made before there are aligner steps, a shown panel or a selection, and before the scripted
    // question is installed, so it adds nothing to shown.
    ASSERT_TRUE(local.Jobs().CreateAttachment(tooth, first));
    // Aligner steps exist, the set-up panel is shown and an attachment is selected.
    tooth->GetParameters().stepMatrices[0] = Matrix();
    local.setupTabVisible = 1;
    local.parameters.selectionIsObject = true;
    local.parameters.selectedObjectType = first->GetType();

    // ok stands for the button pressed, tick for the box that stops the question from coming back.
    struct Answer
    {
        bool ok;
        bool tick;
    };
    std::vector<QString> shown;
    // The first reply is Cancel with the box left empty.
    Answer answer{false, false};
    // The question the main window installs, answered by the test.
    struct ScriptedQuestion : Mivo::Arches::AlignerDataQuestion
    {
        std::vector<QString>* shown = nullptr;
        const Answer* answer = nullptr;
        bool AskAttachmentChange(const QString& title, const QString& text, const QString&,
                                 bool& dontShowAgain) override
        {
            shown->push_back(title + "|" + text);
            dontShowAgain = answer->tick;
            return answer->ok;
        }
        // Agrees without adding to shown, so the counts below are of attachment questions alone.
        bool AskSetupChange(const QString&, const QString&) override { return true; }
    } question;
    question.shown = &shown;
    // The question keeps a pointer to answer, so assigning to answer later changes its next reply
    // without installing it again.
    question.answer = &answer;
    // Remembered because the installed question is a local variable: the earlier one has to be put
    // back before this one goes out of scope.
    Mivo::Arches::AlignerDataQuestion* previous = Mivo::Arches::AlignerDataQuestion::Installed();
    Mivo::Arches::AlignerDataQuestion::Install(&question);
    // Cancel: the new attachment is taken back and nothing is left to redo.
    const int undoBefore = HistoryManager::Instance().GetUndoCount();
    // The call returns true even though the answer is Cancel: the attachment is first created and
    // then taken back. The test keeps no pointer to it, as it no longer belongs to the test.
    ASSERT_TRUE(local.Jobs().CreateAttachment(
        tooth, BracketFixtures::MakeBox(Point(-1, -1, -1), Point(1, 1, 1), 1).release()));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Attachment modified|Modifying attachment may influence existing aligners treatment");
    // The tooth and the first attachment.
    EXPECT_EQ(local.objects.size(), 2u);
    EXPECT_EQ(tooth->GetAttachments(), (std::vector<GeometryObject*>{first}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoBefore);
    // The cancelled step is dropped and not merely undone, so the user cannot bring the attachment
    // back with redo.
    EXPECT_FALSE(HistoryManager::Instance().CanRedo());

    // OK with the box ticked: kept, and the study stops asking.
    answer = {true, true};
    ASSERT_TRUE(local.Jobs().CreateAttachment(
        tooth, BracketFixtures::MakeBox(Point(-1, -1, -1), Point(1, 1, 1), 1).release()));
    // The second question. It is still the count after the next attachment, because the ticked box
    // has set showAttachmentWarning to 0.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(local.objects.size(), 3u);
    EXPECT_EQ(study.showAttachmentWarning, 0);
    ASSERT_TRUE(local.Jobs().CreateAttachment(
        tooth, BracketFixtures::MakeBox(Point(-1, -1, -1), Point(1, 1, 1), 1).release()));
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(local.objects.size(), 4u);

    // Without the set-up panel there is nothing to warn about.
    study.showAttachmentWarning = 1;
    // The warning has just been switched on again, so the hidden panel alone accounts for the
    // missing question.
    local.setupTabVisible = 0;
    ASSERT_TRUE(local.Jobs().CreateAttachment(
        tooth, BracketFixtures::MakeBox(Point(-1, -1, -1), Point(1, 1, 1), 1).release()));
    EXPECT_EQ(shown.size(), 2u);
    Mivo::Arches::AlignerDataQuestion::Install(previous);
    HistoryManager::Instance().Clear();
}

// ---------------------------------------------------------------- set-up steps

TEST_F(PanelCommands, StepMovementTableCutsToHundredths)
{
    // A lower incisor centred on the origin, so that turning it moves its middle nowhere.
    GeometryObject* tooth = scene.AddGeometryObject(kTooth31, L"Tooth 31");
    ASSERT_TRUE(TestSupport::FillEllipsoid(*tooth, Point(0, 0, 0), 4.0f, 3.0f, 5.0f, 8, 12));
    auto& steps = tooth->GetParameters().stepMatrices;
    // Step matrices are absolute placements, while the table holds the movement from one step to
    // the next. Step 2 at 0.25 therefore counts as 0.25 - 0.1249 = 0.1251.
    steps[0] = Matrix();
    steps[1] = Translation(0.1249f, 0, 0);
    steps[2] = Translation(0.25f, 0, 0);   // 0.1251 further
    steps[3] = Translation(0.3796f, 0, 0); // 0.1296 further
    steps[4] = Translation(0.3796f, 0, 0);
    // Multiplying on the right turns the tooth about its own origin before the shift. Its middle
    // stays at 0.3796, so step 4 has distance 0 and angle 60. Turning after the shift would have
    // moved the middle as well.
    steps[4].Multiply(RotationZ(60.0f));
    // The two positions differ, so that the change of the end position checked below can be seen.
    scene.initialNamedMatrix = 400;
    scene.finalNamedMatrix = 1000;
    scene.Jobs().CalculateStepMovements(tooth);

    // Indexed by step; step 0 has nothing before it and gets 0. Mind the two close values: 0.1251
    // gives 0.12, where rounding to the nearest hundredth would give 0.13, and 0.1296 gives 0.13,
    // where a plain cut would give 0.12.
    const float distances[] = {0.0f, 0.12f, 0.12f, 0.13f, 0.0f};
    const float angles[] = {0.0f, 0.0f, 0.0f, 0.0f, 60.0f};
    ASSERT_EQ(tooth->stepDistances.size(), 5u);
    ASSERT_EQ(tooth->stepAngles.size(), 5u);
    for (int b = 0; b < 5; ++b) {
        EXPECT_FLOAT_EQ(tooth->stepDistances[b], distances[b]) << b;
        EXPECT_FLOAT_EQ(tooth->stepAngles[b], angles[b]) << b;
    }
    // The shown set-up comes back with the end position at the set-up position.
    EXPECT_EQ(scene.initialNamedMatrix, 400);
    EXPECT_EQ(scene.finalNamedMatrix, 400);

    // The lower jaw moves in the steps with a movement only.
    const struct
    {
        int step;
        bool moves;
    } table[] = {{-1, false}, {0, false}, {1, true}, {3, true}, {4, true}, {5, false}, {100, false}};
    // Step 4 counts through its angle alone, as its distance is 0. Steps -1, 5 and 100 lie outside
    // the five entries and give false.
    for (const auto& row : table)
        EXPECT_EQ(scene.Jobs().HasLowerTeethMovementInStep(row.step), row.moves) << row.step;

    // A single step gives no table; upper teeth and attachments do not count for the lower jaw.
    GeometryObject* single = scene.AddGeometryObject(kTooth32, L"Tooth 32");
    single->GetParameters().stepMatrices[0] = Translation(1, 0, 0);
    // A leftover value: the table has to be emptied for a tooth with one step, not just left
    // unwritten.
    single->stepDistances[0] = 5.0f;
    scene.Jobs().CalculateStepMovements(single);
    EXPECT_TRUE(single->stepDistances.empty());
    EXPECT_TRUE(single->stepAngles.empty());
    // The table of this tooth still holds 0.12 for step 1, so the type code alone makes the answer
    // change.
    tooth->SetTypeCode(kScenecommandsTooth11);
    EXPECT_FALSE(scene.Jobs().HasLowerTeethMovementInStep(1));
    // Back to a lower tooth, so that the attachment flag is the one reason for the next false.
    tooth->SetTypeCode(kTooth31);
    tooth->GetParameters().attachment = true;
    EXPECT_FALSE(scene.Jobs().HasLowerTeethMovementInStep(1));
}

// Checks the choice of the next position on its own scene values, then that one undo returns to
// the position before.
TEST_F(PanelCommands, NextSetupStepAdvancesToTheNextAlignerPosition)
{
    // The next position is the first listed step greater than the current one, which need not be
    // in the list itself: from 250 the step is to 400.
    const struct
    {
        std::vector<int32_t> steps;
        int32_t from;
        int32_t to;
    } table[] = {
        {{100, 400, 1000}, 0, 100},
        {{100, 400, 1000}, 100, 400},
        {{100, 400, 1000}, 250, 400},
        {{100, 400, 1000}, 1000, 1000}, // the last step stays
        {{}, 600, 0},                   // no aligner steps: the initial placement
    };
    for (const auto& row : table) {
        // The rows share one scene and one history, so the history is emptied to make the count of
        // 1 hold for each row.
        HistoryManager::Instance().Clear();
        scene.parameters.setupSteps = row.steps;
        scene.initialNamedMatrix = row.from;
        // A step is recorded even where the position does not change, as in the row from 1000 to
        // 1000.
        scene.Jobs().NextSetupStep();
        EXPECT_EQ(scene.initialNamedMatrix, row.to) << row.from;
        // One undo step, which shows the step before again.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.initialNamedMatrix, row.from);
    }
}

// ---------------------------------------------------------------- planes

TEST_F(PanelCommands, MovePlaneShiftsTheActivePlaneAlongItsNormalAsOneUndoStep)
{
    // No plane at all, then a current-plane index outside the list: nothing happens.
    scene.parameters.selectedPlane = 1;
    // The plane list is still empty at this call.
    Mivo::Measurements::PartOf(scene).MovePlane(1.0f);
    auto* plane = new Mivo::Measurements::CustomPlane(&scene, L"Plane", Point(0, 0, 0), 2);
    // Three points at z = 2 that span the x and y directions, so the normal runs along z and a
    // move may change z alone.
    const Point points[3] = {Point(0, 0, 2), Point(10, 0, 2), Point(0, 10, 2)};
    for (int i = 0; i < 3; ++i) {
        plane->points[i].point = points[i];
        // -1 marks a point that lies on no object.
        plane->points[i].typeCode = -1;
        plane->pointSet[i] = true;
    }
    Mivo::Measurements::PartOf(scene).planes.push_back(plane);
    // The list now has one plane, whose index is 0, while selectedPlane is still 1. The checks
    // below cover this call and the one on the empty list.
    Mivo::Measurements::PartOf(scene).MovePlane(1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(plane->points[i].point, points[i]);

    // The projection role of a plane does not make it the current one.
    plane->measurementsProjectionPlane = true;
    Mivo::Measurements::PartOf(scene).MovePlane(1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    plane->measurementsProjectionPlane = false;
    scene.parameters.selectedPlane = 0;
    Mivo::Measurements::PartOf(scene).MovePlane(1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The sign is left open, since it depends on which way the normal points. The later checks use
    // dz and hold for both directions.
    const float dz = plane->points[0].point.z - 2.0f;
    EXPECT_NEAR(std::fabs(dz), 1.0f, 1e-5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(plane->points[i].point.x, points[i].x, 1e-5f);
        EXPECT_NEAR(plane->points[i].point.y, points[i].y, 1e-5f);
        EXPECT_NEAR(plane->points[i].point.z, 2.0f + dz, 1e-5f);
    }
    // The small step goes the other way by a tenth.
    Mivo::Measurements::PartOf(scene).MovePlane(-0.1f);
    // The moves add up along the same normal: dz - 0.1 * dz = 0.9 * dz. With dz = 1 the plane is
    // at 2.9, with dz = -1 at 1.1.
    EXPECT_NEAR(plane->points[0].point.z, 2.0f + 0.9f * dz, 1e-5f);
    // One undo for each of the two moves that took effect.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(plane->points[i].point, points[i]);
}

// ---------------------------------------------------------------- exports

using MeshBooleanFixtures::Mesh;

// The scene keeps the opposite winding of the files.
void Store(Mivo::Geometry::Renderable& target, const Mesh& mesh)
{
    // A failed ASSERT leaves this helper and not the calling test, which is also why the function
    // returns void.
    ASSERT_TRUE(target.CreateVertices(uint32_t(mesh.points.size())));
    ASSERT_TRUE(target.CreateFaces(uint32_t(mesh.triangles.size())));
    for (size_t i = 0; i < mesh.points.size(); ++i)
        target.GetVertices()[i].position =
            Point(float(mesh.points[i].x), float(mesh.points[i].y), float(mesh.points[i].z));
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        Mivo::Geometry::Face& face = target.GetFaces()[i];
        // Swapping the first and last corner turns (0, 1, 2) into (2, 1, 0). That reverses the
        // winding of the triangle and leaves its shape alone.
        face.a = mesh.triangles[i][2];
        face.b = mesh.triangles[i][1];
        face.c = mesh.triangles[i][0];
        face.flags = Mivo::Geometry::Face::SmoothFlag;
    }
}

TEST_F(PanelCommands, MergedSleevesAndInsertsAreSavedAsOneMeshThatAdmeshReads)
{
    using Mivo::Math::DoublePoint;
    // The sleeve is split once and the insert twice along each edge, so that the two exports have
    // different triangle counts and cannot be mistaken for each other.
    const Mesh sleeve = MeshBooleanFixtures::Box(DoublePoint(-1, -1, -2), DoublePoint(1, 1, 2), 1);
    const Mesh insert = MeshBooleanFixtures::Box(DoublePoint(-2, -2, -1), DoublePoint(2, 2, 1), 2);
    // The implants stand 20 apart and the wider box reaches 2 to each side, so the merged meshes
    // do not touch.
    const float offsets[] = {-10.0f, 10.0f};
    for (float x : offsets) {
        auto* implant = new Mivo::Implants::Implant(&scene);
        implant->GetParameters().transform = Translation(x, 0, 0);
        // Layer 4 holds the sleeve and layer 5 the insert. Both are stored about the origin, and
        // the implant's transform carries them to x = -10 or 10.
        Store(*implant->GetSettings()->GetLayer(4), sleeve);
        Store(*implant->GetSettings()->GetLayer(5), insert);
        scene.implants.push_back(implant);
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct
    {
        const char* file;
        bool inserts;
        // A box split n times along each edge has 6 * n * n * 2 triangles: 12 for the sleeve, 48
        // for the insert. The leading 2 is the number of implants.
        int facets;
    } table[] = {{"sleeve.stlx", false, 2 * 12}, {"insert.stlx", true, 2 * 48}};
    for (const auto& row : table) {
        const QString path = folder.filePath(row.file);
        if (row.inserts)
            Mivo::Implants::PartOf(scene).MergeAndExportInserts(path.toStdWString());
        else
            Mivo::Implants::PartOf(scene).MergeAndExportSleeves(path.toStdWString());
        ASSERT_TRUE(QFile::exists(path)) << row.file;
        const MeshBooleanRun::AdmeshReport report = MeshBooleanRun::Admesh(path);
        if (!report.ran) {
            SKIP_OR_FAIL("admesh is not installed");
        }
        EXPECT_EQ(report.facets, row.facets) << row.file;
        // One closed part for each implant: merging puts both into one file without joining them.
        EXPECT_EQ(report.parts, 2) << row.file;
        // No edge needed repair, so the corners of neighbouring triangles still match in the saved
        // file.
        EXPECT_EQ(report.edgesFixed, 0) << row.file;
    }
    // Only the two files: the temporary names were renamed over them.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

// ---------------------------------------------------------------- notes

TEST_F(PanelCommands, RemovingANoteClearsTheCellsShowingItAndOneUndoRestoresBoth)
{
    auto* note = new Mivo::Studies::RegionNote(&scene);
    auto* kept = new Mivo::Studies::RegionNote(&scene);
    scene.consultationNotes[3] = note;
    scene.consultationNotes[5] = kept;
    Mivo::Studies::CustomViewLayout layout;
    // Cells 0 and 2 show the note to be removed, cell 4 shows the one that stays. The removal has
    // to reach all cells with the number, not just the first.
    layout.SetCustomViewCellNote(0, 3, 0);
    layout.SetCustomViewCellNote(2, 3, 0);
    layout.SetCustomViewCellNote(4, 5, 0);
    const Mivo::Studies::CustomViewLayout before = layout;

    // An unknown number must leave no undo step behind, or the user would undo something that did
    // nothing.
    Mivo::Studies::RemoveConsultationNote(scene, 9, layout); // no such note
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(layout, before);

    Mivo::Studies::RemoveConsultationNote(scene, 3, layout);
    EXPECT_EQ(scene.consultationNotes.count(3), 0u);
    EXPECT_EQ(scene.consultationNotes.at(5), kept);
    // 255 marks a cell without a note. Cell 4 keeps its 5, since the remaining notes are not
    // renumbered.
    EXPECT_EQ(layout.GetCustomViewCellNote(0), 255);
    EXPECT_EQ(layout.GetCustomViewCellNote(2), 255);
    EXPECT_EQ(layout.GetCustomViewCellNote(4), 5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    // Asserted before at(), which throws for a missing key.
    ASSERT_EQ(scene.consultationNotes.count(3), 1u);
    // The very same object comes back, so the undo step has to keep the removed note alive and
    // must not replace it by a copy.
    EXPECT_EQ(scene.consultationNotes.at(3), note);
    EXPECT_EQ(layout, before);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.consultationNotes.count(3), 0u);
    EXPECT_EQ(layout.GetCustomViewCellNote(0), 255);
}

// ---------------------------------------------------------------- sections

// Two jaws crossing x = 1.5; an overbite and then an overjet measurement whose first
// point lies at x = 1.5 (points on no object).
class MeasurementSections : public PanelCommands
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as it clears the history whose steps the tests count.
        PanelCommands::SetUp();
        upper = scene.AddGeometryObject(0x0, L"Maxilla");
        lower = scene.AddGeometryObject(0x10000, L"Mandible");
        // The jaws span z from 1 to 9 and from -9 to -1, and both reach from -10 to 10 in x. The
        // cuts at -3, 1.5 and 2.5 therefore go through both.
        ASSERT_TRUE(TestSupport::FillEllipsoid(*upper, Point(0, 0, 5), 10.0f, 8.0f, 4.0f, 16, 24));
        ASSERT_TRUE(TestSupport::FillEllipsoid(*lower, Point(0, 0, -5), 10.0f, 8.0f, 4.0f, 16, 24));
        overbite = new Mivo::Measurements::OverbiteMeasurement(&scene);
        overjet = new Mivo::Measurements::OverjetMeasurement(&scene);
        // The two measurements start at different x, so the place of a cut tells which of them was
        // used.
        SetPoints(*overbite, Point(-3.0f, 0, 0));
        SetPoints(*overjet, Point(1.5f, 0, 0));
        // This order gives the overbite index 0 and the overjet index 1 in the whole list, which
        // the checks of sectionMeasurementIndex rely on.
        Mivo::Measurements::PartOf(scene).measurements.push_back(overbite);
        Mivo::Measurements::PartOf(scene).measurements.push_back(overjet);
        // Added last, so that building the scene leaves no requests in the observer.
        scene.AddObserver(&observer);
    }
    static void SetPoints(Mivo::Measurements::AngleMeasurement& m, const Point& first)
    {
        // The other two points lie at other x: for a first point at 1.5 they are at 2.5 and -0.5.
        // A cut through the wrong point would miss the expected place.
        const Point points[3] = {first, Point(first.x + 1, 2, 3), Point(first.x - 2, -1, 4)};
        for (int i = 0; i < 3; ++i) {
            m.data.points[i].point = points[i];
            m.data.points[i].typeCode = -1;
            m.data.pointSet[i] = true;
        }
    }
    // Every object of the list lies on one side of x = cut, its partner on the other.
    void ExpectCutAt(float cut)
    {
        for (GeometryObject* piece : scene.objects) {
            GeometryObject* partner = piece->GetAlternativeObject();
            // A piece's alternative object is the other half of the same cut. An object that was
            // not cut fails here.
            ASSERT_NE(partner, nullptr);
            const auto a = piece->GetBoundBox();
            const auto b = partner->GetBoundBox();
            // The listed piece may be either half, so its side is found first. For a cut at 1.5 a
            // right piece spans 1.5 to 10 and its partner -10 to 1.5, so the piece's minimum and
            // the partner's maximum are compared with the cut. The 0.01 allows for rounding at the
            // cut edge.
            const bool right = a.min.x > cut - 0.01f;
            EXPECT_NEAR(right ? a.min.x : a.max.x, cut, 0.01f);
            EXPECT_NEAR(right ? b.max.x : b.min.x, cut, 0.01f);
        }
    }

    TestSupport::ViewRecordingObserver observer;
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;
    Mivo::Measurements::OverbiteMeasurement* overbite = nullptr;
    Mivo::Measurements::OverjetMeasurement* overjet = nullptr;
};

TEST_F(MeasurementSections, OverjetSectionCutsEveryObjectAtItsFirstPointInOneUndoStep)
{
    // The argument counts among the overjets alone, so 0 is the measurement at place 1 of the
    // whole list.
    Mivo::Measurements::PartOf(scene).SectionByOverjetMeasurement(0);
    // Two jaws give four halves, but the list still has two entries: one half takes the place of
    // its jaw, the other is reached as its alternative.
    ASSERT_EQ(scene.objects.size(), 2u);
    EXPECT_NE(scene.objects[0], upper);
    EXPECT_NE(scene.objects[1], lower);
    EXPECT_EQ(scene.objects[0]->GetUncutObject(), upper);
    EXPECT_EQ(scene.objects[1]->GetUncutObject(), lower);
    ExpectCutAt(1.5f);
    // The index in the whole measurement list, not among the overjets.
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).sectionMeasurementIndex, 1);
    // Cutting both jaws and turning the view make up a single step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The view turned to the section, both jaws shown.
    bool camera = false;
    // The flags are needed because the loop would pass without checking anything if no such
    // request had come.
    bool jaws = false;
    for (const auto& r : observer.requests) {
        if (r.callback == 7) {
            camera = true;
            EXPECT_EQ(r.angles, Point(90, 180, -90));
            EXPECT_FLOAT_EQ(r.zoom, 0.6f);
        }
        if (r.callback == 8) {
            jaws = true;
            EXPECT_TRUE(r.upper && r.lower);
        }
    }
    EXPECT_TRUE(camera && jaws);

    HistoryManager::Instance().Undo();
    // The original objects themselves return, in their old order.
    EXPECT_EQ(scene.objects, (std::vector<GeometryObject*>{upper, lower}));
}

TEST_F(MeasurementSections, OverbiteSectionAndRefreshReplaceTheEarlierCut)
{
    Mivo::Measurements::PartOf(scene).SectionByOverbiteMeasurement(0);
    ExpectCutAt(-3.0f);
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).sectionMeasurementIndex, 0);
    // No second overbite, a negative number: nothing.
    Mivo::Measurements::PartOf(scene).SectionByOverbiteMeasurement(1);
    Mivo::Measurements::PartOf(scene).SectionByOverjetMeasurement(-1);
    // Neither refused call recorded a step; the one counted is the first cut.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // The stored index names the overbite: the refresh of the overjet section passes.
    Mivo::Measurements::PartOf(scene).RefreshOverjetSection();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Indices from a damaged file name nothing.
    for (int index : {-5, 2, 1000}) {
        // The list has two measurements, so 0 and 1 are valid and 2 is the first index past the
        // end.
        Mivo::Measurements::PartOf(scene).sectionMeasurementIndex = index;
        Mivo::Measurements::PartOf(scene).RefreshOverjetSection();
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << index;
    }
    // Set by hand to the overjet, although the cut now shown was made from the overbite. The
    // refresh goes by this index and replaces that cut.
    Mivo::Measurements::PartOf(scene).sectionMeasurementIndex = 1;
    overjet->data.points[0].point.x = 2.5f;
    Mivo::Measurements::PartOf(scene).RefreshOverjetSection();
    // A refresh that takes effect is an undo step of its own.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    // The earlier pieces were put back first: one cut, at the new place, from the uncut
    // objects.
    ExpectCutAt(2.5f);
    EXPECT_EQ(scene.objects[0]->GetUncutObject(), upper);
    EXPECT_EQ(scene.objects[1]->GetUncutObject(), lower);

    // A measurement with a point missing gives no plane.
    overjet->data.pointSet[2] = false;
    // The points keep their old values; the cleared flag alone makes the measurement incomplete.
    Mivo::Measurements::PartOf(scene).SectionByOverjetMeasurement(0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}

// ---------------------------------------------------------------- lower jaw

TEST_F(PanelCommands, NudgeMovesTheLowerJawOneMillimetreOnlyWhenTheJawsAreApart)
{
    // The upper jaw spans z from -4 to 4. A lower jaw centred at -20 reaches up to -16 and is
    // clear of it, so it moves. Centred at 2 it spans -2 to 6 and overlaps, so it stays. Without
    // an upper jaw it stays too.
    const struct
    {
        float lowerZ; // centre of the lower jaw
        bool withUpper;
        float movedX;
    } table[] = {{-20.0f, true, 1.0f}, {2.0f, true, 0.0f}, {-20.0f, false, 0.0f}};
    for (const auto& row : table) {
        TestUtil::SceneWithParts local(nullptr);
        if (row.withUpper) {
            GeometryObject* upper = local.AddGeometryObject(0x0, L"Maxilla");
            ASSERT_TRUE(TestSupport::FillEllipsoid(*upper, Point(0, 0, 0), 10.0f, 8.0f, 4.0f, 8, 12));
        }
        GeometryObject* lower = local.AddGeometryObject(0x10000, L"Mandible");
        ASSERT_TRUE(TestSupport::FillEllipsoid(*lower, Point(0, 0, row.lowerZ), 10.0f, 8.0f, 4.0f, 8, 12));
        // Sending the origin through the matrix before and after the call shows the shift,
        // whatever placement the jaw began with.
        const Point before = Point(0, 0, 0).Transform(lower->GetCurrentMatrix());
        local.Jobs().NudgeLowerJaw();
        const Point after = Point(0, 0, 0).Transform(lower->GetCurrentMatrix());
        EXPECT_NEAR(after.x - before.x, row.movedX, 1e-5f) << row.lowerZ << " " << row.withUpper;
        EXPECT_NEAR(after.y, before.y, 1e-5f);
        EXPECT_NEAR(after.z, before.z, 1e-5f);
        // The nudge leaves no undo step, not even in the row where the jaw has moved.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

} // namespace
