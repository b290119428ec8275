#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace Mivo {
namespace History {

// Puts an item back into a scene list: before position index, or at the end when index is
// -1 or beyond the end (the list may have shrunk since the item was taken out).
template <class Item> void InsertIntoSceneList(std::vector<Item*>& list, Item* item, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        list.push_back(item);
    else
        list.insert(list.begin() + index, item);
}

// Takes the first occurrence of an item out of a scene list; an item not found leaves the
// list as it is.
template <class Item> void RemoveFromSceneList(std::vector<Item*>& list, Item* item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

// Stores an item under its key. An entry already under the key is not dropped: it is kept
// in displaced and goes back when the item is taken out again.
template <class Item>
void InsertIntoSceneMap(std::map<uint8_t, Item*>& map, Item* item, int key, Item*& displaced)
{
    const uint8_t id = static_cast<uint8_t>(key);
    auto it = map.find(id);
    if (it != map.end() && it->second != item) {
        displaced = it->second;
        it->second = item;
    } else {
        map[id] = item;
    }
}

// Erases the item's entry (the one under its key, or wherever it is) without destroying it,
// and puts back an entry its insertion had displaced.
template <class Item>
void RemoveFromSceneMap(std::map<uint8_t, Item*>& map, Item* item, int key, Item*& displaced)
{
    const uint8_t id = static_cast<uint8_t>(key);
    auto it = map.find(id);
    if (it == map.end() || it->second != item)
        it = std::find_if(map.begin(), map.end(), [item](const std::pair<const uint8_t, Item*>& entry) {
            return entry.second == item;
        });
    if (it == map.end())
        return;
    const uint8_t where = it->first;
    map.erase(it);
    if (displaced) {
        map[where] = displaced;
        displaced = nullptr;
    }
}

} // namespace History
} // namespace Mivo
