/*
 * Draws a study's active scene off screen from one of ten numbered presets and returns it as a
 * QImage. SetView comes first: it picks the rotation and the visible jaws, then FitScene searches
 * for the zoom and shift that make the scene fill the view. ScreenShot then calls Render tile by
 * tile and pastes the results together. ComputeViewMatrix builds with plain matrices the same
 * chain of transforms that Render loads into GL; the fit, the view span and the scale bar all rest
 * on it, so the two must change together.
 */
#include "components/views/glframebufferobject.h"

#include <QImage>
#include <QPainter>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenedrawing.h"
#include "geometry/sceneplacement.h"
#include "math/boundbox.h"
#include "opengl/openglfunctions.h"
#include "opengl/printrenderflags.h"
#include "opengl/scenequeries.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// The depth attachment is needed for Render's depth test, and the alpha channel of RGBA8 is what
// ScreenShot reads back as transparency. No sample count is set, so the buffer can be read
// directly with glReadPixels.
QGLFramebufferObjectFormat BufferFormat()
{
    QGLFramebufferObjectFormat format;
    format.setAttachment(QGLFramebufferObject::Depth);
    format.setTextureTarget(GL_TEXTURE_2D);
    format.setInternalTextureFormat(GL_RGBA8);
    return format;
}

} // namespace

// The preset is only stored here; the rotation, fit and jaw choice come with SetView. The tilt is
// read from the settings once, so a later change of the setting does not reach this object. A
// zoom_ of 0.7 gives a presetZoom of 0.175.
GLFramebufferObject::GLFramebufferObject(int width, int height, int preset_, float zoom_)
    : QGLFramebufferObject(width, height, BufferFormat()), preset(preset_), study(nullptr), zoom(zoom_),
      translation(0.0f, 0.0f, 0.0f), showUpperJaw(true), showLowerJaw(true),
      sideViewTilt(static_cast<float>(
          ApplicationSettings::ApplicationSettings::Instance().initialSagitalViewRotation)),
      presetZoom(static_cast<float>(static_cast<double>(zoom_) * 0.25))
{
}

GLFramebufferObject::~GLFramebufferObject() = default;

// Each output pointer may be null. An unknown preset returns false and leaves the outputs
// untouched, so callers must give them usable values beforehand. Angles are in degrees.
bool GLFramebufferObject::ComputePresetTurns(int preset, float tilt, Math::Matrix* rotation, bool* upper,
                                             bool* lower, float* zoomChange)
{
    Math::Matrix m;
    bool u = true;
    bool l = true;
    float change = 0.0f;
    switch (preset) {
    case 0:
        m.RotateX(-90.0f);
        m.RotateZ(-180.0f);
        change = -0.05f;
        break;
    case 1:
        m.RotateX(-90.0f);
        change = -0.05f;
        break;
    // Presets 2 and 3 are mirror images, and the tilt widens both: with a tilt of 10 they turn by
    // -100 and +100 about Z. Preset 9 is preset 2 without the tilt.
    case 2:
        m.RotateX(-90.0f);
        m.RotateZ(-90.0f);
        m.RotateZ(-tilt);
        change = -0.15f;
        break;
    case 3:
        m.RotateX(-90.0f);
        m.RotateZ(90.0f);
        m.RotateZ(tilt);
        change = -0.15f;
        break;
    // Presets 4 and 5 each hide one jaw: 4 clears the upper flag, 5 the lower.
    case 4:
        m.RotateX(-180.0f);
        m.RotateZ(-180.0f);
        u = false;
        change = -0.05f;
        break;
    case 5:
        m.RotateZ(-180.0f);
        l = false;
        change = -0.05f;
        break;
    case 6:
        m.RotateX(-110.0f);
        m.RotateZ(120.0f);
        break;
    case 7:
        m.RotateX(-90.0f);
        m.RotateZ(135.0f);
        break;
    case 8:
        m.RotateX(-90.0f);
        m.RotateZ(-135.0f);
        break;
    case 9:
        m.RotateX(-90.0f);
        m.RotateZ(-90.0f);
        change = -0.15f;
        break;
    default:
        return false;
    }
    if (rotation)
        *rotation = m;
    if (upper)
        *upper = u;
    if (lower)
        *lower = l;
    if (zoomChange)
        *zoomChange = change;
    return true;
}

