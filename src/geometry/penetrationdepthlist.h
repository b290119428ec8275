#pragma once
// How deep neighbouring teeth reach into each other, kept per set-up step for the callouts
// beside the teeth: one entry per named-matrix id, each mapping (smaller type code, larger
// type code) to a negative depth in millimetres.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Mivo {
namespace Geometry {

class Geometry;

using PenetrationDepthMap = std::map<std::pair<int32_t, int32_t>, float>;

struct PenetrationDepthEntry
{
    int32_t step = 0;
    PenetrationDepthMap depths;
};

// The scene's list (empty until the first depth is measured). Interface thread only.
std::vector<PenetrationDepthEntry>& GetPenetrationDepths(const Geometry* scene);
// Empties the scene's list.
void ForgetPenetrationDepths(const Geometry* scene);

} // namespace Geometry
} // namespace Mivo
