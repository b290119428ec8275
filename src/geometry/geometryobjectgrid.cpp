// The bound-box grid of a mesh object: a tree of axis-aligned cells in the object's own
// coordinates whose leaves list the faces that touch them.
#include "geometry/geometryobject.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "geometry/face.h"
#include "geometry/vertex.h"
#include "math/largepages.h"
#include "utils/log.h"
#include "utils/parallelparts.h"

namespace Mivo {
namespace Geometry {

namespace {

// A cell is split only while it holds at least this many vertices and faces.
constexpr size_t kCrowdedCell = 50;
// Cells per axis: never fewer than four; the upper bound only stops a stray far-away
// vertex from asking for millions of cells.
constexpr int kMinCellsPerAxis = 4;
constexpr int kMaxCellsPerAxis = 64;
// Below this many items a list is worked through on one thread: starting threads would
// cost more.
constexpr uint32_t kParallelGridFaces = 1u << 16;
// Marks a face whose copies follow in its part's list (cell numbers stay far below).
constexpr int32_t kFaceHasCopies = int32_t(1) << 30;
// Marks the last cell of a face's run of copies.
constexpr int32_t kLastCopy = int32_t(1) << 30;

// A face's entry of the moved-to list once its cells are known: the cell it moved to (plus
// one, 0 for none), marked when copies of it were put down from runStart on, whose last one
// is marked in turn.
inline int32_t FaceEntry(std::vector<int32_t>& copies, size_t runStart, int moved)
{
    const bool copied = copies.size() > runStart;
    if (copied)
        copies.back() |= kLastCopy;
    return (moved + 1) | (copied ? kFaceHasCopies : 0);
}

float Coord(const Math::FloatTriple& p, int axis)
{
    return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
}

// floor(x) as far as the cell searches look at it (below zero or not, and the whole cell
// number otherwise), without a floor call: most of the build's time is spent on these.
double FloorForIndex(double x)
{
    if (!(x >= 0.0))
        return x < 0.0 ? -1.0 : x; // NaN stays NaN
    return x < 1e15 ? double(int64_t(x)) : x;
}

int CellCount(float extent, float length)
{
    const double n = 1.0 + std::trunc(double(extent) / double(length));
    if (!(n >= kMinCellsPerAxis)) // also NaN
        return kMinCellsPerAxis;
    return n > kMaxCellsPerAxis ? kMaxCellsPerAxis : int(n);
}

// One regular split of a cell (or of the root) into nx * ny * nz sub-cells, created in
// x, y, z order.
struct CellLayout
{
    float origin[3] = {0, 0, 0};
    float size[3] = {0, 0, 0};
    int n[3] = {0, 0, 0};
    // Max corner of the last cell per axis; below the root the sub-cells end exactly on
    // their parent's faces.
    float lastMax[3] = {0, 0, 0};
    bool clampLast = false;
    // 1 / size per axis, for the guess of a span's cell.
    float inverse[3] = {0, 0, 0};
    // origin, inverse and n as four-wide rows (the fourth lane unused), so that the guesses
    // of all three axes are worked out side by side.
    alignas(16) float originRow[4] = {0, 0, 0, 0};
    alignas(16) float inverseRow[4] = {0, 0, 0, 0};
    alignas(16) float countRow[4] = {0, 0, 0, 0};

    // The bounds the tests compare with, per axis and cell, worked out once per layout by
    // the expressions of Lower and Upper: the tests of millions of items then read them.
    float lower[3][kMaxCellsPerAxis];
    float upper[3][kMaxCellsPerAxis];
    // Lower - and Upper + the containment tolerance.
    float lowerSlack[3][kMaxCellsPerAxis];
    float upperSlack[3][kMaxCellsPerAxis];
    // What a span alone in a cell must lie above: the upper slack bound of the cell before
    // it, or (first cell) the float below the lower slack bound, as the span may start on it.
    float soleLow[3][kMaxCellsPerAxis];
    // soleLow and upperSlack side by side per cell, so that one load fetches both.
    alignas(8) float soleBounds[3][kMaxCellsPerAxis][2];
    // Whether upperSlack and lowerSlack never fall from one cell to the next, so that the
    // cells a span can reach form one run found from both ends.
    bool ordered[3] = {false, false, false};

    // Fills inverse and the bound tables once origin, size and n are set.
    void Finish()
    {
        const float e = Math::kFloatEqualityTolerance;
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = size[axis] > 0.0f && std::isfinite(size[axis]) ? 1.0f / size[axis]
                                                                   : std::numeric_limits<float>::quiet_NaN();
            originRow[axis] = origin[axis];
            inverseRow[axis] = inverse[axis];
            countRow[axis] = float(n[axis]);
            ordered[axis] = true;
            for (int k = 0; k < n[axis]; ++k) {
                lower[axis][k] = Lower(axis, k);
                upper[axis][k] = Upper(axis, k);
                lowerSlack[axis][k] = lower[axis][k] - e;
                upperSlack[axis][k] = upper[axis][k] + e;
                soleLow[axis][k] = k > 0 ? upperSlack[axis][k - 1]
                                         : std::nextafter(lowerSlack[axis][0], -std::numeric_limits<float>::infinity());
                soleBounds[axis][k][0] = soleLow[axis][k];
                soleBounds[axis][k][1] = upperSlack[axis][k];
                if (!std::isfinite(lowerSlack[axis][k]) || !std::isfinite(upperSlack[axis][k]) ||
                    (k > 0 && (!(upperSlack[axis][k] >= upperSlack[axis][k - 1]) ||
                               !(lowerSlack[axis][k] >= lowerSlack[axis][k - 1]))))
                    ordered[axis] = false;
            }
        }
    }

    float Lower(int axis, int k) const { return origin[axis] + float(k) * size[axis]; }
    float Upper(int axis, int k) const
    {
        if (clampLast && k + 1 == n[axis])
            return lastMax[axis];
        // The same expression as the next cell's min, so neighbouring cells share a face
        // exactly and no point can fall between them.
        return origin[axis] + float(k + 1) * size[axis];
    }
    Math::BoundBox Box(int kx, int ky, int kz) const
    {
        return Math::BoundBox(Math::Point(Lower(0, kx), Lower(1, ky), Lower(2, kz)),
                              Math::Point(Upper(0, kx), Upper(1, ky), Upper(2, kz)), 0);
    }
    int Index(int kx, int ky, int kz) const { return (kx * n[1] + ky) * n[2] + kz; }

