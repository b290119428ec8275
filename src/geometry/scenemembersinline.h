/*
 * Gives the scene's base classes their one-step reads and writes of its data, each reached through
 * Self(). Many of the values sit in the scene's parameters, others, such as the mode and the
 * notes, directly on the scene. The setters that assign a field do nothing else: they take no
 * history set and notify nobody, so a caller that needs either must do it itself.
 */
#pragma once

// The bodies of the scene bases' short accessors that read the scene's own data; they need
// the whole scene, so geometry.h includes this file after it. The components' own are at the
// end of their headers.

namespace Mivo {
namespace Geometry {

inline bool SceneArchesMembers::GetSetupOptionFlag() const
{
    return Self().parameters.setupOptionFlag;
}

// Hands out the stored pointer, so even a const scene gives an arch the caller can change.
inline Arches::Arch* SceneArchesMembers::GetSelectedArch() const
{
    return Self().parameters.currentArch;
}

inline bool SceneArchesMembers::AreBracketsShownOnWires() const
{
    return Self().parameters.wirePlacementFlag;
}

// The pending state lives in secondWireFlag, the field SetWireCollisionCheckPending writes.
inline bool SceneArchesMembers::IsWireCollisionCheckPending() const
{
    return Self().parameters.secondWireFlag;
}

inline void SceneArchesMembers::SetWireCollisionCheckPending(bool value)
{
    Self().parameters.secondWireFlag = value;
}

// Separate from GetToolMode, which reads parameters.toolMode; SetMode leaves that one as it was.
inline int SceneSettersMembers::GetMode() const
{
    return Self().mode;
}

// Shares colourMapMode with IsCollisionShown, so at most one of the two holds: with the map on,
// mode 2 gives false here and true there; with it off, both are false whatever the mode.
inline bool SceneQueriesMembers::IsOcclusionShown() const
{
    return Self().parameters.colourMapOn && Self().parameters.colourMapMode == 1;
}

inline bool SceneQueriesMembers::IsCollisionShown() const
{
    return Self().parameters.colourMapOn && Self().parameters.colourMapMode == 2;
}

inline int32_t SceneQueriesMembers::GetToolMode() const
{
    return Self().parameters.toolMode;
}

inline bool SceneQueriesMembers::IsCephalometryTabShown() const
{
    return Self().cephalometryTabVisible != 0;
}

// Either kind of movement is enough.
inline bool SceneQueriesMembers::IsTransformationEnabled() const
{
    return Self().parameters.moveEnabled || Self().parameters.rotateEnabled;
}

inline std::size_t SceneQueriesMembers::GetSuperimpositionModelPointCount() const
{
    return Self().parameters.registrationPoints.size();
}

inline std::size_t SceneQueriesMembers::GetSuperimpositionVolumePointCount() const
{
    return Self().parameters.registrationCounterparts.size();
}

inline void SceneSettersMembers::SetMode(int value)
{
    Self().mode = value;
}

inline void SceneSettersMembers::SetName(const std::wstring& value)
{
    Self().parameters.name = value;
}

inline void SceneSettersMembers::SetNotes(const std::wstring& value)
{
    Self().notes = value;
}

inline bool SceneSettersMembers::IsSoftTissueMovementSimulated() const
{
    return Self().parameters.simulateSoftTissueMovement;
}

inline void SceneSettersMembers::SortByTypeCode()
{
    Self().OrderObjectsByTypeCode();
}

inline void SceneSettersMembers::SetBracketMeasurementPicking(bool value)
{
    Self().bracketToothMeasurementFlag = value ? 1 : 0;
}

// Can only set the mark; it takes no value to clear it.
inline void SceneSettersMembers::SetComparisonSceneFlag()
{
    Self().comparisonScene = 1;
}

inline bool SceneQueriesMembers::GetTiltFlag() const
{
    return Self().parameters.tiltFlag;
}

inline bool SceneQueriesMembers::IsCephalometryTabVisible() const
{
    return Self().cephalometryTabVisible != 0;
}

// More than three points also pass: 2 give false, 3 and 4 give true.
inline bool SceneQueriesMembers::HasThreePlanePoints() const
{
    return Self().parameters.planePoints.size() >= 3;
}

} // namespace Geometry
} // namespace Mivo
