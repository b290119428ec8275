#pragma once

#include "geometry/importers/plypropertyreader.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

// A property of the vertex element. Components: 0 x, 1 y, 2 z, 3-5 the normal, 6-7
// texture coordinates; only the position is kept.
class VertexPropertyReader : public PlyPropertyReader
{
public:
    using PlyPropertyReader::PlyPropertyReader;
};

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
