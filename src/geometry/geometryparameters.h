#pragma once

#include "geometry/customplanerecord.h"
#include "geometry/drillguidesettings.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/planeclipper.h"
#include "math/point.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Mivo {
namespace Arches {
class Arch;
}
namespace Measurements {
class Analyse;
class Measurement;
} // namespace Measurements

namespace Geometry {

// The undoable state of a scene that is not held by one of its objects. A plain value:
// copies are deep, and the scene's undo command keeps one whole copy and exchanges it.
class GeometryParameters
{
public:
    GeometryParameters();

    // Tooth-measurement ids; 0-31 are the teeth by tooth index (11-18, 21-28, 31-38, 41-48),
    // the others are addressed by number where they are used.
    enum eTOOTH_MEASUREMENT : int32_t
    {
        eFIRST_TOOTH = 0,
        eLAST_TOOTH = 31
    };

    // Tooth-measurement ids of the upper jaw: 0-15, 32-37, 44, 45, 48, 49, 53-64.
    static bool IsUpperToothMeasurement(int id);
    // Tooth-measurement ids of the lower jaw: 16-31, 38-43, 46, 47, 50-52, 65-75.
    static bool IsLowerToothMeasurement(int id);

    // Closest contact points between neighbouring teeth, cached by the set-up code.
    struct ContactRecord
    {
        Math::Point point;
        float distance = 0.0f;
    };
    struct InterproximalContacts
    {
        uint8_t flag = 0; // shown by the set-up steps panel
        std::vector<ContactRecord> contacts;
        std::map<int32_t, int32_t> contactsByType;
        std::map<int32_t, float> distancesByType;
        // (first tooth code, second tooth code) in walk order -> position in contacts.
        std::map<std::pair<int32_t, int32_t>, int32_t> contactsByPair;
        float values[6] = {0, 0, 0, 0, 0, 0};
    };

    float planeValue1;
    float planeValue2;
    std::vector<Math::Point> planePoints;  // while it holds 3 or more points nothing moves
    DrillGuideSettings drillGuideSettings; // tool mode 26
    InterproximalContacts interproximalContacts;
    // Set-ups from an arch leave out the angulation and the in-out offset (torque only).
    bool setupOptionFlag = false;
    int32_t placementDirty = 0;
    std::vector<Math::Point> viewLinePoints; // tool mode 1
    Math::Point viewLinePoint;
    int32_t viewLineValue;
    Math::Matrix sceneMatrix;
    std::vector<Math::GeometryObjectPoint> registrationPoints;
    std::vector<Math::Point> registrationCounterparts;
    std::vector<Math::Point> toolPoints;
    Math::Point rightCondylePoint;
    Math::Point leftCondylePoint;
    Math::Point incisalPoint;
    float rotationAroundCondyles;
    float rotationAroundLeftCondyle;
    float rotationAroundRightCondyle;
    float leftCondyleEminenceAngle;
    float rightCondyleEminenceAngle;
    float protrusion;
    int32_t virtualArticulatorMode; // 1 left condyle, 2 right condyle
    int32_t zebrisFrameIndex;
    int32_t zebrisRecordIndex;
    int32_t xRayIndex;          // -1 none
    int32_t secondPictureIndex; // -1 none
    // Placement of the two placed pictures.
    int32_t pictureValues1[4];
    float pictureScale1;
    int32_t pictureCount;
    bool tiltFlag;
    int32_t pictureValues2[3];
    int32_t pictureIndex;
    int32_t pictureValues3[4];
    float pictureScale2;
    int32_t pictureIndices[4];
    float pictureDistance;
    bool moveEnabled;
    bool rotateEnabled;
    int32_t selectedObjectType; // -1 nothing
    int32_t selectedGroupId;
    int32_t secondTypeCode;
    bool selectionIsObject; // true: the object selectedObjectType, false: group selectedGroupId
    int32_t selectedMeasurement;
    int32_t selectedPlane;
    float displayValues1[3];
    bool displayFlags[6];
    int32_t stateValue;
    bool colourMapOn;
    int32_t colourMapMode; // 1 occlusion, 2 collisions
    int32_t colourMapValue;
    int32_t toolMode;
    bool registrationFlag;
    int32_t toolValues[3];
    int32_t toolValue;
    Measurements::Analyse* currentAnalysis; // not owned
    Arches::Arch* currentArch;              // not owned
    int32_t segmentationStage;
    int32_t activeTooth;        // 99999 none
    int32_t pickedTooth;        // 99999 none
    int32_t activeBracketTooth; // 99999 none
    int32_t selectedImplant;
    int32_t implantValue;
    bool implantDisplayFlags[9]; // the seventh shows the safety zones
    int32_t implantValues[2];
    bool wirePlacementFlag;
    bool secondWireFlag;
    int32_t segmentationStep;
    std::vector<int32_t> setupSteps;
    float displayValues2[2];
    int32_t pictureDisplayValues[5];
    bool pictureFlag;
    bool segmentationStepFlag;
    int32_t coneSize;
    bool viewFlags[5]; // the second shows the brackets, the fourth the volume
    std::vector<Math::Point> planeLists[2];
    Math::Point extraPoint;
    std::wstring name;
    bool simulateSoftTissueMovement;
    bool movementLock[2];
    std::map<int32_t, Math::Matrix> setupMaps1;
    std::map<int32_t, int32_t> setupMaps2;
    std::vector<std::pair<int32_t, int32_t>> setupPairs;
    // The aligner step chosen in the set-up panel (-1 none) and the range of steps it shows.
    int32_t selectedAlignerStep = -1;
    int32_t shownAlignerSteps[2] = {0, 0};

