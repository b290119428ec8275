/*
 * Checks axis-aligned bounding boxes in single and double precision, and the index lists they
 * store for vertices and faces. The plain tests call sometimes the member and sometimes the free
 * function of the same name, so both forms are exercised. The typed suite runs one test body over
 * two ops structs that map common names onto each box's own methods. The last tests cover an index
 * list that either owns its numbers or shares a reference-counted block, and that copies itself
 * out of the block before it changes.
 */
#include "math/boundbox.h"
#include "math/doubleboundbox.h"
#include "math/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

using Mivo::Math::BoundBox;
using Mivo::Math::DoubleBoundBox;
using Mivo::Math::DoublePoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
namespace M = Mivo::Math;

namespace {

BoundBox UnitBox()
{
    return M::InitBoundBox(Point(0, 0, 0), Point(1, 1, 1), 0);
}

DoubleBoundBox UnitDoubleBox()
{
    return M::InitDoubleBoundBox(DoublePoint(0, 0, 0), DoublePoint(1, 1, 1), 0);
}

// The builders multiply on the right, so the turn in degrees acts first, about the box's own
// origin corner, and the shift follows. For example Moved(1.2f, 0.5f, 0, 45.0f) puts corner (0, 0,
// 0) of the unit box at (1.2, 0.5, 0).
Matrix Moved(float x, float y, float z, float zAngle = 0.0f)
{
    Matrix m;
    m.Translate(x, y, z);
    m.RotateZ(zAngle);
    return m;
}

} // namespace

TEST(BoundBoxTest, GrowsFromPoints)
{
    BoundBox box;
    box.ResetBoundBox(Point(1, 1, 1));
    box.ExtendBoundBox(Point(0, 2, 1));
    EXPECT_EQ(box.min, Point(0, 1, 1));
    EXPECT_EQ(box.max, Point(1, 2, 1));
    M::ExtendBoundBox(box, Point(0.5f, 1.5f, -3));
    EXPECT_EQ(box.min, Point(0, 1, -3));
    EXPECT_EQ(box.max, Point(1, 2, 1));

    BoundBox other = M::InitBoundBox(Point(-1, 1.5f, 0), Point(0.5f, 5, 0.5f), 3);
    EXPECT_EQ(other.level, 3);
    // Merging takes the smaller min and the larger max on each axis separately: x becomes -1..1, y
    // becomes 1..5, and z stays -3..1 because 0..0.5 lies inside it.
    box.MergeBoundBox(other);
    EXPECT_EQ(box.min, Point(-1, 1, -3));
    EXPECT_EQ(box.max, Point(1, 5, 1));

    // The centre is the mean of min and max, for y (1 + 5) / 2 = 3. Inflating then moves each face
    // out by the margin, so an edge grows by twice the margin: y 1..5 becomes 0.5..5.5.
    EXPECT_EQ(box.GetBoundBoxCenter(), Point(0, 3, -1));
    box.InflateBoundBox(0.5f);
    EXPECT_EQ(box.min, Point(-1.5f, 0.5f, -3.5f));
    EXPECT_EQ(box.max, Point(1.5f, 5.5f, 1.5f));
    // Scaling multiplies the coordinates themselves, about the world origin and not about the
    // centre: y 0.5..5.5 becomes 1..11, which shifts the centre from 3 to 6.
    box.ScaleBoundBox(2.0f);
    EXPECT_EQ(box.min, Point(-3, 1, -7));
    EXPECT_EQ(box.max, Point(3, 11, 3));

    DoubleBoundBox d;
    d.ResetDoubleBoundBox(DoublePoint(1, 1, 1));
    d.ExtendDoubleBoundBox(DoublePoint(0, 2, 1));
    d.InflateDoubleBoundBox(0.25);
    EXPECT_EQ(d.min.x, -0.25);
    EXPECT_EQ(d.min.y, 0.75);
    EXPECT_EQ(d.max.y, 2.25);
    EXPECT_EQ(d.max.z, 1.25);
}

