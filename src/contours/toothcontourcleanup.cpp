// Evening out the filled parts of the closed jaw: very short edges and needle triangles
// are merged away, then the new vertices move towards their neighbours with a weight that
// falls off towards the jaw's own surface. Faces copied from the jaw, and every face that
// shares a vertex with one, stay where they are.
#include "contours/toothcontour.h"

#include <algorithm>
#include <cmath>

#include "contours/workmeshhelpers.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;

namespace {

using WorkMesh::NextInFace;
using WorkMesh::Unit;

constexpr uint32_t kCleanupPoolBlock = 10000000;
// |cos| of the angle at b from which a triangle counts as a needle (about 5 degrees).
constexpr double kNeedleCosine = 0.99619;

bool UsesVertex(const WorkFace& f, uint32_t v)
{
    return f.a == v || f.b == v || f.c == v;
}

// The two other corners of the face in winding order after v.
void OthersAfter(const WorkFace& f, uint32_t v, uint32_t& u, uint32_t& w)
{
    // With face (4, 7, 9) and v = 7 this gives u = 9 and w = 4. The last branch takes v to be c
    // without testing it, so v must be a corner of the face.
    if (f.a == v) {
        u = f.b;
        w = f.c;
    } else if (f.b == v) {
        u = f.c;
        w = f.a;
    } else {
        u = f.a;
        w = f.b;
    }
}

float EdgeLength(const std::vector<WorkVertex>& vertices, uint32_t p, uint32_t q)
{
    const DoublePoint& a = vertices[p].position;
    const DoublePoint& b = vertices[q].position;
    // The coordinates are cut to float before the subtraction, so lengths carry float precision
    // and compare directly with the float limit.
    const float dx = float(a.x) - float(b.x), dy = float(a.y) - float(b.y), dz = float(a.z) - float(b.z);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Zero forms a class of its own here, which lets CollapseEdge tell a corner lying exactly on a
// plane from one on either side.
int Sign(double v)
{
    return v < 0.0 ? -1 : (v > 0.0 ? 1 : 0);
}

// The plane through the edge (u, w) upright to the plane that holds the edge and the
// direction of the collapse; the value (not normalised) at p.
struct EdgePlane
{
    // For u = (0,0,0), w = (1,0,0) and direction (0,1,0) the first plane is z = 0. Its normal
    // points along z, so the second plane is y = 0 and the value at p depends on p.y alone. Only
    // signs of values from the same plane are compared, so neither scale nor orientation matters.
    Math::DoublePlane plane;
    EdgePlane(const DoublePoint& u, const DoublePoint& w, const DoublePoint& direction)
    {
        Math::DoublePlane first;
        first.SetDoublePlaneFromPoints(u, w, Math::AddDoublePoints(u, direction));
        plane.SetDoublePlaneFromPoints(u, w, Math::AddDoublePoints(u, first.normal));
    }
    double operator()(const DoublePoint& p) const { return plane.EvaluateDoublePlane(p); }
};

// Tries the candidates (edge index 0 = (a, b), 1 = (b, c), 2 = (c, a)) shortest first, the
// first of equals first; each keeps its first vertex.
void CollapseShortest(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                      std::vector<Geometry::VertexConnections>& lists, uint32_t face, const float lengths[3],
                      const bool candidate[3])
{
    // Lengths {0.3, 0.1, 0.1} give the order 1, 2, 0, so edge (b, c) is tried before (c, a), and
    // (a, b) comes last.
    int order[3] = {0, 1, 2};
    std::stable_sort(order, order + 3, [&](int x, int y) { return lengths[x] < lengths[y]; });
    for (int k : order) {
        if (!candidate[k])
            continue;
        const WorkFace& f = faces[face];
        const uint32_t corners[3] = {f.a, f.b, f.c};
        // A refused collapse changes nothing, so the next edge is tried on the same face. After a
        // successful one the face itself is dead, because it used both ends, and the loop has to
        // stop.
        if (ToothContour::CollapseEdge(faces, vertices, lists, corners[k], corners[(k + 1) % 3]))
            return;
    }
}

} // namespace

// Each pass sweeps the faces twice, first for edges shorter than limit and then for needles.
// Nothing is erased from either vector: dead faces leave with removed = 1, and dropped vertices
// stay in place without a live face, so indices remain valid. At least one pass runs even if
// passes is zero or negative.
void ToothContour::CollapseShortEdges(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                      float limit, int passes)
{
    if (passes <= 0)
        passes = 1;
    // Declared ahead of the lists so that it is destroyed after them.
    Utils::MemoryPool pool(kCleanupPoolBlock);
    std::vector<Geometry::VertexConnections> lists(vertices.size());
    BuildVertexFaces(faces, lists, pool);
    // Within this pass `removed` means alive (1) and `excluded` locked (1).
    for (WorkFace& f : faces) {
        // Values from earlier steps are overwritten, so every face starts this function alive and
        // unlocked.
        f.excluded = 0;
        f.removed = 1;
    }
    // An open face therefore has no corner on a copied face, and neither end of a collapsing edge
    // is a vertex of the jaw. The lock only stops a face from starting a collapse; a corner it
    // shares with an open face can still be merged. The copied faces lock themselves too, since
    // they stand in the lists of their own corners.
    for (const WorkFace& f : faces) {
        if (f.created)
            continue;
        for (uint32_t v : {f.a, f.b, f.c}) {
            const Geometry::VertexConnections& list = lists[v];
            for (uint32_t i = 0; i < list.count; ++i)
                faces[size_t(list.items[i])].excluded = 1;
        }
    }
    // A label of 1 means that a merge has already touched the face in this pass. Skipping such
    // faces stops one pass from running a chain of merges through the same spot; they get their
    // turn again when the next pass clears the labels.
    const auto open = [&faces](uint32_t k) {
        const WorkFace& f = faces[k];
        return f.removed == 1 && f.label == 0 && f.excluded == 0 && f.created != 0;
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (WorkFace& f : faces)
            f.label = 0;
        for (uint32_t k = 0; k < faces.size(); ++k) {
            if (!open(k))
                continue;
            const WorkFace& f = faces[k];
            const float lengths[3] = {EdgeLength(vertices, f.a, f.b), EdgeLength(vertices, f.b, f.c),
                                      EdgeLength(vertices, f.c, f.a)};
            const bool candidate[3] = {lengths[0] < limit, lengths[1] < limit, lengths[2] < limit};
            if (candidate[0] || candidate[1] || candidate[2])
                CollapseShortest(faces, vertices, lists, k, lengths, candidate);
        }
        // Labels are not cleared between the sweeps, so faces around an edge merged just above
        // wait for the next pass before they are tested as needles.
        for (uint32_t k = 0; k < faces.size(); ++k) {
            if (!open(k))
                continue;
            const WorkFace& f = faces[k];
            const DoublePoint b = vertices[f.b].position;
            const DoublePoint u = Unit(Math::SubtractDoublePoints(vertices[f.a].position, b));
            const DoublePoint w = Unit(Math::SubtractDoublePoints(vertices[f.c].position, b));
            // The absolute value catches both extremes at b: 3 degrees gives 0.9986 and 177
            // degrees gives -0.9986, and both count. At 10 degrees the cosine is 0.985 and the
            // face is left alone.
            if (std::fabs(Math::DoublePointDotProduct(u, w)) < kNeedleCosine)
                continue;
            const float lengths[3] = {EdgeLength(vertices, f.a, f.b), EdgeLength(vertices, f.b, f.c),
                                      EdgeLength(vertices, f.c, f.a)};
            // The length limit plays no part for needles. The shortest edge that passes the checks
            // in CollapseEdge is merged, however long it is.
            const bool candidate[3] = {true, true, true};
            CollapseShortest(faces, vertices, lists, k, lengths, candidate);
        }
    }
    // Turns the flag round to its meaning outside this function, where 1 marks a dead face. Until
    // this point CollapseEdge and ReplaceVertexInFaces rely on 1 meaning alive.
    for (WorkFace& f : faces) {
        f.excluded = 0;
        f.removed = f.removed ? 0 : 1;
    }
}

// Merges both ends into kept at the midpoint of the edge. Both checks finish before anything is
// written, so a false result leaves faces, vertices and lists as they were. It needs lists of
// faces per vertex and removed = 1 for live faces.
bool ToothContour::CollapseEdge(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                std::vector<Geometry::VertexConnections>& lists, uint32_t kept,
                                uint32_t dropped)
{
    const DoublePoint pK = vertices[kept].position;
    const DoublePoint pD = vertices[dropped].position;
    const DoublePoint middle = Math::MultiplyDoublePoint(Math::AddDoublePoints(pK, pD), 0.5);
    // A neighbouring face turns over when the moving corner crosses the plane through its
    // opposite edge.
    const auto flips = [&](uint32_t v, uint32_t other, const DoublePoint& from, bool threeWay) {
        const DoublePoint q = Unit(Math::SubtractDoublePoints(vertices[other].position, from));
        const Geometry::VertexConnections& list = lists[v];
        for (uint32_t i = 0; i < list.count; ++i) {
            const WorkFace& f = faces[size_t(list.items[i])];
            // Faces that hold both ends vanish with the edge, so their orientation does not
            // matter. Dead faces can still stand in a list, because a merge prunes only the lists
            // of its two ends.
            if (f.removed != 1 || UsesVertex(f, other))
                continue;
            uint32_t u, w;
            OthersAfter(f, v, u, w);
            const EdgePlane plane(vertices[u].position, vertices[w].position, q);
            const double before = plane(from), after = plane(middle);
            // The two ends are judged differently when a value is exactly zero. With before = 0
            // and after = 2, the two-way test used for kept sees no change, while the three-way
            // test used for dropped reports a flip.
            if (threeWay ? Sign(before) != Sign(after) : (before < 0.0) != (after < 0.0))
                return true;
        }
        return false;
    };
    if (flips(kept, dropped, pK, false) || flips(dropped, kept, pD, true))
        return false;
    // The surface must stay one: a corner joined to both ends other than the corners
    // opposite the edge would end up on an edge with three faces (or two faces the same).
    const auto joined = [&](uint32_t v, uint32_t other, std::vector<uint32_t>& out, std::vector<uint32_t>* opposite) {
        const Geometry::VertexConnections& list = lists[v];
        for (uint32_t i = 0; i < list.count; ++i) {
            const WorkFace& f = faces[size_t(list.items[i])];
            if (f.removed != 1)
                continue;
            for (uint32_t c : {f.a, f.b, f.c})
                if (c != v && c != other)
                    (UsesVertex(f, other) && opposite ? *opposite : out).push_back(c);
        }
    };
    // Take edge (1, 2) with faces (1, 2, 3) and (2, 1, 4), so opposite is {3, 4}. If 1 also has
    // face (1, 3, 5) and 2 has (2, 5, 6), corner 5 is joined to both ends without being opposite,
    // and the collapse is refused. Corner 3 is joined to both as well but is allowed.
    std::vector<uint32_t> aroundKept, aroundDropped, opposite;
    joined(kept, dropped, aroundKept, &opposite);
    joined(dropped, kept, aroundDropped, nullptr);
    for (uint32_t c : aroundKept)
        if (std::find(aroundDropped.begin(), aroundDropped.end(), c) != aroundDropped.end() &&
            std::find(opposite.begin(), opposite.end(), c) == opposite.end())
            return false;
    // The corner is replaced in its own slot, so the winding of the surviving faces is kept. Only
    // then does kept move to the midpoint, which shifts all faces now around it.
    ReplaceVertexInFaces(faces, vertices, lists, kept, dropped);
    vertices[kept].position = middle;
    return true;
}

bool ToothContour::ReplaceVertexInFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>&,
                                        std::vector<Geometry::VertexConnections>& lists, uint32_t kept,
                                        uint32_t dropped)
{
    // Faces on the edge die; dead faces leave both lists.
    const auto prune = [&](uint32_t v) {
        // The list is packed in place: n never runs ahead of i, so no entry is overwritten before
        // it is read. The two ends must differ, otherwise every face around the vertex would count
        // as lying on the edge and die.
        Geometry::VertexConnections& list = lists[v];
        uint16_t n = 0;
        for (uint32_t i = 0; i < list.count; ++i) {
            WorkFace& f = faces[size_t(list.items[i])];
            if (f.removed == 1 && UsesVertex(f, kept) && UsesVertex(f, dropped))
                f.removed = 0;
            if (f.removed != 1)
                continue;
            list.items[n++] = list.items[i];
        }
        list.count = n;
    };
    prune(kept);
    prune(dropped);
    Geometry::VertexConnections& from = lists[dropped];
    Geometry::VertexConnections& to = lists[kept];
    for (uint32_t i = 0; i < from.count; ++i) {
        const int32_t index = from.items[i];
        WorkFace& f = faces[size_t(index)];
        if (f.removed != 1)
            continue;
        if (f.a == dropped)
            f.a = kept;
        if (f.b == dropped)
            f.b = kept;
        if (f.c == dropped)
            f.c = kept;
        // A face may stand in the list of kept only once, or later walks over the list would
        // handle it twice.
        if (std::find(to.items, to.items + to.count, index) == to.items + to.count)
            to.AddConnection(index);
    }
    // The surviving faces now belong to kept, so the dropped vertex must not lead to them any
    // more.
    from.count = 0;
    // This covers the faces kept had before as well as those taken over, since the move to the
    // midpoint changes the shape of both.
    for (uint32_t i = 0; i < to.count; ++i)
        faces[size_t(to.items[i])].label = 1;
    return true;
}

