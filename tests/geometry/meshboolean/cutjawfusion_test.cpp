// The teeth of a generated upper jaw, cut from it and closed with cones by the contour job,
// united one after the other and then with the rest of the jaw, as the jaw fusions do:
// the fused jaw closes and matches the exact union of the same pieces. Teeth that are cut
// but not yet closed make the first union fail, and the job says so.
#include "contours/jawcutfixture.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/meshboolean/meshbooleanrun.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <vector>

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Geometry::GeometryObject;

namespace {

constexpr int32_t kUpperRest = 0x700;

// The upper jaw of the sample generator, imported and cut into teeth (closed with cones when
// asked) in a study's scene.
class CutUpperJaw
{
public:
    explicit CutUpperJaw(bool cones)
    {
        Mivo::History::HistoryManager::Instance().Clear();
        study = std::make_unique<Mivo::Studies::Study>(true);
        scene = study->GetActiveGeometry();
        if (!jaws.Load(*scene, 60000, false) || !jaws.Cut() || (cones && !jaws.Close()))
            return;
        // The jaw came in as File > Import brings it: its pieces are wound as the importer
        // stores meshes, the orientation the boolean's inside test rests on.
        for (GeometryObject* object : scene->GetGeometryObjects()) {
            if (!object->IsVisible())
                continue;
            if (Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
                teeth.push_back(object);
            else if (object->GetType() == kUpperRest)
                rest = object;
        }
        cut = rest && teeth.size() == 14;
    }
    ~CutUpperJaw() { Mivo::History::HistoryManager::Instance().Clear(); }

    bool cut = false;
    ContourTest::CutJaws jaws;
    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
    std::vector<GeometryObject*> teeth;
    GeometryObject* rest = nullptr;
};

struct UnionOutcome
{
    bool ok = false;
    std::unique_ptr<GeometryObject> result;
};

UnionOutcome Unite(Mivo::Geometry::Geometry* scene, GeometryObject* a, GeometryObject* b)
{
    GeometryJobBoolean job(scene, 1.1920928955078125e-07);
    job.SetOperands(a, b, GeometryJobBoolean::Union);
    job.Run(nullptr, L"");
    UnionOutcome out;
    out.ok = job.IsOk();
    out.result.reset(job.TakeResult());
    return out;
}

// In file orientation (anticlockwise seen from outside), for the reference.
MeshBooleanRun::Mesh CutjawfusionFileMesh(const GeometryObject& object)
{
    MeshBooleanRun::Mesh mesh;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Mivo::Math::Point& p = object.GetVertices()[i].position;
        mesh.points.emplace_back(p.x, p.y, p.z);
    }
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = object.GetFaces()[i];
        mesh.triangles.push_back({f.c, f.b, f.a});
    }
    return mesh;
}

} // namespace

TEST(CutJawFusion, TeethClosedWithConesFuseWithTheRestLikeTheExactUnion)
{
    CutUpperJaw jaw(true);
    if (!jaw.cut) {
        SKIP_OR_FAIL("the sample jaw was not cut");
    }
    if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Ours: the teeth in list order, then the rest, each step a closed mesh. The reference:
    // the same unions by the exact program, file by file.
    std::vector<GeometryObject*> order = jaw.teeth;
    order.push_back(jaw.rest);
    std::unique_ptr<GeometryObject> fused;
    QString reference = dir.filePath("piece0.stl");
    ASSERT_TRUE(MeshBooleanRun::WriteStl(CutjawfusionFileMesh(*order[0]), reference));
    for (size_t i = 1; i < order.size(); ++i) {
        SCOPED_TRACE(QString::number(order[i]->GetType(), 16).toStdString());
        UnionOutcome step = Unite(jaw.scene, fused ? fused.get() : order[0], order[i]);
        ASSERT_TRUE(step.ok);
        ASSERT_TRUE(step.result);
        ASSERT_TRUE(step.result->CheckMeshEdges(false));
        fused = std::move(step.result);

        const QString piece = dir.filePath(QString("piece%1.stl").arg(i));
        const QString next = dir.filePath(QString("union%1.off").arg(i));
        ASSERT_TRUE(MeshBooleanRun::WriteStl(CutjawfusionFileMesh(*order[i]), piece));
        const MeshBooleanRun::Reference theirs = MeshBooleanRun::CgalRun("union", reference, piece, next);
        ASSERT_TRUE(theirs.ran);
        ASSERT_TRUE(theirs.closed);
        reference = next;
    }
    const MeshBooleanRun::Mesh ours = CutjawfusionFileMesh(*fused);
    EXPECT_EQ(MeshBooleanRun::BadEdges(ours), 0);
    const QString oursPath = dir.filePath("ours.stl");
    ASSERT_TRUE(MeshBooleanRun::WriteStl(ours, oursPath));
    const MeshBooleanRun::Reference check = MeshBooleanRun::CgalRun("info", oursPath, QString(), QString());
    const MeshBooleanRun::Reference exact = MeshBooleanRun::CgalRun("info", reference, QString(), QString());
    ASSERT_TRUE(check.ran);
    ASSERT_TRUE(exact.ran);
    EXPECT_TRUE(check.closed);
    // The cones reach into the rest: the fused jaw holds less than the pieces apart.
    double apart = 0.0;
    for (const GeometryObject* piece : order)
        apart += MeshBooleanRun::Volume(CutjawfusionFileMesh(*piece));
    EXPECT_GT(MeshBooleanRun::Volume(ours), MeshBooleanRun::Volume(CutjawfusionFileMesh(*jaw.rest)));
    EXPECT_LT(MeshBooleanRun::Volume(ours), apart);
    EXPECT_NEAR(MeshBooleanRun::Volume(ours), exact.volume, 1e-6 * exact.volume);
    const double distance = MeshBooleanRun::CgalHausdorff(oursPath, reference);
    EXPECT_GE(distance, 0.0);
    EXPECT_LT(distance, 1e-3);
}

TEST(CutJawFusion, TeethLeftOpenFailTheFirstUnion)
{
    // Cut but not closed: each tooth is an open cap, whose union has no inside to speak of.
    CutUpperJaw jaw(false);
    if (!jaw.cut) {
        SKIP_OR_FAIL("the sample jaw was not cut");
    }
    ASSERT_FALSE(jaw.teeth[0]->CheckMeshEdges(false));
    const UnionOutcome step = Unite(jaw.scene, jaw.teeth[0], jaw.teeth[1]);
    EXPECT_FALSE(step.ok);
    EXPECT_FALSE(step.result);
}
