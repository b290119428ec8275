// Measurements, planes, macro programs, tooth measurements, symmetry points, PAR inputs,
// guide lines and tooth contours in the study file: the round trip, the lengths an
// independent reader finds, the older forms and damaged chunks.
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/scenesegmentation.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/macrostep.h"
#include "measurements/measurementitems.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/parindexanalyse.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/segmentmeasurement.h"
#include "measurements/symetry.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "support/testutil.h"
#include "writer_support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace Mivo;
using namespace Mivo::Measurements;
namespace Chunks = Studies::StudyFileChunks;

namespace {

// The tests fill a study with known values, write it to a temporary folder, read it back and
// compare values field by field. Two Python helpers add what the program's own reader cannot show:
// one walks a saved file on its own, the other writes fixture files for older forms and broken
// macro items. The last test damages a good file byte by byte instead. The cast helper gives null
// for a measurement of another kind, so it serves both to check the kind and to reach the fields.
template <class T> T* As(Measurement* m)
{
    return dynamic_cast<T*>(m);
}

// Gives null when the base study cannot be made, which is why callers assert the pointer before
// they save. The folder is handed on to the filling step, so it has to exist for as long as the
// study is in use.
std::unique_ptr<Studies::Study> RoundTripStudy(const QString& dir)
{
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    if (study)
        RoundTrip::AddMeasurementsCephImplants(*study, dir);
    return study;
}

// Runs a Python helper of this folder; its exit code (-1 when it could not run).
int RunPython(const QString& script, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    // The arguments go to the process as a list and not through a shell, so a temporary path with
    // spaces stays one argument. The script is looked up relative to the test data folder, not the
    // working directory.
    process.start(QStringLiteral("python3"),
                  QStringList{TestUtil::DataPath(QStringLiteral("../studies/") + script)} + arguments);
    // A failed start and the 60 second limit both make the wait return false. A crash ends the
    // wait normally, so the exit status is checked as well, because the exit code means nothing
    // after a crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    // Filled on a normal exit, whatever the exit code; after -1 the caller's string is unchanged.
    // Error output is a separate channel and is not included.
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
}

} // namespace

