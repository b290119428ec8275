#pragma once
// A scene as the program has it: the bare scene with the subsystems' parts, given as the
// study gives them to each scene it makes. The scene's own tests use the bare scene.
#include "geometry/geometry.h"
#include "scene/registersceneparts.h"

namespace TestUtil {

class SceneWithParts : public Mivo::Geometry::Geometry
{
public:
    explicit SceneWithParts(Mivo::Geometry::SceneOwner* owner) : Mivo::Geometry::Geometry(owner)
    {
        Mivo::Geometry::RegisterSceneParts(*this);
    }
};

} // namespace TestUtil
