// The completion colours of the doctor interview and the treatment schedule, the
// diagnosis's treatment checks and the schedule item's list text.
#include "applicationsettings/applicationsettings.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/sectioncolors.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Mivo::Interview;

namespace {

// Short names for the tables. ColourOf turns them into colours when a case is checked, so the
// tables do not depend on the colours in the settings.
enum Expected
{
    C, // complete
    E, // empty
    P  // partial
};

QColor ColourOf(Expected expected)
{
    return expected == C   ? CompleteSectionColor()
           : expected == E ? EmptySectionColor()
                           : PartialSectionColor();
}

// Puts a word into the failure messages, where a bare colour value would not tell which state was
// expected.
const char* NameOf(Expected expected)
{
    return expected == C ? "complete" : expected == E ? "empty" : "partial";
}

using Topic = QColor (DoctorInterview::*)() const;
// Entry i holds the getter for topic i + 1, so the order must follow the topic numbers used in the
// table of cases.
const Topic kTopics[14] = {&DoctorInterview::GetSpeechColor,
                           &DoctorInterview::GetFaceProportionColor,
                           &DoctorInterview::GetGingivalSmileColor,
                           &DoctorInterview::GetDuringSmileColor,
                           &DoctorInterview::GetBlackCorridorsColor,
                           &DoctorInterview::GetMandibleMotionColor,
                           &DoctorInterview::GetTeethProportionColor,
                           &DoctorInterview::GetGingivaConstructionColor,
                           &DoctorInterview::GetOralHygieneColor,
                           &DoctorInterview::GetProfessionalHygienisationColor,
                           &DoctorInterview::GetNecessaryTreatmentColor,
                           &DoctorInterview::GetInflammationColor,
                           &DoctorInterview::GetOtherNotesColor,
                           &DoctorInterview::GetRtgColor};

// Answers every topic so that it is complete.
void AnswerAll(DoctorInterview& d)
{
    // Any non-zero code completes this topic, while topics 2 and 10 accept only 1 or 2.
    d.speech = 2;
    d.faceProportion = 1;
    d.gingivalSmile = 1;
    d.lipCoversIncisors = 2;
    d.blackCorridors = 1;
    d.mandibleMotion = 2;
    d.teethProportion = 1;
    d.gingivaConstruction = 2;
    d.oralHygiene = 5;
    d.professionalHygienisation = 2;
    // 2 is NO, which completes topic 11 without a tooth; 1 would be YES and need at least one.
    d.treatmentNeeded = 2;
    // Topic 12 needs both this answer and the next one.
    d.gingivitis = 1;
    d.periodontitis = 2;
    d.otherNotes = 2;
    // One flag set to true is enough for topic 14.
    d.cephalogram = true;
}

} // namespace

TEST(InterviewColours, SectionColoursComeFromTheSettings)
{
    // A reference into the one settings object, so writes to it below are seen by the colour
    // functions.
    auto& colours = Mivo::ApplicationSettings::ApplicationSettings::Instance().patientCardColors;
    // These four checks expect the default colours, so they count on nothing having changed the
    // settings earlier in the run.
    EXPECT_EQ(CompleteSectionColor(), QColor("green"));
    EXPECT_EQ(EmptySectionColor(), QColor("red"));
    EXPECT_EQ(PartialSectionColor(), QColor("orange"));
    EXPECT_EQ(NotApplicableSectionColor(), QColor("cyan"));
    // Read at every call: a changed colour shows at once.
    const QColor saved = colours[0];
    colours[0] = QColor("blue");
    const DoctorInterview d;
    TreatmentSchedule s;
    // A filled main problem makes its section complete, and entry 0 is the colour for complete.
    s.MainProblem = L"x";
    EXPECT_EQ(s.GetMainProblemColor(), QColor("blue"));
    // Put back because the settings object outlives this test and other tests read it.
    colours[0] = saved;
    EXPECT_EQ(d.GetEmptyFieldColor(), QColor("red"));
}

