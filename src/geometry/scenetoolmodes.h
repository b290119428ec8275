#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The scene's tool modes that the menus and panels start and leave: the measuring and
// plane-point modes, the set-up, split and surgery modes. The scene holds one
// (Geometry::ToolModes()); the code of its members reaches the rest of the scene through
// Self(). Setting and reading the current mode stay with the scene (SetToolMode, GetToolMode).
class SceneToolModes : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    void ToggleAngleMeasurementMode();
    void ToggleFrontalPlaneMode();
    void ToggleHorizontalPlaneMode();
    void ToggleOverbiteMode();
    void ToggleOverjetMode();
    void StartToolMode24(History::HistorySet* set);
    void StartToolMode27();
    void StartToolMode30();
    void SetToolMode28(History::HistorySet* set);
    void SetToolMode35(History::HistorySet* set);
    void SetToolMode33();
    void SetToothMeasurementMode(int id, History::HistorySet* set);
    // Each toggle is one undo step: the picked point lists are emptied, the drill-guide
    // record reset, and the mode set, or 0 when it was already set.
    void TogglePointToPlaneMode();   // 11
    void TogglePointToPointMode();   // 7
    void ToggleSegmentAreaMode();    // 9
    void ToggleReferencePointMode(); // 25
    void ToggleSagittalPlaneMode();  // 12
    void ToggleSegmentMode();        // 8
    // Tool mode 20 with the pending replacement objects put in place, one undo step.
    void SetSetupToolMode();
    // Leaves point picking: with anything picked or a tool mode set, one undo step that
    // empties every picked list and sets the tool mode 0; nothing otherwise.
    void CancelPointPicking();
    // Tool modes 6 (split object) and 1 (points by view line), each one undo step.
    void SetSplitObjectMode();
    void SetSurgeryMode();
    // Read-outs of the scene's parameters.
    bool IsToolMode32() const;
    bool IsToolMode33() const;
    bool IsToolMode34() const;
};

// The short accessors that read the scene's own data.

inline void SceneToolModes::SetToolMode28(History::HistorySet* set)
{
    Self().SetToolMode(28, set);
}

inline void SceneToolModes::SetToolMode35(History::HistorySet* set)
{
    Self().SetToolMode(35, set);
}

inline void SceneToolModes::SetToolMode33()
{
    Self().SetToolMode(33, nullptr);
}

inline bool SceneToolModes::IsToolMode32() const
{
    return Self().parameters.toolMode == 32;
}

inline bool SceneToolModes::IsToolMode33() const
{
    return Self().parameters.toolMode == 33;
}

inline bool SceneToolModes::IsToolMode34() const
{
    return Self().parameters.toolMode == 34;
}

} // namespace Geometry
} // namespace Mivo
