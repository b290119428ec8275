// The occlusal plane fitted to the teeth of both jaws: three points (front, one side, the
// other side, each midway between the upper and the lower teeth there) and the rectangle
// that covers the teeth lying close to that plane.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/vertex.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"
#include "math/vector.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// Far in front of the patient: with two points of the jaws it spans the sagittal plane.
const Math::Point kFront(0.0f, -1000.0f, 0.0f);
// Side tests treat a point on a plane as on its positive side.
constexpr double kOcclusalSideTolerance = 2.220446049250313e-16; // 2^-52

// Mean of many points taken in blocks of 1000, so that long sums keep their precision.
class BlockAverage
{
public:
    void Add(const Math::Point& p)
    {
        blockX += p.x;
        blockY += p.y;
        blockZ += p.z;
        if (++inBlock == kBlock)
            CloseBlock();
    }
    bool IsEmpty() const { return blocks == 0 && inBlock == 0; }
    Math::Point Get() const
    {
        double x = sumX, y = sumY, z = sumZ;
        int count = blocks;
        if (inBlock > 0) {
            x += blockX / inBlock;
            y += blockY / inBlock;
            z += blockZ / inBlock;
            ++count;
        }
        if (count == 0)
            return Math::Point(0.0f, 0.0f, 0.0f);
        return Math::Point(static_cast<float>(x / count), static_cast<float>(y / count),
                           static_cast<float>(z / count));
    }

private:
    static constexpr int kBlock = 1000;
    void CloseBlock()
    {
        sumX += blockX * 0.001;
        sumY += blockY * 0.001;
        sumZ += blockZ * 0.001;
        blockX = blockY = blockZ = 0.0;
        inBlock = 0;
        ++blocks;
    }
    double sumX = 0.0, sumY = 0.0, sumZ = 0.0;
    double blockX = 0.0, blockY = 0.0, blockZ = 0.0;
    int inBlock = 0;
    int blocks = 0;
};

// An object that takes part, with its world matrix and its side.
struct CountedObject
{
    const GeometryObject* object;
    Math::Matrix world;
    bool upper;
};

// The scene's own objects (compared studies left out); on a side that has teeth only its
// teeth count, otherwise its jaw models stand in for them.
std::vector<CountedObject> CountedObjects(const Geometry& scene)
{
    const std::vector<GeometryObject*>& objects = scene.GetGeometryObjects();
    bool upperTeeth = false, lowerTeeth = false;
    for (const GeometryObject* object : objects) {
        if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            continue;
        upperTeeth = upperTeeth || GeometryObjectTypes::IsUpperJawObject(object->GetType());
        lowerTeeth = lowerTeeth || GeometryObjectTypes::IsLowerJawObject(object->GetType());
    }
    GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(&scene), 255);
    std::vector<CountedObject> counted;
    for (GeometryObject* object : objects) {
        if (!object)
            continue;
        const int32_t code = object->GetType();
        if (code > 0x20000)
            continue;
        const bool tooth = GeometryObjectTypes::IsToothOrAttachment(code);
        const bool upper = GeometryObjectTypes::IsUpperJawObject(code);
        const bool lower = GeometryObjectTypes::IsLowerJawObject(code);
        if ((upper && upperTeeth && !tooth) || (lower && lowerTeeth && !tooth))
            continue;
        CountedObject entry{object, indirect.GetObjectMatrix(object), upper};
        entry.world.Multiply(scene.GetParameters().sceneMatrix);
        entry.world.Multiply(object->GetCurrentMatrix());
        counted.push_back(entry);
    }
    return counted;
}

template <class Visit> void ForEachWorldVertex(const CountedObject& entry, const Visit& visit)
{
    const Vertex* vertices = entry.object->GetVertices();
    const uint32_t count = entry.object->GetVertexCount();
    for (uint32_t i = 0; vertices && i < count; ++i)
        visit(vertices[i].position.Transform(entry.world));
}

} // namespace

