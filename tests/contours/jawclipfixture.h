#pragma once
// A generated upper or lower jaw with its 14 crowns' outlines as contours and their tooth
// points on brackets, clipped in the order the contour job follows: every tooth cut out and
// separated, then the rest of the jaw closed and cleaned up.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contourfixtures.h"
#include "contours/geometryjobcontour.h"
#include "contours/meshwinding.h"
#include "contours/toothcontour.h"
#include "contours/workmeshhelpers.h"
#include "geometry/geometry.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/scenefiles.h"
#include "geometry/segmentrecord.h"
#include "history/historyset.h"
#include "support/scenewithparts.h"
#include "workingmeshfixtures.h"

namespace ContourTest {

// Each contour on the jaw made again by the contour job from six of its outline points,
// each moved to the nearest corner of a face on the jaw's occlusal side: a dense path over
// the mesh, as the user gets it. False when the job fails for a tooth.
inline bool RemakeContoursByJob(Mivo::Geometry::Geometry& scene, const GeometryObject& jaw, bool lower)
{
    const uint32_t vertexCount = jaw.GetVertexCount(), faceCount = jaw.GetFaceCount();
    std::vector<uint32_t> faceOf(vertexCount, UINT32_MAX);
    // The occlusal side is where the outside faces the other jaw. The importer mirrors x and
    // keeps the file's corner order, so which way the face normals point is read from the
    // sign of the jaw's volume rather than assumed.
    double volume = 0.0;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const auto& face = jaw.GetFaces()[f];
        const Point& a = jaw.GetVertices()[face.a].position;
        const Point& b = jaw.GetVertices()[face.b].position;
        const Point& c = jaw.GetVertices()[face.c].position;
        volume += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                  double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                  double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    }
    const float occlusal = (lower ? 1.0f : -1.0f) * (volume < 0.0 ? -1.0f : 1.0f);
    for (uint32_t f = 0; f < faceCount; ++f) {
        const auto& face = jaw.GetFaces()[f];
        if (face.normal.z * occlusal > 0.3f)
            for (uint32_t v : {face.a, face.b, face.c})
                if (faceOf[v] == UINT32_MAX)
                    faceOf[v] = f;
    }
    const int32_t first = lower ? 16 : 0;
    for (auto& entry : scene.toothContours) {
        if (entry.first < first || entry.first >= first + 16 || !entry.second)
            continue;
        Mivo::Contours::ToothContour* contour = entry.second;
        const std::vector<GeometryObjectPoint> outline = contour->points;
        contour->points.clear();
        contour->SetFinished(false);
        for (size_t k = 0; k < outline.size(); k += std::max<size_t>(1, outline.size() / 6)) {
            const Point& q = outline[k].point;
            uint32_t best = 0;
            double bestDistance = 1e9;
            for (uint32_t v = 0; v < vertexCount; ++v) {
                if (faceOf[v] == UINT32_MAX)
                    continue;
                const Point& p = jaw.GetVertices()[v].position;
                const double d = std::hypot(std::hypot(p.x - q.x, p.y - q.y), p.z - q.z);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = v;
                }
            }
            GeometryObjectPoint p;
            p.point = jaw.GetVertices()[best].position;
            p.typeCode = jaw.GetType();
            p.faceIndex = faceOf[best];
            contour->AppendPoint(p, false, nullptr);
        }
        scene.GetParameters().activeTooth = entry.first;
        Mivo::Geometry::GeometryJobContour job(&scene);
        job.SetParams(false, false, false, true, false, false, false, nullptr, true);
        job.Run(nullptr, L"Creating tooth contour...");
        if (!job.IsOk() || !contour->IsFinished())
            return false;
    }
    return true;
}

struct JawClip
{
    QTemporaryDir dir;
    std::unique_ptr<Mivo::Geometry::Geometry> own;
    Mivo::Geometry::Geometry* scene = nullptr;
    GeometryObject* jaw = nullptr;
    std::vector<Point> points;
    std::vector<Triangle> triangles;
    std::vector<WorkFace> faces;
    std::vector<WorkVertex> vertices;
    std::map<int32_t, GeometryObject*> crowns; // by tooth index, not in the scene's list
    GeometryObject* rest = nullptr;
    Mivo::History::HistorySet set;
    int32_t failedTooth = -1; // the tooth whose cut or separation failed
    const char* failedStep = "";
    size_t jawVertexCount = 0;
    size_t firstFilledFace = 0;
    bool lower = false;
    // How the imported jaw's faces wind (+1 outwards, -1 inwards), as the cut finds it: the
    // importer's mirror keeps the file's corner order, so the teeth wind as their jaw does.
    int jawWinding = 0;

