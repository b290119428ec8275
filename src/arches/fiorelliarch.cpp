#include "arches/fiorelliarch.h"

#include "applicationsettings/applicationsettings.h"
#include "arches/historycommandfiorelliarch.h"
#include "geometry/geometry.h"
#include "geometry/stereocolortable.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "math/planecoefficients.h"
#include "math/vector.h"
#include "utils/colorrgba.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace Mivo {
namespace Arches {

namespace {

// Two contact points closer than this mark a missing tooth.
constexpr float kMissingToothWidth = 0.01f;

// Settings indices of the colours and line widths.
constexpr int32_t kUpperCurveColor = 23;
constexpr int32_t kLowerCurveColor = 24;
constexpr int32_t kPointColor = 25;
constexpr int32_t kMarkedPointColor = 26;

const Math::Point kZero(0.0f, 0.0f, 0.0f);

// A walk along a polyline: a point of the polyline and the length already gone from it
// into the adjacent segment, so that consecutive walks continue where the last one
// stopped. Walking back goes towards the first point, forward towards the last.
class CurveWalk
{
public:
    explicit CurveWalk(const std::vector<Math::Point>& points) : curve(points) {}

    // Starts a backward walk at the segment X lies across whose later point is nearest to
    // X (segments examined from the last one, a later-examined one winning ties); false
    // when X lies across no segment.
    bool StartBackward(const Math::Point& x)
    {
        bool found = false;
        float best = 0.0f;
        for (size_t k = curve.size(); k-- > 1;) {
            float carriedHere = 0.0f;
            if (!LiesAcross(x, curve[k - 1], curve[k], &carriedHere))
                continue;
            const float distance = x.DistanceTo(curve[k]);
            if (!found || distance <= best) {
                found = true;
                best = distance;
                position = k;
                carried = carriedHere;
            }
        }
        return found;
    }

    // The same for a forward walk: segments examined from the first one, starting at their
    // earlier point.
    bool StartForward(const Math::Point& x)
    {
        bool found = false;
        float best = 0.0f;
        for (size_t k = 0; k + 1 < curve.size(); ++k) {
            float carriedHere = 0.0f;
            if (!LiesAcross(x, curve[k + 1], curve[k], &carriedHere))
                continue;
            const float distance = x.DistanceTo(curve[k]);
            if (!found || distance <= best) {
                found = true;
                best = distance;
                position = k;
                carried = carriedHere;
            }
        }
        return found;
    }

    // The point length further towards the first point; false, with (0, 0, 0), when the
    // first point comes first.
    bool Back(float length, Math::Point* result)
    {
        const float target = length + carried;
        float sum = 0.0f;
        for (size_t k = position; k > 0; --k) {
            const Math::Point& later = curve[k];
            const Math::Point& earlier = curve[k - 1];
            const float segment = later.DistanceTo(earlier);
            if (sum + segment > target) {
                const float remaining = target - sum;
                Math::Vector direction(earlier - later);
                direction.Normalize();
                *result = later + direction * remaining;
                position = k;
                carried = remaining;
                return true;
            }
            sum += segment;
        }
        position = 0;
        carried = 0.0f;
        *result = kZero;
        return false;
    }

    // The point length further towards the last point; false, with (0, 0, 0), when the
    // last point comes first.
    bool Forward(float length, Math::Point* result)
    {
        const float target = length + carried;
        float sum = 0.0f;
        for (size_t k = position; k + 1 < curve.size(); ++k) {
            const Math::Point& earlier = curve[k];
            const Math::Point& later = curve[k + 1];
            const float segment = later.DistanceTo(earlier);
            if (sum + segment > target) {
                const float remaining = target - sum;
                Math::Vector direction(later - earlier);
                direction.Normalize();
                *result = earlier + direction * remaining;
                position = k;
                carried = remaining;
                return true;
            }
            sum += segment;
        }
        position = curve.empty() ? 0 : curve.size() - 1;
        carried = 0.0f;
        *result = kZero;
        return false;
    }

private:
    // X lies across the segment from start to other when it is on the inner side of the
    // planes through both ends normal to the segment; carriedOut receives its distance
    // from the plane through start. A segment of no length has no such planes (its
    // planes would be undefined and make every later point undefined), so it never
    // holds X; it adds nothing to the walks either.
    static bool LiesAcross(const Math::Point& x, const Math::Point& other, const Math::Point& start,
                           float* carriedOut)
    {
        const Math::Vector inward(other - start);
        if (inward.Length() == 0.0f)
            return false;
        Math::Plane atStart, atOther;
        atStart.SetPlaneFromPointAndNormal(start, inward);
        atOther.SetPlaneFromPointAndNormal(other, Math::Vector(start - other));
        if (!atStart.IsPointAbovePlane(x, Math::kPlaneSideTolerance) ||
            !atOther.IsPointAbovePlane(x, Math::kPlaneSideTolerance))
            return false;
        *carriedOut = static_cast<float>(atStart.GetPlanePointDistance(x));
        return true;
    }