    // Cells along one axis that can contain or touch the span [lo, hi]: a superset, every
    // candidate is then tested exactly.
    void Candidates(int axis, float lo, float hi, int& first, int& last) const
    {
        const double c = size[axis];
        const double o = origin[axis];
        if (!(c > 0.0) || !std::isfinite(c) || !std::isfinite(lo) || !std::isfinite(hi)) {
            first = 0;
            last = n[axis] - 1;
            return;
        }
        // Room for the containment tolerance and for the float rounding of the cell faces
        // (far more than either).
        const double slack = 1e-6 + 1e-6 * (std::fabs(o) + std::fabs(double(lo)) + std::fabs(double(hi)));
        const double a = FloorForIndex((double(lo) - slack - o) / c);
        const double b = FloorForIndex((double(hi) + slack - o) / c);
        first = a < 0.0 ? 0 : (a > n[axis] - 1 ? n[axis] - 1 : int(a));
        last = b > n[axis] - 1 ? n[axis] - 1 : (b < 0.0 ? 0 : int(b));
        if (b < 0.0 || a > n[axis] - 1)
            last = first - 1; // nothing along this axis
    }

    // The one cell along an axis that a span [lo, hi] lies in alone: within the cell's span
    // (with the containment tolerance) and beyond every earlier cell's span and face, so
    // that no earlier cell can hold or touch it. -1 when there is no such cell; the caller
    // then tests the candidates one by one. The same float expressions as AxisTests.
    int SoleCell(int axis, float lo, float hi) const
    {
        // The guess is only a guess: a span on or near a boundary may land in the wrong
        // cell, the exact tests below then refuse it and the caller tests it the long way.
        // A zero, infinite or NaN cell size gives an infinite or NaN reciprocal and an
        // infinite or NaN position, refused like an infinite or NaN span.
        // Worked out without branches: which cell a span falls in is anybody's guess.
        const float at = (lo - origin[axis]) * inverse[axis];
        const bool guessed = (at >= 0.0f) & (at < float(n[axis])) & (hi <= std::numeric_limits<float>::max());
        const int k = guessed ? std::min(int(at), n[axis] - 1) : 0;
        const bool alone = guessed & (lo > soleLow[axis][k]) & (hi <= upperSlack[axis][k]);
        return alone ? k : -1;
    }

    // SoleCell of the three axes at once, for the span from lo[axis] to hi[axis]: bit axis
    // of the result is set where SoleCell gives a cell, which is then guess[axis] (guess is
    // 0 or the cell the span's low end falls in elsewhere). Reads one float past each of the
    // two triples (a fourth lane that decides nothing), so the arrays they lie in must reach
    // that far. The same float operations as SoleCell, lane by lane, and no branches:
    // whether a span lies alone in a cell follows no pattern a guess could learn.
    int SoleCells(const float* lo, const float* hi, int guess[3]) const
    {
#if defined(__SSE2__)
        const __m128 low = _mm_loadu_ps(lo);
        const __m128 high = _mm_loadu_ps(hi);
        const __m128 at = _mm_mul_ps(_mm_sub_ps(low, _mm_load_ps(originRow)), _mm_load_ps(inverseRow));
        // Ordered compares: a NaN position or end guesses nothing, as in SoleCell.
        const __m128 guessed = _mm_and_ps(
            _mm_and_ps(_mm_cmpge_ps(at, _mm_setzero_ps()), _mm_cmplt_ps(at, _mm_load_ps(countRow))),
            _mm_cmple_ps(high, _mm_set1_ps(std::numeric_limits<float>::max())));
        // 0 <= at < n: the truncation lies in 0 .. n - 1 without the clamp SoleCell makes;
        // an axis without a guess looks at cell 0, as SoleCell does.
        const __m128i k = _mm_and_si128(_mm_cvttps_epi32(at), _mm_castps_si128(guessed));
        const int kx = _mm_cvtsi128_si32(k);
        const int ky = _mm_cvtsi128_si32(_mm_shuffle_epi32(k, 0x55));
        const int kz = _mm_cvtsi128_si32(_mm_shuffle_epi32(k, 0xAA));
        // Each axis's two bounds in one load: [low bound, high bound, 0, 0].
        const __m128 bx = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(soleBounds[0][kx]));
        const __m128 by = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(soleBounds[1][ky]));
        const __m128 bz = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(soleBounds[2][kz]));
        const __m128 xy = _mm_unpacklo_ps(bx, by);                            // low x, low y, high x, high y
        const __m128 above = _mm_shuffle_ps(xy, bz, _MM_SHUFFLE(1, 0, 1, 0)); // low x, y, z (then high z)
        const __m128 below = _mm_shuffle_ps(xy, bz, _MM_SHUFFLE(0, 1, 3, 2)); // high x, y, z (then low z)
        const __m128 alone =
            _mm_and_ps(guessed, _mm_and_ps(_mm_cmpgt_ps(low, above), _mm_cmple_ps(high, below)));
        guess[0] = kx;
        guess[1] = ky;
        guess[2] = kz;
        return _mm_movemask_ps(alone) & 7;
#else
        int lanes = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const int cell = SoleCell(axis, lo[axis], hi[axis]);
            guess[axis] = cell >= 0 ? cell : 0;
            lanes |= cell >= 0 ? 1 << axis : 0;
        }
        return lanes;
#endif
    }

    // The run of cells along an axis that a span [lo, hi] can reach (a corner within a
    // cell's span with the tolerance, or the span over the cell): exactly the cells whose
    // slack bounds enclose part of the span. Falls back on Candidates when the tables are
    // out of order or the span is not finite.
    void Reached(int axis, float lo, float hi, int& first, int& last) const
    {
        if (!ordered[axis] || !(lo >= -std::numeric_limits<float>::max()) ||
            !(hi <= std::numeric_limits<float>::max())) {
            Candidates(axis, lo, hi, first, last);
            return;
        }
        const int cells = n[axis];
        const float at = (lo - origin[axis]) * inverse[axis];
        int k = at >= 0.0f ? (at < float(cells) ? int(at) : cells - 1) : 0;
        // First cell whose upper slack bound reaches lo.
        while (k > 0 && upperSlack[axis][k - 1] >= lo)
            --k;
        while (k < cells && upperSlack[axis][k] < lo)
            ++k;
        first = k;
        // Last cell whose lower slack bound hi reaches.
        while (k < cells && lowerSlack[axis][k] <= hi)
            ++k;
        last = k - 1;
        if (first >= cells) {
            first = cells - 1;
            last = first - 1;
        }
    }
};

// The box tests of a face against the candidate cells, done per axis: a corner lies in a
// cell exactly when it lies within the cell's span on each axis, and a triangle is beyond
// a cell exactly when it is beyond one of the cell's faces; the same float expressions as
// BoundBoxContainsPoint and BoundBoxOverlapsTriangle, without making a box per cell.
struct AxisTests
{
    // Bit k set: corner k within the span (with the containment tolerance).
    uint8_t inside[kMaxCellsPerAxis];
    // Not all three corners beyond the same end of the span.
    bool overlaps[kMaxCellsPerAxis];

