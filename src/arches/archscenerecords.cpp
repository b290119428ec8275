// The arches' records of a scene: the aligner data and the Fiorelli arch that the scene
// holds from its start, the arch wires and arch curves that the arches' part makes with the
// scene and deletes with it, and the values of them that the scene's own code reads.
#include "arches/archscenerecords.h"

#include <memory>

#include "arches/alignersdata.h"
#include "arches/archcurve.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "arches/fiorelliarch.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"

namespace Mivo {
namespace Arches {

// ---------------------------------------------------------------- the part's records

ArchScenePart::ArchScenePart(Geometry::Geometry& scene) : Geometry::ScenePart(scene), ArchItems(scene)
{
    // unique_ptr guards keep a failed construction from leaking what was built so far.
    std::unique_ptr<ArchMaxilla> maxilla(new ArchMaxilla(&scene));
    std::unique_ptr<ArchMandible> mandible(new ArchMandible(&scene));
    std::unique_ptr<ArchCurve> upperCurve(new ArchCurve(&scene, 8, 0));
    std::unique_ptr<ArchCurve> lowerCurve(new ArchCurve(&scene, 16, 24));
    scene.archMaxilla = maxilla.release();
    scene.archMandible = mandible.release();
    scene.parameters.currentArch = scene.archMandible;
    scene.upperArchRecord = upperCurve.release();
    scene.lowerArchRecord = lowerCurve.release();
}

ArchScenePart::~ArchScenePart()
{
    delete scene.archMaxilla;
    scene.archMaxilla = nullptr;
    delete scene.archMandible;
    scene.archMandible = nullptr;
    scene.parameters.currentArch = nullptr;
    delete scene.upperArchRecord;
    scene.upperArchRecord = nullptr;
    delete scene.lowerArchRecord;
    scene.lowerArchRecord = nullptr;
}

// ---------------------------------------------------------------- values the scene reads

int32_t FindStrippingToothAt(const Geometry::Geometry& scene, float x, float y, const Math::Matrix& view)
{
    int32_t found = Geometry::GeometryObjectTypes::GetNoType();
    if (Arches::PartOf(scene).fiorelliArch.IsValid())
        return Arches::PartOf(scene).fiorelliArch.FindToothAtScreenPoint(x, y, view);
    for (const ArchCurve* arch : {scene.upperArchRecord, scene.lowerArchRecord}) {
        if (arch && found == Geometry::GeometryObjectTypes::GetNoType())
            found = arch->FindToothAtScreenPoint(x, y, view);
    }
    return found;
}

float GetArchStripping(const Geometry::Geometry& scene, int code, int side)
{
    if (Arches::PartOf(scene).fiorelliArch.IsValid())
        return Arches::PartOf(scene).fiorelliArch.GetStripping(code, side);
    const ArchCurve* record =
        Geometry::GeometryObjectTypes::IsUpperJawObject(code) ? scene.upperArchRecord : scene.lowerArchRecord;
    return record ? record->GetStripping(code, side) : 0.0f;
}

Math::Matrix GetWirePlacement(const Geometry::Geometry& scene, bool lower)
{
    const Arch* wire = lower ? static_cast<const Arch*>(scene.GetArchMandible())
                             : static_cast<const Arch*>(scene.GetArchMaxilla());
    return wire ? wire->GetPlacementMatrix() : Math::Matrix();
}

std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*>
GetAlignerStepDistances(const Geometry::Geometry& scene)
{
    std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*> steps;
    steps.reserve(Arches::PartOf(scene).alignersData.alignerDistances.size());
    for (const ToothDistanceRow& row : Arches::PartOf(scene).alignersData.alignerDistances)
        steps.push_back(&row.distances);
    return steps;
}

} // namespace Arches
} // namespace Mivo
