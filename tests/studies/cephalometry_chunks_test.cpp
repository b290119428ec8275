// Cephalometric tracings in the study file: chunks written by a Python script read onto
// the picture they name, the writer's chunks read back onto the same pictures, and the
// omit-patient-data save.
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "geometry/scenesegmentation.h"
#include "images/internalimage.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "support/testutil.h"
#include "writer_support.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Mivo;
using Mivo::Cephalometry::CephalometryContour;
using Mivo::Cephalometry::CephalometryFunction;
using Mivo::Cephalometry::CephalometryHelpLine;
using Mivo::Cephalometry::CephalometryLine;
using Mivo::Cephalometry::CephalometryPoint;
namespace Chunks = Studies::StudyFileChunks;

namespace {

// A scene holding two pictures numbered 5 and 2, in that order.
void AddPictures(Geometry::Geometry& scene)
{
    // Numbers and positions differ on purpose: number 2 sits at index 1 and number 5 at index 0. A
    // reader that took the stored number for an index would miss the picture.
    for (int32_t number : {5, 2}) {
        auto* picture = new Images::InternalImage(number);
        picture->number = number;
        scene.internalImages.push_back(picture);
    }
}

// Loads a file into a study whose first scene already holds the two pictures.
bool LoadOntoPictures(Studies::Study& study, const QString& path)
{
    // The scene is made current, observed and given its pictures before the file is read, because
    // the tracing chunks attach to pictures that already exist. Each call makes a new scene, even
    // on a study that was loaded before.
    study.fileName = path.toStdWString();
    study.currentGeometry = study.MakeScene();
    study.currentGeometry->AddObserver(&study);
    AddPictures(*study.currentGeometry);
    study.firstGeometryPending = 1;
    const bool ok = study.LoadStudyFile(false);
    // A flag still set after a good load means the scene has not been listed yet, so it is added
    // here for GetGeometry(0) to find. After a failed load it is not added, and callers reach it
    // through currentGeometry.
    if (ok && study.firstGeometryPending)
        study.geometries.push_back(study.currentGeometry);
    return ok;
}

// Encodes the picture in memory. Width and height differ, so swapped dimensions would show. JPEG
// is lossy, so the tests compare size and format and not pixels.
QByteArray Jpeg()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Both ends of the range count, and the diagnosis field is named separately. The last test uses
// this twice, to pick chunks out of a full save and to prove them absent from a reduced one, so a
// change here moves both checks.
bool IsPatientChunk(uint32_t id)
{
    return (id >= 0x1101 && id <= 0x1560) || id == Chunks::CEPHALOMETRY_DIAGNOSIS_FIELD;
}

// A full tracing on the second picture of the first scene.
} // namespace

