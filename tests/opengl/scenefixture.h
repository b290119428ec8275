#pragma once
// A study whose active scene holds boxes made by the tests.
#include <memory>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/point.h"
#include "studies/study.h"

namespace SceneFixture {

// Adds a closed box from lo to hi, the object and all its vertices of one colour, to the scene.
inline Mivo::Geometry::GeometryObject* AddBox(Mivo::Geometry::Geometry* scene, const Mivo::Math::Point& lo,
                                              const Mivo::Math::Point& hi, int typeCode,
                                              Mivo::Geometry::ColorRGBA colour = {1.0f, 0.0f, 0.0f, 1.0f})
{
    auto* object = new Mivo::Geometry::GeometryObject(scene, false);
    object->SetTypeCode(typeCode);
    object->CreateVertices(8);
    for (int i = 0; i < 8; ++i) {
        Mivo::Geometry::Vertex& v = object->GetVertices()[i];
        v.position = Mivo::Math::Point((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        v.color = colour;
    }
    static const uint32_t faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                          {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    object->CreateFaces(12);
    for (int i = 0; i < 12; ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
    }
    // Without a colour map an object is drawn in its own colour.
    object->GetParameters().color = colour;
    object->UpdateBoundBox();
    scene->AppendGeometryObject(object);
    return object;
}

// A study with one empty scene, made active.
inline std::unique_ptr<Mivo::Studies::Study> MakeStudy()
{
    std::unique_ptr<Mivo::Studies::Study> study(new Mivo::Studies::Study(false));
    study->CreateGeometry();
    study->activeGeometryIndex = 0;
    return study;
}

} // namespace SceneFixture
