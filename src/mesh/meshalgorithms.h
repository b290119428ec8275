#pragma once
// Mesh algorithms that work on the connected form of a mesh.
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Math {
class MeshTopology;
}
namespace Mesh {

// Evens out a path of vertices: each interior vertex moves by factor towards the mean of
// itself and its neighbours' stored positions, iterations times; the two ends stay. Paths
// of fewer than three vertices, a non-positive count or an index that names no vertex
// leave the topology as it was.
void SmoothPathVertices(Math::MeshTopology& topology, const std::vector<int32_t>& path, int32_t iterations,
                        float factor);

} // namespace Mesh
} // namespace Mivo
