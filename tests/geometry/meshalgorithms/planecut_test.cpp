#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/scenefiles.h"
#include "geometry/scenejobs.h"
#include "geometry/scenesections.h"
#include "history/historymanager.h"
#include "math/planeclipper.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "meshfixtures.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::PlaneClipper;
using Mivo::Math::Point;
using namespace MeshFixtures;

namespace {

// The plane z = height with its normal along +z.
void SetHorizontalPlane(PlaneClipper& clipper, float height)
{
    clipper.SetPlaneClipperPoints(Point(0, 0, height), Point(0, 1, height), Point(1, 0, height));
}

// The plane x = at with its normal along +x.
void SetVerticalPlane(PlaneClipper& clipper, float at)
{
    clipper.SetPlaneClipperPoints(Point(at, 0, 0), Point(at, 0, 1), Point(at, 1, 0));
}

struct CutParts
{
    std::unique_ptr<GeometryObject> above, below;
};

CutParts Cut(GeometryObject& source, PlaneClipper& clipper, const Matrix& scene = Matrix())
{
    std::vector<GeometryObject*> out;
    source.IntersectWithPlane(scene, Matrix(), clipper, out);
    EXPECT_EQ(out.size(), 2u);
    CutParts parts;
    parts.above.reset(out.size() > 0 ? out[0] : nullptr);
    parts.below.reset(out.size() > 1 ? out[1] : nullptr);
    return parts;
}

} // namespace

// Through the ring of a torus (an annulus cap with a hole) and across it (two disks).
TEST(PlaneCut, TorusPartsAreClosedAndKeepTheVolume)
{
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    TorusData(v, f, 10.0f, 3.0f, 100, 100);
    GeometryObject torus(nullptr, false);
    SetMesh(torus, v, f);
    torus.SetTypeCode(0x1000);
    ASSERT_EQ(torus.GetFaceCount(), 20000u);
    const double volume = SignedVolume(torus);
    ASSERT_GT(volume, 0.0);

    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        PlaneClipper clipper;
        if (horizontal)
            SetHorizontalPlane(clipper, 0.0123f);
        else
            SetVerticalPlane(clipper, 0.0137f);
        CutParts parts = Cut(torus, clipper);
        ASSERT_TRUE(parts.above && parts.below);
        for (GeometryObject* part : {parts.above.get(), parts.below.get()}) {
            EXPECT_GT(part->GetFaceCount(), 9000u);
            EXPECT_TRUE(IsClosedAndOriented(*part));
            EXPECT_TRUE(part->CheckMeshEdges(false));
            EXPECT_EQ(CoincidentVertices(*part), 0u);
            EXPECT_EQ(part->GetType(), 0x1000);
            EXPECT_GT(SignedVolume(*part), 0.0);
        }
        const double sum = SignedVolume(*parts.above) + SignedVolume(*parts.below);
        EXPECT_NEAR(sum / volume, 1.0, 1e-4);
        // Every vertex of the upper part lies on or above the plane.
        for (uint32_t i = 0; i < parts.above->GetVertexCount(); ++i) {
            const Point& p = parts.above->GetVertices()[i].position;
            EXPECT_GE(horizontal ? p.z : p.x, (horizontal ? 0.0123f : 0.0137f) - 1e-4f);
        }
    }
}

// The plane lies in world coordinates; the parts come back in the object's own frame.
TEST(PlaneCut, PlaneInWorldPartsInOwnFrame)
{
    GeometryObject cube(nullptr, false);
    MakeCube(cube, 2.0f);
    Matrix scene;
    scene.Translate(0.0f, 0.0f, 10.0f);
    PlaneClipper clipper;
    SetHorizontalPlane(clipper, 10.5f); // z = 0.5 in the cube's own frame
    CutParts parts = Cut(cube, clipper, scene);
    EXPECT_TRUE(IsClosedAndOriented(*parts.above));
    EXPECT_TRUE(IsClosedAndOriented(*parts.below));
    EXPECT_NEAR(SignedVolume(*parts.below), 2.0, 1e-5);
    EXPECT_NEAR(SignedVolume(*parts.above), 6.0, 1e-5);
    EXPECT_NEAR(parts.below->GetBoundBox().max.z, 0.5f, 1e-5f);
    EXPECT_NEAR(parts.above->GetBoundBox().min.z, 0.5f, 1e-5f);
}

