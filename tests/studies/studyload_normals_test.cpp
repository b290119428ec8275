// A study opened again gives its meshes the normals the program made when the jaws were
// imported: the opened meshes' records are the saved ones and their face and vertex normals
// equal, to the bit, what GeometryObject::CalculateNormals makes of the imported mesh, for
// a jaw made at once, large jaws made on threads of their own, and a closed jaw whose last
// faces name its first vertices. A reference in double precision checks that the normals
// are the mesh's own.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/testutil.h"

using namespace Mivo;

namespace {

struct ClearHistory
{
    ClearHistory() { History::HistoryManager::Instance().Clear(); }
    ~ClearHistory() { History::HistoryManager::Instance().Clear(); }
};

struct Corner
{
    float x, y, z;
};

// A binary STL of the triangles, three corners each.
QByteArray BinarySTL(const std::vector<Corner>& corners)
{
    QByteArray bytes(80, '\0');
    const uint32_t count = uint32_t(corners.size() / 3);
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (size_t i = 0; i < corners.size(); i += 3) {
        const float normal[3] = {0.0f, 0.0f, 0.0f};
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        bytes.append(reinterpret_cast<const char*>(&corners[i]), 36);
        bytes.append(2, '\0');
    }
    return bytes;
}

// A horseshoe-shaped arch of bumps like a scanned jaw: a height field over columns x rows
// cells bent around an arc, two triangles per cell, rows from the inner to the outer rim.
// A closed one also gets a flat base and walls, written after the surface, whose faces
// name the surface's first and last vertices.
std::vector<Corner> ArchScan(uint32_t columns, uint32_t rows, float lift, bool closed)
{
    const auto at = [&](uint32_t c, uint32_t r, bool base) {
        const double angle = 3.14159265358979 * (0.1 + 0.8 * c / columns);
        const double radius = 20.0 + 10.0 * r / rows;
        const double height = base ? -4.0
                                   : 3.0 * std::sin(0.37 * c) * std::cos(0.23 * r) +
                                         2.0 * std::sin(3.14159265358979 * r / rows);
        return Corner{float(radius * std::cos(angle)), float(radius * std::sin(angle)), float(height + lift)};
    };
    std::vector<Corner> out;
    const auto quad = [&out](const Corner& p, const Corner& q, const Corner& s, const Corner& t) {
        out.insert(out.end(), {p, q, s, p, s, t});
    };
    for (uint32_t r = 0; r < rows; ++r)
        for (uint32_t c = 0; c < columns; ++c)
            quad(at(c, r, false), at(c + 1, r, false), at(c + 1, r + 1, false), at(c, r + 1, false));
    if (closed) {
        for (uint32_t c = 0; c < columns; ++c) {
            quad(at(c + 1, 0, false), at(c, 0, false), at(c, 0, true), at(c + 1, 0, true));
            quad(at(c, rows, false), at(c + 1, rows, false), at(c + 1, rows, true), at(c, rows, true));
        }
        for (uint32_t r = 0; r < rows; ++r) {
            quad(at(0, r, false), at(0, r + 1, false), at(0, r + 1, true), at(0, r, true));
            quad(at(columns, r + 1, false), at(columns, r, false), at(columns, r, true), at(columns, r + 1, true));
        }
        for (uint32_t c = 0; c < columns; ++c)
            quad(at(c, 0, true), at(c, rows, true), at(c + 1, rows, true), at(c + 1, 0, true));
    }
    return out;
}

// Count of faces and vertices whose normals differ in any bit.
size_t BitDifferences(const Geometry::GeometryObject& a, const Geometry::GeometryObject& b)
{
    size_t differing = 0;
    for (uint32_t i = 0; i < a.GetFaceCount(); ++i)
        differing += std::memcmp(&a.GetFaces()[i].normal, &b.GetFaces()[i].normal, 12) != 0;
    for (uint32_t i = 0; i < a.GetVertexCount(); ++i)
        differing += std::memcmp(&a.GetVertices()[i].normal, &b.GetVertices()[i].normal, 12) != 0;
    return differing;
}

struct Sum
{
    double x = 0.0, y = 0.0, z = 0.0;
};

// Largest distance between the mesh's unit normals and unit normals made in double
// precision from its positions: faces by their corners' winding, vertices by the sum of
// their smooth faces weighted by area.
double LargestDeviation(const Geometry::GeometryObject& o)
{
    std::vector<Sum> vertexSums(o.GetVertexCount());
    double largest = 0.0;
    const auto deviation = [](const Sum& s, const Math::Vector& n) {
        const double length = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        if (length == 0.0)
            return std::sqrt(double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
        return std::sqrt(std::pow(s.x / length - n.x, 2) + std::pow(s.y / length - n.y, 2) +
                         std::pow(s.z / length - n.z, 2));
    };
    for (uint32_t i = 0; i < o.GetFaceCount(); ++i) {
        const Geometry::Face& f = o.GetFaces()[i];
        const Math::Point& a = o.GetVertices()[f.a].position;
        const Math::Point& b = o.GetVertices()[f.b].position;
        const Math::Point& c = o.GetVertices()[f.c].position;
        const double u[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
        const double v[3] = {double(c.x) - a.x, double(c.y) - a.y, double(c.z) - a.z};
        const Sum n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        largest = std::max(largest, deviation(n, f.normal));
        if (f.flags == Geometry::Face::SmoothFlag) {
            for (const uint32_t k : {f.a, f.b, f.c}) {
                vertexSums[k].x += n.x;
                vertexSums[k].y += n.y;
                vertexSums[k].z += n.z;
            }
        }
    }
    for (uint32_t i = 0; i < o.GetVertexCount(); ++i)
        largest = std::max(largest, deviation(vertexSums[i], o.GetVertices()[i].normal));
    return largest;
}

TEST(StudyLoadNormals, ImportedJawsSavedAndOpenedKeepTheirRecordsAndNormalsToTheBit)
{
    const struct
    {
        const char* what;
        uint32_t columns, rows;
        bool closed;
    } cases[] = {
        // About 2,000 faces a jaw: made at once while the file is read.
        {"small jaws", 40, 25, false},
        // About 130,000 faces (a packed block of megabytes): both jaws on threads of their
        // own, side by side.
        {"large jaws", 400, 160, false},
        // The base and walls come last and name the first vertices of the surface.
        {"closed jaws", 300, 120, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ClearHistory history;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString upperPath = dir.filePath("upper.stl"), lowerPath = dir.filePath("lower.stl");
        ASSERT_TRUE(TestUtil::WriteAll(upperPath, BinarySTL(ArchScan(c.columns, c.rows, 0.0f, c.closed))));
        ASSERT_TRUE(TestUtil::WriteAll(lowerPath, BinarySTL(ArchScan(c.columns, c.rows, -12.0f, c.closed))));

        // Imported as File > Import does it, then saved.
        Studies::Study imported(true);
        Studies::Study::ImportSettings options;
        options.scale = 1.0f;
        imported.SetMaxillaImport(upperPath.toStdWString(), options, nullptr);
        ASSERT_TRUE(imported.Load(nullptr, false, false));
        imported.SetMandibleImport(lowerPath.toStdWString(), options, nullptr);
        ASSERT_TRUE(imported.Load(nullptr, false, false));
        const QString path = dir.filePath("jaws.qel");
        imported.SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(imported.Save());

        // Opened again as File > Open does it.
        Studies::Study opened(false);
        opened.SkipRecentFilesFlag() = 1;
        opened.SetStudyFile(path.toStdWString(), nullptr);
        ASSERT_TRUE(opened.Load(nullptr, false, false));
        const Geometry::Geometry* scene = opened.GetGeometry(0);
        ASSERT_NE(scene, nullptr);
        for (const int32_t code : {0, 0x10000}) {
            SCOPED_TRACE(code);
            const Geometry::GeometryObject* before = imported.GetGeometry(0)->GetGeometryObjectOfType(code);
            const Geometry::GeometryObject* after = scene->GetGeometryObjectOfType(code);
            ASSERT_NE(before, nullptr);
            ASSERT_NE(after, nullptr);
            const uint32_t faces = before->GetFaceCount(), vertices = before->GetVertexCount();
            ASSERT_GT(faces, 2 * c.columns * c.rows - 1);
            ASSERT_EQ(after->GetFaceCount(), faces);
            ASSERT_EQ(after->GetVertexCount(), vertices);
            size_t differing = 0;
            for (uint32_t i = 0; i < faces; ++i) {
                const Geometry::Face& f = before->GetFaces()[i];
                const Geometry::Face& g = after->GetFaces()[i];
                differing += f.a != g.a || f.b != g.b || f.c != g.c || f.flags != g.flags || f.flags2 != g.flags2;
            }
            // A vertex read holds its position, no offset and white, as a new vertex does.
            const Geometry::Vertex fresh;
            for (uint32_t i = 0; i < vertices; ++i) {
                const Geometry::Vertex& v = after->GetVertices()[i];
                differing += std::memcmp(&before->GetVertices()[i].position, &v.position, 12) != 0 ||
                             std::memcmp(&v.offset, &fresh.offset, 12) != 0 ||
                             std::memcmp(&v.color, &fresh.color, sizeof(fresh.color)) != 0;
            }
            EXPECT_EQ(differing, 0u) << "records";

            // The normals a fresh calculation makes of the imported mesh.
            Geometry::GeometryObject reference(nullptr, false);
            ASSERT_TRUE(reference.CopyMesh(before, 0));
            reference.CalculateNormals();
            EXPECT_EQ(BitDifferences(reference, *after), 0u) << "normals";
            // The box of the vertices, as a fresh pass over them makes it.
            reference.UpdateBoundBox();
            const Math::BoundBox expectedBox = reference.GetBoundBox(), box = after->GetBoundBox();
            EXPECT_EQ(std::memcmp(&box.min, &expectedBox.min, 12), 0) << "box";
            EXPECT_EQ(std::memcmp(&box.max, &expectedBox.max, 12), 0) << "box";
            EXPECT_LT(LargestDeviation(*after), 1e-5);
        }
    }
}

} // namespace