TEST(BoundBoxTest, CornersRunRoundTheMinThenTheMaxFace)
{
    const BoundBox box = M::InitBoundBox(Point(1, 2, 3), Point(4, 5, 6), 0);
    Point corners[8];
    // Round each face the order is (min, min), (max, min), (max, max), (min, max) in x and y, so
    // corner i + 4 sits straight across from corner i on the max z face. The six different
    // coordinates make a swapped axis show up.
    box.GetBoundBoxCorners(corners);
    const Point expected[8] = {Point(1, 2, 3), Point(4, 2, 3), Point(4, 5, 3), Point(1, 5, 3),
                               Point(1, 2, 6), Point(4, 2, 6), Point(4, 5, 6), Point(1, 5, 6)};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(corners[i], expected[i]) << i;
}

TEST(BoundBoxTest, ContainsPointWithFloatEpsilon)
{
    const BoundBox box = UnitBox();
    struct Case
    {
        Point p;
        bool inside;
    };
    // Points on a face count as inside, and the margin beyond it lies somewhere between 1e-8,
    // which is accepted, and 1e-6, which is not.
    const Case cases[] = {
        {Point(0.5f, 0.5f, 0.5f), true},
        {Point(0, 0, 0), true},
        {Point(1, 1, 1), true},
        {Point(-1e-8f, 0.5f, 0.5f), true},
        {Point(-1e-6f, 0.5f, 0.5f), false},
        {Point(0.5f, 1.0f + 1e-6f, 0.5f), false},
        {Point(0.5f, 0.5f, 1.5f), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M::BoundBoxContainsPoint(box, c.p), c.inside) << c.p.ToString().toStdString();

    // Far from the origin the tolerance is lost in single-precision rounding.
    const BoundBox far = M::InitBoundBox(Point(1000, 0, 0), Point(1001, 1, 1), 0);
    // Floats just below 1000 are 2^-14, about 6.1e-5, apart, so even the nearest one lies much
    // further out than the tolerance reaches.
    EXPECT_FALSE(far.BoundBoxContainsPoint(Point(std::nextafter(1000.0f, 0.0f), 0.5f, 0.5f)));

    const DoubleBoundBox d = UnitDoubleBox();
    // The double box has a far tighter margin, between 1e-16 and 1e-15; the float margin would
    // have let both of these points in.
    EXPECT_TRUE(d.DoubleBoundBoxContainsPoint(DoublePoint(-1e-16, 0.5, 0.5)));
    EXPECT_FALSE(M::DoubleBoundBoxContainsPoint(d, DoublePoint(-1e-15, 0.5, 0.5)));
    EXPECT_TRUE(d.DoubleBoundBoxContainsPoint(DoublePoint(1, 1, 1)));
}

TEST(BoundBoxTest, TriangleRejectedOnlyBeyondOneFace)
{
    const BoundBox box = UnitBox();
    const DoubleBoundBox dbox = UnitDoubleBox();
    struct Case
    {
        const char* name;
        Point a;
        Point b;
        Point c;
        // False promises a miss; true means only that no single face has the three vertices beyond
        // it, so it does not prove contact.
        bool overlaps;
    };
    // A vertex exactly on a face is not beyond it, so x = 1 is enough to keep a triangle whose
    // other vertices have x = 3 and 2. A triangle may also cross the box with no vertex inside, as
    // the one spanning it from x = -5 to 5 does.
    const Case cases[] = {
        {"inside", Point(0.1f, 0.1f, 0.1f), Point(0.9f, 0.1f, 0.1f), Point(0.1f, 0.9f, 0.1f), true},
        {"all beyond max x", Point(2, 0, 0), Point(3, 1, 0), Point(2, 0.5f, 1), false},
        {"all beyond min z", Point(0, 0, -1), Point(1, 1, -2), Point(0.5f, 0, -0.1f), false},
        {"one on the face", Point(1, 0.5f, 0.5f), Point(3, 1, 0), Point(2, 0.5f, 1), true},
        {"spans the box", Point(-5, 0.5f, 0.5f), Point(5, 0.5f, 0.5f), Point(0, 5, 0.5f), true},
        // Not all beyond one face: kept although the triangle (x + y >= 2.9) misses the box.
        {"different faces", Point(2, 0.9f, 0.5f), Point(0.9f, 2, 0.5f), Point(2, 2, 2), true},
        {"three different faces", Point(2, 0.5f, 0.5f), Point(0.5f, -1, 0.5f), Point(0.5f, 0.5f, 3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.BoundBoxOverlapsTriangle(c.a, c.b, c.c), c.overlaps);
        EXPECT_EQ(M::DoubleBoundBoxOverlapsTriangle(dbox, DoublePoint(c.a.x, c.a.y, c.a.z),
                                                    DoublePoint(c.b.x, c.b.y, c.b.z),
                                                    DoublePoint(c.c.x, c.c.y, c.c.z)),
                  c.overlaps);
    }
}

TEST(BoundBoxTest, PlacedBoxesIntersect)
{
    struct Case
    {
        const char* name;
        Matrix placementB;
        bool intersect;
    };
    // Boxes that only share a face count as apart. In the turned cases the face of B nearest the
    // origin lies on x + y = 1.7 or 2.1, while the corner (1, 1) of A has the sum 2, so it is
    // inside B in the first case and outside in the second. In the second the x and y ranges still
    // overlap (B starts at x = 0.89 and y = 0.5), so comparing along A's axes alone would report a
    // hit.
    const Case cases[] = {
        {"same place", Moved(0, 0, 0), true},
        {"apart along x", Moved(2, 0, 0), false},
        {"half overlap", Moved(0.5f, 0.5f, 0.5f), true},
        {"corner overlap", Moved(0.9f, 0.9f, 0.9f), true},
        {"touch +x", Moved(1, 0, 0), false},
        {"touch -x", Moved(-1, 0, 0), false},
        {"touch +y", Moved(0, 1, 0), false},
        {"touch -y", Moved(0, -1, 0), false},
        {"touch +z", Moved(0, 0, 1), false},
        {"touch -z", Moved(0, 0, -1), false},
        {"far away", Moved(0, 0, 50), false},
        // Turned by 45 degrees: the corner pokes into the box...
        {"turned, overlapping", Moved(1.2f, 0.5f, 0, 45.0f), true},
        // ...or is kept out by one of the turned box's own faces.
        {"turned, apart", Moved(1.6f, 0.5f, 0, 45.0f), false},
    };
    const BoundBox a = UnitBox();
    const BoundBox b = UnitBox();
    const DoubleBoundBox da = UnitDoubleBox();
    const DoubleBoundBox db = UnitDoubleBox();
    const Matrix identity;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(M::BoundBoxesIntersect(a, identity, b, c.placementB), c.intersect);
        EXPECT_EQ(M::BoundBoxesIntersect(b, c.placementB, a, identity), c.intersect);
        EXPECT_EQ(M::DoubleBoundBoxesIntersect(da, identity, db, c.placementB), c.intersect);
        // Moving both boxes together changes nothing.
        Matrix both = Moved(10, -3, 2, 30.0f);
        // Multiplying on the right applies B's own placement first and the shared one after it, so
        // B keeps its position relative to A. The touching cases must still read as apart here,
        // although the 30-degree turn makes the coordinates inexact.
        Matrix bothB = both;
        bothB.Multiply(c.placementB);
        EXPECT_EQ(M::BoundBoxesIntersect(a, both, b, bothB), c.intersect);
    }
}

TEST(BoundBoxTest, OwnsItsChildrenInOrder)
{
    BoundBox root = UnitBox();
    for (int i = 0; i < 3; ++i) {
        // Child i spans x from i to i + 1, so min.x later tells its place in the order. Levels
        // grow down the tree: 0 for the root, 1 here and 2 below.
        root.children.push_back(M::InitBoundBox(Point(i, 0, 0), Point(i + 1, 1, 1), root.level + 1));
        BoundBox& child = root.children.back();
        child.vertexIndices = {i, i + 10};
        child.faceIndices = {i * 2};
        for (int k = 0; k < 2; ++k) {
            child.children.push_back(M::InitBoundBox(Point(0, 0, 0), Point(1, 1, 1), child.level + 1));
            child.children.back().faceIndices = {k, k + 1, k + 2};
        }
    }
    root.faceIndices = {5, 6};

    // A copy owns copies of the whole tree.
    BoundBox copy = root;
    // The change goes two levels deep into the original after the copy was made; the copy must
    // keep its three indices {0, 1, 2}.
    root.children.front().children.front().faceIndices.push_back(99);
    EXPECT_EQ(copy.children.front().children.front().faceIndices.size(), 3u);
    EXPECT_EQ(copy.children.size(), 3u);
    int expectedX = 0;
    for (const BoundBox& child : copy.children) {
        EXPECT_EQ(child.level, 1);
        EXPECT_EQ(child.min.x, static_cast<float>(expectedX++));
        EXPECT_EQ(child.children.back().level, 2);
    }

    // Destroying drops the children and empties the index lists but leaves the corners alone, so
    // max can still be read afterwards.
    root.DestroyBoundBox();
    EXPECT_TRUE(root.children.empty());
    EXPECT_TRUE(root.vertexIndices.empty());
    EXPECT_TRUE(root.faceIndices.empty());
    EXPECT_EQ(root.max, Point(1, 1, 1));

    // Re-initialising drops whatever the box held.
    M::InitBoundBox(copy, Point(0, 0, 0), Point(2, 2, 2), 4);
    EXPECT_TRUE(copy.children.empty());
    EXPECT_EQ(copy.level, 4);

    DoubleBoundBox d = UnitDoubleBox();
    d.children.emplace_back(DoublePoint(0, 0, 0), DoublePoint(1, 1, 1), 1);
    d.children.back().faceIndices = {1, 2};
    M::DestroyDoubleBoundBox(d);
    EXPECT_TRUE(d.children.empty());
}

// Both boxes are built on one record; each runs the same cases through its own operations.
struct FloatBoxOps
{
    using Box = BoundBox;
    using P = Point;
    // The corners stay references here; taking them by value would hide the aliasing that the
    // reinitialising test sets up.
    static void Init(Box& box, const P& lo, const P& hi, int32_t level) { box.InitBoundBox(lo, hi, level); }
    static void Destroy(Box& box) { box.DestroyBoundBox(); }
    static void Reset(Box& box, const P& p) { box.ResetBoundBox(p); }
    static void Extend(Box& box, const P& p) { box.ExtendBoundBox(p); }
    static void Inflate(Box& box, float m) { box.InflateBoundBox(m); }
    static void Corners(const Box& box, P out[8]) { box.GetBoundBoxCorners(out); }
    static bool Contains(const Box& box, const P& p) { return box.BoundBoxContainsPoint(p); }
};

struct DoubleBoxOps
{
    using Box = DoubleBoundBox;
    using P = DoublePoint;
    static void Init(Box& box, const P& lo, const P& hi, int32_t level)
    {
        box.InitDoubleBoundBox(lo, hi, level);
    }
    static void Destroy(Box& box) { box.DestroyDoubleBoundBox(); }
    static void Reset(Box& box, const P& p) { box.ResetDoubleBoundBox(p); }
    static void Extend(Box& box, const P& p) { box.ExtendDoubleBoundBox(p); }
    static void Inflate(Box& box, float m) { box.InflateDoubleBoundBox(m); }
    static void Corners(const Box& box, P out[8]) { box.GetDoubleBoundBoxCorners(out); }
    static bool Contains(const Box& box, const P& p) { return box.DoubleBoundBoxContainsPoint(p); }
};

// Exact, coordinate by coordinate (Point's own == allows the float epsilon).
template <class P> testing::AssertionResult Same(const P& a, const P& b)
{
    // A NaN coordinate never equals itself, so it fails here. Returning an AssertionResult lets
    // EXPECT_TRUE print both points on failure.
    if (a.x == b.x && a.y == b.y && a.z == b.z)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

template <class Ops> class BothBoundBoxesTest : public ::testing::Test
{
};
using BothBoxOps = ::testing::Types<FloatBoxOps, DoubleBoxOps>;
TYPED_TEST_SUITE(BothBoundBoxesTest, BothBoxOps);

TYPED_TEST(BothBoundBoxesTest, GrowInflateAndCornersAgreeWithAReferenceBox)
{
    using Ops = TypeParam;
    using P = typename Ops::P;
    // The coordinates are multiples of 1/4, so float and double hold them exactly. The box reaches
    // from (-2, -3, -1) to (1.5, 2, 4) before it is inflated.
    const P points[] = {P(1, 1, 1), P(0, 2, 1), P(0.5, -3, 4), P(-2, 0.25, 0.5), P(1.5, 1, -1)};
    double lo[3] = {1, 1, 1};
    double hi[3] = {1, 1, 1};
    typename Ops::Box box;
    Ops::Reset(box, points[0]);
    for (const P& p : points) {
        Ops::Extend(box, p);
        const double c[3] = {double(p.x), double(p.y), double(p.z)};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], c[k]);
            hi[k] = std::max(hi[k], c[k]);
        }
    }
    // Every value here is exact in both precisions.
    Ops::Inflate(box, 0.25f);
    EXPECT_TRUE(Same(box.min, P(lo[0] - 0.25, lo[1] - 0.25, lo[2] - 0.25)));
    EXPECT_TRUE(Same(box.max, P(hi[0] + 0.25, hi[1] + 0.25, hi[2] + 0.25)));

    P corners[8];
    Ops::Corners(box, corners);
    // For i = 2 the sum i + i / 2 is 3, so x is max, y is max and z is min; for i = 3 it is 4, so
    // x goes back to min.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Bit 0 of (i + i / 2) picks x (0 1 1 0 round a face), bit 1 of i picks y, i / 4 picks z.
        EXPECT_EQ(corners[i].x, ((i + i / 2) & 1) ? box.max.x : box.min.x);
        EXPECT_EQ(corners[i].y, (i & 2) ? box.max.y : box.min.y);
        EXPECT_EQ(corners[i].z, (i & 4) ? box.max.z : box.min.z);
        EXPECT_TRUE(Ops::Contains(box, corners[i]));
    }
}