    // Arch order along each jaw (tooth indices of 18 .. 11, 21 .. 28 and 38 .. 31, 41 .. 48).
    static constexpr int32_t kUpperArch[16] = {15, 14, 13, 12, 11, 10, 9, 8, 0, 1, 2, 3, 4, 5, 6, 7};
    static constexpr int32_t kLowerArch[16] = {23, 22, 21, 20, 19, 18, 17, 16,
                                               24, 25, 26, 27, 28, 29, 30, 31};

    // The first tooth index of the jaw.
    int32_t FirstTooth() const { return lower ? 16 : 0; }
    // The jaw model's type code.
    int32_t JawCode() const { return lower ? 0x10000 : 0; }

    // The jaw and its crowns' records from make-sample-jaws; each outline becomes a finished
    // contour on the jaw, the tooth points a bracket whose axis runs from the crown into the
    // jaw (up for the upper jaw, down for the lower).
    bool Prepare(int triangleCount, Mivo::Geometry::Geometry* into = nullptr, bool lowerJaw = false,
                 int seed = 1)
    {
        lower = lowerJaw;
        if (!into) {
            own = std::make_unique<TestUtil::SceneWithParts>(nullptr);
            into = own.get();
        }
        scene = into;
        const QString name = lower ? QStringLiteral("lower") : QStringLiteral("upper");
        const QString stl = dir.filePath(name + ".stl"), json = dir.filePath(name + ".json");
#ifdef CONTOUR_FIXTURES_SHARED_JAWS
        const QString out = QLatin1String(TestUtil::kGeneratedOut) + '/';
        if (!TestUtil::GeneratedFiles("make-sample-jaws",
                                      {"--jaw", name, "--triangles", QString::number(triangleCount), "--out",
                                       out + name + ".stl", "--crowns-json", out + name + ".json", "--seed",
                                       QString::number(seed), "--quiet"},
                                      dir.path(), nullptr, 120000))
            return false;
#else
        QProcess process;
        process.start(CONTOUR_FIXTURES_SCRIPT, {"--jaw", name, "--triangles", QString::number(triangleCount),
                                                "--out", stl, "--crowns-json", json, "--seed",
                                                QString::number(seed), "--quiet"});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return false;
#endif
        // The jaw comes in as File > Import maxilla / mandible STL brings it: the importer
        // mirrors x, the pair is centred on the first jaw, the jaw's model replaced.
        const Mivo::Geometry::Importers::MeshImportSettings options; // the import dialog's defaults
        if (!scene->Files().ImportJawModel(stl.toStdWString(), options, nullptr, !lower, options.center))
            return false;
        jaw = scene->GetGeometryObjectOfType(JawCode());
        QFile file(json);
        if (!jaw || !file.open(QIODevice::ReadOnly))
            return false;
        jawWinding = Mivo::Contours::MeshWinding::Sign(*jaw);
        points.clear();
        triangles.clear();
        for (uint32_t v = 0; v < jaw->GetVertexCount(); ++v)
            points.push_back(jaw->GetVertices()[v].position);
        for (uint32_t f = 0; f < jaw->GetFaceCount(); ++f)
            triangles.push_back({jaw->GetFaces()[f].a, jaw->GetFaces()[f].b, jaw->GetFaces()[f].c});
        // The generator's records are in the file's frame: they move as the importer moved
        // the vertices (x mirrored, then the centring shift), in single precision as it does.
        const Point shift = options.center ? scene->Files().jawCentringShift : Point(0, 0, 0);
        const QJsonArray records = QJsonDocument::fromJson(file.readAll()).object().value("crowns").toArray();
        const auto point = [shift](const QJsonValue& v) {
            const QJsonArray a = v.toArray();
            GeometryObjectPoint p;
            p.point = Point(-float(a[0].toDouble()) + shift.x, float(a[1].toDouble()) + shift.y,
                            float(a[2].toDouble()) + shift.z);
            return p;
        };
        for (const QJsonValue& value : records) {
            const QJsonObject record = value.toObject();
            const int32_t tooth = ToothIndexOfFdi(record.value("fdi").toInt());
            if (tooth < FirstTooth() || tooth >= FirstTooth() + 16)
                return false;
            auto* contour = new Mivo::Contours::ToothContour(scene, tooth);
            contour->SetNameFromToothIndex(unsigned(tooth));
            // A point that the contour job's projection misses goes to a random spot near the
            // nearest corner; a fixed seed keeps each contour, and so its cut, the same each run.
            contour->SetRandomSeed(uint32_t(tooth) + 1);
            for (const QJsonValue& p : record.value("outline").toArray())
                contour->points.push_back(point(p));
            contour->SetFinished(true);
            scene->toothContours[tooth] = contour;
            auto* bracket = new Mivo::Brackets::Bracket(scene, tooth, 0);
            Mivo::Brackets::ItemsOf(scene).brackets[tooth] = bracket;
            const QJsonArray toothPoints = record.value("tooth_points").toArray();
            Point mean(0, 0, 0);
            for (unsigned i = 0; i < 4; ++i) {
                const GeometryObjectPoint p = point(toothPoints[int(i)]);
                bracket->GetSettings().RestoreToothPoint(i, p, true);
                mean = Point(mean.x + p.point.x / 4, mean.y + p.point.y / 4, mean.z + p.point.z / 4);
            }
            GeometryObjectPoint e0, e1;
            e0.point = mean;
            e1.point = Point(mean.x, mean.y, mean.z + (lower ? -10.0f : 10.0f));
            bracket->GetSettings().SetAxisLine(e0, e1);
        }
        return records.size() == 14;
    }

