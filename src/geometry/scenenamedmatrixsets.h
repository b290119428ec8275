#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The objects' named matrix sets as the set-up uses them: the initial, final and current
// set, applying a set to the teeth and storing the objects' matrices into one. The scene
// holds one (Geometry::NamedMatrixSets()); the code of its members reaches the rest of the
// scene through Self().
class SceneNamedMatrixSets : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    void SetFinalNamedMatrixIndex(int index, History::HistorySet* set);
    // Teeth only, without record, callback or change of the current set.
    void ApplyNamedMatrixToTeeth(int index);
    void SelectNamedMatrix(int index, History::HistorySet* set);
    void StoreObjectMatrixAsNamed1(GeometryObject* object);
    // Every object's current matrix goes into the current named-matrix set.
    void StoreNamedMatrices();

    // Both positions (0 initial placement .. 1000 the set-up); the end position alone.
    void SetInitialNamedMatrix(int position, bool undoable);
    void SetFinalNamedMatrix(int position, bool undoable);
    // The current named matrix set and the placement-dirty value (set null: own undo step).
    void SetCurrentNamedMatrix(int index, bool undoable, int dirty, History::HistorySet* set);
};

// The short accessors that read the scene's own data.

inline void SceneNamedMatrixSets::StoreNamedMatrices()
{
    Self().StoreCurrentMatrices();
}

} // namespace Geometry
} // namespace Mivo
