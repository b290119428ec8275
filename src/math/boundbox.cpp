// The box record is written once in math/basicboundbox.h and the box routines in
// math/boxroutines.h, both for both precisions; the inline members in the header call them.
#include "math/boundbox.h"

#include "math/boxroutines.h"
#include "math/largepages.h"
#include "math/matrix.h"
#include "math/plane.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace Mivo {
namespace Math {

// Header and entries share one allocation, the entries starting right behind the header, where
// Data() looks for them. The caller's own hold must be given back with Release once the lists have
// taken theirs.
IndexBlock* IndexBlock::Create(size_t count)
{
    static_assert(sizeof(IndexBlock) % alignof(int32_t) == 0, "entries follow the header");
    // Tested by division, because the size computed below could itself wrap around.
    if (count > (std::numeric_limits<size_t>::max() - sizeof(IndexBlock)) / sizeof(int32_t))
        throw std::bad_alloc();
    const size_t bytes = sizeof(IndexBlock) + count * sizeof(int32_t);
    void* memory = ::operator new(bytes);
    // A grid's blocks are megabytes, written once right after they are made.
    AdviseLargePages(memory, bytes);
    return new (memory) IndexBlock(count);
}

void IndexBlock::Release()
{
    // fetch_sub returns the count before the decrement, so 1 marks the last holder. The
    // acquire-release order makes the other holders' earlier writes visible before the memory
    // goes.
    if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        this->~IndexBlock();
        ::operator delete(this);
    }
}

namespace {

uint32_t CheckedCount(size_t count)
{
    if (count > std::numeric_limits<uint32_t>::max())
        throw std::length_error("index list too long");
    return uint32_t(count);
}

} // namespace

IndexList::IndexList(std::initializer_list<int32_t> list)
{
    *this = list;
}

IndexList::IndexList(const IndexList& other)
{
    *this = other;
}

// A shared source is copied by holding its block; an owned one is copied entry by entry.
IndexList& IndexList::operator=(const IndexList& other)
{
    if (this == &other)
        return *this;
    if (other.block) {
        other.block->Hold();
        reset();
        block = other.block;
        items = other.items;
        count = other.count;
        return *this;
    }
    // clear() keeps an owned buffer, so it is reused when large enough, and with the count at 0 a
    // growing reserve() copies no old entries.
    clear();
    reserve(other.count);
    // Empty lists may have null items, which memcpy must not be given.
    if (other.count)
        std::memcpy(items, other.items, size_t(other.count) * sizeof(int32_t));
    count = other.count;
    return *this;
}

IndexList& IndexList::operator=(IndexList&& other) noexcept
{
    if (this != &other) {
        reset();
        steal(other);
    }
    return *this;
}

IndexList& IndexList::operator=(std::initializer_list<int32_t> list)
{
    clear();
    reserve(list.size());
    std::copy(list.begin(), list.end(), items);
    count = uint32_t(list.size());
    return *this;
}

// An empty run or a null block gives a plain empty list that holds nothing. The caller must make
// sure that the entries lie inside the block, as this is not checked.
IndexList IndexList::Shared(IndexBlock* sharedBlock, int32_t* at, size_t size)
{
    IndexList list;
    if (size == 0 || !sharedBlock)
        return list;
    sharedBlock->Hold();
    // Set directly after Hold: if CheckedCount throws, the list's destructor gives the hold back.
    list.block = sharedBlock;
    list.items = at;
    list.count = CheckedCount(size);
    return list;
}

void IndexList::reset() noexcept
{
    // Entries of a shared list belong to the block, so only the hold is dropped; delete[] is for
    // owned storage and accepts null.
    if (block)
        block->Release();
    else
        delete[] items;
    items = nullptr;
    count = 0;
    room = 0;
    block = nullptr;
}

// Overwrites the fields without freeing anything, so this list must be empty: newly constructed,
// or reset just before.
void IndexList::steal(IndexList& other) noexcept
{
    items = other.items;
    count = other.count;
    room = other.room;
    block = other.block;
    other.items = nullptr;
    other.count = 0;
    other.room = 0;
    other.block = nullptr;
}

void IndexList::grow(size_t wanted)
{
    // Owned storage of at least wanted entries holding the current ones.
    const uint32_t newRoom = CheckedCount(wanted);
    // Allocated and filled before reset(), which may free the old entries; if the allocation
    // throws, the list is unchanged. wanted must not be below count.
    int32_t* fresh = new int32_t[newRoom];
    if (count)
        std::memcpy(fresh, items, size_t(count) * sizeof(int32_t));
    const uint32_t kept = count;
    reset();
    items = fresh;
    count = kept;
    room = newRoom;
}

