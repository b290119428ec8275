#pragma once
// The study file's arch-curve, set-up and aligner chunks of a scene: the two arch curves,
// the lengths kept from before the set-up, the aligner positions and per-tooth aligner
// matrices, the two tooth-distance tables, the attachment types, the smile-design points
// of the pictures and the three aligner parameters. The readers are members of Study
// (studyappliancechunks.cpp); the writers are here.

#include <cstdint>

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace Studies {

class StudyFileWriter;

namespace ApplianceChunks {

// The object is stored as an attachment: linked to its tooth, or carrying an attachment's
// code (a study saved before its attachments were linked keeps their data).
bool IsStoredAttachment(const Geometry::GeometryObject& object);

bool WriteBeforeSetupLengths(StudyFileWriter& out, const Geometry::Geometry& scene);
// ARCH_CURVE_B (the lower curve), then ARCH_CURVE_A (the upper one).
bool WriteArchCurves(StudyFileWriter& out, const Geometry::Geometry& scene);
bool WriteAlignersMatrices(StudyFileWriter& out, const Geometry::Geometry& scene);
// GEOMETRYOBJECT_ALIGNERS_DISTANCES, then GEOMETRYOBJECT_SETUP_DISTANCES.
bool WriteAlignersDistances(StudyFileWriter& out, const Geometry::Geometry& scene);
bool WriteSetupDistances(StudyFileWriter& out, const Geometry::Geometry& scene);
bool WriteAttachmentTypes(StudyFileWriter& out, const Geometry::Geometry& scene);
bool WriteDsdAdditionalAttachments(StudyFileWriter& out, const Geometry::Geometry& scene);
bool WriteAlignersParameters(StudyFileWriter& out, const Geometry::Geometry& scene);

} // namespace ApplianceChunks
} // namespace Studies
} // namespace Mivo
