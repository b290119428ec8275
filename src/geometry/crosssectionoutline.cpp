/*
 * Cuts the faces of the visible objects with the world plane x = 0 and draws the cuts as coloured
 * lines. OGLRender has CollectSegments walk the whole scene anew for each drawing, so the outline
 * follows the models without any cache to refresh.
 */
#include "geometry/crosssectionoutline.h"

#include <GL/gl.h>

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/sceneowner.h"
#include "geometry/scenepicking.h"
#include "math/plane.h"

namespace Mivo {
namespace Geometry {

namespace {

const double kSideTolerance = 2.220446049250313e-16;

} // namespace

void CrossSectionOutline::CollectSegments(std::vector<Segment>& segments) const
{
    // Cleared before the early returns, so that without a study or scene the caller gets an empty
    // list, not its old content.
    segments.clear();
    Math::Plane plane;
    plane.SetPlaneFromPointAndNormal(Math::Point(0.0f, 0.0f, 0.0f), Math::Vector(1.0f, 0.0f, 0.0f));
    if (!study)
        return;
    const Geometry* scene = study->GetOwnerActiveScene();
    if (!scene)
        return;
    ColorRGBA color{1.0f, 1.0f, 1.0f, 1.0f};
    for (const GeometryObject* object : scene->GetGeometryObjects()) {
        if (!object || !object->IsVisible())
            continue;
        color = object->GetParameters().color;
        // A group's visibility and colour override the object's own. An object whose group id
        // finds no group keeps its own colour and is still cut.
        if (object->IsInGroup()) {
            if (const GeometryGroup* group = scene->FindGeometryGroup(object->GetGroupId())) {
                if (!group->IsVisible())
                    continue;
                color = group->GetColor();
            }
        }
        const Math::Matrix m = scene->Picking().GetGeometryObjectMatrix(object->GetType());
        const Vertex* vertices = object->GetVertices();
        const uint32_t count = object->GetVertexCount();
        for (uint32_t j = 0; j < object->GetFaceCount(); ++j) {
            const Face& f = object->GetFaces()[j];
            // A face naming a vertex past the end is skipped before the array is read.
            if (f.a >= count || f.b >= count || f.c >= count)
                continue;
            const Math::Point p[3] = {vertices[f.a].position.Transform(m),
                                      vertices[f.b].position.Transform(m),
                                      vertices[f.c].position.Transform(m)};
            const bool side[3] = {plane.IsPointAbovePlane(p[0], kSideTolerance),
                                  plane.IsPointAbovePlane(p[1], kSideTolerance),
                                  plane.IsPointAbovePlane(p[2], kSideTolerance)};
            // A face wholly on one side has no crossing. Past this test exactly one corner differs
            // from the other two, and the two edges leaving it are the ones the plane cuts.
            if (side[0] == side[1] && side[1] == side[2])
                continue;
            // The corner on its own side, first a, then b, then c.
            int lone = 2;
            if (side[0] != side[1] && side[0] != side[2])
                lone = 0;
            else if (side[1] != side[0] && side[1] != side[2])
                lone = 1;
            const Math::Point& q = p[lone];
            // With sides true, false, true the lone corner is 1, and its edges to corners 2 and 0
            // give the two ends.
            segments.push_back(Segment{plane.IntersectPlaneWithLine(q, p[(lone + 1) % 3]),
                                       plane.IntersectPlaneWithLine(q, p[(lone + 2) % 3]), color});
        }
    }
}

void CrossSectionOutline::OGLRender()
{
    std::vector<Segment> segments;
    CollectSegments(segments);
    if (segments.empty())
        return;
    glBegin(GL_LINES);
    for (const Segment& s : segments) {
        // Only the three colour parts are passed on; glColor3f sets alpha to 1.
        glColor3f(s.color.red, s.color.green, s.color.blue);
        glVertex3f(s.from.x, s.from.y, s.from.z);
        glVertex3f(s.to.x, s.to.y, s.to.z);
    }
    glEnd();
}

} // namespace Geometry
} // namespace Mivo
