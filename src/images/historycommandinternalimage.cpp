/*
 * Undoes and redoes changes to a picture object in memory. Kind 0 exchanges its information
 * record, kind 3 the record together with the encoded bytes, kind 1 puts the picture into the
 * owner's list and kind 2 takes it out. Exchanging state instead of copying it lets one command
 * serve both directions. BeforeSwap and AfterSwap bracket the change on geometry, so the three
 * calls belong together in that order.
 */
#include "images/historycommandinternalimage.h"

#include "images/internalimage.h"
#include "images/internalimagelistowner.h"
#include "images/internalimageobserver.h"
#include "images/internalimagerecord.h"

namespace Mivo {
namespace History {
namespace Images {

using ::Mivo::Images::InternalImage;
using ::Mivo::Images::InternalImageRecord;

// With kind 1 the picture is outside the list and belongs to this command, which deletes it in
// Release if it is still outside by then.
HistoryCommandInternalImage::HistoryCommandInternalImage(HistorySet* set, int kind_,
                                                         ::Mivo::Images::InternalImageListOwner* geometry_,
                                                         InternalImage* picture_, int index_)
    : HistoryCommand(set), geometry(geometry_), picture(picture_), kind(kind_), index(index_)
{
    // A picture outside the scene tells nobody of its changes.
    if (kind == 1 && picture)
        picture->ClearObservers();
}

// A source supplies the state to bring back, and the record is a copy of it. Without one, kinds 0
// and 3 record the picture as it is now, so the command has to be built before the picture is
// changed.
HistoryCommandInternalImage::HistoryCommandInternalImage(HistorySet* set, int kind_,
                                                         ::Mivo::Images::InternalImageListOwner* geometry_,
                                                         InternalImage* picture_,
                                                         const InternalImageRecord* source)
    : HistoryCommand(set), geometry(geometry_), picture(picture_), kind(kind_), index(-1)
{
    if (kind == 1 && picture)
        picture->ClearObservers();
    if (source) {
        record.reset(new InternalImageRecord(*source));
        // Kind 3 is the exchange of the picture itself, so its record always carries bytes.
        if (kind == 3)
            record->hasPixels = true;
    } else if (picture && (kind == 0 || kind == 3)) {
        record.reset(new InternalImageRecord(InternalImageRecord::Take(*picture, kind == 3)));
    }
}

HistoryCommandInternalImage::~HistoryCommandInternalImage() = default;

void HistoryCommandInternalImage::BeforeSwap()
{
    // AfterSwap tests the same range, and Swap only turns 1 into 2 or back, so each Begin made
    // here is matched by an End.
    if (geometry && kind >= 0 && kind <= 3)
        geometry->BeginPictureListChange();
}

void HistoryCommandInternalImage::Swap()
{
    if (!picture)
        return;
    switch (kind) {
    case 0:
        if (record) {
            // The information record only: the encoded bytes stay with the picture.
            const bool hadPixels = record->hasPixels;
            record->hasPixels = false;
            record->ExchangeWith(*picture);
            record->hasPixels = hadPixels;
        }
        break;
    case 1:
        if (geometry) {
            // Once inserted, the picture is no longer the command's to delete, which kind 2
            // records. Example: kind 1 with index 4 inserts at 4 and becomes 2; the next Swap
            // removes the picture and makes it 1 again, with index still 4.
            geometry->InsertIntoPictureList(picture, index);
            kind = 2;
        }
        break;
    case 2:
        if (geometry) {
            geometry->RemoveFromPictureList(picture);
            picture->ClearObservers();
            kind = 1;
        }
        break;
    case 3:
        if (record) {
            record->ExchangeWith(*picture);
            // Images decoded from the former bytes no longer match the picture.
            picture->DropCachedImages();
        }
        break;
    default:
        break;
    }
}

void HistoryCommandInternalImage::AfterSwap()
{
    if (kind < 0 || kind > 3)
        return;
    // With a list owner, closing the change is all that happens here; the picture's observers are
    // called directly only when there is none.
    if (geometry) {
        geometry->EndPictureListChange();
        return;
    }
    if (picture && (kind == 0 || kind == 3)) {
        picture->DropCachedImages();
        // Menus, the picture lists and the views all show the picture's name or content.
        for (::Mivo::Images::InternalImageObserver* observer : picture->GetObservers())
            observer->OnImageActionsChanged();
        for (::Mivo::Images::InternalImageObserver* observer : picture->GetObservers())
            observer->OnImageContentsChanged();
        for (::Mivo::Images::InternalImageObserver* observer : picture->GetObservers())
            observer->OnImageChanged();
    }
}

void HistoryCommandInternalImage::Release()
{
    // Under kind 2 the picture is in the list and must survive the command. Clearing the pointer
    // makes a later Swap or Release pass over it.
    if (kind == 1 && picture) {
        delete picture;
        picture = nullptr;
    }
    // Kind 3: the bytes the record holds go with it.
    record.reset();
}

} // namespace Images
} // namespace History
} // namespace Mivo