// A scene matrix that mirrors turns the faces of a mesh wound outwards inwards in the world,
// where the cut meets them; the parts still close, wound like the source in its own frame.
TEST(PlaneCut, MirroringSceneMatrixStillClosesBothParts)
{
    GeometryObject cube(nullptr, false);
    MakeCube(cube, 2.0f);
    Matrix scene;
    scene.Scale(-1.0f, 1.0f, 1.0f);
    PlaneClipper clipper;
    SetHorizontalPlane(clipper, 0.5f);
    CutParts parts = Cut(cube, clipper, scene);
    EXPECT_TRUE(IsClosedAndOriented(*parts.above));
    EXPECT_TRUE(IsClosedAndOriented(*parts.below));
    EXPECT_NEAR(SignedVolume(*parts.below), 2.0, 1e-5);
    EXPECT_NEAR(SignedVolume(*parts.above), 6.0, 1e-5);
}

TEST(PlaneCut, WhollyAboveGivesCopyAndEmptyPart)
{
    GeometryObject cube(nullptr, false);
    MakeCube(cube);
    cube.SetTypeCode(0x10700);
    cube.GetParameters().name = L"cube";
    cube.segmentList.push_back({2, 5, 7, true});
    PlaneClipper clipper;
    SetHorizontalPlane(clipper, -1.0f);
    CutParts parts = Cut(cube, clipper);
    ASSERT_EQ(parts.above->GetFaceCount(), 12u);
    ASSERT_EQ(parts.above->GetVertexCount(), 8u);
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(parts.above->GetVertices()[i].position, cube.GetVertices()[i].position);
    for (uint32_t j = 0; j < 12; ++j) {
        EXPECT_EQ(parts.above->GetFaces()[j].a, cube.GetFaces()[j].a);
        EXPECT_EQ(parts.above->GetFaces()[j].c, cube.GetFaces()[j].c);
    }
    EXPECT_EQ(parts.above->GetType(), 0x10700);
    EXPECT_EQ(parts.above->GetParameters().name, L"cube");
    ASSERT_EQ(parts.above->segmentList.size(), 1u);
    EXPECT_EQ(parts.above->segmentList.front().first, 2u);
    EXPECT_EQ(parts.above->segmentList.front().second, 5u);

    EXPECT_EQ(parts.below->GetFaceCount(), 0u);
    EXPECT_EQ(parts.below->GetVertexCount(), 0u);
    EXPECT_EQ(parts.below->GetType(), 0x10700);
    EXPECT_EQ(parts.below->GetParameters().name, L"cube");
}

// A vertex exactly on the plane counts as above: the face is not split.
TEST(PlaneCut, VertexOnPlaneCountsAsAbove)
{
    GeometryObject triangle(nullptr, false);
    SetMesh(triangle, {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}}, {{0, 1, 2}});
    PlaneClipper clipper;
    SetHorizontalPlane(clipper, 0.0f);
    CutParts parts = Cut(triangle, clipper);
    EXPECT_EQ(parts.above->GetFaceCount(), 1u);
    EXPECT_EQ(parts.below->GetFaceCount(), 0u);
}

// CutParts of a cut attachment stay glued to it.
TEST(PlaneCut, AttachmentPartsGlueToTheSource)
{
    GeometryObject tooth(nullptr, false);
    GeometryObject attachment(nullptr, false);
    MakeCube(attachment);
    attachment.MakeAttachment(-0x1100, &tooth);
    PlaneClipper clipper;
    SetHorizontalPlane(clipper, 0.5f);
    CutParts parts = Cut(attachment, clipper);
    EXPECT_EQ(parts.above->GetAttachmentTooth(), &attachment);
    EXPECT_EQ(parts.below->GetAttachmentTooth(), &attachment);
    EXPECT_TRUE(parts.above->IsAttachment());
    EXPECT_NEAR(SignedVolume(*parts.above) + SignedVolume(*parts.below), 1.0, 1e-5);
}

