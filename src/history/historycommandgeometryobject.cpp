/*
 * Undoes and redoes changes to a mesh object: its parameters, or its presence in the scene.
 * BeforeSwap opens an update on the geometry, or on the object itself when there is no geometry,
 * and AfterSwap closes the same one before notifying, so the two must be called in pairs around
 * Swap. For insertion and removal the kind flips with each Swap and so tells where the object is
 * now, which Release relies on when deciding whether to delete it.
 */
#include "history/historycommandgeometryobject.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "geometry/geometryobject.h"
#include "geometry/geometryobjectobserver.h"
#include "geometry/geometryobjectparameters.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace History {
namespace Geometry {

namespace {

// The test is made at compile time, and the branch not taken is discarded, so a scene type that is
// no observer yields null instead of failing to compile.
template <class Scene>::Mivo::Geometry::GeometryObjectObserver* ObjectObserverOf(Scene* scene)
{
    if constexpr (std::is_base_of<::Mivo::Geometry::GeometryObjectObserver, Scene>::value)
        return scene;
    else
        return nullptr;
}

} // namespace

HistoryCommandGeometryObject::HistoryCommandGeometryObject(
    HistorySet* set, int kind_, ::Mivo::Geometry::Geometry* geometry_,
    ::Mivo::Geometry::GeometryObject* object_, const ::Mivo::Geometry::GeometryObjectParameters* source)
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
    if (geometry) {
        geometry->Increment();
        return;
    }
    if (IsObjectStateKind() && object)
        object->Increment();
}

void HistoryCommandGeometryObject::PutIntoScene()
{
    object->AddObserver(ObjectObserverOf(geometry));
    auto& objects = geometry->objects;
    objects.push_back(object);
    // Keeps the list ordered by type, with null entries counted as -1 and therefore first. The
    // stable sort leaves equal types in their order, so the appended object lands behind others of
    // its type: types 0, 2, 2 plus a new 1 become 0, 1, 2, 2.
    std::stable_sort(
        objects.begin(), objects.end(),
        [](const ::Mivo::Geometry::GeometryObject* a, const ::Mivo::Geometry::GeometryObject* b) {
            return (a ? a->GetType() : -1) < (b ? b->GetType() : -1);
        });
}

void HistoryCommandGeometryObject::TakeOutOfScene()
{
    auto& objects = geometry->objects;
    const auto it = std::find(objects.begin(), objects.end(), object);
    if (it != objects.end())
        objects.erase(it);
    object->ClearObservers();
}

void HistoryCommandGeometryObject::Swap()
{
    if (!object)
        return;
    switch (kind) {
    case 0:
        if (parameters)
            std::swap(object->GetParameters(), *parameters);
        break;
    case 1:
    case 6:
        if (geometry) {
            PutIntoScene();
            // Records that the object is now inside, so the next Swap removes it: 1 becomes 2 and
            // then 1 again, 6 becomes 7 and then 6.
            kind = kind == 1 ? 2 : 7;
        }
        break;
    case 2:
    case 7:
        if (geometry) {
            TakeOutOfScene();
            kind = kind == 2 ? 1 : 6;
        }
        break;
    default:
        // The mesh-changing kinds are exchanged by the operations that record them.
        break;
    }
}

void HistoryCommandGeometryObject::AfterSwap()
{
    if (geometry) {
        geometry->Decrement();
        geometry->Changed1();
        geometry->Changed2();
        if (IsObjectStateKind())
            geometry->Changed0();
        return;
    }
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
    // A false result ends the clean-up here and the object stays alive.
    if (!object->Release())
        return;
    // An object in the scene may still name this one as its alternative, and deleting it would
    // leave that pointer dangling.
    if (geometry)
        for (::Mivo::Geometry::GeometryObject* other : geometry->GetGeometryObjects())
            if (other && other->GetAlternativeObject() == object)
                return;
    delete object;
    // Later calls to Swap or Release then stop at their null checks instead of touching the
    // deleted object.
    object = nullptr;
}

} // namespace Geometry
} // namespace History
} // namespace Mivo
