/*
 * Holds a mask's name, colour and per-layer bitmaps, and tells observers when the name or colour
 * changes. SetColor and SetName share one path: leave if nothing differs, record the undo step,
 * change the record, then notify. The bitmap methods neither record undo nor notify, so their
 * callers have to see to that. Bitmaps and the working mask are freed with the mask, while
 * observers and the owner are only referred to.
 */
#include "layers/layermask.h"

#include <algorithm>
#include <memory>
#include <new>

#include "layers/historycommandlayermaskcontainer.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layermaskcontainerobserver.h"
#include "utils/colorcycle.h"
#include "utils/log.h"

namespace Mivo {
namespace Layers {

namespace {

// Exchanges bits a and b of a bitmap.
void SwapBits(Images::PixelBuffer& bits, uint32_t a, uint32_t b)
{
    const bool first = bits.GetBit(a);
    bits.SetBit(a, bits.GetBit(b));
    bits.SetBit(b, first);
}

} // namespace

LayerMask::LayerMask(LayerContainer* owner_) : owner(owner_)
{
    const uint32_t packed = Utils::GetNextColor(record.name);
    record.colour.SetColorFromRGB(packed);
    record.colour.alpha = 1.0f;
}

LayerMask::LayerMask(const std::wstring& name, const Geometry::ColorRGBA& colour)
{
    // The owner stays null here until SetOwner is called; RecordUndo passes on whatever owner
    // holds at that moment.
    record.name = name;
    record.colour = colour;
}

LayerMask::~LayerMask()
{
    for (auto& entry : layerMasks)
        delete entry.second;
    delete workingMask;
}

bool LayerMask::AddLayerMask(Layer* layer, Images::PixelBuffer* bits)
{
    if (!layer)
        return false;
    // Holds a bitmap created here until the map has taken it, so that each early return frees it.
    // A bitmap passed in is never put here and so survives a failure.
    std::unique_ptr<Images::PixelBuffer> made;
    if (!bits) {
        made.reset(new (std::nothrow) Images::PixelBuffer(0));
        if (!made) {
            Utils::Log("LayerMaskContainer::AddLayerMask memory error (1)");
            return false;
        }
        if (!made->ResizeBits(static_cast<uint32_t>(layer->GetWidth()),
                              static_cast<uint32_t>(layer->GetHeight()))) {
            Utils::Log("LayerMaskContainer::AddLayerMask memory error (2)");
            return false;
        }
        bits = made.get();
    }
    // The first entry can stand for all, since each one passed this test. It may be the very
    // bitmap about to be replaced, so even a mask with a single bitmap can't change its size this
    // way.
    if (!layerMasks.empty()) {
        const Images::PixelBuffer* other = layerMasks.begin()->second;
        if (other->GetWidth() != bits->GetWidth() || other->GetHeight() != bits->GetHeight()) {
            Utils::Log("LayerMaskContainer::AddLayerMask new mask have different size");
            return false;
        }
    }
    try {
        Images::PixelBuffer*& slot = layerMasks[layer];
        // Adding the bitmap the layer already has must not free it. The map lookup is what can
        // throw, and it does so before the slot is altered.
        if (slot != bits)
            delete slot;
        slot = bits;
    } catch (const std::bad_alloc&) {
        Utils::Log("LayerMaskContainer::AddLayerMask memory error (1)");
        return false;
    }
    made.release();
    // The working mask is created once, at the first success, and later calls keep it. Failing to
    // create it does not fail the call, so GetWorkingMask can return null; the next call tries
    // again.
    if (!workingMask) {
        workingMask = new (std::nothrow) Images::PixelBuffer(0);
        if (workingMask && !workingMask->ResizeBits(bits->GetWidth(), bits->GetHeight())) {
            delete workingMask;
            workingMask = nullptr;
        }
    }
    return true;
}

Images::PixelBuffer* LayerMask::GetLayerMask(const Layer* layer) const
{
    const auto found = layerMasks.find(layer);
    return found == layerMasks.end() ? nullptr : found->second;
}

void LayerMask::MirrorColumns()
{
    // Bits are numbered row by row without padding. At width 5, row 2 exchanges bits 10 with 14
    // and 11 with 13, and bit 12 stays. The working mask is not mirrored.
    for (auto& entry : layerMasks) {
        Images::PixelBuffer& bits = *entry.second;
        const uint32_t width = bits.GetWidth();
        for (uint32_t row = 0; row < bits.GetHeight(); ++row)
            for (uint32_t c = 0; c < width / 2; ++c)
                SwapBits(bits, row * width + c, row * width + width - 1 - c);
    }
}

void LayerMask::MirrorRows()
{
    for (auto& entry : layerMasks) {
        Images::PixelBuffer& bits = *entry.second;
        const uint32_t width = bits.GetWidth(), height = bits.GetHeight();
        for (uint32_t row = 0; row < height / 2; ++row)
            for (uint32_t c = 0; c < width; ++c)
                SwapBits(bits, row * width + c, (height - 1 - row) * width + c);
    }
}

void LayerMask::RecordUndo()
{
    // Has to run before the record is changed, so that the command is built while the old name and
    // colour are still in place.
    auto* set = new History::HistorySet;
    set->Add(new History::Layers::HistoryCommandLayerMaskContainer(set, 0, owner, this, &record));
    History::HistoryManager::Instance().AddSet(set);
}

void LayerMask::SetColor(const Geometry::ColorRGBA& colour)
{
    // The comparison is on packed values, so a difference that packing does not show is dropped as
    // well.
    if (colour.PackColorRGB() == record.colour.PackColorRGB())
        return;
    RecordUndo();
    record.colour = colour;
    Notify();
}

void LayerMask::SetName(const std::wstring& name)
{
    if (name == record.name)
        return;
    RecordUndo();
    record.name = name;
    Notify();
}

void LayerMask::Notify()
{
    // An observer may raise the counter while it is told; the later rounds then wait.
    if (IsUpdating())
        return;
    // Each round loops over the member list itself, so a callback must not add or remove
    // observers: that would invalidate the running loop.
    for (LayerMaskContainerObserver* observer : observers)
        observer->OnMaskModified();
    if (IsUpdating())
        return;
    for (LayerMaskContainerObserver* observer : observers)
        observer->OnMaskListChanged();
    if (IsUpdating())
        return;
    for (LayerMaskContainerObserver* observer : observers)
        observer->OnMaskDisplayChanged();
}

void LayerMask::AddObserver(LayerMaskContainerObserver* observer)
{
    // Duplicates are kept: an observer added twice is told twice, and one RemoveObserver call
    // takes out both entries.
    if (observer)
        observers.push_back(observer);
}

void LayerMask::RemoveObserver(LayerMaskContainerObserver* observer)
{
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

} // namespace Layers
} // namespace Mivo
