#pragma once

#include <cstdint>

#include "math/geometryobjectpoint.h"
#include "math/point.h"

namespace Mivo {
namespace Brackets {

// The per-tooth settings of an appliance: catalogue choice, the points picked on the
// tooth, the reference geometry derived from them and the manual corrections.
class BracketSettings
{
public:
    BracketSettings();

    int32_t GetLibraryID() const { return libraryId; }
    int32_t GetToothIndex() const { return toothIndex; }
    int32_t GetBracketNr() const { return bracketNr; }
    int32_t GetTorkIndex() const { return torkIndex; }
    void SetLibraryID(int32_t value);
    void SetToothIndex(int32_t value) { toothIndex = value; }
    void SetBracketNr(int32_t value) { bracketNr = value; }
    void SetTorkIndex(int32_t value) { torkIndex = value; }
    // The library last chosen anywhere in the program.
    static int32_t GetLastUsedLibraryID();

    float GetOffset() const { return offset; }
    float GetMesioDistalShift() const { return mesioDistalShift; }
    float GetVerticalShift() const { return verticalShift; }
    float GetValueAroundAxial() const { return valueAroundAxial; }
    float GetValueAroundSagittal() const { return valueAroundSagittal; }
    void SetValueAroundAxial(float value);
    void SetValueAroundSagittal(float value);
    // The refined angulation when refined, else the plain one, in -180..180 degrees.
    float GetAngulation() const;
    void SetAngulation(float value);
    float GetSectionPosition() const { return sectionPosition; }
    // Clamped to 0.01..0.99.
    void SetSectionPosition(float value);
    float GetEdgeDistance() const { return edgeDistance; }
    // Raised to 1.0 when below.
    void SetEdgeDistance(float value);
    float GetSecondEdgeDistance() const { return secondEdgeDistance; }
    void SetSecondEdgeDistance(float value) { secondEdgeDistance = value; }
    float GetSecondOffset() const { return secondOffset; }
    void SetSecondOffset(float value) { secondOffset = value; }
    float GetThirdOffset() const { return thirdOffset; }
    void SetThirdOffset(float value) { thirdOffset = value; }
    // Distance to the previous tooth's appliance along the wire; -1 while unset.
    float GetWireValue() const { return archSpacing; }
    void SetWireValue(float value) { archSpacing = value; }
    // Angle on the arch, degrees.
    float GetArchValue() const { return archValue; }
    void SetArchValue(float value) { archValue = value; }
    Math::GeometryObjectPoint GetArchPoint() const { return archPoint; }
    void SetArchPoint(const Math::GeometryObjectPoint& point) { archPoint = point; }
    bool IsExtraFlag() const { return extraFlag; }
    void SetExtraFlag(bool value) { extraFlag = value; }

    bool IsAccepted() const { return accepted; }
    bool IsRefined() const { return refined; }
    bool IsUsed() const { return used; }
    bool IsXAxis() const { return xAxis; }
    bool IsYAxis() const { return yAxis; }
    bool IsZAxis() const { return zAxis; }
    bool IsFirstRingSwitch() const { return firstRingSwitch; }
    bool IsSecondRingSwitch() const { return secondRingSwitch; }
    bool IsGlued() const { return used && glued; }
    bool IsOnWire() const { return onWire; }
    // All four tooth points set.
    bool IsComplete() const;
    // Mid point 0 is not the origin and the mid points were derived.
    bool IsMidPointDefined() const;
    void SetAccepted(bool value) { accepted = value; }
    void SetUsed(bool value) { used = value; }
    void SetRefined(bool value) { refined = value; }
    void SetFirstRingSwitch(bool value) { firstRingSwitch = value; }
    void SetSecondRingSwitch(bool value) { secondRingSwitch = value; }
    void SetXAxis(bool value) { xAxis = value; }
    void SetYAxis(bool value) { yAxis = value; }
    void SetZAxis(bool value) { zAxis = value; }
    void SetGlued(bool value) { glued = value; }
    // Sets the on-wire flag whatever it is given.
    void SetOnWire(bool) { onWire = true; }

    Math::Point GetMidPoint(int i) const;
    Math::Point GetToothPoint(unsigned i) const;
    Math::Point GetPlanePoint(unsigned i) const;
    Math::GeometryObjectPoint GetToothObjectPoint(unsigned i) const;
    Math::GeometryObjectPoint GetPlaneObjectPoint(unsigned i) const;
    Math::GeometryObjectPoint GetBasePoint(unsigned i) const;
    Math::GeometryObjectPoint GetObjectPoint(unsigned i) const;
    Math::Point GetAxisFramePoint(unsigned i) const;
    Math::Point GetAxisLinePoint(unsigned i) const { return axisLine[i == 0 ? 0 : 1]; }
    // Tooth point i after ordering points 0 and 1 against the plane through points 2 and 3.
    Math::Point GetOrderedToothPoint(unsigned i, bool upper) const;

    // Slots 0..1 (tooth points) and 0..3 (plane points); other slots are ignored.
    void SetToothPoint(const Math::GeometryObjectPoint& point, int slot);
    void SetPlanePoint(const Math::GeometryObjectPoint& point, int slot);
    void SetBasePoint(unsigned i, const Math::GeometryObjectPoint& point);
    void SetObjectPoint(unsigned i, const Math::GeometryObjectPoint& point);
    void SetAxisFramePoint(unsigned i, const Math::Point& p);
    void SetAxisLinePoint(unsigned i, const Math::Point& p) { axisLine[i == 0 ? 0 : 1] = p; }
    void ResetToothPoints();
    void SwapToothPoints();
    bool IsToothPointSet(unsigned i) const { return i <= 3 && toothPointSet[i]; }
    bool IsPlanePointSet(unsigned i) const { return i <= 3 && planePointSet[i]; }

    // Derive the mid points, the axis line and tooth points 2 and 3 from the plane points
    // (three for front teeth, four for back teeth). False (and mid points undefined) while
    // the plane points are incomplete.
    bool CompleteAnteriorPlane();
    bool CompletePosteriorPlane();

private:
    int32_t libraryId;
    int32_t toothIndex;
    int32_t bracketNr;
    int32_t torkIndex;
    bool accepted;
    bool refined;
    bool xAxis;
    bool yAxis;
    bool zAxis;
    bool firstRingSwitch;
    bool secondRingSwitch;
    Math::GeometryObjectPoint toothPoints[4];
    bool toothPointSet[4];
    Math::Point midPoints[2];
    bool midPointsDefined;
    Math::GeometryObjectPoint planePoints[4];
    bool planePointSet[4];
    float sectionPosition;
    float splittingPosition;
    float edgeDistance;
    float secondEdgeDistance;
    float angulation;
    float refinedAngulation;
    float valueAroundAxial;
    float valueAroundSagittal;
    float offset;
    float mesioDistalShift;
    float verticalShift;
    float archSpacing;
    float secondOffset = 0.0f;
    float thirdOffset = 0.0f;
    float archValue = 0.0f;
    Math::GeometryObjectPoint archPoint;
    bool extraFlag = false;
    bool used;
    bool glued;
    bool onWire;
    Math::Point axisFramePoints[3];
    Math::Point axisLine[2];
    Math::GeometryObjectPoint basePoints[4];
    Math::GeometryObjectPoint objectPoints[4];
};

// Brings an angle into -180..180 by steps of 360.
float NormalizeAngle(float degrees);

} // namespace Brackets
} // namespace Mivo
