// The cut into teeth judged against what the user asked for, on the jaws of both generators
// (scripts/make-sample-jaws and scripts/make-crowded-jaws, the latter an open scan with
// crowded, turned incisors whose gum ends 0.4 mm behind the last molars), imported as File >
// Import does and clicked round each crown as the contour panel takes clicks. Six clicks on
// the crown's foot or 0.5 mm outside it give every tooth closed, its crown's volume within
// 20% and its centre within 2 mm; contours that do not hold the tooth the user meant (four
// clicks at the corners of a second molar that run round its neighbour, clicks on the gum
// below a crown, a contour round two teeth, three clicks) are refused by the tooth's number
// and never reported as done, with each refused tooth's clicks kept for mending. The contour
// the panel makes between the clicks runs round each crown near its foot, on the low,
// rounded crowns of crowded incisors too.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <array>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobmerger.h"
#include "geometry/geometryobject.h"
#include "importedjawsfixture.h"
#include "studies/study.h"
#include "support/testutil.h"

namespace ImportedJawsTest {
namespace CrowdedJawsTest {

// Which generator's pair a case runs on.
enum class Pair
{
    First, // scripts/make-sample-jaws, 200,000 faces a jaw, closed base
    Crowded,
    CrowdedSmoothEnds // the crowded pair whose lingual wall does not fold at the scan's ends
};

const GeneratedJaws& JawsOf(Pair pair)
{
    switch (pair) {
    case Pair::First:
        return GeneratedJaws::Fine();
    case Pair::Crowded:
        return GeneratedJaws::Crowded();
    case Pair::CrowdedSmoothEnds:
        break;
    }
    return GeneratedJaws::CrowdedSmoothEnds();
}

const char* NameOf(Pair pair)
{
    static const char* names[] = {"First", "Crowded", "CrowdedSmoothEnds"};
    return names[int(pair)];
}

std::string Fixed(double value, int decimals = 1)
{
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << value;
    return out.str();
}

// What is wrong with the tooth cut for the crown: closed, the crown's volume beyond its foot
// plane within 20% and the centre of that part (seen along the occlusal axis) within 2 mm of
// the crown's centre. Empty when nothing is.
std::string ToothAgainstCrown(const Geometry& g, const Crown& crown)
{
    const GeometryObject* tooth = g.GetGeometryObjectOfType(Geometry::GetToothTypeCode(crown.tooth));
    if (!tooth)
        return "no tooth";
    const Mesh mesh = MeshOf(*tooth);
    const MeshReport report = Inspect(mesh);
    std::string problems;
    if (!report.Clean())
        problems += report.Describe() + "; ";
    const double sign = report.volume < 0.0 ? -1.0 : 1.0;
    const double beyond = VolumeBeyondPlane(mesh, crown.footZ, crown.occlusal) * sign;
    if (!(std::fabs(beyond / crown.volume - 1.0) <= 0.2))
        problems += "crown volume " + Fixed(beyond) + " mm3 against " + Fixed(crown.volume) + "; ";
    // The centre of the crown part: the faces beyond the foot plane, by their area seen along
    // the occlusal axis.
    double sx = 0.0, sy = 0.0, area = 0.0;
    for (size_t f = 0; f < mesh.FaceCount(); ++f) {
        const Point& a = mesh.points[mesh.corners[3 * f]];
        const Point& b = mesh.points[mesh.corners[3 * f + 1]];
        const Point& c = mesh.points[mesh.corners[3 * f + 2]];
        const double z = (double(a.z) + b.z + c.z) / 3.0;
        if (crown.occlusal * (z - crown.footZ) <= 0.0)
            continue;
        const double w = std::fabs(
            0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y)));
        sx += w * (double(a.x) + b.x + c.x) / 3.0;
        sy += w * (double(a.y) + b.y + c.y) / 3.0;
        area += w;
    }
    if (area <= 0.0)
        return problems + "nothing beyond the foot plane";
    const double off = std::hypot(sx / area - crown.centre.x, sy / area - crown.centre.y);
    if (!(off <= 2.0))
        problems += "centre " + Fixed(off, 2) + " mm off";
    return problems;
}

