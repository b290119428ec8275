/*
 * Rates how far each section of a treatment plan is filled in and expresses that as a colour. Each
 * section getter looks only at its own fields, while the overall getter calls the five and
 * compares the colours they return. Nothing is cached, so a changed field or setting shows at the
 * next call. The destructor frees the items still in the three lists.
 */
#include "interview/treatmentschedule.h"

#include "interview/sectioncolors.h"
#include "interview/treatmentscheduleitem.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace Mivo {
namespace Interview {

namespace {

constexpr int32_t kAnswerNo = 1;
constexpr int32_t kAnswerYes = 2;

QColor FilledColor(const std::wstring& text)
{
    return text.empty() ? EmptySectionColor() : CompleteSectionColor();
}

} // namespace

TreatmentSchedule::TreatmentSchedule()
    : Name(QCoreApplication::translate("QLabel", "Doctor interview").toStdWString()),
      Date(QDate::currentDate()), PreTreatment(0), PreTreatmentTeeth{}, Brackets(0), OtherInfo(0)
{
}

TreatmentSchedule::~TreatmentSchedule()
{
    // An item may stand in these lists only once, or it would be deleted twice.
    for (auto* list : {&Wires, &Devices, &AdditionalTreatments})
        for (TreatmentScheduleItem* item : *list)
            delete item;
}

QColor TreatmentSchedule::GetMainProblemColor() const
{
    return FilledColor(MainProblem);
}

QColor TreatmentSchedule::GetPreTreatmentColor() const
{
    // "NO" needs no details, so teeth or a description left from an earlier "YES" do not matter.
    if (PreTreatment == kAnswerNo)
        return CompleteSectionColor();
    // Any value but 1 and 2 counts as not answered, not just 0.
    if (PreTreatment != kAnswerYes)
        return EmptySectionColor();
    // Only positive entries are picked teeth.
    const bool teeth = std::any_of(PreTreatmentTeeth.begin(), PreTreatmentTeeth.end(),
                                   [](int32_t tooth) { return tooth > 0; });
    // One picked tooth or a description is enough; "YES" with neither is partial.
    return teeth || !PreTreatmentDescription.empty() ? CompleteSectionColor() : PartialSectionColor();
}

QColor TreatmentSchedule::GetDiagnosisColor() const
{
    return FilledColor(Diagnosis);
}

QColor TreatmentSchedule::GetScheduleColor() const
{
    // The brackets, the lists, the visits and the recommendations do not count.
    const int filled = !TreatmentGoal.empty() + !TreatmentMainDescription.empty();
    if (filled == 2)
        return CompleteSectionColor();
    return filled == 0 ? EmptySectionColor() : PartialSectionColor();
}

QColor TreatmentSchedule::GetOtherInfoColor() const
{
    if (OtherInfo == kAnswerNo)
        return CompleteSectionColor();
    if (OtherInfo != kAnswerYes)
        return EmptySectionColor();
    return OtherNotes.empty() ? PartialSectionColor() : CompleteSectionColor();
}

QColor TreatmentSchedule::GetOverallColor() const
{
    const QColor sections[] = {GetMainProblemColor(), GetPreTreatmentColor(), GetDiagnosisColor(),
                               GetScheduleColor(), GetOtherInfoColor()};
    // Colours are compared, so a user who makes two of them equal changes the count.
    const QColor complete = CompleteSectionColor();
    // Partial sections add nothing here: four partial and one empty give 0 and so the empty
    // colour, while one complete and four empty give 1 and so partial.
    const auto count = std::count(std::begin(sections), std::end(sections), complete);
    if (count == 0)
        return EmptySectionColor();
    return count == static_cast<std::ptrdiff_t>(std::size(sections)) ? complete : PartialSectionColor();
}

} // namespace Interview
} // namespace Mivo