namespace {

// The volume of the part of a closed mesh on one side of the plane n·p = d (n of unit
// length), from the source faces alone: every face clipped to that side, summed as
// tetrahedra to a point on the plane, about which the flat cap adds nothing.
double SideVolume(const GeometryObject& o, const std::array<double, 3>& n, double d, bool above)
{
    using P = std::array<double, 3>;
    const P apex{n[0] * d, n[1] * d, n[2] * d};
    const auto side = [&](const P& p) {
        return (n[0] * p[0] + n[1] * p[1] + n[2] * p[2] - d) * (above ? 1 : -1);
    };
    double sum = 0.0;
    for (uint32_t j = 0; j < o.GetFaceCount(); ++j) {
        const auto& f = o.GetFaces()[j];
        std::vector<P> corners;
        for (uint32_t index : {f.a, f.b, f.c}) {
            const Point& q = o.GetVertices()[index].position;
            corners.push_back({double(q.x) - apex[0], double(q.y) - apex[1], double(q.z) - apex[2]});
        }
        // The triangle clipped to the side (one pass of polygon clipping), relative to the apex.
        std::vector<P> kept;
        for (size_t i = 0; i < 3; ++i) {
            const P& a = corners[i];
            const P& b = corners[(i + 1) % 3];
            const P wa{a[0] + apex[0], a[1] + apex[1], a[2] + apex[2]};
            const P wb{b[0] + apex[0], b[1] + apex[1], b[2] + apex[2]};
            const double sa = side(wa), sb = side(wb);
            if (sa >= 0.0)
                kept.push_back(a);
            if ((sa >= 0.0) != (sb >= 0.0)) {
                const double t = sa / (sa - sb);
                kept.push_back(
                    {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])});
            }
        }
        for (size_t i = 1; i + 1 < kept.size(); ++i) {
            const P& a = kept[0];
            const P& b = kept[i];
            const P& c = kept[i + 1];
            sum += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                    a[2] * (b[0] * c[1] - b[1] * c[0])) /
                   6.0;
        }
    }
    return sum;
}

// Undirected edges without exactly two faces, and directed edges met more than once.
std::pair<size_t, size_t> BadEdges(const GeometryObject& o)
{
    std::map<std::pair<uint32_t, uint32_t>, int> undirected, directed;
    for (uint32_t j = 0; j < o.GetFaceCount(); ++j) {
        const auto& f = o.GetFaces()[j];
        for (const auto& e : {std::make_pair(f.a, f.b), std::make_pair(f.b, f.c), std::make_pair(f.c, f.a)}) {
            ++undirected[{std::min(e.first, e.second), std::max(e.first, e.second)}];
            ++directed[e];
        }
    }
    size_t unpaired = 0, twice = 0;
    for (const auto& e : undirected)
        unpaired += e.second == 2 ? 0 : 1;
    for (const auto& e : directed)
        twice += e.second == 1 ? 0 : 1;
    return {unpaired, twice};
}

// A model from the test data or a phantom tooth ("tooth:292") written by the tooth generator.
QString PlaneCutModel(const QTemporaryDir& dir, const QString& what)
{
    if (!what.startsWith("tooth:"))
        return TestUtil::DataPath(what);
    QProcess process;
    process.start(TestUtil::DataPath("../../scripts/make-phantom-teeth"), {dir.path()});
    const QString stl = dir.filePath(what.mid(6) + ".stl");
    return process.waitForFinished(300000) && process.exitCode() == 0 ? stl : QString();
}

// The model imported as File > Import does, the one object of the scene.
GeometryObject* ImportForCut(Geometry& scene, const QString& path)
{
    Mivo::Geometry::Importers::MeshImportSettings options;
    options.center = false;
    if (!scene.Files().ImportGeometryObject(path.toStdWString(), options, nullptr, -1, std::wstring(),
                                            nullptr, false) ||
        scene.objects.empty())
        return nullptr;
    return scene.objects[0];
}

} // namespace

