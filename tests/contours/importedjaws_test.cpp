// The generated jaw pair imported as File > Import maxilla / mandible STL imports it (x
// mirrored, so the stored faces wind inwards) and cut into teeth through the contour
// panel's manual segmentation, with the clicks a user makes round each tooth: 4 or 6 of
// them, on the crown's outline or 0.5 or 1.5 mm outside it. All 28 teeth at once and each
// tooth alone: every tooth a closed, clean surface wound as its jaw is, holding the crown it
// was cut from (its volume beyond the crown's foot plane within 20% of what the generator's
// geometry gives); the rest of each jaw closed where the teeth left it and, as the exact
// check program sees it, not cutting into itself; the cut study saved and reopened with
// every tooth as it was. A cut that takes a sliver for a tooth is refused with the tooth's
// number and rolled back. The same jaws scanned without a base are cut the same way: the
// teeth as from the closed jaws, the rest of each jaw open along the scan's border only.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "contours/clippath.h"
#include "contours/contourscenepart.h"
#include "contours/meshwinding.h"
#include "contours/toothcontour.h"
#include "contours/workface.h"
#include "contours/workvertex.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/meshboolean/meshbooleanrun.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "importedjawsfixture.h"
#include "math/doublepoint.h"
#include "math/matrix.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "support/testutil.h"

namespace ImportedJawsTest {

using Mivo::History::HistoryManager;

namespace {

constexpr int32_t kUpperJaw = 0x0000;
constexpr int32_t kLowerJaw = 0x10000;
constexpr int32_t kUpperRest = 0x0700;
constexpr int32_t kLowerRest = 0x10700;
constexpr double kVolumeTolerance = 0.2;


std::string Fixed(double value, int decimals = 2)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// What is wrong with the cut tooth of the crown (empty when nothing is): closed and clean,
// wound as its jaw, and beyond the crown's foot plane the crown's volume within 20%.
std::string ToothProblems(const Geometry& g, const Crown& crown, double jawVolume)
{
    const GeometryObject* tooth = g.GetGeometryObjectOfType(Geometry::GetToothTypeCode(crown.tooth));
    if (!tooth)
        return "no tooth object";
    const Mesh mesh = MeshOf(*tooth);
    const MeshReport report = Inspect(mesh);
    std::string problems;
    if (!report.Clean())
        problems += report.Describe() + "; ";
    if ((report.volume > 0.0) != (jawVolume > 0.0))
        problems += "wound against its jaw; ";
    const double beyond = VolumeBeyondPlane(mesh, crown.footZ, crown.occlusal) * (report.volume < 0.0 ? -1.0 : 1.0);
    const double ratio = beyond / crown.volume;
    if (!(std::fabs(ratio - 1.0) <= kVolumeTolerance))
        problems += "crown volume " + Fixed(beyond, 1) + " mm3, the generator's " + Fixed(crown.volume, 1) + " (x" +
                    Fixed(ratio) + "); ";
    return problems;
}

// What is wrong with the rest of one jaw: it must be closed where the teeth left it, open
// only where the scan itself was (jawOpen: the imported jaw's open edges; none for the
// generated jaw with its base), manifold and wound as the jaw was.
std::string RestProblems(const Geometry& g, bool lower, double jawVolume, const std::vector<EdgeAt>& jawOpen)
{
    const GeometryObject* rest = g.GetGeometryObjectOfType(lower ? kLowerRest : kUpperRest);
    if (!rest)
        return "no rest of the jaw";
    const Mesh mesh = MeshOf(*rest);
    const MeshReport report = Inspect(mesh);
    // Faces shrunk to a line where the fills met add no surface and leave nothing open.
    if (report.faces == 0 || (report.border && jawOpen.empty()) || report.overused || report.misoriented ||
        report.pinched)
        return report.Describe();
    if (!jawOpen.empty()) {
        // Open along the scan's border and nowhere else: an edge the scan did not have open may
        // only cut across a corner of that border where the cut dropped a face lying on it,
        // with both its ends on the border; the corners of a hole left open are not.
        const std::vector<EdgeAt> open = OpenEdges(mesh);
        std::vector<std::array<float, 3>> borderCorners;
        borderCorners.reserve(jawOpen.size() * 2);
        for (const EdgeAt& e : jawOpen) {
            borderCorners.push_back({e[0], e[1], e[2]});
            borderCorners.push_back({e[3], e[4], e[5]});
        }
        std::sort(borderCorners.begin(), borderCorners.end());
        const auto onBorder = [&borderCorners](float x, float y, float z) {
            return std::binary_search(borderCorners.begin(), borderCorners.end(), std::array<float, 3>{x, y, z});
        };
        size_t added = 0;
        for (const EdgeAt& e : open)
            if (!std::binary_search(jawOpen.begin(), jawOpen.end(), e) &&
                (!onBorder(e[0], e[1], e[2]) || !onBorder(e[3], e[4], e[5])))
                ++added;
        if (added || open.size() > jawOpen.size())
            return report.Describe() + "; " + std::to_string(added) + " open edges off the scan's border, " +
                   std::to_string(open.size()) + " open edges where the scan had " + std::to_string(jawOpen.size());
    }
    if ((report.volume > 0.0) != (jawVolume > 0.0))
        return "wound against its jaw";
    return std::string();
}

// Writes the object's faces as a binary STL file in file orientation, as the check program
// reads a file (the stored winding is the file's reversed).
bool WriteObjectStl(const GeometryObject& object, const QString& path)
{
    MeshBooleanRun::Mesh mesh;
    mesh.points.reserve(object.GetVertexCount());
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point& p = object.GetVertices()[i].position;
        mesh.points.emplace_back(p.x, p.y, p.z);
    }
    mesh.triangles.reserve(object.GetFaceCount());
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = object.GetFaces()[i];
        mesh.triangles.push_back({f.c, f.b, f.a});
    }
    return MeshBooleanRun::WriteStl(mesh, path);
}

