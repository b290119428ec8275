// The first line of a cutting outline over two jaws of about 500,000 vertices each: it
// places every vertex through its object's placement to find the models' depth along the
// ray. Against a bare Point::Transform loop over the same vertices (best of five each).
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

#include "../tests/geometry/scene/scenemeshes.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "math/vector.h"
#include "scene/registersceneparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Math::Vector;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    GeometryObject* upper = scene.AddGeometryObject(0x0, L"Maxilla");
    GeometryObject* lower = scene.AddGeometryObject(0x10000, L"Mandible");
    // 2 + 500 x 1000 = 500,002 vertices each.
    TestSupport::FillEllipsoid(*upper, Point(0.0f, 0.0f, 12.0f), 30.0f, 25.0f, 10.0f, 501, 1000);
    TestSupport::FillEllipsoid(*lower, Point(0.0f, 0.0f, -12.0f), 30.0f, 25.0f, 10.0f, 501, 1000);
    scene.GetParameters().toolMode = 1;

    double outline = 1e9;
    for (int k = 0; k < 5; ++k) {
        scene.GetParameters().viewLinePoints.clear();
        QElapsedTimer t;
        t.start();
        const bool added = scene.Picking().AddViewLine(Point(1.0f, 2.0f, 100.0f), Vector(0.0f, 0.0f, -1.0f));
        outline = std::min(outline, t.nsecsElapsed() * 1e-9);
        if (!added)
            std::printf("outline line refused\n");
        HistoryManager::Instance().Clear();
    }

    // The same vertices through a fixed matrix, keeping the extreme z as the work that
    // cannot be dropped.
    Mivo::Math::Matrix m;
    m.Translate(1.0f, 2.0f, 3.0f);
    double bare = 1e9;
    float sink = 0.0f;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer t;
        t.start();
        float lowest = 1e9f;
        for (GeometryObject* object : {upper, lower}) {
            const auto* v = object->GetVertices();
            for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
                lowest = std::min(lowest, v[i].position.Transform(m).z);
        }
        bare = std::min(bare, t.nsecsElapsed() * 1e-9);
        sink += lowest;
    }
    const unsigned vertices = upper->GetVertexCount() + lower->GetVertexCount();
    std::printf("vertices %u\nfirst outline line %.4f s\nbare transform loop %.4f s (%g)\nratio %.2f\n", vertices,
                outline, bare, double(sink), outline / bare);
    return 0;
}
