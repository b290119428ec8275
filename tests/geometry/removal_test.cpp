// Taking objects, groups, pictures, implants, notes, guide lines and the active contour out
// of a scene: one undo step each, the question before a tooth goes, and the indices that
// follow a removed picture or implant.
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contours/contourscenepart.h"
#include "contours/toothcontour.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "history/removalquestion.h"
#include "images/internalimage.h"
#include "implants/implant.h"
#include "implants/implantscenepart.h"
#include "measurements/guideline.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtopointmeasurement.h"
#include "placementfixture.h"
#include "studies/notescene.h"
#include "studies/regionnote.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <random>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Item3D;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using PlacementTest::AddBox;

namespace {

// Tooth codes hold the tooth number above the low byte: 11 << 8 is 2816 and 12 << 8 is 3072. The
// tests give attachments the negated tooth code less a small number, such as -2816 - 1 = -2817, so
// they sort before the jaw with code 0.
constexpr int kTooth11 = 11 << 8;
constexpr int kTooth12 = 12 << 8;

// Answers the removal question as told and counts the questions.
class AnsweringQuestion : public Mivo::History::RemovalQuestion
{
public:
    // Refusals count too, because the counter goes up before the preset answer is returned.
    // Nothing resets it between calls, so a test compares against the total since its fixture was
    // built.
    bool AskRemoval(const QString& title, const QString& text) override
    {
        ++asked;
        lastTitle = title;
        lastText = text;
        return answer;
    }
    bool answer = true;
    int asked = 0;
    QString lastTitle;
    QString lastText;
};

// The history and the installed question are global, while the scene and the answering object
// belong to one test. Set-up and tear-down therefore both reset the globals, so that no step or
// pointer carries over into the next test.
class RemovalScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Mivo::History::RemovalQuestion::Install(&question);
    }
    void TearDown() override
    {
        // The members are still alive here. Clearing now drops the undo steps while the scene
        // whose objects they restore still exists.
        HistoryManager::Instance().Clear();
        // The installed pointer refers to a member of this fixture and would dangle once the
        // fixture is destroyed.
        Mivo::History::RemovalQuestion::Install(nullptr);
    }
    // Builds an attachment in three steps: a box under the code, the tie to its tooth, then a
    // sort. The sort is needed because AddBox appends at the end, while a negative code belongs at
    // the front.
    GeometryObject* AddAttachment(GeometryObject* tooth, int code)
    {
        GeometryObject* attachment = AddBox(scene, code);
        attachment->MakeAttachment(code, tooth);
        scene.OrderObjectsByTypeCode();
        return attachment;
    }
    // Lists the codes in scene order, so comparing two results checks the order of the objects as
    // well as their presence.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const GeometryObject* object : scene.objects)
            codes.push_back(object->GetType());
        return codes;
    }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }

    // Declared before the scene, so it is destroyed after it: members go in reverse order of
    // declaration.
    AnsweringQuestion question;
    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(RemovalScene, ToothWithTwoAttachmentsLeavesAndComesBackInOneStep)
{
    AddBox(scene, 0);
    GeometryObject* tooth = AddBox(scene, kTooth11);
    // The question quotes this name, and the expected text below depends on it.
    tooth->GetParameters().name = L"Tooth 11";
    AddAttachment(tooth, -kTooth11 - 2);
    AddAttachment(tooth, -kTooth11 - 1);
    // After the sorts this holds -2818, -2817, 0, 2816: both attachments, the jaw, then the tooth.
    const std::vector<int> before = Codes();

    // No: nothing changes, nothing is recorded.
    question.answer = false;
    // With a null set the removal records its own step in the global history, so UndoCount() shows
    // whether anything was recorded.
    scene.RemoveGeometryObjectOfType(kTooth11, nullptr, false);
    EXPECT_EQ(question.asked, 1);
    EXPECT_EQ(question.lastTitle, QStringLiteral("Removing object"));
    EXPECT_EQ(question.lastText, QStringLiteral("Do you really want remove Tooth 11 ?"));
    EXPECT_EQ(Codes(), before);
    EXPECT_EQ(UndoCount(), 0);

    // Yes: the tooth and both attachments leave as one step and come back in code order.
    question.answer = true;
    scene.RemoveGeometryObjectOfType(kTooth11, nullptr, false);
    EXPECT_EQ(Codes(), std::vector<int>{0});
    EXPECT_EQ(UndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(), before);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Codes(), std::vector<int>{0});
    // Brings the tooth and both attachments back, since the next removal needs a tooth that still
    // has them.
    HistoryManager::Instance().Undo();

    // Without the attachments only the tooth goes.
    scene.RemoveGeometryObjectOfTypeWithoutAttachmets(kTooth11, nullptr, false);
    // The attachments keep their codes and places without their tooth. The extra parentheses keep
    // the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(Codes(), (std::vector<int>{-kTooth11 - 2, -kTooth11 - 1, 0}));
}

