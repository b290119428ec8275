// The Russian medical card in the study file: the seeded card on each of two scenes, the
// older chunk forms written by Python, and chunks cut short.
#include "geometry/geometry.h"
#include "studies/patient_support.h"
#include "studies/personalinformation.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Mivo;
using Studies::RusianCardData;

namespace {

constexpr uint32_t kCardId = 0x1b13;

void ExpectSameStoredFields(const RusianCardData& expected, const RusianCardData& actual)
{
    int compared = 0;
    PatientTest::ForEachStoredCardField(expected, actual,
                                        [&](const char* name, const auto& a, const auto& b) {
                                            ++compared;
                                            EXPECT_TRUE(a == b) << name;
                                        });
    EXPECT_GT(compared, 900);
}

void ExpectUnstoredAtDefaults(const RusianCardData& card)
{
    EXPECT_EQ(card.headerValue, 0);
    EXPECT_TRUE(card.headerText.empty());
    EXPECT_TRUE(card.referralNote.empty());
    EXPECT_FALSE(card.moreDiseases[6]);
}

} // namespace

// Two scenes, two different seeded cards, four guardians: each card comes back on its own
// scene, the guardians come back equal, and the Python walker reads every card chunk to
// exactly its length.
TEST(PatientCard, SeededCardsReturnOnTheirOwnScenes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::unique_ptr<Studies::Study> study = PatientTest::MakeTwoSceneStudy();
    ASSERT_TRUE(study);
    ASSERT_EQ(study->GetGeometryCount(), 2);
    for (int index = 0; index < 2; ++index) {
        Geometry::Geometry* scene = study->GetGeometry(index);
        scene->rusianCardData = new RusianCardData;
        PatientTest::FillCard(*scene->rusianCardData, uint32_t(index + 1), dir.path());
        ASSERT_FALSE(scene->rusianCardData->frontPhotographData.isEmpty()) << "ImageMagick made no photo";
    }
    const wchar_t* names[] = {L"Jan", L"Anna \U0001F600", L"Ola", L"Piotr"};
    for (int i = 0; i < 4; ++i) {
        Studies::Guardian guardian;
        guardian.identifier = 40 + i;
        guardian.firstName = names[i];
        guardian.lastName = L"Nowak";
        guardian.identificationNumber = L"id" + std::to_wstring(i);
        guardian.documentType = L"Passport";
        guardian.documentNumber = L"doc" + std::to_wstring(i);
        guardian.phone = L"phone" + std::to_wstring(i);
        guardian.email = L"mail" + std::to_wstring(i);
        guardian.state = i + 1;
        study->GetPersonalInformation()->guardians.push_back(guardian);
    }

    const QString path = dir.filePath("cards.qel");
    std::unique_ptr<Studies::Study> loaded;
    ASSERT_TRUE(PatientTest::SaveAndLoad(*study, path, loaded));
    ASSERT_EQ(loaded->GetGeometryCount(), 2);
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        const RusianCardData* card = loaded->GetGeometry(index)->rusianCardData;
        ASSERT_NE(card, nullptr);
        ExpectSameStoredFields(*study->GetGeometry(index)->rusianCardData, *card);
        ExpectUnstoredAtDefaults(*card);
    }
    EXPECT_NE(loaded->GetGeometry(0)->rusianCardData->firstName,
              loaded->GetGeometry(1)->rusianCardData->firstName);

    const auto& expected = study->GetPersonalInformation()->guardians;
    const auto& actual = loaded->GetPersonalInformation()->guardians;
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(actual[i].HasSameData(expected[i])) << i;
        EXPECT_EQ(actual[i].identifier, expected[i].identifier);
        EXPECT_EQ(actual[i].state, expected[i].state);
    }

    // Each card closes its scene's block: what follows is the next block or the history.
    const std::vector<uint32_t> ids = PatientTest::ChunkIds(TestUtil::ReadAll(path));
    int cards = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != kCardId)
            continue;
        ++cards;
        ASSERT_LT(i + 1, ids.size());
        EXPECT_TRUE(ids[i + 1] == 0x1872 || ids[i + 1] == 0x2700) << std::hex << ids[i + 1];
    }
    EXPECT_EQ(cards, 2);

    bool ok = false;
    const QString walk = PatientTest::RunPython("patient_chunks.py", {"walk", path}, ok);
    EXPECT_TRUE(ok) << walk.toStdString();
    EXPECT_EQ(walk.count(QStringLiteral("1b13 ")), 2);
    EXPECT_TRUE(walk.contains(QStringLiteral("2800 ")));
}