    void Fill(const CellLayout& layout, int axis, int first, int last, float pa, float pb, float pc)
    {
        for (int k = first; k <= last; ++k) {
            const float lower = layout.lower[axis][k];
            const float upper = layout.upper[axis][k];
            const float lo = layout.lowerSlack[axis][k];
            const float hi = layout.upperSlack[axis][k];
            inside[k - first] = uint8_t((pa >= lo && pa <= hi ? 1u : 0u) | (pb >= lo && pb <= hi ? 2u : 0u) |
                                        (pc >= lo && pc <= hi ? 4u : 0u));
            overlaps[k - first] =
                !(pa < lower && pb < lower && pc < lower) && !(pa > upper && pb > upper && pc > upper);
        }
    }
};

// The same tests from a face's box, which decides them for nearly every cell: all three
// corners lie within a cell's span exactly when the box does, and they are not all beyond
// one end of it exactly when the box reaches over that end. Only where the box stays short
// of the span by no more than the tolerance do the corners themselves decide whether one
// of them lies within it.
struct BoxTests
{
    // Bit k - first: the box within cell k's span (with the tolerance); over the span.
    uint64_t within = 0;
    uint64_t overlaps = 0;

    // Runs are at most kMaxCellsPerAxis long, one bit per cell.
    void Fill(const CellLayout& layout, int axis, int first, int last, float lo, float hi)
    {
        static_assert(kMaxCellsPerAxis <= 64, "a run's cells fit the bits");
        uint64_t in = 0;
        uint64_t over = 0;
        for (int k = first; k <= last; ++k) {
            const uint64_t bit = uint64_t(1) << (k - first);
            in |= lo >= layout.lowerSlack[axis][k] && hi <= layout.upperSlack[axis][k] ? bit : 0;
            over |= !(hi < layout.lower[axis][k]) && !(lo > layout.upper[axis][k]) ? bit : 0;
        }
        within = in;
        overlaps = over;
    }
};

// Hands out runs of shared index blocks for the lists of one build: a few large blocks in
// place of a pair of allocations per cell. Runs are never given back; the lists that look
// into a block keep it alive.
class GridIndexArena
{
public:
    GridIndexArena() = default;
    GridIndexArena(const GridIndexArena&) = delete;
    GridIndexArena& operator=(const GridIndexArena&) = delete;
    ~GridIndexArena()
    {
        if (current)
            current->Release();
    }

    // count entries, not initialised; block is where they lie (null when count is 0).
    int32_t* Take(size_t count, Math::IndexBlock*& block)
    {
        if (count == 0) {
            block = nullptr;
            return nullptr;
        }
        if (!current || current->Capacity() - used < count) {
            Math::IndexBlock* fresh = Math::IndexBlock::Create(std::max(count, kBlockEntries));
            if (current)
                current->Release();
            current = fresh;
            used = 0;
        }
        block = current;
        int32_t* at = current->Data() + used;
        used += count;
        return at;
    }

private:
    static constexpr size_t kBlockEntries = size_t(1) << 20;
    Math::IndexBlock* current = nullptr;
    size_t used = 0;
};

class GridBuilder
{
public:
    // boxes: per face the low and high corner of its box (six floats), or null.
    // points: the vertex positions, three floats each, side by side.
    // checkFaces: whether some face has a vertex out of range.
    GridBuilder(const float* points, uint32_t vc, const Face* f, uint32_t fc, const float* boxes,
                bool checkFaces)
        : points(points), vertexCount(vc), faces(f), faceCount(fc), faceBoxes(boxes), checkFaces(checkFaces)
    {
    }

