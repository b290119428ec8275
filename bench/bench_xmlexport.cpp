// The measurements XML of a 28-tooth scene (about 5,000 faces a tooth) with every width
// measured, all analyses and the occlusion statistics recomputed by the job, against the
// same job with the occlusion left out; milliseconds per document and the ratio.
#include "benchboxteeth.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "reports/geometryjobxmlexport.h"
#include "scene/registersceneparts.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>

using Mivo::Geometry::GeometryJobXmlExport;

namespace {

double Run(Mivo::Geometry::Geometry& scene, bool occlusion, int rounds, int* size)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        GeometryJobXmlExport job(&scene);
        job.SetIncludeOcclusion(occlusion);
        *size = job.Document(QStringLiteral("bench.xml")).size();
    }
    return BenchBoxTeeth::Milliseconds(std::chrono::steady_clock::now() - start) / rounds;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Mivo::Geometry::Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    int count = 0;
    BenchBoxTeeth::AddSetup(scene, &count);
    for (int id = 0; id < 108; ++id)
        if (Mivo::Measurements::Measurement* m = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id))
            m->unavailable = true;
    int withSize = 0, withoutSize = 0;
    const int rounds = 5;
    Run(scene, true, 1, &withSize);
    const double with = Run(scene, true, rounds, &withSize);
    const double without = Run(scene, false, rounds, &withoutSize);
    std::printf("teeth %d\n", count);
    std::printf("with occlusion    %.2f ms (%d characters)\n", with, withSize);
    std::printf("without occlusion %.2f ms (%d characters)\n", without, withoutSize);
    std::printf("ratio %.2f\n", without > 0.0 ? with / without : 0.0);
    return 0;
}
