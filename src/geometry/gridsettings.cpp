/*
 * Holds where a reference grid stands, how it is turned and which planes it shows, and turns that
 * into a matrix, three planes and OpenGL lines. The setters store a new value and then notify
 * through the observer; for position and rotation the undo record can be made first, while the old
 * value is still in place. The planes and the drawing both go through GetGridMatrix, so what is
 * measured against stays the grid seen on screen. Drawing needs a current OpenGL context.
 */
#include "geometry/gridsettings.h"

#include <GL/gl.h>

#include <new>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/stereocolortable.h"
#include "geometry/historycommandgrid.h"
#include "history/historymanager.h"

namespace Mivo {
namespace Geometry {

namespace {

constexpr float kHalfSize = 150.0f;
constexpr int kLineSteps = 30; // 31 lines, 10 mm apart

} // namespace

GridSettings::GridSettings(Geometry* owner_) : observer(owner_), owner(owner_)
{
    // The stored values are read one way only, so that hiding and showing the grid (which
    // reloads them) leaves it where it started.
    ReloadFromSettings();
}

// Both pointers are cleared before the reload, so later changes to a snapshot reach no scene.
void GridSettings::InitGridSettings()
{
    owner = nullptr;
    observer = nullptr;
    ReloadFromSettings();
}

void GridSettings::ReloadFromSettings()
{
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    // The stored axes are mapped to the scene's: stored position (10, 20, 30) becomes (-10, -30,
    // 20), and the same numbers as a rotation become (10, 30, -20).
    state.position = Math::Point(-settings.GetXPosGrid(), -settings.GetZPosGrid(), settings.GetYPosGrid());
    state.rotation = Math::Point(settings.GetXRotGrid(), settings.GetZRotGrid(), -settings.GetYRotGrid());
    state.planeXY = settings.GetGridXY();
    state.planeYZ = settings.GetGridYZ();
    state.planeZX = settings.GetGridZX();
}

// Must run before the state is changed, since the command is built from this object as it stands.
// If the allocation fails, the change still goes ahead, only without an undo step.
void GridSettings::Record()
{
    auto* command = new (std::nothrow) History::Geometry::HistoryCommandGrid(nullptr, 0, this, nullptr);
    if (command)
        History::HistoryManager::Instance().AddCommand(command);
}

void GridSettings::NotifyOwner()
{
    if (!observer)
        return;
    observer->Changed2();
    observer->Changed1();
    observer->Modified();
}

void GridSettings::SetGridPosition(const Math::Point& position, bool record)
{
    if (record)
        Record();
    state.position = position;
    NotifyOwner();
}

void GridSettings::SetGridRotation(const Math::Point& rotation, bool record)
{
    if (record)
        Record();
    state.rotation = rotation;
    NotifyOwner();
}

void GridSettings::SetGridXYVisible(bool value)
{
    // Setting the value already held returns here, so it causes no notification.
    if (state.planeXY == value)
        return;
    state.planeXY = value;
    NotifyOwner();
}

void GridSettings::SetGridYZVisible(bool value)
{
    if (state.planeYZ == value)
        return;
    state.planeYZ = value;
    NotifyOwner();
}

void GridSettings::SetGridZXVisible(bool value)
{
    if (state.planeZX == value)
        return;
    state.planeZX = value;
    NotifyOwner();
}

Math::Matrix GridSettings::GetGridMatrix() const
{
    // With the translation leftmost, a point is turned about Z, then Y, then X, and moved last.
    // The grid therefore turns about its own centre wherever it stands; another order would swing
    // it round the scene's origin.
    Math::Matrix m;
    m.Translate(state.position.x, state.position.y, state.position.z);
    m.RotateX(state.rotation.x);
    m.RotateY(state.rotation.y);
    m.RotateZ(state.rotation.z);
    return m;
}

namespace {

// The three points must not lie on one line, or they would fix no plane. The callers pass the
// grid's origin and one unit point on each of two axes.
Math::Plane PlaneThrough(const Math::Matrix& m, const Math::Point& a, const Math::Point& b,
                         const Math::Point& c)
{
    Math::Plane plane;
    plane.SetPlaneFromPoints(a.Transform(m), b.Transform(m), c.Transform(m));
    return plane;
}

} // namespace

Math::Plane GridSettings::GetXYPlane() const
{
    // The plane names follow the stored axes: stored Z runs along the scene's y, so the stored XY
    // plane is spanned by the scene's x and z.
    return PlaneThrough(GetGridMatrix(), Math::Point(1, 0, 0), Math::Point(0, 0, 0), Math::Point(0, 0, 1));
}

Math::Plane GridSettings::GetYZPlane() const
{
    return PlaneThrough(GetGridMatrix(), Math::Point(0, 1, 0), Math::Point(0, 0, 0), Math::Point(0, 0, 1));
}

Math::Plane GridSettings::GetZXPlane() const
{
    return PlaneThrough(GetGridMatrix(), Math::Point(0, 1, 0), Math::Point(0, 0, 0), Math::Point(1, 0, 0));
}

void GridSettings::Draw() const
{
    const ColorRGBA colour = ApplicationSettings::ApplicationSettings::Instance().GetColor(1);
    const StereoColorTable* table = StereoColorTable::Get();
    auto line = [](float x0, float y0, float z0, float x1, float y1, float z1) {
        glVertex3f(x0, y0, z0);
        glVertex3f(x1, y1, z1);
    };
    auto setAlpha = [&](float alpha) { table->SetOpenGLColor(colour.red, colour.green, colour.blue, alpha); };
    const float h = kHalfSize;

    // Saves the lighting switch, line width and colour changed below. The matrix mode is not in
    // these groups, so GL_MODELVIEW stays selected on return.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(GetGridMatrix().Data());
    // One glBegin/glEnd pair serves all three planes, so only vertex and colour calls may stand
    // between them.
    glBegin(GL_LINES);
    if (state.planeZX) {
        setAlpha(0.8f);
        line(-h, 0, 0, h, 0, 0);
        line(0, -h, 0, 0, h, 0);
        setAlpha(0.4f);
        for (int i = 0; i <= kLineSteps; ++i) {
            // Spreads the lines evenly from edge to edge: i = 0 gives -150, i = 15 gives 0 and i =
            // 30 gives 150. The <= in the loop is what draws the last edge.
            const float a = float(i) * (2.0f * h) / float(kLineSteps) - h;
            line(-h, a, 0, h, a, 0);
            line(a, -h, 0, a, h, 0);
        }
    }
    if (state.planeXY) {
        setAlpha(0.8f);
        line(-h, 0, 0, h, 0, 0);
        line(0, 0, -h, 0, 0, h);
        setAlpha(0.4f);
        for (int i = 0; i <= kLineSteps; ++i) {
            const float a = float(i) * (2.0f * h) / float(kLineSteps) - h;
            line(-h, 0, a, h, 0, a);
            line(a, 0, -h, a, 0, h);
        }
    }
    if (state.planeYZ) {
        setAlpha(0.8f);
        line(0, -h, 0, 0, h, 0);
        line(0, 0, -h, 0, 0, h);
        setAlpha(0.4f);
        for (int i = 0; i <= kLineSteps; ++i) {
            const float a = float(i) * (2.0f * h) / float(kLineSteps) - h;
            line(0, -h, a, 0, h, a);
            line(0, a, -h, 0, a, h);
        }
    }
    glEnd();
    glPopMatrix();
    glPopAttrib();
}

} // namespace Geometry
} // namespace Mivo
