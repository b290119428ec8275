#pragma once

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
}
namespace Images {

// The tracing drawn on a picture, as the picture holds it. A picture owns its tracing but
// needs nothing else of it: it deletes the tracing through this interface and hands it on by
// name, so the pictures know the tracing's library by name only. The tracing implements it.
class PictureTracing
{
public:
    virtual ~PictureTracing() = default;
    // The tracing itself.
    virtual Cephalometry::Cephalometry* GetCephalometry() = 0;

protected:
    PictureTracing() = default;
    PictureTracing(const PictureTracing&) = default;
    PictureTracing& operator=(const PictureTracing&) = default;
};

} // namespace Images
} // namespace Mivo