bool SameMesh(const Mesh& a, const Mesh& b)
{
    return a.points.size() == b.points.size() && a.corners == b.corners &&
           (a.points.empty() ||
            std::memcmp(a.points.data(), b.points.data(), a.points.size() * sizeof(Point)) == 0);
}

// What the checks of a cut need of the jaws as imported, the same for every cut of a pair:
// made once a program from an import of its own. A fresh import of the pair gives the same
// jaws bit for bit, which the cuts confirm (SameMesh) before they use it.
struct ImportedPair
{
    std::string error; // empty when the pair was imported
    std::unique_ptr<QTemporaryDir> dir;
    Mesh mesh[2];                // upper, lower, as imported
    double volume[2] = {0.0, 0.0}; // signed (Inspect)
    std::vector<EdgeAt> open[2];   // OpenEdges
    QString stl[2];              // as the check program reads it
    // Whether the jaw as imported cuts into itself as the check program sees it; when it does
    // not, no two faces of a rest that the cut left as they were can cross each other.
    bool crossingFree[2] = {false, false};
};

const ImportedPair& ImportedPairOf(const GeneratedJaws& jaws)
{
    static std::map<const GeneratedJaws*, std::unique_ptr<ImportedPair>> pairs;
    std::unique_ptr<ImportedPair>& entry = pairs[&jaws];
    if (entry)
        return *entry;
    entry.reset(new ImportedPair);
    HistoryManager& history = HistoryManager::Instance();
    const bool historyWasEmpty = !history.CanUndo() && !history.CanRedo() && !history.GetCurrentSet();
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    const Geometry* g = study ? study->GetSetupGeometry() : nullptr;
    entry->dir.reset(new QTemporaryDir);
    for (bool lower : {false, true}) {
        const GeometryObject* jaw = g ? g->GetGeometryObjectOfType(lower ? kLowerJaw : kUpperJaw) : nullptr;
        if (!jaw) {
            entry->error = "the jaws were not imported";
            break;
        }
        entry->mesh[lower] = MeshOf(*jaw);
        entry->volume[lower] = Inspect(entry->mesh[lower]).volume;
        entry->open[lower] = OpenEdges(entry->mesh[lower]);
        if (MeshBooleanRun::CgalCheckProgram().isEmpty() || !entry->dir->isValid())
            continue;
        entry->stl[lower] = entry->dir->filePath(lower ? "lower.stl" : "upper.stl");
        if (!WriteObjectStl(*jaw, entry->stl[lower])) {
            entry->stl[lower].clear();
            continue;
        }
        const MeshBooleanRun::Reference check = MeshBooleanRun::CgalRun("info", entry->stl[lower], QString(), QString());
        entry->crossingFree[lower] = check.ran && !check.selfIntersecting;
    }
    study.reset();
    if (historyWasEmpty)
        history.Clear();
    return *entry;
}

// What the exact check program found on the rest of one jaw.
struct Crossings
{
    std::string problem; // empty when the rest does not cut into itself
    int faces = -1;      // of the rest
    int checked = -1;    // faces the search for crossings ran on (the local check)
};

