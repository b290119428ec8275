// Bound-box grid build of a mesh of about a million triangles and the grid collision test
// of two such meshes, touching and apart, beside a brute-force face-box scan of the same
// mesh (the least any search of the faces must do).
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "math/matrix.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// A wavy jaw-sized surface (about 70 x 60 mm) of 2 * n * n triangles.
void MakeSurface(GeometryObject& o, int n)
{
    o.CreateVertices(uint32_t((n + 1) * (n + 1)));
    o.CreateFaces(uint32_t(2 * n * n));
    auto* v = o.GetVertices();
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const float x = 70.0f * float(i) / float(n);
            const float y = 60.0f * float(j) / float(n);
            v[i * (n + 1) + j].position = Point(x, y, 6.0f * std::sin(x * 0.2f) * std::cos(y * 0.15f));
        }
    auto* f = o.GetFaces();
    uint32_t k = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const uint32_t a = uint32_t(i * (n + 1) + j);
            const uint32_t b = a + uint32_t(n + 1);
            f[k].a = a;
            f[k].b = b;
            f[k++].c = b + 1;
            f[k].a = a;
            f[k].b = b + 1;
            f[k++].c = a + 1;
        }
    o.UpdateBoundBox();
}

} // namespace

int main()
{
    const int n = 708; // about 1,000,000 triangles
    GeometryObject a(nullptr, false);
    GeometryObject b(nullptr, false);
    MakeSurface(a, n);
    MakeSurface(b, n);

    QElapsedTimer timer;
    timer.start();
    double sum = 0.0;
    const auto* v = a.GetVertices();
    const auto* f = a.GetFaces();
    for (uint32_t i = 0; i < a.GetFaceCount(); ++i)
        sum += std::fmin(v[f[i].a].position.x, std::fmin(v[f[i].b].position.x, v[f[i].c].position.x));
    const qint64 scan = timer.restart();

    a.UpdateBoundBoxGrid();
    const qint64 build = timer.restart();
    b.UpdateBoundBoxGrid();
    timer.restart();

    struct Case
    {
        const char* name;
        float dx, dz;
    };
    // The second case keeps the boxes overlapping everywhere: the walk must reach the
    // leaves without finding a crossing.
    for (const Case& c : {Case{"crossing", 3.0f, 1.0f}, Case{"parallel 2 mm above", 0.0f, 2.0f}}) {
        Matrix mb;
        mb.Translate(c.dx, 0.0f, c.dz);
        timer.restart();
        const bool hit =
            Geometry::IsGridCollision(&a, a.GetBoundBoxGrid(), Matrix(), &b, b.GetBoundBoxGrid(), mb);
        std::printf("collision %-16s %s in %lld ms\n", c.name, hit ? "hit " : "miss", (long long)timer.elapsed());
    }
    std::printf("faces %u: grid build %lld ms, plain face scan %lld ms (%g)\n", a.GetFaceCount(), (long long)build,
                (long long)scan, sum);
    return 0;
}
