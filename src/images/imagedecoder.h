#pragma once
// Decoding of picture bytes from files and memory, bounded before anything is allocated.
#include <QString>

#include <cstdint>

class QByteArray;
class QIODevice;
class QImage;

namespace Mivo {
namespace Images {

class ImageDecoder
{
public:
    // Pictures over this many pixels are refused as unreadable: the size comes from the
    // header, so a file that claims a huge picture allocates nothing.
    static constexpr int64_t kMaximumPixels = int64_t(1) << 28;

    // Decodes the device's picture (format detected from its content) into image; false,
    // with image untouched, for anything that is not a readable picture within the limit.
    static bool Decode(QIODevice& device, QImage& image);
    static bool DecodeBytes(const uint8_t* bytes, uint64_t size, QImage& image);
    static bool DecodeFile(const QString& path, QImage& image);
};

} // namespace Images
} // namespace Mivo
