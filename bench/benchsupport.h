#pragma once
// What the benchmark programs share: the sample jaws written by scripts/make-sample-jaws and
// read as three corners a facet, as the import reads a binary STL before it merges the
// corners, and the clocks and medians the figures are taken with.
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "math/point.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace BenchSupport {

// The enclosed volume of an object as the scene stores it (wound the other way round).
inline double StoredVolume(const Mivo::Geometry::GeometryObject& object)
{
    double sum = 0.0;
    for (uint32_t j = 0; j < object.GetFaceCount(); ++j) {
        const auto& f = object.GetFaces()[j];
        const auto& p = object.GetVertices()[f.c].position;
        const auto& q = object.GetVertices()[f.b].position;
        const auto& r = object.GetVertices()[f.a].position;
        sum += p.x * (double(q.y) * r.z - double(q.z) * r.y) + p.y * (double(q.z) * r.x - double(q.x) * r.z) +
               p.z * (double(q.x) * r.y - double(q.y) * r.x);
    }
    return sum / 6.0;
}

// Writes sample jaws with scripts/make-sample-jaws of this checkout: jaw is "upper", "lower"
// or "both" (out then names the files with {jaw}), of about triangles triangles each. Says
// why on standard error when the generator fails.
inline bool MakeSampleJaws(const char* jaw, uint32_t triangles, const QString& out)
{
    QProcess generator;
    generator.start("python3", {QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws"), "--jaw",
                                QString::fromLatin1(jaw), "--triangles", QString::number(triangles), "--out", out,
                                "--quiet"});
    if (!generator.waitForFinished(-1) || generator.exitStatus() != QProcess::NormalExit ||
        generator.exitCode() != 0) {
        std::fprintf(stderr, "make-sample-jaws failed: %s\n", generator.readAllStandardError().constData());
        return false;
    }
    return true;
}

// A binary STL's bytes and its facet count; false when the file cannot be read or is shorter
// than its count says.
inline bool ReadStlFacets(const QString& path, QByteArray& bytes, uint32_t& count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    if (bytes.size() < 84)
        return false;
    std::memcpy(&count, bytes.constData() + 80, 4);
    return uint64_t(bytes.size()) >= 84 + uint64_t(count) * 50;
}

// The three corners (nine floats) of facet i of a binary STL read by ReadStlFacets.
inline const char* StlFacetCorners(const QByteArray& bytes, uint32_t i)
{
    return bytes.constData() + 84 + size_t(i) * 50 + 12;
}

// A binary STL as three corners a facet (x mirrored when mirrorX, z shifted by dz), each face
// smooth; the corners are not merged. False when the file cannot be read or is cut short.
inline bool ReadStlCorners(const QString& path, Mivo::Geometry::GeometryObject& object, bool mirrorX = false,
                           float dz = 0.0f)
{
    QByteArray bytes;
    uint32_t count = 0;
    if (!ReadStlFacets(path, bytes, count))
        return false;
    if (!object.CreateVertices(3 * count) || !object.CreateFaces(count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        const char* record = StlFacetCorners(bytes, i);
        for (uint32_t k = 0; k < 3; ++k) {
            float xyz[3];
            std::memcpy(xyz, record + 12 * k, 12);
            object.GetVertices()[3 * i + k].position =
                Mivo::Math::Point(mirrorX ? -xyz[0] : xyz[0], xyz[1], xyz[2] + dz);
        }
        Mivo::Geometry::Face& f = object.GetFaces()[i];
        f.a = 3 * i;
        f.b = 3 * i + 1;
        f.c = 3 * i + 2;
        f.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    return true;
}

inline double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The middle value (the upper of the two middle ones of an even count); 0 for none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace BenchSupport
