/*
 * Checks the MD5 digest against the published RFC 1321 suite, against the md5sum program, and
 * against itself when a message is fed in pieces. The helpers share one order of calls: make an
 * MD5, feed it through Update or one of its number forms, then call Final once for the 16 bytes
 * and turn them into hex. The md5sum comparison needs that program on the search path.
 */
#include "math/md5.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <vector>

using Mivo::Math::MD5;
namespace M = Mivo::Math;

namespace {

QByteArray Hex(const unsigned char digest[16])
{
    return QByteArray(reinterpret_cast<const char*>(digest), 16).toHex();
}

// Digest of a message fed in pieces of the given sizes (the rest in one last piece).
QByteArray DigestInPieces(const QByteArray& message, const std::vector<uint32_t>& pieces)
{
    MD5 md5;
    uint32_t offset = 0;
    for (uint32_t size : pieces) {
        // A piece that would run past the end stops the list. With {3, 0, 61, 2} an 80-byte
        // message is fed as 3, 0 and 61, which fill one 64-byte block exactly, then 2 and the last
        // 14; a one-byte message goes in whole as the rest.
        if (offset + size > static_cast<uint32_t>(message.size()))
            break;
        md5.Update(message.constData() + offset, size);
        offset += size;
    }
    // The rest may be zero bytes long, which must leave the digest as it is.
    md5.Update(message.constData() + offset, static_cast<uint32_t>(message.size()) - offset);
    unsigned char digest[16];
    md5.Final(digest);
    return Hex(digest);
}

QByteArray Digest(const QByteArray& message)
{
    return DigestInPieces(message, {});
}

QByteArray DigestOf(const std::function<void(MD5&)>& feed)
{
    MD5 md5;
    feed(md5);
    unsigned char digest[16];
    md5.Final(digest);
    return Hex(digest);
}

} // namespace

TEST(MD5Test, Rfc1321Suite)
{
    struct Case
    {
        const char* message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Digest(c.message), QByteArray(c.digest));
        // Fed byte by byte and in uneven pieces the digest is the same.
        const QByteArray message(c.message);
        std::vector<uint32_t> ones(static_cast<size_t>(message.size()), 1u);
        EXPECT_EQ(DigestInPieces(message, ones), QByteArray(c.digest));
        EXPECT_EQ(DigestInPieces(message, {3, 0, 61, 2}), QByteArray(c.digest));
    }
}

TEST(MD5Test, MatchesMd5sumForRandomMessages)
{
    // Lengths 0..130 cover every padding case (55, 56, 63, 64, 65 among them) and two blocks.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The fixed seed gives the same messages on each run.
    std::mt19937 random(1321);
    std::vector<QByteArray> messages;
    QStringList files;
    for (int length = 0; length <= 130; ++length) {
        QByteArray message(length, '\0');
        for (int i = 0; i < length; ++i)
            message[i] = static_cast<char>(random() & 0xff);
        messages.push_back(message);
        const QString path = dir.filePath(QStringLiteral("m%1").arg(length));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(message), message.size());
        // Closing writes out buffered bytes before md5sum reads the file.
        file.close();
        files << path;
    }

    QProcess md5sum;
    md5sum.start(QStringLiteral("md5sum"), files);
    // This also fails if md5sum cannot be started.
    ASSERT_TRUE(md5sum.waitForFinished(30000));
    ASSERT_EQ(md5sum.exitCode(), 0);
    // md5sum prints one line per file in the order given, so line i belongs to length i. The text
    // after the last newline adds an empty entry, hence at least and not equal.
    const QList<QByteArray> lines = md5sum.readAllStandardOutput().split('\n');
    ASSERT_GE(lines.size(), static_cast<int>(messages.size()));

    for (size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "length " << i);
        const QByteArray expected = lines[static_cast<int>(i)].left(32);
        EXPECT_EQ(Digest(messages[i]), expected);
        // The split falls anywhere from 0 to the full length i; a piece of 7 follows if it still
        // fits.
        const uint32_t split = static_cast<uint32_t>(random() % (i + 1));
        EXPECT_EQ(DigestInPieces(messages[i], {split, 7}), expected);
    }
}

TEST(MD5Test, TextDigestHashesTheStringRepeatedOncePerByte)
{
    // Three bytes mean three copies, so "abc" is hashed as "abcabcabc". The text form is upper
    // case, while Hex gives lower case.
    EXPECT_EQ(M::GetMD5String(QByteArray("abc")), QByteArray("97AC82A5B825239E782D0339E2D7B910"));
    EXPECT_EQ(M::GetMD5String("abc"), QByteArray("97AC82A5B825239E782D0339E2D7B910"));
    EXPECT_EQ(M::GetMD5String(std::string("abc")), std::string("97AC82A5B825239E782D0339E2D7B910"));
    EXPECT_EQ(M::GetMD5String(QByteArray("abc")), Digest("abcabcabc").toUpper());
    // Empty: the digest of the empty message; one character: its plain digest.
    EXPECT_EQ(M::GetMD5String(QByteArray()), QByteArray("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(M::GetMD5String(""), QByteArray("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(M::GetMD5String(QByteArray("a")), QByteArray("0CC175B9C0F1B6A831C399E269772661"));

    // Longer than a block once repeated, and with bytes above 0x7f.
    const QByteArray password("p\xe4ssw\xf6rd-1234567890");
    // The string has 19 bytes, so 19 * 19 = 361 bytes are hashed, five full blocks and a part.
    EXPECT_EQ(M::GetMD5String(password), Digest(password.repeated(password.size())).toUpper());
}

TEST(MD5Test, NumbersAreFedLowestByteFirst)
{
    const QByteArray bytes258 = DigestOf([](MD5& m) {
        const unsigned char b[4] = {0x02, 0x01, 0x00, 0x00};
        m.Update(b, 4);
    });
    EXPECT_EQ(DigestOf([](MD5& m) { m.UpdateInt(258); }), bytes258);
    EXPECT_EQ(DigestOf([](MD5& m) {
                  // Only the low byte counts, so 0x102 feeds 0x02.
                  m.UpdateByte(0x102);
                  m.UpdateByte(1);
                  m.UpdateByte(0);
                  m.UpdateByte(0);
              }),
              bytes258);

    struct Case
    {
        float value;
        int32_t fed;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The value is multiplied by 1000 and cut to an int32_t before it is fed: 1.2345 gives 1234,
    // and -0.0004 gives -0.4 and then 0. NaN and values out of range become INT32_MIN.
    const Case cases[] = {
        {1.2345f, 1234},    // truncated
        {-0.0004f, 0},      // towards zero
        {-2.5f, -2500},     //
        {1e30f, INT32_MIN}, // out of range: the x86 "integer indefinite"
        {-1e30f, INT32_MIN}, {nan, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DigestOf([&](MD5& m) { m.UpdateFloat(c.value); }),
                  DigestOf([&](MD5& m) { m.UpdateInt(c.fed); }));
    }
    EXPECT_NE(DigestOf([](MD5& m) { m.UpdateInt(-1); }), DigestOf([](MD5& m) { m.UpdateInt(1); }));
}