void SceneArchesMembers::CalculateOcclusalPlanePoints()
{
    const std::vector<CountedObject> counted = CountedObjects(Self());
    BlockAverage upperCentres, lowerCentres;
    for (const CountedObject& entry : counted) {
        BlockAverage centre;
        ForEachWorldVertex(entry, [&](const Math::Point& p) { centre.Add(p); });
        if (centre.IsEmpty())
            continue;
        (entry.upper ? upperCentres : lowerCentres).Add(centre.Get());
    }

    std::vector<Math::Point>& points = Self().parameters.planePoints;
    points.clear();
    if (upperCentres.IsEmpty() || lowerCentres.IsEmpty())
        return;
    const Math::Point u = upperCentres.Get();
    const Math::Point l = lowerCentres.Get();

    // A: the sagittal plane through both jaws; B: the frontal plane through the lower centre.
    Math::Plane sagittal, frontal;
    sagittal.SetPlaneFromPoints(l, u, kFront);
    frontal.SetPlaneFromPointAndNormal(l, Math::Vector(sagittal.normal.CrossProduct(l - u)));

    // Front, one side, the other side; the upper and the lower teeth of each apart.
    BlockAverage regions[3][2];
    for (const CountedObject& entry : counted) {
        ForEachWorldVertex(entry, [&](const Math::Point& p) {
            const int region =
                frontal.IsPointAbovePlane(p, kOcclusalSideTolerance) ? 0 : sagittal.IsPointAbovePlane(p, kOcclusalSideTolerance) ? 1 : 2;
            regions[region][entry.upper ? 0 : 1].Add(p);
        });
    }
    for (const BlockAverage(&region)[2] : regions) {
        const bool hasUpper = !region[0].IsEmpty();
        const bool hasLower = !region[1].IsEmpty();
        if (hasUpper && hasLower) {
            const Math::Point upper = region[0].Get();
            const Math::Point lower = region[1].Get();
            points.push_back(lower + (upper - lower) * 0.5f);
        } else if (hasUpper) {
            points.push_back(region[0].Get());
        } else if (hasLower) {
            points.push_back(region[1].Get());
        }
    }
}

void SceneArchesMembers::CalculateOcclusalPlaneRectangle()
{
    std::vector<Math::Point>& points = Self().parameters.planePoints;
    if (points.size() < 3)
        return;
    points.resize(3);
    const Math::Point p0 = points[0], p1 = points[1], p2 = points[2];

    Math::Plane plane;
    plane.SetPlaneFromPoints(p0, p1, p2);
    const Math::Point centre = (p0 + p1 + p2) * 0.33333334f;
    // E: the plane across the occlusal plane that points to the front; G: perpendicular to
    // both, through the centre.
    const Math::Point front = plane.ProjectPointOnPlane(kFront);
    Math::Plane across;
    across.SetPlaneFromPoints(centre, centre + plane.normal, front);
    const Math::Vector sideways(across.normal.CrossProduct(plane.normal));
    Math::Plane lengthwise;
    lengthwise.SetPlaneFromPointAndNormal(centre, sideways);

    bool any = false;
    double minE = 0.0, maxE = 0.0, minG = 0.0, maxG = 0.0;
    for (const CountedObject& entry : CountedObjects(Self())) {
        const float limit = entry.upper ? Self().parameters.planeValue1 : Self().parameters.planeValue2;
        ForEachWorldVertex(entry, [&](const Math::Point& p) {
            if (plane.GetPlanePointDistance(p) > limit)
                return;
            const double e = across.GetPlaneSignedDistance(p);
            const double g = lengthwise.GetPlaneSignedDistance(p);
            if (!any) {
                minE = maxE = e;
                minG = maxG = g;
                any = true;
                return;
            }
            minE = e < minE ? e : minE;
            maxE = e > maxE ? e : maxE;
            minG = g < minG ? g : minG;
            maxG = g > maxG ? g : maxG;
        });
    }
    const float e0 = static_cast<float>(minE - 1.0), e1 = static_cast<float>(maxE + 1.0);
    const float g0 = static_cast<float>(minG - 1.0), g1 = static_cast<float>(maxG + 1.0);
    const Math::Point alongE = across.normal;
    for (const auto& corner : {std::make_pair(e0, g0), std::make_pair(e1, g0), std::make_pair(e1, g1),
                               std::make_pair(e0, g1)})
        points.push_back(centre + alongE * corner.first + sideways * corner.second);
}

} // namespace Geometry
} // namespace Mivo
