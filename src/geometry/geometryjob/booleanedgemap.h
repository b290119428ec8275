#pragma once
// Edge of the mesh boolean's working mesh by its two end vertices, in either order.
//
// Every edge record is registered once, so the table needs no keys of its own: it is one
// flat array of edge indices (open addressing, linear probing) and a probe compares the
// ends stored in the edge record. A lookup costs a probe or two and no allocation, where a
// tree of trees would cost two searches and a node per direction for each of the hundreds
// of thousands of edges of two jaws.
#include "geometry/geometryjob/booleanarray.h"
#include "geometry/geometryjob/booleanedge.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Mivo {
namespace Geometry {

class BooleanEdgeMap
{
public:
    explicit BooleanEdgeMap(const BooleanArray<BooleanEdge>* edgeRecords) : edges(edgeRecords) {}

    // The edge joining v and w, or -1.
    int32_t Find(int32_t v, int32_t w) const
    {
        if (table.empty())
            return -1;
        const uint64_t key = Key(v, w);
        for (size_t i = Slot(key);; i = (i + 1) & mask) {
            const int32_t edge = table[i];
            if (edge < 0)
                return -1;
            const BooleanEdge& record = (*edges)[size_t(edge)];
            if (Key(record.start, record.end) == key)
                return edge;
        }
    }

    // Registers an edge record whose pair of ends has none yet. May throw std::bad_alloc
    // when the table grows.
    void Insert(int32_t edge)
    {
        // At most three quarters full, so that probe runs stay short.
        if (4 * (count + 1) > 3 * table.size())
            Rehash(table.empty() ? 1024 : 2 * table.size());
        Place(edge);
        ++count;
    }

    // Makes room for at least n edges without growing again.
    void Reserve(size_t n)
    {
        size_t size = table.empty() ? 1024 : table.size();
        while (3 * size < 4 * n)
            size *= 2;
        if (size > table.size())
            Rehash(size);
    }

    size_t Size() const { return count; }

    // at(v).at(w): the edge joining v and w; std::out_of_range when there is none.
    class Row
    {
    public:
        Row(const BooleanEdgeMap& edgeMap, int32_t from) : map(edgeMap), v(from) {}
        int32_t at(int32_t w) const
        {
            const int32_t edge = map.Find(v, w);
            if (edge < 0)
                throw std::out_of_range("BooleanEdgeMap: no such edge");
            return edge;
        }

    private:
        const BooleanEdgeMap& map;
        int32_t v;
    };
    Row at(int32_t v) const { return Row(*this, v); }

private:
    static uint64_t Key(int32_t v, int32_t w)
    {
        const uint32_t low = uint32_t(v < w ? v : w);
        const uint32_t high = uint32_t(v < w ? w : v);
        return (uint64_t(low) << 32) | high;
    }
    size_t Slot(uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> shift); }
    void Place(int32_t edge)
    {
        const BooleanEdge& record = (*edges)[size_t(edge)];
        size_t i = Slot(Key(record.start, record.end));
        while (table[i] >= 0)
            i = (i + 1) & mask;
        table[i] = edge;
    }
    void Rehash(size_t size)
    {
        BooleanArray<int32_t> old(size, -1);
        old.swap(table);
        mask = size - 1;
        shift = 64;
        for (size_t s = size; s > 1; s >>= 1)
            --shift;
        for (int32_t edge : old)
            if (edge >= 0)
                Place(edge);
    }

    const BooleanArray<BooleanEdge>* edges;
    BooleanArray<int32_t> table;
    size_t mask = 0;
    int shift = 64;
    size_t count = 0;
};

} // namespace Geometry
} // namespace Mivo
