// Tools > Fill holes on what the cut into teeth leaves: the upper sample jaw imported as File >
// Import maxilla brings it and its crowns cut as the contour panel cuts them (six clicks round
// each crown, Next to the cut), the crowns taken before the cones close them. The first molar's
// crown is open at its foot; the rest of a jaw scanned without a base is open along the edge
// of the scan. Both must come back as one sound closed solid: closed, every edge run once each
// way, not cutting itself (judged by CGAL's self-intersection test), and enclosing about the
// volume a reference computed apart gives: for the crown the generator's crown volume beyond
// its foot plane, for the jaw rest the volume of CGAL's own hole filling of the same mesh.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "contours/contourjobrequest.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobfillholes.h"
#include "geometry/geometryobject.h"
#include "geometry/meshboolean/meshbooleanrun.h"
#include "importedjawsfixture.h"
#include "studies/study.h"
#include "support/contourjobwithoutcones.h"
#include "support/testutil.h"

using namespace ImportedJawsTest;
using Mivo::Geometry::ContourJobRequest;
using Mivo::Geometry::GeometryJobFillHoles;

namespace {

constexpr int32_t kUpperRest = 0x0700;
constexpr int32_t kFirstMolar = 5; // tooth index of 16

// The panel's cut of the upper crowns with the closing cones left out, so that the crowns stay
// open at their feet as the cut made them.
class CutWithoutCones
{
public:
    CutWithoutCones()
    {
        ContourJobRequest::SetRunnerForTests(TestSupport::RunContourJobWithoutCones);
    }
    ~CutWithoutCones() { ContourJobRequest::SetRunnerForTests({}); }
    CutWithoutCones(const CutWithoutCones&) = delete;
    CutWithoutCones& operator=(const CutWithoutCones&) = delete;
};

// Three faces picked high on the occlusal side of an upper-jaw piece (its lowest z), two at
// the back and one at the front, as the user picks them before Fill holes.
std::array<int32_t, 3> PickOcclusalFaces(const GeometryObject& object)
{
    float low[3] = {1e30f, 1e30f, 1e30f}, high[3] = {-1e30f, -1e30f, -1e30f};
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point& p = object.GetVertices()[i].position;
        const float c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], c[k]);
            high[k] = std::max(high[k], c[k]);
        }
    }
    const float wx = high[0] - low[0], wy = high[1] - low[1];
    const Point targets[3] = {Point(low[0] + 0.2f * wx, low[1] + 0.8f * wy, low[2]),
                              Point(low[0] + 0.8f * wx, low[1] + 0.8f * wy, low[2]),
                              Point(low[0] + 0.5f * wx, low[1] + 0.2f * wy, low[2])};
    std::array<int32_t, 3> picks{};
    for (int k = 0; k < 3; ++k) {
        double best = 1e30;
        for (uint32_t f = 0; f < object.GetFaceCount(); ++f) {
            const Mivo::Geometry::Face& face = object.GetFaces()[f];
            const Point c = (object.GetVertices()[face.a].position + object.GetVertices()[face.b].position +
                             object.GetVertices()[face.c].position) *
                            (1.0f / 3.0f);
            const double d = double(Mivo::Math::GetDistance(c, targets[k]));
            if (d < best) {
                best = d;
                picks[size_t(k)] = int32_t(f);
            }
        }
    }
    return picks;
}

MeshBooleanRun::Mesh ForStl(const Mesh& mesh)
{
    MeshBooleanRun::Mesh out;
    for (const Point& p : mesh.points)
        out.points.emplace_back(double(p.x), double(p.y), double(p.z));
    for (size_t f = 0; f < mesh.FaceCount(); ++f)
        out.triangles.push_back({mesh.corners[3 * f], mesh.corners[3 * f + 1], mesh.corners[3 * f + 2]});
    return out;
}

// CGAL's refine-and-fair filling of every hole of the mesh, and the volume it then encloses
// (signed as the mesh is wound); NaN when the check program could not give it.
double CgalFilledVolume(const Mesh& open, const QTemporaryDir& dir)
{
    const QString in = dir.filePath("open.stl"), out = dir.filePath("cgal-filled.off");
    if (!MeshBooleanRun::WriteStl(ForStl(open), in))
        return std::nan("");
    QProcess process;
    process.start(MeshBooleanRun::CgalCheckProgram(), {"fillholes", in, out});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return std::nan("");
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch volume = QRegularExpression("volume (\\S+)").match(text);
    return volume.hasMatch() ? volume.captured(1).toDouble() : std::nan("");
}

