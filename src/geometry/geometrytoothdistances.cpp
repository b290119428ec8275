// The tooth-distance labels of the set-up view: what lies under the pointer, and the values
// behind the view's tooth-distance menu.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepart.h"
#include "geometry/scenepicking.h"
#include "geometry/scenetoothrelations.h"
#include "math/point.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// Device-space distance within which a contact label counts as hit.
constexpr float kLabelPickDistance = 0.02f;

} // namespace

void ScenePicking::PickToothDistanceOrArchPoint(float x, float y, const Math::Matrix& view, int* value,
                                                int* kind)
{
    int32_t found = GeometryObjectTypes::GetNoType();
    int foundKind = 0;
    // The labels are drawn only with the curves, in the set-up or in global scope.
    if (Self().curvesShown && (Self().setupCurvesShown || Self().curvesGlobalScope)) {
        const GeometryParameters::InterproximalContacts& cache = Self().parameters.interproximalContacts;
        if (!cache.contacts.empty()) {
            // The cache's own order decides between overlapping labels.
            std::vector<const std::pair<int32_t, int32_t>*> pairs(cache.contacts.size(), nullptr);
            for (const auto& entry : cache.contactsByPair) {
                if (entry.second >= 0 && static_cast<size_t>(entry.second) < pairs.size())
                    pairs[static_cast<size_t>(entry.second)] = &entry.first;
            }
            const Math::Point pointer(x, y, 0.0f);
            for (size_t i = 0; i < pairs.size() && foundKind == 0; ++i) {
                if (!pairs[i])
                    continue;
                const GeometryObject* first = Self().GetGeometryObjectOfType(pairs[i]->first);
                const GeometryObject* second = Self().GetGeometryObjectOfType(pairs[i]->second);
                if (!first || !second || !first->IsVisible() || !second->IsVisible())
                    continue;
                Math::Point device = cache.contacts[i].point.Transform(view);
                device.z = 0.0f;
                if (device.DistanceTo(pointer) < kLabelPickDistance) {
                    found = pairs[i]->first;
                    foundKind = 1;
                }
            }
        } else {
            found = PickStrippingLabel(Self(), x, y, view);
            if (found != GeometryObjectTypes::GetNoType())
                foundKind = 2;
        }
    }
    if (value)
        *value = found;
    if (kind)
        *kind = foundKind;
}

float ScenePicking::GetToothDistanceValue(int code, int kind, int side) const
{
    return Self().ToothRelations().GetToothArchValue(code, kind, side);
}

} // namespace Geometry
} // namespace Mivo