TEST(MeasurementChunks, EveryKindSurvivesSaveLoadSave)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTripStudy(dir.path());
    ASSERT_TRUE(study);
    std::unique_ptr<Studies::Study> reloaded;
    // An empty text means the trip succeeded. The checks below still look at single values, since
    // a value lost on the first load could be missing from a later save without any failure.
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    Geometry::Geometry& scene = *reloaded->GetGeometry(0);

    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).planes.size(), 2u);
    // The last character lies outside the 16-bit range. It is one unit in 32-bit wide text but two
    // in UTF-16, so this name has 10 or 11 units; a length counted in one form and used in the
    // other would cut it.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).planes[0]->name, L"Sagittal \U0001F600");
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).planes[0]->planeType, 2);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).planes[0]->measurementsProjectionPlane);
    // Compared by address: the active plane has to be the very object in the list, not an equal
    // copy.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetActiveCustomPlane(),
              Mivo::Measurements::ItemsOf(scene).planes[0]);
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).planes[1]->visible);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).planes[1]->mandibleProjectionPlane);

    // The checks below go by position, so the list must come back in its old order and with its
    // full count before it is indexed.
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 10u);
    auto* p2p = As<PointToPointMeasurement>(Mivo::Measurements::ItemsOf(scene).measurements[0]);
    ASSERT_TRUE(p2p);
    EXPECT_EQ(p2p->name, L"Odległość \U0001F600");
    EXPECT_FLOAT_EQ(p2p->data.points[1].point.y, 5.5f);
    // This code needs more than 16 bits: cut to 16 bits, 0x10000 would come back as 0.
    EXPECT_EQ(p2p->data.points[1].typeCode, 0x10000);
    EXPECT_EQ(p2p->data.points[1].faceIndex, 9u);
    EXPECT_EQ(p2p->data.kind, 1);
    auto* angle = As<AngleMeasurement>(Mivo::Measurements::ItemsOf(scene).measurements[1]);
    ASSERT_TRUE(angle);
    // The second point is unset while the third is set, so the flags have to be stored one by one;
    // a plain count of set points could not express this.
    EXPECT_FALSE(angle->data.pointSet[1]);
    EXPECT_TRUE(angle->data.pointSet[2]);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).measurements[2]->unavailable);
    EXPECT_TRUE(As<OverbiteMeasurement>(Mivo::Measurements::ItemsOf(scene).measurements[3]));
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).measurements[3]->visible);

    auto* segment = As<SegmentMeasurement>(Mivo::Measurements::ItemsOf(scene).measurements[4]);
    ASSERT_TRUE(segment);
    // The number of points varies in this kind, so the count is asserted before the third point is
    // read.
    ASSERT_EQ(segment->data.points.size(), 3u);
    EXPECT_FLOAT_EQ(segment->data.points[2].point.point.y, 4.0f);
    EXPECT_TRUE(segment->data.points[1].picked);
    // Differs from the point before it, which shows that the picked flag belongs to the single
    // point and not to the whole segment.
    EXPECT_FALSE(segment->data.points[2].picked);
    EXPECT_TRUE(segment->data.allFinished);

    auto* onPlane = As<PointToPlaneMeasurement>(Mivo::Measurements::ItemsOf(scene).measurements[7]);
    ASSERT_TRUE(onPlane);
    // The link must lead to the plane object of the reloaded scene at index 1. A pointer kept from
    // the saved study would fail this comparison.
    EXPECT_EQ(onPlane->data.plane, Mivo::Measurements::ItemsOf(scene).planes[1]);
    EXPECT_DOUBLE_EQ(onPlane->data.coefficients[3], -12.5);
    // Its plane was taken out of the list: stored as -1, read back without a plane but with
    // the stored coefficients.
    auto* onRemoved = As<PointToPlaneMeasurement>(Mivo::Measurements::ItemsOf(scene).measurements[8]);
    ASSERT_TRUE(onRemoved);
    EXPECT_EQ(onRemoved->data.plane, nullptr);
    // With no plane left to compute from, the coefficients must come from the file itself.
    EXPECT_DOUBLE_EQ(onRemoved->data.coefficients[2], 1.0);
    auto* planes = As<PlaneToPlaneMeasurement>(Mivo::Measurements::ItemsOf(scene).measurements[9]);
    ASSERT_TRUE(planes);
    EXPECT_TRUE(planes->visible);
    EXPECT_FALSE(planes->unavailable);
    // Both links are checked in order, because two swapped planes would still be two valid planes.
    EXPECT_EQ(planes->data.planes[0], Mivo::Measurements::ItemsOf(scene).planes[0]);
    EXPECT_EQ(planes->data.planes[1], Mivo::Measurements::ItemsOf(scene).planes[1]);
    EXPECT_DOUBLE_EQ(planes->data.coefficients[1][3], 3.75);

    // The macro program keeps its two nestable items, outside the measurement list.
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).macroRecord->programs.size(), 2u);
    MacroProgram& program = *Mivo::Measurements::ItemsOf(scene).macroRecord->programs[0];
    EXPECT_EQ(program.name, L"Makro \U0001F600");
    // Asserted before the steps are indexed. The two steps hold different measurement kinds and
    // opposite jaw flags, so a mix-up between neighbours shows.
    ASSERT_EQ(program.steps.size(), 2u);
    EXPECT_EQ(program.steps[0]->measurement->name, L"Macro angle");
    EXPECT_FLOAT_EQ(program.steps[0]->data.rotation.z, 30.0f);
    EXPECT_FLOAT_EQ(program.steps[0]->data.translation.x, -1.0f);
    EXPECT_FLOAT_EQ(program.steps[0]->data.scale, 1.5f);
    EXPECT_TRUE(program.steps[0]->maxilla);
    EXPECT_FALSE(program.steps[0]->mandible);
    EXPECT_TRUE(As<OverbiteMeasurement>(program.steps[1]->measurement));
    EXPECT_TRUE(program.steps[1]->mandible);
    // A program without steps must still come back as an entry of its own and not be dropped as
    // empty.
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).macroRecord->programs[1]->steps.empty());

    // The entries are found by key and not by position: the four keys are 3, 20, 53 and 90. A
    // missing key would give no measurement to read from.
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).toothMeasurements.size(), 4u);
    EXPECT_EQ(As<PointToPointMeasurement>(Mivo::Measurements::ItemsOf(scene).toothMeasurements[3])->data.kind,
              2);
    EXPECT_EQ(
        As<PointToPointMeasurement>(Mivo::Measurements::ItemsOf(scene).toothMeasurements[20])->data.kind, 3);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).toothMeasurements[20]->unavailable);
    auto* line = As<PointToLineMeasurement>(Mivo::Measurements::ItemsOf(scene).toothMeasurements[53]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->data.kind, 2);
    EXPECT_EQ(line->data.points[2].faceIndex, 2u);
    auto* ptp = As<PointToPTPMeasurement>(Mivo::Measurements::ItemsOf(scene).toothMeasurements[90]);
    ASSERT_TRUE(ptp);
    // The extra argument and the face index hold different numbers, 42 and 99, so reading one
    // field in place of the other is noticed.
    EXPECT_EQ(ptp->data.argument, 42);
    EXPECT_EQ(ptp->data.point.faceIndex, 99u);

    // The three point lists have different sizes, 3, 2 and 0, so points that land in a
    // neighbouring list change a count.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurementRecord->axisPoints.size(), 3u);
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurementRecord->upperPoints.size(), 2u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurementRecord->upperPoints[1]->typeCode, 0x1500);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).measurementRecord->lowerPoints.empty());
    // The second scene has no axis points. This shows that the points of the first scene went to
    // their own scene and did not spill over.
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(reloaded->GetGeometry(1)).measurementRecord->axisPoints.empty());

    // The list mixes kinds of analysis, so the PAR one is picked by its type rather than by a
    // fixed position.
    for (Analyse* analyse : Mivo::Measurements::ItemsOf(scene).analyses)
        if (auto* par = dynamic_cast<PARIndexAnalyse*>(analyse)) {
            EXPECT_EQ(par->values[12], 37);
        }

    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).guideLines.size(), 2u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).guideLines[0]->name, L"Guide \U0001F600");
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).guideLines[0]->pointSet[0]);
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).guideLines[0]->pointSet[1]);
    // The second point is marked as not set just above, yet its face index comes back as 8. The
    // point data is kept whatever its flag says, so a save must not skip unset points.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).guideLines[0]->points[1].faceIndex, 8u);

    ASSERT_EQ(scene.toothContours.size(), 2u);
    EXPECT_EQ(scene.toothContours[5]->points.size(), 4u);
    EXPECT_TRUE(scene.toothContours[5]->IsFinished());
    // Both contour names fit eight teeth to a quadrant: 5 / 8 = 0 with remainder 5 gives 16, and
    // 30 / 8 = 3 with remainder 6 gives 47.
    EXPECT_EQ(scene.toothContours[5]->GetName(), L"Tooth: 16");
    // A contour with no points is kept under its key, and its name does not depend on having
    // points.
    EXPECT_TRUE(scene.toothContours[30]->points.empty());
    EXPECT_EQ(scene.toothContours[30]->GetName(), L"Tooth: 47");
    ASSERT_EQ(scene.jobToothContours.size(), 1u);
    // Key 5 is also used in toothContours, there with four points. Two points here prove that the
    // two maps were not mixed up on loading.
    EXPECT_EQ(scene.jobToothContours[5]->points.size(), 2u);
    ASSERT_EQ(scene.loadedToothContours.size(), 1u);
    EXPECT_TRUE(scene.loadedToothContours[12]->IsFinished());
}