// Copying out moves the entries, so pointers taken earlier from the shared list still refer to the
// block.
int32_t* IndexList::own()
{
    if (block)
        grow(count);
    return items;
}

void IndexList::push_back(int32_t value)
{
    // Room roughly doubles: 0, 4, 12, 28. Near the 32-bit limit the growth is capped, and a full
    // list asks for count + 1, which CheckedCount rejects.
    if (block || count == room)
        grow(std::max<size_t>(size_t(count) + 1,
                              std::min<size_t>(2 * size_t(count) + 4, std::numeric_limits<uint32_t>::max())));
    items[count++] = value;
}

void IndexList::reserve(size_t wanted)
{
    // A shared list is copied out even for a small request: reserve(2) on 5 shared entries gives
    // room for 5, so none are lost.
    if (block || wanted > room)
        grow(std::max<size_t>(wanted, count));
}

void IndexList::resize(size_t wanted)
{
    if (wanted > count) {
        reserve(wanted);
        std::fill(items + count, items + wanted, 0);
    } else {
        // Shrinking keeps the storage, but a shared list still becomes its own first.
        own();
    }
    count = CheckedCount(wanted);
}

void IndexList::clear() noexcept
{
    if (block)
        reset();
    count = 0;
}

void IndexList::swap(IndexList& other) noexcept
{
    std::swap(items, other.items);
    std::swap(count, other.count);
    std::swap(room, other.room);
    std::swap(block, other.block);
}

void IndexList::shrink_to_fit()
{
    // A shared list is left alone, since its entries are part of the block. An empty owned one is
    // reset instead of keeping a zero-length array.
    if (!block && room > count) {
        if (count == 0)
            reset();
        else
            grow(count);
    }
}

bool operator==(const IndexList& a, const IndexList& b)
{
    // Compares contents only, so a shared and an owned list can be equal. The zero test keeps null
    // items away from memcmp.
    return a.count == b.count &&
           (a.count == 0 || std::memcmp(a.items, b.items, size_t(a.count) * sizeof(int32_t)) == 0);
}

namespace {

// The single-precision corners and face planes of the placed-box test.
struct FloatBoxPrecision
{
    using PointType = Point;
    using PlaneType = Plane;
    static Point Place(const Point& p, const Matrix& m) { return p.Transform(m); }
    static void SetPlane(Plane& plane, const Point& a, const Point& b, const Point& c)
    {
        plane.SetPlaneFromPoints(a, b, c);
    }
    static bool IsAbove(const Plane& plane, const Point& p)
    {
        return IsPointAbovePlane(plane, p, kPlaneSideTolerance);
    }
};

} // namespace

bool BoundBoxesIntersect(const BoundBox& a, const Matrix& ma, const BoundBox& b, const Matrix& mb)
{
    return BoxRoutines::PlacedBoxesIntersect<FloatBoxPrecision>(a, ma, b, mb);
}

BoundBox InitBoundBox(const Point& minCorner, const Point& maxCorner, int32_t level)
{
    return BoundBox(minCorner, maxCorner, level);
}

// The corners may belong to box or to one of its children: the member function copies them before
// it releases anything.
void InitBoundBox(BoundBox& box, const Point& minCorner, const Point& maxCorner, int32_t level)
{
    box.InitBoundBox(minCorner, maxCorner, level);
}

// Only the three lists are emptied; level and corners keep their values.
void DestroyBoundBox(BoundBox& box)
{
    box.DestroyBoundBox();
}

void ResetBoundBox(BoundBox& box, const Point& p)
{
    box.ResetBoundBox(p);
}

void ExtendBoundBox(BoundBox& box, const Point& p)
{
    box.ExtendBoundBox(p);
}

void MergeBoundBox(BoundBox& box, const BoundBox& other)
{
    box.MergeBoundBox(other);
}

// Scales about the origin, not the box's centre: an x range of 2 to 4 scaled by 2 becomes 4 to 8.
void ScaleBoundBox(BoundBox& box, float s)
{
    box.ScaleBoundBox(s);
}

void InflateBoundBox(BoundBox& box, float m)
{
    box.InflateBoundBox(m);
}

Point GetBoundBoxCenter(const BoundBox& box)
{
    return box.GetBoundBoxCenter();
}

void GetBoundBoxCorners(const BoundBox& box, Point out[8])
{
    box.GetBoundBoxCorners(out);
}

bool BoundBoxContainsPoint(const BoundBox& box, const Point& p)
{
    return box.BoundBoxContainsPoint(p);
}

bool BoundBoxOverlapsTriangle(const BoundBox& box, const Point& a, const Point& b, const Point& c)
{
    return box.BoundBoxOverlapsTriangle(a, b, c);
}

} // namespace Math
} // namespace Mivo
