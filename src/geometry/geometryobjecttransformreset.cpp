// Putting an object back where it was read in, and reversing its picked points.
#include "geometry/geometryobject.h"

#include "geometry/geometry.h"

#include <utility>

namespace Mivo {
namespace Geometry {

void GeometryObject::ResetTransformation(History::HistorySet* set)
{
    CreateHistoryCommand(set);
    Math::Matrix m;
    if (owner) {
        m = owner->GetSceneMatrix();
        if (!m.Invert())
            m.SetIdentity();
    }
    parameters.transform = m;
    if (!set) {
        NotifyChange0();
        NotifyChange5();
    }
    NotifyModified();
}

void GeometryObject::Reverse()
{
    // Reversing an object's direction is exchanging its first two special points.
    SwapSpecialPoints();
}

} // namespace Geometry
} // namespace Mivo