// Whether the rest of one jaw cuts into itself, as the exact check program sees it: the fills
// that close the holes must not run through the scan or each other. Empty when it does not;
// the reason when it does or the check could not run. With the pair the rest was cut from,
// and that pair's jaw free of crossings as imported, the check looks only where the cut
// changed the jaw (see the program's "changed"): faces it left as they were cannot cross one
// another. Without it, or when the jaw itself cuts into itself, the whole rest is searched.
Crossings RestCrossings(const Geometry& g, bool lower, const GeneratedJaws* cutFrom)
{
    Crossings found;
    const GeometryObject* rest = g.GetGeometryObjectOfType(lower ? kLowerRest : kUpperRest);
    if (!rest) {
        found.problem = "no rest of the jaw";
        return found;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("rest.stl");
    if (!dir.isValid() || !WriteObjectStl(*rest, file)) {
        found.problem = "the rest could not be written";
        return found;
    }
    const ImportedPair* pair = cutFrom ? &ImportedPairOf(*cutFrom) : nullptr;
    const bool local = pair && pair->crossingFree[lower];
    const MeshBooleanRun::Reference check =
        local ? MeshBooleanRun::CgalRun("changed", file, pair->stl[lower], QString())
              : MeshBooleanRun::CgalRun("info", file, QString(), QString());
    found.faces = check.faces;
    found.checked = local ? check.checked : check.faces;
    if (!check.ran || (local && check.checked < 0))
        found.problem = "the check program did not run";
    else if (check.selfIntersecting)
        found.problem = "cuts into itself";
    return found;
}

// The teeth the cut left in the scene, by tooth index, as meshes.
std::map<int32_t, Mesh> TeethMeshes(const Geometry& g)
{
    std::map<int32_t, Mesh> teeth;
    for (GeometryObject* object : ToothObjects(g))
        teeth[Mivo::Geometry::ScenePlacement::GetToothMapKey(object->GetType())] = MeshOf(*object);
    return teeth;
}

std::vector<const Crown*> AllCrowns(const GeneratedJaws& jaws);

// The open edges of the two imported jaws (upper, lower), where the rests may stay open.
using JawsOpenEdges = std::array<std::vector<EdgeAt>, 2>;

// Checks each cut tooth of the crowns and the rests of the jaws the cut went through;
// failures name the teeth.
void CheckCut(Study& study, const PanelCut& cut, const std::vector<const Crown*>& crowns,
              const double jawVolume[2], const GeneratedJaws& cutFrom, const JawsOpenEdges& jawOpen = JawsOpenEdges())
{
    ASSERT_TRUE(cut.clicksPlaced) << cut.what;
    ASSERT_TRUE(cut.cut) << cut.what;
    const Geometry* g = study.GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(ToothObjects(*g).size(), crowns.size());
    bool jawCut[2] = {false, false};
    for (const Crown* crown : crowns) {
        jawCut[crown->lower] = true;
        const std::string problems = ToothProblems(*g, *crown, jawVolume[crown->lower]);
        EXPECT_EQ(problems, "") << "tooth " << crown->fdi;
    }
    for (bool lower : {false, true}) {
        if (jawCut[lower]) {
            EXPECT_EQ(RestProblems(*g, lower, jawVolume[lower], jawOpen[lower]), "")
                << (lower ? "lower" : "upper") << " jaw rest";
            if (!MeshBooleanRun::CgalCheckProgram().isEmpty())
                EXPECT_EQ(RestCrossings(*g, lower, &cutFrom).problem, "") << (lower ? "lower" : "upper") << " jaw rest";
            else if (TestUtil::UnderCI())
                ADD_FAILURE() << "the CGAL check program was not built";
        }
    }
}

// Runs the panel's cut of the crowns on a fresh import of the jaws and checks it.
void CutAndCheck(const std::vector<const Crown*>& crowns, const PickPattern& pattern,
                 const GeneratedJaws& jaws = GeneratedJaws::Instance())
{
    const ImportedPair& pair = ImportedPairOf(jaws);
    ASSERT_EQ(pair.error, "");
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    // The jaws' volumes and open edges as imported, taken from the pair's own import once it
    // is confirmed to be this one.
    double jawVolume[2] = {0.0, 0.0};
    JawsOpenEdges jawOpen;
    for (bool lower : {false, true})
        if (const GeometryObject* jaw = g->GetGeometryObjectOfType(lower ? kLowerJaw : kUpperJaw)) {
            const Mesh mesh = MeshOf(*jaw);
            const bool same = SameMesh(mesh, pair.mesh[lower]);
            jawVolume[lower] = same ? pair.volume[lower] : Inspect(mesh).volume;
            jawOpen[lower] = same ? pair.open[lower] : OpenEdges(mesh);
        }
    const PanelCut cut = CutByPanel(*study, crowns, pattern);
    CheckCut(*study, cut, crowns, jawVolume, jaws, jawOpen);
}

// The cut of all teeth with the pattern, shared with the other tests of the program that
// ask for it (see SharedCutOfAllTeeth), checked as a cut of the test's own.
const SharedCut& CheckSharedCut(const PickPattern& pattern)
{
    const SharedCut& shared = SharedCutOfAllTeeth(pattern);
    if (!shared.study) {
        ADD_FAILURE() << "the jaws were not imported";
        return shared;
    }
    CheckCut(*shared.study, shared.cut, AllCrowns(GeneratedJaws::Instance()), shared.jawVolume,
             GeneratedJaws::Instance());
    return shared;
}

std::vector<const Crown*> AllCrowns(const GeneratedJaws& jaws = GeneratedJaws::Instance())
{
    std::vector<const Crown*> all;
    for (const Crown& crown : jaws.crowns)
        all.push_back(&crown);
    return all;
}

// The patterns of clicks, and whether the cut still fails with them all teeth at once or
// tooth by tooth (see each entry); such cases run only when disabled tests are asked for.
struct PatternCase
{
    PickPattern pattern;
    bool failsAtOnce;
    bool failsAlone;
};

const PatternCase kPatterns[] = {
    // Four clicks on the crown's corners: the way between two corners on a contact side runs
    // up over the contact between two narrow incisors.
    {{4, 0.0}, false, false},
    // Four clicks 0.5 mm outside the crown: the way from the lingual to the labial corner of
    // 32 climbs the contact with 31 partly in the narrow crease between them and partly on
    // the rim of 32's side of it, so that its points lie on 32's wall of the crease with the
    // facing wall of 31 a few tenths of a millimetre across.
    {{4, 0.5}, false, false},
    {{4, 1.5}, false, false},
    {{6, 0.0}, false, false},
    {{6, 0.5}, false, false},
    {{6, 1.5}, false, false},
};

class ImportedJawCut : public ::testing::TestWithParam<PatternCase>
{
protected:
    void SetUp() override
    {
        if (!GeneratedJaws::Instance().ok) {
            SKIP_OR_FAIL(GeneratedJaws::Instance().error.toStdString());
        }
    }
    CutGuard guard;
};

class ImportedJawCutAlone : public ImportedJawCut
{
};

std::string AtOnceName(const ::testing::TestParamInfo<PatternCase>& info)
{
    return (info.param.failsAtOnce ? "DISABLED_" : "") + info.param.pattern.Name();
}

std::string AloneName(const ::testing::TestParamInfo<PatternCase>& info)
{
    return (info.param.failsAlone ? "DISABLED_" : "") + info.param.pattern.Name();
}

} // namespace

