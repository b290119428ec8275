// The confirmations that protect computed aligner steps: answered by a scripted asker, the
// refused change is taken back for good and the accepted set-up change drops the aligner
// data in the same undo step.
#include "arches/alignerdataquestion.h"
#include "arches/archscenepart.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/placementfixture.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <deque>

using Mivo::Arches::AlignerDataQuestion;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using PlacementTest::AddBox;
using PlacementTest::Translation;

namespace {

// Answers from a script; each answer may also tick "Don't show this warning again".
class ScriptedAsker : public AlignerDataQuestion
{
public:
    // yes accepts the change; tick is used by the attachment question alone, as the set-up
    // question has no box.
    struct Answer
    {
        bool yes;
        bool tick;
    };
    bool AskAttachmentChange(const QString& title, const QString& text, const QString& checkLabel,
                             bool& dontShowAgain) override
    {
        titles.push_back(title);
        EXPECT_EQ(text, QString("Modifying attachment may influence existing aligners treatment"));
        EXPECT_EQ(checkLabel, QString("Don't show this warning again"));
        const Answer answer = Next();
        // The flag is written only when the box is ticked; otherwise the caller's value stays.
        if (answer.tick)
            dontShowAgain = true;
        return answer.yes;
    }
    bool AskSetupChange(const QString& title, const QString& text) override
    {
        titles.push_back(title);
        EXPECT_TRUE(text.startsWith("Setup has been modified."));
        return Next().yes;
    }
    // Takes the answers in order. A question the script did not plan fails the test and is
    // answered with no, because front and pop_front on an empty deque are undefined. The check
    // does not stop the test, since a fatal assertion cannot be used in a function that returns a
    // value.
    Answer Next()
    {
        EXPECT_FALSE(answers.empty());
        if (answers.empty())
            return {false, false};
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<Answer> answers;
    // One entry per question asked, so its size tells how often the user would have been
    // interrupted.
    std::vector<QString> titles;
};

// Gives one tooth computed matrices for steps 1 and 2 and fills the scene's matching aligner
// fields, so the tests can see which of them are dropped and restored. The history manager is
// shared by the whole process and therefore cleared before and after each test.
class AlignerWarnings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        AlignerDataQuestion::Install(&asker);
        scene = study.GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        tooth = AddBox(*scene, 0xB00);
        other = AddBox(*scene, 0xC00);
        tooth->GetParameters().stepMatrices[1] = Translation(1, 0, 0);
        tooth->GetParameters().stepMatrices[2] = Translation(2, 0, 0);
        scene->parameters.setupPairs = {{1, 2}};
        scene->parameters.setupMaps2[1] = 7;
        scene->parameters.selectedAlignerStep = 2;
        scene->parameters.shownAlignerSteps[1] = 2;
        // The attachment question is only asked while the set-up panel is visible.
        scene->setupTabVisible = 1;
    }
    void TearDown() override
    {
        // The asker is a member of the fixture, so its pointer must be withdrawn before the
        // fixture is destroyed.
        AlignerDataQuestion::Install(nullptr);
        HistoryManager::Instance().Clear();
    }
    // A committed set-up change: the scene's step list becomes {5}.
    void ChangeSetup()
    {
        // The command joins the set before the edit, while the old step list is still there to
        // return to. AddSet then makes the change the latest undo step, which is the one a refusal
        // takes back.
        auto* set = new HistorySet;
        set->Add(new Mivo::History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
        scene->parameters.setupSteps = {5};
        HistoryManager::Instance().AddSet(set);
    }
    // A committed attachment change: the other object's name.
    void ChangeAttachment()
    {
        // The change is made on the second object, so taking it back cannot disturb the step
        // matrices of the tooth.
        auto* set = new HistorySet;
        other->CreateHistoryCommand(set);
        other->GetParameters().name = L"changed";
        HistoryManager::Instance().AddSet(set);
    }

    ScriptedAsker asker;
    Mivo::Studies::Study study{true};
    Geometry* scene = nullptr;
    GeometryObject* tooth = nullptr;
    GeometryObject* other = nullptr;
};

TEST_F(AlignerWarnings, WithoutAlignerDataNothingIsAsked)
{
    // The scene's pairs, maps and selected step stay filled. Without step matrices on a tooth they
    // are not enough to raise a question.
    tooth->GetParameters().stepMatrices.clear();
    ChangeSetup();
    EXPECT_TRUE(Mivo::Arches::PartOf(scene).ConfirmSetupChange());
    ChangeAttachment();
    EXPECT_TRUE(Mivo::Arches::PartOf(scene).ConfirmAttachmentChange());
    EXPECT_TRUE(asker.titles.empty());
    // Both changes remain as separate steps, as neither confirmation touched the history.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}

// A refusal must do more than undo: the redo count is 0 as well, so the refused change cannot be
// brought back by a redo.
TEST_F(AlignerWarnings, RefusedSetupChangeIsDroppedAndKeepsTheAlignerData)
{
    asker.answers = {{false, false}};
    ChangeSetup();
    EXPECT_FALSE(Mivo::Arches::PartOf(scene).ConfirmSetupChange());
    ASSERT_EQ(asker.titles.size(), 1u);
    EXPECT_EQ(asker.titles[0], QString("Setup changed"));
    EXPECT_TRUE(scene->parameters.setupSteps.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 0);
    EXPECT_EQ(tooth->GetParameters().stepMatrices.size(), 2u);
    EXPECT_EQ(scene->parameters.selectedAlignerStep, 2);
}

// The user's edit and the loss of the aligner data belong together. If they were two steps, one
// undo would bring back the matrices but leave the set-up that no longer fits them.
TEST_F(AlignerWarnings, AcceptedSetupChangeDropsTheAlignerDataInTheSameUndoStep)
{
    asker.answers = {{true, false}};
    ChangeSetup();
    EXPECT_TRUE(Mivo::Arches::PartOf(scene).ConfirmSetupChange());
    EXPECT_TRUE(tooth->GetParameters().stepMatrices.empty());
    EXPECT_TRUE(scene->parameters.setupPairs.empty());
    EXPECT_TRUE(scene->parameters.setupMaps2.empty());
    // The reset values differ: -1 stands for no selected step, while the shown step goes from 2 to
    // 0.
    EXPECT_EQ(scene->parameters.selectedAlignerStep, -1);
    EXPECT_EQ(scene->parameters.shownAlignerSteps[1], 0);
    EXPECT_EQ(scene->parameters.setupSteps, std::vector<int32_t>{5});
    // Still 1 after the confirmation, so the removal was added to the step made by ChangeSetup.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene->parameters.setupSteps.empty());
    EXPECT_EQ(tooth->GetParameters().stepMatrices.size(), 2u);
    EXPECT_EQ(scene->parameters.setupPairs.size(), 1u);
    EXPECT_EQ(scene->parameters.selectedAlignerStep, 2);
    EXPECT_EQ(scene->parameters.shownAlignerSteps[1], 2);
    // Redo has to repeat both halves, the new step list and the removal of the matrices.
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(tooth->GetParameters().stepMatrices.empty());
    EXPECT_EQ(scene->parameters.setupSteps, std::vector<int32_t>{5});
}

// No change is committed first, so there is no step to extend. The removal must then open its own
// step, or it could not be undone.
TEST_F(AlignerWarnings, AcceptedSetupChangeWithAnEmptyHistoryIsAStepOfItsOwn)
{
    asker.answers = {{true, false}};
    EXPECT_TRUE(Mivo::Arches::PartOf(scene).ConfirmSetupChange());
    EXPECT_TRUE(tooth->GetParameters().stepMatrices.empty());
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tooth->GetParameters().stepMatrices.size(), 2u);
}

TEST_F(AlignerWarnings, AttachmentAnswersTakeBackOrKeepTheChangeAndTheBoxSilencesLaterOnes)
{
    // kept tells whether the change survives the answer, silenced whether the box turns the
    // warning off for the study.
    struct Case
    {
        const char* name;
        ScriptedAsker::Answer answer;
        bool kept;
        bool silenced;
    };
    // The two outcomes are independent: the first flag of the answer decides kept and the second
    // decides silenced, so a tick counts even together with Cancel.
    const Case cases[] = {
        {"OK", {true, false}, true, false},
        {"Cancel", {false, false}, false, false},
        {"ticked and OK", {true, true}, true, true},
        {"ticked and Cancel", {false, true}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one study, so the warning, the name and the history left by the case
        // before must be reset.
        study.showAttachmentWarning = 1;
        other->GetParameters().name = L"";
        HistoryManager::Instance().Clear();
        asker.titles.clear();
        asker.answers = {c.answer};
        ChangeAttachment();
        // True even after Cancel, unlike the set-up confirmation; whether the change was kept
        // shows only in the name and the undo count.
        EXPECT_TRUE(Mivo::Arches::PartOf(scene).ConfirmAttachmentChange());
        ASSERT_EQ(asker.titles.size(), 1u);
        EXPECT_EQ(asker.titles[0], QString("Attachment modified"));
        EXPECT_EQ(other->GetParameters().name == L"changed", c.kept);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.kept ? 1 : 0);
        EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 0);
        EXPECT_EQ(study.showAttachmentWarning == 0, c.silenced);

        // A silenced warning asks no more; otherwise it asks again.
        asker.answers = {{true, false}};
        ChangeAttachment();
        Mivo::Arches::PartOf(scene).ConfirmAttachmentChange();
        // The second change adds a title only if the warning is still on: 1 in total when
        // silenced, otherwise 2.
        EXPECT_EQ(asker.titles.size(), c.silenced ? 1u : 2u);
        // A silenced case leaves its second answer unused.
        asker.answers.clear();
    }
}

// The tooth still has its step matrices here, so it is the hidden panel alone that prevents the
// question, and the change stays.
TEST_F(AlignerWarnings, AttachmentChangeWithTheSetupPanelHiddenAsksNothing)
{
    scene->setupTabVisible = 0;
    ChangeAttachment();
    EXPECT_TRUE(Mivo::Arches::PartOf(scene).ConfirmAttachmentChange());
    EXPECT_TRUE(asker.titles.empty());
    EXPECT_EQ(other->GetParameters().name, L"changed");
}

} // namespace
