#pragma once

#include <cstdint>
#include <forward_list>
#include <functional>
#include <map>
#include <memory>

#include "geometry/geometryobjectreference.h"

namespace Mivo {
namespace Math {
struct GeometryObjectPoint;
}
namespace History {
class HistorySet;
namespace Geometry {
class HistoryCommandSelection;
}
} // namespace History
namespace Geometry {

class Geometry;
class GeometryObject;

// The faces painted as selected on the meshes of one scene with a circular brush. The
// marks live in the meshes (the selected bit of a face's flags); this keeps the brush,
// the mode and the faces changed since the last undo step.
class Selection
{
public:
    explicit Selection(Geometry* scene);
    virtual ~Selection();

    // Face indices per object, newest first. The keys hold a reference on their object,
    // so neither the selection nor an undo step ever names a freed object.
    using FaceLists = std::map<GeometryObjectReference, std::forward_list<int32_t>, std::less<>>;

    // The part of the selection its undo command copies and restores.
    struct State
    {
        float radius = 1.5f;
        FaceLists selected;
        FaceLists deselected;
        bool active = false;
    };
    State GetState() const;

    // Turns the face-selection mode on (tool mode 31), undoable as one step.
    void BeginSelection();
    // Clears the selection and turns the mode off (tool mode 0), undoable as one step.
    void EndSelection();
    // Selects the faces of the picked object with a corner closer than the radius to the
    // point (the object's own coordinates). False when the mode is off or the point's
    // object is not in the scene; true otherwise, also when nothing new was selected.
    bool SelectAround(const Math::GeometryObjectPoint& point, bool colorOnly);
    // Records the faces changed since the last commit (one brush stroke) as one undo step.
    void CommitSelection();
    // Deselects every face of the scene; undoable into set, or as an undo step of its own
    // when set is null.
    void ClearSelection(History::HistorySet* set);
    // Selects every unselected face and deselects every selected one, undoable.
    void InvertSelection();
    // Changes the brush radius, undoable; a run of changes is one undo step.
    void SetRadius(float value);
    // Empties both face maps and refreshes the views.
    void ResetRecords();

    float GetRadius() const { return radius; }
    bool IsActive() const { return active; }
    Geometry* GetScene() const { return scene; }
    const FaceLists& GetSelectedFaces() const { return selected; }
    const FaceLists& GetDeselectedFaces() const { return deselected; }

    // Shared with the undo steps of this selection; empty once the selection is gone.
    std::weak_ptr<Selection* const> GetHandle() const { return handle; }

    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

protected:
    friend class History::Geometry::HistoryCommandSelection;
    // Rebuilds every vertex buffer and tells the current view and the menus.
    void Refresh();
    // Tells the current view and the menus, without touching the buffers.
    void NotifyViews();
    // A snapshot command of the state as it is now.
    History::Geometry::HistoryCommandSelection* MakeSnapshot(History::HistorySet* set);

    float radius;              // brush radius in millimetres
    FaceLists selected;        // faces selected since the last commit, newest first
    FaceLists deselected;      // faces deselected since the last commit
    bool active;               // the face-selection mode is on
    Geometry* scene;           // owning scene
    int32_t lastRadiusCommand; // id of the command of the last radius change, -1 none

private:
    std::shared_ptr<Selection* const> handle;
};

} // namespace Geometry
} // namespace Mivo