    // Creates the non-empty cells of the layout below parent, in creation order, moving
    // what a cell takes over wholly out of the parent's lists and copying the rest. The
    // outcome is that of creating every cell in turn, filling it from the parent's
    // remaining lists and removing it again when it stayed empty; each item is only
    // tested against the cells it can reach.
    void Distribute(Math::BoundBox& parent, const CellLayout& layout)
    {
        const int cellCount = layout.n[0] * layout.n[1] * layout.n[2];
        // Items each cell receives; an empty cell is never created. Long lists (the root's)
        // are classified and handed out on several threads, each part counting for itself.
        std::vector<int32_t> vertexReceived(size_t(cellCount), 0);
        std::vector<int32_t> faceReceived(size_t(cellCount), 0);

        // A vertex belongs to the first cell, in creation order, that contains it. The
        // per-item arrays are written once for every item, never cleared first.
        const size_t vertexTotal = parent.vertexIndices.size();
        // Read through the const view: the lists are only rewritten once all is classified.
        const int32_t* const vertexItems = static_cast<const Math::IndexList&>(parent.vertexIndices).data();
        const size_t vertexParts = Utils::PartsFor(vertexTotal, kParallelGridFaces);
        // Per-item scratch is kept from call to call: fresh memory for every cell would
        // cost more in first touches than the classification itself.
        int32_t* const vertexCell = Scratch(vertexCellScratch, vertexTotal);
        std::vector<std::vector<int32_t>> partVertexReceived(vertexParts);
        std::vector<size_t> partVerticesKept(vertexParts, 0);
        Utils::RunInParts(vertexTotal, vertexParts, [&](size_t part, size_t from, size_t to) {
            std::vector<int32_t>& received = partVertexReceived[part];
            received.assign(size_t(cellCount), 0);
            size_t kept = 0;
            const int n1 = layout.n[1];
            const int n2 = layout.n[2];
            for (size_t i = from; i < to; ++i) {
                // A prefetch never faults; an entry out of range asks for the extra float.
                if (i + 16 < to)
                    __builtin_prefetch(points +
                                       3 * size_t(std::min(uint32_t(vertexItems[i + 16]), vertexCount)));
                const int32_t index = vertexItems[i];
                int cell = -1;
                if (index >= 0 && uint32_t(index) < vertexCount) {
                    // A point alone in one cell per axis: that cell is the first holding it.
                    const float* at = points + 3 * size_t(index);
                    int k[3];
                    cell = layout.SoleCells(at, at, k) == 7
                               ? (k[0] * n1 + k[1]) * n2 + k[2]
                               : FirstContainingCell(layout, Math::Point(at[0], at[1], at[2]));
                }
                vertexCell[i] = cell;
                if (cell >= 0)
                    ++received[size_t(cell)];
                else
                    ++kept;
            }
            partVerticesKept[part] = kept;
        });
        for (const std::vector<int32_t>& received : partVertexReceived)
            for (int cell = 0; cell < cellCount; ++cell)
                vertexReceived[size_t(cell)] += received[size_t(cell)];

        // A face is copied to every cell it touches, in creation order, up to the first
        // cell that holds all three of its corners, which takes it over.
        const size_t faceTotal = parent.faceIndices.size();
        const int32_t* const faceItems = static_cast<const Math::IndexList&>(parent.faceIndices).data();
        const size_t faceParts = Utils::PartsFor(faceTotal, kParallelGridFaces);
        // Per face: the cell that takes it over plus one (0: none) and kFaceHasCopies when
        // its part's list of copies holds a run of cells for it (the last one marked with
        // kLastCopy).
        int32_t* const faceMovedTo = Scratch(faceMovedScratch, faceTotal);
        std::vector<std::vector<int32_t>>& partCopies = partCopiesScratch;
        if (partCopies.size() < faceParts)
            partCopies.resize(faceParts);
        for (size_t part = 0; part < faceParts; ++part)
            partCopies[part].clear();
        std::vector<std::vector<int32_t>> partFaceReceived(faceParts);
        std::vector<size_t> partFacesKept(faceParts, 0);
        Utils::RunInParts(faceTotal, faceParts, [&](size_t part, size_t from, size_t to) {
            std::vector<int32_t>& copies = partCopies[part];
            std::vector<int32_t>& received = partFaceReceived[part];
            received.assign(size_t(cellCount), 0);
            size_t taken = 0;
            const int n1 = layout.n[1];
            const int n2 = layout.n[2];
            for (size_t i = from; i < to; ++i) {
                // The boxes of the faces a little further on are asked for early: the
                // loads, not the tests, set the pace of this loop. A prefetch never faults;
                // an entry out of range asks for the extra float.
                if (i + 16 < to)
                    __builtin_prefetch(faceBoxes +
                                       6 * size_t(std::min(uint32_t(faceItems[i + 16]), faceCount)));
                const int32_t index = faceItems[i];
                int32_t target = 0;
                if (index >= 0 && uint32_t(index) < faceCount) {
                    // Most faces lie well inside one cell: it takes them over and no earlier
                    // cell sees them, so the cell-by-cell tests would find just that. Their
                    // boxes sit side by side, one load instead of three vertices'.
                    const float* box = faceBoxes + 6 * size_t(index);
                    int guess[3];
                    const int alone = layout.SoleCells(box, box + 3, guess);
                    if (alone == 7) {
                        const int cell = (guess[0] * n1 + guess[1]) * n2 + guess[2];
                        ++received[size_t(cell)];
                        faceMovedTo[i] = cell + 1;
                        ++taken;
                        continue;
                    }
                    const int sole[3] = {(alone & 1) != 0 ? guess[0] : -1, (alone & 2) != 0 ? guess[1] : -1,
                                         (alone & 4) != 0 ? guess[2] : -1};
                    target = ClassifyFace(layout, box, sole, index, received, copies);
                }
                faceMovedTo[i] = target;
                taken += (target & ~kFaceHasCopies) != 0 ? 1 : 0;
            }
            const size_t kept = (to - from) - taken;
            partFacesKept[part] = kept;
        });
        for (const std::vector<int32_t>& received : partFaceReceived)
            for (int cell = 0; cell < cellCount; ++cell)
                faceReceived[size_t(cell)] += received[size_t(cell)];

        // The children are created in one go, so the addresses taken below stay valid.
        // Their lists are runs of one region of the build's shared blocks, counted out
        // before anything is written (counts, then fill).
        int created = 0;
        size_t entries = 0;
        for (int cell = 0; cell < cellCount; ++cell) {
            const size_t items = size_t(vertexReceived[size_t(cell)]) + size_t(faceReceived[size_t(cell)]);
            created += items > 0 ? 1 : 0;
            entries += items;
        }
        parent.children.reserve(parent.children.size() + size_t(created));
        Math::IndexBlock* region = nullptr;
        int32_t* at = arena.Take(entries, region);
        std::vector<int32_t*> vertexAt(size_t(cellCount), nullptr);
        std::vector<int32_t*> faceAt(size_t(cellCount), nullptr);
        for (int kx = 0; kx < layout.n[0]; ++kx) {
            for (int ky = 0; ky < layout.n[1]; ++ky) {
                for (int kz = 0; kz < layout.n[2]; ++kz) {
                    const int cell = layout.Index(kx, ky, kz);
                    const size_t vertices = size_t(vertexReceived[size_t(cell)]);
                    const size_t faceItems = size_t(faceReceived[size_t(cell)]);
                    if (vertices + faceItems == 0)
                        continue;
                    parent.children.push_back(layout.Box(kx, ky, kz));
                    Math::BoundBox& child = parent.children.back();
                    child.level = ++cellsCreated;
                    child.vertexIndices = Math::IndexList::Shared(region, at, vertices);
                    vertexAt[size_t(cell)] = at;
                    at += vertices;
                    child.faceIndices = Math::IndexList::Shared(region, at, faceItems);
                    faceAt[size_t(cell)] = at;
                    at += faceItems;
                }
            }
        }

        // Each part writes its items where the parts before it end, walking its run of the
        // parent's lists in order: every cell's lists keep the parent's order, as one walk
        // over the whole list gives. What a cell takes over leaves the parent's list; the
        // rest stays there in order.
        if (vertexParts == 1 && faceParts == 1) {
            // One walk in order puts every item where it goes; what the parent keeps moves
            // forward in its own list (never past an entry still to be read).
            int32_t* keptVertices = Writable(parent.vertexIndices);
            size_t keptVertexCount = 0;
            for (size_t i = 0; i < vertexTotal; ++i) {
                const int32_t index = keptVertices[i];
                const int32_t cell = vertexCell[i];
                if (cell >= 0)
                    *vertexAt[size_t(cell)]++ = index;
                else
                    keptVertices[keptVertexCount++] = index;
            }
            Keep(parent.vertexIndices, keptVertices, keptVertexCount);
            int32_t* keptFaces = Writable(parent.faceIndices);
            size_t keptFaceCount = 0;
            const int32_t* copy = partCopies[0].data();
            for (size_t i = 0; i < faceTotal; ++i) {
                const int32_t index = keptFaces[i];
                const int32_t to = faceMovedTo[i];
                if (to & kFaceHasCopies) {
                    bool last = false;
                    do {
                        last = (*copy & kLastCopy) != 0;
                        *faceAt[size_t(*copy & ~kLastCopy)]++ = index;
                        ++copy;
                    } while (!last);
                }
                const int32_t moved = (to & ~kFaceHasCopies) - 1;
                if (moved >= 0)
                    *faceAt[size_t(moved)]++ = index;
                else
                    keptFaces[keptFaceCount++] = index;
            }
            Keep(parent.faceIndices, keptFaces, keptFaceCount);
            return;
        }
        const auto pointersOf = [cellCount](const std::vector<std::vector<int32_t>>& received,
                                            const std::vector<int32_t*>& base) {
            std::vector<std::vector<int32_t*>> pointers(received.size(),
                                                        std::vector<int32_t*>(size_t(cellCount)));
            for (int cell = 0; cell < cellCount; ++cell) {
                int32_t* next = base[size_t(cell)];
                for (size_t part = 0; part < received.size(); ++part) {
                    pointers[part][size_t(cell)] = next;
                    if (next)
                        next += received[part][size_t(cell)];
                }
            }
            return pointers;
        };
        const auto keptStartsOf = [](const std::vector<size_t>& kept, size_t& total) {
            std::vector<size_t> starts(kept.size());
            total = 0;
            for (size_t part = 0; part < kept.size(); ++part) {
                starts[part] = total;
                total += kept[part];
            }
            return starts;
        };
        // Parts run side by side here: what the parent keeps goes to a region of its own.
        size_t keptTotal = 0;
        std::vector<std::vector<int32_t*>> next = pointersOf(partVertexReceived, vertexAt);
        std::vector<size_t> keptNext = keptStartsOf(partVerticesKept, keptTotal);
        Math::IndexBlock* keptRegion = nullptr;
        int32_t* const keptVertices = arena.Take(keptTotal, keptRegion);
        Utils::RunInParts(vertexTotal, vertexParts, [&](size_t part, size_t from, size_t to) {
            std::vector<int32_t*>& into = next[part];
            size_t kept = keptNext[part];
            for (size_t i = from; i < to; ++i) {
                const int32_t index = vertexItems[i];
                const int32_t cell = vertexCell[i];
                if (cell >= 0)
                    *into[size_t(cell)]++ = index;
                else
                    keptVertices[kept++] = index;
            }
        });
        parent.vertexIndices = Math::IndexList::Shared(keptRegion, keptVertices, keptTotal);

        next = pointersOf(partFaceReceived, faceAt);
        keptNext = keptStartsOf(partFacesKept, keptTotal);
        int32_t* const keptFaces = arena.Take(keptTotal, keptRegion);
        Utils::RunInParts(faceTotal, faceParts, [&](size_t part, size_t from, size_t to) {
            std::vector<int32_t*>& into = next[part];
            const int32_t* copy = partCopies[part].data();
            size_t kept = keptNext[part];
            for (size_t i = from; i < to; ++i) {
                const int32_t index = faceItems[i];
                const int32_t target = faceMovedTo[i];
                if (target & kFaceHasCopies) {
                    bool last = false;
                    do {
                        last = (*copy & kLastCopy) != 0;
                        *into[size_t(*copy & ~kLastCopy)]++ = index;
                        ++copy;
                    } while (!last);
                }
                const int32_t moved = (target & ~kFaceHasCopies) - 1;
                if (moved >= 0)
                    *into[size_t(moved)]++ = index;
                else
                    keptFaces[kept++] = index;
            }
        });
        parent.faceIndices = Math::IndexList::Shared(keptRegion, keptFaces, keptTotal);
    }

