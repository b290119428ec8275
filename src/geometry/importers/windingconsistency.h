#pragma once

#include <cstdint>

namespace Mivo {
namespace Geometry {

struct Face;
struct TextureCoordinate;
struct Vertex;

namespace Importers {

// What MakeWindingConsistent found and did.
struct WindingReport
{
    // Edges of two faces that ran the same way before, and after the repair.
    uint32_t conflictingEdgesBefore = 0;
    uint32_t conflictingEdgesAfter = 0;
    // Faces whose corners were turned round.
    uint32_t flippedFaces = 0;
    // Connected pieces (over edges of exactly two faces) that no choice of windings makes
    // agree: a one-sided surface, or a piece stitched against itself.
    uint32_t nonOrientablePieces = 0;
    // Closed pieces that had to be repaired and were turned to face outwards by their
    // volume, against the winding most of their faces had.
    uint32_t turnedOutwardPieces = 0;
};

// Gives the faces of every connected piece one winding: two faces sharing an edge (an edge
// of exactly two faces; edges of one face or of three and more are left alone) run it in
// opposite directions afterwards. Within a piece, the winding most of its faces already
// have is kept, so a correctly wound scan with a few stray faces loses only the strays.
// A piece that cannot be made to agree is wound as far as a spanning tree reaches and
// counted. Texture records (one per face, may be null) follow their faces.
WindingReport MakeWindingConsistent(Face* faces, uint32_t faceCount, TextureCoordinate* textures);

// As above, but a closed piece that needs repair (every side of its faces shared with
// exactly one other face of it, some of them run the same way by both) is wound so that
// its signed volume has the sign outwardSign (+1 or -1): the majority of a badly wound
// scan's faces may face inwards. Open pieces, pieces no winding makes agree and pieces of
// no measurable volume keep the majority. Pieces that agree already are left as they are.
WindingReport MakeWindingConsistent(Face* faces, uint32_t faceCount, TextureCoordinate* textures,
                                    const Vertex* vertices, uint32_t vertexCount, int outwardSign);

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
