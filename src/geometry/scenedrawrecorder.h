#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {

// One decision of a draw operation: what was drawn, the item it was drawn for (an object,
// bracket, contour, measurement...), the values that decide it (colours, radii, positions,
// passes) in the order the draw operation gives them, and a text where there is one.
struct SceneDrawRecord
{
    std::string what;
    const void* item = nullptr;
    std::vector<double> values;
    std::wstring text;
};

// Receives every drawing decision of the scene while set; the program never sets one, tests
// do, so the decisions can be checked without reading pixels.
class SceneDrawRecorder
{
public:
    virtual ~SceneDrawRecorder() = default;
    virtual void Record(const SceneDrawRecord& record) = 0;
};

} // namespace Geometry
} // namespace Mivo
