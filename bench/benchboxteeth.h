/*
 * Builds box-shaped teeth as scene objects and converts clock spans to milliseconds. AddSetup
 * works out a type code and a place for each tooth and passes them to AddTooth. That gathers
 * points and triangle indices in local vectors, copies them into the object, then sets its bounds,
 * axes and centres before appending it to the scene. The scene must outlive the call, since each
 * object is constructed with its address.
 */
#pragma once
// The box teeth the drag benchmarks move, with their timing helper.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/point.h"
#include "math/vector.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace BenchBoxTeeth {

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;
using Mivo::Math::Vector;

// A closed box cut into n x n squares per side (12 n^2 faces), at (x, y).
inline GeometryObject* AddTooth(Geometry& scene, int code, float x, float y, int n)
{
    auto* tooth = new GeometryObject(&scene, false);
    tooth->SetTypeCode(code);
    std::vector<Point> points;
    std::vector<uint32_t> faces;
    for (int side = 0; side < 6; ++side) {
        // Sides 0 and 1 face along x, 2 and 3 along y, 4 and 5 along z; the odd one of each pair
        // lies at +4.
        const int axis = side / 2;
        const float fixed = (side % 2) ? 4.0f : -4.0f;
        // Each side has its own (n + 1) x (n + 1) points, so box edges are not shared: n = 20
        // gives 441 a side, 2646 in all.
        const uint32_t base = static_cast<uint32_t>(points.size());
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                float c[3];
                c[axis] = fixed;
                // Runs from -4 at i = 0 to +4 at i = n, so n must be at least 1.
                c[(axis + 1) % 3] = -4.0f + 8.0f * i / n;
                c[(axis + 2) % 3] = -4.0f + 8.0f * j / n;
                points.emplace_back(c[0] + x, c[1] + y, c[2]);
            }
        }
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                // Row i, column j of this side; b is the same column one row on. With n = 20, i =
                // 1 and j = 2 they are base + 23 and base + 44.
                const uint32_t a = base + uint32_t(i * (n + 1) + j);
                const uint32_t b = a + uint32_t(n + 1);
                faces.insert(faces.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        }
    }
    tooth->CreateVertices(static_cast<uint32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        tooth->GetVertices()[i].position = points[i];
    tooth->CreateFaces(static_cast<uint32_t>(faces.size() / 3));
    for (size_t f = 0; f < faces.size() / 3; ++f) {
        tooth->GetFaces()[f].a = faces[3 * f];
        tooth->GetFaces()[f].b = faces[3 * f + 1];
        tooth->GetFaces()[f].c = faces[3 * f + 2];
    }
    tooth->UpdateBoundBox();
    tooth->sagittalAxis = Vector(20, 0, 0);
    tooth->coronalAxis = Vector(0, 20, 0);
    tooth->axialAxis = Vector(0, 0, 20);
    tooth->GetParameters().centerPoints[0] = Point(x, y, 0.0f);
    tooth->GetParameters().centerPoints[1] = Point(x, y, 0.0f);
    scene.AppendGeometryObject(tooth);
    return tooth;
}

// Keeps fractions of a millisecond, which an integer duration would cut off.
inline double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The 28 box teeth of both jaws (about 5,000 faces each) in their arch places;
// the first one made (11) is returned and count receives how many were made.
inline GeometryObject* AddSetup(Geometry& scene, int* count)
{
    GeometryObject* first = nullptr;
    int k = 0;
    for (int jaw = 0; jaw < 2; ++jaw) {
        for (int quadrant = 0; quadrant < 2; ++quadrant) {
            for (int t = 1; t <= 7; ++t) {
                // Runs from 11 (first jaw, first quadrant) to 47 (second jaw, second quadrant).
                const int fdi = (jaw * 2 + quadrant + 1) * 10 + t;
                // The tooth number sits above the low byte and the jaw in bit 16: 11 gives 0xB00,
                // 47 gives 0x12F00.
                const int code = (fdi << 8) | (jaw ? 0x10000 : 0);
                // Boxes are 8 wide and 8.5 apart, leaving a gap of 0.5 between neighbours.
                GeometryObject* tooth =
                    AddTooth(scene, code, (quadrant ? -1.0f : 1.0f) * 8.5f * t, jaw ? -9.0f : 9.0f, 20);
                if (k++ == 0)
                    first = tooth;
            }
        }
    }
    *count = k;
    return first;
}

} // namespace BenchBoxTeeth