    // Each contour made again by the contour job from six of its outline points (see
    // RemakeContoursByJob). False when the job fails for a tooth.
    bool CreateContoursByJob() { return RemakeContoursByJob(*scene, *jaw, lower); }

    Mivo::Contours::ToothContour* Contour(int32_t tooth) const { return scene->GetToothContour(tooth); }

    // Clipped when it has a contour with points and a bracket.
    bool Clipped(int32_t tooth) const
    {
        const auto* c = Contour(tooth);
        return c && !c->points.empty() && Mivo::Brackets::ItemsOf(scene).GetToothBracket(tooth);
    }

    // The whole sequence for the upper jaw; false when a tooth fails (failedTooth says which).
    bool Run()
    {
        using Mivo::Contours::ToothContour;
        FillWorkingMesh(*jaw, faces, vertices);
        jawVertexCount = vertices.size();
        std::vector<int32_t> region;
        for (int32_t t = FirstTooth(); t < FirstTooth() + 16; ++t) {
            if (!Clipped(t))
                continue;
            ToothContour* c = Contour(t);
            auto* bracket = Mivo::Brackets::ItemsOf(scene).GetToothBracket(t);
            c->FindNeighbourTeeth(t);
            c->OrientAgainstBracket(t, &set);
            c->AttachPointsToFaces(faces, vertices, &set);
            c->SelectToothRegion(faces, vertices, region, bracket, false);
            if (!c->ClipToothByToothContour(faces, vertices, region)) {
                failedTooth = t;
                failedStep = "cut";
                return false;
            }
            ToothContour::RemoveMarkedFaces(faces);
            if (!c->FindClipedTeeth(faces, vertices, t + 11)) {
                failedTooth = t;
                failedStep = "separation";
                return false;
            }
            crowns[t] = GeometryObject::CreateFromWorkingMesh(faces, vertices, t + 11, jaw->GetParameters(),
                                                              {}, scene);
        }
        return Close();
    }

    // Step 2 without the cut: each crown's faces are those whose centre lies inside its
    // outline seen along z (and below the gum line), labelled as the separation labels
    // them. The border of each hole is then jagged, as a cut along the faces would leave it.
    bool RunWithoutCut()
    {
        FillWorkingMesh(*jaw, faces, vertices);
        jawVertexCount = vertices.size();
        for (int32_t t = FirstTooth(); t < FirstTooth() + 16; ++t) {
            if (!Clipped(t))
                continue;
            Mivo::Contours::ToothContour* c = Contour(t);
            c->FindNeighbourTeeth(t);
            c->OrientAgainstBracket(t, &set);
            c->AttachPointsToFaces(faces, vertices, &set);
            double top = -1e9, low[2] = {1e9, 1e9}, high[2] = {-1e9, -1e9};
            for (const GeometryObjectPoint& p : c->points) {
                top = std::max(top, (lower ? -1.0 : 1.0) * double(p.point.z));
                low[0] = std::min(low[0], double(p.point.x));
                low[1] = std::min(low[1], double(p.point.y));
                high[0] = std::max(high[0], double(p.point.x));
                high[1] = std::max(high[1], double(p.point.y));
            }
            for (WorkFace& f : faces) {
                const Mivo::Math::DoublePoint g =
                    (vertices[f.a].position + vertices[f.b].position + vertices[f.c].position) * (1.0 / 3.0);
                if (f.excluded == 0 && (lower ? -g.z : g.z) < top + 1.0 && g.x > low[0] && g.x < high[0] &&
                    g.y > low[1] && g.y < high[1] && Inside(c->points, g))
                    f.excluded = uint8_t(t + 11), f.label = t + 11;
            }
            crowns[t] = GeometryObject::CreateFromWorkingMesh(faces, vertices, t + 11, jaw->GetParameters(),
                                                              {}, scene);
        }
        return Close();
    }

