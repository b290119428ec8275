#include "images/internalimage.h"

#include "cephalometry/cephalometry.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <new>

namespace Mivo {
namespace Images {

InternalImage::InternalImage(int32_t id)
    : id(id), date(QDate::currentDate()), hasDate(true), calibrated(false), secondPicture(false),
      thirdPicture(false), noseDirectionRight(true), number(-1), geometryIndex(-1), indexInGeometry(-1),
      decodeTried(false), cephalometry(nullptr)
{
}

InternalImage::~InternalImage()
{
    delete cephalometry;
}

bool InternalImage::AllocateBuffer(uint32_t size, const std::wstring& newName,
                                   const std::wstring& newDescription)
{
    name = newName;
    description = newDescription;
    image.reset();
    decodeTried = false;
    std::vector<uint8_t>().swap(buffer);
    try {
        buffer.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool InternalImage::LoadFromFile(const QImage& picture, const std::wstring& newName,
                                 const std::wstring& newDescription)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&device, "JPEG", 100))
        return false;
    if (!AllocateBuffer(static_cast<uint32_t>(bytes.size()), newName, newDescription))
        return false;
    std::copy(bytes.constBegin(), bytes.constEnd(), reinterpret_cast<char*>(buffer.data()));
    secondPicture = false;
    return true;
}

QImage* InternalImage::GetImage()
{
    if (image)
        return image.get();
    if (decodeTried || buffer.empty() || buffer.size() > static_cast<size_t>(INT32_MAX))
        return nullptr;
    decodeTried = true;
    std::unique_ptr<QImage> decoded(new QImage);
    if (!decoded->loadFromData(buffer.data(), static_cast<int>(buffer.size())) || decoded->isNull())
        return nullptr;
    image = std::move(decoded);
    return image.get();
}

void InternalImage::AddObserver(InternalImageObserver* observer)
{
    if (observer)
        observers.push_back(observer);
}

void InternalImage::SetCephalometry(Cephalometry::Cephalometry* value)
{
    if (value == cephalometry)
        return;
    delete cephalometry;
    cephalometry = value;
}

Cephalometry::Cephalometry* InternalImage::ExchangeCephalometry(Cephalometry::Cephalometry* value)
{
    Cephalometry::Cephalometry* previous = cephalometry;
    cephalometry = value;
    return previous;
}

void InternalImage::DropCachedImages()
{
    image.reset();
    decodeTried = false;
}

} // namespace Images
} // namespace Mivo
