#include "arches/arch.h"

namespace Mivo {
namespace Arches {

void Arch::DrawArch(float) {}

void Arch::DrawSeparators(const Math::Point&, const Math::Point&, bool, bool, float) {}

void Arch::DrawLabel(const Math::Point&, const std::wstring&, uint32_t) {}

} // namespace Arches
} // namespace Mivo
