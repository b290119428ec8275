// Bound-box grid build of a mesh of about a million triangles and the grid collision test
// of two such meshes, touching and apart, beside a brute-force face-box scan of the same
// mesh (the least any search of the faces must do).
#include <QElapsedTimer>

#include <algorithm>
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

// The least a grid of the faces costs: one uniform grid of 2.5 mm cells (the finest cells
// of the bound-box grid) over the mesh's box, each face listed in every cell its box
// touches: count, prefix sum, fill, all in flat arrays.
size_t FlatGrid(const GeometryObject& o, std::vector<uint32_t>& start, std::vector<uint32_t>& items)
{
    const Mivo::Math::BoundBox box = o.GetBoundBox();
    const float cell = 2.5f;
    const int n[3] = {int((box.max.x - box.min.x) / cell) + 1, int((box.max.y - box.min.y) / cell) + 1,
                      int((box.max.z - box.min.z) / cell) + 1};
    const auto* v = o.GetVertices();
    const auto* f = o.GetFaces();
    auto range = [&](uint32_t i, int lo[3], int hi[3]) {
        const Point* p[3] = {&v[f[i].a].position, &v[f[i].b].position, &v[f[i].c].position};
        const float mins[3] = {box.min.x, box.min.y, box.min.z};
        for (int k = 0; k < 3; ++k) {
            float a = (&p[0]->x)[k], b = a;
            for (int c = 1; c < 3; ++c) {
                a = std::fmin(a, (&p[c]->x)[k]);
                b = std::fmax(b, (&p[c]->x)[k]);
            }
            lo[k] = std::max(0, std::min(n[k] - 1, int((a - mins[k]) / cell)));
            hi[k] = std::max(0, std::min(n[k] - 1, int((b - mins[k]) / cell)));
        }
    };
    start.assign(size_t(n[0]) * n[1] * n[2] + 1, 0);
    int lo[3], hi[3];
    for (uint32_t i = 0; i < o.GetFaceCount(); ++i) {
        range(i, lo, hi);
        for (int x = lo[0]; x <= hi[0]; ++x)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int z = lo[2]; z <= hi[2]; ++z)
                    ++start[(size_t(x) * n[1] + y) * n[2] + z + 1];
    }
    for (size_t c = 1; c < start.size(); ++c)
        start[c] += start[c - 1];
    items.resize(start.back());
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (uint32_t i = 0; i < o.GetFaceCount(); ++i) {
        range(i, lo, hi);
        for (int x = lo[0]; x <= hi[0]; ++x)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int z = lo[2]; z <= hi[2]; ++z)
                    items[fill[(size_t(x) * n[1] + y) * n[2] + z]++] = i;
    }
    return items.size();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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

    // Medians of five builds of each.
    std::vector<double> builds, flats;
    size_t flatItems = 0;
    for (int round = 0; round < 5; ++round) {
        a.ClearBoundBoxGrid();
        timer.restart();
        a.UpdateBoundBoxGrid();
        builds.push_back(timer.nsecsElapsed() / 1e6);
        std::vector<uint32_t> start, items;
        timer.restart();
        flatItems = FlatGrid(a, start, items);
        flats.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double build = Median(builds), flat = Median(flats);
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
        std::printf("collision %-16s %s in %lld ms\n", c.name, hit ? "hit " : "miss",
                    (long long)timer.elapsed());
    }
    std::printf(
        "faces %u: grid build %.1f ms, flat 2.5 mm grid %.1f ms (%zu entries), plain face scan %lld ms "
        "(%g)\n",
        a.GetFaceCount(), build, flat, flatItems, (long long)scan, sum);
    std::printf("ratio grid build / flat grid: %.2f (goal <= 2)\n", build / flat);
    return 0;
}
