#pragma once
// Small helpers the working-mesh operations of the contour files share.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "contours/workface.h"
#include "contours/workvertex.h"
#include "math/doublepoint.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Contours {
namespace WorkMesh {

// p scaled to length 1; a zero vector stays zero.
inline Math::DoublePoint Unit(const Math::DoublePoint& p)
{
    const double l = Math::DoublePointLength(p);
    return l > 0.0 ? Math::MultiplyDoublePoint(p, 1.0 / l) : p;
}

// The distance between two points.
inline double Distance(const Math::DoublePoint& a, const Math::DoublePoint& b)
{
    return Math::DoublePointLength(Math::SubtractDoublePoints(a, b));
}

// The point of the segment from a to b nearest to p (a when the segment has no length).
inline Math::DoublePoint NearestOnSegment(const Math::DoublePoint& p, const Math::DoublePoint& a,
                                          const Math::DoublePoint& b)
{
    const Math::DoublePoint ab = Math::SubtractDoublePoints(b, a);
    const double l2 = Math::DoublePointDotProduct(ab, ab);
    const double t =
        l2 > 0.0 ? std::clamp(Math::DoublePointDotProduct(Math::SubtractDoublePoints(p, a), ab) / l2, 0.0, 1.0) : 0.0;
    return Math::AddDoublePoints(a, Math::MultiplyDoublePoint(ab, t));
}

// The face's stored normal as a double point; a face whose stored normal is zero (the cut
// leaves its new faces so) gets the unit normal of its corners' positions instead, in the
// orientation of its winding. Nothing is stored.
inline Math::DoublePoint FaceNormalOrComputed(const WorkFace& f, const std::vector<WorkVertex>& vertices)
{
    const Math::DoublePoint stored = Math::InitDoublePointFromPoint(f.normal);
    if (stored.x != 0.0 || stored.y != 0.0 || stored.z != 0.0)
        return stored;
    const Math::DoublePoint& a = vertices[f.a].position;
    const Math::DoublePoint& b = vertices[f.b].position;
    const Math::DoublePoint& c = vertices[f.c].position;
    return Unit(Math::DoublePointCrossProduct(Math::SubtractDoublePoints(c, b), Math::SubtractDoublePoints(a, b)));
}

// The tooth axis turned to point from the border's centre away from the crown's bulk (the
// mean of the face corners), towards the root. An axis taken from a contour runs into the
// jaw, one set on a bracket from the root to the crown, and the stored winding of the jaw
// turns the normals either way; only the crown itself tells which side its root lies on.
inline Math::DoublePoint AwayFromCrown(const Math::DoublePoint& axis, const Math::DoublePoint& borderCentre,
                                       const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices)
{
    Math::DoublePoint bulk;
    double corners = 0.0;
    for (const WorkFace& f : faces) {
        if (f.removed)
            continue;
        bulk = Math::AddDoublePoints(bulk, Math::AddDoublePoints(vertices[f.a].position,
                                                                 Math::AddDoublePoints(vertices[f.b].position,
                                                                                       vertices[f.c].position)));
        corners += 3.0;
    }
    const Math::DoublePoint a = Unit(axis);
    if (corners > 0.0 &&
        Math::DoublePointDotProduct(Math::SubtractDoublePoints(Math::MultiplyDoublePoint(bulk, 1.0 / corners),
                                                               borderCentre),
                                    a) > 0.0)
        return Math::MultiplyDoublePoint(a, -1.0);
    return a;
}

// The vertex that follows v in the face's cyclic order.
inline uint32_t NextInFace(const WorkFace& f, uint32_t v)
{
    if (f.a == v)
        return f.b;
    if (f.b == v)
        return f.c;
    return f.a;
}

// One list per vertex of the faces, emptied, drawing from the pool, with room for
// perFace entries for each face a vertex belongs to (capped at the list's maximum); the
// counts are left at 0 for the caller to fill.
inline void PrepareVertexLists(const std::vector<WorkFace>& faces,
                               std::vector<Geometry::VertexConnections>& lists, Utils::MemoryPool& pool,
                               uint32_t perFace)
{
    size_t needed = lists.size();
    for (const WorkFace& f : faces)
        needed = std::max<size_t>(needed, std::max({f.a, f.b, f.c}) + size_t(1));
    lists.resize(needed);
    for (Geometry::VertexConnections& list : lists) {
        list.FreeMemory();
        list.pool = &pool;
    }
    for (const WorkFace& f : faces)
        for (uint32_t v : {f.a, f.b, f.c})
            lists[v].count = uint16_t(
                std::min<uint32_t>(lists[v].count + perFace, Geometry::VertexConnections::kMaximumCount));
    for (Geometry::VertexConnections& list : lists) {
        if (list.count != 0)
            list.MemoryAlloc();
        list.count = 0;
    }
}

// Marks removed every face of the region that hangs into a hole: a face with two or three
// edges that no other face uses, and the faces round a border vertex where the hole's border
// turns back by more than 150 degrees (a spike into the hole). Repeated until none is left,
// so that a strip one face wide that hangs from the rest by one end goes as a whole. Only
// faces that are neither removed nor excluded count. Returns the number of faces marked.
uint32_t RemoveHangingFaces(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                            const std::vector<int32_t>& region);

// Moves vertices of `movable` where two faces of `local` round one meet at more than 150
// degrees (folded back onto each other): each takes the smallest move along z, x or y (z
// first), within about the mean length of its edges and at most 1 mm, after which the faces
// round it meet at no more than 135 degrees, or else the move that opens them most; a vertex
// whose fold no such move opens stays. Only faces of `local` count as neighbours; stored
// normals of the moved faces are renewed. Returns the number of moves.
uint32_t UnfoldFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                     const std::vector<uint32_t>& local, const std::vector<uint32_t>& movable);

// UnfoldFaces over the faces that are neither removed nor excluded and touch a face made by a
// fill, moving only vertices that no other face uses: the jaw's own vertices stay.
uint32_t UnfoldCreatedFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices);

// What the cut along one contour (ToothContour::ClipToothByToothContour) changes of the
// working mesh, kept so that the cut can be taken back: the cut marks, splits and removes
// only faces of its region and marks only their corners, and it appends the faces and
// vertices it makes. A copy of the whole mesh for a cut that may have to be made again cost
// as much memory as the mesh; this record holds the region alone.
class CutRecord
{
public:
    // Before the cut, with the region it is given.
    void Take(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
              const std::vector<int32_t>& region);
    // The mesh back as Take found it: the appended faces and vertices dropped, the region's
    // faces and their corners as they were.
    void Restore(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices) const;

private:
    size_t faceCount = 0;
    size_t vertexCount = 0;
    std::vector<std::pair<uint32_t, WorkFace>> keptFaces;
    std::vector<std::pair<uint32_t, WorkVertex>> keptVertices;
};

} // namespace WorkMesh
} // namespace Contours
} // namespace Mivo
