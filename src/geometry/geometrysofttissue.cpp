// The gingiva follows the teeth: every bracketed tooth's displacement since its initial
// placement is spread onto the gum vertices within the tooth's radius of influence.
#include "applicationsettings/applicationsettings.h"
#include "geometry/appliancerecord.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/offsetcontrol.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <map>

namespace Mivo {
namespace Geometry {

namespace {

// A gum never follows a tooth further than this (millimetres).
constexpr float kLargestMovement = 7.5f;

// The gum mesh codes of each jaw: the jaw without its teeth first, else the jaw model.
constexpr int32_t kUpperGums[] = {0x0700, 0x0000};
constexpr int32_t kLowerGums[] = {0x10700, 0x10000};

GeometryObject* FindGum(const Geometry& scene, const int32_t (&codes)[2])
{
    for (const int32_t code : codes) {
        if (GeometryObject* gum = scene.GetGeometryObjectOfType(code))
            return gum;
    }
    return nullptr;
}

using ControlMap = std::map<int32_t, OffsetControl>;

void MoveGum(GeometryObject* gum, const ControlMap& centres, const ControlMap& movements,
             History::HistorySet* set, bool record)
{
    if (!gum)
        return;
    // The weights are built once per gum; a changed tooth geometry drops them first.
    gum->PrepareVertexOffsetWeights(centres);
    gum->SetVertexOffsets(movements, set, record);
    // The drawn positions carry the offsets, so the whole buffer is filled again.
    gum->buffersOutOfDate = true;
}

} // namespace

void ScenePlacement::ClearSoftTissueWeights()
{
    // Only the gum that moves with the teeth carries weights: per jaw the jaw without its
    // teeth, else the jaw model.
    for (const auto* codes : {&kLowerGums, &kUpperGums}) {
        if (GeometryObject* gum = FindGum(Self(), *codes))
            gum->ClearSoftTissueWeights();
    }
}

void ScenePlacement::CalculateSoftTissueMovement(bool upper, bool lower, History::HistorySet* set,
                                                 bool record)
{
    if (!Self().parameters.simulateSoftTissueMovement)
        return;

    ControlMap upperMovements, lowerMovements, upperCentres, lowerCentres;
    const float multiplier = ApplicationSettings::ApplicationSettings::Instance().GetSoftTissueMovementMultiplier();
    const Math::Matrix jawModel = GetJawModelMatrix();
    // Lower teeth are measured against the lower jaw as a whole, so that moving the jaw
    // (articulator, jaw placement) moves no gum relative to it.
    const GeometryObject* lowerJaw = nullptr;
    for (const GeometryObject* object : Self().objects) {
        if (object &&
            (GeometryObjectTypes::IsMandibleBase(object->GetType()) || GeometryObjectTypes::IsMandible(object->GetType()))) {
            lowerJaw = object;
            break;
        }
    }
    const Math::Matrix lowerJawMatrix =
        lowerJaw ? Self().Picking().GetGeometryObjectMatrix(lowerJaw->GetType()) : Math::Matrix();

    for (const GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        const int32_t code = object->GetType();
        if (!GeometryObjectTypes::IsToothOrAttachment(code))
            continue;
        const Brackets::Bracket* bracket = Self().GetBracketOfType(code);
        if (!bracket)
            continue;
        // With direct transforms the placement records are bypassed: the tooth counts where
        // its own transform puts it in the scene.
        Math::Matrix toothMatrix;
        if (Self().directTransforms) {
            toothMatrix = Self().GetSceneMatrix();
            toothMatrix.Multiply(object->GetCurrentMatrix());
        } else {
            toothMatrix = Self().Picking().GetGeometryObjectMatrix(code);
        }
        OffsetControl centre;
        const BracketReference points = GetBracketReference(*bracket);
        centre.value = points.toothPoints[0].DistanceTo(points.toothPoints[1]) * multiplier;
        centre.point = (points.toothPoints[2] + points.toothPoints[3]) * 0.5f;
        Math::Point reference = centre.point;
        const bool lowerTooth = GeometryObjectTypes::IsLowerJawObject(code);
        if (lowerTooth) {
            centre.point = centre.point.Transform(jawModel);
            if (lowerJaw)
                reference = reference.Transform(jawModel).Transform(lowerJawMatrix);
        }
        OffsetControl movement;
        movement.point = centre.point.Transform(toothMatrix) - reference;
        const float length = movement.point.Length();
        if (length > kLargestMovement)
            movement.point *= kLargestMovement / length;
        const bool upperTooth = GeometryObjectTypes::IsUpperJawObject(code);
        (upperTooth ? upperMovements : lowerMovements)[code] = movement;
        (upperTooth ? upperCentres : lowerCentres)[code] = centre;
    }

    if (lower)
        MoveGum(FindGum(Self(), kLowerGums), lowerCentres, lowerMovements, set, record);
    if (upper)
        MoveGum(FindGum(Self(), kUpperGums), upperCentres, upperMovements, set, record);
}

} // namespace Geometry
} // namespace Mivo
