// Splitting an object into the shell of a picked face and the rest, reversing the face
// orientation, and building a mesh from a packed buffer.
#include "geometry/geometryobject.h"

#include <cstring>
#include <memory>
#include <new>

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/commandsset.h"
#include "mesh/vertexconnections.h"
#include "utils/colorcycle.h"
#include "utils/memorypool.h"
#include "utils/progress.h"

namespace Mivo {
namespace Geometry {

namespace {

uint32_t ReadUint32(const uint8_t* p)
{
    // The bytes are joined lowest first, so the result depends on neither the alignment of p nor
    // the machine's byte order: 01 02 00 00 gives 1 + 2 * 256 = 513.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

float ReadFloat(const uint8_t* p)
{
    const uint32_t bits = ReadUint32(p);
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

} // namespace

// The buffer holds a vertex count n, n positions of three floats, a face count m and m faces of
// three vertex indices, so 3 vertices and 1 face need 8 + 12 * 4 = 56 bytes. Bytes beyond that are
// ignored. On false the object keeps the mesh it had.
bool GeometryObject::CreateFromBuffer(const uint8_t* buffer, uint64_t size)
{
    if (!buffer || size <= 7)
        return false;
    // Held in 64 bits so that 12 * n cannot wrap round for a large 32-bit count and slip past the
    // size check.
    const uint64_t n = ReadUint32(buffer);
    // Both counts are checked against the bytes there are before anything is allocated.
    if (size < 8 + 12 * n)
        return false;
    const uint64_t m = ReadUint32(buffer + 4 + 12 * n);
    if (size < 8 + 12 * (n + m))
        return false;
    std::unique_ptr<Vertex[]> newVertices(n ? new (std::nothrow) Vertex[n] : nullptr);
    std::unique_ptr<Face[]> newFaces(m ? new (std::nothrow) Face[m] : nullptr);
    // A null array is a failure only when its count is not zero; an empty mesh is accepted.
    if ((n && !newVertices) || (m && !newFaces))
        return false;
    const uint8_t* p = buffer + 4;
    for (uint64_t i = 0; i < n; ++i, p += 12)
        newVertices[i].position = Math::Point(ReadFloat(p), ReadFloat(p + 4), ReadFloat(p + 8));
    p = buffer + 8 + 12 * n;
    for (uint64_t j = 0; j < m; ++j, p += 12) {
        Face& f = newFaces[j];
        f.a = ReadUint32(p);
        f.b = ReadUint32(p + 4);
        f.c = ReadUint32(p + 8);
        // A face naming a vertex that is not there would make every later pass read
        // outside the array.
        if (f.a >= n || f.b >= n || f.c >= n)
            return false;
    }
    // Nothing from here on returns false, so the old arrays are given up only once the new ones
    // are complete and checked.
    InvalidatePickTree();
    ReleaseVertices();
    ReleaseFaces();
    vertices = newVertices.release();
    vertexCount = uint32_t(n);
    faces = newFaces.release();
    faceCount = uint32_t(m);
    buffersOutOfDate = true;
    CalculateNormals();
    return true;
}

bool GeometryObject::Split(uint32_t startFace, std::vector<GeometryObject*>& objects,
                           std::list<GeometryGroup*>& groups)
{
    // The job takes no arguments, so they travel in members and the answer comes back in
    // splitResult. The two pointers refer to the caller's containers and are cleared afterwards;
    // the job must therefore have ended when ExecuteJob returns.
    splitStartFace = startFace;
    splitObjects = &objects;
    splitGroups = &groups;
    splitResult = false;
    pendingOperation = SplitOperation;
    if (progress)
        progress->ExecuteJob(this);
    else
        DoThreadJob();
    splitObjects = nullptr;
    splitGroups = nullptr;
    return splitResult;
}

void GeometryObject::DoSplit()
{
    Utils::Progress* p = progress;
    // The final value is set however the job ends.
    struct Finish
    {
        Utils::Progress* p;
        ~Finish()
        {
            if (p)
                p->SetValue(5);
        }
    } finish{p};
    if (p) {
        p->SetRange(0, 5);
        p->SetValue(0);
    }
    splitResult = false;
    if (!splitObjects || splitStartFace >= faceCount)
        return;

    // Declared before the table, so it is destroyed after the lists that point to it.
    Utils::MemoryPool pool(10000000);
    std::vector<VertexConnections> table;
    try {
        table.resize(vertexCount);
    } catch (const std::bad_alloc&) {
        return;
    }
    for (VertexConnections& list : table)
        list.pool = &pool;
    if (!BuildVertexFaceTable(table))
        return;
    if (p)
        p->SetValue(1);

    // Depth-first walk over faces that share a vertex; the parent entries are the stack.
    std::vector<int32_t> parent(faceCount, -1);
    // One bit per face, rounded up to whole words: face 70 is bit 6 of word 2.
    std::vector<uint32_t> visited((faceCount + 31) / 32, 0);
    uint32_t visitedCount = 1;
    uint32_t current = splitStartFace;
    parent[current] = int32_t(current);
    visited[current / 32] |= 1u << (current % 32);
    for (;;) {
        const Face& f = faces[current];
        int32_t next = -1;
        // One shared vertex index is enough to join two faces, so parts that meet at a single
        // vertex stay together, while separate vertices at the same position do not connect.
        for (uint32_t v : {f.a, f.b, f.c}) {
            if (v >= vertexCount)
                continue;
            const VertexConnections& list = table[v];
            for (uint32_t i = 0; i < list.count && next < 0; ++i)
                if (parent[uint32_t(list.items[i])] < 0)
                    next = list.items[i];
            if (next >= 0)
                break;
        }
        if (next >= 0) {
            parent[uint32_t(next)] = int32_t(current);
            visited[uint32_t(next) / 32] |= 1u << (uint32_t(next) % 32);
            ++visitedCount;
            current = uint32_t(next);
            continue;
        }
        // Back at the start face with no unvisited neighbour left, the walk is over; from any
        // other dead end it steps back to the parent and looks there again.
        if (current == splitStartFace)
            break;
        current = uint32_t(parent[current]);
    }
    if (p)
        p->Step();
    // The walk reached every face, so there is no rest to split off and the result stays false.
    if (visitedCount == faceCount)
        return;

    GeometryObject* shell = CreateObjectFromFaces(visited, true);
    if (!shell)
        return;
    splitObjects->push_back(shell);
    if (p)
        p->Step();
    GeometryObject* rest = CreateObjectFromFaces(visited, false);
    if (!rest)
        return;
    rest->parameters.visible = false;
    // A grouped rest moves to the first group made for it, and the caller receives all groups
    // made. If none is made it keeps its group id.
    if (rest->IsInGroup() && owner) {
        std::list<GeometryGroup*> made = owner->MakeGroupForSplitObject(rest->GetGroupId());
        if (!made.empty()) {
            rest->parameters.groupId = made.front()->GetId();
            if (splitGroups)
                splitGroups->insert(splitGroups->end(), made.begin(), made.end());
        }
    }
    // GetNextColor also fills in the colour's name, which becomes the name of the rest.
    std::wstring colorName;
    rest->parameters.color.SetColorFromRGB(Utils::GetNextColor(colorName));
    rest->parameters.name = colorName;
    splitObjects->push_back(rest);
    if (p)
        p->Step();
    splitResult = true;
}

void GeometryObject::FlipFaces()
{
    History::CommandsSet set;
    set.Add(new (std::nothrow)
                History::Geometry::HistoryCommandGeometryObject(&set, 10, owner, this, nullptr));
    FlipFacesWithoutHistory();
    set.NotifyChange5();
}

void GeometryObject::FlipFacesWithoutHistory()
{
    // Exchanging two corners reverses the winding: (1, 2, 3) becomes (3, 2, 1). A second flip
    // restores the first order.
    for (uint32_t j = 0; j < faceCount; ++j)
        std::swap(faces[j].a, faces[j].c);
    // A textured object keeps one record of corner coordinates per face.
    if (textureCoordinates)
        for (uint32_t j = 0; j < faceCount && j < textureCoordinateCount; ++j)
            for (int k = 0; k < 2; ++k)
                std::swap(textureCoordinates[j].uv[0][k], textureCoordinates[j].uv[2][k]);
    CalculateNormals();
    buffersOutOfDate = true;
    RefreshSelectionColors();
}

} // namespace Geometry
} // namespace Mivo
