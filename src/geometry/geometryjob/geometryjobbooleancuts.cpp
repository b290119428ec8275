// Cut points, outlines and cut edges of the faces that the other operand crosses.
#include "geometry/geometryjob/geometryjobboolean.h"

#include "utils/log.h"

#include <algorithm>

namespace Mivo {
namespace Geometry {

namespace {

bool Contains(const std::vector<int32_t>& values, int32_t v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Takes out one occurrence and does nothing when the value is absent. One is enough for
// cutVertices, which CollectFaceEdgeVertices has freed of repeats.
void RemoveFirst(std::vector<int32_t>& values, int32_t v)
{
    const auto it = std::find(values.begin(), values.end(), v);
    if (it != values.end())
        values.erase(it);
}

} // namespace

// Opens cut records for faces with points in their inside. It belongs before
// CollectFaceEdgeVertices, which treats an existing record as a reason to build the outline even
// when no edge of the face is crossed.
void GeometryJobBoolean::CollectFaceInsideVertices()
{
    // Only faces named in the two face maps get points: their keys in ascending order
    // stand for a walk over every face.
    std::vector<int32_t> named;
    named.reserve(faceVertexCrossings.size() + faceEdgeCrossings.size());
    for (const auto& entry : faceVertexCrossings)
        named.push_back(entry.first);
    for (const auto& entry : faceEdgeCrossings)
        named.push_back(entry.first);
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    for (int32_t f : named) {
        if (f < 0 || size_t(f) >= faces.size() || faces[size_t(f)].removed)
            continue;
        const auto inside = faceVertexCrossings.find(f);
        if (inside != faceVertexCrossings.end()) {
            FaceCutRecord& record = faceCutData[f];
            // The inner value is the crossing vertex, while the inner key may be something else.
            // In the edge map below, an entry [7][31] = 120 means that edge 31 pierces face 7 at
            // vertex 120, so 120 is the point to keep.
            for (const auto& entry : inside->second)
                record.cutVertices.push_back(entry.second);
        }
        const auto pierced = faceEdgeCrossings.find(f);
        if (pierced != faceEdgeCrossings.end()) {
            FaceCutRecord& record = faceCutData[f];
            for (const auto& entry : pierced->second)
                record.cutVertices.push_back(entry.second);
        }
    }
}

// Collects the points along the three edges of each cut face, chains them into the closed outline
// and then removes repeats from the point list. Untouched faces get no record, and later steps
// take their plain corners and edges instead.
void GeometryJobBoolean::CollectFaceEdgeVertices()
{
    // A face is cut when it already has a record, a corner stands on a vertex of the other
    // operand, or an edge of it is crossed: marks of those vertices and edges spare the
    // hundreds of thousands of untouched faces every map search.
    std::vector<uint8_t> cornerOnOther(vertices.size(), 0);
    for (const auto& entry : vertexVertexCrossings)
        if (!entry.second.empty() && entry.first >= 0 && size_t(entry.first) < cornerOnOther.size())
            cornerOnOther[size_t(entry.first)] = 1;
    std::vector<uint8_t> edgeCrossed(edges.size(), 0);
    // All three maps have edges as outer keys. Edge-edge crossings are stored in both directions,
    // so the edges of both operands get their mark.
    for (const CrossingMap* map : {&edgeVertexCrossings, &edgeEdgeCrossings, &edgeFaceCrossings})
        for (const auto& entry : *map)
            if (!entry.second.empty() && entry.first >= 0 && size_t(entry.first) < edgeCrossed.size())
                edgeCrossed[size_t(entry.first)] = 1;
    // Answers whether a face needs the map searches at all. The flag set by CollectEdgeCutVertices
    // then decides whether the face gets a record.
    auto isCut = [&](int32_t f, const BooleanFace& face) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t v = face.Vertex(k);
            const int32_t e = face.edges[k];
            if ((v < cornerOnOther.size() && cornerOnOther[v]) ||
                (e >= 0 && size_t(e) < edgeCrossed.size() && edgeCrossed[size_t(e)]))
                return true;
        }
        return faceCutData.count(f) != 0;
    };

