// The contour job cutting a generated upper jaw of about 300,000 faces along its 14 crown
// outlines (what the user waits for behind "Teeth segmentation..."), against copying the
// same jaw into the working mesh and back into an object alone.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

#include "contours/geometryjobcontour.h"
#include "contours/workface.h"
#include "contours/workvertex.h"
#include "geometry/segmentrecord.h"

#define CONTOUR_FIXTURES_SCRIPT QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws")
#include "contours/contourscenepart.h"
#include "geometry/jobs/cutscenefixture.h"

using namespace ContourTest;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int faces = argc > 1 ? std::atoi(argv[1]) : 300000;

    // Baseline: the jaw into the working mesh and the whole of it back into an object.
    CutScene copy;
    if (!copy.LoadJaw(0, faces)) {
        std::fprintf(stderr, "make-sample-jaws failed\n");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    std::vector<Mivo::Contours::WorkFace> work;
    std::vector<Mivo::Contours::WorkVertex> vertices;
    Mivo::Contours::PartOf(copy.scene).PrepareJawWorkMesh(1, work, vertices);
    std::unique_ptr<GeometryObject> back(
        GeometryObject::CreateFromWorkingMesh(work, vertices, 0, copy.jaws[0]->GetParameters(),
                                              std::list<Mivo::Geometry::SegmentRecord>(), &copy.scene));
    const double copyMs = double(timer.nsecsElapsed()) / 1e6;
    if (!back)
        return 1;

    CutScene cut;
    if (!cut.LoadJaw(0, faces))
        return 1;
    for (const auto& crown : cut.crowns)
        cut.AddTooth(crown.first);
    Mivo::Geometry::GeometryJobContour job(&cut.scene);
    job.SetParams(false, true, false, false, false, false, false, nullptr, false);
    timer.restart();
    job.Run(nullptr, L"Teeth segmentation...");
    const double jobMs = double(timer.nsecsElapsed()) / 1e6;

    std::printf("jaw: %u faces, %zu contours\n", cut.jaws[0]->GetFaceCount(), cut.crowns.size());
    std::printf("working mesh and back: %10.1f ms\n", copyMs);
    if (!job.IsOk())
        std::printf("cut failed at tooth index %d (rolled back)\n",
                    job.failedTeeth.empty() ? -1 : job.failedTeeth.front());
    std::printf("contour job cut:       %10.1f ms\n", jobMs);
    std::printf("ratio:                 %10.1f\n", copyMs > 0.0 ? jobMs / copyMs : 0.0);
    return job.IsOk() ? 0 : 2;
}
