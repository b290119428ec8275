#include "geometry/historycommandselection.h"

#include <algorithm>
#include <utility>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"

namespace Mivo {
namespace History {
namespace Geometry {

namespace {

using ::Mivo::Geometry::Face;
using ::Mivo::Geometry::GeometryObject;

// Sets or clears the selected bit of the listed faces of one object; indices outside the
// object's faces (the mesh was rebuilt since) are skipped.
void MarkFaces(GeometryObject* object, const std::forward_list<int32_t>& list, bool select)
{
    Face* faces = object->GetFaces();
    if (!faces)
        return;
    const uint32_t count = object->GetFaceCount();
    for (int32_t index : list) {
        if (index < 0 || static_cast<uint32_t>(index) >= count)
            continue;
        uint8_t& flags = faces[index].flags;
        flags = select ? static_cast<uint8_t>(flags | Face::SelectedFlag)
                       : static_cast<uint8_t>(flags & ~Face::SelectedFlag);
    }
}

} // namespace

HistoryCommandSelection::HistoryCommandSelection(HistorySet* set, ::Mivo::Geometry::Selection* selection_,
                                                 const ::Mivo::Geometry::Selection::State* source)
    : HistoryCommand(set), state(std::make_shared<::Mivo::Geometry::Selection::State>()), applied(false)
{
    if (source)
        *state = *source;
    else if (selection_)
        *state = selection_->GetState();
    if (selection_) {
        selection = selection_->GetHandle();
        selection_->RegisterRecord(state);
    }
}

HistoryCommandSelection::~HistoryCommandSelection() = default;

void HistoryCommandSelection::Swap()
{
    const std::shared_ptr<::Mivo::Geometry::Selection* const> handle = selection.lock();
    if (!handle)
        return;
    ::Mivo::Geometry::Selection* live = *handle;
    std::swap(live->radius, state->radius);
    std::swap(live->active, state->active);

    ::Mivo::Geometry::Geometry* scene = live->scene;
    if (scene) {
        // Only objects still in the scene are touched: a listed object may have left it.
        for (GeometryObject* object : scene->GetGeometryObjects()) {
            if (!object)
                continue;
            const auto a = state->selected.find(object);
            if (a != state->selected.end())
                MarkFaces(object, a->second, applied);
            const auto b = state->deselected.find(object);
            if (b != state->deselected.end())
                MarkFaces(object, b->second, !applied);
        }
    }
    applied = !applied;

    // The live lists hold the faces changed since the last step. After an undo or redo
    // there are none: kept, a later clear or invert would take these faces into its own
    // step, and undoing that step would mark faces it never changed.
    live->selected.clear();
    live->deselected.clear();
    live->Refresh();
}

} // namespace Geometry
} // namespace History
} // namespace Mivo