TEST_F(RemovalScene, AttachmentsAndJawsGoWithoutAQuestion)
{
    GeometryObject* tooth = AddBox(scene, kTooth11);
    AddBox(scene, 0x10000);
    AddAttachment(tooth, -kTooth11 - 1);
    // Set to refuse, so a question asked by mistake would show twice: in the count and in an
    // object that stayed.
    question.answer = false;
    scene.RemoveGeometryObjectOfType(-kTooth11 - 1, nullptr, false);
    scene.RemoveGeometryObjectOfType(0x10000, nullptr, false);
    EXPECT_EQ(question.asked, 0);
    EXPECT_EQ(Codes(), std::vector<int>{kTooth11});
    EXPECT_EQ(UndoCount(), 2);

    // A code no object carries records nothing, also into a caller's set.
    auto* set = new Mivo::History::HistorySet();
    // The object with this code was removed just above, so the lookup finds nothing and the
    // caller's set must stay empty.
    scene.RemoveGeometryObjectOfType(0x10000, set, false);
    EXPECT_TRUE(set->IsEmpty());
    // The set was only lent to the call, so the test frees it.
    delete set;
    EXPECT_EQ(UndoCount(), 2);

    // Without an installed question nothing is removed.
    Mivo::History::RemovalQuestion::Install(nullptr);
    scene.RemoveGeometryObjectOfType(kTooth11, nullptr, false);
    EXPECT_EQ(Codes(), std::vector<int>{kTooth11});
}

