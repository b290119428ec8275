// The older model file reader on files that tests/studies/mvd/mvd_generator.py writes from
// the file tables: the full file of every chunk kind, the version-1 file, the signature,
// replacing the models of a model set, and damaged files.
#include "applicationsettings/applicationsettings.h"
#include "arches/architems.h"
#include "arches/archmaxilla.h"
#include "arches/fiorelliarch.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/motion.h"
#include "contours/toothcontour.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/gridsettings.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/md5.h"
#include "measurements/analyse.h"
#include "measurements/guideline.h"
#include "measurements/measurementitems.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/parindexanalyse.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/symetry.h"
#include "studies/attachedfile.h"
#include "studies/oldermodelfilereader.h"
#include "studies/regionnote.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/scenefilestate.h"
#include "studies/study.h"
#include "support/scenewithparts.h"
#include "utils/log.h"

#include "geometry/sceneplacement.h"
#include "support/testutil.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Mivo;
using Studies::Study;

namespace {

// Opens generated model files by two routes, through Study::Load and through OlderModelFileReader
// on a bare scene, and compares the result with the values the files are known to hold.
// GeneratedFolder runs the Python generator once per process and Generate hands out paths into
// that shared folder; an empty path means that the run failed, and the test then goes to
// SKIP_OR_FAIL. Files that a test writes itself, such as cut files and prefixes, go into the
// fixture's own folder. The undo history is one object for the whole process, so a HistoryGuard
// clears it at the end of a test.
struct HistoryGuard
{
    // As a fixture member the guard runs only after the locals of the test body are gone. A test
    // whose history commands refer to a local study needs a guard of its own, declared after that
    // study.
    ~HistoryGuard() { History::HistoryManager::Instance().Clear(); }
};

// The whole list goes to a single generator run, so a failed run makes Generate return an empty
// path for every name. A test that asks for a name not listed here gets a path to a file that was
// not written, not an empty one.
const char* const kScenarios[] = {"full4",
                                  "full3",
                                  "changed770",
                                  "v1",
                                  "face_index",
                                  "raw_small",
                                  "packed_past_end",
                                  "v12_overflow",
                                  "contour_face",
                                  "second_mesh",
                                  "points_without_brackets",
                                  "contour_before_mesh"};

// Every scenario's file, written once for all tests by one run of the generator.
const QTemporaryDir& GeneratedFolder(bool* ok)
{
    // The folder is declared before the flag because the lambda below writes into it. Being
    // static, it outlives all tests and is removed when the process ends.
    static QTemporaryDir folder;
    static const bool written = [] {
        const QString script = QDir(TestUtil::DataPath("..")).filePath("studies/mvd/mvd_generator.py");
        QStringList arguments = {script, "--dir", folder.path()};
        for (const char* scenario : kScenarios)
            arguments << scenario;
        // execute waits for the process and returns a negative number when python3 cannot be
        // started or crashes, so a machine without Python ends up as false like a failing script.
        // With an invalid folder nothing is started.
        return folder.isValid() && QProcess::execute("python3", arguments) == 0;
    }();
    *ok = written;
    return folder;
}

// The scenario's file; empty when python3 could not write it.
QString Generate(const QTemporaryDir&, const QString& scenario)
{
    bool ok = false;
    const QTemporaryDir& folder = GeneratedFolder(&ok);
    return ok ? folder.filePath(scenario + ".mvd") : QString();
}

// Returns the study even when loading failed, so the caller must check ok before using the scenes.
// The path has to be set before Load, which takes no path itself.
std::unique_ptr<Study> OpenModel(const QString& path, bool* ok)
{
    std::unique_ptr<Study> study(new Study(false));
    study->SkipRecentFilesFlag() = 1;
    study->SetModelFile(path.toStdWString(), nullptr);
    *ok = study->Load(nullptr, false, false);
    return study;
}

// The tolerance applies to each axis separately, not to the distance. It is wide enough for float
// rounding at the sizes used here: near 30 neighbouring floats are about 0.000002 apart. A NaN
// coordinate counts as not near.
bool Near(const Math::Point& p, float x, float y, float z)
{
    return std::fabs(p.x - x) < 1e-4f && std::fabs(p.y - y) < 1e-4f && std::fabs(p.z - z) < 1e-4f;
}

// Searches all vertices, so the tests depend on which vertices an object has and not on their
// order.
bool HasVertex(const Geometry::GeometryObject& object, float x, float y, float z)
{
    for (uint32_t v = 0; v < object.GetVertexCount(); ++v) {
        if (Near(object.GetVertices()[v].position, x, y, z))
            return true;
    }
    return false;
}

// The distance of the face's centre from the origin, the key by which loaded faces are expected to
// be ordered. The face index must be below GetFaceCount; it is not checked here.
float CentroidDistance(const Geometry::GeometryObject& object, uint32_t face)
{
    const Geometry::Face& f = object.GetFaces()[face];
    const Geometry::Vertex* v = object.GetVertices();
    const Math::Point c = (v[f.a].position + v[f.b].position + v[f.c].position) * 0.33333334f;
    return c.Length();
}

// Collects what is logged while run executes. The handler refers to the local list, so the
// previous handler must be back in place before this function returns.
std::vector<std::string> CapturedLog(const std::function<void()>& run)
{
    std::vector<std::string> texts;
    const Utils::LogHandler previous =
        Utils::SetLogHandler([&texts](const std::string& t) { texts.push_back(t); });
    run();
    Utils::SetLogHandler(previous);
    return texts;
}

// A text shorter than the prefix simply does not match, since compare shortens the range to the
// text's length. Only the start counts: "Skipped chunk" matches the message for whatever chunk id
// follows.
bool Logged(const std::vector<std::string>& texts, const std::string& prefix)
{
    for (const std::string& t : texts) {
        if (t.compare(0, prefix.size(), prefix) == 0)
            return true;
    }
    return false;
}

// The parameter is a scenario name from kScenarios. A failed ASSERT in SetUp keeps the test body
// from running, so the tests can rely on a usable folder.
class OlderModelFile : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    HistoryGuard historyGuard;
};

} // namespace

