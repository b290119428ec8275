#pragma once
// The generated jaws brought in as File > Import brings them (the importer mirrors x and
// keeps the corners in file order, so the stored faces wind inwards), their crowns' outlines
// from make-sample-jaws mirrored the same way, and contour points picked around each crown
// through the scene's picking in an occlusal view, as clicks in the view give them.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "contourfixtures.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historyset.h"
#include "math/matrix.h"

namespace ImportedWindingTest {

using ContourTest::Point;

// One crown of the generator's record, in the stored (mirrored, centred) frame.
struct WindingCrown
{
    int fdi = 0;
    int32_t tooth = -1;
    std::vector<Point> outline;
};

// How the user picks around each crown: how many points, how far outside the crown's foot
// (along the floor, away from the crown's centre), and where the first point sits on the
// outline (a fraction of the way round; 0.125 puts four points at the corners).
struct WindingPicks
{
    int count;
    double outside;
    double phase;
};

inline int32_t WindingToothIndex(int fdi)
{
    const int quadrant = fdi / 10, n = fdi % 10;
    if (n < 1 || n > 8 || quadrant < 1 || quadrant > 4)
        return -1;
    return (quadrant - 1) * 8 + n - 1;
}

struct WindingJaws
{
    QTemporaryDir dir;
    Mivo::Geometry::Geometry* scene = nullptr;
    std::map<int32_t, WindingCrown> crowns; // by tooth index

    // Writes the jaw with make-sample-jaws (closed or open base) and imports it through the
    // scene's jaw import with the import dialog's defaults (centred). False when the
    // generator did not run or the import failed.
    bool Import(Mivo::Geometry::Geometry& into, bool upper, int triangles, bool openBase = false,
                bool invert = false)
    {
        scene = &into;
        const QString name = upper ? QStringLiteral("upper") : QStringLiteral("lower");
        const QString stl = dir.filePath(name + ".stl"), json = dir.filePath(name + ".json");
        QProcess process;
        process.start(CONTOUR_FIXTURES_SCRIPT,
                      {"--jaw", name, "--triangles", QString::number(triangles), "--base",
                       openBase ? "open" : "closed", "--out", stl, "--crowns-json", json, "--quiet"});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return false;
        Mivo::Geometry::Importers::MeshImportSettings options;
        options.invert = invert;
        if (!into.ImportJawModel(stl.toStdWString(), options, nullptr, upper, options.center))
            return false;
        // The importer's mapping of a file position: x mirrored, then the centring shift.
        const Point shift = into.jawCentringShift;
        QFile file(json);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QJsonArray records = QJsonDocument::fromJson(file.readAll()).object().value("crowns").toArray();
        for (const QJsonValue& value : records) {
            const QJsonObject record = value.toObject();
            WindingCrown crown;
            crown.fdi = record.value("fdi").toInt();
            crown.tooth = WindingToothIndex(crown.fdi);
            for (const QJsonValue& p : record.value("outline").toArray()) {
                const QJsonArray a = p.toArray();
                crown.outline.emplace_back(float(-a[0].toDouble() + shift.x), float(a[1].toDouble() + shift.y),
                                           float(a[2].toDouble() + shift.z));
            }
            if (crown.tooth < 0 || crown.outline.size() < 8)
                return false;
            crowns[crown.tooth] = crown;
        }
        return records.size() == 14;
    }

    static int32_t JawCode(int32_t tooth) { return tooth < 16 ? 0 : 0x10000; }

    // The occlusal view of the tooth's jaw: the upper jaw seen from below, the lower from
    // above; the view's x and y are world x and +-y, its depth grows away from the viewer.
    static Mivo::Math::Matrix OcclusalView(int32_t tooth)
    {
        double m[16] = {0};
        const bool lower = tooth >= 16;
        m[0] = 1.0;
        m[5] = lower ? -1.0 : 1.0;
        m[10] = lower ? -1.0 : 1.0;
        m[15] = 1.0;
        return Mivo::Math::Matrix(m);
    }

    // The centre of the crown's outline seen along z.
    static Point OutlineCentre(const WindingCrown& crown)
    {
        double x = 0, y = 0, z = 0;
        for (const Point& p : crown.outline) {
            x += p.x;
            y += p.y;
            z += p.z;
        }
        const double n = double(crown.outline.size());
        return Point(float(x / n), float(y / n), float(z / n));
    }

    // The positions the user aims at for the crown under the pattern (seen along z).
    static std::vector<Point> Aims(const WindingCrown& crown, const WindingPicks& pattern)
    {
        const Point c = OutlineCentre(crown);
        const size_t n = crown.outline.size();
        std::vector<Point> aims;
        for (int k = 0; k < pattern.count; ++k) {
            const double at = std::fmod(pattern.phase + double(k) / pattern.count, 1.0);
            const Point& q = crown.outline[size_t(std::lround(at * double(n))) % n];
            const double dx = q.x - c.x, dy = q.y - c.y, l = std::hypot(dx, dy);
            aims.emplace_back(float(q.x + pattern.outside * dx / l), float(q.y + pattern.outside * dy / l), q.z);
        }
        return aims;
    }

    // Each crown's points clicked in the contour mode of its tooth, through the scene's pick
    // in the occlusal view; false when a click misses the jaw or the scene refuses a point.
    bool PickContours(const WindingPicks& pattern, Mivo::History::HistorySet* set)
    {
        // The contour panel's picking: its page shown, each tooth's contour mode chosen.
        scene->ShowSetupTab(true);
        for (const auto& entry : crowns) {
            const int32_t tooth = entry.first;
            scene->SetToothContourMode(tooth, set);
            const Mivo::Math::Matrix view = OcclusalView(tooth);
            for (const Point& aim : Aims(entry.second, pattern)) {
                Mivo::Math::GeometryObjectPoint hit;
                const int32_t code = JawCode(tooth);
                const float vy = tooth >= 16 ? -aim.y : aim.y;
                if (!scene->PickGeometryObjectPoint(aim.x, vy, view, &hit, code, code))
                    return false;
                if (!scene->AddGeometryObjectPoint(hit))
                    return false;
            }
        }
        scene->GetParameters().toolMode = 0;
        return true;
    }
};

} // namespace ImportedWindingTest
