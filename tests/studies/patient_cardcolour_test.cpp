// Fill states of the medical card's items and the colours they map to.
#include "applicationsettings/applicationsettings.h"
#include "studies/rusiancarddata.h"

#include <gtest/gtest.h>

#include <functional>

using Mivo::Studies::RusianCardData;

namespace {

using State = RusianCardData::FillState;

// Lets a test compare an item's state in one expression although GetItemState reports through an
// out-parameter. An item the card does not know is recorded as a failure with its number, and the
// test goes on. The value returned then says nothing about the card, so the lookup failure is the
// one to look at first.
State StateOf(const RusianCardData& card, const char* item)
{
    // Given a value up front so that the return below is defined even if a failed lookup leaves it
    // untouched.
    State state = RusianCardData::Empty;
    EXPECT_TRUE(card.GetItemState(QString::fromLatin1(item), state)) << item;
    return state;
}

} // namespace

// Pins the state of a card nobody has edited, one group for each of the four fill states.
// RulesAndEdgeCases builds on these results, since each of its rows starts from the same new card.
TEST(PatientCardColour, NewCardStates)
{
    const RusianCardData card;
    // 17 and 19 read Empty here although their sub-items 17.1, 17.2 and 19.6 to 19.9.2 do not
    // apply yet. 18 differs: it is NotApplicable itself, together with its sub-items.
    for (const char* item : {"2",  "3",  "5",  "6",      "7",  "8",  "9",  "10", "11",     "12",    "13",
                             "14", "15", "17", "21.3.2", "19", "24", "26", "29", "21.2.3", "21.2.4"})
        EXPECT_EQ(StateOf(card, item), RusianCardData::Empty) << item;
    // A null birth date and a null consent are not the editor's 2000-01-01.
    for (const char* item : {"4", "27", "22.2", "22.2.frontal"})
        EXPECT_EQ(StateOf(card, item), RusianCardData::Filled) << item;
    // Item 16 is PartlyFilled before anyone types a benefit code. The table below shows that a
    // single blank leaves it there and that "A1" makes it Filled.
    EXPECT_EQ(StateOf(card, "16"), RusianCardData::PartlyFilled);
    // These items wait for another answer. Setting referred, for instance, turns 17.1 from
    // NotApplicable to Empty, and complaints[2] does the same for 18.3.
    for (const char* item :
         {"17.1", "17.2", "18", "18.1", "18.2", "18.3", "19.6", "19.7", "19.8", "19.9", "19.9.1", "19.9.2"})
        EXPECT_EQ(StateOf(card, item), RusianCardData::NotApplicable) << item;
    // A combined item: 4 is Filled and 16 is PartlyFilled, and the pair gives PartlyFilled.
    EXPECT_EQ(StateOf(card, "passport"), RusianCardData::PartlyFilled); // items 4 and 16
}

