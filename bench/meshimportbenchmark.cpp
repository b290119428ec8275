// The import of a jaw scan as the user runs it (upper jaw, centring on: Geometry::
// ImportJawModel with reading, centring, vertex merge, topology and normals), against a
// minimal binary-STL reader built here (read the records, share bit-equal corners through
// a hash table) and against the import as it ran before corners were merged while reading
// (three vertices per triangle, topology built in the importer, merge by sorting). Each
// run is a child process of its own, so its peak memory is its own; medians of several
// runs are printed with the machine's load, wall time and CPU time (user and system) apart:
// on a loaded machine the wall time waits for cores, the CPU time does not.
//   bench_mesh_import [runs] [FILE.stl ...]
//   bench_mesh_import --child import-only FILE.stl   (one import and nothing else, to profile)
// Without files, scripts/make-sample-jaws writes upper jaws of 100,000, 1,000,000 and
// 2,000,000 triangles. The saved study's object chunk of the new import and of the old one
// must be byte-identical; their MD5 digests are printed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historymanager.h"
#include "math/md5.h"
#include "scene/registersceneparts.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"

#include "minimalstlreader.h"

using namespace Mivo;
using Geometry::GeometryObject;

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The import before corners were merged while reading, step by step as the scene ran it.
GeometryObject* PlainImport(Geometry::Geometry& scene, const std::wstring& path)
{
    Geometry::Importers::MeshImportSettings settings;
    auto importer = Geometry::Importers::CreateGeometryObjectImporter(path, nullptr, &scene, &settings);
    std::vector<GeometryObject*> list = importer->Import();
    if (list.size() != 1)
        return nullptr;
    GeometryObject* model = list.front();
    float low[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
    float high[3] = {-low[0], -low[1], -low[2]};
    for (uint32_t i = 0; i < model->GetVertexCount(); ++i) {
        const Math::Point& p = model->GetVertices()[i].position;
        const float c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], c[k]);
            high[k] = std::max(high[k], c[k]);
        }
    }
    const Math::Point by(-(low[0] + high[0]) * 0.5f, -(low[1] + high[1]) * 0.5f, -(low[2] + high[2]) * 0.5f);
    for (uint32_t i = 0; i < model->GetVertexCount(); ++i) {
        Math::Point& p = model->GetVertices()[i].position;
        p.x += by.x;
        p.y += by.y;
        p.z += by.z;
    }
    model->UpdateBoundBox();
    model->MergeDuplicateVertices();
    model->CreateMeshTopology();
    model->CalculateNormals();
    model->CalculateAxes();
    return model;
}

// MD5 of the object chunks of a saved study file, in file order.
std::string ObjectChunkDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    const QByteArray bytes = file.readAll();
    Math::MD5 md5;
    int chunks = 0;
    for (int at = 4; at + 8 <= bytes.size();) {
        uint32_t id, length;
        std::memcpy(&id, bytes.constData() + at, 4);
        std::memcpy(&length, bytes.constData() + at + 4, 4);
        if (uint64_t(at) + 8 + length > uint64_t(bytes.size()))
            return "bad frame";
        if (id == Studies::StudyFileChunks::GEOMETRYOBJECT) {
            md5.Update(bytes.constData() + at + 8, length);
            ++chunks;
        }
        at += 8 + int(length);
    }
    unsigned char digest[16];
    md5.Final(digest);
    return QByteArray(reinterpret_cast<const char*>(digest), 16).toHex().toStdString() + "/" +
           std::to_string(chunks) + "-chunks";
}

