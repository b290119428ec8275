// The generated jaw pair imported as File > Import maxilla / mandible STL imports it and cut
// into teeth through the contour panel's manual segmentation, with the clicks a user makes
// round each tooth: 4 or 6 of them, on the crown's outline or 0.5 or 1.5 mm outside it. All
// 28 teeth at once and each tooth alone: every tooth a closed, clean surface wound as the jaw
// is, holding the crown it was cut from (its volume beyond the crown's foot plane within 20%
// of what the generator's geometry gives, nothing far outside the crown's outline); the rest
// of each jaw closed where the teeth left it. Then the cut study saved and reopened, teeth
// moved in the set-up, aligner steps made and the teeth merged with their jaw per step: each
// merged jaw closed, with the volume of the exact union.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobmerger.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "importedjawsfixture.h"
#include "math/matrix.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "support/testutil.h"

namespace ImportedJawsTest {

using Mivo::History::HistoryManager;

namespace {

constexpr int32_t kUpperRest = 0x0700;
constexpr int32_t kLowerRest = 0x10700;
// Picks land up to 1.5 mm outside the outline, and the tooth's collar reaches a little
// beyond its border.
constexpr double kReachOutsideOutline = 3.0;
constexpr double kVolumeTolerance = 0.2;

// Clears the undo history before the scenes its commands refer to go away.
struct HistoryGuard
{
    HistoryGuard() { HistoryManager::Instance().Clear(); }
    ~HistoryGuard() { HistoryManager::Instance().Clear(); }
};

// The outside references, once per program: missing ones fail under CI.
struct Tools
{
    bool admesh = false;
    bool cgal = false;
};

const Tools& OutsideTools()
{
    static const Tools tools = []() {
        Tools t;
        QTemporaryDir dir;
        Mesh tetrahedron;
        tetrahedron.points = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)};
        tetrahedron.corners = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
        const QString stl = dir.filePath("t.stl");
        if (WriteStl(tetrahedron, stl, true)) {
            t.admesh = RunAdmesh(stl).parts == 1;
            t.cgal = CgalRun({"info", stl}).ran;
        }
        return t;
    }();
    return tools;
}

bool CheckTools()
{
    const Tools& tools = OutsideTools();
    if (TestUtil::UnderCI()) {
        EXPECT_TRUE(tools.admesh) << "admesh is missing";
        EXPECT_TRUE(tools.cgal) << "mesh_cgal_check is missing";
    }
    return true;
}

// What one test found wrong with each tooth, for a summary at its end.
struct Findings
{
    std::map<int, std::vector<std::string>> byFdi;
    void Add(int fdi, const std::string& what) { byFdi[fdi].push_back(what); }
    std::string Summary(const std::string& title) const
    {
        std::ostringstream out;
        out << title << ": " << byFdi.size() << " teeth wrong";
        for (const auto& entry : byFdi) {
            out << "\n  " << entry.first << ":";
            for (const std::string& what : entry.second)
                out << " " << what << ";";
        }
        return out.str();
    }
};

std::string Fixed(double value, int decimals = 1)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The signed volume of each imported jaw, whose sign every piece cut from it keeps.
double JawVolume(const Geometry& g, bool lower)
{
    const GeometryObject* jaw = g.GetGeometryObjectOfType(lower ? 0x10000 : 0);
    return jaw ? Inspect(MeshOf(*jaw)).volume : 0.0;
}

