#include "geometry/importers/windingconsistency.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/face.h"
#include "geometry/texturecoordinate.h"
#include "geometry/vertex.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

namespace {

struct EdgeUse
{
    uint32_t low;
    uint32_t high;
    uint32_t face;
    // True when the face runs the edge from low to high.
    bool forward;
};

uint32_t Corner(const Face& f, int k)
{
    return k == 0 ? f.a : (k == 1 ? f.b : f.c);
}

// The edges of exactly two faces, as pairs of (face, forward) uses, found by sorting every
// face side by its end points.
struct EdgePairs
{
    // neighbours[3 * f + k]: the face across side k of f, or ~0u; sameWay[3 * f + k]: the
    // two faces run that side in the same direction.
    std::vector<uint32_t> neighbours;
    std::vector<uint8_t> sameWay;
};

EdgePairs FindPairs(const Face* faces, uint32_t faceCount)
{
    std::vector<EdgeUse> uses;
    uses.reserve(size_t(faceCount) * 3);
    for (uint32_t f = 0; f < faceCount; ++f) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t u = Corner(faces[f], k);
            const uint32_t v = Corner(faces[f], (k + 1) % 3);
            if (u == v)
                continue;
            uses.push_back({std::min(u, v), std::max(u, v), f * 3 + uint32_t(k), u < v});
        }
    }
    std::sort(uses.begin(), uses.end(), [](const EdgeUse& x, const EdgeUse& y) {
        return x.low != y.low ? x.low < y.low : (x.high != y.high ? x.high < y.high : x.face < y.face);
    });
    EdgePairs pairs;
    pairs.neighbours.assign(size_t(faceCount) * 3, ~0u);
    pairs.sameWay.assign(size_t(faceCount) * 3, 0);
    for (size_t i = 0; i < uses.size();) {
        size_t j = i + 1;
        while (j < uses.size() && uses[j].low == uses[i].low && uses[j].high == uses[i].high)
            ++j;
        if (j - i == 2 && uses[i].face / 3 != uses[i + 1].face / 3) {
            const EdgeUse& x = uses[i];
            const EdgeUse& y = uses[i + 1];
            pairs.neighbours[x.face] = y.face / 3;
            pairs.neighbours[y.face] = x.face / 3;
            const uint8_t same = x.forward == y.forward ? 1 : 0;
            pairs.sameWay[x.face] = same;
            pairs.sameWay[y.face] = same;
        }
        i = j;
    }
    return pairs;
}

uint32_t CountConflicts(const EdgePairs& pairs)
{
    uint32_t sides = 0;
    for (uint8_t s : pairs.sameWay)
        sides += s;
    return sides / 2;
}

// Six times the signed volume of the piece with the faces of flip set turned round, about
// the piece's first corner (a closed piece's volume does not depend on the point, and a
// near point keeps the sums small). False when a corner names no vertex, a position is not
// finite or the volume is too small beside the piece's size to tell its sign.
bool PieceVolume(const Face* faces, const std::vector<uint32_t>& piece, const std::vector<uint8_t>& flip,
                 const Vertex* vertices, uint32_t vertexCount, double& volume)
{
    volume = 0.0;
    if (piece.empty())
        return false;
    const auto at = [&](uint32_t v, double(&p)[3]) {
        if (v >= vertexCount)
            return false;
        const Math::Point& q = vertices[v].position;
        p[0] = double(q.x);
        p[1] = double(q.y);
        p[2] = double(q.z);
        return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
    };
    double origin[3];
    if (!at(faces[piece.front()].a, origin))
        return false;
    double low[3] = {origin[0], origin[1], origin[2]}, high[3] = {origin[0], origin[1], origin[2]};
    for (uint32_t f : piece) {
        double p[3][3];
        for (int k = 0; k < 3; ++k) {
            if (!at(Corner(faces[f], k), p[k]))
                return false;
            for (int i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], p[k][i]);
                high[i] = std::max(high[i], p[k][i]);
                p[k][i] -= origin[i];
            }
        }
        const double six = p[0][0] * (p[1][1] * p[2][2] - p[1][2] * p[2][1]) -
                           p[0][1] * (p[1][0] * p[2][2] - p[1][2] * p[2][0]) +
                           p[0][2] * (p[1][0] * p[2][1] - p[1][1] * p[2][0]);
        volume += flip[f] ? -six : six;
    }
    const double extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    return std::fabs(volume) > 1e-9 * extent * extent * extent;
}

} // namespace

