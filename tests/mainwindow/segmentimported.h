#pragma once
// Reference data of the segmentation window test, computed apart from the program: the
// generated jaws' crowns (outline, crown surface, tip, volume) read from the generator's
// files and put into the frame the importer gives the jaw, and the edge and volume census
// of a mesh object.
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/matrix.h"
#include "math/point.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace SegmentImportedTest {

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

struct Box
{
    double low[3] = {1e30, 1e30, 1e30};
    double high[3] = {-1e30, -1e30, -1e30};

    void Add(double x, double y, double z)
    {
        const double p[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], p[k]);
            high[k] = std::max(high[k], p[k]);
        }
    }
    bool Empty() const { return low[0] > high[0]; }
    double Size(int k) const { return high[k] - low[k]; }
};

// The triangles of a binary STL file as written, with the box of their corners.
struct FileMesh
{
    std::vector<std::array<Point, 3>> triangles;
    Box box;
};

inline bool ReadFileMesh(const QString& path, FileMesh& mesh)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (data.size() < 84)
        return false;
    uint32_t count = 0;
    std::memcpy(&count, data.constData() + 80, 4);
    if (uint64_t(data.size()) != 84 + uint64_t(count) * 50)
        return false;
    mesh.triangles.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        float f[12];
        std::memcpy(f, data.constData() + 84 + size_t(i) * 50, sizeof f);
        for (int k = 0; k < 3; ++k) {
            mesh.triangles[i][k] = Point(f[3 + 3 * k], f[4 + 3 * k], f[5 + 3 * k]);
            mesh.box.Add(f[3 + 3 * k], f[4 + 3 * k], f[5 + 3 * k]);
        }
    }
    return count > 0;
}

// The importer mirrors x; the jaw is then moved as a whole by the centring shift.
inline Point ToModel(const Point& p, const double shift[3])
{
    return Point(float(-double(p.x) + shift[0]), float(double(p.y) + shift[1]), float(double(p.z) + shift[2]));
}

// How far a point stands towards the other jaw: the upper crowns point down, the lower up.
inline double Occlusal(double z, bool lower)
{
    return lower ? z : -z;
}

