/*
 * Builds indexed test meshes in double precision and feeds them to the boolean job. The generators
 * and the STL reader fill a Mesh whose triangles share vertices by index, so neighbouring faces
 * have common edges without a later welding step. LoadedJob turns two such meshes into scene
 * objects, narrowing the coordinates to float, and sets them as operands A and B. Its Load must
 * succeed before the job's working vertices and faces can be read, for instance through Triangles.
 */
#include "geometry/meshboolean/meshbooleanfixtures.h"

#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/matrix.h"
#include "support/testutil.h"

#include <QByteArray>

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

using Mivo::Math::DoublePoint;

namespace MeshBooleanFixtures {

Mesh& Mesh::Translate(double x, double y, double z)
{
    for (DoublePoint& p : points)
        p += DoublePoint(x, y, z);
    return *this;
}

// Joins the lists without merging equal positions, so two meshes that touch stay separate shells.
void Mesh::Append(const Mesh& other)
{
    // Taken before the insert, while the size still is the index of the first appended point: with
    // 4 points present, a triangle {0, 2, 1} arrives as {4, 6, 5}.
    const uint32_t base = uint32_t(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    for (const auto& t : other.triangles)
        triangles.push_back({t[0] + base, t[1] + base, t[2] + base});
}

// Point 0 is the north pole, then come rings - 1 circles of segments points, then the south pole.
// With 24 rings and 32 segments that makes 738 points and 1472 triangles.
Mesh Sphere(double radius, int rings, int segments, const DoublePoint& centre)
{
    const double pi = 3.141592653589793;
    Mesh mesh;
    mesh.points.push_back(centre + DoublePoint(0, 0, radius));
    for (int r = 1; r < rings; ++r) {
        const double theta = pi * r / rings;
        for (int s = 0; s < segments; ++s) {
            const double phi = 2.0 * pi * s / segments;
            mesh.points.push_back(centre + DoublePoint(radius * std::sin(theta) * std::cos(phi),
                                                       radius * std::sin(theta) * std::sin(phi),
                                                       radius * std::cos(theta)));
        }
    }
    mesh.points.push_back(centre + DoublePoint(0, 0, -radius));
    const uint32_t south = uint32_t(mesh.points.size() - 1);
    // Ring r counts from 1, next to the north pole. The modulo leads segment s + 1 back to the
    // ring's first point, which closes the seam without duplicate points.
    auto ring = [segments](int r, int s) { return uint32_t(1 + (r - 1) * segments + (s % segments)); };
    for (int s = 0; s < segments; ++s)
        mesh.triangles.push_back({0, ring(1, s), ring(1, s + 1)});
    for (int r = 1; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            mesh.triangles.push_back({ring(r, s), ring(r + 1, s), ring(r + 1, s + 1)});
            mesh.triangles.push_back({ring(r, s), ring(r + 1, s + 1), ring(r, s + 1)});
        }
    // The ring is walked the opposite way from the north cap, so that these normals point down and
    // out.
    for (int s = 0; s < segments; ++s)
        mesh.triangles.push_back({south, ring(rings - 1, s + 1), ring(rings - 1, s)});
    return mesh;
}

// Corners 0 to n - 1 lie at z0 and n to 2n - 1 at z1, so corner i stands under corner n + i. The
// normals face outwards only when z0 is below z1.
Mesh Prism(const DoublePoint& centre, double radius, int n, double phase, double z0, double z1)
{
    Mesh mesh;
    for (double z : {z0, z1})
        for (int i = 0; i < n; ++i) {
            const double angle = phase + 2.0 * M_PI * i / n;
            mesh.points.push_back(
                DoublePoint(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), z));
        }
    const uint32_t m = uint32_t(n);
    // Each cap fan has n - 2 triangles; the bottom one swaps its last two corners to face down. A
    // hexagon gives 4 + 4 cap and 12 wall triangles.
    for (uint32_t i = 1; i + 1 < m; ++i) {
        mesh.triangles.push_back({0, i + 1, i});
        mesh.triangles.push_back({m, m + i, m + i + 1});
    }
    for (uint32_t i = 0; i < m; ++i) {
        const uint32_t j = (i + 1) % m;
        mesh.triangles.push_back({i, j, m + j});
        mesh.triangles.push_back({i, m + j, m + i});
    }
    return mesh;
}

Mesh Box(const DoublePoint& low, const DoublePoint& high, int n)
{
    Mesh mesh;
    // Keyed by integer grid position, so sides meeting at an edge or corner reuse one vertex and
    // the box is closed regardless of rounding. For n = 3 this gives 56 points under 108
    // triangles.
    std::map<std::tuple<int, int, int>, uint32_t> index;
    auto vertex = [&](int i, int j, int k) {
        const auto key = std::make_tuple(i, j, k);
        const auto it = index.find(key);
        if (it != index.end())
            return it->second;
        const DoublePoint p(low.x + (high.x - low.x) * i / n, low.y + (high.y - low.y) * j / n,
                            low.z + (high.z - low.z) * k / n);
        mesh.points.push_back(p);
        index[key] = uint32_t(mesh.points.size() - 1);
        return index[key];
    };
    // Each side as (fixed axis, its value, the two running axes in an order that faces out).
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            // The cyclic order makes u cross v point along +axis, so counter-clockwise squares
            // face out on the high side and the low side needs the reverse winding.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b) {
                    auto corner = [&](int da, int db) {
                        int c[3];
                        c[axis] = side * n;
                        c[u] = a + da;
                        c[v] = b + db;
                        return vertex(c[0], c[1], c[2]);
                    };
                    const uint32_t p00 = corner(0, 0), p10 = corner(1, 0), p11 = corner(1, 1),
                                   p01 = corner(0, 1);
                    if (side == 1) {
                        mesh.triangles.push_back({p00, p10, p11});
                        mesh.triangles.push_back({p00, p11, p01});
                    } else {
                        mesh.triangles.push_back({p00, p11, p10});
                        mesh.triangles.push_back({p00, p01, p11});
                    }
                }
        }
    return mesh;
}

