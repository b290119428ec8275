// Cutting all 28 teeth of a generated jaw pair imported as File > Import maxilla / mandible
// STL file imports it, through the contour panel's steps as the contour tests drive them:
// six clicks on each crown's outline (the tests' six-click pattern, which cuts every tooth
// at once), Next to the contours ("Conturing..."), accepted, then the cut with its cones
// ("Teeth segmentation..."). Two sizes (faces per jaw, default 200,000 and 1,000,000), each
// in a child process of its own so that its peak memory (VmHWM) is its own. Each size
// prints the cut against importing the same two files in the same run, and the run ends
// with how the cut grows from the small pair to the large one against the growth of the
// faces. VELUNDA_BENCH_GENERATOR=crowded takes the second generator's jaws.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "contours/contourfixtures.h"
#include "contours/importedjawsfixture.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenesegmentation.h"
#include "geometry/vertex.h"
#include "studies/study.h"
#include "support/binarystl.h"
#include "utils/log.h"

namespace {

using ImportedJawsTest::Crown;
using ImportedJawsTest::GeneratedJaws;
using ImportedJawsTest::PickPattern;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;
using Mivo::Studies::Study;
namespace Panel = ImportedJawsTest::Panel;
using ImportedJawsTest::ImportBothJaws;
using ImportedJawsTest::PickTargets;
using ImportedJawsTest::ToothObjects;

// Six clicks from the contact with the neighbour round the crown, on its outline; or the
// clicks and their distance outside the outline in VELUNDA_BENCH_PATTERN ("4,0.5").
PickPattern Pattern()
{
    const QStringList items = QString::fromLocal8Bit(qgetenv("VELUNDA_BENCH_PATTERN")).split(',');
    if (items.size() == 2)
        return PickPattern{items[0].toInt(), items[1].toDouble()};
    return PickPattern{6, 0.0};
}

// VELUNDA_BENCH_TEETH="41,42": only these teeth (FDI numbers) are clicked and cut, which
// makes one failing tooth cheap to reproduce. Empty or unset: every tooth.
std::vector<int> TeethToCut()
{
    std::vector<int> teeth;
    for (const QString& item : QString::fromLocal8Bit(qgetenv("VELUNDA_BENCH_TEETH")).split(',', Qt::SkipEmptyParts))
        teeth.push_back(item.trimmed().toInt());
    return teeth;
}

// Peak resident memory of this process so far, in MiB.
double PeakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1.0;
}

double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The crowns of one generated jaw, moved into the frame the import gave the jaw: the box of
// the file's corners, mirrored in x, against the box of the stored jaw gives the shift.
bool ReadCrowns(const QString& stl, const QString& json, const GeometryObject& jaw, bool lower,
                std::vector<Crown>& crowns)
{
    QFile file(stl);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    uint32_t count = 0;
    if (!TestUtil::StlFaceCount(data, count) || uint64_t(data.size()) != TestUtil::StlFileBytes(count))
        return false;
    double low[3] = {1e30, 1e30, 1e30}, stored[3] = {1e30, 1e30, 1e30};
    for (uint32_t i = 0; i < count; ++i) {
        float f[12];
        TestUtil::StlFace(data, i, f);
        for (int k = 0; k < 3; ++k) {
            low[0] = std::min(low[0], -double(f[3 + 3 * k]));
            low[1] = std::min(low[1], double(f[4 + 3 * k]));
            low[2] = std::min(low[2], double(f[5 + 3 * k]));
        }
    }
    for (uint32_t v = 0; v < jaw.GetVertexCount(); ++v) {
        const Point& p = jaw.GetVertices()[v].position;
        stored[0] = std::min(stored[0], double(p.x));
        stored[1] = std::min(stored[1], double(p.y));
        stored[2] = std::min(stored[2], double(p.z));
    }
    const double shift[3] = {stored[0] - low[0], stored[1] - low[1], stored[2] - low[2]};
    const auto imported = [&shift](const QJsonValue& value) {
        const QJsonArray a = value.toArray();
        return Point(float(-a[0].toDouble() + shift[0]), float(a[1].toDouble() + shift[1]),
                     float(a[2].toDouble() + shift[2]));
    };
    QFile record(json);
    if (!record.open(QIODevice::ReadOnly))
        return false;
    for (const QJsonValue& value : QJsonDocument::fromJson(record.readAll()).object().value("crowns").toArray()) {
        const QJsonObject entry = value.toObject();
        Crown crown;
        crown.fdi = entry.value("fdi").toInt();
        crown.tooth = ContourTest::ToothIndexOfFdi(crown.fdi);
        crown.lower = lower;
        for (const QJsonValue& p : entry.value("outline").toArray())
            crown.outline.push_back(imported(p));
        crown.centre = imported(entry.value("centre"));
        crown.occlusal = entry.value("occlusal").toInt();
        if (crown.outline.size() < 8 || (crown.occlusal != 1 && crown.occlusal != -1))
            return false;
        crowns.push_back(crown);
    }
    return !crowns.empty();
}

