/*
 * Turns a few control points into a smooth curve and lays the teeth out along it by arc length.
 * Control points come from the tooth measurements or from dragging, and Walk samples the Bezier
 * segments between them. Length and tooth layout both run over these same chords, so distances
 * taken from one can be used in the other. The layout halves the length and works outwards from
 * the middle, walking forward for the left quadrant and backward for the right. Edits hand the
 * curve to an undo command before they change it.
 */
#include "arches/archcurve.h"
#include "arches/findtoothmeasurement.h"

#include "arches/historycommandarchcurve.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "measurements/measurement.h"
#include "utils/modifierkeysstate.h"

#include <QtCore/qnamespace.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace Mivo {
namespace Arches {

namespace {

using Math::Point;

// Negative because JointTangent is given directions that point away from the handle it has to
// produce.
constexpr float kTangentFactor = -0.7f;
constexpr float kSampleSpacing = 5.0f;
constexpr int kMinimumSamples = 20;
constexpr float kControlPointPickDistance = 0.01f;
constexpr float kEndPush = 0.3f;

Point Normalised(Point p)
{
    p.Normalize();
    return p;
}

// The tangent of a joint between the segments (a, b) and (b, c), scaled by the length of the
// segment it belongs to (first), pointing against (a -> c); 0 for coincident points.
Point JointTangent(const Point& towardsPrevious, const Point& towardsNext, float own, float other)
{
    // own * (1 - own / sum) equals own * other / sum, so swapping the two lengths changes nothing
    // and both handles at a joint are equally long. Segments of 10 and 30 give 0.7 * 7.5 = 5.25,
    // which stays below the shorter segment.
    const float sum = own + other;
    if (sum <= 0.0f)
        return Point();
    return Normalised(Normalised(towardsPrevious) + Normalised(towardsNext)) *
           (kTangentFactor * own * (1.0f - own / sum));
}

// The cubic Bezier point per coordinate in single precision.
Point Bezier(const Point& p0, const Point& p1, const Point& p2, const Point& p3, float t)
{
    const float u = 1.0f - t;
    const float b0 = u * u * u;
    const float b1 = 3.0f * t * u * u;
    const float b2 = 3.0f * t * t * u;
    const float b3 = t * t * t;
    return Point(p0.x * b0 + p1.x * b1 + p2.x * b2 + p3.x * b3, p0.y * b0 + p1.y * b1 + p2.y * b2 + p3.y * b3,
                 p0.z * b0 + p1.z * b1 + p2.z * b2 + p3.z * b3);
}

// Samples the segments of P in order; false once the predicate has stopped the walk.
void Walk(const std::vector<Point>& P, const ArchCurve::Predicate& predicate)
{
    const size_t k = P.size();
    if (k < 2)
        return;
    for (size_t i = 0; i + 1 < k; ++i) {
        // The handles stay zero at the two ends of the whole curve, where there is no neighbouring
        // segment to take a direction from; the Bezier control point then falls on the end point
        // itself.
        Point t0, t1;
        if (i > 0) {
            const float a1 = (P[i - 1] - P[i]).Length();
            const float a2 = (P[i] - P[i + 1]).Length();
            // Both differences point backwards here and the negative factor turns the handle
            // forwards. For t1 both point forwards and the handle turns back, so the two handles
            // at a joint are opposite and the curve passes it without a kink.
            t0 = JointTangent(P[i - 1] - P[i], P[i] - P[i + 1], a1, a2);
        }
        if (i + 2 < k) {
            const float e1 = (P[i + 1] - P[i]).Length();
            const float e2 = (P[i + 2] - P[i + 1]).Length();
            t1 = JointTangent(P[i + 1] - P[i], P[i + 2] - P[i + 1], e2, e1);
        }
        const Point c1 = P[i] + t0;
        const Point c2 = P[i + 1] + t1;
        // Up to a length of 100 a segment has 20 samples; a length of 200 gives 40. The minimum
        // also keeps the divisor m - 1 above zero.
        const int m =
            std::max(kMinimumSamples, static_cast<int>((P[i] - P[i + 1]).Length() / kSampleSpacing));
        Point samples[2]; // current, previous
        samples[0] = P[i];
        for (int j = 1; j < m; ++j) {
            samples[1] = samples[0];
            // The last j is m - 1, so t reaches 1 and the segment ends on P[i + 1], where the next
            // one starts. The chords therefore join up without gaps across segments.
            samples[0] = Bezier(P[i], c1, c2, P[i + 1], static_cast<float>(j) / static_cast<float>(m - 1));
            if (!predicate(samples))
                return;
        }
    }
}

// Mean of the set points (0 and 1) of the measurements; false when none is set.
bool MeanOfSetPoints(std::initializer_list<const Measurements::Measurement*> measurements, Point* mean)
{
    // Null measurements and unset points are skipped and do not count in the divisor. When nothing
    // is set, *mean keeps its old value, so the result must be checked first.
    Point sum;
    int count = 0;
    for (const Measurements::Measurement* measurement : measurements) {
        for (int i = 0; i < 2; ++i) {
            Point p;
            if (measurement && measurement->GetPoint(i, p)) {
                sum += p;
                ++count;
            }
        }
    }
    if (count == 0)
        return false;
    *mean = sum / static_cast<float>(count);
    return true;
}

} // namespace

ArchCurve::ArchCurve(Geometry::Geometry* geometry, int32_t leftStart, int32_t rightStart)
    : m_Parameters(leftStart, rightStart), m_nLeftStart(leftStart), m_nRightStart(rightStart),
      m_pGeometry(geometry)
{
}

void ArchCurve::WalkForward(const std::vector<Math::Point>& points, const Predicate& predicate)
{
    Walk(points, predicate);
}

void ArchCurve::WalkBackward(const std::vector<Math::Point>& points, const Predicate& predicate)
{
    // Reversing the points gives the same curve from the other end, as handles and sample counts
    // are symmetric. A distance measured backward thus matches one measured forward, apart from
    // rounding.
    Walk(std::vector<Point>(points.rbegin(), points.rend()), predicate);
}

float ArchCurve::GetLength() const
{
    // Sums the chords, not the exact arc. Fewer than two points give 0.
    float length = 0.0f;
    WalkForward(m_vPoints, [&length](const Point* s) {
        length += (s[0] - s[1]).Length();
        return true;
    });
    return length;
}

Measurements::Measurement* ArchCurve::GetUsableMeasurement(int32_t index) const
{
    if (!m_pGeometry || index < 0 || index > 31)
        return nullptr;
    Measurements::Measurement* measurement = FindToothMeasurement(m_pGeometry, index);
    if (measurement && measurement->IsComplete() && !measurement->IsUnavailable())
        return measurement;
    return nullptr;
}

Measurements::Measurement* ArchCurve::FindFirstMeasuredTooth(int32_t& index) const
{
    if (index < 0 || index > 31)
        return nullptr;
    // The caller's index is moved along with the search, so on success it names the tooth whose
    // measurement is returned.
    for (;;) {
        if (Measurements::Measurement* measurement = GetUsableMeasurement(index))
            return measurement;
        if (!ArchToothParameters::NextToothIndex(index))
            return nullptr;
    }
}

Measurements::Measurement* ArchCurve::FindNextMeasuredTooth(int32_t& index) const
{
    // Steps on before searching, otherwise the current tooth would be found again.
    if (!ArchToothParameters::NextToothIndex(index))
        return nullptr;
    return FindFirstMeasuredTooth(index);
}

TeethPositions& ArchCurve::GetTeethPositions(TeethPositions& positions)
{
    positions.clear();
    const float half = GetLength() / 2.0f;

    // One side's layout: the walk carries the tooth being placed, its start and the target
    // length along the curve where its next boundary lies.
    struct Layout
    {
        int32_t index;
        Measurements::Measurement* measurement;
        // Both distances count from the end where this side's walk begins, not from the middle.
        float target;
        float travelled = 0.0f;
        bool start = true;
        Point startPoint{};
    };
    const auto predicate = [this, &positions](Layout& side, bool forward) {
        return [this, &positions, &side, forward](const Point* s) {
            const Point step = s[0] - s[1];
            const float length = step.Length();
            // A loop, since one chord can hold several boundaries, such as the end of one tooth
            // and the start of the next. A chord of zero length cannot satisfy the condition, so
            // no zero vector is normalised below.
            while (side.target >= side.travelled && side.travelled + length > side.target) {
                // With 58 travelled, a chord of 4 and a target of 60, the point lies 2 along the
                // chord from its older sample.
                const Point point = s[1] + Normalised(step) * (side.target - side.travelled);
                if (side.start) {
                    side.startPoint = point;
                    side.start = false;
                    // A start at 60 with a width of 8 and stripping values of 0.2 and 0.3 puts the
                    // end at 68.5. An entry is stored only once that end is reached, so a tooth
                    // that runs off the curve gets none.
                    side.target +=
                        GetStripping1(side.index) + side.measurement->GetValue() + GetStripping2(side.index);
                } else {
                    // The order differs by side so that the first point is the one nearer the last
                    // control point in both quadrants.
                    positions[side.index] = forward ? std::make_pair(point, side.startPoint)
                                                    : std::make_pair(side.startPoint, point);
                    // Moves side.index to the next tooth, so it must follow the store above and
                    // precede the space lookup below.
                    side.measurement = FindNextMeasuredTooth(side.index);
                    if (!side.measurement)
                        return false;
                    side.target += GetSpace(side.index);
                    side.start = true;
                }
            }
            side.travelled += length;
            return true;
        };
    };

    Layout left{m_nLeftStart, nullptr, 0.0f};
    left.measurement = FindFirstMeasuredTooth(left.index);
    if (left.measurement) {
        // The space is read after the search because the index may have moved past unmeasured
        // teeth. This one space separates the two quadrants at the middle.
        left.target = half + GetSpace(left.index);
        WalkForward(m_vPoints, predicate(left, true));
    }
    // The right side's first tooth starts at the middle itself.
    Layout right{m_nRightStart, nullptr, half};
    right.measurement = FindFirstMeasuredTooth(right.index);
    if (right.measurement)
        WalkBackward(m_vPoints, predicate(right, false));
    return positions;
}

void ArchCurve::CreateDefaultPoints()
{
    if (!m_vPoints.empty())
        return;
    using List = std::vector<const Measurements::Measurement*>;
    // Takes the index by value, so the search does not move the quadrant's stored start.
    const auto listQuadrant = [this](int32_t index) {
        List list;
        for (Measurements::Measurement* m = FindFirstMeasuredTooth(index); m;
             m = FindNextMeasuredTooth(index))
            list.push_back(m);
        return list;
    };
    const List lq = listQuadrant(m_nLeftStart);
    const List rq = listQuadrant(m_nRightStart);
    // With too few measured teeth the points stay empty, and a later call tries again.
    if (lq.size() < 3 || rq.size() < 3)
        return;
    const auto middle = [](const List& q, Point* mean) {
        // Seven teeth give m = 3 and average the third and fourth; three teeth give m = 1 and use
        // the second alone.
        const size_t m = q.size() / 2;
        return m > 1 ? MeanOfSetPoints({q[m - 1], q[m]}, mean) : MeanOfSetPoints({q[m]}, mean);
    };
    std::vector<Point> points;
    Point p;
    if (MeanOfSetPoints({rq.back()}, &p))
        points.push_back(p);
    if (middle(rq, &p))
        points.push_back(p);
    if (MeanOfSetPoints({lq.front(), rq.front()}, &p))
        points.push_back(p);
    if (middle(lq, &p))
        points.push_back(p);
    if (MeanOfSetPoints({lq.back()}, &p))
        points.push_back(p);
    // The end points are means within the last teeth, so the curve is carried beyond them by 0.3
    // of the distance to the neighbouring point: 10 apart moves the end by 3. The indices hold
    // only if all five means were found.
    if (points.size() == 5) {
        points[4] += (points[4] - points[3]) * kEndPush;
        points[0] += (points[0] - points[1]) * kEndPush;
    }
    m_vPoints = std::move(points);
}

void ArchCurve::MovePoint(int32_t, int32_t index, const Math::Point& delta, bool record)
{
    if (index < 0 || static_cast<size_t>(index) >= m_vPoints.size())
        return;
    // The command receives the curve before the point moves; afterwards the old position would be
    // gone.
    if (record) {
        History::HistoryManager::Instance().AddCommand(
            new History::Arches::HistoryCommandArchCurve(nullptr, 0, this, nullptr));
        if (m_pGeometry)
            m_pGeometry->Changed1();
    }
    m_vPoints[static_cast<size_t>(index)] += delta;
    // A delta of (2, 1, 0) on point 0 moves point 4 by (-2, 1, 0). The partner is shifted, not
    // placed at the mirror image, so an existing asymmetry remains.
    if (Utils::IsModifierKeyPressed(Qt::Key_Shift)) {
        // Mirrored about the plane x = 0: 0 <-> 4, 1 <-> 3; the middle point has none.
        static const int kPartner[5] = {4, 3, -1, 1, 0};
        const int partner = index < 5 ? kPartner[index] : -1;
        if (partner >= 0 && static_cast<size_t>(partner) < m_vPoints.size()) {
            Point& p = m_vPoints[static_cast<size_t>(partner)];
            p.x -= delta.x;
            p.y += delta.y;
            p.z += delta.z;
        }
    }
    if (m_pGeometry) {
        m_pGeometry->Changed2();
        m_pGeometry->Modified();
    }
}

int32_t ArchCurve::PickControlPoint(const std::vector<Math::Point>& points, float x, float y,
                                    const Math::Matrix& view)
{
    const Point pointer(x, y, 0.0f);
    for (size_t i = 0; i < points.size(); ++i) {
        Point p = points[i].Transform(view);
        // Depth is dropped, so only the distance on the screen counts. Where points overlap, the
        // lowest index wins, not the nearest.
        p.z = 0.0f;
        if ((p - pointer).Length() < kControlPointPickDistance)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t ArchCurve::FindToothAtScreenPoint(float x, float y, const Math::Matrix& view) const
{
    return m_Parameters.FindToothAtScreenPoint(m_pGeometry, x, y, view);
}

void ArchCurve::Record(History::HistorySet* set)
{
    // Without a set the edit goes ahead but leaves no undo record.
    if (set)
        set->Add(new (std::nothrow) History::Arches::HistoryCommandArchCurve(set, 0, this, nullptr));
}

void ArchCurve::SetStripping(int32_t typeCode, int which, float value, History::HistorySet* set)
{
    Record(set);
    // Stripping is addressed by type code and converted here, whereas SetSpace takes the tooth
    // index directly.
    const int32_t index = Geometry::Geometry::GetToothNumber(typeCode);
    if (which == 1)
        m_Parameters.SetStripping1(index, value);
    else if (which == 2)
        m_Parameters.SetStripping2(index, value);
}

float ArchCurve::GetStripping(int32_t typeCode, int which) const
{
    const int32_t index = Geometry::Geometry::GetToothNumber(typeCode);
    if (which == 1)
        return m_Parameters.GetStripping1(index);
    if (which == 2)
        return m_Parameters.GetStripping2(index);
    return 0.0f;
}

void ArchCurve::SetSpace(int32_t index, float value, History::HistorySet* set)
{
    Record(set);
    m_Parameters.SetSpace(index, value);
}

} // namespace Arches
} // namespace Mivo
