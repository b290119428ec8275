/*
 * Undoes and redoes the insertion, removal and editing of a mask. Kind 0 trades name and colour
 * with a stored record; kinds 1 and 2 insert and remove the mask and turn into each other, so one
 * command runs both ways. BeforeSwap and AfterSwap enclose the swap with Increment and Decrement
 * on the container. The current kind also settles ownership: at 1 the mask is out of the list and
 * Release deletes it, at 2 the list keeps it.
 */
#include "layers/historycommandlayermaskcontainer.h"

#include <utility>

#include "history/historysceneitemcollections.h"
#include "layers/layercontainer.h"

namespace Mivo {
namespace History {
namespace Layers {

using ::Mivo::Layers::LayerMask;

// A command that starts as kind 2 needs the index too: its first swap makes it kind 1, and the
// next one inserts the mask there.
HistoryCommandLayerMaskContainer::HistoryCommandLayerMaskContainer(HistorySet* set, int kind_,
                                                                   ::Mivo::Layers::LayerContainer* container_,
                                                                   LayerMask* mask_, int index_)
    : HistoryCommand(set), container(container_), mask(mask_), kind(kind_), index(index_)
{
}

HistoryCommandLayerMaskContainer::HistoryCommandLayerMaskContainer(HistorySet* set, int kind_,
                                                                   ::Mivo::Layers::LayerContainer* container_,
                                                                   LayerMask* mask_,
                                                                   const LayerMask::Record* source)
    : HistoryCommand(set), container(container_), mask(mask_), kind(kind_), index(-1)
{
    if (source)
        maskRecord.reset(new LayerMask::Record(*source));
    else if (mask)
        maskRecord.reset(new LayerMask::Record(mask->record));
}

HistoryCommandLayerMaskContainer::~HistoryCommandLayerMaskContainer() = default;

void HistoryCommandLayerMaskContainer::BeforeSwap()
{
    if (container && kind >= 0 && kind <= 2)
        container->Increment();
}

void HistoryCommandLayerMaskContainer::Swap()
{
    if (!mask)
        return;
    switch (kind) {
    case 0:
        if (maskRecord) {
            // Name and colour alone are traded, whatever else the copied record holds.
            std::swap(mask->record.name, maskRecord->name);
            std::swap(mask->record.colour, maskRecord->colour);
        }
        break;
    case 1:
        if (container) {
            mask->AddObserver(container);
            InsertIntoSceneList<LayerMask>(container->masks, mask, index);
            kind = 2;
        }
        break;
    case 2:
        if (container) {
            mask->RemoveObserver(container);
            RemoveFromSceneList<LayerMask>(container->masks, mask);
            kind = 1;
        }
        break;
    default:
        break;
    }
}

void HistoryCommandLayerMaskContainer::AfterSwap()
{
    // Swap may have turned 1 into 2 or back by now; both lie in the range, so the check still
    // agrees with BeforeSwap.
    if (!container || kind < 0 || kind > 2)
        return;
    container->Decrement();
    container->OnMaskListChanged();
    container->OnMaskChanged();
    container->OnMaskDisplayChanged();
}

void HistoryCommandLayerMaskContainer::Release()
{
    if (kind == 1 && mask) {
        delete mask;
        // With the pointer null, a second Release or a later Swap does nothing.
        mask = nullptr;
    }
}

} // namespace Layers
} // namespace History
} // namespace Mivo
