#pragma once

#include <memory>

#include "history/historycommand.h"

namespace Mivo {
namespace Layers {
class LayerContainer;
struct LayerContainerDisplay;
} // namespace Layers
namespace History {
namespace Layers {

// Undo record of the volume. Kind 0 exchanges its display record; kinds 1 and 3 swap the
// pixels of every layer (front with back, right with left) and kind 2 reverses the layer
// order: each of these is its own inverse.
class HistoryCommandLayerContainer : public HistoryCommand
{
public:
    // display null copies the container's display record as it is now (kind 0).
    HistoryCommandLayerContainer(HistorySet* set, int kind, ::Mivo::Layers::LayerContainer* container,
                                 const ::Mivo::Layers::LayerContainerDisplay* display);
    ~HistoryCommandLayerContainer() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override {}

    int GetKind() const { return kind; }

private:
    ::Mivo::Layers::LayerContainer* container;
    int kind;
    std::unique_ptr<::Mivo::Layers::LayerContainerDisplay> display;
};

} // namespace Layers
} // namespace History
} // namespace Mivo
