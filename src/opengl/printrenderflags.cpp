/*
 * Keeps one set of print flags for the process, handed out by mutable reference, and combines it
 * with the tile state to decide on overlays.
 */
#include "opengl/printrenderflags.h"

#include "opengl/tilerendering.h"

namespace Mivo {
namespace OpenGL {

PrintRenderFlags& GetPrintRenderFlags()
{
    static PrintRenderFlags flags;
    return flags;
}

bool AreOverlaysDrawn()
{
    if (!IsTileRenderingActive())
        return true;
    return GetTileState().totalTiles == 1 && GetPrintRenderFlags().overlaysOnTiles;
}

} // namespace OpenGL
} // namespace Mivo
