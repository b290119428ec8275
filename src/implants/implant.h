#pragma once

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Implants {

// A dental implant placed in the scene.
class Implant
{
public:
    explicit Implant(Geometry::Geometry* geometry);
    virtual ~Implant();

    Geometry::Geometry* GetGeometry() const { return geometry; }

    // Three state flags read by the implants context menu.
    bool flag1;
    bool flag2;
    bool flag3;

    Implant(const Implant&) = delete;
    Implant& operator=(const Implant&) = delete;

private:
    Geometry::Geometry* geometry;
};

} // namespace Implants
} // namespace Mivo
