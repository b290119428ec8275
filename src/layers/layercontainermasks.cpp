// The container's mask list: creating, selecting and removing masks, each one undo step.
#include "layers/layercontainer.h"

#include <memory>
#include <new>

#include "layers/historycommandlayercontainer.h"
#include "layers/historycommandlayermaskcontainer.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layerfilterrange.h"
#include "layers/layermask.h"
#include "utils/log.h"

namespace Mivo {
namespace Layers {

namespace {

// One undo step holding the container's settings as they are and, when given, a mask
// command; the step goes to the history once both are in.
void RecordStep(LayerContainer* container,
                History::HistoryCommand* (*maskCommand)(History::HistorySet*, LayerContainer*, LayerMask*,
                                                        int),
                LayerMask* mask, int index)
{
    auto* set = new History::HistorySet;
    set->Add(new History::Layers::HistoryCommandLayerContainer(set, 0, container, nullptr));
    if (maskCommand)
        set->Add(maskCommand(set, container, mask, index));
    History::HistoryManager::Instance().AddSet(set);
}

// The mask is in the list after the change (undo takes it out).
History::HistoryCommand* MaskAdded(History::HistorySet* set, LayerContainer* container, LayerMask* mask,
                                   int index)
{
    return new History::Layers::HistoryCommandLayerMaskContainer(set, 2, container, mask, index);
}

// The mask is out of the list after the change and the command keeps it.
History::HistoryCommand* MaskRemoved(History::HistorySet* set, LayerContainer* container, LayerMask* mask,
                                     int index)
{
    return new History::Layers::HistoryCommandLayerMaskContainer(set, 1, container, mask, index);
}

} // namespace

bool LayerContainer::AddNewMask(LayerMask* mask)
{
    masks.reserve(masks.size() + 1); // the only step that can fail comes before any change
    RecordStep(this, &MaskAdded, mask, static_cast<int>(masks.size()));
    mask->AddObserver(this);
    masks.push_back(mask);
    parameters.selectedMask = static_cast<int32_t>(masks.size()) - 1;
    Notify({4, 0, 1});
    return true;
}

bool LayerContainer::CreateNewemptyMask()
{
    std::unique_ptr<LayerMask> mask(new (std::nothrow) LayerMask(this));
    if (!mask) {
        Utils::Log("LayerContainer::CreateNewemptyMask memory error (1)");
        return false;
    }
    try {
        AddNewMask(mask.get());
    } catch (const std::bad_alloc&) {
        Utils::Log("LayerContainer::CreateNewemptyMask memory error (1)");
        return false;
    }
    mask.release();
    return true;
}

bool LayerContainer::CreateNewMaskFromFilter()
{
    std::unique_ptr<LayerMask> mask(new (std::nothrow) LayerMask(this));
    if (!mask) {
        Utils::Log("LayerContainer::CreateNewMaskFromFilter memory error (1)");
        return false;
    }
    // Marks the values inside the image window, ends included (none when the window is
    // turned round).
    LayerFilterRange window;
    window.AddRange(parameters.imageWindowLow, parameters.imageWindowHigh);
    for (Layer* layer : layers) {
        std::unique_ptr<Images::PixelBuffer> bits(new (std::nothrow) Images::PixelBuffer(0));
        if (!bits) {
            Utils::Log("LayerContainer::CreateNewMaskFromFilter memory error (2)");
            return false;
        }
        const uint32_t width = static_cast<uint32_t>(layer->GetWidth());
        const uint32_t height = static_cast<uint32_t>(layer->GetHeight());
        if (!bits->ResizeBits(width, height)) {
            Utils::Log("LayerContainer::CreateNewMaskFromFilter memory error (3)");
            return false;
        }
        // A layer without all its pixels marks nothing.
        if (!window.ApplyToMask(layer, bits.get()) || bits->IsEmptyMask())
            continue;
        if (mask->AddLayerMask(layer, bits.get()))
            bits.release();
    }
    try {
        AddNewMask(mask.get());
    } catch (const std::bad_alloc&) {
        Utils::Log("LayerContainer::CreateNewMaskFromFilter memory error (1)");
        return false;
    }
    mask.release();
    return true;
}

void LayerContainer::RemoveSelectedMask()
{
    const int32_t index = parameters.selectedMask;
    if (index < 0 || static_cast<size_t>(index) >= masks.size())
        return;
    LayerMask* mask = masks[static_cast<size_t>(index)];
    // A step refused during an undo or redo would free the mask with it: the mask then
    // goes with nothing to keep it.
    const bool recorded = !History::HistoryManager::Instance().IsInUndoRedo();
    if (recorded)
        RecordStep(this, &MaskRemoved, mask, index);
    mask->ClearObservers();
    masks.erase(masks.begin() + index);
    if (!recorded)
        delete mask;
    parameters.selectedMask = -1;
    Notify({4, 0, 1});
}

void LayerContainer::SelectMask(int32_t index)
{
    RecordStep(this, nullptr, nullptr, -1);
    parameters.selectedMask = index;
    Notify({4, 0, 1});
}

LayerMask* LayerContainer::GetSelectedMask() const
{
    const int32_t index = parameters.selectedMask;
    return index >= 0 && static_cast<size_t>(index) < masks.size() ? masks[static_cast<size_t>(index)]
                                                                   : nullptr;
}

void LayerContainer::SetBrushSize(float size)
{
    RecordStep(this, nullptr, nullptr, -1);
    parameters.brushSize = size;
    Notify({0});
}

} // namespace Layers
} // namespace Mivo