// Jaws and phantom teeth as the importer stores them (x mirrored, wound inwards) are cut
// across the base, across the crowns and through both arms of the arch; both pieces are
// closed, wound like the model, and hold the volume on their side of the plane.
TEST(PlaneCut, ImportedModelsGiveClosedPiecesWithTheVolumeOfTheirSide)
{
    struct Case
    {
        const char* name;
        QString model;
        int axis;    // 1: the plane y = constant, 2: z = constant
        float share; // where the plane lies in the model's bound box, from its low end
    };
    const Case cases[] = {
        {"lower jaw at 40% of its height", "sample_lower_10k.stl", 2, 0.4f},
        {"lower jaw at 50% of its height", "sample_lower_10k.stl", 2, 0.5f},
        {"lower jaw at 60% of its height", "sample_lower_10k.stl", 2, 0.6f},
        {"upper jaw at 50% of its height", "sample_upper_10k.stl", 2, 0.5f},
        {"lower jaw through both arms", "sample_lower_10k.stl", 1, 0.3f},
        {"lower molar at half height", "tooth:292", 2, 0.5f},
        {"upper canine at half height", "tooth:13", 2, 0.5f},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mivo::History::HistoryManager::Instance().Clear();
        const QString path = PlaneCutModel(dir, c.model);
        ASSERT_FALSE(path.isEmpty()) << "the tooth generator did not run";
        TestUtil::SceneWithParts scene{nullptr};
        GeometryObject* model = ImportForCut(scene, path);
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(BadEdges(*model), std::make_pair(size_t(0), size_t(0))) << "the model is not closed";
        const double whole = SignedVolume(*model);
        ASSERT_LT(whole, 0.0) << "the importer no longer winds this model inwards";

        const auto box = model->GetBoundBox();
        const float low = c.axis == 1 ? box.min.y : box.min.z, high = c.axis == 1 ? box.max.y : box.max.z;
        const float at = low + c.share * (high - low) + 0.0137f;
        PlaneClipper clipper;
        if (c.axis == 1) // normal along +y
            clipper.SetPlaneClipperPoints(Point(0, at, 0), Point(1, at, 0), Point(0, at, 1));
        else
            SetHorizontalPlane(clipper, at);
        CutParts parts = Cut(*model, clipper);
        ASSERT_TRUE(parts.above && parts.below);
        const std::array<double, 3> n{0.0, c.axis == 1 ? 1.0 : 0.0, c.axis == 2 ? 1.0 : 0.0};
        for (bool above : {true, false}) {
            SCOPED_TRACE(above ? "part above" : "part below");
            const GeometryObject& part = above ? *parts.above : *parts.below;
            ASSERT_GT(part.GetFaceCount(), 0u);
            const auto bad = BadEdges(part);
            EXPECT_EQ(bad.first, 0u) << "edges without two faces";
            EXPECT_EQ(bad.second, 0u) << "faces wound against their neighbours";
            EXPECT_EQ(CoincidentVertices(part), 0u);
            const double expected = SideVolume(*model, n, at, above);
            EXPECT_LT(expected, 0.0);
            EXPECT_NEAR(SignedVolume(part) / expected, 1.0, 1e-4);
            for (uint32_t i = 0; i < part.GetVertexCount(); ++i) {
                const Point& p = part.GetVertices()[i].position;
                const float offset = (c.axis == 1 ? p.y : p.z) - at;
                if (above ? offset < -1e-3f : offset > 1e-3f) {
                    ADD_FAILURE() << "vertex " << i << " on the wrong side by " << offset;
                    break;
                }
            }
        }
        EXPECT_NEAR((SignedVolume(*parts.above) + SignedVolume(*parts.below)) / whole, 1.0, 1e-4);
    }
    Mivo::History::HistoryManager::Instance().Clear();
}