// VELUNDA_BENCH_DUMP=folder: each contour's points after the contour step, one
// "x y z face" line each, in contour-<tooth index>.txt.
void DumpContours(const Geometry& g)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("VELUNDA_BENCH_DUMP"));
    if (folder.isEmpty())
        return;
    for (const auto& entry : g.toothContours) {
        if (!entry.second)
            continue;
        QFile file(folder + QStringLiteral("/contour-%1.txt").arg(entry.first));
        if (!file.open(QIODevice::WriteOnly))
            continue;
        for (const Mivo::Math::GeometryObjectPoint& p : entry.second->points)
            file.write(QByteArray::number(double(p.point.x), 'f', 5) + ' ' + QByteArray::number(double(p.point.y), 'f', 5) +
                       ' ' + QByteArray::number(double(p.point.z), 'f', 5) + ' ' + QByteArray::number(p.faceIndex) +
                       '\n');
    }
}

// VELUNDA_BENCH_DIGEST=1: one line per object after the cut, "DIGEST type faces vertices
// hash", the hash (FNV-1a) over every vertex position and face corner as stored, so that two
// builds can be held to the same cut bit for bit.
void PrintDigests(const Geometry& g)
{
    if (qEnvironmentVariableIntValue("VELUNDA_BENCH_DIGEST") != 1)
        return;
    for (const GeometryObject* object : g.GetGeometryObjects()) {
        if (!object)
            continue;
        uint64_t hash = 1469598103934665603ull;
        const auto add = [&hash](const void* data, size_t bytes) {
            const unsigned char* p = static_cast<const unsigned char*>(data);
            for (size_t i = 0; i < bytes; ++i)
                hash = (hash ^ p[i]) * 1099511628211ull;
        };
        for (uint32_t v = 0; v < object->GetVertexCount(); ++v) {
            const Point& p = object->GetVertices()[v].position;
            const float xyz[3] = {p.x, p.y, p.z};
            add(xyz, sizeof xyz);
        }
        for (uint32_t f = 0; f < object->GetFaceCount(); ++f) {
            const auto& face = object->GetFaces()[f];
            const uint32_t corners[3] = {uint32_t(face.a), uint32_t(face.b), uint32_t(face.c)};
            add(corners, sizeof corners);
        }
        std::printf("DIGEST %d %u %u %016llx\n", int(object->GetType()), object->GetFaceCount(),
                    object->GetVertexCount(), static_cast<unsigned long long>(hash));
    }
}

