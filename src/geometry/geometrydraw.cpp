// The scene's main draw: the mesh objects in an opaque and two transparent passes under
// the section clip planes, then the sub-draws; also the see-through objects and implants.
#include "geometry/geometry.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/jawdrawmatrix.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenejobs.h"
#include "geometry/sceneowner.h"
#include "geometry/scenepanels.h"
#include "geometry/sceneplacement.h"
#include "geometry/stereocolortable.h"
#include "math/boundbox.h"
#include "math/plane.h"
#include "math/point.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Geometry {

namespace {

// One object chosen for a paint with the colour it is drawn in; the colour's alpha
// decides its pass.
struct DrawEntry
{
    GeometryObject* object;
    ColorRGBA colour;
};

// Passes of the main draw as the draw record names them.
constexpr double kOpaquePass = 0.0;
constexpr double kBlendPass = 1.0; // transparent, depth writes off
constexpr double kDepthPass = 2.0; // transparent again, depth writes on

// Entries at or below this alpha are translucent: a colour that was meant opaque but lost
// a little in a float conversion still counts as opaque.
constexpr float kOpaqueAlpha = 0.9999f;

bool IsTextured(const GeometryObject* object)
{
    return object->GetTextureCoordinates() != nullptr && object->GetFaceCount() > 0 &&
           object->GetTextureCoordinateCount() >= object->GetFaceCount();
}

// The hide switch of the attachment's kind (1 ordinary, 2 negative, 3 other) is on.
bool IsAttachmentKindHidden(const GeometryParameters& parameters, const GeometryObject* object)
{
    switch (object->GetParameters().attachmentKind) {
    case 1:
        return parameters.attachmentsDisabled;
    case 2:
        return parameters.negativeAttachmentsDisabled;
    case 3:
        return parameters.otherAttachmentsDisabled;
    default:
        return false;
    }
}

// The group an object is drawn by: the group of its top-most group id in the scene's list;
// null when that group is missing.
GeometryGroup* DrawingGroup(const Geometry& scene, GeometryObject* object)
{
    return scene.FindGeometryGroup(scene.GetRootGroupId(object));
}

// a x + b y + c z + d >= 0 is kept: the plane through p with normal n keeps the side n
// points to.
void LoadClipPlane(GLenum plane, const Math::Point& p, const Math::Point& n)
{
    const GLdouble equation[4] = {n.x, n.y, n.z, -n.DotProduct(p)};
    glClipPlane(plane, equation);
}

// The section clip planes of the paint, set under the view's camera (scene coordinates).
// Planes 0 and 1 cut the lower and the upper jaw; each object switches on its own before
// it is drawn. Plane 2 hides one half of the models.
void ApplyClipPlanes(Geometry& scene)
{
    const GeometryParameters& parameters = scene.GetParameters();
    bool sectionSet = false;
    if (parameters.planePoints.size() >= 3) {
        // The slab of the cutting plane: from the back distance below it to the front
        // distance above it.
        const Math::Point& p0 = parameters.planePoints[0];
        const Math::Point& p1 = parameters.planePoints[1];
        const Math::Point& p2 = parameters.planePoints[2];
        Math::Plane plane;
        plane.SetPlaneFromPoints(p0, p1, p2);
        const Math::Point n = plane.normal;
        const float front = parameters.planeValue1;
        const float back = parameters.planeValue2;
        LoadClipPlane(GL_CLIP_PLANE0, p0 - n * back, n);
        LoadClipPlane(GL_CLIP_PLANE1, p0 + n * front, -n);
        sectionSet = true;
    } else if (parameters.hideBases) {
        // The bases are the outer 30 % of the models' height: the lower one cut above its
        // base, as the lower jaw stands now, the upper one below its own.
        const Math::BoundBox box = scene.Placement().GetLocalBoundBox();
        const float height = box.max.z - box.min.z;
        Math::Point lowerPoint(0.0f, 0.0f, box.min.z + 0.3f * height);
        Math::Point lowerUp = lowerPoint + Math::Point(0.0f, 0.0f, 1.0f);
        GeometryObject* lowerJaw = ArchBase(scene, 0x10000, 0x10700);
        if (lowerJaw) {
            Math::Matrix m = GeometryObjectIndirectMatrix(&scene, 255).GetObjectMatrix(lowerJaw);
            m.Multiply(lowerJaw->GetCurrentMatrix());
            lowerPoint = lowerPoint.Transform(m);
            lowerUp = lowerUp.Transform(m);
        }
        Math::Point up = lowerUp - lowerPoint;
        up.Normalize();
        LoadClipPlane(GL_CLIP_PLANE0, lowerPoint, up);
        Math::Point upperPoint(0.0f, 0.0f, box.max.z - 0.3f * height);
        const std::vector<GeometryObject*>& objects = scene.GetGeometryObjects();
        if (!objects.empty() && objects.front())
            upperPoint = upperPoint.Transform(objects.front()->GetCurrentMatrix());
        LoadClipPlane(GL_CLIP_PLANE1, upperPoint, Math::Point(0.0f, 0.0f, -1.0f));
        sectionSet = true;
        glDisable(GL_CULL_FACE);
        glEnable(GL_CLIP_PLANE1);
    } else if (parameters.segmentationStage == 4) {
        // Culling stays on: the views' depth test keeps the surfaces that culling leaves,
        // so without it the cut crowns and the rest show their far sides.
        glEnable(GL_CLIP_PLANE1);
    }
    if (parameters.hiddenSide != 0) {
        glEnable(GL_CLIP_PLANE1);
        const float side = parameters.hiddenSide == 1 ? 1.0f : -1.0f;
        LoadClipPlane(GL_CLIP_PLANE2, Math::Point(0.0f, 0.0f, 0.0f), Math::Point(side, 0.0f, 0.0f));
    }
    // Plane 1 switched on without a section of this paint keeps everything rather than
    // whatever an earlier paint left in it.
    if (!sectionSet && (parameters.segmentationStage == 4 || parameters.hiddenSide != 0)) {
        const GLdouble keepAll[4] = {0.0, 0.0, 0.0, 1.0};
        glClipPlane(GL_CLIP_PLANE1, keepAll);
    }
    scene.Drawing().RecordDraw(
        "clipPlanes", nullptr,
        {sectionSet ? 1.0 : 0.0, double(parameters.segmentationStage), double(parameters.hiddenSide)});
}

// Undoes what the section planes and the objects' clipping switched on, so that the
// overlays drawn after the scene are neither cut nor lit by the section light.
void ResetClipPlanes(const Geometry& scene)
{
    const GeometryParameters& parameters = scene.GetParameters();
    if (parameters.planePoints.size() >= 3 || parameters.hideBases) {
        glDisable(GL_CLIP_PLANE0);
        glDisable(GL_CLIP_PLANE1);
        glDisable(GL_LIGHT1);
        glEnable(GL_CULL_FACE);
    } else if (parameters.segmentationStage == 4) {
        glEnable(GL_CULL_FACE);
        glDisable(GL_LIGHT1);
        glDisable(GL_CLIP_PLANE1);
    }
    if (parameters.hiddenSide != 0) {
        glDisable(GL_LIGHT1);
        glEnable(GL_CULL_FACE);
        glDisable(GL_CLIP_PLANE1);
        glDisable(GL_CLIP_PLANE2);
    }
}

} // namespace