// One table of doctor-interview states: the colour of the topic each case is about and of
// the whole interview.
TEST(InterviewColours, DoctorInterviewTopics)
{
    struct Case
    {
        const char* what;
        std::function<void(DoctorInterview&)> arrange;
        int topic; // 1-14; 0 checks all fourteen against the topic colour
        Expected topicColour;
        // Complete needs all fourteen topics complete and partial needs at least one; partial
        // topics on their own leave the interview empty.
        Expected whole;
    };
    const auto tooth = [](DoctorInterview& d) { DoctorInterview::ToggleTooth(d.treatmentTeeth, 5); };
    const std::vector<Case> cases = {
        {"new interview", [](DoctorInterview&) {}, 0, E, E},
        {"11 YES without a tooth", [](DoctorInterview& d) { d.treatmentNeeded = 1; }, 11, P, E},
        {"11 YES with one tooth",
         [&](DoctorInterview& d) {
             d.treatmentNeeded = 1;
             tooth(d);
         },
         11, C, P},
        {"11 YES, the same tooth clicked again",
         [&](DoctorInterview& d) {
             d.treatmentNeeded = 1;
             tooth(d);
             // The second click takes tooth 5 back to 0, so YES again stands without a tooth.
             tooth(d);
         },
         11, P, E},
        {"11 YES with teeth summing below zero",
         [](DoctorInterview& d) {
             d.treatmentNeeded = 1;
             // The entries add up to -1. A sum of 0 is partial and a sum above 0 complete, but a
             // sum below 0 counts as empty.
             d.treatmentTeeth[0] = -2;
             d.treatmentTeeth[1] = 1;
         },
         11, E, E},
        {"11 YES with huge entries from a file",
         [](DoctorInterview& d) {
             d.treatmentNeeded = 1;
             // Two such entries already add up to 4294967294, which a signed 32-bit sum would wrap
             // to -2 and colour as empty; complete is expected.
             d.treatmentTeeth.fill(0x7fffffff);
         },
         11, C, P},
        {"11 NO", [](DoctorInterview& d) { d.treatmentNeeded = 2; }, 11, C, P},
        {"11 other code", [](DoctorInterview& d) { d.treatmentNeeded = 3; }, 11, E, E},
        {"12 only gingivitis", [](DoctorInterview& d) { d.gingivitis = 1; }, 12, P, E},
        {"12 only periodontitis", [](DoctorInterview& d) { d.periodontitis = 2; }, 12, P, E},
        {"12 both",
         [](DoctorInterview& d) {
             d.gingivitis = 2;
             d.periodontitis = 1;
         },
         12, C, P},
        {"12 code 3 is no answer",
         [](DoctorInterview& d) {
             // Only codes 1 and 2 count, so periodontitis is the one answer left and the topic is
             // partial.
             d.gingivitis = 3;
             d.periodontitis = 1;
         },
         12, P, E},
        {"1 any non-zero code", [](DoctorInterview& d) { d.speech = 7; }, 1, C, P},
        {"2 only 1 or 2", [](DoctorInterview& d) { d.faceProportion = 3; }, 2, E, E},
        {"9 grade", [](DoctorInterview& d) { d.oralHygiene = 3; }, 9, C, P},
        {"10 only 1 or 2", [](DoctorInterview& d) { d.professionalHygienisation = -1; }, 10, E, E},
        {"14 by the other-RTG text", [](DoctorInterview& d) { d.otherRtg = L" "; }, 14, C, P},
        {"14 by a tick", [](DoctorInterview& d) { d.tomographyMandible = true; }, 14, C, P},
        {"14 teeth RTG do not count", [](DoctorInterview& d) { d.teethRtg.fill(1); }, 14, E, E},
        {"the legacy answer counts for nothing",
         [](DoctorInterview& d) {
             // Neither field may feed one of the fourteen topics or the whole.
             d.legacyAnswer = 1;
             d.legacyDescription = L"x";
         },
         0, E, E},
        {"all fourteen answered", AnswerAll, 0, C, C},
        {"all but 13",
         [](DoctorInterview& d) {
             AnswerAll(d);
             d.otherNotes = 0;
         },
         13, E, P},
        {"all, 11 YES without teeth",
         [](DoctorInterview& d) {
             AnswerAll(d);
             // Topic 11 falls from complete to partial, and the whole with it, since thirteen
             // complete topics are not enough.
             d.treatmentNeeded = 1;
         },
         11, P, P},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DoctorInterview d;
        c.arrange(d);
        if (c.topic == 0) {
            for (int t = 0; t < 14; ++t)
                EXPECT_EQ((d.*kTopics[t])(), ColourOf(c.topicColour)) << "topic " << t + 1;
        } else {
            EXPECT_EQ((d.*kTopics[c.topic - 1])(), ColourOf(c.topicColour))
                << "topic " << c.topic << " should be " << NameOf(c.topicColour);
        }
        EXPECT_EQ(d.GetInterviewColor(), ColourOf(c.whole)) << "whole should be " << NameOf(c.whole);
    }
}