// One measured run in this process; prints "seconds cpu-seconds peak-kB faces vertices".
int Child(const std::string& kind, const QString& path)
{
    QElapsedTimer timer;
    std::unique_ptr<Studies::Study> study;
    uint32_t faces = 0, vertices = 0;
    double cpuStart = 0.0;
    if (kind == "minimal") {
        std::vector<float> positions;
        std::vector<uint32_t> corners;
        cpuStart = CpuSeconds();
        timer.start();
        if (!MinimalRead(path.toLocal8Bit().constData(), positions, corners))
            return 1;
        faces = uint32_t(corners.size() / 3);
        vertices = uint32_t(positions.size() / 3);
    } else if (kind == "velunda" || kind == "import-only") {
        study.reset(new Studies::Study(true));
        Studies::Study::ImportSettings request; // centred
        cpuStart = CpuSeconds();
        timer.start();
        study->SetMaxillaImport(path.toStdWString(), request, nullptr);
        if (!study->Load(nullptr, false, false))
            return 1;
    } else {
        Geometry::Geometry scene(nullptr);
        Mivo::Geometry::RegisterSceneParts(scene);
        cpuStart = CpuSeconds();
        timer.start();
        std::unique_ptr<GeometryObject> model(PlainImport(scene, path.toStdWString()));
        if (!model)
            return 1;
        faces = model->GetFaceCount();
        vertices = model->GetVertexCount();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpu = CpuSeconds() - cpuStart;
    const long peak = PeakKilobytes();
    std::string digest = "-";
    // "import-only" stops here, for a profiler to see the import alone.
    if (study && kind == "import-only") {
        GeometryObject* model = study->GetGeometry(0)->GetGeometryObjectOfType(0);
        std::printf("%.6f %.6f %ld %u %u -\n", seconds, cpu, peak, model->GetFaceCount(),
                    model->GetVertexCount());
        return 0;
    }
    if (study) {
        GeometryObject* model = study->GetGeometry(0)->GetGeometryObjectOfType(0);
        faces = model->GetFaceCount();
        vertices = model->GetVertexCount();
        // The saved chunk, then the same study with the old import's mesh put in its place.
        QTemporaryDir dir;
        study->SetSaveFile(dir.filePath("new.qel").toStdWString(), nullptr, false);
        study->Save();
        digest = ObjectChunkDigest(dir.filePath("new.qel"));
        Geometry::Geometry scene(nullptr);
        Mivo::Geometry::RegisterSceneParts(scene);
        std::unique_ptr<GeometryObject> plain(PlainImport(scene, path.toStdWString()));
        model->CopyMesh(plain.get(), 0);
        study->SetSaveFile(dir.filePath("old.qel").toStdWString(), nullptr, false);
        study->Save();
        digest += " " + ObjectChunkDigest(dir.filePath("old.qel"));
    }
    std::printf("%.6f %.6f %ld %u %u %s\n", seconds, cpu, peak, faces, vertices, digest.c_str());
    History::HistoryManager::Instance().Clear();
    return 0;
}

struct Runs
{
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    std::vector<double> peakMegabytes;
    uint32_t faces = 0, vertices = 0;
    std::string digest;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

std::string Load()
{
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed().toStdString() : "?";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::string(argv[1]) == "--child")
        return Child(argv[2], QString::fromLocal8Bit(argv[3]));

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir temporary;
    std::vector<QString> files;
    for (int i = 2; i < argc; ++i)
        files.push_back(QString::fromLocal8Bit(argv[i]));
    if (files.empty()) {
        for (int triangles : {100000, 1000000, 2000000}) {
            const QString path = temporary.filePath(QString("upper_%1.stl").arg(triangles));
            QProcess generator;
            generator.start("python3",
                            {QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws"), "--jaw", "upper",
                             "--triangles", QString::number(triangles), "--out", path, "--quiet"});
            if (!generator.waitForFinished(-1) || generator.exitCode() != 0) {
                std::fprintf(stderr, "make-sample-jaws failed\n");
                return 1;
            }
            files.push_back(path);
        }
    }

    std::printf("load before: %s\n", Load().c_str());
    std::vector<double> perFace;
    bool identical = true;
    for (const QString& path : files) {
        Runs result[3];
        const char* kinds[3] = {"velunda", "minimal", "old"};
        for (int run = 0; run < runs; ++run) {
            for (int k = 0; k < 3; ++k) {
                QProcess child;
                child.start(QCoreApplication::applicationFilePath(), {"--child", kinds[k], path});
                if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                    std::fprintf(stderr, "%s run failed on %s\n", kinds[k], qPrintable(path));
                    return 1;
                }
                // The measured line is the child's last; anything logged comes before it.
                const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
                const QList<QByteArray> fields = lines.back().trimmed().split(' ');
                if (fields.size() < 6) {
                    std::fprintf(stderr, "%s run printed no result: %s\n", kinds[k],
                                 lines.back().constData());
                    return 1;
                }
                result[k].seconds.push_back(fields[0].toDouble());
                result[k].cpuSeconds.push_back(fields[1].toDouble());
                result[k].peakMegabytes.push_back(fields[2].toDouble() / 1024.0);
                result[k].faces = fields[3].toUInt();
                result[k].vertices = fields[4].toUInt();
                if (k == 0) {
                    const QByteArray newDigest = fields[5],
                                     oldDigest = fields.size() > 6 ? fields[6] : QByteArray();
                    result[k].digest = newDigest.toStdString() + (newDigest == oldDigest ? " = " : " != ") +
                                       oldDigest.toStdString();
                    identical = identical && newDigest == oldDigest;
                }
            }
        }
        const double t = Median(result[0].seconds), m = Median(result[0].peakMegabytes);
        const double tm = Median(result[1].seconds), mm = Median(result[1].peakMegabytes);
        const double to = Median(result[2].seconds), mo = Median(result[2].peakMegabytes);
        const double c = Median(result[0].cpuSeconds), cm = Median(result[1].cpuSeconds),
                     co = Median(result[2].cpuSeconds);
        std::printf("%s: %u triangles, %u vertices after the merge (minimal reader: %u)\n",
                    qPrintable(QFileInfo(path).fileName()), result[0].faces, result[0].vertices,
                    result[1].vertices);
        std::printf("  import (ImportJawModel): %.3f s, CPU %.3f s, peak %.0f MB   [median of %d]\n", t, c, m,
                    runs);
        std::printf("  minimal reader:          %.3f s, CPU %.3f s, peak %.0f MB\n", tm, cm, mm);
        std::printf("  import as before:        %.3f s, CPU %.3f s, peak %.0f MB\n", to, co, mo);
        std::printf("  ratio import / minimal: time %.2f, CPU %.2f, memory %.2f; import / before: time %.2f, "
                    "CPU %.2f, memory %.2f\n",
                    t / tm, c / cm, m / mm, t / to, c / co, m / mo);
        std::printf("RATIO import/minimal-reader %u triangles: time %.2f (goal 1.2 %s), memory %.2f (goal 1.5 "
                    "%s)\n",
                    result[0].faces, t / tm, t / tm <= 1.2 ? "met" : "MISSED", m / mm,
                    m / mm <= 1.5 ? "met" : "MISSED");
        std::printf("  object chunk MD5 new = old: %s\n", result[0].digest.c_str());
        perFace.push_back(t / double(std::max(1u, result[0].faces)));
    }
    if (perFace.size() == 3)
        std::printf("time per triangle 2M / 1M: %.2f (1.00 is linear)\n", perFace[2] / perFace[1]);
    std::printf("load after: %s\n", Load().c_str());
    std::printf("saved object chunks %s\n", identical ? "identical" : "DIFFER");
    return identical ? 0 : 1;
}
