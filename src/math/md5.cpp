#include "math/md5.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Mivo {
namespace Math {

namespace {

inline uint32_t RotateLeft(uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

inline uint32_t F(uint32_t x, uint32_t y, uint32_t z)
{
    return (x & y) | (~x & z);
}
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z)
{
    return (x & z) | (y & ~z);
}
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z)
{
    return x ^ y ^ z;
}
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z)
{
    return y ^ (x | ~z);
}

#define MD5_STEP(f, a, b, c, d, x, s, ac)                                                                    \
    do {                                                                                                     \
        (a) += f((b), (c), (d)) + (x) + static_cast<uint32_t>(ac);                                           \
        (a) = RotateLeft((a), (s));                                                                          \
        (a) += (b);                                                                                          \
    } while (0)

// (int)(f * 1000) with the value x86 conversion gives where C++ leaves it undefined
// (NaN or out of range): the "integer indefinite" 0x80000000. Stored checksums of such
// values keep their meaning and the conversion cannot misbehave.
int32_t ScaledFloat(float f)
{
    const double scaled = static_cast<double>(f) * 1000.0;
    if (!(scaled > -2147483649.0 && scaled < 2147483648.0))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}

const char kHexDigits[] = "0123456789ABCDEF";

QByteArray DigestText(const char* data, int length)
{
    MD5 md5;
    for (int i = 0; i < length; ++i)
        md5.Update(data, static_cast<uint32_t>(length));
    unsigned char digest[16];
    md5.Final(digest);
    QByteArray text(32, '0');
    for (int i = 0; i < 16; ++i) {
        text[2 * i] = kHexDigits[digest[i] >> 4];
        text[2 * i + 1] = kHexDigits[digest[i] & 0x0f];
    }
    return text;
}

} // namespace

MD5::MD5() : count{0, 0}, state{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u}, buffer{} {}

MD5::~MD5() = default;

void MD5::Update(const void* data, uint32_t length)
{
    if (length == 0)
        return;
    const unsigned char* input = static_cast<const unsigned char*>(data);
    const uint32_t held = count[0] & 63u;
    count[0] += length;
    if (count[0] < length)
        ++count[1];

    uint32_t used = 0;
    if (held > 0) {
        const uint32_t space = 64u - held;
        if (length < space) {
            std::memcpy(buffer + held, input, length);
            return;
        }
        std::memcpy(buffer + held, input, space);
        Transform(buffer);
        used = space;
    }
    while (length - used >= 64u) {
        Transform(input + used);
        used += 64u;
    }
    if (used < length)
        std::memcpy(buffer, input + used, length - used);
}

void MD5::UpdateByte(int b)
{
    const unsigned char byte = static_cast<unsigned char>(b & 0xff);
    Update(&byte, 1);
}

void MD5::UpdateInt(int32_t n)
{
    const uint32_t u = static_cast<uint32_t>(n);
    for (int i = 0; i < 4; ++i) {
        const unsigned char byte = static_cast<unsigned char>((u >> (8 * i)) & 0xffu);
        Update(&byte, 1);
    }
}

void MD5::UpdateFloat(float f)
{
    UpdateInt(ScaledFloat(f));
}

void MD5::Final(unsigned char out[16])
{
    unsigned char bits[8];
    const uint32_t low = count[0] << 3;
    const uint32_t high = (count[1] << 3) | (count[0] >> 29);
    for (int i = 0; i < 4; ++i) {
        bits[i] = static_cast<unsigned char>((low >> (8 * i)) & 0xffu);
        bits[4 + i] = static_cast<unsigned char>((high >> (8 * i)) & 0xffu);
    }
    static const unsigned char padding[64] = {0x80};
    const uint32_t r = count[0] & 63u;
    Update(padding, r < 56u ? 56u - r : 120u - r);
    Update(bits, 8);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            out[4 * i + k] = static_cast<unsigned char>((state[i] >> (8 * k)) & 0xffu);
}