    // The cells a face that is not alone in one cell reaches, in creation order up to the
    // first that holds all three of its corners: counted in received, copies appended to
    // copies (the last one marked). sole[axis] is the cell it lies alone in along that
    // axis, or -1. Returns the face's entry of the moved-to list.
    int32_t ClassifyFace(const CellLayout& layout, const float* box, const int sole[3], int32_t index,
                         std::vector<int32_t>& received, std::vector<int32_t>& copies) const
    {
        // A face with a corner out of range has a box of NaNs: never alone in a cell.
        if (checkFaces && !ValidFace(faces[index]))
            return 0;
        if (std::isfinite(box[0]) && std::isfinite(box[1]) && std::isfinite(box[2]) &&
            std::isfinite(box[3]) && std::isfinite(box[4]) && std::isfinite(box[5]))
            return ClassifyByBox(layout, box, sole, index, received, copies);
        int first[3];
        int last[3];
        const Face& face = faces[index];
        const float* a = points + 3 * size_t(face.a);
        const float* b = points + 3 * size_t(face.b);
        const float* c = points + 3 * size_t(face.c);
        AxisTests tests[3];
        for (int axis = 0; axis < 3; ++axis) {
            const float pa = a[axis], pb = b[axis], pc = c[axis];
            const float lo = std::min(pa, std::min(pb, pc));
            const float hi = std::max(pa, std::max(pb, pc));
            // Alone in one cell along this axis and short of the next one's slack: that
            // cell is the only one reached (most faces here straddle a face of the cells
            // along one axis only).
            const int k = sole[axis];
            if (k >= 0 && layout.ordered[axis] &&
                (k + 1 == layout.n[axis] || hi < layout.lowerSlack[axis][k + 1]))
                first[axis] = last[axis] = k;
            else
                layout.Reached(axis, lo, hi, first[axis], last[axis]);
            tests[axis].Fill(layout, axis, first[axis], last[axis], pa, pb, pc);
        }
        int moved = -1;
        const size_t runStart = copies.size();
        for (int kx = first[0]; kx <= last[0] && moved < 0; ++kx) {
            const int ix = kx - first[0];
            for (int ky = first[1]; ky <= last[1] && moved < 0; ++ky) {
                const int iy = ky - first[1];
                const unsigned insideXY = tests[0].inside[ix] & tests[1].inside[iy];
                const bool overlapXY = tests[0].overlaps[ix] && tests[1].overlaps[iy];
                for (int kz = first[2]; kz <= last[2] && moved < 0; ++kz) {
                    const int iz = kz - first[2];
                    const unsigned insideMask = insideXY & tests[2].inside[iz];
                    const int inside =
                        int(insideMask & 1u) + int((insideMask >> 1) & 1u) + int((insideMask >> 2) & 1u);
                    const int cell = layout.Index(kx, ky, kz);
                    if (inside == 3) {
                        moved = cell;
                        ++received[size_t(cell)];
                    } else if (inside > 0 || (overlapXY && tests[2].overlaps[iz])) {
                        copies.push_back(cell);
                        ++received[size_t(cell)];
                    }
                }
            }
        }
        return FaceEntry(copies, runStart, moved);
    }