std::vector<const Crown*> AllOf(const GeneratedJaws& jaws)
{
    std::vector<const Crown*> all;
    for (const Crown& crown : jaws.crowns)
        all.push_back(&crown);
    return all;
}

struct GoodCase
{
    Pair pair;
    PickPattern pattern;
    // A case known to fail runs only when disabled tests are asked for.
    bool fails = false;
    // Whether the merge closes the rest over the scan's open outline. The plain crowded
    // pair's lingual wall folds over itself at the scan's ends: the closings of the holes
    // that run out over the scan's edge cross it and are taken back, and the scan itself
    // is no outline the merge can close either.
    bool restMerges = true;
};

class CutOnBothGenerators : public ::testing::TestWithParam<GoodCase>
{
protected:
    void SetUp() override
    {
        if (!JawsOf(GetParam().pair).ok) {
            SKIP_OR_FAIL(JawsOf(GetParam().pair).error.toStdString());
        }
    }
    CutGuard guard;
};

std::string GoodName(const ::testing::TestParamInfo<GoodCase>& info)
{
    return std::string(info.param.fails ? "DISABLED_" : "") + NameOf(info.param.pair) + "_" +
           info.param.pattern.Name();
}

// The generator's records fit the imported scan: inside each outline, beyond its foot plane,
// the imported jaw holds the crown's volume (the reference the cut is judged by).
TEST(CrowdedJaws, CrownRecordsFitTheImportedScan)
{
    const GeneratedJaws& jaws = GeneratedJaws::Crowded();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    const CutGuard guard;
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    const Geometry& g = *study->GetGeometry(0);
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        const GeometryObject* jaw = g.GetGeometryObjectOfType(lower ? 0x10000 : 0);
        ASSERT_NE(jaw, nullptr);
        const Mesh mesh = MeshOf(*jaw);
        const MeshReport report = Inspect(mesh);
        // An open scan: one loop of open edges, nothing else wrong.
        EXPECT_GT(report.border, 0u);
        EXPECT_EQ(report.overused + report.misoriented + report.pinched + report.degenerate, 0u)
            << report.Describe();
        EXPECT_EQ(jaws.Jaw(lower).size(), 14u);
        for (const Crown* crown : jaws.Jaw(lower)) {
            SCOPED_TRACE(crown->fdi);
            double volume = 0.0;
            for (size_t f = 0; f < mesh.FaceCount(); ++f) {
                const Point& a = mesh.points[mesh.corners[3 * f]];
                const Point& b = mesh.points[mesh.corners[3 * f + 1]];
                const Point& c = mesh.points[mesh.corners[3 * f + 2]];
                const Point centre((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3);
                const double area = 0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) -
                                           (double(c.x) - a.x) * (double(b.y) - a.y));
                if (-area * crown->occlusal <= 0.0 || DistanceOutside(crown->outline, centre) > 0.0)
                    continue;
                volume +=
                    std::max(0.0, crown->occlusal * (double(centre.z) - crown->footZ)) * std::fabs(area);
            }
            EXPECT_NEAR(volume / crown->volume, 1.0, 0.03) << volume << " against " << crown->volume;
        }
    }
}

