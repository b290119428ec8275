#pragma once

#include "math/basicboundbox.h"
#include "math/boxroutines.h"
#include "math/point.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Mivo {
namespace Math {

class Matrix;

// A reference-counted run of indices that many index lists look into: a grid of a million
// faces keeps all its cell lists in one such block instead of a hundred thousand small
// allocations.
class IndexBlock
{
public:
    // A block of count uninitialised entries, held once by the caller.
    static IndexBlock* Create(size_t count);
    int32_t* Data() { return reinterpret_cast<int32_t*>(this + 1); }
    size_t Capacity() const { return capacity; }
    void Hold() { holders.fetch_add(1, std::memory_order_relaxed); }
    void Release();

private:
    explicit IndexBlock(size_t count) : capacity(count) {}
    std::atomic<int32_t> holders{1};
    size_t capacity = 0;
};

// A list of vertex or face indices with the parts of std::vector's interface the grid's
// users need. It either owns its entries or looks into a shared IndexBlock; the first
// change (or mutable access) to a shared list copies it out first, so a shared list never
// changes under anybody else. Copying a shared list only holds the block once more.
class IndexList
{
public:
    using value_type = int32_t;
    using size_type = size_t;
    using iterator = int32_t*;
    using const_iterator = const int32_t*;
    using reference = int32_t&;
    using const_reference = const int32_t&;

    IndexList() noexcept = default;
    explicit IndexList(size_t count) { resize(count); }
    IndexList(std::initializer_list<int32_t> items);
    IndexList(const IndexList& other);
    IndexList(IndexList&& other) noexcept { steal(other); }
    IndexList& operator=(const IndexList& other);
    IndexList& operator=(IndexList&& other) noexcept;
    IndexList& operator=(std::initializer_list<int32_t> items);
    ~IndexList() { reset(); }

    // The count entries at 'at' inside block, which the list holds once more.
    static IndexList Shared(IndexBlock* block, int32_t* at, size_t count);
    bool IsShared() const { return block != nullptr; }
    IndexBlock* SharedBlock() const { return block; }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    size_t capacity() const { return block ? count : room; }
    const int32_t* data() const { return items; }
    const int32_t* begin() const { return items; }
    const int32_t* end() const { return items + count; }
    const int32_t* cbegin() const { return items; }
    const int32_t* cend() const { return items + count; }
    const int32_t& operator[](size_t i) const { return items[i]; }
    const int32_t& front() const { return items[0]; }
    const int32_t& back() const { return items[count - 1]; }

    // Mutable access: a shared list becomes a list of its own first.
    int32_t* data() { return own(); }
    int32_t* begin() { return own(); }
    int32_t* end() { return own() + count; }
    int32_t& operator[](size_t i) { return own()[i]; }
    int32_t& front() { return own()[0]; }
    int32_t& back() { return own()[count - 1]; }

    void push_back(int32_t value);
    void reserve(size_t wanted);
    // New entries are zero, as std::vector's.
    void resize(size_t wanted);
    void clear() noexcept;
    void swap(IndexList& other) noexcept;
    void shrink_to_fit();

    friend bool operator==(const IndexList& a, const IndexList& b);
    friend bool operator!=(const IndexList& a, const IndexList& b) { return !(a == b); }

private:
    void reset() noexcept;
    void steal(IndexList& other) noexcept;
    int32_t* own();
    void grow(size_t wanted);

    int32_t* items = nullptr;
    uint32_t count = 0;
    // Entries allocated for an owned list; unused while shared.
    uint32_t room = 0;
    IndexBlock* block = nullptr;
};

// An axis-aligned box in an object's own coordinates with an optional grid of child
// cells, each listing the vertex and face indices that touch it. Children are owned by
// value and kept in the order they were added; the lists are flat arrays (a grid of a
// million faces holds millions of entries).
//
// Corners are numbered 0 (min x, min y, min z), 1 (max x, min y, min z), 2 (max x, max y,
// min z), 3 (min x, max y, min z) round the min-z face and 4 to 7 likewise round the
// max-z face.
//
// The operations are inline: the grid builds and the object boxes call them in their inner
// loops.
class BoundBox : public BasicBoundBox<Point, std::vector<BoundBox>, IndexList>
{
public:
    using IndexList = Math::IndexList;

    BoundBox() = default;
    BoundBox(const Point& minCorner, const Point& maxCorner, int32_t boxLevel)
        : BasicBoundBox(minCorner, maxCorner, boxLevel)
    {
    }

    // Corners and level as given, three empty lists.
    void InitBoundBox(Point minCorner, Point maxCorner, int32_t boxLevel)
    {
        Assign(minCorner, maxCorner, boxLevel);
    }
    // Frees the index lists and the child boxes with everything they hold.
    void DestroyBoundBox() { Release(); }
    // min = max = p
    void ResetBoundBox(const Point& p) { BoxRoutines::Reset(*this, p); }
    // Grows the box to include p.
    void ExtendBoundBox(const Point& p) { BoxRoutines::Extend(*this, p); }
    // Grows the box to include other's corners.
    void MergeBoundBox(const BoundBox& other) { BoxRoutines::Merge(*this, other); }
    void ScaleBoundBox(float s)
    {
        min *= s;
        max *= s;
    }
    // min -= (m, m, m), max += (m, m, m)
    void InflateBoundBox(float m) { BoxRoutines::Inflate(*this, m); }
    Point GetBoundBoxCenter() const { return (min + max) * 0.5f; }
    void GetBoundBoxCorners(Point out[8]) const { BoxRoutines::Corners(*this, out); }
    // Inclusive test with the float epsilon added to the faces in single precision.
    bool BoundBoxContainsPoint(const Point& p) const
    {
        return BoxRoutines::ContainsPoint(*this, p, kFloatEqualityTolerance);
    }
    // False only when all three points lie strictly beyond the same face.
    bool BoundBoxOverlapsTriangle(const Point& a, const Point& b, const Point& c) const
    {
        return BoxRoutines::OverlapsTriangle(*this, a, b, c);
    }
};

// Whether box a placed by ma can meet box b placed by mb: false when all eight placed
// corners of one box lie outside the same face plane of the other (a corner on a face
// plane counts as outside). Boxes apart only across an edge direction may report true.
bool BoundBoxesIntersect(const BoundBox& a, const Matrix& ma, const BoundBox& b, const Matrix& mb);

// Free forms for callers that pass the box first.
BoundBox InitBoundBox(const Point& minCorner, const Point& maxCorner, int32_t level);
void InitBoundBox(BoundBox& box, const Point& minCorner, const Point& maxCorner, int32_t level);
void DestroyBoundBox(BoundBox& box);
void ResetBoundBox(BoundBox& box, const Point& p);
void ExtendBoundBox(BoundBox& box, const Point& p);
void MergeBoundBox(BoundBox& box, const BoundBox& other);
void ScaleBoundBox(BoundBox& box, float s);
void InflateBoundBox(BoundBox& box, float m);
Point GetBoundBoxCenter(const BoundBox& box);
void GetBoundBoxCorners(const BoundBox& box, Point out[8]);
bool BoundBoxContainsPoint(const BoundBox& box, const Point& p);
bool BoundBoxOverlapsTriangle(const BoundBox& box, const Point& a, const Point& b, const Point& c);

} // namespace Math
} // namespace Mivo
