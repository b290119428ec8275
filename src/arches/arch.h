#pragma once

#include "math/point.h"

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Arches {

// A dental arch of one jaw: its undoable parameter record and the scene it belongs to.
class Arch
{
public:
    explicit Arch(Geometry::Geometry* geometry);
    virtual ~Arch();

    virtual bool IsMaxilla() const = 0;
    Geometry::Geometry* GetGeometry() const { return geometry; }

    // The record the arch commands exchange whole.
    struct Parameters
    {
        int32_t currentForm = -1;
        bool flag1 = false;
        float value1 = 0.0f;
        float value2 = 0.0f;
        Math::Point scale{1.0f, 1.0f, 1.0f};
        Math::Point position;
        Math::Point rotation;
        bool flag2 = false;
        float value3 = 0.0f;
        int32_t value4 = 0;
        float offsets1[8] = {};
        float offsets2[8] = {};
    } parameters;

    Arch(const Arch&) = delete;
    Arch& operator=(const Arch&) = delete;

protected:
    Geometry::Geometry* geometry;
};

} // namespace Arches
} // namespace Mivo