    // --- Values of the scene setters, the sections and the set-up switch ---
    // A copy of a custom plane the models were cut by; inverse shows its other side.
    struct SectionPlane
    {
        CustomPlaneRecord plane;
        bool inverse = false;
    };
    int32_t activeMotion = 0; // tooth index of the motion appliance being edited
    std::vector<Math::GeometryObjectPoint> pickedPoints;
    Measurements::Measurement* pendingMeasurement = nullptr; // overbite or overjet being picked
    int32_t toolTargetType = -1;                             // object of the points of tool mode 27
    bool autoUpdateOcclusion = false;
    bool contactPalette = false; // two-colour occlusion palette (contacts only)
    bool detectCollisions = false;
    bool calculatePenetration = false;
    bool attachmentsDisabled = false;         // attachment kind 1
    bool negativeAttachmentsDisabled = false; // kind 2
    bool otherAttachmentsDisabled = false;    // kind 3
    bool objectListDirty = false;             // the objects panel rebuilds its list
    bool toothPositionFrom = false;
    float drillGuideHeight = 0.0f;
    float drillGuideAdditionalHeight = 0.0f;
    float drillGuideThickness = 0.0f;
    float insertDiameter = 0.0f;
    float insertHeightToStopper = 0.0f;
    float frontXRayImagePositionX = 0.0f;
    float frontXRayImagePositionY = 0.0f;
    float frontXRayImagePositionZ = 0.0f;
    float frontXRayImageRotation = 0.0f;
    bool showImplants = true;
    bool showAbutments = false;
    bool showInserts = false;
    bool showSleeves = false;
    bool showScanBodies = false;
    bool setupMoveEnabled = false;
    int32_t currentToothMeasurement = -1; // the tooth measurement of tool mode 15
    std::vector<Math::PlaneClipper> sectionClippers;
    std::vector<SectionPlane> sectionPlanes;
    // Bases hidden by clip planes 0 and 1; side hidden by plane 2 (1 left, 2 right).
    bool hideBases = false;
    int32_t hiddenSide = 0;
    // --- end of values of the scene setters ---
};

} // namespace Geometry
} // namespace Mivo
