#pragma once
// Teeth made as boxes and measured the way the user does it: each tooth's width measurement
// is made by the scene from two points picked by rays on the tooth's contact faces (mesial
// +x, distal -x in the tooth's own coordinates). The teeth stand in a row along x, each
// tipped about x and moved, so that their contact faces still face along x.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/vertex.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>

namespace ContactPicks {

// A box of the given sizes centred at the tooth's origin.
inline bool MakeToothBox(Mivo::Geometry::GeometryObject* object, float sx, float sy, float sz)
{
    if (!object->CreateVertices(8) || !object->CreateFaces(12))
        return false;
    Mivo::Geometry::Vertex* v = object->GetVertices();
    for (int i = 0; i < 8; ++i)
        v[i].position = Mivo::Math::Point((i & 1) ? sx * 0.5f : -sx * 0.5f, (i & 2) ? sy * 0.5f : -sy * 0.5f,
                                          (i & 4) ? sz * 0.5f : -sz * 0.5f);
    static const uint32_t faces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                          {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    Mivo::Geometry::Face* f = object->GetFaces();
    for (int i = 0; i < 12; ++i) {
        f[i].a = faces[i][0];
        f[i].b = faces[i][1];
        f[i].c = faces[i][2];
    }
    object->UpdateBoundBox();
    return true;
}

// A view looking along x at the faces whose normal is +x (mesial) or -x (distal): view x
// is world y, view y world z, and the depth grows away from those faces.
inline Mivo::Math::Matrix ContactView(bool mesial)
{
    double m[16] = {0};
    m[4 * 1 + 0] = 1.0;                 // view x = world y
    m[4 * 2 + 1] = 1.0;                 // view y = world z
    m[4 * 0 + 2] = mesial ? -1.0 : 1.0; // depth = -x or +x
    m[15] = 1.0;
    return Mivo::Math::Matrix(m);
}

// Picks the point of the tooth's contact face under world (y, z) through the scene and
// hands it to the scene's tooth-measurement tool for that tooth. False when the ray misses
// the tooth or the scene does not take the point.
inline bool PickContact(Mivo::Geometry::Geometry& scene, int toothIndex, bool mesial, float y, float z,
                        Mivo::Math::GeometryObjectPoint* picked = nullptr)
{
    const int code = Mivo::Geometry::Geometry::GetToothTypeCode(toothIndex);
    Mivo::Math::GeometryObjectPoint hit;
    if (!scene.Picking().PickGeometryObjectPoint(y, z, ContactView(mesial), &hit, code, code))
        return false;
    if (picked)
        *picked = hit;
    scene.GetParameters().toolMode = 15;
    scene.GetParameters().currentToothMeasurement = toothIndex;
    return scene.Picking().AddGeometryObjectPoint(hit);
}

} // namespace ContactPicks
