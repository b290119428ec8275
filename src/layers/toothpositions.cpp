/*
 * Keeps a control-point curve and a tooth list for each jaw and spreads the teeth along the curve
 * by arc length. Adding a point to the current jaw empties its list, and UpdateToothPositions
 * rebuilds it: default distances, a shrink factor for short curves, a fit to the ends, then a walk
 * that turns distances into points and directions. Lengths and placement both come from WalkCurve,
 * so they rest on the same samples. Layout and measuring work on currentJaw, which must be set
 * first.
 */
#include "layers/toothpositions.h"

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Layers {

namespace {

// Half widths of teeth 1 to 8 of a quadrant (central incisor to third molar).
const float kHalfWidths[2][8] = {{3.9f, 3.9f, 3.9f, 3.9f, 3.9f, 5.2f, 5.2f, 5.2f},
                                 {2.8f, 3.0f, 3.4f, 4.0f, 4.0f, 5.6f, 5.6f, 5.6f}};

float QuadrantWidth(int jaw)
{
    // Twice the sum, formed as the sum of the first seven plus the third molar twice.
    return jaw == 0 ? 59.8f + 2.0f * 5.2f : 56.8f + 2.0f * 5.6f;
}

Math::Point Unit(const Math::Point& p)
{
    Math::Point u = p;
    u.Normalize();
    return u;
}

} // namespace

void ToothPositions::SetCurrentJaw(int32_t jaw)
{
    // Anything but 1 counts as the upper jaw.
    const int32_t value = jaw == 1 ? 1 : 0;
    ClearSelection(1 - value);
    currentJaw = value;
}

void ToothPositions::AddCurvePoint(const Math::Point& point)
{
    const int jaw = Jaw();
    curves[jaw].push_back(point);
    // An empty list is what makes the layout start again from the default teeth; earlier distances
    // and selections are lost.
    teeth[jaw].clear();
    UpdateToothPositions();
}

void ToothPositions::AddCurvePointToBothJaws(const Math::Point& point)
{
    for (int jaw = 0; jaw < 2; ++jaw) {
        curves[jaw].push_back(point);
        // Both lists stay empty until UpdateToothPositions has run with each jaw as the current
        // one.
        teeth[jaw].clear();
    }
}

void ToothPositions::ClearSelection(int32_t jaw)
{
    for (ToothPosition& tooth : teeth[jaw == 1 ? 1 : 0])
        tooth.selected = false;
}

void ToothPositions::WalkCurve(
    const std::function<void(int32_t&, std::pair<Math::Point, Math::Point>*)>& callback) const
{
    const std::vector<Math::Point>& p = curves[Jaw()];
    const size_t n = p.size();
    if (n < 2)
        return;
    const auto length = [&p](size_t i) { return (p[i + 1] - p[i]).Length(); };
    std::pair<Math::Point, Math::Point> buffer(p[0], p[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        const float li = length(i);
        Math::Point start(0.0f, 0.0f, 0.0f), end(0.0f, 0.0f, 0.0f);
        // The handle follows the averaged direction of the two segments meeting at p[i]. Its
        // length is 0.7 * lp * li / (lp + li), so 10 and 30 give 5.25. The formula is symmetric,
        // so the previous segment's end handle is equally long and the curve passes the point
        // without a kink. The curve's first and last points get no handle.
        if (i > 0) {
            const float lp = length(i - 1);
            const Math::Point u = Unit(Unit(p[i - 1] - p[i]) + Unit(p[i] - p[i + 1]));
            const float factor = static_cast<float>(-0.7 * lp * (1.0 - double(lp) / (double(lp) + li)));
            start = u * factor;
        }
        if (i + 2 < n) {
            const float ln = length(i + 1);
            const Math::Point u = Unit(Unit(p[i + 2] - p[i + 1]) + Unit(p[i + 1] - p[i]));
            const float factor = static_cast<float>(-0.7 * ln * (1.0 - double(ln) / (double(ln) + li)));
            end = u * factor;
        }
        const Math::Point c1 = p[i] + start;
        const Math::Point c2 = p[i + 1] + end;
        // About one sample per 5 units, but at least 10: a segment of 62 gets 12, with t rising by
        // 1/11. The minimum also keeps count - 1 above zero.
        const int32_t count = std::max(10, static_cast<int32_t>(li / 5.0f));
        for (int32_t j = 0; j < count;) {
            const float t = static_cast<float>(j) / static_cast<float>(count - 1);
            const float s = 1.0f - t;
            buffer.first = p[i] * (s * s * s) + c1 * (3.0f * t * s * s) + c2 * (3.0f * t * t * s) +
                           p[i + 1] * (t * t * t);
            // The counter is passed by reference, so a callback that changes it moves the walk
            // along the segment. The pair is one reused buffer; its values must be copied to be
            // kept.
            callback(j, &buffer);
            buffer.second = buffer.first;
            ++j;
        }
    }
}

float ToothPositions::GetCurveLength() const
{
    float sum = 0.0f;
    WalkCurve([&sum](int32_t& j, std::pair<Math::Point, Math::Point>* pair) {
        // Sample 0 only repeats the joint between segments and adds no length.
        if (j != 0)
            sum += (pair->second - pair->first).Length();
    });
    return sum;
}

float ToothPositions::GetHalfWidthSum() const
{
    float sum = 0.0f;
    for (const ToothPosition& tooth : teeth[Jaw()])
        sum += tooth.halfWidth;
    return sum;
}

void ToothPositions::CreateDefaultToothPositions(std::vector<ToothPosition>& list)
{
    const int jaw = Jaw();
    list.clear();
    const float length = GetCurveLength();
    const float b = length * 0.5f;
    halfLengths[jaw] = b;
    // Below 1 only when half the curve is shorter than a quadrant. Then b / f is the quadrant's
    // full width: an upper half of 35.1 gives f = 0.5 and a cursor of 70.2, which puts tooth 18 at
    // 5.2 and not below zero. FitToCurveEnds later pulls the overlong row back onto the curve.
    const float f = std::min(1.0f, b / QuadrantWidth(jaw));
    const int32_t firstQuadrant = jaw == 0 ? 10 : 40;
    const int32_t secondQuadrant = jaw == 0 ? 20 : 30;
    float cursor = b / f;
    for (int k = 1; k <= 8; ++k) {
        ToothPosition tooth;
        tooth.toothNumber = firstQuadrant + k;
        tooth.halfWidth = kHalfWidths[jaw][k - 1];
        // On an upper curve of length 160 the cursor starts at 80, so tooth 11 lies at 76.1 and
        // tooth 12 at 68.3.
        tooth.distance = cursor - tooth.halfWidth;
        cursor -= 2.0f * tooth.halfWidth;
        // Inserting in front gives the order 18 to 11, with 21 to 28 appended below. Distances
        // thus rise through the list, as FitToCurveEnds needs.
        list.insert(list.begin(), tooth);
    }
    cursor = length * 0.5f / f;
    for (int k = 1; k <= 8; ++k) {
        ToothPosition tooth;
        tooth.toothNumber = secondQuadrant + k;
        tooth.halfWidth = kHalfWidths[jaw][k - 1];
        tooth.distance = cursor + tooth.halfWidth;
        cursor += 2.0f * tooth.halfWidth;
        list.push_back(tooth);
    }
}

void ToothPositions::FitToCurveEnds()
{
    const int jaw = Jaw();
    std::vector<ToothPosition>& list = teeth[jaw];
    const float s = scales[jaw];
    // Only the entries that exist: a study file may keep fewer than 16.
    float c = 0.0f;
    for (ToothPosition& tooth : list) {
        const float w = tooth.halfWidth * s;
        // The first tooth clear of the one before ends the pass, because those after it lie
        // further along.
        if (!(tooth.distance - w < c))
            break;
        tooth.distance = c + w;
        c = tooth.distance + w;
    }
    c = GetCurveLength();
    // The same from the far end, closing up overlaps. On an upper curve of 70.2 at scale 0.5,
    // tooth 28 moves from 135.2 to 67.6, and tooth 27 must then end at 65.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const float w = it->halfWidth * s;
        if (!(it->distance + w > c))
            break;
        it->distance = c - w;
        c = it->distance - w;
    }
}

void ToothPositions::UpdateToothPositions()
{
    const int jaw = Jaw();
    if (curves[jaw].size() < 2)
        return;
    const float half = GetCurveLength() * 0.5f;
    if (teeth[jaw].empty()) {
        CreateDefaultToothPositions(teeth[jaw]);
        const float sum = GetHalfWidthSum();
        scales[jaw] = std::min(1.0f, sum > 0.0f ? half / sum : 1.0f);
    } else {
        const float sum = GetHalfWidthSum();
        float scale = sum > 0.0f ? half / sum : 1.0f;
        if (scale >= 1.0f) {
            scale = 1.0f;
            // Shifts the teeth by the change in half length, so they keep their distance from the
            // curve's middle: if the half grows from 80 to 85, each moves on by 5.
            for (ToothPosition& tooth : teeth[jaw])
                tooth.distance -= halfLengths[jaw] - half;
        }
        scales[jaw] = scale;
    }
    halfLengths[jaw] = half;
    FitToCurveEnds();

    Math::Point c = referencePoints[jaw][0];
    Math::Point d = referencePoints[jaw][1];
    c = Math::Point(-c.x, c.y, -c.z);
    d = Math::Point(-d.x, d.y, -d.z);
    Math::Point normal = c.CrossProduct(d);
    normal.Normalize();

    float accumulated = 0.0f;
    std::vector<ToothPosition>& list = teeth[jaw];
    WalkCurve([&](int32_t& j, std::pair<Math::Point, Math::Point>* pair) {
        if (j == 0)
            return;
        const Math::Point& current = pair->first;
        const Math::Point& previous = pair->second;
        const float len = (previous - current).Length();
        for (ToothPosition& tooth : list) {
            // The half-open interval gives a tooth on a sample to one step only. A tooth that no
            // step covers keeps its former point and direction.
            if (accumulated <= tooth.distance && tooth.distance < accumulated + len) {
                tooth.point = previous + Unit(current - previous) * (tooth.distance - accumulated);
                tooth.direction = normal.CrossProduct(Unit(previous - current));
            }
        }
        accumulated += len;
    });
}

void ToothPositions::SelectToothPosition(int32_t toothNumber, bool toggle)
{
    for (std::vector<ToothPosition>& list : teeth) {
        for (ToothPosition& tooth : list) {
            if (toggle) {
                if (tooth.toothNumber == toothNumber)
                    tooth.selected = !tooth.selected;
            } else {
                // Without toggle, a number that no tooth has clears the selection in both jaws.
                tooth.selected = tooth.toothNumber == toothNumber;
            }
        }
    }
}

std::vector<ToothPosition> ToothPositions::GetSelectedToothPositions() const
{
    std::vector<ToothPosition> result;
    for (const ToothPosition& tooth : teeth[Jaw()]) {
        if (tooth.selected)
            result.push_back(tooth);
    }
    return result;
}

ToothPosition FindToothPosition(const ToothPositions& record, int32_t toothNumber)
{
    for (const std::vector<ToothPosition>& list : record.teeth) {
        for (const ToothPosition& tooth : list) {
            if (tooth.toothNumber == toothNumber)
                return tooth;
        }
    }
    // The default entry has toothNumber 0, by which a caller can tell that nothing was found.
    return ToothPosition();
}

} // namespace Layers
} // namespace Mivo
