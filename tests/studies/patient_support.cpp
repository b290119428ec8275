/*
 * Produces the inputs of the patient-record tests and reads back what a save wrote. FillCard
 * numbers the card's fields through the header's ForEachStoredCardField and gets its photographs
 * from MakeJpeg, which runs an outside program. MakeTwoSceneStudy and SaveAndLoad drive the reader
 * and writer through RoundTrip, and the chunk functions walk the saved bytes frame by frame.
 * Failures come back as empty bytes, a null pointer or false, so a caller has to check before
 * using a result.
 */
#include "studies/patient_support.h"

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "utils/log.h"

#include "support/testutil.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <random>
#include <type_traits>

namespace PatientTest {

using Mivo::Studies::RusianCardData;

QByteArray MakeJpeg(const QString& dir, const QString& name, int width, int height, const QString& colour)
{
    const QString path = QDir(dir).filePath(name);
    QProcess process;
    process.start(QStringLiteral("convert"),
                  {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(width).arg(height),
                   QStringLiteral("gradient:%1-white").arg(colour), QStringLiteral("-quality"),
                   QStringLiteral("87"), path});
    // The wait also returns false when the program could not be started, so a missing convert ends
    // here as well.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QByteArray();
    return TestUtil::ReadAll(path);
}

void FillCard(RusianCardData& card, uint32_t seed, const QString& workDir)
{
    std::mt19937 random(seed);
    // Each seed gets its own block of 10000 numbers: seed 3 starts at 30001. The seed must be
    // small enough for the product to fit int32_t.
    int32_t counter = static_cast<int32_t>(seed) * 10000 + 1;
    // The card stands on both sides of the walk and the second reference is ignored. Numbers
    // follow the table's order, so a field added in the middle shifts every later value.
    ForEachStoredCardField(card, card, [&](const char* name, auto& field, auto&) {
        using T = std::decay_t<decltype(field)>;
        // Taken before the type is looked at, so the photograph fields, which match no branch, use
        // up a number too.
        const int32_t n = counter++;
        if constexpr (std::is_same<T, std::wstring>::value) {
            // Some texts hold characters outside the Basic Multilingual Plane.
            field = QString::fromLatin1(name).toStdWString() + L" Ж" + std::to_wstring(n) +
                    (n % 5 == 0 ? L" \U0001F600" : L"");
        } else if constexpr (std::is_same<T, int32_t>::value) {
            field = n;
        } else if constexpr (std::is_same<T, float>::value) {
            // Quarters below 50000 are exact in a float, so they can be compared with plain
            // equality; 30001 gives 15000.75.
            field = 0.25f + 0.5f * static_cast<float>(n % 100000);
        } else if constexpr (std::is_same<T, bool>::value) {
            field = (random() & 1) != 0;
        } else if constexpr (std::is_same<T, QDate>::value) {
            field = QDate(1990, 1, 1).addDays(n % 20000);
        } else if constexpr (std::is_same<T, QDateTime>::value) {
            // The remainders keep each part of the time valid: 30001 gives 2001-02-04 01:01:07.
            field = QDateTime(QDate(2001, 2, 3).addDays(n % 5000), QTime(n % 24, n % 60, (n * 7) % 60));
        }
    });
    const QString colours[] = {QStringLiteral("red"), QStringLiteral("blue"), QStringLiteral("green"),
                               QStringLiteral("orange")};
    const QByteArray front =
        MakeJpeg(workDir, QStringLiteral("front%1.jpg").arg(seed), 24, 16, colours[seed % 4]);
    // Size and colour both differ from the front picture, so swapped photographs show up; seed 3
    // gives orange and red.
    const QByteArray profile =
        MakeJpeg(workDir, QStringLiteral("profile%1.jpg").arg(seed), 16, 20, colours[(seed + 1) % 4]);
    card.frontPhotographData = front;
    card.frontPhotograph =
        QImage::fromData(front).convertToFormat(QImage::Format_ARGB32, Qt::ThresholdDither);
    card.profilePhotographData = profile;
    card.profilePhotograph =
        QImage::fromData(profile).convertToFormat(QImage::Format_ARGB32, Qt::ThresholdDither);
    // Fields the file never stores.
    card.headerValue = 77;
    card.headerText = L"header";
    card.referralNote = L"not stored";
    // The one index the field table skips, so the walk above has not set it.
    card.moreDiseases[6] = true;
}

QString RunPython(const QString& script, const QStringList& arguments, bool& ok)
{
    const QString path = QDir(TestUtil::DataPath("..")).filePath(QStringLiteral("studies/") + script);
    QProcess process;
    process.start(QStringLiteral("python3"), QStringList{path} + arguments);
    ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (!ok)
        return output + QString::fromUtf8(process.readAllStandardError());
    return output;
}

namespace {

uint32_t U32At(const QByteArray& bytes, int at)
{
    uint32_t value = 0;
    // Copied because a chunk can start at an unaligned offset. The caller makes sure four bytes
    // remain at that position.
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

} // namespace

std::vector<uint32_t> ChunkIds(const QByteArray& file)
{
    std::vector<uint32_t> ids;
    int at = 4;
    while (at + 8 <= file.size()) {
        ids.push_back(U32At(file, at));
        // A frame is id, length, then payload, and the length leaves out the 8 header bytes: a
        // 12-byte payload at offset 4 puts the next frame at 24.
        at += 8 + static_cast<int>(U32At(file, at + 4));
    }
    return ids;
}

QByteArray ChunkPayload(const QByteArray& file, uint32_t id, int occurrence)
{
    int at = 4;
    while (at + 8 <= file.size()) {
        const uint32_t length = U32At(file, at + 4);
        // The count drops only on a matching id, since && stops earlier otherwise. With occurrence
        // 1 the first match is passed over and the second returned.
        if (U32At(file, at) == id && occurrence-- == 0)
            return file.mid(at + 8, static_cast<int>(length));
        at += 8 + static_cast<int>(length);
    }
    return QByteArray();
}

std::unique_ptr<Mivo::Studies::Study> MakeTwoSceneStudy()
{
    std::unique_ptr<Mivo::Studies::Study> study(new Mivo::Studies::Study(false));
    if (!RoundTrip::LoadInto(*study, TestUtil::DataPath("studies/two_scenes.qel")))
        return nullptr;
    // Names within the Basic Multilingual Plane and no nerve curve: the scene chunks then
    // come back byte for byte, and the patient chunks are what a difference can come from.
    study->GetGeometry(1)->GetParameters().name = L"Setup";
    study->GetGeometry(0)->objects[1]->GetParameters().name = L"Żuchwa";
    study->GetGeometry(0)->groups[0]->GetParameters().name = L"Grupa Zażółć";
    Mivo::Geometry::Geometry& setup = *study->GetGeometry(1);
    Mivo::Geometry::GeometryObject* nerve = setup.objects[0];
    if (nerve->IsCurveObject()) {
        setup.objects.erase(setup.objects.begin());
        // The pointer was taken before the erase, so it can still be used here. The object is
        // deleted only when Release returns true.
        if (nerve->Release())
            delete nerve;
    }
    return study;
}

bool SaveAndLoad(Mivo::Studies::Study& study, const QString& path,
                 std::unique_ptr<Mivo::Studies::Study>& loaded)
{
    if (!RoundTrip::SaveTo(study, path))
        return false;
    // Replaced before the load, so after a failed load the caller holds the new study, not the
    // earlier one.
    loaded.reset(new Mivo::Studies::Study(false));
    // The reader's last texts go to the test output when the load fails.
    std::vector<std::string> texts;
    const Mivo::Utils::LogHandler previous =
        Mivo::Utils::SetLogHandler([&texts](const std::string& text) { texts.push_back(text); });
    const bool ok = RoundTrip::LoadInto(*loaded, path);
    // The handler refers to the local texts, so it has to be taken out before this function
    // returns, whether the load worked or not.
    Mivo::Utils::SetLogHandler(previous);
    if (!ok)
        for (size_t i = texts.size() > 14 ? texts.size() - 14 : 0; i < texts.size(); ++i)
            std::fprintf(stderr, "load: %s\n", texts[i].c_str());
    return ok;
}

} // namespace PatientTest
