// The questionnaire records: what new records hold, the interview's copy and its list
// operations, and the schedule item's display text.
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"

#include <gtest/gtest.h>

using namespace Mivo::Interview;

TEST(InterviewRecords, NewRecords)
{
    // The date is taken before any record is built, and the default dates below are measured
    // against this one value.
    const QDate today = QDate::currentDate();
    const Interview interview;
    EXPECT_EQ(QDate(interview.year, interview.month, interview.day), today);
    EXPECT_TRUE(interview.name.empty());
    EXPECT_FALSE(interview.superseded);
    EXPECT_TRUE(interview.questions.empty());

    const DoctorInterview doctor;
    EXPECT_EQ(doctor.name, L"Doctor interview");
    EXPECT_EQ(doctor.date, today);
    // The five days are calendar days, so a month end rolls over: 28 January gives 2 February.
    EXPECT_EQ(doctor.secondDate, today.addDays(5));
    EXPECT_EQ(doctor.oralHygiene, 0);
    EXPECT_FALSE(doctor.pantomogram);
    // Comparing with a value-initialized list checks all its entries at once.
    EXPECT_EQ(doctor.teethRtg, DoctorInterview::TeethList{});

    const TreatmentSchedule schedule;
    EXPECT_EQ(schedule.Name, L"Doctor interview");
    EXPECT_EQ(schedule.Date, today);
    EXPECT_EQ(schedule.PreTreatment, 0);
    EXPECT_TRUE(schedule.Wires.empty() && schedule.Devices.empty() && schedule.AdditionalTreatments.empty());

    const Diagnostic diagnostic;
    EXPECT_EQ(diagnostic.name, L"Diagnostic");
    EXPECT_EQ(diagnostic.date, today);
    EXPECT_TRUE(diagnostic.author.empty());
    EXPECT_FALSE(diagnostic.dentalDefectTypes[10]);
    EXPECT_EQ(diagnostic.verticalCamouflagePossible, 0);
}

TEST(InterviewRecords, InterviewCopyIsDeepAndListOperationsStayInside)
{
    Interview source;
    source.name = L"Ankieta";
    source.superseded = true;
    // The list holds plain pointers. The test passes heap objects in and deletes only the one that
    // RemoveQuestion gives back.
    source.questions.push_back(new InterviewQuestion(L"Q1", L"A1"));
    source.questions.push_back(new InterviewQuestion(L"Q2", L"A2"));
    // The constructor takes question and answer only, so this third text is set by hand to show
    // that the copy carries it too.
    source.questions[1]->startingText = L"S2";

    Interview copy(source);
    ASSERT_EQ(copy.questions.size(), 2u);
    // The pointers must differ: with shared questions, the delete further down would also destroy
    // one of the source's.
    EXPECT_NE(copy.questions[0], source.questions[0]);
    EXPECT_EQ(copy.questions[1]->startingText, L"S2");
    EXPECT_TRUE(copy.superseded);
    EXPECT_EQ(copy.name, L"Ankieta");

    copy.SwapQuestions(0, 2); // outside: nothing happens
    // Index 2 is the first one outside a list of two. Q1 still leads, so one valid index is not
    // enough for a swap.
    EXPECT_EQ(copy.GetQuestion(0)->question, L"Q1");
    copy.SwapQuestions(0, 1);
    EXPECT_EQ(copy.GetQuestion(0)->question, L"Q2");
    // Out-of-range access is answered with a null pointer on either side, below zero and past the
    // end.
    EXPECT_EQ(copy.GetQuestion(-1), nullptr);
    EXPECT_EQ(copy.RemoveQuestion(5), nullptr);
    // After the swap index 0 holds Q2. The removed question now belongs to the caller, who deletes
    // it.
    InterviewQuestion* removed = copy.RemoveQuestion(0);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->question, L"Q2");
    delete removed;
    ASSERT_EQ(copy.questions.size(), 1u);
    EXPECT_EQ(source.questions.size(), 2u);
}

TEST(InterviewRecords, ScheduleItemDisplayText)
{
    TreatmentScheduleItem item;
    item.Name = L"Name";
    item.Description = L"Desc";
    item.Weeks = 26;
    EXPECT_EQ(item.GetDisplayText(), QStringLiteral("Name | Desc - 26 weeks"));
    item.Name = L"NiTi 014";
    item.Description.clear();
    item.Weeks = 6;
    // An empty description keeps its separators, which leaves two spaces between the bar and the
    // hyphen.
    EXPECT_EQ(item.GetDisplayText(), QStringLiteral("NiTi 014 |  - 6 weeks"));
}
