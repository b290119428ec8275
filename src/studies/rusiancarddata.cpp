/*
 * Works out how far each numbered item of a patient card is filled in and finds the colour for
 * that state. GetItemState turns an item key into a state: single codes come from a table, other
 * items from a chain of key tests, and grouped items from asking the same function about their
 * sub-items. Nothing is cached, so each call reads the fields as they are now. An unknown key is
 * reported by a false result, which GetItemColor turns into an invalid colour.
 */
#include "studies/rusiancarddata.h"

#include "applicationsettings/applicationsettings.h"

#include <initializer_list>
#include <vector>

namespace Mivo {
namespace Studies {

const char* const RusianCardData::kSecondAnamnesisItem = "19.anamnesis";
const char* const RusianCardData::kPassportItem = "passport";
const char* const RusianCardData::kFrontalCephalogramItem = "22.2.frontal";

namespace {

using State = RusianCardData::FillState;

// The date a fresh date editor shows: a date equal to it was never entered.
const QDate kEditorDate(2000, 1, 1);

// A text of blanks counts as an entry here; items that must not accept a single blank use
// FilledNotBlank.
bool IsFilled(const std::wstring& text)
{
    return !text.empty();
}

// Items 16 and 25: one blank is no entry either.
bool FilledNotBlank(const std::wstring& text)
{
    return !text.empty() && text != L" ";
}

// Both ends are included, here and in the other range helpers, so last must be a valid index.
// Codes work as well as flags: any non-zero value counts.
template <class T> bool AnySet(const T* fields, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (fields[i])
            return true;
    return false;
}

// Items judged this way have no partly filled state, even when several fields stand behind the
// flag.
State ByFlag(bool filled)
{
    return filled ? RusianCardData::Filled : RusianCardData::Empty;
}

// All filled: filled; none: empty; otherwise partly filled.
State ByCount(int filled, int total)
{
    // Tested first, so a total of 0 gives filled.
    if (filled == total)
        return RusianCardData::Filled;
    return filled == 0 ? RusianCardData::Empty : RusianCardData::PartlyFilled;
}

// The range 1 to 7 has 7 - 1 + 1 = 7 texts; three of them filled give partly filled.
State Texts(const std::wstring* texts, int first, int last)
{
    int filled = 0;
    for (int i = first; i <= last; ++i)
        filled += IsFilled(texts[i]) ? 1 : 0;
    return ByCount(filled, last - first + 1);
}

// All zero: empty; all non-zero: filled; otherwise partly filled.
State Values(std::initializer_list<float> values)
{
    int set = 0;
    for (float v : values)
        set += v != 0.0f ? 1 : 0;
    return ByCount(set, static_cast<int>(values.size()));
}

// Zero stands for no entry, so a measurement of exactly 0 counts as missing.
State ValueRange(const float* values, int first, int last)
{
    int set = 0;
    for (int i = first; i <= last; ++i)
        set += values[i] != 0.0f ? 1 : 0;
    return ByCount(set, last - first + 1);
}

} // namespace

// The index counts from 0 but the cases are item numbers from 1: index 6 is number 7, a code, and
// index 10 is number 11, a value. The kind decides which member of an OcclusionField is looked at.
RusianCardData::OcclusionKind RusianCardData::GetOcclusionKind(int index)
{
    switch (index + 1) {
    case 7:
    case 8:
    case 27:
    case 30:
    case 33:
    case 34:
    case 52:
    case 53:
        return OcclusionKind::Code;
    case 11:
    case 14:
        return OcclusionKind::Value;
    default:
        return OcclusionKind::Flag;
    }
}

// Zero or false means no entry in most of the state tests below. archForms starts at -1 instead,
// because 0 is a real choice there and item 21.3.2 tests for negative values.
RusianCardData::RusianCardData()
    : headerValue(0), fillDate(QDate::currentDate()), sex(0), locality(0), maritalStatus(0), education(0),
      employment(0), paymentKind(0), referralCode(0), referred(false),
      referralSecondCode(0), complaints{}, moreComplaints{}, anamnesis{}, habitsApply(false), habits{},
      congenitalAnomaliesApply(false), congenitalAnomalies{},
      diseasesApply(false), diseases{}, moreDiseases{}, treatedBefore(false), earlierTreatmentDuration(0),
      earlierTreatmentAppliance(0), anamnesisAnswers{}, anamnesisCodes{}, frontFace{}, profileFace{},
      upperLipFrenulum{}, lowerLipFrenulum{}, tongueFrenulum{}, tongue(0), vestibule(0), mucosa{},
      occlusionKind(0), oralHygiene(0), toothAnomalies{}, archSizes{},
      archSizesFlag(false), archForms{-1, -1}, archFlags{}, upperDiastema(0.0f), lowerDiastemaFlag(false),
      lowerDiastema(0.0f), archGaps{}, teethOrder{}, archSymmetry{},
      orthopantomogramCode(0), jawAsymmetry{}, cleft{}, boneDestruction(false), septumAtrophy(false),
      lateralCode(0), lateralValues{}, lateralFlagsA{}, lateralValuesB{}, lateralFlagsB{}, lateralValuesC{},
      lateralGroupFlags{}, lateralValuesD{}, lateralValuesE{}, functionalTests{}, verticalGap{},
      diagnosisCode(0), diary{}
{
}

QColor RusianCardData::GetItemColor(const QString& item) const
{
    FillState state = Empty;
    if (!GetItemState(item, state))
        return QColor();
    // The state is used directly as an index, so the order of the colours must follow the values
    // of FillState.
    return ApplicationSettings::ApplicationSettings::Instance().patientCardColors[state];
}

// Groups call this function again for their sub-items, so a group must not list itself, directly
// or through another group, or the calls would not end. An unknown key returns false and leaves
// the state argument as it was.
bool RusianCardData::GetItemState(const QString& item, FillState& state) const
{
    const std::string key = item.toStdString();
    // Sub-items of the grouped items, looked up through this same function.
    const auto sub = [this](const char* name) {
        // The result of the inner call is ignored, so a name that no branch knows counts as empty
        // in its group.
        FillState s = Empty;
        GetItemState(QString::fromLatin1(name), s);
        return s;
    };
    // A group: all filled: filled; none filled (or, with allEmpty, all empty): empty;
    // otherwise partly filled. skipNotApplicable passes over not-applicable sub-items.
    const auto group = [&](std::initializer_list<const char*> names, bool allEmpty, bool skipNotApplicable) {
        // With one sub-item filled and one not applicable, the group is partly filled (1 of 2);
        // with skipNotApplicable it is filled (1 of 1). If all sub-items are skipped, 0 of 0 also
        // gives filled.
        int total = 0, filled = 0, empty = 0;
        for (const char* name : names) {
            const FillState s = sub(name);
            if (skipNotApplicable && s == NotApplicable)
                continue;
            ++total;
            filled += s == Filled ? 1 : 0;
            empty += s == Empty ? 1 : 0;
        }
        if (filled == total)
            return Filled;
        // The two forms differ when sub-items are partly filled but none is filled: two such
        // sub-items give empty without allEmpty and partly filled with it.
        if (allEmpty ? empty == total : filled == 0)
            return Empty;
        return PartlyFilled;
    };
    // Takes item numbers counted from 1, hence the - 1 for the array. One set field is enough; a
    // code counts when it is not zero, a value only when it is above zero.
    const auto occlusionSet = [this](std::initializer_list<int> numbers) {
        for (int number : numbers) {
            const OcclusionField& field = occlusion[number - 1];
            switch (GetOcclusionKind(number - 1)) {
            case OcclusionKind::Flag:
                if (field.flag)
                    return true;
                break;
            case OcclusionKind::Code:
                if (field.code != 0)
                    return true;
                break;
            case OcclusionKind::Value:
                if (field.value > 0.0f)
                    return true;
                break;
            }
        }
        return false;
    };

    // Items of one text or one code.
    static const std::vector<std::pair<std::string, int>> codeItems = {
        {"3", 0},       {"6", 1},       {"7", 2},       {"8", 3},       {"9", 4},       {"15", 5},
        {"19.1", 6},    {"19.2", 7},    {"19.3", 8},    {"19.4", 9},    {"19.5", 10},   {"20.1.1", 11},
        {"20.1.3", 12}, {"20.1.4", 13}, {"20.1.5", 14}, {"20.1.6", 15}, {"20.1.7", 16}, {"20.2.1", 17},
        {"20.2.2", 18}, {"20.2.3", 19}, {"20.2.4", 20}, {"21.1.4", 21}, {"21.1.5", 22}, {"21.2.1", 23},
        {"21.2.2", 24}, {"23.1.1", 25}, {"23.1.3", 26}};
    // The order must match the indices in codeItems, so an entry inserted in the middle shifts
    // those behind it. Key "19.4" has index 9 and reads anamnesis[4]; anamnesis[3] is not in the
    // list. The index table is static, but these values are read anew at each call because they
    // belong to the object.
    const int32_t codes[] = {sex,
                             locality,
                             maritalStatus,
                             education,
                             employment,
                             paymentKind,
                             anamnesis[0],
                             anamnesis[1],
                             anamnesis[2],
                             anamnesis[4],
                             anamnesis[5],
                             frontFace[0],
                             frontFace[4],
                             frontFace[5],
                             frontFace[6],
                             frontFace[7],
                             frontFace[8],
                             profileFace[0],
                             profileFace[1],
                             profileFace[2],
                             profileFace[3],
                             tongue,
                             vestibule,
                             occlusionKind,
                             oralHygiene,
                             functionalTests[0],
                             functionalTests[3]};
    for (const auto& entry : codeItems) {
        if (entry.first == key) {
            state = ByFlag(codes[entry.second] != 0);
            return true;
        }
    }

    if (key == "2") {
        const std::wstring names[] = {firstName, lastName, patronymic};
        state = Texts(names, 0, 2);
    } else if (key == "4") {
        state = birthDate == kEditorDate ? Empty : Filled;
    } else if (key == "5") {
        // Counts the seven texts 1 to 7; text 0 does not affect the state.
        state = Texts(registration, 1, 7);
    } else if (key == "10") {
        state = ByFlag(IsFilled(workPlace));
    } else if (key == "11") {
        state = Texts(insurancePolicy, 0, 1);
    } else if (key == "12") {
        state = ByFlag(IsFilled(insuranceAccount));
    } else if (key == "13") {
        state = ByFlag(IsFilled(insuranceOrganisation));
    } else if (key == "14") {
        state = Texts(passport, 0, 2);
    } else if (key == "16") {
        // Without an entry this item is partly filled, not empty.
        state = FilledNotBlank(benefitCode) ? Filled : PartlyFilled;
    } else if (key == "17.1" || key == "17.2") {
        // Both sub-items depend on the referral: without one they are not applicable, whatever
        // their texts hold.
        state = !referred ? NotApplicable : ByFlag(IsFilled(key == "17.1" ? mainDiagnosis : complications));
    } else if (key == "17") {
        // A group has no not applicable result: when there is no referral, both sub-items are not
        // applicable, none is filled, and item 17 is empty.
        state = group({"17.1", "17.2"}, false, false);
    } else if (key == "18.1" || key == "18.2") {
        // An unticked complaint is not applicable rather than empty, since the tick itself is the
        // entry.
        state = complaints[key == "18.1" ? 0 : 1] ? Filled : NotApplicable;
    } else if (key == "18.3") {
        // Ticking the complaint is not enough: it stays empty until a detail is ticked or the free
        // text is filled. Of moreComplaints only 0, 1 and 4 count.
        if (!complaints[2])
            state = NotApplicable;
        else
            state = ByFlag(AnySet(complaints, 3, 7) || moreComplaints[0] || moreComplaints[1] ||
                           moreComplaints[4] || IsFilled(otherFunctionalComplaint));
    } else if (key == "18") {
        // Tested before the group, which would give empty for three not applicable sub-items. With
        // only one complaint filled, the group counts 1 of 3 and gives partly filled.
        if (sub("18.1") == NotApplicable && sub("18.2") == NotApplicable && sub("18.3") == NotApplicable)
            state = NotApplicable;
        else
            state = group({"18.1", "18.2", "18.3"}, false, false);
    } else if (key == "19.6") {
        state = !habitsApply ? NotApplicable : ByFlag(AnySet(habits, 0, 4));
    } else if (key == "19.7") {
        state = !congenitalAnomaliesApply ? NotApplicable : ByFlag(AnySet(congenitalAnomalies, 0, 3));
    } else if (key == "19.8") {
        if (!diseasesApply)
            state = NotApplicable;
        else if (!AnySet(diseases, 0, 12) && !AnySet(moreDiseases, 0, 7))
            state = Empty;
        else if (moreDiseases[7] && !IsFilled(otherDiseasesText))
            state = Empty;
        else
            state = Filled;
    } else if (key == "19.9") {
        // Both codes have to be chosen; one of the two gives partly filled.
        if (!treatedBefore)
            state = NotApplicable;
        else
            state = ByCount(
                (earlierTreatmentDuration != 0 ? 1 : 0) + (earlierTreatmentAppliance != 0 ? 1 : 0), 2);
    } else if (key == "19.9.1" || key == "19.9.2") {
        const int32_t code = key == "19.9.1" ? earlierTreatmentDuration : earlierTreatmentAppliance;
        state = !treatedBefore ? NotApplicable : ByFlag(code != 0);
    } else if (key == kSecondAnamnesisItem) {
        // Only the codes 1 and 2 are answers. The total of 14 is fixed, so it has to change
        // together with the number of questions: 13 answers give partly filled.
        int answered = 0;
        for (int32_t answer : anamnesisAnswers)
            answered += answer == 1 || answer == 2 ? 1 : 0;
        state = ByCount(answered, 14);
    } else if (key == "19") {
        // Both switches are on: sub-items that do not apply cannot hold back filled, and a single
        // partly filled one is enough to keep the item from being empty.
        state = group(
            {"19.1", "19.2", "19.3", "19.4", "19.5", "19.6", "19.7", "19.8", "19.9", kSecondAnamnesisItem},
            true, true);
    } else if (key == "20.1.2") {
        // All three codes are needed, and one or two of them still count as empty, not as partly
        // filled.
        state = ByFlag(frontFace[1] != 0 && frontFace[2] != 0 && frontFace[3] != 0);
    } else if (key == "20.1") {
        state = group({"20.1.1", "20.1.2", "20.1.3", "20.1.4", "20.1.5", "20.1.6", "20.1.7"}, false, false);
    } else if (key == "20.2") {
        state = group({"20.2.1", "20.2.2", "20.2.3", "20.2.4"}, false, false);
    } else if (key == "20") {
        state = group({"20.1", "20.2"}, false, false);
    } else if (key == "21.1.1") {
        state = ByFlag(AnySet(upperLipFrenulum, 0, 3));
    } else if (key == "21.1.2") {
        state = ByFlag(AnySet(lowerLipFrenulum, 0, 3));
    } else if (key == "21.1.3") {
        state = ByFlag(AnySet(tongueFrenulum, 0, 2));
    } else if (key == "21.1.6") {
        state = ByFlag(AnySet(mucosa, 0, 6));
    } else if (key == "21.1") {
        state = group({"21.1.1", "21.1.2", "21.1.3", "21.1.4", "21.1.5", "21.1.6"}, false, false);
    } else if (key == "21.2.3") {
        // One mark in any of the rows of 16 is enough.
        bool any = false;
        for (const auto& row : toothAnomalies)
            any = any || AnySet(row, 0, 15);
        state = ByFlag(any);
    } else if (key == "21.2.4") {
        bool any = false;
        for (const std::wstring& text : dentalFormula)
            any = any || IsFilled(text);
        state = ByFlag(any);
    } else if (key == "21.2") {
        // Item 21.2.4, the dental formula, has a state of its own but does not enter this group.
        state = group({"21.2.1", "21.2.2", "21.2.3"}, false, false);
    } else if (key == "21.3.1") {
        state = ByFlag(AnySet(archSizes, 0, 11));
    } else if (key == "21.3.2") {
        // Both forms must be chosen; 0 counts as a choice and a negative value does not.
        state = archForms[0] < 0 || archForms[1] < 0 ? Empty : Filled;
    } else if (key == "21.3.3.1") {
        state = ByFlag(upperDiastema != 0.0f);
    } else if (key == "21.3.3.2") {
        state = ByFlag(lowerDiastema != 0.0f);
    } else if (key == "21.3.3.3") {
        // Entries 1 and 2 belong to this item and 4 to 9 to the next one; 0 and 3 count in
        // neither.
        state = ByFlag(AnySet(archGaps, 1, 2));
    } else if (key == "21.3.3.4") {
        state = ByFlag(AnySet(archGaps, 4, 9));
    } else if (key == "21.3.4") {
        state = ByFlag(AnySet(teethOrder, 0, 1));
    } else if (key == "21.3.5") {
        state = ByFlag(AnySet(archSymmetry, 0, 1));
    } else if (key == "21.3") {
        // The four parts of 21.3.3 are listed one by one, as there is no key "21.3.3" to ask for.
        state =
            group({"21.3.1", "21.3.2", "21.3.3.1", "21.3.3.2", "21.3.3.3", "21.3.3.4", "21.3.4", "21.3.5"},
                  false, false);
    } else if (key == "21.4.1.1") {
        state = ByFlag(occlusionSet({9, 10, 11, 12, 13, 14}));
    } else if (key == "21.4.1.2") {
        state = ByFlag(occlusionSet({21, 22, 23, 24, 25}));
    } else if (key == "21.4.2.1") {
        state = ByFlag(occlusionSet({32, 35, 36, 39, 41}));
    } else if (key == "21.4.2.2") {
        state = ByFlag(occlusionSet({43, 44, 45}));
    } else if (key == "21.4.3.1") {
        // The direct indices count from 0, so 46 and 45 are the numbers 47 and 46, while the list
        // counts from 1. Number 47 is enough alone; 46 needs one of 48 to 53 with it.
        state = ByFlag(occlusion[46].flag || (occlusion[45].flag && occlusionSet({48, 49, 50, 51, 52, 53})));
    } else if (key == "21.4.3.2") {
        state = ByFlag(occlusionSet({54, 55, 56, 57, 58, 59, 60, 61}));
    } else if (key == "21.4.1") {
        state = group({"21.4.1.1", "21.4.1.2"}, false, false);
    } else if (key == "21.4.2") {
        state = group({"21.4.2.1", "21.4.2.2"}, false, false);
    } else if (key == "21.4.3") {
        state = group({"21.4.3.1", "21.4.3.2"}, false, false);
    } else if (key == "21.4") {
        state = group({"21.4.1", "21.4.2", "21.4.3"}, false, false);
    } else if (key == "21") {
        // With allEmpty on, partly filled sub-items make item 21 partly filled, where item 20 with
        // its two parts partly filled gives empty.
        state = group({"21.1", "21.2", "21.3", "21.4"}, true, false);
    } else if (key == "22.1.1") {
        state = ByFlag(AnySet(jawAsymmetry, 0, 3));
    } else if (key == "22.1.2") {
        // Entry 1 of cleft is left out, so it cannot fill the item on its own.
        state = ByFlag(cleft[0] || AnySet(cleft, 2, 5));
    } else if (key == "22.1.3") {
        state = ByFlag(boneDestruction || IsFilled(boneDestructionText));
    } else if (key == "22.1.4") {
        state = ByFlag(septumAtrophy || IsFilled(septumAtrophyText));
    } else if (key == "22.1") {
        state = group({"22.1.1", "22.1.2", "22.1.3", "22.1.4"}, true, false);
    } else if (key == "22.2") {
        state = lateralDate == QDate::currentDate() ? Empty : Filled;
    } else if (key == "22.2.L1") {
        // L1 to L4 divide lateralValues into ranges of 6, 11, 7 and 9 values, and L5 takes 33 to
        // 35. The ranges touch without overlapping, so moving one bound means moving its
        // neighbour.
        state = ValueRange(lateralValues, 0, 5);
    } else if (key == "22.2.L2") {
        state = ValueRange(lateralValues, 6, 16);
    } else if (key == "22.2.L3") {
        state = ValueRange(lateralValues, 17, 23);
    } else if (key == "22.2.L4") {
        state = ValueRange(lateralValues, 24, 32);
    } else if (key == "22.2.L5") {
        // Three parts decide: a flag in each of the two sets and four values. Filled needs both
        // flag sets marked and all four values non-zero; a flag in the first set alone gives
        // partly filled.
        const bool anyA = AnySet(lateralFlagsA, 0, 2), anyB = AnySet(lateralFlagsB, 0, 2);
        const State values =
            Values({lateralValues[33], lateralValues[34], lateralValues[35], lateralValuesC[2]});
        if (!anyA && !anyB && values == Empty)
            state = Empty;
        else if (anyA && anyB && values == Filled)
            state = Filled;
        else
            state = PartlyFilled;
    } else if (key == "22.2.L8") {
        state = ValueRange(lateralValuesE, 0, 6);
    } else if (key == "22.2.L9") {
        state = ValueRange(lateralValuesE, 7, 10);
    } else if (key == "22.2.L10") {
        state = ByFlag(AnySet(lateralGroupFlags, 0, 2));
    } else if (key == "22.2.L11") {
        state = ByFlag(AnySet(lateralGroupFlags, 3, 5));
    } else if (key == kFrontalCephalogramItem) {
        // Only a date after today gives partly filled. The item is never empty, so with a date up
        // to today item 22 is at least partly filled.
        state = frontalDate > QDate::currentDate() ? PartlyFilled : Filled;
    } else if (key == "22") {
        // The measurement sections L1 to L11 are not asked here; item 22.2 enters through its date
        // alone.
        state = group({"22.1", "22.2", kFrontalCephalogramItem}, false, false);
    } else if (key == "23.1.2") {
        state = ByFlag(functionalTests[1] != 0 && functionalTests[2] != 0);
    } else if (key == "23.1.4") {
        state = ByFlag(verticalGap[0] != 0.0f && verticalGap[1] != 0.0f);
    } else if (key == "23.1") {
        state = group({"23.1.1", "23.1.2", "23.1.3", "23.1.4"}, false, false);
    } else if (key == "23") {
        // A group of one without allEmpty is either filled or empty: a partly filled 23.1 gives
        // empty here.
        state = group({"23.1"}, false, false);
    } else if (key == "24") {
        state = ByFlag(IsFilled(examinationTexts[0]));
    } else if (key == "25") {
        // A diagnosis code of 2, a single blank in text 2 and an entry in text 4 count 2 of 3, so
        // the item is partly filled.
        const int filled = (diagnosisCode > 0 ? 1 : 0) + (FilledNotBlank(examinationTexts[2]) ? 1 : 0) +
                           (FilledNotBlank(examinationTexts[4]) ? 1 : 0);
        state = ByCount(filled, 3);
    } else if (key == "26") {
        state = ByFlag(IsFilled(planTexts[1]));
    } else if (key == "27") {
        // Date and time are compared together, so only midnight of the editor's start date counts
        // as not entered.
        state = consentDateTime == QDateTime(kEditorDate, QTime(0, 0)) ? Empty : Filled;
    } else if (key == "29") {
        // The first two entries of diary do not count as an entry.
        state = ByFlag(AnySet(diary, 2, 49));
    } else if (key == kPassportItem) {
        // Not applicable sub-items are not skipped, so a not applicable item 18 leaves this at
        // partly filled at best.
        state = group(
            {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18"},
            false, false);
    } else {
        return false;
    }
    return true;
}

} // namespace Studies
} // namespace Mivo