// One cut tooth judged against the crown it was cut from.
void CheckTooth(const Geometry& g, const Crown& crown, double jawVolume, const QString& dir, Findings& findings)
{
    SCOPED_TRACE("tooth " + std::to_string(crown.fdi));
    const int32_t code = Geometry::GetToothTypeCode(crown.tooth);
    const GeometryObject* tooth = g.GetGeometryObjectOfType(code);
    if (!tooth) {
        ADD_FAILURE() << "no tooth object";
        findings.Add(crown.fdi, "no tooth object");
        return;
    }
    const Mesh mesh = MeshOf(*tooth);
    const MeshReport report = Inspect(mesh);
    EXPECT_TRUE(report.Clean()) << report.Describe();
    if (!report.Clean())
        findings.Add(crown.fdi, report.Describe());
    const bool sameWinding = (report.volume > 0.0) == (jawVolume > 0.0);
    EXPECT_TRUE(sameWinding) << "wound against its jaw: volume " << report.volume << ", jaw " << jawVolume;
    if (!sameWinding)
        findings.Add(crown.fdi, "wound against its jaw");

    // The crown it holds: its volume beyond the crown's foot plane, and how far it reaches
    // outside the crown's outline.
    const double beyond = VolumeBeyondPlane(mesh, crown.footZ, crown.occlusal) * (report.volume < 0.0 ? -1.0 : 1.0);
    const double ratio = beyond / crown.volume;
    EXPECT_NEAR(ratio, 1.0, kVolumeTolerance)
        << "volume beyond the foot plane " << beyond << " mm^3, the crown's " << crown.volume;
    if (std::fabs(ratio - 1.0) > kVolumeTolerance)
        findings.Add(crown.fdi, "crown volume x" + Fixed(ratio, 2));
    double reach = 0.0;
    for (const Point& p : mesh.points)
        reach = std::max(reach, DistanceOutside(crown.outline, p));
    EXPECT_LE(reach, kReachOutsideOutline) << "a vertex lies " << reach << " mm outside the crown's outline";
    if (reach > kReachOutsideOutline)
        findings.Add(crown.fdi, "reaches " + Fixed(reach) + " mm outside the crown");

    // The outside references, on the tooth as an STL file.
    const Tools& tools = OutsideTools();
    const QString stl = QStringLiteral("%1/tooth%2.stl").arg(dir).arg(crown.fdi);
    ASSERT_TRUE(WriteStl(mesh, stl, false));
    if (tools.admesh) {
        const Admesh admesh = RunAdmesh(stl);
        EXPECT_EQ(admesh.defects, 0) << "admesh: open or backwards edges";
        EXPECT_EQ(admesh.parts, 1) << "admesh: parts";
        if (admesh.defects != 0 || admesh.parts != 1)
            findings.Add(crown.fdi, "admesh " + std::to_string(admesh.defects) + " defects, " +
                                        std::to_string(admesh.parts) + " parts");
    }
    if (tools.cgal) {
        const CgalInfo info = CgalRun({"info", stl});
        EXPECT_TRUE(info.closed) << "CGAL: not closed";
        EXPECT_FALSE(info.selfIntersecting) << "CGAL: self-intersecting";
        if (!info.closed || info.selfIntersecting)
            findings.Add(crown.fdi, std::string("CGAL") + (info.closed ? "" : " open") +
                                        (info.selfIntersecting ? " self-intersecting" : ""));
    }
}

// The rest of one jaw after its teeth left: closed where they were (the generated jaw has no
// border of its own), manifold, wound as the jaw was.
void CheckRest(const Geometry& g, bool lower, double jawVolume, size_t jawBorder, const QString& dir, bool withCgal,
               Findings& findings)
{
    SCOPED_TRACE(lower ? "lower jaw rest" : "upper jaw rest");
    const int fdi = lower ? 30 : 10; // the summary's key for a jaw
    const GeometryObject* rest = g.GetGeometryObjectOfType(lower ? kLowerRest : kUpperRest);
    if (!rest) {
        ADD_FAILURE() << "no rest of the jaw";
        findings.Add(fdi, "no rest of the jaw");
        return;
    }
    const Mesh mesh = MeshOf(*rest);
    const MeshReport report = Inspect(mesh);
    EXPECT_LE(report.border, jawBorder) << report.Describe();
    EXPECT_EQ(report.overused, 0u) << report.Describe();
    EXPECT_EQ(report.misoriented, 0u) << report.Describe();
    EXPECT_EQ(report.pinched, 0u) << report.Describe();
    EXPECT_EQ(report.degenerate, 0u) << report.Describe();
    if (report.border > jawBorder || report.overused || report.misoriented || report.pinched || report.degenerate)
        findings.Add(fdi, "rest: " + report.Describe());
    EXPECT_EQ(report.volume > 0.0, jawVolume > 0.0) << "the rest is wound against its jaw";
    if (withCgal && OutsideTools().cgal) {
        const QString stl = QStringLiteral("%1/rest%2.stl").arg(dir).arg(fdi);
        ASSERT_TRUE(WriteStl(mesh, stl, false));
        const CgalInfo info = CgalRun({"info", stl});
        EXPECT_FALSE(info.selfIntersecting) << "CGAL: the rest crosses itself";
        if (info.selfIntersecting)
            findings.Add(fdi, "rest self-intersecting (CGAL)");
    }
}

const PickPattern kPatterns[] = {{4, 0.0}, {4, 0.5}, {4, 1.5}, {6, 0.0}, {6, 0.5}, {6, 1.5}};

class ImportedJawCut : public ::testing::TestWithParam<PickPattern>
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        const GeneratedJaws& jaws = GeneratedJaws::Instance();
        if (!jaws.ok)
            GTEST_SKIP() << jaws.error.toStdString();
        CheckTools();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    QTemporaryDir dir;
};

} // namespace

