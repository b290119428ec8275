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
#include "geometry/jawdrawmatrix.h"
#include "geometry/selection.h"
#include "geometry/stereocolortable.h"
#include "math/point.h"
#include "studies/study.h"

namespace Mivo {
namespace Geometry {

void Geometry::OGLRenderSeeThroughObjects(float) {}
void Geometry::OGLRenderImplants(float) {}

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

} // namespace Geometry
} // namespace Mivo
