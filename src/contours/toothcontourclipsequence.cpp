// Preparing a contour for cutting the jaw: its winding against the tooth axis, the faces
// under its points and the faces around the tooth.
#include "contours/toothcontour.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "brackets/bracket.h"
#include "geometry/geometry.h"
#include "history/historycommandtoothcontourpoint.h"
#include "history/historyset.h"

namespace Mivo {
namespace Contours {

using History::Contours::HistoryCommandToothContourPoint;
using Math::DoublePoint;

namespace {

constexpr double kAbove = 2.220446049250313e-16;

DoublePoint Widen(const Math::Point& p)
{
    return Math::InitDoublePointFromPoint(p);
}

double Distance(const DoublePoint& a, const DoublePoint& b)
{
    return Math::DoublePointLength(Math::SubtractDoublePoints(a, b));
}

// Inside the prism standing on the face (its side planes along the face normal).
bool AboveFace(const WorkFace& f, const std::vector<WorkVertex>& vertices, const DoublePoint& p)
{
    const DoublePoint& a = vertices[f.a].position;
    const DoublePoint& b = vertices[f.b].position;
    const DoublePoint& c = vertices[f.c].position;
    DoublePoint n =
        Math::DoublePointCrossProduct(Math::SubtractDoublePoints(c, b), Math::SubtractDoublePoints(a, b));
    const double l = Math::DoublePointLength(n);
    if (l > 0.0)
        n = Math::MultiplyDoublePoint(n, 1.0 / l);
    const DoublePoint corners[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        const DoublePoint& from = corners[k];
        const DoublePoint& to = corners[(k + 1) % 3];
        Math::DoublePlane side;
        side.SetDoublePlaneFromPoints(from, to, Math::AddDoublePoints(to, n));
        if (!side.IsDoublePointAbovePlane(p, kAbove))
            return false;
    }
    return true;
}

} // namespace

void ToothContour::OrientAgainstBracket(int32_t tooth, History::HistorySet* set)
{
    const size_t n = points.size();
    if (n == 0 || !geometry)
        return;
    DoublePoint winding;
    const auto edge = [&](size_t i) {
        return Math::SubtractDoublePoints(Widen(points[(i + 1) % n].point), Widen(points[i].point));
    };
    for (size_t i = 0; i < n; ++i)
        winding = Math::AddDoublePoints(winding, Math::DoublePointCrossProduct(edge(i), edge(i + 1)));
    const Brackets::Bracket* bracket = geometry->GetToothBracket(tooth);
    if (!bracket)
        return;
    const Math::Vector v = bracket->GetSettings().GetAxisLineVector();
    DoublePoint axis(v.x, v.y, v.z);
    const double length = Math::DoublePointLength(axis);
    if (length > 0.0)
        axis = Math::MultiplyDoublePoint(axis, 1.0 / length);
    if (!(Math::DoublePointDotProduct(winding, axis) > 0.0))
        return;
    // Point 0 stays first: i and n - i change places.
    for (size_t i = 1; i < n - i; ++i) {
        if (set) {
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 0, this, int(i)));
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 0, this, int(n - i)));
        }
        std::swap(points[i], points[n - i]);
    }
}

void ToothContour::AttachPointsToFaces(const std::vector<WorkFace>& faces,
                                       const std::vector<WorkVertex>& vertices, History::HistorySet* set)
{
    size_t i = 0;
    while (i < points.size()) {
        const DoublePoint p = Widen(points[i].point);
        double best = 1000.0;
        int64_t bestFace = -1;
        for (size_t k = 0; k < faces.size(); ++k) {
            const WorkFace& f = faces[k];
            for (uint32_t v : {f.a, f.b, f.c}) {
                const double d = Distance(vertices[v].position, p);
                if (!(d < best && d < 3.0))
                    continue;
                if (!AboveFace(f, vertices, p))
                    break;
                best = d;
                bestFace = int64_t(k);
            }
        }
        if (bestFace >= 0) {
            points[i].faceIndex = uint32_t(bestFace);
            ++i;
            continue;
        }
        if (set)
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 1, this, int(i)));
        points.erase(points.begin() + std::ptrdiff_t(i));
    }
}

void ToothContour::SelectToothRegion(const std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                     std::vector<int32_t>& region, const Brackets::Bracket* bracket,
                                     bool record)
{
    if (!geometry)
        return;
    region.clear();
    DoublePoint centre;
    double radius = 0.0;
    const Brackets::BracketSettings* settings = bracket ? &bracket->GetSettings() : nullptr;
    bool complete = settings != nullptr;
    for (unsigned k = 0; complete && k < 4; ++k)
        complete = settings->IsToothPointSet(k);
    if (complete) {
        for (unsigned k = 0; k < 4; ++k)
            centre = Math::AddDoublePoints(centre, Widen(settings->GetToothPoint(k)));
        centre = Math::MultiplyDoublePoint(centre, 0.25);
        for (unsigned k = 0; k < 4; ++k)
            radius = std::max(radius, Distance(centre, Widen(settings->GetToothPoint(k))));
        radius *= 2.0;
    } else {
        centre = GetPointsCenter(points);
        for (const Math::GeometryObjectPoint& p : points)
            radius = std::max(radius, Distance(centre, Widen(p.point)));
        radius *= 3.0;
    }
    for (WorkVertex& v : vertices)
        v.mark = 0;
    for (const WorkFace& f : faces) {
        if (f.removed)
            continue;
        for (uint32_t v : {f.a, f.b, f.c})
            if (vertices[v].mark == 0 && Distance(vertices[v].position, centre) < radius)
                vertices[v].mark = 1;
    }
    for (size_t k = 0; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        if (f.removed || vertices[f.a].mark != 1 || vertices[f.b].mark != 1 || vertices[f.c].mark != 1)
            continue;
        region.push_back(int32_t(k));
        if (record) {
            m_vRegionVertices.push_back(vertices[f.a].position);
            m_vRegionVertices.push_back(vertices[f.b].position);
            m_vRegionVertices.push_back(vertices[f.c].position);
        }
    }
}

void ToothContour::RemoveLabelledFaces(std::vector<WorkFace>& faces)
{
    faces.erase(std::remove_if(faces.begin(), faces.end(), [](const WorkFace& f) { return f.excluded != 0; }),
                faces.end());
}

} // namespace Contours
} // namespace Mivo
