#pragma once

namespace Mivo {
namespace Geometry {
class GeometryObject;
}
namespace Brackets {

class Bracket;

// Seats the attachment on its tooth by the attachment's own bracket record, copied first
// from the tooth's bracket toothRecord when copy is set: the catalogue shape is pushed
// along the tooth-facing normal to its first contact and, unless noTurn, turned to where
// its remaining critical points lie closest to the tooth. store keeps the found points as
// the record's plane points. Nothing without a tooth record or a complete record.
void FitAttachmentOnTooth(const Bracket* toothRecord, Geometry::GeometryObject* tooth,
                          Geometry::GeometryObject* attachment, bool copy, bool store, bool noTurn);

} // namespace Brackets
} // namespace Mivo
