// The scene's sub-draws of appliances, measurements and pictures (the contours' are drawn
// with the contours, contours/toothcontourscene.cpp). Most of them only decide, from the
// panels and display switches, whether and with which matrix another item draws itself;
// every decision also goes to the draw recorder.
#include "geometry/geometry.h"
#include "geometry/scenepart.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "geometry/face.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/geometryplacedpictures.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/stereocolortable.h"
#include "geometry/vertex.h"
#include "images/internalimage.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Geometry {

namespace {

Math::Vector Between(const Math::Point& from, const Math::Point& to)
{
    return Math::Vector(to.x - from.x, to.y - from.y, to.z - from.z);
}

// The scene's picture list of the current model set (empty without a study).
std::vector<Images::InternalImage*> ScenePictures(const SceneOwner* study)
{
    if (!study)
        return {};
    return Images::PictureListCreator::GetInternalImageList(study, true, QString(), false);
}

Images::InternalImage* PictureAt(const std::vector<Images::InternalImage*>& pictures, int index)
{
    return index >= 0 && static_cast<size_t>(index) < pictures.size() ? pictures[index] : nullptr;
}

// The placement values of the second picture are kept as the stored bits of floats.
float StoredFloat(int32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

// Brightness, contrast and gamma of the scene's pictures, as the adjustment setter stores them.
void PictureAdjustments(const GeometryParameters& p, int& brightness, int& contrast, int& gamma)
{
    brightness = p.pictureDisplayValues[1];
    contrast = p.pictureDisplayValues[2];
    gamma = p.pictureDisplayValues[0];
}

// The picture adjusted as the scene shows it; null when it cannot be decoded.
std::unique_ptr<QImage> AdjustedPicture(Images::InternalImage* picture, const GeometryParameters& p)
{
    if (!picture)
        return nullptr;
    int brightness = 0, contrast = 100, gamma = 100;
    PictureAdjustments(p, brightness, contrast, gamma);
    std::unique_ptr<QImage> image(picture->GetAdjustedImage(brightness, contrast, gamma));
    if (!image || image->isNull())
        return nullptr;
    return image;
}

// Everything the set-up picture is built from, folded into one value.
uint64_t SetupPictureSignature(const GeometryParameters& p, const Images::InternalImage* picture)
{
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    uint32_t scaleBits = 0;
    std::memcpy(&scaleBits, &p.pictureScale1, sizeof scaleBits);
    mix(static_cast<uint32_t>(p.secondPictureIndex));
    mix(scaleBits);
    mix(static_cast<uint32_t>(p.pictureCount));
    for (int i = 0; i < 3; ++i)
        mix(static_cast<uint32_t>(p.pictureDisplayValues[i]));
    mix(reinterpret_cast<uintptr_t>(picture));
    if (picture) {
        for (const QPointF& q : picture->GetPoints()) {
            mix(static_cast<uint64_t>(std::llround(q.x() * 1024.0)));
            mix(static_cast<uint64_t>(std::llround(q.y() * 1024.0)));
        }
    }
    return h;
}

} // namespace

// ------------------------------------------------------------------ appliances

void SceneDrawing::OGLRenderBracketHandles()
{
    Self().DrawSceneParts(ScenePass::ApplianceHandles);
}

void SceneDrawing::OGLRenderAppliances()
{
    Self().DrawSceneParts(ScenePass::Appliances);
    OGLRenderBoneCurvesAndArches();
    // The drill guide being planned, over the objects as they will be replaced.
    if (Self().Panels().drillGuideTabVisible) {
        const Math::BoundBox box = Self().Placement().GetBoundBoxOfPendingObjects();
        const Math::Matrix sceneMatrix = Self().GetSceneMatrix();
        RecordDraw("DrillGuidePreview", &Self().parameters.drillGuideSettings);
        Self().parameters.drillGuideSettings.OGLRender(box, sceneMatrix);
    }
    OGLRenderSelectedObjectPoints();
}

// ------------------------------------------------------------------ bone curves and arches

void SceneDrawing::OGLRenderBoneCurvesAndArches()
{
    GeometryObject* selected =
        Self().parameters.selectionIsObject ? Self().GetSelectedGeometryObject() : nullptr;
    if (selected && Self().Panels().contourTabVisible && Self().movementRestriction) {
        const int32_t code = selected->GetType();
        const std::vector<Math::Point>* curve = nullptr;
        float radius = 2.5f;
        float alpha = 0.75f;
        if (GeometryObjectTypes::IsUpperJawObject(code)) {
            curve = &Self().Placement().upperBonePoints;
            const float thickness = ApplicationSettings::ApplicationSettings::Instance().GetBoneThickness();
            radius = thickness > 0.0f ? thickness : 2.5f;
            alpha = 0.35f;
        } else if (GeometryObjectTypes::IsLowerJawObject(code)) {
            curve = &Self().Placement().lowerBonePoints;
        }
        if (curve && !curve->empty()) {
            // Plain colour: the bone keeps its red in the stereo view. The spheres show where
            // the teeth are hidden by the model, and the depth test is left that way.
            glColor4f(1.0f, 0.0f, 0.0f, alpha);
            glLineWidth(1.0f);
            glDepthFunc(GL_GREATER);
            GLUquadric* quadric = gluNewQuadric();
            if (quadric)
                gluQuadricOrientation(quadric, GLU_INSIDE);
            for (const Math::Point& p : *curve) {
                RecordDraw("BoneSphere", curve,
                                            {p.x, p.y, p.z, radius, 1.0, 0.0, 0.0, alpha});
                if (!quadric)
                    continue;
                glPushMatrix();
                glTranslatef(p.x, p.y, p.z);
                gluSphere(quadric, radius, 16, 16);
                glPopMatrix();
            }
            if (quadric)
                gluDeleteQuadric(quadric);
        }
    }

    Self().DrawSceneParts(ScenePass::Wires);
}

void SceneDrawing::OGLRenderWireCurves()
{
    Self().DrawSceneParts(ScenePass::Curves);
}

// ------------------------------------------------------------------ picked points

void SceneDrawing::OGLRenderSelectedObjectPoints()
{
    if (!Self().parameters.selectionIsObject)
        return;
    GeometryObject* object = Self().GetSelectedGeometryObject();
    if (!object)
        return;
    const std::vector<Math::GeometryObjectPoint>& picked = object->GetParameters().specialPoints;
    if (picked.empty())
        return;
    // The points sit at the middle of their faces, shown where the object is drawn.
    const Math::Matrix placement = Self().Picking().GetGeometryObjectMatrix(object->GetType());
    const Vertex* vertices = object->GetVertices();
    const Face* faces = object->GetFaces();
    std::vector<Math::Point> points;
    for (const Math::GeometryObjectPoint& q : picked) {
        if (!faces || !vertices || q.faceIndex >= object->GetFaceCount())
            continue;
        const Face& f = faces[q.faceIndex];
        if (f.a >= object->GetVertexCount() || f.b >= object->GetVertexCount() ||
            f.c >= object->GetVertexCount())
            continue;
        const Math::Point centre =
            (vertices[f.a].position + vertices[f.b].position + vertices[f.c].position) * 0.33333334f;
        points.push_back(centre.Transform(placement));
    }
    if (points.empty())
        return;
    const StereoColorTable* colours = StereoColorTable::Get();
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glEnable(GL_LIGHTING);
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluQuadricOrientation(quadric, GLU_OUTSIDE);
        for (size_t i = 0; i < points.size(); ++i) {
            const Math::Point& p = points[i];
            const float other = i < 2 ? 0.0f : 0.5f;
            RecordDraw("PickedPoint", object, {double(i), p.x, p.y, p.z, 0.5, 1.0, other, other, 1.0});
            colours->SetOpenGLColor(1.0f, other, other, 1.0f);
            glPushMatrix();
            glTranslatef(p.x, p.y, p.z);
            gluSphere(quadric, 0.5, 16, 16);
            glPopMatrix();
        }
        gluDeleteQuadric(quadric);
    }
    if (points.size() == 3) {
        // The normal of the plane through the three points at the first two, and the
        // direction from between them to the third.
        Math::Vector normal = Between(points[0], points[1]).CrossProduct(Between(points[0], points[2]));
        normal.Normalize();
        const Math::Point middle = (points[0] + points[1]) * 0.5f;
        Math::Vector toThird = Between(middle, points[2]);
        toThird.Normalize();
        const Math::Point ends[3] = {points[0] + normal * 20.0f, points[1] + normal * 20.0f,
                                     points[2] + toThird * 60.0f};
        glDisable(GL_LIGHTING);
        colours->SetOpenGLColor(1.0f, 0.0f, 0.0f, 1.0f);
        glBegin(GL_LINES);
        for (int i = 0; i < 3; ++i) {
            RecordDraw("PickedPointLine", object,
                       {points[i].x, points[i].y, points[i].z, ends[i].x, ends[i].y, ends[i].z});
            glVertex3f(points[i].x, points[i].y, points[i].z);
            glVertex3f(ends[i].x, ends[i].y, ends[i].z);
        }
        glEnd();
    }
    glPopAttrib();
}

