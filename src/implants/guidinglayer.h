#pragma once

#include "implants/implantlayer.h"

namespace Mivo {
namespace Implants {

// The guiding sleeve of a surgical guide (layer kind 9): one cylinder, or two side by side.
class GuidingLayer : public ImplantLayer
{
public:
    GuidingLayer() = default;
    ~GuidingLayer() override = default;

    void Copy(const ImplantLayer& other) override;

    // False one guiding cylinder, true two side by side.
    bool guidingType = false;
    // Distance between the axes of the two cylinders, mm.
    float cylinderDistance = 14.5f;
};

} // namespace Implants
} // namespace Mivo
