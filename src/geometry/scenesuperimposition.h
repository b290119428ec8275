#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The superimposition of models on other models or on a volume by picked point pairs. The
// scene holds one (Geometry::Superimposition()); the code of its members reaches the rest of
// the scene through Self().
class SceneSuperimposition : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // --- Superimposition pairs (geometrysuperimpose.cpp) ---
    // Collectors of the picked pairs, each an undo step of its own: a mesh pick (in a
    // comparison scene it goes to the list of its study's models) and a target point in
    // scene coordinates. False when the pick is refused (single mode, object gone).
    bool AddSuperimpositionPoint(const Math::GeometryObjectPoint& point);
    bool AddSuperimpositionTargetPoint(const Math::Point& point);
    // Checks of the newest pair after a pick ends: the first after a model pick (or, in a
    // comparison scene, after whichever list grew), the second after a target pick.
    bool CheckSuperimpositionPoints();
    bool CheckSuperimpositionPointsSecond();
    // Warns ("Suspicious points") when the distance of the last two points of the list that
    // grew differs by more than 5 mm from that of their partners.
    void UpdateSuperimposition(bool modelListGrew);
    // Moves the chosen models by the transform of the pairs and empties both lists; undoable.
    void Superimpose();
    void ClearSuperimpositionPoints();
    void RemoveLastSuperimpositionModelPoint();
    void RemoveLastSuperimpositionVolumePoint();
    // Single mode: only the part that carries the first model point moves; undoable.
    void SetSuperimpositionSingleMode(bool value);
    bool IsSuperimpositionSingleMode() const;
    // Shows the information box of the checks; the main window sets it, tests answer it.
    static std::function<void(const QString& title, const QString& text)> superimpositionMessageSink;
    bool lastSuperimpositionPickWasModel = false;
    // --- end of superimposition pairs ---
};

// The short accessors that read the scene's own data.

inline bool SceneSuperimposition::IsSuperimpositionSingleMode() const
{
    return Self().parameters.registrationFlag;
}

} // namespace Geometry
} // namespace Mivo
