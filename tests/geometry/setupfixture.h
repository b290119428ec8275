#pragma once
// Small set-up scenes: box teeth with brackets whose side points lie at the boxes' ends,
// and a Fiorelli arch whose front runs straight along x.
#include "arches/arch.h"
#include "arches/archshape.h"
#include "arches/fiorelliarch.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"

#include "placementfixture.h"
#include "support/testutil.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace SetupTest {

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

inline int Code(int fdi)
{
    return fdi >= 31 ? (0x10000 | (fdi << 8)) : (fdi << 8);
}

inline int Index(int fdi)
{
    const int quadrant = fdi / 10;
    return (quadrant - 1) * 8 + fdi % 10 - 1;
}

inline void SetToothPoint(Bracket* bracket, unsigned slot, const Point& p)
{
    Mivo::Math::GeometryObjectPoint point;
    point.point = p;
    bracket->GetSettings().RestoreToothPoint(slot, point, true);
}

// A box tooth x0..x1 (y 0..4, z 0..8) whose bracket's side points lie at the two x ends
// (the far end raised by tilt in y) and whose bracket plane is the vertical plane through
// the box's middle; the mid points run down the box's axis.
inline GeometryObject* AddBoxTooth(Geometry& scene, int fdi, float x0, float x1, float tilt = 0.0f)
{
    GeometryObject* tooth = PlacementTest::AddBox(scene, Code(fdi), Point(x0, 0, 0), Point(x1, 4, 8));
    auto* bracket = new Bracket(&scene, Index(fdi), 0);
    const float cx = (x0 + x1) * 0.5f;
    SetToothPoint(bracket, 0, Point(x0, 2, 4));
    SetToothPoint(bracket, 1, Point(x1, 2 + tilt, 4));
    SetToothPoint(bracket, 2, Point(cx, 0, 4));
    SetToothPoint(bracket, 3, Point(cx, 4, 4));
    bracket->GetSettings().SetMidPoint(0, Point(cx, 2, 1));
    bracket->GetSettings().SetMidPoint(1, Point(cx, 2, 7));
    bracket->GetSettings().SetMidPointsBuilt(true);
    Mivo::Brackets::ItemsOf(scene).brackets[Index(fdi)] = bracket;
    return tooth;
}

inline void RemoveBracket(Geometry& scene, int fdi)
{
    delete Mivo::Brackets::ItemsOf(scene).brackets[Index(fdi)];
    Mivo::Brackets::ItemsOf(scene).brackets.erase(Index(fdi));
}

// Where the front of the arch curve turns at the patient's right and left (the midline
// contact lies at the origin); the front teeth slide along these lines.
const Point kRightBend(-20, -4, 0);
const Point kLeftBend(20, -4, 0);

// Both jaws: a curve whose front runs straight from the origin to the two bends (upper at
// z 0, lower at z -4) and then back at the sides; seven measured teeth of 8 mm per
// quadrant, the incisors' contact at the origin, the side teeth stepping back in y.
inline void MakeFiorelliArch(Mivo::Arches::FiorelliArch& arch)
{
    using Mivo::Arches::FiorelliArch;
    for (int jaw = 0; jaw < 2; ++jaw) {
        const float z = jaw == 0 ? 0.0f : -4.0f;
        std::vector<Point>& curve = jaw == 0 ? arch.m_vUpperCurve : arch.m_vLowerCurve;
        curve = {Point(-45, 40, z), Point(kRightBend.x, kRightBend.y, z), Point(0, 0, z),
                 Point(kLeftBend.x, kLeftBend.y, z), Point(45, 40, z)};
        std::vector<Point>& right =
            arch.m_vToothPoints[jaw == 0 ? FiorelliArch::kUpperRight : FiorelliArch::kLowerRight];
        std::vector<Point>& left =
            arch.m_vToothPoints[jaw == 0 ? FiorelliArch::kUpperLeft : FiorelliArch::kLowerLeft];
        right.clear();
        left.clear();
        for (int j = 0; j < 7; ++j) {
            const float y = j >= 2 ? 5.0f * (j - 1) : 0.0f;
            right.push_back(Point(-8.0f * j, y, z));
            right.push_back(Point(-8.0f * j - 8.0f, y, z));
            left.push_back(Point(8.0f * j, y, z));
            left.push_back(Point(8.0f * j + 8.0f, y, z));
        }
    }
    arch.Calculate();
}

// A tooth width the wire arches lay the teeth out by.
class ToothWidth : public Mivo::Measurements::Measurement
{
public:
    ToothWidth(Geometry* scene, float width) : Measurement(scene), width(width) {}
    float GetValue() const override { return width; }
    bool IsComplete() const override { return true; }
    float width;
};

inline void SetToothWidth(Geometry& scene, int fdi, float width)
{
    delete Mivo::Measurements::ItemsOf(scene).toothMeasurements[Index(fdi)];
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[Index(fdi)] = new ToothWidth(&scene, width);
}

// Makes a form of the points current on a wire arch (the arch owns it from then on).
inline void SetWireForm(Mivo::Arches::Arch* arch, const std::vector<Point>& points)
{
    auto* shape = new Mivo::Arches::ArchShape();
    shape->m_vPoints = points;
    arch->m_vShapes.push_back(shape);
    arch->m_pCurrentShape = shape;
}

inline QJsonArray ToJson(const Matrix& m)
{
    QJsonArray values;
    for (int i = 0; i < 16; ++i)
        values.append(m[i]);
    return values;
}

inline QJsonArray ToJson(const Point& p)
{
    return QJsonArray{p.x, p.y, p.z};
}

// Runs the numpy reference with a command on a list of JSON jobs (one interpreter for
// all of them); false when python3 or numpy is missing.
inline bool RunReference(const QString& command, const QJsonArray& jobs, QJsonArray* results)
{
    QProcess process;
    const QString script = TestUtil::DataPath(QStringLiteral("../geometry/setup_reference.py"));
    process.start(QStringLiteral("/usr/bin/python3"),
                  {script, command, QString::fromUtf8(QJsonDocument(jobs).toJson(QJsonDocument::Compact))});
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000) || process.exitCode() != 0)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(process.readAllStandardOutput());
    if (!document.isArray() || document.array().size() != jobs.size())
        return false;
    *results = document.array();
    return true;
}

} // namespace SetupTest
