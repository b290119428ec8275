// Triangle reduction by edge collapse: short edges first, then vertices on flat ground.
#include "geometry/geometryobject.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "math/plane.h"
#include "mesh/vertexconnections.h"
#include "utils/log.h"
#include "utils/memorypool.h"
#include "utils/progress.h"

namespace Mivo {
namespace Geometry {

namespace {

const double kOptimizeAboveTolerance = 2.220446049250313e-16;

bool Contains(const Face& f, uint32_t v)
{
    return f.a == v || f.b == v || f.c == v;
}

// The corner of f that is neither p nor q.
uint32_t ThirdVertex(const Face& f, uint32_t p, uint32_t q)
{
    // Needs p and q both to be corners of f, because f.c is returned untested once a and b are
    // ruled out. For the face (4, 7, 9) with p = 9 and q = 4, a is skipped and 7 comes back.
    if (f.a != p && f.a != q)
        return f.a;
    if (f.b != p && f.b != q)
        return f.b;
    return f.c;
}

// The direction follows the winding a, b, c by the right-hand rule: a = (0,0,0), b = (1,0,0), c =
// (0,1,0) gives (0,0,1). Swapping two corners turns the normal round, so any rewrite of a face
// must keep its corner order.
Math::Vector UnitFaceNormal(const Vertex* vertices, const Face& f)
{
    const Math::Point& a = vertices[f.a].position;
    const Math::Point& b = vertices[f.b].position;
    const Math::Point& c = vertices[f.c].position;
    Math::Vector n = Math::Vector(c - b).CrossProduct(a - b);
    n.Normalize();
    return n;
}

// The vertices joined to v by an alive face of v's list, v itself left out.
void Neighbours(const Face* faces, const VertexConnections& list, const std::vector<bool>& alive, uint32_t v,
                std::vector<uint32_t>& out)
{
    out.clear();
    for (uint32_t i = 0; i < list.count; ++i) {
        const uint32_t j = uint32_t(list.items[i]);
        if (!alive[j])
            continue;
        for (uint32_t corner : {faces[j].a, faces[j].b, faces[j].c})
            if (corner != v)
                out.push_back(corner);
    }
    // Neighbouring faces of v repeat the corners they share, so duplicates are dropped. The
    // ascending order matters too: OnlyEdgeFacesShared walks two of these lists side by side.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// True when every vertex joined to both k and r (besides k and r) is o1 or o2.
bool OnlyEdgeFacesShared(const Face* faces, const std::vector<VertexConnections>& table,
                         const std::vector<bool>& alive, uint32_t k, uint32_t r, uint32_t o1, uint32_t o2)
{
    // Kept per thread so that the buffers hold their capacity between calls; this runs for many
    // candidate edges.
    thread_local std::vector<uint32_t> kNeighbours, rNeighbours;
    Neighbours(faces, table[k], alive, k, kNeighbours);
    Neighbours(faces, table[r], alive, r, rNeighbours);
    size_t i = 0, n = 0;
    // Merge walk over two sorted lists: the smaller entry advances, and equal entries are a common
    // neighbour. With k = 3, r = 9, lists {2, 5, 7, 9} and {3, 5, 7}, the common ones are 5 and 7,
    // which passes only if these are o1 and o2.
    while (i < kNeighbours.size() && n < rNeighbours.size()) {
        if (kNeighbours[i] < rNeighbours[n]) {
            ++i;
        } else if (rNeighbours[n] < kNeighbours[i]) {
            ++n;
        } else {
            const uint32_t shared = kNeighbours[i];
            if (shared != k && shared != r && shared != o1 && shared != o2)
                return false;
            ++i;
            ++n;
        }
    }
    return true;
}

// The working state of one reduction.
struct Reduction
{
    GeometryObject& object;
    // Raw pointers into the object's arrays; they stay valid because the arrays are edited in
    // place until the passes are over and are replaced only at compaction.
    Vertex* vertices;
    Face* faces;
    std::vector<VertexConnections>& table;
    std::vector<bool>& alive;
    std::vector<bool>& touched;

    // Merges r into k and moves k to p. The caller must have had a yes from CanCollapseEdge for
    // the same k, r and p, since nothing is tested here. Faces are only marked dead, so face and
    // vertex numbers hold for the rest of the reduction.
    void Collapse(uint32_t k, uint32_t r, const Math::Point& p)
    {
        vertices[k].position = p;
        VertexConnections& kList = table[k];
        VertexConnections& rList = table[r];
        // Must run before r is renamed: a face (k, r, o) still alive in the next loop would become
        // (k, k, o). Faces of k that lack r survive but change shape, hence touched.
        for (uint32_t i = 0; i < kList.count; ++i) {
            const uint32_t j = uint32_t(kList.items[i]);
            if (!alive[j])
                continue;
            if (Contains(faces[j], r))
                alive[j] = false;
            else
                touched[j] = true;
        }
        for (uint32_t i = 0; i < rList.count; ++i) {
            const uint32_t j = uint32_t(rList.items[i]);
            if (!alive[j])
                continue;
            Face& f = faces[j];
            if (f.a == r)
                f.a = k;
            if (f.b == r)
                f.b = k;
            if (f.c == r)
                f.c = k;
            touched[j] = true;
        }
        // Dead faces leave k's list first, so that the list does not outgrow its 16-bit count.
        uint32_t kept = 0;
        // Packs the list in place; kept never passes i, so no entry is overwritten before it is
        // read. A list of 6 with 2 dead faces shrinks to 4 before r's faces join.
        for (uint32_t i = 0; i < kList.count; ++i)
            if (alive[uint32_t(kList.items[i])])
                kList.items[kept++] = kList.items[i];
        kList.count = uint16_t(kept);
        kList.AddConnections(rList, alive);
        rList.FreeMemory();
        // Every face now around k has moved or changed a corner. The normals must be fresh at
        // once, because the turn-over test of the next CanCollapseEdge and the flatness test both
        // read them.
        for (uint32_t i = 0; i < kList.count; ++i) {
            Face& f = faces[uint32_t(kList.items[i])];
            f.normal = UnitFaceNormal(vertices, f);
        }
    }
};

} // namespace

// Decides whether r may merge into k with the merged vertex at p, and changes nothing itself. It
// relies on collapseDistance being set and on the normals of alive faces being current. The tests
// on how faces connect come first, the geometric one last.
bool GeometryObject::CanCollapseEdge(const std::vector<VertexConnections>& table,
                                     const std::vector<bool>& alive, uint32_t k, uint32_t r,
                                     const Math::Point& p) const
{
    const VertexConnections& kList = table[k];
    const VertexConnections& rList = table[r];
    // A merged list must still fit its 16-bit count.
    if (uint32_t(kList.count) + rList.count > VertexConnections::kMaximumCount)
        return false;

    // Counts the alive faces holding both k and r, and notes the first two with their far corners
    // o1 and o2. Inside a surface there are two; a third means the edge already joins more than
    // two sheets, and it is refused.
    int edgeFaces = 0;
    uint32_t first = 0, second = 0, o1 = 0, o2 = 0;
    for (uint32_t i = 0; i < kList.count; ++i) {
        const uint32_t j = uint32_t(kList.items[i]);
        if (!alive[j] || !Contains(faces[j], r))
            continue;
        ++edgeFaces;
        if (edgeFaces == 1) {
            first = j;
            o1 = ThirdVertex(faces[j], k, r);
        } else if (edgeFaces == 2) {
            second = j;
            o2 = ThirdVertex(faces[j], k, r);
        }
    }
    if (edgeFaces > 2)
        return false;

    // The faces across the edges (v, o) of the other edge faces: collapsing would join two
    // faces back to back when both lead to the same vertex.
    auto across = [&](const VertexConnections& list, uint32_t v, uint32_t o, uint32_t skip, uint32_t& out) {
        // Looks in v's list for the face on the other side of edge (v, o), leaving out the edge
        // face itself, and yields its third corner. A second such face means the edge (v, o) has
        // more than two faces, so the answer is false. With none found, out stays 0.
        out = 0;
        int found = 0;
        for (uint32_t i = 0; i < list.count; ++i) {
            const uint32_t j = uint32_t(list.items[i]);
            if (!alive[j] || j == skip || !Contains(faces[j], o))
                continue;
            if (++found > 1)
                return false;
            out = ThirdVertex(faces[j], v, o);
        }
        return true;
    };
    // After the collapse the edges (k, o1) and (r, o1) become one, and the faces across them
    // become neighbours. If both lead to the same vertex, they would end up with the same three
    // corners.
    uint32_t w = 0, x = 0;
    if (!across(kList, k, o1, first, w) || !across(rList, r, o1, first, x) || w == x)
        return false;
    if (!across(kList, k, o2, second, w) || !across(rList, r, o2, second, x) || w == x)
        return false;

    // k and r may share no neighbour but the far corners of the edge faces: any other
    // common neighbour v would give the merged vertex two edges to v, that is an edge of
    // four faces (a pinched or opened surface, as where the two sides of a thin wall meet).
    if (!OnlyEdgeFacesShared(faces, table, alive, k, r, o1, edgeFaces > 1 ? o2 : o1))
        return false;

    // No remaining face may turn over or become thinner than the collapse distance.
    const Vertex* v = vertices;
    // Both lists are checked, as faces of k move too when p is not k's own position. The edge
    // faces are left out because they vanish in the collapse.
    for (const auto* own : {&kList, &rList}) {
        const uint32_t self = own == &kList ? k : r;
        for (uint32_t i = 0; i < own->count; ++i) {
            const uint32_t j = uint32_t(own->items[i]);
            if (!alive[j] || j == first || (edgeFaces > 1 && j == second))
                continue;
            const Face& f = faces[j];
            const uint32_t corners[3] = {f.a, f.b, f.c};
            int t = 0;
            // Finds the moving corner, so that c1 and c2 are the other two in winding order. If
            // self is f.b, t is 1, c1 is f.c and c2 is f.a. Taking them the other way round would
            // turn the side plane over.
            while (t < 3 && corners[t] != self)
                ++t;
            if (t == 3)
                continue;
            const Math::Point& c1 = v[corners[(t + 1) % 3]].position;
            const Math::Point& c2 = v[corners[(t + 2) % 3]].position;
            Math::Plane side;
            // The plane stands upright on the edge c1-c2, along the face normal. p has to lie
            // above it, or the face would flip, and at least collapseDistance away, or the face
            // would become a sliver.
            side.SetPlaneFromPoints(c1, c2, c2 + f.normal);
            if (!side.IsPointAbovePlane(p, kOptimizeAboveTolerance) ||
                side.GetPlanePointDistance(p) < collapseDistance)
                return false;
        }
    }
    return true;
}

// Runs both collapse phases on the arrays in place, with dead faces only flagged in alive, then
// copies the survivors into new arrays. minimumLength is in mesh units, angle in degrees; progress
// may be null.
void GeometryObject::OptimizeTriangles(float minimumLength, float angle, Utils::Progress* progress)
{
    // Declared before table so that it outlives the lists that point to it.
    Utils::MemoryPool pool(10000000);
    std::vector<VertexConnections> table;
    std::vector<bool> alive, touched;
    try {
        table.resize(vertexCount);
        alive.assign(faceCount, true);
        touched.assign(faceCount, false);
    } catch (const std::bad_alloc&) {
        Utils::Log("GeometryObject::OptimizeTriangles Memory error");
        return;
    }
    for (VertexConnections& list : table)
        list.pool = &pool;
    // Faces naming missing vertices take no part.
    for (uint32_t j = 0; j < faceCount; ++j)
        if (faces[j].a >= vertexCount || faces[j].b >= vertexCount || faces[j].c >= vertexCount)
            alive[j] = false;
    if (!BuildVertexFaceTable(table))
        return;
    // A tenth of the minimum length, so 0.2 gives 0.02. CanCollapseEdge reads this member, so it
    // must be set before the first pass.
    collapseDistance = minimumLength * 0.1f;
    // Smallest allowed cosine between a face normal and the mean normal at a vertex. An angle of
    // 60 gives about 0.5; a smaller angle gives a value nearer 1 and lets fewer vertices go.
    const double flatness = std::cos(angle * 3.1415 / 180.0);
    // Dead faces are skipped here because they may name vertices that do not exist.
    for (uint32_t j = 0; j < faceCount; ++j)
        if (alive[j])
            faces[j].normal = UnitFaceNormal(vertices, faces[j]);
    InvalidatePickTree();

    Reduction reduction{*this, vertices, faces, table, alive, touched};

    // A squared length at least this gives a length at least minimumLength however the
    // root is rounded (the bound lies several float steps above it): such an edge is no
    // short edge, and a face of three of them is passed over without taking roots.
    const double longSquared = double(minimumLength) * (1.0 + 1.0 / 1048576.0) * double(minimumLength) *
                               (1.0 + 1.0 / 1048576.0);
    auto squaredLength = [this](uint32_t p, uint32_t q) {
        const Math::Point& a = vertices[p].position;
        const Math::Point& b = vertices[q].position;
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return double(dx * dx + dy * dy + dz * dz);
    };

    // Short edges collapse into their midpoints.
    for (int pass = 0; pass < 10; ++pass) {
        std::fill(touched.begin(), touched.end(), false);
        int removed = 0;
        for (uint32_t j = 0; j < faceCount; ++j) {
            // A face changed earlier in this pass waits for the next one, so that collapses spread
            // over the mesh instead of piling up in one place.
            if (!alive[j] || touched[j])
                continue;
            const Face& f = faces[j];
            if (minimumLength > 0.0f && squaredLength(f.a, f.b) >= longSquared &&
                squaredLength(f.b, f.c) >= longSquared && squaredLength(f.c, f.a) >= longSquared)
                continue;
            const uint32_t ends[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
            int shortest = 0;
            float lengths[3];
            for (int e = 0; e < 3; ++e) {
                lengths[e] = Math::GetDistance(vertices[ends[e][0]].position, vertices[ends[e][1]].position);
                if (lengths[e] < lengths[shortest])
                    shortest = e;
            }
            // Written as a negation so that a length that is not a number also skips the face.
            // With minimumLength 0 or less no edge counts as short, and the phase ends after one
            // pass.
            if (!(minimumLength > lengths[shortest]))
                continue;
            const uint32_t k = ends[shortest][0], r = ends[shortest][1];
            const Math::Point middle = (vertices[k].position + vertices[r].position) * 0.5f;
            if (CanCollapseEdge(table, alive, k, r, middle)) {
                reduction.Collapse(k, r, middle);
                removed += 2;
            }
        }
        if (progress)
            progress->Step();
        // Each collapse counts as 2, so 25 collapses earn another pass and 24 end the phase. The
        // limit of 10 passes holds in any case.
        if (removed < 50)
            break;
    }

    // Vertices on flat ground collapse into their nearest neighbour.
    for (int pass = 0; pass < 10; ++pass) {
        std::fill(touched.begin(), touched.end(), false);
        int removed = 0;
        for (uint32_t i = 0; i < vertexCount; ++i) {
            const VertexConnections& list = table[i];
            bool fresh = false;
            Math::Vector normal(0.0f, 0.0f, 0.0f);
            for (uint32_t n = 0; n < list.count; ++n) {
                const uint32_t j = uint32_t(list.items[n]);
                if (!alive[j])
                    continue;
                // One untouched face is enough to consider the vertex. A vertex whose alive faces
                // were all changed in this pass waits, and one without alive faces is passed over.
                fresh = fresh || !touched[j];
                normal += faces[j].normal;
            }
            if (!fresh)
                continue;
            normal.Normalize();
            vertices[i].normal = normal;
            bool flat = true;
            // Also an upper bound: a neighbour this far away or farther is never chosen, nearest
            // stays i, and the vertex is left alone.
            float nearestDistance = 99999.0f;
            uint32_t nearest = i;
            for (uint32_t n = 0; n < list.count && flat; ++n) {
                const uint32_t j = uint32_t(list.items[n]);
                if (!alive[j])
                    continue;
                // A single face leaning too far from the mean normal keeps the vertex, which is
                // how ridges and corners survive.
                if (faces[j].normal.DotProduct(normal) < flatness) {
                    flat = false;
                    break;
                }
                for (uint32_t other : {faces[j].a, faces[j].b, faces[j].c}) {
                    if (other == i)
                        continue;
                    const float d = Math::GetDistance(vertices[i].position, vertices[other].position);
                    if (d < nearestDistance) {
                        nearestDistance = d;
                        nearest = other;
                    }
                }
            }
            if (!flat || nearest == i)
                continue;
            const Math::Point target = vertices[nearest].position;
            // The neighbour takes the place of k and i that of r, so i disappears while the
            // neighbour stays exactly where it is. The surface shifts only around i.
            if (CanCollapseEdge(table, alive, nearest, i, target)) {
                reduction.Collapse(nearest, i, target);
                removed += 2;
            }
        }
        if (progress)
            progress->Step();
        if (removed < 50)
            break;
    }

    // Compaction: both new arrays exist before either replaces the old one.
    uint32_t aliveFaces = 0;
    for (uint32_t j = 0; j < faceCount; ++j)
        if (alive[j])
            ++aliveFaces;
    const uint32_t unused = 0xFFFFFFFFu;
    std::vector<uint32_t> newIndex;
    try {
        newIndex.assign(vertexCount, unused);
    } catch (const std::bad_alloc&) {
        Utils::Log("GeometryObject::OptimizeTriangles Memory error");
        return;
    }
    // First marks each vertex an alive face uses, then the next loop turns the marks into running
    // numbers. With vertices 0 to 3 and only 1 unused, the new numbers are 0, unused, 1, 2, so the
    // order is kept.
    for (uint32_t j = 0; j < faceCount; ++j)
        if (alive[j])
            newIndex[faces[j].a] = newIndex[faces[j].b] = newIndex[faces[j].c] = 0;
    uint32_t usedVertices = 0;
    for (uint32_t i = 0; i < vertexCount; ++i)
        if (newIndex[i] != unused)
            newIndex[i] = usedVertices++;
    std::unique_ptr<Face[]> newFaces(aliveFaces ? new (std::nothrow) Face[aliveFaces] : nullptr);
    std::unique_ptr<Vertex[]> newVertices(usedVertices ? new (std::nothrow) Vertex[usedVertices] : nullptr);
    // A null array is a failure only when its count is not zero; a mesh left with no faces
    // legitimately has both null.
    if ((aliveFaces && !newFaces) || (usedVertices && !newVertices)) {
        Utils::Log("GeometryObject::OptimizeTriangles Memory error");
        return;
    }
    uint32_t next = 0;
    for (uint32_t j = 0; j < faceCount; ++j) {
        if (!alive[j])
            continue;
        // Copies the whole record, so the normal and other fields go along and only the corner
        // numbers change.
        Face f = faces[j];
        f.a = newIndex[f.a];
        f.b = newIndex[f.b];
        f.c = newIndex[f.c];
        newFaces[next++] = f;
    }
    Utils::Log("Faces before %d and after %d", int(faceCount), int(aliveFaces));
    // The lists give their memory back before the pool they draw on is reset.
    for (VertexConnections& list : table)
        list.FreeMemory();
    Utils::ResetMemoryPool(pool);
    if (progress)
        progress->Step();
    Utils::Log("Vertices before %d and after %d", int(vertexCount), int(usedVertices));
    // Has to come before ReleaseVertices, as it still reads the old array.
    for (uint32_t i = 0; i < vertexCount; ++i)
        if (newIndex[i] != unused)
            newVertices[newIndex[i]] = vertices[i];
    ReleaseFaces();
    ReleaseVertices();
    faces = newFaces.release();
    faceCount = aliveFaces;
    vertices = newVertices.release();
    vertexCount = usedVertices;
    // Set once the new arrays and counts are in place, and the normals and edge check that follow
    // then work on the reduced mesh.
    buffersOutOfDate = true;
    CalculateNormals();
    CheckMeshEdges(false);
    if (progress)
        progress->Step();
}

} // namespace Geometry
} // namespace Mivo
