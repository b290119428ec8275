#pragma once

namespace Mivo {
namespace Images {

// Receives the notifications of a picture file beside the study after it changed.
class ExternalImageObserver
{
public:
    virtual ~ExternalImageObserver() = default;

    virtual void OnExternalImageChanged() = 0;
    virtual void OnExternalImageContentsChanged() = 0;
};

} // namespace Images
} // namespace Mivo
