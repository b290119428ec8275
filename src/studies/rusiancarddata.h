#pragma once

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <cstdint>
#include <string>

namespace Mivo {
namespace Studies {

// The numbers (from 1) of the occlusion fields O1 to O61 that the card's pages and its printed
// form name; the others are kept as read. A page box stored "normal" is true when unticked.
namespace RusianCardOcclusion {
enum Number
{
    SagittalAnteriorNormal = 9,
    SagittalIncisalDisocclusion = 10,
    SagittalIncisalDisocclusionMm = 11,
    ReverseIncisalOcclusion = 12,
    ReverseIncisalDisocclusion = 13,
    ReverseIncisalDisocclusionMm = 14,
    SagittalLateralNormal = 21,
    DistalOcclusionRight = 22,
    DistalOcclusionLeft = 23,
    MesialOcclusionRight = 24,
    MesialOcclusionLeft = 25,
    Crossbite = 31,
    VerticalIncisalDisocclusion = 32,
    VerticalGapMm = 33,
    VerticalGapTeeth = 34,
    DirectIncisalOcclusion = 35,
    DeepIncisalOcclusion = 36,
    DeepOverlapHalf = 37,
    DeepOverlapThird = 38,
    DeepIncisalDisocclusion = 39,
    TraumaticOcclusion = 40,
    VerticalAnteriorNormal = 41,
    LateralDisocclusion = 42,
    LateralDisocclusionRight = 43,
    LateralDisocclusionLeft = 44,
    VerticalLateralNormal = 45,
    MidlineShift = 46,
    TransverseAnteriorNormal = 47,
    MidlineShiftUpperLeft = 48,
    MidlineShiftLowerLeft = 49,
    MidlineShiftLowerRight = 50,
    MidlineShiftUpperRight = 51,
    MidlineShiftUpperMm = 52,
    MidlineShiftLowerMm = 53,
    CrossbiteLeft = 54,  // four: palato-, linguo-, upper and lower vestibulo-occlusion
    CrossbiteRight = 58, // the same four
};
} // namespace RusianCardOcclusion

// The Russian orthodontic medical card of a scene, organised by the numbered items of the
// printed card (1 to 29). Kinds of field: texts, codes (0 = not chosen unless said
// otherwise), values (0 = not measured), flags, dates, a date-time and two photographs.
// The photographs keep the bytes they were stored as, so that saving writes them back
// unchanged; a photograph set from pixels has no stored bytes until it is first saved.
class RusianCardData
{
public:
    // Fill states of an item, in the order of the four card colours of the settings.
    enum FillState
    {
        Filled = 0,
        Empty = 1,
        PartlyFilled = 2,
        NotApplicable = 3
    };

    // One field of the occlusion block 21.4 (O1 to O61): a flag, a code or a value.
    enum class OcclusionKind
    {
        Flag,
        Code,
        Value
    };
    struct OcclusionField
    {
        bool flag = false;
        int32_t code = 0;
        float value = 0.0f;
    };
    static constexpr int kOcclusionFieldCount = 61;
    // Kind of the field O(index + 1).
    static OcclusionKind GetOcclusionKind(int index);

    // Items named apart from their card numbers.
    static const char* const kSecondAnamnesisItem; // the second anamnesis block of item 19
    static const char* const kPassportItem;        // items 2 to 18 together
    static const char* const kFrontalCephalogramItem;
    // The lateral cephalogram's measurement groups are "22.2.L1" to "22.2.L11"; "22.2" is
    // the lateral cephalogram itself.

    RusianCardData();

    // The colour of an item's fill state (the card colours of the settings); an invalid
    // colour for a name that is no item.
    QColor GetItemColor(const QString& item) const;
    // The fill state behind GetItemColor; false for a name that is no item.
    bool GetItemState(const QString& item, FillState& state) const;

