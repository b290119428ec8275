#pragma once
// Which way a mesh's faces wind. Scans come in either way: the jaw importer mirrors x and
// keeps the corners in file order, so a jaw imported from a file wound outwards is stored
// wound inwards, and study files hold it so. The contour steps work in one orientation
// (faces wound outwards, normals pointing out of the jaw); they take it from the mesh.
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
// corners when there is no border), so that an open piece such as a scan without base or
// a crown cut from the jaw counts as closed by a cap over its border. Positive when the
// faces wind outwards. Removed faces do not count.
double EnclosedVolume(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices);
double EnclosedVolume(const Geometry::GeometryObject& object);

// +1 when the faces wind outwards, -1 when inwards; +1 when there is no volume to tell by.
int Sign(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices);
int Sign(const Geometry::GeometryObject& object);

// Turns every face round (two corners exchanged) and reverses the face and vertex normals.
void Reverse(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices);

} // namespace MeshWinding
} // namespace Contours
} // namespace Mivo
