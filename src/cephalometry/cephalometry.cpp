#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Cephalometry {

Cephalometry::Cephalometry(Geometry::Geometry* owner)
    : value(0), useR(false), geometry(owner), currentPointIndex(0)
{
}

Cephalometry::~Cephalometry()
{
    for (CephalometryPoint* p : landmarks)
        delete p;
    for (CephalometryContour* c : contours)
        delete c;
    for (CephalometryHelpLine* h : helpLines)
        delete h;
}

void Cephalometry::NotifyChanged()
{
    if (geometry) {
        geometry->Changed1();
        geometry->Changed2();
    }
}

} // namespace Cephalometry
} // namespace Mivo
