#include "geometry/selection.h"

namespace Mivo {
namespace Geometry {

Selection::Selection(Geometry* scene) : radius(1.5f), active(false), scene(scene), lastRadiusCommand(-1) {}

Selection::~Selection() = default;

} // namespace Geometry
} // namespace Mivo
