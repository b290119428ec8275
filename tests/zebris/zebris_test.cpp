// The jaw-motion reader against an independent reader (tests/zebris/zebris_reader.py,
// numpy) on files generated from a known hinge motion, its failures, and the scene's
// import with its undo step.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/scenearticulator.h"
#include "history/historymanager.h"
#include "jawmotiongenerator.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "zebris/zebris.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

using Mivo::Zebris::Zebris;
using Mivo::Zebris::ZebrisFrame;
using namespace JawMotionTest;

namespace {

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(TestUtil::WriteAll(path, bytes));
    return path;
}

// Load on a worker with a deadline: a reader that hangs fails the test instead of the run.
bool LoadWithin5s(Zebris& recording, const QString& path)
{
    std::packaged_task<bool()> task([&recording, path]() { return recording.Load(path.toStdWString()); });
    std::future<bool> result = task.get_future();
    std::thread worker(std::move(task));
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the reader hangs on " << path.toStdString();
        std::_Exit(1);
    }
    worker.join();
    return result.get();
}

// The independent reader's answer, or an empty object when python3 with numpy is missing.
QJsonObject PythonRead(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {TestUtil::DataPath(QStringLiteral("../zebris/zebris_reader.py")), path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

bool PythonAvailable()
{
    return QProcess::execute(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-c"), QStringLiteral("import numpy")}) == 0;
}

double Distance(const Mivo::Math::Point& a, const Mivo::Math::Point& b)
{
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void ExpectPoint(const Mivo::Math::Point& p, const QJsonValue& expected, const std::string& what)
{
    const QJsonArray e = expected.toArray();
    ASSERT_EQ(e.size(), 3) << what;
    EXPECT_NEAR(p.x, e[0].toDouble(), 2e-3) << what;
    EXPECT_NEAR(p.y, e[1].toDouble(), 2e-3) << what;
    EXPECT_NEAR(p.z, e[2].toDouble(), 2e-3) << what;
}

void ExpectSameAsPython(const Zebris& recording, const QJsonObject& python, const std::string& name)
{
    ASSERT_TRUE(python.value(QStringLiteral("ok")).toBool()) << name;
    const QJsonArray headers = python.value(QStringLiteral("headers")).toArray();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(QString::fromStdWString(recording.headers[i]), headers[i].toString())
            << name << " header " << i;
    const QJsonArray reference = python.value(QStringLiteral("reference")).toArray();
    for (int i = 0; i < Zebris::kReferencePoints; ++i)
        ExpectPoint(recording.referencePoints[i], reference[i], name + " reference " + std::to_string(i));
    const QJsonArray records = python.value(QStringLiteral("records")).toArray();
    ASSERT_EQ(recording.records.size(), size_t(records.size())) << name;
    for (size_t r = 0; r < recording.records.size(); ++r) {
        const QJsonArray frames = records[int(r)].toArray();
        ASSERT_EQ(recording.records[r].size(), size_t(frames.size())) << name << " record " << r;
        for (size_t f = 0; f < recording.records[r].size(); ++f) {
            const ZebrisFrame& frame = recording.records[r][f];
            const QJsonObject expected = frames[int(f)].toObject();
            const std::string where = name + " record " + std::to_string(r) + " frame " + std::to_string(f);
            EXPECT_EQ(frame.index, expected.value(QStringLiteral("index")).toInt()) << where;
            const QJsonArray points = expected.value(QStringLiteral("points")).toArray();
            for (int k = 0; k < 8; ++k)
                ExpectPoint(frame.points[k], points[k], where + " P" + std::to_string(k + 1));
            const QJsonArray values = expected.value(QStringLiteral("values")).toArray();
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(frame.values[k], values[k].toDouble(), 1e-4) << where << " S" << k + 1;
        }
    }
}

} // namespace

// Files of the generator, read by both readers; the table holds what each case shows.
TEST(ZebrisReader, AgreesWithTheIndependentReaderOnGeneratedRecordings)
{
    if (!PythonAvailable()) {
        SKIP_OR_FAIL("/usr/bin/python3 with numpy is missing");
    }
    struct Case
    {
        const char* name;
        Options options;
        std::vector<size_t> recordSizes;
    };
    std::vector<Case> cases;
    {
        Options o;
        o.indices = {"0", "5", "6", "0", "1"};
        cases.push_back({"records of three and two frames", o, {3, 2}});
    }
    {
        Options o;
        o.indices = {"0", "1", "2", "3", "4"};
        o.nans = {{1, 1}, {2, 12}, {3, 0}};
        // Row 1 vanishes, row 2 has 0 in column 12, row 3 repeats index 2.
        cases.push_back({"NaN in columns 1, 12 and 0", o, {4}});
    }
    {
        Options o;
        o.indices = {"0", "1", "2", "3"};
        o.cutTokens = 5;
        cases.push_back({"a last row cut short", o, {3}});
    }
    {
        Options o;
        o.indices = {"0", "1", "0", "1"};
        o.crlf = true;
        cases.push_back({"CRLF line ends", o, {2, 2}});
    }
    {
        Options o;
        o.header = false;
        o.indices = {"0", "1", "2"};
        cases.push_back({"no header", o, {3}});
    }
    {
        Options o;
        o.indices = {"3", "4", "0"};
        cases.push_back({"a first row of index 3", o, {2, 1}});
    }

    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = Write(dir, QStringLiteral("recording.txt"), MakeRecording(c.options));
        Zebris recording;
        ASSERT_TRUE(LoadWithin5s(recording, path)) << c.name;
        std::vector<size_t> sizes;
        for (const auto& record : recording.records)
            sizes.push_back(record.size());
        EXPECT_EQ(sizes, c.recordSizes) << c.name;
        ExpectSameAsPython(recording, PythonRead(path), c.name);
    }
}

TEST(ZebrisReader, HeaderSectionsAndRowColumns)
{
    QTemporaryDir dir;
    Options o;
    o.indices = {"0", "1", "2", "3", "4"};
    o.nans = {{1, 1}, {2, 12}, {3, 0}};
    const QString path = Write(dir, QStringLiteral("r.txt"), MakeRecording(o));
    Zebris read;
    ASSERT_TRUE(read.Read(path.toStdWString()));

    // Texts joined without spaces; the creation text after its skipped label.
    const wchar_t* texts[8] = {L"MusterHans", L"m", L"01.02.1980",  L"A-12",
                               L"5550199",    L"7", L"JMAAnalyzer", L"2026-12-0110:00"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(read.headers[i], texts[i]) << i;
    // The first Static section stands; the second Left section replaces the first.
    const struct
    {
        int slot;
        float x, y, z;
    } points[] = {{2, 1.5f, 2.0f, 3.0f}, {1, 60.0f, -5.0f, 11.0f},     {0, -58.0f, -4.0f, 9.5f},
                  {5, 0.0f, 2.5f, 0.0f}, {11, -21.5f, 60.25f, -18.0f}, {12, 22.75f, 61.0f, -17.5f}};
    for (const auto& p : points) {
        EXPECT_FLOAT_EQ(read.referencePoints[p.slot].x, p.x) << p.slot;
        EXPECT_FLOAT_EQ(read.referencePoints[p.slot].y, p.y) << p.slot;
        EXPECT_FLOAT_EQ(read.referencePoints[p.slot].z, p.z) << p.slot;
    }
    EXPECT_TRUE(read.staticPointFlag);
    // Calibration order C1, C2, C3, C7, C8 in slots 6-10, C4, C5, C6 in 13-15.
    const std::vector<P3> c = Calibration();
    const int calibrationSlots[8] = {6, 7, 8, 13, 14, 15, 9, 10};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(read.referencePoints[calibrationSlots[i]].x, c[size_t(i)].x, 1e-4) << i;

    ASSERT_EQ(read.records.size(), 1u);
    const std::vector<ZebrisFrame>& frames = read.records[0];
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].index, 0);
    EXPECT_EQ(frames[1].index, 2);
    EXPECT_EQ(frames[2].index, 2); // "NaN" index repeats the one before
    EXPECT_EQ(frames[3].index, 4);
    // Column 12 is z of C4, which the frame keeps as P6.
    EXPECT_EQ(frames[1].points[5].z, 0.0f);
    // Frame order C1, C2, C3, C7, C8, C4, C5, C6 and S1-S3 from columns 25-27.
    const P3 c7 = Rotate(c[6], c[0], c[1], HingeAngle(4));
    EXPECT_NEAR(frames[3].points[3].x, c7.x, 1e-3);
    EXPECT_NEAR(frames[3].values[0], 2.0, 1e-6);
    EXPECT_NEAR(frames[3].values[1], -1.25, 1e-6);
    EXPECT_NEAR(frames[3].values[2], 4.0, 1e-6);
}

// The frame keeps the shape: Right is T(C1), every frame is a rigid copy of the calibration
// points, and the device's points keep their values.
TEST(ZebrisReader, TheRecordingFrameIsRigid)
{
    QTemporaryDir dir;
    Options o;
    o.indices.clear();
    for (int i = 0; i < 40; ++i)
        o.indices.push_back(std::to_string(i % 20));
    const QString path = Write(dir, QStringLiteral("r.txt"), MakeRecording(o));
    Zebris raw;
    ASSERT_TRUE(raw.Read(path.toStdWString()));
    Zebris recording;
    ASSERT_TRUE(recording.Load(path.toStdWString()));
    ASSERT_EQ(recording.records.size(), 2u);

    const Mivo::Math::Point* ref = recording.referencePoints;
    const Mivo::Math::Point* c = raw.referencePoints;
    // Right, Left, Static are T(C1), T(C2), T(C3): distances kept.
    EXPECT_NEAR(Distance(ref[1], ref[0]), Distance(c[6], c[7]), 1e-3);
    EXPECT_NEAR(Distance(ref[1], ref[2]), Distance(c[6], c[8]), 1e-3);
    EXPECT_NEAR(Distance(ref[0], ref[2]), Distance(c[7], c[8]), 1e-3);
    // T(C1) and the first frame's P1 agree (the first sample has hinge angle 0).
    EXPECT_NEAR(Distance(ref[1], recording.records[0][0].points[0]), 0.0, 1e-3);
    // Device points kept: infraorbital, C1 ... C8, teeth 17 and 27.
    for (int i = 5; i < Zebris::kReferencePoints; ++i)
        EXPECT_EQ(Distance(ref[i], c[i]), 0.0) << i;

    // The calibration points of the frames in frame order.
    const int order[8] = {6, 7, 8, 9, 10, 13, 14, 15};
    for (const auto& record : recording.records)
        for (const ZebrisFrame& frame : record)
            for (int a = 0; a < 8; ++a)
                for (int b = a + 1; b < 8; ++b)
                    EXPECT_NEAR(Distance(frame.points[a], frame.points[b]),
                                Distance(c[order[a]], c[order[b]]), 2e-3)
                        << frame.index << " " << a << "-" << b;
    // Indices and S1-S3 are not transformed.
    for (size_t r = 0; r < recording.records.size(); ++r)
        for (size_t f = 0; f < recording.records[r].size(); ++f) {
            EXPECT_EQ(recording.records[r][f].index, raw.records[r][f].index);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(recording.records[r][f].values[k], raw.records[r][f].values[k]);
        }
}

// Broken files: a clean false, in time, for every place a header can end.
TEST(ZebrisReader, BrokenFilesFailCleanly)
{
    QTemporaryDir dir;
    const std::vector<std::string> header = HeaderTokens(Calibration());
    // Cut after every token of the header, calibration line included.
    for (size_t n = 1; n < header.size(); ++n) {
        std::string text;
        for (size_t i = 0; i < n; ++i)
            text += header[i] + (i % 5 == 4 ? "\n" : " ");
        const QString path = Write(dir, QStringLiteral("cut.txt"), QByteArray::fromStdString(text));
        Zebris recording;
        EXPECT_FALSE(LoadWithin5s(recording, path)) << "header cut after " << n << " tokens";
    }

    std::vector<P3> collinear = Calibration();
    collinear[2] = {collinear[0].x * 0.25 + collinear[1].x * 0.75,
                    collinear[0].y * 0.25 + collinear[1].y * 0.75,
                    collinear[0].z * 0.25 + collinear[1].z * 0.75};
    std::vector<P3> coinciding = Calibration();
    coinciding[1] = coinciding[0];
    coinciding[2] = coinciding[0];
    Options onLine;
    onLine.calibration = collinear;
    Options onePoint;
    onePoint.calibration = coinciding;
    // The header with one token replaced, followed by two rows.
    const auto withToken = [&header](size_t at, const std::string& token) {
        std::vector<std::string> tokens = header;
        tokens[at] = token;
        for (int row = 0; row < 2; ++row)
            for (const std::string& t : RowTokens(Calibration(), row, std::to_string(row)))
                tokens.push_back(t);
        std::string text;
        for (const std::string& t : tokens)
            text += t + " ";
        return QByteArray::fromStdString(text);
    };
    const size_t staticY = size_t(std::find(header.begin(), header.end(), "Static") - header.begin()) + 5;
    ASSERT_EQ(header[staticY - 1], "Y");
    const size_t calibration = size_t(std::find(header.begin(), header.end(), "Calibr") - header.begin()) + 1;
    const QByteArray badNumber = withToken(staticY, "abc");
    const QByteArray badCalibration = withToken(calibration + 4, "x1");
    const struct
    {
        const char* name;
        QByteArray bytes;
    } failures[] = {{"empty file", QByteArray()},
                    {"white space only", QByteArray(" \r\n\t \n")},
                    {"calibration points on a line", MakeRecording(onLine)},
                    {"calibration points coinciding", MakeRecording(onePoint)},
                    {"a point section number that is no number", badNumber},
                    {"a calibration number that is no number", badCalibration},
                    {"header only up to Person", QByteArray("Person Anna Sex f Born")},
                    {"no header and no row index first", QByteArray("QEL study 0 1 2 3")},
                    {"a binary file", QByteArray::fromHex("7f0102000000") + QByteArray(" 0 1 2 3")}};
    for (const auto& failure : failures) {
        const QString path = Write(dir, QStringLiteral("bad.txt"), failure.bytes);
        Zebris recording;
        EXPECT_FALSE(LoadWithin5s(recording, path)) << failure.name;
    }
    Zebris missing;
    EXPECT_FALSE(missing.Load(dir.filePath(QStringLiteral("missing.txt")).toStdWString()));

    // Garbage bytes and text without any keyword end as rows or as a failure, never a hang.
    QByteArray garbage;
    uint32_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        garbage.append(char(state >> 24));
    }
    for (const QByteArray& bytes : {garbage, QByteArray("Person") + garbage, QByteArray(4000, 'x')}) {
        const QString path = Write(dir, QStringLiteral("garbage.txt"), bytes);
        Zebris recording;
        LoadWithin5s(recording, path);
    }
}

