#pragma once

// Small OpenGL helpers shared by the drawing of the measurement kinds: colours through the
// stereo table, the settings' colours and sizes, and the two drawing passes.
#include <GL/gl.h>

#include <algorithm>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/sceneplacement.h"
#include "geometry/stereocolortable.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Measurements {
namespace MeasurementGl {

inline void Colour(const Geometry::ColorRGBA& c, float alpha)
{
    if (const Geometry::StereoColorTable* table = Geometry::StereoColorTable::Get())
        table->SetOpenGLColor(c.red, c.green, c.blue, alpha);
    else
        glColor4f(c.red, c.green, c.blue, alpha);
}

inline void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

inline void Line(const Math::Point& a, const Math::Point& b)
{
    Vertex(a);
    Vertex(b);
}

// Colour 7 for the current measurement, else 6.
inline Geometry::ColorRGBA MeasurementColour(bool current)
{
    return ApplicationSettings::ApplicationSettings::Instance().GetColor(current ? 7 : 6);
}

inline int Thickness()
{
    return ApplicationSettings::ApplicationSettings::Instance().GetThickness(6);
}

// The faint pass's line width: one less than the thickness, at least 1.
inline float BehindWidth()
{
    return float(std::max(1, Thickness() - 1));
}

inline float VisibleWidth()
{
    return float(std::max(1, Thickness()));
}

inline float Opacity()
{
    const float value = ApplicationSettings::ApplicationSettings::Instance().measureementOpacity;
    return value > 0.0f && value <= 1.0f ? value : 0.5f;
}

inline float DotSize()
{
    const float value = ApplicationSettings::ApplicationSettings::Instance().measureementDotSize;
    return value > 0.0f ? value : 4.0f;
}

inline float PlaneSize()
{
    const float value = ApplicationSettings::ApplicationSettings::Instance().measureementPlaneSize;
    return value > 0.0f ? value : 10.0f;
}

// Whether the object the point lies on is shown; false without a scene.
inline bool Shown(const Geometry::Geometry* geometry, const Math::GeometryObjectPoint& point)
{
    uint8_t shown = 0;
    if (geometry)
        geometry->Placement().GetGeometryObjectMatrixAndVisibility(point.typeCode, &shown);
    return shown != 0;
}

// Keeps the GL state the drawing touches and gives it back at the end.
class StateGuard
{
public:
    StateGuard() { glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT); }
    ~StateGuard()
    {
        glLineWidth(1.0f);
        glPopAttrib();
    }
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;
};

} // namespace MeasurementGl
} // namespace Measurements
} // namespace Mivo