    std::vector<int32_t> cut[3];
    for (int32_t f = 0; f < int32_t(faces.size()); ++f) {
        const BooleanFace& face = faces[size_t(f)];
        if (face.removed || !isCut(f, face))
            continue;
        // A face with points only in its inside starts out as cut, because it needs its outline
        // although none of its edges will raise the flag.
        bool flag = faceCutData.count(f) != 0;
        // Edge k joins corners k and k + 1, the same pairing under which
        // AddVerticesBelongingToFaceAndEdgesData fills the edges array.
        for (int k = 0; k < 3; ++k) {
            cut[k].clear();
            CollectEdgeCutVertices(f, face.edges[k], FaceVertex(f, k), FaceVertex(f, (k + 1) % 3), cut[k],
                                   flag);
        }
        if (!flag)
            continue;
        FaceCutRecord& record = faceCutData[f];
        for (int k = 0; k < 3; ++k)
            record.cutVertices.insert(record.cutVertices.end(), cut[k].begin(), cut[k].end());
        // The edges must be chained in this order: each chain starts at the corner where the one
        // before ended, and so the outline runs once around the face.
        for (int k = 0; k < 3; ++k)
            ChainEdgeCutVertices(f, cut[k]);
        // Each corner was delivered by two edges. An uncrossed face 5, 8, 9 with the inner point
        // 40 holds 40, 5, 8, 8, 9, 9, 5 at this stage and 5, 8, 9, 40 afterwards.
        std::vector<int32_t>& points = faceCutData[f].cutVertices;
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
    }
}

// Writes the start corner first, then the crossings in map order, then the end corner.
// ChainEdgeCutVertices relies on the start being in front and sorts the rest by distance. The two
// corners also guarantee the two entries it asks for.
void GeometryJobBoolean::CollectEdgeCutVertices(int32_t, int32_t e, int32_t s, int32_t t,
                                                std::vector<int32_t>& out, bool& flag)
{
    // Adds a corner, or the common vertex where it coincides with one of the other operand. If
    // several vertices coincide with it, the entry with the lowest key is used and the others are
    // only logged.
    auto corner = [&](int32_t v, const char* text) {
        const auto it = vertexVertexCrossings.find(v);
        if (it == vertexVertexCrossings.end() || it->second.empty()) {
            out.push_back(v);
            return;
        }
        // The vertex that stands for both coinciding vertices.
        out.push_back(it->second.begin()->second);
        flag = true;
        if (it->second.size() > 1)
            Utils::Log("%s", text);
    };
    corner(s, "More than one vertex vertex crossings");
    for (const CrossingMap* map : {&edgeVertexCrossings, &edgeEdgeCrossings, &edgeFaceCrossings}) {
        const auto it = map->find(e);
        if (it == map->end())
            continue;
        for (const auto& entry : it->second) {
            out.push_back(entry.second);
            flag = true;
        }
    }
    corner(t, "More than one vertex vertex crossings (2)");
}

// Orders the points by stepping from the start to the nearest one left, which follows a straight
// edge. With 5 at 0, 30 at 6, 31 at 2 and 8 at 10, the pieces are 5-31, 31-30 and 30-8. The list
// is taken by value because it is used up on the way.
void GeometryJobBoolean::ChainEdgeCutVertices(int32_t f, std::vector<int32_t> cut)
{
    if (cut.size() < 2) {
        Utils::Log("Something go wrong with single edge vertices");
        return;
    }
    FaceCutRecord& record = faceCutData[f];
    int32_t current = cut.front();
    cut.erase(cut.begin());
    while (!cut.empty()) {
        size_t nearest = 0;
        double best = Math::DoublePointLength(Position(cut[0]) - Position(current));
        for (size_t k = 1; k < cut.size(); ++k) {
            const double d = Math::DoublePointLength(Position(cut[k]) - Position(current));
            if (d < best) {
                best = d;
                nearest = k;
            }
        }
        const int32_t next = cut[nearest];
        // A repeated vertex is at distance 0 and so comes up next; it is dropped here, as an edge
        // needs two different ends.
        if (next != current) {
            record.outlineEdges.push_back(AddEdge(current, next));
            // The outline is kept as an open ring whose first vertex is not repeated at the end.
            // Pieces 5-8, 8-9 and 9-5 give the outline 5, 8, 9 but three outline edges.
            if (record.outline.empty()) {
                record.outline.push_back(current);
                record.outline.push_back(next);
            } else if (next != record.outline.front()) {
                record.outline.push_back(next);
            }
        }
        current = next;
        cut.erase(cut.begin() + long(nearest));
    }
}

// Builds a flat index from crossed edges to their faces: sorted keys, the start of each key's
// range, and one list of faces. With keys 3 and 9 and starts 0, 2, 4, the faces of edge 9 stand at
// positions 2 and 3. It must follow the crossing tests and precede CollectTouchingFaces.
int32_t GeometryJobBoolean::PrepareEdgeFaces()
{
    // Only edges crossed by the other operand are ever asked for their faces (the inner
    // keys of the edge-edge and face-edge maps). A face around an edge stands in the
    // connection lists of both its ends, so the lists of those two vertices hold all of
    // them, without a walk over every list of the mesh.
    edgeFaceKeys.clear();
    edgeFaceStart.clear();
    edgeFaceList.clear();
    for (const CrossingMap* map : {&edgeEdgeCrossings, &faceEdgeCrossings})
        for (const auto& outer : *map)
            for (const auto& inner : outer.second)
                if (inner.first >= 0 && size_t(inner.first) < edges.size())
                    edgeFaceKeys.push_back(inner.first);
    std::sort(edgeFaceKeys.begin(), edgeFaceKeys.end());
    edgeFaceKeys.erase(std::unique(edgeFaceKeys.begin(), edgeFaceKeys.end()), edgeFaceKeys.end());
    edgeFaceStart.reserve(edgeFaceKeys.size() + 1);
    for (int32_t edge : edgeFaceKeys) {
        const size_t first = edgeFaceList.size();
        edgeFaceStart.push_back(int32_t(first));
        const BooleanEdge& record = edges[size_t(edge)];
        for (int32_t end : {record.start, record.end}) {
            if (end < 0 || size_t(end) >= vertexConnections.size())
                continue;
            const VertexConnections& list = vertexConnections[size_t(end)];
            // A connection list is a run of triples: other vertex, face, edge. The bound k + 2
            // also makes an empty list end at once.
            for (uint32_t k = 0; k + 2 < list.count; k += 3)
                if (list.items[k + 2] == edge)
                    edgeFaceList.push_back(list.items[k + 1]);
        }
        // A face is found from both ends of the edge. Sorting starts at first so that the ranges
        // of earlier keys stay as they are.
        std::sort(edgeFaceList.begin() + long(first), edgeFaceList.end());
        edgeFaceList.erase(std::unique(edgeFaceList.begin() + long(first), edgeFaceList.end()),
                           edgeFaceList.end());
    }
    // The extra last entry closes the range of the last key, since a reader takes its end from the
    // next slot.
    edgeFaceStart.push_back(int32_t(edgeFaceList.size()));
    return int32_t(vertexConnections.size());
}

// Joins two cut points of a face when some touching face holds both, since the two faces then meet
// along that piece. The edges go into cutEdges, and points that no edge reaches stay in
// cutVertices.
int32_t GeometryJobBoolean::ConnectFaceCutVertices()
{
    auto joins = [this](int32_t edge, int32_t g, int32_t h) {
        const BooleanEdge& record = edges[size_t(edge)];
        return (record.start == g && record.end == h) || (record.start == h && record.end == g);
    };
    // Whether G-H is a piece of the outline of face T; a face without a cut record has its
    // three edges as its outline.
    auto isOutlineEdge = [&](int32_t face, int32_t g, int32_t h) {
        const auto it = faceCutData.find(face);
        if (it != faceCutData.end()) {
            for (int32_t edge : it->second.outlineEdges)
                if (joins(edge, g, h))
                    return true;
            return false;
        }
        for (int k = 0; k < 3; ++k)
            if (joins(faces[size_t(face)].edges[k], g, h))
                return true;
        return false;
    };

    std::vector<int32_t> touching;
    std::map<int32_t, bool> parallel;
    for (auto& entry : faceCutData) {
        const int32_t f = entry.first;
        if (faces[size_t(f)].removed)
            continue;
        FaceCutRecord& record = entry.second;
        CollectTouchingFaces(f, touching, parallel);
        const std::vector<int32_t>& points = record.cutVertices;
        // For each cut point, the touching faces it lies on. This is worked out once per point,
        // because the pair loop below asks for it again and again.
        std::vector<std::vector<int32_t>> liesOn(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            const int32_t g = points[i];
            for (int32_t t : touching) {
                if (faces[size_t(t)].removed)
                    continue;
                const auto other = faceCutData.find(t);
                const bool on = other != faceCutData.end() ? Contains(other->second.cutVertices, g)
                                                           : (FaceVertex(t, 0) == g ||
                                                              FaceVertex(t, 1) == g || FaceVertex(t, 2) == g);
                if (on)
                    liesOn[i].push_back(t);
            }
        }
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = i + 1; j < points.size(); ++j) {
                const int32_t g = points[i];
                const int32_t h = points[j];
                if (g == h)
                    continue;
                for (int32_t t : liesOn[i]) {
                    if (!Contains(liesOn[j], t))
                        continue;
                    const bool isParallel = parallel[t];
                    // Faces in one plane share an area, so only pieces of the other outline may
                    // cut f; joining any two common points would draw chords across it. For faces
                    // that cross at an angle the common piece is the cut itself, unless it already
                    // belongs to the outline of f.
                    const bool joined = isParallel ? isOutlineEdge(t, g, h) : !isOutlineEdge(f, g, h);
                    if (joined) {
                        record.cutEdges.push_back(AddEdge(g, h));
                        break;
                    }
                }
            }
        std::sort(record.cutEdges.begin(), record.cutEdges.end());
        record.cutEdges.erase(std::unique(record.cutEdges.begin(), record.cutEdges.end()),
                              record.cutEdges.end());
    }
    // What is left are the isolated cut points.
    for (auto& entry : faceCutData) {
        if (faces[size_t(entry.first)].removed)
            continue;
        FaceCutRecord& record = entry.second;
        for (const std::vector<int32_t>* list : {&record.cutEdges, &record.outlineEdges})
            for (int32_t edge : *list) {
                // A vertex shared by several edges goes with the first of them; the later calls
                // find nothing to remove.
                RemoveFirst(record.cutVertices, edges[size_t(edge)].start);
                RemoveFirst(record.cutVertices, edges[size_t(edge)].end);
            }
    }
    return int32_t(faces.size());
}