WindingReport MakeWindingConsistent(Face* faces, uint32_t faceCount, TextureCoordinate* textures)
{
    return MakeWindingConsistent(faces, faceCount, textures, nullptr, 0, 0);
}

WindingReport MakeWindingConsistent(Face* faces, uint32_t faceCount, TextureCoordinate* textures,
                                    const Vertex* vertices, uint32_t vertexCount, int outwardSign)
{
    WindingReport report;
    if (!faces || faceCount == 0)
        return report;
    const EdgePairs pairs = FindPairs(faces, faceCount);
    report.conflictingEdgesBefore = CountConflicts(pairs);
    if (report.conflictingEdgesBefore == 0)
        return report;

    // Breadth-first over each piece: a face is to be flipped when its neighbour's decision
    // and the direction they share say so.
    constexpr uint8_t kUnset = 2;
    std::vector<uint8_t> flip(faceCount, kUnset);
    std::vector<uint32_t> queue;
    std::vector<uint32_t> piece;
    for (uint32_t seed = 0; seed < faceCount; ++seed) {
        if (flip[seed] != kUnset)
            continue;
        piece.clear();
        queue.assign(1, seed);
        flip[seed] = 0;
        bool contradicted = false;
        bool closed = true;
        bool conflicting = false;
        for (size_t q = 0; q < queue.size(); ++q) {
            const uint32_t f = queue[q];
            piece.push_back(f);
            for (int k = 0; k < 3; ++k) {
                const uint32_t g = pairs.neighbours[3 * size_t(f) + k];
                if (g == ~0u) {
                    closed = false;
                    continue;
                }
                if (pairs.sameWay[3 * size_t(f) + k])
                    conflicting = true;
                const uint8_t wanted = uint8_t(flip[f] ^ pairs.sameWay[3 * size_t(f) + k]);
                if (flip[g] == kUnset) {
                    flip[g] = wanted;
                    queue.push_back(g);
                } else if (flip[g] != wanted) {
                    contradicted = true;
                }
            }
        }
        if (contradicted)
            ++report.nonOrientablePieces;
        size_t flipped = 0;
        for (uint32_t f : piece)
            flipped += flip[f];
        const bool majorityFlipped = flipped * 2 > piece.size();
        bool turn = majorityFlipped;
        // A closed piece has an inside: it faces outwards when its volume has the outward
        // sign, whatever most of its faces did.
        double volume = 0.0;
        if (conflicting && closed && !contradicted && vertices && outwardSign != 0 &&
            PieceVolume(faces, piece, flip, vertices, vertexCount, volume)) {
            turn = (volume > 0.0) != (outwardSign > 0);
            if (turn != majorityFlipped)
                ++report.turnedOutwardPieces;
        }
        if (turn) {
            for (uint32_t f : piece)
                flip[f] ^= 1;
        }
    }
    for (uint32_t f = 0; f < faceCount; ++f) {
        if (!flip[f])
            continue;
        std::swap(faces[f].b, faces[f].c);
        faces[f].normal = Math::Vector(-faces[f].normal.x, -faces[f].normal.y, -faces[f].normal.z);
        if (textures) {
            std::swap(textures[f].uv[1][0], textures[f].uv[2][0]);
            std::swap(textures[f].uv[1][1], textures[f].uv[2][1]);
        }
        ++report.flippedFaces;
    }
    report.conflictingEdgesAfter = CountConflicts(FindPairs(faces, faceCount));
    return report;
}

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
