/*
 * Holds a library record's layers in a map that owns them by kind, and compares two records by the
 * size of their bodies. A new record starts with a layer under each kind, while a copy clones the
 * other record's layers, so the two share none. GetLayer lends a pointer that stays the map's own:
 * clearing, resetting, assigning to the record, or replacing or removing that kind deletes the
 * layer behind it. The four size relations all pass through SameLine first.
 */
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
    // Without this check, self-assignment would delete the layers before they could be copied.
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
        // The key decides the class of the clone, not the class of the source layer.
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
    // A new kind gets a null slot here, and deleting null does nothing. Passing the layer already
    // held keeps it alive.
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

double ImplantSettings::GetBodyOffset() const
{
    const ImplantLayer* body = GetLayer(0);
    return body ? body->offset : 0.0;
}

double ImplantSettings::GetLowestOffset() const
{
    bool found = false;
    double lowest = 0.0;
    for (const auto& entry : layers) {
        const ImplantLayer* layer = entry.second;
        if (!layer || layer->IsGenerated())
            continue;
        // The first layer counted replaces the starting 0, so offsets 2.5 and 1.5 give 1.5, not 0.
        if (!found || layer->offset < lowest)
            lowest = layer->offset;
        found = true;
    }
    return lowest;
}

namespace {

// Same producer and line, both with a body; the bodies' height and largest radius.
bool SameLine(const ImplantSettings& r, const ImplantSettings& c, double hr[2], double hc[2])
{
    const ImplantLayer* br = r.GetLayer(0);
    const ImplantLayer* bc = c.GetLayer(0);
    if (c.line != r.line || c.producer != r.producer || !br || !bc)
        return false;
    hr[0] = br->GetHeight();
    hr[1] = br->GetMaxRadius();
    hc[0] = bc->GetHeight();
    hc[1] = bc->GetMaxRadius();
    return true;
}

} // namespace

bool ImplantSettings::IsNarrower(const ImplantSettings& reference, const ImplantSettings& candidate)
{
    double r[2], c[2];
    // With equal heights of 10, radii 2 and 1.75 make the candidate narrower; a height of 10.001
    // would rule it out.
    return SameLine(reference, candidate, r, c) && r[0] == c[0] && r[1] > c[1];
}

bool ImplantSettings::IsWider(const ImplantSettings& reference, const ImplantSettings& candidate)
{
    double r[2], c[2];
    return SameLine(reference, candidate, r, c) && r[0] == c[0] && c[1] > r[1];
}

bool ImplantSettings::IsLonger(const ImplantSettings& reference, const ImplantSettings& candidate)
{
    double r[2], c[2];
    return SameLine(reference, candidate, r, c) && r[1] == c[1] && c[0] > r[0];
}

bool ImplantSettings::IsShorter(const ImplantSettings& reference, const ImplantSettings& candidate)
{
    double r[2], c[2];
    return SameLine(reference, candidate, r, c) && r[1] == c[1] && r[0] > c[0];
}

} // namespace Implants
} // namespace Mivo