// The script writes tracing.qel into the temporary directory, and LoadOntoPictures reads it onto
// the pictures numbered 5 and 2. The expected values come from the script's data, so the two have
// to be changed together. No writer code takes part, which keeps a mistake shared by writer and
// reader from hiding itself.
TEST(CephalometryChunks, PythonWrittenTracingLandsOnTheNamedPicture)
{
    QTemporaryDir dir;
    const QString jpeg = dir.filePath("picture.jpg");
    ASSERT_TRUE(TestUtil::WriteAll(jpeg, Jpeg()));
    // Asked before the run, so that a missing interpreter is told apart from a script that failed.
    if (!TestUtil::HaveProgram(QStringLiteral("python3"))) {
        SKIP_OR_FAIL("python3 is missing");
    }
    const int rc = QProcess::execute(
        QStringLiteral("python3"),
        {TestUtil::DataPath(QStringLiteral("../studies/cephalometry_fixture.py")), dir.path(), jpeg});
    // Below zero: python3 did not start, or the script crashed.
    ASSERT_EQ(rc, 0) << "the fixture script failed";

    Studies::Study study(false);
    ASSERT_TRUE(LoadOntoPictures(study, dir.filePath("tracing.qel")));
    Geometry::Geometry& scene = *study.GetGeometry(0);
    // The picture numbered 5 comes first in the list and must stay without a tracing.
    EXPECT_EQ(scene.internalImages[0]->GetCephalometry(), nullptr);
    const Cephalometry::Cephalometry* c = scene.internalImages[1]->GetCephalometry();
    ASSERT_TRUE(c);
    // Picture number 2 is the second picture: the X-ray index is its position.
    EXPECT_EQ(scene.GetParameters().xRayIndex, 1);
    EXPECT_EQ(study.currentCephalometry, 1);
    // U+1F600 takes two UTF-16 units but a single 32-bit wchar_t, so a length counted in the wrong
    // unit would spoil this name or what follows it.
    EXPECT_EQ(c->name, L"Steiner \U0001F600");
    EXPECT_EQ(c->GetCurrentPointIndex(), 3);
    EXPECT_TRUE(c->useR);

    ASSERT_EQ(c->landmarks.size(), 3u);
    EXPECT_EQ(c->landmarks[1]->name, L"Nasion");
    EXPECT_EQ(c->landmarks[1]->colorB, 255);
    EXPECT_EQ(c->landmarks[1]->colorG, 0);
    EXPECT_FLOAT_EQ(c->landmarks[1]->position.y, 2.0f);
    EXPECT_EQ(c->landmarks[1]->arg2, 0);
    EXPECT_EQ(c->landmarks[1]->function, 2);
    EXPECT_EQ(c->landmarks[1]->description, L"Opis");
    EXPECT_FLOAT_EQ(c->landmarks[1]->arg3, 12.5f);
    EXPECT_TRUE(c->landmarks[1]->toothPoint);
    // The first form: no function, description or colour (green), not on a tooth.
    const CephalometryPoint& old = *c->landmarks[2];
    EXPECT_EQ(old.function, 0);
    EXPECT_TRUE(old.description.empty());
    EXPECT_EQ(old.colorR, 0);
    EXPECT_EQ(old.colorG, 255);
    EXPECT_EQ(old.colorB, 0);
    EXPECT_FALSE(old.toothPoint);
    EXPECT_TRUE(old.showIt);

    ASSERT_EQ(c->lines.size(), 2u);
    EXPECT_EQ(c->lines[0]->colorG, 20);
    EXPECT_EQ(c->lines[0]->pararel, 2);
    // The two lines carry opposite end flags, so reading the flags in swapped order fails on both.
    EXPECT_TRUE(c->lines[0]->endFirst);
    EXPECT_FALSE(c->lines[0]->endSecond);
    EXPECT_EQ(c->lines[1]->colorB, 255);
    EXPECT_FALSE(c->lines[1]->endFirst);
    EXPECT_TRUE(c->lines[1]->endSecond);
    ASSERT_EQ(c->functions.size(), 1u);
    EXPECT_FLOAT_EQ(c->functions[0]->exp, 82.0f);
    EXPECT_TRUE(c->functions[0]->angle);
    EXPECT_EQ(c->functions[0]->arg4, 7);

    ASSERT_EQ(c->helpPictures.size(), 2u);
    EXPECT_EQ(c->helpPictures[0]->size(), QSize(8, 6));
    // The stored JPEG has no alpha channel, so this format shows that the reader converts the
    // picture after decoding it.
    EXPECT_EQ(c->helpPictures[0]->format(), QImage::Format_ARGB32);
    // An entry without a picture still keeps its place in the list, as a null image.
    EXPECT_TRUE(c->helpPictures[1]->isNull());

    ASSERT_EQ(c->contours.size(), 1u);
    // Unlike operator[], at() throws on an empty list, so a contour that lost its points fails the
    // test instead of reading out of bounds.
    const Math::GeometryObjectPoint& stored = c->contours[0]->points.at(0);
    EXPECT_FLOAT_EQ(stored.point.x, 1.5f);
    EXPECT_EQ(stored.typeCode, 9);
    EXPECT_EQ(stored.faceIndex, 7u);
    EXPECT_FLOAT_EQ(c->contours[0]->parameters.centre.z, 6.0f);
    EXPECT_DOUBLE_EQ(c->contours[0]->parameters.placement.m[12], 3.0);
    ASSERT_EQ(c->helpLines.size(), 1u);
    EXPECT_TRUE(c->helpLines[0]->record.firstSet);
    EXPECT_FALSE(c->helpLines[0]->record.secondSet);
    EXPECT_EQ(c->helpLines[0]->record.name, L"Line 1");

    // The entry for an unknown picture consumed its text; the next entry found its own.
    EXPECT_EQ(c->diagnosis, L"Diagnoza \U0001F600");
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 4);
}

