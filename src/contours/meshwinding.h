#pragma once
// Which way a mesh's faces wind. Jaws come in either way: the importer mirrors x and keeps
// the corners in file order, so a jaw from a file wound outwards is stored wound inwards,
// and study files hold it so. The contour steps work in one orientation (faces wound
// outwards, normals pointing out of the jaw); they take it from the mesh.
#include <cstdint>
#include <vector>

#include "contours/workface.h"
#include "contours/workvertex.h"

namespace Mivo {
namespace Geometry {
class GeometryObject;
}
namespace Contours {
namespace MeshWinding {

// The volume the faces enclose, measured from the mean of the border's corners (of all
// corners when there is no border), so that an open piece such as a crown cut from the jaw
// counts as closed by a cap over its border. Positive when the faces wind outwards. closed,
// when given, tells whether the mesh has no border. Removed faces do not count.
double EnclosedVolume(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                      bool* closed = nullptr);
double EnclosedVolume(const Geometry::GeometryObject& object, bool* closed = nullptr);

// -1 when a closed mesh winds inwards, else +1. Only a closed mesh tells its outside by
// itself; an open one (a scan without base, a crease) keeps the winding it is stored with.
int Sign(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices);
int Sign(const Geometry::GeometryObject& object);

// Turns every face round (two corners exchanged) and reverses the face and vertex normals.
void Reverse(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices);

} // namespace MeshWinding
} // namespace Contours
} // namespace Mivo
