#pragma once

#include <cstdint>
#include <vector>

#include "math/point.h"

namespace Mivo {
namespace Cephalometry {

class Cephalometry;

// One evaluation of a tracing's landmark positions, line ends and function values. The
// records refer to each other by number, and a definition may name records that do not
// exist or lead back into themselves: every look-up is checked, and a record met again
// while it is still being computed gives no value instead of recursing without end. Each
// position and value is computed once per evaluation, so a deep chain of constructions
// cannot blow up either.
class CephalometryComputation
{
public:
    explicit CephalometryComputation(const Cephalometry& tracing);

    // The position of the landmark with that ID (a tooth landmark follows its object; a
    // constructed one is computed); false when it cannot be computed.
    bool PointPosition(int id, Math::Point* out);
    // The position the constructions take as input: the stored one for a landmark placed
    // by hand.
    bool InputPosition(int id, Math::Point* out);
    // The ends of the line at the list position, from the landmark positions, with its
    // construction applied (constructions off: the two landmark positions as they are).
    bool LineEnds(int index, bool constructions, Math::Point* first, Math::Point* second);
    // The value of the function kind with its arguments; false when it has none.
    bool Function(int32_t task, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4, bool angle,
                  bool signedValue, double* out);
    // The value of the function at that list position.
    bool FunctionAt(int index, double* out);

private:
    enum State : uint8_t
    {
        kNew,
        kBusy,
        kDone,
        kMissing
    };

    bool Compute(int32_t task, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4, bool angle,
                 bool signedValue, double* out);
    bool Construct(int id, Math::Point* out);
    // The ends of a line by its two landmark positions and construction.
    void ApplyConstruction(int pararel, const Math::Point& p1, const Math::Point& p2, Math::Point* first,
                           Math::Point* second) const;

    const Cephalometry& tracing;
    bool hasNormal;
    Math::Point normal;
    std::vector<State> pointState;
    std::vector<Math::Point> pointValue;
    std::vector<State> functionState;
    std::vector<double> functionValue;
};

} // namespace Cephalometry
} // namespace Mivo