// Both files must be refused, and neither picture may be left with a partly read analysis. An
// unknown picture is fatal here, whereas in the diagnosis field its entry is merely passed over.
TEST(CephalometryChunks, ListChunkWithoutAnalysisOrUnknownPictureFails)
{
    QTemporaryDir dir;
    const QString jpeg = dir.filePath("picture.jpg");
    ASSERT_TRUE(TestUtil::WriteAll(jpeg, Jpeg()));
    if (!TestUtil::HaveProgram(QStringLiteral("python3"))) {
        SKIP_OR_FAIL("python3 is missing");
    }
    const int rc = QProcess::execute(
        QStringLiteral("python3"),
        {TestUtil::DataPath(QStringLiteral("../studies/cephalometry_fixture.py")), dir.path(), jpeg});
    // Below zero: python3 did not start, or the script crashed.
    ASSERT_EQ(rc, 0) << "the fixture script failed";
    for (const char* name : {"orphan.qel", "unknown.qel"}) {
        // A fresh study for each file keeps one result from depending on the other.
        Studies::Study study(false);
        EXPECT_FALSE(LoadOntoPictures(study, dir.filePath(name))) << name;
        EXPECT_EQ(study.currentGeometry->internalImages[0]->GetCephalometry(), nullptr) << name;
        EXPECT_EQ(study.currentGeometry->internalImages[1]->GetCephalometry(), nullptr) << name;
    }
    // A study that has just read a tracing does not lend it to the next load's orphan chunk.
    Studies::Study study(false);
    ASSERT_TRUE(LoadOntoPictures(study, dir.filePath("tracing.qel")));
    // The second load gets a new scene with new pictures, so the check below looks at pictures
    // that never held the first tracing. Only an analysis remembered by the study itself could let
    // the orphan chunk through.
    EXPECT_FALSE(LoadOntoPictures(study, dir.filePath("orphan.qel")));
    EXPECT_EQ(study.currentGeometry->internalImages[1]->GetCephalometry(), nullptr);
}

// Help lines made for an analysis are numbered from one counter across analyses; the
// snapshot form has neither name nor owner.
TEST(CephalometryHelpLines, NamedFromOneRunningCounter)
{
    Cephalometry::Cephalometry first(nullptr);
    Cephalometry::Cephalometry second(nullptr);
    CephalometryHelpLine a(&first);
    CephalometryHelpLine b(&second);
    const std::wstring prefix = L"Line ";
    ASSERT_EQ(a.record.name.compare(0, prefix.size(), prefix), 0);
    ASSERT_EQ(b.record.name.compare(0, prefix.size(), prefix), 0);
    const int na = std::stoi(a.record.name.substr(prefix.size()));
    const int nb = std::stoi(b.record.name.substr(prefix.size()));
    // The starting number is left open, because other tests in the same process may already have
    // made help lines. Since the two owners differ, a counter kept per analysis would give equal
    // numbers and fail the next check.
    EXPECT_GE(na, 1);
    EXPECT_EQ(nb, na + 1);
    CephalometryHelpLine snapshot;
    EXPECT_TRUE(snapshot.record.name.empty());
    EXPECT_EQ(snapshot.GetOwner(), nullptr);
}

