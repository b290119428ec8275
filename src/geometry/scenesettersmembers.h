#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the setters, undoable and not: the scene's own values and flags,
// objects and groups, the scene matrix, replacing and resets, the model signature and the
// removals. Geometry inherits this class; the code of its members reaches the rest of the
// scene through Self().
class SceneSettersMembers : public SceneMembers<SceneSettersMembers>
{
    friend class Geometry;

public:
    // --- Scene setters (one recording pattern each, see geometrysetters.cpp) ---
    void SelectMeasurement(int index);
    void SelectPlane(int index);
    void ClearPickedPoints();
    void SetPlacedPicture(int position, int id, bool record, History::HistorySet* set, bool shown);
    void SetFocusedTooth(int index) { focusedTooth = index; }
    void SetMode(int value);
    void SetName(const std::wstring& value);
    void SetNotes(const std::wstring& value);
    void SetMovementRestriction(bool value) { movementRestriction = value ? 1 : 0; }
    void ResetTeethColors();
    // Scene operations the setters start (their own topics complete them).
    void AddOcclusionRefreshCommand(History::HistorySet* set);
    void SetToolMode(int mode, History::HistorySet* set);
    uint8_t placedPicturesShown = 1;
    int32_t focusedTooth = 99999;
    uint8_t movementRestriction = 0;
    // --- end of scene setters ---

    // --- Undoable scene setters: visibility and display flags (geometrydisplayflags.cpp,
    // geometrysecondpivot.cpp) ---
    // The gingiva follows the teeth (on) or gets its own shape back (off); one undo step
    // that brings back the flag and the meshes together.
    void SimulateSoftTissueMovement(bool on);
    bool IsSoftTissueMovementSimulated() const;
    void SortByTypeCode();
    // Display flags.
    void SetSetupSliderValue(int value) { setupSliderValue = value; }
    int32_t GetSetupSliderValue() const { return setupSliderValue; }
    void EnableTransformTool(bool value);
    bool IsTransformToolEnabled() const { return transformToolOn != 0; }
    // Compared objects are placed by the superimposition matrix while set.
    void SetSuperimpositionMode(bool value);
    // The set-up picture is drawn tilted; the contour panel records the undo step itself.
    void SetSetupPictureControl(bool value, History::HistorySet* set);
    void SetBracketMeasurementPicking(bool value);

    // --- Scene objects and groups, aligner-data warnings (geometrysceneobjects.cpp,
    // arches/alignerwarnings.cpp) ---
    // Plain insertions for the study reader and the segmentation: nothing recorded or sent.
    GeometryObject* AddSavedGeometryObject(int32_t typeCode, const std::wstring& name);
    GeometryGroup* AddGeometryGroup();
    // A parameter snapshot of the object into set, or as an undo step of its own (null set).
    void AddObjectSnapshot(GeometryObject* object, History::HistorySet* set);
    // A new empty curve object, selected for drawing (tool mode 27); one undo step.
    GeometryObject* AddSpline(const std::wstring& name);
    // Groups the visible ungrouped objects (of the chosen jaws) and groups; one undo step.
    void AddGroupOfVisibleObjects(bool bake, bool upper, bool lower);
    // Takes every object of other (emptied) into this scene; one undo step.
    void AppendGeometryObjects(Geometry* other);
    // Bakes the placements into the vertices (the selection's, or every object's).
    void ApplySelectionTransformation();
    void ApplyAllTransformations();
    void GetJawPresence(bool& upper, bool& lower) const;
    bool HasSplines() const;
    bool AreAllSplinesVisible() const;
    // --- end of scene objects and groups, aligner-data warnings ---

    // --- The panels the appliances show in (geometrysetters.cpp) ---
    int GetMode() const;
    // --- end of the panels the appliances show in ---
    int32_t setupSliderValue = 0;
    uint8_t transformToolOn = 0;
    // Codes of the objects whose second pivot was placed from their bracket.
    std::set<int32_t> bracketPivotObjects;
    // --- end of undoable scene setters ---

    // --- Scene matrix ---
    // Refused (nothing changed, nothing recorded) when m cannot be inverted.
    void SetSceneMatrix(Math::Matrix m);
    // --- end of scene matrix ---

    // --- Replacing and resets ---
    void ReplaceModifiedGeometryObjects(History::HistorySet* set, bool record);
    void SwapAlternativeGeometryObjects(History::HistorySet* set);
    bool ResetGeometryGroupPosition(GeometryGroup* group);
    bool ResetGeometryObjectPosition(GeometryObject* object);
    void ResetPlacedPictures(bool record, bool flag, History::HistorySet* set);
    void ReverseSelectedGeometryObject();
    // --- end of replacing and resets ---

    // --- Model signature, compared and set-up scenes ---
    // Feeds the model state (scene values, then every object and every group) into md5;
    // the caller finishes the digest.
    void CalculateMD5(Math::MD5& md5) const;
    // True while the model state is the one whose digest modelSignature holds.
    bool IsModelSignatureValid() const;
    // A new empty object with the code and name (identity transform, this scene as its
    // owner and observer) appended to the object list; null when it cannot be made.
    GeometryObject* AddGeometryObject(int32_t typeCode, const std::wstring& name);
    void SetComparisonSceneFlag();
    // Sorts the object list by ascending type code (stable).
    void OrderObjectsByTypeCode();
    // Switches every object and group to its second pivot point (index 1) or back to the
    // first; switching on places the second pivot of each bracketed tooth behind its
    // bracket and each group's at the mean of its teeth'. One undo step (geometrysecondpivot.cpp).
    void SetUseSecondPivotPoint(bool on);
    bool IsSecondPivotPointUsed() const { return useSecondPivotPoint != 0; }
    uint8_t modelSignature[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    uint8_t useSecondPivotPoint = 0;
    // --- end of model signature, compared and set-up scenes ---

    // --- Removing objects and scene items (geometryremoval.cpp) ---
    // Each is one undo step; a removed item lives on in its removal command. The tooth
    // question goes through History::RemovalQuestion.
    void RemoveGeometryObjectOfType(int code, History::HistorySet* set, bool silent);
    void RemoveGeometryObjectOfTypeWithoutAttachmets(int code, History::HistorySet* set, bool silent);
    void RemoveSelectedGeometryObject();
    void RemoveSelectedGeometryGroup();
    // Dissolves the temporary selection group (undoable).
    void RemoveSelectionGroups();
    void RemoveInternalImage(int index, SceneOwner* study);
    GeometryObject* FindFirstObjectOfType(int code) const;
    // Set when the object list changed under the 3D objects panel, which reads and clears it.
    uint8_t objectListRefresh = 0;
    // --- end of removing objects and scene items ---
};

} // namespace Geometry
} // namespace Mivo
