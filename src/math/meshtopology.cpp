/*
 * Builds and queries a triangle mesh whose links run both ways: a face stores its corner indices,
 * and each corner's vertex lists the face in its set. Adding a face writes both sides, and the
 * neighbour and boundary queries start from a vertex's set instead of scanning the whole mesh.
 * Records flagged as removed keep their slots, so indices stay usable until compaction. Compaction
 * then renumbers both arrays and rebuilds the sets from the surviving faces.
 */
#include "math/meshtopology.h"

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Math {

namespace {

// The search compares strictly, so a vertex exactly this far away is not found.
constexpr double kNearestVertexLimit = 1000000.0;

// New index of an old vertex, -1 when it was removed or was never a vertex (face records
// are open to the jobs, which may have written anything into them).
int32_t MapIndex(const std::vector<int32_t>& newIndex, int32_t old)
{
    // The sign is tested first, as a negative index cast to size_t would become a huge number.
    if (old < 0 || static_cast<size_t>(old) >= newIndex.size())
        return -1;
    return newIndex[static_cast<size_t>(old)];
}

} // namespace

// Appending may move the array, so pointers from MeshTopologyGetVertex must not be held across
// this call.
int32_t MeshTopology::MeshTopologyAddVertex(float x, float y, float z)
{
    MeshTopologyVertex vertex;
    vertex.position = Point(x, y, z);
    vertices.push_back(std::move(vertex));
    // Counts additions, not records: after five additions, two removals and a compaction, the next
    // vertex gets index 3 while the counter reaches 6.
    ++addedVertexCount;
    // The index of the record, which after a compaction is no longer the counter.
    return static_cast<int32_t>(vertices.size() - 1);
}

bool MeshTopology::MeshTopologyIsVertexValid(int32_t i) const
{
    return i >= 0 && static_cast<size_t>(i) < vertices.size() && !vertices[static_cast<size_t>(i)].removed;
}

int32_t MeshTopology::MeshTopologyAddFace(int32_t a, int32_t b, int32_t c, uint8_t mark)
{
    // All corners are checked before anything is written, so a refused face leaves no half-made
    // links. Equal corners do pass and give a face of zero area.
    if (!MeshTopologyIsVertexValid(a) || !MeshTopologyIsVertexValid(b) || !MeshTopologyIsVertexValid(c))
        return -1;

    MeshTopologyFace face;
    face.a = a;
    face.b = b;
    face.c = c;
    face.mark = mark;
    face.removed = 0;

    const Point& pa = vertices[static_cast<size_t>(a)].position;
    const Point& pb = vertices[static_cast<size_t>(b)].position;
    const Point& pc = vertices[static_cast<size_t>(c)].position;
    // Counter-clockwise corners give a normal towards the viewer: (0, 0, 0), (1, 0, 0), (0, 1, 0)
    // yields (0, 0, 1).
    Vector n = Vector(pb - pa).CrossProduct(pc - pa);
    // A face of zero area keeps its non-finite normal: 0 times the infinite reciprocal.
    const double length = std::sqrt(static_cast<double>(n.x * n.x + n.y * n.y + n.z * n.z));
    const float factor = static_cast<float>(1.0 / length);
    n *= factor;
    face.normal = n;

    // Taken before the push, so it is the slot the face is about to occupy; the three vertex sets
    // store this number.
    const int32_t index = static_cast<int32_t>(faces.size());
    faces.push_back(face);
    vertices[static_cast<size_t>(a)].faces.Insert(index);
    vertices[static_cast<size_t>(b)].faces.Insert(index);
    vertices[static_cast<size_t>(c)].faces.Insert(index);
    ++addedFaceCount;
    return index;
}

void MeshTopology::MeshTopologyClear()
{
    // Swapping with an empty temporary frees the memory, whereas clear() would keep the capacity.
    std::vector<MeshTopologyVertex>().swap(vertices);
    std::vector<MeshTopologyFace>().swap(faces);
    addedVertexCount = 0;
    addedFaceCount = 0;
}

void MeshTopology::MeshTopologyReserve(int32_t vertexCount, int32_t faceCount)
{
    // Zero or negative counts are skipped; a negative one cast to size_t would make reserve throw.
    if (vertexCount > 0)
        vertices.reserve(static_cast<size_t>(vertexCount));
    if (faceCount > 0)
        faces.reserve(static_cast<size_t>(faceCount));
}

bool MeshTopology::MeshTopologyIsFaceValid(int32_t i) const
{
    return i >= 0 && static_cast<size_t>(i) < faces.size() && !faces[static_cast<size_t>(i)].removed;
}

std::vector<int32_t> MeshTopology::MeshTopologyGetValidVertices() const
{
    std::vector<int32_t> result;
    result.reserve(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!vertices[i].removed)
            result.push_back(static_cast<int32_t>(i));
    }
    return result;
}

std::vector<int32_t> MeshTopology::MeshTopologyGetValidFaces() const
{
    std::vector<int32_t> result;
    result.reserve(faces.size());
    for (size_t i = 0; i < faces.size(); ++i) {
        if (!faces[i].removed)
            result.push_back(static_cast<int32_t>(i));
    }
    return result;
}

// Scans the vertices linearly. At equal distance the lowest index wins, and a distance that is NaN
// or infinite fails the comparison and is passed over.
int32_t MeshTopology::MeshTopologyFindNearestVertex(float x, float y, float z) const
{
    double best = kNearestVertexLimit;
    int32_t found = -1;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const MeshTopologyVertex& vertex = vertices[i];
        if (vertex.removed)
            continue;
        const float dx = vertex.position.x - x;
        const float dy = vertex.position.y - y;
        const float dz = vertex.position.z - z;
        const double distance = std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz));
        if (distance < best) {
            best = distance;
            found = static_cast<int32_t>(i);
        }
    }
    return found;
}

