// Cutting all 28 teeth of a generated jaw pair imported as File > Import maxilla / mandible
// STL file stores it (x mirrored, the file's winding reversed, centred), the way the
// contour panel's Next runs it: six points picked on each crown's outline (the six-click
// pattern of the contour tests, which cuts every tooth at once), the contours made from
// them ("Conturing..."), accepted, then the cut with its cones ("Teeth segmentation...").
// Two sizes (faces per jaw, default 200,000 and 1,000,000), each in a child process of its
// own so that its peak memory (VmHWM) is its own. Each size prints the cut against
// importing the same two files in the same run, and the run ends with how the cut grows
// from the small pair to the large one against the growth of the faces.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/vertex.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"

namespace {

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

// Six clicks from the contact with the neighbour round the crown, on its outline.
constexpr int kPicksPerTooth = 6;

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

int ToothIndexOfFdi(int fdi)
{
    const int quadrant = fdi / 10, n = fdi % 10;
    return (quadrant - 1) * 8 + n - 1;
}

// A click straight over the point in the jaw's occlusal view, as the contour tests click:
// in an orthographic view down the occlusal direction the nearest face under the pointer is
// the one picked.
bool ClickStraight(Geometry& scene, int32_t jawCode, int occlusal, const Point& q, GeometryObjectPoint* hit)
{
    double m[16] = {0};
    m[0] = 1.0;
    m[5] = 1.0;
    m[10] = -double(occlusal);
    m[15] = 1.0;
    const Mivo::Math::Matrix view(m);
    return scene.PickGeometryObjectPoint(q.x, q.y, view, hit, jawCode, jawCode);
}

struct Box
{
    double low[3] = {1e30, 1e30, 1e30};
    double high[3] = {-1e30, -1e30, -1e30};
    void Add(double x, double y, double z)
    {
        const double p[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], p[k]);
            high[k] = std::max(high[k], p[k]);
        }
    }
};

// The box of a binary STL file's corners; false for a file that is not one.
bool FileBox(const QString& path, Box& box)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (data.size() < 84)
        return false;
    uint32_t count = 0;
    std::memcpy(&count, data.constData() + 80, 4);
    if (uint64_t(data.size()) != 84 + uint64_t(count) * 50)
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        float f[12];
        std::memcpy(f, data.constData() + 84 + size_t(i) * 50, sizeof f);
        for (int k = 0; k < 3; ++k)
            box.Add(f[3 + 3 * k], f[4 + 3 * k], f[5 + 3 * k]);
    }
    return true;
}