TYPED_TEST(BothBoundBoxesTest, ReinitialisingFromItsOwnChildsCornersDropsTheTree)
{
    using Ops = TypeParam;
    using P = typename Ops::P;
    typename Ops::Box root;
    Ops::Init(root, P(0, 0, 0), P(4, 4, 4), 0);
    for (int i = 0; i < 3; ++i) {
        root.children.emplace_back(P(i, 0, 0), P(i + 1, 1, 1), 1);
        root.children.back().faceIndices = {i, i + 1};
        root.children.back().children.emplace_back(P(i, 0, 0), P(i + 0.5, 0.5, 0.5), 2);
    }
    root.vertexIndices = {1, 2, 3};
    root.faceIndices = {4};

    // The corners, passed as references into the first child, are read before the children
    // they sit in are freed.
    const auto& first = root.children.front();
    // The first child spans (0, 0, 0) to (1, 1, 1), so the root's max shrinks from 4 to 1.
    // Afterwards first refers to a freed child, so the checks have to compare with literal values.
    Ops::Init(root, first.min, first.max, 7);
    EXPECT_EQ(root.level, 7);
    EXPECT_TRUE(Same(root.min, P(0, 0, 0)));
    EXPECT_TRUE(Same(root.max, P(1, 1, 1)));
    EXPECT_TRUE(root.children.empty());
    EXPECT_TRUE(root.vertexIndices.empty());
    EXPECT_TRUE(root.faceIndices.empty());

    // Destroying keeps the corners and level and empties a tree built again.
    root.children.emplace_back(P(0, 0, 0), P(1, 1, 1), 8);
    root.vertexIndices = {9};
    Ops::Destroy(root);
    EXPECT_TRUE(root.children.empty());
    EXPECT_TRUE(root.vertexIndices.empty());
    EXPECT_EQ(root.level, 7);
    EXPECT_TRUE(Same(root.max, P(1, 1, 1)));
}

