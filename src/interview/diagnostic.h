#pragma once

#include <QDate>

#include <cstdint>
#include <string>

namespace Mivo {
namespace Interview {

// The answers of the diagnostic decision tree. Codes: 0 not answered, then the choices in
// the order the wizard shows them (YES 1, NO 2); ticks are flags.
class Diagnostic
{
public:
    // Dated today, the translated default name, no author, everything unanswered.
    Diagnostic();

    // The dental-defect answers call for treatment outside this practice: crowding or
    // lack of teeth with the treatment "Different", or a transposition, a primary eruption
    // disorder or a traumatic displacement.
    bool NeedsOtherTreatment() const;
    // The dental-defect answers can be treated here: never when other treatment is needed;
    // otherwise when crowding or lack of teeth has its first treatment or one of the first
    // eight defects ("Crossbite front/back" to "Diastema") is ticked. With nothing ticked
    // neither check holds.
    bool IsTreatable() const;

    // The ticks that carry a treatment choice; unticking one clears its treatment.
    void SetCrowding(bool ticked);
    void SetLackOfPermanentTeeth(bool ticked);

    // Indices into dentalDefectTypes.
    enum DentalDefect
    {
        CrossbiteFrontBack = 0,
        OpenbiteFront,
        PresentMilkTeeth,
        EctopicEruption,
        AdditionalTeeth,
        DelayedTeethEruption,
        AnkylosisMilkMolars,
        Diastema,
        Transposition,
        PrimaryEruptionDisorder,
        TraumaticTeethDisplacement,
        DentalDefectCount
    };

    QDate date;
    std::wstring name;
    std::wstring author;

    int32_t frontBackClass = 0; // 1 Class I, 2 Class II gr. 1, 3 Class II gr. 2, 4 Class III
    int32_t frontBackKind = 0;  // 1 skeletal, 2 dental
    bool crossbite = false;
    int32_t crossbiteKind = 0;
    bool overhang = false;
    int32_t overhangKind = 0;
    bool asymmetry = false;
    int32_t asymmetryKind = 0;
    bool overbite = false;
    int32_t overbiteKind = 0;
    bool openbite = false;
    int32_t openbiteKind = 0;
    int32_t patient = 0; // 1 mature, 2 kid
    int32_t defect = 0;  // 1 dental, 2 skeletal (shown skeletal first)
    int32_t adultAdditionalDisease = 0;
    int32_t adultDentalTreatment = 0;
    int32_t adultDentalDevices = 0;
    int32_t adultDentalTreatmentWithDisease = 0;
    int32_t adultDentalDevicesWithDisease = 0;
    int32_t adultSurgery = 0;
    int32_t adultCamouflageTreatment = 0;
    int32_t adultCamouflageDevices = 0;
    int32_t childDentalGrowthEnded = 0;
    int32_t childGrowthAffectsTreatment = 0;
    int32_t childGrowthEnded = 0;
    int32_t childSurgeryAfterGrowth = 0;
    int32_t childCamouflageAfterGrowth = 0;
    int32_t childCamouflageDevicesAfterGrowth = 0;
    int32_t childSurgeryDuringGrowth = 0;
    int32_t childOrthopedicTreatment = 0;
    int32_t childGrowthProblem = 0;
    int32_t childCamouflageWithoutGrowthProblem = 0;
    int32_t childCamouflageDevicesWithoutGrowthProblem = 0;
    int32_t childPreTreatmentWithGrowthProblem = 0;
    int32_t childCamouflageAfterPreTreatment = 0;
    int32_t childCamouflageDevicesAfterPreTreatment = 0;
    int32_t childObservationTreatment = 0;
    int32_t childObservationDevices = 0;
    int32_t childSurgeryWithoutTreatmentEffect = 0;
    int32_t childPreTreatmentWithoutTreatmentEffect = 0;
    int32_t childObservationTreatmentWithoutEffect = 0;
    int32_t childObservationDevicesWithoutEffect = 0;
    int32_t childTreatmentAfterPreTreatment = 0;
    int32_t childDevicesAfterPreTreatment = 0;
    int32_t childDentalAdditionalDiseases = 0;
    int32_t childDentalTreatment = 0;
    int32_t childDentalDevices = 0;
    int32_t childDentalTreatmentWithDiseases = 0;
    int32_t childDentalDevicesWithDiseases = 0;
    // "Crossbite front/back", "Openbite front", "Present milk teeth", "Ectopic eruption",
    // "Additional teeth", "Delayed teeth eruption", "Ankylosis milk molars", "Diastema",
    // "Transposition", "Primary eruption disorder", "Traumatic teeth displacement".
    bool dentalDefectTypes[DentalDefectCount] = {};
    bool lackOfPermanentTeeth = false;
    bool crowding = false;
    // 1 "płytka Schwarza, Twin Block, aparat Haasa", 2 "Different"; 0 whenever the tick is off.
    int32_t lackOfTeethTreatment = 0;
    int32_t crowdingTreatment = 0;
    int32_t skeletalDefectType = 0;
    int32_t narrowJawOrthopedicEffect = 0;
    int32_t narrowJawAge = 0;
    bool quadHelix = false;
    bool board = false;
    bool hyrax = false;
    bool palatalImplants = false;
    bool sarpe = false;
    int32_t class3OrthopedicEffect = 0;
    bool anteriorCrossbiteCorrection = false;
    int32_t class3Jaw = 0;
    int32_t class3Age = 0;
    bool faceMask = false;
    bool boardBollard = false;
    bool observation = false;
    int32_t familyDefect = 0;
    bool camouflageAfterGrowth = false;
    bool surgeryAfterGrowth = false;
    int32_t class2OrthopedicEffect = 0;
    int32_t class2DuringPuberty = 0;
    int32_t class2PubertyWas = 0;
    int32_t class2CamouflagePossible = 0;
    int32_t verticalOrthopedicEffect = 0;
    int32_t verticalPuberty = 0;
    int32_t verticalCamouflagePossible = 0;
};

} // namespace Interview
} // namespace Mivo
