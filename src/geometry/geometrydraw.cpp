// The scene's drawing passes as the GL views call them.
#include "geometry/geometry.h"

#include <GL/gl.h>

#include <cmath>

#include "arches/archcurve.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "brackets/bracket.h"
#include "brackets/motion.h"
#include "contours/toothcontour.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/selection.h"
#include "geometry/stereocolortable.h"
#include "math/point.h"
#include "studies/study.h"

namespace Mivo {
namespace Geometry {

void Geometry::OGLRender(int firstType, int lastType)
{
    const Math::Matrix sceneMatrix = GetSceneMatrix();
    // One placement record for the pass: the scene does not change while it is drawn.
    const GeometryObjectIndirectMatrix indirect(this, 255);
    const bool faceSelection = selection != nullptr && parameters.toolMode == 31;
    // The vertex colours hold a colour map only while one is shown; otherwise the objects
    // show their own colours. Undo and redo switch the map without touching the buffers.
    const bool colourMap = parameters.colourMapOn;
    if (colourMap != colourMapDrawn) {
        UpdateVertexBuffers(1);
        colourMapDrawn = colourMap;
    }
    for (GeometryObject* object : objects) {
        if (!object || !object->IsVisible() || !IsTypeInRange(object->GetType(), firstType, lastType))
            continue;
        // Each object's clip planes, culling and light switches stay with that object.
        glPushAttrib(GL_ENABLE_BIT);
        if (SetClipPlanesForObject(object->GetType()))
            object->OGLRender(sceneMatrix, indirect.GetObjectMatrix(object), colourMap, true, faceSelection);
        glPopAttrib();
    }
    OGLRenderBrackets();
    OGLRenderAppliances();
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    OGLRenderBoneCurvesAndArches();
    OGLRenderWireCurves();
    glPopAttrib();
}

namespace {

// The jaw model a jaw's arch is drawn over: the model itself, else its remainder; null when
// the scene has neither.
GeometryObject* ArchBase(const Geometry& scene, int32_t model, int32_t remainder)
{
    GeometryObject* object = scene.GetGeometryObjectOfType(model);
    return object ? object : scene.GetGeometryObjectOfType(remainder);
}

// Multiplies the jaw's placement onto the model view: the model's matrix, and for the lower
// jaw also its own current matrix (the lower jaw moves on its own).
void MultiplyJawMatrix(const GeometryObjectIndirectMatrix& indirect, GeometryObject* base, bool lower)
{
    if (!base)
        return;
    glMultMatrixd(indirect.GetObjectMatrix(base).Data());
    if (lower)
        glMultMatrixd(base->GetCurrentMatrix().Data());
}

} // namespace

void Geometry::OGLRenderBoneCurvesAndArches()
{
    if (!archesTabVisible && !(showArches && contourTabVisible) && !showArchesGlobal)
        return;
    const GeometryObjectIndirectMatrix indirect(this, 255);
    if (archMaxilla && upperVisible) {
        glPushMatrix();
        MultiplyJawMatrix(indirect, ArchBase(*this, 0x0, 0x700), false);
        archMaxilla->Render();
        glPopMatrix();
    }
    if (archMandible && lowerVisible) {
        glPushMatrix();
        MultiplyJawMatrix(indirect, ArchBase(*this, 0x10000, 0x10700), true);
        archMandible->Render();
        glPopMatrix();
    }
}

void Geometry::OGLRenderWireCurves()
{
    if (!curvesShown || !(setupCurvesShown || curvesGlobalScope))
        return;
    const GeometryObjectIndirectMatrix indirect(this, 255);
    const bool fiorelli = fiorelliArch.IsValid();
    if (upperVisible) {
        glPushMatrix();
        MultiplyJawMatrix(indirect, ArchBase(*this, 0x0, 0x700), false);
        if (fiorelli)
            fiorelliArch.RenderUpper();
        else if (upperArchRecord)
            upperArchRecord->Render();
        glPopMatrix();
    }
    if (lowerVisible && archMandible) {
        glPushMatrix();
        MultiplyJawMatrix(indirect, ArchBase(*this, 0x10000, 0x10700), true);
        if (fiorelli)
            fiorelliArch.RenderLower();
        else if (lowerArchRecord)
            lowerArchRecord->Render();
        glPopMatrix();
    }
}

void Geometry::OGLRenderBrackets()
{
    if (!ipaTabVisible && !contourTabVisible)
        return;
    if (contourTabVisible && !bracketsShown)
        return;
    if (!ipaTabVisible && !bracketsShown)
        return;
    const Math::Matrix sceneMatrix = GetSceneMatrix();
    const GeometryObjectIndirectMatrix indirect(this, 255);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT);
    for (const auto& entry : brackets) {
        GeometryObject* tooth = GetToothObject(entry.first);
        if (!entry.second || !tooth || !tooth->IsVisible())
            continue;
        Math::Matrix placement = indirect.GetObjectMatrix(tooth);
        placement.Multiply(sceneMatrix);
        placement.Multiply(tooth->GetCurrentMatrix());
        entry.second->Draw(tooth, placement, entry.first == parameters.activeBracketTooth,
                           BracketMeasurementChoice);
    }
    glPopAttrib();
}

void Geometry::OGLRenderAppliances()
{
    if (!motionTabVisible)
        return;
    const GeometryObjectIndirectMatrix indirect(this, 255);
    for (const auto& entry : motions) {
        GeometryObject* tooth = GetToothObject(entry.first);
        if (!entry.second || !tooth || !tooth->IsVisible())
            continue;
        Math::Matrix m = indirect.GetObjectMatrix(tooth);
        m.Multiply(GetSceneMatrix());
        m.Multiply(tooth->GetCurrentMatrix());
        entry.second->Draw(tooth, &m, entry.first == parameters.activeMotion);
    }
}

void Geometry::SetUpperLowerVisible(bool upper, bool lower)
{
    upperVisible = upper ? 1 : 0;
    lowerVisible = lower ? 1 : 0;
}

bool Geometry::IsSelectionMoveable() const
{
    // The first model set holds the models as taken; only the later sets move.
    if (study && study->GetActiveGeometryIndex() == 0)
        return false;
    const bool setupShown = initialNamedMatrix != 1000 || finalNamedMatrix != 1000;
    if (parameters.selectionIsObject) {
        const int32_t code = parameters.selectedObjectType;
        const GeometryObject* object = GetGeometryObjectOfType(code);
        if (GeometryObjectTypes::IsToothOrAttachment(code)) {
            const bool bothFirst = GetInitialId() == 1 && GetActiveId() == 1;
            return !bothFirst && !parameters.wirePlacementFlag && !setupShown;
        }
        return GeometryObjectTypes::IsMandible(code) || GeometryObjectTypes::IsMandibleBase(code) ||
               (GeometryObjectTypes::IsLowerJawObject(code) && GeometryObjectTypes::IsClipedTeeth(code)) ||
               GeometryObjectTypes::IsComparedMandible(code) ||
               GeometryObjectTypes::IsComparedMaxilla(code) || (object && object->IsAttachment());
    }
    const GeometryObject* member = nullptr;
    for (GeometryObject* object : objects) {
        if (object && GetRootGroupId(object) == parameters.selectedGroupId) {
            member = object;
            break;
        }
    }
    if (!member)
        return false;
    const int32_t code = member->GetType();
    if (GeometryObjectTypes::IsToothOrAttachment(code) || member->IsAttachment())
        return !parameters.wirePlacementFlag && initialNamedMatrix == 1000;
    return GeometryObjectTypes::IsMandible(code) || GeometryObjectTypes::IsMandibleBase(code) ||
           GeometryObjectTypes::IsComparedMandible(code) || GeometryObjectTypes::IsComparedMaxilla(code);
}

void Geometry::OGLRenderSuperimpositionPairs()
{
    // The collected model points as small red crosses.
    if (parameters.registrationPoints.empty())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    StereoColorTable::Get()->SetOpenGLColor(1.0f, 0.0f, 0.0f, 1.0f);
    glBegin(GL_LINES);
    for (const Math::GeometryObjectPoint& p : parameters.registrationPoints) {
        const Math::Point& c = p.point;
        glVertex3f(c.x - 0.5f, c.y, c.z);
        glVertex3f(c.x + 0.5f, c.y, c.z);
        glVertex3f(c.x, c.y - 0.5f, c.z);
        glVertex3f(c.x, c.y + 0.5f, c.z);
        glVertex3f(c.x, c.y, c.z - 0.5f);
        glVertex3f(c.x, c.y, c.z + 0.5f);
    }
    glEnd();
    glPopAttrib();
}

void Geometry::OGLRenderVolumeSuperimpositionPairs()
{
    if (parameters.registrationCounterparts.empty())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glPointSize(5.0f);
    StereoColorTable::Get()->SetOpenGLColor(0.0f, 1.0f, 0.0f, 1.0f);
    glBegin(GL_POINTS);
    for (const Math::Point& c : parameters.registrationCounterparts)
        glVertex3f(c.x, c.y, c.z);
    glEnd();
    glPopAttrib();
}

void Geometry::OGLRenderManipulator(bool rotateMode, bool)
{
    // Exactly the item whose handles the hit tests answer for, where they look for them:
    // through the scene matrix, at the item's pivot, all three arrows, and the rings
    // while turning.
    Moveable* item = GetManipulatorItem();
    if (!item)
        return;
    const GeometryObject* object = GetSelectedGeometryObject();
    const bool mirrored = object && object == item && object->IsAttachment();
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    item->DrawManipulator(Math::Matrix(), GetSceneMatrix(), rotateMode, false, false, mirrored, true);
    glPopAttrib();
}

// The passes below draw records whose own drawing lives with their subsystems (implants,
// measurements, analyses, pictures, contours, notes, articulator); the scene has none of
// them to draw yet, so each pass leaves the frame as it is.
void Geometry::OGLRenderImplants(float) {}
void Geometry::OGLRenderCurveObjects(float) {}
void Geometry::OGLRenderMeasurements() {}
void Geometry::OGLRenderAnalysis() {}
void Geometry::OGLRenderContacts() {}
void Geometry::OGLRenderXRayPictures() {}
void Geometry::OGLRenderOrientationMarks() {}
void Geometry::OGLRenderArticulatorPoints(const Math::Matrix&) {}
void Geometry::OGLRenderOrientationPoints(const Math::Matrix&) {}
void Geometry::OGLRenderOcclusionHistogram(int, int) {}
void Geometry::OGLRenderNoteRegions(int, int) {}


// --- Tooth contours ---
// Past stage 2, the cone preview and the axis of every contoured tooth of a shown jaw.
void Geometry::OGLRenderToothContours()
{
    if (!setupTabVisible || parameters.segmentationStage <= 2)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    for (const auto& entry : toothContours) {
        const int tooth = entry.first;
        const bool shown = (tooth >= 0 && tooth <= 15 && upperVisible) || (tooth >= 16 && tooth <= 31 && lowerVisible);
        if (!entry.second || !shown)
            continue;
        entry.second->DrawConePreview(tooth);
        entry.second->DrawToothAxis(tooth);
    }
    glPopAttrib();
}

// At stages 2 and 3, every contour of a shown jaw with points: its points and closed line.
void Geometry::OGLRenderActiveContour()
{
    const int32_t stage = parameters.segmentationStage;
    if (!setupTabVisible || (stage != 2 && stage != 3))
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    for (const auto& entry : toothContours) {
        const int tooth = entry.first;
        const bool shown = (tooth >= 0 && tooth <= 15 && upperVisible) || (tooth >= 16 && tooth <= 31 && lowerVisible);
        if (entry.second && shown && !entry.second->points.empty())
            entry.second->Draw(tooth);
    }
    glPopAttrib();
}

// At stage 3, the active tooth's axis once more.
void Geometry::OGLRenderContourCuts()
{
    const int32_t tooth = parameters.activeTooth;
    if (parameters.segmentationStage != 3 || !setupTabVisible || tooth == 99999)
        return;
    const Contours::ToothContour* contour = GetToothContour(tooth);
    const bool shown = (tooth >= 0 && tooth <= 15 && upperVisible) || (tooth >= 16 && tooth <= 31 && lowerVisible);
    if (!contour || !GetToothBracket(tooth) || !shown)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    contour->DrawToothAxis(tooth);
    // The handles at both axis ends, where the axis is drawn: through the contour object's
    // matrix, then back out of the scene matrix the marker applies again.
    Math::Matrix back = GetSceneMatrix();
    if (!contour->points.empty() && back.Invert()) {
        const Math::Matrix m = GetGeometryObjectMatrix(contour->points.front().typeCode);
        const Brackets::BracketSettings& settings = GetToothBracket(tooth)->GetSettings();
        for (int end = 0; end < 2; ++end) {
            const Math::Point p = settings.GetAxisLinePoint(end).Transform(m).Transform(back);
            OGLRenderAxesMarker(p.x, p.y, p.z, 5.0f, 0.3f, 1.5f);
        }
    }
    glPopAttrib();
}
// --- end of tooth contours ---

} // namespace Geometry
} // namespace Mivo
