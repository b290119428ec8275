// Drawing and picking of an implant's shown layers.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "implants/guidinglayer.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"

namespace Mivo {
namespace Implants {

namespace {

constexpr double kPi = 3.141592653589793;

// The kinds that Draw and Pick switch on for each layer. The numbers have gaps, and a kind not
// listed here falls to the default case, so it is neither drawn nor picked.
enum DrawLayerKind : uint32_t
{
    kDrawBody = 0,
    kDrawAbutment = 1,
    kDrawSleeve = 3,
    kDrawInsert = 8,
    kDrawGuiding = 9,
    kDrawScanBody = 11
};

// Takes channels from 0 to 255 and scales them to OpenGL's 0 to 1, so 255, 127, 80 becomes about
// 1.0, 0.498, 0.314.
void Colour(int red, int green, int blue, float alpha)
{
    glColor4f(float(red) / 255.0f, float(green) / 255.0f, float(blue) / 255.0f, alpha);
}

// The channels pass through unscaled, and the alpha argument is used in place of the alpha held in
// c.
void Colour(const Geometry::ColorRGBA& c, float alpha)
{
    glColor4f(c.red, c.green, c.blue, alpha);
}

// Ten dashes of one unit with gaps of one unit rising from start; every unit of rise
// moves tilt along x.
void DrawDashes(const Math::Point& start, double tilt)
{
    glBegin(GL_LINES);
    // Dash 3 runs from 6 to 7 units above start; with a tilt of 0.5 its x moves from 3 to 3.5. The
    // last dash ends 19 units up.
    for (int dash = 0; dash < 10; ++dash) {
        const double low = 2.0 * dash;
        const double high = low + 1.0;
        glVertex3d(start.x + tilt * low, start.y, start.z + low);
        glVertex3d(start.x + tilt * high, start.y, start.z + high);
    }
    glEnd();
}

Math::Point TopCentre(const Math::BoundBox& box)
{
    return Math::Point((box.min.x + box.max.x) * 0.5f, (box.min.y + box.max.y) * 0.5f, box.max.z);
}

} // namespace

void Implant::DrawSelectionBox() const
{
    Math::Point corners[8];
    boundBox.GetBoundBoxCorners(corners);
    // Lighting is off so that the lines take the plain colour rather than a shade worked out from
    // a normal. It is switched on again at the end, whatever its state was before the call.
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    Colour(Geometry::ColorRGBA(0.4f, 0.7f, 0.4f, 1.0f), 1.0f);
    for (int loop = 0; loop < 2; ++loop) {
        glBegin(GL_LINE_LOOP);
        for (int j = 0; j < 4; ++j) {
            const Math::Point& p = corners[4 * loop + j];
            glVertex3f(p.x, p.y, p.z);
        }
        glEnd();
    }
    glBegin(GL_LINES);
    // The two loops above join corners 0 to 3 and 4 to 7, so these edges rely on corner j lying
    // opposite corner j + 4.
    for (int j = 0; j < 4; ++j) {
        glVertex3f(corners[j].x, corners[j].y, corners[j].z);
        glVertex3f(corners[j + 4].x, corners[j + 4].y, corners[j + 4].z);
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

void Implant::DrawAxisLine() const
{
    glDisable(GL_LIGHTING);
    glLineWidth(4.5f);
    Colour(67, 179, 61, 1.0f);
    DrawDashes(TopCentre(bodyBoundBox), 0.0);
    glLineWidth(1.0f);
    glEnable(GL_LIGHTING);
}

void Implant::DrawAbutmentLine(double tilt, double offset, double rotation) const
{
    Colour(208, 202, 51, 1.0f);
    glPushMatrix();
    // The dashes lean along x only; this turn about z points the lean the same way as the
    // abutment, whose vertices Build has turned by the same angle.
    glRotated(rotation, 0.0, 0.0, 1.0);
    glLineWidth(4.5f);
    glDisable(GL_LIGHTING);
    Math::Point start = TopCentre(bodyBoundBox);
    start.z += float(offset);
    DrawDashes(start, tilt);
    glLineWidth(1.0f);
    glEnable(GL_LIGHTING);
    glPopMatrix();
}

void Implant::Draw(const Math::Matrix& sceneMatrix, float alpha, bool axisLine, bool abutmentLine)
{
    if (!IsVisible())
        return;
    // The push comes after the visibility test, so that early return leaves the matrix stack
    // balanced. From here on everything is drawn in the implant's own coordinates.
    glPushMatrix();
    glMultMatrixd(sceneMatrix.Data());
    glMultMatrixd(GetCurrentMatrix().Data());
    if (owner && owner->GetSelectedImplant() == this)
        DrawSelectionBox();

    // Without an owner there are no display switches, and each layer case then counts its layer as
    // not shown.
    const Geometry::GeometryParameters* shown = owner ? &owner->GetParameters() : nullptr;
    const bool showGuiding = owner && Implants::PartOf(owner).showGuidingLayer;
    double tilt = 0.0, abutmentOffset = 0.0, abutmentRotation = 0.0;
    bool hasAbutmentLine = false;
    // A line follows the switch of its layer: hidden implants lose the axis line and hidden
    // abutments the abutment line, even when the caller asks for them.
    if (!shown || !shown->showImplants)
        axisLine = false;
    if (!shown || !shown->showAbutments)
        abutmentLine = false;
    const Math::Matrix identity;
    ForEachLayer([&](uint32_t kind, ImplantLayer& layer) {
        switch (kind) {
        case kDrawBody:
            if (!shown || !shown->showImplants)
                break;
            Colour(parameters.color, alpha);
            layer.EnsureStoredMesh();
            // A mesh read from the layer's file data is preferred, and the mesh built from the
            // profile stands in when there is none.
            if (Geometry::GeometryObject* stored = layer.GetStoredMesh()) {
                stored->OGLRender(identity, identity, false, false, false);
                Colour(parameters.color, alpha * 0.5f);
            } else {
                layer.Draw();
            }
            break;
        case kDrawAbutment:
            if (!shown || !shown->showAbutments)
                break;
            Colour(255, 127, 80, alpha);
            if (!layer.heightVector.empty()) {
                // The tangent is the sideways shift per unit of height, about 0.268 for 15
                // degrees. The offset is the height at which Build ends the leaning first segment:
                // with a layer offset of -5 and a first height of 3 it is 5 - 3 = 2.
                tilt = std::tan(layer.topSegmentAngle * kPi / 180.0);
                abutmentOffset = -layer.heightVector[0] - layer.offset;
                abutmentRotation = layer.rotation;
                hasAbutmentLine = true;
            }
            layer.Draw();
            break;
        case kDrawSleeve:
            if (shown && shown->showSleeves) {
                Colour(213, 52, 134, alpha);
                layer.Draw();
            }
            break;
        case kDrawInsert:
            if (shown && shown->showInserts) {
                Colour(21, 196, 202, alpha);
                layer.Draw();
            }
            break;
        case kDrawGuiding:
            if (showGuiding) {
                Colour(255, 127, 80, alpha);
                glPushMatrix();
                glRotated(layer.rotation, 0.0, 0.0, 1.0);
                const auto* guiding = dynamic_cast<const GuidingLayer*>(&layer);
                // With a guidingType set the layer is drawn twice, half the distance to either
                // side of the centre. For a distance of 6 the first move goes to +3 and the
                // second, by -6, to -3; otherwise the one draw below stays central.
                if (guiding && guiding->guidingType) {
                    glTranslated(guiding->cylinderDistance * 0.5, 0.0, 0.0);
                    layer.Draw();
                    glTranslated(-guiding->cylinderDistance, 0.0, 0.0);
                }
                layer.Draw();
                glPopMatrix();
            }
            break;
        case kDrawScanBody:
            if (!shown || !shown->showScanBodies)
                break;
            layer.EnsureStoredMesh();
            if (Geometry::GeometryObject* stored = layer.GetStoredMesh()) {
                glPushMatrix();
                // OpenGL applies the later call to the vertices first, so the mesh turns about its
                // own y axis and that axis is then laid along negative z. The fallback needs
                // neither turn, since Build has put the rotation into its vertices.
                glRotated(-90.0, 1.0, 0.0, 0.0);
                glRotated(layer.rotation, 0.0, 1.0, 0.0);
                Colour(parameters.color, alpha * 0.5f);
                stored->OGLRender(identity, identity, false, false, false);
                glPopMatrix();
            } else {
                layer.Draw();
            }
            break;
        default:
            break;
        }
        return true;
    });

    // The lines wait until the layers are done because the tilt, offset and rotation are gathered
    // while the abutment layer is drawn.
    if (axisLine)
        DrawAxisLine();
    // Beside the axis line the abutment line is drawn only when the abutment is tilted.
    if (abutmentLine && hasAbutmentLine && (!axisLine || std::abs(tilt) > 1e-4))
        DrawAbutmentLine(tilt, abutmentOffset, abutmentRotation);
    glPopMatrix();
}

bool Implant::Pick(float x, float y, float* nearestDepth, const Math::Matrix& view,
                   const Math::Matrix& sceneMatrix, Math::GeometryObjectPoint& hit,
                   const std::function<bool(const Math::Point&)>& filter)
{
    if (!nearestDepth || !IsVisible() || !settings || !owner)
        return false;
    const Geometry::GeometryParameters& shown = owner->GetParameters();
    // The matrices are multiplied in the order Draw uses, with the view in front, so a pick tests
    // the layers where they appear.
    Math::Matrix frame = view;
    frame.Multiply(sceneMatrix);
    frame.Multiply(GetCurrentMatrix());
    const auto& list = owner->implants;
    // The implant's place in its owner's list goes out in typeCode, which tells the caller which
    // implant was hit.
    const int32_t index = int32_t(std::find(list.begin(), list.end(), this) - list.begin());
    bool found = false;
    ForEachLayer([&](uint32_t kind, ImplantLayer& layer) {
        switch (kind) {
        case kDrawBody:
            if (!shown.showImplants)
                return true;
            layer.EnsureStoredMesh();
            // If the stored mesh is absent or not hit, the case breaks out to the test of the
            // layer's own mesh below the switch. A hit returns false, and no further layer is
            // compared with it.
            if (Geometry::GeometryObject* stored = layer.GetStoredMesh()) {
                if (stored->PickPoint(x, y, nearestDepth, frame, hit, filter)) {
                    hit.typeCode = index;
                    found = true;
                    return false;
                }
            }
            break;
        case kDrawAbutment:
            if (!shown.showAbutments)
                return true;
            break;
        case kDrawInsert:
            if (!shown.showInserts)
                return true;
            break;
        case kDrawSleeve:
            if (!shown.showSleeves)
                return true;
            break;
        // Guiding layers and scan bodies end up here, so they can be seen but not picked.
        default:
            return true;
        }
        // The search fills a separate candidate, so a miss leaves the caller's hit as it was.
        Math::GeometryObjectPoint candidate;
        if (!layer.FindLowestHit(x, y, *nearestDepth, frame, candidate, filter))
            return true;
        hit.point = candidate.point;
        hit.faceIndex = candidate.faceIndex;
        hit.typeCode = index;
        found = true;
        return false;
    });
    return found;
}

} // namespace Implants
} // namespace Mivo