// Does nothing while drawing is disabled, so the earlier view stays in force. For an unknown
// preset number the turns stay at identity and the jaw flags keep their previous values.
void GLFramebufferObject::SetView(int presetNumber)
{
    if (!OpenGL::DrawingEnabled())
        return;
    glViewport(0, 0, width(), height());
    Math::Matrix turns;
    float zoomChange = 0.0f;
    ComputePresetTurns(presetNumber, sideViewTilt, &turns, &showUpperJaw, &showLowerJaw, &zoomChange);
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    translation = Math::Point(0.0f, 0.0f, 0.0f);
    if (scene) {
        // The negated reference angles take the scene's own reference orientation out of the view,
        // so a preset is meant relative to that orientation and not to the raw axes.
        const Math::Matrix reference = OpenGL::GetReferenceOrientation(scene);
        Math::Point angles;
        reference.GetRotationAngles(angles);
        turns.RotateX(-angles.x);
        turns.RotateY(-angles.y);
        turns.RotateZ(-angles.z);
        translation = reference.GetTranslation();
    }
    // FitScene works through ComputeViewMatrix, which reads rotation and translation, so both must
    // be set before it runs. presetZoom survives only if FitScene returns early for lack of a
    // usable scene.
    rotation = turns;
    zoom = presetZoom;
    FitScene();
    // Added last because FitScene overwrites zoom. The change is a difference, not a factor: a fit
    // that ends at 1.0 becomes 0.85 for preset 3.
    zoom += zoomChange;
}

// The flags leave out single steps for callers that need the space before the rotation or without
// the shift. The order of the steps matters: translation is applied inside the zoom, so it is
// measured in unzoomed units. While drawing is disabled the result is the identity.
void GLFramebufferObject::ComputeViewMatrix(Math::Matrix* out, bool withRotation, bool withZoom,
                                            bool withTranslation) const
{
    if (!out)
        return;
    if (!OpenGL::DrawingEnabled()) {
        out->SetIdentity();
        return;
    }
    const float aspect = static_cast<float>(width()) / static_cast<float>(std::max(height(), 1));
    Math::Matrix m = GLWidget::ComputeProjection(true, aspect);
    m.Translate(0.0f, 0.0f, GLWidget::EyeDistance);
    m.Scale(GLWidget::BaseScale, GLWidget::BaseScale, GLWidget::BaseScale);
    if (withZoom)
        m.Scale(zoom, zoom, zoom);
    if (withTranslation)
        m.Translate(translation.x, translation.y, translation.z);
    if (withRotation)
        m.Multiply(rotation);
    *out = m;
}

