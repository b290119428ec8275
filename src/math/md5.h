#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>

namespace Mivo {
namespace Math {

// The RFC 1321 message digest. Model checksums feed numbers straight into it, so the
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
    // Feeds n as four bytes, lowest first, each as its own one-byte update.
    void UpdateInt(int32_t n);
    // Feeds (int)(f * 1000), truncated towards zero, like UpdateInt.
    void UpdateFloat(float f);
    // Pads, appends the bit count and writes the 16 digest bytes.
    void Final(unsigned char out[16]);

    // The compression of one 64-byte block into the state words.
    void Transform(const unsigned char block[64]);

private:
    uint32_t count[2];        // bytes fed so far, low word first
    uint32_t state[4];        // A, B, C, D
    unsigned char buffer[64]; // the current incomplete block
};

// The text digest stored for study locks: the digest of the bytes of s repeated once for
// every byte of s (so "abc" hashes "abcabcabc"), as 32 upper-case hexadecimal digits.
QByteArray GetMD5String(const QByteArray& s);
QByteArray GetMD5String(const char* s);
std::string GetMD5String(const std::string& s);

} // namespace Math
} // namespace Mivo