// An independent reader of the file's tables finds every declared length exact.
TEST(MeasurementChunks, PythonReaderFindsEveryLengthExact)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTripStudy(dir.path());
    ASSERT_TRUE(study);
    const QString file = dir.filePath("study.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*study, file));
    QString output;
    if (!TestUtil::HaveProgram(QStringLiteral("python3"))) {
        SKIP_OR_FAIL("python3 is missing");
    }
    // The exit code carries the verdict on the lengths, the printed lines carry the counts. The
    // expected lines below end in a line break, so "410 1" cannot be matched by a count such as
    // 12.
    const int rc = RunPython("measurements_walk.py", {file}, &output);
    // Below zero: python3 did not start, crashed or ran out of time.
    ASSERT_EQ(rc, 0) << output.toStdString();
    // Kind and count of every chunk family (two scenes: symmetry and PAR twice).
    for (const char* line :
         {"410 1\n", "420 1\n", "430 2\n", "440 2\n",  "450 1\n",  "460 1\n", "470 1\n", "480 1\n",
          "490 1\n", "4a0 1\n", "4b0 1\n", "511 2\n",  "700 2\n",  "710 2\n", "720 2\n", "800 2\n",
          "900 2\n", "a20 2\n", "c00 2\n", "1700 1\n", "1750 1\n", "1b20 1\n"})
        EXPECT_TRUE(output.contains(QString::fromLatin1(line))) << line << output.toStdString();
}