    // The cells a face with a finite box reaches, by the box tests, in creation order up
    // to the first that holds all of it: counted in received, copies appended to copies
    // (the last one marked). Returns the face's entry of the moved-to list.
    int32_t ClassifyByBox(const CellLayout& layout, const float* box, const int sole[3], int32_t index,
                          std::vector<int32_t>& received, std::vector<int32_t>& copies) const
    {
        int first[3];
        int count[3];
        BoxTests tests[3];
        for (int axis = 0; axis < 3; ++axis) {
            const float lo = box[axis], hi = box[3 + axis];
            // Alone in one cell along this axis and short of the next one's slack: that
            // cell is the only one reached (most faces here straddle a face of the cells
            // along one axis only).
            const int k = sole[axis];
            int last;
            if (k >= 0 && layout.ordered[axis] &&
                (k + 1 == layout.n[axis] || hi < layout.lowerSlack[axis][k + 1]))
                first[axis] = last = k;
            else
                layout.Reached(axis, lo, hi, first[axis], last);
            // No cell along this axis: none at all.
            if (last < first[axis])
                return 0;
            count[axis] = last - first[axis] + 1;
            tests[axis].Fill(layout, axis, first[axis], last, lo, hi);
        }
        // One cell on every axis (a face copied down from its parent's straddle, most of
        // them): that cell takes the face over, gets a copy, or is not reached.
        if ((count[0] | count[1] | count[2]) == 1) {
            const int cell = layout.Index(first[0], first[1], first[2]);
            if (tests[0].within & tests[1].within & tests[2].within) {
                ++received[size_t(cell)];
                return cell + 1;
            }
            if (!(tests[0].overlaps & tests[1].overlaps & tests[2].overlaps) &&
                !CornerInCell(layout, first, index, 0, 0, 0))
                return 0;
            copies.push_back(cell | kLastCopy);
            ++received[size_t(cell)];
            return kFaceHasCopies;
        }
        // The corners' own tests, made when a cell first needs them.
        AxisTests corners[3];
        bool cornersMade = false;
        int moved = -1;
        const size_t runStart = copies.size();
        for (int ix = 0; ix < count[0] && moved < 0; ++ix) {
            for (int iy = 0; iy < count[1] && moved < 0; ++iy) {
                const bool withinXY = ((tests[0].within >> ix) & (tests[1].within >> iy) & 1u) != 0;
                const bool overlapXY = ((tests[0].overlaps >> ix) & (tests[1].overlaps >> iy) & 1u) != 0;
                for (int iz = 0; iz < count[2] && moved < 0; ++iz) {
                    const int cell = layout.Index(first[0] + ix, first[1] + iy, first[2] + iz);
                    bool copy = false;
                    if (withinXY && ((tests[2].within >> iz) & 1u) != 0) {
                        moved = cell;
                        ++received[size_t(cell)];
                        continue;
                    }
                    if (overlapXY && ((tests[2].overlaps >> iz) & 1u) != 0) {
                        copy = true;
                    } else {
                        if (!cornersMade) {
                            const Face& face = faces[index];
                            const float* a = points + 3 * size_t(face.a);
                            const float* b = points + 3 * size_t(face.b);
                            const float* c = points + 3 * size_t(face.c);
                            for (int axis = 0; axis < 3; ++axis)
                                corners[axis].Fill(layout, axis, first[axis], first[axis] + count[axis] - 1,
                                                   a[axis], b[axis], c[axis]);
                            cornersMade = true;
                        }
                        copy = (corners[0].inside[ix] & corners[1].inside[iy] & corners[2].inside[iz]) != 0;
                    }
                    if (copy) {
                        copies.push_back(cell);
                        ++received[size_t(cell)];
                    }
                }
            }
        }
        return FaceEntry(copies, runStart, moved);
    }

    // Whether a corner of the face lies in the cell first + (ix, iy, iz) (with the
    // containment tolerance), by the tests the cell-by-cell walk makes.
    bool CornerInCell(const CellLayout& layout, const int first[3], int32_t index, int ix, int iy,
                      int iz) const
    {
        const Face& face = faces[index];
        const float* a = points + 3 * size_t(face.a);
        const float* b = points + 3 * size_t(face.b);
        const float* c = points + 3 * size_t(face.c);
        const int at[3] = {first[0] + ix, first[1] + iy, first[2] + iz};
        unsigned inside = 7u;
        for (int axis = 0; axis < 3; ++axis) {
            AxisTests tests;
            tests.Fill(layout, axis, at[axis], at[axis], a[axis], b[axis], c[axis]);
            inside &= tests.inside[0];
        }
        return inside != 0;
    }

    static bool IsCrowded(const Math::BoundBox& cell)
    {
        return cell.vertexIndices.size() >= kCrowdedCell && cell.faceIndices.size() >= kCrowdedCell;
    }

    // Splits a cell into sub-cells of about length (at least four per axis) without
    // growing it.
    void Split(Math::BoundBox& cell, float length)
    {
        CellLayout layout;
        layout.clampLast = true;
        for (int axis = 0; axis < 3; ++axis) {
            layout.origin[axis] = Coord(cell.min, axis);
            layout.lastMax[axis] = Coord(cell.max, axis);
            const float extent = Coord(cell.max, axis) - Coord(cell.min, axis);
            layout.n[axis] = CellCount(extent, length);
            layout.size[axis] = extent / float(layout.n[axis]);
        }
        layout.Finish();
        Distribute(cell, layout);
    }

    void Refine(Math::BoundBox& cell, float length, int depth)
    {
        if (depth == 0 || !IsCrowded(cell))
            return;
        Split(cell, length);
        for (Math::BoundBox& child : cell.children)
            Refine(child, length * 0.5f, depth - 1);
    }

    // Fresh lists of 0 .. vertexCount - 1 and 0 .. faceCount - 1 for the root.
    void StartRoot(Math::BoundBox& root)
    {
        Math::IndexBlock* block = nullptr;
        int32_t* at = arena.Take(size_t(vertexCount) + faceCount, block);
        for (uint32_t i = 0; i < vertexCount; ++i)
            at[i] = int32_t(i);
        for (uint32_t i = 0; i < faceCount; ++i)
            at[vertexCount + i] = int32_t(i);
        root.vertexIndices = Math::IndexList::Shared(block, at, vertexCount);
        root.faceIndices = Math::IndexList::Shared(block, at + vertexCount, faceCount);
    }

private:
    // The entries of a list this build made and nobody else sees yet, to be rewritten in
    // place; a list of its own otherwise.
    static int32_t* Writable(Math::IndexList& list)
    {
        return list.IsShared() ? const_cast<int32_t*>(static_cast<const Math::IndexList&>(list).data())
                               : list.data();
    }

    // The list shortened to the first count entries of what Writable gave.
    static void Keep(Math::IndexList& list, int32_t* items, size_t count)
    {
        if (list.IsShared())
            list = Math::IndexList::Shared(list.SharedBlock(), items, count);
        else
            list.resize(count);
    }

    bool ValidFace(const Face& face) const
    {
        return face.a < vertexCount && face.b < vertexCount && face.c < vertexCount;
    }

