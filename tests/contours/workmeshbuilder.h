#pragma once
// Small working meshes written straight into the face and vertex records, and the edge
// checks the closing and clean-up tests share.
#include <map>
#include <utility>
#include <vector>

#include "contours/borderedge.h"
#include "contours/workface.h"
#include "contours/workvertex.h"
#include "math/doublepoint.h"

namespace ContourTest {

struct WorkMesh
{
    std::vector<Mivo::Contours::WorkFace> faces;
    std::vector<Mivo::Contours::WorkVertex> vertices;

    uint32_t Vertex(double x, double y, double z)
    {
        Mivo::Contours::WorkVertex v;
        v.position = Mivo::Math::DoublePoint(x, y, z);
        vertices.push_back(v);
        return uint32_t(vertices.size() - 1);
    }
    // A face copied from the jaw (flag byte 1, as imported) or one made by a fill.
    uint32_t Face(uint32_t a, uint32_t b, uint32_t c, bool created = false)
    {
        Mivo::Contours::WorkFace f;
        f.a = a;
        f.b = b;
        f.c = c;
        f.flags = 1;
        f.created = created ? 1 : 0;
        faces.push_back(f);
        return uint32_t(faces.size() - 1);
    }
};

// Directed edges of the faces not removed, with how often each occurs.
inline std::map<std::pair<uint32_t, uint32_t>, int>
DirectedEdges(const std::vector<Mivo::Contours::WorkFace>& faces)
{
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (const auto& f : faces) {
        if (f.removed)
            continue;
        ++edges[{f.a, f.b}];
        ++edges[{f.b, f.c}];
        ++edges[{f.c, f.a}];
    }
    return edges;
}

// Every directed edge once and its reverse once: a closed, consistently wound surface.
inline bool IsClosed(const std::vector<Mivo::Contours::WorkFace>& faces)
{
    const auto edges = DirectedEdges(faces);
    for (const auto& e : edges) {
        if (e.second != 1)
            return false;
        const auto back = edges.find({e.first.second, e.first.first});
        if (back == edges.end() || back->second != 1)
            return false;
    }
    return true;
}

// The directed edges used once whose reverse is unused: the open border of the faces.
inline std::vector<std::pair<uint32_t, uint32_t>>
OpenEdges(const std::vector<Mivo::Contours::WorkFace>& faces)
{
    const auto edges = DirectedEdges(faces);
    std::vector<std::pair<uint32_t, uint32_t>> open;
    for (const auto& e : edges)
        if (edges.find({e.first.second, e.first.first}) == edges.end())
            open.push_back(e.first);
    return open;
}

} // namespace ContourTest
