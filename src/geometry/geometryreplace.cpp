// Taking over the models of another scene.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenefiles.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <algorithm>

namespace Mivo {
namespace Geometry {

void SceneFiles::ReplaceGeometryObjects(Geometry* other)
{
    if (!other || other == &Self())
        return;
    using History::Geometry::HistoryCommandGeometryObject;
    History::HistorySet* set = new History::HistorySet();
    // The study's own models leave the scene; their commands hold them from now on. The
    // compared models (codes from 0x20000) keep their place.
    for (auto it = Self().objects.begin(); it != Self().objects.end();) {
        GeometryObject* object = *it;
        if (!object || !object->IsOfThisStudy()) {
            ++it;
            continue;
        }
        it = Self().objects.erase(it);
        object->ClearObservers();
        set->Add(new HistoryCommandGeometryObject(set, 1, &Self(), object, nullptr));
    }
    Math::Matrix placement = Self().parameters.sceneMatrix;
    if (!placement.Invert())
        placement = Math::Matrix();
    for (auto it = other->objects.begin(); it != other->objects.end();) {
        GeometryObject* object = *it;
        if (!object || !object->IsOfThisStudy()) {
            ++it;
            continue;
        }
        // The list's reference moves with the object.
        it = other->objects.erase(it);
        object->ClearObservers();
        object->AddObserver(&Self());
        object->SetGeometry(&Self());
        object->SetMatrix(placement);
        Self().objects.push_back(object);
        set->Add(new HistoryCommandGeometryObject(set, 2, &Self(), object, nullptr));
    }
    Self().CheckSelectedItem(set);
    if (set->IsEmpty())
        delete set;
    else
        History::HistoryManager::Instance().AddSet(set);
    std::stable_sort(Self().objects.begin(), Self().objects.end(),
                     [](const GeometryObject* a, const GeometryObject* b) {
                         if (!a || !b)
                             return a != nullptr && b == nullptr;
                         return a->GetType() < b->GetType();
                     });
}

} // namespace Geometry
} // namespace Mivo