    // The cells containing p are those whose span contains it on every axis, so the first
    // one in creation order (x, then y, then z) is made of the first such span per axis.
    static int FirstContainingCell(const CellLayout& layout, const Math::Point& p)
    {
        const float e = Math::kFloatEqualityTolerance;
        int found[3];
        for (int axis = 0; axis < 3; ++axis) {
            const float c = Coord(p, axis);
            int first, last;
            layout.Candidates(axis, c, c, first, last);
            found[axis] = -1;
            for (int k = first; k <= last; ++k) {
                if (c >= layout.Lower(axis, k) - e && c <= layout.Upper(axis, k) + e) {
                    found[axis] = k;
                    break;
                }
            }
            if (found[axis] < 0)
                return -1;
        }
        return layout.Index(found[0], found[1], found[2]);
    }

    // Per-item scratch that every pass writes before it reads: left uninitialised, as
    // clearing millions of entries that are overwritten at once costs a pass of its own.
    template <class T> struct ScratchArray
    {
        std::unique_ptr<T[]> data;
        size_t size = 0;
    };
    template <class T> static T* Scratch(ScratchArray<T>& store, size_t count)
    {
        if (store.size < count + 1) {
            store.data.reset();
            store.data.reset(new T[count + 1]);
            Math::AdviseLargePages(store.data.get(), sizeof(T) * (count + 1));
            store.size = count + 1;
        }
        return store.data.get();
    }

    const float* points;
    uint32_t vertexCount;
    const Face* faces;
    uint32_t faceCount;
    const float* faceBoxes;
    bool checkFaces;
    int32_t cellsCreated = 0;
    GridIndexArena arena;
    ScratchArray<int32_t> vertexCellScratch;
    ScratchArray<int32_t> faceMovedScratch;
    std::vector<std::vector<int32_t>> partCopiesScratch;
};

// Gives the cells below cell their running numbers in creation order: a split creates all
// the sub-cells of a cell, then each of them is refined in turn.
void NumberSubCells(Math::BoundBox& cell, int32_t& created)
{
    for (Math::BoundBox& child : cell.children)
        child.level = ++created;
    for (Math::BoundBox& child : cell.children)
        NumberSubCells(child, created);
}

size_t CountGridEntries(const Math::BoundBox& cell)
{
    size_t entries = cell.vertexIndices.size() + cell.faceIndices.size();
    for (const Math::BoundBox& child : cell.children)
        entries += CountGridEntries(child);
    return entries;
}

// Moves the lists of cell and the cells below it into block from 'at' on, each list a run
// of the block. The build's own blocks also hold the lists that cells passed on to their
// sub-cells; once nothing looks into them any more they are freed.
void MoveGridLists(Math::BoundBox& cell, Math::IndexBlock* block, int32_t*& at)
{
    for (Math::IndexList* list : {&cell.vertexIndices, &cell.faceIndices}) {
        const size_t count = list->size();
        if (count == 0)
            continue;
        std::copy(static_cast<const Math::IndexList*>(list)->begin(),
                  static_cast<const Math::IndexList*>(list)->end(), at);
        *list = Math::IndexList::Shared(block, at, count);
        at += count;
    }
    for (Math::BoundBox& child : cell.children)
        MoveGridLists(child, block, at);
}

// Whether the line through p along d passes within slack of the box.
bool LineNearBox(const Math::BoundBox& box, const Math::Point& p, const Math::Vector& d, float slack)
{
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const double lo = double(Coord(box.min, axis)) - slack;
        const double hi = double(Coord(box.max, axis)) + slack;
        const double start = Coord(p, axis);
        const double step = Coord(d, axis);
        if (std::fabs(step) < 1e-12) {
            if (start < lo || start > hi)
                return false;
            continue;
        }
        double t0 = (lo - start) / step;
        double t1 = (hi - start) / step;
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return false;
    }
    return true;
}

bool BoxNearBox(const Math::BoundBox& box, const Math::Point& low, const Math::Point& high, float slack)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (Coord(high, axis) + slack < Coord(box.min, axis) ||
            Coord(low, axis) - slack > Coord(box.max, axis))
            return false;
    }
    return true;
}

// Appends the face lists of the leaves below node that reach reaches.
template <class Reaches>
void CollectLeafFaces(const Math::BoundBox& node, const Reaches& reaches, std::vector<int32_t>& faces)
{
    if (node.children.empty()) {
        faces.insert(faces.end(), node.faceIndices.begin(), node.faceIndices.end());
        return;
    }
    for (const Math::BoundBox& child : node.children) {
        if (reaches(child))
            CollectLeafFaces(child, reaches, faces);
    }
}

void SortUnique(std::vector<int32_t>& faces)
{
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
}

} // namespace

void GeometryObject::GetGridFacesAlongLine(const Math::Point& p, const Math::Vector& d, float slack,
                                           std::vector<int32_t>& faces)
{
    faces.clear();
    if (!boundBoxGridValid || (boundBox.children.empty() && faceCount > 0)) {
        UpdateBoundBox();
        CalculateBoundBoxGrid();
    }
    const auto reaches = [&](const Math::BoundBox& box) { return LineNearBox(box, p, d, slack); };
    if (reaches(boundBox))
        CollectLeafFaces(boundBox, reaches, faces);
    SortUnique(faces);
}

void GeometryObject::GetGridFacesInBox(const Math::Point& low, const Math::Point& high, float slack,
                                       std::vector<int32_t>& faces)
{
    faces.clear();
    if (!boundBoxGridValid || (boundBox.children.empty() && faceCount > 0)) {
        UpdateBoundBox();
        CalculateBoundBoxGrid();
    }
    const auto reaches = [&](const Math::BoundBox& box) { return BoxNearBox(box, low, high, slack); };
    if (reaches(boundBox))
        CollectLeafFaces(boundBox, reaches, faces);
    SortUnique(faces);
}

void GeometryObject::ClearBoundBoxGrid()
{
    std::vector<Math::BoundBox>().swap(boundBox.children);
    Math::BoundBox::IndexList().swap(boundBox.vertexIndices);
    Math::BoundBox::IndexList().swap(boundBox.faceIndices);
    boundBoxGridValid = false;
}

