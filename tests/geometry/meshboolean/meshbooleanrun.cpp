/*
 * Runs the boolean job on two plain meshes and measures what comes out, partly here and partly
 * through external programs. Run stores the operands in a scene, executes the job and copies the
 * result back into a plain mesh, which the volume, edge and part counts take as it is. For outside
 * checks a mesh is written as STL, a program is started on the file and its printed text is
 * searched for numbers. A program that is absent or silent shows up in the returned value, so
 * callers look at that before they use the numbers. CompareWithReference joins these steps into
 * one test of a result.
 */
#include "geometry/meshboolean/meshbooleanrun.h"

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <array>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <numeric>

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::DoublePoint;

namespace MeshBooleanRun {

namespace {

// Unless asFile is set, the corners are stored in reverse: triangle 0, 1, 2 becomes a=2, b=1, c=0.
// FromObject reverses them again, so a mesh survives the round trip only when both calls get the
// same asFile.
GeometryObject* MakeStoredObject(Mivo::Geometry::Geometry& scene, const Mesh& mesh, bool asFile = false)
{
    auto* object = new GeometryObject(&scene, false);
    object->CreateVertices(uint32_t(mesh.points.size()));
    object->CreateFaces(uint32_t(mesh.triangles.size()));
    // Stored positions are single precision, so the coordinates round here. Between 16 and 32, for
    // example, neighbouring floats lie about 1.9e-6 apart, and points closer than that can fall
    // together.
    for (size_t i = 0; i < mesh.points.size(); ++i)
        object->GetVertices()[i].position =
            Mivo::Math::Point(float(mesh.points[i].x), float(mesh.points[i].y), float(mesh.points[i].z));
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        Mivo::Geometry::Face& face = object->GetFaces()[i];
        face.a = mesh.triangles[i][asFile ? 0 : 2];
        face.b = mesh.triangles[i][1];
        face.c = mesh.triangles[i][asFile ? 2 : 0];
        face.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    scene.AppendGeometryObject(object);
    return object;
}

Mesh FromObject(const GeometryObject& object, bool asFile = false)
{
    Mesh mesh;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Mivo::Math::Point& p = object.GetVertices()[i].position;
        mesh.points.push_back(DoublePoint(p.x, p.y, p.z));
    }
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = object.GetFaces()[i];
        mesh.triangles.push_back(asFile ? std::array<uint32_t, 3>{f.a, f.b, f.c}
                                        : std::array<uint32_t, 3>{f.c, f.b, f.a});
    }
    return mesh;
}