// The two older forms written by Python: the first lacks the six further lateral values
// and the fill date, the second the fill date; a flag byte of 2 reads false; the early
// copy of the picture dates, codes and group flags never survives.
TEST(PatientCard, OlderFormsLoadWithTheirOwnFields)
{
    struct Case
    {
        const char* kind;
        bool furtherValues;
    } cases[] = {{"card0", false}, {"card1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("card.qel");
        bool ok = false;
        const QString output = PatientTest::RunPython("patient_chunks.py", {"fixture", c.kind, path}, ok);
        ASSERT_TRUE(ok) << output.toStdString();
        Studies::Study study(false);
        ASSERT_TRUE(RoundTrip::LoadInto(study, path));
        ASSERT_GE(study.GetGeometryCount(), 1);
        const RusianCardData* card = study.GetGeometry(0)->rusianCardData;
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->firstName, L"Иван");
        EXPECT_FALSE(card->referred); // stored as 2
        EXPECT_TRUE(card->complaints[0]);
        EXPECT_EQ(card->fillDate, QDate::currentDate());
        EXPECT_EQ(card->orthopantomogramDate, QDate(2021, 4, 3));
        EXPECT_EQ(card->orthopantomogramCode, 7);
        EXPECT_EQ(card->lateralDate, QDate(2022, 6, 5));
        EXPECT_EQ(card->lateralCode, 8);
        EXPECT_FALSE(card->lateralGroupFlags[0]);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(card->lateralValuesD[i], c.furtherValues ? 10.0f + float(i) : 0.0f) << i;
        EXPECT_EQ(card->lateralValuesE[0], 1.5f);
        EXPECT_EQ(card->archForms[0], 0);
        EXPECT_TRUE(card->frontPhotograph.isNull());
        EXPECT_TRUE(card->birthDate.isNull());
        EXPECT_EQ(card->textBlockC[19], L"last");
    }
}

// A card chunk cut anywhere, inside a text or a photo as well, fails the load.
TEST(PatientCard, CardCutShortFailsTheLoad)
{
    QTemporaryDir dir;
    Studies::Study study(true);
    study.GetGeometry(0)->rusianCardData = new RusianCardData;
    PatientTest::FillCard(*study.GetGeometry(0)->rusianCardData, 7, dir.path());
    const QString path = dir.filePath("card.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(study, path));
    const QByteArray file = TestUtil::ReadAll(path);
    const QByteArray payload = PatientTest::ChunkPayload(file, kCardId);
    ASSERT_FALSE(payload.isEmpty());
    const int start = file.indexOf(payload);
    // The first text's count, inside it, the front photo's bytes, the middle, the last byte.
    const int photo = payload.indexOf(study.GetGeometry(0)->rusianCardData->frontPhotographData);
    ASSERT_GT(photo, 0);
    for (int cut : {2, 9, photo + 20, payload.size() / 2, payload.size() - 1}) {
        SCOPED_TRACE(cut);
        const QString cutPath = dir.filePath("cut.qel");
        ASSERT_TRUE(TestUtil::WriteAll(cutPath, file.left(start + cut)));
        Studies::Study reread(false);
        EXPECT_FALSE(RoundTrip::LoadInto(reread, cutPath));
    }
}
