#pragma once

#include <QDate>
#include <QPointF>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
}

namespace Images {

class InternalImageObserver;

// A picture kept inside the study file: its encoded bytes (as stored) and the picture
// decoded from them on first use.
class InternalImage
{
public:
    explicit InternalImage(int32_t id = -1);
    virtual ~InternalImage();

    // Sets name and description and replaces the encoded bytes by a zeroed buffer of
    // the given size; false when the buffer cannot be had.
    bool AllocateBuffer(uint32_t size, const std::wstring& name, const std::wstring& description);
    uint8_t* GetBuffer() { return buffer.empty() ? nullptr : buffer.data(); }
    uint32_t GetBufferSize() const { return static_cast<uint32_t>(buffer.size()); }

    // Stores the picture as JPEG bytes at full quality and clears the second-picture flag.
    bool LoadFromFile(const QImage& image, const std::wstring& name, const std::wstring& description);

    // The decoded picture, cached; null when the bytes cannot be decoded.
    QImage* GetImage();

    void SetDate(const QDate& value, bool has)
    {
        date = value;
        hasDate = has;
    }
    void SetCalibrated(bool value) { calibrated = value; }
    void SetNoseDirectionRight(bool value) { noseDirectionRight = value; }
    // The smile-design outline drawn on the picture (picture pixels).
    void SetPoints(const std::vector<QPointF>& value) { points = value; }
    const std::vector<QPointF>& GetPoints() const { return points; }
    void AddObserver(InternalImageObserver* observer);
    void ClearObservers() { observers.clear(); }
    const std::vector<InternalImageObserver*>& GetObservers() const { return observers; }

    Cephalometry::Cephalometry* GetCephalometry() const { return cephalometry; }
    // Takes ownership; any previous analysis is deleted.
    void SetCephalometry(Cephalometry::Cephalometry* value);
    // Puts value in place and hands back the previous tracing without destroying it (the
    // undo record of a replaced tracing keeps it).
    Cephalometry::Cephalometry* ExchangeCephalometry(Cephalometry::Cephalometry* value);

    int32_t GetId() const { return id; }
    const std::wstring& GetName() const { return name; }
    const std::wstring& GetDescription() const { return description; }
    const QDate& GetDate() const { return date; }

    // Exchanges the encoded bytes with pixels (the undo of a change of the picture itself).
    void SwapBuffer(std::vector<uint8_t>& pixels) { buffer.swap(pixels); }
    // Forgets the decoded picture; the next GetImage decodes the bytes again.
    void DropCachedImages();

    InternalImage(const InternalImage&) = delete;
    InternalImage& operator=(const InternalImage&) = delete;

    int32_t id;
    std::wstring name;
    std::wstring description;
    QDate date;
    bool hasDate;
    bool calibrated;
    bool secondPicture;
    bool thirdPicture;
    bool noseDirectionRight;
    int32_t number; // -1 none; the study-wide number that layouts and outlines name
    std::vector<QPointF> points;
    // Stamped by the picture list: the model set the picture was listed from and its
    // position there.
    int32_t geometryIndex;
    int32_t indexInGeometry;

private:
    std::vector<uint8_t> buffer;
    std::unique_ptr<QImage> image;
    bool decodeTried;
    Cephalometry::Cephalometry* cephalometry;
    std::vector<InternalImageObserver*> observers;
};

} // namespace Images
} // namespace Mivo