// Tries growing zooms until the scene passes the target size, then centres it. A missing or empty
// scene, or one too thin along any axis, leaves zoom and translation as they were.
void GLFramebufferObject::FitScene()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    const int last = Geometry::GeometryObjectTypes::GetMaxType();
    // The scene's own boxes: each object carried by its full world matrix (placement,
    // scene matrix, own transform), so turned scenes and opened articulators fit too.
    int count = 0;
    const Math::BoundBox box = scene->Placement().GetViewBoundBoxOfTypeRange(0, last, &count, Math::Matrix());
    if (count == 0)
        return;
    if (box.max.x - box.min.x < GLWidget::FitMinimumExtent ||
        box.max.y - box.min.y < GLWidget::FitMinimumExtent ||
        box.max.z - box.min.z < GLWidget::FitMinimumExtent)
        return;
    // Gives the scene's box after the transform m. With a noticeable tilt the exact box is asked
    // for, since the corners of a turned box reach further out than the objects inside and would
    // make the fit too small.
    auto deviceBox = [&](const Math::Matrix& m) {
        if (std::fabs(sideViewTilt) > 0.01f) {
            OpenGL::SceneBox exact;
            const Math::BoundBox b =
                scene->Placement().GetExactViewBoundBoxOfTypeRange(0, last, &exact.count, m);
            exact.min = b.min;
            exact.max = b.max;
            return exact;
        }
        OpenGL::SceneBox out;
        // The three bits of i pick min or max for x, y and z, which visits all eight corners: i =
        // 5 is max x, min y, max z.
        for (int i = 0; i < 8; ++i) {
            const Math::Point c((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                                (i & 4) ? box.max.z : box.min.z);
            const Math::Point p = OpenGL::TransformPoint(m, c);
            if (i == 0) {
                out.min = out.max = p;
                continue;
            }
            out.min =
                Math::Point(std::min(out.min.x, p.x), std::min(out.min.y, p.y), std::min(out.min.z, p.z));
            out.max =
                Math::Point(std::max(out.max.x, p.x), std::max(out.max.y, p.y), std::max(out.max.z, p.z));
        }
        out.count = 1;
        return out;
    };
    // Bounded by the largest zoom so that a scene that never fills the view ends the search.
    zoom = GLWidget::FitStart;
    Math::Matrix full;
    OpenGL::SceneBox device;
    // Width or height alone can end the search, so the larger of the two decides the fit; depth
    // plays no part.
    for (;;) {
        ComputeViewMatrix(&full, true, true, true);
        device = deviceBox(full);
        if (device.max.x - device.min.x > GLWidget::FitTarget ||
            device.max.y - device.min.y > GLWidget::FitTarget)
            break;
        if (zoom >= GLWidget::MaximumZoom)
            break;
        zoom += GLWidget::FitStep;
    }
    // The box centre and the middle of the view are carried back to the space where translation
    // acts, hence the matrix without rotation. Their difference is the shift: a centre at x = 4
    // and a middle at x = 1 move the scene by -3. Both points share the depth z, which keeps the
    // shift parallel to the screen.
    const Math::Point centre = (device.min + device.max) * 0.5f;
    Math::Matrix back;
    ComputeViewMatrix(&back, false, true, true);
    const float z = OpenGL::TransformPoint(full, Math::Point(0.0f, 0.0f, 0.0f)).z;
    if (back.Invert()) {
        const Math::Point a = OpenGL::TransformPoint(back, Math::Point(centre.x, centre.y, z));
        const Math::Point b = OpenGL::TransformPoint(back, Math::Point(0.0f, 0.0f, z));
        translation += b - a;
    }
    // The loop normally stops one step beyond the target, so that step is taken back. The lower
    // bound covers a scene that is already too large at the first try.
    zoom -= GLWidget::FitStep;
    if (zoom < GLWidget::FitStart)
        zoom = GLWidget::FitStart;
}

// Width of the view in model units: the middle and the right edge (device x = 1) are carried back
// through the inverse matrix and their distance is doubled. An edge at x = 60 gives a span of 120.
// Zero means the matrix could not be inverted, and callers test for it.
float GLFramebufferObject::GetViewSpan() const
{
    Math::Matrix m;
    ComputeViewMatrix(&m, false, true, false);
    const Math::Point origin = OpenGL::TransformPoint(m, Math::Point(0.0f, 0.0f, 0.0f));
    if (!m.Invert())
        return 0.0f;
    const Math::Point a = OpenGL::TransformPoint(m, Math::Point(origin.x, origin.y, origin.z));
    const Math::Point b = OpenGL::TransformPoint(m, Math::Point(1.0f, 0.0f, origin.z));
    return 2.0f * std::fabs(b.x - a.x);
}

// h is the length that 1024 pixels would cover, so the choice depends on scale and not on the
// buffer's width. The limits are exclusive: 100 gives a step of 5 in 5 parts, while 120 gives 10
// in 10 parts, with a small tick at every 1 mm.
void GLFramebufferObject::GetScaleBarStep(float h, int* step, int* subdivisions)
{
    int s = 1;
    int d = 10;
    if (h > 1000) {
        s = 100;
        d = 5;
    } else if (h > 500) {
        s = 50;
        d = 5;
    } else if (h > 300) {
        s = 30;
        d = 6;
    } else if (h > 200) {
        s = 20;
        d = 4;
    } else if (h > 100) {
        s = 10;
        d = 10;
    } else if (h > 50) {
        s = 5;
        d = 5;
    } else if (h > 20) {
        s = 2;
        d = 4;
    }
    *step = s;
    *subdivisions = d;
}

