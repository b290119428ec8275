#pragma once

namespace Mivo {
namespace Layers {

class LayerContainer;

// Rebuilds the contents of a volume in one call.
class LayerContainerModifier
{
public:
    virtual bool Execute(LayerContainer* container) = 0;
    virtual ~LayerContainerModifier() = default;
};

} // namespace Layers
} // namespace Mivo
