#pragma once

namespace Mivo {
namespace Components {

class GLWidget;
class ImageWidget;

// The part of a view layout that its undo command copies and exchanges whole.
struct BaseViewWidgetState
{
    GLWidget* focusedGLWidget = nullptr;
    ImageWidget* focusedImageWidget = nullptr;
    bool volumeShown = true;
    bool planesShown = true;
    bool objectsShown = true;
    bool outlineShown = false;
    bool perspective = true;
    bool stereo = false;
};

} // namespace Components
} // namespace Mivo