TEST(IndexListTest, BehavesAsAVectorOfItsOwn)
{
    M::IndexList list;
    EXPECT_TRUE(list.empty());
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < 100; ++i) {
        list.push_back(i * 3);
        expected.push_back(i * 3);
    }
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()), expected);
    list.resize(120);
    EXPECT_EQ(list.size(), 120u);
    EXPECT_EQ(list[119], 0);
    EXPECT_EQ(list[99], 297);
    list.resize(2);
    EXPECT_EQ(list, (M::IndexList{0, 3}));
    EXPECT_NE(list, (M::IndexList{0, 4}));
    M::IndexList other = {7};
    list.swap(other);
    EXPECT_EQ(list, M::IndexList{7});
    EXPECT_EQ(other, (M::IndexList{0, 3}));
    // A copy of an owned list is a list of its own.
    M::IndexList copy = other;
    copy[0] = 5;
    EXPECT_EQ(other[0], 0);
    other.clear();
    EXPECT_TRUE(other.empty());
    // Parentheses give a count and braces give the elements: IndexList(3) is three zeros, while
    // IndexList{7} above is a single element.
    EXPECT_EQ(M::IndexList(3), (M::IndexList{0, 0, 0}));
}

TEST(IndexListTest, SharedListsNeverChangeUnderEachOther)
{
    M::IndexBlock* block = M::IndexBlock::Create(6);
    int32_t* data = block->Data();
    for (int32_t i = 0; i < 6; ++i)
        data[i] = 10 + i;
    // Each list takes its own hold and views a part of the block: first has elements 0 to 3,
    // second has 4 and 5. The hold that came with Create is the test's own and has to be given
    // back with Release.
    M::IndexList first = M::IndexList::Shared(block, data, 4);
    M::IndexList second = M::IndexList::Shared(block, data + 4, 2);
    // The lists keep the block alive without its first holder.
    block->Release();
    EXPECT_TRUE(first.IsShared());
    EXPECT_EQ(first, (M::IndexList{10, 11, 12, 13}));
    EXPECT_EQ(second, (M::IndexList{14, 15}));

    // Copies share; the list that changes copies itself out first, whatever the change.
    struct Change
    {
        const char* name;
        std::function<void(M::IndexList&)> apply;
        M::IndexList expected;
    };
    const std::vector<Change> changes = {
        {"push_back", [](M::IndexList& l) { l.push_back(99); }, {10, 11, 12, 13, 99}},
        {"index", [](M::IndexList& l) { l[1] = 99; }, {10, 99, 12, 13}},
        {"iterator", [](M::IndexList& l) { *l.begin() = 99; }, {99, 11, 12, 13}},
        {"back", [](M::IndexList& l) { l.back() = 99; }, {10, 11, 12, 99}},
        {"shrink", [](M::IndexList& l) { l.resize(1); }, {10}},
        {"grow", [](M::IndexList& l) { l.resize(5); }, {10, 11, 12, 13, 0}},
        {"reserve", [](M::IndexList& l) { l.reserve(64); }, {10, 11, 12, 13}},
        {"clear", [](M::IndexList& l) { l.clear(); }, {}},
        {"assign",
         [](M::IndexList& l) {
             l = {1, 2};
         },
         {1, 2}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        M::IndexList copy = first;
        EXPECT_TRUE(copy.IsShared());
        // Access through a non-const list can be a write and may make it copy itself out, so the
        // address is read through const. Equal addresses show that the two lists use the same
        // storage.
        const M::IndexList& readOnly = copy;
        EXPECT_EQ(readOnly.data(), static_cast<const M::IndexList&>(first).data());
        c.apply(copy);
        EXPECT_EQ(copy, c.expected);
        EXPECT_FALSE(copy.IsShared());
        EXPECT_EQ(first, (M::IndexList{10, 11, 12, 13}));
        // second starts right behind first in the block, so a push_back done in place would have
        // overwritten its 14 with 99.
        EXPECT_EQ(second, (M::IndexList{14, 15}));
    }

    // Moving hands the hold on; a box copied from one with shared lists outlives it.
    BoundBox box = UnitBox();
    box.faceIndices = std::move(first);
    EXPECT_TRUE(first.empty());
    BoundBox copy = box;
    // first is already empty and second lets go on the next line, so the hold in copy is then the
    // last one and alone keeps the four numbers alive.
    box.DestroyBoundBox();
    second = M::IndexList();
    EXPECT_EQ(copy.faceIndices, (M::IndexList{10, 11, 12, 13}));
}