// Runs once per file version with the same expectations, so both versions must lead to the same
// scene.
TEST_P(OlderModelFile, EveryChunkKindOpensAsAModelSet)
{
    const QString path = Generate(dir, GetParam());
    if (path.isEmpty()) {
        SKIP_OR_FAIL("python3 could not write the model file");
    }
    bool ok = false;
    std::vector<std::string> log;
    std::unique_ptr<Study> study;
    log = CapturedLog([&]() { study = OpenModel(path, &ok); });
    ASSERT_TRUE(ok);
    EXPECT_EQ(study->olderModelLoaded, 1);
    EXPECT_EQ(study->fileName, path.toStdWString());
    // The log shows the id in hexadecimal: 4242 = 0x1092.
    EXPECT_TRUE(Logged(log, "Skipped chunk 1092")); // the unknown chunk 4242
    ASSERT_GE(study->GetGeometryCount(), 1);
    // The shared pointer is kept beside the reference because GetSceneFileState, asked further
    // down, takes the scene in this form.
    const std::shared_ptr<Geometry::Geometry> shared = study->geometries.front();
    Geometry::Geometry& scene = *shared;

    // Objects by type code, named from their keys (the upper jaw renamed by chunk 801 in
    // the Windows code page), gum in the settings' colour.
    const std::vector<int32_t> codes = {0, 0x700, 0xB00, 0x10700, 0x11F00};
    // The second byte of a code holds the key or tooth number: 0x0B00 is 11 and 0x11F00 is 0x1F =
    // 31 with 0x10000 added for the lower jaw. The size is asserted first because the checks below
    // index up to objects[4].
    ASSERT_EQ(scene.objects.size(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(scene.objects[i]->GetType(), codes[i]) << i;
    EXPECT_EQ(scene.objects[0]->GetName(), L"Szcz\u0119ka g\u00f3rna");
    EXPECT_EQ(scene.objects[1]->GetName(), L"Maxilla");
    EXPECT_EQ(scene.objects[2]->GetName(), L"Tooth: 11");
    EXPECT_EQ(scene.objects[3]->GetName(), L"Mandible");
    EXPECT_EQ(scene.objects[4]->GetName(), L"Tooth: 31");
    // The expected colour is read from the settings at run time, so the check does not depend on
    // which colour is configured.
    const Geometry::ColorRGBA gum = ApplicationSettings::ApplicationSettings::Instance().GetColor(29);
    EXPECT_FLOAT_EQ(scene.objects[1]->GetParameters().color.red, gum.red);
    EXPECT_FLOAT_EQ(scene.objects[1]->GetParameters().color.green, gum.green);
    EXPECT_EQ(scene.GetParameters().segmentationStage, 5);
    // Object state 1 hides tooth 31; state 0 changes nothing.
    EXPECT_FALSE(scene.objects[4]->GetVisibleFlag());
    EXPECT_TRUE(scene.objects[0]->GetVisibleFlag());

    // Model coordinates: (1, 2, 3) becomes (-2, 1, 3); the vertex shared by keys 7 and 11 is
    // in both objects; the vertex no face uses is in none.
    EXPECT_TRUE(HasVertex(*scene.objects[0], -2.0f, 1.0f, 3.0f));
    EXPECT_TRUE(HasVertex(*scene.objects[1], 0.0f, 20.0f, 30.0f));
    EXPECT_TRUE(HasVertex(*scene.objects[2], 0.0f, 20.0f, 30.0f));
    for (const Geometry::GeometryObject* object : scene.objects) {
        // Looked for in turned form: (x, y, z) becomes (-y, x, z), so (99, 99, 99) would appear as
        // (-99, 99, 99).
        EXPECT_FALSE(HasVertex(*object, -99.0f, 99.0f, 99.0f));
        EXPECT_EQ(object->GetFaceCount(), 3u);
        // Faces nearest the origin first.
        for (uint32_t f = 1; f < object->GetFaceCount(); ++f)
            EXPECT_LE(CentroidDistance(*object, f - 1), CentroidDistance(*object, f)) << object->GetType();
    }
    // Three faces with three corners each make nine, so the faces of this tooth share no vertex
    // with one another.
    EXPECT_EQ(scene.objects[2]->GetVertexCount(), 9u);

    // The contour's points follow the new face order: file faces 6 and 7 (tooth 11's far and
    // near face) become faces 2 and 0 of "Tooth: 11".
    ASSERT_EQ(scene.toothContours.count(0), 1u);
    const Contours::ToothContour& contour = *scene.toothContours.at(0);
    ASSERT_EQ(contour.points.size(), 2u);
    EXPECT_EQ(contour.points[0].typeCode, 0xB00);
    EXPECT_EQ(contour.points[0].faceIndex, 2u);
    EXPECT_EQ(contour.points[1].faceIndex, 0u);
    EXPECT_TRUE(Near(contour.points[0].point, -2.0f, 1.0f, 3.0f));
    EXPECT_TRUE(contour.IsFinished());
    EXPECT_EQ(contour.GetName(), L"Tooth: 11");

    // The region note marks tooth 11's face that was face 0 before the ordering.
    ASSERT_EQ(scene.regionNotes.size(), 1u);
    const Studies::RegionNote& note = *scene.regionNotes.begin()->second;
    EXPECT_EQ(note.text, L"Pr\u00f3chnica");
    // The ordering moved the marked face from index 0 to 2. A loader that kept the old index would
    // mark face 0, which the last check of this block rules out.
    const Geometry::Face& marked = scene.objects[2]->GetFaces()[2];
    EXPECT_TRUE(marked.flags & 2);
    // The face refers to its note by key: flags2 holds the number under which regionNotes stores
    // it.
    EXPECT_EQ(marked.flags2, scene.regionNotes.begin()->first);
    EXPECT_FALSE(scene.objects[2]->GetFaces()[0].flags & 2);

    // Tooth measurements: 52 and 53 are point-to-PTP with 50 and 49; 7 (hidden with both
    // points) is a missing tooth; 76 to 107 from the mid-point chunk.
    auto* m52 = dynamic_cast<Measurements::PointToPTPMeasurement*>(
        Mivo::Measurements::ItemsOf(scene).toothMeasurements.at(52));
    auto* m53 = dynamic_cast<Measurements::PointToPTPMeasurement*>(
        Mivo::Measurements::ItemsOf(scene).toothMeasurements.at(53));
    // Null means that the entry exists but has another class; a missing number would already have
    // thrown from at().
    ASSERT_NE(m52, nullptr);
    ASSERT_NE(m53, nullptr);
    EXPECT_EQ(m52->data.argument, 50);
    EXPECT_EQ(m53->data.argument, 49);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).toothMeasurements.at(7)->unavailable);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).toothMeasurements.count(56), 1u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).toothMeasurements.count(107), 1u);
    // 107 is the last number of the range, so this catches a loader that goes one too far.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).toothMeasurements.count(108), 0u);

    // PAR byte 11 = 70: input 7 = 1, input 9 = 6.
    Measurements::PARIndexAnalyse* par = nullptr;
    for (Measurements::Analyse* analyse : Mivo::Measurements::ItemsOf(scene).analyses)
        if (!par)
            par = dynamic_cast<Measurements::PARIndexAnalyse*>(analyse);
    ASSERT_NE(par, nullptr);
    // Inputs count from 1 and values from 0, so input 7 is values[6] and input 9 is values[8].
    EXPECT_EQ(par->values[6], 1);
    EXPECT_EQ(par->values[8], 6);
    EXPECT_EQ(par->values[0], 6);

    // 32 brackets, motion appliances on the first molars; step 16 gives bracket 3 the points
    // of tooth measurement 3, bracket 31 keeps those of its record.
    EXPECT_EQ(Brackets::ItemsOf(scene).brackets.size(), 32u);
    ASSERT_EQ(Brackets::ItemsOf(scene).motions.size(), 4u);
    // The keys are 8 apart, one in each run of eight among the 32 bracket numbers 0 to 31: 5, 13,
    // 21 and 29.
    for (int tooth : {5, 13, 21, 29})
        EXPECT_EQ(Brackets::ItemsOf(scene).motions.count(tooth), 1u) << tooth;
    EXPECT_TRUE(Near(Brackets::ItemsOf(scene).brackets.at(3)->GetToothPoint(0), -1.0f, 3.0f, 0.0f));
    // Only z is compared, the coordinate that the turn leaves as it is.
    EXPECT_NEAR(Brackets::ItemsOf(scene).brackets.at(31)->GetToothPoint(0).z, 1.0f, 1e-5f);
    EXPECT_TRUE(Brackets::ItemsOf(scene).brackets.at(0)->GetSettings().IsAxisLineReversed());
    EXPECT_FALSE(Brackets::ItemsOf(scene).brackets.at(1)->GetSettings().IsAxisLineReversed());
    EXPECT_TRUE(Brackets::ItemsOf(scene).brackets.at(3)->GetSettings().AreMidPointsBuilt());

    // Free measurements in file order; the overbite's points 1 and 2 are the foot on the
    // plane z = 0, point 3 the file's point, all turned.
    ASSERT_GE(Mivo::Measurements::ItemsOf(scene).measurements.size(), 5u);
    auto* p2p = dynamic_cast<Measurements::PointToPointMeasurement*>(
        Mivo::Measurements::ItemsOf(scene).measurements[0]);
    ASSERT_NE(p2p, nullptr);
    EXPECT_EQ(p2p->data.kind, 1);
    EXPECT_EQ(p2p->name, L"P2P");
    EXPECT_TRUE(Near(p2p->data.points[0].point, -2.0f, 1.0f, 3.0f));
    EXPECT_EQ(p2p->data.points[1].typeCode, 0x11F00);
    auto* overbite =
        dynamic_cast<Measurements::OverbiteMeasurement*>(Mivo::Measurements::ItemsOf(scene).measurements[3]);
    ASSERT_NE(overbite, nullptr);
    // With the file's point at (-4, 3, 2) after turning, its foot on z = 0 is (-4, 3, 0), which
    // leaves an overbite height of 2.
    EXPECT_TRUE(Near(overbite->data.points[0].point, -4.0f, 3.0f, 0.0f));
    EXPECT_TRUE(Near(overbite->data.points[1].point, -4.0f, 3.0f, 0.0f));
    EXPECT_TRUE(Near(overbite->data.points[2].point, -4.0f, 3.0f, 2.0f));

    // Arches, Fiorelli arch, symmetry, guide lines.
    ASSERT_NE(scene.archMaxilla, nullptr);
    EXPECT_TRUE(Near(scene.archMaxilla->GetScale(), 20.0f, 10.0f, 30.0f));
    ASSERT_EQ(Mivo::Arches::ItemsOf(scene).fiorelliArch.m_vUpperCurve.size(), 2u);
    EXPECT_TRUE(Near(Mivo::Arches::ItemsOf(scene).fiorelliArch.m_vUpperCurve[0], -2.0f, -1.0f, 3.0f));
    EXPECT_EQ(Mivo::Arches::ItemsOf(scene).fiorelliArch.m_vToothPoints[0].size(), 1u);
    EXPECT_EQ(Mivo::Arches::ItemsOf(scene).fiorelliArch.m_vToothPoints[3].size(), 1u);
    ASSERT_NE(Mivo::Measurements::ItemsOf(scene).measurementRecord, nullptr);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurementRecord->axisPoints.size(), 2u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurementRecord->upperPoints.size(), 2u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurementRecord->lowerPoints.size(), 1u);
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).guideLines.size(), 1u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).guideLines[0]->name, L"Guide A");

    // Picture, attached file, texts, the values the study keeps beside the scene.
    ASSERT_EQ(scene.internalImages.size(), 1u);
    ASSERT_NE(scene.internalImages[0]->GetImage(), nullptr);
    EXPECT_EQ(scene.internalImages[0]->GetImage()->width(), 4);
    ASSERT_EQ(scene.attachedFiles.size(), 1u);
    // The bytes 0x00 and 0xFF show that the content is kept as binary data: text handling could
    // end at the zero or convert the other.
    EXPECT_EQ(scene.attachedFiles[0]->buffer, (std::vector<uint8_t>{0x00, 0xFF, 0x41, 0x42}));
    EXPECT_EQ(scene.notes, L"Tekst \u0142uku");
    EXPECT_EQ(scene.comment, L"Comment");
    const Studies::SceneFileState& state = study->GetSceneFileState(shared);
    EXPECT_EQ(state.ipa, 17u);
    EXPECT_EQ(scene.modificationCounter, 41u);
    // The grid chunk shows the XY plane of the scene's grid (the settings' default shows none).
    ASSERT_NE(scene.Placement().GetGridSettings(), nullptr);
    EXPECT_TRUE(scene.Placement().GetGridSettings()->IsGridXYVisible());
    EXPECT_FALSE(scene.Placement().GetGridSettings()->IsGridYZVisible());

    // The signature matched: the scene's signature is the digest of the loaded scene.
    Math::MD5 md5;
    // Computed afresh from the scene as it now stands, with turned coordinates and ordered faces.
    // This comparison and IsModelSignatureValid must agree.
    scene.CalculateMD5(md5);
    uint8_t digest[16];
    md5.Final(digest);
    EXPECT_EQ(std::memcmp(digest, scene.modelSignature, 16), 0);
    EXPECT_TRUE(scene.IsModelSignatureValid());
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderModelFile, ::testing::Values("full4", "full3"));

