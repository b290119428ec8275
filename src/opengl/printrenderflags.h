#pragma once

namespace Mivo {
namespace OpenGL {

// Switches the report code sets around its renders and the GL drawing reads.
struct PrintRenderFlags
{
    // While tiling, views project orthographically even in a perspective layout.
    bool forceOrthographic = false;
    // Screenshots are filled with white; while tiling, views clear to white, scale bars are black.
    bool whiteBackground = false;
    // The clear colour's alpha is 0 instead of 1.
    bool transparentClear = false;
    // Frame buffers are grabbed without alpha.
    bool opaqueGrab = false;
    // While tiling, overlays are drawn only for a single tile and only while this is set.
    bool overlaysOnTiles = true;
};

PrintRenderFlags& GetPrintRenderFlags();

// Whether an overlay (scale bar, labels) may be drawn now: always outside a tiled render;
// inside one only for a single tile while overlaysOnTiles is set.
bool AreOverlaysDrawn();

} // namespace OpenGL
} // namespace Mivo
