#pragma once

#include "arches/arch.h"
#include "arches/archtoothparameters.h"
#include "math/point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Math {
class Matrix;
}
namespace Measurements {
class Measurement;
}

namespace Arches {

// The arch curve of one jaw that the user shapes: a smooth curve through control points
// over the teeth (five when made from the measured teeth), along which the teeth are laid
// out by their widths, their stripping values and the spaces kept before them.
class ArchCurve
{
public:
    // Called with two consecutive samples, the current one first and the previous one
    // second; false ends the walk.
    using Predicate = std::function<bool(const Math::Point* samples)>;

    // leftStart / rightStart: the tooth index where the left and the right quadrant begin
    // (8 and 0 for the upper jaw, 16 and 24 for the lower one).
    ArchCurve(Geometry::Geometry* geometry, int32_t leftStart, int32_t rightStart);

    // Sample the curve through the points, from the first to the last (backwards: from the
    // last to the first), handing each sample with the one before it to the predicate.
    static void WalkForward(const std::vector<Math::Point>& points, const Predicate& predicate);
    static void WalkBackward(const std::vector<Math::Point>& points, const Predicate& predicate);
    // Length of the curve through the control points.
    float GetLength() const;

    TeethPositions& GetTeethPositions(TeethPositions& positions);
    // The first usable measured tooth of the quadrant from index on (index moves to it),
    // and the next one after index; null when the quadrant has none.
    Measurements::Measurement* FindFirstMeasuredTooth(int32_t& index) const;
    Measurements::Measurement* FindNextMeasuredTooth(int32_t& index) const;

    // Makes the control points from the measured teeth when there are none.
    void CreateDefaultPoints();
    // Drags control point index by delta; with Shift held its mirror partner follows.
    void MovePoint(int32_t pickMode, int32_t index, const Math::Point& delta, bool record);

    void Render();
    void Draw(float opacity);
    // The first control point within 0.01 of the device point (x, y) under the view
    // matrix; -1 for none.
    static int32_t PickControlPoint(const std::vector<Math::Point>& points, float x, float y,
                                    const Math::Matrix& view);
    int32_t FindToothAtScreenPoint(float x, float y, const Math::Matrix& view) const;

    // which: 1 the first stripping value, 2 the second; any other value stores nothing
    // (and reads 0). A set receives the curve's undo record first.
    void SetStripping(int32_t typeCode, int which, float value, History::HistorySet* set);
    float GetStripping(int32_t typeCode, int which) const;
    float GetStripping1(int32_t index) const { return m_Parameters.GetStripping1(index); }
    float GetStripping2(int32_t index) const { return m_Parameters.GetStripping2(index); }
    float GetSpace(int32_t index) const { return m_Parameters.GetSpace(index); }
    void SetSpace(int32_t index, float value, History::HistorySet* set);

    std::vector<Math::Point> m_vPoints; // right end of the patient first
    ArchToothParameters m_Parameters;
    int32_t m_nLeftStart;
    int32_t m_nRightStart;
    Geometry::Geometry* m_pGeometry; // not owned

private:
    Measurements::Measurement* GetUsableMeasurement(int32_t index) const;
    void Record(History::HistorySet* set);
};

} // namespace Arches
} // namespace Mivo
