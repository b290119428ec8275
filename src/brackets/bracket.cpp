/*
 * Manages the lifetime, copying and basic geometry of a bracket. The settings record and drag
 * state are plain values that CopyFrom carries over, while the mesh is owned by one bracket alone
 * and is dropped along with the contour data by ClearWorkingData. Assignment runs the two in that
 * order, so a copy starts without a mesh and with its position not computed. The jaw and
 * front-tooth tests work on the tooth index alone.
 */
#include "brackets/bracket.h"

#include <algorithm>

#include "geometry/geometryobject.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

Bracket::Bracket() : Bracket(nullptr, 0, 0) {}

void Bracket::ClearSettings()
{
    // The index is read before the record is replaced; the bracket number and torque index are not
    // carried over and take the fresh record's defaults.
    const int32_t tooth = settings.GetToothIndex();
    settings = BracketSettings();
    settings.SetToothIndex(tooth);
}

// The bracket number starts out equal to the tooth index.
Bracket::Bracket(Geometry::Geometry* geometry_, int toothIndex, int tork)
    : dragHandle(0), positionMeasures{0, 0, 0, 0, 0, 0, 0}, planePointSlot(0), toothPointSlot(0),
      geometry(geometry_), contourHeight(0.0f), contourEndIndex(0), positionComputed(false),
      contourLength(0.0f), mesh(nullptr), angulationDrag{0, 0, 0}, lingual(false),
      freeMovement(false), sagittalDrag{0, 0, 0}, axialDrag{0, 0, 0}, showDragArc(false),
      fullGluePending(false), axialChangePending(false), sagittalChangePending(false)
{
    settings.SetToothIndex(toothIndex);
    settings.SetBracketNr(toothIndex);
    settings.SetTorkIndex(tork);
}

Bracket::Bracket(const Bracket& other)
    : dragHandle(0), positionMeasures{0, 0, 0, 0, 0, 0, 0}, geometry(nullptr), positionComputed(false),
      mesh(nullptr)
{
    CopyFrom(other);
}

Bracket& Bracket::operator=(const Bracket& other)
{
    // Without this test, self-assignment would delete the bracket's own mesh and contour.
    if (this == &other)
        return *this;
    ClearWorkingData();
    CopyFrom(other);
    return *this;
}

Bracket::~Bracket()
{
    ClearWorkingData();
}

void Bracket::ClearWorkingData()
{
    delete mesh;
    mesh = nullptr;
    availableBracketNumbers.clear();
    sectionPointIndex.clear();
    sectionPoints.clear();
    contour.clear();
    nearFaces.clear();
    positionComputed = false;
}

// The mesh pointer is left out on purpose: both destructors would delete it. The geometry pointer
// is shared, as no bracket deletes it.
void Bracket::CopyFrom(const Bracket& other)
{
    surfacePoint = other.surfacePoint;
    settings = other.settings;
    planePointSlot = other.planePointSlot;
    toothPointSlot = other.toothPointSlot;
    pickedPoint = other.pickedPoint;
    geometry = other.geometry;
    contourHeight = other.contourHeight;
    contourEndIndex = other.contourEndIndex;
    contourEnds[0] = other.contourEnds[0];
    contourEnds[1] = other.contourEnds[1];
    contourLength = other.contourLength;
    lingual = other.lingual;
    freeMovement = other.freeMovement;
    std::copy(other.angulationDrag, other.angulationDrag + 3, angulationDrag);
    std::copy(other.sagittalDrag, other.sagittalDrag + 3, sagittalDrag);
    std::copy(other.axialDrag, other.axialDrag + 3, axialDrag);
    showDragArc = other.showDragArc;
    fullGluePending = other.fullGluePending;
    std::copy(other.dragStartPoints, other.dragStartPoints + 4, dragStartPoints);
    axialChangePending = other.axialChangePending;
    sagittalChangePending = other.sagittalChangePending;
}

void Bracket::AddToothPoint(const Math::GeometryObjectPoint& point)
{
    settings.SetToothPoint(point, toothPointSlot);
    // A third point therefore overwrites the first: slots run 0, 1, 0.
    toothPointSlot = toothPointSlot == 0 ? 1 : 0;
}

Math::Point Bracket::GetOrderedToothPoint(unsigned i) const
{
    return settings.GetOrderedToothPoint(i, IsUpper(settings.GetToothIndex()));
}

Math::Matrix Bracket::GetBaseMatrix() const
{
    const Math::Point b0 = settings.GetBasePoint(0).point;
    const Math::Point b1 = settings.GetBasePoint(1).point;
    const Math::Point b2 = settings.GetBasePoint(2).point;
    const Math::Point b3 = settings.GetBasePoint(3).point;
    // The origin is halfway between base points 0 and 2: (0,0,0) and (4,2,0) give (2,1,0).
    const Math::Point origin = (b0 + b2) * 0.5f;
    const Math::Vector a(b1 - b2);
    const Math::Vector b(b1 - b3);
    Math::Matrix rotation;
    rotation.SetFromAxes(a, b);
    Math::Matrix result;
    result.Translate(origin.x, origin.y, origin.z);
    // If the axes cannot be inverted, the result is the translation alone.
    if (rotation.Invert())
        result.Multiply(rotation);
    return result;
}

bool Bracket::IsAnterior(int index)
{
    // The first three of each eight indices count: 10 is a front tooth, 11 is not.
    return (index >= 0 && index <= 2) || (index >= 8 && index <= 10) || (index >= 16 && index <= 18) ||
           (index >= 24 && index <= 26);
}

bool Bracket::IsUpper(int index)
{
    return index >= 0 && index <= 15;
}

} // namespace Brackets
} // namespace Mivo
