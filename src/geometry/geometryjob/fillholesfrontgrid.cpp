/*
 * Files the face of each front edge under the grid cells its bounding box touches, so that nearby
 * faces can be found without a pass over the loop. It also remembers corners where an attempt
 * failed, with the box that was looked at, until a face is added or removed there. An attempt is
 * bracketed by StartRecording and RememberFailure. Add and Remove must follow changes to the loop,
 * as both the faces and the failures depend on them. Edges are known by address, so they must stay
 * where they are while filed.
 */
#include "geometry/geometryjob/fillholesfrontgrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Mivo {
namespace Geometry {

namespace {

// The front's longest steps: a new vertex is at most 0.15 from its corner, the pieces of a
// fan at most 0.25 long, and a new vertex keeps 0.2 clear of the faces around it.
constexpr float kFrontCellSide = 0.5f;
// A face spanning more cells than this is kept apart and visited by every query.
constexpr double kOversizeCells = 64.0;
// Cell indices beyond this are no longer exact in a double; such boxes visit everything.
constexpr double kFarthestCell = 1e15;

} // namespace

// A cell side that is NaN, infinite, zero or negative is replaced by the default, since CellRange
// divides by it.
FillHolesFrontGrid::FillHolesFrontGrid(const GeometryJobFillHoles& owner, const ClosedShape& edges,
                                       float cellSide)
    : job(owner), loop(edges), side(std::isfinite(cellSide) && cellSide > 0.0f ? cellSide : kFrontCellSide)
{
    records.reserve(loop.size() * 2);
    cells.reserve(loop.size() * 2);
    for (const ShapeEdge& edge : loop)
        Add(edge);
}

FillHolesFrontGrid::~FillHolesFrontGrid() = default;

// Takes the median of the faces' longest box sides, so a few huge faces do not coarsen the grid,
// and never goes below the default. Sizes 0.2, 0.3, 0.9, 1.4 give 0.9; sizes 0.1, 0.2, 0.3 give
// 0.5.
float FillHolesFrontGrid::CellSideFor(const GeometryJobFillHoles& job, const ClosedShape& loop)
{
    std::vector<float> sizes;
    sizes.reserve(loop.size());
    for (const ShapeEdge& edge : loop) {
        if (edge.face >= job.faces.size())
            continue;
        const Face& face = job.faces[edge.face].face;
        if (face.a >= job.vertices.size() || face.b >= job.vertices.size() || face.c >= job.vertices.size())
            continue;
        const Math::Point& a = job.vertices[face.a].vertex.position;
        const Math::Point& b = job.vertices[face.b].vertex.position;
        const Math::Point& c = job.vertices[face.c].vertex.position;
        const float size = std::max({std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}),
                                     std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}),
                                     std::max({a.z, b.z, c.z}) - std::min({a.z, b.z, c.z})});
        if (std::isfinite(size))
            sizes.push_back(size);
    }
    if (sizes.empty())
        return kFrontCellSide;
    const auto middle = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    return std::max(kFrontCellSide, *middle);
}

// Both ends are inclusive. With side 0.5, an extent from -0.2 to 1.1 covers cells -1 to 2. On
// false the arrays may be partly written and must not be used.
bool FillHolesFrontGrid::CellRange(const Box& box, int64_t low[3], int64_t high[3]) const
{
    for (int k = 0; k < 3; ++k) {
        const double from = std::floor(double(box.low[k]) / double(side));
        const double to = std::floor(double(box.high[k]) / double(side));
        // Written so that NaN fails too.
        if (!(std::fabs(from) <= kFarthestCell) || !(std::fabs(to) <= kFarthestCell) || !(from <= to))
            return false;
        low[k] = int64_t(from);
        high[k] = int64_t(to);
    }
    return true;
}

uint64_t FillHolesFrontGrid::Key(int64_t x, int64_t y, int64_t z)
{
    // 21 bits of each index: cells that far apart share a key, which costs only time.
    constexpr uint64_t mask = (uint64_t(1) << 21) - 1;
    // Negative indices wrap: -1 becomes 2097151.
    return (uint64_t(x) & mask) | (uint64_t(y) & mask) << 21 | (uint64_t(z) & mask) << 42;
}

void FillHolesFrontGrid::Add(const ShapeEdge& edge)
{
    // Makes Add usable for an edge whose face has changed: the old record is taken out by its old
    // box first.
    Remove(edge);
    if (edge.face >= job.faces.size())
        return;
    const Face& face = job.faces[edge.face].face;
    if (face.a >= job.vertices.size() || face.b >= job.vertices.size() || face.c >= job.vertices.size())
        return;
    auto record = std::make_unique<Record>();
    record->edge = &edge;
    Box& box = record->box;
    for (int k = 0; k < 3; ++k) {
        box.low[k] = std::numeric_limits<float>::infinity();
        box.high[k] = -std::numeric_limits<float>::infinity();
    }
    for (uint32_t v : {face.a, face.b, face.c}) {
        const Math::Point& p = job.vertices[v].vertex.position;
        const float at[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            // The running bound comes first in min and max, so a NaN coordinate is passed over. An
            // axis with nothing but NaN stays infinite, and the face ends up oversize.
            box.low[k] = std::min(box.low[k], at[k]);
            box.high[k] = std::max(box.high[k], at[k]);
        }
    }
    // A new face can change the outcome of attempts that looked at this space.
    ForgetNear(box);
    // CellRange must run first, as it fills low and high. A box of 4 x 4 x 4 cells is still filed
    // in the grid, one of 5 x 4 x 4 is not. The product is taken in double because huge ranges
    // would overflow int64_t.
    record->oversize =
        !CellRange(box, record->low, record->high) || double(record->high[0] - record->low[0] + 1) *
                                                              double(record->high[1] - record->low[1] + 1) *
                                                              double(record->high[2] - record->low[2] + 1) >
                                                          kOversizeCells;
    // The map owns the record through a unique_ptr, so this pointer, which the cells keep,
    // survives rehashing.
    Record* filed = record.get();
    records.emplace(&edge, std::move(record));
    if (filed->oversize) {
        oversize.push_back(filed);
        return;
    }
    for (int64_t x = filed->low[0]; x <= filed->high[0]; ++x)
        for (int64_t y = filed->low[1]; y <= filed->high[1]; ++y)
            for (int64_t z = filed->low[2]; z <= filed->high[2]; ++z)
                cells[Key(x, y, z)].push_back(filed);
}

