#include "contours/workface.h"
#include "contours/workvertex.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

// Placeholder until the jaw's working mesh lands: it stays empty.
void Geometry::PrepareJawWorkMesh(int, std::vector<Contours::WorkFace>& faces,
                                  std::vector<Contours::WorkVertex>& vertices) const
{
    faces.clear();
    vertices.clear();
}

} // namespace Geometry
} // namespace Mivo