// One change from a new card per row, and the state of the item it touches.
TEST(PatientCardColour, RulesAndEdgeCases)
{
    // One row of the table: change edits a new card, then the state of item is compared with
    // expected. The name is what a failure prints, as several rows ask for the same item.
    struct Case
    {
        const char* name;
        const char* item;
        std::function<void(RusianCardData&)> change;
        State expected;
    };
    // No row sees the edits of another, so each must set everything its rule depends on. That is
    // why the rows for 17 and 17.1 both set referred.
    const Case cases[] = {
        {"birth date as the editor shows it", "4", [](RusianCardData& c) { c.birthDate = QDate(2000, 1, 1); },
         RusianCardData::Empty},
        {"consent as the editor shows it", "27",
         [](RusianCardData& c) { c.consentDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0)); },
         RusianCardData::Empty},
        {"two of three names", "2", [](RusianCardData& c) { c.firstName = L"A", c.lastName = L"B"; },
         RusianCardData::PartlyFilled},
        {"registration looks at the last seven", "5",
         [](RusianCardData& c) {
             // Runs from 1 to 7 and leaves registration[0] blank. The item is still Filled, so the
             // first entry does not count.
             for (int i = 1; i < 8; ++i)
                 c.registration[i] = L"x";
         },
         RusianCardData::Filled},
        {"benefit code of one blank", "16", [](RusianCardData& c) { c.benefitCode = L" "; },
         RusianCardData::PartlyFilled},
        {"benefit code", "16", [](RusianCardData& c) { c.benefitCode = L"A1"; }, RusianCardData::Filled},
        {"referral without diagnosis", "17.1", [](RusianCardData& c) { c.referred = true; },
         RusianCardData::Empty},
        {"referral with one text", "17", [](RusianCardData& c) { c.referred = true, c.mainDiagnosis = L"d"; },
         RusianCardData::PartlyFilled},
        {"aesthetic complaint", "18", [](RusianCardData& c) { c.complaints[0] = true; },
         RusianCardData::PartlyFilled},
        {"functional complaint, none named", "18.3", [](RusianCardData& c) { c.complaints[2] = true; },
         RusianCardData::Empty},
        {"functional complaint, the fifth more flag", "18.3",
         [](RusianCardData& c) { c.complaints[2] = true, c.moreComplaints[4] = true; },
         RusianCardData::Filled},
        {"functional complaint, the third more flag only", "18.3",
         [](RusianCardData& c) { c.complaints[2] = true, c.moreComplaints[2] = true; },
         RusianCardData::Empty},
        {"one anamnesis code", "19", [](RusianCardData& c) { c.anamnesis[0] = 1; },
         RusianCardData::PartlyFilled},
        {"other disease without its text", "19.8",
         [](RusianCardData& c) { c.diseasesApply = true, c.moreDiseases[7] = true; }, RusianCardData::Empty},
        {"one disease", "19.8", [](RusianCardData& c) { c.diseasesApply = true, c.diseases[3] = true; },
         RusianCardData::Filled},
        {"earlier treatment, one code", "19.9",
         [](RusianCardData& c) { c.treatedBefore = true, c.earlierTreatmentDuration = 2; },
         RusianCardData::PartlyFilled},
        {"second anamnesis, answers other than 1 and 2", RusianCardData::kSecondAnamnesisItem,
         [](RusianCardData& c) {
             // Every answer is set, yet the item stays Empty: an answer counts by its value, and 3
             // is not one of the accepted ones.
             for (int32_t& a : c.anamnesisAnswers)
                 a = 3;
         },
         RusianCardData::Empty},
        {"second anamnesis, all answered", RusianCardData::kSecondAnamnesisItem,
         [](RusianCardData& c) {
             // The same loop with an accepted value in every answer gives Filled.
             for (int32_t& a : c.anamnesisAnswers)
                 a = 2;
         },
         RusianCardData::Filled},
        {"arch forms chosen as 0", "21.3.2", [](RusianCardData& c) { c.archForms[0] = c.archForms[1] = 0; },
         RusianCardData::Filled},
        {"one arch form chosen", "21.3.2", [](RusianCardData& c) { c.archForms[1] = 2; },
         RusianCardData::Empty},
        {"L5 flags of one triple only", "22.2.L5",
         [](RusianCardData& c) {
             // Only a flag of the A group is set. With no flag in the B group the item stops at
             // PartlyFilled, although all four of its numbers are there.
             c.lateralFlagsA[1] = true;
             // The numbers belonging to L5 are lateralValues 33 to 35 and lateralValuesC[2]. The
             // row on a value outside the group sets lateralValuesC[0] instead and leaves the item
             // Empty.
             c.lateralValues[33] = c.lateralValues[34] = c.lateralValues[35] = c.lateralValuesC[2] = 1.0f;
         },
         RusianCardData::PartlyFilled},
        {"L5 complete", "22.2.L5",
         [](RusianCardData& c) {
             // One flag from each group is enough, and their positions need not match: here it is
             // the first of A and the third of B.
             c.lateralFlagsA[0] = c.lateralFlagsB[2] = true;
             c.lateralValues[33] = c.lateralValues[34] = c.lateralValues[35] = c.lateralValuesC[2] = 1.0f;
         },
         RusianCardData::Filled},
        {"L5 value outside the group", "22.2.L5", [](RusianCardData& c) { c.lateralValuesC[0] = 1.0f; },
         RusianCardData::Empty},
        {"L1 in part", "22.2.L1", [](RusianCardData& c) { c.lateralValues[0] = 2.0f; },
         RusianCardData::PartlyFilled},
        {"21.4.3.1 second flag", "21.4.3.1", [](RusianCardData& c) { c.occlusion[46].flag = true; },
         RusianCardData::Filled},
        {"21.4.3.1 first flag alone", "21.4.3.1", [](RusianCardData& c) { c.occlusion[45].flag = true; },
         RusianCardData::Empty},
        {"21.4.3.1 first flag and a code", "21.4.3.1",
         [](RusianCardData& c) { c.occlusion[45].flag = true, c.occlusion[51].code = 3; },
         RusianCardData::Filled},
        {"21.4.3.1 a further field alone", "21.4.3.1", [](RusianCardData& c) { c.occlusion[47].flag = true; },
         RusianCardData::Empty},
        {"molars: a negative value does not count", "21.4.1.1",
         [](RusianCardData& c) { c.occlusion[10].value = -1.0f; }, RusianCardData::Empty},
        {"molars: a positive value", "21.4.1.1", [](RusianCardData& c) { c.occlusion[13].value = 0.5f; },
         RusianCardData::Filled},
        {"cleft: the second flag does not count", "22.1.2", [](RusianCardData& c) { c.cleft[1] = true; },
         RusianCardData::Empty},
        {"diary flags 1 and 2 only", "29", [](RusianCardData& c) { c.diary[0] = c.diary[1] = true; },
         RusianCardData::Empty},
        {"diary flag 3", "29", [](RusianCardData& c) { c.diary[2] = true; }, RusianCardData::Filled},
        {"diagnosis with blank texts", "25",
         [](RusianCardData& c) { c.diagnosisCode = 1, c.examinationTexts[2] = c.examinationTexts[4] = L" "; },
         RusianCardData::PartlyFilled},
        {"diagnosis complete", "25",
         [](RusianCardData& c) { c.diagnosisCode = 1, c.examinationTexts[2] = c.examinationTexts[4] = L"d"; },
         RusianCardData::Filled},
        {"lateral picture dated today", "22.2",
         [](RusianCardData& c) { c.lateralDate = QDate::currentDate(); }, RusianCardData::Empty},
        {"frontal picture dated later", "22.2.frontal",
         [](RusianCardData& c) { c.frontalDate = QDate::currentDate().addDays(1); },
         RusianCardData::PartlyFilled},
        {"vertical gap, one value", "23.1.4", [](RusianCardData& c) { c.verticalGap[0] = 1.0f; },
         RusianCardData::Empty},
        {"20 with its front view in part", "20", [](RusianCardData& c) { c.frontFace[0] = 1; },
         RusianCardData::Empty},
        {"one sub-item of 21 in part", "21", [](RusianCardData& c) { c.tongue = 1; },
         RusianCardData::PartlyFilled},
    };
    for (const Case& c : cases) {
        // A new card for each row keeps one row's edits from changing the state the next one
        // expects.
        RusianCardData card;
        c.change(card);
        // A mismatch does not end the loop, so one run reports every row that fails.
        EXPECT_EQ(StateOf(card, c.item), c.expected) << c.name;
    }
}

// Ties the fill states to positions in the settings' colour list: Filled is 0, Empty 1,
// PartlyFilled 2 and NotApplicable 3. Each item stands for the state that NewCardStates found for
// it on a new card, so a changed default there shows up here too.
TEST(PatientCardColour, ColoursAreTheSettingsCardColours)
{
    const auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    RusianCardData card;
    EXPECT_EQ(card.GetItemColor("4"), settings.patientCardColors[0]);
    EXPECT_EQ(card.GetItemColor("3"), settings.patientCardColors[1]);
    EXPECT_EQ(card.GetItemColor("16"), settings.patientCardColors[2]);
    EXPECT_EQ(card.GetItemColor("17.1"), settings.patientCardColors[3]);
    // The lines above follow whatever the settings hold. This one fixes an actual colour, so the
    // test also fails if entry 1 of the settings is no longer red.
    EXPECT_EQ(card.GetItemColor("3"), QColor("red"));
    // An item number the card does not know gives an invalid QColor and none of the four colours.
    EXPECT_FALSE(card.GetItemColor("99.9").isValid());
}
