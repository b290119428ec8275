// Closing the 14 cut crowns of a generated upper jaw of about 300,000 faces into teeth (the
// contour job's cone step: clean-up, side fill, collar and cone for every crown), against
// admesh --fill-holes closing the same crowns written as STL files.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <vector>

#define CONTOUR_FIXTURES_SCRIPT QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws")
#include "brackets/bracketitems.h"
#include "contours/jawclipfixture.h"

using namespace ContourTest;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int faces = argc > 1 ? std::atoi(argv[1]) : 300000;
    JawClip clip;
    if (!clip.Prepare(faces) || !clip.RunWithoutCut()) {
        std::fprintf(stderr, "preparing the jaw failed\n");
        return 1;
    }
    Geometry& scene = *clip.scene;
    std::vector<QString> files;
    for (auto& entry : clip.crowns) {
        // Tooth axes from the root to the crown: this jaw's crowns point down.
        auto& settings = Mivo::Brackets::ItemsOf(scene).GetToothBracket(entry.first)->GetSettings();
        GeometryObjectPoint e0 = settings.GetAxisLineObjectPoint(0), e1 = e0;
        e1.point.z -= 10.0f;
        settings.SetAxisLine(e0, e1);
        const int32_t t = entry.first;
        entry.second->SetTypeCode((t < 8 ? 11 + t : 21 + t - 8) << 8);
        entry.second->AddObserver(&scene);
        scene.AppendGeometryObject(entry.second);
        files.push_back(clip.dir.filePath(QString("crown%1.stl").arg(t)));
        if (!WriteStl(*entry.second, files.back()))
            return 1;
    }

    // Baseline: admesh closing every crown's holes (one process per crown).
    QElapsedTimer timer;
    timer.start();
    for (const QString& file : files) {
        QProcess admesh;
        admesh.start("admesh", {"--fill-holes", "-b", file + ".out", file});
        if (!admesh.waitForFinished(600000) || admesh.exitCode() != 0) {
            std::fprintf(stderr, "admesh failed\n");
            return 1;
        }
    }
    const double admeshMs = double(timer.nsecsElapsed()) / 1e6;

    Mivo::History::HistorySet set;
    Mivo::Geometry::GeometryJobContour job(&scene);
    timer.restart();
    const bool ok = job.AddCones(&set);
    const double conesMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("jaw: %u faces, %zu crowns\n", clip.jaw->GetFaceCount(), files.size());
    std::printf("admesh --fill-holes: %10.1f ms\n", admeshMs);
    std::printf("teeth closed with cones: %10.1f ms%s\n", conesMs, ok ? "" : " (failed)");
    std::printf("ratio cones / admesh: %.2f\n", conesMs / admeshMs);
    return ok ? 0 : 2;
}