    const std::vector<Math::Point>& curve;
    size_t position = 0;
    float carried = 0.0f;
};

// Width of pair j of a list of contact points; -1 when the list does not hold the pair.
float PairWidth(const std::vector<Math::Point>& points, size_t j)
{
    if (2 * j + 1 >= points.size())
        return -1.0f;
    return points[2 * j].DistanceTo(points[2 * j + 1]);
}

// Tooth index (0-31) of a tooth number that has spacing values, else -1.
int32_t IndexOfToothNumber(int32_t number)
{
    if (number >= 11 && number <= 17)
        return number - 11;
    if (number >= 21 && number <= 27)
        return number - 21 + 8;
    if (number >= 287 && number <= 293)
        return number - 287 + 16;
    if (number >= 297 && number <= 303)
        return number - 297 + 24;
    return -1;
}

void DrawSphere(GLUquadric* quadric, const Math::Point& at, double radius, int divisions)
{
    glTranslatef(at.x, at.y, at.z);
    gluSphere(quadric, radius, divisions, divisions);
    glTranslatef(-at.x, -at.y, -at.z);
}

} // namespace

FiorelliArch::FiorelliArch(Geometry::Geometry* geometry)
    : m_pGeometry(geometry), m_UpperParameters(8, 0), m_LowerParameters(16, 24)
{
}

FiorelliArch& FiorelliArch::operator=(const FiorelliArch& other)
{
    if (this == &other)
        return *this;
    m_vUpperCurve = other.m_vUpperCurve;
    m_vLowerCurve = other.m_vLowerCurve;
    m_UpperParameters.CopyEntries(other.m_UpperParameters);
    m_LowerParameters.CopyEntries(other.m_LowerParameters);
    for (int i = 0; i < 4; ++i) {
        m_vToothPoints[i] = other.m_vToothPoints[i];
        m_vArchPoints[i] = other.m_vArchPoints[i];
    }
    return *this;
}

bool FiorelliArch::IsValid() const
{
    for (const std::vector<Math::Point>& list : m_vToothPoints) {
        if (list.empty())
            return false;
    }
    return true;
}

void FiorelliArch::Calculate()
{
    BuildJaw(m_vUpperCurve, m_vToothPoints[kUpperRight], m_vToothPoints[kUpperLeft],
             m_vArchPoints[kUpperRight], m_vArchPoints[kUpperLeft], m_UpperParameters, 0, 8);
    BuildJaw(m_vLowerCurve, m_vToothPoints[kLowerRight], m_vToothPoints[kLowerLeft],
             m_vArchPoints[kLowerRight], m_vArchPoints[kLowerLeft], m_LowerParameters, 24, 16);
}

void FiorelliArch::BuildJaw(const std::vector<Math::Point>& curve,
                            const std::vector<Math::Point>& rightPoints,
                            const std::vector<Math::Point>& leftPoints,
                            std::vector<Math::Point>& rightResults, std::vector<Math::Point>& leftResults,
                            const ArchToothParameters& parameters, int32_t rightStart, int32_t leftStart)
{
    // The right quadrant is laid out backwards from the right central incisor's midline
    // contact; the left one forwards from where the first right tooth begins, so both
    // quadrants start from one point of the curve.
    Math::Point reference = kZero;
    bool referenceSet = false;

    // One quadrant: missing teeth keep their place as zero points; the walk starts at the
    // first present tooth and ends the side where it runs off the curve.
    auto laySide = [&](const std::vector<Math::Point>& points, std::vector<Math::Point>& results,
                       int32_t start, bool backward) {
        results.clear();
        CurveWalk walk(curve);
        bool started = false;
        for (size_t j = 0; 2 * j + 1 < points.size(); ++j) {
            const float width = PairWidth(points, j);
            if (width < kMissingToothWidth) {
                results.push_back(kZero);
                results.push_back(kZero);
                continue;
            }
            const int32_t index = start + static_cast<int32_t>(j);
            const float span = parameters.GetStripping1(index) + width + parameters.GetStripping2(index);
            if (!started) {
                if (!(backward ? walk.StartBackward(points[2 * j]) : walk.StartForward(reference)))
                    break;
                started = true;
            }
            Math::Point first, second;
            const bool walked = backward ? walk.Back(parameters.GetSpace(index), &first) && walk.Back(span, &second)
                                         : walk.Forward(parameters.GetSpace(index), &first) &&
                                               walk.Forward(span, &second);
            if (!walked)
                break;
            results.push_back(first);
            results.push_back(second);
            if (backward && !referenceSet) {
                reference = first;
                referenceSet = true;
            }
        }
    };
    laySide(rightPoints, rightResults, rightStart, true);
    laySide(leftPoints, leftResults, leftStart, false);
}

void FiorelliArch::Record(History::HistorySet* set)
{
    if (set)
        set->Add(new History::Arches::HistoryCommandFiorelliArch(set, 0, this, nullptr));
}

void FiorelliArch::SetStripping(int32_t typeCode, int which, float value, History::HistorySet* set)
{
    Record(set);
    ArchToothParameters& record = IsUpperJawObject(typeCode) ? m_UpperParameters : m_LowerParameters;
    const int32_t index = Geometry::Geometry::GetToothNumber(typeCode);
    if (which == 1)
        record.SetStripping1(index, value);
    else if (which == 2)
        record.SetStripping2(index, value);
    Calculate();
}

float FiorelliArch::GetStripping(int32_t typeCode, int which) const
{
    const ArchToothParameters& record = IsUpperJawObject(typeCode) ? m_UpperParameters : m_LowerParameters;
    const int32_t index = Geometry::Geometry::GetToothNumber(typeCode);
    if (which == 1)
        return record.GetStripping1(index);
    if (which == 2)
        return record.GetStripping2(index);
    return 0.0f;
}

ArchToothParameters* FiorelliArch::RecordOfToothNumber(int32_t toothNumber, int32_t* index)
{
    *index = IndexOfToothNumber(toothNumber);
    if (*index < 0)
        return nullptr;
    return *index < 16 ? &m_UpperParameters : &m_LowerParameters;
}

const ArchToothParameters* FiorelliArch::RecordOfToothNumber(int32_t toothNumber, int32_t* index) const
{
    return const_cast<FiorelliArch*>(this)->RecordOfToothNumber(toothNumber, index);
}

float FiorelliArch::GetSpace(int32_t toothNumber) const
{
    int32_t index = -1;
    const ArchToothParameters* record = RecordOfToothNumber(toothNumber, &index);
    return record ? record->GetSpace(index) : 0.0f;
}

void FiorelliArch::SetSpace(int32_t toothNumber, float value, History::HistorySet* set)
{
    Record(set);
    int32_t index = -1;
    if (ArchToothParameters* record = RecordOfToothNumber(toothNumber, &index))
        record->SetSpace(index, value);
    Calculate();
}

void FiorelliArch::ClearSpaces(History::HistorySet* set)
{
    Record(set);
    m_LowerParameters.ClearSpaces();
    m_UpperParameters.ClearSpaces();
    Calculate();
}

int32_t FiorelliArch::FindToothAtScreenPoint(float x, float y, const Math::Matrix& view) const
{
    const int32_t upper = m_UpperParameters.FindToothAtScreenPoint(m_pGeometry, x, y, view);
    if (upper != GetNoType())
        return upper;
    return m_LowerParameters.FindToothAtScreenPoint(m_pGeometry, x, y, view);
}

Math::Plane FiorelliArch::GetOcclusalPlane() const
{
    Math::Plane plane;
    plane.ClearPlane();
    if (!IsValid())
        return plane;

    const Math::Point front = (m_vToothPoints[kUpperRight][0] + m_vToothPoints[kLowerLeft][0]) * 0.5f;
    // On each side the rearmost tooth pair (of the first to the sixth after the central
    // incisor) present in both jaws.
    const auto rearmost = [](const std::vector<Math::Point>& upper, const std::vector<Math::Point>& lower) {
        for (size_t j = 6; j >= 1; --j) {
            if (PairWidth(upper, j) > kMissingToothWidth && PairWidth(lower, j) > kMissingToothWidth)
                return (upper[2 * j] + lower[2 * j]) * 0.5f;
        }
        return kZero;
    };
    const Math::Point right = rearmost(m_vToothPoints[kUpperRight], m_vToothPoints[kLowerRight]);
    const Math::Point left = rearmost(m_vToothPoints[kUpperLeft], m_vToothPoints[kLowerLeft]);
    plane.SetPlaneFromPoints(front, left, right);
    return plane;
}

Math::Matrix FiorelliArch::GetToothFrame(int32_t toothNumber, const Math::Plane& plane,
                                         const std::vector<Math::Point> results[4]) const
{
    Math::Matrix frame;
    if (!IsValid())
        return frame;
    int list = -1;
    size_t a = 0, b = 0;
    // The first index is the end towards the patient's left, so that the direction from it
    // to the second points towards the patient's right in every quadrant.
    if (toothNumber >= 11 && toothNumber <= 17) {
        const size_t j = static_cast<size_t>(toothNumber - 11);
        list = kUpperRight;
        a = 2 * j;
        b = 2 * j + 1;
    } else if (toothNumber >= 21 && toothNumber <= 27) {
        const size_t j = static_cast<size_t>(toothNumber - 21);
        list = kUpperLeft;
        a = 2 * j + 1;
        b = 2 * j;
    } else if (toothNumber >= 297 && toothNumber <= 303) {
        const size_t j = static_cast<size_t>(toothNumber - 297);
        list = kLowerRight;
        a = 2 * j;
        b = 2 * j + 1;
    } else if (toothNumber >= 287 && toothNumber <= 293) {
        const size_t j = static_cast<size_t>(toothNumber - 287);
        list = kLowerLeft;
        a = 2 * j + 1;
        b = 2 * j;
    } else {
        return frame;
    }
    const std::vector<Math::Point>& points = results[list];
    if (a >= points.size() || b >= points.size())
        return frame;

    const Math::Point centre = (points[a] + points[b]) * 0.5f;
    Math::Vector d(points[b] - points[a]);
    d.Normalize();
    const Math::Vector up(plane.normal);
    const Math::Vector n = up.CrossProduct(d);
    const Math::Vector u = d.CrossProduct(n);
    Math::Matrix rotation;
    rotation.SetFromAxes(n, u);
    // A tooth kept as two zero points (missing) has no direction and so no frame.
    if (!rotation.Invert())
        return frame;
    frame.Translate(centre.x, centre.y, centre.z);
    frame.Multiply(rotation);
    return frame;
}

void FiorelliArch::RenderUpper()
{
    Render(true);
}

void FiorelliArch::RenderLower()
{
    Render(false);
}

void FiorelliArch::Render(bool upper)
{
    // A faint pass through the models, then the visible parts at full strength.
    const ArchToothParameters& record = upper ? m_UpperParameters : m_LowerParameters;
    glDisable(GL_DEPTH_TEST);
    DrawJaw(upper, 0.3f);
    record.DrawBracketMarkers(m_pGeometry, 0.4f);
    glEnable(GL_DEPTH_TEST);
    DrawJaw(upper, 1.0f);
    record.DrawBracketMarkers(m_pGeometry, 1.0f);
}

void FiorelliArch::DrawJaw(bool upper, float opacity)
{
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    const int32_t curveIndex = upper ? kUpperCurveColor : kLowerCurveColor;
    const Geometry::ColorRGBA curveColor = settings.GetColor(curveIndex);
    const Geometry::ColorRGBA pointColor = settings.GetColor(kPointColor);
    const Geometry::ColorRGBA markedColor = settings.GetColor(kMarkedPointColor);
    const Geometry::StereoColorTable* table = Geometry::StereoColorTable::Get();

    glDisable(GL_LIGHTING);
    glLineWidth(static_cast<GLfloat>(settings.GetThickness(curveIndex)));
    const std::vector<Math::Point>& curve = upper ? m_vUpperCurve : m_vLowerCurve;
    if (!curve.empty()) {
        curveColor.ApplyColorWithAlpha(table, opacity);
        glBegin(GL_LINES);
        for (size_t i = 0; i + 1 < curve.size(); ++i) {
            glVertex3f(curve[i].x, curve[i].y, curve[i].z);
            glVertex3f(curve[i + 1].x, curve[i + 1].y, curve[i + 1].z);
        }
        glEnd();
    }

    glEnable(GL_LIGHTING);
    GLUquadric* quadric = gluNewQuadric();
    if (quadric) {
        gluQuadricOrientation(quadric, GLU_INSIDE);
        const int lists[2] = {upper ? kUpperRight : kLowerRight, upper ? kUpperLeft : kLowerLeft};
        for (const int list : lists) {
            const std::vector<Math::Point>& points = m_vToothPoints[list];
            const size_t count = points.size();
            // The upper jaw draws whole pairs only; the lower jaw also a lone last point.
            const size_t end = upper ? (count == 0 ? 0 : count - 1) : count;
            for (size_t i = 0; i < end; i += 2) {
                const bool hasSecond = i + 1 < count;
                if (hasSecond && points[i].DistanceTo(points[i + 1]) < kMissingToothWidth)
                    continue;
                // The canine and the first molar stand out.
                const bool marked = i == 4 || i == 10;
                (marked ? markedColor : pointColor).ApplyColorWithAlpha(table, opacity);
                if (marked)
                    DrawSphere(quadric, points[i], 0.45, 3);
                else
                    DrawSphere(quadric, points[i], 0.35, 10);
                // A second point that the next pair starts from gets its sphere there.
                if (hasSecond &&
                    !(i + 2 < count && points[i + 2].DistanceTo(points[i + 1]) < kMissingToothWidth))
                    DrawSphere(quadric, points[i + 1], 0.35, 10);
            }
        }
        gluDeleteQuadric(quadric);
    }
    glLineWidth(1.0f);
}

} // namespace Arches
} // namespace Mivo
