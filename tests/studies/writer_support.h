#pragma once
// Helpers of the study-file writer tests: a minimal chunk lister and the Python walker.
#include "support/testutil.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace WriterTest {

struct Chunk
{
    uint32_t id = 0;
    QByteArray payload;
};

inline uint32_t U32At(const QByteArray& bytes, int offset)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + offset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The chunks after the header; ok false when a frame runs past the end.
inline std::vector<Chunk> ListChunks(const QByteArray& file, bool* ok = nullptr)
{
    std::vector<Chunk> chunks;
    int pos = 4;
    bool good = file.size() >= 4;
    while (good && pos < file.size()) {
        if (pos + 8 > file.size()) {
            good = false;
            break;
        }
        Chunk chunk;
        chunk.id = U32At(file, pos);
        const uint32_t length = U32At(file, pos + 4);
        pos += 8;
        if (uint64_t(pos) + length > uint64_t(file.size())) {
            good = false;
            break;
        }
        chunk.payload = file.mid(pos, int(length));
        pos += int(length);
        chunks.push_back(chunk);
    }
    if (ok)
        *ok = good;
    return chunks;
}

inline std::vector<uint32_t> Ids(const std::vector<Chunk>& chunks)
{
    std::vector<uint32_t> ids;
    for (const Chunk& c : chunks)
        ids.push_back(c.id);
    return ids;
}

struct WalkResult
{
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the independent Python walker over a file (optionally dumping the mesh blobs).
inline WalkResult Walk(const QString& file, const QString& dumpFolder = QString())
{
    QStringList arguments{TestUtil::DataPath(QStringLiteral("../studies/studyfile_walk.py"))};
    if (!dumpFolder.isEmpty())
        arguments << QStringLiteral("--dump-mesh") << dumpFolder;
    arguments << file;
    QProcess process;
    process.start(QStringLiteral("python3"), arguments);
    WalkResult result;
    if (!process.waitForFinished(120000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Little-endian packing for building expected bytes independently of the writer.
inline void PutU32(QByteArray& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

inline void PutFloat(QByteArray& out, float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    PutU32(out, bits);
}

} // namespace WriterTest
