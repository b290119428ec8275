#pragma once
// Divides the movement of the bracketed teeth from their initial placement (set-up
// position 0) to the set-up (1000) into aligner steps: set-up positions 0 = b0 < b1 < ...
// < bn = 1000 such that between two consecutive ones no reference point of a bracket moves
// farther than the maximum deviation and no tooth turns by more than the maximum angle.
// The scene's set-up position is changed while the job runs and put back before it ends.
#include "geometry/geometryjob/geometryjob.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {

class GeometryJobCalculateSetupSteps : public GeometryJob
{
public:
    explicit GeometryJobCalculateSetupSteps(Geometry* owner);

    // Millimetres and degrees; the starting operation passes the scene's step limits.
    void SetParams(float maximumDeviation, float maximumAngle);
    void DoThreadJob() override;

    // The chosen positions, ascending, first 0 and last 1000 (empty without an owner);
    // valid when IsOk.
    const std::vector<int32_t>& GetSteps() const { return steps; }

    std::vector<int32_t> steps;
    float maximumDeviation = 2.0f;
    float maximumAngle = 1.4f;
};

} // namespace Geometry
} // namespace Mivo