// Here mark is a weight in percent: 100 moves with the full limits, 0 stays fixed. Weights are
// seeded, spread outward ring by ring, pinned to 0 at the jaw and then used for averaging. With
// iterations at zero or below, the averaging is skipped but the unfolding at the end still runs.
void ToothContour::SmoothFilledRegions(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                       uint32_t firstNewFace, int levels, float limitX, float limitY,
                                       float limitZ, int iterations)
{
    if (levels <= 0)
        levels = 1;
    Utils::MemoryPool pool(kCleanupPoolBlock);
    std::vector<Geometry::VertexConnections> neighbours(vertices.size());
    BuildVertexNeighbours(faces, neighbours, pool);

    // Faces touching the jaw's own surface (excluded 1) keep all their corners in place.
    for (WorkVertex& v : vertices)
        v.mark = 0;
    for (WorkFace& f : faces) {
        f.excluded = 0;
        if (!f.created)
            vertices[f.a].mark = vertices[f.b].mark = vertices[f.c].mark = 1;
    }
    // This needs a loop of its own, because a filled face can come before the copied face whose
    // vertex it shares.
    for (WorkFace& f : faces)
        if (vertices[f.a].mark == 1 || vertices[f.b].mark == 1 || vertices[f.c].mark == 1)
            f.excluded = 1;
    // Up to here mark was a plain flag for vertices of copied faces; it must be zero before it
    // starts to hold weights.
    for (WorkVertex& v : vertices) {
        v.mark = 0;
        v.used = 0;
    }
    for (uint32_t k = firstNewFace; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        if (f.removed != 0 && f.excluded != 1)
            vertices[f.a].mark = vertices[f.b].mark = vertices[f.c].mark = 100;
    }
    // Integer division: levels = 3 gives step 33 and the weights 100, 67 and 34. With levels = 1
    // both ring loops are empty and only the weight 100 is given out.
    const int step = 100 / levels;
    for (int j = 0; j + 1 < levels; ++j) {
        const int level = 100 - j * step;
        const int next = 100 - (j + 1) * step;
        for (uint32_t v = 0; v < vertices.size(); ++v) {
            if (vertices[v].mark != level)
                continue;
            const Geometry::VertexConnections& list = neighbours[v];
            // Only vertices still at 0 take a weight, so each keeps the one from the ring that
            // reached it first, which is the highest.
            for (uint32_t i = 0; i < list.count; ++i)
                if (vertices[size_t(list.items[i])].mark == 0)
                    vertices[size_t(list.items[i])].mark = next;
        }
    }
    // Spreading follows the neighbour lists across the jaw's surface too, so weights that landed
    // there have to be taken back.
    const auto pin = [&] {
        for (const WorkFace& f : faces)
            if (f.excluded == 1 || !f.created)
                vertices[f.a].mark = vertices[f.b].mark = vertices[f.c].mark = 0;
    };
    pin();
    // In each face that qualifies, the first corner at this level that is not yet used hands its
    // weight to the other two, whatever they had before. The used flag keeps those two from
    // handing it on, so a level grows by one face and does not run across the whole region.
    for (int j = 0; j + 1 < levels; ++j) {
        const int level = 100 - j * step;
        for (const WorkFace& f : faces) {
            if (!f.created || f.removed == 0 || f.excluded == 1)
                continue;
            const uint32_t corners[3] = {f.a, f.b, f.c};
            for (int k = 0; k < 3; ++k) {
                WorkVertex& v = vertices[corners[k]];
                if (v.mark != level || v.used)
                    continue;
                for (int o = 1; o <= 2; ++o) {
                    WorkVertex& other = vertices[corners[(k + o) % 3]];
                    other.mark = level;
                    other.used = 1;
                }
                break;
            }
        }
    }
    for (int pass = 0; pass < iterations; ++pass) {
        // The widening above can give a weight to a corner shared with an excluded face, so
        // pinning has to come again before any vertex moves.
        pin();
        // Positions are changed in place, so later vertices average over neighbours already moved
        // in this pass, and the result depends on vertex order. Pinned vertices do not move but
        // still count in the mean of their free neighbours.
        for (uint32_t v = 0; v < vertices.size(); ++v) {
            WorkVertex& vertex = vertices[v];
            const Geometry::VertexConnections& list = neighbours[v];
            if (vertex.mark == 0 || list.count == 0)
                continue;
            DoublePoint mean;
            for (uint32_t i = 0; i < list.count; ++i)
                mean = Math::AddDoublePoints(mean, vertices[size_t(list.items[i])].position);
            mean = Math::MultiplyDoublePoint(mean, 1.0 / double(list.count));
            const double weight = vertex.mark / 100.0;
            const auto clamp = [weight](double target, double now, float limit) {
                // The weight scales the reach of a step, not the blend with the mean. With mark 67
                // and limit 0.3 the reach is 0.201: from 10, a mean of 10.5 leads to 10.201, while
                // a mean of 10.1 is taken in full. The limit holds per pass, so several iterations
                // can add up to more, and a limit of 0 freezes that axis.
                const double reach = weight * double(limit);
                return std::min(std::max(target, now - reach), now + reach);
            };
            vertex.position = DoublePoint(clamp(mean.x, vertex.position.x, limitX),
                                          clamp(mean.y, vertex.position.y, limitY),
                                          clamp(mean.z, vertex.position.z, limitZ));
        }
    }
    for (WorkFace& f : faces)
        f.excluded = 0;
    // Merged edges and averaged positions can lay a filled face back over its neighbour (a
    // fin folding through the gum); such folds are opened by moving vertices that only
    // filled faces use. The jaw's own vertices never move.
    WorkMesh::UnfoldCreatedFaces(faces, vertices);
}

// The lists hold vertex indices here, unlike the face indices that CollapseEdge works with. The
// result is the number of faces, not of neighbours.
uint32_t ToothContour::BuildVertexNeighbours(const std::vector<WorkFace>& faces,
                                             std::vector<Geometry::VertexConnections>& lists,
                                             Utils::MemoryPool& pool)
{
    WorkMesh::PrepareVertexLists(faces, lists, pool, 2);
    for (const WorkFace& f : faces) {
        const uint32_t corners[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k) {
            Geometry::VertexConnections& list = lists[corners[k]];
            for (int o = 1; o <= 2; ++o) {
                const int32_t other = int32_t(corners[(k + o) % 3]);
                // An edge shared by two faces offers the same neighbour twice, and a double entry
                // would count double in the mean. A vertex inside a closed fan of six faces is
                // offered twelve and keeps six.
                if (std::find(list.items, list.items + list.count, other) == list.items + list.count)
                    list.AddConnection(other);
            }
        }
    }
    return uint32_t(faces.size());
}

} // namespace Contours
} // namespace Mivo
