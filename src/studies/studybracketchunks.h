#pragma once
// The study file's appliance chunks: bonded brackets (five versions of LAB_BRACKET, the
// newest written), the two extra values of a bonded bracket (LAB_BRACKET_VALUES), the
// settings of a motion appliance (MOTION) and those of the appliances attachments carry
// (ATTACHMENT_BRACKETS, three versions). All share one stored block of appliance settings.

#include <cstdint>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Studies {

class StudyFileReader;
class StudyFileWriter;

namespace BracketChunks {

// id is one of the five LAB_BRACKET ids. Adds a bracket for the chunk's tooth unless the
// scene has one, and the motion appliance of a first molar unless it has one. False (with
// a log text) when the chunk is cut off.
bool ReadLabBracket(Geometry::Geometry& scene, StudyFileReader& in, uint32_t id);
// Restores the two values into the scene's bracket of the tooth (nothing without one).
bool ReadLabBracketValues(Geometry::Geometry& scene, StudyFileReader& in);
// Fills the settings of the scene's motion appliance of the chunk's tooth; false when the
// scene has none for that tooth or the chunk is cut off.
bool ReadMotion(Geometry::Geometry& scene, StudyFileReader& in);

// LAB_BRACKET and LAB_BRACKET_VALUES for every bracket of the scene, by ascending tooth.
bool WriteLabBrackets(StudyFileWriter& out, const Geometry::Geometry& scene);
// MOTION for every motion appliance of the scene, by ascending tooth.
bool WriteMotions(StudyFileWriter& out, const Geometry::Geometry& scene);

// The attachment-settings chunk (ids 0x2502, 0x2510, 0x2511): the settings of the
// appliance each listed attachment carries. length is the declared payload length.
bool ReadAttachmentSettings(Geometry::Geometry& scene, StudyFileReader& in, uint32_t length, uint32_t id);
// ATTACHMENT_BRACKETS: every attachment of a kind other than 0, in object order.
bool WriteAttachmentBrackets(StudyFileWriter& out, const Geometry::Geometry& scene);

} // namespace BracketChunks
} // namespace Studies
} // namespace Mivo