// The writer's chunks, read onto the same pictures, give the tracing back; an independent
// reader finds every length exact; omitting patient data leaves every such chunk out.
TEST(CephalometryChunks, WrittenTracingReadsBackAndIsLeftOutWithoutPatientData)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    Geometry::Geometry& scene = *study->GetGeometry(0);
    AddPictures(scene);
    // The 1 is a position in the picture list, not a picture number.
    RoundTrip::AddCephalometryTracing(scene, 1);
    const QString file = dir.filePath("study.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*study, file));

    QString output;
    QProcess walker;
    walker.start(QStringLiteral("python3"),
                 {TestUtil::DataPath(QStringLiteral("../studies/measurements_walk.py")), file});
    ASSERT_TRUE(walker.waitForFinished(60000));
    output = QString::fromUtf8(walker.readAllStandardOutput());
    ASSERT_EQ(walker.exitCode(), 0) << output.toStdString();
    // The newline in each expected text ends the count, so "1202 2" cannot be satisfied by a line
    // reading "1202 20".
    for (const char* line :
         {"1101 1\n", "1202 2\n", "1301 1\n", "1401 1\n", "1500 1\n", "1551 2\n", "1560 1\n", "2504 2\n"})
        EXPECT_TRUE(output.contains(QString::fromLatin1(line))) << line << output.toStdString();

    // The first scene's tracing chunks and diagnosis field, alone in a file.
    const QByteArray bytes = TestUtil::ReadAll(file);
    // The new file begins with the same four bytes as the full one, since chunks start only after
    // them.
    QByteArray tracing = bytes.left(4);
    // Chunks before the first scene marker belong to no scene, hence -1. The first marker makes it
    // 0 and copying begins; the second makes it 1 and copying ends.
    int block = -1;
    for (const WriterTest::Chunk& chunk : WriterTest::ListChunks(bytes)) {
        if (chunk.id == Chunks::FC_NEXTGEOMETRY)
            ++block;
        if (block == 0 && IsPatientChunk(chunk.id)) {
            // Rebuilds the chunk frame: id, payload length, payload. The length has to be exact,
            // because the next chunk is found by skipping that many bytes.
            WriterTest::PutU32(tracing, chunk.id);
            WriterTest::PutU32(tracing, uint32_t(chunk.payload.size()));
            tracing.append(chunk.payload);
        }
    }
    const QString alone = dir.filePath("tracing.qel");
    ASSERT_TRUE(TestUtil::WriteAll(alone, tracing));
    Studies::Study reloaded(false);
    ASSERT_TRUE(LoadOntoPictures(reloaded, alone));
    const Cephalometry::Cephalometry* c = reloaded.currentGeometry->internalImages[1]->GetCephalometry();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, L"Ricketts \U0001F600");
    EXPECT_EQ(c->GetCurrentPointIndex(), 2);
    EXPECT_TRUE(c->useR);
    EXPECT_EQ(c->diagnosis, L"Klasa II");
    ASSERT_EQ(c->landmarks.size(), 2u);
    EXPECT_EQ(c->landmarks[1]->description, L"Opis \U0001F600");
    EXPECT_FLOAT_EQ(c->landmarks[1]->position.x, 1.5f);
    EXPECT_FALSE(c->landmarks[1]->placed);
    EXPECT_EQ(c->landmarks[1]->colorR, 17);
    ASSERT_EQ(c->lines.size(), 1u);
    EXPECT_EQ(c->lines[0]->pararel, 4);
    EXPECT_TRUE(c->lines[0]->endFirst);
    ASSERT_EQ(c->functions.size(), 1u);
    EXPECT_EQ(c->functions[0]->arg4, 9);
    ASSERT_EQ(c->helpPictures.size(), 1u);
    EXPECT_EQ(c->helpPictures[0]->size(), QSize(4, 4));
    ASSERT_EQ(c->contours.size(), 2u);
    EXPECT_EQ(c->contours[0]->points.at(0).typeCode, 9);
    EXPECT_EQ(c->contours[0]->points.at(0).faceIndex, 7u);
    EXPECT_DOUBLE_EQ(c->contours[0]->parameters.placement.m[13], 2.0);
    // A contour without points must come back as an empty contour, not vanish from the list.
    EXPECT_TRUE(c->contours[1]->points.empty());
    ASSERT_EQ(c->helpLines.size(), 1u);
    EXPECT_FLOAT_EQ(c->helpLines[0]->record.secondEnd.z, 7.0f);
    EXPECT_TRUE(c->helpLines[0]->record.secondSet);

    // Without patient data.
    study->GetOmitPatientData() = 1;
    const QString omitted = dir.filePath("omitted.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*study, omitted));
    bool complete = false;
    const std::vector<WriterTest::Chunk> chunks =
        WriterTest::ListChunks(TestUtil::ReadAll(omitted), &complete);
    // A list cut short by a bad length could pass the loop below just by missing chunks, so the
    // walk must first be known to have covered the file.
    EXPECT_TRUE(complete);
    for (const WriterTest::Chunk& chunk : chunks)
        EXPECT_FALSE(IsPatientChunk(chunk.id)) << std::hex << chunk.id;
}
