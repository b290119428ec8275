#pragma once

#include <cstdint>
#include <string>

#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

// The per-tooth settings of an appliance (a bracket holds one, a motion appliance begins
// with one): catalogue choice, the points picked on the tooth, the reference geometry
// derived from them, the positioning values the user adjusts and the handle switches.
// A plain value: copying copies every field, the two texts as text.
//
// Several values carry two names: the one the bracket code has always used and the one
// the motion appliance and the study file use. Both reach the same field:
//   section position    = vertical position (clamped 0.01..0.99)
//   splitting position  = horizontal position (stored as given)
//   edge distance       = arc position (at least 1.0)
//   second edge distance = the extra value
//   mesio-distal shift  = second offset, vertical shift = third offset
//   arch spacing        = wire value
//   axis frame points   = handle points
//   refined             = after mode, accepted = accept, used = use bracket
//   first / second ring switch = sagittal / axial handle
class BracketSettings
{
public:
    BracketSettings();

    // --- Catalogue choice ---
    int32_t GetLibraryID() const { return libraryId; }
    int32_t GetToothIndex() const { return toothIndex; }
    int32_t GetBracketNr() const { return bracketNr; }
    int32_t GetTorkIndex() const { return torkIndex; }
    int32_t GetTork() const { return torkIndex; }
    // Also remembered as the library last chosen anywhere in the program.
    void SetLibraryID(int32_t value);
    void SetToothIndex(int32_t value) { toothIndex = value; }
    void SetBracketNr(int32_t value) { bracketNr = value; }
    void SetTorkIndex(int32_t value) { torkIndex = value; }
    void SetTork(int32_t value) { torkIndex = value; }
    // The library last chosen anywhere in the program; until one is chosen, the first
    // library of the bracket catalogue (-1 without a catalogue).
    static int32_t GetLastUsedLibraryID();
    // Forgets the choice, so the catalogue's first library counts again (after the
    // catalogue has been exchanged).
    static void ForgetLastUsedLibraryID();
    // Stores the library id without making it the library last chosen (motion appliances,
    // whose library is not a bracket library).
    void RestoreLibraryID(int32_t value) { libraryId = value; }

    // --- Modes and handle switches ---
    bool IsAccepted() const { return accepted; }
    bool GetAccept() const { return accepted; }
    void SetAccepted(bool value) { accepted = value; }
    void SetAccept(bool value) { accepted = value; }
    bool IsRefined() const { return refined; }
    bool GetAfterMode() const { return refined; }
    void SetRefined(bool value) { refined = value; }
    void SetAfterMode(bool value) { refined = value; }
    bool IsXAxis() const { return xAxis; }
    bool IsYAxis() const { return yAxis; }
    bool IsZAxis() const { return zAxis; }
    bool GetXAxis() const { return xAxis; }
    bool GetYAxis() const { return yAxis; }
    bool GetZAxis() const { return zAxis; }
    void SetXAxis(bool value) { xAxis = value; }
    void SetYAxis(bool value) { yAxis = value; }
    void SetZAxis(bool value) { zAxis = value; }
    bool GetArmHandle() const { return armHandle; }
    void SetArmHandle(bool value) { armHandle = value; }
    bool IsFirstRingSwitch() const { return firstRingSwitch; }
    bool GetSagittalHandle() const { return firstRingSwitch; }
    void SetFirstRingSwitch(bool value) { firstRingSwitch = value; }
    void SetSagittalHandle(bool value) { firstRingSwitch = value; }
    bool IsSecondRingSwitch() const { return secondRingSwitch; }
    bool GetAxialHandle() const { return secondRingSwitch; }
    void SetSecondRingSwitch(bool value) { secondRingSwitch = value; }
    void SetAxialHandle(bool value) { secondRingSwitch = value; }

    // --- Use on the tooth ---
    bool IsUsed() const { return used; }
    bool GetUseBracket() const { return used; }
    void SetUsed(bool value) { used = value; }
    void SetUseBracket(bool value) { used = value; }
    // Use and glued flags both set.
    bool IsGlued() const { return used && glued; }
    bool GetGluedFlag() const { return glued; }
    void SetGlued(bool value) { glued = value; }
    bool IsOnWire() const { return onWire; }
    // Sets the on-wire flag whatever it is given.
    void SetOnWire(bool) { onWire = true; }
    // Stores the on-wire flag as given: for readers of stored records only.
    void RestoreOnWire(bool value) { onWire = value; }
    bool IsExtraFlag() const { return extraFlag; }
    void SetExtraFlag(bool value) { extraFlag = value; }

