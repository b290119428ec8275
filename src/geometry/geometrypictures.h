#pragma once
// Picture-list steps of a scene that keep its picture indices (the X-ray, the second
// picture and the four placed pictures) on the pictures they name.

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Images {
class InternalImage;
}
namespace Geometry {

class Geometry;

// Puts picture into the scene's picture list before position index (at the end when index
// is outside the list) and moves every picture index at or above it one place up. The
// scene's indices and the insertion are recorded in set, so that undo takes the picture
// out and puts the indices back, and redo inserts it at the same place again. The scene
// becomes the picture's only observer. False, changing nothing, for a null picture or set.
bool InsertInternalImage(Geometry& scene, Images::InternalImage* picture, int index,
                         History::HistorySet* set);

} // namespace Geometry
} // namespace Mivo
