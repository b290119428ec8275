#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "math/matrix.h"
#include "math/point.h"

class QImage;

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Cephalometry {

class CephalometryContour;
class CephalometryFunction;
class CephalometryHelpLine;
class CephalometryLine;
class CephalometryPoint;

// The cephalometric analysis traced on one X-ray picture.
class Cephalometry
{
public:
    explicit Cephalometry(Geometry::Geometry* owner);
    Cephalometry(const Cephalometry&) = delete;
    Cephalometry& operator=(const Cephalometry&) = delete;
    virtual ~Cephalometry();

    Geometry::Geometry* GetGeometry() const { return geometry; }
    // Re-attaches the analysis to another scene.
    void SetGeometry(Geometry::Geometry* owner) { geometry = owner; }
    int32_t GetCurrentPointIndex() const { return currentPointIndex; }
    void SetCurrentPointIndex(int32_t index) { currentPointIndex = index; }
    // Tells the owning scene that the analysis changed (its views repaint).
    void NotifyChanged();

    std::wstring name;
    std::wstring diagnosis;
    // From the definition's "UseR" attribute.
    bool useR;
    // Owned records; the analysis destroys them with itself.
    std::vector<CephalometryPoint*> landmarks;
    std::vector<CephalometryLine*> lines;
    std::vector<CephalometryFunction*> functions;
    std::vector<QImage*> helpPictures;
    std::vector<CephalometryContour*> contours; // the soft-tissue outlines
    std::vector<CephalometryHelpLine*> helpLines;
    // The current help line index and the move-along-help-line flag, restored together.
    std::pair<int32_t, int32_t> displayPair{0, 0};
    int32_t currentContourIndex = 0;
    // Placement of the tracing when it is drawn over a second one.
    Math::Matrix placementMatrix;
    Math::Point placementOffset{0.0f, 0.0f, 0.0f};

protected:
    Geometry::Geometry* geometry; // the scene it belongs to
    // The landmark being placed; -1 none, the number of landmarks when all are placed.
    int32_t currentPointIndex;
};

} // namespace Cephalometry
} // namespace Mivo
