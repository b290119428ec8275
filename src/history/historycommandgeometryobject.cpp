#include "history/historycommandgeometryobject.h"

#include <utility>

#include "geometry/geometryobject.h"
#include "geometry/geometryobjectobserver.h"
#include "geometry/geometryobjectparameters.h"

#if __has_include("geometry/geometry.h")
#include "geometry/geometry.h"
#define VELUNDA_HAS_SCENE 1
#endif

namespace Mivo {
namespace History {
namespace Geometry {

HistoryCommandGeometryObject::HistoryCommandGeometryObject(HistorySet* set, int kind_,
                                                           ::Mivo::Geometry::Geometry* geometry_,
                                                           ::Mivo::Geometry::GeometryObject* object_,
                                                           const ::Mivo::Geometry::GeometryObjectParameters* source)
    : HistoryCommand(set), geometry(geometry_), object(object_), kind(kind_)
{
    // An object removed from the scene is held by the command and notifies nobody.
    if ((kind == 1 || kind == 6) && object)
        object->ClearObservers();
    if (source)
        parameters.reset(new ::Mivo::Geometry::GeometryObjectParameters(*source));
    else if (object)
        parameters.reset(new ::Mivo::Geometry::GeometryObjectParameters(object->GetParameters()));
}

HistoryCommandGeometryObject::~HistoryCommandGeometryObject() = default;

void HistoryCommandGeometryObject::BeforeSwap()
{
#ifdef VELUNDA_HAS_SCENE
    if (geometry) {
        geometry->Increment();
        return;
    }
#endif
    if (IsObjectStateKind() && object)
        object->Increment();
}

void HistoryCommandGeometryObject::Swap()
{
    if (!object)
        return;
    if (kind == 0 && parameters)
        std::swap(object->GetParameters(), *parameters);
}

void HistoryCommandGeometryObject::AfterSwap()
{
#ifdef VELUNDA_HAS_SCENE
    if (geometry) {
        geometry->Decrement();
        ::Mivo::Geometry::GeometryObjectObserver* observer = geometry;
        observer->Changed1();
        observer->Changed2();
        if (IsObjectStateKind())
            observer->Changed0();
        return;
    }
#endif
    if (IsObjectStateKind() && object) {
        object->Decrement();
        object->NotifyChange0();
        object->NotifyChange5();
    }
}

void HistoryCommandGeometryObject::Release()
{
    // Kind 1: the object is outside the scene and held by this command.
    if (kind != 1 || !object)
        return;
    if (!object->Release())
        return;
#ifdef VELUNDA_HAS_SCENE
    if (geometry)
        for (::Mivo::Geometry::GeometryObject* other : geometry->GetGeometryObjects())
            if (other && other->GetAlternativeObject() == object)
                return;
#endif
    delete object;
    object = nullptr;
}

} // namespace Geometry
} // namespace History
} // namespace Mivo