// All 28 teeth, six clicks each on the crown's foot or 0.5 mm outside it.
TEST_P(CutOnBothGenerators, AllTeethCutAsTheirCrowns)
{
    const GeneratedJaws& jaws = JawsOf(GetParam().pair);
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    std::vector<EdgeAt> scanOpen[2];
    for (int lower = 0; lower < 2; ++lower) {
        const GeometryObject* jaw = study->GetGeometry(0)->GetGeometryObjectOfType(lower ? 0x10000 : 0);
        ASSERT_NE(jaw, nullptr);
        scanOpen[lower] = OpenEdges(MeshOf(*jaw));
    }
    const PanelCut cut = CutByPanel(*study, AllOf(jaws), GetParam().pattern);
    ASSERT_TRUE(cut.clicksPlaced) << cut.what;
    ASSERT_TRUE(cut.cut) << cut.what;
    const Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(ToothObjects(*g).size(), 28u);
    for (const Crown& crown : jaws.crowns)
        EXPECT_EQ(ToothAgainstCrown(*g, crown), "") << "tooth " << crown.fdi;
    // The rest of each jaw is closed wherever the scan was: open only along the scan's own
    // open loop, which the holes of the last molars at the scan's end open onto. The holes
    // that reach that loop are closed up to it, so the rest is still the scan with its open
    // outline, and the merge closes it over that outline as it closes the scan.
    Geometry* owner = study->GetSetupGeometry();
    for (int lower = 0; lower < 2; ++lower) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        GeometryObject* rest = owner->GetGeometryObjectOfType(lower ? 0x10700 : 0x0700);
        ASSERT_NE(rest, nullptr);
        const Mesh mesh = MeshOf(*rest);
        EXPECT_EQ(OpenEdgesAwayFromTheScansEdge(mesh, scanOpen[lower]), 0u);
        const MeshReport report = Inspect(mesh);
        EXPECT_EQ(report.overused + report.misoriented + report.pinched, 0u) << report.Describe();
        if (!GetParam().restMerges || rest->CheckMeshEdges(false))
            continue;
        std::wstring why;
        const std::unique_ptr<GeometryObject> closed(Mivo::Geometry::GeometryJobMerger::CloseOpenJaw(owner, rest, &why));
        EXPECT_TRUE(closed != nullptr) << QString::fromStdWString(why).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, CutOnBothGenerators,
                         ::testing::Values(GoodCase{Pair::Crowded, {6, 0.0}, false, false},
                                           GoodCase{Pair::Crowded, {6, 0.5}, false, false},
                                           GoodCase{Pair::CrowdedSmoothEnds, {6, 0.0}}, GoodCase{Pair::CrowdedSmoothEnds, {6, 0.5}},
                                           GoodCase{Pair::First, {6, 0.0}}, GoodCase{Pair::First, {6, 0.5}}),
                         GoodName);

// --- Contours that do not hold the tooth the user meant ---

// The clicks of a bad case: for the named tooth, made from the crowns' records; every other
// tooth of the jaw gets six good clicks 0.5 mm outside its foot.
enum class Bad
{
    CornersOfSecondMolarRoundItsNeighbour, // four clicks: 17's distal corners, 16's mesial ones
    GumBelowIncisor,                       // six clicks round 11's outline, 6 mm towards the lip
    RoundTwoTeeth,                         // six clicks round 14 and 15 together, given to 15
    ThreeClicks                            // three clicks round 25
};

struct BadCase
{
    Pair pair;
    Bad bad;
    int fdi; // the tooth that must be refused
};

std::string BadName(const ::testing::TestParamInfo<BadCase>& info)
{
    static const char* names[] = {"CornersRoundTheNeighbour", "GumBelowIncisor", "RoundTwoTeeth",
                                  "ThreeClicks"};
    return std::string(NameOf(info.param.pair)) + "_" + names[int(info.param.bad)] + "_" +
           std::to_string(info.param.fdi);
}

const Crown* ByFdi(const GeneratedJaws& jaws, int fdi)
{
    for (const Crown& crown : jaws.crowns)
        if (crown.fdi == fdi)
            return &crown;
    return nullptr;
}

// The outline point of the crown farthest along (dx, dy), pushed out by offset.
Point Extreme(const Crown& crown, double dx, double dy, double offset)
{
    const Point* best = &crown.outline.front();
    for (const Point& p : crown.outline)
        if ((p.x - crown.centre.x) * dx + (p.y - crown.centre.y) * dy >
            (best->x - crown.centre.x) * dx + (best->y - crown.centre.y) * dy)
            best = &p;
    return Point(float(best->x + offset * dx), float(best->y + offset * dy), best->z);
}

