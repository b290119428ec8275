// experiment
#include "contours/jawcutfixture.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "utils/log.h"

#include <gtest/gtest.h>
#include <cstdio>

using ContourTest::CutJaws;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::GeometryJobBoolean;

namespace {
// Runs one boolean job to its end. Success comes back through ok and the mesh through the return
// value, which may be null; the caller takes over the result.
GeometryObject* Bool(Mivo::Geometry::Geometry& scene, GeometryObject* a, GeometryObject* b, int op, bool* ok)
{
    GeometryJobBoolean job(&scene, 1.1920928955078125e-07);
    job.SetOperands(a, b, op);
    job.Run(nullptr, L"");
    *ok = job.IsOk();
    return job.TakeResult();
}
}

// Cuts a sample jaw, unites its visible teeth one by one and then adds the rest. Only the
// preparation is asserted: the outcome of each union is printed, and meshes go to /tmp/hf for
// inspection. The HF_ environment variables vary the input.
TEST(CutJawUnionExperiment, Repro)
{
    Mivo::Utils::SetLogHandler([](const std::string& t) { if (t.find("Triangles in") == std::string::npos) std::printf("LOG %s\n", t.c_str()); });
    Mivo::History::HistoryManager::Instance().Clear();
    auto study = std::make_unique<Mivo::Studies::Study>(true);
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    CutJaws jaws;
    const int tri = qEnvironmentVariableIsSet("HF_TRI") ? qEnvironmentVariableIntValue("HF_TRI") : 60000;
    ASSERT_TRUE(jaws.Load(scene, tri, false));
    if (qEnvironmentVariableIsSet("HF_ONLY")) {
        // Keeps only the contours with keys up to 1. The maps hold raw pointers, so contour and
        // bracket are deleted by hand before their entries go. The bracket is erased while the
        // iterator still gives the key; erase then returns the next position, which is why this
        // branch does not advance it.
        for (auto it = scene.toothContours.begin(); it != scene.toothContours.end();) {
            if (it->first > 1) {
                delete it->second;
                delete scene.brackets[it->first];
                scene.brackets.erase(it->first);
                it = scene.toothContours.erase(it);
            } else
                ++it;
        }
    }
    ASSERT_TRUE(ContourTest::RemakeContoursByJob(scene, *jaws.upper.jaw, false));
    // Swapping the first and third corner reverses each triangle's winding, so the normals have to
    // be computed anew. This happens after the contours were remade and before the cut, so the
    // pieces are cut from the reversed jaw.
    if (qEnvironmentVariableIsSet("HF_FLIP")) {
        GeometryObject* jaw = jaws.upper.jaw;
        for (uint32_t i = 0; i < jaw->GetFaceCount(); ++i)
            std::swap(jaw->GetFaces()[i].a, jaw->GetFaces()[i].c);
        jaw->CalculateNormals();
    }
    ASSERT_TRUE(jaws.RunJob(true, false)) << QString::fromStdWString(jaws.error).toStdString();
    const bool close = qEnvironmentVariableIsSet("HF_CLOSE");
    if (close)
        ASSERT_TRUE(jaws.Close());
    std::vector<GeometryObject*> teeth;
    GeometryObject* rest = nullptr;
    // Every object is printed and written, hidden ones too, but only visible ones become operands.
    // The file name carries the type in hex: 0x700 goes to obj_700.stl.
    for (GeometryObject* o : scene.GetGeometryObjects()) {
        std::printf("obj %x faces %u vis %d closed %d\n", o->GetType(), o->GetFaceCount(), int(o->GetParameters().visible), int(o->CheckMeshEdges(false)));
        ContourTest::WriteStl(*o, QString("/tmp/hf/obj_%1.stl").arg(o->GetType(), 0, 16));
        if (!o->IsVisible()) continue;
        if (Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(o->GetType())) teeth.push_back(o);
        if (o->GetType() == 0x700) rest = o;
    }
    ASSERT_TRUE(rest);
    bool ok = false;
    GeometryObject* acc = teeth[0];
    for (size_t i = 1; i < teeth.size(); ++i) {
        GeometryObject* u = Bool(scene, acc, teeth[i], 0, &ok);
        std::printf("acc u %x ok %d result %p\n", teeth[i]->GetType(), int(ok), (void*)u);
        // A union without a result leaves the accumulated mesh as it was, so that tooth is left
        // out and the loop goes on with the next one.
        if (u) acc = u;
    }
    ContourTest::WriteStl(*acc, "/tmp/hf/teeth.stl");
    GeometryObject* v = Bool(scene, acc, rest, 0, &ok);
    std::printf("teeth u rest ok %d result %p\n", int(ok), (void*)v);
    if (v) ContourTest::WriteStl(*v, "/tmp/hf/fused.stl");
    Mivo::History::HistoryManager::Instance().Clear();
}

#include "geometry/meshboolean/meshbooleanfixtures.h"
#include <map>

// Runs the job on two STL files named by HF_A and HF_B and lists the edges of the resulting
// surface that do not have exactly two faces. Without HF_A it is skipped.
TEST(CutJawUnionExperiment, DebugFiles)
{
    if (!qEnvironmentVariableIsSet("HF_A")) GTEST_SKIP();
    Mivo::Utils::SetLogHandler([](const std::string& t) { if (t.find("Triangles in") == std::string::npos) std::printf("LOG %s\n", t.c_str()); });
    auto load = [](const char* var) {
        MeshBooleanFixtures::Mesh m = MeshBooleanFixtures::ReadStl(qEnvironmentVariable(var));
        // HF_REV turns the winding of both operands, as each is read through this lambda.
        if (qEnvironmentVariableIsSet("HF_REV"))
            for (auto& t : m.triangles) std::swap(t[0], t[2]);
        return m;
    };
    MeshBooleanFixtures::LoadedJob loaded(load("HF_A"), load("HF_B"));
    auto& job = *loaded.job;
    // An unset HF_OP reads as 0.
    job.SetOperands(loaded.objectA, loaded.objectB, qEnvironmentVariableIntValue("HF_OP"));
    job.Run(nullptr, L"");
    std::printf("ok %d\n", int(job.IsOk()));
    std::map<std::pair<uint32_t, uint32_t>, std::vector<int>> edgeFaces;
    for (int f = 0; f < int(job.faces.size()); ++f) {
        const auto& face = job.faces[size_t(f)];
        // Only faces that are still present and classed Inside are counted.
        if (face.removed || face.state != Mivo::Geometry::BooleanFace::Inside) continue;
        for (int k = 0; k < 3; ++k) {
            uint32_t u = face.Vertex(k), v = face.Vertex((k + 1) % 3);
            // Neighbouring faces may run along an edge in opposite directions, so the smaller
            // index goes first: 7-4 and 4-7 both land under (4, 7).
            edgeFaces[{std::min(u, v), std::max(u, v)}].push_back(f);
        }
    }
    int bad = 0;
    for (auto& e : edgeFaces) {
        if (e.second.size() == 2) continue;
        // Prints the first 20 in full but keeps counting: 35 bad edges give 20 lines and a total
        // of 35.
        if (++bad > 20) continue;
        auto p = job.vertices[e.first.first].position, q = job.vertices[e.first.second].position;
        std::printf("bad edge %u-%u (%.4f %.4f %.4f)-(%.4f %.4f %.4f) n=%zu faces:", e.first.first, e.first.second, p.x, p.y, p.z, q.x, q.y, q.z, e.second.size());
        for (int f : e.second) std::printf(" %d(B%d)", f, int(job.faces[size_t(f)].fromB));
        std::printf("\n");
    }
    std::printf("bad edges %d\n", bad);
}