void MD5::Transform(const unsigned char block[64])
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = static_cast<uint32_t>(block[4 * i]) | (static_cast<uint32_t>(block[4 * i + 1]) << 8) |
               (static_cast<uint32_t>(block[4 * i + 2]) << 16) |
               (static_cast<uint32_t>(block[4 * i + 3]) << 24);
    uint32_t a = state[0];
    uint32_t b = state[1];
    uint32_t c = state[2];
    uint32_t d = state[3];

    MD5_STEP(F, a, b, c, d, x[0], 7, 0xd76aa478);
    MD5_STEP(F, d, a, b, c, x[1], 12, 0xe8c7b756);
    MD5_STEP(F, c, d, a, b, x[2], 17, 0x242070db);
    MD5_STEP(F, b, c, d, a, x[3], 22, 0xc1bdceee);
    MD5_STEP(F, a, b, c, d, x[4], 7, 0xf57c0faf);
    MD5_STEP(F, d, a, b, c, x[5], 12, 0x4787c62a);
    MD5_STEP(F, c, d, a, b, x[6], 17, 0xa8304613);
    MD5_STEP(F, b, c, d, a, x[7], 22, 0xfd469501);
    MD5_STEP(F, a, b, c, d, x[8], 7, 0x698098d8);
    MD5_STEP(F, d, a, b, c, x[9], 12, 0x8b44f7af);
    MD5_STEP(F, c, d, a, b, x[10], 17, 0xffff5bb1);
    MD5_STEP(F, b, c, d, a, x[11], 22, 0x895cd7be);
    MD5_STEP(F, a, b, c, d, x[12], 7, 0x6b901122);
    MD5_STEP(F, d, a, b, c, x[13], 12, 0xfd987193);
    MD5_STEP(F, c, d, a, b, x[14], 17, 0xa679438e);
    MD5_STEP(F, b, c, d, a, x[15], 22, 0x49b40821);

    MD5_STEP(G, a, b, c, d, x[1], 5, 0xf61e2562);
    MD5_STEP(G, d, a, b, c, x[6], 9, 0xc040b340);
    MD5_STEP(G, c, d, a, b, x[11], 14, 0x265e5a51);
    MD5_STEP(G, b, c, d, a, x[0], 20, 0xe9b6c7aa);
    MD5_STEP(G, a, b, c, d, x[5], 5, 0xd62f105d);
    MD5_STEP(G, d, a, b, c, x[10], 9, 0x02441453);
    MD5_STEP(G, c, d, a, b, x[15], 14, 0xd8a1e681);
    MD5_STEP(G, b, c, d, a, x[4], 20, 0xe7d3fbc8);
    MD5_STEP(G, a, b, c, d, x[9], 5, 0x21e1cde6);
    MD5_STEP(G, d, a, b, c, x[14], 9, 0xc33707d6);
    MD5_STEP(G, c, d, a, b, x[3], 14, 0xf4d50d87);
    MD5_STEP(G, b, c, d, a, x[8], 20, 0x455a14ed);
    MD5_STEP(G, a, b, c, d, x[13], 5, 0xa9e3e905);
    MD5_STEP(G, d, a, b, c, x[2], 9, 0xfcefa3f8);
    MD5_STEP(G, c, d, a, b, x[7], 14, 0x676f02d9);
    MD5_STEP(G, b, c, d, a, x[12], 20, 0x8d2a4c8a);

    MD5_STEP(H, a, b, c, d, x[5], 4, 0xfffa3942);
    MD5_STEP(H, d, a, b, c, x[8], 11, 0x8771f681);
    MD5_STEP(H, c, d, a, b, x[11], 16, 0x6d9d6122);
    MD5_STEP(H, b, c, d, a, x[14], 23, 0xfde5380c);
    MD5_STEP(H, a, b, c, d, x[1], 4, 0xa4beea44);
    MD5_STEP(H, d, a, b, c, x[4], 11, 0x4bdecfa9);
    MD5_STEP(H, c, d, a, b, x[7], 16, 0xf6bb4b60);
    MD5_STEP(H, b, c, d, a, x[10], 23, 0xbebfbc70);
    MD5_STEP(H, a, b, c, d, x[13], 4, 0x289b7ec6);
    MD5_STEP(H, d, a, b, c, x[0], 11, 0xeaa127fa);
    MD5_STEP(H, c, d, a, b, x[3], 16, 0xd4ef3085);
    MD5_STEP(H, b, c, d, a, x[6], 23, 0x04881d05);
    MD5_STEP(H, a, b, c, d, x[9], 4, 0xd9d4d039);
    MD5_STEP(H, d, a, b, c, x[12], 11, 0xe6db99e5);
    MD5_STEP(H, c, d, a, b, x[15], 16, 0x1fa27cf8);
    MD5_STEP(H, b, c, d, a, x[2], 23, 0xc4ac5665);

    MD5_STEP(I, a, b, c, d, x[0], 6, 0xf4292244);
    MD5_STEP(I, d, a, b, c, x[7], 10, 0x432aff97);
    MD5_STEP(I, c, d, a, b, x[14], 15, 0xab9423a7);
    MD5_STEP(I, b, c, d, a, x[5], 21, 0xfc93a039);
    MD5_STEP(I, a, b, c, d, x[12], 6, 0x655b59c3);
    MD5_STEP(I, d, a, b, c, x[3], 10, 0x8f0ccc92);
    MD5_STEP(I, c, d, a, b, x[10], 15, 0xffeff47d);
    MD5_STEP(I, b, c, d, a, x[1], 21, 0x85845dd1);
    MD5_STEP(I, a, b, c, d, x[8], 6, 0x6fa87e4f);
    MD5_STEP(I, d, a, b, c, x[15], 10, 0xfe2ce6e0);
    MD5_STEP(I, c, d, a, b, x[6], 15, 0xa3014314);
    MD5_STEP(I, b, c, d, a, x[13], 21, 0x4e0811a1);
    MD5_STEP(I, a, b, c, d, x[4], 6, 0xf7537e82);
    MD5_STEP(I, d, a, b, c, x[11], 10, 0xbd3af235);
    MD5_STEP(I, c, d, a, b, x[2], 15, 0x2ad7d2bb);
    MD5_STEP(I, b, c, d, a, x[9], 21, 0xeb86d391);

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

#undef MD5_STEP

QByteArray GetMD5String(const QByteArray& s)
{
    return DigestText(s.constData(), s.size());
}

QByteArray GetMD5String(const char* s)
{
    if (s == nullptr)
        return DigestText("", 0);
    return DigestText(s, static_cast<int>(std::strlen(s)));
}

std::string GetMD5String(const std::string& s)
{
    const QByteArray text = DigestText(s.data(), static_cast<int>(s.size()));
    return std::string(text.constData(), static_cast<size_t>(text.size()));
}

} // namespace Math
} // namespace Mivo