// Expects this framebuffer to be bound and the clear colour to be set, as ScreenShot does before
// each call.
void GLFramebufferObject::Render()
{
    const OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions();
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Faces culled as in the views, whose frames end with culling off: prints show what
    // the views show.
    glEnable(GL_CULL_FACE);

    const GLfloat light[4] = {gl->GetStereoRedFactor(), gl->GetStereoGreenFactor(), gl->GetStereoBlueFactor(),
                              1.0f};
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (GLenum l : {GL_LIGHT0, GL_LIGHT1}) {
        glLightfv(l, GL_DIFFUSE, light);
        glLightfv(l, GL_SPECULAR, light);
    }
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glMaterialfv(GL_FRONT, GL_SPECULAR, settings.showShiningModel ? light : none);
    glMaterialfv(GL_FRONT, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, light);
    glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double a = static_cast<double>(width()) / std::max(height(), 1);
    OpenGL::TileOrtho(-a, a, -1.0, 1.0, 1.0, 50.0);
    // Flips the z axis so that positive z points away from the eye, which suits the translation by
    // EyeDistance below.
    glScalef(1.0f, 1.0f, -1.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, GLWidget::EyeDistance);
    glScalef(GLWidget::BaseScale, GLWidget::BaseScale, GLWidget::BaseScale);
    glScalef(zoom, zoom, zoom);
    glTranslatef(translation.x, translation.y, translation.z);
    glMultMatrixd(rotation.Data());

    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr) {
        // The same draw as the views, so that prints show what the views show.
        OpenGL::ApplyJawsToScene(scene, showUpperJaw, showLowerJaw);
        scene->Drawing().OGLRender(0, Geometry::GeometryObjectTypes::GetMaxType());
        scene->Drawing().OGLRenderAnalysis();
    }

    // The second pass works in pixels with the origin at the bottom left. Depth test and lighting
    // are off so that the scene can neither hide nor shade the scale bar, and the shift of 0.375
    // keeps lines at whole coordinates from falling between two pixels.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    OpenGL::TileOrtho(0.0, width(), 0.0, height(), -500.0, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.375f, 0.375f, 0.0f);

    // The bar is drawn in two passes because QPainter changes GL state itself and cannot work
    // between glBegin and glEnd: a null painter draws the lines, a real one the labels. Ending the
    // painter completes the text before the pixels are read.
    if (settings.showRuler) {
        DrawScaleBar(nullptr);
        QPainter painter(this);
        DrawScaleBar(&painter);
        painter.end();
    }
}

void GLFramebufferObject::DrawScaleBar(QPainter* painter)
{
    if (!OpenGL::AreOverlaysDrawn() || !study)
        return;
    const float span = GetViewSpan();
    if (span <= 0.0f)
        return;
    const int w = width();
    const int h = height();
    const float pixelsPerMm = w / span;
    int step = 1;
    int subdivisions = 10;
    // For a buffer 1024 wide with a span of 128, h is 128 and the step 10 in 10 parts. At 8 pixels
    // per mm that puts a long tick every 80 pixels and a short one every 8.
    GetScaleBarStep(1024.0f / w * span, &step, &subdivisions);
    const bool black = OpenGL::IsTileRenderingActive() && OpenGL::GetPrintRenderFlags().whiteBackground;
    const OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions();
    if (painter) {
        painter->setPen(black ? QColor(0, 0, 0, 255) : QColor(204, 204, 204, 255));
    } else {
        if (black)
            gl->SetOpenGLColor(0.0f, 0.0f, 0.0f, 0.8f);
        else
            gl->SetOpenGLColor(0.8f, 0.8f, 0.8f, 0.8f);
        glBegin(GL_LINES);
        glVertex2f(10.0f, h - 10.0f);
        glVertex2f(w - 20.0f, h - 10.0f);
    }
    float x = 0.0f;
    int value = 0;
    bool firstLabel = true;
    // Ticks are drawn at x + 10, so this limit puts the last one no further than w - 20, where the
    // base line ends.
    while (x <= w - 30) {
        if (painter) {
            const QString label =
                firstLabel ? QString::asprintf("%d [mm]", value) : QString::asprintf("%d", value);
            // The painter counts y from the top and GL from the bottom, so 30 here lies just below
            // the long ticks, which end at h - 20.
            painter->drawText(QPointF(x, 30.0), label);
        } else {
            glVertex2f(x + 10.0f, h - 10.0f);
            glVertex2f(x + 10.0f, h - 20.0f);
        }
        firstLabel = false;
        value += step;
        // Computed from the whole value rather than by adding to x, so rounding errors do not
        // build up along the bar.
        const float next = pixelsPerMm * value;
        for (int i = 1; i < subdivisions; ++i) {
            const float xi = x + i * (next - x) / subdivisions;
            if (xi > w - 30)
                break;
            if (!painter) {
                glVertex2f(xi + 10.0f, h - 10.0f);
                glVertex2f(xi + 10.0f, h - 15.0f);
            }
        }
        if (next <= x)
            break; // a zero scale would never advance
        x = next;
    }
    if (!painter)
        glEnd();
}