// ------------------------------------------------------------------ measurements and analyses

// The measuring panels' items and the current analysis are drawn by their scene parts.
void SceneDrawing::OGLRenderMeasurements()
{
    Self().DrawSceneParts(ScenePass::Measurements);
}

void SceneDrawing::OGLRenderAnalysis()
{
    Self().DrawSceneParts(ScenePass::Analysis);
}

// ------------------------------------------------------------------ pictures

void SceneDrawing::OGLRenderCephalometry(SceneOwner* picturesStudy, bool a, bool b)
{
    if (Self().cephalometryTabVisible) {
        const std::vector<Images::InternalImage*> pictures = ScenePictures(picturesStudy);
        Images::InternalImage* xRay = PictureAt(pictures, Self().parameters.xRayIndex);
        // The picture's corners as its object keeps them: the tracing's plane normal and the
        // lines run on to the picture's edges are taken from them.
        const OpenGL::BigImage& xRayTexture = subDrawState.xRayTexture;
        if (xRayTexture.GetFirstTexture() >= 0) {
            Math::Point corners[4];
            xRayTexture.GetFlatCorners(corners);
            std::copy(corners, corners + 3, Self().Placement().xRayPictureCorners);
        }
        // The tracings on the picture draw themselves.
        for (const auto& part : Self().sceneParts)
            part->DrawOnXRayPicture(xRay, a, b);
    }
    // The pictures placed around the models come with the same paint steps.
    DrawPlacedPictures(Self(), picturesStudy);
}

