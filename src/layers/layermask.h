#pragma once

#include <string>
#include <vector>

#include "geometry/colorrgba.h"

namespace Mivo {
namespace Layers {

class LayerMaskContainerObserver;

// A named, coloured mask over the volume's voxels; connected to the container that lists it.
class LayerMask
{
public:
    LayerMask(const std::wstring& name, const Geometry::ColorRGBA& colour);
    virtual ~LayerMask();

    // The part its undo command copies and exchanges.
    struct Record
    {
        std::wstring name;
        Geometry::ColorRGBA colour;
    };

    void AddObserver(LayerMaskContainerObserver* observer);
    void RemoveObserver(LayerMaskContainerObserver* observer);
    void ClearObservers() { observers.clear(); }
    const std::vector<LayerMaskContainerObserver*>& GetObservers() const { return observers; }

    Record record;

    LayerMask(const LayerMask&) = delete;
    LayerMask& operator=(const LayerMask&) = delete;

private:
    std::vector<LayerMaskContainerObserver*> observers;
};

} // namespace Layers
} // namespace Mivo
