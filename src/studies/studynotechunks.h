#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Studies {

class Study;
class StudyFileReader;
class StudyFileWriter;
struct CaseInformation;
struct CustomViewLayout;

// The chunks of a scene's notes, pictures, attached files and texts, of the study's
// custom layout, and the study-wide records read with them (save history, case record).
namespace NoteChunks {

// Writers, each for one step of a scene block; false fails the save.
// REGIONNOTES then CONSULTATIONNOTES, ascending ids (nothing when omitting patient data).
bool WriteNotes(StudyFileWriter& out, const Geometry::Geometry& scene, bool omitPatientData);
// INTERNALIMAGE per picture (not when omitting patient data), then ATTACHEDFILES per file.
bool WritePicturesAndFiles(StudyFileWriter& out, Geometry::Geometry& scene, bool omitPatientData);
bool WriteNotesText(StudyFileWriter& out, const Geometry::Geometry& scene);
bool WriteLabModelName(StudyFileWriter& out, const Geometry::Geometry& scene);
bool WriteCustomViewLayout(StudyFileWriter& out, const CustomViewLayout& layout);
bool WriteAttachmentFiles(StudyFileWriter& out, const Geometry::Geometry& scene);

// Readers of one chunk each; false ends the load.
bool ReadRegionNote(StudyFileReader& in, uint32_t id, Geometry::Geometry* scene);
bool ReadInternalImage(StudyFileReader& in, uint32_t length, uint32_t id, Geometry::Geometry* scene);
bool ReadAttachedFile(StudyFileReader& in, Geometry::Geometry* scene);
bool ReadAttachmentFile(StudyFileReader& in, Geometry::Geometry* scene);
bool ReadCustomViewLayout(StudyFileReader& in, uint32_t id, CustomViewLayout& layout);
bool ReadGeometryPictures(StudyFileReader& in, uint32_t length, Geometry::Geometry* scene);
bool ReadSaveHistory(StudyFileReader& in, uint32_t length, std::vector<std::wstring>& history);
bool ReadCaseInformation(StudyFileReader& in, uint32_t length, CaseInformation*& record);
bool ReadDsdAttachments(StudyFileReader& in, uint32_t length, uint32_t id, Study& study);

// The chunk loop's entry: reads the chunk when it is one of this family's or of the
// volume's (DICOMBITMAP only while the volume is not skipped). -1 not such a chunk,
// 0 failed, 1 read.
int ReadChunk(Study& study, StudyFileReader& in, uint32_t id, uint32_t length);

} // namespace NoteChunks
} // namespace Studies
} // namespace Mivo
