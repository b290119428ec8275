// The container's undoable settings and data edits, and its notifications.
#include "layers/layercontainer.h"

#include <algorithm>

#include "applicationsettings/applicationsettings.h"
#include "layers/historycommandlayercontainer.h"
#include "history/historymanager.h"
#include "layers/layer.h"
#include "layers/layercontainerobserver.h"
#include "layers/layerfilterswap.h"
#include "layers/layermask.h"

namespace Mivo {
namespace Layers {

namespace {

// A window change is a new undo step unless the top step still holds the command of the
// last change of that window (a drag in progress). Returns the id to remember.
uint32_t RecordWindowChange(LayerContainer* container, uint32_t lastCommand)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (lastCommand != 0 && history.TopUndoSetContains(static_cast<int>(lastCommand)))
        return lastCommand;
    auto* command = new History::Layers::HistoryCommandLayerContainer(nullptr, 0, container, nullptr);
    const uint32_t id = command->GetId();
    const int before = history.GetUndoCount();
    history.AddCommand(command);
    // Refused while an undo or redo runs: nothing to merge with later.
    return history.GetUndoCount() > before ? id : 0u;
}

void RecordKind(LayerContainer* container, int kind)
{
    History::HistoryManager::Instance().AddCommand(
        new History::Layers::HistoryCommandLayerContainer(nullptr, kind, container, nullptr));
}

} // namespace

void LayerContainer::Notify(std::initializer_list<int> which)
{
    for (int slot : which) {
        if (IsUpdating())
            return;
        for (LayerContainerObserver* observer : observers) {
            switch (slot) {
            case 0:
                observer->NotifyActionsChanged();
                break;
            case 1:
                observer->NotifyVolumeViewsChanged();
                break;
            case 3:
                observer->NotifyLayersChanged();
                break;
            case 4:
                observer->SetModified();
                break;
            default:
                break;
            }
        }
    }
}

void LayerContainer::OnMaskListChanged()
{
    Notify({0});
}

void LayerContainer::OnMaskDisplayChanged()
{
    Notify({1});
}

void LayerContainer::OnMaskChanged()
{
    Notify({3});
}

void LayerContainer::OnMaskModified()
{
    Notify({4});
}

void LayerContainer::StoreRangeSettings() const
{
    const auto stored = [](uint16_t value) { return static_cast<int32_t>(value) - 32768; };
    ApplicationSettings::ApplicationSettings::Instance().SetImageRanges(
        stored(parameters.imageWindowLow), stored(parameters.imageWindowHigh),
        stored(parameters.volumeWindowLow), stored(parameters.volumeWindowHigh));
}

void LayerContainer::SetImageRange(uint16_t low, uint16_t high)
{
    if (low != parameters.imageWindowLow || high != parameters.imageWindowHigh)
        lastImageRangeCommand = RecordWindowChange(this, lastImageRangeCommand);
    parameters.imageWindowLow = low;
    parameters.imageWindowHigh = high;
    StoreRangeSettings();
    Notify({0, 1, 4});
}

void LayerContainer::SetVolumeRange(uint16_t low, uint16_t high)
{
    if (low != parameters.volumeWindowLow || high != parameters.volumeWindowHigh)
        lastVolumeRangeCommand = RecordWindowChange(this, lastVolumeRangeCommand);
    parameters.volumeWindowLow = low;
    parameters.volumeWindowHigh = high;
    StoreRangeSettings();
    Notify({0, 1, 3, 4});
}

bool LayerContainer::SwapFrontWithBackLayers()
{
    RecordKind(this, 3);
    MirrorRows();
    Notify({4, 0, 1, 3});
    return true;
}

bool LayerContainer::SwapRightLeftDICOMPixels()
{
    RecordKind(this, 1);
    MirrorColumns();
    Notify({4, 0, 1, 3});
    return true;
}

bool LayerContainer::SwapTopWithBottomLayers()
{
    RecordKind(this, 2);
    ReverseLayers();
    Notify({4, 0, 1, 3});
    return true;
}

// The masks follow the data: a mask left in place would cover the wrong anatomy.
void LayerContainer::MirrorRows()
{
    const LayerFilterSwap filter(false);
    for (Layer* layer : layers) {
        filter.Apply(layer);
        layer->ComputeMinMax();
    }
    for (LayerMask* mask : masks)
        mask->MirrorRows();
    volumeDirty = true;
}

void LayerContainer::MirrorColumns()
{
    const LayerFilterSwap filter(true);
    for (Layer* layer : layers) {
        filter.Apply(layer);
        layer->ComputeMinMax();
    }
    for (LayerMask* mask : masks)
        mask->MirrorColumns();
    volumeDirty = true;
}

// Each mask keeps its bitmaps by layer, so they move with their layers.
void LayerContainer::ReverseLayers()
{
    std::reverse(layers.begin(), layers.end());
    volumeDirty = true;
}

void LayerContainer::SetMaskEditMode(int32_t mode)
{
    maskEditMode = mode;
    Notify({0});
}

} // namespace Layers
} // namespace Mivo
