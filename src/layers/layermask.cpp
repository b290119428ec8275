#include "layers/layermask.h"

#include <algorithm>

namespace Mivo {
namespace Layers {

LayerMask::LayerMask(const std::wstring& name, const Geometry::ColorRGBA& colour)
{
    record.name = name;
    record.colour = colour;
}

LayerMask::~LayerMask() = default;

void LayerMask::AddObserver(LayerMaskContainerObserver* observer)
{
    if (observer)
        observers.push_back(observer);
}

void LayerMask::RemoveObserver(LayerMaskContainerObserver* observer)
{
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

} // namespace Layers
} // namespace Mivo