// The clip paths find the faces near their edge through an index of the tooth's region; it
// must find what a walk over every face of the region finds, in the same order and with the
// same labels left on the faces, on the imported jaws, for short and long edges round each
// crown, and after the region grew (the cut appends the faces it makes) and with a face
// listed twice.
TEST(ImportedJaws, RegionIndexFindsWhatTheWalkFinds)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    const CutGuard guard;
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    const Geometry& g = *study->GetSetupGeometry();
    using Mivo::Contours::ClipPath;
    using Mivo::Contours::ClipRegionIndex;
    using Mivo::Math::DoublePoint;
    size_t compared = 0;
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        std::vector<Mivo::Contours::WorkFace> faces;
        std::vector<Mivo::Contours::WorkVertex> vertices;
        Mivo::Contours::PartOf(g).PrepareJawWorkMesh(lower ? 0 : 1, faces, vertices);
        ASSERT_FALSE(faces.empty());
        for (const Crown* crown : jaws.Jaw(lower)) {
            SCOPED_TRACE(crown->fdi);
            // The faces round the crown, as a tooth's region holds them; one listed twice, and
            // the faces a little farther out kept back to be appended later.
            const DoublePoint centre(crown->centre.x, crown->centre.y, crown->centre.z);
            std::vector<int32_t> region, later;
            for (size_t f = 0; f < faces.size(); ++f) {
                const DoublePoint& a = vertices[faces[f].a].position;
                const double d = Mivo::Math::DoublePointLength(a - centre);
                if (d < 7.0)
                    region.push_back(int32_t(f));
                else if (d < 9.0)
                    later.push_back(int32_t(f));
            }
            ASSERT_GT(region.size(), 100u);
            region.push_back(region[region.size() / 2]);
            // The edges run between the region's corners nearest the crown's outline points,
            // on the surface as a contour's points lie.
            std::vector<DoublePoint> outline;
            for (const Point& o : crown->outline) {
                const DoublePoint target(o.x, o.y, o.z);
                DoublePoint best = target;
                double nearest = 1e30;
                for (int32_t f : region)
                    for (uint32_t v : {faces[size_t(f)].a, faces[size_t(f)].b, faces[size_t(f)].c}) {
                        const double d = Mivo::Math::DoublePointLength(vertices[v].position - target);
                        if (d < nearest) {
                            nearest = d;
                            best = vertices[v].position;
                        }
                    }
                outline.push_back(best);
            }
            ClipRegionIndex index;
            std::vector<Mivo::Contours::WorkFace> walked = faces, indexed = faces;
            const size_t n = outline.size();
            for (int round = 0; round < 2; ++round) {
                if (round == 1)
                    region.insert(region.end(), later.begin(), later.end());
                for (size_t i = 0; i < n; ++i)
                    for (size_t step : {size_t(1), size_t(3)}) {
                        ClipPath walk;
                        walk.m_ptStart = outline[i];
                        walk.m_ptEnd = outline[(i + step) % n];
                        ClipPath look = walk;
                        look.m_pRegionIndex = &index;
                        walk.CollectNearestFaces(walked, vertices, region, false);
                        look.CollectNearestFaces(indexed, vertices, region, false);
                        ASSERT_EQ(look.m_lstCandidateFaces, walk.m_lstCandidateFaces)
                            << "round " << round << ", edge " << i << " + " << step;
                        ASSERT_FALSE(walk.m_lstCandidateFaces.empty());
                        ++compared;
                    }
                for (size_t f = 0; f < faces.size(); ++f)
                    ASSERT_EQ(indexed[f].label, walked[f].label) << "face " << f << ", round " << round;
            }
        }
    }
    EXPECT_GT(compared, 100u);
}

