#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"
#include "geometry/scenedrawing.h"

namespace Mivo {
namespace Geometry {

// The scene's placement: matrices, boxes, tooth maps, the manipulator, clip planes and moving
// the selection. The scene holds one (Geometry::Placement()); the code of its members reaches
// the rest of the scene through Self().
class ScenePlacement : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // --- Scene placement: matrices, boxes, tooth maps, manipulator and clip planes ---
    // Type ranges are compared as unsigned codes: [0, 0xFFFFFFFE] (last -2) takes every code
    // but -1, attachments (negative codes) lying above every positive code.
    // World matrix as GetGeometryObjectMatrix; visible receives the object's visibility
    // (1 for -1, 0 for a missing object).
    Math::Matrix GetGeometryObjectMatrixAndVisibility(int code, uint8_t* visible) const;
    // Scene matrix times the object's own matrix, without its placement.
    Math::Matrix GetGeometryObjectSceneMatrix(int code) const;
    // Own matrix of the first lower jaw model (0x10000-0x100FF) or lower base
    // (0x10700-0x107FF); the identity without one.
    Math::Matrix GetJawModelMatrix() const;
    // The rotation part of the first lower base object's own matrix.
    Math::Matrix GetMandibleBaseRotation() const;
    // Angles (degrees) and translation of own matrix times scene matrix; false for null.
    bool GetItemRotationAndTranslation(const Moveable* item, float angles[3], float translation[3]) const;
    // Whether every object under the group (by its top-most group) shares the first one's
    // angles and translation within 0.001; the outputs keep the first object's values.
    bool GetGeometryGroupTransform(const GeometryGroup* group, float angles[3], float translation[3]) const;
    // World box of the objects of the range (their box corners) and their count.
    Math::BoundBox GetBoundBoxOfTypeRange(int first, int last, int* count) const;
    // World box with the pending replacements in their objects' places.
    Math::BoundBox GetBoundBoxOfPendingObjects() const;
    // The same walk without any transform.
    Math::BoundBox GetLocalBoundBox() const;
    // Box in view coordinates of the visible objects of the range: vertices and box
    // corners carried by view times the world matrix; the exact form from the vertices only.
    Math::BoundBox GetViewBoundBoxOfTypeRange(int first, int last, int* count,
                                              const Math::Matrix& view) const;
    Math::BoundBox GetExactViewBoundBoxOfTypeRange(int first, int last, int* count,
                                                   const Math::Matrix& view) const;
    // Tooth index of a code as the tooth maps key it (see the definition), or a value
    // outside 0-31.
    static int GetToothMapKey(int code);
    Contours::ToothContour* GetToothContourOfType(int code) const;
    int GetToothContourIndexOfType(int code) const;
    // The superimposition transform of the registration points (one implementation).
    Math::Matrix CalculateSuperimpositionMatrix() const;
    // Angle (degrees, 0 to 360) of the pointer about the centre in the plane of the ring
    // that manipulatorAxisFlags names; 0 without one.
    float GetManipulatorAngle(const Math::Matrix& view, const Math::Point& pointer,
                              const Math::Point& centre) const;
    // The axis handle under the pointer: 1 X, 2 Y, 4 Z, 0 none.
    int HitTestManipulatorAxis(const Math::Point& centre, const Math::Matrix& view,
                               const Math::Point& pointer, float length) const;
    // m times the placement and current matrix of the lower jaw (model, else its base);
    // m itself without either.
    Math::Matrix GetMandibleMatrix(const Math::Matrix& m) const;
    // The scene's rotation undone (labels drawn upright); view kinds 4 and 5 turn first.
    Math::Matrix GetInverseSceneRotation(int viewKind) const;
    Math::Vector GetXRayImagePlaneNormal() const;
    // Sets the clip planes for drawing the object; false when it is not to be drawn.
    bool SetClipPlanesForObject(int code) const;
    // The grid-shown flag; no history, no notification.
    void SetShowGrid(bool value);
    GridSettings* GetGridSettings() const;
    // Set-up step selection of the aligners: switch, steps of both jaws, upper, lower.
    uint8_t alignerStepsOn = 0;
    int32_t commonAlignerStep = -1;
    int32_t upperAlignerStep = -1;
    int32_t lowerAlignerStep = -1;
    // Ring bits 0x08, 0x10, 0x20 of the manipulator axis being turned.
    int32_t manipulatorAxisFlags = 0;
    // The bases hidden by clip planes 0 and 1 and the side hidden by plane 2 are
    // parameters.hideBases and parameters.hiddenSide (undoable).
    // First three corner points of the X-ray picture placed in 3D.
    Math::Point xRayPictureCorners[3];
    // --- end of scene placement ---

    // --- Moving the selection (geometryselectionmove.cpp) ---
    // V the view's matrix; a (and c) device points of the pointer, b (and d) the drag step
    // in model coordinates.
    void RecordItemPositions(int id);
    void MoveSelectionWithMouse(const Math::Matrix& view, const Math::Point& a, const Math::Point& b,
                                bool record);
    void MoveSelectionAlongAxis(const Math::Matrix& view, const Math::Point& a, const Math::Point& b,
                                bool record);
    void RotateSelectionWithMouse(const Math::Matrix& view, const Math::Point& a, const Math::Point& c,
                                  const Math::Point& d, bool record);
    void ManipulateSelection(const Math::Matrix& view, const Math::Point& a, const Math::Point& b,
                             bool record);
    void EndSelectionDrag();
    void EndSelectionAxisDrag();
    // axis: 1, 2 or 4 (a ring code 8, 16 or 32 to turn); amount in wheel units (120 a notch).
    void MoveSelectionByWheel(int axis, int amount);
    void RotateSelectionByWheel(int axis, int amount);
    void MoveSelectionByKey(const Math::Matrix& t, bool record);
    // angles in degrees.
    void TransformSelection(const Math::Vector& angles, const Math::Vector& t, bool aroundPivot, bool record);
    std::set<int32_t> GetTouchingTypeCodes(int code) const;
    void GetJawsOfObjects(bool* upper, bool* lower) const;
    void UpdateOcclusionOfContacts();
    void ClearSoftTissueWeights();
    void CalculateSoftTissueMovement(bool upper, bool lower, History::HistorySet* set, bool record);
    uint8_t implantsMoveEnabled = 0;
    uint8_t objectsMoveEnabled = 0;
    uint8_t setupMoveEnabled = 0;
    uint8_t dragStarted = 0;
    uint8_t implantViewFlags[2] = {1, 0};
    int32_t axisDragBits = 0;
    std::vector<Math::Point> upperBonePoints;
    std::vector<Math::Point> lowerBonePoints;
    // --- end of moving the selection ---
};

// The short accessors that read the scene's own data.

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

} // namespace Geometry
} // namespace Mivo
