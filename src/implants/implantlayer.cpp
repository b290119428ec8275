/*
 * Turns a profile of radii and heights into a triangle mesh of rings stacked down the z axis,
 * either a capped solid or a body with a bore inside an outer wall. Most setters change only the
 * profile; Build must then run to replace the vertices, faces, normals and bounding box together.
 * The vertex buffer and the cell tree derive from that mesh, are dropped or marked stale by Build,
 * and are made again on demand. File bytes are a second source of shape, parsed into a separate
 * stored mesh when first needed.
 */
#include "implants/implantlayer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>

#include "geometry/geometryobject.h"
#include "geometry/vertexbuffer.h"
#include "utils/log.h"

namespace Mivo {
namespace Implants {

using Geometry::Face;
using Geometry::Vertex;
using Math::Point;

namespace {

constexpr double kLayerPi = 3.141592653589793;

// The rule of the circle-segment setter, also applied when the field was written directly:
// the ring index buffers and the caps rely on an even count of at most 360.
int32_t NormaliseCircleSegments(int32_t n)
{
    // The clamp comes first, then an odd count loses one, so 37 becomes 36.
    n = std::max(ImplantLayer::kMinCircleSegments, std::min(ImplantLayer::kMaxCircleSegments, n));
    return n % 2 ? n - 1 : n;
}

// The growing arrays a build fills before they are copied once into the mesh arrays.
struct MeshBuilder
{
    std::vector<Point> positions;
    std::vector<uint32_t> faces; // three indices per face
    std::vector<float> cosines;  // per ring vertex
    std::vector<float> sines;
    // This count and both tables must be filled before Ring, Join or Cap is called, because all
    // rings share the same directions.
    int32_t segments = 0;

    void Face3(uint32_t a, uint32_t b, uint32_t c)
    {
        faces.push_back(a);
        faces.push_back(b);
        faces.push_back(c);
    }

    // Appends a ring of radius r about centre and returns its first index.
    uint32_t Ring(const Point& centre, double r)
    {
        // The index is taken before the appends, and callers reach vertex j of the ring as first +
        // j. Every ring therefore has to keep its vertices together and in the same angular order.
        const uint32_t first = uint32_t(positions.size());
        for (int32_t j = 0; j < segments; ++j)
            positions.emplace_back(float(centre.x + r * cosines[size_t(j)]),
                                   float(centre.y + r * sines[size_t(j)]), centre.z);
        return first;
    }

    // Joins ring prev to ring next (both of segments vertices) as the solid's wall.
    void Join(uint32_t prev, uint32_t next)
    {
        for (int32_t j = 0; j < segments; ++j) {
            // The remainder closes the wall: with 36 segments the last quad joins vertex 35 to
            // vertex 0. Each quad becomes two triangles wound alike, so that their normals agree.
            const uint32_t j1 = uint32_t((j + 1) % segments);
            Face3(prev + j, next + j1, next + j);
            Face3(prev + j, prev + j1, next + j1);
        }
    }