void FillHolesFrontGrid::Remove(const ShapeEdge& edge)
{
    // The edge goes or changes: what was found at its corner holds no more.
    Forget(edge);
    const auto found = records.find(&edge);
    if (found == records.end())
        return;
    // The box and the cell entries are needed before the erase below destroys the record.
    ForgetNear(found->second->box);
    Unfile(*found->second);
    records.erase(found);
}

void FillHolesFrontGrid::StartRecording() const
{
    // The recorded box itself is not reset; recordedAny tells whether it belongs to this attempt.
    recording = true;
    recordedAll = false;
    recordedAny = false;
}

void FillHolesFrontGrid::RememberFailure(const ShapeEdge& corner)
{
    recording = false;
    // An older failure of the corner goes first, so the early return below leaves none behind.
    Forget(corner);
    Failure failure;
    failure.anyBox = recordedAny;
    failure.box = recorded;
    int64_t low[3] = {0, 0, 0}, high[3] = {-1, -1, -1};
    if (recordedAll || (recordedAny && (!CellRange(recorded, low, high) ||
                                        double(high[0] - low[0] + 1) * double(high[1] - low[1] + 1) *
                                                double(high[2] - low[2] + 1) >
                                            kOversizeCells)))
        return; // too wide a look to keep track of: the corner is tried again
    // The serial tells apart entries of the same corner: if it failed as 7 and later as 12, cell
    // entries with 7 are stale.
    failure.serial = ++serial;
    failures[&corner] = failure;
    // With no box there is no cell to file it under, so a nearby change does not single it out.
    if (!recordedAny)
        return;
    for (int64_t x = low[0]; x <= high[0]; ++x)
        for (int64_t y = low[1]; y <= high[1]; ++y)
            for (int64_t z = low[2]; z <= high[2]; ++z)
                failureCells[Key(x, y, z)].emplace_back(&corner, failure.serial);
}

// Drops the failures whose looked-at box meets the given one, so that those corners are tried
// again.
void FillHolesFrontGrid::ForgetNear(const Box& box)
{
    if (failures.empty())
        return;
    int64_t low[3], high[3];
    if (!CellRange(box, low, high) ||
        double(high[0] - low[0] + 1) * double(high[1] - low[1] + 1) * double(high[2] - low[2] + 1) >
            kOversizeCells) {
        // Too many cells to walk: forgetting everything costs only repeated attempts, while
        // keeping an outdated failure could skip a corner that now works.
        failures.clear();
        failureCells.clear();
        return;
    }
    // Boxes that merely touch count as meeting. Sharing a cell is not enough, as a cell can hold
    // boxes that lie apart.
    const auto meet = [&box](const Box& other) {
        for (int k = 0; k < 3; ++k)
            if (other.high[k] < box.low[k] || box.high[k] < other.low[k])
                return false;
        return true;
    };
    for (int64_t x = low[0]; x <= high[0]; ++x)
        for (int64_t y = low[1]; y <= high[1]; ++y)
            for (int64_t z = low[2]; z <= high[2]; ++z) {
                const auto cell = failureCells.find(Key(x, y, z));
                if (cell == failureCells.end())
                    continue;
                auto& list = cell->second;
                // Entries of failures forgotten or filed again since are dropped on the way.
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [&](const std::pair<const ShapeEdge*, uint64_t>& entry) {
                                              const auto failure = failures.find(entry.first);
                                              if (failure == failures.end() ||
                                                  failure->second.serial != entry.second)
                                                  return true;
                                              if (!meet(failure->second.box))
                                                  return false;
                                              // Entries of this failure in other cells become
                                              // stale by this and are dropped when a walk reaches
                                              // them.
                                              failures.erase(failure);
                                              return true;
                                          }),
                           list.end());
            }
}

void FillHolesFrontGrid::Unfile(Record& record)
{
    const auto drop = [&record](std::vector<Record*>& list) {
        const auto at = std::find(list.begin(), list.end(), &record);
        if (at != list.end()) {
            *at = list.back();
            // Filling the gap with the last entry avoids shifting the list, so the order within a
            // cell means nothing.
            list.pop_back();
        }
    };
    if (record.oversize) {
        drop(oversize);
        return;
    }
    // Uses the range stored by Add, not one computed afresh: the vertices may have moved since,
    // and the record would stay behind in its old cells.
    for (int64_t x = record.low[0]; x <= record.high[0]; ++x)
        for (int64_t y = record.low[1]; y <= record.high[1]; ++y)
            for (int64_t z = record.low[2]; z <= record.high[2]; ++z) {
                // An emptied cell stays: the front soon files new faces there.
                const auto cell = cells.find(Key(x, y, z));
                if (cell != cells.end())
                    drop(cell->second);
            }
}

} // namespace Geometry
} // namespace Mivo
