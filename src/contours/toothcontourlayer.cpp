// The collar below a crown's open border: a few rings of faces, each 0.2 mm beyond the
// previous one and turned further towards the root, so that the cone meets a border that
// already points along the tooth axis.
#include "contours/toothcontour.h"

#include <algorithm>

#include "brackets/bracket.h"
#include "brackets/bracketsettings.h"
#include "contours/workmeshhelpers.h"
#include "math/doubleplane.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;
using WorkMesh::Unit;

bool ToothContour::GenerateAdditionalLayer(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                           std::vector<int32_t>& sideFaces, const Brackets::Bracket& bracket,
                                           int firstStep, int rings)
{
    std::vector<BorderEdge> chain;
    if (!FindBorderLoop(faces, vertices, chain, false))
        return false;
    {
        Utils::MemoryPool pool(10000000);
        std::vector<Geometry::VertexConnections> table(vertices.size());
        BuildVertexConnections(faces, table, 1, pool);
        for (const BorderEdge& e : chain) {
            for (int32_t v : {e.first, e.second}) {
                const Geometry::VertexConnections& list = table[size_t(v)];
                for (uint32_t k = 0; k + 1 < list.count; k += 2)
                    sideFaces.push_back(list.items[k + 1]);
            }
        }
    }
    // Towards the root, as the cone will close it: an axis set from a contour runs into the
    // jaw, one set on a bracket out of it, so the crown decides. A collar turned towards the
    // crown would fold back through itself where the band to the cone leaves it.
    const Math::Vector axis = bracket.GetSettings().GetAxisLineVector();
    DoublePoint centre;
    for (const BorderEdge& e : chain)
        centre += vertices[size_t(e.first)].position;
    if (!chain.empty())
        centre = centre * (1.0 / double(chain.size()));
    const DoublePoint root = WorkMesh::AwayFromCrown(DoublePoint(axis.x, axis.y, axis.z), centre, faces, vertices);

    std::vector<DoublePoint> directions;
    std::vector<Math::DoublePlane> planes;
    for (int k = 0; k < rings; ++k) {
        const size_t g = size_t(std::max(1, k == 0 ? firstStep : 1));
        if (!BuildBorderFrames(faces, vertices, chain, directions, planes, false))
            return false;
        const double weight = double(k + 1) / 3.0;
        std::vector<uint32_t> ring;
        std::vector<size_t> groupStart;
        for (size_t start = 0; start < chain.size(); start += g) {
            const size_t end = std::min(chain.size(), start + g);
            DoublePoint q = vertices[size_t(chain[start].first)].position;
            for (size_t i = start; i < end; ++i)
                q += vertices[size_t(chain[i].second)].position;
            q = q * (1.0 / double(end - start + 1));
            WorkVertex v;
            v.position = q + Unit(root * weight - directions[start]) * 0.2;
            vertices.push_back(v);
            ring.push_back(uint32_t(vertices.size() - 1));
            groupStart.push_back(start);
        }
        const size_t groups = ring.size();
        for (size_t j = 0; j < groups; ++j) {
            const size_t start = groupStart[j];
            const size_t end = j + 1 < groups ? groupStart[j + 1] : chain.size();
            for (size_t i = start; i < end; ++i) {
                AddWorkFace(faces, vertices, uint32_t(chain[i].second), ring[j], uint32_t(chain[i].first),
                            true);
                sideFaces.push_back(int32_t(faces.size() - 1));
            }
            const uint32_t x = uint32_t(chain[end - 1].second);
            AddWorkFace(faces, vertices, ring[(j + 1) % groups], ring[j], x, true);
            sideFaces.push_back(int32_t(faces.size() - 1));
        }
        std::vector<BorderEdge> next(groups);
        for (size_t j = 0; j < groups; ++j) {
            next[j].first = int32_t(ring[j]);
            next[j].second = int32_t(ring[(j + 1) % groups]);
        }
        chain.swap(next);
    }
    return true;
}

} // namespace Contours
} // namespace Mivo
