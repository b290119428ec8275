#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "geometry/itemparameters.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Geometry {

// The placement part of an item's parameter record. A value type: undo snapshots are
// plain copies of the whole record.
struct MoveableParameters : public ItemParameters
{
    MoveableParameters();

    // A of a detached record = m.
    void SetMatrix(const Math::Matrix& m);
    // Scales the record's scale matrix about pivot in the frame of its transform; ignored
    // when a factor is not positive or a resulting scale leaves [0.2, 5].
    void AddScale(const Math::Vector& v, const Math::Point& pivot, int handle);

    Math::Matrix transform; // A: placement in the parent frame
    Math::Vector dragStartSagittalAxis{0.0f, 0.0f, 0.0f};
    Math::Vector dragStartAxialAxis{0.0f, 0.0f, 0.0f};
    Math::Vector dragStartCoronalAxis{0.0f, 0.0f, 0.0f};
    Math::Point centerPoints[2] = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    Math::Point furtherPoint{0.0f, 0.0f, 0.0f};
    Math::Matrix supportMatrix; // B: placement relative to the support item
    Math::Matrix scaleMatrix;   // C
    float distanceSagittal = 0.0f;
    float distanceAxial = 0.0f;
    float distanceCoronal = 0.0f;
    int32_t pivotIndex = 0; // which centre point is the pivot
    int32_t ringHitAngle = 0;
    bool visible = true;
    ColorRGBA color{1.0f, 1.0f, 1.0f, 1.0f};
    bool followsBaseMatrix = true;
    bool locked = false;
    bool manipulable = true;
    std::set<int32_t> set;
    // Per-step placements (step number -> matrix), and a second map for the implementers.
    std::map<int32_t, Math::Matrix> stepMatrices;
    std::map<int32_t, Math::Matrix> map2;
};

// Resets a record to its initial values.
void InitMoveableParameters(MoveableParameters& parameters);
// Field-by-field copy, the containers deeply.
void CopyMoveableParameters(MoveableParameters& destination, const MoveableParameters& source);

// N = R^-1 . T(pivot) . S(factors) . T(-pivot) . R . scale, with the factors the handle
// selects from v. False (N untouched) when a factor is not positive.
bool ComputeScaledMatrix(const Math::Vector& v, const Math::Point& pivot, int handle,
                         const Math::Matrix& rotation, const Math::Matrix& scale, Math::Matrix& result);
// The axis scales of m all lie within [0.2, 5].
bool IsScaleWithinBounds(const Math::Matrix& m);

// The upper 3x3 block of m in an identity matrix (translation dropped).
Math::Matrix GetRotationPart(const Math::Matrix& m);

} // namespace Geometry
} // namespace Mivo
