// The jaws as File > Import stores them (mirrored in x, so their faces wind inwards) cut
// into teeth the way the contour panel does it: points clicked round each crown, the
// contours made by the contour job, then the cut and the cones. Every tooth must come out
// closed, in one piece and where its crown is; the rest of the jaw without new holes.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "importedwindingfixture.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "utils/log.h"

namespace ImportedWindingTest {

using ContourTest::GeometryObject;
using Mivo::Geometry::GeometryObjectTypes;
using Mivo::History::HistoryManager;

namespace {

// Six times the enclosed volume: positive when the faces point outwards.
double SixfoldVolume(const GeometryObject& object)
{
    double v = 0.0;
    const auto* p = object.GetVertices();
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const auto& f = object.GetFaces()[i];
        const Point& a = p[f.a].position;
        const Point& b = p[f.b].position;
        const Point& c = p[f.c].position;
        v += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
             double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
             double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    }
    return v;
}

// Edges by their faces (either direction): border edges have one, non-manifold ones three
// or more. Counted here on their own, apart from the job's check.
struct EdgeCounts
{
    size_t border = 0, nonManifold = 0;
};

EdgeCounts CountEdges(const GeometryObject& object)
{
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const auto& f = object.GetFaces()[i];
        const uint32_t c[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k)
            ++uses[{std::min(c[k], c[(k + 1) % 3]), std::max(c[k], c[(k + 1) % 3])}];
    }
    EdgeCounts counts;
    for (const auto& e : uses) {
        if (e.second == 1)
            ++counts.border;
        else if (e.second > 2)
            ++counts.nonManifold;
    }
    return counts;
}

struct WindingBox
{
    double lo[3] = {1e30, 1e30, 1e30}, hi[3] = {-1e30, -1e30, -1e30};
    void Add(const Point& p)
    {
        const double v[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
};

bool InsideOutline(const std::vector<Point>& outline, double x, double y)
{
    bool inside = false;
    const size_t n = outline.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = outline[i];
        const Point& b = outline[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// What the crown is on the jaw as imported: the box of the outline seen along z, and the
// tip (the farthest point towards the other jaw of the jaw's vertices inside the outline).
struct CrownReference
{
    WindingBox outline;
    double tip = 0.0;
};

std::map<int32_t, CrownReference> CrownReferences(const WindingJaws& jaws, const GeometryObject& upper,
                                                  const GeometryObject& lower)
{
    std::map<int32_t, CrownReference> references;
    for (const auto& entry : jaws.crowns) {
        const bool isLower = entry.first >= 16;
        const GeometryObject& jaw = isLower ? lower : upper;
        CrownReference ref;
        for (const Point& p : entry.second.outline)
            ref.outline.Add(p);
        ref.tip = isLower ? -1e30 : 1e30;
        for (uint32_t i = 0; i < jaw.GetVertexCount(); ++i) {
            const Point& p = jaw.GetVertices()[i].position;
            if (p.x < ref.outline.lo[0] || p.x > ref.outline.hi[0] || p.y < ref.outline.lo[1] ||
                p.y > ref.outline.hi[1] || !InsideOutline(entry.second.outline, p.x, p.y))
                continue;
            ref.tip = isLower ? std::max(ref.tip, double(p.z)) : std::min(ref.tip, double(p.z));
        }
        references[entry.first] = ref;
    }
    return references;
}

std::string Fdi(int32_t tooth)
{
    return std::to_string((tooth / 8 + 1) * 10 + tooth % 8 + 1);
}

struct WindingCase
{
    const char* name;
    WindingPicks pattern;
};

class ImportedWinding : public ::testing::TestWithParam<WindingCase>
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet("SEG_LOG"))
            Mivo::Utils::SetLogHandler([](const std::string& t) { fprintf(stderr, "LOG %s\n", t.c_str()); });
        HistoryManager::Instance().Clear();
        Mivo::Contours::ToothContour::SetDefaultRandomSeed(7);
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        Mivo::Contours::ToothContour::SetDefaultRandomSeed(0);
    }
};

const WindingCase kWindingCases[] = {
    {"FourAtTheCornersOnTheFoot", {4, 0.0, 0.125}},
    {"SixHalfAMillimetreOut", {6, 0.5, 0.0}},
    {"SixOneAndAHalfMillimetresOut", {6, 1.5, 0.0}},
    {"FourOneMillimetreOut", {4, 1.0, 0.0}},
};

} // namespace

