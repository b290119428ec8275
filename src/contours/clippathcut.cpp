// The real cut along one contour edge: the crossed faces replaced by triangles on either
// side of the clip plane, the cut line kept as the path's edge chain and spliced into the
// neighbouring paths' chains where they share a mesh edge.
#include "contours/clippath.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "utils/log.h"

namespace Mivo {
namespace Contours {

namespace {

constexpr double kCutAbove = 2.220446049250313e-16;

int FindEdge(const std::vector<BorderEdge>& chain, int32_t x, int32_t y)
{
    for (size_t i = 0; i < chain.size(); ++i)
        if ((chain[i].first == x && chain[i].second == y) || (chain[i].first == y && chain[i].second == x))
            return int(i);
    return -1;
}

bool IsContinuous(const std::vector<BorderEdge>& chain)
{
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        if (chain[i].second != chain[i + 1].first)
            return false;
    return true;
}

void SetMarks(const std::vector<ClipSegment>& segments, const std::vector<WorkFace>& faces,
              std::vector<WorkVertex>& vertices, const Math::DoublePlane& plane)
{
    for (const ClipSegment& s : segments) {
        const WorkFace& f = faces[size_t(s.m_nFace)];
        for (uint32_t v : {f.a, f.b, f.c})
            vertices[v].mark = Math::IsDoublePointAbovePlane(plane, vertices[v].position, kCutAbove) ? 1 : 0;
    }
}

bool Crosses(const WorkFace& f, const std::vector<WorkVertex>& vertices)
{
    const int a = vertices[f.a].mark;
    return a != vertices[f.b].mark || a != vertices[f.c].mark;
}

void AppendFace(std::vector<WorkFace>& faces, std::vector<int32_t>& region, uint32_t a, uint32_t b,
                uint32_t c, uint8_t excluded)
{
    WorkFace f;
    f.a = a;
    f.b = b;
    f.c = c;
    f.flags = 1;
    f.excluded = excluded;
    faces.push_back(f);
    region.push_back(int32_t(faces.size() - 1));
}

uint64_t EdgeKey(uint32_t x, uint32_t y)
{
    return x < y ? (uint64_t(x) << 32) | y : (uint64_t(y) << 32) | x;
}

} // namespace

bool ClipPath::CheckingContinuousContour(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                         std::vector<int32_t>&, std::vector<ClipPath>& paths)
{
    m_vCutVertices.clear();
    m_vEdgeChain.clear();
    SetMarks(m_vSegments, faces, vertices, m_plClip);
    const std::vector<BorderEdge>& previousChain = paths[size_t(m_nPrev)].m_vEdgeChain;
    const std::vector<BorderEdge>& nextChain = paths[size_t(m_nNext)].m_vEdgeChain;
    bool previousJoined = m_nPrevJoinVertex != -1;
    bool nextJoined = m_nNextJoinVertex != -1;
    for (const ClipSegment& s : m_vSegments) {
        const WorkFace& f = faces[size_t(s.m_nFace)];
        if (!s.m_bKept || f.removed || !Crosses(f, vertices))
            continue;
        const uint32_t corners[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k) {
            const int32_t x = int32_t(corners[k]), y = int32_t(corners[(k + 1) % 3]);
            if (vertices[size_t(x)].mark == vertices[size_t(y)].mark)
                continue;
            GetCutVertex(x, y, vertices);
            if (!previousJoined && FindEdge(previousChain, x, y) >= 0)
                previousJoined = true;
            if (!nextJoined && FindEdge(nextChain, x, y) >= 0)
                nextJoined = true;
        }
    }
    if ((previousChain.empty() || previousJoined) && (nextChain.empty() || nextJoined))
        return true;

    Utils::Log("prev %d", int(previousChain.size()));
    for (size_t i = 0; i < nextChain.size(); ++i)
        Utils::Log("%d next %d %d", int(i), nextChain[i].first, nextChain[i].second);
    int count = 0;
    for (const ClipSegment& s : m_vSegments) {
        const WorkFace& f = faces[size_t(s.m_nFace)];
        Utils::Log("current %d (%d %d) %d (%d %d) %d (%d %d) [%d/%d flag %d clip %d]", int(f.a),
                   vertices[f.a].mark, int(vertices[f.a].used), int(f.b), vertices[f.b].mark,
                   int(vertices[f.b].used), int(f.c), vertices[f.c].mark, int(vertices[f.c].used), s.m_nFace,
                   int(faces.size()), int(f.removed), int(s.m_bKept));
        count += s.m_bKept ? 1 : 0;
    }
    Utils::Log("next %d, count %d", m_nNext, count);
    Utils::Log("prev %d %d, current %d %d, next %d %d", paths[size_t(m_nPrev)].m_nPrevJoinVertex,
               paths[size_t(m_nPrev)].m_nNextJoinVertex, m_nPrevJoinVertex, m_nNextJoinVertex,
               paths[size_t(m_nNext)].m_nPrevJoinVertex, paths[size_t(m_nNext)].m_nNextJoinVertex);
    return false;
}

void ClipPath::CutFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                        std::vector<int32_t>& region, std::vector<ClipPath>& paths)
{
    if (m_vSegments.empty())
        return;
    m_vCutVertices.clear();
    m_vEdgeChain.clear();
    const size_t first = vertices.size();
    SetMarks(m_vSegments, faces, vertices, m_plClip);
    ClipPath& previous = paths[size_t(m_nPrev)];
    ClipPath& next = paths[size_t(m_nNext)];
    bool joinedPrevious = false, joinedNext = false;
    for (const ClipSegment& s : m_vSegments) {
        if (!s.m_bKept || faces[size_t(s.m_nFace)].removed || !Crosses(faces[size_t(s.m_nFace)], vertices))
            continue;
        const WorkFace f = faces[size_t(s.m_nFace)];
        std::vector<uint32_t> upper, lower;
        const uint32_t corners[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k) {
            const uint32_t x = corners[k], y = corners[(k + 1) % 3];
            (vertices[x].mark == 1 ? upper : lower).push_back(x);
            if (vertices[x].mark == vertices[y].mark)
                continue;
            const int32_t w = GetCutVertex(int32_t(x), int32_t(y), vertices);
            upper.push_back(uint32_t(w));
            lower.push_back(uint32_t(w));
            if (m_nPrevJoinVertex == -1 &&
                previous.SplitNeighbourEdge(paths, this, 0, 0, int32_t(x), int32_t(y), w, vertices)) {
                m_nPrevJoinVertex = w;
                previous.m_nNextJoinVertex = w;
                joinedPrevious = true;
            }
            if (m_nNextJoinVertex == -1 &&
                next.SplitNeighbourEdge(paths, this, 1, 0, int32_t(x), int32_t(y), w, vertices)) {
                m_nNextJoinVertex = w;
                next.m_nPrevJoinVertex = w;
                joinedNext = true;
            }
        }
        for (const std::vector<uint32_t>* list : {&upper, &lower}) {
            const std::vector<uint32_t>& u = *list;
            AppendFace(faces, region, u[0], u[1], u[2], f.excluded);
            if (u.size() == 4)
                AppendFace(faces, region, u[2], u[3], u[0], f.excluded);
        }
        faces[size_t(s.m_nFace)].removed = 1;
        // The cut edge runs from the entry to the exit of the face's part above the plane.
        size_t positions[2] = {0, 0};
        int found = 0;
        for (size_t i = 0; i < upper.size() && found < 2; ++i)
            if (upper[i] >= first)
                positions[found++] = i;
        BorderEdge edge;
        edge.first = int32_t(upper[positions[0]]);
        edge.second = int32_t(upper[positions[1]]);
        if (positions[1] == positions[0] + 1)
            std::swap(edge.first, edge.second);
        m_vEdgeChain.push_back(edge);
    }
    OrderEdgeChain();
    if (joinedPrevious)
        previous.OrderEdgeChain();
    if (joinedNext)
        next.OrderEdgeChain();

    std::unordered_map<uint64_t, int32_t> split;
    split.reserve(m_vCutVertices.size() * 2);
    for (const BorderEdge& e : m_vCutVertices)
        split.emplace(EdgeKey(uint32_t(e.first), uint32_t(e.second)), e.label);

    // A cut edge of any path that this cut crossed (on a steep wall the plane can cross an
    // earlier path's line away from the join) is split at the new vertex in that path's
    // chain too: the faces on both sides are split below, and a chain naming an edge that
    // no longer exists leaves a gap through which crown and jaw stay joined.
    for (ClipPath& other : paths) {
        for (size_t i = 0; i < other.m_vEdgeChain.size(); ++i) {
            const BorderEdge e = other.m_vEdgeChain[i];
            const auto found = split.find(EdgeKey(uint32_t(e.first), uint32_t(e.second)));
            if (found == split.end())
                continue;
            BorderEdge before = e;
            before.second = found->second;
            before.label = 0;
            other.m_vEdgeChain[i].first = found->second;
            other.m_vEdgeChain.insert(other.m_vEdgeChain.begin() + std::ptrdiff_t(i), before);
            ++i;
        }
    }

    // Faces beside the cut whose edge gained a cut vertex: two triangles meeting there. The
    // whole region is examined, with the faces this makes: a face across a cut edge can lie
    // outside the candidates, and a face can border the cut on two edges. A face left whole
    // would keep a hanging vertex, and the cut of the next edge would run into a break there.
    // With the region's index only the faces at a corner of a split edge are looked at
    // (the others have no split edge), in the region's order, and then those this makes.
    const auto splitBeside = [&](size_t r) {
        const int32_t face = region[r];
        if (faces[size_t(face)].removed)
            return;
        const WorkFace f = faces[size_t(face)];
        const uint32_t corners[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k) {
            const uint32_t x = corners[k], y = corners[(k + 1) % 3], z = corners[(k + 2) % 3];
            const auto found = split.find(EdgeKey(x, y));
            if (found == split.end())
                continue;
            const uint32_t w = uint32_t(found->second);
            faces[size_t(face)].removed = 1;
            AppendFace(faces, region, w, y, z, f.excluded);
            AppendFace(faces, region, w, z, x, f.excluded);
            break;
        }
    };
    size_t r = 0;
    if (m_pRegionIndex) {
        std::vector<uint32_t> ends;
        ends.reserve(m_vCutVertices.size());
        for (const BorderEdge& e : m_vCutVertices)
            ends.push_back(uint32_t(e.first));
        std::vector<int32_t> beside;
        m_pRegionIndex->AtCorners(ends, faces, vertices, region, beside);
        r = region.size();
        for (int32_t position : beside)
            splitBeside(size_t(position));
    }
    for (; r < region.size(); ++r)
        splitBeside(r);
}

bool ClipPath::SplitNeighbourEdge(std::vector<ClipPath>& paths, const ClipPath* caller, int direction,
                                  int depth, int32_t x, int32_t y, int32_t w,
                                  std::vector<WorkVertex>& vertices)
{
    if (this != caller && depth < 5) {
        ClipPath& further = paths[size_t(direction == 0 ? m_nPrev : m_nNext)];
        further.SplitNeighbourEdge(paths, caller, direction, depth + 1, x, y, w, vertices);
    }
    const int i = FindEdge(m_vEdgeChain, x, y);
    if (i < 0)
        return false;
    BorderEdge before = m_vEdgeChain[size_t(i)];
    before.second = w;
    before.label = 0;
    m_vEdgeChain[size_t(i)].first = w;
    m_vEdgeChain.insert(m_vEdgeChain.begin() + i, before);
    return IsContinuous(m_vEdgeChain);
}

void ClipPath::OrderEdgeChain()
{
    for (BorderEdge& e : m_vEdgeChain)
        e.label = 0;
    int start = -1;
    for (size_t i = 0; i < m_vEdgeChain.size() && start < 0; ++i)
        if (m_nPrevJoinVertex == -1 || m_vEdgeChain[i].first == m_nPrevJoinVertex)
            start = int(i);
    if (start < 0)
        return;
    m_vEdgeChain[size_t(start)].label = 1;
    std::deque<BorderEdge> chain{m_vEdgeChain[size_t(start)]};
    bool added = true;
    while (added) {
        added = false;
        for (BorderEdge& e : m_vEdgeChain) {
            if (e.label != 0)
                continue;
            if (m_nPrevJoinVertex == -1 && e.second == chain.front().first) {
                e.label = 1;
                chain.push_front(e);
            } else if (e.first == chain.back().second && e.first != m_nNextJoinVertex) {
                e.label = 1;
                chain.push_back(e);
            } else {
                continue;
            }
            added = true;
            break;
        }
    }
    m_vEdgeChain.assign(chain.begin(), chain.end());
}

} // namespace Contours
} // namespace Mivo
