/*
 * Finds the face pairs of two meshes that may cross. FindCandidates descends both box trees
 * together; where two leaves meet, it sifts their faces first by triangle boxes, then by the sides
 * of each other's planes. Surviving pairs gather in ownPairs without a lock, and run() sorts them
 * and merges them under the mutex into a map that several items can fill. The planes and sides are
 * members that ClassifyFaceVertices reads and writes, so one object serves one thread at a time.
 * The vertex, face and tree data are read unlocked and must not change meanwhile.
 */
#include "geometry/geometryjob/booleancrossingcandidatesjob.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <new>

namespace Mivo {
namespace Geometry {

// Keeps the pointers without owning anything, so what they point to must outlive run(). Only
// failedFlag may be null.
BooleanCrossingCandidatesJob::BooleanCrossingCandidatesJob(
    const BooleanArray<BooleanVertex>* vertexArray, const BooleanArray<BooleanFace>* faceArray,
    const Math::DoubleBoundBox* itemBox, const BooleanOperand* other, QMutex* jobMutex, double tolerance,
    std::map<int32_t, std::set<int32_t>>* pairs, bool* failedFlag)
    : vertices(vertexArray), faces(faceArray), box(itemBox), otherRoot(other), mutex(jobMutex),
      epsilon(tolerance), resultMap(pairs), failed(failedFlag)
{
    firstPlane.ClearDoublePlane();
    secondPlane.ClearDoublePlane();
}

BooleanCrossingCandidatesJob::~BooleanCrossingCandidatesJob() = default;

bool BooleanCrossingCandidatesJob::BoxesMeet(const Math::DoubleBoundBox& a, const Math::DoubleBoundBox& b)
{
    // The slack is absolute: at coordinates of 2 and above it is lost in rounding, and there
    // touching boxes pass through the <= alone.
    const double e = 2.220446049250313e-16;
    return a.min.x <= b.max.x + e && b.min.x <= a.max.x + e && a.min.y <= b.max.y + e &&
           b.min.y <= a.max.y + e && a.min.z <= b.max.z + e && b.min.z <= a.max.z + e;
}

void BooleanCrossingCandidatesJob::run()
{
    try {
        FindCandidates(*box, otherRoot->root);
        // Sorting puts equal pairs side by side for unique and groups them by first index, so the
        // merge looks up each row once.
        std::sort(ownPairs.begin(), ownPairs.end());
        ownPairs.erase(std::unique(ownPairs.begin(), ownPairs.end()), ownPairs.end());
        QMutexLocker lock(mutex);
        auto row = resultMap->end();
        for (const auto& pair : ownPairs) {
            // For (3,7), (3,9), (5,8) the map is searched twice. emplace returns the row another
            // item may already have made and leaves its contents alone.
            if (row == resultMap->end() || row->first != pair.first)
                row = resultMap->emplace(pair.first, std::set<int32_t>()).first;
            // The hint affects only speed: if the row already holds larger indices the set still
            // finds the right place, and a duplicate is ignored.
            row->second.emplace_hint(row->second.end(), pair.second);
        }
    } catch (const std::bad_alloc&) {
        ownPairs.clear();
        if (failed) {
            // Unwinding has already released the lock taken in the try block, so locking again
            // cannot deadlock. Pairs merged before the failure stay in the map, so the flag
            // decides whether the map is complete.
            QMutexLocker lock(mutex);
            *failed = true;
        }
    }
}

void BooleanCrossingCandidatesJob::ClassifyFaceVertices(int32_t f, int32_t g)
{
    const BooleanFace& first = (*faces)[size_t(f)];
    const BooleanFace& second = (*faces)[size_t(g)];
    for (int k = 0; k < 3; ++k) {
        // The sides are taken crosswise: second's vertices against the plane of first, then the
        // reverse.
        secondSides[k] =
            Math::ClassifyDoublePointByPlane(firstPlane, (*vertices)[second.Vertex(k)].position, epsilon);
        firstSides[k] =
            Math::ClassifyDoublePointByPlane(secondPlane, (*vertices)[first.Vertex(k)].position, epsilon);
    }
}

void BooleanCrossingCandidatesJob::FindCandidates(const Math::DoubleBoundBox& x,
                                                  const Math::DoubleBoundBox& y)
{
    if (!BoxesMeet(x, y))
        return;
    // x is taken down to its leaves before y is opened. Each step tests the boxes again on entry,
    // which prunes whole subtrees.
    if (!x.children.empty()) {
        for (const Math::DoubleBoundBox& child : x.children)
            FindCandidates(child, y);
        return;
    }
    if (!y.children.empty()) {
        for (const Math::DoubleBoundBox& child : y.children)
            FindCandidates(x, child);
        return;
    }
    if (x.faceIndices.empty() || y.faceIndices.empty())
        return;
    const BooleanArray<BooleanFace>& faceArray = *faces;
    const BooleanArray<BooleanVertex>& vertexArray = *vertices;
    auto planeOf = [&](int32_t face, Math::DoublePlane& plane) {
        const BooleanFace& record = faceArray[size_t(face)];
        plane.SetDoublePlaneFromPoints(vertexArray[record.Vertex(0)].position,
                                       vertexArray[record.Vertex(1)].position,
                                       vertexArray[record.Vertex(2)].position);
    };
    auto boxOf = [&](int32_t face, TriangleBox& box) {
        const BooleanFace& record = faceArray[size_t(face)];
        const Math::DoublePoint& a = vertexArray[record.Vertex(0)].position;
        const Math::DoublePoint& b = vertexArray[record.Vertex(1)].position;
        const Math::DoublePoint& c = vertexArray[record.Vertex(2)].position;
        box.low[0] = std::min({a.x, b.x, c.x});
        box.low[1] = std::min({a.y, b.y, c.y});
        box.low[2] = std::min({a.z, b.z, c.z});
        box.high[0] = std::max({a.x, b.x, c.x});
        box.high[1] = std::max({a.y, b.y, c.y});
        box.high[2] = std::max({a.z, b.z, c.z});
    };
    // Every exact test of a pair records only points within about twice epsilon of both
    // triangles, so a pair whose triangles' boxes lie further apart than that can never
    // record anything: it is dropped before the planes are made. The margin is generous.
    const double margin = 4.0 * epsilon;
    leafBoxes.resize(y.faceIndices.size());
    leafPlanes.resize(y.faceIndices.size());
    // The flags must be reset for each pair of leaves, since leafPlanes still holds planes of the
    // previous one.
    leafPlaneMade.assign(y.faceIndices.size(), 0);
    size_t n = 0;
    for (int32_t q : y.faceIndices)
        boxOf(q, leafBoxes[n++]);
    TriangleBox own;
    for (int32_t p : x.faceIndices) {
        if (faceArray[size_t(p)].removed)
            continue;
        boxOf(p, own);
        bool planeMade = false;
        n = 0;
        for (int32_t q : y.faceIndices) {
            // k advances before the removed test, so it stays in step with leafBoxes, which has a
            // box for removed faces too.
            const size_t k = n++;
            if (faceArray[size_t(q)].removed)
                continue;
            const TriangleBox& other = leafBoxes[k];
            // With epsilon 0.001 the margin is 0.004: a gap of 0.005 on one axis drops the pair,
            // gaps of 0.003 on all three do not.
            if (own.low[0] > other.high[0] + margin || other.low[0] > own.high[0] + margin ||
                own.low[1] > other.high[1] + margin || other.low[1] > own.high[1] + margin ||
                own.low[2] > other.high[2] + margin || other.low[2] > own.high[2] + margin)
                continue;
            if (!planeMade) {
                planeOf(p, firstPlane);
                planeMade = true;
            }
            // The planes depend on the face alone, so each is made once for this pair of
            // leaves.
            if (!leafPlaneMade[k]) {
                planeOf(q, leafPlanes[k]);
                leafPlaneMade[k] = 1;
            }
            secondPlane = leafPlanes[k];
            ClassifyFaceVertices(p, q);
            // A triangle wholly on one side of the other's plane cannot meet it.
            if (firstSides[0] == firstSides[1] && firstSides[1] == firstSides[2] && firstSides[0] != 1)
                continue;
            // Side 1 does not count as being off the plane: {1,1,1} stays a candidate, as does a
            // mix such as {0,1,1}, while {0,0,0} is dropped.
            if (secondSides[0] == secondSides[1] && secondSides[1] == secondSides[2] && secondSides[0] != 1)
                continue;
            // Smaller index first, so faces 12 and 5 give (5,12) whichever operand was walked as
            // x.
            ownPairs.emplace_back(p < q ? p : q, p < q ? q : p);
        }
    }
}

} // namespace Geometry
} // namespace Mivo