// All 28 crowns of both imported jaws cut at once: the panel's cut succeeds, and every tooth
// is a closed surface round its own crown, reaching the crown's tip and no farther out than
// its outline allows; the rest of each jaw has no edge with three faces.
TEST_P(ImportedWinding, AllTeethOfBothWindingJawsComeOutClosedRoundTheirCrowns)
{
    const WindingCase& c = GetParam();
    auto study = std::make_unique<Mivo::Studies::Study>(true);
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    WindingJaws jaws;
    const bool inv = qEnvironmentVariableIsSet("SEG_INVERT");
    if (!jaws.Import(scene, true, 60000, false, inv) || !jaws.Import(scene, false, 60000, false, inv)) {
        SKIP_OR_FAIL("make-sample-jaws did not run or the import failed");
    }
    const GeometryObject* upper = scene.GetGeometryObjectOfType(0);
    const GeometryObject* lower = scene.GetGeometryObjectOfType(0x10000);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    // What makes these jaws different from the STL triangles in file order: inward faces.
    ASSERT_LT(SixfoldVolume(*upper) * (inv ? -1 : 1), 0.0);
    ASSERT_LT(SixfoldVolume(*lower) * (inv ? -1 : 1), 0.0);
    const std::map<int32_t, CrownReference> references = CrownReferences(jaws, *upper, *lower);

    Mivo::History::HistorySet set;
    ASSERT_TRUE(jaws.PickContours(c.pattern, &set));
    ASSERT_TRUE(scene.CreateContours(&set));
    for (const auto& entry : jaws.crowns) {
        const Mivo::Contours::ToothContour* contour = scene.GetToothContour(entry.first);
        ASSERT_NE(contour, nullptr);
        ASSERT_TRUE(contour->IsFinished()) << "tooth " << Fdi(entry.first);
    }
    scene.AcceptContours(&set);

    std::wstring failed;
    ASSERT_TRUE(scene.ToothSegmentation(failed, nullptr)) << QString::fromStdWString(failed).toStdString();

    std::set<int32_t> seen;
    for (const GeometryObject* object : scene.GetGeometryObjects()) {
        if (!object || object->GetType() <= 0 || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            continue;
        const int32_t tooth = Mivo::Geometry::Geometry::GetToothMapKey(object->GetType());
        SCOPED_TRACE("tooth " + Fdi(tooth));
        ASSERT_EQ(references.count(tooth), 1u);
        seen.insert(tooth);
        const CrownReference& ref = references.at(tooth);
        const EdgeCounts edges = CountEdges(*object);
        EXPECT_EQ(edges.border, 0u);
        EXPECT_EQ(edges.nonManifold, 0u);
        WindingBox box;
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
            box.Add(object->GetVertices()[i].position);
        // Along the floor: the tooth covers its crown's foot and stays within the picks.
        const double reach = c.pattern.outside + 3.0;
        for (int k = 0; k < 2; ++k) {
            EXPECT_LT(box.lo[k], ref.outline.lo[k] + 1.0) << "axis " << k;
            EXPECT_GT(box.hi[k], ref.outline.hi[k] - 1.0) << "axis " << k;
            EXPECT_GT(box.lo[k], ref.outline.lo[k] - reach) << "axis " << k;
            EXPECT_LT(box.hi[k], ref.outline.hi[k] + reach) << "axis " << k;
        }
        // Towards the other jaw the tooth ends at its crown's tip.
        EXPECT_NEAR(tooth >= 16 ? box.hi[2] : box.lo[2], ref.tip, 0.05);
    }
    EXPECT_EQ(seen.size(), 28u);
    for (int32_t code : {0x0700, 0x10700}) {
        const GeometryObject* rest = scene.GetGeometryObjectOfType(code);
        ASSERT_NE(rest, nullptr) << code;
        EXPECT_EQ(CountEdges(*rest).nonManifold, 0u) << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Picks, ImportedWinding, ::testing::ValuesIn(kWindingCases),
                         [](const ::testing::TestParamInfo<WindingCase>& info) { return std::string(info.param.name); });

} // namespace ImportedWindingTest
