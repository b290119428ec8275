#pragma once

// What the scene's own code reads of the study it belongs to and of the study's records it
// holds (region and consultation notes, attached files, the medical card). Declared here and
// defined by the studies' code (studies/studysceneforwards.cpp), which knows those records, so
// that the scene's files need no studies header.

#include <cstdint>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Math {
class Point;
}
namespace Studies {
class Study;
}
namespace Geometry {

class Geometry;
struct ColorRGBA;

// The study's scenes: the active one and its index, their count, one by index and the one
// being loaded (null when there is none).
Geometry* ActiveSceneOf(const Studies::Study& study);
int32_t ActiveSceneIndexOf(const Studies::Study& study);
int SceneCountOf(const Studies::Study& study);
Geometry* SceneOf(const Studies::Study& study, int index);
Geometry* LoadingSceneOf(const Studies::Study& study);

// The picture of study-wide number leaves the custom layout of owner, the layout's undo
// record going into set (when not null).
void RemovePictureFromStudyLayout(Studies::Study& owner, int32_t number, History::HistorySet* set);

// The region notes of scene: the position (in id order) of the topmost one whose box lies
// under (x, y) in a view of width x height, -1 when none; the move of the one at position by
// the pointer's move from previous to current (undoable: recorded first); the colour of the
// faces of note id while the note is shown, null otherwise.
int FindRegionNoteAt(Geometry& scene, float x, float y, int width, int height);
void MoveRegionNote(Geometry& scene, int position, const Math::Point& previous, const Math::Point& current,
                    bool undoable);
const ColorRGBA* ShownRegionNoteColour(const Geometry& scene, uint8_t id);

// The scene lets go of the study's records it owns: the region notes, attached files, note
// attachments and consultation notes; the consultation notes alone; the medical card.
void DeleteNotesAndFiles(Geometry& scene);
void DeleteConsultationNotes(Geometry& scene);
void DeleteRusianCardData(Geometry& scene);

} // namespace Geometry
} // namespace Mivo
