/*
 * Lets a test write a small mesh file, import it and look at both the objects and the log. Write
 * and MakeStl produce the input; Import picks the reader through the factory, collects log texts
 * while it runs and hands everything back in an ImportResult. The log handler is global state that
 * Import swaps and puts back, so imports must not overlap across threads.
 */
#pragma once
// Helpers of the importer tests: files written by the test, imports through the factory,
// captured log texts and a progress that records its calls.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "utils/log.h"
#include "utils/progress.h"

namespace ImportTest {

using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Importers::MeshImportSettings;

// Owns the objects an import returned.
struct ImportResult
{
    // The unique pointers make a result movable but not copyable, and the objects are freed with
    // it.
    std::vector<std::unique_ptr<GeometryObject>> objects;
    std::vector<std::string> log;
    size_t size() const { return objects.size(); }
    bool empty() const { return objects.empty(); }
    GeometryObject& operator[](size_t i) { return *objects[i]; }
    // Matches a whole log entry, not a part of one.
    bool Logged(const std::string& text) const
    {
        for (const std::string& line : log)
            if (line == text)
                return true;
        return false;
    }
    std::string AllLog() const
    {
        std::string all;
        for (const std::string& line : log)
            all += line + "\n";
        return all;
    }
};

// Keeps each reported maximum and value in call order, next to the current state held in the
// inherited members. The minimum is not added to the lists.
class RecordingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum_) override
    {
        value = minimum;
        maximum = maximum_;
        ranges.push_back(maximum_);
    }
    void SetValue(int32_t v) override
    {
        values.push_back(v);
        value = v;
    }
    std::vector<int32_t> ranges;
    std::vector<int32_t> values;
};

// The settings are taken by value, so the importer gets a pointer to this call's own copy, which
// lives until the import is over. A file name without a matching importer gives an empty result.
inline ImportResult Import(const QString& path, MeshImportSettings settings = MeshImportSettings(),
                           Mivo::Utils::Progress* progress = nullptr)
{
    ImportResult result;
    auto previous = Mivo::Utils::SetLogHandler([&](const std::string& text) { result.log.push_back(text); });
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(path.toStdWString(), progress,
                                                                            nullptr, &settings);
    if (importer) {
        // The importer hands over raw pointers; the result takes ownership of each at once.
        for (GeometryObject* o : importer->Import())
            result.objects.emplace_back(o);
    }
    // The handler refers to the local result, so it must be replaced before this function returns.
    Mivo::Utils::SetLogHandler(previous);
    return result;
}

inline bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure. The file is closed on leaving the function, so an import
    // can follow directly.
    return file.write(bytes) == bytes.size();
}

// Lowest byte first, whatever the machine's byte order: 0x01020304 is written as 04 03 02 01.
inline void PutUInt32(QByteArray& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

inline void PutFloat(QByteArray& out, float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    PutUInt32(out, bits);
}

// A binary STL of the triangles (9 floats each) with the given normals (3 floats each).
inline QByteArray MakeStl(const std::vector<float>& corners, const std::vector<float>& normals)
{
    // Floats beyond a multiple of nine are dropped: 17 floats give one triangle.
    const uint32_t count = uint32_t(corners.size() / 9);
    QByteArray out(80, 'h');
    PutUInt32(out, count);
    for (uint32_t i = 0; i < count; ++i) {
        // Without normals, zeros are written. Otherwise the list must hold three floats for each
        // triangle, as the index is not checked.
        for (int k = 0; k < 3; ++k)
            PutFloat(out, normals.empty() ? 0.0f : normals[3 * i + k]);
        for (int k = 0; k < 9; ++k)
            PutFloat(out, corners[9 * i + k]);
        // Two non-zero bytes end the record, which makes 50 bytes with the 48 of normal and
        // corners.
        out.append(char(0x34));
        out.append(char(0x12));
    }
    return out;
}

// Returns standard output and error as one text. The exit code is -1 if the program does not start
// within 10 seconds.
inline QString RunProcess(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        if (exitCode)
            *exitCode = -1;
        return QString();
    }
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromLocal8Bit(process.readAll());
}

// The vertex indices of one of the object's faces, in order.
inline std::vector<uint32_t> Corners(const GeometryObject& o, uint32_t face)
{
    const Mivo::Geometry::Face& f = o.GetFaces()[face];
    return {f.a, f.b, f.c};
}

} // namespace ImportTest
