// The normals of a large mesh are made on several threads; they must equal, to the bit,
// those of one pass over the faces in index order (every vertex sums its faces' cross
// products in that order), whatever the faces hold: flat faces, repeated corners, corners
// that name no vertex; and so must those of one thread limited to one part (a mesh made
// beside others), which make them in one pass of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "geometry/face.h"
#include "geometry/facecross.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "utils/parallelparts.h"

using Mivo::Geometry::Face;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Vertex;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// One pass over the faces, as the normals were made on one thread.
void OnePass(std::vector<Vertex>& vertices, std::vector<Face>& faces)
{
    const uint32_t vertexCount = uint32_t(vertices.size());
    for (Vertex& v : vertices)
        v.normal = Vector(0.0f, 0.0f, 0.0f);
    for (Face& face : faces) {
        if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
            continue;
        const Point& a = vertices[face.a].position;
        const Point& b = vertices[face.b].position;
        const Point& c = vertices[face.c].position;
        Vector n = Vector(c - b).CrossProduct(a - b);
        if (face.flags == Face::SmoothFlag) {
            vertices[face.a].normal += n;
            vertices[face.b].normal += n;
            vertices[face.c].normal += n;
        }
        n.Normalize();
        face.normal = n;
    }
    for (Vertex& v : vertices)
        v.normal.Normalize();
}

TEST(NormalsParts, EqualOnePassOverTheFacesToTheBit)
{
    // A wavy sheet with shared corners (each vertex in six faces): in row order, as a scan
    // comes, and with the rows shuffled so that a vertex's faces lie far apart in the list;
    // plus odd faces. Made on as many threads as the machine gives and on one.
    struct Case
    {
        bool shuffled;
        size_t partLimit;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 0}, Case{true, 1}, Case{false, 1}}) {
        SCOPED_TRACE(testing::Message() << "shuffled " << c.shuffled << ", part limit " << c.partLimit);
        const uint32_t columns = 300, rows = 300;
        std::vector<Vertex> vertices;
        for (uint32_t r = 0; r <= rows; ++r)
            for (uint32_t col = 0; col <= columns; ++col) {
                Vertex v;
                v.position = Point(float(col) * 0.1f, float(r) * 0.1f,
                                   0.3f * std::sin(float(col) * 0.37f + float(r) * 0.11f));
                vertices.push_back(v);
            }
        std::vector<Face> faces;
        std::mt19937 random(11);
        for (uint32_t r = 0; r < rows; ++r)
            for (uint32_t col = 0; col < columns; ++col) {
                const uint32_t i = r * (columns + 1) + col;
                Face f;
                f.flags = random() % 10 == 0 ? 0 : Face::SmoothFlag;
                f.a = i, f.b = i + 1, f.c = i + columns + 2;
                faces.push_back(f);
                f.a = i, f.b = i + columns + 2, f.c = i + columns + 1;
                faces.push_back(f);
            }
        if (c.shuffled)
            std::shuffle(faces.begin(), faces.end(), random);
        Face repeated;
        repeated.flags = Face::SmoothFlag;
        repeated.a = repeated.b = 5, repeated.c = 900;
        faces.push_back(repeated);
        Face missing = repeated;
        missing.c = uint32_t(vertices.size());
        faces.insert(faces.begin() + 1000, missing);
        ASSERT_GT(faces.size(), 100000u);

        GeometryObject object(nullptr, false);
        ASSERT_TRUE(object.CreateVertices(uint32_t(vertices.size())));
        ASSERT_TRUE(object.CreateFaces(uint32_t(faces.size())));
        std::copy(vertices.begin(), vertices.end(), object.GetVertices());
        std::copy(faces.begin(), faces.end(), object.GetFaces());
        {
            const Mivo::Utils::ScopedPartsLimit limit(c.partLimit);
            object.CalculateNormals();
        }
        OnePass(vertices, faces);

        size_t differing = 0;
        for (size_t i = 0; i < vertices.size(); ++i)
            differing +=
                std::memcmp(&vertices[i].normal, &object.GetVertices()[i].normal, sizeof(Vector)) != 0;
        for (size_t i = 0; i < faces.size(); ++i)
            differing += std::memcmp(&faces[i].normal, &object.GetFaces()[i].normal, sizeof(Vector)) != 0;
        EXPECT_EQ(differing, 0u);
    }
}

// Equal to the bit, coordinate by coordinate, or NaN in both. The sign bit of a NaN made of
// two NaNs follows the order in which the compiler hands a product's operands to the
// processor, which two builds of the same scalar code do not promise to keep either.
bool SameBitsOrBothNaN(const Vector& got, const Vector& expected)
{
    const float g[3] = {got.x, got.y, got.z}, e[3] = {expected.x, expected.y, expected.z};
    for (int k = 0; k < 3; ++k) {
        if (std::memcmp(&g[k], &e[k], sizeof(float)) != 0 && !(std::isnan(g[k]) && std::isnan(e[k])))
            return false;
    }
    return true;
}

