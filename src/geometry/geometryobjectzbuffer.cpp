// The closed solid between an upper and a lower height field, built as a voxel surface
// and smoothed (the drill-guide job's z-buffers of 0.1 mm cells).
#include "geometry/geometryobject.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "geometry/geometryjob/zbuffer.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

namespace {

// A layer index from a height; out-of-range heights are held at the int range.
int32_t LayerOf(double value)
{
    const double t = std::trunc(value);
    if (!(t > double(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    if (t >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(t);
}

struct Columns
{
    std::vector<int32_t>& lower;
    std::vector<int32_t>& upper;
    std::vector<uint8_t>& inside;
    int32_t columns, rows;

    bool Exists(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < columns && y < rows; }
    size_t At(int32_t x, int32_t y) const { return size_t(y) * size_t(columns) + size_t(x); }
    bool Contains(int32_t x, int32_t y, int32_t layer) const
    {
        if (!Exists(x, y))
            return false;
        const size_t i = At(x, y);
        return lower[i] <= layer && layer < upper[i];
    }
    bool Solid(int32_t x, int32_t y, int32_t layer) const
    {
        return Exists(x, y) && inside[At(x, y)] && Contains(x, y, layer);
    }
};

} // namespace

void GeometryObject::FilterColumnIntervals(std::vector<int32_t>& lower, std::vector<int32_t>& upper,
                                           std::vector<uint8_t>& inside, int32_t columns, int32_t rows,
                                           int32_t emptyLower, int32_t emptyUpper)
{
    Columns grid{lower, upper, inside, columns, rows};
    static const int sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};       // L, R, F, K
    static const int diagonals[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}; // FL, FR, KR, KL
    static const int between[4][2][2] = {{{0, -1}, {-1, 0}},
                                         {{0, -1}, {1, 0}}, // F and L, F and R
                                         {{0, 1}, {1, 0}},
                                         {{0, 1}, {-1, 0}}}; // K and R, K and L
    const int32_t all[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

    auto sideCount = [&](int32_t x, int32_t y, int32_t layer) {
        int count = 0;
        for (const auto& s : sides)
            if (grid.Contains(x + s[0], y + s[1], layer))
                ++count;
        return count;
    };

    // The rules look at a column and its eight neighbours only: a column none of which
    // changed since it was last examined (and left alone) would be left alone again, so
    // the passes after the first skip it and examine just the columns near a change, in
    // the same order as a full pass.
    std::vector<uint8_t> stale(size_t(columns) * size_t(rows), 1);
    auto changed = [&](int32_t x, int32_t y) {
        for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, rows - 1); ++ny)
            for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, columns - 1); ++nx)
                stale[grid.At(nx, ny)] = 1;
    };

