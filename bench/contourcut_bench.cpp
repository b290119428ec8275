// Clipping tooth 11 out of a generated upper jaw of about 300,000 faces (part of the
// segmentation wait): the cut along its contour, the compaction and the separation of the
// crown, against filling and compacting that jaw's working mesh alone (the baseline every
// clipping pays).
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "history/historymanager.h"

#define CONTOUR_FIXTURES_SCRIPT QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws")
#include "contours/realcutfixture.h"

using namespace ContourTest;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    RealCut cut;
    if (!cut.Prepare(300000)) {
        std::fprintf(stderr, "make-sample-jaws failed or the contour was not made\n");
        return 1;
    }
    cut.jaw->ShowConcavity(); // computed once per object, outside both timings

    QElapsedTimer timer;
    // Baseline: fill the working mesh and compact it, best of three.
    double baseline = 1e9;
    for (int run = 0; run < 3; ++run) {
        timer.start();
        FillWorkingMesh(*cut.jaw, cut.faces, cut.vertices);
        Mivo::Contours::ToothContour::RemoveMarkedFaces(cut.faces);
        baseline = std::min(baseline, timer.nsecsElapsed() / 1e9);
    }

    // The clipping of one tooth, best of three on fresh working meshes.
    double clipping = 1e9;
    bool ok = true;
    size_t crownFaces = 0;
    for (int run = 0; run < 3; ++run) {
        cut.Fill();
        timer.start();
        ok = cut.Clip() && ok;
        cut.Compact();
        ok = cut.Separate() && ok;
        clipping = std::min(clipping, timer.nsecsElapsed() / 1e9);
        crownFaces = 0;
        for (const WorkFace& f : cut.faces)
            crownFaces += f.label == RealCut::kLabel ? 1 : 0;
    }
    std::printf("faces %u, contour points %zu, region faces %zu, crown faces %zu%s\n",
                cut.jaw->GetFaceCount(), cut.contour->points.size(), cut.region.size(), crownFaces,
                ok ? "" : " (FAILED)");
    std::printf("fill + compact %.4f s, clip one tooth %.4f s\n", baseline, clipping);
    std::printf("ratio clip / (fill + compact): %.2f\n", clipping / baseline);
    Mivo::History::HistoryManager::Instance().Clear();
    return ok ? 0 : 1;
}