    static bool Inside(const std::vector<GeometryObjectPoint>& outline, const Mivo::Math::DoublePoint& g)
    {
        bool inside = false;
        const size_t n = outline.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = outline[i].point;
            const Point& b = outline[j].point;
            if ((a.y > g.y) != (b.y > g.y) && g.x < (b.x - a.x) * (g.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside;
    }

    // Steps 3 to 12: the crowns leave, the rest is closed and cleaned up, its object built.
    bool Close()
    {
        using Mivo::Contours::ToothContour;
        std::vector<int32_t> region;
        ToothContour::RemoveLabelledFaces(faces);
        for (int32_t t = FirstTooth(); t < FirstTooth() + 16; ++t) {
            if (!Clipped(t))
                continue;
            ToothContour* c = Contour(t);
            c->SelectToothRegion(faces, vertices, region, Mivo::Brackets::ItemsOf(scene).GetToothBracket(t),
                                 false);
            c->FindContactWithPrevTooth();
            c->RemoveContactZoneFaces(faces, vertices, region, t, false);
            Mivo::Contours::WorkMesh::RemoveHangingFaces(faces, vertices, region);
            ToothContour::RemoveMarkedFaces(faces);
        }
        ToothContour::RemoveSmallShells(faces, vertices, 5000);
        for (int32_t t = FirstTooth(); t < FirstTooth() + 16; ++t) {
            if (!Clipped(t))
                continue;
            Contour(t)->SelectToothRegion(faces, vertices, region,
                                          Mivo::Brackets::ItemsOf(scene).GetToothBracket(t), false);
            Contour(t)->FindContactVertices(faces, vertices, region);
        }
        firstFilledFace = faces.size();
        ToothContour* any = nullptr;
        for (int32_t t : lower ? kLowerArch : kUpperArch) {
            ToothContour* c = Contour(t);
            if (c && c->m_pContactVertices)
                c->CloseGapUnderTooth(faces, vertices);
            if (c && !any)
                any = c;
        }
        if (!any)
            return false;
        any->FillAllBorderLoops(faces, vertices);
        ToothContour::CollapseShortEdges(faces, vertices, 0.15f, 5);
        ToothContour::SmoothFilledRegions(faces, vertices, uint32_t(firstFilledFace), 6, 5.0f, 5.0f, 5.0f, 8);
        ToothContour::RemoveMarkedFaces(faces);
        for (WorkFace& f : faces)
            f.label = f.excluded != 0 ? 1 : 0;
        if (!faces.empty())
            rest = GeometryObject::CreateFromWorkingMesh(faces, vertices, 0, jaw->GetParameters(), {}, scene);
        return rest != nullptr;
    }
};

// The mesh as binary STL in its own coordinates, for admesh and the CGAL check program. The
// header is not text: a header starting with "solid" would pass for an ASCII file.
inline bool WriteStl(const GeometryObject& object, const QString& path)
{
    QByteArray bytes(80, '\x01');
    const uint32_t count = object.GetFaceCount();
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (uint32_t i = 0; i < count; ++i) {
        const auto& f = object.GetFaces()[i];
        float record[12] = {f.normal.x, f.normal.y, f.normal.z};
        int k = 3;
        for (uint32_t v : {f.a, f.b, f.c}) {
            const Point& p = object.GetVertices()[v].position;
            record[k++] = p.x;
            record[k++] = p.y;
            record[k++] = p.z;
        }
        bytes.append(reinterpret_cast<const char*>(record), 48);
        bytes.append(2, '\0');
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace ContourTest
