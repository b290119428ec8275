#include "studies/notescenepart.h"

#include "geometry/geometry.h"
#include "geometry/scenemousestate.h"
#include "scene/registersceneparts.h"
#include "studies/notescene.h"

namespace Mivo {
namespace Studies {

namespace {
// The tool mode that paints the current region note, and the drag kind of a note's box.
constexpr int kPaintNoteMode = 21;
constexpr int kNoteBoxDrag = 3;
} // namespace

NoteScenePart::~NoteScenePart()
{
    DeleteNotesAndFiles(scene);
    DeleteRusianCardData(scene);
}

bool NoteScenePart::OwnsToolMode(int mode) const
{
    return mode == kPaintNoteMode;
}

bool NoteScenePart::IsToolModeReady(int mode) const
{
    return mode == kPaintNoteMode && scene.notesTabVisible != 0;
}

bool NoteScenePart::AddToolPoint(int mode, const Math::GeometryObjectPoint& point)
{
    return mode == kPaintNoteMode && PaintRegionNote(scene, point);
}

bool NoteScenePart::PickBoxHandle(float x, float y, int width, int height, Geometry::SceneHandleHit* hit)
{
    if (!scene.notesTabVisible)
        return false;
    const int position = FindRegionNoteAt(scene, x, y, width, height);
    if (position < 0)
        return false;
    hit->kind = kNoteBoxDrag;
    hit->index = position;
    hit->axis = 0;
    return true;
}

bool NoteScenePart::DragHandle(const Math::Matrix&, const Math::Point& previous, const Math::Point& current,
                               const Math::Vector&, bool first, bool* repaint)
{
    const Geometry::SceneMouseState& s = scene.mouseState;
    if (s.dragKind != kNoteBoxDrag)
        return false;
    MoveRegionNote(scene, s.dragIndex, previous, current, first);
    *repaint = true;
    return true;
}

const Geometry::ColorRGBA* NoteScenePart::GetMarkedFaceColour(uint8_t id) const
{
    return ShownRegionNoteColour(scene, id);
}

void NoteScenePart::Clear()
{
    DeleteNotesAndFiles(scene);
}

void InstallSceneDragHooks()
{
    // A move of a region note's stroke paints the note's region around the re-picked point.
    // The press that began the stroke opened the note's brush, whose set collects every face
    // the stroke marks and becomes one undo step at the release; the pending set of the point
    // edit therefore stays empty and is dropped then.
    Geometry::SceneDragHooks::addNoteStrokePoint =
        [](Geometry::Geometry& scene, uint8_t, const Math::GeometryObjectPoint& point, History::HistorySet*) {
            return PaintRegionNote(scene, point);
        };
    Geometry::InstallScenePartDragHooks();
}

} // namespace Studies
} // namespace Mivo