// A file without a header keeps the degenerate frame of zero calibration points: every
// point ends at the origin, and the read still succeeds.
TEST(ZebrisReader, FileWithoutHeaderKeepsTheZeroFrame)
{
    QTemporaryDir dir;
    Options o;
    o.header = false;
    const QString path = Write(dir, QStringLiteral("r.txt"), MakeRecording(o));
    Zebris recording;
    ASSERT_TRUE(recording.Load(path.toStdWString()));
    ASSERT_EQ(recording.records.size(), 1u);
    for (const ZebrisFrame& frame : recording.records[0])
        for (const auto& point : frame.points)
            EXPECT_EQ(Distance(point, Mivo::Math::Point(0.0f, 0.0f, 0.0f)), 0.0);
    for (const auto& point : recording.referencePoints)
        EXPECT_EQ(Distance(point, Mivo::Math::Point(0.0f, 0.0f, 0.0f)), 0.0);
}

// The scene's import: the new recording with record and frame 0 in one undo step that
// gives back the previous one; a failed read changes neither the scene nor the history.
TEST(ZebrisImport, OneUndoStepAndNothingOnFailure)
{
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    history.Clear();
    QTemporaryDir dir;
    Options first;
    first.indices = {"0", "1", "0"};
    Options second;
    second.indices = {"0", "1", "2"};
    const QString a = Write(dir, QStringLiteral("a.txt"), MakeRecording(first));
    const QString b = Write(dir, QStringLiteral("b.txt"), MakeRecording(second));
    const QString bad = Write(dir, QStringLiteral("bad.txt"), QByteArray("Person x Sex"));

    TestUtil::SceneWithParts scene(nullptr);
    ASSERT_TRUE(scene.Articulator().ImportZebrisFile(a.toStdWString()));
    const Zebris* firstRecording = scene.Articulator().GetZebrisData();
    ASSERT_NE(firstRecording, nullptr);
    EXPECT_EQ(firstRecording->records.size(), 2u);
    scene.Articulator().SetZebrisRecordIndex(1, false);
    scene.Articulator().SetZebrisFrameIndex(0, false);

    ASSERT_TRUE(scene.Articulator().ImportZebrisFile(b.toStdWString()));
    ASSERT_NE(scene.Articulator().GetZebrisData(), firstRecording);
    EXPECT_EQ(scene.Articulator().GetZebrisData()->records.size(), 1u);
    EXPECT_EQ(scene.Articulator().GetZebrisRecordIndex(), 0);

    EXPECT_FALSE(scene.Articulator().ImportZebrisFile(bad.toStdWString()));
    EXPECT_EQ(scene.Articulator().GetZebrisData()->records.size(), 1u);
    history.Undo();
    EXPECT_EQ(scene.Articulator().GetZebrisData(), firstRecording);
    EXPECT_EQ(scene.Articulator().GetZebrisRecordIndex(), 1);
    history.Redo();
    EXPECT_EQ(scene.Articulator().GetZebrisData()->records.size(), 1u);
    history.Undo();
    history.Undo();
    EXPECT_EQ(scene.Articulator().GetZebrisData(), nullptr);
    EXPECT_FALSE(history.CanUndo());
    history.Clear();
}

