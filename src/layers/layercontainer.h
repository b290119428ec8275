#pragma once

#include "history/historyupdatecounter.h"
#include "layers/layercontainerdisplay.h"
#include "layers/layermaskcontainerobserver.h"
#include "layers/toothpositions.h"
#include "math/point.h"

#include <cstdint>

#include <string>
#include <vector>

namespace Mivo {
namespace Layers {

class Layer;
class LayerContainerObserver;
class LayerMask;

// The volume of a study: its slice layers and display state.
class LayerContainer : public History::HistoryUpdateCounter, public LayerMaskContainerObserver
{
public:
    LayerContainer();
    ~LayerContainer() override;

    // A new zeroed layer appended to the layer list (owned); null when memory fails.
    Layer* AddLayer(int32_t width, int32_t height, int32_t bits);
    const std::vector<Layer*>& GetLayers() const { return layers; }
    // The layer at index; null when out of range.
    Layer* GetLayer(size_t index) const { return index < layers.size() ? layers[index] : nullptr; }
    // Exchanges the pixels of every layer right with left (rightLeft) or front with back.
    void SwapLayers(bool rightLeft);
    // Reverses the order of the layers.
    void ReverseLayers();
    bool IsVolumeDirty() const { return volumeDirty; }
    void SetVolumeDirty(bool value) { volumeDirty = value; }

    // Mask changes reach the container's observers.
    void OnMaskListChanged() override;
    void OnMaskChanged() override;
    void OnMaskDisplayChanged() override;

    void AddObserver(LayerContainerObserver* observer);
    const std::vector<LayerContainerObserver*>& GetObservers() const { return observers; }

    float voxelSize[3];
    std::wstring patientFirstName;
    std::wstring patientLastName;
    std::wstring patientBirthDate;
    std::vector<std::wstring> sourceFiles;
    // Scan time (hh:mm:ss), scan date and second date (YYYY.MM.DD) of the series.
    std::string scanTime;
    std::string scanDate;
    std::string scanSecondDate;
    // The planning values the study file keeps: the four reference points of the view
    // axis, the cross-section values (slice spacing, reserved, slab thickness, slice size,
    // current slice, slice rotation, slice columns, slice rows and the followed implant's
    // slot, each as its 32 stored bits), the slices mode and both jaws' curves and teeth.
    Math::Point axisPoints[4];
    uint32_t sliceValues[9];
    int32_t slicesMode = 0;
    ToothPositions toothPositions;
    LayerContainerDisplay display;
    std::vector<LayerMask*> masks; // owned

    LayerContainer(const LayerContainer&) = delete;
    LayerContainer& operator=(const LayerContainer&) = delete;

private:
    std::vector<LayerContainerObserver*> observers;
    std::vector<Layer*> layers; // owned
    bool volumeDirty = false;   // the 3D volume is rebuilt from the layers
};

} // namespace Layers
} // namespace Mivo