// Kept apart from OlderModelFile because these tests take no parameter and choose their scenarios
// by name.
class OlderModelFileCases : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    HistoryGuard historyGuard;
};

// Separates two outcomes: a signature that does not match is tolerated and only recorded in the
// reader, while a file that ends too early is an error.
TEST_F(OlderModelFileCases, SignatureOfAChangedOrCutFile)
{
    const QString changed = Generate(dir, "changed770");
    const QString full = Generate(dir, "full4");
    if (changed.isEmpty() || full.isEmpty()) {
        SKIP_OR_FAIL("python3 could not write the model file");
    }
    // A changed byte inside a signed chunk still loads; the signature is not set.
    TestUtil::SceneWithParts scene(nullptr);
    Studies::OlderModelFileReader reader(scene);
    ASSERT_TRUE(reader.Load(changed.toStdWString(), nullptr, false));
    EXPECT_FALSE(reader.signatureMatched);
    const uint8_t zero[16] = {};
    EXPECT_EQ(std::memcmp(scene.modelSignature, zero, 16), 0);

    // Cut inside the signed chunk 1000, which the first pass only passes over: the signature
    // pass fails.
    const QByteArray bytes = TestUtil::ReadAll(full);
    // Chunks start after the 4-byte magic, each with a 4-byte id, a 4-byte size and then the data.
    // A chunk with 20 bytes of data at offset 4 puts the next one at 4 + 8 + 20 = 32. The fields
    // are copied with memcpy because they need not be aligned.
    int at = 4;
    while (at + 8 <= bytes.size()) {
        uint32_t id = 0, size = 0;
        std::memcpy(&id, bytes.constData() + at, 4);
        std::memcpy(&size, bytes.constData() + at + 4, 4);
        if (id == 1000)
            break;
        at += 8 + static_cast<int>(size);
    }
    // Also fails when chunk 1000 was not found, since the loop then ends with fewer than 8 bytes
    // left.
    ASSERT_LT(at + 8, bytes.size());
    const QString cut = dir.filePath("cut.mvd");
    // Keeps the chunk's header and 20 bytes of its data, while the size field still announces the
    // full length. This cuts inside the chunk only as long as it holds more than 20 bytes.
    ASSERT_TRUE(TestUtil::WriteAll(cut, bytes.left(at + 8 + 20)));
    TestUtil::SceneWithParts other(nullptr);
    Studies::OlderModelFileReader second(other);
    EXPECT_FALSE(second.Load(cut.toStdWString(), nullptr, false));
}

