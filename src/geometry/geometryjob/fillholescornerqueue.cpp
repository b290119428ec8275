/*
 * Keeps corners sorted by falling value, with labels breaking ties as a stable sort would. Set
 * only notes changes, in moved or added, and Resort then puts them into the ordered set, so the
 * order is stale between the two. The set and both lists point into entries, whose elements keep
 * their addresses when the hash table grows.
 */
#include "geometry/geometryjob/fillholescornerqueue.h"

#include <algorithm>
#include <limits>

namespace Mivo {
namespace Geometry {

// An edge may occur only once in corners: a repeat would change the key of an entry already in the
// set. Entries are found by the edge's address, so edges must not move.
void FillHolesCornerQueue::Start(const std::vector<std::pair<ClosedShape::iterator, double>>& corners)
{
    entries.clear();
    order.clear();
    moved.clear();
    added.clear();
    entries.reserve(corners.size() * 2);
    int64_t label = 0;
    for (const auto& corner : corners) {
        Entry& entry = entries[&*corner.first];
        entry.edge = corner.first;
        entry.value = corner.second;
        entry.label = label++;
        order.insert(&entry);
    }
}

void FillHolesCornerQueue::Set(ClosedShape::iterator edge, double value)
{
    const auto found = entries.find(&*edge);
    if (found != entries.end()) {
        Entry& entry = found->second;
        // Not in the set yet, so its value can be overwritten directly.
        if (entry.added) {
            entry.value = value;
            return;
        }
        // value is the set's sort key and must not change while the entry is in it.
        entry.pending = value;
        if (!entry.moved) {
            entry.moved = true;
            moved.push_back(&entry);
        }
        return;
    }
    Entry& entry = entries[&*edge];
    entry.edge = edge;
    entry.value = value;
    entry.added = true;
    added.push_back(&entry);
}

bool FillHolesCornerQueue::Remove(ClosedShape::iterator edge)
{
    const auto found = entries.find(&*edge);
    if (found == entries.end())
        return false;
    Entry* entry = &found->second;
    if (entry->added) {
        added.erase(std::find(added.begin(), added.end(), entry));
    } else {
        // The set finds the entry by its value and label, so this must precede the erase from
        // entries that destroys it.
        order.erase(entry);
        if (entry->moved)
            moved.erase(std::find(moved.begin(), moved.end(), entry));
    }
    entries.erase(found);
    return true;
}

bool FillHolesCornerQueue::LabelRange(double value, int64_t& lowest, int64_t& highest) const
{
    // The probes carry the smallest and largest possible labels, so they enclose all entries of
    // the value.
    Entry probe;
    probe.value = value;
    probe.label = std::numeric_limits<int64_t>::min();
    const auto first = order.lower_bound(&probe);
    if (first == order.end() || (*first)->value != value)
        return false;
    probe.label = std::numeric_limits<int64_t>::max();
    auto last = order.upper_bound(&probe);
    --last;
    lowest = (*first)->label;
    highest = (*last)->label;
    return true;
}

void FillHolesCornerQueue::Resort()
{
    // A stable sort of the whole list would order the entries of one value by where they
    // stood before: a changed entry by its old value and label, a new one after all.
    std::sort(moved.begin(), moved.end(), Before());
    // All moved entries leave before any value changes, or the set would be searched with broken
    // keys.
    for (Entry* entry : moved)
        order.erase(entry);
    std::vector<Entry*> first; // came from a higher value: before the others of the new one
    std::vector<Entry*> last;  // came from a lower value, or new: after them
    for (Entry* entry : moved) {
        entry->moved = false;
        const double old = entry->value;
        entry->value = entry->pending;
        if (old == entry->value)
            order.insert(entry);
        else if (old > entry->value)
            first.push_back(entry);
        else
            last.push_back(entry);
    }
    for (Entry* entry : added) {
        entry->added = false;
        last.push_back(entry);
    }
    moved.clear();
    added.clear();
    int64_t lowest = 0, highest = 0;
    // Backwards, because each entry goes in front: if the value has labels 4 to 6 and first holds
    // P, Q, then Q gets 3 and P gets 2.
    for (auto entry = first.rbegin(); entry != first.rend(); ++entry) {
        (*entry)->label = LabelRange((*entry)->value, lowest, highest) ? lowest - 1 : 0;
        order.insert(*entry);
    }
    for (Entry* entry : last) {
        entry->label = LabelRange(entry->value, lowest, highest) ? highest + 1 : 0;
        order.insert(entry);
    }
}

} // namespace Geometry
} // namespace Mivo