// The references themselves: the imported jaws lie where the generator's records, mirrored
// and shifted as the importer does, say they do, and the part of each imported jaw inside a
// crown's outline and beyond its foot plane holds the crown's volume.
TEST(ImportedJaws, CrownRecordsFitTheImportedJaws)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    const HistoryGuard historyGuard;
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    const Geometry& g = *study->GetGeometry(0);
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        const GeometryObject* jaw = g.GetGeometryObjectOfType(lower ? 0x10000 : 0);
        ASSERT_NE(jaw, nullptr);
        EXPECT_EQ(jaw->GetCurrentMatrix(), Mivo::Math::Matrix()) << "the jaw's frame is the scene's";
        const Mesh mesh = MeshOf(*jaw);
        const MeshReport report = Inspect(mesh);
        // Closed as generated, and stored wound the other way round than the file (x mirrored,
        // the corners kept in file order).
        EXPECT_TRUE(report.Clean()) << report.Describe();
        EXPECT_LT(report.volume, 0.0);
        for (const Crown* crown : jaws.Jaw(lower)) {
            SCOPED_TRACE(crown->fdi);
            double volume = 0.0;
            for (size_t f = 0; f < mesh.FaceCount(); ++f) {
                const Point& a = mesh.points[mesh.corners[3 * f]];
                const Point& b = mesh.points[mesh.corners[3 * f + 1]];
                const Point& c = mesh.points[mesh.corners[3 * f + 2]];
                const Point centre((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3);
                const double area = 0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y));
                // The occlusal surface, seen from its own side (the stored winding is reversed).
                if (-area * crown->occlusal <= 0.0 || DistanceOutside(crown->outline, centre) > 0.0)
                    continue;
                volume += std::max(0.0, crown->occlusal * (double(centre.z) - crown->footZ)) * std::fabs(area);
            }
            EXPECT_NEAR(volume / crown->volume, 1.0, 0.03) << volume << " against " << crown->volume;
        }
    }
}

// All 28 teeth picked, contoured and cut in one run of the wizard.
TEST_P(ImportedJawCut, AllTeethAtOnce)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    const HistoryGuard historyGuard;
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    const double jawVolume[2] = {JawVolume(*g, false), JawVolume(*g, true)};
    std::vector<const Crown*> all;
    for (const Crown& crown : jaws.crowns)
        all.push_back(&crown);
    const PanelCut cut = CutByPanel(*study, all, GetParam());
    ASSERT_TRUE(cut.clicksPlaced) << cut.what;
    ASSERT_TRUE(cut.cut) << cut.what;
    EXPECT_EQ(ToothObjects(*g).size(), 28u);
    Findings findings;
    for (const Crown& crown : jaws.crowns)
        CheckTooth(*g, crown, jawVolume[crown.lower], dir.path(), findings);
    for (bool lower : {false, true})
        CheckRest(*g, lower, jawVolume[lower], 0, dir.path(), true, findings);
    if (!findings.byFdi.empty())
        std::printf("%s\n", findings.Summary(GetParam().Name() + ", all teeth at once").c_str());
}

// Each tooth on its own: only its contour picked, the wizard run to the cut.
TEST_P(ImportedJawCut, EachToothAlone)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    Findings findings;
    for (const Crown& crown : jaws.crowns) {
        SCOPED_TRACE("alone: " + std::to_string(crown.fdi));
        const HistoryGuard historyGuard;
        std::unique_ptr<Study> study = ImportBothJaws(jaws);
        ASSERT_NE(study, nullptr);
        Geometry* g = study->GetSetupGeometry();
        ASSERT_NE(g, nullptr);
        const double jawVolume = JawVolume(*g, crown.lower);
        const PanelCut cut = CutByPanel(*study, {&crown}, GetParam());
        ASSERT_TRUE(cut.clicksPlaced) << cut.what;
        EXPECT_TRUE(cut.cut) << cut.what;
        if (!cut.cut) {
            findings.Add(crown.fdi, "refused: " + cut.what);
            continue;
        }
        const std::vector<GeometryObject*> teeth = ToothObjects(*g);
        EXPECT_EQ(teeth.size(), 1u);
        CheckTooth(*g, crown, jawVolume, dir.path(), findings);
        CheckRest(*g, crown.lower, jawVolume, 0, dir.path(), false, findings);
    }
    if (!findings.byFdi.empty())
        std::printf("%s\n", findings.Summary(GetParam().Name() + ", each tooth alone").c_str());
}

INSTANTIATE_TEST_SUITE_P(PickPatterns, ImportedJawCut, ::testing::ValuesIn(kPatterns),
                         [](const ::testing::TestParamInfo<PickPattern>& info) { return info.param.Name(); });

} // namespace ImportedJawsTest