// Labial: away from the arch's middle (the mean of the jaw's crown centres), horizontal.
Point Labial(const GeneratedJaws& jaws, const Crown& crown)
{
    double cx = 0.0, cy = 0.0;
    for (const Crown* k : jaws.Jaw(crown.lower)) {
        cx += k->centre.x / 14.0;
        cy += k->centre.y / 14.0;
    }
    const double lx = crown.centre.x - cx, ly = crown.centre.y - cy, l = std::hypot(lx, ly);
    return Point(float(lx / l), float(ly / l), 0.0f);
}

std::vector<Point> BadClicks(const GeneratedJaws& jaws, const BadCase& c)
{
    const Crown& crown = *ByFdi(jaws, c.fdi);
    switch (c.bad) {
    case Bad::CornersOfSecondMolarRoundItsNeighbour: {
        // The mesial neighbour: the first molar (16 for 17, 26 for 27, ...).
        const Crown& mesial = *ByFdi(jaws, c.fdi - 1);
        const double mx = mesial.centre.x - crown.centre.x, my = mesial.centre.y - crown.centre.y;
        const double l = std::hypot(mx, my);
        const double ax = mx / l, ay = my / l, bx = -ay, by = ax; // along the arch, across it
        const auto corner = [](const Crown& k, double along, double across, double ax, double ay, double bx,
                               double by) {
            return Extreme(k, along * ax + across * bx, along * ay + across * by, 0.3);
        };
        const double h = std::sqrt(0.5);
        return {corner(crown, -h, h, ax, ay, bx, by), corner(mesial, h, h, ax, ay, bx, by),
                corner(mesial, h, -h, ax, ay, bx, by), corner(crown, -h, -h, ax, ay, bx, by)};
    }
    case Bad::GumBelowIncisor: {
        // In the front view: the crown's outline, as wide as the crown and as high as it is
        // thick, on the gum 6 mm below the crown's foot.
        const Point l = Labial(jaws, crown);
        std::vector<Point> clicks;
        for (const Point& p : PickTargets(crown, PickPattern{6, 0.5})) {
            const double dx = p.x - crown.centre.x, dy = p.y - crown.centre.y;
            clicks.emplace_back(float(-l.y * p.x + l.x * p.y),
                                float(crown.footZ - crown.occlusal * (6.0 + 0.6 * (dx * l.x + dy * l.y))),
                                0.0f);
        }
        return clicks;
    }
    case Bad::RoundTwoTeeth: {
        const Crown& mesial = *ByFdi(jaws, c.fdi - 1);
        const double mx = mesial.centre.x - crown.centre.x, my = mesial.centre.y - crown.centre.y;
        const double l = std::hypot(mx, my);
        const double ax = mx / l, ay = my / l, bx = -ay, by = ax;
        return {Extreme(crown, -ax, -ay, 0.5), Extreme(crown, bx, by, 0.5),    Extreme(mesial, bx, by, 0.5),
                Extreme(mesial, ax, ay, 0.5),  Extreme(mesial, -bx, -by, 0.5), Extreme(crown, -bx, -by, 0.5)};
    }
    case Bad::ThreeClicks:
        return PickTargets(crown, PickPattern{3, 0.5});
    }
    return {};
}

class BadContoursRefused : public ::testing::TestWithParam<BadCase>
{
protected:
    void SetUp() override
    {
        if (!JawsOf(GetParam().pair).ok) {
            SKIP_OR_FAIL(JawsOf(GetParam().pair).error.toStdString());
        }
    }
    CutGuard guard;
};

