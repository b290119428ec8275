/*
 * Turns encoded picture bytes into a QImage under a pixel limit. The memory and file entry points
 * only wrap their source in a QIODevice; Decode checks the limit and sets the output.
 */
#include "images/imagedecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <limits>

namespace Mivo {
namespace Images {

bool ImageDecoder::Decode(QIODevice& device, QImage& image)
{
    QImageReader reader(&device);
    // Orientation stored in the file's metadata is not applied; pixels come out as stored.
    reader.setAutoTransform(false);
    // Formats that cannot tell their size up front are decoded and checked afterwards.
    const QSize claimed = reader.size();
    // The product is taken in 64 bits: 20000 x 20000 gives 400,000,000, above 268,435,456, and is
    // refused before reading.
    if (claimed.isValid() && int64_t(claimed.width()) * claimed.height() > kMaximumPixels)
        return false;
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull())
        return false;
    if (int64_t(decoded.width()) * decoded.height() > kMaximumPixels)
        return false;
    image = decoded;
    return true;
}

bool ImageDecoder::DecodeBytes(const uint8_t* bytes, uint64_t size, QImage& image)
{
    // The size is cast to int below, so a larger one would be cut.
    if (!bytes || size == 0 || size > uint64_t(std::numeric_limits<int>::max()))
        return false;
    // The bytes are read in place, without a copy.
    const QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), int(size));
    QBuffer buffer;
    buffer.setData(view);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    return Decode(buffer, image);
}

bool ImageDecoder::DecodeFile(const QString& path, QImage& image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return Decode(file, image);
}

} // namespace Images
} // namespace Mivo
