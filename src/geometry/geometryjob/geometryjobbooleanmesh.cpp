// The working mesh of the boolean: vertices, edges, faces and their connections.
#include "geometry/geometryjob/geometryjobboolean.h"

#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <set>
#include <utility>

namespace Mivo {
namespace Geometry {

// Conversion to unsigned is defined for negative cell numbers too. Each step mixes in the shifted
// hash so far, so the order of the coordinates matters and neighbouring cells spread over the
// buckets. Cells with equal hashes are still told apart by comparing keys.
size_t GeometryJobBoolean::CellKeyHash::operator()(const CellKey& k) const
{
    uint64_t h = uint64_t(k.x) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= uint64_t(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return size_t(h);
}

// Returns a nearby created vertex or appends a new one. Vertices of the operands themselves are
// not matched, so the crossing tests look for such contacts before they call this.
int32_t GeometryJobBoolean::AddVertex(const Math::DoublePoint& position)
{
    // The match is the lowest-index created vertex strictly within epsilon, as a scan of
    // the created vertices in index order finds it. Cells are epsilon wide, so every such
    // vertex lies in one of the 27 cells around the position's own.
    const double cell = epsilon > 0.0 ? epsilon : 1.0;
    // Rounding down keeps all cells equally wide. With epsilon 0.01, x = -0.004 belongs to cell -1
    // and x = 0.004 to cell 0; a plain cast would put both in cell 0 and make it twice as wide.
    const double gx = std::floor(position.x / cell);
    const double gy = std::floor(position.y / cell);
    const double gz = std::floor(position.z / cell);
    // Stays well below the largest 64-bit integer, about 9.2e18, so that the casts and the steps
    // to neighbouring cells cannot overflow. A coordinate that is not a number fails the
    // comparison and takes the plain scan.
    const double limit = 4.0e18;
    const bool hashed = std::fabs(gx) < limit && std::fabs(gy) < limit && std::fabs(gz) < limit;
    const int32_t first = FirstCreatedVertex();
    int32_t found = -1;
    if (hashed) {
        const CellKey centre{int64_t(gx), int64_t(gy), int64_t(gz)};
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it =
                        createdVertexCells.find(CellKey{centre.x + dx, centre.y + dy, centre.z + dz});
                    if (it == createdVertexCells.end())
                        continue;
                    // The search cannot stop at the first hit, since the cells are not visited in
                    // index order and a later one may hold a lower index.
                    for (int32_t v : it->second)
                        if ((found < 0 || v < found) &&
                            Math::IsDoublePointNear(Position(v), position, epsilon))
                            found = v;
                }
    } else {
        // Far outside any model (or not a number): the plain scan.
        for (int32_t v = first; v < int32_t(vertices.size()); ++v)
            if (Math::IsDoublePointNear(Position(v), position, epsilon)) {
                found = v;
                break;
            }
    }
    if (found >= 0)
        return found;

    // vertexConnections grows together with vertices, because both are reached by the same vertex
    // index. The append may move the vertex array, so a reference into it must not be kept across
    // this call.
    vertexConnections.emplace_back();
    vertexConnections.back().pool = &connectionPool;
    BooleanVertex vertex;
    vertex.position = position;
    vertices.push_back(vertex);
    const int32_t index = int32_t(vertices.size()) - 1;
    if (hashed)
        createdVertexCells[CellKey{int64_t(gx), int64_t(gy), int64_t(gz)}].push_back(index);
    return index;
}

// Returns the known edge for the pair or makes one that runs from v to w. Nothing is entered in
// the connection lists, so an edge made here belongs to no face until a face is built on it.
int32_t GeometryJobBoolean::AddEdge(int32_t v, int32_t w)
{
    if (v == w)
        Utils::Log("Something goes wrong in GeometryJobBoolean::AddEdge");
    const int32_t found = edgesByVertices.Find(v, w);
    if (found >= 0)
        return found;
    BooleanEdge edge;
    edge.start = v;
    edge.end = w;
    edges.push_back(edge);
    const int32_t index = int32_t(edges.size()) - 1;
    // The lookup is handed only the index, so the edge record has to be in place before this call.
    edgesByVertices.Insert(index);
    return index;
}

// Finds or makes side i of a face and enters it in the connection lists of both its ends. For side
// 0 of face 12 with corners 5, 8, 9, vertex 5 receives the triple (8, 12, edge) and vertex 8
// receives (5, 12, edge). After all three sides, each corner lists the face twice.
bool GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData(int32_t face, int32_t i)
{
    BooleanFace& record = faces[size_t(face)];
    const int32_t b = int32_t(record.Vertex(i % 3));
    const int32_t c = int32_t(record.Vertex((i + 1) % 3));
    if (b < 0 || size_t(b) >= vertexConnections.size()) {
        Utils::Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData size error 1");
        return false;
    }
    if (c < 0 || size_t(c) >= vertexConnections.size()) {
        Utils::Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData size error 2");
        return false;
    }
    int32_t edge = -1;
    try {
        edge = edgesByVertices.Find(b, c);
        if (edge < 0) {
            BooleanEdge added;
            added.start = b;
            added.end = c;
            edges.push_back(added);
            edge = int32_t(edges.size()) - 1;
            edgesByVertices.Insert(edge);
        }
    } catch (const std::bad_alloc&) {
        Utils::Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData memory error");
        return false;
    }
    // i indexes the edge slot directly, so it must be 0, 1 or 2, although the corners above are
    // taken modulo 3.
    faces[size_t(face)].edges[i] = edge;
    if (!vertexConnections[size_t(b)].AddConnection(c, face, edge))
        return false;
    if (!vertexConnections[size_t(c)].AddConnection(b, face, edge))
        return false;
    return true;
}

// Adds a piece of an existing face. It inherits the flags and the operand of its parent, and
// parentFaces records where it came from. The parent is read before the append, which may move the
// face array.
bool GeometryJobBoolean::AddFace(int32_t parentFace, int32_t a, int32_t b, int32_t c)
{
    if (a == b || b == c || a == c)
        Utils::Log("GeometryJobBoolean::AddFace wrong face vertices");
    BooleanFace face;
    face.face.a = uint32_t(a);
    face.face.b = uint32_t(b);
    face.face.c = uint32_t(c);
    face.face.flags = faces[size_t(parentFace)].face.flags;
    face.fromB = faces[size_t(parentFace)].fromB;
    try {
        faces.push_back(face);
    } catch (const std::bad_alloc&) {
        Utils::Log("GeometryJobBoolean::AddFace memory error 1 ");
        return false;
    }
    const int32_t index = int32_t(faces.size()) - 1;
    for (int i = 0; i < 3; ++i)
        if (!AddVerticesBelongingToFaceAndEdgesData(index, i))
            return false;
    try {
        parentFaces[index] = parentFace;
    } catch (const std::bad_alloc&) {
        Utils::Log("GeometryJobBoolean::AddFace memory error 2");
        return false;
    }
    return true;
}

// Appends the faces at the vertex that belong to the other operand and are not removed. A face
// comes once for each of its edges there, so the caller has to drop repeats.
void GeometryJobBoolean::AddParentFacesForVertex(int32_t vertex, std::vector<int32_t>& out,
                                                 int32_t fromB) const
{
    if (vertex < 0 || size_t(vertex) >= vertexConnections.size()) {
        Utils::Log("Something goes wrong in  GeometryJobBoolean::AddParentFacesForVertex");
        return;
    }
    const VertexConnections& list = vertexConnections[size_t(vertex)];
    for (uint32_t k = 0; k + 2 < list.count; k += 3) {
        const int32_t face = list.items[k + 1];
        const BooleanFace& record = faces[size_t(face)];
        if (int32_t(record.fromB) != fromB && !record.removed)
            out.push_back(face);
    }
}

// Searches the sorted index made by PrepareEdgeFaces. An edge that is not in it adds nothing and
// gives no message, so crossings recorded after the index was built go unnoticed.
void GeometryJobBoolean::AddFacesAroundEdge(int32_t edge, std::vector<int32_t>& out, int32_t fromB) const
{
    const auto key = std::lower_bound(edgeFaceKeys.begin(), edgeFaceKeys.end(), edge);
    if (key == edgeFaceKeys.end() || *key != edge)
        return;
    const size_t slot = size_t(key - edgeFaceKeys.begin());
    for (int32_t k = edgeFaceStart[slot]; k < edgeFaceStart[slot + 1]; ++k) {
        const int32_t face = edgeFaceList[size_t(k)];
        const BooleanFace& record = faces[size_t(face)];
        if (int32_t(record.fromB) != fromB && !record.removed)
            out.push_back(face);
    }
}

namespace {

// Drops every later occurrence of a value, keeping the order of the first ones.
void RemoveRepeats(std::vector<int32_t>& values)
{
    std::vector<int32_t> kept;
    for (int32_t v : values)
        if (std::find(kept.begin(), kept.end(), v) == kept.end())
            kept.push_back(v);
    values.swap(kept);
}

} // namespace

// Collapses edges shorter than twice epsilon by merging their end vertex into their start vertex,
// which keeps its position. Faces on such an edge are removed and the other faces at the end
// vertex are rewired. Returns false as soon as a rewired face cannot be connected.
bool GeometryJobBoolean::CheckDegenerateEdges()
{
    const double limit = 2.0 * epsilon;
    int32_t removedFaces = 0;
    auto isShort = [&](int32_t edge) {
        const BooleanEdge& record = edges[size_t(edge)];
        return !record.collapsed &&
               Math::DoublePointLength(Position(record.end) - Position(record.start)) < limit;
    };
    // Nearly every run has no edge this short, and then a pass changes nothing: one look
    // at the edge records decides it without ordering them.
    bool anyShort = false;
    for (int32_t edge = 0; edge < int32_t(edges.size()) && !anyShort; ++edge)
        anyShort = isShort(edge);

    // Otherwise the edges are collapsed in the order of their (vertex, other vertex) keys,
    // each edge listed under both orders; an edge made while a pass runs is reached in the
    // same pass when one of its keys sorts after the current one.
    std::set<std::pair<int32_t, int32_t>> keys;
    if (anyShort)
        for (const BooleanEdge& edge : edges) {
            keys.emplace(edge.start, edge.end);
            keys.emplace(edge.end, edge.start);
        }
    bool changed = anyShort;
    // Moving corners can produce new short edges, so passes repeat until one neither removes nor
    // moves a face. An edge marked as collapsed no longer counts as short, so none is handled
    // twice.
    while (changed) {
        changed = false;
        for (auto key = keys.begin(); key != keys.end(); ++key) {
            const int32_t edge = edgesByVertices.Find(key->first, key->second);
            if (!isShort(edge))
                continue;
            const int32_t s = edges[size_t(edge)].start;
            const int32_t e = edges[size_t(edge)].end;
            edges[size_t(edge)].collapsed = 1;

            std::vector<int32_t> collapsing;
            const VertexConnections& startList = vertexConnections[size_t(s)];
            for (uint32_t k = 0; k + 2 < startList.count; k += 3) {
                const int32_t face = startList.items[k + 1];
                if (startList.items[k + 2] != edge || faces[size_t(face)].removed)
                    continue;
                faces[size_t(face)].removed = 1;
                ++removedFaces;
                collapsing.push_back(face);
            }
            // Collected after the faces on the edge were marked as removed, so only those that
            // keep three different corners are moved. When edge 5-8 collapses, face 5, 8, 9 goes
            // and face 8, 9, 12 becomes 5, 9, 12.
            std::vector<int32_t> moving;
            const VertexConnections& endList = vertexConnections[size_t(e)];
            for (uint32_t k = 0; k + 2 < endList.count; k += 3) {
                const int32_t face = endList.items[k + 1];
                if (!faces[size_t(face)].removed)
                    moving.push_back(face);
            }
            // A face is listed once per edge at the vertex; it is moved once.
            RemoveRepeats(collapsing);
            RemoveRepeats(moving);
            if (!collapsing.empty() || !moving.empty())
                changed = true;

            // Old connections are taken out while the corners still name the end vertex. Those of
            // the moved faces are made again below, under the start vertex.
            for (int32_t face : collapsing)
                for (int i = 0; i < 3; ++i)
                    RemoveFaceConnections(face, i);
            for (int32_t face : moving) {
                for (int i = 0; i < 3; ++i)
                    RemoveFaceConnections(face, i);
                BooleanFace::Corners& record = faces[size_t(face)].face;
                if (record.a == uint32_t(e))
                    record.a = uint32_t(s);
                if (record.b == uint32_t(e))
                    record.b = uint32_t(s);
                if (record.c == uint32_t(e))
                    record.c = uint32_t(s);
            }
            const size_t before = edges.size();
            for (int32_t face : moving)
                for (int i = 0; i < 3; ++i)
                    if (!AddVerticesBelongingToFaceAndEdgesData(face, i))
                        return false;
            // Only edges that did not exist before need new keys. Inserting into a std::set leaves
            // the iterator of the running loop valid.
            for (size_t made = before; made < edges.size(); ++made) {
                keys.emplace(edges[made].start, edges[made].end);
                keys.emplace(edges[made].end, edges[made].start);
            }
        }
    }
    if (removedFaces != 0)
        Utils::Log("Found degenerate edges: %d", removedFaces);
    // The shortest length is taken from the remaining faces and not from the edge records, which
    // still include the collapsed edges and those no face uses any more.
    for (const BooleanFace& face : faces) {
        if (face.removed)
            continue;
        for (int k = 0; k < 3; ++k) {
            const double length = Math::DoublePointLength(Position(int32_t(face.Vertex((k + 1) % 3))) -
                                                          Position(int32_t(face.Vertex(k))));
            if (length < minEdgeLength)
                minEdgeLength = length;
        }
    }
    return true;
}

// Turns the classification of each face into keep or remove. For the union and both subtractions,
// every face that survives ends with the state Inside; for any other operation the faces stay as
// they are.
void GeometryJobBoolean::ApplyOperation()
{
    for (BooleanFace& face : faces) {
        if (face.removed)
            continue;
        const int32_t state = face.state;
        switch (operation) {
        case Union:
            if (!face.fromB) {
                if (state == BooleanFace::Inside || state == BooleanFace::OnSurfaceOpposite)
                    face.removed = 1;
                else
                    face.state = BooleanFace::Inside;
            } else {
                // B also gives up faces with the state OnSurface, which A keeps in the branch
                // above. Where both surfaces coincide, the union thus holds one copy and not two.
                if (state == BooleanFace::Inside || state == BooleanFace::OnSurface ||
                    state == BooleanFace::OnSurfaceOpposite)
                    face.removed = 1;
                else
                    face.state = BooleanFace::Inside;
            }
            break;
        case Subtraction:
        case SubtractionOfClassified:
            if (!face.fromB) {
                // Inside and OnSurface go; Outside and OnSurfaceOpposite stay. The two
                // subtractions differ only for a face of A in none of these states: Subtraction
                // keeps it and SubtractionOfClassified removes it.
                if (state == BooleanFace::Inside || state == BooleanFace::OnSurface)
                    face.removed = 1;
                else if (state == BooleanFace::Outside || state == BooleanFace::OnSurfaceOpposite)
                    face.state = BooleanFace::Inside;
                else if (operation == Subtraction)
                    face.state = BooleanFace::Inside;
                else
                    face.removed = 1;
            } else {
                // The parts of B inside A become the walls of the hollow and must face the other
                // way. Swapping two corners reverses the direction, so 1, 2, 3 becomes 3, 2, 1.
                if (state == BooleanFace::Inside)
                    std::swap(face.face.a, face.face.c);
                else
                    face.removed = 1;
            }
            break;
        default:
            break;
        }
    }
}

} // namespace Geometry
} // namespace Mivo
