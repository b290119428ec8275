#pragma once
// The study file's implant chunks (IMPLANT in its nine versions, the newest written) and
// the jaw-motion recording of a scene (ZEBRIS_DATA).

#include <cstdint>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Studies {

class StudyFileReader;
class StudyFileWriter;

namespace ImplantChunks {

// IMPLANT in any of its versions: builds the implant and appends it to the scene (a
// visible one becomes the selected implant). False (with a log text) on a cut-off or
// damaged chunk; the implant is then not added.
bool ReadImplant(Geometry::Geometry* scene, StudyFileReader& in, uint32_t id, uint32_t length);
// ZEBRIS_DATA: the scene's recording is replaced by the one read and its record and frame
// indices start again at 0.
bool ReadZebrisData(Geometry::Geometry* scene, StudyFileReader& in, uint32_t length);

// IMPLANT per implant of the scene; false when a mesh cannot be compressed.
bool WriteImplants(StudyFileWriter& out, const Geometry::Geometry& scene);
// ZEBRIS_DATA when the scene holds a recording.
bool WriteZebrisData(StudyFileWriter& out, const Geometry::Geometry& scene);

} // namespace ImplantChunks
} // namespace Studies
} // namespace Mivo
