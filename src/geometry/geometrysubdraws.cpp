// The scene's sub-draws of appliances, contours, measurements and pictures.
#include "geometry/geometry.h"

#include <GL/gl.h>

#include <cmath>

#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "brackets/bracket.h"
#include "brackets/motion.h"
#include "contours/toothcontour.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/jawdrawmatrix.h"
#include "geometry/selection.h"
#include "geometry/stereocolortable.h"
#include "math/point.h"
#include "studies/study.h"

namespace Mivo {
namespace Geometry {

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

void Geometry::OGLRenderTransformManipulator(bool rotateMode, bool)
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

void Geometry::OGLRenderBracketHandles() {}
void Geometry::OGLRenderSelectedObjectPoints() {}
void Geometry::OGLRenderMeasurements() {}
void Geometry::OGLRenderAnalysis() {}
void Geometry::OGLRenderScenePictures() {}
void Geometry::OGLRenderSetupPicture() {}
void Geometry::OGLRenderRegionNotes(int, int) {}

// --- Tooth contours ---
// Past stage 2, the cone preview and the axis of every contoured tooth of a shown jaw.
void Geometry::OGLRenderContourPoints()
{
    if (!setupTabVisible || parameters.segmentationStage <= 2)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    for (const auto& entry : toothContours) {
        const int tooth = entry.first;
        const bool shown =
            (tooth >= 0 && tooth <= 15 && upperVisible) || (tooth >= 16 && tooth <= 31 && lowerVisible);
        if (!entry.second || !shown)
            continue;
        entry.second->DrawConePreview(tooth);
        entry.second->DrawToothAxis(tooth);
    }
    glPopAttrib();
}

// At stages 2 and 3, every contour of a shown jaw with points: its points and closed line.
void Geometry::OGLRenderActiveToothAxis()
{
    const int32_t stage = parameters.segmentationStage;
    if (!setupTabVisible || (stage != 2 && stage != 3))
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    for (const auto& entry : toothContours) {
        const int tooth = entry.first;
        const bool shown =
            (tooth >= 0 && tooth <= 15 && upperVisible) || (tooth >= 16 && tooth <= 31 && lowerVisible);
        if (entry.second && shown && !entry.second->points.empty())
            entry.second->Draw(tooth);
    }
    glPopAttrib();
}

// At stage 3, the active tooth's axis once more.
void Geometry::OGLRenderToothContours()
{
    const int32_t tooth = parameters.activeTooth;
    if (parameters.segmentationStage != 3 || !setupTabVisible || tooth == 99999)
        return;
    const Contours::ToothContour* contour = GetToothContour(tooth);
    const bool shown =
        (tooth >= 0 && tooth <= 15 && upperVisible) || (tooth >= 16 && tooth <= 31 && lowerVisible);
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
