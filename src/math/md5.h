#pragma once

#include <QByteArray>
#include <QCryptographicHash>

#include <cstdint>
#include <string>

namespace Mivo {
namespace Math {

// The RFC 1321 message digest (Qt's). Model checksums feed numbers straight into it, so the
// byte order of the feeding functions is part of the stored checksums.
class MD5
{
public:
    MD5();
    virtual ~MD5();

    // Feeds length bytes; a length of 0 does nothing.
    void Update(const void* data, uint32_t length);
    // Feeds the low byte of b.
    void UpdateByte(int b);
    // Feeds n as four bytes, lowest first.
    void UpdateInt(int32_t n);
    // Feeds (int)(f * 1000), truncated towards zero, like UpdateInt.
    void UpdateFloat(float f);
    // Writes the 16 digest bytes of everything fed so far.
    void Final(unsigned char out[16]);

private:
    void Flush();

    QCryptographicHash hash;
    // Model checksums feed a few bytes at a time; they are gathered into blocks first.
    unsigned char pending[256];
    uint32_t held = 0;
};

// The text digest stored for study locks: the digest of the bytes of s repeated once for
// every byte of s (so "abc" hashes "abcabcabc"), as 32 upper-case hexadecimal digits.
QByteArray GetMD5String(const QByteArray& s);
QByteArray GetMD5String(const char* s);
std::string GetMD5String(const std::string& s);

} // namespace Math
} // namespace Mivo
