// A 3D object from the volume, added to the active scene or to the superimposition as
// one undo step.
#include "studies/study.h"

#include <new>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "layers/layercontainer.h"
#include "math/matrix.h"

namespace Mivo {
namespace Studies {

namespace {

// Objects made from the volume take a code of their own, above the study models and
// their appliances, so that they never replace a model of the scene.
int32_t UnusedTypeCode(const Geometry::Geometry& scene)
{
    for (int32_t code = 0x40000;; code += 0x100)
        if (!scene.FindFirstObjectOfType(code))
            return code;
}

// Puts the new object into the scene as one undo step that takes it out again.
void AddObjectFromVolume(Geometry::Geometry* scene, Geometry::GeometryObject* object)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set)
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryObject(set, 2, scene, object, nullptr));
    object->AddObserver(scene);
    scene->AppendGeometryObject(object);
    scene->OrderObjectsByTypeCode();
    History::HistoryManager::Instance().AddSet(set);
    scene->Modified();
}

} // namespace

bool Study::CreateObjectFromVolume(const std::wstring& name, int32_t quality, Utils::Progress* sink)
{
    Geometry::Geometry* scene = GetActiveGeometry();
    // Without a scene no object can be made, and the caller must not take it as made.
    if (!scene)
        return false;
    // The volume lies in the scene's own frame: the object goes in undone by it.
    Math::Matrix placement = scene->GetSceneMatrix();
    placement.Invert();
    layers.SetJobParameters(sink, name);
    Geometry::GeometryObject* object =
        layers.Create3DObject(UnusedTypeCode(*scene), name, placement, quality);
    layers.SetJobParameters(nullptr, name);
    if (!object)
        return false;
    AddObjectFromVolume(scene, object);
    NotifyObjectsChanged();
    NotifyActionsChanged();
    return true;
}

bool Study::AddVolumeObjectToSuperimposition(const std::wstring& name, float value)
{
    if (!currentGeometry)
        return true;
    Geometry::Geometry* scene = currentGeometry.get();
    Math::Matrix placement = scene->GetSceneMatrix();
    placement.Invert();
    // The value is the surface's threshold; the sampling is the panel's middle quality.
    layers.SetMeshThreshold(value >= 0.0f ? double(value) : 0.0);
    Geometry::GeometryObject* object =
        layers.Create3DObject(scene->GetNewGeometryObjectType(), name, placement, 2);
    layers.SetMeshThreshold(-1.0);
    if (!object)
        return false;
    AddObjectFromVolume(scene, object);
    NotifyObjectsChanged();
    NotifyActionsChanged();
    return true;
}

} // namespace Studies
} // namespace Mivo