namespace {

// The Measurements panel's plane z = height (three points on no object), selected.
void AddSectionPlane(Geometry& scene, float height)
{
    auto* plane = new Mivo::Measurements::CustomPlane(&scene, L"Cut", Point(0.0f, 0.0f, height), 2);
    const Point points[3] = {Point(-100.0f, -100.0f, height), Point(100.0f, -100.0f, height),
                             Point(0.0f, 100.0f, height)};
    for (int i = 0; i < 3; ++i) {
        plane->points[i].point = points[i];
        plane->points[i].typeCode = -1;
        plane->pointSet[i] = true;
    }
    Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
    scene.parameters.selectedPlane = int(Mivo::Measurements::ItemsOf(scene).planes.size()) - 1;
}

} // namespace

// The section by the active plane closes the pieces of an imported jaw without a word, and
// warns when the cut surface of a closed model cannot be filled: here a prism over a
// self-crossing (bow-tie) outline, whose section no cap can cover. A model open before the
// cut (a box without lid, as a scan without base) stays open without a warning.
TEST(PlaneCut, SectionWarnsOnlyWhenAPieceOfAClosedModelIsLeftOpen)
{
    enum class Model
    {
        ImportedJaw,
        BowTiePrism,
        BoxWithoutLid
    };
    struct Case
    {
        const char* name;
        Model model;
        bool closed; // both pieces
        bool warned;
    };
    const Case cases[] = {
        {"imported lower jaw", Model::ImportedJaw, true, false},
        {"bow-tie prism", Model::BowTiePrism, false, true},
        {"box without lid", Model::BoxWithoutLid, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mivo::History::HistoryManager::Instance().Clear();
        TestUtil::SceneWithParts scene{nullptr};
        float height = 0.5f;
        if (c.model == Model::ImportedJaw) {
            GeometryObject* jaw = ImportForCut(scene, TestUtil::DataPath("sample_lower_10k.stl"));
            ASSERT_NE(jaw, nullptr);
            const auto box = jaw->GetBoundBox();
            height = 0.5f * (box.min.z + box.max.z);
        } else if (c.model == Model::BowTiePrism) {
            GeometryObject* prism = scene.AddGeometryObject(0x0, L"Maxilla");
            // The outline (0,0) (2,2) (2,0) (0,2) crosses itself; walls, bottom and top close it.
            const std::vector<Point> v{{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0},
                                       {0, 0, 1}, {2, 2, 1}, {2, 0, 1}, {0, 2, 1}};
            std::vector<std::vector<uint32_t>> f{{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}};
            for (uint32_t i = 0; i < 4; ++i) {
                const uint32_t j = (i + 1) % 4;
                f.push_back({i, j, j + 4});
                f.push_back({i, j + 4, i + 4});
            }
            SetMesh(*prism, v, f);
            ASSERT_EQ(BadEdges(*prism).first, 0u);
        } else {
            GeometryObject* box = scene.AddGeometryObject(0x0, L"Maxilla");
            std::vector<Point> v;
            std::vector<std::vector<uint32_t>> f;
            CubeData(v, f);
            // Off go the faces of the top, whose corners all lie at z = 1.
            std::vector<std::vector<uint32_t>> open;
            for (const auto& face : f)
                if (v[face[0]].z < 1.0f || v[face[1]].z < 1.0f || v[face[2]].z < 1.0f)
                    open.push_back(face);
            ASSERT_EQ(open.size(), 10u);
            SetMesh(*box, v, open);
        }
        AddSectionPlane(scene, height);

        QString warning;
        const auto previous = Mivo::Geometry::SceneJobs::warningMessageSink;
        Mivo::Geometry::SceneJobs::warningMessageSink = [&warning](const QString&, const QString& text) {
            warning = text;
        };
        scene.Sections().SectionByActivePlane();
        Mivo::Geometry::SceneJobs::warningMessageSink = previous;

        ASSERT_EQ(scene.objects.size(), 1u);
        GeometryObject* first = scene.objects[0];
        ASSERT_NE(first->GetAlternativeObject(), nullptr) << "the plane did not cut the model";
        const bool closed =
            BadEdges(*first).first == 0 && BadEdges(*first->GetAlternativeObject()).first == 0;
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(!warning.isEmpty(), c.warned) << warning.toStdString();
    }
    Mivo::History::HistoryManager::Instance().Clear();
}
