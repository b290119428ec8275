#pragma once

#include <cstdint>

#include "geometry/item3d.h"
#include "geometry/moveableparameters.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"

class QString;

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {

class Geometry;
struct DuplicateContext;

// Codes of the manipulator handles: bits 1, 2, 4 the axis arrows, 8, 16, 32 the rings.
enum ManipulatorHandle
{
    ManipulatorNone = 0,
    ManipulatorSagittalAxis = 1,
    ManipulatorCoronalAxis = 2,
    ManipulatorAxialAxis = 4,
    ManipulatorSagittalRing = 8,
    ManipulatorCoronalRing = 16,
    ManipulatorAxialRing = 32,
    ManipulatorAxisMask = 7,
    ManipulatorRingMask = 0x38
};

// A handle as the axis it works on, arrow or ring alike: 1 x, 2 y, 4 z, 0 none.
inline int ManipulatorHandleAxis(int handle)
{
    switch (handle) {
    case ManipulatorSagittalAxis:
    case ManipulatorSagittalRing:
        return ManipulatorSagittalAxis;
    case ManipulatorCoronalAxis:
    case ManipulatorCoronalRing:
        return ManipulatorCoronalAxis;
    case ManipulatorAxialAxis:
    case ManipulatorAxialRing:
        return ManipulatorAxialAxis;
    default:
        return ManipulatorNone;
    }
}

// A scene item with a placement: the transform (A), the support-relative matrix (B) and
// the scale matrix (C) of its parameter record, plus the manipulator state.
class Moveable : public Item3D
{
public:
    explicit Moveable(Geometry* owner);
    ~Moveable() override;

    // Item3D: the parameter record is the implementer's.
    ItemParameters& AccessParameters() override { return GetParameters(); }
    const ItemParameters& ReadParameters() const override { return GetParameters(); }

    // Moves the item and its descendants by t (world), or an attached item on its support.
    virtual bool Translate(const Math::Vector& t, bool record, History::HistorySet* set, bool attached);
    // Rotates about X, then Y, then Z (degrees) around the item's pivot point.
    virtual bool Rotate(const Math::Point& angles, bool record, History::HistorySet* set, bool attached);
    virtual void CalculateAxes() = 0;
    virtual MoveableParameters& GetParameters() = 0;
    virtual const MoveableParameters& GetParameters() const = 0;
    virtual bool IsVisible() const;
    virtual void SetVisible(bool value, History::HistorySet* set);
    // identity . A . C
    virtual Math::Matrix GetCurrentMatrix() const;
    virtual Math::Matrix GetSupportMatrix() const;
    virtual Math::Point GetCenter() const;
    virtual void OnTranslated(Math::Vector t);
    // Copies the item into the scene; the base does nothing.
    virtual Moveable* Duplicate(DuplicateContext& context);
    virtual bool IsManipulable() const;
    virtual void SetManipulable(bool value);
    virtual bool IsLocked() const;
    virtual void SetLocked(bool value);
    virtual void SetGeometry(Geometry* geometry);
    virtual bool IsLowerJawItem() const;
    virtual Math::Point GetPivotPoint() const;

    Geometry* GetGeometry() const { return owner; }
    Math::Matrix GetMatrix() const { return GetParameters().transform; }
    void SetMatrix(const Math::Matrix& m) { GetParameters().transform = m; }
    // Reads m completely before writing, so m may lie inside this item.
    void SetMatrixCopy(const Math::Matrix& m);
    void SetMatrixWithHistory(const Math::Matrix& m, History::HistorySet* set);
    Math::Matrix GetScaleMatrix() const { return GetParameters().scaleMatrix; }
    void SetScaleMatrix(const Math::Matrix& m);
    Math::Vector GetAxis(int handle) const;
    void AddAttachmentScale(const Math::Vector& v, int handle);

    const Math::Vector& GetAxialAxis() const { return axialAxis; }
    const Math::Vector& GetSagittalAxis() const { return sagittalAxis; }
    const Math::Vector& GetCoronalAxis() const { return coronalAxis; }

    // On-screen manipulator. viewProjection maps scene points to normalised screen
    // coordinates; the pointer's x and y are in those coordinates (z ignored).
    // The handle under the pointer (a ManipulatorHandle code), 0 for none.
    virtual int HitTestManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer,
                                   bool rings);
    // Only the sagittal arrow, the ring around the coronal axis and the axial arrow.
    virtual int HitTestPlanarManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer,
                                         bool rings);
    // Hit test whose result becomes the active handle.
    int Move(const Math::Matrix& viewProjection, const Math::Point& pointer, bool rings);
    // One step of a move along the active axis; step is in millimetres.
    virtual bool DragTranslate(const Math::Matrix& viewProjection, const Math::Point& pointer,
                               const Math::Vector& step, bool first, History::HistorySet* set, bool attached);
    // The jaw model's own variant: no jaw conjugation, no attached case.
    void DragTranslateJaw(const Math::Matrix& viewProjection, const Math::Point& pointer,
                          const Math::Vector& step, bool first, History::HistorySet* set);
    // One step of a ring or axis rotation; returns the step angle of a ring in degrees.
    virtual float DragRotate(const Math::Matrix& viewProjection, const Math::Point& pointer, int unused,
                             const Math::Vector& step, bool first, History::HistorySet* set, bool attached);
    virtual float DragRotateJaw(const Math::Matrix& viewProjection, const Math::Point& pointer, int unused,
                                const Math::Vector& step, bool first, History::HistorySet* set);
    // Turns by angle degrees about the active ring's axis; works on locked items too.
    virtual bool RotateByHandle(const float& angle, History::HistorySet* set, bool attached);
    // Turns about the viewing direction through the pivot.
    virtual bool RotateInView(const Math::Matrix& view, float angle, bool record, History::HistorySet* set);
    virtual bool DragRotateInView(const Math::Matrix& view, int unused, const Math::Point& pointer,
                                  bool first, History::HistorySet* set);
    // Scales along the active axis by 1 + 0.05 per millimetre of the step.
    virtual bool DragScale(const Math::Matrix& unusedMatrix, const Math::Point& unusedPointer,
                           const Math::Vector& step, bool record, History::HistorySet* set, bool attached);
    // Component of step along the unit axis.
    float ProjectOnAxis(const Math::Vector& axis, const Math::Vector& step) const;
    // Pointer angle (degrees, 0..360) on the active ring, measured in the drag-start frame.
    float GetRingAngle(const Math::Matrix& viewProjection, const Math::Point& pointer) const;
    // Pointer angle in the screen plane through the pivot: 0 along right, 90 along up.
    float GetViewAngle(const Math::Matrix& viewProjection, const Math::Point& pointer, const Math::Vector& up,
                       const Math::Vector& right) const;
    bool IsMovedOrRotated() const { return translating || rotating; }
    // Clears the moved state (the two moved-state bytes).
    void ClearMoveFlags()
    {
        translating = false;
        rotating = false;
    }
    void EndManipulation();

    // Drawing of the manipulator and of the movement texts (needs a current GL context).
    void DrawManipulator(const Math::Matrix& orientation, const Math::Matrix& object, bool rings,
                         bool restricted, bool arrowsOff, bool mirrored, bool coronal);
    void DrawMovementText(const Math::Matrix& orientation, const Math::Matrix& object, bool rotation,
                          bool translation);
    void DrawAxesAndRings(bool rings, bool arrowsOff, float radius, float alpha, bool coronal);
    void DrawArrowHeads(float length, bool coronal);
    void DrawAxisLabels(bool coronal);
    void DrawRotationSector(const Math::Vector& u, const Math::Vector& w, float red, float green, float blue,
                            float alpha);
    void DrawRotationSectorMirrored(const Math::Vector& u, const Math::Vector& w, float red, float green,
                                    float blue, float alpha);
    static void DrawCone(const Math::Point& base, const Math::Vector& axis);
    // The arc (degrees, from <= to) of the swept sector; false when only the radius at
    // the start angle is drawn.
    static bool GetRotationSectorArc(bool tooth, bool mirrored, float start, float current, float& from,
                                     float& to);
    // The text beside a moved item: long-axis turn, translation or rotation since the
    // drag began, in displayed axes; empty unless a translation is under way.
    QString GetMovementText(const Math::Matrix& orientation, bool rotation, bool translation) const;
    // The distance text of a move and the angle text of a ring turn.
    QString GetDistanceText() const;
    QString GetAngleText() const;

    // The centre point the pivot index selects, in the frame of A.
    Math::Point GetManipulatorPivot() const;

    // Manipulator state (transient; not part of the undoable record).
    bool translating;
    bool rotating;

    // The pivot in scene coordinates (moved by the jaw model for a jaw-relative item), where
    // the manipulator's axes start.
    Math::Point GetScenePivot() const;

