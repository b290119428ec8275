#pragma once

#include "history/historyupdatecounter.h"
#include "layers/layercontainerdisplay.h"
#include "layers/layermaskcontainerobserver.h"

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
