#include "history/historycommandselection.h"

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
    : HistoryCommand(set), applied(false)
{
    if (selection_)
        selection = selection_->GetHandle();
    if (source)
        state = *source;
    else if (selection_)
        state = selection_->GetState();
}

HistoryCommandSelection::~HistoryCommandSelection() = default;

void HistoryCommandSelection::Swap()
{
    const std::shared_ptr<::Mivo::Geometry::Selection* const> handle = selection.lock();
    if (!handle)
        return;
    ::Mivo::Geometry::Selection* selection = *handle;
    std::swap(selection->radius, state.radius);
    std::swap(selection->active, state.active);
    selection->selected = state.selected;
    selection->deselected = state.deselected;

    ::Mivo::Geometry::Geometry* scene = selection->scene;
    if (scene) {
        // Only objects still in the scene are touched: a listed object may have left it.
        for (GeometryObject* object : scene->GetGeometryObjects()) {
            if (!object)
                continue;
            const auto a = state.selected.find(object);
            if (a != state.selected.end())
                MarkFaces(object, a->second, applied);
            const auto b = state.deselected.find(object);
            if (b != state.deselected.end())
                MarkFaces(object, b->second, !applied);
        }
    }
    applied = !applied;

    selection->Refresh();
}

} // namespace Geometry
} // namespace History
} // namespace Mivo
