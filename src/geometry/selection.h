#pragma once

#include <cstdint>
#include <forward_list>
#include <map>

namespace Mivo {
namespace History {
class HistorySet;
namespace Geometry {
class HistoryCommandSelection;
}
} // namespace History
namespace Geometry {

class Geometry;
class GeometryObject;

// The faces painted as selected on the meshes of one scene.
class Selection
{
public:
    explicit Selection(Geometry* scene);
    virtual ~Selection();

    using FaceLists = std::map<GeometryObject*, std::forward_list<int32_t>>;

    // The part of the selection its undo command copies and restores.
    struct State
    {
        float radius = 1.5f;
        FaceLists selected;
        FaceLists deselected;
        bool active = false;
    };
    State GetState() const;

    // Deselects every face of the scene; undoable into set, or as an undo step of its own
    // when set is null.
    void ClearSelection(History::HistorySet* set);
    // Empties both face maps and refreshes the views.
    void ResetRecords();

    float GetRadius() const { return radius; }
    bool IsActive() const { return active; }
    Geometry* GetScene() const { return scene; }

    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

protected:
    friend class History::Geometry::HistoryCommandSelection;
    // Rebuilds every vertex buffer and tells the current view and the menus.
    void Refresh();

    float radius;              // brush radius in millimetres
    FaceLists selected;        // faces selected since the last commit, newest first
    FaceLists deselected;      // faces deselected since the last commit
    bool active;               // the face-selection mode is on
    Geometry* scene;           // owning scene
    int32_t lastRadiusCommand; // id of the command of the last radius change, -1 none
};

} // namespace Geometry
} // namespace Mivo