// The failing files are loaded into the scene that the version-1 file has filled, so its two
// objects show whether a failed load touched it.
TEST_F(OlderModelFileCases, VersionOneEmptyAndForeignFiles)
{
    const QString v1 = Generate(dir, "v1");
    if (v1.isEmpty()) {
        SKIP_OR_FAIL("python3 could not write the model file");
    }
    TestUtil::SceneWithParts scene(nullptr);
    Studies::OlderModelFileReader reader(scene);
    std::vector<std::string> log;
    bool ok = false;
    log = CapturedLog([&]() { ok = reader.Load(v1.toStdWString(), nullptr, false); });
    ASSERT_TRUE(ok);
    ASSERT_EQ(scene.objects.size(), 2u);
    EXPECT_EQ(scene.objects[0]->GetType(), 0);
    EXPECT_EQ(scene.objects[0]->GetName(), L"Maxilla");
    EXPECT_EQ(scene.objects[1]->GetType(), 0x10000);
    EXPECT_EQ(scene.objects[1]->GetName(), L"Mandible");
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).measurements.empty());
    // 5 is the stage that the full files set; this file must not lead to it.
    EXPECT_NE(scene.GetParameters().segmentationStage, 5);
    EXPECT_FALSE(Logged(log, "Skipped chunk"));

    // A 0-byte file and a wrong magic fail without clearing the scene.
    const QString empty = dir.filePath("empty.mvd");
    const QString foreign = dir.filePath("foreign.mvd");
    ASSERT_TRUE(TestUtil::WriteAll(empty, QByteArray()));
    // The space after \x02 is needed: a hexadecimal escape takes in every hex digit that follows,
    // so the "a" of "and" would become part of it. The file is longer than the magic, so its
    // length alone is no reason to reject it.
    ASSERT_TRUE(TestUtil::WriteAll(foreign, QByteArray("MVD\x02 and more bytes", 18)));
    for (const QString& path : {empty, foreign}) {
        // A new reader for each file, but the same scene, so nothing carries over from the reader
        // before.
        Studies::OlderModelFileReader again(scene);
        EXPECT_FALSE(again.Load(path.toStdWString(), nullptr, false));
        EXPECT_EQ(scene.objects.size(), 2u);
    }
}

