#pragma once
// The corners of an advancing front's loop, sharpest first, in the order a stable sort by
// corner value gives after every change: equal values keep the order they had before the
// change, and corners new to the list come after the others of their value. A change moves
// only the few corners it touched, so it costs their number times log n instead of a pass
// over the whole list.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

namespace Mivo {
namespace Geometry {

class FillHolesCornerQueue
{
public:
    struct Entry
    {
        ClosedShape::iterator edge;
        // The value the entry is sorted by; a new value waits in pending until Resort.
        double value = 0.0;
        int64_t label = 0; // orders entries of equal value
        double pending = 0.0;
        bool moved = false;
        bool added = false;
    };

private:
    struct Before
    {
        bool operator()(const Entry* a, const Entry* b) const
        {
            return a->value > b->value || (a->value == b->value && a->label < b->label);
        }
    };
    using Order = std::set<Entry*, Before>;

public:
    using Cursor = Order::const_iterator;

    // The corners of the loop in loop order, each the loop edge and the value of the corner
    // at its end; sorted at once.
    void Start(const std::vector<std::pair<ClosedShape::iterator, double>>& corners);

    Cursor Begin() const { return order.begin(); }
    Cursor End() const { return order.end(); }
    size_t Size() const { return order.size() + added.size(); }

    // Gives the edge's corner a new value, or adds the edge with it; in place at Resort.
    void Set(ClosedShape::iterator edge, double value);
    // Takes the edge's corner out; false when there is none.
    bool Remove(ClosedShape::iterator edge);
    // Puts the corners changed or added since the last call in their places.
    void Resort();

private:
    // The lowest and highest label among the sorted entries of the value; false when none.
    bool LabelRange(double value, int64_t& lowest, int64_t& highest) const;

    std::unordered_map<const ShapeEdge*, Entry> entries;
    Order order;
    std::vector<Entry*> moved; // sorted entries with a pending value
    std::vector<Entry*> added; // entries not sorted yet, in the order they came
};

} // namespace Geometry
} // namespace Mivo