// Picks toggle between 0 and 1; indices outside the chart change nothing.
TEST(InterviewColours, ToothPicksToggle)
{
    // The empty braces set the entries to 0, so the final comparison also shows that no other
    // tooth was touched.
    DoctorInterview::TeethList teeth{};
    teeth[3] = 5; // a value from a file
    // The 5 becomes 0, not 1: a non-zero value counts as picked.
    DoctorInterview::ToggleTooth(teeth, 3);
    // 31 is the last index of the chart; 32 and -1 are the nearest ones outside it.
    DoctorInterview::ToggleTooth(teeth, 31);
    DoctorInterview::ToggleTooth(teeth, 32);
    DoctorInterview::ToggleTooth(teeth, -1);
    DoctorInterview::TeethList expected{};
    expected[31] = 1;
    EXPECT_EQ(teeth, expected);
}

TEST(InterviewColours, TreatmentScheduleSections)
{
    using Section = QColor (TreatmentSchedule::*)() const;
    struct Case
    {
        const char* what;
        std::function<void(TreatmentSchedule&)> arrange;
        Section section; // null checks all five
        Expected colour;
        // Follows the interview's rule with five sections: complete when all five are, partial
        // when at least one is, otherwise empty.
        Expected overall;
    };
    const Section pre = &TreatmentSchedule::GetPreTreatmentColor;
    const Section schedule = &TreatmentSchedule::GetScheduleColor;
    const Section other = &TreatmentSchedule::GetOtherInfoColor;
    const auto fillThree = [](TreatmentSchedule& s) {
        s.MainProblem = L"crowding";
        s.Diagnosis = L"Class II";
        // The codes run the other way from treatmentNeeded in the interview: 1 is NO and completes
        // the section alone, while 2 is YES and needs notes.
        s.OtherInfo = 1;
    };
    const std::vector<Case> cases = {
        {"new schedule", [](TreatmentSchedule&) {}, nullptr, E, E},
        {"pre-treatment YES alone", [](TreatmentSchedule& s) { s.PreTreatment = 2; }, pre, P, E},
        {"pre-treatment YES with one tooth",
         [](TreatmentSchedule& s) {
             s.PreTreatment = 2;
             s.PreTreatmentTeeth[7] = 1;
         },
         pre, C, P},
        {"pre-treatment YES with one character",
         [](TreatmentSchedule& s) {
             s.PreTreatment = 2;
             // The text is not trimmed: a single space is enough to complete the section.
             s.PreTreatmentDescription = L" ";
         },
         pre, C, P},
        {"pre-treatment YES with a negative tooth",
         [](TreatmentSchedule& s) {
             s.PreTreatment = 2;
             // A negative entry does not count as a tooth. Unlike the negative sum in the
             // interview, it leaves the section partial, not empty.
             s.PreTreatmentTeeth[7] = -1;
         },
         pre, P, E},
        {"pre-treatment NO, whatever else", [](TreatmentSchedule& s) { s.PreTreatment = 1; }, pre, C, P},
        {"pre-treatment 7 from a file",
         [](TreatmentSchedule& s) {
             s.PreTreatment = 7;
             // The answer code decides first: with 7, neither teeth nor text can lift the section
             // above empty.
             s.PreTreatmentTeeth.fill(1);
             s.PreTreatmentDescription = L"x";
         },
         pre, E, E},
        {"schedule: only the goal", [](TreatmentSchedule& s) { s.TreatmentGoal = L"goal"; }, schedule, P, E},
        {"schedule: goal and description",
         [](TreatmentSchedule& s) {
             s.TreatmentGoal = L"goal";
             // The goal alone is partial; this second text completes the section.
             s.TreatmentMainDescription = L"main";
         },
         schedule, C, P},
        {"schedule: brackets, lists and recommendations do not count",
         [](TreatmentSchedule& s) {
             s.Brackets = 2;
             s.BracketsDescription = s.VisitFrequency = s.TreatmentRecommendations =
                 s.RetentionRecommendations = L"x";
             s.Wires.push_back(new TreatmentScheduleItem);
         },
         schedule, E, E},
        {"other info YES without notes", [](TreatmentSchedule& s) { s.OtherInfo = 2; }, other, P, E},
        {"other info YES with notes",
         [](TreatmentSchedule& s) {
             s.OtherInfo = 2;
             s.OtherNotes = L"n";
         },
         other, C, P},
        {"other info -1 from a file", [](TreatmentSchedule& s) { s.OtherInfo = -1; }, other, E, E},
        {"three complete sections", fillThree, &TreatmentSchedule::GetDiagnosisColor, C, P},
        {"five complete sections",
         [&](TreatmentSchedule& s) {
             fillThree(s);
             s.PreTreatment = 1;
             s.TreatmentGoal = s.TreatmentMainDescription = L"x";
         },
         nullptr, C, C},
        {"four complete and one partial",
         [&](TreatmentSchedule& s) {
             fillThree(s);
             // YES without teeth or text is only partial, and one such section keeps the overall
             // colour from complete.
             s.PreTreatment = 2;
             s.TreatmentGoal = s.TreatmentMainDescription = L"x";
         },
         pre, P, P},
    };
    // The order gives the section numbers in the failure messages.
    const Section all[] = {&TreatmentSchedule::GetMainProblemColor, pre,
                           &TreatmentSchedule::GetDiagnosisColor, schedule, other};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TreatmentSchedule s;
        c.arrange(s);
        // A null member pointer tests false, which marks the cases meant for all five sections.
        if (!c.section) {
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ((s.*all[i])(), ColourOf(c.colour)) << "section " << i + 1;
        } else {
            EXPECT_EQ((s.*c.section)(), ColourOf(c.colour)) << NameOf(c.colour);
        }
        EXPECT_EQ(s.GetOverallColor(), ColourOf(c.overall)) << NameOf(c.overall);
    }
}