// An invalid or removed vertex gives an empty list. The corners found are not checked for removal,
// so a vertex flagged as removed can still appear here.
std::vector<int32_t> MeshTopology::MeshTopologyGetNeighbours(int32_t i) const
{
    std::vector<int32_t> result;
    if (!MeshTopologyIsVertexValid(i))
        return result;
    // Removed faces still listed with the vertex contribute their corners as well.
    for (int32_t f : vertices[static_cast<size_t>(i)].faces) {
        const MeshTopologyFace& face = faces[static_cast<size_t>(f)];
        for (int32_t v : {face.a, face.b, face.c}) {
            if (v != i)
                result.push_back(v);
        }
    }
    // A neighbour sharing two faces is collected twice; sorting brings the copies together for
    // unique. Faces (0, 1, 2) and (0, 2, 3) give vertex 0 the list 1, 2, 2, 3, which becomes 1, 2,
    // 3.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// Direction matters: face (4, 7, 9) has the edges 4 -> 7, 7 -> 9 and 9 -> 4, but not 7 -> 4.
bool MeshTopology::FaceHasEdge(const MeshTopologyFace& face, int32_t from, int32_t to) const
{
    return (face.a == from && face.b == to) || (face.b == from && face.c == to) ||
           (face.c == from && face.a == to);
}

// Relies on consistent winding, where two adjacent faces run along their shared edge in opposite
// directions. Looking at the faces of a is enough, since a face with either direction of the edge
// has a as a corner.
bool MeshTopology::MeshTopologyIsBoundaryEdge(int32_t a, int32_t b) const
{
    if (a == b || !MeshTopologyIsVertexValid(a) || !MeshTopologyIsVertexValid(b))
        return false;
    const MeshTopologyFaceSet& around = vertices[static_cast<size_t>(a)].faces;
    if (around.IsEmpty())
        return false;
    // Removed faces are gone from the surface: an edge whose neighbour was removed is a
    // rim, and an edge only a removed face had is no edge at all.
    bool hasForward = false;
    for (int32_t f : around) {
        const MeshTopologyFace& face = faces[static_cast<size_t>(f)];
        if (face.removed)
            continue;
        // A single opposite face settles the answer, so this is tested for each live face even
        // after the forward edge was found.
        if (FaceHasEdge(face, b, a))
            return false;
        if (!hasForward && FaceHasEdge(face, a, b))
            hasForward = true;
    }
    return hasForward;
}

// For faces (0, 1, 2) and (0, 2, 3) the result is 0 -> 1, 1 -> 2, 2 -> 3, 3 -> 0; the diagonal
// drops out because each face sees the other's reverse edge.
std::vector<MeshTopologyEdge> MeshTopology::MeshTopologyGetBoundaryEdges() const
{
    std::vector<MeshTopologyEdge> result;
    for (size_t i = 0; i < faces.size(); ++i) {
        const MeshTopologyFace& face = faces[i];
        if (face.removed)
            continue;
        const int32_t corners[3] = {face.a, face.b, face.c};
        for (int k = 0; k < 3; ++k) {
            const int32_t from = corners[k];
            const int32_t to = corners[(k + 1) % 3];
            if (MeshTopologyIsBoundaryEdge(from, to)) {
                MeshTopologyEdge edge;
                edge.from = from;
                edge.to = to;
                edge.face = static_cast<int32_t>(i);
                edge.link = -1;
                result.push_back(edge);
            }
        }
    }
    return result;
}

// Indices and record pointers obtained earlier are void afterwards. Live vertices stay even when
// no face uses them.
void MeshTopology::MeshTopologyCompact()
{
    // Maps old numbers to new ones: with vertices 1 and 3 of five removed it holds 0, -1, 1, -1,
    // 2.
    std::vector<int32_t> newIndex(vertices.size(), -1);
    int32_t liveVertices = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!vertices[i].removed)
            newIndex[i] = liveVertices++;
    }

    std::vector<MeshTopologyVertex> keptVertices;
    keptVertices.reserve(static_cast<size_t>(liveVertices));
    for (MeshTopologyVertex& vertex : vertices) {
        if (vertex.removed)
            continue;
        // The set holds old face numbers, so it is emptied here and refilled once the faces have
        // their new ones.
        vertex.faces.Clear();
        keptVertices.push_back(std::move(vertex));
    }

    // A live face over a removed vertex has no valid renumbering; it goes with its vertex
    // instead of pointing at whatever vertex takes the old number.
    std::vector<MeshTopologyFace> keptFaces;
    keptFaces.reserve(faces.size());
    for (const MeshTopologyFace& face : faces) {
        if (face.removed)
            continue;
        const int32_t a = MapIndex(newIndex, face.a);
        const int32_t b = MapIndex(newIndex, face.b);
        const int32_t c = MapIndex(newIndex, face.c);
        if (a < 0 || b < 0 || c < 0)
            continue;
        // Copying the whole record keeps normal, mark and selection; only the corner numbers
        // change.
        MeshTopologyFace kept = face;
        kept.a = a;
        kept.b = b;
        kept.c = c;
        keptFaces.push_back(kept);
    }

    vertices.swap(keptVertices);
    faces.swap(keptFaces);
    // Runs after both swaps because it needs the final numbering. Ascending order makes each
    // insertion a plain append.
    for (size_t i = 0; i < faces.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i);
        vertices[static_cast<size_t>(faces[i].a)].faces.Insert(index);
        vertices[static_cast<size_t>(faces[i].b)].faces.Insert(index);
        vertices[static_cast<size_t>(faces[i].c)].faces.Insert(index);
    }
}

} // namespace Math
} // namespace Mivo
