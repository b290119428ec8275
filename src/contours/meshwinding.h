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

// The volume the faces enclose, each loop of their border (the open base of a scan, a hole
// in it, the border of a crown cut from the jaw) closed by a fan round the mean of its
// corners. Positive when the faces wind outwards. closed, when given, tells whether the mesh
// has no border. Removed faces do not count.
double EnclosedVolume(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                      bool* closed = nullptr);
double EnclosedVolume(const Geometry::GeometryObject& object, bool* closed = nullptr);

// -1 when the mesh winds inwards, else +1. A closed mesh tells it by its volume; so does an
// open one that wraps round the volume its border fans close (a scan without base, with
// holes). A sheet, flat or creased, has no inside and keeps the winding it is stored with.
int Sign(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices);
int Sign(const Geometry::GeometryObject& object);

// Turns every face round (two corners exchanged) and reverses the face and vertex normals.
void Reverse(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices);

} // namespace MeshWinding
} // namespace Contours
} // namespace Mivo