struct FillCase
{
    const char* name;
    bool scanWithoutBase; // the jaws of GeneratedJaws::WithoutBase
    bool crown;           // the first molar's crown; else the rest of the jaw
    double volumeTolerance;
};

// The crown's volume is compared with the generator's crown beyond its foot plane, as the
// closed teeth of the cut are; the jaw rest with CGAL's filling, whose faired patch the base
// of ours is not, so a little wider.
const FillCase kFillCases[] = {
    {"crown 16 open at its foot", false, true, 0.2},
    {"rest of a scan without base, open along the scan's edge", true, false, 0.1},
};

class FillHolesOnCutPieces : public ::testing::TestWithParam<FillCase>
{
protected:
    CutGuard guard;
};

TEST_P(FillHolesOnCutPieces, ComeBackAsOneSoundClosedSolidOfTheReferenceVolume)
{
    const FillCase& c = GetParam();
    const GeneratedJaws& jaws = c.scanWithoutBase ? GeneratedJaws::WithoutBase() : GeneratedJaws::Instance();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    PanelCut cut;
    {
        CutWithoutCones noCones;
        cut = CutByPanel(*study, jaws.Jaw(false), PickPattern{6, 0.5});
    }
    ASSERT_TRUE(cut.cut) << cut.what;
    Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    const GeometryObject* piece =
        g->GetGeometryObjectOfType(c.crown ? Geometry::GetToothTypeCode(kFirstMolar) : kUpperRest);
    ASSERT_NE(piece, nullptr);
    const Mesh open = MeshOf(*piece);
    ASSERT_GT(Inspect(open).border, 0u) << "the piece is not open as the cut leaves it";

    const std::array<int32_t, 3> picks = PickOcclusalFaces(*piece);
    GeometryJobFillHoles job(g);
    job.SetParams(const_cast<GeometryObject*>(piece), picks[0], picks[1], picks[2]);
    job.Run(nullptr, L"filling holes...");
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    ASSERT_NE(result, nullptr) << QString::fromStdWString(job.GetFailureText()).toStdString();
    EXPECT_TRUE(job.IsOk());
    EXPECT_TRUE(job.GetFailureText().empty());

    const Mesh filled = MeshOf(*result);
    const MeshReport report = Inspect(filled);
    EXPECT_TRUE(report.Clean()) << report.Describe();
    EXPECT_EQ((report.volume > 0.0), (Inspect(open).volume > 0.0)) << "the filled piece turned its winding";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(MeshBooleanRun::WriteStl(ForStl(filled), dir.filePath("filled.stl")));
    const MeshBooleanRun::Reference info =
        MeshBooleanRun::CgalRun("info", dir.filePath("filled.stl"), "", "");
    ASSERT_TRUE(info.ran);
    EXPECT_TRUE(info.closed);
    EXPECT_FALSE(info.selfIntersecting);

    double reference = 0.0, ours = 0.0;
    if (c.crown) {
        const Crown* crown = jaws.ByTooth(kFirstMolar);
        ASSERT_NE(crown, nullptr);
        reference = crown->volume;
        ours = VolumeBeyondPlane(filled, crown->footZ, crown->occlusal) * (report.volume < 0.0 ? -1.0 : 1.0);
    } else {
        reference = std::fabs(CgalFilledVolume(open, dir));
        ASSERT_TRUE(std::isfinite(reference));
        ours = std::fabs(info.volume);
    }
    EXPECT_NEAR(ours / reference, 1.0, c.volumeTolerance)
        << "ours " << ours << " mm3, reference " << reference;
}

INSTANTIATE_TEST_SUITE_P(UpperSampleJaw, FillHolesOnCutPieces, ::testing::ValuesIn(kFillCases),
                         [](const ::testing::TestParamInfo<FillCase>& info) {
                             return std::string(info.param.crown ? "Crown16" : "RestOfScanWithoutBase");
                         });

} // namespace