    // Closes ring o with a cap: a centre vertex, an inner ring halfway between the centre
    // and the middle of every second edge, and a fan. The bottom cap turns every face.
    void Cap(uint32_t o, const Point& centre, bool bottom)
    {
        const uint32_t c = uint32_t(positions.size());
        positions.push_back(centre);
        const int32_t half = segments / 2;
        const uint32_t m = uint32_t(positions.size());
        // Taking every second edge gives half as many inner vertices as ring vertices, 18 for a
        // ring of 36. An odd count would leave one edge without a partner.
        for (int32_t j = 0; j < segments; j += 2) {
            const Point& a = positions[o + uint32_t(j)];
            const Point& b = positions[o + uint32_t(j + 1)];
            // The middle is worked out before the append, since growing the array could leave the
            // references a and b dangling. They are fetched anew on each pass.
            const Point middle((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, (a.z + b.z) / 2.0f);
            positions.emplace_back((centre.x + middle.x) / 2.0f, (centre.y + middle.y) / 2.0f,
                                   (centre.z + middle.z) / 2.0f);
        }
        // Both helpers wrap round, so the last pair of edges meets the first: for 36 segments
        // ring(36) is ring vertex 0 and inner(18) is inner vertex 0.
        auto ring = [&](int32_t j) { return o + uint32_t(j % segments); };
        auto inner = [&](int32_t u) { return m + uint32_t(u % half); };
        // Each pair of ring edges gives three faces and the fan adds one, so a cap on 36 segments
        // has 54 + 18 = 72 faces. Build's reservation counts on this figure of two per segment.
        for (int32_t j = 0; j < segments; j += 2) {
            const uint32_t mj = inner(j / 2), mn = inner(j / 2 + 1);
            if (!bottom) {
                Face3(ring(j + 2), ring(j + 1), mj);
                Face3(ring(j + 1), ring(j), mj);
                Face3(ring(j + 2), mj, mn);
            } else {
                Face3(mj, ring(j + 1), ring(j + 2));
                Face3(mj, ring(j), ring(j + 1));
                Face3(mn, mj, ring(j + 2));
            }
        }
        for (int32_t u = 0; u < half; ++u) {
            if (!bottom)
                Face3(c, inner(u + 1), inner(u));
            else
                Face3(c, inner(u), inner(u + 1));
        }
    }
};

bool Finite(double value)
{
    return std::isfinite(value);
}

} // namespace

ImplantLayer::ImplantLayer() = default;

// The vertex and face arrays are raw allocations held by plain pointers, so they are released by
// hand.
ImplantLayer::~ImplantLayer()
{
    vertexBuffer.reset();
    storedMesh.reset();
    boundBox.DestroyBoundBox();
    ReleaseVertices();
    ReleaseFaces();
    ReleaseTextureCoordinates();
}

void ImplantLayer::VertexBufferDeleter::operator()(Geometry::VertexBuffer* buffer) const
{
    if (!buffer)
        return;
    buffer->Release();
    delete buffer;
}

void ImplantLayer::GeometryObjectDeleter::operator()(Geometry::GeometryObject* object) const
{
    delete object;
}

// Takes over the profile and the file bytes but no mesh. The target keeps its old vertices, and
// also its circleSegments and startAngle, so it needs a Build before it shows the copied shape.
void ImplantLayer::Copy(const ImplantLayer& other)
{
    if (this == &other)
        return;
    numberOfSegments = other.numberOfSegments;
    offset = other.offset;
    generated = other.generated;
    radiusVector = other.radiusVector;
    heightVector = other.heightVector;
    SetFileData(other.fileData);
    fileName = other.fileName;
    topSegmentAngle = other.topSegmentAngle;
    rotation = other.rotation;
    hasOuterRadius = other.hasOuterRadius;
    outerRadius = other.outerRadius;
}

void ImplantLayer::SetNumberOfSegments(int32_t n)
{
    if (n < 0)
        return;
    numberOfSegments = n;
    if (n == 0) {
        radiusVector.clear();
        heightVector.clear();
        return;
    }
    // A segment lies between two radii, so n segments need n + 1 of them but only n heights.
    // Resizing keeps the values already set and gives new entries 1.0.
    radiusVector.resize(size_t(n) + 1, 1.0);
    heightVector.resize(size_t(n), 1.0);
}

void ImplantLayer::SetRadius(int32_t index, double value)
{
    // An index outside the profile is ignored without a report, and a valid one changes only the
    // number; the mesh waits for Build.
    if (index >= 0 && size_t(index) < radiusVector.size())
        radiusVector[size_t(index)] = value;
}

void ImplantLayer::SetHeight(int32_t index, double value)
{
    if (index >= 0 && size_t(index) < heightVector.size())
        heightVector[size_t(index)] = value;
}

// The radii are not resized to match. Three heights need at least four radii, or CheckProfile
// makes the next Build fail.
void ImplantLayer::SetHeightVector(const std::vector<double>& heights)
{
    heightVector = heights;
    numberOfSegments = int32_t(heights.size());
}

bool ImplantLayer::AppendSegment(float height)
{
    heightVector.push_back(height);
    // The top ring sits at z = -offset, so lowering the offset by the new height raises the top
    // and leaves the bottom in place. With offset -5 and a total height of 5, adding 2 moves the
    // top from 5 to 7 while the bottom stays at 0.
    offset -= height;
    // Repeating the last radius makes the new segment straight-sided. The profile keeps the new
    // segment even if Build then fails.
    radiusVector.push_back(radiusVector.empty() ? 1.0 : radiusVector.back());
    ++numberOfSegments;
    return Build();
}

void ImplantLayer::SetCircleSegments(int32_t n)
{
    circleSegments = NormaliseCircleSegments(n);
}

void ImplantLayer::SetFileData(std::vector<uint8_t> bytes)
{
    fileData = std::move(bytes);
    // The stored mesh was parsed from the old bytes, so it is dropped and EnsureStoredMesh parses
    // the new ones when next asked.
    storedMesh.reset();
}

double ImplantLayer::GetHeight() const
{
    return std::accumulate(heightVector.begin(), heightVector.end(), 0.0);
}

// Looks at the profile only: for a layer with an outer wall this is the widest bore radius, not
// outerRadius.
double ImplantLayer::GetMaxRadius() const
{
    return radiusVector.empty() ? 0.0 : *std::max_element(radiusVector.begin(), radiusVector.end());
}

double ImplantLayer::GetFirstRadius() const
{
    return radiusVector.empty() ? 0.0 : radiusVector.front();
}

double ImplantLayer::GetLastRadius() const
{
    return radiusVector.empty() ? 0.0 : radiusVector.back();
}

// Vets everything Build will index or compute with, before Build changes anything, and counts the
// rings it will make. An empty profile is valid and gives zero rings, which leads to an empty
// mesh.
bool ImplantLayer::CheckProfile(int32_t& rings) const
{
    rings = 0;
    const int32_t n = numberOfSegments;
    if (n < 0)
        return false;
    if (n == 0)
        return true;
    if (radiusVector.size() < size_t(n) + 1 || heightVector.size() < size_t(n))
        return false;
    if (!Finite(offset) || !Finite(topSegmentAngle) || !Finite(rotation) || !Finite(startAngle))
        return false;
    for (int32_t i = 0; i <= n; ++i) {
        const double r = radiusVector[size_t(i)];
        // The finite test is needed as well as the sign test, because a comparison with NaN is
        // false and would let it through.
        if (!Finite(r) || r < 0.0)
            return false;
    }
    for (int32_t i = 0; i < n; ++i) {
        const double h = heightVector[size_t(i)];
        if (!Finite(h) || h < 0.0)
            return false;
    }
    if (hasOuterRadius) {
        if (!Finite(outerRadius) || outerRadius < 0.0 || int64_t(n) + 3 > kMaxRingCount)
            return false;
        // The outer wall takes a top and a bottom ring and the bore one ring more than it has
        // segments, so two segments make 2 + 3 = 5 rings.
        rings = n + 3;
        return true;
    }
    if (!Finite(std::tan(topSegmentAngle * kLayerPi / 180.0) * heightVector[0]))
        return false;
    // Each segment makes one ring per whole millimetre of height (at least one).
    int64_t count = 1;
    for (int32_t i = 0; i < n; ++i) {
        const double h = heightVector[size_t(i)];
        // Huge heights are refused before the conversion to int32_t, which is undefined for values
        // out of its range.
        if (h >= double(kMaxRingCount))
            return false;
        // The count starts at one for the top ring, so heights of 2.7 and 0.4 give 1 + 2 + 1 = 4
        // rings. Build's own subdivision must follow the same rule.
        count += std::max(1, int32_t(h));
        if (count > kMaxRingCount)
            return false;
    }
    rings = int32_t(count);
    return true;
}

// Replaces the mesh from the current profile and returns false, with the old vertices and faces
// still in place, when the profile is invalid or memory runs out. The new data is gathered in a
// MeshBuilder first and copied over only at the end.
bool ImplantLayer::Build()
{
    int32_t rings = 0;
    if (!CheckProfile(rings)) {
        Utils::Log("ImplantLayer::Build invalid profile");
        return false;
    }
    // The buffer holds a copy of the old mesh, and Draw would go on showing it if it stayed. When
    // a later step fails, Draw simply makes it again from the old arrays.
    DropVertexBuffer();

    MeshBuilder mesh;
    mesh.segments = NormaliseCircleSegments(circleSegments);
    const int32_t segs = mesh.segments;
    // The step is a whole number of degrees, 10 for 36 segments.
    const int32_t step = 360 / segs;
    mesh.cosines.resize(size_t(segs));
    mesh.sines.resize(size_t(segs));
    for (int32_t j = 0; j < segs; ++j) {
        const float degrees = float(double(j * step) + startAngle);
        const double angle = double(degrees) * kLayerPi / 180.0;
        mesh.cosines[size_t(j)] = float(std::cos(angle));
        mesh.sines[size_t(j)] = float(std::sin(angle));
    }

    const int32_t n = numberOfSegments;
    if (n > 0) {
        const size_t ringVertices = size_t(rings) * size_t(segs);
        try {
            if (!hasOuterRadius) {
                // For 4 rings of 36 this reserves 144 + 2 * 19 = 182 vertices and, below, 216 wall
                // faces plus 144 cap faces. The appends then need no further allocation, so
                // running out of memory shows up here, inside the try.
                mesh.positions.reserve(ringVertices + 2 * (1 + size_t(segs / 2)));
                mesh.faces.reserve(3 * (size_t(rings - 1) * 2 * segs + 4 * size_t(segs)));
            } else {
                mesh.positions.reserve(ringVertices);
                mesh.faces.reserve(3 * size_t(rings + 1) * 2 * segs);
            }
        } catch (const std::bad_alloc&) {
            Utils::Log("Implant::CreateVertices memory error [%d]", int(ringVertices));
            return false;
        }

        const double t =
            heightVector.empty() ? 0.0 : std::tan(topSegmentAngle * kLayerPi / 180.0) * heightVector[0];
        // Building starts at the top and works downwards. The centre is shifted by the full lean
        // of the first segment, which the steps below take back.
        Point centre(float(t), 0.0f, float(-offset));
        if (!hasOuterRadius) {
            bool started = false;
            uint32_t previous = 0;
            for (int32_t i = 0; i < n; ++i) {
                const double h = heightVector[size_t(i)];
                const int32_t k = std::max(1, int32_t(h));
                // Only the first segment leans. At 45 degrees with a height of 2 the shift is 2
                // and there are two steps, so the centre's x goes 2, 1, 0 and later segments stay
                // on the axis.
                const double sideways = i == 0 ? t / k : 0.0;
                const double r0 = radiusVector[size_t(i)];
                const double r1 = radiusVector[size_t(i) + 1];
                for (int32_t s = 1; s <= k; ++s) {
                    // The top ring and its cap are made once, before the first wall. Later
                    // segments start from the ring that ended the one above, so neighbours share
                    // vertices.
                    if (!started) {
                        previous = mesh.Ring(centre, r0);
                        mesh.Cap(previous, centre, false);
                        started = true;
                    }
                    centre.z -= float(h / k);
                    centre.x -= float(sideways);
                    // The radius runs evenly from r0 to r1: from 2 to 1 in two steps it gives 1.5
                    // and then 1, so the last step meets the next segment exactly.
                    const uint32_t next = mesh.Ring(centre, r0 + (r1 - r0) * s / k);
                    mesh.Join(previous, next);
                    previous = next;
                }
            }
            mesh.Cap(previous, centre, true);
        } else {
            // The rings go from the outer edge across the top, down the bore and back out across
            // the bottom. Each band joins two neighbouring rings, and the outer wall closes the
            // loop at the end.
            const uint32_t outerTop = mesh.Ring(centre, outerRadius);
            uint32_t inner = mesh.Ring(centre, radiusVector[0]);
            for (int32_t j = 0; j < segs; ++j) {
                const uint32_t j1 = uint32_t((j + 1) % segs);
                mesh.Face3(outerTop + j, inner + j, inner + j1);
                mesh.Face3(outerTop + j, inner + j1, outerTop + j1);
            }
            for (int32_t i = 0; i < n; ++i) {
                // The bore gets one ring per segment however tall it is, which is what the count
                // of n + 3 in CheckProfile allows for.
                centre.z -= float(heightVector[size_t(i)]);
                const uint32_t next = mesh.Ring(centre, radiusVector[size_t(i) + 1]);
                for (int32_t j = 0; j < segs; ++j) {
                    const uint32_t j1 = uint32_t((j + 1) % segs);
                    mesh.Face3(inner + j, next + j, next + j1);
                    mesh.Face3(inner + j, next + j1, inner + j1);
                }
                inner = next;
            }
            const uint32_t outerBottom = mesh.Ring(centre, outerRadius);
            for (int32_t j = 0; j < segs; ++j) {
                const uint32_t j1 = uint32_t((j + 1) % segs);
                mesh.Face3(inner + j, outerBottom + j, outerBottom + j1);
                mesh.Face3(inner + j, outerBottom + j1, inner + j1);
            }
            // The outer wall spans the full height in one band, because its radius is the same at
            // both ends.
            for (int32_t j = 0; j < segs; ++j) {
                const uint32_t j1 = uint32_t((j + 1) % segs);
                mesh.Face3(outerBottom + j, outerTop + j, outerTop + j1);
                mesh.Face3(outerBottom + j, outerTop + j1, outerBottom + j1);
            }
        }
    }

    // Both arrays are made before either replaces the old one, so a failure keeps the
    // previous mesh whole.
    const uint32_t newVertexCount = uint32_t(mesh.positions.size());
    const uint32_t newFaceCount = uint32_t(mesh.faces.size() / 3);
    Vertex* newVertices = nullptr;
    Face* newFaces = nullptr;
    if (newVertexCount) {
        // This is raw memory without constructed objects; the placement new further down must run
        // for each element before anything reads it.
        newVertices = static_cast<Vertex*>(::operator new[](sizeof(Vertex) * newVertexCount, std::nothrow));
        if (!newVertices) {
            Utils::Log("Implant::CreateVertices memory error [%d]", int(newVertexCount));
            return false;
        }
    }
    if (newFaceCount) {
        newFaces = static_cast<Face*>(::operator new[](sizeof(Face) * newFaceCount, std::nothrow));
        // The layer does not own the new vertices yet, so this failure path has to give them back
        // itself.
        if (!newFaces) {
            ::operator delete[](newVertices);
            Utils::Log("Implant::CreateFaces memory error [%d]", int(newFaceCount));
            return false;
        }
    }
    Math::Matrix turn;
    // The rotation goes into the vertices themselves, so whoever draws the layer need not turn it
    // again. At zero the positions are copied unchanged.
    const bool turned = rotation != 0.0;
    if (turned)
        turn.RotateZ(float(rotation));
    for (uint32_t i = 0; i < newVertexCount; ++i) {
        Vertex* v = new (&newVertices[i]) Vertex;
        v->position = turned ? mesh.positions[i].Transform(turn) : mesh.positions[i];
    }
    for (uint32_t i = 0; i < newFaceCount; ++i) {
        Face* f = new (&newFaces[i]) Face;
        f->a = mesh.faces[3 * size_t(i)];
        f->b = mesh.faces[3 * size_t(i) + 1];
        f->c = mesh.faces[3 * size_t(i) + 2];
    }
    ReleaseVertices();
    ReleaseFaces();
    vertices = newVertices;
    vertexCount = newVertexCount;
    faces = newFaces;
    faceCount = newFaceCount;
    // Whatever picking has prepared refers to the old faces, so it is discarded only once the new
    // arrays are in place.
    InvalidatePickTree();

    UpdateBoundBox();
    cellTreeBuilt = false;

    // Face normals (a, b, c) -> (c - b) x (a - b); vertex normals are their normalised sums.
    for (uint32_t i = 0; i < newFaceCount; ++i) {
        Face& f = faces[i];
        const Point& a = vertices[f.a].position;
        const Point& b = vertices[f.b].position;
        const Point& c = vertices[f.c].position;
        // The cross product's length is twice the face's area, 12 for a right triangle with sides
        // 3 and 4. It is added to the corners before it is normalised, so large faces weigh more
        // in a vertex normal than small ones.
        Math::Vector normal = Math::Vector(c - b).CrossProduct(Math::Vector(a - b));
        vertices[f.a].normal += normal;
        vertices[f.b].normal += normal;
        vertices[f.c].normal += normal;
        normal.Normalize();
        f.normal = normal;
    }
    for (uint32_t i = 0; i < newVertexCount; ++i)
        vertices[i].normal.Normalize();
    return true;
}

void ImplantLayer::UpdateBoundBox()
{
    boundBox.DestroyBoundBox();
    if (vertexCount == 0 || !vertices) {
        // An empty mesh gets a box of no size at the origin, so the box is defined even then.
        boundBox.ResetBoundBox(Point(0.0f, 0.0f, 0.0f));
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    boundBox.ResetBoundBox(vertices[0].position);
    for (uint32_t i = 1; i < vertexCount; ++i)
        boundBox.ExtendBoundBox(vertices[i].position);
}

namespace {

// Splits box into a grid of cells of about cell size (per axis floor(size / cell) + 1
// cells), moving into each cell the vertices inside it and the faces wholly inside it, and
// adding to it the faces that only touch it. Cells that get nothing are dropped.
// False when the box needs no split (one cell on every axis).
bool SplitBox(Math::BoundBox& box, const Vertex* vertices, const Face* faces, float cell, float margin,
              int32_t& nextId)
{
    Point size = box.max - box.min;
    size += Point(2.0f * margin, 2.0f * margin, 2.0f * margin);
    // The conversion cuts towards zero, so a size of 25 with cells of 10 gives 1 + 2 = 3 cells,
    // and a size of exactly 20 also gives 3. Each cell is then smaller than the asked size, here
    // about 8.33.
    const int nx = 1 - int(size.x / -cell);
    const int ny = 1 - int(size.y / -cell);
    const int nz = 1 - int(size.z / -cell);
    if (nx == 1 && ny == 1 && nz == 1)
        return false;
    const Point step(size.x / float(nx), size.y / float(ny), size.z / float(nz));
    const Point origin = box.min - Point(margin, margin, margin);
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z) {
                const Point low(origin.x + float(x) * step.x, origin.y + float(y) * step.y,
                                origin.z + float(z) * step.z);
                Math::BoundBox child(low, low + step, nextId);
                Math::BoundBox::IndexList keptVertices;
                keptVertices.reserve(box.vertexIndices.size());
                // A vertex leaves the box with the first cell that contains it, so one on a wall
                // between two cells is listed once. The list also gets shorter for the cells still
                // to come.
                for (int32_t v : box.vertexIndices) {
                    if (child.BoundBoxContainsPoint(vertices[v].position))
                        child.vertexIndices.push_back(v);
                    else
                        keptVertices.push_back(v);
                }
                box.vertexIndices.swap(keptVertices);
                Math::BoundBox::IndexList keptFaces;
                keptFaces.reserve(box.faceIndices.size());
                for (int32_t f : box.faceIndices) {
                    const Face& face = faces[f];
                    const Point& a = vertices[face.a].position;
                    const Point& b = vertices[face.b].position;
                    const Point& c = vertices[face.c].position;
                    // The corners are tested by position, not looked up in the cell's vertex list,
                    // since a corner on a shared wall may already have gone to an earlier cell.
                    const int inside = int(child.BoundBoxContainsPoint(a)) + int(child.BoundBoxContainsPoint(b)) +
                                       int(child.BoundBoxContainsPoint(c));
                    if (inside == 3) {
                        child.faceIndices.push_back(f);
                        continue;
                    }
                    // One corner inside settles the matter cheaply. The overlap test finds faces
                    // that cross the cell with no corner in it. Such a face stays in the box too,
                    // so it can be listed in several cells.
                    if (inside > 0 || child.BoundBoxOverlapsTriangle(a, b, c))
                        child.faceIndices.push_back(f);
                    keptFaces.push_back(f);
                }
                box.faceIndices.swap(keptFaces);
                if (child.vertexIndices.empty() && child.faceIndices.empty())
                    continue;
                // The number is used up only when the cell is kept, so dropped cells leave no
                // gaps.
                ++nextId;
                box.children.push_back(std::move(child));
            }
    return true;
}

void RefineBox(Math::BoundBox& box, const Vertex* vertices, const Face* faces, float cell, int depth,
               int32_t& nextId)
{
    // Boxes with fewer than 50 vertices or 50 faces stay whole, as does everything once the depth
    // is used up. Called with 2.5 and depth 3, this splits with cells of 2.5, 1.25 and 0.625 at
    // most.
    if (depth <= 0 || box.vertexIndices.size() < 50 || box.faceIndices.size() < 50)
        return;
    if (!SplitBox(box, vertices, faces, cell, 0.0f, nextId))
        return;
    for (Math::BoundBox& child : box.children)
        RefineBox(child, vertices, faces, cell * 0.5f, depth - 1, nextId);
}

} // namespace

void ImplantLayer::BuildCellTree()
{
    if (cellTreeBuilt)
        return;
    // Set before the work, so an empty mesh is not tried again on each call. Build clears it when
    // the mesh changes.
    cellTreeBuilt = true;
    for (Math::BoundBox& child : boundBox.children)
        child.DestroyBoundBox();
    boundBox.children.clear();
    boundBox.vertexIndices.clear();
    boundBox.faceIndices.clear();
    if (vertexCount == 0)
        return;
    boundBox.vertexIndices.resize(vertexCount);
    // The root starts with every vertex and face, and SplitBox then moves them down. If the mesh
    // needs no split they all stay in the root.
    std::iota(boundBox.vertexIndices.begin(), boundBox.vertexIndices.end(), 0);
    boundBox.faceIndices.resize(faceCount);
    std::iota(boundBox.faceIndices.begin(), boundBox.faceIndices.end(), 0);

    int32_t nextId = boundBox.level + 1;
    // The small margin keeps vertices on the faces of the bounding box inside the outer cells
    // despite rounding. Inner splits use none, since their box is already a cell.
    if (!SplitBox(boundBox, vertices, faces, 10.0f, 0.001f, nextId))
        return;
    for (Math::BoundBox& cell : boundBox.children) {
        if (cell.vertexIndices.size() <= 49 || cell.faceIndices.size() <= 49)
            continue;
        if (!SplitBox(cell, vertices, faces, 5.0f, 0.0f, nextId))
            continue;
        for (Math::BoundBox& child : cell.children)
            RefineBox(child, vertices, faces, 2.5f, 3, nextId);
    }
}

void ImplantLayer::DropVertexBuffer()
{
    vertexBuffer.reset();
}

void ImplantLayer::PrepareVertexBuffer()
{
    // An existing buffer is taken as current, which holds only because Build drops it whenever the
    // mesh is about to change.
    if (vertexBuffer || faceCount == 0)
        return;
    std::unique_ptr<Geometry::VertexBuffer, VertexBufferDeleter> buffer(new (std::nothrow) Geometry::VertexBuffer);
    if (!buffer)
        return;
    const int flags = Geometry::VertexBuffer::Positions | Geometry::VertexBuffer::Normals;
    if (!buffer->Allocate(flags, faceCount))
        return;
    float* p = buffer->positions;
    float* q = buffer->normals;
    // Each face writes its three corners in full, nine floats for positions and nine for normals.
    // Corners are not shared, because a flat face needs its own normal at vertices that its
    // neighbours use too.
    for (uint32_t i = 0; i < faceCount; ++i) {
        const Face& f = faces[i];
        const bool smooth = (f.flags & 1) != 0;
        for (uint32_t corner : {f.a, f.b, f.c}) {
            const Vertex& v = vertices[corner];
            *p++ = v.position.x;
            *p++ = v.position.y;
            *p++ = v.position.z;
            const Math::Vector& n = smooth ? v.normal : f.normal;
            *q++ = n.x;
            *q++ = n.y;
            *q++ = n.z;
        }
    }
    buffer->trianglesToDraw = faceCount;
    buffer->Upload();
    // The buffer is handed over only when filled and uploaded. After a failure the layer has none,
    // and the next Draw tries again.
    vertexBuffer = std::move(buffer);
}

// Sets neither colour nor matrix; the caller must have both in place. A layer without faces draws
// nothing.
void ImplantLayer::Draw()
{
    PrepareVertexBuffer();
    if (vertexBuffer)
        vertexBuffer->OGLRender(Geometry::VertexBuffer::Positions | Geometry::VertexBuffer::Normals);
}

// Parses the file bytes on the first call and returns at once when the mesh exists, so Draw and
// Pick can call it every time. Bytes that cannot be read leave no mesh and are tried again on the
// next call.
bool ImplantLayer::EnsureStoredMesh()
{
    if (storedMesh)
        return true;
    if (fileData.empty())
        return false;
    std::unique_ptr<Geometry::GeometryObject, GeometryObjectDeleter> object(
        new (std::nothrow) Geometry::GeometryObject(nullptr, false));
    if (!object)
        return false;
    if (!object->CreateFromBuffer(fileData.data(), fileData.size()))
        return false;
    storedMesh = std::move(object);
    return true;
}

bool ImplantLayer::ExportToFile(const std::wstring& path)
{
    SetExportFileName(path);
    return ExportToSTL(nullptr);
}

} // namespace Implants
} // namespace Mivo
