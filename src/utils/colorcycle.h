#pragma once
// Colours for newly created scene objects, so that consecutive new objects differ.
#include <cstdint>
#include <string>

namespace Mivo {
namespace Utils {

// The translated name of the next colour of the fixed 21-colour cycle goes into name; the
// result is that colour packed as 0x00BBGGRR. Each call advances the cycle (20 wraps to 0).
// User-interface thread.
uint32_t GetNextColor(std::wstring& name);

} // namespace Utils
} // namespace Mivo
