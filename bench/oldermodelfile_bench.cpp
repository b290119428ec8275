// Loads an older model file whose mesh chunk holds a million faces in 30 jaw and tooth keys
// and compares the time with Python's zlib.decompress of the same packed mesh block, the
// floor any reader of the format pays.
//   bench_older_model_file [faces] [rounds]
#include "geometry/geometry.h"
#include "scene/registersceneparts.h"
#include "studies/oldermodelfilereader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Mivo;

namespace {

bool Generate(const QString& scenario, const QString& out, int faces)
{
    const QString script = QStringLiteral(VELUNDA_SOURCE_DIR "/tests/studies/mvd/mvd_generator.py");
    return QProcess::execute("python3", {script, scenario, out, QString::number(faces)}) == 0;
}

// Best time of rounds inflations of the packed block in Python, in milliseconds.
double PythonInflate(const QString& packed, int rounds)
{
    const QString code =
        QStringLiteral("import sys,time,zlib\n"
                       "d=open(sys.argv[1],'rb').read()\n"
                       "b=1e9\n"
                       "for _ in range(%1):\n"
                       "    t=time.perf_counter(); zlib.decompress(d); b=min(b,time.perf_counter()-t)\n"
                       "print(b*1000)\n")
            .arg(rounds);
    QProcess python;
    python.start("python3", {"-c", code, packed});
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        return -1.0;
    return python.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int faces = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir dir;
    const QString file = dir.filePath("bench.mvd");
    const QString packed = dir.filePath("mesh.z");
    if (!Generate("bench", file, faces) || !Generate("meshchunk", packed, faces)) {
        std::fprintf(stderr, "python3 could not write the files\n");
        return 1;
    }
    double best = 1e30;
    size_t objects = 0;
    for (int r = 0; r < rounds; ++r) {
        Geometry::Geometry scene(nullptr);
        Mivo::Geometry::RegisterSceneParts(scene);
        Studies::OlderModelFileReader reader(scene);
        QElapsedTimer timer;
        timer.start();
        if (!reader.Load(file.toStdWString(), nullptr, false)) {
            std::fprintf(stderr, "load failed\n");
            return 1;
        }
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        objects = scene.objects.size();
    }
    const double inflate = PythonInflate(packed, rounds);
    std::printf("older model file, %d faces in %zu objects: load %.1f ms\n", faces, objects, best);
    std::printf("python zlib.decompress of the mesh block: %.1f ms\n", inflate);
    if (inflate > 0.0)
        std::printf("ratio load / inflate: %.2f\n", best / inflate);
    return 0;
}