    // --- Positioning values ---
    // Relative position along the X handle (the section plane between tooth points 0 and
    // 1); clamped to 0.01..0.99.
    float GetSectionPosition() const { return sectionPosition; }
    float GetVerticalPosition() const { return sectionPosition; }
    void SetSectionPosition(float value);
    void SetVerticalPosition(float value) { SetSectionPosition(value); }
    // Fraction of the way from tooth point 2 to tooth point 3 where the cross-section is
    // taken; stored as given (its users limit it where they need to).
    float GetSplittingPosition() const { return splittingPosition; }
    float GetHorizontalPosition() const { return splittingPosition; }
    void SetSplittingPosition(float value) { splittingPosition = value; }
    void SetHorizontalPosition(float value) { splittingPosition = value; }
    // Arc length from the reference end of the cross-section; raised to 1.0 when below.
    float GetEdgeDistance() const { return edgeDistance; }
    float GetArcPosition() const { return edgeDistance; }
    void SetEdgeDistance(float value);
    void SetArcPosition(float value) { SetEdgeDistance(value); }
    // The three positions stored as given, without the setters' limits (for stored records).
    void RestorePositions(float vertical, float horizontal, float arc)
    {
        sectionPosition = vertical;
        splittingPosition = horizontal;
        edgeDistance = arc;
    }
    float GetSecondEdgeDistance() const { return secondEdgeDistance; }
    float GetExtraValue() const { return secondEdgeDistance; }
    void SetSecondEdgeDistance(float value) { secondEdgeDistance = value; }
    void SetExtraValue(float value) { secondEdgeDistance = value; }

    // The refined angulation in after mode, else the plain one, brought into -180..180.
    float GetAngulation() const;
    // Writes only the field of the current mode, normalised.
    void SetAngulation(float value);
    // The two angulation fields as stored, whatever the mode (for stored records).
    float GetPlainAngulation() const { return angulation; }
    float GetRefinedAngulation() const { return refinedAngulation; }
    void SetPlainAngulation(float value) { angulation = value; }
    void SetRefinedAngulation(float value) { refinedAngulation = value; }
    float GetValueAroundAxial() const { return valueAroundAxial; }
    float GetValueAroundSagittal() const { return valueAroundSagittal; }
    // Normalised into -180..180.
    void SetValueAroundAxial(float value);
    void SetValueAroundSagittal(float value);

    // After-mode shifts along the three directions.
    float GetOffset() const { return offset; }
    void SetOffset(float value) { offset = value; }
    float GetMesioDistalShift() const { return mesioDistalShift; }
    float GetSecondOffset() const { return mesioDistalShift; }
    void SetMesioDistalShift(float value) { mesioDistalShift = value; }
    void SetSecondOffset(float value) { mesioDistalShift = value; }
    float GetVerticalShift() const { return verticalShift; }
    float GetThirdOffset() const { return verticalShift; }
    void SetVerticalShift(float value) { verticalShift = value; }
    void SetThirdOffset(float value) { verticalShift = value; }

    // --- Placement along the arch ---
    // Distance to the previous tooth's appliance along the wire; negative while unset.
    float GetWireValue() const { return archSpacing; }
    void SetWireValue(float value) { archSpacing = value; }
    // Angle on the arch, degrees.
    float GetArchValue() const { return archValue; }
    void SetArchValue(float value) { archValue = value; }
    Math::GeometryObjectPoint GetArchPoint() const { return archPoint; }
    // Only the position is taken.
    void SetArchPoint(const Math::GeometryObjectPoint& point) { archPoint.point = point.point; }
    void SetArchPoint(const Math::Point& position) { archPoint.point = position; }

    // --- Tooth, plane and mid points ---
    // All four tooth points set.
    bool IsComplete() const;
    // Plane points 0..2 set, and 3 as well unless threeOnly.
    bool ArePlanePointsComplete(bool threeOnly) const;
    // Both mid points away from the origin and the mid points built.
    bool IsMidPointDefined() const;
    bool AreMidPointsBuilt() const { return midPointsDefined; }
    void SetMidPointsBuilt(bool value) { midPointsDefined = value; }

