#pragma once

#include <QDate>
#include <QPointF>
#include <QPointer>
#include <QSize>

#include "images/picturetracing.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QObject;

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
} // namespace Cephalometry
namespace History {
class HistorySet;
}

namespace Images {

class InternalImageObserver;

// A picture kept inside the study file: its encoded bytes (as stored) and the picture
// decoded from them on first use. Every change of the content encodes the picture anew,
// can be recorded for undo and is told to the observers.
class InternalImage
{
public:
    explicit InternalImage(int32_t id = -1);
    virtual ~InternalImage();

    // Sets name and description and replaces the encoded bytes by a zeroed buffer of
    // the given size; false (and no bytes) when the buffer cannot be had.
    bool SetData(uint32_t size, const std::wstring& name, const std::wstring& description);
    uint8_t* GetBuffer() { return buffer.empty() ? nullptr : buffer.data(); }
    const uint8_t* GetBuffer() const { return buffer.empty() ? nullptr : buffer.data(); }
    uint32_t GetBufferSize() const { return static_cast<uint32_t>(buffer.size()); }

    // Reads an image file. A picture within the configured maximum size (or any picture
    // when pictures are not to be reduced) keeps the file's own bytes; a larger one is
    // scaled down and stored as JPEG.
    bool LoadFromFile(const std::wstring& path, const std::wstring& name, const std::wstring& description);
    // Encodes a decoded picture; on success the image is deleted (it is the caller's on
    // failure). Without allowScaling, or when it fits, it is stored at full size with
    // quality 100. X-rays are reduced even when pictures are not to be, unless that rule
    // is switched off for them. Clears the cephalometry flag.
    bool LoadFromFile(QImage* image, const std::wstring& name, const std::wstring& description,
                      bool allowScaling, bool isXRay);
    // The same at full size for an image that stays the caller's.
    bool LoadFromFile(const QImage& image, const std::wstring& name, const std::wstring& description);
    // Writes the encoded bytes unchanged; false when the file cannot be written.
    bool SaveToFile(const std::wstring& path) const;

    // The decoded picture, cached; null when the bytes cannot be decoded.
    QImage* GetImage();
    // A thumbnail 150 pixels high, cached; null when the bytes cannot be decoded.
    QImage* GetSmallImageVersion();
    // A new copy of the picture with brightness, contrast and gamma applied (the caller
    // owns it); null when the bytes cannot be decoded.
    QImage* GetAdjustedImage(int brightness, int contrast, int gamma);

    // New content from a decoded picture (which stays the caller's), encoded as JPEG.
    // With record, the former bytes go to an undo command in set, or to the history
    // when set is null. A null image, or one that cannot be encoded, changes nothing.
    void ReplaceImage(const QImage* image, bool record, History::HistorySet* set);
    void MirrorHorizontally(bool record);
    void MirrorVertically(bool record);
    // Mirrors first, then turns by angle degrees (clockwise on screen).
    void RotateAndMirror(int angle, bool record, bool horizontal, bool vertical);
    void RotateLeft();
    void RotateRight();
    void Adjust(int brightness, int contrast, int gamma, bool record);
    // Undoable change of name and description; nothing when both are unchanged.
    void SetInfo(const std::wstring& name, const std::wstring& description);

    // Size of a picture reduced to fit maxWidth x maxHeight: first to the height, then,
    // if still too wide, to the width (single precision, truncated).
    static QSize ScaledSize(int width, int height, int maxWidth, int maxHeight);

    void SetDate(const QDate& value, bool has)
    {
        date = value;
        hasDate = has;
    }
    bool HasDate() const { return hasDate; }
    void SetCalibrated(bool value) { calibrated = value; }
    void SetNoseDirectionRight(bool value) { noseDirectionRight = value; }
    // Points kept on the picture (picture pixels), such as the smile-design outline.
    void SetPoints(const std::vector<QPointF>& value) { points = value; }
    const std::vector<QPointF>& GetPoints() const { return points; }
    void AddObserver(InternalImageObserver* observer);
    void ClearObservers() { observers.clear(); }
    const std::vector<InternalImageObserver*>& GetObservers() const { return observers; }

    // The picture's own floating viewer: the window is owned from now on (hidden and
    // deleted with the picture, or when another one replaces it); the viewer is not.
    void SetFloatingWindow(QObject* window, QObject* viewer);
    QObject* GetFloatingWindow() const { return floatingWindow.data(); }
    QObject* GetFloatingViewer() const { return floatingViewer.data(); }

    void NotifyModified();
    void NotifyChanged();
    void NotifyPicturesChanged();

    Cephalometry::Cephalometry* GetCephalometry() const
    {
        return cephalometry ? cephalometry->GetCephalometry() : nullptr;
    }
    // Takes ownership; any previous analysis is deleted.
    void SetCephalometry(PictureTracing* value);
    // Puts value in place and hands back the previous tracing without destroying it (the
    // undo record of a replaced tracing keeps it).
    Cephalometry::Cephalometry* ExchangeCephalometry(PictureTracing* value);

    int32_t GetId() const { return id; }
    const std::wstring& GetName() const { return name; }
    const std::wstring& GetDescription() const { return description; }
    const QDate& GetDate() const { return date; }

    // Exchanges the encoded bytes with pixels (the undo of a change of the picture itself).
    void SwapBuffer(std::vector<uint8_t>& pixels) { buffer.swap(pixels); }
    // Forgets the decoded picture and the thumbnail; the next use decodes the bytes again.
    void DropCachedImages();

    InternalImage(const InternalImage&) = delete;
    InternalImage& operator=(const InternalImage&) = delete;

    int32_t id;
    std::wstring name;
    std::wstring description;
    QDate date;
    bool hasDate;
    bool calibrated;
    bool secondPicture; // the cephalometry flag: set as the cephalometry picture when calibrated
    bool thirdPicture;
    bool noseDirectionRight;
    int32_t number; // -1 none; the study-wide number that layouts and outlines name
    std::vector<QPointF> points;
    // Stamped by the picture list: the model set the picture was listed from and its
    // position there.
    int32_t geometryIndex;
    int32_t indexInGeometry;

private:
    // Encodes image into bytes: at full size with quality 100 (keepSize) or reduced to
    // the configured maximum with the encoder's default quality.
    static bool Encode(const QImage& image, bool keepSize, const char* failureText,
                       std::vector<uint8_t>& bytes);
    void StoreTransformed(const QImage& image, bool record);
    void NotifyTransformed();

    std::vector<uint8_t> buffer;
    std::unique_ptr<QImage> image;
    std::unique_ptr<QImage> smallImage;
    std::unique_ptr<PictureTracing> cephalometry;
    std::vector<InternalImageObserver*> observers;
    QPointer<QObject> floatingWindow;
    QPointer<QObject> floatingViewer;
};

} // namespace Images
} // namespace Mivo
