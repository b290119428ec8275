#pragma once

#include <memory>

#include "history/historycommand.h"
#include "layers/layermask.h"

namespace Mivo {
namespace Layers {
class LayerContainer;
}
namespace History {
namespace Layers {

// Undo record of one mask of the volume. Kind 0 exchanges its name and colour; kind 1
// holds the mask outside the container's mask list (and destroys it with the command);
// kind 2 finds it inside.
class HistoryCommandLayerMaskContainer : public HistoryCommand
{
public:
    // Kinds 1 and 2: index is where kind 1 puts the mask back (-1 appends).
    HistoryCommandLayerMaskContainer(HistorySet* set, int kind, ::Mivo::Layers::LayerContainer* container,
                                     ::Mivo::Layers::LayerMask* mask, int index);
    // Kind 0: record null copies the mask's name and colour as they are now.
    HistoryCommandLayerMaskContainer(HistorySet* set, int kind, ::Mivo::Layers::LayerContainer* container,
                                     ::Mivo::Layers::LayerMask* mask,
                                     const ::Mivo::Layers::LayerMask::Record* record);
    ~HistoryCommandLayerMaskContainer() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }

private:
    ::Mivo::Layers::LayerContainer* container;
    ::Mivo::Layers::LayerMask* mask;
    int kind;
    int index;
    std::unique_ptr<::Mivo::Layers::LayerMask::Record> maskRecord;
};

} // namespace Layers
} // namespace History
} // namespace Mivo
