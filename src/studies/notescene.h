#pragma once

// The scene's region and consultation notes and the other records of a study that the scene
// holds (attached files, the medical card): how notes are made, painted, drawn, picked,
// moved and removed, and how the records go with the scene. The panels call these; the scene
// reaches them through the study's records' part (studies/notescenepart.h).

#include <cstdint>
#include <string>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Math {
class Point;
struct GeometryObjectPoint;
} // namespace Math
namespace Geometry {
class Geometry;
struct ColorRGBA;
} // namespace Geometry

namespace Studies {

class CustomViewLayout;
class Study;

// A new region or consultation note with the first free id, made current for tool mode 21
// and recorded as one undo step; its id, 255 when every id is taken.
unsigned char AddRegionNote(Geometry::Geometry& scene, const std::wstring& text, int year, int month, int day,
                            bool colourGiven, float red, float green, float blue, float alpha);
unsigned char AddConsultationNote(Geometry::Geometry& scene, const std::wstring& text, int year, int month,
                                  int day, bool colourGiven, float red, float green, float blue, float alpha);
// Tool mode 21 paints with note id from now on; one undo step.
void SelectRegionNoteForPainting(Geometry::Geometry& scene, unsigned char id);
// Marks the faces near the pick with the current note id; false for a hidden note or no
// object under the point.
bool PaintRegionNote(Geometry::Geometry& scene, const Math::GeometryObjectPoint& point);

// Each removal is one undo step; the layout's cells that showed the note are emptied (those of
// owner's own layout when owner is given).
void RemoveRegionNote(Geometry::Geometry& scene, uint8_t id, Study* owner);
void RemoveConsultationNote(Geometry::Geometry& scene, uint8_t id, CustomViewLayout& layout);
// The picture of study-wide number leaves owner's layout, its undo record going into set.
void RemovePictureFromLayout(Study& owner, int32_t number, History::HistorySet* set);

// Draws the region notes into a view of width x height pixels.
void DrawRegionNotes(Geometry::Geometry& scene, int width, int height);
// The position (in id order) of the topmost region note whose box lies under (x, y), in
// normalised view coordinates of a view of width x height; -1 when none.
int FindRegionNoteAt(Geometry::Geometry& scene, float x, float y, int width, int height);
// Moves the region note at position (in id order) by the pointer's move from previous to
// current (normalised view coordinates); undoable records the move first.
void MoveRegionNote(Geometry::Geometry& scene, int position, const Math::Point& previous,
                    const Math::Point& current, bool undoable);
// The colour of the faces of region note id while the note is shown; null otherwise.
const Geometry::ColorRGBA* ShownRegionNoteColour(const Geometry::Geometry& scene, uint8_t id);

// The scene lets go of its records of the study: the region notes, attached files, note
// attachments and consultation notes; the consultation notes alone; the medical card.
void DeleteNotesAndFiles(Geometry::Geometry& scene);
void DeleteConsultationNotes(Geometry::Geometry& scene);
void DeleteRusianCardData(Geometry::Geometry& scene);
// A model opened without its pictures and region notes: the scene deletes those it read.
void DropPicturesAndNotes(Geometry::Geometry& scene);

} // namespace Studies
} // namespace Mivo
