// Drawing of the manipulator, the swept sector of a turn and the movement texts.
#include "geometry/moveable.h"

#include <QtGui/qopengl.h>

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QString>

#include <cmath>

#include "applicationsettings/applicationsettings.h"
#include "geometry/coloredlabel.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

namespace {

// Converts degrees to radians for everything drawn here. With four decimals a full turn ends about
// 0.0002 radians short, which is less than 0.004 units at the manipulator's radius of 20.
constexpr float kDrawPi = 3.1415f;

// The axis descriptors (the item's own axis getters share their names).
const ColoredLabel& AxisLabelSagittal()
{
    return ::Mivo::Geometry::GetSagittalAxis();
}

const ColoredLabel& AxisLabelCoronal()
{
    return ::Mivo::Geometry::GetCoronalAxis();
}

const ColoredLabel& AxisLabelAxial()
{
    return ::Mivo::Geometry::GetAxialAxis();
}

// Takes its argument by value because Normalize works in place, so the item's stored axes keep
// their length when a unit direction is needed.
Math::Vector Normalized(Math::Vector v)
{
    v.Normalize();
    return v;
}

// Angle 0 lies on w and 90 on u, and the radius is the length of u and w, so callers scale both
// before the call. With u = (20, 0, 0) and w = (0, 20, 0), 0 degrees gives c + (0, 20, 0) and 90
// degrees gives about c + (20, 0, 0).
Math::Point SectorPoint(const Math::Point& c, const Math::Vector& u, const Math::Vector& w, float degrees)
{
    const float a = degrees * kDrawPi / 180.0f;
    return c + u * std::sin(a) + w * std::cos(a);
}

void GlVertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void Line(const Math::Point& a, const Math::Point& b)
{
    glBegin(GL_LINES);
    GlVertex(a);
    GlVertex(b);
    glEnd();
}

// The alpha argument replaces the colour's own alpha, which lets the same axis colour be used at
// full and half opacity.
void Colour(const ColorRGBA& colour, float alpha)
{
    glColor4f(colour.red, colour.green, colour.blue, alpha);
}

// A ring of 36 segments of 10 degrees.
void Ring(const Math::Point& c, const Math::Vector& u, const Math::Vector& w)
{
    // GL_LINES takes vertices in pairs, so each joint is emitted twice, as the end of one segment
    // and the start of the next.
    glBegin(GL_LINES);
    for (int a = 0; a < 360; a += 10) {
        GlVertex(SectorPoint(c, u, w, static_cast<float>(a)));
        GlVertex(SectorPoint(c, u, w, static_cast<float>(a + 10)));
    }
    glEnd();
}

// Projects position through the current matrices and hands the text to the scene, which
// passes it to the view being drawn.
void DrawLabel3D(const Math::Point& position, const QString& text, uint32_t colour, Geometry* scene)
{
    // An empty text is the normal way to show nothing: GetMovementText returns one when there is
    // no movement to report.
    if (!scene || text.isEmpty())
        return;
    double modelView[16];
    double projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // Projection times model-view, so a position goes through the model-view matrix first. The
    // matrices are read at call time, so callers must draw labels between their glPushMatrix and
    // glPopMatrix.
    Math::Matrix m(projection);
    m.Multiply(Math::Matrix(modelView));
    const Math::Point p = position.Transform(m);
    const float pointSize = qGuiApp ? static_cast<float>(QGuiApplication::font().pointSizeF()) : 9.0f;
    scene->NotifyLabel(p.x, p.y, text.toStdWString(), static_cast<int>(colour), pointSize);
}

// Radius to the first boundary, the arc in steps of one degree with its chords and
// wedges (both windings, half the alpha), then the radius to the other boundary.
void DrawSector(const Math::Point& c, const Math::Vector& u, const Math::Vector& w, float from, float to,
                float red, float green, float blue, float alpha)
{
    glColor4f(red, green, blue, alpha);
    Line(c, SectorPoint(c, u, w, from));
    // The last step is cut at the boundary: from 10.5 to 12 gives 10.5 to 11.5 and then 11.5 to
    // 12. If from is not below to, the loop does not run and only the two radii are drawn.
    for (float a = from; a < to; a += 1.0f) {
        const float next = std::fmin(a + 1.0f, to);
        const Math::Point p = SectorPoint(c, u, w, a);
        const Math::Point q = SectorPoint(c, u, w, next);
        // Set again on each step because the wedge below leaves the halved alpha as the current
        // colour.
        glColor4f(red, green, blue, alpha);
        Line(p, q);
        glColor4f(red, green, blue, alpha * 0.5f);
        glBegin(GL_TRIANGLES);
        GlVertex(c);
        GlVertex(p);
        GlVertex(q);
        GlVertex(c);
        GlVertex(q);
        GlVertex(p);
        glEnd();
    }
    glColor4f(red, green, blue, alpha);
    Line(c, SectorPoint(c, u, w, to));
}

} // namespace

