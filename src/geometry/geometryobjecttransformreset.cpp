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
    std::vector<Math::GeometryObjectPoint>& points = parameters.specialPoints;
    if (points.size() < 2)
        return;
    CreateHistoryCommand(nullptr);
    std::swap(points[0], points[1]);
    NotifyModified();
    NotifyChange5();
    NotifyChange0();
}

} // namespace Geometry
} // namespace Mivo
