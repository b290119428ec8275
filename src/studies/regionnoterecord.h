/*
 * Holds a snapshot of a note's editable data and swaps it with a live note. Take fills the record
 * by copying, and ExchangeWith trades the two states, so the record then holds what the note had
 * before and a second call puts it back.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "math/point.h"
#include "studies/regionnote.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Studies {

// The data of a note that its undo command copies whole: date and time, position,
// colour, header and text, and the visible flag.
struct RegionNoteRecord
{
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    Math::Point position;
    Geometry::ColorRGBA colour;
    std::wstring header;
    std::wstring text;
    bool visible = true;

    // Owner, id, sceneIndex and the measured extent are left out, as they are not part of the
    // edited data.
    static RegionNoteRecord Take(const RegionNote& note)
    {
        RegionNoteRecord record;
        record.year = note.year;
        record.month = note.month;
        record.day = note.day;
        record.hour = note.hour;
        record.minute = note.minute;
        record.second = note.second;
        record.position = note.position;
        record.colour = note.colour;
        record.header = note.header;
        record.text = note.text;
        record.visible = note.visible;
        return record;
    }

    // The note's lines and text extent are not touched, so they still belong to the old text until
    // UpdateTextExtent runs.
    void ExchangeWith(RegionNote& note)
    {
        std::swap(year, note.year);
        std::swap(month, note.month);
        std::swap(day, note.day);
        std::swap(hour, note.hour);
        std::swap(minute, note.minute);
        std::swap(second, note.second);
        std::swap(position, note.position);
        std::swap(colour, note.colour);
        std::swap(header, note.header);
        std::swap(text, note.text);
        std::swap(visible, note.visible);
    }
};

} // namespace Studies
} // namespace Mivo
