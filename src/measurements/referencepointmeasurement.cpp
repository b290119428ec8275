/*
 * Stores one picked point, reports its position and its object's displacement as text, and draws
 * it as a dot. AppendPoint writes the point after RecordSnapshot has put the old state into an
 * undo set. GetValueText, GetCoordinates and Draw then read the same data record, and pointSet
 * decides whether there is anything to report or draw.
 */
#include "measurements/referencepointmeasurement.h"
#include "measurements/recordcommand.h"

#include <QCoreApplication>

#include <new>

#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "measurements/historycommandreferencepointmeasurement.h"
#include "measurements/measurementgl.h"
#include "utils/stringconversions.h"

namespace Mivo {
namespace Measurements {

namespace Gl = MeasurementGl;

ReferencePointMeasurement::ReferencePointMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

ReferencePointMeasurement::ReferencePointMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

ReferencePointMeasurement::ReferencePointMeasurement(Geometry::Geometry* geometry, const std::wstring& name_,
                                                     const Math::GeometryObjectPoint& point, int32_t kind)
    : Measurement(geometry)
{
    name = name_;
    data.point = point;
    data.pointSet = true;
    data.kind = kind;
}

// The point stays unset here, so GetCoordinates gives zeros and Draw shows nothing until
// AppendPoint supplies one.
ReferencePointMeasurement::ReferencePointMeasurement(Geometry::Geometry* geometry, int32_t kind)
    : Measurement(geometry)
{
    data.kind = kind;
}

ReferencePointMeasurement::~ReferencePointMeasurement() = default;

void ReferencePointMeasurement::GetCoordinates(float& x, float& y, float& z, float& offsetX, float& offsetY,
                                               float& offsetZ) const
{
    // Every output is cleared first, so a caller gets six defined values even when the function
    // returns early.
    x = y = z = offsetX = offsetY = offsetZ = 0.0f;
    if (!data.pointSet)
        return;
    Math::Matrix world;
    Math::Matrix toScene;
    if (geometry) {
        world = geometry->Picking().GetGeometryObjectMatrix(data.point.typeCode);
        toScene = geometry->GetSceneMatrix();
        toScene.Invert();
    }
    // Where the point is drawn, and where it would be had its object not been moved, both
    // in the scene's own frame.
    const Math::Point drawn = data.point.point.Transform(world).Transform(toScene);
    // The unmoved position skips the object matrix but not the scene matrix, so the difference
    // shows the object's own movement and not that of the scene. With a scene matrix that changes
    // nothing, a stored (2, 3, 5) on an object shifted by 1 along x is drawn at (3, 3, 5), which
    // gives X -3, Y 5, Z -3 and an X offset of -1.
    const Math::Point unmoved = data.point.point.Transform(toScene);
    const Math::Point offset = drawn - unmoved;
    // 0 - v rather than -v: no "-0.00" in the text.
    x = 0.0f - drawn.x;
    y = drawn.z;
    z = 0.0f - drawn.y;
    offsetX = 0.0f - offset.x;
    offsetY = offset.z;
    offsetZ = 0.0f - offset.y;
}

std::wstring ReferencePointMeasurement::GetValueText() const
{
    float c[3], o[3];
    GetCoordinates(c[0], c[1], c[2], o[0], o[1], o[2]);
    const std::wstring offset = QCoreApplication::translate("QLabel", "offset").toStdWString();
    static const wchar_t* const kAxes[3] = {L"\nX:", L"\nY:", L"\nZ:"};
    std::wstring text = name;
    for (int i = 0; i < 3; ++i)
        text += kAxes[i] + Utils::FloatToWString(c[i], 2) + L" (" + offset + L":" +
                Utils::FloatToWString(o[i], 2) + L")";
    return text;
}

Measurement* ReferencePointMeasurement::Clone() const
{
    return new (std::nothrow) ReferencePointMeasurement(*this);
}

bool ReferencePointMeasurement::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    // The snapshot must be taken before data changes, or undo would restore the new point. Without
    // a caller's set a private one is made and handed to the history; if that allocation fails,
    // the point is still stored but no undo step exists.
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    if (set || own)
        RecordSnapshot(set ? set : own);
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    data.point = point;
    data.pointSet = true;
    visible = true;
    unavailable = false;
    if (geometry) {
        geometry->Modified();
        // Inside a caller's set only Modified is called here; the two change notifications are
        // sent just when this call is a step of its own.
        if (!set) {
            geometry->Changed1();
            geometry->Changed0();
        }
    }
    return true;
}

Math::GeometryObjectPoint* ReferencePointMeasurement::StoredPoint(int index, bool** set)
{
    if (index != 0)
        return nullptr;
    *set = &data.pointSet;
    return &data.point;
}

void ReferencePointMeasurement::RecordSnapshot(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow) History::Measurements::HistoryCommandReferencePointMeasurement(
                           set, 0, geometry, this, nullptr));
}

void ReferencePointMeasurement::Draw(bool current)
{
    if (!visible || !geometry || !data.pointSet || !Gl::Shown(geometry, data.point))
        return;
    const Math::Point w = WorldPosition(data.point);
    const Geometry::ColorRGBA colour = Gl::MeasurementColour(current);
    // The saved groups cover the depth test, point size and colour changed below, so glPopAttrib
    // gives the caller its state back. The dot is drawn twice: at half alpha without depth test,
    // so it shows through the models, then opaque where nothing hides it.
    glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    Gl::Colour(colour, 0.5f);
    glPointSize(4.0f);
    glBegin(GL_POINTS);
    Gl::Vertex(w);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    Gl::Colour(colour, 1.0f);
    glBegin(GL_POINTS);
    Gl::Vertex(w);
    glEnd();
    glPopAttrib();
}

} // namespace Measurements
} // namespace Mivo
