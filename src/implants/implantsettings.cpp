#include "implants/implantsettings.h"

#include "implants/guidinglayer.h"
#include "implants/implantlayer.h"

namespace Mivo {
namespace Implants {

ImplantSettings::ImplantSettings()
{
    ResetLayers();
}

ImplantSettings::~ImplantSettings()
{
    ClearLayers();
}

ImplantSettings::ImplantSettings(const ImplantSettings& other)
{
    *this = other;
}

ImplantSettings& ImplantSettings::operator=(const ImplantSettings& other)
{
    if (this == &other)
        return *this;
    name = other.name;
    producer = other.producer;
    line = other.line;
    colour = other.colour;
    boneLevelOffset = other.boneLevelOffset;
    ClearLayers();
    for (const auto& entry : other.layers) {
        if (!entry.second)
            continue;
        ImplantLayer* layer = entry.first == kGuidingLayer ? new GuidingLayer : new ImplantLayer;
        layer->Copy(*entry.second);
        layers[entry.first] = layer;
    }
    return *this;
}

void ImplantSettings::ClearLayers()
{
    for (auto& entry : layers)
        delete entry.second;
    layers.clear();
}

void ImplantSettings::ResetLayers()
{
    ClearLayers();
    for (uint32_t kind = 0; kind < kLayerKinds; ++kind)
        layers[kind] = kind == kGuidingLayer ? new GuidingLayer : new ImplantLayer;
}

ImplantLayer* ImplantSettings::GetLayer(uint32_t kind) const
{
    const auto at = layers.find(kind);
    return at == layers.end() ? nullptr : at->second;
}

void ImplantSettings::SetLayer(uint32_t kind, ImplantLayer* layer)
{
    ImplantLayer*& slot = layers[kind];
    if (slot != layer)
        delete slot;
    slot = layer;
}

void ImplantSettings::RemoveLayer(uint32_t kind)
{
    const auto at = layers.find(kind);
    if (at == layers.end())
        return;
    delete at->second;
    layers.erase(at);
}

} // namespace Implants
} // namespace Mivo