TEST_P(BadContoursRefused, ByTheToothsNumberWithItsClicksKept)
{
    const BadCase& c = GetParam();
    const GeneratedJaws& jaws = JawsOf(c.pair);
    const Crown* bad = ByFdi(jaws, c.fdi);
    ASSERT_NE(bad, nullptr);
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    // The bad tooth and its neighbours in the quadrant, whose clicks and contours it must
    // not take in; the last molars only where the case is about them.
    std::vector<ToothClicks> teeth;
    for (const Crown* crown : jaws.Jaw(bad->lower)) {
        const bool near = crown->fdi / 10 == c.fdi / 10 && std::abs(crown->fdi - c.fdi) <= 1;
        if (crown == bad || (near && (crown->fdi % 10 != 7 || c.fdi % 10 == 7)))
            teeth.push_back({crown,
                             crown == bad ? BadClicks(jaws, c) : PickTargets(*crown, PickPattern{6, 0.5}),
                             crown == bad && c.bad == Bad::GumBelowIncisor ? Labial(jaws, *crown)
                                                                           : Point(0.0f, 0.0f, 0.0f)});
    }
    const size_t badClicks =
        teeth[size_t(std::find_if(teeth.begin(), teeth.end(),
                                  [bad](const ToothClicks& t) { return t.crown == bad; }) -
                     teeth.begin())]
            .clicks.size();
    const PanelCut cut = CutByPanelClicks(*study, teeth);
    ASSERT_TRUE(cut.clicksPlaced) << cut.what;
    EXPECT_FALSE(cut.cut) << "the cut was reported as done";
    const std::wstring number = std::to_wstring(c.fdi);
    EXPECT_NE(cut.failure.find(L"check contours on: "), std::wstring::npos) << cut.what;
    EXPECT_NE(cut.failure.find(number), std::wstring::npos) << cut.what;
    // Named, and told what to mend on a line of its own.
    const size_t reason = cut.failure.find(L'\n');
    EXPECT_TRUE(reason != std::wstring::npos && cut.failure.find(number, reason) != std::wstring::npos)
        << cut.what;
    const Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(ToothObjects(*g).empty()) << "a refused cut leaves no teeth";
    // The refused tooth is back in contour editing with the user's clicks to mend.
    const Mivo::Contours::ToothContour* contour = g->GetToothContour(bad->tooth);
    ASSERT_NE(contour, nullptr);
    EXPECT_FALSE(contour->IsFinished());
    EXPECT_EQ(contour->points.size(), badClicks);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, BadContoursRefused,
    ::testing::Values(
        BadCase{Pair::Crowded, Bad::CornersOfSecondMolarRoundItsNeighbour, 17},
        BadCase{Pair::Crowded, Bad::CornersOfSecondMolarRoundItsNeighbour, 37},
        BadCase{Pair::Crowded, Bad::GumBelowIncisor, 11}, BadCase{Pair::Crowded, Bad::RoundTwoTeeth, 15},
        BadCase{Pair::Crowded, Bad::RoundTwoTeeth, 45}, BadCase{Pair::Crowded, Bad::ThreeClicks, 25},
        BadCase{Pair::First, Bad::CornersOfSecondMolarRoundItsNeighbour, 27},
        BadCase{Pair::First, Bad::GumBelowIncisor, 11}, BadCase{Pair::First, Bad::RoundTwoTeeth, 35},
        BadCase{Pair::First, Bad::ThreeClicks, 44}),
    BadName);

// --- The contour between the clicks ---

// The panel's contours of every crown of both jaws from six clicks on each crown's outline,
// made as Next on the lower jaw's step makes them (the cut not yet run). False, with the
// reason, when a click or the contour step failed.
bool ContoursByPanel(Study& study, const GeneratedJaws& jaws, std::string* what)
{
    Geometry* g = Panel::Show(study);
    if (!g) {
        *what = "no set-up scene";
        return false;
    }
    Panel::StartManualSegmentation(*g);
    for (bool lower : {false, true}) {
        for (const Crown* crown : jaws.Jaw(lower)) {
            Panel::FocusTooth(*g, crown->tooth);
            for (const Point& wanted : PickTargets(*crown, PickPattern{6, 0.0})) {
                // Beyond the end of the scan the click is made again a little nearer the
                // crown, on the last of the gum.
                const double ux = double(crown->centre.x) - wanted.x, uy = double(crown->centre.y) - wanted.y;
                const double length = std::max(1e-9, std::hypot(ux, uy));
                bool placed = false;
                for (int step = 0; step <= 20 && !placed; ++step)
                    placed = Panel::ClickOnJaw(*g, lower ? 0x10000 : 0, crown->occlusal,
                                               wanted.x + 0.05 * step * ux / length,
                                               wanted.y + 0.05 * step * uy / length);
                if (!placed) {
                    *what = "a click round " + std::to_string(crown->fdi) + " picked nothing";
                    return false;
                }
            }
        }
        std::wstring failure;
        if (!Panel::Next(*g, &failure)) {
            *what = QString::fromStdWString(failure).toStdString();
            return false;
        }
    }
    return true;
}