// A study whose set-up scene holds an imported recording saves, loads and saves again to
// the same bytes (save history and checksum counter aside), and keeps what the file holds.
TEST(ZebrisStudyFile, SaveLoadSaveKeepsTheRecording)
{
    QTemporaryDir dir;
    Options o;
    o.indices = {"0", "1", "2", "0", "1"};
    const QString path = Write(dir, QStringLiteral("r.txt"), MakeRecording(o));
    std::unique_ptr<Mivo::Studies::Study> study = RoundTrip::MakeBaseStudy();
    Mivo::Geometry::Geometry* scene = study->GetGeometry(1);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->Articulator().ImportZebrisFile(path.toStdWString()));
    const Zebris expected = *scene->Articulator().GetZebrisData();
    Mivo::History::HistoryManager::Instance().Clear();

    std::unique_ptr<Mivo::Studies::Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_NE(reloaded, nullptr);
    const Zebris* recording =
        reloaded->GetGeometry(1) ? reloaded->GetGeometry(1)->Articulator().GetZebrisData() : nullptr;
    ASSERT_NE(recording, nullptr);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(recording->headers[i], expected.headers[i]);
    for (int i : {0, 1, 2, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(Distance(recording->referencePoints[i], expected.referencePoints[i]), 0.0) << i;
    ASSERT_EQ(recording->records.size(), 2u);
    for (size_t r = 0; r < 2; ++r) {
        ASSERT_EQ(recording->records[r].size(), expected.records[r].size());
        for (size_t f = 0; f < expected.records[r].size(); ++f) {
            EXPECT_EQ(recording->records[r][f].index, expected.records[r][f].index);
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(Distance(recording->records[r][f].points[k], expected.records[r][f].points[k]),
                          0.0);
        }
    }
}

// A recording at rest (its current frame is the calibration itself) leaves the lower jaw
// where it is; a frame of the hinge motion moves it.
TEST(ZebrisArticulatorBase, ARecordingAtRestLeavesTheJawInPlace)
{
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    Options o;
    o.indices.clear();
    for (int i = 0; i < 60; ++i)
        o.indices.push_back(std::to_string(i));
    const QString path = Write(dir, QStringLiteral("r.txt"), MakeRecording(o));
    TestUtil::SceneWithParts scene(nullptr);
    Mivo::Geometry::GeometryParameters& p = scene.GetParameters();
    p.rightCondylePoint = Mivo::Math::Point(50.0f, -10.0f, 20.0f);
    p.leftCondylePoint = Mivo::Math::Point(-50.0f, -10.0f, 20.0f);
    p.incisalPoint = Mivo::Math::Point(0.0f, 45.0f, -5.0f);
    // The lower jaw in a group that rides on the articulator base, as an imported jaw does.
    auto* group = new Mivo::Geometry::GeometryGroup(&scene);
    group->SetId(1);
    group->GetParameters().followsBaseMatrix = true;
    scene.groups.push_back(group);
    auto* jaw = new Mivo::Geometry::GeometryObject(&scene, false);
    jaw->SetTypeCode(0x10000);
    jaw->AccessParameters().groupId = 1;
    scene.AppendGeometryObject(jaw);
    ASSERT_EQ(scene.GetRootGeometryGroup(jaw), group);
    const Mivo::Geometry::GeometryObjectIndirectMatrix before(&scene, 1);
    ASSERT_TRUE(scene.Articulator().ImportZebrisFile(path.toStdWString()));
    const Zebris* recording = scene.Articulator().GetZebrisData();
    ASSERT_EQ(Distance(recording->records[0][0].points[0], recording->referencePoints[1]), 0.0);
    ASSERT_EQ(Distance(recording->records[0][0].points[1], recording->referencePoints[0]), 0.0);
    const Mivo::Geometry::GeometryObjectIndirectMatrix after(&scene, 1);
    const Mivo::Math::Point probe(3.0f, 40.0f, -12.0f);
    // A point of the jaw in the world, before the import and at the recording's rest frame.
    const Mivo::Math::Point moved = probe.Transform(after.GetObjectMatrix(jaw));
    const Mivo::Math::Point rest = probe.Transform(before.GetObjectMatrix(jaw));
    EXPECT_NEAR(Distance(moved, rest), 0.0, 1e-3)
        << "moved to " << moved.x << " " << moved.y << " " << moved.z;
    Mivo::History::HistoryManager::Instance().Clear();
}
