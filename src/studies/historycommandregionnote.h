#pragma once

#include "geometry/historycommandsceneitem.h"
#include "history/historysceneitemcollections.h"
#include "studies/regionnote.h"
#include "studies/regionnoterecord.h"

namespace Mivo {
namespace History {
namespace Measurements {

// The custom layout's note cells show the note's text: they are refilled after an undo or
// redo changed it.
void RefreshRegionNoteCells(::Mivo::Geometry::Geometry* geometry);

// How the undo command of a region note finds its collection and copies its record.
struct RegionNoteCommandTraits
{
    using Item = ::Mivo::Studies::RegionNote;
    using Snapshot = ::Mivo::Studies::RegionNoteRecord;
    static constexpr int kDefaultIndex = 0;
    static constexpr bool kHasCollection = true;
    static constexpr bool kExchangeNeedsGeometry = true;
    static Snapshot Take(const Item& item) { return Snapshot::Take(item); }
    static void Exchange(Item& item, Snapshot& snapshot) { snapshot.ExchangeWith(item); }
    // A note shows its text in lines that follow the text; the views rebuild their buffers.
    static void AfterExchange(::Mivo::Geometry::Geometry* geometry, Item* item)
    {
        item->UpdateTextExtent();
        geometry->UpdateVertexBuffers(1);
        RefreshRegionNoteCells(geometry);
    }
    static void Insert(::Mivo::Geometry::Geometry& geometry, Item* item, int key, Item*& displaced)
    {
        InsertIntoSceneMap(geometry.regionNotes, item, key, displaced);
    }
    static void Remove(::Mivo::Geometry::Geometry& geometry, Item* item, int key, Item*& displaced)
    {
        RemoveFromSceneMap(geometry.regionNotes, item, key, displaced);
    }
    static void Destroy(Item* item) { delete item; }
};

// Undo record of a region note: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandRegionNote : public HistoryCommandSceneItem<RegionNoteCommandTraits>
{
public:
    using HistoryCommandSceneItem<RegionNoteCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandRegionNote() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
