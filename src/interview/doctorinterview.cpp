/*
 * Turns the answers of the examination into completion colours. Each topic getter maps its own
 * fields to the complete or empty section colour, and two of them also know a partial state.
 * GetInterviewColor calls all the topic getters and condenses their results into one colour by
 * counting the complete ones. No colour is stored, so a changed answer or setting shows at the
 * next call.
 */
#include "interview/doctorinterview.h"

#include "interview/sectioncolors.h"

#include <QCoreApplication>

namespace Mivo {
namespace Interview {

namespace {

// Answered: any non-zero code.
QColor AnsweredColor(int32_t code)
{
    return code != 0 ? CompleteSectionColor() : EmptySectionColor();
}

// Answered with one of the topic's two choices.
QColor ChoiceColor(int32_t code)
{
    // Stricter than AnsweredColor: a code of 3 counts as empty here but as complete there.
    return code == 1 || code == 2 ? CompleteSectionColor() : EmptySectionColor();
}

} // namespace

// The second date is computed from the first, which works because date is declared before it and
// members are initialised in declaration order. An interview dated the 10th gets the 15th.
DoctorInterview::DoctorInterview()
    : date(QDate::currentDate()),
      name(QCoreApplication::translate("QLabel", "Doctor interview").toStdWString()), oralHygiene(0),
      treatmentNeeded(0), treatmentTeeth{}, gingivitis(0), gingivitisTeeth{},
      periodontitis(0), periodontitisTeeth{}, legacyAnswer(0), mandibleMotion(0), speech(0),
      faceProportion(0), gingivalSmile(0), lipCoversIncisors(0), blackCorridors(0), teethProportion(0),
      gingivaConstruction(0), professionalHygienisation(0), otherNotes(0), pantomogram(false),
      cephalogram(false), teethRtg{}, tmjInClose(false), tmjInOpen(false), tomographyMaxilla(false),
      tomographyMandible(false), secondDate(date.addDays(5))
{
}

void DoctorInterview::ToggleTooth(TeethList& teeth, int toothIndex)
{
    if (toothIndex < 0 || toothIndex >= static_cast<int>(teeth.size()))
        return;
    int32_t& tooth = teeth[static_cast<size_t>(toothIndex)];
    // Any non-zero entry counts as picked, so a 7 read from a file turns to 0 and the next pick
    // makes it 1.
    tooth = tooth == 0 ? 1 : 0;
}

QColor DoctorInterview::GetSpeechColor() const
{
    return AnsweredColor(speech);
}

QColor DoctorInterview::GetFaceProportionColor() const
{
    return ChoiceColor(faceProportion);
}

QColor DoctorInterview::GetGingivalSmileColor() const
{
    return AnsweredColor(gingivalSmile);
}

QColor DoctorInterview::GetDuringSmileColor() const
{
    return AnsweredColor(lipCoversIncisors);
}

QColor DoctorInterview::GetBlackCorridorsColor() const
{
    return AnsweredColor(blackCorridors);
}

QColor DoctorInterview::GetMandibleMotionColor() const
{
    return ChoiceColor(mandibleMotion);
}

QColor DoctorInterview::GetTeethProportionColor() const
{
    return ChoiceColor(teethProportion);
}

QColor DoctorInterview::GetGingivaConstructionColor() const
{
    return ChoiceColor(gingivaConstruction);
}

QColor DoctorInterview::GetOralHygieneColor() const
{
    // The grades run up to 5, so the two-choice check would show grades 3 to 5 as empty.
    return AnsweredColor(oralHygiene);
}

QColor DoctorInterview::GetProfessionalHygienisationColor() const
{
    return ChoiceColor(professionalHygienisation);
}

QColor DoctorInterview::GetNecessaryTreatmentColor() const
{
    // "NO" is a full answer by itself; the picked teeth are not looked at.
    if (treatmentNeeded == 2)
        return CompleteSectionColor();
    if (treatmentNeeded != 1)
        return EmptySectionColor();
    // "YES" wants the teeth as well. Entries from a file may hold any value, so the sum is
    // taken wide enough not to overflow.
    int64_t picked = 0;
    for (int32_t tooth : treatmentTeeth)
        picked += tooth;
    // Three picked teeth sum to 3 and complete the topic, while "YES" without teeth sums to 0 and
    // is partial. A negative sum can only come from entries other than 0 and 1.
    if (picked > 0)
        return CompleteSectionColor();
    return picked == 0 ? PartialSectionColor() : EmptySectionColor();
}

QColor DoctorInterview::GetInflammationColor() const
{
    // Each comparison adds 0 or 1, so gingivitis 2 with periodontitis 0 gives 1, which is partial.
    // The teeth and descriptions of both have no influence.
    const int answered = (gingivitis == 1 || gingivitis == 2) + (periodontitis == 1 || periodontitis == 2);
    if (answered == 2)
        return CompleteSectionColor();
    return answered == 0 ? EmptySectionColor() : PartialSectionColor();
}

QColor DoctorInterview::GetOtherNotesColor() const
{
    return ChoiceColor(otherNotes);
}

QColor DoctorInterview::GetRtgColor() const
{
    // The teeth picked for pictures of single teeth do not count.
    if (pantomogram || cephalogram || tmjInClose || tmjInOpen || tomographyMaxilla || tomographyMandible ||
        !otherRtg.empty())
        return CompleteSectionColor();
    // One picture or a non-empty text is enough to complete this topic, so it has no partial
    // state.
    return GetEmptyFieldColor();
}

QColor DoctorInterview::GetInterviewColor() const
{
    // A new topic must be added to this array to count; the total below follows from its size.
    const QColor topics[] = {GetSpeechColor(),
                             GetFaceProportionColor(),
                             GetGingivalSmileColor(),
                             GetDuringSmileColor(),
                             GetBlackCorridorsColor(),
                             GetMandibleMotionColor(),
                             GetTeethProportionColor(),
                             GetGingivaConstructionColor(),
                             GetOralHygieneColor(),
                             GetProfessionalHygienisationColor(),
                             GetNecessaryTreatmentColor(),
                             GetInflammationColor(),
                             GetOtherNotesColor(),
                             GetRtgColor()};
    // Colours are compared, so a user who makes two of them equal changes the count.
    const QColor complete = CompleteSectionColor();
    int count = 0;
    for (const QColor& colour : topics)
        count += colour == complete;
    // Partial topics are not counted, so an interview with only partial topics still shows as
    // empty. With 1 to 13 complete topics it is partial.
    if (count == 0)
        return EmptySectionColor();
    return count == static_cast<int>(sizeof(topics) / sizeof(topics[0])) ? complete : PartialSectionColor();
}

QColor DoctorInterview::GetEmptyFieldColor() const
{
    return EmptySectionColor();
}

} // namespace Interview
} // namespace Mivo
