#pragma once
// A scene as the program has it: the bare scene with the parts that the study gives each
// scene it makes (its records' part and the subsystems' parts). The scene's own tests use the bare scene.
#include "geometry/geometry.h"
#include "studies/study.h"

namespace TestUtil {

class SceneWithParts : public Mivo::Geometry::Geometry
{
public:
    explicit SceneWithParts(Mivo::Geometry::SceneOwner* owner) : Mivo::Geometry::Geometry(owner)
    {
        Mivo::Studies::Study::GiveSceneParts(*this);
    }
};

} // namespace TestUtil
