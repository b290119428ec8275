#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "geometry/appliancerecord.h"
#include "geometry/moveableparameters.h"
#include "geometry/offsetcontrol.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {

class GeometryObject;

// The undoable state of a mesh object; undo snapshots are whole copies of it. The
// appliance record (appliance) comes with ApplianceSlot.
struct GeometryObjectParameters : public MoveableParameters, public ApplianceSlot
{
    GeometryObjectParameters();

    bool spareFlag = true;
    std::wstring name;
    // Control points of a curve object.
    std::vector<Math::Point> curvePoints;
    float curveThickness = 1.5f;
    bool beforeTreatment = true;
    bool afterTreatment = false;
    bool secondSpareFlag = false;
    bool attachment = false;
    bool phantom = false;
    bool attachmentsMerged = false;
    bool cutWithAttachments = false;
    // 0 none; 1..3 the three attachment kinds offered when adding an attachment.
    int32_t attachmentKind = 0;
    // At most three points picked on the mesh.
    std::vector<Math::GeometryObjectPoint> specialPoints;
    std::map<int32_t, OffsetControl> offsetControls;
    // Not owned: the tooth an attachment is glued to, and the attachments of a tooth.
    GeometryObject* attachmentTooth = nullptr;
    std::vector<GeometryObject*> attachments;
};

// Builds the record with its initial values, and destroys it.
void InitGeometryObjectParameters(GeometryObjectParameters& parameters);
void DestroyGeometryObjectParameters(GeometryObjectParameters& parameters);

} // namespace Geometry
} // namespace Mivo
