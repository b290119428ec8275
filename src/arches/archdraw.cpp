// Drawing of the arch wire in the current OpenGL context (fixed function, immediate mode):
// the wire and its cut markers, and in the Bolton view the teeth laid along it with their
// separator plates and labels.
#include "arches/arch.h"
#include "arches/findtoothmeasurement.h"

#include "applicationsettings/applicationsettings.h"
#include "arches/archshape.h"
#include "geometry/geometry.h"
#include "geometry/stereocolortable.h"
#include "math/plane.h"
#include "math/vector.h"
#include "measurements/measurement.h"
#include "utils/colorrgba.h"
#include "utils/stringconversions.h"

#include <QFont>
#include <QGuiApplication>

#include <GL/gl.h>

#include <cmath>
#include <string>

namespace Mivo {
namespace Arches {

namespace {

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

} // namespace

// Draws the wire with the colour and thickness from the settings, then, in the Bolton view with a
// current shape, a line, two separator plates and a label for each laid-out tooth.
void Arch::DrawArch(float opacity)
{
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    const int32_t wire = GetWireColorIndex();
    settings.GetColor(wire).ApplyColorWithAlpha(Geometry::StereoColorTable::Get(), opacity);
    glLineWidth(static_cast<float>(settings.GetThickness(wire)));

    // The qualified name runs Arch's own Render whatever a derived class overrides. It follows the
    // colour and width calls because OpenGL keeps them as current state.
    Arch::Render();

    if (m_pCurrentShape && m_bShowBolton) {
        const int32_t teeth = GetTeethColorIndex();
        const Geometry::ColorRGBA colour = settings.GetColor(teeth);
        const float size = static_cast<float>(settings.GetPlaneSize(teeth));
        TeethPositions positions;
        GetTeethPositions(positions);
        for (const auto& entry : positions) {
            const int32_t tooth = entry.first;
            const Math::Point& a = entry.second.first;
            const Math::Point& b = entry.second.second;
            colour.ApplyColorWithAlpha(Geometry::StereoColorTable::Get(), opacity);
            glBegin(GL_LINES);
            Vertex(a);
            Vertex(b);
            glEnd();
            DrawSeparators(a, b, true, true, size);

            // The label stands 2 mm beside the tooth's line.
            Math::Plane side;
            // The third point lies straight above b, so the plane is upright and its normal is
            // level and square to the tooth's line. For a tooth from (0, 0, 0) to (8, 0, 0) the
            // label stands at x = 4, moved 2 along y.
            side.SetPlaneFromPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
            const Math::Point position = (a + b) * 0.5f + side.normal * 2.0f;
            std::wstring text;
            // Mode 0 shows the tooth number and mode 1 the measured width with two decimals. In
            // other modes, or without a measurement, the text stays empty and no label is made.
            if (m_nBoltonMode == 0) {
                text = std::to_wstring(GetToothFDI(tooth));
            } else if (m_nBoltonMode == 1 && m_pGeometry) {
                if (const Measurements::Measurement* width = FindToothMeasurement(m_pGeometry, tooth))
                    text = Utils::FloatToWString(width->GetValue(), 2);
            }
            if (!text.empty())
                DrawLabel(position, text, colour.PackColorRGB());
        }
    }
    glLineWidth(1.0f);
}

void Arch::DrawSeparators(const Math::Point& a, const Math::Point& b, bool atA, bool atB, float size)
{
    // The first plate belongs to a and the second to b. If no corners can be computed, nothing is
    // drawn.
    Math::Point corners[2][4];
    bool wanted[2] = {atA, atB};
    if (!ArchShape::GetPlateCorners(a, b, size, corners))
        return;
    glBegin(GL_TRIANGLES);
    for (int plate = 0; plate < 2; ++plate) {
        if (!wanted[plate])
            continue;
        // The corners are in strip order, not round the edge: the triangles 0-1-2 and 1-2-3 share
        // the diagonal from 1 to 2.
        const Math::Point* k = corners[plate];
        // Both windings of each triangle: seen from either side without normals.
        Vertex(k[0]);
        Vertex(k[1]);
        Vertex(k[2]);
        Vertex(k[0]);
        Vertex(k[2]);
        Vertex(k[1]);
        Vertex(k[1]);
        Vertex(k[2]);
        Vertex(k[3]);
        Vertex(k[1]);
        Vertex(k[3]);
        Vertex(k[2]);
    }
    glEnd();
}

// Works out where the text belongs on the screen and passes it to the geometry; no glyphs are
// drawn here.
void Arch::DrawLabel(const Math::Point& position, const std::wstring& text, uint32_t packedColour)
{
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);

    double elements[16];
    // Read after the translation, so the label's position is the origin of this matrix.
    glGetDoublev(GL_MODELVIEW_MATRIX, elements);
    const Math::Matrix modelView(elements);
    Math::Matrix inverse = modelView;
    inverse.Invert();
    // 0.04 eye-space units along the view's x axis, in the label's own coordinates.
    const Math::Point eye = Math::Point(0.0f, 0.0f, 0.0f).Transform(modelView);
    const Math::Point shifted(eye.x - 0.04f, eye.y, eye.z);
    // Taking both points back through the inverse gives the offset in label coordinates, whatever
    // the rotation or zoom. Four characters move the anchor back by one whole step, 0.04, which is
    // half their width of 0.08.
    const Math::Point step = eye.Transform(inverse) - shifted.Transform(inverse);
    // Centred: each character counts 0.02 eye-space units.
    const Math::Point anchor =
        Math::Point(0.0f, 0.0f, 0.0f) - step * (0.5f * (static_cast<float>(text.size()) * 0.5f));

    double projectionElements[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projectionElements);
    Math::Matrix toDevice(projectionElements);
    // Applies the model view first and the projection second, taking the anchor from label
    // coordinates to device coordinates.
    toDevice.Multiply(modelView);
    const Math::Point device = anchor.Transform(toDevice);
    if (m_pGeometry)
        m_pGeometry->NotifyLabel(device.x, device.y, text, static_cast<int>(packedColour),
                                 static_cast<float>(QGuiApplication::font().pointSizeF()));

    glPopMatrix();
    // Puts back the alpha blending that the opacity of the following lines and plates depends on.
    // The matrix pushed above is popped first, so the next label does not inherit this
    // translation.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace Arches
} // namespace Mivo
