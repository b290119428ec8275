#pragma once
// Helpers of the patient-record tests: the seeded card generator, the field table the
// card comparisons walk, and small file tools.
#include "studies/rusiancarddata.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mivo {
namespace Studies {
class Study;
}
} // namespace Mivo

namespace PatientTest {

// Makes a JPEG photo of width x height with ImageMagick in dir; its bytes, empty when
// ImageMagick failed.
QByteArray MakeJpeg(const QString& dir, const QString& name, int width, int height, const QString& colour);

// Fills every stored field of the card with a value no other field holds (flags follow a
// seeded pattern, the photographs come from ImageMagick), and the fields the file never
// stores with values other than their defaults.
void FillCard(Mivo::Studies::RusianCardData& card, uint32_t seed, const QString& workDir);

// Calls check(name, a, b) for every field the card chunk stores, from the card's own
// field table (not from the chunk order), a and b being the same field of two cards.
// Photographs come as the QImage and its stored bytes, one call each.
template <class CardA, class CardB, class Check> void ForEachStoredCardField(CardA& a, CardB& b, Check check);

// Runs python3 with script (under tests/studies) and arguments; its standard output, and
// ok false when it could not run or did not end with code 0.
QString RunPython(const QString& script, const QStringList& arguments, bool& ok);

// The chunk ids of a file this program wrote, in file order (frames walked by length).
std::vector<uint32_t> ChunkIds(const QByteArray& file);
// The payload of the first chunk with id, and its declared length; empty when absent.
QByteArray ChunkPayload(const QByteArray& file, uint32_t id, int occurrence = 0);

// The two-scene fixture study (jaws, a group, a set-up scene) as the file holds it.
std::unique_ptr<Mivo::Studies::Study> MakeTwoSceneStudy();

// Saves study to path and loads it into a fresh study (the reader driven as by Open).
bool SaveAndLoad(Mivo::Studies::Study& study, const QString& path,
                 std::unique_ptr<Mivo::Studies::Study>& loaded);

// --- Template definition. ---

template <class CardA, class CardB, class Check> void ForEachStoredCardField(CardA& a, CardB& b, Check check)
{
    using Card = Mivo::Studies::RusianCardData;
    auto one = [&](const char* name, auto member) { check(name, a.*member, b.*member); };
    auto many = [&](const char* name, auto member) {
        auto& x = a.*member;
        auto& y = b.*member;
        const size_t n = sizeof(x) / sizeof(x[0]);
        for (size_t i = 0; i < n; ++i)
            check((std::string(name) + "[" + std::to_string(i) + "]").c_str(), x[i], y[i]);
    };
    one("fillDate", &Card::fillDate);
    one("firstName", &Card::firstName);
    one("lastName", &Card::lastName);
    one("patronymic", &Card::patronymic);
    one("sex", &Card::sex);
    one("birthDate", &Card::birthDate);
    many("registration", &Card::registration);
    one("locality", &Card::locality);
    one("maritalStatus", &Card::maritalStatus);
    one("education", &Card::education);
    one("employment", &Card::employment);
    one("workPlace", &Card::workPlace);
    many("insurancePolicy", &Card::insurancePolicy);
    one("insuranceAccount", &Card::insuranceAccount);
    one("insuranceOrganisation", &Card::insuranceOrganisation);
    many("passport", &Card::passport);
    one("paymentKind", &Card::paymentKind);
    one("benefitCode", &Card::benefitCode);
    one("referralOrganisation", &Card::referralOrganisation);
    one("referralCode", &Card::referralCode);
    one("referred", &Card::referred);
    one("mainDiagnosis", &Card::mainDiagnosis);
    one("referralSecondCode", &Card::referralSecondCode);
    one("complications", &Card::complications);
    many("complaints", &Card::complaints);
    one("complaintText", &Card::complaintText);
    many("moreComplaints", &Card::moreComplaints);
    one("otherFunctionalComplaint", &Card::otherFunctionalComplaint);
    many("anamnesis", &Card::anamnesis);
    one("habitsApply", &Card::habitsApply);
    many("habits", &Card::habits);
    one("congenitalAnomaliesApply", &Card::congenitalAnomaliesApply);
    many("congenitalAnomalies", &Card::congenitalAnomalies);
    one("diseasesApply", &Card::diseasesApply);
    many("diseases", &Card::diseases);
    one("diseasesText", &Card::diseasesText);
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        check(("moreDiseases[" + std::to_string(i) + "]").c_str(), a.moreDiseases[i], b.moreDiseases[i]);
    one("otherDiseasesText", &Card::otherDiseasesText);
    one("treatedBefore", &Card::treatedBefore);
    one("earlierTreatmentDuration", &Card::earlierTreatmentDuration);
    one("earlierTreatmentAppliance", &Card::earlierTreatmentAppliance);
    many("anamnesisAnswers", &Card::anamnesisAnswers);
    many("anamnesisTexts", &Card::anamnesisTexts);
    many("anamnesisCodes", &Card::anamnesisCodes);
    one("frontPhotograph", &Card::frontPhotograph);
    one("frontPhotographData", &Card::frontPhotographData);
    many("frontFace", &Card::frontFace);
    one("profilePhotograph", &Card::profilePhotograph);
    one("profilePhotographData", &Card::profilePhotographData);
    many("profileFace", &Card::profileFace);
    many("upperLipFrenulum", &Card::upperLipFrenulum);
    many("lowerLipFrenulum", &Card::lowerLipFrenulum);
    many("tongueFrenulum", &Card::tongueFrenulum);
    one("tongue", &Card::tongue);
    one("vestibule", &Card::vestibule);
    many("mucosa", &Card::mucosa);
    one("occlusionKind", &Card::occlusionKind);
    one("oralHygiene", &Card::oralHygiene);
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 16; ++column)
            check(("toothAnomalies[" + std::to_string(row) + "][" + std::to_string(column) + "]").c_str(),
                  a.toothAnomalies[row][column], b.toothAnomalies[row][column]);
    many("dentalFormula", &Card::dentalFormula);
    many("archSizes", &Card::archSizes);
    one("archSizesFlag", &Card::archSizesFlag);
    many("archForms", &Card::archForms);
    many("archFlags", &Card::archFlags);
    one("upperDiastema", &Card::upperDiastema);
    one("lowerDiastemaFlag", &Card::lowerDiastemaFlag);
    one("lowerDiastema", &Card::lowerDiastema);
    many("archGaps", &Card::archGaps);
    one("teethOrderText", &Card::teethOrderText);
    many("teethOrder", &Card::teethOrder);
    many("archSymmetry", &Card::archSymmetry);
    one("archSymmetryText", &Card::archSymmetryText);
    for (int i = 0; i < Card::kOcclusionFieldCount; ++i) {
        const std::string name = "O" + std::to_string(i + 1);
        switch (Card::GetOcclusionKind(i)) {
        case Card::OcclusionKind::Flag:
            check(name.c_str(), a.occlusion[i].flag, b.occlusion[i].flag);
            break;
        case Card::OcclusionKind::Code:
            check(name.c_str(), a.occlusion[i].code, b.occlusion[i].code);
            break;
        case Card::OcclusionKind::Value:
            check(name.c_str(), a.occlusion[i].value, b.occlusion[i].value);
            break;
        }
    }
    one("orthopantomogramDate", &Card::orthopantomogramDate);
    one("orthopantomogramCode", &Card::orthopantomogramCode);
    many("jawAsymmetry", &Card::jawAsymmetry);
    many("cleft", &Card::cleft);
    one("boneDestruction", &Card::boneDestruction);
    one("boneDestructionText", &Card::boneDestructionText);
    one("septumAtrophy", &Card::septumAtrophy);
    one("septumAtrophyText", &Card::septumAtrophyText);
    one("lateralDate", &Card::lateralDate);
    one("lateralCode", &Card::lateralCode);
    many("lateralValues", &Card::lateralValues);
    many("lateralFlagsA", &Card::lateralFlagsA);
    many("lateralValuesB", &Card::lateralValuesB);
    many("lateralFlagsB", &Card::lateralFlagsB);
    many("lateralValuesC", &Card::lateralValuesC);
    many("lateralGroupFlags", &Card::lateralGroupFlags);
    many("lateralValuesD", &Card::lateralValuesD);
    many("lateralValuesE", &Card::lateralValuesE);
    one("frontalDate", &Card::frontalDate);
    many("functionalTests", &Card::functionalTests);
    many("verticalGap", &Card::verticalGap);
    many("textBlockA", &Card::textBlockA);
    many("textBlockDates", &Card::textBlockDates);
    many("textBlockB", &Card::textBlockB);
    many("textBlockC", &Card::textBlockC);
    many("examinationTexts", &Card::examinationTexts);
    one("diagnosisCode", &Card::diagnosisCode);
    many("planTexts", &Card::planTexts);
    one("consentDateTime", &Card::consentDateTime);
    many("diary", &Card::diary);
}

} // namespace PatientTest