    int pass = 0;
    for (;;) {
        bool examinedAgain = false;
        for (int32_t y = 0; y < rows; ++y) {
            for (int32_t x = 0; x < columns; ++x) {
                const size_t i = grid.At(x, y);
                if (!stale[i])
                    continue;
                stale[i] = 0;
                bool again = true;
                int examinations = 0;
                while (again && inside[i]) {
                    again = false;
                    if (++examinations > 1)
                        examinedAgain = true;
                    int32_t& lo = lower[i];
                    int32_t& hi = upper[i];
                    // Every change sends the column round again, so that the filter ends
                    // only when no rule changes anything: a cut made for a diagonal contact
                    // may leave the next contact above it.
                    if (sideCount(x, y, lo) + (lo + 1 < hi ? 1 : 0) <= 2) {
                        ++lo;
                        again = true;
                    } else if (sideCount(x, y, hi - 1) + (hi - 2 >= lo ? 1 : 0) <= 2) {
                        --hi;
                        again = true;
                    } else {
                        for (int d = 0; d < 4 && lo < hi; ++d) {
                            const int32_t dx = x + diagonals[d][0], dy = y + diagonals[d][1];
                            if (!grid.Exists(dx, dy))
                                continue;
                            for (int32_t l = lo; l < hi; ++l) {
                                if (!grid.Contains(dx, dy, l) ||
                                    grid.Contains(x + between[d][0][0], y + between[d][0][1], l) ||
                                    grid.Contains(x + between[d][1][0], y + between[d][1][1], l))
                                    continue;
                                if (hi - l >= l + 1 - lo)
                                    lo = l + 1;
                                else
                                    hi = l;
                                again = true;
                                break;
                            }
                        }
                        if (lo < hi) {
                            bool top = false, bottom = false;
                            for (const auto& n : all) {
                                if (!grid.Exists(x + n[0], y + n[1]))
                                    continue;
                                const size_t j = grid.At(x + n[0], y + n[1]);
                                top = top || hi == lower[j];
                                bottom = bottom || lo == upper[j];
                            }
                            if (top) {
                                --hi;
                                again = true;
                            } else if (bottom) {
                                ++lo;
                                again = true;
                            }
                        }
                    }
                    if (lo >= hi) {
                        inside[i] = 0;
                        lo = emptyLower;
                        hi = emptyUpper;
                        again = false;
                        changed(x, y);
                    } else if (again) {
                        changed(x, y);
                    }
                }
                // Examined until nothing changed: the column itself is settled.
                stale[i] = 0;
            }
        }
        if (!examinedAgain)
            break;
        Utils::Log("Repeating filters [%d]", ++pass);
    }
}

