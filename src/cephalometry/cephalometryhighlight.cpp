// The highlighted result: which landmarks and lines a chosen result row keeps shown, and
// how its value is built, drawn with dashes and translucent sectors over the picture.
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycomputation.h"
#include "cephalometry/cephalometrydraw.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "geometry/sceneplacement.h"
#include "utils/log.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Mivo {
namespace Cephalometry {

namespace {

// The double machine epsilon, used in SameSide as the tolerance for points that lie on an arm.
constexpr double kEpsilon = 2.220446049250313e-16;

// A vector in double precision for the constructions below. The picture spans y and z, and x
// stands perpendicular to it.
struct V
{
    double x, y, z;
};
V operator+(V a, V b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V operator-(V a, V b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V operator*(V a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
double Dot(V a, V b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V Cross(V a, V b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(V a)
{
    return std::sqrt(Dot(a, a));
}
// A zero vector stays zero instead of being divided by its length, so coinciding points do not
// produce NaN here.
V Unit(V a)
{
    const double l = Length(a);
    return l > 0.0 ? a * (1.0 / l) : V{0.0, 0.0, 0.0};
}
V ToV(const Math::Point& p)
{
    return {p.x, p.y, p.z};
}
bool Finite(V a)
{
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

// The foot of p on the plane through o with normal n (unit or not).
V ProjectOnPlane(V p, V o, V n)
{
    // Dividing by the squared length is what allows a normal of any length. A zero or NaN normal
    // defines no plane, and p comes back unmoved.
    const double nn = Dot(n, n);
    if (!(nn > 0.0))
        return p;
    return p - n * (Dot(p - o, n) / nn);
}

// The foot of p on the line a-b within the picture plane (the plane through the line
// standing on the picture).
V FootOnLine(V p, V a, V b)
{
    // The length 10 cancels out in ProjectOnPlane; only the direction matters. For a = (0,0,0), b
    // = (0,10,0) and p = (0,4,7) the normal is (0,0,-100) and the foot (0,4,0). The foot keeps the
    // x of p, and if a equals b the result is p itself.
    return ProjectOnPlane(p, a, Cross(a - b, V{-10.0, 0.0, 0.0}));
}

void Vertex(V p)
{
    glVertex3d(p.x, p.y, p.z);
}

void Segment(V a, V b)
{
    glBegin(GL_LINES);
    Vertex(a);
    Vertex(b);
    glEnd();
}

void MainColour()
{
    SetColor(0.0f, 1.0f, 1.0f, 1.0f);
}
void SecondaryColour()
{
    SetColor(0.0f, 0.6f, 0.6f, 1.0f);
}
// The pattern alternates single bits, so factor 1 gives dashes of one pixel and the factor 3 of
// WitnessDash gives three. Stippling stays enabled afterwards for whatever is drawn next.
void MainDash()
{
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, 0xAAAA);
}
void WitnessDash()
{
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(3, 0xAAAA);
}

void Dashed(V a, V b)
{
    MainColour();
    MainDash();
    Segment(a, b);
}

// The main dash is restored at the end but the colour is not: a plain Segment after this is still
// drawn in the secondary colour.
void Witness(V a, V b)
{
    SecondaryColour();
    WitnessDash();
    Segment(a, b);
    MainDash();
}

// Puts the length measured on the drawing beside the value of the result row, so the two can be
// compared in the log.
void LogLength(double length, float value)
{
    Utils::Log("%g - %g", length, static_cast<double>(value));
}

// Whether p lies on the same side of the line through vertex along arm as other does.
bool SameSide(V p, V vertex, V arm, V other)
{
    // The normal lies in the picture, perpendicular to the arm. An arm without length has no
    // sides, so every point then counts as being on the same side.
    const V n = Cross(arm - vertex, V{10.0, 0.0, 0.0});
    const double l = Length(n);
    if (!(l > 0.0))
        return true;
    // The small negative limit counts a point on the arm as belonging to the positive side even
    // when rounding puts it just below zero.
    const bool pSide = Dot(p - vertex, n) / l >= -kEpsilon;
    const bool otherSide = Dot(other - vertex, n) / l >= -kEpsilon;
    return pSide == otherSide;
}

// The translucent sector at the vertex between the arms towards a and b (inside true) or
// the rest of the turn (inside false), of radius r.
void Sector(V vertex, V a, V b, double r, bool inside)
{
    if (!(r > 0.0) || !Finite(vertex) || !Finite(a) || !Finite(b))
        return;
    // A point of the circle at x = 0: angle 0 points along z, and growing angles turn towards y.
    const auto sample = [&](double phi) {
        return V{0.0, vertex.y + r * std::sin(phi), vertex.z + r * std::cos(phi)};
    };
    // A point is inside when it lies on b's side of arm a and on a's side of arm b, which
    // describes the sector of less than half a turn. Comparing with inside selects that sector or
    // its complement.
    const auto kept = [&](V s) {
        const bool in = SameSide(s, vertex, a, b) && SameSide(s, vertex, b, a);
        return in == inside;
    };
    // Start the sweep outside the kept part, so that it enters the part once.
    double phi0 = 6.28;
    // Steps backwards until a sample falls outside the kept part. The guard allows 63 steps of
    // 0.1, just over a full turn, so the loop ends even if every sample is kept.
    for (int guard = 0; guard < 63 && kept(sample(phi0)); ++guard)
        phi0 -= 0.1;
    std::vector<V> samples;
    for (double phi = phi0; phi <= phi0 + 6.28; phi += 0.1) {
        const V s = sample(phi);
        if (kept(s))
            samples.push_back(s);
    }
    // A part narrower than one step can fall between two samples; nothing is drawn then.
    if (samples.empty())
        return;
    // The samples stop up to one step short of the arms, so the exact arm ends are added to close
    // the fan at both edges.
    const V armA = vertex + Unit(a - vertex) * r;
    const V armB = vertex + Unit(b - vertex) * r;
    // The sweep enters the kept part at the arm nearer its first sample.
    const bool entersAtA = Length(samples.front() - armA) <= Length(samples.front() - armB);
    glDisable(GL_LINE_STIPPLE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SetColor(0.0f, 1.0f, 1.0f, 0.5f);
    glBegin(GL_TRIANGLE_FAN);
    Vertex(vertex);
    Vertex(entersAtA ? armA : armB);
    for (const V& s : samples)
        Vertex(s);
    Vertex(entersAtA ? armB : armA);
    glEnd();
    // Returns to the dashed state that the callers draw in. Blending stays on until
    // DrawHighlighting restores the saved attributes.
    MainDash();
}

// The ray a + t (b - a) parameter of the foot of p (0 at a, 1 at b).
double Along(V p, V a, V b)
{
    // With a at z = 0 and b at z = 10, a point at z = 15 gives 1.5. Coinciding ends give 0, which
    // callers take as lying at a.
    const V d = b - a;
    const double dd = Dot(d, d);
    return dd > 0.0 ? Dot(p - a, d) / dd : 0.0;
}

// Expects p to be on the line already, as the feet from FootOnLine are. It is returned unchanged
// between the ends and replaced by the nearer end outside them.
V Clamp(V p, V a, V b)
{
    const double t = Along(p, a, b);
    if (t < 0.0)
        return a;
    if (t > 1.0)
        return b;
    return p;
}

// Where two lines of the picture plane cross (in y and z); not finite when parallel.
V Crossing(V a1, V a2, V b1, V b2)
{
    // The determinant d is zero for parallel lines, and the division then yields infinity or NaN,
    // which callers must test with Finite. For (y,z) pairs (0,0)-(0,10) and (-5,3)-(5,3), d is
    // -100 and the crossing comes out at y = 0, z = 3.
    const double d = (a1.y - a2.y) * (b1.z - b2.z) - (a1.z - a2.z) * (b1.y - b2.y);
    const double e1 = a1.y * a2.z - a1.z * a2.y;
    const double e2 = b1.y * b2.z - b1.z * b2.y;
    return {0.0, (e1 * (b1.y - b2.y) - (a1.y - a2.y) * e2) / d,
            (e1 * (b1.z - b2.z) - (a1.z - a2.z) * e2) / d};
}

} // namespace

// Everything is first shown and the old highlight cleared, then the landmarks and lines belonging
// to the result are collected, and finally showIt is rewritten from that list. DrawHighlighting
// later uses the stored kind and arguments to draw the construction itself.
void Cephalometry::SetHighlightedFunction(int32_t kind, int32_t arg1, int32_t arg2, int32_t arg3,
                                          int32_t arg4, int32_t row, float value, bool angle)
{
    highlightEntries.clear();
    for (CephalometryPoint* p : landmarks)
        if (p)
            p->showIt = true;
    for (CephalometryLine* l : lines)
        if (l)
            l->showIt = true;
    highlightedKind = -1;
    for (int32_t& a : highlightedArgs)
        a = 0;
    // The row alone decides this, not the kind or the arguments. The reset above must come first,
    // since this path returns with the kind at -1 and all items shown.
    if (row == highlightedRow) {
        // The same row again ends the highlighting; everything stays shown.
        highlightedRow = -1;
        NotifyViews();
        return;
    }
    highlightedRow = row;
    highlightedKind = kind;
    highlightedArgs[0] = arg1;
    highlightedArgs[1] = arg2;
    highlightedArgs[2] = arg3;
    highlightedArgs[3] = arg4;
    highlightedValue = value;
    highlightedAngle = angle;

    // Landmarks and lines are numbered separately, so each entry carries a flag for which of the
    // two it means. Duplicates do no harm because the list is only searched.
    const auto landmark = [this](int32_t id) { highlightEntries.push_back({true, id}); };
    const auto line = [this](int32_t index) { highlightEntries.push_back({false, index}); };
    // A line's second landmark, only for a plain segment (a constructed line does not end
    // there).
    const auto secondIfPlain = [&](int32_t index) {
        if (const CephalometryLine* l = GetLineByIndex(index))
            if (l->pararel == 0)
                landmark(l->p2);
    };
    const auto first = [&](int32_t index) {
        if (const CephalometryLine* l = GetLineByIndex(index))
            landmark(l->p1);
    };
    const auto lineWithEnds = [&](int32_t index) {
        line(index);
        if (const CephalometryLine* l = GetLineByIndex(index)) {
            landmark(l->p1);
            landmark(l->p2);
        }
    };
    // The kind determines whether an argument is a landmark or a line: kind 6 has its line in
    // arg3, kind 9 in arg1. DrawHighlighting reads the arguments in the same way, so the two
    // switches must be changed together. A kind without a case lists nothing, which hides all
    // landmarks and lines.
    switch (kind) {
    case 1:
        landmark(arg1);
        landmark(arg2);
        break;
    case 2:
    case 11:
        secondIfPlain(arg2);
        landmark(arg1);
        line(arg2);
        first(arg2);
        break;
    case 3:
    case 5:
        secondIfPlain(arg1);
        secondIfPlain(arg2);
        line(arg1);
        line(arg2);
        first(arg1);
        first(arg2);
        break;
    case 4:
    case 10:
        landmark(arg1);
        landmark(arg2);
        landmark(arg3);
        break;
    case 6:
        secondIfPlain(arg3);
        landmark(arg1);
        landmark(arg2);
        line(arg3);
        first(arg3);
        break;
    case 8:
    case 12:
        landmark(arg1);
        landmark(arg2);
        landmark(arg3);
        landmark(arg4);
        break;
    case 9:
        secondIfPlain(arg1);
        line(arg1);
        landmark(arg2);
        landmark(arg3);
        first(arg1);
        break;
    default:
        break;
    }
    // In this analysis some landmarks are themselves constructed, so the lines or landmarks stored
    // in their arguments are kept visible too. The numbers and signs are fixed here and have to
    // agree with the definition of the analysis.
    if (name == L"SWIP") {
        const CephalometryPoint* a2 = GetPoint(arg2);
        const CephalometryPoint* a3 = GetPoint(arg3);
        // Both id and sign must match, so a landmark that merely has the expected number adds
        // nothing.
        const auto is = [](const CephalometryPoint* p, int32_t id,
                           std::initializer_list<const wchar_t*> signs) {
            if (!p || p->id != id)
                return false;
            for (const wchar_t* s : signs)
                if (p->sign == s)
                    return true;
            return false;
        };
        if (kind == 2) {
            const CephalometryLine* l = GetLineByIndex(arg2);
            const CephalometryPoint* p34 = GetPoint(34);
            if (l && l->p2 == 34 && p34)
                lineWithEnds(p34->arg1);
        }
        if (kind == 9) {
            if (is(a2, 24, {L"A_MC"}))
                line(a2->arg1);
            if (is(a2, 25, {L"Pg_on_NB'"}))
                lineWithEnds(a2->arg1);
            if (is(a2, 33, {L"bwits", L"bwitts"}))
                landmark(a2->arg2);
            if (is(a3, 32, {L"awits", L"awitts"}))
                landmark(a3->arg2);
            if (is(a3, 30, {L"BIM_MM"}))
                lineWithEnds(a3->arg1);
            if (is(a2, 26, {L"ii_on_APG"}))
                lineWithEnds(a2->arg1);
        }
    }
    const auto listed = [this](bool isLandmark, int32_t number) {
        for (const HighlightEntry& e : highlightEntries)
            if (e.isLandmark == isLandmark && e.number == number)
                return true;
        return false;
    };
    // Overwrites showIt for every landmark, listed or not. OGLRender may still draw an unlisted
    // constructed landmark when the items it is built from are shown.
    for (size_t i = 0; i < landmarks.size(); ++i)
        if (CephalometryPoint* p = GetPoint(static_cast<int>(i)))
            p->showIt = listed(true, static_cast<int32_t>(i));
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i])
            lines[i]->showIt = listed(false, static_cast<int32_t>(i));
    NotifyViews();
}

// Computes positions afresh, so the drawing follows moved landmarks without a new call to
// SetHighlightedFunction. A case draws nothing when one of its positions is unavailable or not
// finite.
void Cephalometry::DrawHighlighting() const
{
    if (highlightedKind == -1)
        return;
    CephalometryComputation computation(*this);
    const int32_t* arg = highlightedArgs;
    const auto point = [&](int32_t id, V* out) {
        Math::Point p;
        if (!computation.PointPosition(id, &p))
            return false;
        *out = ToV(p);
        return Finite(*out);
    };
    const auto ends = [&](int32_t index, V* e1, V* e2) {
        Math::Point a, b;
        if (!computation.LineEnds(index, true, &a, &b))
            return false;
        *e1 = ToV(a);
        *e2 = ToV(b);
        return Finite(*e1) && Finite(*e2);
    };
    // Saves the enable flags, line state, colour and blend function that the helpers change. The
    // cases leave by break and never by return, so that glPopAttrib is always reached.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    MainColour();
    MainDash();
    V a1{}, a2{}, a3{}, a4{}, e1{}, e2{}, g1{}, g2{};
    switch (highlightedKind) {
    case 1:
        if (point(arg[0], &a1) && point(arg[1], &a2)) {
            Dashed(a1, a2);
            LogLength(Length(a1 - a2), highlightedValue);
        }
        break;
    case 2:
    case 11:
        if (point(arg[0], &a1) && ends(arg[1], &e1, &e2)) {
            const V f = FootOnLine(a1, e1, e2);
            Dashed(a1, f);
            // A foot beyond the segment is joined to the nearer end, so the distance visibly meets
            // the line. If the foot is at 1.4 of the way from e1 to e2, the extension runs from
            // e2; between 0 and 1 none is needed.
            const double t = Along(f, e1, e2);
            SecondaryColour();
            if (t > 1.0)
                Segment(e2, f);
            else if (t < 0.0)
                Segment(e1, f);
            LogLength(Length(a1 - f), highlightedValue);
        }
        break;
    case 3:
        if (ends(arg[0], &e1, &e2) && ends(arg[1], &g1, &g2)) {
            // Feet are clamped to the other segment, so the candidates below connect points that
            // belong to the segments and not to their extensions.
            const V fe1 = Clamp(FootOnLine(e1, g1, g2), g1, g2);
            const V fe2 = Clamp(FootOnLine(e2, g1, g2), g1, g2);
            const V fg1 = Clamp(FootOnLine(g1, e1, e2), e1, e2);
            const V fg2 = Clamp(FootOnLine(g2, e1, e2), e1, e2);
            const V pairs[12][2] = {{e1, g1}, {e1, g2}, {e1, fe1}, {e2, g1}, {e2, g2}, {e2, fe2},
                                    {g1, e1}, {g1, e2}, {g1, fg1}, {g2, e1}, {g2, e2}, {g2, fg2}};
            int best = -1;
            double bestLength = 10000000.0;
            for (int i = 0; i < 12; ++i) {
                const double l = Length(pairs[i][0] - pairs[i][1]);
                // Zero lengths are passed over because they would give nothing to draw. The strict
                // comparison keeps the first of equal candidates, and best stays -1 if no pair has
                // a usable length.
                if (l > 0.0 && l < bestLength) {
                    bestLength = l;
                    best = i;
                }
            }
            if (best >= 0) {
                Dashed(pairs[best][0], pairs[best][1]);
                LogLength(bestLength, highlightedValue);
            }
        }
        break;
    case 4:
    case 10:
        if (point(arg[0], &a1) && point(arg[1], &a2) && point(arg[2], &a3)) {
            Dashed(a2, a1);
            Dashed(a2, a3);
            // The radius is 10 at most and never longer than the shorter arm: arms of 25 and 6
            // give 6. Kind 10 fills the inner sector, while kind 4 fills the rest of the turn
            // unless highlightedAngle is set.
            const double r = std::min({10.0, Length(a1 - a2), Length(a3 - a2)});
            const bool inside = highlightedKind == 10 || highlightedAngle;
            Sector(a2, a1, a3, r, inside);
        }
        break;
    case 5:
        if (ends(arg[0], &e1, &e2) && ends(arg[1], &g1, &g2)) {
            const V v = Unit(e2 - e1);
            const V w = Unit(g2 - g1);
            V x = Crossing(e1, e2, g1, g2);
            // Parallel lines have no vertex for a sector, so nothing is drawn for them.
            if (!Finite(x))
                break;
            bool outside = false;
            if (Geometry::Geometry* scene = geometry) {
                const Math::Point c0 = scene->Placement().xRayPictureCorners[0];
                // The fourth corner completes the parallelogram from the other three. Picture x
                // corresponds to negative y of the tracing: with c0.x = 100, a crossing at y =
                // -120 gives 120 and lies outside. Without geometry the crossing counts as inside.
                const Math::Point c3 =
                    scene->Placement().xRayPictureCorners[1] + scene->Placement().xRayPictureCorners[2] - c0;
                outside = x.z > c0.z || x.z < c3.z || -x.y > c0.x || -x.y < c3.x;
            }
            if (outside) {
                // The second line moved parallel onto the first one's midpoint, tied to
                // where it really lies by witness dashes.
                const V shift = (e1 + e2) * 0.5 - (g1 + g2) * 0.5;
                const V m1 = g1 + shift;
                const V m2 = g2 + shift;
                // The shift keeps the direction, and so the angle. Both midpoints now coincide, so
                // the lines cross there, with x set to 0 by Crossing.
                x = Crossing(e1, e2, m1, m2);
                if (!Finite(x))
                    x = (e1 + e2) * 0.5;
                Dashed(m1, m2);
                Witness(m1, g1);
                Witness(m2, g2);
            } else {
                // Bridges the gap from the nearer end to a crossing beyond the segment; a crossing
                // within the segment needs no extension.
                const auto reach = [&](V p1, V p2) {
                    const double t = Along(x, p1, p2);
                    if (t < 0.0 || t > 1.0)
                        Dashed(Length(p1 - x) < Length(p2 - x) ? p1 : p2, x);
                };
                reach(e1, e2);
                reach(g1, g2);
            }
            const double r = std::min({10.0, Length(e2 - e1), Length(g2 - g1)});
            // Directions E1 - E2 of the two lines; the other switch takes the adjacent
            // sector (180 - angle).
            const V armA = x + v * -1.0;
            // If the directions of the lines enclose 40 degrees, highlightedAngle fills those 40
            // and otherwise the neighbouring 140 are filled.
            const V armB = highlightedAngle ? x + w * -1.0 : x + w;
            Sector(x, armA, armB, r, true);
        }
        break;
    case 6:
    case 9: {
        // The two kinds share one construction and differ just in the order of their arguments.
        const bool six = highlightedKind == 6;
        if (ends(six ? arg[2] : arg[0], &e1, &e2) && point(six ? arg[0] : arg[1], &a1) &&
            point(six ? arg[1] : arg[2], &a2)) {
            const V n = Unit(Cross(e1 - e2, V{-10.0, 0.0, 0.0}));
            // Signed distances of the two landmarks from the line. Both are moved to the mean
            // distance, so the dashed segment runs parallel to the line: with 4 and 10 it lies at
            // 7, and each witness line is 3 long. The segment's length is thus the distance
            // between the landmarks measured along the line.
            const double h1 = Dot(a1 - e1, n);
            const double h2 = Dot(a2 - e1, n);
            const V shift = n * ((h1 + h2) / 2.0);
            const V f1 = a1 - n * h1 + shift;
            const V f2 = a2 - n * h2 + shift;
            Dashed(f1, f2);
            Witness(a1, f1);
            Witness(a2, f2);
            // Landmarks 33 and 32 are tied back to the landmarks in their arg2, which
            // SetHighlightedFunction keeps shown for the expected signs.
            if (!six && name == L"SWIP" && arg[1] == 33 && arg[2] == 32) {
                V b{};
                if (const CephalometryPoint* p33 = GetPoint(33))
                    if (point(p33->arg2, &b))
                        Witness(b, a1);
                if (const CephalometryPoint* p32 = GetPoint(32))
                    if (point(p32->arg2, &b))
                        Witness(b, a2);
            }
            LogLength(Length(f1 - f2), highlightedValue);
        }
        break;
    }
    case 8:
    case 12:
        if (point(arg[0], &a1) && point(arg[1], &a2) && point(arg[2], &a3) && point(arg[3], &a4)) {
            Dashed(a1, a2);
            // The second pair is told apart by its colour; both pairs are dashed, and just the
            // first one's length is logged.
            if (highlightedKind == 8)
                SetColor(1.0f, 0.0f, 1.0f, 1.0f);
            else
                SecondaryColour();
            Segment(a3, a4);
            LogLength(Length(a1 - a2), highlightedValue);
        }
        break;
    default:
        break;
    }
    glPopAttrib();
    // The pop brings back the caller's stipple flag, so it is switched off explicitly for what is
    // drawn next.
    glDisable(GL_LINE_STIPPLE);
}

} // namespace Cephalometry
} // namespace Mivo
