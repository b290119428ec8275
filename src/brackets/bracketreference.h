#pragma once

// What the brackets give the scene of a bracket or of an attachment's appliance record: the
// scene's plain copy of it (geometry/appliancerecord.h), and an attachment's record bonded
// from the tooth's bracket.

#include "geometry/appliancerecord.h"

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace Brackets {

class Bracket;

Geometry::BracketReference ReadBracketReference(const Bracket& bracket);

// Bonds the attachment's appliance record like a pad of the attachment library on the
// tooth, taking the tooth's bracket as the template; the attachment's own catalogue choice,
// lingual flag and free-movement option are kept.
void BondAttachmentRecord(Geometry::Geometry& scene, Geometry::GeometryObject* tooth,
                          Geometry::GeometryObject* attachment, const Bracket& toothBracket);

} // namespace Brackets
} // namespace Mivo
