/*
 * Keeps a study picture as encoded bytes and derives the full image and the thumbnail from them on
 * demand. The loads fill the bytes without recording an undo step or telling the observers.
 * Mirroring, turning and adjusting take the decoded image, transform a copy and pass it through
 * ReplaceImage, which encodes it, hands the former bytes to an undo command if asked, drops both
 * cached images and then notifies. Whatever changes the bytes must also drop the caches, or the
 * getters keep returning the former picture.
 */
#include "images/internalimage.h"

#include "applicationsettings/applicationsettings.h"
#include "images/historycommandinternalimage.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/imagedecoder.h"
#include "images/internalimageobserver.h"
#include "images/internalimagerecord.h"
#include "images/pictureadjustments.h"
#include "utils/log.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QSaveFile>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

namespace Mivo {
namespace Images {

namespace {

// Thumbnail size: 150 high, the width in proportion (computed from single-precision sides).
QSize SmallSize(const QImage& picture)
{
    // For example, 600 wide and 400 high gives 150 / 400 * 600 = 225, so 225 x 150.
    const float height = float(picture.height());
    const float width = float(picture.width());
    // A very narrow picture keeps one column rather than vanishing.
    return QSize(std::max(1, int(150.0 / double(height) * double(width))), 150);
}

const ApplicationSettings::ApplicationSettings& Settings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

bool FitsMaximum(const QImage& picture)
{
    // Both limits are inclusive, and both sides must fit.
    return picture.height() <= Settings().maxPicturesHeight && picture.width() <= Settings().maxPicturesWidth;
}

} // namespace

InternalImage::InternalImage(int32_t id)
    : id(id), date(QDate::currentDate()), hasDate(true), calibrated(false), secondPicture(false),
      thirdPicture(false), noseDirectionRight(true), number(-1), geometryIndex(-1), indexInGeometry(-1)
{
}

InternalImage::~InternalImage()
{
    // The window is hidden and deleted first, while the picture's own members still exist; the
    // tracing follows.
    SetFloatingWindow(nullptr, nullptr);
    cephalometry.reset();
}

bool InternalImage::SetData(uint32_t size, const std::wstring& newName, const std::wstring& newDescription)
{
    name = newName;
    description = newDescription;
    DropCachedImages();
    // Swapping with an empty vector really frees the old storage, which clear() would not. The old
    // and new buffers are thus never held together, and a failed allocation leaves the buffer
    // empty, though the name and description are already the new ones.
    std::vector<uint8_t>().swap(buffer);
    try {
        buffer.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

QSize InternalImage::ScaledSize(int width, int height, int maxWidth, int maxHeight)
{
    // For example, 4000 x 3000 into 1000 x 1000: the height step gives 1333 x 1000, then the width
    // step takes 1000 / 1333 * 1000 and truncates to 1000 x 750. The second step works on the
    // already reduced sides, so the proportion holds. A picture that fits is returned unchanged,
    // never enlarged.
    int w = width;
    int h = height;
    if (h > maxHeight) {
        w = int(float(width) * (float(maxHeight) / float(height)));
        h = maxHeight;
    }
    if (w > maxWidth) {
        h = int((float(maxWidth) / float(w)) * float(h));
        w = maxWidth;
    }
    return QSize(w, h);
}

bool InternalImage::Encode(const QImage& picture, bool keepSize, const char* failureText,
                           std::vector<uint8_t>& bytes)
{
    QByteArray encoded;
    QBuffer device(&encoded);
    device.open(QIODevice::WriteOnly);
    bool saved = false;
    if (keepSize) {
        saved = picture.save(&device, "JPG", 100);
    } else {
        // The size is already in proportion, so the scaling below may ignore the aspect ratio.
        const QSize size = ScaledSize(picture.width(), picture.height(), Settings().maxPicturesWidth,
                                      Settings().maxPicturesHeight);
        const QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        saved = !scaled.isNull() && scaled.save(&device, "JPG");
    }
    if (!saved || encoded.isEmpty()) {
        Utils::Log("%s", failureText);
        return false;
    }
    try {
        bytes.assign(encoded.constBegin(), encoded.constEnd());
    } catch (const std::bad_alloc&) {
        Utils::Log("InternalImage::LoadFromFile Memory error");
        return false;
    }
    return true;
}

bool InternalImage::LoadFromFile(const std::wstring& path, const std::wstring& newName,
                                 const std::wstring& newDescription)
{
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        Utils::Log("InternalImage::LoadFromFile File open error");
        return false;
    }
    const qint64 length = file.size();
    // SetData and GetBufferSize count in 32 bits, so a longer file is refused rather than cut.
    // From SetData on the former content is gone: a later failure leaves the new name with an
    // empty buffer.
    if (length < 0 || uint64_t(length) > std::numeric_limits<uint32_t>::max() ||
        !SetData(uint32_t(length), newName, newDescription)) {
        Utils::Log("InternalImage::LoadFromFile Memory error");
        return false;
    }
    // An empty file skips the read and is then refused by DecodeBytes, which takes no zero size.
    if (length > 0 && file.read(reinterpret_cast<char*>(buffer.data()), length) != length) {
        Utils::Log("InternalImage::LoadFromFile File read error");
        std::vector<uint8_t>().swap(buffer);
        return false;
    }
    file.close();

    // Decoded only to prove the bytes are a picture and to measure it. The result is not cached;
    // GetImage decodes again when first asked.
    QImage decoded;
    if (!ImageDecoder::DecodeBytes(buffer.data(), buffer.size(), decoded)) {
        Utils::Log("InternalImage::LoadFromFile load image error");
        std::vector<uint8_t>().swap(buffer);
        return false;
    }
    // A picture within the maximum keeps the file's own bytes and format.
    if (FitsMaximum(decoded) || Settings().doNotCropPictures)
        return true;
    std::vector<uint8_t> reduced;
    if (!Encode(decoded, false, "InternalImage::LoadFromFile save to buffer error", reduced)) {
        std::vector<uint8_t>().swap(buffer);
        return false;
    }
    buffer.swap(reduced);
    DropCachedImages();
    return true;
}

bool InternalImage::LoadFromFile(QImage* picture, const std::wstring& newName,
                                 const std::wstring& newDescription, bool allowScaling, bool isXRay)
{
    if (!picture || picture->isNull()) {
        Utils::Log("InternalImage::LoadFromFile save to buffer error");
        return false;
    }
    secondPicture = false;
    // For a picture over the maximum with scaling allowed, doNotCropPictures alone keeps the full
    // size unless isXRay is set; an X-ray needs doNotApplyForRTG as well.
    const bool keepSize = FitsMaximum(*picture) || !allowScaling ||
                          (Settings().doNotCropPictures && (!isXRay || Settings().doNotApplyForRTG));
    std::vector<uint8_t> bytes;
    if (!Encode(*picture, keepSize, "InternalImage::LoadFromFile save to buffer error", bytes))
        return false;
    // Reached only after a successful encode, so a failed load keeps the former name and bytes.
    name = newName;
    description = newDescription;
    buffer.swap(bytes);
    DropCachedImages();
    // The image must come from new, and the caller's pointer is dead once this returns true.
    delete picture;
    return true;
}

bool InternalImage::LoadFromFile(const QImage& picture, const std::wstring& newName,
                                 const std::wstring& newDescription)
{
    if (picture.isNull()) {
        Utils::Log("InternalImage::LoadFromFile save to buffer error");
        return false;
    }
    secondPicture = false;
    std::vector<uint8_t> bytes;
    if (!Encode(picture, true, "InternalImage::LoadFromFile save to buffer error", bytes))
        return false;
    name = newName;
    description = newDescription;
    buffer.swap(bytes);
    DropCachedImages();
    return true;
}

bool InternalImage::SaveToFile(const std::wstring& path) const
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        Utils::Log("InternalImage::SaveToFile File open error");
        return false;
    }
    const qint64 size = qint64(buffer.size());
    if ((size > 0 && file.write(reinterpret_cast<const char*>(buffer.data()), size) != size) ||
        !file.commit()) {
        Utils::Log("InternalImage::SaveToFile File write error");
        return false;
    }
    return true;
}

QImage* InternalImage::GetImage()
{
    // The picture keeps ownership. The pointer holds only until DropCachedImages runs, which each
    // successful transform does, so callers must neither delete it nor keep it across a change.
    if (image)
        return image.get();
    std::unique_ptr<QImage> decoded(new (std::nothrow) QImage);
    if (!decoded) {
        Utils::Log("InternalImage::GetImage memory error (2)");
        return nullptr;
    }
    if (!ImageDecoder::DecodeBytes(buffer.data(), buffer.size(), *decoded)) {
        Utils::Log("InternalImage::GetImage load image error");
        return nullptr;
    }
    // Cached only after a successful decode; a failure leaves the cache empty and the next call
    // tries again.
    image = std::move(decoded);
    return image.get();
}

QImage* InternalImage::GetSmallImageVersion()
{
    if (smallImage)
        return smallImage.get();
    // Decoded on its own: the full picture is neither used nor kept for this.
    QImage decoded;
    if (!ImageDecoder::DecodeBytes(buffer.data(), buffer.size(), decoded)) {
        Utils::Log("InternalImage::GetSmallImageVersion load image error");
        return nullptr;
    }
    std::unique_ptr<QImage> scaled(new (std::nothrow) QImage(
        decoded.scaled(SmallSize(decoded), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    if (!scaled || scaled->isNull()) {
        Utils::Log("InternalImage::GetSmallImageVersion memory error (2)");
        return nullptr;
    }
    smallImage = std::move(scaled);
    return smallImage.get();
}

QImage* InternalImage::GetAdjustedImage(int brightness, int contrast, int gamma)
{
    QImage* picture = GetImage();
    if (!picture)
        return nullptr;
    // AdjustPicture works on copies, so the cached picture stays unadjusted. Null is also returned
    // when the new image cannot be allocated.
    return new (std::nothrow) QImage(AdjustPicture(*picture, brightness, contrast, gamma));
}

void InternalImage::ReplaceImage(const QImage* picture, bool record, History::HistorySet* set)
{
    if (!picture)
        return;
    // Encoding into a local vector comes first, so each early return leaves the content untouched.
    // The source is not read after this block, so it may even be the cached image that is freed
    // further down.
    std::vector<uint8_t> bytes;
    {
        // The inner block frees the QByteArray before the undo command is built, so the new bytes
        // are not held twice.
        QByteArray encoded;
        QBuffer device(&encoded);
        device.open(QIODevice::WriteOnly);
        // JPEG is lossy and each change encodes again: four quarter turns do not bring back the
        // first bytes. Undo does, because it keeps them.
        if (!picture->save(&device, "JPG") || encoded.isEmpty()) {
            Utils::Log("InternalImage::ReplaceImage save to buffer error");
            return;
        }
        try {
            bytes.assign(encoded.constBegin(), encoded.constEnd());
        } catch (const std::bad_alloc&) {
            Utils::Log("InternalImage::ReplaceImage memory error");
            return;
        }
    }
    if (record) {
        // The command keeps the former bytes with the rest of the stored part.
        InternalImageRecord former = InternalImageRecord::Take(*this, false);
        // Take was told not to copy the bytes; the swap moves them over instead and leaves the
        // buffer empty until the new bytes arrive. hasPixels must be set by hand, since
        // ExchangeWith skips the bytes without it.
        former.pixels.swap(buffer);
        former.hasPixels = true;
        auto* command = new History::Images::HistoryCommandInternalImage(set, 3, nullptr, this, &former);
        if (set)
            set->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    }
    buffer.swap(bytes);
    // Must come after the bytes change and before the notifications, or an observer asking for the
    // image would get the old one.
    DropCachedImages();
    NotifyModified();
    NotifyChanged();
    NotifyPicturesChanged();
}

void InternalImage::StoreTransformed(const QImage& transformed, bool record)
{
    // The null set sends a recorded change to the history manager.
    ReplaceImage(&transformed, record, nullptr);
}

void InternalImage::NotifyTransformed()
{
    // Runs after a transform even when the picture could not be decoded. After a successful one
    // ReplaceImage has already sent both notices, so observers hear them twice; the modified
    // notice comes from ReplaceImage alone.
    NotifyChanged();
    NotifyPicturesChanged();
}

void InternalImage::MirrorHorizontally(bool record)
{
    // The pointer is to the cached image, which StoreTransformed frees; it must not be used after
    // that call.
    if (QImage* picture = GetImage())
        StoreTransformed(RotateAndMirrorPicture(*picture, 0, true, false), record);
    NotifyTransformed();
}

void InternalImage::MirrorVertically(bool record)
{
    if (QImage* picture = GetImage())
        StoreTransformed(RotateAndMirrorPicture(*picture, 0, false, true), record);
    NotifyTransformed();
}

void InternalImage::RotateAndMirror(int angle, bool record, bool horizontal, bool vertical)
{
    // Angle 0 without mirrors is not skipped: the picture is still encoded again and, with record,
    // gives an undo step.
    if (QImage* picture = GetImage())
        StoreTransformed(RotateAndMirrorPicture(*picture, angle, horizontal, vertical), record);
    NotifyTransformed();
}

void InternalImage::RotateLeft()
{
    // Quarter turns are always recorded. The sides change places: 600 x 400 becomes 400 x 600.
    if (QImage* picture = GetImage())
        StoreTransformed(RotateAndMirrorPicture(*picture, -90, false, false), true);
    NotifyTransformed();
}

void InternalImage::RotateRight()
{
    if (QImage* picture = GetImage())
        StoreTransformed(RotateAndMirrorPicture(*picture, 90, false, false), true);
    NotifyTransformed();
}

void InternalImage::Adjust(int brightness, int contrast, int gamma, bool record)
{
    // Neutral values (0, 100, 100) leave the pixels alone but still encode and store the picture
    // again.
    if (QImage* picture = GetImage())
        StoreTransformed(AdjustPicture(*picture, brightness, contrast, gamma), record);
    NotifyTransformed();
}

void InternalImage::SetInfo(const std::wstring& newName, const std::wstring& newDescription)
{
    // Keeps undo steps that would change nothing out of the history.
    if (newName == name && newDescription == description)
        return;
    // The command must be built before the assignments: with a null record it copies the current
    // name and description, and afterwards it would copy the new ones. Kind 0 leaves the encoded
    // bytes alone, so the caches can stay.
    History::HistoryManager::Instance().AddCommand(
        new History::Images::HistoryCommandInternalImage(nullptr, 0, nullptr, this, nullptr));
    name = newName;
    description = newDescription;
    NotifyModified();
    NotifyChanged();
    NotifyPicturesChanged();
}

void InternalImage::AddObserver(InternalImageObserver* observer)
{
    // Observers are not owned and duplicates are not filtered: one added twice is called twice.
    // Each must outlive the picture's notifications or be dropped through ClearObservers.
    if (observer)
        observers.push_back(observer);
}

void InternalImage::NotifyModified()
{
    // The loop walks the live list, here and in the two methods below, so an observer must not add
    // or clear observers from its callback.
    for (InternalImageObserver* observer : observers)
        observer->OnImageModified();
}

void InternalImage::NotifyChanged()
{
    // This reaches OnImageActionsChanged, not OnImageChanged, which none of the three notifiers
    // calls.
    for (InternalImageObserver* observer : observers)
        observer->OnImageActionsChanged();
}

void InternalImage::NotifyPicturesChanged()
{
    for (InternalImageObserver* observer : observers)
        observer->OnImageContentsChanged();
}

void InternalImage::SetFloatingWindow(QObject* window, QObject* viewer)
{
    // The QPointer turns null when the window is destroyed elsewhere, so it is not deleted twice.
    // Passing the current window again keeps it and only updates the viewer.
    if (floatingWindow && floatingWindow.data() != window) {
        // The window is a widget, hidden before it goes; the model layer knows it only as
        // an object.
        floatingWindow->setProperty("visible", QVariant(false));
        delete floatingWindow.data();
    }
    floatingWindow = window;
    floatingViewer = viewer;
}

void InternalImage::SetCephalometry(PictureTracing* value)
{
    // Without this check, resetting to the pointer already held would delete the tracing and keep
    // a dangling pointer to it.
    if (value == cephalometry.get())
        return;
    cephalometry.reset(value);
}

Cephalometry::Cephalometry* InternalImage::ExchangeCephalometry(PictureTracing* value)
{
    // Released first, so the reset finds nothing to delete. The previous tracing is no longer
    // owned here after this.
    PictureTracing* previous = cephalometry.release();
    cephalometry.reset(value);
    return previous ? previous->GetCephalometry() : nullptr;
}

void InternalImage::DropCachedImages()
{
    // Invalidates pointers handed out by GetImage and GetSmallImageVersion. SwapBuffer does not
    // call this, so whoever exchanges the bytes through it has to.
    image.reset();
    smallImage.reset();
}

} // namespace Images
} // namespace Mivo