void SceneMeasurementsMembers::SetClipPlanes()
{
    ApplyClipPlanes(Self());
}

void SceneDrawing::OGLRender(int firstType, int lastType)
{
    // 1. Lit, white until an object sets its colour.
    glEnable(GL_LIGHTING);
    const StereoColorTable* table = StereoColorTable::Get();
    table->SetOpenGLColor(1.0f, 1.0f, 1.0f, 1.0f);
    // 2. Section planes.
    Self().SetClipPlanes();

    // The vertex buffers hold the colour map and the note marks only while those are
    // shown; undo and redo switch them without touching the buffers.
    const bool colourMap = Self().parameters.colourMapOn;
    const bool noteColours = Self().notesTabVisible != 0;
    if (colourMap != Self().Jobs().colourMapDrawn || noteColours != drawState.noteColoursDrawn) {
        Self().UpdateVertexBuffers(1);
        Self().Jobs().colourMapDrawn = colourMap;
        drawState.noteColoursDrawn = noteColours;
    }

    // 3. The draw lists, in the order of the object list. The type range is compared
    //    unsigned, so that the largest range takes the negative codes too.
    const uint32_t first = static_cast<uint32_t>(firstType);
    const uint32_t last = static_cast<uint32_t>(lastType);
    std::vector<DrawEntry> opaque;
    std::vector<DrawEntry> translucent;
    std::vector<DrawEntry> translucentTeeth;
    for (GeometryObject* object : Self().objects) {
        if (!object || !object->IsVisible())
            continue;
        const int32_t code = object->GetType();
        const bool attachment = object->IsAttachment();
        const uint32_t unsignedCode = static_cast<uint32_t>(code);
        if (!attachment && (unsignedCode < first || unsignedCode > last))
            continue;
        if (attachment && (Self().ipaTabVisible || IsAttachmentKindHidden(Self().parameters, object))) {
            RecordDraw("attachmentHidden", object, {double(object->GetParameters().attachmentKind)});
            continue;
        }
        ColorRGBA colour = object->GetParameters().color;
        if (object->IsInGroup()) {
            GeometryGroup* group = DrawingGroup(Self(), object);
            if (!group || !group->IsVisible()) {
                RecordDraw("groupHidden", object, {double(Self().GetRootGroupId(object))});
                continue;
            }
            colour = group->GetParameters().color;
        }
        if (colour.alpha > kOpaqueAlpha)
            opaque.push_back({object, colour});
        else if (GeometryObjectTypes::IsToothOrAttachment(code))
            translucentTeeth.push_back({object, colour});
        else
            translucent.push_back({object, colour});
    }
    // 4. Translucent teeth and attachments after the other translucent objects: they sit
    //    inside the gingiva and the jaws, which must blend over them.
    translucent.insert(translucent.end(), translucentTeeth.begin(), translucentTeeth.end());

    const Math::Matrix sceneMatrix = Self().GetSceneMatrix();
    // One placement record for the paint: the scene does not change while it is drawn.
    const GeometryObjectIndirectMatrix indirect(&Self(), 255);
    const bool faceSelection = Self().parameters.toolMode == 31;
    auto drawPass = [&](const std::vector<DrawEntry>& entries, double pass) {
        for (const DrawEntry& entry : entries) {
            // The clip planes, culling and section light each object switches on stay
            // with that object.
            glPushAttrib(GL_ENABLE_BIT);
            if (Self().Placement().SetClipPlanesForObject(entry.object->GetType())) {
                const ColorRGBA& c = entry.colour;
                // A texture brings its own colours; the entry gives only the alpha.
                if (IsTextured(entry.object))
                    table->SetOpenGLColor(1.0f, 1.0f, 1.0f, pass == kOpaquePass ? 1.0f : c.alpha);
                else
                    table->SetOpenGLColor(c.red, c.green, c.blue, c.alpha);
                RecordDraw("object", entry.object, {pass, c.red, c.green, c.blue, c.alpha});
                entry.object->OGLRender(sceneMatrix, indirect.GetObjectMatrix(entry.object), colourMap,
                                        noteColours, faceSelection);
            }
            glPopAttrib();
        }
    };
    // 5. Opaque pass.
    drawPass(opaque, kOpaquePass);
    // 6. Translucent surfaces blend over everything behind them, none hiding another...
    glDepthMask(GL_FALSE);
    RecordDraw("depthMask", nullptr, {0.0});
    drawPass(translucent, kBlendPass);
    // 7. ...then the same again with depth writes, so that what follows is hidden by them.
    glDepthMask(GL_TRUE);
    RecordDraw("depthMask", nullptr, {1.0});
    drawPass(translucent, kDepthPass);

    // 8. Colours that a collision display gave the teeth and groups go back, except while
    //    the contour panel shows its own tooth colours. Seen from the next paint on.
    if (!Self().Panels().contourTabVisible) {
        const ColorRGBA toothColour = ApplicationSettings::ApplicationSettings::Instance().GetColor(33);
        for (GeometryObject* object : Self().objects) {
            if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()) ||
                object->IsAttachment())
                continue;
            if (!object->GetParameters().color.ColorDiffers(toothColour))
                continue;
            const uint32_t before = object->GetParameters().color.PackColorRGB();
            object->SetColorWithoutHistory(toothColour);
            if (object->GetParameters().color.PackColorRGB() != before) {
                // The buffer holds the colour it was filled with.
                object->buffersOutOfDate = true;
                RecordDraw("toothColourReset", object,
                           {toothColour.red, toothColour.green, toothColour.blue});
            }
        }
        for (GeometryGroup* group : Self().groups) {
            if (!group)
                continue;
            const ColorRGBA& own = group->GetParameters().secondColor;
            if (!group->GetParameters().color.ColorDiffers(own))
                continue;
            const uint32_t before = group->GetParameters().color.PackColorRGB();
            group->SetColor(own);
            if (group->GetParameters().color.PackColorRGB() != before) {
                // A group's colour shows on the objects under it.
                for (GeometryObject* object : Self().objects)
                    if (object && object->IsInGroup())
                        object->buffersOutOfDate = true;
                RecordDraw("groupColourReset", group, {own.red, own.green, own.blue});
            }
        }
    }

    // The sub-draws set their own line widths, depth functions and switches; the view's
    // state comes back after them.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT |
                 GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    // 9. Cutting plane, appliances, bracket handles, bone curves and arches, callouts.
    RecordDraw("subDraws");
    OGLRenderCuttingPlane();
    OGLRenderAppliances();
    OGLRenderBracketHandles();
    OGLRenderBoneCurvesAndArches();
    OGLRenderDistanceLabels();
    // 10. Wire curves.
    OGLRenderWireCurves();
    // 11. The drill guide being marked, over the models as they will be replaced.
    if (Self().Panels().drillGuideTabVisible) {
        const Math::BoundBox box = Self().Placement().GetBoundBoxOfPendingObjects();
        const Math::Matrix model = sceneMatrix;
        RecordDraw("drillGuidePreview", &Self().parameters.drillGuideSettings,
                   {double(Self().parameters.drillGuideSettings.points.size())});
        Self().parameters.drillGuideSettings.OGLRender(box, model);
    }
    // 12. Picked points of the selection and the set-up picture.
    OGLRenderSelectedObjectPoints();
    OGLRenderSetupPicture();
    glPopAttrib();
    // 13. Clip planes off.
    ResetClipPlanes(Self());
}

