#pragma once

#include "layers/toothposition.h"
#include "math/point.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Mivo {
namespace Layers {

// The panoramic curve and tooth positions of both jaws of a volume (jaw 0 upper, 1
// lower), with the reference points the curve planning keeps per jaw.
struct ToothPositions
{
    int32_t currentJaw = 0;
    std::vector<Math::Point> curves[2];
    std::vector<ToothPosition> teeth[2];
    // The two points (C and D) of each jaw's curve plane: their cross product, turned half a
    // turn about y, is the plane's normal.
    Math::Point referencePoints[2][2];
    Math::Point furtherPoints[8];
    // Half the curve length at the last layout, and the factor applied to the half widths.
    float halfLengths[2] = {0.0f, 0.0f};
    float scales[2] = {1.0f, 1.0f};
    bool flag = false;

    // Makes jaw (0 or 1) current; the other jaw's selection is cleared, so only the
    // current jaw's teeth can be selected.
    void SetCurrentJaw(int32_t jaw);
    // Appends a control point to the current jaw's curve, empties its tooth list and lays
    // the teeth out anew.
    void AddCurvePoint(const Math::Point& point);
    // Appends the point to both curves and empties both tooth lists, without a layout.
    void AddCurvePointToBothJaws(const Math::Point& point);
    void ClearSelection(int32_t jaw);

    // Lays out and places the current jaw's teeth along its curve.
    void UpdateToothPositions();
    // Replaces the list by the 16 default teeth of the current jaw.
    void CreateDefaultToothPositions(std::vector<ToothPosition>& list);
    // Keeps the teeth inside the curve's ends.
    void FitToCurveEnds();
    float GetCurveLength() const;
    float GetHalfWidthSum() const;
    // Samples the current jaw's curve; the callback gets the sample counter and the pair
    // (sample, previous sample). Sample 0 of a segment repeats the previous segment's end.
    void WalkCurve(const std::function<void(int32_t&, std::pair<Math::Point, Math::Point>*)>& callback) const;
    // In both jaws: without toggle exactly the teeth with that number are selected; with
    // toggle those teeth flip and the others keep their selection.
    void SelectToothPosition(int32_t toothNumber, bool toggle);
    std::vector<ToothPosition> GetSelectedToothPositions() const;

private:
    int32_t Jaw() const { return currentJaw == 1 ? 1 : 0; }
};

// The first tooth with that number, upper jaw first; a zero entry when none has it.
ToothPosition FindToothPosition(const ToothPositions& record, int32_t toothNumber);

} // namespace Layers
} // namespace Mivo
