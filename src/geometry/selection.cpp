/*
 * Marks and unmarks mesh faces under a round brush and turns the changes into undo steps. The mark
 * is a flag bit on each face. The lists of selected and deselected face indices hold just what
 * changed since the last step, not the whole selection. A brush stroke fills them through
 * SelectAround and CommitSelection records them, while clearing and inverting fill and record them
 * in one go. A snapshot copies the lists, the radius and the active flag, so it has to be taken
 * before ResetRecords empties the lists. BeginSelection must come first, because SelectAround
 * refuses to work while the selection is inactive.
 */
#include "geometry/selection.h"

#include <algorithm>
#include <new>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandselection.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"

namespace Mivo {
namespace Geometry {

namespace {

// BeginSelection writes this to the scene's toolMode; EndSelection writes 0, not the mode that was
// set before.
constexpr int32_t FaceSelectionToolMode = 31;

// Squared distance; the brush compares squares so that no root is taken per corner.
float DistanceSquared(const Math::Point& a, const Math::Point& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The list of an object in a face map, made on first use.
std::forward_list<int32_t>& ListOf(Selection::FaceLists& lists, GeometryObject* object)
{
    auto found = lists.find(object);
    if (found == lists.end())
        found = lists.emplace(GeometryObjectReference(object), std::forward_list<int32_t>()).first;
    return found->second;
}

} // namespace

Selection::Selection(Geometry* scene_)
    : radius(1.5f), active(false), scene(scene_), lastRadiusCommand(-1),
      handle(std::make_shared<Selection* const>(this))
{
}

Selection::~Selection()
{
    // The undo steps that still name this selection see it gone from here on, and let go
    // of the objects they hold.
    handle.reset();
    // Weak pointers keep no step alive: one that the history has already dropped fails to lock and
    // is skipped.
    for (const std::weak_ptr<State>& weak : records) {
        if (const std::shared_ptr<State> record = weak.lock()) {
            record->selected.clear();
            record->deselected.clear();
        }
    }
    selected.clear();
    deselected.clear();
}

// Sweeps only when the next push would have to reallocate. With 64 entries filling a capacity of
// 64 and 20 of them expired, 44 stay and the new one fits into the storage already there.
void Selection::RegisterRecord(const std::shared_ptr<State>& record)
{
    // Steps dropped by the history leave expired entries; they go when the list doubles.
    if (records.size() >= 64 && records.size() == records.capacity()) {
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [](const std::weak_ptr<State>& weak) { return weak.expired(); }),
                      records.end());
    }
    records.push_back(record);
}

Selection::State Selection::GetState() const
{
    State state;
    state.radius = radius;
    state.selected = selected;
    state.deselected = deselected;
    state.active = active;
    return state;
}

// The state lives only for this call, so the command must not keep the pointer to it. The caller
// has to pass the returned command on to a set or to the history.
History::Geometry::HistoryCommandSelection* Selection::MakeSnapshot(History::HistorySet* set)
{
    const State state = GetState();
    return new History::Geometry::HistoryCommandSelection(set, this, &state);
}

void Selection::NotifyViews()
{
    if (!scene)
        return;
    scene->Changed2();
    scene->Changed1();
}

void Selection::Refresh()
{
    if (!scene)
        return;
    scene->UpdateVertexBuffers(1);
    NotifyViews();
}

// Empties the change lists only; the flags on the faces stay as they are.
void Selection::ResetRecords()
{
    selected.clear();
    deselected.clear();
    Refresh();
}

void Selection::BeginSelection()
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    auto* set = new (std::nothrow) History::HistorySet();
    if (set) {
        // Taken before active changes, so that the step holds the value from before the mode
        // began.
        set->Add(MakeSnapshot(set));
        active = true;
        // The scene's record still holds the tool mode from before.
        if (scene)
            set->Add(new History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
        history.AddSet(set);
    } else {
        history.AddCommand(MakeSnapshot(nullptr));
        active = true;
    }
    if (scene)
        scene->GetParameters().toolMode = FaceSelectionToolMode;
    NotifyViews();
}

void Selection::EndSelection()
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    auto* set = new (std::nothrow) History::HistorySet();
    if (set) {
        // Runs while active is still true, so the snapshot inside it records the running mode. The
        // command goes into the same set as the scene's record below, which makes leaving the mode
        // one undo step.
        ClearSelection(set);
        active = false;
        if (scene)
            set->Add(new History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
        history.AddSet(set);
    } else {
        ClearSelection(nullptr);
        active = false;
    }
    if (scene)
        scene->GetParameters().toolMode = 0;
    ResetRecords();
}

// Adds one dab of the brush to the current stroke without recording a step. False means that the
// object is gone or the selection inactive; true does not mean that a face was marked.
bool Selection::SelectAround(const Math::GeometryObjectPoint& point, bool colorOnly)
{
    GeometryObject* object = scene ? scene->GetGeometryObjectOfType(point.typeCode) : nullptr;
    if (!object || !active)
        return false;
    Face* faces = object->GetFaces();
    const Vertex* vertices = object->GetVertices();
    const uint32_t faceCount = object->GetFaceCount();
    const uint32_t vertexCount = object->GetVertexCount();
    if (!faces || !vertices)
        return true;

    // A face is taken when at least one corner lies strictly inside the radius. With radius 1.5
    // the limit is 2.25, so a corner exactly 1.5 away does not count. The index test comes first
    // to keep a corner index beyond the vertex array from being read.
    const float limit = radius * radius;
    const Math::Point& centre = point.point;
    auto near = [&](uint32_t v) {
        return v < vertexCount && DistanceSquared(centre, vertices[v].position) < limit;
    };
    std::forward_list<int32_t>* list = nullptr;
    bool changed = false;
    for (uint32_t i = 0; i < faceCount; ++i) {
        Face& face = faces[i];
        // Skipping marked faces keeps overlapping dabs from listing a face twice and leaves faces
        // of earlier strokes out of this step.
        if (face.flags & Face::SelectedFlag)
            continue;
        if (!near(face.a) && !near(face.b) && !near(face.c))
            continue;
        face.flags = static_cast<uint8_t>(face.flags | Face::SelectedFlag);
        if (!list)
            list = &ListOf(selected, object);
        list->push_front(static_cast<int32_t>(i));
        changed = true;
    }
    if (changed)
        scene->UpdateVertexBuffers(colorOnly ? 0 : 1);
    return true;
}

void Selection::CommitSelection()
{
    History::HistoryManager::Instance().AddCommand(MakeSnapshot(nullptr));
    ResetRecords();
}

// With a set, the command is only added to it and the caller still has to give the set to the
// history; with null it becomes a step of its own. A step is recorded even when no face was
// marked.
void Selection::ClearSelection(History::HistorySet* set)
{
    if (scene) {
        for (GeometryObject* object : scene->GetGeometryObjects()) {
            if (!object || !object->GetFaces())
                continue;
            Face* faces = object->GetFaces();
            const uint32_t count = object->GetFaceCount();
            std::forward_list<int32_t>* list = nullptr;
            for (uint32_t i = 0; i < count; ++i) {
                if (faces[i].flags & Face::SelectedFlag) {
                    faces[i].flags = static_cast<uint8_t>(faces[i].flags & ~Face::SelectedFlag);
                    // The list is made at the first changed face, so untouched objects get no
                    // entry in the snapshot.
                    if (!list)
                        list = &ListOf(deselected, object);
                    list->push_front(static_cast<int32_t>(i));
                }
            }
        }
    }
    History::Geometry::HistoryCommandSelection* command = MakeSnapshot(set);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    ResetRecords();
}

// Every face changes sides and is listed by its new state. Of five faces with 1 and 3 marked,
// deselected becomes 3, 1 and selected 4, 2, 0, since each index is pushed to the front.
void Selection::InvertSelection()
{
    if (scene) {
        for (GeometryObject* object : scene->GetGeometryObjects()) {
            if (!object || !object->GetFaces())
                continue;
            Face* faces = object->GetFaces();
            const uint32_t count = object->GetFaceCount();
            std::forward_list<int32_t>* on = nullptr;
            std::forward_list<int32_t>* off = nullptr;
            for (uint32_t i = 0; i < count; ++i) {
                uint8_t& flags = faces[i].flags;
                if (flags & Face::SelectedFlag) {
                    flags = static_cast<uint8_t>(flags & ~Face::SelectedFlag);
                    if (!off)
                        off = &ListOf(deselected, object);
                    off->push_front(static_cast<int32_t>(i));
                } else {
                    flags = static_cast<uint8_t>(flags | Face::SelectedFlag);
                    if (!on)
                        on = &ListOf(selected, object);
                    on->push_front(static_cast<int32_t>(i));
                }
            }
        }
    }
    History::HistoryManager::Instance().AddCommand(MakeSnapshot(nullptr));
    ResetRecords();
}

void Selection::SetRadius(float value)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    // Within a run of changes the first step already holds the radius from before the run.
    if (!history.TopUndoSetContains(lastRadiusCommand)) {
        history.AddCommand(MakeSnapshot(nullptr));
        // The id can be read only once the command is on top of the history. Going from 1.5 to 2
        // and then 2.5 in one run leaves a single step, which holds 1.5.
        lastRadiusCommand = static_cast<int32_t>(history.GetTopUndoCommandId());
    }
    radius = value;
}

} // namespace Geometry
} // namespace Mivo
