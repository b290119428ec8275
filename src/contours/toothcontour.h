#pragma once

#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}

namespace Contours {

// The contour of one tooth on a jaw mesh: picked points joined by paths over the mesh.
class ToothContour
{
public:
    ToothContour(Geometry::Geometry* geometry, int32_t toothIndex);
    virtual ~ToothContour();

    Geometry::Geometry* GetGeometry() const { return geometry; }
    int32_t GetToothIndex() const { return toothIndex; }

    // "Tooth: " and the FDI number of the tooth index (0-31 over 11-18, 21-28, 31-38, 41-48).
    void SetNameFromToothIndex(int32_t index);
    const std::wstring& GetName() const { return name; }
    // Takes every point out, each recorded into set (nothing recorded without one).
    void RemoveAllPoints(History::HistorySet* set);

    // The picked points, joined in order by paths over the mesh.
    std::vector<Math::GeometryObjectPoint> points;
    uint8_t state = 0;   // editing state of the contour
    bool closed = false; // the last point joins the first

    ToothContour(const ToothContour&) = delete;
    ToothContour& operator=(const ToothContour&) = delete;

private:
    Geometry::Geometry* geometry;
    int32_t toothIndex;
    std::wstring name;
};

} // namespace Contours
} // namespace Mivo
