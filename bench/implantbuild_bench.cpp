// Rebuild of one implant as an abutment-slider step asks for it (the derived layers, every
// layer's mesh and the safety zone), against copying the finished vertex and face arrays
// of all its layers. A step above ~16 ms is felt while dragging the slider.
//   bench_implant_build [steps] [safety zone mm]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "scene/registersceneparts.h"

using Mivo::Implants::Implant;
using Mivo::Implants::ImplantLayer;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    Mivo::ApplicationSettings::ApplicationSettings::Instance().safetyZoneSize =
        argc > 2 ? float(std::atof(argv[2])) : 1.5f;

    Mivo::Geometry::Geometry scene(nullptr);

    Mivo::Geometry::RegisterSceneParts(scene);
    scene.GetParameters().insertDiameter = 5.0f;
    scene.GetParameters().insertHeightToStopper = 14.0f;
    Implant implant(&scene);
    auto& s = *implant.GetSettings();
    // A tapered 13 mm body of twelve segments, a tilted abutment, the guiding sleeve and
    // the guide part; the insert and sleeves come from the drill-guide settings.
    {
        std::vector<double> heights, radii{2.3};
        for (int i = 0; i < 12; ++i) {
            heights.push_back(13.0 / 12);
            radii.push_back(2.3 - 0.6 * (i + 1) / 12.0 + (i % 2 ? 0.1 : 0.0));
        }
        s.GetLayer(0)->SetHeightVector(heights);
        s.GetLayer(0)->SetRadiusVector(radii);
        s.GetLayer(1)->SetHeightVector({1.0, 5.0});
        s.GetLayer(1)->SetRadiusVector({2.0, 2.5, 1.8});
        s.GetLayer(1)->topSegmentAngle = 15.0;
        s.GetLayer(1)->offset = -6.0;
        s.GetLayer(9)->SetHeightVector({5.0});
        s.GetLayer(9)->SetRadiusVector({2.6, 2.6});
        s.GetLayer(10)->SetHeightVector({5.0});
        s.GetLayer(10)->SetRadiusVector({2.6, 2.6});
    }
    if (!implant.Build()) {
        std::fprintf(stderr, "the implant does not build\n");
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps; ++i) {
        // One slider step: a new abutment height, then the rebuild.
        s.GetLayer(1)->heightVector[1] = 5.0 + 0.1 * (i % 20);
        if (!implant.Build()) {
            std::fprintf(stderr, "rebuild %d failed\n", i);
            return 1;
        }
    }
    const double buildMs = timer.nsecsElapsed() / 1e6 / steps;

    // The arrays as the last step left them.
    uint64_t vertices = 0, faces = 0;
    for (const auto& entry : s.GetLayers()) {
        vertices += entry.second->GetVertexCount();
        faces += entry.second->GetFaceCount();
    }

    std::vector<Mivo::Geometry::Vertex> vertexCopy(vertices);
    std::vector<Mivo::Geometry::Face> faceCopy(faces);
    timer.restart();
    for (int i = 0; i < steps; ++i) {
        size_t v = 0, f = 0;
        for (const auto& entry : s.GetLayers()) {
            const ImplantLayer& layer = *entry.second;
            std::memcpy(vertexCopy.data() + v, layer.GetVertices(), sizeof(Mivo::Geometry::Vertex) * layer.GetVertexCount());
            std::memcpy(faceCopy.data() + f, layer.GetFaces(), sizeof(Mivo::Geometry::Face) * layer.GetFaceCount());
            v += layer.GetVertexCount();
            f += layer.GetFaceCount();
        }
    }
    const double copyMs = timer.nsecsElapsed() / 1e6 / steps;
    volatile float sink = vertexCopy.empty() ? 0.0f : vertexCopy.back().position.z;
    (void)sink;

    std::printf("implant of %llu vertices, %llu faces in %zu layers, safety zone %.2f mm\n",
                (unsigned long long)vertices, (unsigned long long)faces, s.GetLayers().size(),
                Mivo::ApplicationSettings::ApplicationSettings::Instance().safetyZoneSize);
    std::printf("rebuild per step: %.3f ms\n", buildMs);
    std::printf("copy of the finished arrays: %.4f ms\n", copyMs);
    std::printf("ratio rebuild / copy: %.1f\n", copyMs > 0 ? buildMs / copyMs : 0.0);
    std::printf("%s the 16 ms of a felt slider step\n", buildMs < 16.0 ? "below" : "ABOVE");
    return 0;
}