TEST(InterviewColours, DiagnosisTreatmentChecks)
{
    struct Case
    {
        const char* what;
        std::function<void(Diagnostic&)> arrange;
        // A ticked finding with treatment 1 makes this true and one with treatment 2 makes the
        // next flag true; a tick without a treatment gives neither.
        bool treatable;
        bool other;
    };
    const std::vector<Case> cases = {
        {"nothing ticked", [](Diagnostic&) {}, false, false},
        {"crowding with treatment Different",
         [](Diagnostic& d) {
             // The setter ticks the finding; the treatment number is a plain field and is set
             // after it.
             d.SetCrowding(true);
             d.crowdingTreatment = 2;
         },
         false, true},
        {"crowding with the first treatment",
         [](Diagnostic& d) {
             d.SetCrowding(true);
             d.crowdingTreatment = 1;
         },
         true, false},
        {"crowding ticked without a treatment", [](Diagnostic& d) { d.SetCrowding(true); }, false, false},
        {"lack of teeth with treatment Different",
         [](Diagnostic& d) {
             d.SetLackOfPermanentTeeth(true);
             d.lackOfTeethTreatment = 2;
         },
         false, true},
        {"lack of teeth with the first treatment",
         [](Diagnostic& d) {
             d.SetLackOfPermanentTeeth(true);
             d.lackOfTeethTreatment = 1;
         },
         true, false},
        {"Diastema alone", [](Diagnostic& d) { d.dentalDefectTypes[Diagnostic::Diastema] = true; }, true,
         false},
        {"Crossbite front/back alone",
         [](Diagnostic& d) { d.dentalDefectTypes[Diagnostic::CrossbiteFrontBack] = true; }, true, false},
        {"Transposition alone", [](Diagnostic& d) { d.dentalDefectTypes[Diagnostic::Transposition] = true; },
         false, true},
        {"Primary eruption disorder outweighs Diastema",
         [](Diagnostic& d) {
             d.dentalDefectTypes[Diagnostic::Diastema] = true;
             // Of two defects with opposite answers, the one that needs other treatment decides
             // both results.
             d.dentalDefectTypes[Diagnostic::PrimaryEruptionDisorder] = true;
         },
         false, true},
        {"Traumatic teeth displacement alone",
         [](Diagnostic& d) { d.dentalDefectTypes[Diagnostic::TraumaticTeethDisplacement] = true; }, false,
         true},
        {"skeletal answers play no part",
         [](Diagnostic& d) {
             d.crossbite = true;
             d.skeletalDefectType = 1;
             // Neither the two flags nor the type reach the checks, so both results stay false.
             d.quadHelix = true;
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Diagnostic d;
        c.arrange(d);
        EXPECT_EQ(d.IsTreatable(), c.treatable);
        EXPECT_EQ(d.NeedsOtherTreatment(), c.other);
    }

    // Unticking clears the treatment, so a "Different" left behind no longer counts.
    Diagnostic d;
    // Crowding is set to ask for other treatment and the lack of teeth for a treatable one, so
    // removing crowding alone must flip both results.
    d.SetCrowding(true);
    d.crowdingTreatment = 2;
    d.SetLackOfPermanentTeeth(true);
    d.lackOfTeethTreatment = 1;
    d.SetCrowding(false);
    EXPECT_FALSE(d.crowding);
    EXPECT_EQ(d.crowdingTreatment, 0);
    // Each setter clears its own treatment only.
    EXPECT_EQ(d.lackOfTeethTreatment, 1);
    EXPECT_FALSE(d.NeedsOtherTreatment());
    // The remaining lack-of-teeth treatment, 1, now decides alone.
    EXPECT_TRUE(d.IsTreatable());
    d.SetLackOfPermanentTeeth(false);
    EXPECT_EQ(d.lackOfTeethTreatment, 0);
    // With both findings cleared, the answer is again that of an untouched diagnosis.
    EXPECT_FALSE(d.IsTreatable());
}