void GeometryObject::CalculateBoundBoxGrid()
{
    if (boundBoxGridValid)
        return;
    boundBoxGridValid = true;

    std::vector<Math::BoundBox>().swap(boundBox.children);
    Math::BoundBox::IndexList().swap(boundBox.vertexIndices);
    Math::BoundBox::IndexList().swap(boundBox.faceIndices);
    Utils::Log("Calculate bound box %d faces %d vertices", int(faceCount), int(vertexCount));
    QElapsedTimer timer;
    timer.start();

    // The box of every face, made once for all levels (the lowest and highest corner
    // coordinate per axis, as the classification takes them).
    // Every entry is written below; not cleared first.
    // The positions side by side: the vertex records are several times their size, and
    // every level reads the positions again.
    const std::unique_ptr<float[]> points(new float[size_t(vertexCount) * 3 + 1]);
    Math::AdviseLargePages(points.get(), sizeof(float) * (size_t(vertexCount) * 3 + 1));
    // The extra float is read by the three-axis searches past the last position.
    points[size_t(vertexCount) * 3] = 0.0f;
    for (uint32_t i = 0; i < vertexCount; ++i) {
        const Math::Point& p = vertices[i].position;
        points[3 * size_t(i)] = p.x;
        points[3 * size_t(i) + 1] = p.y;
        points[3 * size_t(i) + 2] = p.z;
    }
    const std::unique_ptr<float[]> faceBoxes(new float[size_t(faceCount) * 6 + 1]);
    Math::AdviseLargePages(faceBoxes.get(), sizeof(float) * (size_t(faceCount) * 6 + 1));
    faceBoxes[size_t(faceCount) * 6] = 0.0f;
    bool checkFaces = false;
    for (uint32_t i = 0; i < faceCount; ++i) {
        const Face& face = faces[i];
        float* box = &faceBoxes[size_t(i) * 6];
        if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount) {
            std::fill(box, box + 6, std::numeric_limits<float>::quiet_NaN());
            checkFaces = true;
            continue;
        }
        const float* a = &points[3 * size_t(face.a)];
        const float* b = &points[3 * size_t(face.b)];
        const float* c = &points[3 * size_t(face.c)];
#if defined(__SSE2__)
        // The three axes side by side; each load takes one float past the corner (the next
        // position or the extra float), a lane nothing reads. Min and max of numbers do not
        // depend on the order they are taken in (a zero's sign aside, which no test sees),
        // and a box stored whole runs one float into the next face's box, written next (or
        // into the extra float after the last).
        const __m128 pa = _mm_loadu_ps(a);
        const __m128 pb = _mm_loadu_ps(b);
        const __m128 pc = _mm_loadu_ps(c);
        if ((_mm_movemask_ps(_mm_or_ps(_mm_cmpunord_ps(pa, pb), _mm_cmpunord_ps(pc, pc))) & 7) == 0) {
            _mm_storeu_ps(box, _mm_min_ps(pa, _mm_min_ps(pb, pc)));
            _mm_storeu_ps(box + 3, _mm_max_ps(pa, _mm_max_ps(pb, pc)));
            continue;
        }
#endif
        bool unordered = false;
        for (int axis = 0; axis < 3; ++axis) {
            const float pa = a[axis], pb = b[axis], pc = c[axis];
            box[axis] = std::min(pa, std::min(pb, pc));
            box[3 + axis] = std::max(pa, std::max(pb, pc));
            unordered = unordered || std::isnan(pa) || std::isnan(pb) || std::isnan(pc);
        }
        // A NaN corner would drop out of a min or max unseen: such a box is no box, and the
        // face is tested by its corners.
        if (unordered)
            std::fill(box, box + 6, std::numeric_limits<float>::quiet_NaN());
    }
    GridBuilder builder(points.get(), vertexCount, faces, faceCount, faceBoxes.get(), checkFaces);
    builder.StartRoot(boundBox);

    // Level 1: cells of about 40 mm over the object's box grown by 0.001 on every side.
    CellLayout layout;
    const Math::Point grow(0.001f, 0.001f, 0.001f);
    const Math::Point s = (boundBox.max - boundBox.min) + Math::Point(0.002f, 0.002f, 0.002f);
    const Math::Point origin = boundBox.min - grow;
    for (int axis = 0; axis < 3; ++axis) {
        layout.origin[axis] = Coord(origin, axis);
        layout.n[axis] = CellCount(Coord(s, axis), 40.0f);
        layout.size[axis] = Coord(s, axis) / float(layout.n[axis]);
    }
    layout.Finish();
    builder.Distribute(boundBox, layout);

    // Level 2: crowded cells split into cells of about 20 mm, each refined in turn. The
    // level-1 cells share nothing, so several threads take them one by one; the running
    // numbers are given afterwards in the order one thread would have created the cells.
    std::vector<Math::BoundBox*> crowded;
    for (Math::BoundBox& cell : boundBox.children)
        if (GridBuilder::IsCrowded(cell))
            crowded.push_back(&cell);
    std::atomic<size_t> next{0};
    auto work = [&]() {
        GridBuilder local(points.get(), vertexCount, faces, faceCount, faceBoxes.get(), checkFaces);
        for (size_t i = next++; i < crowded.size(); i = next++) {
            local.Split(*crowded[i], 20.0f);
            for (Math::BoundBox& child : crowded[i]->children)
                local.Refine(child, 10.0f, 3);
        }
    };
    // As many threads as the loops over the root's lists may use (one under a parts limit
    // of one).
    const size_t threads =
        faceCount < kParallelGridFaces
            ? 1
            : std::max<size_t>(
                  1, std::min(crowded.size(),
                              Utils::PartsFor(std::max<size_t>(faceCount, 4 * size_t(kParallelGridFaces)),
                                              kParallelGridFaces)));
    std::vector<std::thread> helpers;
    std::exception_ptr error;
    std::mutex errorLock;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back([&] {
            try {
                work();
            } catch (...) {
                std::lock_guard<std::mutex> hold(errorLock);
                error = std::current_exception();
            }
        });
    try {
        work();
    } catch (...) {
        std::lock_guard<std::mutex> hold(errorLock);
        error = std::current_exception();
    }
    for (std::thread& helper : helpers)
        helper.join();
    if (error) {
        // Out of memory: no half-built grid stays behind.
        std::vector<Math::BoundBox>().swap(boundBox.children);
        Math::BoundBox::IndexList().swap(boundBox.vertexIndices);
        Math::BoundBox::IndexList().swap(boundBox.faceIndices);
        boundBoxGridValid = false;
        std::rethrow_exception(error);
    }
    int32_t created = int32_t(boundBox.children.size());
    for (Math::BoundBox* cell : crowded)
        NumberSubCells(*cell, created);

    // All the lists in one block of just their size. Short of memory for it, the lists
    // stay where the build put them: the grid is whole either way.
    if (const size_t entries = CountGridEntries(boundBox)) {
        Math::IndexBlock* block = nullptr;
        try {
            block = Math::IndexBlock::Create(entries);
        } catch (const std::bad_alloc&) {
        }
        if (block) {
            int32_t* at = block->Data();
            MoveGridLists(boundBox, block, at);
            block->Release();
        }
    }

    Utils::Log("Bound box calculated in %d ms", int(timer.elapsed()));
}

} // namespace Geometry
} // namespace Mivo
