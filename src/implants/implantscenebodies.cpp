// Scene operations on the bodies of the scene's implants.
#include "implants/implantscenepart.h"

#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "implants/geometryjobcutobjectbyimplants.h"
#include "geometry/geometryobject.h"
#include "implants/implant.h"

#include <QCoreApplication>

#include <memory>

namespace Mivo {
namespace Implants {

using Geometry::GeometryJobBoolean;
using Geometry::GeometryObject;

namespace {

// A scene object made of the layer's mesh, every vertex placed by matrix; null when the
// layer has no usable mesh or memory runs out.
GeometryObject* CreateObjectFromImplantLayer(Geometry::Geometry& scene, const ImplantLayer& layer,
                                             const Math::Matrix& matrix)
{
    GeometryObject* object = GeometryJobCutObjectByImplants::CreateLayerBody(&scene, layer, matrix);
    if (object) {
        object->CalculateNormals();
        object->UpdateBoundBox();
    }
    return object;
}

} // namespace

void ImplantScenePart::UniteFirstTwoImplants()
{
    using Cut = GeometryJobCutObjectByImplants;
    std::vector<Implant*>& implants = scene.implants;
    if (implants.size() < 2 || !implants[0] || !implants[1])
        return;
    std::unique_ptr<GeometryObject> copies[2];
    for (int i = 0; i < 2; ++i) {
        const ImplantLayer* layer = Cut::GetImplantLayer(implants[size_t(i)], Cut::kSleeveLayer, false);
        if (layer)
            copies[i].reset(
                CreateObjectFromImplantLayer(scene, *layer, Cut::GetImplantMatrix(*implants[size_t(i)])));
        // Both bodies are needed for the union; without one nothing is added.
        if (!copies[i])
            return;
    }

    GeometryJobBoolean job(&scene, 0.01);
    job.SetOperands(copies[0].get(), copies[1].get(), GeometryJobBoolean::Union);
    job.Run(nullptr, QCoreApplication::translate("QLabel", "filling holes...").toStdWString());
    std::unique_ptr<GeometryObject> united(job.TakeResult());

    for (std::unique_ptr<GeometryObject>* added : {&united, &copies[0], &copies[1]}) {
        if (!*added)
            continue;
        GeometryObject* object = added->release();
        object->SetTypeCode(scene.GetNewGeometryObjectType());
        object->AddObserver(&scene);
        scene.AppendGeometryObject(object);
    }
    scene.Changed0();
    scene.NotifyActionsChanged();
}

} // namespace Implants
} // namespace Mivo