GeometryObject* GeometryObject::CreateObjectFromZTopAndBottomZBuffers(ZBuffer& top, ZBuffer& bottom, float dx,
                                                                      float dy, float dz, Geometry* owner)
{
    if (top.rows != bottom.rows || top.width != bottom.width) {
        Utils::Log("GeometryObject::CreateObjectFromZTopAndBottomZBuffers Error different buffer sizes");
        return nullptr;
    }
    const int32_t rows = top.rows, columns = top.width;
    if (rows < 0 || columns < 0 || !(dz > 0.0f))
        return nullptr;
    const size_t cells = size_t(rows) * size_t(columns);
    if ((cells > 0 && (!top.depth || !bottom.depth)))
        return nullptr;

    for (size_t i = 0; i < cells; ++i) {
        if (std::fabs(bottom.depth[i] - top.depth[i]) < 0.1f) {
            bottom.depth[i] = bottom.limitA;
            top.depth[i] = top.limitA;
        }
    }
    float zmax = bottom.limitA, zmin = top.limitA;
    for (size_t i = 0; i < cells; ++i) {
        const float b = bottom.depth[i], t = top.depth[i];
        if (bottom.limitA + 1.0f < b && b < bottom.limitB - 1.0f) {
            zmin = std::min(zmin, b);
            zmax = std::max(zmax, b);
        }
        if (top.limitB + 1.0f < t && t < top.limitA - 1.0f) {
            zmin = std::min(zmin, t);
            zmax = std::max(zmax, t);
        }
    }
    const int32_t layers = zmax >= zmin ? LayerOf(double(zmax - zmin) / dz) + 1 : 0;

    std::vector<int32_t> lower, upper;
    std::vector<uint8_t> inside;
    try {
        lower.resize(cells);
        upper.resize(cells);
        inside.resize(cells);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    for (size_t i = 0; i < cells; ++i) {
        float& b = bottom.depth[i];
        float& t = top.depth[i];
        if (b >= bottom.limitA + 1.0f && t <= top.limitA - 1.0f) {
            t -= zmin;
            b -= zmin;
            inside[i] = 1;
        } else {
            b = top.limitA;
            t = bottom.limitA;
            inside[i] = 0;
        }
        lower[i] = LayerOf((double(b) - 0.0001) / dz);
        upper[i] = LayerOf((double(t) + 0.0001) / dz);
    }
    FilterColumnIntervals(lower, upper, inside, columns, rows,
                          LayerOf((double(top.limitA) - 0.0001) / dz),
                          LayerOf((double(bottom.limitA) - 0.0001) / dz));

    // The surface, one layer at a time. Grid points are numbered in order of first use;
    // a flat map per layer (64-bit keys, any width of grid) holds the point numbers of the
    // current layer and the next one.
    Columns grid{lower, upper, inside, columns, rows};
    int32_t lastLayer = layers;
    for (size_t i = 0; i < cells; ++i)
        if (inside[i])
            lastLayer = std::max(lastLayer, upper[i]);
    const uint64_t pointsPerLayer = (uint64_t(columns) + 1) * (uint64_t(rows) + 1);
    std::vector<uint32_t> layerPoints[2];
    std::vector<uint64_t> setPoints[2];
    std::vector<Math::Point> positions;
    std::vector<Face> faces;
    const uint32_t none = 0xFFFFFFFFu;
    try {
        layerPoints[0].assign(pointsPerLayer, none);
        layerPoints[1].assign(pointsPerLayer, none);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    int32_t base = 0; // the layer held by layerPoints[0]
    auto point = [&](int32_t x, int32_t y, int32_t k) {
        const int slot = k - base;
        const uint64_t key = uint64_t(y) * (uint64_t(columns) + 1) + uint64_t(x);
        uint32_t& index = layerPoints[slot][key];
        if (index == none) {
            index = uint32_t(positions.size());
            positions.emplace_back(float(x) * dx, float(y) * dy, float(k) * dz);
            setPoints[slot].push_back(key);
        }
        return index;
    };
    try {
        // The columns that hold layer k, in grid order: those that start at k (handed out
        // by their first layer) joined to those from below that reach past k. Only they
        // can add faces in layer k.
        // A column takes part from layer max(lower, 0) up to its upper bound (at most
        // lastLayer); one that ends at or below layer 0 never does.
        auto swept = [&](size_t i) { return inside[i] && std::max(lower[i], 0) < upper[i]; };
        std::vector<uint32_t> startCount(size_t(std::max(lastLayer, 0)) + 1, 0);
        for (size_t i = 0; i < cells; ++i)
            if (swept(i))
                ++startCount[size_t(std::max(lower[i], 0)) + 1];
        for (size_t k = 1; k < startCount.size(); ++k)
            startCount[k] += startCount[k - 1];
        std::vector<uint32_t> startingColumns(startCount.back());
        {
            std::vector<uint32_t> next(startCount.begin(), startCount.end() - 1);
            for (size_t i = 0; i < cells; ++i)
                if (swept(i))
                    startingColumns[next[size_t(std::max(lower[i], 0))]++] = uint32_t(i);
        }
        // The faces the sweep below makes, counted per column beforehand so that the list
        // is allocated once: two under a column's first layer unless the column starts
        // below layer 0 (its lower part is never swept), two over its last, and two per
        // layer on each side where the neighbour does not hold that layer.
        size_t faceTotal = 0;
        for (size_t i = 0; i < cells; ++i) {
            if (!swept(i))
                continue;
            const int32_t from = std::max(lower[i], 0), to = upper[i];
            faceTotal += (lower[i] >= 0 ? 2 : 0) + 2;
            const int32_t x = int32_t(i % size_t(columns)), y = int32_t(i / size_t(columns));
            for (const auto& side : {std::make_pair(-1, 0), std::make_pair(1, 0), std::make_pair(0, -1),
                                     std::make_pair(0, 1)}) {
                int64_t open = int64_t(to) - from;
                const int32_t nx = x + side.first, ny = y + side.second;
                if (grid.Exists(nx, ny) && inside[grid.At(nx, ny)]) {
                    const size_t n = grid.At(nx, ny);
                    open -= std::max<int64_t>(0, int64_t(std::min(to, upper[n])) - std::max(from, lower[n]));
                }
                faceTotal += 2 * size_t(open);
            }
        }
        faces.reserve(faceTotal);
        std::vector<uint32_t> active, reaching;
        for (int32_t k = 0; k < lastLayer; ++k) {
            if (k != base) {
                // Layer k's points stay; the layer below leaves the map.
                for (uint64_t key : setPoints[0])
                    layerPoints[0][key] = none;
                setPoints[0].clear();
                std::swap(layerPoints[0], layerPoints[1]);
                std::swap(setPoints[0], setPoints[1]);
                base = k;
            }
            reaching.clear();
            for (uint32_t i : active)
                if (k < upper[i])
                    reaching.push_back(i);
            active.clear();
            std::merge(reaching.begin(), reaching.end(), startingColumns.begin() + startCount[size_t(k)],
                       startingColumns.begin() + startCount[size_t(k) + 1], std::back_inserter(active));
            for (uint32_t column : active) {
                const int32_t y = int32_t(column / uint32_t(columns)), x = int32_t(column % uint32_t(columns));
                {
                    auto addFace = [&](int32_t a[3], int32_t b[3], int32_t c[3]) {
                        Face f;
                        f.a = point(a[0], a[1], a[2]);
                        f.b = point(b[0], b[1], b[2]);
                        f.c = point(c[0], c[1], c[2]);
                        f.flags = Face::SmoothFlag;
                        faces.push_back(f);
                    };
                    int32_t p000[3] = {x, y, k}, p100[3] = {x + 1, y, k}, p010[3] = {x, y + 1, k},
                            p110[3] = {x + 1, y + 1, k}, p001[3] = {x, y, k + 1}, p101[3] = {x + 1, y, k + 1},
                            p011[3] = {x, y + 1, k + 1}, p111[3] = {x + 1, y + 1, k + 1};
                    if (!grid.Solid(x, y, k - 1)) {
                        addFace(p000, p100, p010);
                        addFace(p100, p110, p010);
                    }
                    if (!grid.Solid(x - 1, y, k)) {
                        addFace(p011, p001, p000);
                        addFace(p011, p000, p010);
                    }
                    if (!grid.Solid(x + 1, y, k)) {
                        addFace(p101, p111, p100);
                        addFace(p111, p110, p100);
                    }
                    if (!grid.Solid(x, y - 1, k)) {
                        addFace(p001, p101, p000);
                        addFace(p101, p100, p000);
                    }
                    if (!grid.Solid(x, y + 1, k)) {
                        addFace(p111, p011, p010);
                        addFace(p111, p010, p110);
                    }
                    if (!grid.Solid(x, y, k + 1)) {
                        addFace(p101, p001, p011);
                        addFace(p101, p011, p111);
                    }
                }
            }
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (positions.size() > 0xFFFFFFFFu || faces.size() > 0xFFFFFFFFu)
        return nullptr;

    std::unique_ptr<GeometryObject> object(new (std::nothrow) GeometryObject(owner, false));
    if (!object)
        return nullptr;
    if (!object->CreateFaces(uint32_t(faces.size())) || !object->CreateVertices(uint32_t(positions.size())))
        return nullptr;
    Vertex* v = object->GetVertices();
    for (size_t i = 0; i < positions.size(); ++i) {
        v[i].position = positions[i];
        v[i].position.z += zmin;
    }
    std::copy(faces.begin(), faces.end(), object->GetFaces());

    // Ten rounds of neighbour averaging; the shape shrinks a little.
    std::vector<Math::Point> sums(positions.size());
    std::vector<uint32_t> counters(positions.size());
    for (int round = 0; round < 10; ++round) {
        std::fill(sums.begin(), sums.end(), Math::Point(0.0f, 0.0f, 0.0f));
        std::fill(counters.begin(), counters.end(), 0u);
        for (const Face& f : faces) {
            sums[f.a] += v[f.b].position + v[f.c].position;
            sums[f.b] += v[f.c].position + v[f.a].position;
            sums[f.c] += v[f.a].position + v[f.b].position;
            counters[f.a] += 2;
            counters[f.b] += 2;
            counters[f.c] += 2;
        }
        for (size_t i = 0; i < positions.size(); ++i)
            if (counters[i])
                v[i].position = sums[i] / float(counters[i]);
    }
    object->CalculateNormals();
    return object.release();
}

} // namespace Geometry
} // namespace Mivo
