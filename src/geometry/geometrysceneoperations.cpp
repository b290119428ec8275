// Scene operations used when the study builds scenes of its own (compared jaws, the
// set-up copy): adding an empty object and ordering the object list.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"

#include <algorithm>
#include <new>

namespace Mivo {
namespace Geometry {

GeometryObject* SceneSettersMembers::AddGeometryObject(int32_t typeCode, const std::wstring& name)
{
    GeometryObject* object = new (std::nothrow) GeometryObject(&Self(), false);
    if (!object)
        return nullptr;
    object->SetTypeCode(typeCode);
    object->GetParameters().name = name;
    object->AddObserver(&Self());
    Self().AppendGeometryObject(object);
    return object;
}

void SceneSettersMembers::OrderObjectsByTypeCode()
{
    std::stable_sort(Self().objects.begin(), Self().objects.end(),
                     [](const GeometryObject* a, const GeometryObject* b) {
                         if (!a || !b)
                             return a != nullptr && b == nullptr;
                         return a->GetType() < b->GetType();
                     });
}

} // namespace Geometry
} // namespace Mivo
