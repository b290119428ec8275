// Bound-box grid build of a mesh of about a million triangles and the grid collision test
// of two such meshes, touching and apart, beside a flat counting-sort grid of the same
// faces and vertices (the least any grid listing what ours lists must do). Builds and flat grids alternate; the
// medians of wall and CPU time (all threads of the process) are compared, once as the
// build runs (on several cores) and once held to one core.
#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "math/matrix.h"
#include "utils/parallelparts.h"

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

// The least a grid of the mesh costs: one uniform grid of 2.5 mm cells (the finest cells
// of the bound-box grid) over the mesh's box listing what the bound-box grid's leaves list,
// each face in every cell its box touches and each vertex in the cell it lies in: count,
// prefix sum, fill, all in flat arrays.
size_t FlatGrid(const GeometryObject& o, std::vector<uint32_t>& start, std::vector<uint32_t>& items,
                std::vector<uint32_t>& vertexStart, std::vector<uint32_t>& vertexItems)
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

    const float mins[3] = {box.min.x, box.min.y, box.min.z};
    auto vertexCell = [&](uint32_t i) {
        size_t c = 0;
        for (int k = 0; k < 3; ++k)
            c = c * size_t(n[k]) +
                size_t(std::max(0, std::min(n[k] - 1, int(((&v[i].position.x)[k] - mins[k]) / cell))));
        return c;
    };
    vertexStart.assign(start.size(), 0);
    for (uint32_t i = 0; i < o.GetVertexCount(); ++i)
        ++vertexStart[vertexCell(i) + 1];
    for (size_t c = 1; c < vertexStart.size(); ++c)
        vertexStart[c] += vertexStart[c - 1];
    vertexItems.resize(vertexStart.back());
    fill.assign(vertexStart.begin(), vertexStart.end() - 1);
    for (uint32_t i = 0; i < o.GetVertexCount(); ++i)
        vertexItems[fill[vertexCell(i)]++] = i;
    return items.size() + vertexItems.size();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Least(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Shape and lists of the tree, so that a change of the build that alters its answers shows.
void CountTree(const Mivo::Math::BoundBox& box, size_t& cells, size_t& entries, uint64_t& digest)
{
    ++cells;
    entries += box.faceIndices.size() + box.vertexIndices.size();
    auto mix = [&digest](uint64_t w) { digest = (digest ^ w) * 0x100000001B3ull; };
    float corners[6] = {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
    uint32_t bits[6];
    std::memcpy(bits, corners, sizeof bits);
    for (uint32_t b : bits)
        mix(b);
    mix(box.children.size());
    for (int32_t i : box.faceIndices)
        mix(uint32_t(i));
    mix(0xFFFFFFFFull);
    for (int32_t i : box.vertexIndices)
        mix(uint32_t(i));
    for (const auto& child : box.children)
        CountTree(child, cells, entries, digest);
}

struct Timing
{
    std::vector<double> wall, cpu;
    void Add(double w, double c)
    {
        wall.push_back(w);
        cpu.push_back(c);
    }
};

template <class Work> void Time(Timing& into, Work&& work)
{
    QElapsedTimer timer;
    const double cpu = ProcessCpuMs();
    timer.start();
    work();
    into.Add(double(timer.nsecsElapsed()) / 1e6, ProcessCpuMs() - cpu);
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

    // Medians of seven builds of each, alternating, first as the build runs, then on one
    // core (no helper threads); VELUNDA_BENCH_ROUNDS asks for another number. The least
    // times are printed too: on a busy machine they vary less.
    size_t flatItems = 0;
    const int asked = qEnvironmentVariableIntValue("VELUNDA_BENCH_ROUNDS");
    const int rounds = asked > 0 ? asked : 7;
    Timing builds[2], flats[2];
    for (int single = 0; single < 2; ++single) {
        Mivo::Utils::ScopedPartsLimit limit(single ? 1 : 0);
        for (int round = 0; round < rounds; ++round) {
            a.ClearBoundBoxGrid();
            Time(builds[single], [&] { a.UpdateBoundBoxGrid(); });
            std::vector<uint32_t> start, items, vertexStart, vertexItems;
            Time(flats[single], [&] { flatItems = FlatGrid(a, start, items, vertexStart, vertexItems); });
        }
    }
    size_t cells = 0, entries = 0;
    uint64_t digest = 0xCBF29CE484222325ull;
    CountTree(a.GetBoundBoxGrid(), cells, entries, digest);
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
    std::printf("faces %u: plain face scan %lld ms (%g); tree %zu cells, %zu entries, digest %016llx; flat "
                "grid %zu entries\n",
                a.GetFaceCount(), (long long)scan, sum, cells, entries, (unsigned long long)digest, flatItems);
    const char* names[2] = {"as built (threads)", "one core"};
    for (int single = 0; single < 2; ++single) {
        const double bw = Median(builds[single].wall), bc = Median(builds[single].cpu);
        const double fw = Median(flats[single].wall), fc = Median(flats[single].cpu);
        std::printf("%-19s grid build %.1f ms wall %.1f ms cpu; flat grid %.1f ms wall %.1f ms cpu; "
                    "ratio wall %.2f cpu %.2f; least cpu %.1f / %.1f ms, ratio %.2f\n",
                    names[single], bw, bc, fw, fc, bw / fw, bc / fc, Least(builds[single].cpu),
                    Least(flats[single].cpu), Least(builds[single].cpu) / Least(flats[single].cpu));
    }
    const double ratio = Median(builds[1].cpu) / Median(flats[1].cpu);
    std::printf("RATIO grid-build-cpu/flat-csr-grid %.2f goal 2 %s\n", ratio, ratio <= 2.0 ? "met" : "MISSED");
    return 0;
}
