/*
 * Undoes and redoes changes to a scene's own state, with the kind choosing what an exchange does.
 * Values are swapped, not copied, so after each Swap the command holds the other side and the same
 * call serves undo and redo. For kinds 0 to 2, BeforeSwap raises a count on the scene and
 * AfterSwap lowers it again, so the two must accept the same kinds.
 */
#include "geometry/historycommandgeometry.h"

#include <utility>

#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"

namespace Mivo {
namespace History {
namespace Geometry {

HistoryCommandGeometry::HistoryCommandGeometry(HistorySet* set, int kind_,
                                               ::Mivo::Geometry::Geometry* geometry_,
                                               const ::Mivo::Geometry::GeometryParameters* source)
    : HistoryCommand(set), geometry(geometry_), kind(kind_)
{
    // A given record takes precedence over the scene's. Without one, only kind 0 copies the
    // scene's, as Swap reads it for no other kind.
    if (source)
        parameters.reset(new ::Mivo::Geometry::GeometryParameters(*source));
    else if (geometry && kind == 0)
        parameters.reset(new ::Mivo::Geometry::GeometryParameters(geometry->GetParameters()));
    if (geometry) {
        extra.initialNamedMatrix = geometry->initialNamedMatrix;
        extra.finalNamedMatrix = geometry->finalNamedMatrix;
    }
}

HistoryCommandGeometry::HistoryCommandGeometry(HistorySet* set, int kind_,
                                               ::Mivo::Geometry::Geometry* geometry_, const void*,
                                               const Extra* values)
    : HistoryCommand(set), geometry(geometry_), kind(kind_)
{
    // Given values replace the scene's present ones, which lets a caller record a state that has
    // already been left.
    if (values) {
        extra = *values;
    } else if (geometry) {
        extra.initialNamedMatrix = geometry->initialNamedMatrix;
        extra.finalNamedMatrix = geometry->finalNamedMatrix;
    }
}

HistoryCommandGeometry::~HistoryCommandGeometry() = default;

void HistoryCommandGeometry::BeforeSwap()
{
    if (geometry && kind >= 0 && kind <= 2)
        geometry->Increment();
}

void HistoryCommandGeometry::Swap()
{
    if (!geometry)
        return;
    switch (kind) {
    case 0: {
        if (!parameters)
            break;
        std::swap(geometry->parameters, *parameters);
        // After the swap, now is the record just put back and before the one just left. Going from
        // colour map mode 2 back to 1 gives now 1 and before 2, so the occlusion is updated; a
        // return to mode 2 updates the collisions.
        const ::Mivo::Geometry::GeometryParameters& now = geometry->parameters;
        const ::Mivo::Geometry::GeometryParameters& before = *parameters;
        if (now.colourMapOn != before.colourMapOn)
            geometry->UpdateOcclusionNow();
        if (now.colourMapMode != before.colourMapMode) {
            if (now.colourMapMode == 1)
                geometry->UpdateOcclusion();
            else if (now.colourMapMode == 2)
                geometry->UpdateCollisions();
        }
        // The pictures placed in the scene are chosen by index in the record.
        geometry->pictureTexturesDirty[0] = 1;
        geometry->pictureTexturesDirty[1] = 1;
        break;
    }
    case 1:
        // Nothing is exchanged here; the result is worked out anew from the scene.
        geometry->UpdateOcclusion();
        break;
    case 3:
        // The third value is the scene's owning study, which never changes: it is kept
        // in the record but not written back.
        std::swap(geometry->initialNamedMatrix, extra.initialNamedMatrix);
        std::swap(geometry->finalNamedMatrix, extra.finalNamedMatrix);
        break;
    default:
        break;
    }
}

void HistoryCommandGeometry::AfterSwap()
{
    // Kind 3 leaves here: it raised no count and tells no view.
    if (!geometry || kind < 0 || kind > 2)
        return;
    geometry->Decrement();
    if (kind == 0) {
        geometry->Changed1();
        geometry->Changed2();
        geometry->OnImageContentsChanged();
    } else {
        geometry->Changed0();
    }
}

void HistoryCommandGeometry::Release() {}

} // namespace Geometry
} // namespace History
} // namespace Mivo