    Math::Point GetToothPoint(unsigned i) const;
    Math::GeometryObjectPoint GetToothObjectPoint(unsigned i) const;
    // Slots 0 and 1 only (points 2 and 3 come from the plane points); other slots are
    // ignored. Sets the slot's flag.
    void SetToothPoint(const Math::GeometryObjectPoint& point, int slot);
    bool IsToothPointSet(unsigned i) const { return i <= 3 && toothPointSet[i]; }
    // Stores any of the four tooth points with its flag as given (for stored records).
    void RestoreToothPoint(unsigned i, const Math::GeometryObjectPoint& point, bool set);

    Math::Point GetPlanePoint(unsigned i) const;
    Math::GeometryObjectPoint GetPlaneObjectPoint(unsigned i) const;
    // Slots 0..3; other slots are ignored. Sets the slot's flag.
    void SetPlanePoint(const Math::GeometryObjectPoint& point, int slot);
    bool IsPlanePointSet(unsigned i) const { return i <= 3 && planePointSet[i]; }
    void RestorePlanePoint(unsigned i, const Math::Point& position, bool set);

    // Mid points 0 and 1; other indexes give the origin.
    Math::Point GetMidPoint(int i) const;
    // Indexes above 1 address mid point 1. Only the position is written.
    void SetMidPoint(unsigned i, const Math::Point& position);
    bool IsMidPointSet(unsigned i) const { return i <= 1 && midPointSet[i]; }
    void RestoreMidPoint(unsigned i, const Math::Point& position, bool set);

    // The two pairs (0, 1) and (2, 3) whose middles give the mid points.
    Math::GeometryObjectPoint GetMidPointPair(unsigned i) const;
    void SetMidPointPair(unsigned i, const Math::GeometryObjectPoint& point);

    // Mean of the four tooth-point positions, set or not.
    Math::Point GetSidePointsCenter() const;
    // Tooth point i after ordering points 0 and 1 against the vertical plane through
    // points 2 and 3: without the flag point 0 ends above the plane, with it below; on one
    // side, point 0 is the nearer above and the farther below. The record is not changed.
    Math::Point GetOrderedToothPoint(unsigned i, bool flag) const;

    void ClearToothPointFlags();
    void ResetToothPoints() { ClearToothPointFlags(); }
    // Clears all four tooth points when any of them lies at the origin.
    void ResetToothPointsIfIncomplete();
    // Exchanges tooth points 0 and 1 with their flags.
    void SwapFirstToothPoints();
    void SwapToothPoints() { SwapFirstToothPoints(); }

    // Derive the mid points, the axis line and tooth points 2 and 3 from three plane
    // points (front teeth) or four (back teeth), or the mid points and the axis line from
    // the stored pairs. Each reports whether it could.
    bool BuildMidPointsFromThreePlanePoints();
    bool BuildMidPointsFromFourPlanePoints();
    bool BuildMidPointsFromPairs();
    bool CompleteAnteriorPlane() { return BuildMidPointsFromThreePlanePoints(); }
    bool CompletePosteriorPlane() { return BuildMidPointsFromFourPlanePoints(); }
    bool RecalculateMidPoints() { return BuildMidPointsFromPairs(); }

    // --- Axis line ---
    Math::Point GetAxisLinePoint(unsigned i) const { return axisLine[i == 0 ? 0 : 1].point; }
    Math::GeometryObjectPoint GetAxisLineObjectPoint(unsigned i) const { return axisLine[i == 0 ? 0 : 1]; }
    // Indexes above 1 address end 1. Only the position is written.
    void SetAxisLinePoint(unsigned i, const Math::Point& p) { axisLine[i == 0 ? 0 : 1].point = p; }
    void SetAxisLine(const Math::GeometryObjectPoint& first, const Math::GeometryObjectPoint& second);
    bool IsAxisLineReversed() const { return axisLineReversed; }
    void SetAxisLineReversed(bool value) { axisLineReversed = value; }
    // End 1 minus end 0 (the other way round when reversed), not normalised.
    Math::Vector GetAxisLineVector() const;
    // Makes the line 22 long around its first end: 12 beyond it and 10 towards the other
    // end. A line shorter than 0.001 stays as it is.
    void ExtendAxisLine();

