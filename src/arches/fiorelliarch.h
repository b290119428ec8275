#pragma once

#include "arches/archtoothparameters.h"
#include "geometry/geometryobjecttypes.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Math {
class Plane;
}

namespace Arches {

// The 3D arch: lays the teeth of both jaws out along given ideal arch curves by their
// measured widths, their stripping values and the spaces before them. For each tooth it
// computes the two points where the tooth's contact sides fall on the curve. The curves
// and the measured contact points come from the study file; until they are there the
// arch is not valid and the scene uses its arch curves instead.
class FiorelliArch final : public Geometry::GeometryObjectTypes
{
public:
    // Indices of the four point lists of m_vToothPoints and m_vArchPoints.
    enum PointList
    {
        kUpperRight = 0,
        kUpperLeft = 1,
        kLowerRight = 2,
        kLowerLeft = 3
    };

    explicit FiorelliArch(Geometry::Geometry* geometry);

    // Copies both curves, the entries of both spacing records and all eight point lists;
    // the owning scene stays.
    FiorelliArch& operator=(const FiorelliArch& other);
    FiorelliArch(const FiorelliArch&) = delete;

    // All four lists of measured points hold points.
    bool IsValid() const;
    // Lays out both jaws again from the curves, the measured points and the spacing values.
    void Calculate();

    // Stripping value which (1 or 2) of the tooth with that type code, in the record of
    // the code's jaw. With a set, the undo record goes there first. Ends with Calculate.
    void SetStripping(int32_t typeCode, int which, float value, History::HistorySet* set);
    // 0 for any other which.
    float GetStripping(int32_t typeCode, int which) const;
    // Spaces by tooth number (type code / 256: 11-17, 21-27 upper; 287-293, 297-303 lower,
    // the jaw bit included). Other numbers, third molars among them, have no space.
    float GetSpace(int32_t toothNumber) const;
    void SetSpace(int32_t toothNumber, float value, History::HistorySet* set);
    // Every space of both jaws becomes 0.
    void ClearSpaces(History::HistorySet* set);

    // The tooth whose bracket marker lies under the device point, upper jaw first; the
    // no-type code when none does.
    int32_t FindToothAtScreenPoint(float x, float y, const Math::Matrix& view) const;
    // The plane through the middle of the front teeth and the rearmost tooth pairs present
    // in both jaws on each side; a cleared plane while the arch is not valid.
    Math::Plane GetOcclusalPlane() const;
    // Frame of a laid-out tooth: origin between its two points, x towards the patient's
    // right along the arch, z the plane's normal made perpendicular. The identity for an
    // invalid arch, a tooth number without a frame or a tooth that was not laid out.
    Math::Matrix GetToothFrame(int32_t toothNumber, const Math::Plane& plane,
                               const std::vector<Math::Point> results[4]) const;

    virtual void RenderUpper();
    virtual void RenderLower();

    Geometry::Geometry* GetGeometry() const { return m_pGeometry; }

    Geometry::Geometry* m_pGeometry;
    std::vector<Math::Point> m_vUpperCurve;
    std::vector<Math::Point> m_vLowerCurve;
    ArchToothParameters m_UpperParameters;
    ArchToothParameters m_LowerParameters;
    // Upper right, upper left, lower right, lower left (PointList): two contact points per
    // tooth from the central incisor outwards, the one towards the midline first; a pair
    // closer than 0.01 marks a missing tooth.
    std::vector<Math::Point> m_vToothPoints[4];
    // The laid-out points, two per tooth in the order of m_vToothPoints.
    std::vector<Math::Point> m_vArchPoints[4];

private:
    void BuildJaw(const std::vector<Math::Point>& curve, const std::vector<Math::Point>& rightPoints,
                  const std::vector<Math::Point>& leftPoints, std::vector<Math::Point>& rightResults,
                  std::vector<Math::Point>& leftResults, const ArchToothParameters& parameters,
                  int32_t rightStart, int32_t leftStart);
    void Render(bool upper);
    void DrawJaw(bool upper, float opacity);
    // The record of the jaw of a tooth number, with the tooth index; null without one.
    ArchToothParameters* RecordOfToothNumber(int32_t toothNumber, int32_t* index);
    const ArchToothParameters* RecordOfToothNumber(int32_t toothNumber, int32_t* index) const;
    void Record(History::HistorySet* set);
};

} // namespace Arches
} // namespace Mivo
