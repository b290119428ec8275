#pragma once

#include <memory>

#include "history/historycommand.h"

namespace Mivo {
namespace Layers {
class LayerContainer;
struct LayerContainerParameters;
} // namespace Layers
namespace History {
namespace Layers {

// Undo record of the volume. Kind 0 exchanges its parameters snapshot with the container's;
// kind 1 reverses every row of every layer (right with left), kind 2 reverses the layer
// order and kind 3 exchanges the rows of every layer (front with back): each of these is
// its own inverse and takes the masks along.
class HistoryCommandLayerContainer : public HistoryCommand
{
public:
    // parameters null copies the container's parameters as they are now (kind 0).
    HistoryCommandLayerContainer(HistorySet* set, int kind, ::Mivo::Layers::LayerContainer* container,
                                 const ::Mivo::Layers::LayerContainerParameters* parameters);
    ~HistoryCommandLayerContainer() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override {}

    int GetKind() const { return kind; }

private:
    ::Mivo::Layers::LayerContainer* container;
    int kind;
    std::unique_ptr<::Mivo::Layers::LayerContainerParameters> parameters;
};

} // namespace Layers
} // namespace History
} // namespace Mivo