protected:
    // Placement of the lower jaw model through which jaw-relative items move, and its
    // rotation part; the identity when the scene has none.
    virtual Math::Matrix GetJawModelMatrix() const;
    virtual Math::Matrix GetJawModelRotation() const;
    // Control and Shift are both held: only the small axial ring can be picked.
    virtual bool IsSmallRingModifierHeld() const;
    // The handle frame: rows coronal x axial, coronal, axial.
    Math::Matrix GetHandleFrame() const;
    // Calls f for every movable item of this one (itself, or a group's members).
    void ForEachMoveable(const std::function<void(Moveable*)>& f);
    // First move of a translation drag: the member takes its own handle under the pointer,
    // records its state and starts translating.
    void BeginTranslationDrag(const Math::Matrix& viewProjection, const Math::Point& pointer,
                              History::HistorySet* set);

    Geometry* owner;

public:
    float startAngle;
    float currentAngle;
    float sweptAngle;
    Math::Point referenceRotation;
    Math::Point referenceTranslation;
    float longAxisRotation;
    Math::Vector axialAxis;
    Math::Vector sagittalAxis;
    Math::Vector coronalAxis;
    int32_t activeHandle;
    float dragDistance;
    Math::Point furtherPoints[5];
};

} // namespace Geometry
} // namespace Mivo
