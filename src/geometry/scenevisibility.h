#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Showing and hiding the scene's objects together: by type range, all, all but the
// selection, and the visibility each object returns to. The scene holds one
// (Geometry::Visibility()); the code of its members reaches the rest of the scene through
// Self().
class SceneVisibility : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // Every object keeps its visibility as the one to return to.
    void UpdateStoredVisibility();
    // Every ungrouped object visible exactly when its code lies in [from, to] (unsigned).
    void ShowObjectsOfTypeRange(uint32_t from, uint32_t to);
    // show: every object remembers its visibility and all but the selected object are
    // hidden; not show: the remembered visibility comes back.
    void ShowOnlySelectedObject(bool show, bool undoable, History::HistorySet* set);
    void HideAllObjects(bool hide);
    void HideAll();

    // Makes every group and every ungrouped object visible as one undo step (none when
    // nothing changed), then notifies.
    void ShowAllObjects();
};

} // namespace Geometry
} // namespace Mivo
