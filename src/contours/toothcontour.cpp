/*
 * Builds, copies and names a tooth contour, averages its points and passes change notices on to
 * the geometry it belongs to. The geometry is held as a plain pointer that copies share and the
 * destructor leaves alone, so it has to outlive them. The private helpers accept a null geometry:
 * the lookup then returns null and the notifications do nothing.
 */
#include "contours/toothcontour.h"

#include <QCoreApplication>
#include <QString>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"

namespace Mivo {
namespace Contours {

uint32_t ToothContour::defaultRandomSeed = 0;

// The tooth index stays -1 here until SetNameFromToothIndex is given one from 0 to 31.
ToothContour::ToothContour(Geometry::Geometry* geometry_) : geometry(geometry_) {}

ToothContour::ToothContour(Geometry::Geometry* geometry_, int32_t toothIndex_)
    : geometry(geometry_), toothIndex(toothIndex_)
{
}

ToothContour::ToothContour(const ToothContour& other)
    : points(other.points), state(other.state), pickedPoints(other.pickedPoints),
      occlusalDirection(other.occlusalDirection), m_vClipPaths(other.m_vClipPaths),
      m_vRegionVertices(other.m_vRegionVertices), m_vPrevSideEdges(other.m_vPrevSideEdges),
      m_vNextSideEdges(other.m_vNextSideEdges), m_nPrevTooth(other.m_nPrevTooth),
      m_nNextTooth(other.m_nNextTooth), m_ptContactFirst(other.m_ptContactFirst),
      m_ptContactSecond(other.m_ptContactSecond), m_nConeRotation(other.m_nConeRotation),
      geometry(other.geometry), toothIndex(other.toothIndex), name(other.name), randomSeed(other.randomSeed)
{
    // The nearest contact point is found again for the copy when it is needed.
    if (other.m_pContactVertices) {
        // The array carries no length of its own, so the four here must match the count copied
        // below.
        m_pContactVertices.reset(new int32_t[4]);
        std::copy(other.m_pContactVertices.get(), other.m_pContactVertices.get() + 4,
                  m_pContactVertices.get());
    }
    if (other.m_pPrevSidePlane)
        m_pPrevSidePlane.reset(new Math::DoublePlane(*other.m_pPrevSidePlane));
    if (other.m_pNextSidePlane)
        m_pNextSidePlane.reset(new Math::DoublePlane(*other.m_pNextSidePlane));
}

ToothContour::~ToothContour() = default;

void ToothContour::SetNameFromToothIndex(unsigned index)
{
    // A negative int passed in wraps to a large unsigned value and lands here too; toothIndex
    // keeps its earlier value.
    if (index > 31) {
        name = L"Object";
        return;
    }
    toothIndex = static_cast<int32_t>(index);
    // FDI numbering always, whatever the numbering preference says.
    const unsigned quadrant = index / 8 + 1;
    // Index 10 gives quadrant 10 / 8 + 1 = 2 and position 10 % 8 + 1 = 3, so the name ends in 23.
    const unsigned position = index % 8 + 1;
    name = QCoreApplication::translate("QLabel", "Tooth:").toStdWString() + L" " + std::to_wstring(quadrant) +
           std::to_wstring(position);
}

Math::DoublePoint ToothContour::GetPointsCenter(const std::vector<Math::GeometryObjectPoint>& list)
{
    Math::DoublePoint sum;
    if (list.empty())
        return sum;
    for (const Math::GeometryObjectPoint& p : list)
        sum += Math::InitDoublePointFromPoint(p.point);
    // The early return above keeps this from dividing by zero.
    return sum * (1.0 / double(list.size()));
}

Geometry::GeometryObject* ToothContour::GetPointsObject() const
{
    // Calling front() on an empty vector is undefined, hence the check on the points as well.
    if (!geometry || points.empty())
        return nullptr;
    // Only the first point's type code picks the object, so the result holds for the others only
    // if they share that code.
    return geometry->GetGeometryObjectOfType(points.front().typeCode);
}

void ToothContour::NotifyChanged() const
{
    if (geometry)
        geometry->Changed2();
}

void ToothContour::NotifyModifiedChangedActions() const
{
    if (!geometry)
        return;
    geometry->Modified();
    geometry->Changed2();
    geometry->Changed1();
}

} // namespace Contours
} // namespace Mivo