// The references themselves: the imported jaws lie where the generator's records, mirrored
// and shifted as the importer does, say they do, and the part of each imported jaw inside a
// crown's outline and beyond its foot plane holds the crown's volume.
TEST(ImportedJaws, CrownRecordsFitTheImportedJaws)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    const CutGuard guard;
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    const Geometry& g = *study->GetGeometry(0);
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        const GeometryObject* jaw = g.GetGeometryObjectOfType(lower ? kLowerJaw : kUpperJaw);
        ASSERT_NE(jaw, nullptr);
        EXPECT_EQ(jaw->GetCurrentMatrix(), Mivo::Math::Matrix()) << "the jaw's frame is the scene's";
        const Mesh mesh = MeshOf(*jaw);
        const MeshReport report = Inspect(mesh);
        // Closed as generated, and stored wound the other way round than the file (x mirrored,
        // the corners kept in file order): what the cut has to cope with.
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
                const double area =
                    0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y));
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
    CheckSharedCut(GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(PickPatterns, ImportedJawCut, ::testing::ValuesIn(kPatterns), AtOnceName);

// Each tooth on its own: only its contour picked, the wizard run to the cut.
TEST_P(ImportedJawCutAlone, EachToothAlone)
{
    for (const Crown* crown : AllCrowns()) {
        SCOPED_TRACE("tooth " + std::to_string(crown->fdi) + " alone");
        const CutGuard guard;
        CutAndCheck({crown}, GetParam().pattern);
    }
}

INSTANTIATE_TEST_SUITE_P(PickPatterns, ImportedJawCutAlone, ::testing::ValuesIn(kPatterns), AloneName);

// On jaws as fine as a scanner's the contour runs out to a click pulled back between two
// crowns and comes back to the crown: teeth the coarse jaws cut, picked that way, cut alone
// on the fine pair.
TEST(ImportedJawCutFine, ToothAloneWhereTheContourTurnsBack)
{
    const GeneratedJaws& jaws = GeneratedJaws::Fine();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    const struct
    {
        int fdi;
        PickPattern pattern;
    } cases[] = {{12, {6, 0.5}}, {12, {6, 1.5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("tooth " + std::to_string(c.fdi) + ", " + c.pattern.Name());
        const Crown* crown = jaws.ByTooth(ContourTest::ToothIndexOfFdi(c.fdi));
        ASSERT_NE(crown, nullptr);
        const CutGuard guard;
        CutAndCheck({crown}, c.pattern, jaws);
    }
}

// Two neighbours cut together on the fine pair, four clicks 1.5 mm outside each crown: the
// cleaned crown of 37 keeps a needle of a face at the start of its side towards 36, hanging
// on by a single vertex. The side fill must not close a pocket over it, which the corner
// closing after the fill would turn into an edge of three faces.
TEST(ImportedJawCutFine, NeighboursCutTogether)
{
    const GeneratedJaws& jaws = GeneratedJaws::Fine();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    std::vector<const Crown*> crowns;
    for (int fdi : {36, 37}) {
        const Crown* crown = jaws.ByTooth(ContourTest::ToothIndexOfFdi(fdi));
        ASSERT_NE(crown, nullptr) << fdi;
        crowns.push_back(crown);
    }
    const CutGuard guard;
    CutAndCheck(crowns, PickPattern{4, 1.5}, jaws);
}

namespace {

// The binary STL written again with every facet turned round: its second and third corners
// exchanged and its normal reversed, as a scanner that winds its faces the other way writes
// the same surface.
bool WriteTurnedStl(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = in.readAll();
    if (data.size() < 84)
        return false;
    quint32 count = 0;
    std::memcpy(&count, data.constData() + 80, sizeof(count));
    if (data.size() != 84 + qint64(count) * 50)
        return false;
    for (quint32 f = 0; f < count; ++f) {
        char* facet = data.data() + 84 + qint64(f) * 50;
        for (int k = 0; k < 3; ++k) {
            float n = 0.0f;
            std::memcpy(&n, facet + 4 * k, sizeof(n));
            n = -n;
            std::memcpy(facet + 4 * k, &n, sizeof(n));
        }
        char corner[12];
        std::memcpy(corner, facet + 24, 12);
        std::memcpy(facet + 24, facet + 36, 12);
        std::memcpy(facet + 36, corner, 12);
    }
    QFile out(to);
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.flush();
}

// Distance from p to the closed polyline of the loop's points before the first infinite one.
double DistanceToLoop(const Point& p, const std::vector<Point>& loop)
{
    size_t n = 0;
    while (n < loop.size() && !std::isinf(loop[n].x))
        ++n;
    double best = std::numeric_limits<double>::max();
    for (size_t i = 0; i < n; ++i) {
        const Point& a = loop[i];
        const Point& b = loop[(i + 1) % n];
        const double ex = double(b.x) - a.x, ey = double(b.y) - a.y, ez = double(b.z) - a.z;
        const double l2 = ex * ex + ey * ey + ez * ez;
        double t = l2 > 0.0 ? ((double(p.x) - a.x) * ex + (double(p.y) - a.y) * ey + (double(p.z) - a.z) * ez) / l2
                            : 0.0;
        t = std::max(0.0, std::min(1.0, t));
        best = std::min(best, std::hypot(a.x + t * ex - p.x, a.y + t * ey - p.y, a.z + t * ez - p.z));
    }
    return best;
}

// The contours of the panel made from six clicks on every crown's foot (Next to the step
// that shows them), as points in the imported frame by tooth.
std::map<int32_t, std::vector<Point>> ContoursFromClicks(Study& study, const GeneratedJaws& jaws,
                                                         std::string* what)
{
    std::map<int32_t, std::vector<Point>> contours;
    Geometry* g = Panel::Show(study);
    if (!g) {
        *what = "no set-up scene";
        return contours;
    }
    Panel::StartManualSegmentation(*g);
    for (const Crown& crown : jaws.crowns) {
        Panel::FocusTooth(*g, crown.tooth);
        for (const Point& target : PickTargets(crown, PickPattern{6, 0.0}))
            if (!Panel::ClickOnJaw(*g, crown.lower ? kLowerJaw : kUpperJaw, crown.occlusal, target.x, target.y)) {
                *what = "a click on " + std::to_string(crown.fdi) + " found no jaw";
                return contours;
            }
    }
    std::wstring failure;
    while (g->Segmentation().GetSegmentationStep() < 3)
        if (!Panel::Next(*g, &failure)) {
            *what = QString::fromStdWString(failure).toStdString();
            return contours;
        }
    for (const Crown& crown : jaws.crowns)
        if (const Mivo::Contours::ToothContour* contour = g->GetToothContour(crown.tooth))
        {
            for (const auto& p : contour->points)
                contours[crown.tooth].push_back(p.point);
            // The clicks last, after a marker of a point at infinity.
            contours[crown.tooth].push_back(Point(INFINITY, INFINITY, INFINITY));
            for (const auto& p : contour->pickedPoints)
                contours[crown.tooth].push_back(p.point);
        }
    return contours;
}

} // namespace

// The way between two clicks takes the folds of the surface as the jaw's real orientation
// shows them, whichever way the file winds its faces: the jaw as File > Import stores it
// (wound inwards) and the same file wound the other way (stored wound outwards) give the same
// contours from the same clicks, and on both they run in the creases round the crowns' feet
// instead of over the crowns.
TEST(ImportedJaws, ContoursFromTheSameClicksWhicheverWayTheFileWinds)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GeneratedJaws turned;
    turned.ok = true;
    turned.crowns = jaws.crowns;
    turned.shift = jaws.shift;
    turned.upperStl = dir.filePath("upper-turned.stl");
    turned.lowerStl = dir.filePath("lower-turned.stl");
    ASSERT_TRUE(WriteTurnedStl(jaws.upperStl, turned.upperStl));
    ASSERT_TRUE(WriteTurnedStl(jaws.lowerStl, turned.lowerStl));

    const CutGuard guard;
    std::map<int32_t, std::vector<Point>> contours[2];
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "as generated" : "turned");
        std::unique_ptr<Study> study = ImportBothJaws(k == 0 ? jaws : turned);
        ASSERT_NE(study, nullptr);
        for (int32_t code : {kUpperJaw, kLowerJaw}) {
            const GeometryObject* jaw = study->GetSetupGeometry()->GetGeometryObjectOfType(code);
            ASSERT_NE(jaw, nullptr);
            EXPECT_EQ(Mivo::Contours::MeshWinding::Sign(*jaw), k == 0 ? -1 : 1) << code;
        }
        std::string what;
        contours[k] = ContoursFromClicks(*study, k == 0 ? jaws : turned, &what);
        ASSERT_EQ(contours[k].size(), jaws.crowns.size()) << what;
        HistoryManager::Instance().Clear();
    }
    for (const Crown& crown : jaws.crowns) {
        SCOPED_TRACE(crown.fdi);
        const std::vector<Point>& stored = contours[0][crown.tooth];
        const std::vector<Point>& other = contours[1][crown.tooth];
        const auto marker = [](const std::vector<Point>& v) {
            return size_t(std::find_if(v.begin(), v.end(), [](const Point& p) { return std::isinf(p.x); }) -
                          v.begin());
        };
        const size_t storedClicks = marker(stored), otherClicks = marker(other);
        ASSERT_EQ(stored.size() - storedClicks, other.size() - otherClicks) << "clicks";
        double apart = 0.0, sum = 0.0, highest = -1e9, highestClick = -1e9;
        size_t count = 0;
        for (size_t i = 0; i < storedClicks; ++i) {
            const double d = DistanceToLoop(stored[i], other);
            apart = std::max(apart, d);
            sum += d;
            ++count;
            highest = std::max(highest, crown.occlusal * (double(stored[i].z) - crown.footZ));
        }
        for (size_t i = storedClicks + 1; i < stored.size(); ++i) {
            const Point& q = other[otherClicks + (i - storedClicks)];
            EXPECT_TRUE(stored[i].x == q.x && stored[i].y == q.y && stored[i].z == q.z)
                << "the same click lands elsewhere";
            highestClick = std::max(highestClick, crown.occlusal * (double(stored[i].z) - crown.footZ));
        }
        ASSERT_GT(count, 0u);
        // The crease weights of the two come from the same folds; their sums differ in the
        // last digits, which can tip the way onto the next vertex along the same crease.
        EXPECT_LT(sum / double(count), 0.2) << "mm between the two contours on the mean";
        EXPECT_LT(apart, 1.0) << "mm between the two contours at most";
        // Between the clicks the contour keeps to the creases: it rises nowhere far above the
        // highest click (over the crowns' crests it went several millimetres higher).
        EXPECT_LT(highest - highestClick, 1.0) << "mm above the highest click";
    }
}

