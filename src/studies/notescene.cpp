// The scene's region and consultation notes with their painted regions, and the study's
// records the scene holds: how each is made, drawn, picked, moved, removed and deleted.
#include "studies/notescene.h"

#include <iterator>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/regionbrush.h"
#include "geometry/regionnotefaces.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenepicking.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "studies/attachedfile.h"
#include "studies/customviewlayout.h"
#include "studies/geometryattachementfile.h"
#include "studies/historycommandconsultationnote.h"
#include "studies/historycommandcustomviewwidget.h"
#include "studies/historycommandregionnote.h"
#include "studies/regionnote.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "utils/colorcycle.h"

namespace Mivo {
namespace Studies {

namespace HM = History::Measurements;
using Geometry::ColorRGBA;
using Geometry::GeometryParameters;

namespace {

// Null when memory runs out. Both callers add the snapshot to their set ahead of their first
// change to the scene's parameters.
History::Geometry::HistoryCommandGeometry* NoteSceneSnapshot(Geometry::Geometry* scene,
                                                             History::HistorySet* set)
{
    return new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr);
}

// The picking lists are emptied and the drill-guide record reset, as every tool change does.
void ResetNotePickingState(GeometryParameters& p)
{
    p.planePoints.clear();
    p.pickedPoints.clear();
    p.viewLinePoints.clear();
    p.toolPoints.clear();
    p.drillGuideSettings = Geometry::DrillGuideSettings();
}

// No free id: the custom layout reads 255 as "no note", while 0 names a note.
constexpr unsigned char kNoFreeNoteId = 255;

// Takes the lowest gap, so the id of a removed note is given out again: with 0, 1 and 3 in use the
// result is 2. An entry with a null note still counts as taken. When 0 to 254 are all in use it
// returns false and leaves id untouched.
bool FindFreeNoteId(const std::map<uint8_t, RegionNote*>& notes, uint8_t* id)
{
    for (unsigned candidate = 0; candidate < 255; ++candidate) {
        if (notes.find(static_cast<uint8_t>(candidate)) == notes.end()) {
            *id = static_cast<uint8_t>(candidate);
            return true;
        }
    }
    return false;
}

// The colour of a note made without one: that of the newest region note (alpha 1), or
// the next of the colour cycle while there is none.
ColorRGBA DefaultRegionNoteColour(const std::map<uint8_t, RegionNote*>& regionNotes)
{
    // The last map entry is the note with the highest id, which need not be the one added last
    // once a gap has been filled.
    if (!regionNotes.empty() && regionNotes.rbegin()->second) {
        const ColorRGBA& last = regionNotes.rbegin()->second->colour;
        return ColorRGBA(last.red, last.green, last.blue, 1.0f);
    }
    std::wstring name;
    const uint32_t packed = Utils::GetNextColor(name);
    // Red sits in the lowest byte and the top byte is ignored: 0xFF8000 gives red 0, green 128/255
    // (about 0.5) and blue 1.
    return ColorRGBA(float(packed & 0xFF) / 255.0f, float((packed >> 8) & 0xFF) / 255.0f,
                     float((packed >> 16) & 0xFF) / 255.0f, 1.0f);
}

// Shared by both kinds of note: notes and current name the collection to change, and Command is
// the undo record type that belongs to it. Note and history set are allocated before the scene is
// touched, so running out of ids or of memory for the set leaves the scene as it was.
template <class Command>
unsigned char AddNoteToMap(Geometry::Geometry* scene, std::map<uint8_t, RegionNote*>& notes, uint8_t& current,
                           const std::wstring& text, int year, int month, int day, bool colourGiven,
                           float red, float green, float blue, float alpha)
{
    uint8_t id = 0;
    if (!FindFreeNoteId(notes, &id))
        return kNoFreeNoteId;
    auto* note = new (std::nothrow) RegionNote(scene);
    if (!note)
        return id;
    auto* set = new (std::nothrow) History::HistorySet;
    if (!set) {
        delete note;
        return kNoFreeNoteId;
    }
    set->Add(NoteSceneSnapshot(scene, set));
    GeometryParameters& p = scene->GetParameters();
    ResetNotePickingState(p);
    p.toolMode = 21;
    // The default comes from the region notes even for a consultation note. It has to be read
    // before the new note enters the map, or a new region note with the highest id would be asked
    // for its own colour.
    note->colour =
        colourGiven ? ColorRGBA(red, green, blue, alpha) : DefaultRegionNoteColour(scene->regionNotes);
    note->text = text;
    note->year = year;
    note->month = month;
    note->day = day;
    note->id = id;
    notes[id] = note;
    current = id;
    // Kind 2 stands for a note that is inside the scene, so the command follows the insertion into
    // the map.
    set->Add(new (std::nothrow) Command(set, 2, scene, note, int(id)));
    History::HistoryManager::Instance().AddSet(set);
    scene->Modified();
    scene->Changed2();
    scene->Changed1();
    return id;
}

// Takes over the command in either case: without a set to hold it, the command is deleted here.
// Callers can therefore pass the result of a failed allocation, or a command built for a null set,
// unchecked.
void AddNoteSceneCommand(History::HistorySet* set, History::HistoryCommand* command)
{
    if (set && command)
        set->Add(command);
    else
        delete command;
}

// Undo record of a custom layout that is not the study's own record (a layout held by a
// panel or a test): the record is exchanged whole.
class LayoutSnapshotCommand : public History::HistoryCommand
{
public:
    // Copies the layout at once, so the command must be built before the layout changes. It also
    // keeps a reference to the layout, which has to outlive the command.
    LayoutSnapshotCommand(History::HistorySet* set, CustomViewLayout& layout)
        : History::HistoryCommand(set), layout(layout), record(layout)
    {
    }
    void BeforeSwap() override {}
    // Exchanging the two serves undo and redo alike: after each call the record holds the state
    // that the next call brings back.
    void Swap() override { std::swap(layout, record); }
    void AfterSwap() override {}
    void Release() override {}

private:
    CustomViewLayout& layout;
    CustomViewLayout record;
};

// The list must own its items. Null items do no harm, and the list is emptied afterwards so that
// no dangling pointers stay in it.
template <class T> void DeleteAllNoteRecords(std::vector<T*>& list)
{
    for (T* item : list)
        delete item;
    list.clear();
    list.shrink_to_fit();
}

template <class K, class T> void DeleteAllNoteRecords(std::map<K, T*>& map)
{
    for (auto& entry : map)
        delete entry.second;
    map.clear();
}

} // namespace

unsigned char AddRegionNote(Geometry::Geometry& scene, const std::wstring& text, int year, int month, int day,
                            bool colourGiven, float red, float green, float blue, float alpha)
{
    return AddNoteToMap<HM::HistoryCommandRegionNote>(&scene, scene.regionNotes, scene.currentRegionNoteId,
                                                      text, year, month, day, colourGiven, red, green, blue,
                                                      alpha);
}

unsigned char AddConsultationNote(Geometry::Geometry& scene, const std::wstring& text, int year, int month,
                                  int day, bool colourGiven, float red, float green, float blue, float alpha)
{
    return AddNoteToMap<HM::HistoryCommandConsultationNote>(&scene, scene.consultationNotes,
                                                            scene.currentConsultationNoteId, text, year,
                                                            month, day, colourGiven, red, green, blue, alpha);
}

// Unlike adding a note, this goes on without an undo step when the history set cannot be
// allocated.
void SelectRegionNoteForPainting(Geometry::Geometry& scene, unsigned char id)
{
    auto* set = new (std::nothrow) History::HistorySet;
    if (set)
        set->Add(NoteSceneSnapshot(&scene, set));
    ResetNotePickingState(scene.parameters);
    scene.parameters.toolMode = 21;
    scene.currentRegionNoteId = id;
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    scene.Modified();
    scene.Changed2();
    scene.Changed1();
}

// Runs once for each point of a stroke. The brush stays in the scene between calls, so the points
// that find it there collect their changes in one history set. The result is true even when no
// face near the point needed a change.
bool PaintRegionNote(Geometry::Geometry& scene, const Math::GeometryObjectPoint& point)
{
    using Geometry::Face;
    using Geometry::GeometryObject;
    using Geometry::Vertex;
    const uint8_t id = scene.currentRegionNoteId;
    const auto found = scene.regionNotes.find(id);
    // ShownRegionNoteColour gives no colour for a hidden note, so painting it would mark faces
    // without showing anything.
    if (found != scene.regionNotes.end() && found->second && !found->second->visible)
        return false;
    GeometryObject* object = scene.GetGeometryObjectOfType(point.typeCode);
    if (!object || !object->GetFaces() || !object->GetVertices())
        return false;
    // A reference to the scene's own pointer, so the brush created below stays in the scene for
    // the next point.
    Geometry::Geometry::RegionBrush*& brush = scene.regionBrush;
    if (!brush) {
        brush = new (std::nothrow) Geometry::Geometry::RegionBrush;
        if (!brush)
            return false;
        brush->set = new (std::nothrow) History::HistorySet;
        scene.Picking().pointDragCode = 8;
    }
    // The lookup inserts a null entry for an object the brush has not touched yet. Each object
    // gets one command per brush, and later points on the same object add their faces to it.
    History::Geometry::HistoryCommandGeometryObject*& command = brush->faces[object];
    if (!command && brush->set) {
        command = new (std::nothrow)
            History::Geometry::HistoryCommandGeometryObject(brush->set, 5, &scene, object, nullptr);
        if (command)
            brush->set->Add(command);
    }
    const float radius = 1.5f;
    Face* faces = object->GetFaces();
    const Vertex* vertices = object->GetVertices();
    const uint32_t vertexCount = object->GetVertexCount();
    const uint32_t faceCount = object->GetFaceCount();
    for (uint32_t i = 0; i < faceCount; ++i) {
        Face& face = faces[i];
        // A face that already carries this note is passed over, so it is not recorded again by
        // later points of the stroke. A face of another note goes on and is taken over.
        if ((face.flags & Geometry::kRegionNoteFaceBit) && face.flags2 == id)
            continue;
        const uint32_t corners[3] = {face.a, face.b, face.c};
        bool near = false;
        // One corner closer than the radius is enough: distances 1.4, 2 and 3 mark the face, while
        // exactly 1.5 does not count. A large face can hold the point and stay unmarked when its
        // corners are all farther away. Corner numbers beyond the vertex array are ignored.
        for (uint32_t corner : corners)
            if (corner < vertexCount && vertices[corner].position.DistanceTo(point.point) < radius)
                near = true;
        if (!near)
            continue;
        // The face is handed to the undo command while its old flags and note id are still in
        // place.
        if (command)
            command->AddFace(static_cast<int>(i));
        // The other flag bits are kept. A face holds a single note id, so it belongs to one region
        // note at a time.
        face.flags = static_cast<uint8_t>(face.flags | Geometry::kRegionNoteFaceBit);
        face.flags2 = id;
    }
    scene.UpdateVertexBuffers(0);
    scene.Changed2();
    return true;
}

// Layout, note and painted faces go into one history set, so a single undo covers them together.
// An unknown id changes nothing.
void RemoveRegionNote(Geometry::Geometry& scene, uint8_t id, Study* owner)
{
    const auto found = scene.regionNotes.find(id);
    if (found == scene.regionNotes.end())
        return;
    RegionNote* note = found->second;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (owner) {
        // The command copies the layout when it is built, so it must come before the cells are
        // cleared; otherwise undo would bring back the cleared cells.
        if (set)
            set->Add(new (std::nothrow) History::Components::HistoryCommandCustomViewWidget(
                set, &owner->customViewLayout, owner));
        // The layout's note cells take the 255 of "no note" where they showed this one.
        owner->customViewLayout.RemoveNoteFromCustomViewLayout(id);
    }
    // Kind 1 holds the note outside the scene and destroys it with the command, which is why the
    // note is only taken out of the map below and not deleted.
    if (set && note)
        set->Add(new (std::nothrow) HM::HistoryCommandRegionNote(set, 1, &scene, note, int(id)));
    scene.regionNotes.erase(found);
    if (!set)
        delete note;

    // The id becomes free for the next new note, and faces still marked with it would then show up
    // as painted with that note.
    Geometry::UnmarkRegionNoteFaces(&scene, scene.objects, id, set);
    History::HistoryManager::Instance().AddSet(set);
    scene.Modified();
    scene.UpdateVertexBuffers(1);
    scene.Changed2();
    scene.Changed1();
}

void RemoveConsultationNote(Geometry::Geometry& scene, uint8_t id, CustomViewLayout& layout)
{
    const auto found = scene.consultationNotes.find(id);
    if (found == scene.consultationNotes.end() || !found->second)
        return;
    RegionNote* note = found->second;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // The study's own record goes through the study, which refreshes the layout on undo.
    Study* owner = scene.GetStudy();
    // Compares addresses, not contents: another layout with equal values still gets its own
    // snapshot command.
    if (owner && &owner->GetHistoryCustomViewRecord() == &layout)
        AddNoteSceneCommand(
            set, new (std::nothrow) History::Components::HistoryCommandCustomViewWidget(set, nullptr, owner));
    else
        AddNoteSceneCommand(set, new (std::nothrow) LayoutSnapshotCommand(set, layout));
    // Cleared only after the command above has copied the layout with the note still in its cells.
    layout.RemoveNoteFromCustomViewLayout(id);
    if (set) {
        AddNoteSceneCommand(set, new (std::nothrow)
                                     HM::HistoryCommandConsultationNote(set, 1, &scene, note, int(id)));
    }
    // The map entry goes either way; what happens to the note itself depends on whether a history
    // set can keep it.
    scene.consultationNotes.erase(found);
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    else
        delete note; // nothing holds it for undo
    scene.Modified();
    scene.UpdateVertexBuffers(1);
    scene.Changed2();
    scene.Changed1();
}

// Only fills the given set; handing it to the history manager is left to the caller. With a null
// set the picture leaves the layout without an undo record.
void RemovePictureFromLayout(Study& owner, int32_t number, History::HistorySet* set)
{
    if (set)
        set->Add(new (std::nothrow) History::Components::HistoryCommandCustomViewWidget(
            set, &owner.customViewLayout, &owner));
    // The layout names its pictures by their study-wide numbers.
    owner.customViewLayout.RemovePictureFromCustomViewLayout(number);
}

void DrawRegionNotes(Geometry::Geometry& scene, int width, int height)
{
    if (!scene.notesTabVisible)
        return;
    // The map runs in ascending id order, so a note with a higher id is drawn after, and so over,
    // one with a lower id.
    for (const auto& entry : scene.regionNotes) {
        if (!entry.second)
            continue;
        scene.Drawing().RecordDraw("RegionNote", entry.second,
                                   {double(entry.first), double(width), double(height)});
        entry.second->Draw(width, height);
    }
}

// Searches from the highest id down, the reverse of the drawing order, so the note drawn last wins
// where boxes overlap. Null entries are counted as well, because MoveRegionNote steps through the
// same map by position: with ids 0, 2 and 5 a hit on note 2 returns 1. A position is good only
// until a note is added or removed.
int FindRegionNoteAt(Geometry::Geometry& scene, float x, float y, int width, int height)
{
    const std::map<uint8_t, RegionNote*>& notes = scene.regionNotes;
    int position = int(notes.size()) - 1;
    for (auto it = notes.rbegin(); it != notes.rend(); ++it, --position)
        if (it->second && it->second->HitTest(x, y, width, height))
            return position;
    return -1;
}

void MoveRegionNote(Geometry::Geometry& scene, int position, const Math::Point& previous,
                    const Math::Point& current, bool undoable)
{
    if (position < 0 || position >= int(scene.regionNotes.size()))
        return;
    auto it = scene.regionNotes.begin();
    std::advance(it, position);
    // Adds the pointer's step to the old position, so the note keeps its offset from the pointer:
    // a note at x 0.5 dragged from 0.20 to 0.25 ends at 0.55. The depth z is unchanged.
    if (RegionNote* note = it->second)
        note->SetPosition(Math::Point(note->position.x + current.x - previous.x,
                                      note->position.y + current.y - previous.y, note->position.z),
                          undoable);
}

// The pointer leads into the note itself, so it must not be kept beyond the note's life.
const ColorRGBA* ShownRegionNoteColour(const Geometry::Geometry& scene, uint8_t id)
{
    const RegionNote* note = scene.GetRegionNote(id);
    return note && note->visible ? &note->colour : nullptr;
}

// Reaches only what the collections still list. A region note taken out by RemoveRegionNote
// belongs to its undo command and goes with that.
void DeleteNotesAndFiles(Geometry::Geometry& scene)
{
    DeleteAllNoteRecords(scene.regionNotes);
    DeleteAllNoteRecords(scene.attachedFiles);
    DeleteAllNoteRecords(scene.noteAttachments);
    // The scene owns its consultation notes as it owns its region notes (the study reader
    // and the notes panel hand them over); deleted, not only unlisted.
    DeleteAllNoteRecords(scene.consultationNotes);
}

void DeleteConsultationNotes(Geometry::Geometry& scene)
{
    DeleteAllNoteRecords(scene.consultationNotes);
}

void DeleteRusianCardData(Geometry::Geometry& scene)
{
    delete scene.rusianCardData;
    // Cleared so that a second call deletes nothing.
    scene.rusianCardData = nullptr;
}

// Deletes at once and records no undo step. Attached files, note attachments and consultation
// notes stay in the scene.
void DropPicturesAndNotes(Geometry::Geometry& scene)
{
    for (Images::InternalImage* picture : scene.internalImages)
        delete picture;
    scene.internalImages.clear();
    DeleteAllNoteRecords(scene.regionNotes);
}

} // namespace Studies
} // namespace Mivo
