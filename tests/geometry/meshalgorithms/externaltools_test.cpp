// Cut parts, boxes and reduced meshes written as STL and measured by outside tools: admesh
// (closedness, volume) and VTK's vtkClipClosedSurface with vtkMassProperties (python3-vtk9).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "geometry/geometryobject.h"
#include "math/planeclipper.h"
#include "meshfixtures.h"
#include "support/testutil.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;
using namespace MeshFixtures;

namespace {

// Values read from admesh's text output. The defaults keep a failed run from passing as a good
// one: ran stays false and a count that was not found is -1, so a check such as disconnected == 0
// fails when the tool printed nothing usable.
struct ExternalAdmeshReport
{
    bool ran = false;
    int facets = -1;
    int disconnected = -1; // facets with a disconnected edge in the file as written
    int parts = -1;
    double volume = 0.0;
};

// Returns the whole number after the first "label : number" in the text, or -1 when the label is
// absent. The label is escaped because it goes into a pattern, where characters with a special
// meaning would otherwise not match themselves. "Number of parts : 1" gives 1.
int Field(const QString& text, const QString& label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + "\\s*:\\s*(-?\\d+)");
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

ExternalAdmeshReport ExternaltoolsAdmesh(const QString& path)
{
    ExternalAdmeshReport report;
    QProcess admesh;
    admesh.start("admesh", {path});
    // waitForFinished also returns false when the program could not be started, so a missing tool,
    // a run of over 60 s and a non-zero exit code all give a report with ran == false.
    if (!admesh.waitForFinished(60000) || admesh.exitCode() != 0)
        return report;
    const QString out = QString::fromLocal8Bit(admesh.readAllStandardOutput());
    report.ran = true;
    report.facets = Field(out, "Number of facets");
    report.disconnected = Field(out, "Total disconnected facets");
    report.parts = Field(out, "Number of parts");
    // The volume is a real number, so Field cannot read it. The pattern also takes a sign and an
    // exponent: "Volume : -1.5e+03" gives -1500.
    const QRegularExpressionMatch v = QRegularExpression("Volume\\s*:\\s*(-?[0-9.eE+-]+)").match(out);
    if (v.hasMatch())
        report.volume = v.captured(1).toDouble();
    return report;
}

// Tells only whether the program can be started and ends within 10 s. The exit code is ignored on
// purpose of the probe, since the version option need not return zero for the tool to be present.
bool HaveAdmesh()
{
    QProcess probe;
    probe.start("admesh", {"--version"});
    return probe.waitForFinished(10000);
}

// Exports through the object's own export file name, which therefore stays changed afterwards. The
// check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value; the path is returned even when the export failed.
QString Write(GeometryObject& o, const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    o.SetExportFileName(path.toStdWString());
    EXPECT_TRUE(o.ExportToSTL(nullptr));
    return path;
}

// Volumes of both sides of the plane x = at, as vtkClipClosedSurface caps them.
bool VtkClipVolumes(const QString& stl, double at, double& positive, double& negative)
{
    // The normal (sign, 0, 0) makes the first pass keep the part with x > at and the second the
    // part with x < at, so the printed order is positive, then negative. Coincident points are
    // merged first so that the clipper gets a connected surface instead of loose triangles.
    const char* script = R"(
import sys, vtk
r = vtk.vtkSTLReader(); r.SetFileName(sys.argv[1]); r.Update()
c = vtk.vtkCleanPolyData(); c.SetInputConnection(r.GetOutputPort()); c.Update()
for sign in (1.0, -1.0):
    planes = vtk.vtkPlaneCollection(); p = vtk.vtkPlane()
    p.SetOrigin(float(sys.argv[2]), 0.0, 0.0); p.SetNormal(sign, 0.0, 0.0); planes.AddItem(p)
    clip = vtk.vtkClipClosedSurface(); clip.SetInputData(c.GetOutput()); clip.SetClippingPlanes(planes); clip.Update()
    m = vtk.vtkMassProperties(); m.SetInputData(clip.GetOutput()); m.Update()
    print(m.GetVolume())
)";
    QProcess python;
    // With -c, sys.argv[0] is "-c" itself, so the file is argv[1] and the position argv[2]. Ten
    // significant digits are enough to carry a float unchanged (nine suffice), so VTK cuts at the
    // same plane as the code under test.
    python.start("/usr/bin/python3", {"-c", script, stl, QString::number(at, 'g', 10)});
    if (!python.waitForFinished(120000) || python.exitCode() != 0)
        return false;
    const QStringList lines =
        QString::fromLocal8Bit(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (lines.size() < 2)
        return false;
    positive = lines[0].toDouble();
    negative = lines[1].toDouble();
    return true;
}

// A binary STL file as a mesh: three vertices per facet, then merged as after an import.
bool ExternalToolsReadStl(const QString& path, GeometryObject& o)
{
    // A binary STL file has an 80-byte header, a 4-byte facet count and 50 bytes per facet: a
    // 12-byte normal, 36 bytes of corners and 2 bytes of attributes. Hence the minimum of 84
    // bytes.
    const QByteArray bytes = TestUtil::ReadAll(path);
    if (bytes.size() < 84)
        return false;
    uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    // Computed in 64 bits so that a huge count cannot wrap round and pass the test. Bytes after
    // the last facet are allowed.
    if (uint64_t(bytes.size()) < 84 + 50ull * count)
        return false;
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    for (uint32_t j = 0; j < count; ++j) {
        // The final 12 skips the stored normal. Facet 1 starts at byte 134 and its corners at byte
        // 146.
        const char* facet = bytes.constData() + 84 + 50 * size_t(j) + 12;
        for (int k = 0; k < 3; ++k) {
            float c[3];
            std::memcpy(c, facet + 12 * k, 12);
            v.emplace_back(c[0], c[1], c[2]);
        }
        f.push_back({3 * j, 3 * j + 1, 3 * j + 2});
    }
    SetMesh(o, v, f);
    // Until here no two facets share a vertex. Normals and bounds set by SetMesh belong to that
    // unmerged mesh, so they are computed again after the merge.
    o.MergeDuplicateVertices();
    o.CalculateNormals();
    o.UpdateBoundBox();
    return true;
}

} // namespace

