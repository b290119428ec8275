#pragma once

#include <cstdint>

#include "geometry/item3d.h"
#include "geometry/moveableparameters.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"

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

    // Manipulator state (transient; not part of the undoable record).
    bool translating;
    bool rotating;

protected:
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