// One size, in this process: prints one result line "faces import contour cut peak ok".
int RunSize(int faces, const QString& script)
{
    QTemporaryDir dir;
    const QString stl = dir.filePath(QStringLiteral("{jaw}.stl"));
    const QString json = dir.filePath(QStringLiteral("{jaw}.json"));
    QProcess generator;
    generator.start(script, {"--jaw", "both", "--triangles", QString::number(faces), "--out", stl, "--crowns-json",
                             json, "--crown-volumes", "--quiet"});
    if (!generator.waitForFinished(600000) || generator.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", script.toLocal8Bit().constData());
        return 1;
    }
    GeneratedJaws files;
    files.upperStl = QString(stl).replace("{jaw}", "upper");
    files.lowerStl = QString(stl).replace("{jaw}", "lower");
    const QString records[2] = {QString(json).replace("{jaw}", "upper"), QString(json).replace("{jaw}", "lower")};
    // The pick pattern looks at the contour tests' own small jaws for neighbouring crowns;
    // they are made here, before anything is measured.
    if (!GeneratedJaws::Instance().ok) {
        std::fprintf(stderr, "the contour tests' jaws could not be made\n");
        return 1;
    }
    // VELUNDA_BENCH_SEED: another seed for the contours' projection fallback (default 7), to
    // see whether a cut holds for other draws, as the program draws from the clock.
    const int seed = qEnvironmentVariableIsSet("VELUNDA_BENCH_SEED") ? qEnvironmentVariableIntValue("VELUNDA_BENCH_SEED") : 7;
    Mivo::Contours::ToothContour::SetDefaultRandomSeed(uint32_t(seed));
    // VELUNDA_BENCH_LOG=1: the program's log texts go to stderr (why a cut failed).
    if (qEnvironmentVariableIntValue("VELUNDA_BENCH_LOG") == 1)
        Mivo::Utils::SetLogHandler([](const std::string& text) { std::fprintf(stderr, "log: %s\n", text.c_str()); });
    const std::vector<int> teeth = TeethToCut();
    const double peakBefore = PeakMiB();

    // Baseline: the two files imported as File > Import maxilla / mandible imports them.
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<Study> study = ImportBothJaws(files);
    const double importMs = Ms(timer);
    Geometry* g = study ? study->GetSetupGeometry() : nullptr;
    const GeometryObject* jaws[2] = {g ? g->GetGeometryObjectOfType(0) : nullptr,
                                     g ? g->GetGeometryObjectOfType(0x10000) : nullptr};
    if (!jaws[0] || !jaws[1]) {
        std::fprintf(stderr, "import failed\n");
        return 1;
    }
    const uint32_t faceCount = jaws[0]->GetFaceCount() + jaws[1]->GetFaceCount();
    std::vector<Crown> crowns;
    if (!ReadCrowns(files.upperStl, records[0], *jaws[0], false, crowns) ||
        !ReadCrowns(files.lowerStl, records[1], *jaws[1], true, crowns)) {
        std::fprintf(stderr, "the crowns' records do not fit the jaws\n");
        return 1;
    }
    if (!teeth.empty())
        crowns.erase(std::remove_if(crowns.begin(), crowns.end(),
                                    [&teeth](const Crown& c) {
                                        return std::find(teeth.begin(), teeth.end(), c.fdi) == teeth.end();
                                    }),
                     crowns.end());

    // The panel's manual segmentation: each tooth focused and clicked round, the upper jaw
    // on step 1 and the lower one on step 2.
    Panel::Show(*study);
    Panel::StartManualSegmentation(*g);
    for (bool lower : {false, true}) {
        for (const Crown& crown : crowns) {
            if (crown.lower != lower)
                continue;
            Panel::FocusTooth(*g, crown.tooth);
            for (const Point& target : PickTargets(crown, Pattern())) {
                // Beyond the end of the scan the click is made again nearer the crown, as the
                // contour tests' user does.
                const double ux = double(crown.centre.x) - target.x, uy = double(crown.centre.y) - target.y;
                const double length = std::max(1e-9, std::hypot(ux, uy));
                bool placed = false;
                for (int step = 0; step <= 20 && !placed; ++step)
                    placed = Panel::ClickOnJaw(*g, lower ? 0x10000 : 0, crown.occlusal,
                                               target.x + 0.05 * step * ux / length,
                                               target.y + 0.05 * step * uy / length);
                if (!placed) {
                    std::fprintf(stderr, "a click round tooth %d picked nothing\n", crown.fdi);
                    return 1;
                }
            }
        }
        if (!lower)
            Panel::Next(*g, nullptr);
    }

    // Next through the steps: the contours from the clicks on step 2, the cut on the last.
    double contourMs = 0.0, cutMs = 0.0;
    bool contoured = false;
    std::wstring failed;
    int finished = 0;
    while (g->Segmentation().GetSegmentationStep() < 7) {
        const int step = g->Segmentation().GetSegmentationStep();
        timer.restart();
        const bool ok = Panel::Next(*g, &failed);
        const double ms = Ms(timer);
        if (step == 2) {
            contourMs = ms;
            contoured = ok;
            for (const auto& entry : g->toothContours)
                finished += entry.second && entry.second->IsFinished() ? 1 : 0;
            DumpContours(*g);
        } else if (g->Segmentation().GetSegmentationStep() == 7 || !ok) {
            cutMs = ms;
        }
        if (!ok || g->Segmentation().GetSegmentationStep() == step)
            break;
    }
    const bool cut = g->Segmentation().GetSegmentationStep() == 7;
    PrintDigests(*g);
    const int toothObjects = int(ToothObjects(*g).size());
    const double peak = PeakMiB();

    std::printf("RESULT %u %.1f %.1f %.1f %.1f %.1f %d %d %d %d %d\n", faceCount, importMs, contourMs, cutMs,
                peakBefore, peak, contoured ? 1 : 0, cut ? 1 : 0, int(crowns.size()), finished, toothObjects);
    if (!cut)
        std::printf("FAILED %s\n", QString::fromStdWString(failed).toUtf8().constData());
    std::fflush(stdout);
    return cut ? 0 : 2;
}

