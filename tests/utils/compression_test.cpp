/*
 * Checks the zlib wrapper by packing and unpacking generated data, by feeding it cut or altered
 * streams, and by comparing its results with Python's zlib and with zlib's own checksum. In both
 * directions the length argument carries the capacity in and the size produced out, so the tests
 * set it anew before each call. CompressAll does the packing for the tests that need a valid
 * stream.
 */
#include "utils/compression.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

using namespace Mivo::Utils;

namespace {

std::vector<uint8_t> RandomVector(size_t size, quint32 seed)
{
    QRandomGenerator gen(seed);
    std::vector<uint8_t> bytes(size);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(gen.bounded(256));
    return bytes;
}

// Allocates the source size plus the reserve, then trims to the length Compress reports. A failure
// is recorded with EXPECT because a function returning a value can't use ASSERT.
std::vector<uint8_t> CompressAll(const std::vector<uint8_t>& source)
{
    const uint32_t n = static_cast<uint32_t>(source.size());
    std::vector<uint8_t> out(n + GetCompressReserve(n));
    uint32_t length = static_cast<uint32_t>(out.size());
    EXPECT_TRUE(Compress(out.data(), length, source.data(), n));
    out.resize(length);
    return out;
}

} // namespace

TEST(Compression, RoundTripsWithTheRecordedSize)
{
    // Noise, a long run of one letter and a single byte: data that grows, data that shrinks a lot,
    // and the smallest non-empty input.
    for (const auto& source :
         {RandomVector(1 << 20, 1), std::vector<uint8_t>(100000, 'a'), RandomVector(1, 2)}) {
        const std::vector<uint8_t> packed = CompressAll(source);
        ASSERT_FALSE(packed.empty());
        EXPECT_EQ(packed[0], 0x78); // zlib header
        std::vector<uint8_t> back(source.size());
        uint32_t length = static_cast<uint32_t>(back.size());
        ASSERT_TRUE(Uncompress(back.data(), length, packed.data(), static_cast<uint32_t>(packed.size())));
        EXPECT_EQ(length, source.size());
        EXPECT_EQ(back, source);
    }
}

TEST(Compression, ReserveCoversDataThatDoesNotShrink)
{
    // Source + 200 is too small for a megabyte of noise; the zlib bound always fits.
    const std::vector<uint8_t> noise = RandomVector(1 << 20, 3);
    const uint32_t n = static_cast<uint32_t>(noise.size());
    std::vector<uint8_t> small(n + 200);
    uint32_t length = static_cast<uint32_t>(small.size());
    // Too little room has to be reported as a failure, not answered with a shortened stream.
    EXPECT_FALSE(Compress(small.data(), length, noise.data(), n));
    EXPECT_GT(GetCompressReserve(n), 200u);
    EXPECT_GT(CompressAll(noise).size(), noise.size());
    // Even empty input needs room, as a zlib stream has a header and a checksum.
    EXPECT_GT(GetCompressReserve(0), 0u);
}

TEST(Compression, UncompressFailsCleanly)
{
    const std::vector<uint8_t> source = RandomVector(5000, 4);
    const std::vector<uint8_t> packed = CompressAll(source);
    std::vector<uint8_t> back(source.size());

    // Truncated input, at several places.
    for (size_t cut : {size_t(0), size_t(1), size_t(2), packed.size() / 2, packed.size() - 1}) {
        uint32_t length = static_cast<uint32_t>(back.size());
        EXPECT_FALSE(Uncompress(back.data(), length, packed.data(), static_cast<uint32_t>(cut))) << cut;
    }
    // A destination smaller than the data.
    uint32_t length = static_cast<uint32_t>(back.size() - 1);
    EXPECT_FALSE(Uncompress(back.data(), length, packed.data(), static_cast<uint32_t>(packed.size())));
    // Corrupted data.
    std::vector<uint8_t> corrupt = packed;
    // Flips the bits of one byte in the middle. In packed noise this can still decode to the right
    // length, and then only the checksum reveals it.
    corrupt[corrupt.size() / 2] ^= 0xFF;
    length = static_cast<uint32_t>(back.size());
    EXPECT_FALSE(Uncompress(back.data(), length, corrupt.data(), static_cast<uint32_t>(corrupt.size())));
}

TEST(Compression, OutputOpensWithPythonZlib)
{
    // Half noise and half a single letter, 40000 bytes in all, so one stream holds both kinds of
    // data.
    std::vector<uint8_t> source = RandomVector(20000, 5);
    source.insert(source.end(), 20000, 'z');
    const std::vector<uint8_t> packed = CompressAll(source);

    QProcess python;
    python.start("python3", {"-c", "import sys, zlib, hashlib; "
                                   "d = zlib.decompress(sys.stdin.buffer.read()); "
                                   "print(len(d), hashlib.sha256(d).hexdigest())"});
    ASSERT_TRUE(python.waitForStarted());
    python.write(reinterpret_cast<const char*>(packed.data()), static_cast<qint64>(packed.size()));
    // The script reads its input to the end, so without closing the channel it would wait until
    // the timeout.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QByteArray expected =
        QByteArray::number(qulonglong(source.size())) + ' ' +
        QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(source.data()), int(source.size())),
                                 QCryptographicHash::Sha256)
            .toHex();
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), expected);
}

// Uses zlib's adler32 as the reference. The checksum is two sums modulo 65521 packed into 16 bits
// each, and 5552 is zlib's limit of bytes to add before a 32-bit sum must be reduced.
TEST(Compression, Adler32MatchesZlibForEveryLengthAndStart)
{
    // Lengths around the sixteen-byte blocks and the long runs, bytes of every value (all
    // 0xFF is where the sums grow fastest), continued from several checksums.
    const std::vector<uint8_t> random = RandomVector(3 * 5552 + 100, 7);
    const std::vector<uint8_t> high(3 * 5552 + 100, 0xFF);
    for (const std::vector<uint8_t>* bytes : {&random, &high}) {
        for (size_t size : {size_t(0), size_t(1), size_t(15), size_t(16), size_t(17), size_t(31),
                            size_t(5551), size_t(5552), size_t(5553), size_t(347 * 16 + 15), bytes->size()}) {
            // The last start value has both halves at 65520, the highest they can reach, which
            // leaves the least headroom before overflow.
            for (uint32_t start : {1u, 0u, 0x12345678u % 65521u, (65520u << 16) | 65520u}) {
                const uint32_t expected = uint32_t(adler32(start, bytes->data(), uInt(size)));
                EXPECT_EQ(Adler32(start, bytes->data(), size), expected) << size << " from " << start;
            }
        }
    }
    // A large block cut into uneven pieces gives the checksum of the whole.
    const std::vector<uint8_t> large = RandomVector(1 << 20, 8);
    // An Adler-32 starts from 1, not 0. The pieces are 1, 4, 13, 40 and so on, so their borders
    // miss the block size, and the last one is clamped to what remains.
    uint32_t pieces = 1;
    for (size_t at = 0, piece = 1; at < large.size(); at += piece, piece = piece * 3 + 1)
        pieces = Adler32(pieces, large.data() + at, std::min(piece, large.size() - at));
    EXPECT_EQ(pieces, uint32_t(adler32(1, large.data(), uInt(large.size()))));
}