void SceneDrawing::OGLRenderScenePictures()
{
    if (!Self().Articulator().articulatorShown && !Self().cephalometryTabVisible)
        return;
    if (Self().parameters.planePoints.size() > 2)
        return;
    const std::vector<Images::InternalImage*> pictures = ScenePictures(Self().owner);
    if (pictures.empty())
        return;
    SceneSubDrawState& s = subDrawState;
    const int32_t xRayIndex = Self().parameters.xRayIndex;
    const int32_t secondIndex = Self().parameters.secondPictureIndex;
    // Loaded when marked changed, and when another picture is chosen than the one loaded.
    const auto load = [&](OpenGL::BigImage& texture, int32_t& loadedIndex, int32_t index, int which) {
        texture.Unload();
        loadedIndex = index;
        std::unique_ptr<QImage> image = AdjustedPicture(PictureAt(pictures, index), Self().parameters);
        if (image && texture.Load(image.get()))
            RecordDraw("ScenePictureLoad", &texture,
                       {double(which), double(image->width()), double(image->height())});
    };
    const bool changed = Self().pictureTexturesDirty[0] != 0;
    if (changed || s.xRayTextureIndex != xRayIndex)
        load(s.xRayTexture, s.xRayTextureIndex, xRayIndex, 0);
    if (changed || s.secondPictureTextureIndex != secondIndex)
        load(s.secondPictureTexture, s.secondPictureTextureIndex, secondIndex, 1);
    Self().pictureTexturesDirty[0] = 0;

    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    StereoColorTable::Get()->SetOpenGLColor(1.0f, 1.0f, 1.0f, 0.9f);
    if (xRayIndex != -1 && s.xRayTexture.GetFirstTexture() >= 0) {
        // The tracing is made on the picture where it lies unmoved.
        const bool tracing = Self().cephalometryTabVisible != 0;
        const float x = tracing ? 0.0f : Self().parameters.frontXRayImagePositionX;
        const float y = tracing ? 0.0f : Self().parameters.frontXRayImagePositionY;
        const float z = tracing ? 0.0f : Self().parameters.frontXRayImagePositionZ;
        RecordDraw("ScenePicture", &s.xRayTexture, {0.0, x, y, z, 0.9});
        // The tracing, its picks and the picture's corners lie in the picture's own plane
        // (x = 0), so the traced picture is drawn there; placed beside the models for the
        // articulator it stands in the frontal plane.
        // A film taken with the nose to the left is turned round so that the profile faces
        // right, as the tracing's signed values read it.
        if (tracing) {
            const Images::InternalImage* xRay = PictureAt(pictures, xRayIndex);
            s.xRayTexture.DrawFlat(0.0f, 0.0f, 0.0f, true, xRay && !xRay->noseDirectionRight);
        }
        else
            s.xRayTexture.Draw(x, y, z, Self().parameters.frontXRayImageRotation, true);
    }
    if (secondIndex != -1 && !Self().cephalometryTabVisible &&
        s.secondPictureTexture.GetFirstTexture() >= 0) {
        const float x = StoredFloat(Self().parameters.pictureValues1[0]);
        const float y = StoredFloat(Self().parameters.pictureValues1[1]);
        const float z = StoredFloat(Self().parameters.pictureValues1[2]) - 50.0f;
        RecordDraw("ScenePicture", &s.secondPictureTexture, {1.0, x, y, z, 0.9});
        s.secondPictureTexture.Draw(x, y, z, 0.0f, true);
    }
    glPopAttrib();
}

