#pragma once
// Meshes for the contour tests: a grid with a crease, an icosphere and the generated jaws,
// each put into a scene as one object.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "support/binarystl.h"
// Where make-sample-jaws lives; programs outside the tests name it themselves.
#ifndef CONTOUR_FIXTURES_SCRIPT
#include "support/testutil.h"
#define CONTOUR_FIXTURES_SCRIPT TestUtil::DataPath("../../scripts/make-sample-jaws")
// The tests share the generated jaws through TestUtil::GeneratedFiles.
#define CONTOUR_FIXTURES_SHARED_JAWS 1
#endif

namespace ContourTest {

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using Triangle = std::array<uint32_t, 3>;

inline GeometryObject* AddMesh(Geometry& scene, int code, const std::vector<Point>& points,
                               const std::vector<Triangle>& faces)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    if (!object->CreateVertices(uint32_t(points.size())) || !object->CreateFaces(uint32_t(faces.size()))) {
        delete object;
        return nullptr;
    }
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    for (size_t i = 0; i < faces.size(); ++i) {
        Mivo::Geometry::Face& f = object->GetFaces()[i];
        f.a = faces[i][0];
        f.b = faces[i][1];
        f.c = faces[i][2];
        f.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
    scene.AppendGeometryObject(object);
    return object;
}

// An n x n grid of unit cells in the xy-plane, z = 0, folded upwards along x = fold
// (z = slope * (x - fold) beyond it) so that the surface has a crease there.
inline void MakeCreasedGrid(int n, double fold, double slope, std::vector<Point>& points,
                            std::vector<Triangle>& faces)
{
    points.clear();
    faces.clear();
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const double z = i > fold ? slope * (i - fold) : 0.0;
            points.emplace_back(float(i), float(j), float(z));
        }
    const auto id = [n](int i, int j) { return uint32_t(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            faces.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
            faces.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
        }
}

// A unit icosphere of radius r, outward winding, subdivided k times.
inline void MakeIcosphere(int k, float r, std::vector<Point>& points, std::vector<Triangle>& faces)
{
    const double t = (1.0 + std::sqrt(5.0)) / 2.0;
    std::vector<std::array<double, 3>> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                            {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                            {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
             {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
             {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    const auto normalise = [](std::array<double, 3> p) {
        const double l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        return std::array<double, 3>{p[0] / l, p[1] / l, p[2] / l};
    };
    for (auto& p : v)
        p = normalise(p);
    for (int level = 0; level < k; ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middle;
        const auto mid = [&](uint32_t a, uint32_t b) {
            const auto key = std::make_pair(std::min(a, b), std::max(a, b));
            const auto it = middle.find(key);
            if (it != middle.end())
                return it->second;
            v.push_back(
                normalise({(v[a][0] + v[b][0]) / 2, (v[a][1] + v[b][1]) / 2, (v[a][2] + v[b][2]) / 2}));
            return middle[key] = uint32_t(v.size() - 1);
        };
        std::vector<Triangle> next;
        for (const Triangle& f : faces) {
            const uint32_t ab = mid(f[0], f[1]), bc = mid(f[1], f[2]), ca = mid(f[2], f[0]);
            next.push_back({f[0], ab, ca});
            next.push_back({f[1], bc, ab});
            next.push_back({f[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        faces = next;
    }
    points.clear();
    for (const auto& p : v)
        points.emplace_back(float(p[0] * r), float(p[1] * r), float(p[2] * r));
}

// Tooth index 0-31 of an FDI number (11-18, 21-28, 31-38, 41-48), -1 for any other.
inline int32_t ToothIndexOfFdi(int fdi)
{
    static constexpr int32_t kFirst[5] = {-1, 0, 8, 16, 24};
    const int quadrant = fdi / 10, n = fdi % 10;
    if (quadrant < 1 || quadrant > 4 || n < 1 || n > 8)
        return -1;
    return kFirst[quadrant] + n - 1;
}

// Reads a binary STL file, sharing corners at equal positions.
inline bool ReadStl(const QString& path, std::vector<Point>& points, std::vector<Triangle>& faces)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    uint32_t count = 0;
    if (!TestUtil::StlFaceCount(data, count))
        return false;
    std::map<std::tuple<float, float, float>, uint32_t> index;
    for (uint32_t i = 0; i < count; ++i) {
        float f[12];
        TestUtil::StlFace(data, i, f);
        Triangle t;
        for (int k = 0; k < 3; ++k) {
            const auto key = std::make_tuple(f[3 + 3 * k], f[4 + 3 * k], f[5 + 3 * k]);
            auto it = index.find(key);
            if (it == index.end()) {
                it = index.emplace(key, uint32_t(points.size())).first;
                points.emplace_back(f[3 + 3 * k], f[4 + 3 * k], f[5 + 3 * k]);
            }
            t[k] = it->second;
        }
        faces.push_back(t);
    }
    return true;
}

// Runs scripts/make-sample-jaws for one jaw; the path of the file, or empty.
inline QString MakeSampleJaw(const QTemporaryDir& dir, const QString& jaw, int triangles)
{
    const QString out = dir.filePath(jaw + ".stl");
#ifdef CONTOUR_FIXTURES_SHARED_JAWS
    if (!TestUtil::GeneratedFiles("make-sample-jaws",
                                  {"--jaw", jaw, "--triangles", QString::number(triangles), "--out",
                                   QLatin1String(TestUtil::kGeneratedOut) + '/' + jaw + ".stl"},
                                  dir.path(), nullptr, 60000))
        return QString();
#else
    QProcess process;
    process.start(CONTOUR_FIXTURES_SCRIPT,
                  {"--jaw", jaw, "--triangles", QString::number(triangles), "--out", out});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
#endif
    return out;
}

// A point on a face of the object: its first corner, with that face's index.
inline GeometryObjectPoint PointOnFace(const GeometryObject& object, uint32_t face)
{
    GeometryObjectPoint p;
    p.point = object.GetVertices()[object.GetFaces()[face].a].position;
    p.typeCode = object.GetType();
    p.faceIndex = face;
    return p;
}

// Tooth 11 of the generated upper jaw: its crown centre in the occlusal view.
constexpr double kTooth11X = -4.6;
constexpr double kTooth11Y = -23.7;

// Six points on the gum around tooth 11 of a generated upper jaw (points and faces as read,
// object holding them): for each, the nearest vertex above the crown's foot on a face that
// looks down (the upper jaw's outside).
inline std::vector<GeometryObjectPoint> PickAroundTooth11(const std::vector<Point>& points,
                                                          const std::vector<Triangle>& faces,
                                                          const GeometryObject& object)
{
    // Only corners of the occlusal surface can be picked: it faces down in the upper jaw,
    // while the side walls and the flat base of the closed model lie under the same
    // occlusal-view positions.
    std::vector<uint32_t> faceOf(points.size(), UINT32_MAX);
    for (uint32_t f = 0; f < faces.size(); ++f)
        if (object.GetFaces()[f].normal.z < -0.3f)
            for (int k = 0; k < 3; ++k)
                if (faceOf[faces[f][k]] == UINT32_MAX)
                    faceOf[faces[f][k]] = f;
    std::vector<GeometryObjectPoint> picked;
    for (int k = 0; k < 6; ++k) {
        const double angle = (30.0 + 60.0 * k) * M_PI / 180.0;
        const double x = kTooth11X + 4.6 * std::cos(angle), y = kTooth11Y + 4.1 * std::sin(angle);
        uint32_t best = 0;
        double bestDistance = 1e9;
        for (uint32_t v = 0; v < points.size(); ++v) {
            if (points[v].z < 3.0f || faceOf[v] == UINT32_MAX)
                continue;
            const double d = std::hypot(points[v].x - x, points[v].y - y);
            if (d < bestDistance) {
                bestDistance = d;
                best = v;
            }
        }
        GeometryObjectPoint p;
        p.point = points[best];
        p.typeCode = object.GetType();
        p.faceIndex = faceOf[best];
        picked.push_back(p);
    }
    return picked;
}

} // namespace ContourTest