// Loading must be all or nothing. The damaged scenarios must all fail, while a prefix may still be
// loadable and is therefore tried on a scratch scene first.
TEST_F(OlderModelFileCases, DamagedFilesLeaveTheOpenStudyAsItWas)
{
    const QString full = Generate(dir, "full4");
    if (full.isEmpty()) {
        SKIP_OR_FAIL("python3 could not write the model file");
    }
    const char* scenarios[] = {
        "face_index",   "raw_small",   "packed_past_end",         "v12_overflow",
        "contour_face", "second_mesh", "points_without_brackets", "contour_before_mesh"};
    std::vector<QString> bad;
    for (const char* scenario : scenarios) {
        bad.push_back(Generate(dir, scenario));
        // Here an empty path is a plain failure: the full file exists, so the shared generator run
        // has succeeded.
        ASSERT_FALSE(bad.back().isEmpty()) << scenario;
    }
    // Every 97th prefix of the full file: those that fail must fail cleanly.
    const QByteArray bytes = TestUtil::ReadAll(full);
    std::vector<QString> prefixes;
    // Starts with the empty file and never reaches the whole one. A file of 1000 bytes would give
    // 11 prefixes, with lengths 0, 97 and so on up to 970.
    for (int length = 0; length < bytes.size(); length += 97) {
        prefixes.push_back(dir.filePath(QString("prefix%1.mvd").arg(length)));
        ASSERT_TRUE(TestUtil::WriteAll(prefixes.back(), bytes.left(length)));
    }

    Study study(true);
    Geometry::Geometry* open = study.GetGeometry(-1);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->AddGeometryObject(0, L"Kept"), nullptr);
    // Compares the scene's address as well as its content, so a scene replaced by an equal one
    // also fails. The ASSERT guards objects[0] and leaves only this lambda; the loops go on with
    // the next file.
    const auto unchanged = [&](const QString& path) {
        EXPECT_EQ(study.GetGeometryCount(), 1) << path.toStdString();
        EXPECT_EQ(study.GetGeometry(-1), open) << path.toStdString();
        ASSERT_EQ(open->objects.size(), 1u) << path.toStdString();
        EXPECT_EQ(open->objects[0]->GetName(), L"Kept");
    };
    for (const QString& path : bad) {
        // Both request kinds must refuse the file. Kind and path are set again before each Load,
        // so no attempt relies on what the last one left behind.
        for (int kind : {2, 3}) {
            study.requestKind = kind;
            study.requestPath = path.toStdWString();
            EXPECT_FALSE(study.Load(nullptr, false, false)) << path.toStdString() << " kind " << kind;
            unchanged(path);
        }
    }
    int failed = 0;
    for (const QString& path : prefixes) {
        TestUtil::SceneWithParts scene(nullptr);
        Studies::OlderModelFileReader reader(scene);
        // Only prefixes that the reader rejects go on to the study; one that loads would change
        // the open scene and spoil the checks for those after it.
        if (!reader.Load(path.toStdWString(), nullptr, false)) {
            ++failed;
            study.requestKind = 3;
            study.requestPath = path.toStdWString();
            EXPECT_FALSE(study.Load(nullptr, false, false)) << path.toStdString();
            unchanged(path);
        }
    }
    // Keeps the loop from passing without having tested much: of 11 prefixes at least 6 must fail,
    // as 11 / 2 is 5.
    EXPECT_GT(failed, static_cast<int>(prefixes.size()) / 2);
}

