#pragma once
// How an imported library file is merged with the library (implants and scan bodies alike).
#include <cstdint>

namespace Mivo {
namespace Implants {

enum ImportMode : int32_t
{
    // The library is emptied before the file is read.
    OverwriteLibrary = 0,
    // An entry of the file equal to one in the library is not taken.
    AppendSkipExisting = 1,
    // An entry of the file equal to one in the library replaces it.
    AppendOverwriteExisting = 2
};

} // namespace Implants
} // namespace Mivo
