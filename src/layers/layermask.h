#pragma once

#include <map>
#include <string>
#include <vector>

#include "history/historyupdatecounter.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Images {
class PixelBuffer;
}
namespace Layers {

class Layer;
class LayerContainer;
class LayerMaskContainerObserver;

// A named, coloured mask over the volume: one bitmap (a bit per pixel) for each layer that
// has marked pixels. All bitmaps of one mask have the same size.
class LayerMask : public History::HistoryUpdateCounter
{
public:
    // Name and colour are the next ones of the standard colour cycle.
    explicit LayerMask(LayerContainer* owner);
    LayerMask(const std::wstring& name, const Geometry::ColorRGBA& colour);
    virtual ~LayerMask();

    // The part its undo command copies and exchanges.
    struct Record
    {
        std::wstring name;
        Geometry::ColorRGBA colour;
    };

    // Gives the layer the bitmap (a new cleared one sized to the layer when null), replacing
    // and freeing any it had; the mask owns the bitmap once this returns true. False for a
    // null layer, a memory failure or a bitmap of another size than the mask's others (a
    // bitmap passed in then stays the caller's).
    bool AddLayerMask(Layer* layer, Images::PixelBuffer* bits);
    // Recorded for undo; an equal colour (alpha aside) or an equal name changes nothing.
    void SetColor(const Geometry::ColorRGBA& colour);
    void SetName(const std::wstring& name);
    const std::wstring& GetName() const { return record.name; }
    const Geometry::ColorRGBA& GetColor() const { return record.colour; }
    LayerContainer* GetOwner() const { return owner; }
    void SetOwner(LayerContainer* value) { owner = value; }

    // The layer's bitmap, null when it has none.
    Images::PixelBuffer* GetLayerMask(const Layer* layer) const;
    const std::map<const Layer*, Images::PixelBuffer*>& GetLayerMasks() const { return layerMasks; }
    Images::PixelBuffer* GetWorkingMask() const { return workingMask; }
    // Mirrors every bitmap the way the volume's layers are mirrored: each row reversed
    // (columns) or the rows exchanged top with bottom (rows).
    void MirrorColumns();
    void MirrorRows();

    void AddObserver(LayerMaskContainerObserver* observer);
    void RemoveObserver(LayerMaskContainerObserver* observer);
    void ClearObservers() { observers.clear(); }
    const std::vector<LayerMaskContainerObserver*>& GetObservers() const { return observers; }

    Record record;

    LayerMask(const LayerMask&) = delete;
    LayerMask& operator=(const LayerMask&) = delete;

private:
    void RecordUndo();
    void Notify();

    std::map<const Layer*, Images::PixelBuffer*> layerMasks; // owned bitmaps
    Images::PixelBuffer* workingMask = nullptr;              // owned
    LayerContainer* owner = nullptr;
    std::vector<LayerMaskContainerObserver*> observers;
};

} // namespace Layers
} // namespace Mivo
