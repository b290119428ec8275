#pragma once
// A uniform grid over the faces of an advancing front's loop edges, so that the front's
// checks of a new triangle or vertex look only at the faces near it instead of at the face
// of every loop edge. Cells are hashed, so the front may grow anywhere; a face is filed in
// every cell its bounding box touches, and the grid is kept up as loop edges come, go and
// change their face.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Mivo {
namespace Geometry {

class FillHolesFrontGrid
{
public:
    // An axis-aligned box: low and high corner.
    struct Box
    {
        float low[3] = {0.0f, 0.0f, 0.0f};
        float high[3] = {0.0f, 0.0f, 0.0f};
    };

    // The grid over the loop's edges, with cells of the given side (positive and finite),
    // reading face corners from the job's work arrays. The grid serves this loop only.
    FillHolesFrontGrid(const GeometryJobFillHoles& job, const ClosedShape& loop, float cellSide);
    ~FillHolesFrontGrid();
    FillHolesFrontGrid(const FillHolesFrontGrid&) = delete;
    FillHolesFrontGrid& operator=(const FillHolesFrontGrid&) = delete;

    // A cell side that suits the loop: the front's longest steps, or twice the loop's
    // median face size where the mesh is finer, so that a cell holds a few faces.
    static float CellSideFor(const GeometryJobFillHoles& job, const ClosedShape& loop);

    const ClosedShape& Loop() const { return loop; }

    // Files the edge (an element of the loop) by its face; an edge whose face is past the
    // job's faces is never tested and not filed. Adding a filed edge again refiles it.
    void Add(const ShapeEdge& edge);
    // Takes the edge out; nothing when it is not filed.
    void Remove(const ShapeEdge& edge);
    size_t Size() const { return records.size(); }

    // Calls visit(const ShapeEdge&) once for every filed edge whose face's box may meet the
    // box: every edge whose box meets it is visited, some others may be. A box that is not
    // finite, or spans more cells than there are edges, visits every edge. The visitor must
    // not change the grid.
    template <class Visit> void ForEachNear(const Box& box, Visit visit) const;

    // ---- Corners whose try failed ----
    // A try at a corner that changed nothing fails again as long as nothing it looked at
    // changed: the loop edges near the corner along the loop (the caller forgets the corners
    // there when it changes the loop), and the faces in the boxes its checks queried. The
    // grid keeps those boxes and forgets a failure when a face filed or taken out meets them.
    // Between the two calls, the union of the boxes queried is kept.
    void StartRecording() const;
    // Remembers that the try at the corner at the end of the edge failed, with the boxes
    // queried since StartRecording; nothing when a query visited every edge or reached far.
    void RememberFailure(const ShapeEdge& corner);
    bool Failed(const ShapeEdge& corner) const { return failures.count(&corner) != 0; }
    void Forget(const ShapeEdge& corner) { failures.erase(&corner); }

private:
    struct Record
    {
        const ShapeEdge* edge = nullptr;
        Box box;
        int64_t low[3] = {0, 0, 0};
        int64_t high[3] = {0, 0, 0};
        bool oversize = false; // kept in the list visited by every query
        mutable uint64_t stamp = 0;
    };

    // The cells the box touches; false when the box is not finite or reaches too far.
    bool CellRange(const Box& box, int64_t low[3], int64_t high[3]) const;
    static uint64_t Key(int64_t x, int64_t y, int64_t z);
    void Unfile(Record& record);
    // Forgets the failures whose queried boxes meet the box.
    void ForgetNear(const Box& box);

    const GeometryJobFillHoles& job;
    const ClosedShape& loop;
    float side;
    std::unordered_map<const ShapeEdge*, std::unique_ptr<Record>> records;
    std::unordered_map<uint64_t, std::vector<Record*>> cells;
    std::vector<Record*> oversize;
    mutable uint64_t stamp = 0;

    mutable bool recording = false;
    mutable bool recordedAll = false; // a query visited every edge
    mutable bool recordedAny = false;
    mutable Box recorded;
    struct Failure
    {
        uint64_t serial = 0;
        Box box;
        bool anyBox = false;
    };
    std::unordered_map<const ShapeEdge*, Failure> failures;
    // The failures by the cells their boxes touch, with the serial they were filed under.
    std::unordered_map<uint64_t, std::vector<std::pair<const ShapeEdge*, uint64_t>>> failureCells;
    uint64_t serial = 0;
};

template <class Visit> void FillHolesFrontGrid::ForEachNear(const Box& box, Visit visit) const
{
    if (recording) {
        for (int k = 0; k < 3; ++k) {
            recorded.low[k] = recordedAny ? std::min(recorded.low[k], box.low[k]) : box.low[k];
            recorded.high[k] = recordedAny ? std::max(recorded.high[k], box.high[k]) : box.high[k];
        }
        recordedAny = true;
    }
    int64_t low[3], high[3];
    if (!CellRange(box, low, high) ||
        double(high[0] - low[0] + 1) * double(high[1] - low[1] + 1) * double(high[2] - low[2] + 1) >
            double(records.size())) {
        recordedAll = true;
        for (const auto& entry : records)
            visit(*entry.second->edge);
        return;
    }
    ++stamp;
    for (const Record* record : oversize)
        visit(*record->edge);
    for (int64_t x = low[0]; x <= high[0]; ++x)
        for (int64_t y = low[1]; y <= high[1]; ++y)
            for (int64_t z = low[2]; z <= high[2]; ++z) {
                const auto cell = cells.find(Key(x, y, z));
                if (cell == cells.end())
                    continue;
                for (const Record* record : cell->second)
                    if (record->stamp != stamp) {
                        record->stamp = stamp;
                        visit(*record->edge);
                    }
            }
}

} // namespace Geometry
} // namespace Mivo
