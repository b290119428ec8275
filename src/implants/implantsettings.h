#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "utils/colorrgba.h"

namespace Mivo {
namespace Implants {

class ImplantLayer;

// The library model an implant is built from: name, producer, line, colour, bone-level
// offset and its layers by kind (0 body, 1 abutment, ... 9 the guiding sleeve, 11 the scan
// body). An implant owns its settings record, the record its layers.
class ImplantSettings
{
public:
    static constexpr uint32_t kLayerKinds = 12;
    static constexpr uint32_t kGuidingLayer = 9;

    // Empty texts, white, offset 0 and the twelve default layers.
    ImplantSettings();
    virtual ~ImplantSettings();
    ImplantSettings(const ImplantSettings& other);
    // Copies the texts, colour and offset, and exactly the layers of the other record.
    ImplantSettings& operator=(const ImplantSettings& other);

    void ClearLayers();
    // Layers 0 to 8, a guiding layer under 9, layers 10 and 11.
    void ResetLayers();
    ImplantLayer* GetLayer(uint32_t kind) const;
    // Puts a layer under its kind (the record owns it; one already there is deleted).
    void SetLayer(uint32_t kind, ImplantLayer* layer);
    // Deletes the layer under the kind, if any.
    void RemoveLayer(uint32_t kind);
    const std::map<uint32_t, ImplantLayer*>& GetLayers() const { return layers; }
    // Offset of layer 0; 0 without one.
    double GetBodyOffset() const;
    // The smallest offset of the layers that come from the library (not derived); 0 when
    // there are none.
    double GetLowestOffset() const;

    // Neighbour relations for the library's next-size searches: the candidate is of the
    // reference's producer and line, both have a body, and the candidate is the narrower,
    // wider, longer or shorter one (exact comparison of body height and largest radius).
    static bool IsNarrower(const ImplantSettings& reference, const ImplantSettings& candidate);
    static bool IsWider(const ImplantSettings& reference, const ImplantSettings& candidate);
    static bool IsLonger(const ImplantSettings& reference, const ImplantSettings& candidate);
    static bool IsShorter(const ImplantSettings& reference, const ImplantSettings& candidate);

    std::wstring name;
    std::wstring producer;
    std::wstring line;
    Geometry::ColorRGBA colour;
    double boneLevelOffset = 0.0;

private:
    std::map<uint32_t, ImplantLayer*> layers; // owned
};

} // namespace Implants
} // namespace Mivo
