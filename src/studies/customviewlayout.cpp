/*
 * Keeps what six view cells show in parallel arrays indexed by slot, where the kind of a slot
 * tells which of the other arrays counts. The cell setters and getters translate the cell through
 * SlotOfCell first; a cell outside 0 to 5 changes nothing and reads as 0. A setter writes only the
 * arrays its kind uses, so older values stay behind the new kind. The removals scan the slots
 * directly, without the cell mapping.
 */
#include "studies/customviewlayout.h"

#include <cstring>

namespace Mivo {
namespace Studies {

namespace {

// Cells run left column top, middle top, right top, right bottom, middle bottom, left
// bottom; slots are stored in the file in their own order.
constexpr int kCellToSlot[CustomViewLayout::kSlots] = {0, 2, 1, 4, 5, 3};
// Indexed by slot, not by cell: cell 1, the middle top, maps to slot 2, whose direction 0 is
// front.
constexpr int32_t kResetDirection[CustomViewLayout::kSlots] = {3, 2, 0, 5, 4, 1};

} // namespace

CustomViewLayout::CustomViewLayout()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        noteIds[slot] = kOldestNote;
        pictureIds[slot] = -1;
    }
    // The reset leaves note and picture ids alone, so the loop above has to fill them.
    ResetCustomViewLayout();
}

int CustomViewLayout::SlotOfCell(int cell)
{
    return cell >= 0 && cell < kSlots ? kCellToSlot[cell] : -1;
}

int32_t CustomViewLayout::ResetDirection(int slot)
{
    return slot >= 0 && slot < kSlots ? kResetDirection[slot] : 0;
}

void CustomViewLayout::ResetCustomViewLayout()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        kinds[slot] = kModelView;
        viewDirections[slot] = kResetDirection[slot];
        modelIndices[slot] = 0;
    }
}

void CustomViewLayout::SetCustomViewCellModel(int cell, int32_t direction, int32_t modelIndex)
{
    const int slot = SlotOfCell(cell);
    if (slot < 0)
        return;
    kinds[slot] = kModelView;
    viewDirections[slot] = direction;
    modelIndices[slot] = modelIndex;
}

void CustomViewLayout::SetCustomViewCellPicture(int cell, int32_t pictureNumber)
{
    const int slot = SlotOfCell(cell);
    if (slot < 0)
        return;
    kinds[slot] = kPicture;
    pictureIds[slot] = pictureNumber;
}

void CustomViewLayout::SetCustomViewCellNote(int cell, uint8_t noteId, int32_t modelIndex)
{
    const int slot = SlotOfCell(cell);
    if (slot < 0)
        return;
    kinds[slot] = kNote;
    noteIds[slot] = noteId;
    modelIndices[slot] = modelIndex;
}

int32_t CustomViewLayout::GetCustomViewCellModel(int cell) const
{
    const int slot = SlotOfCell(cell);
    return slot < 0 ? 0 : modelIndices[slot];
}

uint8_t CustomViewLayout::GetCustomViewCellNote(int cell) const
{
    const int slot = SlotOfCell(cell);
    return slot < 0 ? 0 : noteIds[slot];
}

void CustomViewLayout::RemoveNoteFromCustomViewLayout(uint8_t noteId)
{
    for (uint8_t& id : noteIds)
        if (id == noteId)
            id = kOldestNote;
}

void CustomViewLayout::RemovePictureFromCustomViewLayout(int32_t pictureNumber)
{
    for (int32_t& id : pictureIds)
        if (id == pictureNumber)
            id = -1;
}

void CustomViewLayout::RemoveModelFromCustomViewLayout(int32_t modelIndex)
{
    // Matching slots are reset before the higher indices move down; the other way round, index 2
    // would become 1 and be taken for the removed model 1. Removing 1 from 0, 1, 2, 3 gives 0, 0,
    // 1, 2.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (modelIndices[slot] == modelIndex) {
            kinds[slot] = kModelView;
            viewDirections[slot] = kResetDirection[slot];
            modelIndices[slot] = 0;
        }
    }
    for (int32_t& index : modelIndices)
        if (index > modelIndex)
            --index;
}

bool CustomViewLayout::operator==(const CustomViewLayout& o) const
{
    // Values that the current kind does not use are compared too, so two layouts that show the
    // same can still differ.
    return std::memcmp(kinds, o.kinds, sizeof kinds) == 0 &&
           std::memcmp(noteIds, o.noteIds, sizeof noteIds) == 0 &&
           std::memcmp(pictureIds, o.pictureIds, sizeof pictureIds) == 0 &&
           std::memcmp(viewDirections, o.viewDirections, sizeof viewDirections) == 0 &&
           std::memcmp(modelIndices, o.modelIndices, sizeof modelIndices) == 0;
}

} // namespace Studies
} // namespace Mivo
