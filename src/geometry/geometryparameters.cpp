/*
 * Supplies the starting state of a scene's parameter record and sorts tooth-measurement ids by
 * jaw. The two jaw tests depend on the id alone, so they need no record. Their ranges do not
 * overlap and together cover 0 to 75; an id outside that, such as the -1 for no measurement,
 * belongs to neither jaw.
 */
#include "geometry/geometryparameters.h"

#include <algorithm>

namespace Mivo {
namespace Geometry {

// Fields absent from this list take the initialiser in their declaration, and the vectors and maps
// start empty; a new plain number, flag or pointer with neither would hold garbage. "None" is -1
// or 99999 where 0 is a valid index.
GeometryParameters::GeometryParameters()
    : planeValue1(4.0f), planeValue2(4.0f), viewLineValue(0), rightCondylePoint(45.0f, 25.0f, 36.0f),
      leftCondylePoint(-45.0f, 25.0f, 36.0f), incisalPoint(0.0f, -15.0f, 0.0f), rotationAroundCondyles(0.0f),
      rotationAroundLeftCondyle(0.0f), rotationAroundRightCondyle(0.0f), leftCondyleEminenceAngle(40.0f),
      rightCondyleEminenceAngle(40.0f), protrusion(0.0f), virtualArticulatorMode(1), zebrisFrameIndex(0),
      zebrisRecordIndex(0), xRayIndex(-1), secondPictureIndex(-1), pictureValues1{0, 0, 0, 0},
      pictureScale1(1.0f), pictureCount(100), tiltFlag(false), pictureValues2{0, 0, 0},
      pictureIndex(-1), pictureValues3{0, 0, 0, 0}, pictureScale2(1.0f), pictureIndices{-1, -1, -1, -1},
      pictureDistance(60.0f), moveEnabled(false), rotateEnabled(false), selectedObjectType(-1),
      selectedGroupId(0), secondTypeCode(-1), selectionIsObject(true), selectedMeasurement(0),
      selectedPlane(0), displayValues1{0.25f, 2.0f, 0.2f}, displayFlags{false, false, false,
                                                                        false, false, false},
      stateValue(0), colourMapOn(false), colourMapMode(0), colourMapValue(0), toolMode(0),
      registrationFlag(false), toolValues{0, 0, 0}, toolValue(0), currentAnalysis(nullptr),
      currentArch(nullptr), segmentationStage(0), activeTooth(99999), pickedTooth(99999),
      activeBracketTooth(99999), selectedImplant(0), implantValue(1),
      implantDisplayFlags{true, false, false, false, false, false, false, true, true}, implantValues{0, 0},
      wirePlacementFlag(false), secondWireFlag(true),
      segmentationStep(0), displayValues2{1.0f, 1.4f}, pictureDisplayValues{100, 0, 100, 100, 100},
      pictureFlag(false), segmentationStepFlag(false),
      coneSize(3), viewFlags{false, false, false, false, false},
      simulateSoftTissueMovement(true), movementLock{false, false}
{
}

namespace {
bool InRange(int id, int low, int high)
{
    // Both ends count, so neighbouring ranges must not share a bound.
    return id >= low && id <= high;
}
} // namespace

bool GeometryParameters::IsUpperToothMeasurement(int id)
{
    // Above 43 the jaws interleave: 45 is upper, 46 lower, 48 upper again.
    return InRange(id, 0, 15) || InRange(id, 32, 37) || id == 44 || id == 45 || id == 48 || id == 49 ||
           InRange(id, 53, 64);
}

bool GeometryParameters::IsLowerToothMeasurement(int id)
{
    // Picks up where the upper ranges stop: 52 is still lower, 53 to 64 are not, 65 is again.
    return InRange(id, 16, 31) || InRange(id, 38, 43) || id == 46 || id == 47 || InRange(id, 50, 52) ||
           InRange(id, 65, 75);
}

} // namespace Geometry
} // namespace Mivo