struct Result
{
    bool ran = false;
    unsigned faces = 0;
    double importMs = 0, contourMs = 0, cutMs = 0, peakBefore = 0, peak = 0;
    int contoured = 0, cut = 0, teeth = 0, finished = 0, toothObjects = 0;
    QString failed;
};

Result RunChild(const QString& program, int faces)
{
    Result r;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--one"), QString::number(faces)});
    if (!child.waitForFinished(-1))
        return r;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("RESULT ")) {
            const QList<QByteArray> f = line.mid(7).split(' ');
            if (f.size() < 11)
                continue;
            r.ran = true;
            r.faces = f[0].toUInt();
            r.importMs = f[1].toDouble();
            r.contourMs = f[2].toDouble();
            r.cutMs = f[3].toDouble();
            r.peakBefore = f[4].toDouble();
            r.peak = f[5].toDouble();
            r.contoured = f[6].toInt();
            r.cut = f[7].toInt();
            r.teeth = f[8].toInt();
            r.finished = f[9].toInt();
            r.toothObjects = f[10].toInt();
        } else if (line.startsWith("DIGEST ")) {
            std::printf("%s\n", line.constData());
        } else if (line.startsWith("FAILED ")) {
            r.failed = QString::fromUtf8(line.mid(7));
        }
    }
    return r;
}

void Print(const Result& r, int asked)
{
    if (!r.ran) {
        std::printf("%d faces per jaw: the run did not finish\n", asked);
        return;
    }
    std::printf("jaw pair of %u faces (%d per jaw asked), %d teeth picked\n", r.faces, asked, r.teeth);
    std::printf("  import of both files:      %10.1f ms (baseline)\n", r.importMs);
    std::printf("  contours from the picks:   %10.1f ms, %d of %d finished%s\n", r.contourMs, r.finished, r.teeth,
                r.contoured ? "" : " (the job reported failure)");
    if (r.cut)
        std::printf("  cut of all teeth + cones:  %10.1f ms, %d tooth objects\n", r.cutMs, r.toothObjects);
    else
        std::printf("  cut FAILED after           %10.1f ms: %s\n", r.cutMs, r.failed.toUtf8().constData());
    std::printf("  ratio cut / import:        %10.2f\n", r.importMs > 0 ? r.cutMs / r.importMs : 0.0);
    std::printf("  ratio contours / import:   %10.2f\n", r.importMs > 0 ? r.contourMs / r.importMs : 0.0);
    std::printf("  peak memory (VmHWM):       %10.1f MiB (%.1f MiB before the import)\n", r.peak, r.peakBefore);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // VELUNDA_BENCH_GENERATOR=crowded: the jaws of scripts/make-crowded-jaws (another arch,
    // crowded incisors, an open scan ending just behind the last molars) instead.
    const bool crowded = qgetenv("VELUNDA_BENCH_GENERATOR") == "crowded";
    const QString script = crowded ? QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-crowded-jaws")
                                   : QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws");
    if (argc <= 2 || std::strcmp(argv[1], "--one") != 0)
        std::printf("jaws of %s\n", crowded ? "make-crowded-jaws" : "make-sample-jaws");
    if (argc > 2 && std::strcmp(argv[1], "--one") == 0)
        return RunSize(std::atoi(argv[2]), script);

    const int small = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int large = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const QString self = QCoreApplication::applicationFilePath();
    const Result a = RunChild(self, small);
    Print(a, small);
    const Result b = RunChild(self, large);
    Print(b, large);
    if (a.ran && b.ran && a.faces > 0) {
        const double faces = double(b.faces) / a.faces;
        std::printf("growth %d -> %d faces per jaw: faces x%.2f, import x%.2f, contours x%.2f, cut x%.2f%s, "
                    "peak memory x%.2f\n",
                    small, large, faces, b.importMs / a.importMs, b.contourMs / a.contourMs, b.cutMs / a.cutMs,
                    a.cut && b.cut ? "" : " (a cut failed)", b.peak / a.peak);
    }
    return a.ran && b.ran && a.cut && b.cut ? 0 : 2;
}
