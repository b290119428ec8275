#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for placement: matrices, boxes, tooth maps, the manipulator, clip
// planes, superimposition, model signatures, moving the selection and removing objects.
// Geometry inherits this class; the code of its members reaches the rest of the scene through
// Self().
class ScenePlacementMembers : public SceneMembers<ScenePlacementMembers>
{
    friend class Geometry;

public:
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
    // Every object's current matrix goes into the current named-matrix set.
    void StoreNamedMatrices();
    // Switches every object and group to its second pivot point (index 1) or back to the
    // first; switching on places the second pivot of each bracketed tooth behind its
    // bracket and each group's at the mean of its teeth'. One undo step (geometrysecondpivot.cpp).
    void SetUseSecondPivotPoint(bool on);
    bool IsSecondPivotPointUsed() const { return useSecondPivotPoint != 0; }
    uint8_t modelSignature[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    uint8_t useSecondPivotPoint = 0;
    // --- end of model signature, compared and set-up scenes ---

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
    // Empties the active tooth's contour, one undo step (contours/toothcontourscene.cpp).
    void RemoveToothContour();
    GeometryObject* FindFirstObjectOfType(int code) const;
    // Set when the object list changed under the 3D objects panel, which reads and clears it.
    uint8_t objectListRefresh = 0;
    // --- end of removing objects and scene items ---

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

} // namespace Geometry
} // namespace Mivo
