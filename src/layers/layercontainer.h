#pragma once

#include "history/historyupdatecounter.h"

#include <string>
#include <vector>

namespace Mivo {
namespace Layers {

class LayerContainerObserver;

// The volume of a study: its slice layers and display state.
class LayerContainer : public History::HistoryUpdateCounter
{
public:
    LayerContainer();
    ~LayerContainer();

    void AddObserver(LayerContainerObserver* observer);
    const std::vector<LayerContainerObserver*>& GetObservers() const { return observers; }

    float voxelSize[3];
    std::wstring patientFirstName;
    std::wstring patientLastName;
    std::wstring patientBirthDate;
    std::vector<std::wstring> sourceFiles;

    LayerContainer(const LayerContainer&) = delete;
    LayerContainer& operator=(const LayerContainer&) = delete;

private:
    std::vector<LayerContainerObserver*> observers;
};

} // namespace Layers
} // namespace Mivo
