#pragma once
// Checks of a piece the cut made (a closed tooth, the rest of a jaw) before the cut is
// reported done: a piece that is open, has an edge with three faces or crosses itself is a
// failed cut, not a tooth.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "contours/workface.h"
#include "contours/workvertex.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {
class GeometryObject;
}
namespace Contours {
namespace MeshCheck {

struct Findings
{
    size_t faces = 0;
    size_t borderEdges = 0;   // edges with one face
    size_t overusedEdges = 0; // edges with three faces or more
    size_t crossings = 0;     // pairs of faces without a common corner that meet
    // Where the defects lie (one point per defect, at most a few hundred).
    std::vector<Math::Point> where;
    bool Closed() const { return faces > 0 && borderEdges == 0 && overusedEdges == 0; }
};

// Corners at the same position count as one, as a file of loose triangles would join them.
// With crossings set, faces are also tested against each other; when near is given, only
// the faces with a corner inside one of its boxes (pairs of low and high corners) are.
Findings Inspect(const Geometry::GeometryObject& object, bool crossings,
                 const std::vector<Math::Point>* near = nullptr);

// The pairs of faces of a working mesh (their indices, lower first) without a common corner
// that meet, corners at one position counting as one; only pairs with a face from
// firstTested on are looked at. Removed faces and faces shrunk to a line are passed by.
std::vector<std::pair<uint32_t, uint32_t>> CrossingFaces(const std::vector<WorkFace>& faces,
                                                         const std::vector<WorkVertex>& vertices, size_t firstTested);
// The same, looking only at pairs with a face whose flag in testedFaces (one per face) is set.
std::vector<std::pair<uint32_t, uint32_t>> CrossingFaces(const std::vector<WorkFace>& faces,
                                                         const std::vector<WorkVertex>& vertices,
                                                         const std::vector<uint8_t>& testedFaces);

// How many edges of a working mesh have other than two faces, and how many faces shrink to
// a line, corners at one position counting as one (as the built piece joins them).
size_t JoinedEdgeDefects(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices);

// The area the closed polygon encloses, on the plane it lies nearest to.
double EnclosedArea(const std::vector<Math::Point>& polygon);

// The least mean height (mm) of a cut crown over the area its contour encloses: below it
// the cut took a sliver of the crown, not the crown.
constexpr double kLeastCrownHeight = 1.0;

namespace Detail {

// The key of the undirected edge between two corners: the smaller in the high half.
inline uint64_t EdgeKey(uint32_t a, uint32_t b)
{
    return uint64_t(a < b ? a : b) << 32 | (a < b ? b : a);
}

// Sorts the edge keys (one per side of a face) and calls visit(key, uses) for every edge
// that does not have exactly two faces: used once (an open edge) or more than twice, in
// ascending key order.
template <typename Visit> void VisitUnpairedEdges(std::vector<uint64_t>& edges, Visit&& visit)
{
    std::sort(edges.begin(), edges.end());
    for (size_t i = 0; i < edges.size();) {
        size_t j = i;
        while (j < edges.size() && edges[j] == edges[i])
            ++j;
        if (j - i != 2)
            visit(edges[i], j - i);
        i = j;
    }
}

} // namespace Detail

} // namespace MeshCheck
} // namespace Contours
} // namespace Mivo
