#pragma once

#include "math/point.h"

#include <cstdint>

namespace Mivo {
namespace Studies {

// Values of a scene that only the study file carries (the scene object has no home for
// them yet): the IPA value and the two insertion parameters. The study keeps one per
// scene; the reader fills it, the writer stores it.
struct SceneFileState
{
    uint32_t ipa = 0;
    int32_t insertParameters[2] = {0, 0};
};

} // namespace Studies
} // namespace Mivo
