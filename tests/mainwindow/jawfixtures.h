#pragma once
// Small fixtures of the window tests that need jaws and arches: a jaw mesh imported as the
// upper (0) or lower (1) jaw, and an arch-like point form for fake wire catalogues.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "math/point.h"

#include <QString>

#include <vector>

namespace MainWindowTest {

// A parabola opening towards -y, at height z.
inline std::vector<Mivo::Math::Point> ArchForm(float halfWidth, float depth, float z)
{
    std::vector<Mivo::Math::Point> points;
    for (int i = -10; i <= 10; ++i) {
        const float x = halfWidth * static_cast<float>(i) / 10.0f;
        points.emplace_back(x, 20.0f + depth * (1.0f - (x * x) / (halfWidth * halfWidth)), z);
    }
    return points;
}

inline bool ImportJaw(Mivo::Geometry::Geometry& scene, const QString& file, int jaw)
{
    Mivo::Geometry::Importers::MeshImportSettings options;
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), nullptr,
                                                                            &scene, &options);
    if (!importer)
        return false;
    std::vector<Mivo::Geometry::GeometryObject*> objects = importer->Import();
    if (objects.size() != 1)
        return false;
    objects[0]->SetTypeCode(jaw << 16);
    scene.AppendGeometryObject(objects[0]);
    return true;
}

} // namespace MainWindowTest
