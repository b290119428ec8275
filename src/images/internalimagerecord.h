#pragma once

#include <QDate>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "images/internalimage.h"

namespace Mivo {
namespace Images {

// The information record of a picture inside the study, as its undo command copies it:
// the encoded bytes (only for a change of the picture itself), names, date and flags.
struct InternalImageRecord
{
    std::vector<uint8_t> pixels;
    bool hasPixels = false;
    int32_t id = -1;
    std::wstring name;
    std::wstring description;
    QDate date;
    bool hasDate = false;
    int32_t number = -1;
    bool calibrated = false;
    bool secondPicture = false;
    bool thirdPicture = false;
    bool noseDirectionRight = true;

    static InternalImageRecord Take(InternalImage& image, bool withPixels)
    {
        InternalImageRecord record;
        if (withPixels) {
            const uint8_t* bytes = image.GetBuffer();
            if (bytes)
                record.pixels.assign(bytes, bytes + image.GetBufferSize());
            record.hasPixels = true;
        }
        record.id = image.id;
        record.name = image.name;
        record.description = image.description;
        record.date = image.date;
        record.hasDate = image.hasDate;
        record.number = image.number;
        record.calibrated = image.calibrated;
        record.secondPicture = image.secondPicture;
        record.thirdPicture = image.thirdPicture;
        record.noseDirectionRight = image.noseDirectionRight;
        return record;
    }

    // Exchanges the record with the picture; the encoded bytes only when the record holds
    // them.
    void ExchangeWith(InternalImage& image)
    {
        if (hasPixels)
            image.SwapBuffer(pixels);
        std::swap(id, image.id);
        std::swap(name, image.name);
        std::swap(description, image.description);
        std::swap(date, image.date);
        std::swap(hasDate, image.hasDate);
        std::swap(number, image.number);
        std::swap(calibrated, image.calibrated);
        std::swap(secondPicture, image.secondPicture);
        std::swap(thirdPicture, image.thirdPicture);
        std::swap(noseDirectionRight, image.noseDirectionRight);
    }
};

} // namespace Images
} // namespace Mivo