    // (header) not stored in the file.
    int32_t headerValue;
    // 1 fill date of the card.
    QDate fillDate;
    // (header) not stored in the file.
    std::wstring headerText;
    // 2 full name.
    std::wstring firstName;
    std::wstring lastName;
    std::wstring patronymic;
    // 3 sex.
    int32_t sex;
    // 4 birth date.
    QDate birthDate;
    // 5 place of registration (the fill state looks at the last seven).
    std::wstring registration[8];
    // 6 locality, 7 marital status, 8 education, 9 employment.
    int32_t locality;
    int32_t maritalStatus;
    int32_t education;
    int32_t employment;
    // 10 place of work.
    std::wstring workPlace;
    // 11 insurance policy.
    std::wstring insurancePolicy[2];
    // 12 insurance account number.
    std::wstring insuranceAccount;
    // 13 insurance organisation.
    std::wstring insuranceOrganisation;
    // 14 passport.
    std::wstring passport[3];
    // 15 kind of payment.
    int32_t paymentKind;
    // 16 benefit category code.
    std::wstring benefitCode;
    // 17 referral by a medical organisation.
    std::wstring referralOrganisation;
    int32_t referralCode;
    bool referred;
    std::wstring referralNote;  // not stored in the file
    std::wstring mainDiagnosis; // 17.1
    int32_t referralSecondCode;
    std::wstring complications; // 17.2
    // 18 complaints: 18.1 aesthetic, 18.2 morphological, 18.3 functional, then five further
    // functional complaints.
    bool complaints[8];
    std::wstring complaintText;
    bool moreComplaints[5];
    std::wstring otherFunctionalComplaint;
    // 19 anamnesis: 19.1 mother's health, 19.2 born, 19.3 feeding, a further code, 19.4
    // first primary teeth, 19.5 change of the front teeth.
    int32_t anamnesis[6];
    bool habitsApply; // 19.6
    bool habits[5];
    bool congenitalAnomaliesApply; // 19.7
    bool congenitalAnomalies[4];
    bool diseasesApply; // 19.8
    bool diseases[13];
    std::wstring diseasesText;
    bool moreDiseases[8]; // the seventh is not stored in the file
    std::wstring otherDiseasesText;
    bool treatedBefore;                // 19.9
    int32_t earlierTreatmentDuration;  // 19.9.1
    int32_t earlierTreatmentAppliance; // 19.9.2
    // 19, second block: fourteen answers (1 or 2 when answered), ten texts and twelve
    // further codes.
    int32_t anamnesisAnswers[14];
    std::wstring anamnesisTexts[10];
    int32_t anamnesisCodes[12];
    // 20.1 face from the front: 20.1.1 width, three codes of 20.1.2 height, 20.1.3
    // symmetric, 20.1.4 chin displaced, 20.1.5 supramental fold, 20.1.6 lips closed,
    // 20.1.7 gummy smile.
    QImage frontPhotograph;
    QByteArray frontPhotographData;
    int32_t frontFace[9];
    // 20.2 face in profile: profile type, upper lip, lower lip, chin.
    QImage profilePhotograph;
    QByteArray profilePhotographData;
    int32_t profileFace[4];
    // 21.1 soft tissues.
    bool upperLipFrenulum[4]; // 21.1.1
    bool lowerLipFrenulum[4]; // 21.1.2
    bool tongueFrenulum[3];   // 21.1.3
    int32_t tongue;           // 21.1.4
    int32_t vestibule;        // 21.1.5
    bool mucosa[7];           // 21.1.6
    // 21.2 teeth.
    int32_t occlusionKind;          // 21.2.1
    int32_t oralHygiene;            // 21.2.2
    int32_t toothAnomalies[12][16]; // 21.2.3, rows by columns
    // 21.2.4 dental formula: 52 tooth entries, four groups of eight entries holding 4, 4,
    // 5, 5, 5, 6, 6, 6 texts, then four groups of five entries holding 4, 4, 5, 5, 6 texts.
    static constexpr int kDentalFormulaTextCount = 260;
    std::wstring dentalFormula[kDentalFormulaTextCount];
    // 21.3 dental arches.
    float archSizes[12]; // 21.3.1
    bool archSizesFlag;
    int32_t archForms[2]; // 21.3.2, -1 until chosen
    bool archFlags[2];   // 21.3.3: contact "Правильный", the diastema between 1.1 and 2.1 ticked
    float upperDiastema; // 21.3.3.1, between 1.1 and 2.1
    bool lowerDiastemaFlag;      // 21.3.3.2 ticked (stored before the upper width's partner)
    float lowerDiastema;         // 21.3.3.2, between 3.1 and 4.1
    bool archGaps[10];           // 21.3.3.3 tremas: the second and third; 21.3.3.4 crowding: the last six
    std::wstring teethOrderText; // 21.3.4
    bool teethOrder[2];
    bool archSymmetry[2]; // 21.3.5
    std::wstring archSymmetryText;
    // 21.4 occlusion, O1 to O61.
    OcclusionField occlusion[kOcclusionFieldCount];
    // 22.1 orthopantomogram.
    QDate orthopantomogramDate;
    int32_t orthopantomogramCode;
    bool jawAsymmetry[4]; // 22.1.1
    bool cleft[6];        // 22.1.2
    bool boneDestruction; // 22.1.3
    std::wstring boneDestructionText;
    bool septumAtrophy; // 22.1.4
    std::wstring septumAtrophyText;
    // 22.2 lateral cephalogram. The measurement groups: L1 to L4 are values 0-5, 6-16,
    // 17-23 and 24-32 of lateralValues; L5 is values 33-35 with the third of
    // lateralValuesC and the two flag triples; L8 and L9 are values 0-6 and 7-10 of
    // lateralValuesE; L10 and L11 the two triples of lateralGroupFlags.
    QDate lateralDate;
    int32_t lateralCode;
    float lateralValues[36];
    bool lateralFlagsA[3];
    float lateralValuesB[2];
    bool lateralFlagsB[3];
    float lateralValuesC[3];
    bool lateralGroupFlags[6];
    float lateralValuesD[6]; // stored from the second form of the card chunk on
    float lateralValuesE[13];
    // 22.2 frontal cephalogram.
    QDate frontalDate;
    // 23.1 functional tests: 23.1.1, two codes of 23.1.2, 23.1.3; 23.1.4 two values.
    int32_t functionalTests[4];
    float verticalGap[2];
    // Text blocks of the wizard's later pages and the printed card.
    std::wstring textBlockA[114];
    QDate textBlockDates[6];
    std::wstring textBlockB[72];
    std::wstring textBlockC[20];
    // 24 further examinations (the first), then five texts whose second and fourth are
    // item 25's.
    std::wstring examinationTexts[6];
    // 25 clinical diagnosis code (positive when chosen).
    int32_t diagnosisCode;
    // 26 treatment plan: the second text is the plan.
    std::wstring planTexts[2];
    // 27 informed consent.
    QDateTime consentDateTime;
    // 27 "Получено согласие" and "Получен отказ" are the first two flags, then the 48 marks of
    // the orthodontist's diary (29), mark n in flag n + 2.
    bool diary[50];
    static constexpr int kConsentGivenFlag = 0;
    static constexpr int kConsentRefusedFlag = 1;
    static constexpr int kJournalMarkCount = 48;
    static int JournalFlag(int mark) { return mark + 1; }
    // The ten model measurements the analysis panel's Russian page hands to the card
    // before its wizard opens, in the order of that page's fields. Not part of the card
    // chunk of the study file.
    float modelMeasurements[10] = {};
};

} // namespace Studies
} // namespace Mivo