TEST_F(RemovalScene, ToothTwelveClearsItsBracketAndMeasurementUndoRestoresBoth)
{
    AddBox(scene, kTooth12);
    // Tooth 12 corresponds to index 1 in both the bracket list and the tooth measurements. Setting
    // up another index would leave the removal nothing to clear here.
    auto* bracket = new Mivo::Brackets::Bracket(&scene, 1, 0);
    bracket->GetSettings().SetBracketNr(4);
    Mivo::Math::GeometryObjectPoint picked;
    picked.point = Point(1, 2, 3);
    bracket->GetSettings().SetToothPoint(picked, 0);
    Mivo::Brackets::ItemsOf(scene).brackets[1] = bracket;
    // The lookup result is cast to the point-to-point type to reach its data. The cast gives null
    // for any other type, which the assertion catches before the pointer is used.
    auto* measurement = dynamic_cast<Mivo::Measurements::PointToPointMeasurement*>(
        Mivo::Measurements::PartOf(scene).GetToothMeasurement(1));
    ASSERT_NE(measurement, nullptr);
    // Both points are marked as set, but only the second gets coordinates. That one shows after
    // the undo that positions return along with the flags.
    measurement->data.pointSet[0] = measurement->data.pointSet[1] = true;
    measurement->data.points[1].point = Point(4, 5, 6);
    measurement->visible = true;

    scene.RemoveGeometryObjectOfType(kTooth12, nullptr, false);
    EXPECT_EQ(scene.GetGeometryObjectOfType(kTooth12), nullptr);
    // The bracket object itself survives the removal and is only emptied: its number becomes -1
    // and its tooth point is unset. The same pointer can therefore be read again after the undo.
    EXPECT_EQ(bracket->GetSettings().GetBracketNr(), -1);
    EXPECT_FALSE(bracket->GetSettings().IsToothPointSet(0));
    EXPECT_FALSE(measurement->data.pointSet[0] || measurement->data.pointSet[1]);
    EXPECT_FALSE(measurement->visible);
    // The tooth, the bracket and the measurement share one step, so a single undo must restore all
    // three.
    EXPECT_EQ(UndoCount(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_NE(scene.GetGeometryObjectOfType(kTooth12), nullptr);
    EXPECT_EQ(bracket->GetSettings().GetBracketNr(), 4);
    EXPECT_TRUE(bracket->GetSettings().IsToothPointSet(0));
    EXPECT_TRUE(measurement->data.pointSet[0] && measurement->data.pointSet[1]);
    EXPECT_EQ(measurement->data.points[1].point, Point(4, 5, 6));
    EXPECT_TRUE(measurement->visible);
}

TEST_F(RemovalScene, GroupsDissolveIntoTheirMembers)
{
    GeometryObject* a = AddBox(scene, kTooth11);
    GeometryObject* b = AddBox(scene, kTooth12);
    scene.Picking().AddToTemporaryGroup(a, b);
    ASSERT_NE(scene.Picking().GetTemporarySelectionGroup(), nullptr);
    // Drops anything the grouping recorded, so the count below covers the dissolving alone.
    HistoryManager::Instance().Clear();
    scene.objectListRefresh = 0;

    scene.RemoveSelectionGroups();
    EXPECT_EQ(scene.Picking().GetTemporarySelectionGroup(), nullptr);
    EXPECT_FALSE(a->IsInGroup());
    EXPECT_FALSE(b->IsInGroup());
    EXPECT_EQ(scene.objectListRefresh, 1);
    EXPECT_EQ(UndoCount(), 1);
    HistoryManager::Instance().Undo();
    ASSERT_NE(scene.Picking().GetTemporarySelectionGroup(), nullptr);
    EXPECT_EQ(a->GetGroupId(), Item3D::GetTemporaryGroupId());

    // With no temporary group nothing is recorded.
    HistoryManager::Instance().Redo();
    // Taken after the redo has dissolved the group again, so the call below finds no temporary
    // group and must leave this count as it is.
    const int undo = UndoCount();
    scene.RemoveSelectionGroups();
    EXPECT_EQ(UndoCount(), undo);

    // The selected group: members and sub-groups lose their group id.
    auto* group = new GeometryGroup(&scene);
    group->SetId(7);
    scene.groups.push_back(group);
    auto* sub = new GeometryGroup(&scene);
    sub->SetId(8);
    // Nesting is expressed by id: the sub-group carries 7 as its group id, just as the member
    // object does.
    sub->AccessParameters().groupId = 7;
    scene.groups.push_back(sub);
    a->AccessParameters().groupId = 7;
    // The removal takes no argument and works from the scene's selection, so the parameters must
    // name group 7 as selected, not an object.
    scene.GetParameters().selectionIsObject = false;
    scene.GetParameters().selectedGroupId = 7;
    scene.RemoveSelectedGeometryGroup();
    EXPECT_EQ(scene.FindGeometryGroup(7), nullptr);
    EXPECT_FALSE(a->IsInGroup());
    // The sub-group is only released from its parent; its own id 8 is not touched by these checks.
    EXPECT_FALSE(sub->IsInGroup());
    HistoryManager::Instance().Undo();
    EXPECT_NE(scene.FindGeometryGroup(7), nullptr);
    EXPECT_EQ(a->GetGroupId(), 7);
    EXPECT_EQ(sub->GetGroupId(), 7);
}

TEST_F(RemovalScene, PictureIndicesFollowTheRemovedPicture)
{
    // Each case gives the x-ray index before picture 2 is removed and the one expected after. The
    // removed index becomes -1, a higher one drops by one (5 to 4), a lower one stays, and -1 for
    // no picture stays -1.
    struct Case
    {
        int xRay;
        int expected;
    } cases[] = {{2, -1}, {5, 4}, {1, 1}, {-1, -1}};
    for (const Case& c : cases) {
        // Cleared before the pictures of the previous case are deleted, because its recorded steps
        // still refer to one of them.
        HistoryManager::Instance().Clear();
        for (auto* picture : scene.internalImages)
            delete picture;
        scene.internalImages.clear();
        for (int i = 0; i < 6; ++i) {
            auto* picture = new Mivo::Images::InternalImage(i);
            picture->number = 100 + i;
            scene.internalImages.push_back(picture);
        }
        Mivo::Images::InternalImage* removed = scene.internalImages[2];
        scene.GetParameters().xRayIndex = c.xRay;
        // A second index above the removed picture, which must move from 3 to 2 in each case.
        scene.GetParameters().pictureIndices[0] = 3;
        scene.xRayShown = 0;
        scene.RemoveInternalImage(2, nullptr);
        EXPECT_EQ(scene.GetParameters().xRayIndex, c.expected) << c.xRay;
        EXPECT_EQ(scene.GetParameters().pictureIndices[0], 2);
        // The x-ray display is refreshed only when its index changes: once for 2 and 5, not at all
        // for 1 and -1.
        EXPECT_EQ(scene.xRayShown, c.xRay >= 2 ? 1 : 0) << c.xRay;
        ASSERT_EQ(scene.internalImages.size(), 5u);
        HistoryManager::Instance().Undo();
        ASSERT_EQ(scene.internalImages.size(), 6u);
        // Undo must put back the very same picture object at its old place, not a copy.
        EXPECT_EQ(scene.internalImages[2], removed);
        EXPECT_EQ(scene.GetParameters().xRayIndex, c.xRay);
    }
    // No picture at the index: nothing happens.
    const int undo = UndoCount();
    // The last case ended with an undo, so six pictures are present and 6 is the first index past
    // the end.
    scene.RemoveInternalImage(6, nullptr);
    scene.RemoveInternalImage(-1, nullptr);
    EXPECT_EQ(UndoCount(), undo);
}

TEST_F(RemovalScene, ImplantSelectionStaysOnTheSameImplant)
{
    auto* a = new Mivo::Implants::Implant(&scene);
    auto* b = new Mivo::Implants::Implant(&scene);
    auto* c = new Mivo::Implants::Implant(&scene);
    scene.implants = {a, b, c};
    // Index 2 selects c. Once a leaves the front, c sits at index 1, so the stored index must drop
    // by one to keep the same implant selected.
    scene.GetParameters().selectedImplant = 2;
    Mivo::Implants::PartOf(scene).RemoveImplant(a);
    EXPECT_EQ(scene.implants, (std::vector<Mivo::Implants::Implant*>{b, c}));
    EXPECT_EQ(scene.GetParameters().selectedImplant, 1);
    EXPECT_EQ(scene.GetSelectedImplant(), c);
    EXPECT_EQ(UndoCount(), 1);

    // The selected one goes: the selection falls back to the first.
    Mivo::Implants::PartOf(scene).RemoveSelectedImplant();
    EXPECT_EQ(scene.implants, std::vector<Mivo::Implants::Implant*>{b});
    EXPECT_EQ(scene.GetParameters().selectedImplant, 0);

    // An index outside the list removes nothing.
    scene.GetParameters().selectedImplant = 5;
    Mivo::Implants::PartOf(scene).RemoveSelectedImplant();
    EXPECT_EQ(scene.implants.size(), 1u);
    EXPECT_EQ(UndoCount(), 2);

    // The steps are undone newest first: c returns, then a. The 5 written by hand above was never
    // recorded, so the selection ends at the 2 held before the first removal.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.implants, (std::vector<Mivo::Implants::Implant*>{a, b, c}));
    EXPECT_EQ(scene.GetParameters().selectedImplant, 2);
}

TEST_F(RemovalScene, GuideLinesNotesAndTheActiveContour)
{
    Mivo::Measurements::PartOf(scene).guideLines.push_back(
        new Mivo::Measurements::GuideLine(&scene, L"a", Point(0, 0, 0)));
    // The list has one line, so 1 lies just past its end and -1 before its start. Both calls must
    // report false and leave the line for the valid removal.
    EXPECT_FALSE(Mivo::Measurements::PartOf(scene).RemoveGuideLine(1));
    EXPECT_FALSE(Mivo::Measurements::PartOf(scene).RemoveGuideLine(-1));
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).RemoveGuideLine(0));
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).guideLines.empty());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mivo::Measurements::PartOf(scene).guideLines.size(), 1u);

    // A note: its faces lose the note mark; undo gives both back.
    GeometryObject* jaw = AddBox(scene, 0);
    auto* note = new Mivo::Studies::RegionNote(&scene);
    scene.regionNotes[3] = note;
    Mivo::Geometry::Face* faces = jaw->GetFaces();
    // In these marks bit 2 of flags says that a face belongs to a note, and flags2 holds the key
    // of that note. Bit 1 is unrelated and must survive the removal, so flags goes from 3 to 1.
    faces[0].flags = 1 | 2;
    faces[0].flags2 = 3;
    faces[1].flags = 1 | 2;
    faces[1].flags2 = 4; // another note's face stays
    const int undo = UndoCount();
    // No note is stored under key 9, so the call must record nothing.
    Mivo::Studies::RemoveRegionNote(scene, 9, nullptr);
    EXPECT_EQ(UndoCount(), undo);
    Mivo::Studies::RemoveRegionNote(scene, 3, nullptr);
    EXPECT_TRUE(scene.regionNotes.empty());
    EXPECT_EQ(faces[0].flags, 1);
    EXPECT_EQ(faces[0].flags2, 0);
    EXPECT_EQ(faces[1].flags, 3);
    EXPECT_EQ(faces[1].flags2, 4);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.regionNotes[3], note);
    EXPECT_EQ(faces[0].flags, 3);
    EXPECT_EQ(faces[0].flags2, 3);

    // The active tooth's contour loses its points in one step.
    auto* contour = new Mivo::Contours::ToothContour(&scene, 5);
    for (int i = 0; i < 4; ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = Point(float(i), 0, 0);
        contour->points.push_back(p);
    }
    scene.toothContours[5] = contour;
    // RemoveToothContour takes no tooth number; it works on the active tooth, which must match the
    // index the contour is stored under.
    scene.GetParameters().activeTooth = 5;
    Mivo::Contours::PartOf(scene).RemoveToothContour();
    EXPECT_TRUE(contour->points.empty());
    HistoryManager::Instance().Undo();
    // Stops the test here if points are missing, since the loop below indexes all four.
    ASSERT_EQ(contour->points.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(contour->points[size_t(i)].point, Point(float(i), 0, 0));
}

