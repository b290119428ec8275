#pragma once

#include <cstdint>

namespace Mivo {
namespace Studies {

// What the six cells of the custom layout show. The study owns one record; the widgets
// only read it. The arrays are indexed by slot, which is not the cell number: the cell
// operations map a cell (0 to 5) to its slot.
struct CustomViewLayout
{
    static constexpr int kSlots = 6;
    static constexpr int kModelView = 0;
    static constexpr int kPicture = 1;
    static constexpr int kNote = 2;
    static constexpr uint8_t kNewestNote = 254;
    static constexpr uint8_t kOldestNote = 255;

    int32_t kinds[kSlots];
    uint8_t noteIds[kSlots];
    int32_t pictureIds[kSlots];     // study-wide picture numbers, -1 none
    int32_t viewDirections[kSlots]; // 0 front, 1 back, 2 left, 3 right, 4 bottom, 5 top
    int32_t modelIndices[kSlots];

    // A reset record whose cells show no note (the oldest) and no picture.
    CustomViewLayout();

    // Slot of a cell; -1 for a cell outside 0 to 5.
    static int SlotOfCell(int cell);
    // Direction of a slot after a reset.
    static int32_t ResetDirection(int slot);

    void ResetCustomViewLayout();
    void SetCustomViewCellModel(int cell, int32_t direction, int32_t modelIndex);
    void SetCustomViewCellPicture(int cell, int32_t pictureNumber);
    void SetCustomViewCellNote(int cell, uint8_t noteId, int32_t modelIndex);
    int32_t GetCustomViewCellModel(int cell) const;
    uint8_t GetCustomViewCellNote(int cell) const;
    void RemoveNoteFromCustomViewLayout(uint8_t noteId);
    void RemovePictureFromCustomViewLayout(int32_t pictureNumber);
    void RemoveModelFromCustomViewLayout(int32_t modelIndex);

    bool operator==(const CustomViewLayout& other) const;
    bool operator!=(const CustomViewLayout& other) const { return !(*this == other); }
};

} // namespace Studies
} // namespace Mivo