// The caller owns the returned image. Null is returned for an empty size or when the image or its
// painter cannot be set up; pixelsPerMm is filled in even then, because it is set first.
QImage* GLFramebufferObject::ScreenShot(int w, int h, float* pixelsPerMm)
{
    const float span = GetViewSpan();
    if (pixelsPerMm)
        *pixelsPerMm = span > 0.0f ? width() / span : 0.0f;

    const OpenGL::PrintRenderFlags& flags = OpenGL::GetPrintRenderFlags();
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    const Geometry::ColorRGBA background = settings.GetColor(0);
    if (w <= 0 || h <= 0)
        return nullptr;
    QImage* image = new (std::nothrow) QImage(w, h, QImage::Format_ARGB32);
    if (!image || image->isNull()) {
        delete image;
        return nullptr;
    }
    // The fill has alpha 0 and shows through wherever a tile is transparent or was not drawn.
    if (flags.whiteBackground)
        image->fill(QColor(255, 255, 255, 0));
    else
        image->fill(QColor::fromRgbF(background.red, background.green, background.blue, 0.0));
    QPainter painter;
    if (!painter.begin(image)) {
        delete image;
        return nullptr;
    }

    const int fw = width();
    const int fh = height();
    // Holds one tile and is reused for all of them. RGBA rows are always a multiple of four bytes
    // long, so GL's default row alignment adds no padding.
    std::vector<uchar> pixels(static_cast<size_t>(fw) * fh * 4);
    OpenGL::BeginTileRendering(w, h, fw, fh);
    do {
        if (OpenGL::DrawingEnabled()) {
            glViewport(0, 0, fw, fh);
            bind();
            const bool white = OpenGL::IsTileRenderingActive() && flags.whiteBackground;
            const float alpha = flags.transparentClear ? 0.0f : 1.0f;
            if (white)
                glClearColor(1.0f, 1.0f, 1.0f, alpha);
            else
                glClearColor(background.red, background.green, background.blue, alpha);
            // glClear obeys the colour mask, so a channel masked off earlier would keep old
            // contents from the previous tile.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            Render();
            release();
        } else {
            // Another thread owns the context: no GL call at all, the picture keeps its fill.
            continue;
        }
        // Render's target was released above, and glReadPixels reads whatever framebuffer is
        // bound, so this one is bound again for the read.
        const bool bindHere = !isBound();
        if (bindHere)
            bind();
        glReadPixels(0, 0, fw, fh, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (bindHere)
            release();
        QImage tile(fw, fh, QImage::Format_ARGB32);
        for (int y = 0; y < fh; ++y) {
            // Rows come bottom-up in RGBA bytes; the image wants top-down ARGB words.
            const uchar* src = pixels.data() + static_cast<size_t>(fh - 1 - y) * fw * 4;
            QRgb* dst = reinterpret_cast<QRgb*>(tile.scanLine(y));
            for (int x = 0; x < fw; ++x) {
                const uchar* p = src + x * 4;
                const int alpha = flags.opaqueGrab ? 255 : p[3];
                dst[x] = qRgba(p[0], p[1], p[2], alpha);
            }
        }
        // The tile position must be used before the loop condition runs, because NextTile moves on
        // to the next one.
        painter.drawImage(OpenGL::GetTileX(), OpenGL::GetTileY(), tile);
    } while (OpenGL::NextTile());
    painter.end();
    return image;
}

} // namespace Components
} // namespace Mivo
