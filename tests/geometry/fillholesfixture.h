#pragma once
// A hole-filling job holding a hand-made mesh and one boundary loop of it, for the tests of
// the job's steps; and the job's log collected while a step runs.
#include "geometry/geometryjob/geometryjobfillholes.h"
#include "mesh/vertexconnections.h"
#include "utils/log.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace FillHolesTest {

using Mivo::Geometry::ClosedShape;
using Mivo::Geometry::GeometryJobFillHoles;
using Mivo::Geometry::ShapeEdge;
using Mivo::Geometry::VertexConnections;
using Mivo::Geometry::WorkFace;
using Mivo::Geometry::WorkVertex;
using Mivo::Math::Point;
using Mivo::Math::Vector;

// The pick plane passes through the origin with the given normal; the middle direction is
// given too.
struct HandMadeMesh
{
    GeometryJobFillHoles job{nullptr};
    ClosedShape loop;
    uint32_t firstNewVertex = 0;
    uint32_t firstNewFace = 0;

    explicit HandMadeMesh(const Vector& pickNormal = Vector(0.0f, 0.0f, 1.0f),
                          const Vector& middle = Vector(1.0f, 0.0f, 0.0f))
    {
        job.pickPlane.SetPlaneFromPointAndNormal(Point(0.0f, 0.0f, 0.0f), pickNormal);
        job.middleDirection = middle;
    }

    uint32_t AddVertex(const Point& p)
    {
        WorkVertex v;
        v.vertex.position = p;
        job.vertices.push_back(v);
        return uint32_t(job.vertices.size() - 1);
    }

    // The normal is computed here (optionally turned over), so that the fixture does not
    // lean on the code under test.
    uint32_t AddFace(uint32_t a, uint32_t b, uint32_t c, int kind = 10, bool removed = false, bool flip = false)
    {
        const Point& pa = job.vertices[a].vertex.position;
        Vector n = Vector(job.vertices[b].vertex.position - pa).CrossProduct(job.vertices[c].vertex.position - pa);
        n.Normalize();
        WorkFace f;
        f.face.a = a;
        f.face.b = b;
        f.face.c = c;
        f.face.normal = flip ? -n : n;
        f.kind = kind;
        f.removed = removed ? 1 : 0;
        job.faces.push_back(f);
        return uint32_t(job.faces.size() - 1);
    }

    void AddLoopEdge(uint32_t s, uint32_t t, uint32_t face, bool auxiliary = false)
    {
        ShapeEdge e;
        e.start = s;
        e.end = t;
        e.face = face;
        e.auxiliary = auxiliary;
        loop.push_back(e);
    }

    // What exists from here on was made by the code under test.
    void Seal()
    {
        firstNewVertex = uint32_t(job.vertices.size());
        firstNewFace = uint32_t(job.faces.size());
    }

    std::vector<uint32_t> NewFacesWith(uint32_t v) const
    {
        std::vector<uint32_t> found;
        for (uint32_t f = firstNewFace; f < job.faces.size(); ++f) {
            const auto& face = job.faces[f].face;
            if (face.a == v || face.b == v || face.c == v)
                found.push_back(f);
        }
        return found;
    }

    // Connection lists of every face so far, built here in the job's pair order.
    std::vector<VertexConnections> Connections() const
    {
        std::vector<VertexConnections> lists(job.vertices.size());
        for (uint32_t f = 0; f < job.faces.size(); ++f) {
            const auto& face = job.faces[f].face;
            const int32_t fi = int32_t(f);
            lists[face.a].AddConnection(int32_t(face.b), fi);
            lists[face.b].AddConnection(int32_t(face.c), fi);
            lists[face.c].AddConnection(int32_t(face.a), fi);
            lists[face.b].AddConnection(int32_t(face.a), fi);
            lists[face.c].AddConnection(int32_t(face.b), fi);
            lists[face.a].AddConnection(int32_t(face.c), fi);
        }
        return lists;
    }
};

inline std::vector<std::string> CollectLog(const std::function<void()>& work)
{
    std::vector<std::string> texts;
    const auto previous = Mivo::Utils::SetLogHandler([&texts](const std::string& text) { texts.push_back(text); });
    work();
    Mivo::Utils::SetLogHandler(previous);
    return texts;
}

inline bool Contains(const std::vector<std::string>& texts, const std::string& part)
{
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos)
            return true;
    return false;
}

// A flat hole bounded by a polygon in z = 0, given clockwise seen from +z (the hole to the
// right of each edge); each loop edge gets one face outside the hole, normal +z.
inline void MakePolygonHole(HandMadeMesh& rim, const std::vector<Point>& polygon)
{
    std::vector<uint32_t> ids;
    for (const Point& p : polygon)
        ids.push_back(rim.AddVertex(p));
    for (size_t i = 0; i < ids.size(); ++i) {
        const Point& s = polygon[i];
        const Point& t = polygon[(i + 1) % polygon.size()];
        Vector along(t - s);
        along.Normalize();
        const Point outside = (s + t) * 0.5f + Vector(-along.y, along.x, 0.0f) * 0.5f;
        const uint32_t o = rim.AddVertex(outside);
        rim.AddLoopEdge(ids[i], ids[(i + 1) % ids.size()], rim.AddFace(ids[i], ids[(i + 1) % ids.size()], o));
    }
    rim.Seal();
}

} // namespace FillHolesTest