TEST_F(OlderModelFileCases, ReplacingTheModelsOfTheCurrentSet)
{
    const QString full = Generate(dir, "full4");
    if (full.isEmpty()) {
        SKIP_OR_FAIL("python3 could not write the model file");
    }
    // Declared before the guard because locals are destroyed in reverse order: the history is
    // cleared while the study still exists.
    Study study(true);
    // The history's commands hold this study's objects: it is cleared before the study goes.
    HistoryGuard clearedBeforeTheStudy;
    Geometry::Geometry* scene = study.GetGeometry(-1);
    ASSERT_NE(scene->AddGeometryObject(0, L"Old upper"), nullptr);
    ASSERT_NE(scene->AddGeometryObject(0x10000, L"Old lower"), nullptr);
    // This code belongs to neither jaw, so the object must outlast the replacement, unlike the two
    // before it.
    ASSERT_NE(scene->AddGeometryObject(0x20001, L"Compared"), nullptr);
    History::HistoryManager& history = History::HistoryManager::Instance();
    const int undoBefore = history.GetUndoCount();

    study.SetOldModelFile(full.toStdWString(), nullptr);
    ASSERT_TRUE(study.Load(nullptr, false, false));
    EXPECT_EQ(study.olderModelLoaded, 1);
    EXPECT_TRUE(study.IsModified());
    // The scene object itself must stay, with only its content exchanged, as pointers to it are
    // still in use.
    ASSERT_EQ(study.GetGeometry(-1), scene);
    // Five objects from the file plus the compared one, which moves behind them to index 5.
    ASSERT_EQ(scene->objects.size(), 6u);
    EXPECT_EQ(scene->objects[0]->GetType(), 0);
    EXPECT_EQ(scene->objects[4]->GetType(), 0x11F00);
    EXPECT_EQ(scene->objects[5]->GetName(), L"Compared");
    // The new objects must name this scene as their owner, not one they were read into.
    for (const Geometry::GeometryObject* object : scene->objects)
        EXPECT_EQ(object->GetGeometry(), scene);
    // Only the models: the file's brackets and measurements stay out of this model set.
    EXPECT_TRUE(Brackets::ItemsOf(scene).brackets.empty());
    // The whole exchange is one undo step, so a single Undo brings back both old jaws.
    EXPECT_EQ(history.GetUndoCount(), undoBefore + 1);

    history.Undo();
    ASSERT_EQ(scene->objects.size(), 3u);
    std::vector<std::wstring> names;
    for (const Geometry::GeometryObject* object : scene->objects)
        names.push_back(object->GetName());
    // The order is compared too: undoing must also put the compared object back behind the old
    // jaws.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Old upper", L"Old lower", L"Compared"}));
}

