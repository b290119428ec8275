// The normals of a large mesh are made on several threads; they must equal, to the bit,
// those of one pass over the faces in index order (every vertex sums its faces' cross
// products in that order), whatever the faces hold: flat faces, repeated corners, corners
// that name no vertex; and so must those of one thread limited to one part (a mesh made
// beside others), which make them in one pass of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "geometry/face.h"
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

} // namespace
