#pragma once

#include "math/meshtopologyedge.h"
#include "math/meshtopologyface.h"
#include "math/meshtopologyvertex.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Math {

// The connected, editable form of a triangle mesh: vertices know their faces, faces carry
// unit normals. Jobs remove vertices and faces by setting their removed flags, so indices
// stay stable until MeshTopologyCompact renumbers everything.
class MeshTopology
{
public:
    MeshTopology() = default;

    // Appends a vertex and returns its index.
    int32_t MeshTopologyAddVertex(float x, float y, float z);
    // Appends a face over three live vertices and returns its index; -1 (nothing added)
    // when a corner is not a vertex index or names a removed vertex.
    int32_t MeshTopologyAddFace(int32_t a, int32_t b, int32_t c, uint8_t mark);
    // Empties both arrays, releases their storage and zeroes the counters.
    void MeshTopologyClear();
    // Room for the given numbers of records, so that a builder appends without regrowing.
    void MeshTopologyReserve(int32_t vertexCount, int32_t faceCount);

    // Record i; callers pass a valid index.
    MeshTopologyVertex* MeshTopologyGetVertex(int32_t i) { return &vertices[static_cast<size_t>(i)]; }
    const MeshTopologyVertex* MeshTopologyGetVertex(int32_t i) const
    {
        return &vertices[static_cast<size_t>(i)];
    }
    MeshTopologyFace* MeshTopologyGetFace(int32_t i) { return &faces[static_cast<size_t>(i)]; }
    const MeshTopologyFace* MeshTopologyGetFace(int32_t i) const { return &faces[static_cast<size_t>(i)]; }
    Point MeshTopologyGetVertexPosition(int32_t i) const { return vertices[static_cast<size_t>(i)].position; }

    // Numbers of records, removed ones included.
    int32_t MeshTopologyGetVertexCount() const { return static_cast<int32_t>(vertices.size()); }
    int32_t MeshTopologyGetFaceCount() const { return static_cast<int32_t>(faces.size()); }
    // Numbers of additions since the last clear; compaction leaves them alone.
    int32_t GetAddedVertexCount() const { return addedVertexCount; }
    int32_t GetAddedFaceCount() const { return addedFaceCount; }

    bool MeshTopologyIsFaceValid(int32_t i) const;
    bool MeshTopologyIsVertexValid(int32_t i) const;
    // Indices of the records not removed, ascending.
    std::vector<int32_t> MeshTopologyGetValidVertices() const;
    std::vector<int32_t> MeshTopologyGetValidFaces() const;

    // The nearest vertex not removed, within 1000000; -1 when there is none.
    int32_t MeshTopologyFindNearestVertex(float x, float y, float z) const;
    // The vertices sharing a face with vertex i, each once, in no particular order.
    std::vector<int32_t> MeshTopologyGetNeighbours(int32_t i) const;
    // True when a live face has the directed edge a -> b and no live face has b -> a.
    bool MeshTopologyIsBoundaryEdge(int32_t a, int32_t b) const;
    // The boundary edges of the live faces, face by face, each face's edges in winding order.
    std::vector<MeshTopologyEdge> MeshTopologyGetBoundaryEdges() const;
    // Drops the removed records and renumbers the rest in their old order.
    void MeshTopologyCompact();

private:
    bool FaceHasEdge(const MeshTopologyFace& face, int32_t from, int32_t to) const;

    int32_t addedVertexCount = 0;
    int32_t addedFaceCount = 0;
    std::vector<MeshTopologyVertex> vertices;
    std::vector<MeshTopologyFace> faces;
};

} // namespace Math
} // namespace Mivo