// One size, in this process: prints one result line "faces import contour cut peak ok".
int RunSize(int faces, const QString& script)
{
    QTemporaryDir dir;
    const QString stl = dir.filePath(QStringLiteral("{jaw}.stl"));
    const QString json = dir.filePath(QStringLiteral("{jaw}.json"));
    QProcess generator;
    generator.start(script, {"--jaw", "both", "--triangles", QString::number(faces), "--out", stl, "--crowns-json",
                             json, "--quiet"});
    if (!generator.waitForFinished(600000) || generator.exitCode() != 0) {
        std::fprintf(stderr, "make-sample-jaws failed\n");
        return 1;
    }
    const QString files[2] = {QString(stl).replace("{jaw}", "upper"), QString(stl).replace("{jaw}", "lower")};
    const QString records[2] = {QString(json).replace("{jaw}", "upper"), QString(json).replace("{jaw}", "lower")};
    const double peakBefore = PeakMiB();

    // Baseline: the two files imported as the window imports them.
    Geometry scene(nullptr);
    Mivo::Geometry::Importers::MeshImportSettings options;
    QElapsedTimer timer;
    timer.start();
    const bool imported = scene.ImportJawModel(files[0].toStdWString(), options, nullptr, true, options.center) &&
                          scene.ImportJawModel(files[1].toStdWString(), options, nullptr, false, options.center);
    const double importMs = Ms(timer);
    GeometryObject* jaws[2] = {scene.GetGeometryObjectOfType(0), scene.GetGeometryObjectOfType(0x10000)};
    if (!imported || !jaws[0] || !jaws[1]) {
        std::fprintf(stderr, "import failed\n");
        return 1;
    }
    uint32_t faceCount = jaws[0]->GetFaceCount() + jaws[1]->GetFaceCount();

    // The picks: the crown outlines moved as the importer moved the jaws (mirror, shift).
    scene.GetParameters().segmentationStage = 0;
    scene.SetSegmentationStep(1, nullptr);
    int teeth = 0;
    for (int j = 0; j < 2; ++j) {
        Box file, stored;
        if (!FileBox(files[j], file))
            return 1;
        for (uint32_t v = 0; v < jaws[j]->GetVertexCount(); ++v) {
            const Point& p = jaws[j]->GetVertices()[v].position;
            stored.Add(p.x, p.y, p.z);
        }
        const double shift[3] = {stored.low[0] + file.high[0], stored.low[1] - file.low[1],
                                 stored.low[2] - file.low[2]};
        QFile record(records[j]);
        if (!record.open(QIODevice::ReadOnly))
            return 1;
        for (const QJsonValue& value :
             QJsonDocument::fromJson(record.readAll()).object().value("crowns").toArray()) {
            const QJsonObject crown = value.toObject();
            const int tooth = ToothIndexOfFdi(crown.value("fdi").toInt());
            const QJsonArray outline = crown.value("outline").toArray();
            const int occlusal = crown.value("occlusal").toInt();
            auto* contour = new Mivo::Contours::ToothContour(&scene);
            contour->SetNameFromToothIndex(unsigned(tooth));
            scene.toothContours[tooth] = contour;
            for (int k = 0; k < kPicksPerTooth; ++k) {
                const QJsonArray a = outline[k * outline.size() / kPicksPerTooth].toArray();
                const Point q(float(-a[0].toDouble() + shift[0]), float(a[1].toDouble() + shift[1]),
                              float(a[2].toDouble() + shift[2]));
                GeometryObjectPoint hit;
                if (!ClickStraight(scene, jaws[j]->GetType(), occlusal, q, &hit)) {
                    std::fprintf(stderr, "a click on tooth %d's outline picked nothing\n", tooth);
                    return 1;
                }
                contour->AppendPoint(hit, false, nullptr);
            }
            ++teeth;
        }
    }
    scene.GetParameters().segmentationStage = 2;

    // Next on step 2: the contours from the picks.
    Mivo::History::HistorySet contourSet;
    scene.SetSegmentationStep(2, nullptr);
    timer.restart();
    const bool contoured = scene.CreateContours(&contourSet);
    const double contourMs = Ms(timer);
    int finished = 0;
    for (const auto& entry : scene.toothContours)
        finished += entry.second && entry.second->IsFinished() ? 1 : 0;

    // Next on steps 3 to 6: accepted, then the cut with the cones.
    Mivo::History::HistorySet acceptSet;
    scene.SetSegmentationStep(4, &acceptSet);
    scene.AcceptContours(&acceptSet);
    scene.PrepareContourTeethOrder();
    scene.SetSegmentationStep(6, &acceptSet);
    std::wstring failed;
    timer.restart();
    const bool cut = scene.ToothSegmentation(failed, nullptr);
    const double cutMs = Ms(timer);
    int toothObjects = 0;
    for (int t = 0; t < 32; ++t)
        toothObjects += scene.GetGeometryObjectOfType(Geometry::GetToothTypeCode(t)) ? 1 : 0;
    const double peak = PeakMiB();

    std::printf("RESULT %u %.1f %.1f %.1f %.1f %.1f %d %d %d %d %d\n", faceCount, importMs, contourMs, cutMs,
                peakBefore, peak, contoured ? 1 : 0, cut ? 1 : 0, teeth, finished, toothObjects);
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
    const QString script = QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws");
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
