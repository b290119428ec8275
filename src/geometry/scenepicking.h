#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The scene's picking and the mouse and key interaction with it. The scene holds one
// (Geometry::Picking()); the code of its members reaches the rest of the scene through Self().
class ScenePicking : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // --- Picking and scene interaction ---
    // Device points: x, y from -1 to 1 across the view; "view" is the view's full matrix
    // (projection, camera and zoom) that carries scene coordinates to device coordinates.

    // Whether a type code lies in [first, last]; last -2 (the largest type) takes every
    // code from first on, attachments (negative codes) included when first <= 0.
    static bool IsTypeInRange(int code, int first, int last);
    // The nearest visible mesh point under the device point among the objects of the type
    // range (jaws hidden by the scene's jaw switches skipped); false, out untouched, on a
    // miss or while a side panel owns the clicks.
    bool PickGeometryObjectPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out,
                                 int firstType, int lastType);
    // Section filter of the picks: false for a point (in device coordinates of view) on
    // the cut-away half of a chosen side.
    bool IsPointPickable(const Math::Point& point, const Math::Matrix& view) const;
    // A point on the current tool's own surface; only while point picking is active.
    bool PickAdditionalPoint(float x, float y, const Math::Matrix& view, Math::Point* out);
    // For the parts' picks: the section filter of the picks through view (null when the
    // section hides nothing), and the nearest pickable mesh point of any type under the
    // device point, nearer than *best (which it then lowers).
    std::function<bool(const Math::Point&)> GetSectionPickFilter(const Math::Matrix& view) const;
    bool PickNearestMesh(float x, float y, const Math::Matrix& view, float* best,
                         Math::GeometryObjectPoint* out) const;
    // The minimum distance (kind 1, side unused) or the stripping (kind 2, side 1 or 2) of
    // the tooth-distance target with that code.
    float GetToothDistanceValue(int code, int kind, int side) const;

    // World matrix of the object with that code: scene matrix times its placement
    // (identity for the no-type code or a missing object).
    Math::Matrix GetGeometryObjectMatrix(int code) const;
    // The models' own orientation (identity until one is recorded).
    Math::Matrix GetReferenceOrientation() const { return referenceOrientation; }
    // A picked point in scene coordinates; false, out untouched, when its object is gone.
    bool TransformGeometryObjectPoint(const Math::GeometryObjectPoint& point, Math::Point* out) const;

    // Mode tests.
    bool IsToolMode1() const;
    bool IsCurrentModeComplete() const;
    bool AcceptsVolumePoints() const;
    bool IsPointPickingActive() const;
    bool IsPointEditingActive() const;
    bool IsApplianceDragPossible() const;
    bool IsSegmentationFinished() const;
    bool AreObjectMovementsLocked() const;

    // Press: gingiva alphas kept by the view over a drag, and the hit tests that start the
    // scene's own drags (begin false only answers, for the hover cursors).
    void GetGingivaAlphas(float* lower, float* upper) const;
    void SetGingivaAlphas(float lower, float upper, bool history);
    // The alpha of the shown gingiva objects (lower, then upper) that differ, recorded into
    // set when one is given.
    void SetGingivaTransparency(float alpha, History::HistorySet* set);
    bool PickEditPoint(float x, float y, const Math::Matrix& view, bool begin);
    bool PickOrientationPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType,
                              bool begin);
    bool PickSuperimpositionPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType,
                                  bool begin);
    bool PickSuperimpositionTargetPoint(float x, float y, const Math::Matrix& view, bool begin);
    bool PickOutlineHandle(const Math::Matrix& view, const Math::Point& rayStart,
                           const Math::Vector& rayDirection, bool begin);
    bool PickHandle(float x, float y, const Math::Matrix& view, int width, int height, bool testOnly);
    bool HitRotationHandle(const Math::Matrix& view, float x, float y);
    int PickObjectManipulator(const Math::Matrix& view, float x, float y, bool rotate, bool scale);
    int BeginXRayOverlayDrag(const Math::Matrix& view, float x, float y, bool rotate);
    int GetApplianceHandleBits() const { return applianceHandleBits; }
    int GetViewLineHandleBits() const { return viewLineHandleBits; }

    // Selection by clicks.
    // Selects the object with the code (undoable); selecting the selected one deselects it.
    void SelectObject(int code);
    void SetShiftPressed(bool value);
    // Undo records of the items of a group id (or of the object with that code).
    void RecordSelectionState(int id);
    // Gathers the clicked object and the other one (or their top-level groups) into the
    // temporary group and selects it; one undo step.
    void AddToTemporaryGroup(GeometryObject* clicked, GeometryObject* other);
    // The temporary selection group, null when there is none.
    GeometryGroup* GetTemporarySelectionGroup() const;
    void DetectCollisionsOfGroup(GeometryGroup* group);
    void DetectCollisionsOfObject(GeometryObject* object);
    void CalculatePenetrationDepth(GeometryObject* object);

    // Moves of the drags the press started; previous/current are device points.
    void MoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType);
    // Puts point pointIndex of the element a press picked (drag kinds 1 measurement, 2 plane,
    // 3 tooth measurement, 4 symmetry point, 5 guide line) at point, without an undo step:
    // the press recorded the element. False when the element or point no longer exists.
    bool SetElementPoint(int kind, int listIndex, int mapKey, int pointIndex,
                         const Math::GeometryObjectPoint& point);
    // volumePoint: the position of the picked volume point.
    void MovePointToVolumePoint(const Math::Point& volumePoint);
    void MoveSuperimpositionPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType);
    // sender: the view that moves the point.
    void MoveSuperimpositionVolumePoint(void* sender, float x, const Math::Matrix& view,
                                        const Math::Point& point);
    void MoveObjectPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType);
    void MoveViewLinePoint(const Math::Matrix& view, const Math::Point& rayStart,
                           const Math::Vector& rayDirection);
    void DragAppliance(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current,
                       const Math::Vector& difference, bool recordFirst);
    // Selection drags, wheel and keys: see the moving of the selection below.
    void MoveSelectionPivot(const Math::Matrix& view, const Math::Point& previous,
                            const Math::Vector& modelDrag, bool recordFirst);
    void RotateXRayOverlay(const Math::Matrix& view, const Math::Point& previous,
                           const Math::Vector& modelDrag, bool recordFirst);
    void TranslateXRayOverlay(const Math::Matrix& view, const Math::Point& previous,
                              const Math::Vector& modelDrag, bool recordFirst);
    void MoveXRayOverlayPivot(const Math::Matrix& view, const Math::Point& previous,
                              const Math::Vector& modelDrag, bool recordFirst);

    // Release.
    void FinishPivotMove();
    void FinishXRayOverlayRotation();
    void FinishToolDrag();
    void ClearViewLineDrag();
    void CommitDragHistory();
    void ClearSuperimpositionPointDrags();
    void ClearObjectPointDrag();

    // Keys and modifier state. The two arguments are ignored: the state is read from the
    // keyboard itself.
    void UpdateModifierKeys(bool = false, bool = false);
    // The base-orientation flag of the view that draws or picks next.
    void SetUseBaseOrientation(bool value) { useBaseOrientation = value ? 1 : 0; }
    bool GetUseBaseOrientation() const { return useBaseOrientation != 0; }
    uint8_t useBaseOrientation = 0;
    // The view's keys, offered to the parts first (the brackets take them in their mode).
    void TurnBracketUp();
    void TurnBracketDown();
    void OnKeyLeft();
    void OnKeyRight();
    void OnKeyTab();
    // True when a part took the key.
    bool OfferKeyToParts(SceneKey key);

    // --- X-ray picture picks (geometrypick.cpp) ---
    // The point on the X-ray picture placed in the scene under the device point (its face
    // field the triangle index), and without drag the parts' action of the tool mode on it.
    bool PickXRayPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out,
                       bool elementTest, bool drag);
    // The geometric pick on the picture alone; boundsCheck keeps the hit inside the picture.
    bool PickXRayPicturePoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out,
                              bool boundsCheck);
    // Swaps two entries of the scene's picture list; nothing is recorded or notified.
    void SwapInternalImages(int first, int second);

    // Points picked in the views, handed in by the layouts.
    bool AddViewLine(const Math::Point& origin, const Math::Vector& direction);
    bool AddViewPoint(const Math::Point& volumePoint);
    bool AddGeometryObjectPoint(const Math::GeometryObjectPoint& point);
    bool AddAdditionalPoint(const Math::Point& point);
    void FinishGeometryObjectPointPicking();
    void FinishPointTool();

    // The view matrix times the scene matrix: the frame of the items' own placements.
    Math::Matrix SceneView(const Math::Matrix& view) const;

    // Drag state the views read to route the moves; set by the press tests, cleared by
    // the release operations. Never saved, never undone.
    int32_t pointDragCode = 0;
    bool superimpositionPointDrag = false;
    bool superimpositionVolumePointDrag = false;
    bool objectPointDrag = false;
    bool viewLineDrag = false;
    bool viewLineDragNotify = false;
    bool rotationHandleGrabbed = false;
    bool toolDragActive = false;
    int32_t applianceHandleBits = 0;
    int32_t viewLineHandleBits = 0;
    // Manipulator hints from the modifier keys.
    bool controlShiftHint = false;
    bool controlShiftHint2 = false;
    Math::Matrix referenceOrientation;
    // Under the device point: kind 1 a contact label (value the first tooth's code), kind 2 an
    // arch point (value its index), kind 0 nothing (value -1).
    void PickToothDistanceOrArchPoint(float x, float y, const Math::Matrix& view, int* value, int* kind);
    // --- end of picking and scene interaction ---
};

// The short accessors that read the scene's own data.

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

} // namespace Geometry
} // namespace Mivo
