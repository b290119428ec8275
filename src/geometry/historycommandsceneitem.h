#pragma once

#include <memory>
#include <utility>

#include "geometry/geometry.h"
#include "history/historycommand.h"

namespace Mivo {
namespace History {

// Undo record of one item that lives in a collection of a scene (a measurement, a plane,
// a guide line, a note). Kind 0 exchanges the item's data record with the copy held
// here; kinds 1 and 2 take the item out of its collection and put it back: in kind 1 the
// item is outside and belongs to this command, in kind 2 it is inside and belongs to the
// scene. The traits tell where the collection is and how a record is copied.
template <class Traits> class HistoryCommandSceneItem : public HistoryCommand
{
public:
    using Item = typename Traits::Item;
    using Snapshot = typename Traits::Snapshot;

    // Kinds 1 and 2: index is where kind 1 puts the item back (-1 appends; the key of a note).
    HistoryCommandSceneItem(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry, Item* item,
                            int index)
        : HistoryCommand(set), geometry(geometry), item(item), kind(kind), index(index)
    {
    }

    // Kind 0: data null copies the item's record as it is now (taken before the change).
    HistoryCommandSceneItem(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry, Item* item,
                            const Snapshot* data)
        : HistoryCommand(set), geometry(geometry), item(item), kind(kind), index(Traits::kDefaultIndex)
    {
        if (data)
            snapshot.reset(new Snapshot(*data));
        else if (item)
            snapshot.reset(new Snapshot(Traits::Take(*item)));
    }

    ~HistoryCommandSceneItem() override = default;

    void BeforeSwap() override
    {
        if (IsNotifyingKind() && geometry)
            geometry->Increment();
    }

    void Swap() override
    {
        switch (kind) {
        case 0:
            if (!item || !snapshot)
                break;
            if (Traits::kExchangeNeedsGeometry && !geometry)
                break;
            Traits::Exchange(*item, *snapshot);
            Traits::AfterExchange(geometry, item);
            break;
        case 1:
            if (Traits::kHasCollection && item && geometry) {
                Traits::Insert(*geometry, item, index, displaced);
                kind = 2;
            }
            break;
        case 2:
            if (Traits::kHasCollection && item && geometry) {
                Traits::Remove(*geometry, item, index, displaced);
                kind = 1;
            }
            break;
        default:
            break;
        }
    }

    void AfterSwap() override
    {
        if (IsNotifyingKind() && geometry) {
            geometry->Decrement();
            geometry->Changed1();
            geometry->Changed2();
        }
    }

    void Release() override
    {
        if (kind == 1 && item) {
            Traits::Destroy(item);
            item = nullptr;
        }
        // An entry that kind 1 pushed out of its key is held here while the item is in.
        if (displaced) {
            Traits::Destroy(displaced);
            displaced = nullptr;
        }
    }

    int GetKind() const { return kind; }
    int GetIndex() const { return index; }
    Item* GetItem() const { return item; }
    const Snapshot* GetSnapshot() const { return snapshot.get(); }

private:
    bool IsNotifyingKind() const { return Traits::kHasCollection ? (kind >= 0 && kind <= 2) : kind == 0; }

    ::Mivo::Geometry::Geometry* geometry;
    Item* item;
    int kind;
    int index;
    std::unique_ptr<Snapshot> snapshot;
    Item* displaced = nullptr;
};

} // namespace History
} // namespace Mivo