void SceneDrawing::OGLRenderSetupPicture()
{
    if (!Self().Panels().contourTabVisible)
        return;
    const std::vector<Images::InternalImage*> pictures = ScenePictures(Self().owner);
    if (pictures.empty())
        return;
    SceneSubDrawState& s = subDrawState;
    const int32_t index = Self().parameters.secondPictureIndex;
    const int32_t alpha = Self().parameters.pictureCount;
    StereoColorTable::Get()->SetOpenGLColor(1.0f, 1.0f, 1.0f, 0.9f);

    Images::InternalImage* picture = PictureAt(pictures, index);
    const uint64_t signature = SetupPictureSignature(Self().parameters, picture);
    if (s.setupPictureChanged || Self().pictureTexturesDirty[1] || signature != s.setupPictureSignature) {
        s.setupPictureTexture.Unload();
        if (std::unique_ptr<QImage> adjusted = AdjustedPicture(picture, Self().parameters)) {
            const int originalWidth = adjusted->width();
            QImage image = adjusted->convertToFormat(QImage::Format_ARGB32);
            const float scale = Self().parameters.pictureScale1;
            if (std::isfinite(scale) && scale > 0.0f && scale != 1.0f)
                image = image.scaled(std::max(1, int(image.width() * scale)),
                                     std::max(1, int(image.height() * scale)), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
            const int opacity = std::max(0, std::min(100, alpha));
            if (!image.isNull() && opacity < 100) {
                QImage faded(image.size(), QImage::Format_ARGB32);
                faded.fill(Qt::transparent);
                QPainter painter(&faded);
                painter.setOpacity(opacity / 100.0);
                painter.drawImage(0, 0, image);
                painter.end();
                image = faded;
            }
            // Inside the outline the set-up shows through: clear in the middle, darkening
            // towards the rim.
            const std::vector<QPointF>& outline = picture->GetPoints();
            if (!image.isNull() && !outline.empty() && originalWidth > 0) {
                const double factor = double(image.width()) / originalWidth;
                QPolygonF polygon;
                for (const QPointF& q : outline)
                    polygon << q * factor;
                const QRectF box = polygon.boundingRect();
                QRadialGradient gradient(box.center(), box.width() / 2.0);
                gradient.setColorAt(0.0, QColor(0, 0, 0, 0));
                gradient.setColorAt(1.0, QColor(0, 0, 0, opacity * 255 / 100));
                QPainter painter(&image);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.setPen(Qt::NoPen);
                painter.setBrush(gradient);
                painter.drawPolygon(polygon);
                painter.end();
            }
            if (!image.isNull() && s.setupPictureTexture.Load(&image))
                RecordDraw("SetupPictureLoad", &s.setupPictureTexture,
                           {double(image.width()), double(image.height()), double(opacity)});
        }
        s.setupPictureSignature = signature;
        s.setupPictureChanged = 0;
        Self().pictureTexturesDirty[1] = 0;
    }
    if (index == -1 || s.setupPictureTexture.GetFirstTexture() < 0)
        return;

    const GLboolean clip0 = glIsEnabled(GL_CLIP_PLANE0);
    const GLboolean clip1 = glIsEnabled(GL_CLIP_PLANE1);
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
    // The transparency is in the picture itself: the colour's alpha is the percentage as a
    // number, which OpenGL clamps to 1 from 1 up.
    const float colourAlpha = static_cast<float>(alpha);
    StereoColorTable::Get()->SetOpenGLColor(1.0f, 1.0f, 1.0f, colourAlpha);
    const float first = StoredFloat(Self().parameters.pictureValues1[0]);
    const float second = StoredFloat(Self().parameters.pictureValues1[1]);
    const float third = StoredFloat(Self().parameters.pictureValues1[2]) + 30.0f;
    const float rotation = StoredFloat(Self().parameters.pictureValues1[3]);
    const float tilt = Self().parameters.tiltFlag ? static_cast<float>(Self().tiltAngle) : 0.0f;
    RecordDraw(
        "SetupPicture", &s.setupPictureTexture,
        {first, second, third, rotation, tilt, colourAlpha, std::max(0.0f, std::min(1.0f, colourAlpha))});
    s.setupPictureTexture.DrawRotated(first, second, third, rotation, tilt, 0.0f, true);
    if (clip0)
        glEnable(GL_CLIP_PLANE0);
    if (clip1)
        glEnable(GL_CLIP_PLANE1);
}

// ------------------------------------------------------------------ manipulator and notes

void SceneDrawing::OGLRenderTransformManipulator(bool a, bool b)
{
    if (Self().ipaTabVisible || Self().archesTabVisible)
        return;
    // The switches that allow dragging by the arrows decide the item's own manipulator; the
    // scene's manipulator is drawn exactly when the hit tests can grab its handles.
    const bool switchesOn = Self().Placement().implantsMoveEnabled || Self().Placement().objectsMoveEnabled ||
                            Self().Placement().setupMoveEnabled;
    // A locked study keeps its objects where they are: no handles to grab.
    if (!Self().IsPickingPlanePoints() || Self().Locks().IsObjectMovementsLockOpen() ||
        !Self().IsSelectionMoveable())
        return;
    GeometryObject* object =
        Self().parameters.selectionIsObject ? Self().GetSelectedGeometryObject() : nullptr;
    GeometryGroup* group = Self().parameters.selectionIsObject ? nullptr : Self().GetSelectedGeometryGroup();
    if (!object && !group)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    const bool ownManipulator =
        switchesOn && Self().transformToolOn && (group || object->IsFreeMovementAllowed());
    if (ownManipulator) {
        // The item's own manipulator where the item is drawn.
        const GeometryObjectIndirectMatrix indirect(&Self(), 255);
        Moveable* item = object ? static_cast<Moveable*>(object) : static_cast<Moveable*>(group);
        const Math::Matrix placement =
            object ? indirect.GetObjectMatrix(object) : indirect.GetBaseMatrix(group);
        const bool attachment = object && object->IsAttachment();
        RecordDraw("Manipulator", item, {0.0, a ? 1.0 : 0.0, b ? 1.0 : 0.0, attachment ? 1.0 : 0.0});
        item->DrawManipulator(placement, Self().GetSceneMatrix(), a, b, false, attachment, true);
    } else if (Moveable* item = Self().GetManipulatorItem()) {
        // The scene's manipulator: exactly the item whose handles the hit tests answer for,
        // where they look for them, through the scene matrix at the item's pivot.
        const bool mirrored = object && object == item && object->IsAttachment();
        RecordDraw("Manipulator", item, {1.0, a ? 1.0 : 0.0, b ? 1.0 : 0.0, mirrored ? 1.0 : 0.0});
        item->DrawManipulator(Math::Matrix(), Self().GetSceneMatrix(), a, false, false, mirrored, true);
    }
    glPopAttrib();
}

} // namespace Geometry
} // namespace Mivo
