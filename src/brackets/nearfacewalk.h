#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Geometry {
class GeometryObject;
}
namespace Brackets {

// The faces near a bracket on its tooth, as the bracket's surface tests read them.
//
// Those tests expect every face wound so that its stored normal points into the tooth (as a
// file written with outward faces comes in through the importers' mirroring). A tooth that
// came in the other way round ("Invert", or a file written inside out) has each face read
// with two corners exchanged and its normal negated; which way a tooth runs is told from
// the sign of its volume, not from how it was imported.
//
// The faces that a line can meet are looked up through the tooth's bound-box grid, so that
// a whole jaw standing in for a tooth costs no more than a tooth. The near list's order is
// kept, so the grid walk and the full walk give the same answers.
class NearFaceWalk
{
public:
    struct Corners
    {
        Math::Point a;
        Math::Point b;
        Math::Point c;
        Math::Vector normal;
    };

    NearFaceWalk(Geometry::GeometryObject& tooth, const std::list<int32_t>& nearFaces, bool flipped);

    // The faces of the near list that the line through p along d may meet, in list order.
    const std::vector<int32_t>& AlongLine(const Math::Point& p, const Math::Vector& d);
    // Corners and normal of a face as the surface tests expect them; false for an index
    // outside the mesh or a face naming missing vertices.
    bool GetCorners(int32_t face, Corners& out) const;

    // Whether the tooth's faces run the other way round than the surface tests expect.
    static bool IsFlipped(const Geometry::GeometryObject& tooth);
    // The faces with a corner within radius of centre, in face order: through the grid, or
    // by a scan of every face while the grid walk is switched off.
    static void FacesNear(Geometry::GeometryObject& tooth, const Math::Point& centre, float radius,
                          std::vector<int32_t>& faces);

    // On by default; off, every query walks the whole near list or mesh. Benchmarks and
    // tests switch it to compare the two walks.
    static bool gridWalk;

private:
    Geometry::GeometryObject& tooth;
    bool flipped;
    std::vector<int32_t> all;
    bool ordered;
    // By face index: whether the face is on the near list (filled on the first grid query).
    std::vector<char> member;
    std::vector<int32_t> found;
    std::vector<int32_t> result;
};

} // namespace Brackets
} // namespace Mivo
