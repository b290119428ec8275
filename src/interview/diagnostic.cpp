/*
 * Derives two verdicts from the dental-defect answers, whether they call for other treatment and
 * whether they can be treated, and keeps the treatment codes in step with their ticks.
 */
#include "interview/diagnostic.h"

#include <QCoreApplication>

namespace Mivo {
namespace Interview {

namespace {

constexpr int32_t kFirstTreatment = 1; // "płytka Schwarza, Twin Block, aparat Haasa"
constexpr int32_t kDifferentTreatment = 2;

} // namespace

Diagnostic::Diagnostic()
    : date(QDate::currentDate()), name(QCoreApplication::translate("QLabel", "Diagnostic").toStdWString())
{
}

bool Diagnostic::NeedsOtherTreatment() const
{
    return crowdingTreatment == kDifferentTreatment || lackOfTeethTreatment == kDifferentTreatment ||
           dentalDefectTypes[Transposition] || dentalDefectTypes[PrimaryEruptionDisorder] ||
           dentalDefectTypes[TraumaticTeethDisplacement];
}

bool Diagnostic::IsTreatable() const
{
    if (NeedsOtherTreatment())
        return false;
    if (crowdingTreatment == kFirstTreatment || lackOfTeethTreatment == kFirstTreatment)
        return true;
    // Relies on the enum order: indexes 0 to 7 are treatable, and the three after Diastema have
    // already led to false above.
    for (int defect = CrossbiteFrontBack; defect <= Diastema; ++defect)
        if (dentalDefectTypes[defect])
            return true;
    return false;
}

void Diagnostic::SetCrowding(bool ticked)
{
    crowding = ticked;
    // The verdicts read the treatment code without checking the tick, so a leftover 2 would still
    // demand other treatment.
    if (!ticked)
        crowdingTreatment = 0;
}

void Diagnostic::SetLackOfPermanentTeeth(bool ticked)
{
    lackOfPermanentTeeth = ticked;
    if (!ticked)
        lackOfTeethTreatment = 0;
}

} // namespace Interview
} // namespace Mivo