// The check for crossings looks only where the cut changed the jaw. On real cuts it finds
// what the search over the whole rest finds, on a small part of the rest.
TEST(RestCrossingCheck, LocalCheckAgreesWithTheWholeRestOnRealCuts)
{
    if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    const struct
    {
        const char* name;
        const GeneratedJaws& (*jaws)();
        int fdi;
        PickPattern pattern;
    } cases[] = {{"closed jaws", &GeneratedJaws::Instance, 11, {6, 0.5}},
                 {"closed jaws", &GeneratedJaws::Instance, 36, {4, 1.5}},
                 {"scan without base", &GeneratedJaws::WithoutBase, 23, {6, 0.0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", tooth " + std::to_string(c.fdi));
        const GeneratedJaws& jaws = c.jaws();
        if (!jaws.ok) {
            SKIP_OR_FAIL(jaws.error.toStdString());
        }
        const Crown* crown = jaws.ByTooth(ContourTest::ToothIndexOfFdi(c.fdi));
        ASSERT_NE(crown, nullptr);
        const CutGuard guard;
        ASSERT_TRUE(ImportedPairOf(jaws).crossingFree[crown->lower]) << "the jaw as imported cuts into itself";
        std::unique_ptr<Study> study = ImportBothJaws(jaws);
        ASSERT_NE(study, nullptr);
        const PanelCut cut = CutByPanel(*study, {crown}, c.pattern);
        ASSERT_TRUE(cut.cut) << cut.what;
        const Geometry& g = *study->GetSetupGeometry();
        const Crossings local = RestCrossings(g, crown->lower, &jaws);
        const Crossings whole = RestCrossings(g, crown->lower, nullptr);
        EXPECT_EQ(local.problem, whole.problem);
        EXPECT_EQ(local.problem, "");
        EXPECT_EQ(local.faces, whole.faces);
        EXPECT_EQ(whole.checked, whole.faces);
        EXPECT_GT(local.checked, 0);
        EXPECT_LT(local.checked, whole.faces / 4) << "the check looked at more than the cut changed";
    }
}

// A crossing far from the cut is found as long as a face of it is not the jaw's: a vertex of
// the rest pushed from the crowns' side through the jaw and out past its base, once on a
// crown across the arch from the cut tooth and once on the fill where the tooth was. The
// faces round the vertex are then long spikes through the base, far from the rest of the
// faces the cut made.
TEST(RestCrossingCheck, PlantedCrossingAwayFromTheCutIsFound)
{
    if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    const Crown* cutTooth = jaws.ByTooth(ContourTest::ToothIndexOfFdi(11));
    const Crown* farTooth = jaws.ByTooth(ContourTest::ToothIndexOfFdi(17));
    ASSERT_NE(cutTooth, nullptr);
    ASSERT_NE(farTooth, nullptr);
    const CutGuard guard;
    ASSERT_TRUE(ImportedPairOf(jaws).crossingFree[false]);
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    const PanelCut cut = CutByPanel(*study, {cutTooth}, PickPattern{6, 0.5});
    ASSERT_TRUE(cut.cut) << cut.what;
    Geometry& g = *study->GetSetupGeometry();
    GeometryObject* rest = g.GetGeometryObjectOfType(kUpperRest);
    ASSERT_NE(rest, nullptr);
    ASSERT_EQ(RestCrossings(g, false, &jaws).problem, "");
    const struct
    {
        const char* name;
        const Crown* near;
    } cases[] = {{"a vertex on a crown across the arch", farTooth}, {"a vertex of the fill", cutTooth}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vertex straight over the crown's centre that stands out farthest on the crowns'
        // side: on the crown's top, or where the tooth was cut away, on the fill.
        uint32_t nearest = UINT32_MAX;
        double best = -std::numeric_limits<double>::max();
        for (uint32_t i = 0; i < rest->GetVertexCount(); ++i) {
            const Point& p = rest->GetVertices()[i].position;
            if (std::hypot(p.x - c.near->centre.x, p.y - c.near->centre.y) < 1.0 && p.z * c.near->occlusal > best) {
                best = p.z * c.near->occlusal;
                nearest = i;
            }
        }
        ASSERT_NE(nearest, UINT32_MAX);
        const Point was = rest->GetVertices()[nearest].position;
        // Away from the crowns' side: up for the upper jaw, whose crowns stand below their feet.
        rest->GetVertices()[nearest].position.z = float(was.z - 60.0 * c.near->occlusal);
        const Crossings local = RestCrossings(g, false, &jaws);
        const Crossings whole = RestCrossings(g, false, nullptr);
        rest->GetVertices()[nearest].position = was;
        EXPECT_EQ(whole.problem, "cuts into itself");
        EXPECT_EQ(local.problem, "cuts into itself");
        EXPECT_LT(local.checked, whole.faces / 4);
    }
    EXPECT_EQ(RestCrossings(g, false, &jaws).problem, "");
}

// The cut study saved and opened again: every tooth comes back with the same mesh, closed.
TEST(ImportedJawCutStudy, CutStudySavedAndReopenedKeepsEveryTooth)
{
    if (!GeneratedJaws::Instance().ok) {
        SKIP_OR_FAIL(GeneratedJaws::Instance().error.toStdString());
    }
    const CutGuard guard;
    const SharedCut& shared = CheckSharedCut(PickPattern{6, 0.0});
    ASSERT_NE(shared.study, nullptr);
    ASSERT_TRUE(shared.cut.cut);
    const std::map<int32_t, Mesh> before = TeethMeshes(*shared.study->GetSetupGeometry());
    ASSERT_EQ(before.size(), 28u);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("cut.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*shared.study, path));
    HistoryManager::Instance().Clear();
    std::unique_ptr<Study> reopened(new Study(false));
    ASSERT_TRUE(RoundTrip::LoadInto(*reopened, path));
    const Geometry* g = reopened->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    const std::map<int32_t, Mesh> after = TeethMeshes(*g);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& entry : before) {
        SCOPED_TRACE("tooth index " + std::to_string(entry.first));
        const auto found = after.find(entry.first);
        ASSERT_NE(found, after.end());
        const Mesh& was = entry.second;
        const Mesh& is = found->second;
        ASSERT_EQ(is.FaceCount(), was.FaceCount());
        ASSERT_EQ(is.points.size(), was.points.size());
        EXPECT_TRUE(std::equal(is.corners.begin(), is.corners.end(), was.corners.begin()));
        double moved = 0.0;
        for (size_t i = 0; i < is.points.size(); ++i)
            moved = std::max(moved, double(std::hypot(std::hypot(is.points[i].x - was.points[i].x,
                                                                 is.points[i].y - was.points[i].y),
                                                      is.points[i].z - was.points[i].z)));
        EXPECT_LT(moved, 1e-4);
        EXPECT_TRUE(Inspect(is).Clean()) << Inspect(is).Describe();
    }
}

// A wrong tooth is refused, named, and the cut rolled back: four clicks close together on
// top of a molar's crown make a contour round a patch of its chewing surface, which the
// cut would close into a flat wafer instead of the tooth.
TEST(ImportedJawCutStudy, SliverOfACrownIsRefusedWithTheToothsNumber)
{
    const GeneratedJaws& jaws = GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    const CutGuard guard;
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    const Crown* molar = jaws.ByTooth(29); // 46
    ASSERT_NE(molar, nullptr);
    Geometry* g = Panel::Show(*study);
    ASSERT_NE(g, nullptr);
    Panel::StartManualSegmentation(*g);
    ASSERT_TRUE(Panel::Next(*g, nullptr)); // no upper teeth: on to the lower ones
    Panel::FocusTooth(*g, molar->tooth);
    for (const auto& d : {std::make_pair(-1.5, -1.5), std::make_pair(1.5, -1.5), std::make_pair(1.5, 1.5),
                          std::make_pair(-1.5, 1.5)})
        ASSERT_TRUE(Panel::ClickOnJaw(*g, kLowerJaw, molar->occlusal, molar->centre.x + d.first,
                                      molar->centre.y + d.second));
    std::wstring failure;
    bool cut = true;
    for (int k = 0; k < 6 && cut && g->Segmentation().GetSegmentationStep() < 7; ++k)
        cut = Panel::Next(*g, &failure);
    EXPECT_FALSE(cut);
    EXPECT_NE(QString::fromStdWString(failure).toStdString().find("Tooth: 46"), std::string::npos)
        << QString::fromStdWString(failure).toStdString();
    // Rolled back: the jaw whole, no tooth, and the panel back at the lower contours with
    // the refused tooth's four clicks back in its contour, open, for mending.
    EXPECT_TRUE(ToothObjects(*g).empty());
    ASSERT_NE(g->GetGeometryObjectOfType(kLowerJaw), nullptr);
    EXPECT_EQ(g->GetGeometryObjectOfType(kLowerRest), nullptr);
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 4);
    ASSERT_NE(g->GetToothContour(molar->tooth), nullptr);
    EXPECT_EQ(g->GetToothContour(molar->tooth)->points.size(), 4u);
    EXPECT_FALSE(g->GetToothContour(molar->tooth)->IsFinished());
}

