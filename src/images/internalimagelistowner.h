#pragma once

namespace Mivo {
namespace Images {

class InternalImage;

// The owner of an ordered list of pictures kept inside the study (the scene), as a
// picture's undo command sees it: the command takes a picture out of the list or puts it
// back, between a begin and an end that let the owner announce the change once.
class InternalImageListOwner
{
public:
    virtual ~InternalImageListOwner() = default;

    // The owner holds back its own change notifications until the matching end.
    virtual void BeginPictureListChange() = 0;
    // Puts the picture back before index (at the end when index is -1 or beyond the end)
    // and has the owner hear the picture's changes.
    virtual void InsertIntoPictureList(InternalImage* picture, int index) = 0;
    // Takes the picture out of the list; a picture not in it leaves the list as it is.
    virtual void RemoveFromPictureList(InternalImage* picture) = 0;
    // Releases the hold and announces the changed list (actions, picture contents, views).
    virtual void EndPictureListChange() = 0;
};

} // namespace Images
} // namespace Mivo
