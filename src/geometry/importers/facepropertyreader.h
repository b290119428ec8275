#pragma once

#include "geometry/importers/plypropertyreader.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

// A property of the face element. Components: 0 the vertex indices, 1 the texture
// coordinates. A list property reads its count with countType and its items with type.
class FacePropertyReader : public PlyPropertyReader
{
public:
    FacePropertyReader(int32_t format_, int32_t component_, int32_t type_, int32_t countType_)
        : PlyPropertyReader(format_, component_, type_), countType(countType_)
    {
    }

    int32_t countType;
};

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