// Turns the start and current angle of a drag into the arc to shade; a false result means that
// only the start radius is to be drawn. For teeth, a difference above 180 degrees is replaced by
// the shorter way round on the other side of start, and mirrored swaps the side on which the arc
// lies.
bool Moveable::GetRotationSectorArc(bool tooth, bool mirrored, float start, float current, float& from,
                                    float& to)
{
    const float d = current - start;
    if (mirrored) {
        // Attachments turn mirrored; items that are no teeth show only the start radius.
        if (!tooth) {
            from = to = start;
            return false;
        }
        // With start 30, current 50 gives the arc 30 to 50, while current 330 is a difference of
        // 300 and gives -30 to 30.
        if (d <= 180.0f) {
            from = start;
            to = start + d;
        } else {
            from = start - (360.0f - d);
            to = start;
        }
        return true;
    }
    // Items that are no teeth sweep from start to current, even beyond 180 degrees.
    if (!tooth) {
        from = start;
        to = current;
    } else if (d <= 180.0f) {
        // The unmirrored tooth arc lies on the opposite side: with start 30, current 50 gives 10
        // to 30, and current 330 gives 30 to 90.
        from = start - d;
        to = start;
    } else {
        from = start;
        to = start + (360.0f - d);
    }
    return true;
}

// Here u and w must already have the length of the ring's radius, since SectorPoint uses them
// unscaled. The return value of GetRotationSectorArc can be ignored because the unmirrored case is
// always true.
void Moveable::DrawRotationSector(const Math::Vector& u, const Math::Vector& w, float red, float green,
                                  float blue, float alpha)
{
    float from = 0.0f, to = 0.0f;
    GetRotationSectorArc(IsTooth(), false, startAngle, currentAngle, from, to);
    DrawSector(GetScenePivot(), u, w, from, to, red, green, blue, alpha);
}

void Moveable::DrawRotationSectorMirrored(const Math::Vector& u, const Math::Vector& w, float red,
                                          float green, float blue, float alpha)
{
    float from = 0.0f, to = 0.0f;
    const Math::Point c = GetScenePivot();
    if (GetRotationSectorArc(IsTooth(), true, startAngle, currentAngle, from, to)) {
        DrawSector(c, u, w, from, to, red, green, blue, alpha);
    } else {
        glColor4f(red, green, blue, alpha);
        Line(c, SectorPoint(c, u, w, startAngle));
    }
}

// Builds a closed ten-sided cone, 2 units high and 0.7 in radius, with its base centre at base and
// its tip along axis. Only the direction of axis matters, as it is normalised first.
void Moveable::DrawCone(const Math::Point& base, const Math::Vector& axis)
{
    const Math::Vector n = Normalized(axis);
    // Two directions across the axis.
    Math::Vector helper =
        std::fabs(n.x) < 0.9f ? Math::Vector(1.0f, 0.0f, 0.0f) : Math::Vector(0.0f, 1.0f, 0.0f);
    // The helper is the x axis unless n lies close to it, where the cross product would nearly
    // vanish and give no usable direction; for n = (1, 0, 0) the y axis is taken.
    const Math::Vector e1 = Normalized(n.CrossProduct(helper));
    const Math::Vector e2 = Normalized(n.CrossProduct(e1));
    const Math::Point apex = base + n * 2.0f;
    auto rim = [&](int side) {
        const float a = static_cast<float>(side) * 36.0f * kDrawPi / 180.0f;
        return base + e1 * (0.7f * std::cos(a)) + e2 * (0.7f * std::sin(a));
    };
    glBegin(GL_TRIANGLES);
    for (int side = 0; side < 10; ++side) {
        const Math::Point p = rim(side);
        const Math::Point q = rim(side + 1);
        // The base triangle and the side triangle run along the same rim edge in opposite
        // directions, so the base faces away from the tip and the side faces outwards.
        GlVertex(base);
        GlVertex(q);
        GlVertex(p);
        GlVertex(p);
        GlVertex(q);
        GlVertex(apex);
    }
    glEnd();
}