void SceneDrawing::OGLRenderSeeThroughObjects(float alpha)
{
    glEnable(GL_LIGHTING);
    const Math::Matrix sceneMatrix = Self().GetSceneMatrix();
    const GeometryObjectIndirectMatrix indirect(&Self(), 255);
    const bool noteColours = Self().notesTabVisible != 0;
    for (GeometryObject* object : Self().objects) {
        if (!object || !object->IsCurveObject() || !object->IsVisible())
            continue;
        if (object->IsInGroup()) {
            GeometryGroup* group = DrawingGroup(Self(), object);
            if (!group || !group->IsVisible())
                continue;
        }
        RecordDraw("seeThrough", object, {alpha});
        // The object draws in its vertex colours: the current colour is left alone.
        object->OGLRender(sceneMatrix, indirect.GetObjectMatrix(object), Self().parameters.colourMapOn,
                          noteColours, alpha != 0.0f);
    }
    glDisable(GL_LIGHTING);
}

void SceneQueriesMembers::SetUpperLowerVisible(bool upper, bool lower)
{
    Self().upperVisible = upper ? 1 : 0;
    Self().lowerVisible = lower ? 1 : 0;
}

bool SceneQueriesMembers::IsSelectionMoveable() const
{
    // The first model set holds the models as taken; only the later sets move.
    if (Self().owner && Self().owner->GetOwnerActiveSceneIndex() == 0)
        return false;
    const bool setupShown = Self().initialNamedMatrix != 1000 || Self().finalNamedMatrix != 1000;
    if (Self().parameters.selectionIsObject) {
        const int32_t code = Self().parameters.selectedObjectType;
        const GeometryObject* object = Self().GetGeometryObjectOfType(code);
        if (GeometryObjectTypes::IsToothOrAttachment(code)) {
            const bool bothFirst = Self().GetInitialId() == 1 && Self().GetActiveId() == 1;
            return !bothFirst && !Self().parameters.wirePlacementFlag && !setupShown;
        }
        return GeometryObjectTypes::IsMandible(code) || GeometryObjectTypes::IsMandibleBase(code) ||
               (GeometryObjectTypes::IsLowerJawObject(code) && GeometryObjectTypes::IsClipedTeeth(code)) ||
               GeometryObjectTypes::IsComparedMandible(code) ||
               GeometryObjectTypes::IsComparedMaxilla(code) || (object && object->IsAttachment());
    }
    const GeometryObject* member = nullptr;
    for (GeometryObject* object : Self().objects) {
        if (object && Self().GetRootGroupId(object) == Self().parameters.selectedGroupId) {
            member = object;
            break;
        }
    }
    if (!member)
        return false;
    const int32_t code = member->GetType();
    if (GeometryObjectTypes::IsToothOrAttachment(code) || member->IsAttachment())
        return !Self().parameters.wirePlacementFlag && Self().initialNamedMatrix == 1000;
    return GeometryObjectTypes::IsMandible(code) || GeometryObjectTypes::IsMandibleBase(code) ||
           GeometryObjectTypes::IsComparedMandible(code) || GeometryObjectTypes::IsComparedMaxilla(code);
}

} // namespace Geometry
} // namespace Mivo