    // --- Frames ---
    // Handle frame: 0 the centre, 1 the end of the X handle, 2 the end of the Y handle.
    Math::Point GetAxisFramePoint(unsigned i) const;
    void SetAxisFramePoint(unsigned i, const Math::Point& p);
    Math::Point GetHandlePoint(unsigned i) const { return GetAxisFramePoint(i); }
    void SetHandlePoint(unsigned i, const Math::Point& p) { SetAxisFramePoint(i, p); }
    Math::GeometryObjectPoint GetBasePoint(unsigned i) const;
    void SetBasePoint(unsigned i, const Math::GeometryObjectPoint& point);
    Math::GeometryObjectPoint GetObjectPoint(unsigned i) const;
    void SetObjectPoint(unsigned i, const Math::GeometryObjectPoint& point);

    // --- Stored but unused values ---
    bool GetExtraSwitch() const { return extraSwitch; }
    void SetExtraSwitch(bool value) { extraSwitch = value; }
    int32_t GetExtraIndex() const { return extraIndex; }
    void SetExtraIndex(int32_t value) { extraIndex = value; }
    const std::wstring& GetExtraText() const { return extraText; }
    void SetExtraText(const std::wstring& value) { extraText = value; }
    const std::wstring& GetExtraInfoText() const { return extraInfoText; }
    void SetExtraInfoText(const std::wstring& value) { extraInfoText = value; }

    // --- Motion-library selection and arm (motion appliance only) ---
    int32_t GetMotionVariant() const { return motionVariant; }
    void SetMotionVariant(int32_t value) { motionVariant = value; }
    bool IsRightSide() const { return rightSide; }
    void SetRightSide(bool value) { rightSide = value; }
    bool IsUpperJaw() const { return upperJaw; }
    void SetUpperJaw(bool value) { upperJaw = value; }
    float GetArmAngleZ() const { return armAngleZ; }
    void SetArmAngleZ(float value) { armAngleZ = value; }
    float GetArmAngleX() const { return armAngleX; }
    void SetArmAngleX(float value) { armAngleX = value; }

private:
    int32_t libraryId = -1;
    int32_t toothIndex = 0;
    int32_t bracketNr = -1;
    int32_t torkIndex = 0;
    bool accepted = false;
    bool refined = false;
    bool xAxis = true;
    bool yAxis = true;
    bool zAxis = true;
    bool armHandle = true;
    bool firstRingSwitch = false;
    bool secondRingSwitch = false;
    Math::GeometryObjectPoint toothPoints[4];
    Math::GeometryObjectPoint midPoints[2];
    Math::GeometryObjectPoint planePoints[4];
    bool midPointsDefined = false;
    bool midPointSet[2] = {false, false};
    bool planePointSet[4] = {false, false, false, false};
    bool toothPointSet[4] = {false, false, false, false};
    // A new record has no position yet: whoever places the appliance first resets the
    // section position (0.5 is the middle of the tooth) and sets the arc length.
    float sectionPosition = 0.0f;
    float splittingPosition = 0.0f;
    float edgeDistance = 0.0f;
    float angulation = 0.0f;
    float refinedAngulation = 0.0f;
    float valueAroundAxial = 0.0f;
    float valueAroundSagittal = 0.0f;
    float offset = 0.0f;
    float mesioDistalShift = 0.0f;
    float verticalShift = 0.0f;
    bool used = false;
    bool glued = false;
    bool onWire = false;
    bool extraFlag = false;
    float archSpacing = -1.0f;
    float archValue = 0.0f;
    Math::GeometryObjectPoint archPoint;
    Math::Point axisFramePoints[3];
    Math::GeometryObjectPoint axisLine[2];
    bool axisLineReversed = false;
    Math::GeometryObjectPoint basePoints[4];
    Math::GeometryObjectPoint objectPoints[4];
    Math::GeometryObjectPoint midPointPairs[4];
    float secondEdgeDistance = 0.0f;
    bool extraSwitch = false;
    int32_t extraIndex = 0;
    std::wstring extraText;
    std::wstring extraInfoText;
    int32_t motionVariant = 0;
    bool rightSide = false;
    bool upperJaw = false;
    float armAngleZ = 0.0f;
    float armAngleX = 0.0f;
};

// Brings an angle into -180..180 by steps of 360 (in double precision), then limits it to
// that range.
float NormalizeAngle(float degrees);

} // namespace Brackets
} // namespace Mivo