// Draws shafts, rings or both. With arrowsOff only the axial ring can appear, and only if coronal
// is set; otherwise the shafts appear and rings adds the circles. Without coronal, the coronal
// shaft and the two rings that need the coronal axis are left out.
void Moveable::DrawAxesAndRings(bool rings, bool arrowsOff, float radius, float alpha, bool coronal)
{
    const Math::Point c = GetScenePivot();
    const ColoredLabel& sagittal = AxisLabelSagittal();
    const ColoredLabel& coronalLabel = AxisLabelCoronal();
    const ColoredLabel& axial = AxisLabelAxial();
    if (!arrowsOff) {
        Colour(axial.color, alpha);
        // The shafts use the full length of the stored axes, whereas rings and arrow heads are
        // placed at a length passed in. They meet only if the axes have that same length.
        Line(c, c + axialAxis);
        Colour(sagittal.color, alpha);
        Line(c, c + sagittalAxis);
        if (coronal) {
            Colour(coronalLabel.color, alpha);
            Line(c, c + coronalAxis);
        }
    }
    if (!rings && !arrowsOff)
        return;
    const Math::Vector s = Normalized(sagittalAxis) * radius;
    const Math::Vector k = Normalized(coronalAxis) * radius;
    const Math::Vector a = Normalized(axialAxis) * radius;
    if (arrowsOff) {
        if (coronal) {
            Colour(axial.color, alpha);
            Ring(c, s, k);
        }
        return;
    }
    // Each ring has the colour of the axis it turns about, not of the two axes that span it: the
    // coronal ring lies in the sagittal and axial directions.
    Colour(coronalLabel.color, alpha);
    Ring(c, s, a);
    if (coronal) {
        Colour(sagittal.color, alpha);
        Ring(c, a, k);
        Colour(axial.color, alpha);
        Ring(c, s, k);
    }
}

// Puts a cone at the given distance from the pivot on each axis. Colours are set with alpha 1, so
// the heads do not take the pass alpha that shafts and rings use.
void Moveable::DrawArrowHeads(float length, bool coronal)
{
    const Math::Point c = GetScenePivot();
    Colour(AxisLabelSagittal().color, 1.0f);
    DrawCone(c + Normalized(sagittalAxis) * length, sagittalAxis);
    if (coronal) {
        Colour(AxisLabelCoronal().color, 1.0f);
        DrawCone(c + Normalized(coronalAxis) * length, coronalAxis);
    }
    Colour(AxisLabelAxial().color, 1.0f);
    DrawCone(c + Normalized(axialAxis) * length, axialAxis);
}

void Moveable::DrawAxisLabels(bool coronal)
{
    const Math::Point c = GetScenePivot();
    const ColoredLabel& sagittal = AxisLabelSagittal();
    DrawLabel3D(c + sagittalAxis, sagittal.shortName, sagittal.color.PackColorRGB(), owner);
    if (coronal) {
        const ColoredLabel& label = AxisLabelCoronal();
        DrawLabel3D(c + coronalAxis, label.shortName, label.color.PackColorRGB(), owner);
    }
    const ColoredLabel& axial = AxisLabelAxial();
    DrawLabel3D(c + axialAxis, axial.shortName, axial.color.PackColorRGB(), owner);
}

// Shows the length of the current drag, then in brackets the item's stored distance along the axis
// of the active handle, for example "1.50 mm ( 3.25 mm )". The bracket reads 0.00 if the handle is
// none of the three axes.
QString Moveable::GetDistanceText() const
{
    float along = 0.0f;
    const MoveableParameters& parameters = GetParameters();
    switch (activeHandle) {
    case ManipulatorSagittalAxis:
        along = parameters.distanceSagittal;
        break;
    case ManipulatorCoronalAxis:
        along = parameters.distanceCoronal;
        break;
    case ManipulatorAxialAxis:
        along = parameters.distanceAxial;
        break;
    default:
        break;
    }
    return QString::asprintf("%.02f mm ( %.02f mm )", static_cast<double>(dragDistance),
                             static_cast<double>(along));
}

QString Moveable::GetAngleText() const
{
    float angle = currentAngle - startAngle;
    // Shows the shorter way round, as the tooth sector does: start 10 and current 330 differ by
    // 320 and read as 40.00.
    if (angle > 180.0f)
        angle = 360.0f - angle;
    return QString::asprintf("%.02f ", static_cast<double>(angle)) +
           QCoreApplication::translate("Moveable", "degrees");
}

// Describes the movement relative to the reference translation and rotation. Without translating
// the text is empty whichever flags are passed; with both flags set only the turn about the long
// axis is given.
QString Moveable::GetMovementText(const Math::Matrix& orientation, bool rotation, bool translation) const
{
    if (!translating)
        return QString();
    Math::Matrix m = GetCurrentMatrix();
    m.Multiply(orientation);
    Math::Point r;
    m.GetRotationAngles(r);
    const Math::Point t = m.GetTranslation();
    auto xyz = [](const QString& label, float x, float y, float z) {
        // The translated label is joined outside the format string, so a percent sign in a
        // translation is not taken for a conversion.
        return label + QString::asprintf(" X: %.02f Y: %.02f Z: %.02f", static_cast<double>(x),
                                         static_cast<double>(y), static_cast<double>(z));
    };
    if (rotation && translation)
        return QCoreApplication::translate("Moveable", "Rotation around long-axis:  %1")
            .arg(QString::asprintf("%.02f", static_cast<double>(longAxisRotation)));
    if (translation) {
        // Displayed axes: X is -x, Y is z and Z is -y of the scene.
        return xyz(QCoreApplication::translate("Moveable", "Translation"), -(t.x - referenceTranslation.x),
                   t.z - referenceTranslation.z, -(t.y - referenceTranslation.y));
    }
    if (rotation) {
        // Y and Z are exchanged as for the translation, but the signs differ: a change of (1, 2,
        // 3) reads X 1, Y -3, Z 2 here and X -1, Y 3, Z -2 as a translation.
        return xyz(QCoreApplication::translate("Moveable", "Rotation"), r.x - referenceRotation.x,
                   -(r.z - referenceRotation.z), r.y - referenceRotation.y);
    }
    return QString();
}