// A program that cannot start or runs past the timeout gives an empty string, which the callers'
// patterns then fail to match. The exit code is not looked at. On a timeout the QProcess
// destructor kills the child.
QString RunProgram(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

Outcome Run(const Mesh& a, const Mesh& b, int32_t operation, bool* operandsUntouched, Winding winding)
{
    Outcome outcome;
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* objectA =
        MakeStoredObject(scene, a, winding == Winding::AOutward || winding == Winding::BothOutward);
    GeometryObject* objectB =
        MakeStoredObject(scene, b, winding == Winding::BOutward || winding == Winding::BothOutward);
    // The snapshots are read from the stored objects, not taken from a and b, because rounding to
    // float alone would already make those differ.
    const Mesh beforeA = FromObject(*objectA);
    const Mesh beforeB = FromObject(*objectB);
    GeometryJobBoolean job(&scene, 1.1920928955078125e-07);
    job.SetOperands(objectA, objectB, operation);
    job.Run(nullptr, L"");
    outcome.ok = job.IsOk();
    // The result is owned here and freed on return, before the job and the scene, so its mesh has
    // to be copied out first. A null result is reported apart from ok.
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    if (result) {
        outcome.hasResult = true;
        // The result keeps the first operand's winding.
        outcome.mesh = FromObject(*result, winding == Winding::AOutward || winding == Winding::BothOutward);
    }
    if (operandsUntouched) {
        const Mesh afterA = FromObject(*objectA);
        const Mesh afterB = FromObject(*objectB);
        // The comparison is exact and in order, without tolerance, and the size check comes first
        // because the loop indexes both point arrays.
        auto same = [](const Mesh& x, const Mesh& y) {
            if (x.points.size() != y.points.size() || x.triangles != y.triangles)
                return false;
            for (size_t i = 0; i < x.points.size(); ++i)
                if (x.points[i].x != y.points[i].x || x.points[i].y != y.points[i].y ||
                    x.points[i].z != y.points[i].z)
                    return false;
            return true;
        };
        *operandsUntouched = same(beforeA, afterA) && same(beforeB, afterB);
    }
    return outcome;
}

// Each triangle spans a tetrahedron with the origin, and p · (q × r) is six times its signed
// volume. For a closed mesh the parts outside cancel. The corner tetrahedron with unit legs gets 1
// from its slanted face and 0 from the three through the origin, so 1/6. Inward winding makes the
// sum negative.
double Volume(const Mesh& mesh)
{
    double sum = 0.0;
    for (const auto& t : mesh.triangles) {
        const DoublePoint& p = mesh.points[t[0]];
        const DoublePoint& q = mesh.points[t[1]];
        const DoublePoint& r = mesh.points[t[2]];
        sum += Mivo::Math::DoublePointDotProduct(p, Mivo::Math::DoublePointCrossProduct(q, r));
    }
    return sum / 6.0;
}

int BadEdges(const Mesh& mesh)
{
    std::map<std::pair<uint32_t, uint32_t>, int> count;
    for (const auto& t : mesh.triangles)
        for (int k = 0; k < 3; ++k) {
            const uint32_t u = t[size_t(k)], v = t[size_t((k + 1) % 3)];
            // Sorting the two ends makes both directions of an edge share one key. A closed
            // surface has two triangles at every edge; a lone triangle gives 3 bad edges, two
            // triangles sharing one edge give 4.
            ++count[{std::min(u, v), std::max(u, v)}];
        }
    int bad = 0;
    for (const auto& entry : count)
        if (entry.second != 2)
            ++bad;
    return bad;
}

// Union-find over vertex indices: triangles belong together when they share an index, so vertices
// that merely coincide in position do not join parts.
int Parts(const Mesh& mesh)
{
    std::vector<uint32_t> parent(mesh.points.size());
    std::iota(parent.begin(), parent.end(), 0u);
    std::function<uint32_t(uint32_t)> find = [&](uint32_t v) {
        // Each step also hangs v on its grandparent, which shortens the chain for later searches.
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    for (const auto& t : mesh.triangles) {
        parent[find(t[1])] = find(t[0]);
        parent[find(t[2])] = find(t[0]);
    }
    // A vertex in no triangle is its own root and would count as a part. With five points and one
    // triangle there are three roots, but only one is used.
    std::vector<uint8_t> used(mesh.points.size(), 0);
    for (const auto& t : mesh.triangles)
        for (uint32_t v : t)
            used[v] = 1;
    int parts = 0;
    for (uint32_t v = 0; v < parent.size(); ++v)
        if (used[v] && find(v) == v)
            ++parts;
    return parts;
}

bool WriteStl(const Mesh& mesh, const QString& path)
{
    // Binary STL is an 80-byte header, a 32-bit count and 50 bytes per triangle, so 12 triangles
    // make 684 bytes. The count and floats are written in the machine's byte order, while the
    // format expects little-endian.
    QByteArray bytes(80, '\0');
    const uint32_t count = uint32_t(mesh.triangles.size());
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (const auto& t : mesh.triangles) {
        // The first three floats are the normal and stay zero. Corner k starts at 3 + 3k, so the
        // last one fills 9 to 11.
        float record[12] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const DoublePoint& p = mesh.points[t[size_t(k)]];
            record[3 + 3 * k] = float(p.x);
            record[4 + 3 * k] = float(p.y);
            record[5 + 3 * k] = float(p.z);
        }
        bytes.append(reinterpret_cast<const char*>(record), 48);
        bytes.append(2, '\0');
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The program is looked for beside the running test executable, and an empty string means it
// cannot be used. The directory lookup needs a living QCoreApplication.
QString CgalCheckProgram()
{
    const QString path = QCoreApplication::applicationDirPath() + "/mesh_cgal_check";
    return QFileInfo(path).isExecutable() ? path : QString();
}

Reference CgalRun(const QString& command, const QString& a, const QString& b, const QString& out,
                  int timeoutMs)
{
    Reference reference;
    const QString program = CgalCheckProgram();
    if (program.isEmpty())
        return reference;
    QStringList arguments{command, a};
    // The argument list depends on the command: "info" passes a alone, "changed" passes a and b,
    // and the operations add the file for their result.
    if (!b.isEmpty()) {
        arguments << b;
        if (command != "changed")
            arguments << out;
    }
    const QString text = RunProgram(program, arguments, timeoutMs);
    const QRegularExpressionMatch closed = QRegularExpression("closed (\\d)").match(text);
    // The "closed" entry serves as the sign that the program got as far as reporting. Without it
    // the reference goes back before ran is set; any later entry that is absent leaves its field
    // as it was.
    if (!closed.hasMatch())
        return reference;
    reference.ran = true;
    reference.closed = closed.captured(1) == "1";
    reference.selfIntersecting = QRegularExpression("self_intersecting 1").match(text).hasMatch();
    const QRegularExpressionMatch volume = QRegularExpression("volume (\\S+)").match(text);
    if (volume.hasMatch())
        reference.volume = volume.captured(1).toDouble();
    const QRegularExpressionMatch faces = QRegularExpression("faces (\\d+)").match(text);
    if (faces.hasMatch())
        reference.faces = faces.captured(1).toInt();
    const QRegularExpressionMatch changed = QRegularExpression("changed (\\d+)").match(text);
    if (changed.hasMatch())
        reference.changed = changed.captured(1).toInt();
    const QRegularExpressionMatch checked = QRegularExpression("checked (\\d+)").match(text);
    if (checked.hasMatch())
        reference.checked = checked.captured(1).toInt();
    return reference;
}

// The value -1 stands for a missing program or missing output, which no real distance can be.
double CgalHausdorff(const QString& a, const QString& b)
{
    const QString program = CgalCheckProgram();
    if (program.isEmpty())
        return -1.0;
    const QString text = RunProgram(program, {"hausdorff", a, b});
    const QRegularExpressionMatch m = QRegularExpression("hausdorff (\\S+)").match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
}

ProgramOutput CgalRunArguments(const QStringList& arguments, int timeoutMs)
{
    ProgramOutput output;
    const QString program = CgalCheckProgram();
    if (program.isEmpty())
        return output;
    QProcess process;
    process.start(program, arguments);
    // A failed start, a timeout or a crash returns before ran is set. A normal exit with a nonzero
    // code still counts as run, and the caller reads the code.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return output;
    output.ran = true;
    output.exitCode = process.exitCode();
    output.out = QString::fromUtf8(process.readAllStandardOutput());
    output.err = QString::fromUtf8(process.readAllStandardError());
    return output;
}

AdmeshReport Admesh(const QString& path)
{
    AdmeshReport report;
    const QString text = RunProgram("admesh", {path}, 60000);
    // The pattern needs one capture group for the number; an entry that is not found gives -1.
    auto number = [&text](const char* pattern) {
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    report.facets = number("Number of facets\\s*:\\s*(\\d+)");
    // The facet count doubles as the test that admesh ran at all, since a missing program yields
    // empty text.
    if (report.facets < 0)
        return report;
    report.ran = true;
    report.parts = number("Number of parts\\s*:\\s*(\\d+)");
    report.edgesFixed = number("Edges fixed\\s*:\\s*(\\d+)");
    report.facetsRemoved = number("Facets removed\\s*:\\s*(\\d+)");
    report.facetsAdded = number("Facets added\\s*:\\s*(\\d+)");
    return report;
}

void CompareWithReference(const Mesh& a, const Mesh& b, const Outcome& ours, const QString& command,
                          double volumeTolerance, double hausdorffLimit)
{
    if (CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    // The directory is deleted when this function returns, so every program that reads the files
    // has to finish before then.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pathA = dir.filePath("a.stl"), pathB = dir.filePath("b.stl");
    const QString pathOurs = dir.filePath("ours.stl"), pathTheirs = dir.filePath("theirs.off");
    ASSERT_TRUE(WriteStl(a, pathA));
    ASSERT_TRUE(WriteStl(b, pathB));
    ASSERT_TRUE(WriteStl(ours.mesh, pathOurs));
    const Reference theirs = CgalRun(command, pathA, pathB, pathTheirs);
    ASSERT_TRUE(theirs.ran);
    // An open reference has no meaningful volume, so the comparison stops here. The ASSERT macros
    // leave only this function, and the calling test carries on.
    ASSERT_TRUE(theirs.closed);
    const Reference check = CgalRun("info", pathOurs, QString(), QString());
    ASSERT_TRUE(check.ran);
    EXPECT_TRUE(check.closed);
    EXPECT_FALSE(check.selfIntersecting);
    // The tolerance is relative: 1e-6 on a reference volume of 500 allows a difference of 0.0005.
    EXPECT_NEAR(check.volume, theirs.volume, volumeTolerance * std::fabs(theirs.volume));
    const double distance = CgalHausdorff(pathOurs, pathTheirs);
    // Without this check the failure value -1 would pass the upper limit below.
    EXPECT_GE(distance, 0.0);
    EXPECT_LT(distance, hausdorffLimit);
}

} // namespace MeshBooleanRun