inline bool InsideRing(const std::vector<Point>& ring, double x, double y)
{
    bool inside = false;
    const size_t n = ring.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = ring[i];
        const Point& b = ring[j];
        if ((a.y > y) != (b.y > y) && x < double(b.x - a.x) * (y - a.y) / double(b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

struct Crown
{
    int fdi = 0;
    int tooth = 0; // 0-31
    bool lower = false;
    std::vector<Point> outline; // on the gum round the crown, in the jaw's own frame
    Box crownBox;               // the crown surface inside the outline, with the outline
    double gum = 0.0;           // mean occlusal height of the outline
    double tip = 0.0;           // occlusal height of the crown's tip
    double volume = 0.0;        // of the crown above the outline's mean height
    double centre[2] = {0.0, 0.0};

    int32_t TypeCode() const { return (lower ? 0x10000 : 0) | (fdi << 8); }
};

inline int ToothIndexOfFdi(int fdi)
{
    const int quadrant = fdi / 10, n = fdi % 10;
    if (quadrant < 1 || quadrant > 4 || n < 1 || n > 8)
        return -1;
    return (quadrant - 1) * 8 + n - 1;
}

// The crowns of the generator's record, outlines in the file's frame.
inline bool ReadCrowns(const QString& path, bool lower, std::vector<Crown>& crowns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonArray records = QJsonDocument::fromJson(file.readAll()).object().value("crowns").toArray();
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        Crown crown;
        crown.fdi = record.value("fdi").toInt();
        crown.tooth = ToothIndexOfFdi(crown.fdi);
        crown.lower = lower;
        if (crown.tooth < 0 || (crown.tooth >= 16) != lower)
            return false;
        for (const QJsonValue& p : record.value("outline").toArray()) {
            const QJsonArray a = p.toArray();
            crown.outline.emplace_back(float(a[0].toDouble()), float(a[1].toDouble()), float(a[2].toDouble()));
        }
        if (crown.outline.size() < 8)
            return false;
        crowns.push_back(crown);
    }
    return !crowns.empty();
}

// Moves the crown's outline into the jaw's frame and measures the crown on the file's
// triangles (moved the same way): the surface facing the other jaw inside the outline.
inline void MeasureCrown(Crown& crown, const FileMesh& file, const double shift[3])
{
    for (Point& p : crown.outline)
        p = ToModel(p, shift);
    double sum = 0.0;
    for (const Point& p : crown.outline) {
        sum += Occlusal(p.z, crown.lower);
        crown.crownBox.Add(p.x, p.y, p.z);
        crown.centre[0] += double(p.x) / double(crown.outline.size());
        crown.centre[1] += double(p.y) / double(crown.outline.size());
    }
    crown.gum = sum / double(crown.outline.size());
    crown.tip = crown.gum;
    for (const auto& t : file.triangles) {
        const Point a = ToModel(t[0], shift), b = ToModel(t[1], shift), c = ToModel(t[2], shift);
        const double gx = (double(a.x) + b.x + c.x) / 3.0, gy = (double(a.y) + b.y + c.y) / 3.0;
        if (gx < crown.crownBox.low[0] || gx > crown.crownBox.high[0] || gy < crown.crownBox.low[1] ||
            gy > crown.crownBox.high[1] || !InsideRing(crown.outline, gx, gy))
            continue;
        // Twice the signed area seen from above. The file winds its faces counter-clockwise
        // seen from outside and the mirror reverses that, so a face looking towards the other
        // jaw turns clockwise seen from that jaw; the base under the crown looks away.
        const double cross = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
        const double facing = crown.lower ? -cross : cross;
        if (facing <= 0.0)
            continue;
        for (const Point* p : {&a, &b, &c}) {
            crown.crownBox.Add(p->x, p->y, p->z);
            crown.tip = std::max(crown.tip, Occlusal(p->z, crown.lower));
        }
        const double h = (Occlusal(a.z, crown.lower) + Occlusal(b.z, crown.lower) + Occlusal(c.z, crown.lower)) / 3.0;
        crown.volume += 0.5 * std::fabs(cross) * std::max(0.0, h - crown.gum);
    }
}

// Edge census and volume of a mesh object, corners joined where their positions are equal.
struct MeshReport
{
    uint32_t faces = 0;
    size_t border = 0;      // edges of one face
    size_t crowded = 0;     // edges of three faces or more
    size_t misoriented = 0; // edges of two faces that run the same way in both
    double volume = 0.0;    // signed, by the stored order of the corners
    Box box;                // in the frame given to Inspect
};

// Positions are moved by placement (the object's current matrix) and then by toFrame
// before the box is taken; the volume is measured on the stored positions.
inline MeshReport Inspect(const GeometryObject& object, const Mivo::Math::Matrix& toFrame)
{
    MeshReport report;
    const uint32_t vertexCount = object.GetVertexCount();
    const Mivo::Geometry::Vertex* vertices = object.GetVertices();
    const Mivo::Geometry::Face* faces = object.GetFaces();
    report.faces = object.GetFaceCount();
    struct KeyHash
    {
        size_t operator()(const std::array<uint32_t, 3>& k) const
        {
            return (size_t(k[0]) * 73856093u) ^ (size_t(k[1]) * 19349663u) ^ (size_t(k[2]) * 83492791u);
        }
    };
    std::unordered_map<std::array<uint32_t, 3>, uint32_t, KeyHash> ids;
    std::vector<uint32_t> weld(vertexCount);
    Mivo::Math::Matrix m = toFrame;
    m.Multiply(object.GetCurrentMatrix());
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const Point& p = vertices[v].position;
        std::array<uint32_t, 3> key;
        std::memcpy(key.data(), &p, sizeof(float) * 3);
        weld[v] = ids.emplace(key, uint32_t(ids.size())).first->second;
        const Point q = p.Transform(m);
        report.box.Add(q.x, q.y, q.z);
    }
    struct EdgeUse
    {
        uint32_t count = 0;
        int32_t direction = 0;
    };
    std::unordered_map<uint64_t, EdgeUse> edges;
    edges.reserve(size_t(report.faces) * 2);
    for (uint32_t f = 0; f < report.faces; ++f) {
        const uint32_t c[3] = {weld[faces[f].a], weld[faces[f].b], weld[faces[f].c]};
        const Point& a = vertices[faces[f].a].position;
        const Point& b = vertices[faces[f].b].position;
        const Point& d = vertices[faces[f].c].position;
        report.volume += (double(a.x) * (double(b.y) * d.z - double(b.z) * d.y) -
                          double(a.y) * (double(b.x) * d.z - double(b.z) * d.x) +
                          double(a.z) * (double(b.x) * d.y - double(b.y) * d.x)) /
                         6.0;
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = c[k], to = c[(k + 1) % 3];
            if (from == to)
                continue;
            EdgeUse& use = edges[uint64_t(std::min(from, to)) << 32 | std::max(from, to)];
            ++use.count;
            use.direction += from < to ? 1 : -1;
        }
    }
    for (const auto& entry : edges) {
        if (entry.second.count == 1)
            ++report.border;
        else if (entry.second.count >= 3)
            ++report.crowded;
        else if (entry.second.direction != 0)
            ++report.misoriented;
    }
    return report;
}

} // namespace SegmentImportedTest
