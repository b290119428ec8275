#pragma once

namespace Mivo {
namespace Brackets {

// Target inclinations and vertical level of every tooth, by tooth key (the tooth object's
// type code / 256: jaw * 256 + FDI number). Keys that are no tooth give the defaults.
class ToothPrescription
{
public:
    // Degrees about the axis across the arch.
    virtual float GetAngulation(int toothKey) const = 0;
    // Degrees about the arch tangent.
    virtual float GetTorque(int toothKey) const = 0;
    // Millimetres along the normal of the arch plane.
    virtual float GetVerticalOffset(int toothKey) const = 0;

protected:
    // Not deleted through this interface; callers hold the implementation itself.
    ~ToothPrescription() = default;
};

} // namespace Brackets
} // namespace Mivo