TEST(MeshToolsCheck, TorusCutPartsAreClosedAndMatchVtk)
{
    if (!HaveAdmesh()) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    TorusData(v, f, 10.0f, 3.0f, 100, 100);
    GeometryObject torus(nullptr, false);
    SetMesh(torus, v, f);
    QTemporaryDir dir;
    const ExternalAdmeshReport whole = ExternaltoolsAdmesh(Write(torus, dir, "torus.stl"));
    ASSERT_TRUE(whole.ran);
    EXPECT_EQ(whole.disconnected, 0);

    // Moves the plane off x = 0, where the rings i = 25 and i = 75 of the 100-step torus lie. The
    // nearest other rings are at least 0.43 away, so the plane crosses edges instead of running
    // along them.
    const float at = 0.0137f;
    Mivo::Math::PlaneClipper clipper;
    clipper.SetPlaneClipperPoints(Point(at, 0, 0), Point(at, 0, 1), Point(at, 1, 0));
    std::vector<GeometryObject*> out;
    torus.IntersectWithPlane(Mivo::Math::Matrix(), Mivo::Math::Matrix(), clipper, out);
    ASSERT_EQ(out.size(), 2u);
    // The cut returns raw pointers that the caller must delete. They are wrapped only after the
    // size check, since out[0] and out[1] must exist.
    std::unique_ptr<GeometryObject> above(out[0]), below(out[1]);
    const ExternalAdmeshReport a = ExternaltoolsAdmesh(Write(*above, dir, "above.stl"));
    const ExternalAdmeshReport b = ExternaltoolsAdmesh(Write(*below, dir, "below.stl"));
    ASSERT_TRUE(a.ran && b.ran);
    EXPECT_EQ(a.disconnected, 0);
    EXPECT_EQ(b.disconnected, 0);
    EXPECT_EQ(a.parts, 1); // one half of the ring on each side
    EXPECT_EQ(b.parts, 1);
    // The two caps cover the same section with opposite orientation, so the volumes of correctly
    // closed parts add up to that of the whole.
    EXPECT_NEAR((a.volume + b.volume) / whole.volume, 1.0, 1e-4);

    double positive = 0.0, negative = 0.0;
    // The VTK comparison comes last, so the admesh checks above have already run where VTK is
    // missing.
    if (!VtkClipVolumes(dir.filePath("torus.stl"), at, positive, negative)) {
        SKIP_OR_FAIL("python3-vtk9 is not installed");
    }
    // Also fixes the order of the parts. The plane shifts about 0.0137 * 56.5 = 0.77 from one half
    // to the other, so the halves of about 888 differ by some 1.7e-3, more than the tolerance.
    EXPECT_NEAR(a.volume / positive, 1.0, 1e-3);
    EXPECT_NEAR(b.volume / negative, 1.0, 1e-3);
}