Mesh Strip(int n, double x0, double x1)
{
    Mesh mesh;
    // Rounded up, since one square takes two triangles: n = 3 gives two columns, the second only
    // half covered.
    const int columns = (n + 1) / 2;
    for (int i = 0; i <= columns; ++i) {
        const double x = x0 + (x1 - x0) * i / columns;
        mesh.points.push_back(DoublePoint(x, 0, 0));
        mesh.points.push_back(DoublePoint(x, 1, 0));
    }
    for (int i = 0; i < n; ++i) {
        const uint32_t c = uint32_t(i / 2) * 2;
        if (i % 2 == 0)
            mesh.triangles.push_back({c, c + 2, c + 1});
        else
            mesh.triangles.push_back({c + 1, c + 2, c + 3});
    }
    return mesh;
}

Mesh ReadStl(const QString& path)
{
    Mesh mesh;
    const QByteArray bytes = TestUtil::ReadAll(path);
    if (bytes.size() < 84)
        return mesh;
    uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    // Compared in 64 bits because count * 50 can exceed 32 bits for a corrupt count. Bytes after
    // the last record are tolerated.
    if (uint64_t(bytes.size()) < 84 + uint64_t(count) * 50)
        return mesh;
    std::map<std::tuple<float, float, float>, uint32_t> index;
    for (uint32_t t = 0; t < count; ++t) {
        const char* record = bytes.constData() + 84 + size_t(t) * 50;
        std::array<uint32_t, 3> triangle{};
        for (int k = 0; k < 3; ++k) {
            float xyz[3];
            // A record holds a 12-byte normal, skipped here, three corners of 12 bytes and a
            // 2-byte attribute. Copying avoids unaligned reads, as 50-byte records don't keep
            // floats on 4-byte boundaries.
            std::memcpy(xyz, record + 12 + 12 * k, 12);
            // Only exactly equal floats merge; corners differing in the last bit remain two points
            // and leave an open edge between their faces.
            const auto key = std::make_tuple(xyz[0], xyz[1], xyz[2]);
            auto it = index.find(key);
            if (it == index.end()) {
                mesh.points.push_back(DoublePoint(xyz[0], xyz[1], xyz[2]));
                it = index.emplace(key, uint32_t(mesh.points.size() - 1)).first;
            }
            triangle[size_t(k)] = it->second;
        }
        mesh.triangles.push_back(triangle);
    }
    return mesh;
}

namespace {

// The object is handed to the scene and not deleted here; the returned pointer serves to name it
// as an operand.
Mivo::Geometry::GeometryObject* MakeObject(Mivo::Geometry::Geometry& scene, const Mesh& mesh)
{
    auto* object = new Mivo::Geometry::GeometryObject(&scene, false);
    object->CreateVertices(uint32_t(mesh.points.size()));
    object->CreateFaces(uint32_t(mesh.triangles.size()));
    for (size_t i = 0; i < mesh.points.size(); ++i)
        object->GetVertices()[i].position =
            Mivo::Math::Point(float(mesh.points[i].x), float(mesh.points[i].y), float(mesh.points[i].z));
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        Mivo::Geometry::Face& face = object->GetFaces()[i];
        face.a = mesh.triangles[i][0];
        face.b = mesh.triangles[i][1];
        face.c = mesh.triangles[i][2];
        face.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    scene.AppendGeometryObject(object);
    return object;
}

} // namespace

LoadedJob::LoadedJob(const Mesh& a, const Mesh& b, double epsilon)
{
    objectA = MakeObject(scene, a);
    objectB = MakeObject(scene, b);
    job = std::make_unique<Mivo::Geometry::GeometryJobBoolean>(&scene, epsilon);
    // The operation is only a starting value; a test may assign job->operation after loading.
    job->SetOperands(objectA, objectB, Mivo::Geometry::GeometryJobBoolean::Union);
    // The stages are tested on the meshes as given, in the file's winding.
    job->windingFromVolume = false;
}

LoadedJob::~LoadedJob()
{
    // The job was given a pointer to the scene, so it goes before the scene member is destroyed.
    job.reset();
}

bool LoadedJob::Load()
{
    const Mivo::Math::Matrix identity;
    return job->LoadOperands(identity, identity);
}

// Needs a loaded job and a range inside job.faces. B's faces follow A's, so B starts at A's face
// count. Corner k fills entries 3k to 3k + 2.
std::vector<std::array<double, 9>> Triangles(const Mivo::Geometry::GeometryJobBoolean& job, int32_t firstFace,
                                             int32_t faceCount)
{
    std::vector<std::array<double, 9>> out;
    for (int32_t f = firstFace; f < firstFace + faceCount; ++f) {
        std::array<double, 9> t{};
        for (int k = 0; k < 3; ++k) {
            const DoublePoint& p = job.vertices[job.faces[size_t(f)].Vertex(k)].position;
            t[size_t(3 * k)] = p.x;
            t[size_t(3 * k + 1)] = p.y;
            t[size_t(3 * k + 2)] = p.z;
        }
        out.push_back(t);
    }
    return out;
}

} // namespace MeshBooleanFixtures
