#pragma once
// The study file's cephalometry chunks: per picture of a scene that carries a tracing, the
// analysis (CEPHALOMETRY) and its landmarks, lines, functions, help pictures, soft-tissue
// outlines and help lines; and the scene's diagnosis texts (CEPHALOMETRY_DIAGNOSIS_FIELD).
// Pictures are named by their study-wide number. All of it is patient data.

#include <cstdint>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Studies {

class StudyFileReader;
class StudyFileWriter;

namespace CephalometryChunks {

// True for every id ReadChunk takes.
bool IsCephalometryChunk(uint32_t id);

// Reads one chunk of those ids. current is the position, in the scene's picture list, of
// the picture whose analysis the list chunks fill (the picture of the CEPHALOMETRY chunk
// read last; -1 before the first). False (with a log text) on a cut-off or damaged chunk,
// an unknown picture number, or a list chunk without an analysis.
bool ReadChunk(Geometry::Geometry* scene, StudyFileReader& in, uint32_t id, uint32_t length,
               int32_t& current);

// The tracings of the scene's pictures, in picture order; nothing when omitting patient data.
bool WriteCephalometry(StudyFileWriter& out, const Geometry::Geometry& scene, bool omitPatientData);
// CEPHALOMETRY_DIAGNOSIS_FIELD; nothing when omitting patient data.
bool WriteDiagnosisField(StudyFileWriter& out, const Geometry::Geometry& scene, bool omitPatientData);

} // namespace CephalometryChunks
} // namespace Studies
} // namespace Mivo
