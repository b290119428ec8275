#pragma once
// Checks the implants' safety zones (layer 6 of each implant, a mesh around its body): no
// surgery object of the scene and no other implant's zone may cross a visible implant's
// zone. Stops at the first crossing and names the two parties.
#include "geometry/geometryjob/geometryjob.h"
#include "math/plane.h"
#include "math/point.h"

#include <map>
#include <memory>
#include <string>

namespace Mivo {
namespace Math {
class BoundBox;
class Matrix;
} // namespace Math
namespace Geometry {
class GeometryObject;
} // namespace Geometry
namespace Implants {

class Implant;

class GeometryJobCheckImplantsSafetyZones : public Geometry::GeometryJob
{
public:
    explicit GeometryJobCheckImplantsSafetyZones(Geometry::Geometry* owner);
    ~GeometryJobCheckImplantsSafetyZones() override;

    void DoThreadJob() override;

    // Results: true when nothing crosses a zone; otherwise the names of the first pair.
    bool IsSafe() const { return safe; }
    const std::wstring& GetFirstParty() const { return firstParty; }
    const std::wstring& GetSecondParty() const { return secondParty; }

    // The mesh an implant's zone layer stores (vertex count, x y z floats, face count,
    // three indices per face), with its bound-box grid; null when the layer stores no
    // valid mesh.
    static std::unique_ptr<Geometry::GeometryObject> BuildZoneMesh(const Implant& implant);
    // "name (number)" and ", tooth: n" when the implant stands for a tooth.
    static std::wstring Describe(const Implant& implant, int number);

    bool safe = false;
    std::wstring firstParty;
    std::wstring secondParty;
    // Scratch of the triangle test: the current triangle of each side, and per side its
    // plane and three side planes.
    Math::Point workingPoints[2][3];
    Math::Plane workingPlanes[8];

private:
    Geometry::GeometryObject* PrepareZone(Implant* implant);
    bool BoxesCollide(const Geometry::GeometryObject& a, const Math::BoundBox& boxA, const Math::Matrix& ma,
                      const Geometry::GeometryObject& b, const Math::BoundBox& boxB, const Math::Matrix& mb);
    bool TrianglesCollide();
    bool EdgesCross(int from, int to);

    // The zone meshes of this run, made once per implant.
    std::map<const Implant*, std::unique_ptr<Geometry::GeometryObject>> zones;
};

} // namespace Implants
} // namespace Mivo