// Random removals, undos and redos keep the scene and the history consistent (the
// sanitizer build checks that nothing is freed twice or lost).
TEST_F(RemovalScene, RandomRemoveUndoRedoSteps)
{
    // The fixed seed gives the same sequence on each run, so a failing step can be reproduced.
    std::mt19937 random(7);
    AddBox(scene, 0);
    AddBox(scene, 0x10000);
    // Each tooth is appended behind code 0x10000, which is larger than 21 << 8 = 5376. The sort
    // inside AddAttachment puts it in order, so the list is sorted before the first step.
    for (int fdi : {11, 12, 13, 21}) {
        GeometryObject* tooth = AddBox(scene, fdi << 8);
        AddAttachment(tooth, -(fdi << 8) - 1);
    }
    // Ten codes: two jaws, four teeth and four attachments. The list is not updated later, so a
    // step may also pick a code whose object is already gone.
    std::vector<int> codes = Codes();
    for (int step = 0; step < 1000; ++step) {
        // 0 undoes, 1 redoes, and 2 and 3 remove with or without the attachments. An undo or redo
        // may come when there is nothing to undo or redo, and must then do no harm.
        const int what = int(random() % 4);
        if (what == 0) {
            HistoryManager::Instance().Undo();
        } else if (what == 1) {
            HistoryManager::Instance().Redo();
        } else {
            const int code = codes[random() % codes.size()];
            if (what == 2)
                scene.RemoveGeometryObjectOfType(code, nullptr, false);
            else
                scene.RemoveGeometryObjectOfTypeWithoutAttachmets(code, nullptr, true);
        }
        // Checks after each step that the codes still ascend. Starting at 1 lets an empty list or
        // a single object pass without reading before the start.
        for (size_t i = 1; i < scene.objects.size(); ++i)
            ASSERT_LE(scene.objects[i - 1]->GetType(), scene.objects[i]->GetType());
    }
    // However the steps were mixed, undoing all that is left must lead back to the starting list,
    // in the same order.
    while (HistoryManager::Instance().CanUndo())
        HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(), codes);
}

} // namespace