// Draws in the item's frame by appending object and then orientation to the model-view matrix. On
// return lighting is off, the line width is 1, the matrix mode is model-view and the depth
// function is GL_LESS, whatever they were before.
void Moveable::DrawManipulator(const Math::Matrix& orientation, const Math::Matrix& object, bool rings,
                               bool restricted, bool arrowsOff, bool mirrored, bool coronal)
{
    if (!IsVisible() || IsLocked())
        return;
    if (restricted && !IsManipulable())
        return;
    // The axes must be current before anything below, since labels, shafts, rings, cones and the
    // sector all read them.
    CalculateAxes();
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(object.m);
    glMultMatrixd(orientation.m);
    if (!arrowsOff)
        DrawAxisLabels(coronal);
    // The hidden parts of the manipulator show at half opacity in the second pass.
    const GLenum depthFunctions[2] = {GL_LESS, GL_GREATER};
    const float alphas[2] = {1.0f, 0.5f};
    for (int pass = 0; pass < 2; ++pass) {
        glDepthFunc(depthFunctions[pass]);
        glLineWidth(2.0f);
        DrawAxesAndRings(rings, arrowsOff, 20.0f, alphas[pass], coronal);
        if (!arrowsOff)
            DrawArrowHeads(20.0f, coronal);
        glLineWidth(1.0f);
        // The sector needs the coronal axis in two of its three planes, and is drawn in both depth
        // passes like the ring it belongs to.
        if ((rings || arrowsOff) && rotating && coronal) {
            Math::Vector u, w;
            ColorRGBA colour;
            bool ring = true;
            // The pair chosen here fixes where angle 0 lies for startAngle and currentAngle: on w,
            // with 90 degrees on u. The coronal ring uses the negated sagittal axis, which
            // reverses its direction of turn.
            switch (activeHandle) {
            case ManipulatorSagittalRing:
                u = Normalized(axialAxis) * 20.0f;
                w = Normalized(coronalAxis) * 20.0f;
                colour = AxisLabelSagittal().color;
                break;
            case ManipulatorCoronalRing:
                u = Normalized(sagittalAxis.GetNegated()) * 20.0f;
                w = Normalized(axialAxis) * 20.0f;
                colour = AxisLabelCoronal().color;
                break;
            case ManipulatorAxialRing:
                u = Normalized(sagittalAxis) * 20.0f;
                w = Normalized(coronalAxis) * 20.0f;
                colour = AxisLabelAxial().color;
                break;
            default:
                ring = false;
                break;
            }
            if (ring) {
                if (mirrored)
                    DrawRotationSectorMirrored(u, w, colour.red, colour.green, colour.blue, alphas[pass]);
                else
                    DrawRotationSector(u, w, colour.red, colour.green, colour.blue, alphas[pass]);
            }
        }
    }
    const uint32_t contrast =
        ::Mivo::ApplicationSettings::ApplicationSettings::Instance().GetContrastColor(0).PackColorRGB();
    if (translating && (activeHandle & ManipulatorAxisMask))
        DrawLabel3D(GetScenePivot(), GetDistanceText(), contrast, owner);
    // The angle text depends on rings alone, so a turn drawn with arrowsOff and without rings
    // shows its sector but no number.
    if (rings && rotating)
        DrawLabel3D(GetScenePivot(), GetAngleText(), contrast, owner);
    glPopMatrix();
    glDepthFunc(GL_LESS);
}

// Unlike DrawManipulator this does not test for a locked item. The orientation serves twice: it
// places the label and it is multiplied into the matrix from which the shown values are taken.
void Moveable::DrawMovementText(const Math::Matrix& orientation, const Math::Matrix& object, bool rotation,
                                bool translation)
{
    if (!IsVisible())
        return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(object.m);
    glMultMatrixd(orientation.m);
    DrawLabel3D(GetScenePivot(), GetMovementText(orientation, rotation, translation),
                ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f).PackColorRGB(), owner);
    glPopMatrix();
}

} // namespace Geometry
} // namespace Mivo
