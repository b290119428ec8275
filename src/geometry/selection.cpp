#include "geometry/selection.h"

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historycommandselection.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

Selection::Selection(Geometry* scene) : radius(1.5f), active(false), scene(scene), lastRadiusCommand(-1) {}

Selection::~Selection() = default;

Selection::State Selection::GetState() const
{
    State state;
    state.radius = radius;
    state.selected = selected;
    state.deselected = deselected;
    state.active = active;
    return state;
}

void Selection::Refresh()
{
    if (!scene)
        return;
    scene->UpdateVertexBuffers(1);
    scene->Changed2();
    scene->Changed1();
}

void Selection::ResetRecords()
{
    selected.clear();
    deselected.clear();
    Refresh();
}

void Selection::ClearSelection(History::HistorySet* set)
{
    if (scene) {
        for (GeometryObject* object : scene->GetGeometryObjects()) {
            if (!object || !object->GetFaces())
                continue;
            Face* faces = object->GetFaces();
            const uint32_t count = object->GetFaceCount();
            for (uint32_t i = 0; i < count; ++i) {
                if (faces[i].flags & Face::SelectedFlag) {
                    faces[i].flags = static_cast<uint8_t>(faces[i].flags & ~Face::SelectedFlag);
                    deselected[object].push_front(static_cast<int32_t>(i));
                }
            }
        }
    }
    const State state = GetState();
    auto* command = new History::Geometry::HistoryCommandSelection(set, this, &state);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    ResetRecords();
}

} // namespace Geometry
} // namespace Mivo
