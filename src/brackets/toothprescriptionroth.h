#pragma once

#include "brackets/toothprescription.h"

namespace Mivo {
namespace Brackets {

// The Roth prescription: a fixed table, no state; create one wherever it is needed.
class ToothPrescriptionRoth : public ToothPrescription
{
public:
    float GetAngulation(int toothKey) const override;
    float GetTorque(int toothKey) const override;
    float GetVerticalOffset(int toothKey) const override;
};

} // namespace Brackets
} // namespace Mivo
