#pragma once

#include <utility>
#include <vector>

#include "implants/implantlayer.h"

namespace Mivo {
namespace Implants {

// The guiding sleeve of a surgical guide (layer kind 9): one cylinder, or two side by side.
// Its export writes the guide-part file instead of STL.
class GuidingLayer : public ImplantLayer
{
public:
    GuidingLayer() = default;
    ~GuidingLayer() override = default;

    void Copy(const ImplantLayer& other) override;
    // The guide-part export replaces the STL writer.
    bool ExportToSTL(Utils::Progress* progress) override;
    // Writes the guide-part file to the export path: through a ".tmpsave" file that
    // replaces the target only when complete. The argument is not used.
    bool Export(bool unused);

    // The distances the toolbar offers for two cylinders (none for one).
    std::vector<float> GetAllowedCylinderDistances() const;
    // Allowed inner diameter (min, max), mm.
    std::pair<float, float> GetInnerDiameterRange() const;
    // Allowed length (min, max), mm.
    std::pair<float, float> GetLengthRange() const;

    // The fixed values of the guide-part file. The XOR with the key and the length
    // constant only obfuscates the block; it is no protection of any kind.
    static const uint8_t kGuidePartKey[16];
    static constexpr uint32_t kGuidePartLengthConstant = 0x5A3C96E1u;
    static const char* const kGuidePartTextA;
    static const char* const kGuidePartTextB;
    static const char* const kGuidePartTextC;

    // False one guiding cylinder, true two side by side.
    bool guidingType = false;
    // Distance between the axes of the two cylinders, mm.
    float cylinderDistance = 14.5f;
};

} // namespace Implants
} // namespace Mivo
