#pragma once
// The outline and the side of the surgery cut that runs now, for the scene's cut job. The
// scene sets it around one cut on the GUI thread; the job reads it while that thread waits.
#include "math/point.h"

#include <vector>

namespace Mivo {
namespace Geometry {

class Geometry;

struct SurgeryCut
{
    // What the cut goes along; empty: the scene's picked line.
    std::vector<Math::Point> outline;
    // Keep what lies inside the outline (cut away what lies around it).
    bool keepInside = false;
};

// The surgery cut running on the scene, else null (a plain cut along the picked line).
const SurgeryCut* RunningSurgeryCut(const Geometry* scene);

// Makes the cut the running one of the scene for its own lifetime.
class SurgeryCutScope
{
public:
    SurgeryCutScope(const Geometry* scene, const SurgeryCut& cut);
    ~SurgeryCutScope();
    SurgeryCutScope(const SurgeryCutScope&) = delete;
    SurgeryCutScope& operator=(const SurgeryCutScope&) = delete;
};

} // namespace Geometry
} // namespace Mivo
