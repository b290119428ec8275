/*
 * Builds scenes with jaws, crown contours and brackets in two ways. CutScene runs an external
 * generator for each jaw, reads its STL into the scene and keeps its crown records, from which
 * AddTooth makes contour and bracket; so LoadJaw has to succeed for a jaw before AddTooth names
 * one of its teeth. AddCrownedJaw and AddCrownTooth need no generator and compute everything from
 * crown centres and a base height, which the caller must pass alike to both. Both ways file
 * contours and brackets in the scene under the tooth index.
 */
#pragma once
// A generated jaw pair whose crowns get contours and brackets, for the contour job's cut.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contours/contourfixtures.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "support/scenewithparts.h"

namespace ContourTest {

// A generated jaw pair; the crowns named get a finished contour along their outline and a
// bracket with their four tooth points, whose axis runs from the crown into the jaw.
struct CutScene
{
    QTemporaryDir dir;
    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* jaws[2] = {nullptr, nullptr}; // upper, lower
    // Both jaws add to this one map; a number that occurs again replaces the earlier record.
    std::map<int, QJsonObject> crowns;            // by FDI number

    // The argument which must be 0 or 1, as it also indexes jaws. The mesh is added before the
    // crown file is opened, so a false return can still leave a jaw in the scene.
    bool LoadJaw(int which, int triangles)
    {
        const char* name = which == 0 ? "upper" : "lower";
        const QString stl = dir.filePath(QString(name) + ".stl"),
                      json = dir.filePath(QString(name) + ".json");
#ifdef CONTOUR_FIXTURES_SHARED_JAWS
        const QString out = QLatin1String(TestUtil::kGeneratedOut) + '/' + name;
        if (!TestUtil::GeneratedFiles("make-sample-jaws",
                                      {"--jaw", name, "--triangles", QString::number(triangles), "--out",
                                       out + ".stl", "--crowns-json", out + ".json", "--quiet"},
                                      dir.path(), nullptr, 120000))
            return false;
#else
        QProcess process;
        process.start(CONTOUR_FIXTURES_SCRIPT, {"--jaw", name, "--triangles", QString::number(triangles),
                                                "--out", stl, "--crowns-json", json, "--quiet"});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return false;
#endif
        std::vector<Point> points;
        std::vector<Triangle> triangles_;
        if (!ReadStl(stl, points, triangles_))
            return false;
        // AddTooth gives its points the same two codes, 0 and 0x10000, so they agree with the jaw
        // mesh.
        jaws[which] = AddMesh(scene, which == 0 ? 0 : 0x10000, points, triangles_);
        QFile file(json);
        if (!jaws[which] || !file.open(QIODevice::ReadOnly))
            return false;
        for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).object().value("crowns").toArray())
            crowns[v.toObject().value("fdi").toInt()] = v.toObject();
        return true;
    }

    // Reads x, y and z from a JSON array. A value that is no array, or too short a one, gives 0
    // for the missing coordinates, because reading a const QJsonArray past its end yields an
    // undefined value.
    static GeometryObjectPoint ToPoint(const QJsonValue& v, int32_t code)
    {
        const QJsonArray a = v.toArray();
        GeometryObjectPoint p;
        p.point = Point(float(a[0].toDouble()), float(a[1].toDouble()), float(a[2].toDouble()));
        p.typeCode = code;
        return p;
    }

    Mivo::Contours::ToothContour* AddTooth(int fdi, bool withBracket = true)
    {
        const int32_t tooth = ToothIndexOfFdi(fdi);
        const int32_t code = tooth < 16 ? 0 : 0x10000;
        // Throws std::out_of_range if no loaded jaw has this crown, before contour or bracket is
        // created.
        const QJsonObject& record = crowns.at(fdi);
        auto* contour = new Mivo::Contours::ToothContour(&scene, tooth);
        contour->SetNameFromToothIndex(unsigned(tooth));
        for (const QJsonValue& p : record.value("outline").toArray())
            contour->points.push_back(ToPoint(p, code));
        contour->SetFinished(true);
        scene.toothContours[tooth] = contour;
        if (!withBracket)
            return contour;
        auto* bracket = new Mivo::Brackets::Bracket(&scene, tooth, 0);
        Mivo::Brackets::ItemsOf(scene).brackets[tooth] = bracket;
        Point mean(0, 0, 0);
        for (unsigned i = 0; i < 4; ++i) {
            const GeometryObjectPoint p = ToPoint(record.value("tooth_points").toArray()[int(i)], code);
            bracket->GetSettings().RestoreToothPoint(i, p, true);
            // A quarter of each point adds up to the mean of the four: heights 1, 2, 3 and 6 give
            // 0.25 + 0.5 + 0.75 + 1.5 = 3.
            mean = Point(mean.x + p.point.x / 4, mean.y + p.point.y / 4, mean.z + p.point.z / 4);
        }
        GeometryObjectPoint e0, e1;
        e0.point = mean;
        // The axis is 10 long and parallel to z, with its sign chosen by jaw: from a mean height
        // of 3 it ends at 13 for an index below 16 and at -7 otherwise.
        e1.point = Point(mean.x, mean.y, mean.z + (tooth < 16 ? 10.0f : -10.0f));
        bracket->GetSettings().SetAxisLine(e0, e1);
        return contour;
    }

    std::vector<GeometryObject*> Objects() const { return scene.GetGeometryObjects(); }
};