// The jaws scanned without a base (see GeneratedJaws::WithoutBase), as intra-oral scans
// mostly are: each imported jaw is open along the loop where its base was cut away, and wound
// inwards as the closed import is, which only the volume it encloses with that loop closed
// tells. The teeth are cut as from the closed jaws: closed, clean, wound as their jaw and
// holding their crowns; the rest of each jaw open where the scan was and nowhere else.
class ImportedScanWithoutBase : public ::testing::TestWithParam<PatternCase>
{
protected:
    void SetUp() override
    {
        if (!GeneratedJaws::WithoutBase().ok) {
            SKIP_OR_FAIL(GeneratedJaws::WithoutBase().error.toStdString());
        }
    }
    CutGuard guard;
};

class ImportedScanWithoutBaseAlone : public ImportedScanWithoutBase
{
};

TEST(ImportedJawsWithoutBase, ImportedJawsAreOpenAtTheBaseAndWoundInwards)
{
    const GeneratedJaws& jaws = GeneratedJaws::WithoutBase();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    const CutGuard guard;
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    const Geometry& g = *study->GetGeometry(0);
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        const GeometryObject* jaw = g.GetGeometryObjectOfType(lower ? kLowerJaw : kUpperJaw);
        ASSERT_NE(jaw, nullptr);
        const Mesh mesh = MeshOf(*jaw);
        const MeshReport report = Inspect(mesh);
        EXPECT_GT(report.border, 100u) << report.Describe();
        EXPECT_EQ(report.overused + report.misoriented + report.pinched + report.degenerate, 0u)
            << report.Describe();
        // The crowns are whole: every open edge lies off them, on the gum's edge.
        double nearest = std::numeric_limits<double>::max();
        for (const EdgeAt& edge : OpenEdges(mesh))
            for (const Crown* crown : jaws.Jaw(lower))
                for (const Point& end : {Point(edge[0], edge[1], edge[2]), Point(edge[3], edge[4], edge[5])})
                    nearest = std::min(nearest, DistanceOutside(crown->outline, end));
        EXPECT_GT(nearest, 1.0);
        EXPECT_LT(report.volume, 0.0) << report.Describe();
    }
}

