/*
 * Ties the object's count to the life of its references: construction and copying add to it, a
 * move passes it on, and destruction gives it back; null is accepted throughout.
 */
#include "geometry/geometryobjectreference.h"

#include <utility>

#include "geometry/geometryobject.h"

namespace Mivo {
namespace Geometry {

GeometryObjectReference::GeometryObjectReference(GeometryObject* object_) : object(object_)
{
    if (object)
        object->AddRef();
}

GeometryObjectReference::GeometryObjectReference(const GeometryObjectReference& other) : object(other.object)
{
    if (object)
        object->AddRef();
}

GeometryObjectReference::GeometryObjectReference(GeometryObjectReference&& other) noexcept
    : object(other.object)
{
    other.object = nullptr;
}

GeometryObjectReference& GeometryObjectReference::operator=(GeometryObjectReference other) noexcept
{
    // The old object leaves with the by-value parameter, whose destructor releases it;
    // self-assignment ends with the count unchanged.
    std::swap(object, other.object);
    return *this;
}

GeometryObjectReference::~GeometryObjectReference()
{
    // The last holder deletes, as every holder of a counted object does.
    if (object && object->Release())
        delete object;
}

} // namespace Geometry
} // namespace Mivo
