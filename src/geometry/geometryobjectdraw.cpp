// Fixed-function drawing of a GeometryObject: its triangles, the wire box of the selected
// tooth and the swept sector of a tooth being rotated.
#include "geometry/geometryobject.h"

#include <GL/gl.h>

#include <cmath>

#include "geometry/appliancerecord.h"
#include "geometry/coloredlabel.h"
#include "geometry/geometry.h"
#include "geometry/scenesegmentation.h"
#include "geometry/stereocolortable.h"
#include "geometry/vertexbuffer.h"

namespace Mivo {
namespace Geometry {

namespace {

// Draws one object with fixed-function OpenGL. The render call first brings stale colours and the
// vertex buffer up to date, then stacks the matrices and draws from the buffer or, when that is
// not ready, face by face in immediate mode. The wire box is drawn from inside that call, so it
// shares the object's matrices. The rotation sector is a separate call that pushes no matrix and
// works in whatever frame is current. Rendering and the wire box leave lighting enabled instead of
// restoring its earlier state; the sector does not touch it.
constexpr int32_t SegmentationFinishedStage = 5;

// Acts on whichever matrix mode is current, as nothing here selects one. The product goes on the
// right, so the matrix multiplied last reaches a vertex first.
void MultiplyModelView(const Math::Matrix& m)
{
    glMultMatrixd(m.Data());
}

void GlVertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// Point of the sector arc at t degrees; pi is taken as 3.1415 here, as the sector always was.
Math::Point SectorPoint(const Math::Point& centre, const Math::Vector& u, const Math::Vector& v,
                        float degrees)
{
    // At 0 degrees the point is centre + v; at 90 degrees t is 1.57075, the sine is about 1 and
    // the cosine about 0.00005, so it is practically centre + u.
    const double t = double(degrees) * 3.1415 / 180.0;
    const float s = float(std::sin(t)), c = float(std::cos(t));
    return Math::Point(centre.x + u.x * s + v.x * c, centre.y + u.y * s + v.y * c,
                       centre.z + u.z * s + v.z * c);
}

} // namespace

void GeometryObject::OGLRender(const Math::Matrix& sceneMatrix, const Math::Matrix& indirectMatrix,
                               bool vertexColors, bool markerColors, bool faceSelection)
{
    // A hidden object leaves both out-of-date flags as they are, so the pending refresh waits for
    // the first visible frame.
    if (!IsVisible()) {
        // The pop below balances this push.
        glPushMatrix();
        glDisable(GL_LIGHTING);
    } else {
        if (colorsOutOfDate)
            RefreshSelectionColors();
        if (buffersOutOfDate) {
            FillVertexBuffer(vertexColors, markerColors);
            // Without buffer objects the buffer is drawn from its memory arrays, which stay.
            if (!colorsOutOfDate && vertexBuffer && VertexBuffer::HasVertexBuffers())
                vertexBuffer->FreeClientArrays();
        }
        // Cleared only now because the test for freeing the client arrays still reads
        // colorsOutOfDate; moved up, its colour condition would always hold.
        buffersOutOfDate = false;
        colorsOutOfDate = false;

        // A vertex passes through GetCurrentMatrix first, then sceneMatrix, then indirectMatrix,
        // and last through what was already on the stack.
        glPushMatrix();
        MultiplyModelView(indirectMatrix);
        MultiplyModelView(sceneMatrix);
        MultiplyModelView(GetCurrentMatrix());

        const bool anyColors = vertexColors || markerColors || faceSelection;
        // The coordinates are used only when there is at least one entry per face; a shorter list
        // falls back to untextured drawing.
        const bool textured =
            textureCoordinates != nullptr && textureCoordinateCount >= faceCount && faceCount > 0;
        if (bufferReady && vertexBuffer) {
            if (textured) {
                UploadPendingTexture();
                glEnable(GL_TEXTURE_2D);
                glBindTexture(GL_TEXTURE_2D, textureName);
                // The argument works out as 3 in every case, plus 4 when any colours are wanted
                // and 8 when textured: 3 + 4 + 8 = 15.
                vertexBuffer->OGLRender(anyColors ? 15 : 11);
                glDisable(GL_TEXTURE_2D);
            } else {
                vertexBuffer->OGLRender(anyColors ? 7 : 3);
            }
        } else if (faces && vertices) {
            const StereoColorTable* table = StereoColorTable::Get();
            glBegin(GL_TRIANGLES);
            for (uint32_t i = 0; i < faceCount; ++i) {
                const Face& face = faces[i];
                // The indices are checked before use, as a bad one would read past the vertex
                // array. Skipping the whole face keeps the corners in threes for GL_TRIANGLES.
                if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
                    continue;
                const bool smooth = face.flags == Face::SmoothFlag;
                // A flat face sends one normal before its corners; OpenGL keeps it current for all
                // three. Smooth faces send one per corner instead.
                if (!smooth)
                    glNormal3f(face.normal.x, face.normal.y, face.normal.z);
                const uint32_t corners[3] = {face.a, face.b, face.c};
                for (uint32_t index : corners) {
                    const Vertex& v = vertices[index];
                    if (smooth) {
                        // Alpha is halved here, so a vertex alpha of 0.8 is drawn at 0.4.
                        if (anyColors)
                            table->SetOpenGLColor(v.color.red, v.color.green, v.color.blue,
                                                  v.color.alpha * 0.5f);
                        glNormal3f(v.normal.x, v.normal.y, v.normal.z);
                    }
                    if (anyColors)
                        glVertex3f(v.position.x + v.offset.x, v.position.y + v.offset.y,
                                   v.position.z + v.offset.z);
                    else
                        GlVertex(v.position);
                }
            }
            glEnd();
        }

        if (owner && owner->Segmentation().GetSegmentationStage() == SegmentationFinishedStage &&
            IsToothOrAttachment(typeCode)) {
            bool isObject = false;
            int value = 0;
            owner->GetSelection(&isObject, &value);
            // The selection value is read in two ways: as a type code when isObject is set,
            // otherwise as a group id, so a selected group boxes its teeth and attachments.
            if ((isObject && value == typeCode) || (!isObject && IsInGroup() && GetGroupId() == value))
                DrawBoundBox();
        }
        glDisable(GL_LIGHTING);
    }
    // Runs for hidden objects too, so lighting ends up on and the point size at 3 whatever was
    // drawn.
    glEnable(GL_LIGHTING);
    glPopMatrix();
    glPointSize(3.0f);
}

void GeometryObject::DrawBoundBox()
{
    if (owner && (owner->archesTabVisible || owner->ipaTabVisible))
        return;
    const Math::Point lo = boundBox.min;
    const Math::Point hi = boundBox.max;
    // Corners 0 to 3 go round the low z side and 4 to 7 repeat them at high z, so i and i + 4
    // differ only in z.
    const Math::Point corners[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z},
                                    {lo.x, hi.y, lo.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z},
                                    {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    StereoColorTable::Get()->SetOpenGLColor(0.4f, 0.7f, 0.4f, 1.0f);
    glBegin(GL_LINES);
    // Each pass draws three edges, twelve in all: for i = 3 they are 3-0, 7-4 and the upright 3-7.
    for (int i = 0; i < 4; ++i) {
        GlVertex(corners[i]);
        GlVertex(corners[(i + 1) % 4]);
        GlVertex(corners[4 + i]);
        GlVertex(corners[4 + (i + 1) % 4]);
        GlVertex(corners[i]);
        GlVertex(corners[i + 4]);
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

void GeometryObject::DrawBracketRotationSector()
{
    if (!rotating)
        return;
    const float start = startAngle;
    const float end = currentAngle;
    // Any index other than 1 counts as pivot 0, which keeps the array access in range.
    const int pivot = parameters.pivotIndex == 1 ? 1 : 0;
    const Math::Point centre = parameters.centerPoints[pivot];

    const Brackets::Bracket* bracket = owner ? owner->GetBracketOfType(typeCode) : nullptr;
    const Brackets::Bracket* record = bracket ? bracket : &parameters.appliance;
    const BracketReference reference = GetBracketReference(*record);
    const Math::Point p0 = reference.objectPoints[0];
    const Math::Point p1 = reference.objectPoints[1];
    const Math::Point p3 = reference.objectPoints[3];
    // Both directions are brought to length 20 separately, so the arc is a circle of radius 20
    // only when u and v are perpendicular.
    Math::Vector u(p1.x - p3.x, p1.y - p3.y, p1.z - p3.z);
    Math::Vector v(p0.x - p1.x, p0.y - p1.y, p0.z - p1.z);
    u.Normalize();
    v.Normalize();
    u *= 20.0f;
    v *= 20.0f;
    const Math::Point apex = reference.axisFramePoint;

    const StereoColorTable* table = StereoColorTable::Get();
    // The scene's sagittal axis colour (not the object's own axis of the same name).
    const ColorRGBA& sagittal = ::Mivo::Geometry::GetSagittalAxis().color;
    // The number of 5-degree steps is bounded, so a wild angle cannot stall the drawing.
    for (int k = 0; k < 100000; ++k) {
        const float a = start + 5.0f * float(k);
        const float next = start + 5.0f * float(k + 1);
        // The last slice is cut off at end: from 10 to 22 degrees the slices are 10-15, 15-20 and
        // 20-22. When end falls on a step, a final slice of no width closes the loop.
        const float b = next > end ? end : next;
        const Math::Point pa = SectorPoint(centre, u, v, a);
        const Math::Point pb = SectorPoint(centre, u, v, b);
        sagittal.ApplyColorWithAlpha(table, 0.5f);
        glBegin(GL_LINES);
        GlVertex(pa);
        GlVertex(pb);
        glEnd();
        sagittal.ApplyColorWithAlpha(table, 0.25f);
        glBegin(GL_TRIANGLES);
        GlVertex(apex);
        GlVertex(pa);
        GlVertex(pb);
        // The same triangle wound the other way, so that it also shows from behind when back faces
        // are culled.
        GlVertex(apex);
        GlVertex(pb);
        GlVertex(pa);
        glEnd();
        if (next > end)
            break;
    }
    sagittal.ApplyColorWithAlpha(table, 0.5f);
    glBegin(GL_LINES);
    GlVertex(apex);
    GlVertex(SectorPoint(apex, u, v, start));
    GlVertex(apex);
    GlVertex(SectorPoint(apex, u, v, end));
    glEnd();
}

} // namespace Geometry
} // namespace Mivo
