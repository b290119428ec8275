// The collision map: the triangles of a tooth that cut into another tooth, painted red.
#include "geometry/geometry.h"

#include "geometry/face.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenejobs.h"
#include "geometry/triangleintersection.h"
#include "geometry/vertex.h"
#include "math/boundbox.h"
#include "utils/log.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// World box of a grid cell placed by an affine matrix, with room for rounding.
struct WorldExtent
{
    double lo[3];
    double hi[3];
};

// Moves the box's centre through the matrix and sums the absolute axis contributions of the half
// sizes, which encloses the turned box without transforming its eight corners. Half sizes 1, 1, 1
// turned by 45 degrees about z give half widths of about 1.414, 1.414 and 1.
WorldExtent Extent(const Math::BoundBox& box, const Math::Matrix& matrix)
{
    const double* m = matrix.m;
    const double c[3] = {0.5 * (double(box.min.x) + box.max.x), 0.5 * (double(box.min.y) + box.max.y),
                         0.5 * (double(box.min.z) + box.max.z)};
    const double h[3] = {0.5 * (double(box.max.x) - box.min.x), 0.5 * (double(box.max.y) - box.min.y),
                         0.5 * (double(box.max.z) - box.min.z)};
    WorldExtent e;
    for (int r = 0; r < 3; ++r) {
        // The matrix is stored by columns: m[12 + r] is the translation, and m[r], m[4 + r], m[8 +
        // r] form row r.
        const double centre = m[r] * c[0] + m[4 + r] * c[1] + m[8 + r] * c[2] + m[12 + r];
        const double half = std::abs(m[r] * h[0]) + std::abs(m[4 + r] * h[1]) + std::abs(m[8 + r] * h[2]);
        // The margin grows with the coordinates, as their rounding error does: centre 50 and half
        // 5 give 0.0001 + 0.000055 = 0.000155. Too tight an extent would let Walk drop cells whose
        // triangles do cross.
        const double slack = 1e-4 + 1e-6 * (std::abs(centre) + half);
        e.lo[r] = centre - half - slack;
        e.hi[r] = centre + half + slack;
    }
    return e;
}

bool Overlap(const WorldExtent& a, const WorldExtent& b)
{
    // One separating axis is enough to reject. The comparison is strict, so boxes that merely
    // touch still count as overlapping.
    for (int r = 0; r < 3; ++r)
        if (a.hi[r] < b.lo[r] || b.hi[r] < a.lo[r])
            return false;
    return true;
}

// Descends two box trees together and collects the crossing faces in pairs. The matrices, held by
// reference, place the boxes only; triangle corners are read from the vertex colours, which must
// already hold world positions when Walk starts.
class CollisionWalk
{
public:
    CollisionWalk(GeometryObject* a_, const Math::Matrix& ma_, GeometryObject* b_, const Math::Matrix& mb_)
        : a(a_), b(b_), ma(ma_), mb(mb_)
    {
    }

    void Walk(const Math::BoundBox& boxA, const Math::BoundBox& boxB)
    {
        if (!Overlap(Extent(boxA, ma), Extent(boxB, mb)))
            return;
        // A is opened down to its leaves before B is, so each call splits one box, and a leaf of A
        // then meets the children of B.
        if (!boxA.children.empty()) {
            for (const Math::BoundBox& child : boxA.children)
                Walk(child, boxB);
            return;
        }
        if (!boxB.children.empty()) {
            for (const Math::BoundBox& child : boxB.children)
                Walk(boxA, child);
            return;
        }
        CompareLeaves(boxA, boxB);
    }

    // Crossing face pairs, each once although faces are listed in every cell they touch.
    std::unordered_set<uint64_t> pairs;

private:
    bool Corners(GeometryObject* o, int32_t index, Math::Point out[3]) const
    {
        // A bad face or vertex index skips the face. No such face enters pairs, which is why
        // CalculateCollision can index with the keys directly.
        if (index < 0 || uint32_t(index) >= o->GetFaceCount())
            return false;
        const Face& f = o->GetFaces()[index];
        const uint32_t n = o->GetVertexCount();
        if (f.a >= n || f.b >= n || f.c >= n)
            return false;
        const Vertex* v = o->GetVertices();
        for (int k = 0; k < 3; ++k) {
            // Red, green and blue are the world x, y and z written by ThreadCalculateCollisions,
            // so no corner is transformed again for each test.
            const ColorRGBA& c = v[k == 0 ? f.a : (k == 1 ? f.b : f.c)].color;
            out[k] = Math::Point(c.red, c.green, c.blue);
        }
        return true;
    }

    void CompareLeaves(const Math::BoundBox& leafA, const Math::BoundBox& leafB)
    {
        for (int32_t fa : leafA.faceIndices) {
            Math::Point pa[3];
            if (!Corners(a, fa, pa))
                continue;
            for (int32_t fb : leafB.faceIndices) {
                // The face of a is in the upper 32 bits, the face of b in the lower: faces 2 and 5
                // give 0x0000000200000005. Only crossing pairs are remembered, so a pair that
                // misses is tested again in the next shared cell.
                const uint64_t key = (uint64_t(uint32_t(fa)) << 32) | uint32_t(fb);
                if (pairs.count(key))
                    continue;
                Math::Point pb[3];
                if (Corners(b, fb, pb) && TrianglesIntersect(pa, pb))
                    pairs.insert(key);
            }
        }
    }

    GeometryObject* a;
    GeometryObject* b;
    const Math::Matrix& ma;
    const Math::Matrix& mb;
};

