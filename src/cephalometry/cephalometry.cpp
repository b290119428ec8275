#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"

#include <QImage>

namespace Mivo {
namespace Cephalometry {

Cephalometry::Cephalometry(Geometry::Geometry* owner) : useR(false), geometry(owner), currentPointIndex(-1) {}

Cephalometry::~Cephalometry()
{
    for (CephalometryPoint* p : landmarks)
        delete p;
    for (CephalometryLine* l : lines)
        delete l;
    for (CephalometryFunction* f : functions)
        delete f;
    for (QImage* picture : helpPictures)
        delete picture;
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