// A flat jaw model of 20,000 faces (50 x 50, corners 0.5 apart) at height z0 with round
// crowns of radius 5 and height 5 standing on it at the given centres.
inline double CrownHeight(double x, double y, const std::vector<Point>& centres)
{
    double z = 0.0;
    for (const Point& c : centres) {
        // Flat top up to distance 4 from the centre, then a smooth flank down to the foot at 5. At
        // distance 4.5, t is 0.5 and the height 5 * 0.25 * 2 = 2.5.
        const double t = std::clamp(5.0 - std::hypot(x - c.x, y - c.y), 0.0, 1.0);
        // Taking the maximum lets overlapping crowns merge instead of piling up above 5.
        z = std::max(z, 5.0 * t * t * (3.0 - 2.0 * t));
    }
    return z;
}

// Only x and y of the centres count. The plate runs from -25 to 25 both ways, so a centre needs to
// stay within 20 of the middle on each axis for its whole crown to fit.
inline GeometryObject* AddCrownedJaw(Geometry& scene, int32_t code, float z0,
                                     const std::vector<Point>& centres)
{
    const int n = 100;
    std::vector<Point> points;
    std::vector<Triangle> triangles;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const double x = i * 0.5 - 25.0, y = j * 0.5 - 25.0;
            points.emplace_back(float(x), float(y), z0 + float(CrownHeight(x, y, centres)));
        }
    // Must follow the order in which the points were added, row by row with 101 to a row: id(0, 1)
    // is 101 and id(100, 100) is 10200, the last point.
    const auto id = [n](int i, int j) { return uint32_t(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Both triangles of a square run counterclockwise seen from above, so their normals
            // agree and point to +z.
            triangles.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
            triangles.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
        }
    return AddMesh(scene, code, points, triangles);
}

// The crown at centre gets a finished contour of 32 points round its foot and, unless
// told not to, a bracket with four tooth points on its side and its axis into the jaw.
inline Mivo::Contours::ToothContour* AddCrownTooth(Geometry& scene, int32_t tooth, const Point& centre,
                                                   float z0, bool withBracket = true)
{
    const int32_t code = tooth < 16 ? 0 : 0x10000;
    auto* contour = new Mivo::Contours::ToothContour(&scene, tooth);
    contour->SetNameFromToothIndex(unsigned(tooth));
    for (int k = 0; k < 32; ++k) {
        const double a = 2.0 * M_PI * k / 32.0;
        GeometryObjectPoint p;
        // Radius 5.5 keeps the contour on the flat plate outside the foot at 5; even the middle of
        // a straight piece between two points is about 5.47 from the centre.
        p.point = Point(centre.x + float(5.5 * std::cos(a)), centre.y + float(5.5 * std::sin(a)), z0);
        p.typeCode = code;
        contour->points.push_back(p);
    }
    contour->SetFinished(true);
    scene.toothContours[tooth] = contour;
    if (!withBracket)
        return contour;
    auto* bracket = new Mivo::Brackets::Bracket(&scene, tooth, 0);
    Mivo::Brackets::ItemsOf(scene).brackets[tooth] = bracket;
    for (unsigned i = 0; i < 4; ++i) {
        // Quarter turns: round a centre at (0, 0) the points fall on (4, 0), (0, 4), (-4, 0) and
        // (0, -4), up to rounding.
        const double a = M_PI / 2.0 * i;
        GeometryObjectPoint p;
        p.point = Point(centre.x + float(4.0 * std::cos(a)), centre.y + float(4.0 * std::sin(a)), z0 + 4.0f);
        p.typeCode = code;
        bracket->GetSettings().RestoreToothPoint(i, p, true);
    }
    GeometryObjectPoint e0, e1;
    e0.point = Point(centre.x, centre.y, z0 + 4.0f);
    // Unlike in AddTooth the axis goes down for every tooth index, since AddCrownedJaw raises its
    // crowns towards +z.
    e1.point = Point(centre.x, centre.y, z0 - 6.0f);
    bracket->GetSettings().SetAxisLine(e0, e1);
    return contour;
}

} // namespace ContourTest