bool IsCollisionTooth(const GeometryObject* o)
{
    return o && GeometryObjectTypes::IsToothOrAttachment(o->GetType()) && !o->IsAttachment();
}

} // namespace

// Marks the corners of crossing faces with alpha 0 and leaves red, green and blue alone, because
// later pairs still read the same tooth's world positions from them.
void SceneJobs::CalculateCollision(GeometryObject* a, const Math::BoundBox& gridA,
                                   const Math::Matrix& matrixA, GeometryObject* b,
                                   const Math::BoundBox& gridB, const Math::Matrix& matrixB)
{
    if (!a || !b || !a->GetFaces() || !b->GetFaces() || !a->GetVertices() || !b->GetVertices())
        return;
    CollisionWalk walk(a, matrixA, b, matrixB);
    walk.Walk(gridA, gridB);
    Vertex* va = a->GetVertices();
    Vertex* vb = b->GetVertices();
    for (uint64_t key : walk.pairs) {
        const Face& fa = a->GetFaces()[key >> 32];
        const Face& fb = b->GetFaces()[key & 0xFFFFFFFFu];
        // Counts both sides of each crossing pair, not distinct triangles: one triangle crossing
        // three others adds 6.
        Self().collisionCount += 2;
        for (uint32_t i : {fa.a, fa.b, fa.c})
            va[i].color.alpha = 0.0f;
        for (uint32_t i : {fb.a, fb.b, fb.c})
            vb[i].color.alpha = 0.0f;
    }
}

// Works in three passes whose order matters: vertex colours are filled with world positions, the
// pairs are tested and mark hits in alpha, and only then are the colours replaced by red or white,
// which destroys the positions.
void SceneJobs::ThreadCalculateCollisions()
{
    QElapsedTimer timer;
    timer.start();
    Self().collisionCount = 0;

    std::vector<GeometryObject*> teeth;
    for (GeometryObject* o : Self().objects)
        if (IsCollisionTooth(o))
            teeth.push_back(o);
    // Teeth that move together in one top-most group are never tested against each other.
    auto sameRoot = [&](GeometryObject* p, GeometryObject* q) {
        return p->IsInGroup() && q->IsInGroup() && Self().GetRootGroupId(p) == Self().GetRootGroupId(q);
    };
    auto shown = [&](GeometryObject* o) {
        if (!o->IsVisible())
            return false;
        Item3D* root = Self().GetRootGeometryGroup(o);
        Moveable* group = dynamic_cast<Moveable*>(root);
        return !group || root == o || group->IsVisible();
    };
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0; i < teeth.size(); ++i)
        for (size_t j = i + 1; j < teeth.size(); ++j)
            if (!sameRoot(teeth[i], teeth[j]))
                pairs.emplace_back(i, j);
    // One step per tooth and one per pair: 4 ungrouped teeth make 6 pairs and 10 steps. Pairs with
    // a hidden tooth are not tested but still step, so the count reaches the end.
    const int32_t steps = int32_t(teeth.size() + pairs.size());
    if (Self().progress)
        Self().progress->SetRange(0, steps);
    Utils::ProgressGuard guard(Self().progress, steps);
    int32_t done = 0;
    auto step = [&] {
        ++done;
        if (Self().progress)
            Self().progress->SetValue(done);
    };

    std::vector<Math::Matrix> matrices(teeth.size());
    std::vector<bool> visible(teeth.size(), false);
    for (size_t i = 0; i < teeth.size(); ++i) {
        GeometryObject* o = teeth[i];
        matrices[i] = GetFullObjectMatrix(o);
        Vertex* v = o->GetVertices();
        for (uint32_t k = 0; v && k < o->GetVertexCount(); ++k) {
            const Math::Point world = v[k].position.Transform(matrices[i]);
            // Alpha 1 means not hit; hidden teeth get it as well and so end up white.
            v[k].color = ColorRGBA(world.x, world.y, world.z, 1.0f);
        }
        o->buffersOutOfDate = true;
        visible[i] = shown(o);
        if (visible[i])
            o->UpdateBoundBoxGrid();
        step();
    }
    for (const auto& pair : pairs) {
        if (visible[pair.first] && visible[pair.second]) {
            GeometryObject* p = teeth[pair.first];
            GeometryObject* q = teeth[pair.second];
            CalculateCollision(p, p->GetBoundBoxGrid(), matrices[pair.first], q, q->GetBoundBoxGrid(),
                               matrices[pair.second]);
        }
        step();
    }
    for (GeometryObject* o : Self().objects) {
        if (!o)
            continue;
        o->buffersOutOfDate = true;
        Vertex* v = o->GetVertices();
        // Only the teeth were tested: what another object's fourth slot holds (an occlusion
        // distance, say) says nothing about collisions.
        const bool tested = IsCollisionTooth(o);
        for (uint32_t k = 0; v && k < o->GetVertexCount(); ++k) {
            if (!tested)
                v[k].color.alpha = 1.0f;
            // A tooth's alpha is either 0 or 1 here, so the threshold only has to separate the
            // two.
            const bool hit = v[k].color.alpha < 0.1f;
            v[k].color = ColorRGBA(1.0f, hit ? 0.0f : 1.0f, hit ? 0.0f : 1.0f, 1.0f);
        }
    }
    Utils::Log("Collision calculated in %d ms. Collision triangles: %d", int(timer.elapsed()),
               Self().collisionCount);
}

} // namespace Geometry
} // namespace Mivo