TEST(MeasurementChunks, OlderFormsLoad)
{
    QTemporaryDir dir;
    if (!TestUtil::HaveProgram(QStringLiteral("python3"))) {
        SKIP_OR_FAIL("python3 is missing");
    }
    // The same script also writes the broken macro files. Running it again in a folder of its own
    // keeps this test independent of the order in which tests run.
    const int rc = RunPython("measurements_fixture.py", {dir.path()});
    // Below zero: python3 did not start, crashed or ran out of time.
    ASSERT_EQ(rc, 0);

    // The narrow names are in the local code page of the machine that wrote them.
    QTextCodec* previous = QTextCodec::codecForLocale();
    // The choice decides how single bytes turn into letters. In this code page ł is the byte 0xB3,
    // which is not valid UTF-8 by itself, so the names would be lost under a UTF-8 locale.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("windows-1250"));
    Studies::Study study(false);
    const bool loaded = RoundTrip::LoadInto(study, dir.filePath("old_forms.qel"));
    // The codec is shared by the whole process. It is put back before the assertion, because a
    // failed assertion leaves the test at once and later tests would then run with the wrong code
    // page.
    QTextCodec::setCodecForLocale(previous);
    ASSERT_TRUE(loaded);
    Geometry::Geometry& scene = *study.GetGeometry(0);

    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).planes.size(), 2u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).planes[0]->name, L"Płaszczyzna żółta");
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).planes[0]->planeType, 2);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).planes[0]->points[0].typeCode, 0x10000);
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).planes[0]->pointSet[1]);
    // The first version of CUSTOM_PLANE has no role flags; a visible byte of 2 is not 1.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).planes[1]->name, L"Frontal");
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).planes[1]->measurementsProjectionPlane);
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).planes[1]->visible);
    // Null although two planes are loaded: the getter does not fall back on the first plane in the
    // list.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetActiveCustomPlane(), nullptr);

    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 3u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements[0]->name, L"Odległość");
    EXPECT_TRUE(As<PointToPointMeasurement>(Mivo::Measurements::ItemsOf(scene).measurements[0]));
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).measurements[0]->unavailable);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements[1]->name, L"Kąt");
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).measurements[1]->visible);
    auto* onPlane = As<PointToPlaneMeasurement>(Mivo::Measurements::ItemsOf(scene).measurements[2]);
    ASSERT_TRUE(onPlane);
    EXPECT_EQ(onPlane->name, L"Ściana");
    // The plane link of the older form leads to a plane object of this scene too, here the second
    // one.
    EXPECT_EQ(onPlane->data.plane, Mivo::Measurements::ItemsOf(scene).planes[1]);
    EXPECT_DOUBLE_EQ(onPlane->data.coefficients[3], -2.0);

    auto* upper = As<PointToPointMeasurement>(Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(3));
    auto* lower = As<PointToPointMeasurement>(Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(20));
    // Either pointer is null if the key is missing or the kind is different, so both are checked
    // before the fields are read.
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->data.kind, 2);
    EXPECT_EQ(lower->data.kind, 3);
    EXPECT_TRUE(lower->unavailable);
    // A full read of the fixture ends at stage 4. BadMacroItemsFailTheLoad relies on the same
    // number as its sign that reading went on too far.
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 4);
}

// A macro item that nests a kind the program cannot hold, or runs past its chunk, fails
// the load without reading into the chunk after it.
TEST(MeasurementChunks, BadMacroItemsFailTheLoad)
{
    QTemporaryDir dir;
    if (!TestUtil::HaveProgram(QStringLiteral("python3"))) {
        SKIP_OR_FAIL("python3 is missing");
    }
    const int rc = RunPython("measurements_fixture.py", {dir.path()});
    // Below zero: python3 did not start, crashed or ran out of time.
    ASSERT_EQ(rc, 0);
    for (const char* name : {"macro_kind.qel", "macro_over.qel"}) {
        // A new study for each file, so programs or a stage left from the first file cannot affect
        // the second.
        Studies::Study study(false);
        EXPECT_FALSE(RoundTrip::LoadInto(study, dir.filePath(name))) << name;
        // The load has failed, so the scene that was being filled is taken from currentGeometry
        // and not by index as after a good load.
        Geometry::Geometry& scene = *study.currentGeometry;
        // No half-built program may stay behind; the failed item takes its whole program with it.
        EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).macroRecord->programs.empty()) << name;
        EXPECT_NE(scene.Segmentation().GetSegmentationStage(), 4) << name;
    }
}