TEST_F(OlderModelFileCases, SavedAsStudyFileAndReopenedIdentically)
{
    const QString full = Generate(dir, "full4");
    if (full.isEmpty()) {
        SKIP_OR_FAIL("python3 could not write the model file");
    }
    bool ok = false;
    std::unique_ptr<Study> study = OpenModel(full, &ok);
    ASSERT_TRUE(ok);
    std::unique_ptr<Study> reloaded;
    const std::string difference = RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded);
    // The result describes the first difference found, so an empty text means that both saves
    // agree.
    EXPECT_EQ(difference, "");
    ASSERT_TRUE(reloaded);
    ASSERT_EQ(reloaded->GetGeometryCount(), study->GetGeometryCount());
    for (int g = 0; g < study->GetGeometryCount(); ++g) {
        const Geometry::Geometry& a = *study->GetGeometry(g);
        const Geometry::Geometry& b = *reloaded->GetGeometry(g);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(a.objects.size(), b.objects.size()) << g;
        for (size_t i = 0; i < a.objects.size(); ++i) {
            EXPECT_EQ(a.objects[i]->GetType(), b.objects[i]->GetType());
            EXPECT_EQ(a.objects[i]->GetName(), b.objects[i]->GetName());
            EXPECT_EQ(a.objects[i]->GetFaceCount(), b.objects[i]->GetFaceCount());
        }
        // From here on mostly counts are compared; the content is covered by the comparison of the
        // two saves above.
        EXPECT_EQ(Mivo::Measurements::ItemsOf(a).measurements.size(),
                  Mivo::Measurements::ItemsOf(b).measurements.size())
            << g;
        EXPECT_EQ(Mivo::Measurements::ItemsOf(a).toothMeasurements.size(),
                  Mivo::Measurements::ItemsOf(b).toothMeasurements.size())
            << g;
        EXPECT_EQ(Brackets::ItemsOf(a).brackets.size(), Brackets::ItemsOf(b).brackets.size()) << g;
        EXPECT_EQ(Brackets::ItemsOf(a).motions.size(), Brackets::ItemsOf(b).motions.size()) << g;
        EXPECT_EQ(a.toothContours.size(), b.toothContours.size()) << g;
        EXPECT_EQ(a.regionNotes.size(), b.regionNotes.size()) << g;
        EXPECT_EQ(a.internalImages.size(), b.internalImages.size()) << g;
        EXPECT_EQ(a.attachedFiles.size(), b.attachedFiles.size()) << g;
        EXPECT_EQ(Mivo::Measurements::ItemsOf(a).guideLines.size(),
                  Mivo::Measurements::ItemsOf(b).guideLines.size())
            << g;
        // The signature made while opening the older file must pass through the study file byte
        // for byte.
        EXPECT_EQ(std::memcmp(a.modelSignature, b.modelSignature, 16), 0) << g;
    }
}
