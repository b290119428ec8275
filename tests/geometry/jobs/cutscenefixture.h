#pragma once
// A generated jaw pair whose crowns get contours and brackets, for the contour job's cut.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <vector>

#include "brackets/bracket.h"
#include "contours/contourfixtures.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"

namespace ContourTest {

inline int32_t ToothIndexOfFdi(int fdi)
{
    const int quadrant = fdi / 10, n = fdi % 10;
    return (quadrant - 1) * 8 + n - 1;
}

// A generated jaw pair; the crowns named get a finished contour along their outline and a
// bracket with their four tooth points, whose axis runs from the crown into the jaw.
struct CutScene
{
    QTemporaryDir dir;
    Geometry scene{nullptr};
    GeometryObject* jaws[2] = {nullptr, nullptr}; // upper, lower
    std::map<int, QJsonObject> crowns;            // by FDI number

    bool LoadJaw(int which, int triangles)
    {
        const char* name = which == 0 ? "upper" : "lower";
        const QString stl = dir.filePath(QString(name) + ".stl"),
                      json = dir.filePath(QString(name) + ".json");
        QProcess process;
        process.start(CONTOUR_FIXTURES_SCRIPT, {"--jaw", name, "--triangles", QString::number(triangles),
                                                "--out", stl, "--crowns-json", json, "--quiet"});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return false;
        std::vector<Point> points;
        std::vector<Triangle> triangles_;
        if (!ReadStl(stl, points, triangles_))
            return false;
        jaws[which] = AddMesh(scene, which == 0 ? 0 : 0x10000, points, triangles_);
        QFile file(json);
        if (!jaws[which] || !file.open(QIODevice::ReadOnly))
            return false;
        for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).object().value("crowns").toArray())
            crowns[v.toObject().value("fdi").toInt()] = v.toObject();
        return true;
    }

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
        scene.brackets[tooth] = bracket;
        Point mean(0, 0, 0);
        for (unsigned i = 0; i < 4; ++i) {
            const GeometryObjectPoint p = ToPoint(record.value("tooth_points").toArray()[int(i)], code);
            bracket->GetSettings().RestoreToothPoint(i, p, true);
            mean = Point(mean.x + p.point.x / 4, mean.y + p.point.y / 4, mean.z + p.point.z / 4);
        }
        GeometryObjectPoint e0, e1;
        e0.point = mean;
        e1.point = Point(mean.x, mean.y, mean.z + (tooth < 16 ? 10.0f : -10.0f));
        bracket->GetSettings().SetAxisLine(e0, e1);
        return contour;
    }

    std::vector<GeometryObject*> Objects() const { return scene.GetGeometryObjects(); }
};

} // namespace ContourTest