// How far a contour point lies from the crown's foot: across, in the occlusal plane, from
// the nearest point of the outline, and up, towards the crown's tip, above that point.
struct OffTheFoot
{
    double across = 0.0;
    double up = 0.0;
};

OffTheFoot OffTheFootOf(const Crown& crown, const Point& p)
{
    const Point* nearest = &crown.outline.front();
    double best = 1e30;
    for (size_t i = 0; i < crown.outline.size(); ++i) {
        // The outline is a polygon; its points lie about 0.2 mm apart, so the nearest
        // corner is near enough for the height and the segment gives the distance.
        const Point& a = crown.outline[i];
        const Point& b = crown.outline[(i + 1) % crown.outline.size()];
        const double ex = double(b.x) - a.x, ey = double(b.y) - a.y;
        const double t = std::max(0.0, std::min(1.0, ((double(p.x) - a.x) * ex + (double(p.y) - a.y) * ey) /
                                                          std::max(1e-12, ex * ex + ey * ey)));
        const double d = std::hypot(double(a.x) + t * ex - p.x, double(a.y) + t * ey - p.y);
        if (d < best) {
            best = d;
            nearest = t < 0.5 ? &a : &b;
        }
    }
    return {best, crown.occlusal * (double(p.z) - nearest->z)};
}

class ContoursOnCrowdedJaws : public ::testing::TestWithParam<Pair>
{
protected:
    void SetUp() override
    {
        if (!JawsOf(GetParam()).ok) {
            SKIP_OR_FAIL(JawsOf(GetParam()).error.toStdString());
        }
    }
    CutGuard guard;
};

// The path between two clicks on a crown's foot runs round the crown near its foot, also
// round the low, rounded crowns of crowded incisors, whose tops the crease weights make
// cheaper to cross than the gum beside the foot: never up the crown's side nor over it. (The
// first generator's outlines climb the contacts between its crowns, over which the way
// between two clicks runs higher still: its cut is judged by its teeth above.)
TEST_P(ContoursOnCrowdedJaws, FollowTheCrownsFeetBetweenTheClicks)
{
    const GeneratedJaws& jaws = JawsOf(GetParam());
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    std::string what;
    ASSERT_TRUE(ContoursByPanel(*study, jaws, &what)) << what;
    const Geometry& g = *study->GetSetupGeometry();
    for (const Crown& crown : jaws.crowns) {
        SCOPED_TRACE(crown.fdi);
        const Mivo::Contours::ToothContour* contour = g.GetToothContour(crown.tooth);
        ASSERT_NE(contour, nullptr);
        ASSERT_TRUE(contour->IsFinished());
        OffTheFoot worst;
        for (const auto& p : contour->points) {
            const OffTheFoot off = OffTheFootOf(crown, p.point);
            worst.across = std::max(worst.across, off.across);
            worst.up = std::max(worst.up, off.up);
        }
        // Where the gum rises between crowded teeth and the clicks land up to 1.4 mm above
        // the foot, the way between them rises up to 3.5 mm; over a crown of 6 mm it went
        // to more than 5 mm.
        EXPECT_LE(worst.across, 1.5) << "mm from the crown's outline";
        EXPECT_LE(worst.up, 4.0) << "mm up the crown above its foot";
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, ContoursOnCrowdedJaws,
                         ::testing::Values(Pair::Crowded, Pair::CrowdedSmoothEnds),
                         [](const ::testing::TestParamInfo<Pair>& info) { return std::string(NameOf(info.param)); });

} // namespace CrowdedJawsTest
} // namespace ImportedJawsTest