// Every chunk kind of this family, cut short by one byte in its declared length or by the
// end of the file inside it, fails the load cleanly.
TEST(MeasurementChunks, CutShortChunksFailTheLoad)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTripStudy(dir.path());
    ASSERT_TRUE(study);
    const QString file = dir.filePath("study.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*study, file));
    // The intact bytes are kept for the whole test, and each damaged file starts from them, so one
    // damage does not add to another.
    const QByteArray bytes = TestUtil::ReadAll(file);

    const std::set<uint32_t> family = {Chunks::POINT_TO_POINT_MEASUREMENT,
                                       Chunks::ANGLE_MEASUREMENT,
                                       Chunks::POINT_TO_PLANE_MEASUREMENT,
                                       Chunks::TOOTH_MEASUREMENT,
                                       Chunks::POINT_TO_PTP_TOOTH_MEASUREMENT,
                                       Chunks::OVERJET_MEASUREMENT,
                                       Chunks::OVERBITE_MEASUREMENT,
                                       Chunks::PLANE_TO_PLANE_MEASUREMENT,
                                       Chunks::SEGMENT_MEASUREMENT,
                                       Chunks::SEGMENT_AREA_MEASUREMENT,
                                       Chunks::REFERENC_POINT_MEASUREMENT,
                                       Chunks::CUSTOM_PLANE,
                                       Chunks::SYMETRY_AXIS_POINTS,
                                       Chunks::PARINDEX,
                                       Chunks::TOOTH_CONTOUR,
                                       Chunks::GUIDELINE,
                                       Chunks::MACROPROGRAM,
                                       Chunks::AUX_TOOTH_CONTOUR_1,
                                       Chunks::POINT_TO_LINE_TOOTH_MEASUREMENT};
    // Holds the kinds already tried. The first chunk of a kind that has content is used and later
    // ones are stepped over.
    std::set<uint32_t> seen;
    // The first frame starts after four leading bytes. A frame is a 4-byte id and a 4-byte length,
    // and the length does not count these eight bytes.
    int pos = 4;
    while (pos + 8 <= bytes.size()) {
        const uint32_t id = WriterTest::U32At(bytes, pos);
        const uint32_t length = WriterTest::U32At(bytes, pos + 4);
        // A chunk of length 0 has no byte to lose: 0 - 1 would wrap round to the largest 32-bit
        // number and test something else.
        if (family.count(id) && !seen.count(id) && length > 0) {
            seen.insert(id);
            // The declared length one byte short: the next chunk's frame is misread or the
            // chunk's last field is refused.
            QByteArray shorter = bytes;
            const uint32_t less = length - 1;
            // The length is overwritten in place, so the file keeps its size and the content does
            // not move. The array was a shared copy and separates on this write, which leaves the
            // intact bytes as they were.
            shorter.replace(pos + 4, 4, QByteArray(reinterpret_cast<const char*>(&less), 4));
            const QString shortFile = dir.filePath("short.qel");
            ASSERT_TRUE(TestUtil::WriteAll(shortFile, shorter));
            Studies::Study a(false);
            EXPECT_FALSE(RoundTrip::LoadInto(a, shortFile)) << std::hex << id;

            // The file ends inside the chunk.
            const QString cutFile = dir.filePath("cut.qel");
            // Keeps everything up to the last byte of the chunk's content. With pos 4 and length
            // 20 the chunk ends at 32, so 31 bytes are written while the declared length still
            // says 20.
            ASSERT_TRUE(TestUtil::WriteAll(cutFile, bytes.left(pos + 8 + int(length) - 1)));
            Studies::Study b(false);
            EXPECT_FALSE(RoundTrip::LoadInto(b, cutFile)) << std::hex << id;
        }
        // Steps by the length in the intact file, for chunks outside the family as well. From pos
        // 4 with length 20 the next frame is at 4 + 8 + 20 = 32.
        pos += 8 + int(length);
    }
    // Guards the test itself: a listed kind that the sample study does not hold, or holds only
    // empty, would otherwise go untested without notice.
    EXPECT_EQ(seen, family);
}
