#pragma once
// The study file's measurement chunks: custom planes, the free measurements of every kind
// (and the older forms of three of them), macro programs with their nested measurements,
// the tooth measurements, the symmetry points, the PAR index inputs, guide lines and the
// three tooth-contour maps.

#include <cstdint>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Studies {

class StudyFileReader;
class StudyFileWriter;

namespace MeasurementChunks {

// True for every id the readers below take.
bool IsMeasurementChunk(uint32_t id);

// Reads one chunk of those ids into the scene (null: the chunk is refused without reading
// a byte). length is the declared payload length; no read runs past it or past the file.
// False (with a log text) on a cut-off or damaged chunk; nothing half-read is kept.
bool Read(Geometry::Geometry* scene, StudyFileReader& in, uint32_t id, uint32_t length);

// The planes, free measurements, macro programs, tooth measurements, symmetry points and
// PAR index inputs of the scene, in that order.
bool WritePlanesAndMeasurements(StudyFileWriter& out, const Geometry::Geometry& scene);
// TOOTH_CONTOUR per contour in use (ascending tooth).
bool WriteToothContours(StudyFileWriter& out, const Geometry::Geometry& scene);
// AUX_TOOTH_CONTOUR_1 and AUX_TOOTH_CONTOUR_2 per contour of the two further contour sets.
bool WriteAuxToothContours(StudyFileWriter& out, const Geometry::Geometry& scene);
// GUIDELINE per guide line.
bool WriteGuideLines(StudyFileWriter& out, const Geometry::Geometry& scene);

} // namespace MeasurementChunks
} // namespace Studies
} // namespace Mivo
