#include "math/md5.h"

#include <cstring>
#include <limits>

namespace Mivo {
namespace Math {

namespace {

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

QByteArray DigestText(const char* data, int length)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int i = 0; i < length; ++i)
        hash.addData(data, length);
    return hash.result().toHex().toUpper();
}

} // namespace

MD5::MD5() : hash(QCryptographicHash::Md5) {}

MD5::~MD5() = default;

void MD5::Flush()
{
    if (held > 0)
        hash.addData(reinterpret_cast<const char*>(pending), static_cast<int>(held));
    held = 0;
}

void MD5::Update(const void* data, uint32_t length)
{
    if (length == 0)
        return;
    if (held + length <= sizeof(pending)) {
        std::memcpy(pending + held, data, length);
        held += length;
        return;
    }
    Flush();
    const char* input = static_cast<const char*>(data);
    // addData takes an int count: very large blocks go in pieces.
    constexpr uint32_t kPiece = 1u << 30;
    while (length > 0) {
        const uint32_t n = length < kPiece ? length : kPiece;
        hash.addData(input, static_cast<int>(n));
        input += n;
        length -= n;
    }
}

void MD5::UpdateByte(int b)
{
    const unsigned char byte = static_cast<unsigned char>(b & 0xff);
    Update(&byte, 1);
}

void MD5::UpdateInt(int32_t n)
{
    const uint32_t u = static_cast<uint32_t>(n);
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(u & 0xffu), static_cast<unsigned char>((u >> 8) & 0xffu),
        static_cast<unsigned char>((u >> 16) & 0xffu), static_cast<unsigned char>((u >> 24) & 0xffu)};
    Update(bytes, 4);
}

void MD5::UpdateFloat(float f)
{
    UpdateInt(ScaledFloat(f));
}

void MD5::Final(unsigned char out[16])
{
    Flush();
    const QByteArray digest = hash.result();
    std::memcpy(out, digest.constData(), 16);
}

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