TEST(NormalsParts, FacesMadeSeveralAtATimeEqualOnePassToTheBit)
{
    // The reader makes the normals four faces (and four vertices) at a time in single
    // precision. Corners at every scale the floats hold: cross products whose squares
    // underflow to subnormals or zero, overflow to infinity, overflow themselves; zero,
    // negative zero, subnormal and NaN coordinates; repeated corners; flat and selected
    // faces; runs cut anywhere.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float scales[] = {1.0f, 1e-3f, 1e-13f, 1e-20f, 1e-38f, 1e-45f, 1e12f, 1e19f, 1e25f, 3e38f};
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Vertex> vertices;
    for (const float scale : scales)
        for (int i = 0; i < 40; ++i) {
            Vertex v;
            v.position = Point(unit(random) * scale, unit(random) * scale, unit(random) * scale);
            vertices.push_back(v);
        }
    for (const Point& p : {Point(0.0f, 0.0f, 0.0f), Point(-0.0f, 0.0f, -0.0f), Point(nan, 1.0f, 2.0f),
                           Point(1.0f, inf, 0.0f), Point(1e-45f, -1e-45f, 2e-45f)}) {
        Vertex v;
        v.position = p;
        vertices.push_back(v);
    }
    const uint32_t vertexCount = uint32_t(vertices.size());
    std::vector<Face> faces;
    for (int i = 0; i < 4000; ++i) {
        Face f;
        // Mostly corners of one scale, so that the products stay at that scale.
        const uint32_t base = uint32_t(random() % vertexCount);
        const auto near = [&] {
            return random() % 4 == 0 ? uint32_t(random() % vertexCount)
                                     : (base + uint32_t(random() % 40)) % vertexCount;
        };
        f.a = base, f.b = near(), f.c = random() % 50 == 0 ? f.a : near();
        const uint8_t flags[] = {Face::SmoothFlag, Face::SmoothFlag, Face::SmoothFlag, 0, 5};
        f.flags = flags[random() % 5];
        faces.push_back(f);
    }

    std::vector<Vertex> expectedVertices = vertices;
    std::vector<Face> expectedFaces = faces;
    OnePass(expectedVertices, expectedFaces);

    // Runs of every length below forty, one after another, as windows of records give them.
    uint32_t from = 0;
    while (from < faces.size()) {
        const uint32_t to = std::min(uint32_t(faces.size()), from + uint32_t(random() % 40));
        EXPECT_EQ(Mivo::Geometry::AddFaceNormals(vertices.data(), faces.data(), from, to, vertexCount), to);
        from = to;
    }
    Mivo::Geometry::NormalizeVertexNormals(vertices.data(), 0, 7);
    Mivo::Geometry::NormalizeVertexNormals(vertices.data(), 7, vertexCount);

    size_t differing = 0;
    for (uint32_t i = 0; i < vertexCount; ++i)
        differing += !SameBitsOrBothNaN(vertices[i].normal, expectedVertices[i].normal);
    for (size_t i = 0; i < faces.size(); ++i)
        differing += !SameBitsOrBothNaN(faces[i].normal, expectedFaces[i].normal);
    EXPECT_EQ(differing, 0u);
}

TEST(NormalsParts, FacesMadeSeveralAtATimeStopAtTheFirstFaceNamingAVertexNotYetMade)
{
    // Six vertices exist; the face at index 6 names the seventh. The faces before it get
    // their normals, it and the ones after keep theirs, and the corners' sums hold only the
    // faces made.
    std::vector<Vertex> vertices(8);
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i].position = Point(float(i % 3), float(i / 3), float(i * i) * 0.1f);
    std::vector<Face> faces(9);
    for (size_t i = 0; i < faces.size(); ++i) {
        faces[i].a = uint32_t(i % 6), faces[i].b = uint32_t((i + 1) % 6), faces[i].c = uint32_t((i + 3) % 6);
        faces[i].flags = Face::SmoothFlag;
        faces[i].normal = Vector(7.0f, 7.0f, 7.0f);
    }
    faces[6].c = 6;
    std::vector<Vertex> expectedVertices = vertices;
    std::vector<Face> expectedFaces(faces.begin(), faces.begin() + 6);
    for (Face& face : expectedFaces)
        Mivo::Geometry::AddFaceNormal(expectedVertices.data(), face);

    EXPECT_EQ(Mivo::Geometry::AddFaceNormals(vertices.data(), faces.data(), 0, 9, 6), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(std::memcmp(&faces[i].normal, &expectedFaces[i].normal, sizeof(Vector)), 0) << i;
    for (size_t i = 6; i < faces.size(); ++i)
        EXPECT_EQ(faces[i].normal, Vector(7.0f, 7.0f, 7.0f)) << i;
    for (size_t i = 0; i < vertices.size(); ++i)
        EXPECT_EQ(std::memcmp(&vertices[i].normal, &expectedVertices[i].normal, sizeof(Vector)), 0) << i;
}

} // namespace