// The winding the cut works in comes from the open scan itself: wound inwards as imported,
// outwards once turned, whether it is open only at its base or has holes besides (faces gone
// within a radius of a few spots on the gum and crowns); the volume it encloses with every
// loop closed is the test's own volume of the scan (holes closed nearly flat change it little).
TEST(ImportedJawsWithoutBase, WindingOfTheOpenScanIsReadFromTheScan)
{
    const GeneratedJaws& jaws = GeneratedJaws::WithoutBase();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    const CutGuard guard;
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    const Geometry& g = *study->GetGeometry(0);
    struct HoleCase
    {
        const char* name;
        int holes;     // spots spread over the scan's vertices
        double radius; // mm
    };
    const HoleCase cases[] = {{"open at the base only", 0, 0.0},
                              {"and six small holes", 6, 1.0},
                              {"and two holes of 3 mm", 2, 3.0}};
    for (bool lower : {false, true}) {
        const GeometryObject* jaw = g.GetGeometryObjectOfType(lower ? kLowerJaw : kUpperJaw);
        ASSERT_NE(jaw, nullptr);
        const double reference = Inspect(MeshOf(*jaw)).volume;
        ASSERT_LT(reference, 0.0);
        for (const HoleCase& hole : cases) {
            SCOPED_TRACE(std::string(lower ? "lower, " : "upper, ") + hole.name);
            std::vector<Mivo::Contours::WorkVertex> vertices(jaw->GetVertexCount());
            for (uint32_t i = 0; i < jaw->GetVertexCount(); ++i) {
                const Point& p = jaw->GetVertices()[i].position;
                vertices[i].position = Mivo::Math::InitDoublePoint(p.x, p.y, p.z);
            }
            std::vector<Mivo::Contours::WorkFace> faces(jaw->GetFaceCount());
            size_t removed = 0;
            for (uint32_t i = 0; i < jaw->GetFaceCount(); ++i) {
                const Mivo::Geometry::Face& f = jaw->GetFaces()[i];
                faces[i].a = f.a;
                faces[i].b = f.b;
                faces[i].c = f.c;
                for (int k = 1; k <= hole.holes; ++k) {
                    const uint32_t centre = uint32_t(size_t(k) * jaw->GetVertexCount() / size_t(hole.holes + 1));
                    const Point& spot = jaw->GetVertices()[centre].position;
                    const Point& corner = jaw->GetVertices()[f.a].position;
                    if (std::hypot(std::hypot(corner.x - spot.x, corner.y - spot.y), corner.z - spot.z) < hole.radius)
                        faces[i].removed = 1;
                }
                removed += faces[i].removed;
            }
            EXPECT_EQ(removed > 0, hole.holes > 0);
            bool closed = true;
            const double volume = Mivo::Contours::MeshWinding::EnclosedVolume(faces, vertices, &closed);
            EXPECT_FALSE(closed);
            EXPECT_NEAR(volume / reference, 1.0, hole.holes ? 0.01 : 1e-5) << volume << " against " << reference;
            EXPECT_EQ(Mivo::Contours::MeshWinding::Sign(faces, vertices), -1);
            Mivo::Contours::MeshWinding::Reverse(faces, vertices);
            EXPECT_EQ(Mivo::Contours::MeshWinding::Sign(faces, vertices), 1);
        }
    }
}

// All 28 teeth at once, with every pattern of clicks.
TEST_P(ImportedScanWithoutBase, AllTeethAtOnce)
{
    CutAndCheck(AllCrowns(GeneratedJaws::WithoutBase()), GetParam().pattern, GeneratedJaws::WithoutBase());
}

INSTANTIATE_TEST_SUITE_P(PickPatterns, ImportedScanWithoutBase, ::testing::ValuesIn(kPatterns), AtOnceName);

// Each tooth on its own, the cut refusing none as a sliver.
TEST_P(ImportedScanWithoutBaseAlone, EachToothAlone)
{
    for (const Crown* crown : AllCrowns(GeneratedJaws::WithoutBase())) {
        SCOPED_TRACE("tooth " + std::to_string(crown->fdi) + " alone");
        const CutGuard guard;
        CutAndCheck({crown}, GetParam().pattern, GeneratedJaws::WithoutBase());
    }
}

INSTANTIATE_TEST_SUITE_P(PickPatterns, ImportedScanWithoutBaseAlone,
                         ::testing::Values(PatternCase{{6, 0.5}, false, false}), AloneName);

} // namespace ImportedJawsTest
