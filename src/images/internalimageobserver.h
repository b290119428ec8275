#pragma once

namespace Mivo {
namespace Images {

class InternalImage;

// Receives the change notifications of a picture kept inside the study.
class InternalImageObserver
{
public:
    virtual ~InternalImageObserver() = default;

    virtual void OnImageViewChanged() = 0;     // the views showing the picture repaint
    virtual void OnImageActionsChanged() = 0;  // menus and actions are rebuilt
    virtual void OnImageChanged() = 0;         // the current view repaints
    virtual void OnImageContentsChanged() = 0; // picture panel and layout contents refill
    virtual void OnImageModified() = 0;        // the study becomes modified
};

} // namespace Images
} // namespace Mivo
