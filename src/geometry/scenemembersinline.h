#pragma once

// The bodies of the scene members' short accessors that read the scene's own data; they need
// the whole scene, so geometry.h includes this file after it.

namespace Mivo {
namespace Geometry {

inline bool SceneArchesMembers::GetSetupOptionFlag() const
{
    return Self().parameters.setupOptionFlag;
}

inline Arches::Arch* SceneArchesMembers::GetSelectedArch() const
{
    return Self().parameters.currentArch;
}

inline bool SceneArchesMembers::AreBracketsShownOnWires() const
{
    return Self().parameters.wirePlacementFlag;
}

inline bool SceneArchesMembers::IsWireCollisionCheckPending() const
{
    return Self().parameters.secondWireFlag;
}

inline void SceneArchesMembers::SetWireCollisionCheckPending(bool value)
{
    Self().parameters.secondWireFlag = value;
}

inline int SceneSettersMembers::GetMode() const
{
    return Self().mode;
}

inline bool ScenePanels::IsIPATabShown() const
{
    return Self().ipaTabVisible != 0;
}

inline int32_t SceneSegmentation::GetSetupPictureIndex() const
{
    return Self().parameters.secondPictureIndex;
}

inline float SceneSegmentation::GetSetupPictureScale() const
{
    return Self().parameters.pictureScale1;
}

inline void SceneSegmentation::SetSetupPictureScale(float value)
{
    Self().parameters.pictureScale1 = value;
}

inline int32_t SceneSegmentation::GetSetupPictureTransparency() const
{
    return Self().parameters.pictureCount;
}

inline void SceneSegmentation::SetSetupPictureTransparency(int32_t value)
{
    Self().parameters.pictureCount = value;
}

inline bool SceneSegmentation::IsSetupPictureReloadPending() const
{
    return Self().Drawing().subDrawState.setupPictureChanged != 0;
}

inline bool SceneSegmentation::GetMovementRestriction() const
{
    return Self().movementRestriction != 0;
}

inline bool SceneSegmentation::GetToothPositionFromFlag() const
{
    return Self().parameters.toothPositionFrom;
}

inline bool SceneSegmentation::IsArchesTabShown() const
{
    return Self().archesTabVisible != 0;
}

inline int32_t SceneArticulator::GetFrontalPictureIndex() const
{
    return Self().parameters.secondPictureIndex;
}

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

inline bool ScenePicking::IsToolMode1() const
{
    return Self().parameters.toolMode == 1;
}

inline bool ScenePicking::IsSegmentationFinished() const
{
    return Self().parameters.segmentationStage == 5;
}

inline void ScenePicking::SetShiftPressed(bool value)
{
    Self().shiftPressed = value ? 1 : 0;
}

inline void SceneArticulator::SetActiveMotion(int index)
{
    Self().parameters.activeMotion = index;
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

inline float SceneSetupSteps::GetMaxStepDeviation() const
{
    return Self().parameters.displayValues2[0];
}

inline float SceneSetupSteps::GetMaxStepRotation() const
{
    return Self().parameters.displayValues2[1];
}

inline bool SceneSettersMembers::IsSoftTissueMovementSimulated() const
{
    return Self().parameters.simulateSoftTissueMovement;
}

inline void SceneSettersMembers::SortByTypeCode()
{
    Self().OrderObjectsByTypeCode();
}

inline void ScenePanels::NotifyTabWidgets()
{
    Self().Notify16();
}

inline void SceneDisplay::SetShowArches(bool value)
{
    Self().showArches = value ? 1 : 0;
}

inline bool SceneDrillGuide::AreImplantsSafetyZonesShown() const
{
    return Self().parameters.implantDisplayFlags[6];
}

inline void SceneSettersMembers::SetBracketMeasurementPicking(bool value)
{
    Self().bracketToothMeasurementFlag = value ? 1 : 0;
}

inline bool SceneSuperimposition::IsSuperimpositionSingleMode() const
{
    return Self().parameters.registrationFlag;
}

inline void SceneSettersMembers::SetComparisonSceneFlag()
{
    Self().comparisonScene = 1;
}

inline Math::Matrix ScenePlacement::CalculateSuperimpositionMatrix() const
{
    return Self().Drawing().GetComparisonMatrix();
}

inline void ScenePlacement::SetShowGrid(bool value)
{
    Self().gridShown = value;
}

inline GridSettings* ScenePlacement::GetGridSettings() const
{
    return Self().axisRecord;
}

inline bool SceneQueriesMembers::GetTiltFlag() const
{
    return Self().parameters.tiltFlag;
}

inline Zebris::Zebris* SceneArticulator::GetZebrisData() const
{
    return Self().zebrisData;
}

inline bool SceneQueriesMembers::IsCephalometryTabVisible() const
{
    return Self().cephalometryTabVisible != 0;
}

inline bool SceneQueriesMembers::HasThreePlanePoints() const
{
    return Self().parameters.planePoints.size() >= 3;
}

inline bool SceneLocks::IsImplantsLocked() const
{
    return !Self().lockTexts[kImplantsLock].empty();
}

inline bool SceneLocks::IsObjectMovementsLocked() const
{
    return !Self().lockTexts[kObjectMovementsLock].empty();
}

inline bool SceneLocks::IsObjectGroupingLocked() const
{
    return !Self().lockTexts[kObjectGroupingLock].empty();
}

inline void SceneJobs::BeginOcclusionSnapshot()
{
    Self().Files().BeforePrintOcclusion();
}

inline void SceneJobs::EndOcclusionSnapshot()
{
    Self().Files().AfterPrintOcclusion();
}

inline void SceneNamedMatrixSets::StoreNamedMatrices()
{
    Self().StoreCurrentMatrices();
}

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

inline int32_t SceneArticulator::GetZebrisFrameIndex() const
{
    return Self().parameters.zebrisFrameIndex;
}

inline int32_t SceneArticulator::GetZebrisRecordIndex() const
{
    return Self().parameters.zebrisRecordIndex;
}

inline float SceneArticulator::GetRotationAroundCondyles() const
{
    return Self().parameters.rotationAroundCondyles;
}

inline float SceneArticulator::GetRotationAroundLeftCondyle() const
{
    return Self().parameters.rotationAroundLeftCondyle;
}

inline float SceneArticulator::GetRotationAroundRightCondyle() const
{
    return Self().parameters.rotationAroundRightCondyle;
}

inline float SceneArticulator::GetProtrusion() const
{
    return Self().parameters.protrusion;
}

inline float SceneArticulator::GetLeftCondyleEminenceAngle() const
{
    return Self().parameters.leftCondyleEminenceAngle;
}

inline float SceneArticulator::GetRightCondyleEminenceAngle() const
{
    return Self().parameters.rightCondyleEminenceAngle;
}

inline int32_t SceneSegmentation::GetSegmentationStage() const
{
    return Self().parameters.segmentationStage;
}

inline int32_t SceneSegmentation::GetSegmentationStep() const
{
    return Self().parameters.segmentationStep;
}

inline bool SceneSegmentation::GetSegmentationStepFlag() const
{
    return Self().parameters.segmentationStepFlag;
}

inline int32_t SceneSegmentation::GetConeSize() const
{
    return Self().parameters.coneSize;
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