TEST(MeshToolsCheck, BoxAndReducedSphereAreClosed)
{
    if (!HaveAdmesh()) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    QTemporaryDir dir;

    GeometryObject box(nullptr, false);
    const Mivo::Math::Vector e1(3, 0, 0), e2(1, 2, 0), e3(0, 0.5f, 4);
    ASSERT_TRUE(box.CreateBox(Point(-1, 2, 5), e1, e2, e3));
    const ExternalAdmeshReport boxReport = ExternaltoolsAdmesh(Write(box, dir, "box.stl"));
    ASSERT_TRUE(boxReport.ran);
    // Six sides of two triangles each.
    EXPECT_EQ(boxReport.facets, 12);
    EXPECT_EQ(boxReport.disconnected, 0);
    // The volume of a skewed box is the triple product of its edges: e2 x e3 = (8, -4, 0.5), and
    // its dot product with (3, 0, 0) is 24. Absolute values make the check independent of
    // orientation.
    EXPECT_NEAR(std::fabs(boxReport.volume), std::fabs(e1.DotProduct(e2.CrossProduct(e3))), 1e-3);

    // 200,000 faces, radius 8 mm.
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    // 2 * 400 * (251 - 1) = 200,000 faces.
    UVSphereData(v, f, 8.0f, 400, 251);
    GeometryObject sphere(nullptr, false);
    SetMesh(sphere, v, f);
    ASSERT_EQ(sphere.GetFaceCount(), 200000u);
    const ExternalAdmeshReport before = ExternaltoolsAdmesh(Write(sphere, dir, "sphere.stl"));
    sphere.OptimizeTriangles(0.3f, 5.0f, nullptr);
    EXPECT_LT(sphere.GetFaceCount(), 200000u);
    const ExternalAdmeshReport after = ExternaltoolsAdmesh(Write(sphere, dir, "reduced.stl"));
    ASSERT_TRUE(before.ran && after.ran);
    EXPECT_EQ(after.disconnected, 0);
    EXPECT_EQ(after.parts, 1);
    EXPECT_NEAR(after.volume / before.volume, 1.0, 0.01);
}

// The sample jaw (one closed shell) cut across its middle.
TEST(MeshToolsCheck, SampleJawCutPartsAreClosed)
{
    if (!HaveAdmesh()) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    GeometryObject jaw(nullptr, false);
    const QString source = TestUtil::DataPath("sample_upper_10k.stl");
    ASSERT_TRUE(ExternalToolsReadStl(source, jaw));
    const ExternalAdmeshReport whole = ExternaltoolsAdmesh(source);
    ASSERT_TRUE(whole.ran);
    ASSERT_EQ(whole.parts, 1);
    const Mivo::Math::BoundBox box = jaw.GetBoundBox();
    const float at = (box.min.x + box.max.x) * 0.5f + 0.0137f;
    Mivo::Math::PlaneClipper clipper;
    clipper.SetPlaneClipperPoints(Point(at, 0, 0), Point(at, 0, 1), Point(at, 1, 0));
    std::vector<GeometryObject*> out;
    jaw.IntersectWithPlane(Mivo::Math::Matrix(), Mivo::Math::Matrix(), clipper, out);
    ASSERT_EQ(out.size(), 2u);
    std::unique_ptr<GeometryObject> above(out[0]), below(out[1]);
    EXPECT_TRUE(above->CheckMeshEdges(false));
    EXPECT_TRUE(below->CheckMeshEdges(false));
    // Checked in memory because an STL file repeats the corners for each facet, so admesh cannot
    // show whether the object itself holds duplicate vertices.
    EXPECT_EQ(CoincidentVertices(*above), 0u);
    EXPECT_EQ(CoincidentVertices(*below), 0u);
    QTemporaryDir dir;
    const ExternalAdmeshReport a = ExternaltoolsAdmesh(Write(*above, dir, "above.stl"));
    const ExternalAdmeshReport b = ExternaltoolsAdmesh(Write(*below, dir, "below.stl"));
    ASSERT_TRUE(a.ran && b.ran);
    EXPECT_EQ(a.disconnected, 0);
    EXPECT_EQ(b.disconnected, 0);
    EXPECT_NEAR((a.volume + b.volume) / whole.volume, 1.0, 1e-4);
    double positive = 0.0, negative = 0.0;
    // VTK cuts the source file, not an export of the loaded object. The same position fits both
    // because the reader takes the coordinates over unchanged.
    if (!VtkClipVolumes(source, at, positive, negative)) {
        SKIP_OR_FAIL("python3-vtk9 is not installed");
    }
    EXPECT_NEAR(a.volume / positive, 1.0, 1e-3);
    EXPECT_NEAR(b.volume / negative, 1.0, 1e-3);
}