// Sorts the cut edges of one face into three groups. Those that repeat an outline piece are
// dropped, those with an end on the outline move to outlineLinks, and the rest stay in cutEdges.
// It needs the edges made by ConnectFaceCutVertices.
void GeometryJobBoolean::SortFaceCutEdges(int32_t f)
{
    if (faces[size_t(f)].removed)
        return;
    const auto it = faceCutData.find(f);
    if (it == faceCutData.end())
        return;
    FaceCutRecord& record = it->second;
    auto onOutline = [&](int32_t v) {
        return std::find(record.outline.begin(), record.outline.end(), v) != record.outline.end();
    };
    // k advances only when an edge stays, since erasing moves the next edge into its place.
    for (size_t k = 0; k < record.cutEdges.size();) {
        const int32_t edge = record.cutEdges[k];
        if (Contains(record.outlineEdges, edge)) {
            record.cutEdges.erase(record.cutEdges.begin() + long(k));
            continue;
        }
        const int32_t s = edges[size_t(edge)].start;
        const int32_t e = edges[size_t(edge)].end;
        if (onOutline(s) || onOutline(e)) {
            // Links go both ways so that a walk can start from either end. With the outline 5, 8,
            // 9, the edge 5-40 becomes the links 5 to 40 and 40 to 5, while 40-41 stays a cut edge
            // although it continues from a linked one.
            record.outlineLinks[s].insert(e);
            record.outlineLinks[e].insert(s);
            record.cutEdges.erase(record.cutEdges.begin() + long(k));
            continue;
        }
        ++k;
    }
}

} // namespace Geometry
} // namespace Mivo
