#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Cephalometry {

class CephalometryContour;
class CephalometryHelpLine;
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
    int32_t value;
    bool useR;
    // Owned records; the analysis destroys them with itself.
    std::vector<CephalometryPoint*> landmarks;
    std::vector<CephalometryContour*> contours;
    std::vector<CephalometryHelpLine*> helpLines;
    std::pair<int32_t, int32_t> displayPair{0, 0};

protected:
    Geometry::Geometry* geometry; // the scene it belongs to
    int32_t currentPointIndex;
};

} // namespace Cephalometry
} // namespace Mivo
