// One frame of the GL view: the scene's passes under the view's lights, then the pixel
// overlays and the painter's texts.
#include "components/views/glwidget.h"
#include "components/views/glwidgetbaseorientation.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVector>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "contours/contourscenepart.h"
#include "geometry/crosssectionoutline.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/gridsettings.h"
#include "geometry/moveable.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "implants/implantscenepart.h"
#include "layers/layercontainer.h"
#include "opengl/openglfunctions.h"
#include "opengl/printrenderflags.h"
#include "opengl/scenequeries.h"
#include "opengl/tilerendering.h"
#include "studies/notescene.h"
#include "studies/study.h"
#include "utils/stringconversions.h"

namespace Mivo {
namespace Components {

namespace {

using GLWidgetSceneSettings = ApplicationSettings::ApplicationSettings;

// Overlays that belong to the whole picture are left out of a picture cut into tiles.
bool SingleImage()
{
    // A tile job made of a single tile counts as a whole picture, so the axes and the ruler still
    // appear in it; with two or more tiles each piece would carry its own copy.
    return !OpenGL::IsTileRenderingActive() || OpenGL::GetTileState().totalTiles == 1;
}

// The context has to stay "QLabel", because the prompts handed in are marked with
// QT_TRANSLATE_NOOP under that context. With another one the lookup finds nothing and the English
// source text is shown.
QString GLWidgetSceneTr(const char* text)
{
    return QApplication::translate("QLabel", text);
}

QString GLWidgetSceneNumber(float value)
{
    return QString::fromStdString(Utils::FloatToString(value, 2));
}

// Axis letters and colours of the sagittal (X), axial (Y) and coronal (Z) descriptors.
struct AxisDescriptor
{
    const char* letter;
    float r, g, b;
};
const AxisDescriptor glWidgetSceneSagittalAxis = {"X", 1.0f, 0.0f, 0.0f};
const AxisDescriptor glWidgetSceneAxialAxis = {"Y", 1.0f, 1.0f, 0.0f};
const AxisDescriptor glWidgetSceneCoronalAxis = {"Z", 0.0f, 0.0f, 1.0f};

// Occlusion legend bands: colour and the limits of each band in mm.
struct LegendBand
{
    // Components run from 0 to 255; DrawOcclusionLegend divides them by 255 for OpenGL.
    int r, g, b;
    // For the first and last rows only the lower limit reaches the label, since those two bands
    // are open at one end.
    float low, high;
};
// Row 0 is the lowest band on the screen and row 8 the highest. Both loops of DrawOcclusionLegend
// count to nine and treat rows 0 and 8 specially, so a change in the number of rows has to be made
// there too.
const LegendBand legendBands[9] = {
    {0, 0, 255, 0.0f, 0.0f},    {0, 0, 0, 0.0f, 0.2f},       {223, 0, 25, 0.2f, 0.4f},
    {233, 68, 9, 0.4f, 0.6f},   {247, 163, 0, 0.6f, 0.8f},   {255, 234, 0, 0.8f, 1.0f},
    {255, 255, 73, 1.0f, 1.2f}, {255, 255, 178, 1.2f, 1.4f}, {255, 255, 255, 1.4f, 1.4f},
};

Math::Point GLWidgetSceneTransform(const Math::Matrix& m, const Math::Point& p)
{
    return OpenGL::TransformPoint(m, p);
}

} // namespace

// The toolkit's painter draws with shader programs and generic vertex arrays and leaves
// them in place; the fixed-function drawing of the next frame needs them gone.
void ReleasePainterState()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // Without a current context there is no state to reset and no function table to ask for, so
    // the call does nothing.
    if (!context)
        return;
    QOpenGLFunctions* functions = context->functions();
    // Program 0 gives vertex and fragment work back to the fixed pipeline; with a program still
    // bound, the lights, material and matrices set by DrawScene would not apply on their own.
    functions->glUseProgram(0);
    for (GLuint i = 0; i < 3; ++i)
        functions->glDisableVertexAttribArray(i);
    // While a buffer is bound here, the pointers given to the fixed-function vertex arrays are
    // read as offsets into that buffer instead of as memory addresses.
    functions->glBindBuffer(0x8892, 0); // GL_ARRAY_BUFFER
}

namespace {

} // namespace

// The first row whose limit is strictly exceeded wins, so the rows must stay in descending order.
// With r = 150 the row for 100 gives a step of 10 with 10 parts; r = 100 is not above 100 and
// falls to the row for 50, step 5 with 5 parts. At 20 or less the defaults 1 and 10 remain. Either
// output may be null.
void GLWidget::GetRulerStep(float r, int* step, int* minor)
{
    struct Row
    {
        float above;
        int step;
        // Number of parts a step is cut into: DrawRuler draws minor - 1 short ticks between two
        // long ones.
        int minor;
    };
    static const Row rows[] = {{1000, 100, 5}, {500, 50, 5}, {300, 30, 6}, {200, 20, 4},
                               {100, 10, 10},  {50, 5, 5},   {20, 2, 4}};
    int s = 1;
    int m = 10;
    for (const Row& row : rows) {
        if (r > row.above) {
            s = row.step;
            m = row.minor;
            break;
        }
    }
    if (step)
        *step = s;
    if (minor)
        *minor = m;
}

// Needs the widget's GL context to be current. Without a study the frame still clears the buffers,
// sets the projection and runs the painter, while whatever depends on a scene is skipped.
// Fixed-function drawing has to be finished before the QPainter is opened, so new GL drawing
// belongs above that point.
void GLWidget::DrawScene()
{
    OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions();
    const GLWidgetSceneSettings& settings = GLWidgetSceneSettings::Instance();
    const int w = width();
    const int h = height();

    ReleasePainterState();
    // Cleared at the start because the block that sets these flags is skipped when there is no
    // scene; otherwise the values of an earlier frame would remain.
    manipulatorShown = false;
    manipulatorRingsShown = false;
    // 1. Frame set-up: lights and material coloured with the stereo factors.
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The lights carry the factors as well as the material. A light's term is multiplied by the
    // material's, so a factor of 0 removes that colour channel from the lit diffuse and specular
    // result.
    const GLfloat factors[4] = {gl->GetStereoRedFactor(), gl->GetStereoGreenFactor(),
                                gl->GetStereoBlueFactor(), 1.0f};
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, factors);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, factors);
    glLightfv(GL_LIGHT0, GL_SPECULAR, factors);
    glLightfv(GL_LIGHT1, GL_SPECULAR, factors);
    glEnable(GL_LIGHTING);
    // With the shine switched off the specular colour is black, and the shininess of 100 set below
    // then has no visible effect.
    glMaterialfv(GL_FRONT, GL_SPECULAR, settings.showShiningModel ? factors : none);
    glMaterialfv(GL_FRONT, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, factors);
    glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);
    // The material's diffuse term is set first: colour tracking takes it over from the
    // objects' colours once it is switched on.
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    // glClear obeys the depth mask. Each pass below that switches depth writing off must switch it
    // on again, or the next frame would keep the old depths here.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    SetupProjection();
    // Each call multiplies on the right, so a vertex is rotated first, then moved, then scaled.
    // The translation is therefore in model units before zoom: at zoom 2 a translation of 3 moves
    // the picture by 6.
    glScalef(viewState.zoom, viewState.zoom, viewState.zoom);
    glTranslatef(viewState.translation.x, viewState.translation.y, viewState.translation.z);
    glMultMatrixd(viewState.rotation.Data());

    Geometry::Geometry* scene = study ? study->GetGeometry(geometryIndex) : nullptr;

    // 2. What the layout lets this view show.
    bool objectsShown = true;
    // These defaults hold for a view without an owner: the full range of object types is drawn,
    // but the manipulator stays refused.
    int firstType = 0;
    int lastType = Geometry::GeometryObjectTypes::GetMaxType();
    bool manipulatorAllowed = false;
    Math::Matrix view;
    if (study) {
        if (owner) {
            owner->IsVolumeShown(this);
            objectsShown = owner->AreObjectsShown(this);
            firstType = owner->GetFirstDrawnType(this);
            lastType = owner->GetLastDrawnType(this);
            manipulatorAllowed = owner->CanDragManipulator();
        }
        // Later handed to the articulator and tool point passes. It is filled only with a study,
        // which is enough because there is no scene without one.
        GetViewMatrix(&view, true, true, true);
        if (scene) {
            // The same constant is set in PickGeometryObjectPoint before a pick, so drawing and
            // picking work with the same orientation setting.
            scene->Picking().SetUseBaseOrientation(kUseBaseOrientation);
            scene->SetSuperimpositionApplied(applySuperimposition);
            // Jaw visibility lives on the scene while the wish belongs to the view, and it is not
            // put back after the frame. Each view therefore has to set it before drawing.
            scene->SetUpperLowerVisible(viewState.showUpperJaw, viewState.showLowerJaw);
        }
    }
    // 3. The volume's overlays: the frame planes where the layout shows planes; the section
    //    square (the current slice or the selected implant's section) wherever the view
    //    shows the volume or its planes.
    if (study && owner) {
        const bool planes = owner->ArePlanesShown(this);
        if (planes || owner->IsVolumeShown(this))
            study->OGLRenderVolume(planes, true);
    }

    // Mode 1 sets the first flag of both the cephalometry and the manipulator pass and enables the
    // rings; modes 2 and 3 set the second cephalometry flag; mode 4 sets the second manipulator
    // flag.
    const int objectMode = viewState.objectMouseMode;
    // The scene's calls go on its draw record as well, so that their order can be checked.
    auto mark = [scene](const wchar_t* call) { scene->Drawing().RecordDraw("viewCall", nullptr, {}, call); };
    // The mark helper uses the scene pointer without a test, so it may be called only inside
    // blocks guarded like this one.
    if (scene) {
        // 4. Overlays that must not hide what is drawn after them.
        glDepthMask(GL_FALSE);
        mark(L"OGLRenderMeasurements");
        scene->Drawing().OGLRenderMeasurements();
        if (objectsShown) {
            mark(L"OGLRenderAnalysis");
            scene->Drawing().OGLRenderAnalysis();
            mark(L"OGLRenderPairValueLabels");
            scene->Drawing().OGLRenderPairValueLabels();
            mark(L"OGLRenderScenePictures");
            scene->Drawing().OGLRenderScenePictures();
            mark(L"OGLRenderContourPoints");
            Contours::PartOf(scene).OGLRenderContourPoints();
            mark(L"OGLRenderActiveToothAxis");
            Contours::PartOf(scene).OGLRenderActiveToothAxis();
            mark(L"OGLRenderToothContours");
            Contours::PartOf(scene).OGLRenderToothContours();
        }
        // The opaque implants must write their depths, since the meshes and the hidden-surface
        // pass that follow are tested against them.
        glDepthMask(GL_TRUE);

        // 5. Opaque implants, and the overlays again over them.
        mark(L"OGLRenderImplants");
        Implants::PartOf(scene).OGLRenderImplants(1.0f);
        glDepthMask(GL_FALSE);
        mark(L"OGLRenderMeasurements");
        scene->Drawing().OGLRenderMeasurements();
        mark(L"OGLRenderAnalysis");
        scene->Drawing().OGLRenderAnalysis();
        mark(L"OGLRenderPairValueLabels");
        scene->Drawing().OGLRenderPairValueLabels();
        // The pictures before the tracing: the tracing is drawn over its film, never
        // blended behind it.
        mark(L"OGLRenderScenePictures");
        scene->Drawing().OGLRenderScenePictures();
        mark(L"OGLRenderCephalometry");
        scene->Drawing().OGLRenderCephalometry(study, objectMode == 1, objectMode == 2 || objectMode == 3);
        mark(L"OGLRenderContourPoints");
        Contours::PartOf(scene).OGLRenderContourPoints();
        mark(L"OGLRenderActiveToothAxis");
        Contours::PartOf(scene).OGLRenderActiveToothAxis();
        mark(L"OGLRenderToothContours");
        Contours::PartOf(scene).OGLRenderToothContours();
        glDepthMask(GL_TRUE);
    }

    // 6. The rotation pivot.
    if (pivotShown) {
        GLUquadric* quadric = gluNewQuadric();
        // gluNewQuadric returns null when memory runs out; the frame then goes on without the
        // pivot.
        if (quadric) {
            gluQuadricOrientation(quadric, GLU_INSIDE);
            // The move is undone by the opposite one after the sphere instead of by a matrix push.
            // Leaving between the two would shift the mesh passes that follow.
            glTranslatef(rotationPivot.x, rotationPivot.y, rotationPivot.z);
            glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
            // The view is already scaled by the zoom, so dividing by it keeps the ball the same
            // size on screen: at zoom 4 the radius is 0.05, and 0.05 * 4 is 0.2 again. The zoom
            // must not be zero.
            gluSphere(quadric, 0.2 / viewState.zoom, 16, 16);
            glTranslatef(-rotationPivot.x, -rotationPivot.y, -rotationPivot.z);
            gluDeleteQuadric(quadric);
        }
    }

    // 7. Meshes and tool overlays.
    if (scene) {
        if (objectsShown) {
            mark(L"OGLRender");
            scene->Drawing().OGLRender(firstType, lastType);
        }
        // The hidden-surface pass: curve objects (nerves) and implants faintly where the
        // meshes just drawn hide them. It needs those meshes in the depth buffer, so it
        // comes after them.
        glDepthMask(GL_FALSE);
        // The reversed test passes only fragments farther away than the stored depth, that is, the
        // parts behind something already drawn. Depth writing is off so that these faint parts do
        // not replace the depths of the surfaces in front of them.
        glDepthFunc(GL_GREATER);
        if (objectsShown) {
            mark(L"OGLRenderSeeThroughObjects");
            scene->Drawing().OGLRenderSeeThroughObjects(0.4f);
        }
        mark(L"OGLRenderImplants");
        Implants::PartOf(scene).OGLRenderImplants(0.4f);
        // The normal test has to return before the overlays. It would also spoil the next frame:
        // against the default cleared depth of 1.0 nothing can be greater, so nothing would be
        // drawn.
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        if (objectsShown) {
            mark(L"OGLRenderAnalysis");
            scene->Drawing().OGLRenderAnalysis();
            mark(L"OGLRenderPairValueLabels");
            scene->Drawing().OGLRenderPairValueLabels();
            mark(L"OGLRenderContourPoints");
            Contours::PartOf(scene).OGLRenderContourPoints();
            mark(L"OGLRenderActiveToothAxis");
            Contours::PartOf(scene).OGLRenderActiveToothAxis();
            mark(L"OGLRenderToothContours");
            Contours::PartOf(scene).OGLRenderToothContours();
            if (showOrientationMarks) {
                mark(L"OGLRenderCurve");
                scene->Drawing().OGLRenderCurve();
            }
        }
        mark(L"OGLRenderMeasurements");
        scene->Drawing().OGLRenderMeasurements();
        if (objectsShown && scene->IsGridShown() && scene->Placement().GetGridSettings())
            scene->Placement().GetGridSettings()->Draw();
        manipulatorShown = false;
        manipulatorRingsShown = false;
        // Two conditions meet here: the layout must allow dragging, and either the mouse mode is 1
        // to 4 or the scene's transformation is not enabled. In mode 0 with the transformation
        // enabled nothing is drawn; in mode 0 without it the manipulator is drawn with both flags
        // false.
        if (manipulatorAllowed &&
            ((objectMode >= 1 && objectMode <= 4) || !scene->IsTransformationEnabled())) {
            mark(L"OGLRenderTransformManipulator");
            scene->Drawing().OGLRenderTransformManipulator(objectMode == 1, objectMode == 4);
            // The flag follows the scene's manipulator item, not the draw call, so a call made
            // without an item does not count as shown. Rings need the item and mode 1 together.
            manipulatorShown = scene->GetManipulatorItem() != nullptr;
            manipulatorRingsShown = manipulatorShown && objectMode == 1;
        }
        if (superimposeVolumePicking) {
            mark(L"OGLRenderRegistrationVolumePoints");
            scene->Drawing().OGLRenderRegistrationVolumePoints();
        }
        if (objectsShown && superimposeModelPicking) {
            mark(L"OGLRenderRegistrationModelPoints");
            scene->Drawing().OGLRenderRegistrationModelPoints();
        }
        mark(L"OGLRenderArticulator");
        scene->Drawing().OGLRenderArticulator(view);
        if (showOrientationPoints) {
            mark(L"OGLRenderToolPoints");
            scene->Drawing().OGLRenderToolPoints(view);
        }
        mark(L"OGLRenderCephalometry");
        scene->Drawing().OGLRenderCephalometry(study, objectMode == 1, objectMode == 2 || objectMode == 3);
        // The superimposition flag sits on the study's scene, not on this view, so it is taken
        // back after the last scene pass and does not carry over to other users of the scene.
        scene->SetSuperimpositionApplied(false);
    }

    // The volume after the meshes: its slices blend over them and stay behind where the
    // meshes are nearer.
    if (study && owner && owner->IsVolumeShown(this))
        study->GetLayers().DrawVolume();

    // 8. Pixels: y grows upwards, integer coordinates on pixel centres.
    glDisable(GL_DEPTH_TEST);
    // From here colours appear as they are set, and with the depth test off whatever is drawn
    // later lies on top. Both states stay off until the next frame switches them on again at its
    // start.
    glDisable(GL_LIGHTING);
    // The mid-sagittal outline of the scene, over everything, while the cephalometry panel
    // is open.
    if (study && owner && scene && study->GetActiveGeometry() && owner->IsOutlineShown(this) &&
        study->GetActiveGeometry()->IsCephalometryTabShown()) {
        // This has to come before the projection and modelview are replaced below, while the
        // scene's own matrices are still loaded; afterwards one unit would be one pixel.
        Geometry::CrossSectionOutline outline;
        outline.study = crossSectionOutlineStudy;
        outline.OGLRender();
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    OpenGL::TileOrtho(0.0, w, 0.0, h, -500.0, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The shift keeps integer vertices away from the borders between pixels. Without it a line at
    // y = 0 would lie exactly on the edge of the view, where rounding decides whether it is seen.
    glTranslatef(0.375f, 0.375f, 0.0f);
    DrawPixelOverlays(scene != nullptr);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    // 11. Painter pass. The legend's bands are fixed-function drawing, so they go in
    // before the painter takes the context over.
    const bool legendShown = study && owner && showSceneOverlays && scene && owner->AreObjectsShown(this) &&
                             scene->IsOcclusionShown();
    // The legend is drawn in two calls: a null painter draws the coloured bands, a real one writes
    // the labels over them. Both use the one flag worked out above, so neither half can appear
    // alone.
    if (legendShown)
        DrawOcclusionLegend(nullptr);
    QPainter painter(this);
    painter.setPen(Qt::white);
    // The small size fits the legend's labels, whose rows are only 10 pixels apart.
    QFont font(painter.font().family(), 7, QFont::Normal);
    painter.setFont(font);
    if (legendShown)
        DrawOcclusionLegend(&painter);
    painter.setPen(Qt::white);
    // A font built from the family alone has the default size again, which ends the 7-point size
    // used for the legend.
    painter.setFont(QFont(painter.font().family()));
    // Second half of the axes and the ruler: DrawPixelOverlays has drawn their lines with a null
    // painter, and these calls add the texts. Both places test the same settings.
    if (settings.showCoordinate)
        DrawAxesIndicator(&painter);
    if (settings.showRuler)
        DrawRuler(&painter);

    // Baseline of the first text line at the left. Each helper receives the address of y and adds
    // 14 for every line it writes, so the next block starts below it; 59 is one such line below
    // 45.
    int y = (study && owner && scene) ? 59 : 45;
    painter.setPen(Qt::white);
    DrawTransformationTexts(&painter, &y);
    if (!OpenGL::IsTileRenderingActive() && study && scene)
        DrawPickPrompts(&painter, &y);
    if (study && scene) {
        const int mode = scene->GetToolMode();
        // QT_TRANSLATE_NOOP only marks a text for the translators and leaves it in English; the
        // real lookup happens in GLWidgetSceneTr when the line is drawn.
        const char* prompt = nullptr;
        if (mode == 23 && scene->Picking().IsCurrentModeComplete() == 1)
            prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick contour point");
        else if (mode == 19)
            prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click on contour point to add new point");
        else if (mode == 20)
            prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click on contour point to remove this point");
        if (prompt) {
            painter.drawText(10, y, GLWidgetSceneTr(prompt));
            y += 14;
        }
        DrawManipulatorHint(&painter);
    }
    if (showOrientationLetters)
        DrawOrientationLetters(&painter);
    if (study && showLayoutIcons)
        DrawLayoutIcons(&painter);
    // The painter is ended by hand so that its GL work is finished before its state is released.
    // Left to the destructor, it would end only after the release.
    painter.end();
    ReleasePainterState();
}

// Relies on the caller for the pixel projection and for depth test and lighting being off. The
// axes and ruler calls at its end draw lines only; their texts have to wait for the painter.
void GLWidget::DrawPixelOverlays(bool hasScene)
{
    OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions();
    const GLWidgetSceneSettings& settings = GLWidgetSceneSettings::Instance();
    const int w = width();
    const int h = height();
    const Geometry::ColorRGBA frame = settings.GetColor(27);

    // 8.1 Rotate-zone marks: corner brackets of the central half.
    if (!OpenGL::IsTileRenderingActive() && viewState.mouseMode == 1) {
        glLineWidth(2.0f);
        gl->SetOpenGLColor(frame.red, frame.green, frame.blue, 0.8f);
        // In a view of 800 by 400 the corners lie at x 200 and 600 and at y 100 and 300, with arms
        // 100 pixels wide and 50 high.
        const int x1 = w / 4, x2 = w * 3 / 4, y1 = h / 4, y2 = h * 3 / 4, ax = w / 8, ay = h / 8;
        glBegin(GL_LINES);
        // Each row holds a corner followed by the signs of its two arms. The signs point towards
        // the centre, so the right-hand corners have -1 in x and the upper ones -1 in y.
        const int corners[4][4] = {{x1, y1, 1, 1}, {x1, y2, 1, -1}, {x2, y1, -1, 1}, {x2, y2, -1, -1}};
        for (const auto& c : corners) {
            glVertex2i(c[0], c[1]);
            glVertex2i(c[0] + c[2] * ax, c[1]);
            glVertex2i(c[0], c[1]);
            glVertex2i(c[0], c[1] + c[3] * ay);
        }
        glEnd();
        // Line width is context state and would otherwise thicken later lines, so it goes back to
        // 1 here.
        glLineWidth(1.0f);
    }

    // 8.2 Focus frame on the border pixels.
    if (!OpenGL::IsTileRenderingActive() && gl->IsOpenGLUpdatesEnabled() && owner &&
        owner->GetFocusedGLWidget() == this) {
        glLineWidth(1.0f);
        gl->SetOpenGLColor(frame.red, frame.green, frame.blue, 1.0f);
        glBegin(GL_LINE_LOOP);
        glVertex2i(0, 0);
        // Pixels count from 0, so the last column is w - 1 and the last row h - 1; a side placed
        // at w or h would fall outside the view.
        glVertex2i(w - 1, 0);
        glVertex2i(w - 1, h - 1);
        glVertex2i(0, h - 1);
        glEnd();
    }

    // 8.3 Occlusion histogram and note regions.
    Geometry::Geometry* scene = study ? study->GetGeometry(geometryIndex) : nullptr;
    if (hasScene && scene && owner && showSceneOverlays && owner->AreObjectsShown(this)) {
        // The limit is exclusive: a 400 by 400 view gets no histogram. The drawing starts 250
        // pixels from the right edge, which in the narrowest allowed view is x = 151. The note
        // regions below have no such limit.
        if (scene->IsOcclusionShown() && w > 400 && h > 400) {
            scene->Drawing().RecordDraw("viewCall", nullptr, {double(w - 250), 20.0},
                                        L"OGLRenderOcclusionLegend");
            scene->Drawing().OGLRenderOcclusionLegend(w - 250, 20);
        }
        scene->Drawing().RecordDraw("viewCall", nullptr, {double(w), double(h)}, L"OGLRenderRegionNotes");
        Mivo::Studies::DrawRegionNotes(*scene, w, h);
    }

    // 8.4 Line parts of the axes indicator and the ruler.
    if (settings.showCoordinate)
        DrawAxesIndicator(nullptr);
    if (settings.showRuler)
        DrawRuler(nullptr);
}

// Called twice in a frame: with a null painter it draws the axis lines, with a painter the
// letters. Both calls build the same matrix again, so a change to the placement or rotation
// applies to both.
void GLWidget::DrawAxesIndicator(QPainter* painter)
{
    if (!SingleImage())
        return;
    const int w = width();
    const int h = height();
    glPushMatrix();
    glLoadIdentity();
    // The indicator's origin lies an eighth of the view from the left and bottom edges, for
    // example at (100, 50) in a view of 800 by 400.
    glTranslatef(w * 0.125f, h * 0.125f, 0.0f);
    glMultMatrixd(viewState.rotation.Data());
    Geometry::Geometry* scene = study ? study->GetGeometry(geometryIndex) : nullptr;
    if (scene) {
        Math::Point angles;
        OpenGL::GetReferenceOrientation(scene).GetRotationAngles(angles);
        // Calls made later act on a vertex first, so the reference orientation turns it about x,
        // then y, then z, and the view's rotation comes last. glRotatef takes degrees.
        glRotatef(angles.z, 0.0f, 0.0f, 1.0f);
        glRotatef(angles.y, 0.0f, 1.0f, 0.0f);
        glRotatef(angles.x, 1.0f, 0.0f, 0.0f);
    }
    Math::Matrix p;
    // The matrix is read back so that the letters can be placed on the CPU exactly where the GL
    // lines end. The modelview has to be the current matrix mode here, as DrawScene leaves it.
    glGetDoublev(GL_MODELVIEW_MATRIX, p.Data());
    const float l = float(w + h) / 20.0f;
    glLineWidth(2.0f);
    struct Axis
    {
        const AxisDescriptor* axis;
        Math::Point end;
    };
    if (!painter) {
        OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions();
        // Z is drawn along negative y, X along negative x and Y along positive z. The letter pass
        // below has its own copy of these directions, and the two must agree.
        const Axis axes[3] = {{&glWidgetSceneCoronalAxis, Math::Point(0, -l, 0)},
                              {&glWidgetSceneSagittalAxis, Math::Point(-l, 0, 0)},
                              {&glWidgetSceneAxialAxis, Math::Point(0, 0, l)}};
        glBegin(GL_LINES);
        for (const Axis& a : axes) {
            gl->SetOpenGLColor(a.axis->r, a.axis->g, a.axis->b, 0.8f);
            glVertex3f(0.0f, 0.0f, 0.0f);
            // The line fades from 0.8 opacity at the origin to 0.1 at its tip.
            gl->SetOpenGLColor(a.axis->r, a.axis->g, a.axis->b, 0.1f);
            glVertex3f(a.end.x, a.end.y, a.end.z);
        }
        glEnd();
        glLineWidth(1.0f);
    } else {
        // Dividing by 19 instead of 20 puts the letters just past the line ends: with 800 by 400
        // pixels the lines are 60 long and the letters sit at about 63.
        const float l2 = float(w + h) / 19.0f;
        const Axis axes[3] = {{&glWidgetSceneCoronalAxis, Math::Point(0, -l2, 0)},
                              {&glWidgetSceneSagittalAxis, Math::Point(-l2, 0, 0)},
                              {&glWidgetSceneAxialAxis, Math::Point(0, 0, l2)}};
        for (const Axis& a : axes) {
            const Math::Point q = GLWidgetSceneTransform(p, a.end);
            painter->setPen(QColor::fromRgbF(a.axis->r, a.axis->g, a.axis->b));
            // GL counts y from the bottom and the painter from the top, hence h - q.y.
            painter->drawText(int(q.x), int(h - q.y), QString::fromLatin1(a.axis->letter));
        }
    }
    glPopMatrix();
}

// Like the axes, this runs once for the lines and once for the texts. Both calls compute the scale
// afresh from the view matrix, so labels and ticks match as long as the view does not change
// within the frame.
void GLWidget::DrawRuler(QPainter* painter)
{
    if (!SingleImage() || !study)
        return;
    const int w = width();
    const int h = height();
    // The model width seen across the view at the depth of the origin.
    Math::Matrix q;
    GetViewMatrix(&q, false, true, false);
    const Math::Point origin = GLWidgetSceneTransform(q, Math::Point(0, 0, 0));
    Math::Matrix inverse = q;
    // A singular view matrix gives no width to measure, so the ruler is left out.
    if (!inverse.Invert())
        return;
    // Device x = 1 is the right edge of the view. It is taken back to the model at the depth of
    // the origin, and doubling the distance gives the full width: an edge at 50 means 100 mm
    // across.
    const Math::Point edge = GLWidgetSceneTransform(inverse, Math::Point(1.0f, 0.0f, origin.z));
    const float modelWidth = 2.0f * std::fabs(edge.x);
    // Written as a negated comparison so that a width that is not a number is refused along with
    // zero.
    if (!(modelWidth > 0.0f) || w <= 0)
        return;
    const float perMm = float(w) / modelWidth;
    // Millimetres that 1024 pixels would show, so the step depends on the scale and not on the
    // size of the view. With 100 mm over 800 pixels perMm is 8 and r is 128, which gives a step of
    // 10 with 10 parts.
    const float r = 1024.0f / float(w) * modelWidth;
    int step = 1;
    int minor = 10;
    GetRulerStep(r, &step, &minor);
    const bool black = OpenGL::IsTileRenderingActive() && OpenGL::GetPrintRenderFlags().whiteBackground;
    OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions();

    if (!painter) {
        if (black)
            gl->SetOpenGLColor(0.0f, 0.0f, 0.0f, 0.8f);
        else
            gl->SetOpenGLColor(0.8f, 0.8f, 0.8f, 0.8f);
        // This block stays open until the glEnd after the loop. Nothing but vertex and colour
        // calls may be issued in between, and a return added there would leave it open.
        glBegin(GL_LINES);
        glVertex2i(10, h - 10);
        glVertex2i(w - 20, h - 10);
    } else {
        painter->setPen(black ? QColor(0, 0, 0) : QColor(204, 204, 204));
    }
    if (w >= 30) {
        float x = 0.0f;
        int value = 0;
        bool first = true;
        // The step is at least 1 and perMm is above zero, so x grows with every turn until it
        // passes w - 30. Ticks are shifted by 10, so the last one lies no farther right than w -
        // 20, the end of the base line.
        while (true) {
            if (!painter) {
                glVertex2f(x + 10.0f, float(h - 10));
                glVertex2f(x + 10.0f, float(h - 20));
            } else {
                const QString text =
                    first ? QString::asprintf("%d [mm]", value) : QString::asprintf("%d", value);
                // Text starts 10 pixels left of its tick, with its baseline 10 pixels below the
                // tick's lower end. Only the first label carries the unit.
                painter->drawText(int(x), 30, text);
            }
            first = false;
            value += step;
            const float next = perMm * float(value);
            if (!painter) {
                // The loop starts at 1 because the long tick already stands at 0: 10 parts give
                // nine short ticks. At 8 pixels per mm and a step of 10 they are 8 pixels apart.
                // The limit is tested for each one, since the next long tick may lie beyond the
                // line.
                for (int i = 1; i < minor; ++i) {
                    const float xi = x + float(i) * (next - x) / float(minor);
                    if (xi > float(w - 30))
                        break;
                    glVertex2f(xi + 10.0f, float(h - 10));
                    glVertex2f(xi + 10.0f, float(h - 15));
                }
            }
            x = next;
            if (x > float(w - 30))
                break;
        }
    }
    if (!painter) {
        glEnd();
    } else {
        // The scene's name shares the early returns above, so it disappears together with the
        // ruler.
        Geometry::Geometry* scene = study->GetGeometry(geometryIndex);
        if (scene) {
            painter->setPen(Qt::red);
            painter->drawText(20, h - 20, QString::fromStdWString(scene->GetName()));
        }
    }
}

void GLWidget::DrawOcclusionLegend(QPainter* painter)
{
    OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions();
    if (!gl->IsOpenGLUpdatesEnabled())
        return;
    const int w = width();
    const int h = height();
    if (painter) {
        for (int i = 0; i < 9; ++i) {
            const LegendBand& band = legendBands[i];
            const QString low = QString::fromStdString(Utils::FloatToString(band.low, 1));
            const QString high = QString::fromStdString(Utils::FloatToString(band.high, 1));
            QString text;
            // The two outer bands have one limit only: the first stands for everything below its
            // lower value, the last for everything above it.
            if (i == 0)
                text = QString("      < %1").arg(low);
            else if (i == 8)
                text = QString("%1 <").arg(low);
            else
                text = QString("%1 - %2").arg(low, high);
            // Blue and black, the two lowest bands, are too dark for black text.
            painter->setPen(i <= 1 ? Qt::white : Qt::black);
            // The baseline counts from the top and the bands from the bottom. Band 0 covers 120 to
            // 130 pixels below the top edge, so its text sits at 129, and each further band lies
            // 10 higher.
            painter->drawText(w - 58, 129 - 10 * i, text);
        }
        return;
    }
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 9; ++i) {
        const LegendBand& band = legendBands[i];
        gl->SetOpenGLColor(band.r / 255.0f, band.g / 255.0f, band.b / 255.0f, 1.0f);
        const float x0 = float(w - 60), x1 = float(w - 10);
        const float y0 = float(h - 130 + 10 * i), y1 = float(h - 120 + 10 * i);
        glVertex2f(x0, y0);
        glVertex2f(x1, y0);
        glVertex2f(x1, y1);
        glVertex2f(x0, y0);
        glVertex2f(x1, y1);
        glVertex2f(x0, y1);
    }
    glEnd();
    // These states are set on the way out, not restored: blending is on afterwards even though
    // DrawScene had switched it off before the call.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
}

void GLWidget::DrawTransformationTexts(QPainter* painter, int* y)
{
    for (const QString& text : GetTransformationTexts()) {
        painter->drawText(10, *y, text);
        *y += 14;
    }
}

QStringList GLWidget::GetTransformationTexts()
{
    QStringList lines;
    Geometry::Geometry* scene = study ? study->GetGeometry(geometryIndex) : nullptr;
    if (!study || !owner || !showTransformText || !scene || !owner->AreObjectsShown(this) ||
        !scene->IsPickingPlanePoints())
        return lines;
    const QString x = QString::fromLatin1(glWidgetSceneSagittalAxis.letter);
    const QString yl = QString::fromLatin1(glWidgetSceneAxialAxis.letter);
    const QString z = QString::fromLatin1(glWidgetSceneCoronalAxis.letter);
    auto line = [&](const QString& text) { lines << text; };
    // Values within 0.001 of zero are left out, so a resting articulator adds no lines. Protrusion
    // and the rotation around both condyles ignore the mode; the right condyle appears only in
    // mode 2 and the left one only in mode 1.
    auto articulatorLines = [&]() {
        const float protrusion = scene->Articulator().GetProtrusion();
        if (std::fabs(protrusion) > 0.001f)
            line(QCoreApplication::translate("QLabel", "Virtual articulator protrusion: %1")
                     .arg(GLWidgetSceneNumber(protrusion)));
        const float both = scene->Articulator().GetRotationAroundCondyles();
        if (std::fabs(both) > 0.001f)
            line(QCoreApplication::translate("QLabel", "Virtual articulator rotation around condyles: %1")
                     .arg(GLWidgetSceneNumber(both)));
        const int side = scene->GetParameters().virtualArticulatorMode;
        const float right = scene->Articulator().GetRotationAroundRightCondyle();
        if (side == 2 && std::fabs(right) > 0.001f)
            line(
                QCoreApplication::translate("QLabel", "Virtual articulator rotation around right condyle: %1")
                    .arg(GLWidgetSceneNumber(right)));
        const float left = scene->Articulator().GetRotationAroundLeftCondyle();
        if (side == 1 && std::fabs(left) > 0.001f)
            line(QCoreApplication::translate("QLabel", "Virtual articulator rotation around left condyle: %1")
                     .arg(GLWidgetSceneNumber(left)));
    };

    Geometry::GeometryObject* object = scene->GetSelectedGeometryObject();
    Geometry::GeometryGroup* group = scene->GetSelectedGeometryGroup();
    // A visible selected object takes precedence over the group. If the object is hidden, the
    // selected group is described instead, provided it is visible.
    if (object && object->IsVisible()) {
        // The matrix is copied before the reference orientation is multiplied in, so the object
        // itself is not turned.
        Math::Matrix r = object->GetMatrix();
        r.Multiply(OpenGL::GetReferenceOrientation(scene));
        Math::Point a;
        r.GetRotationAngles(a);
        // The move reads as the 3D objects panel gives it: in the scene's orientation, with
        // the panel's signs, which follow the patient's sides.
        float angles[3] = {0.0f, 0.0f, 0.0f};
        float shift[3] = {0.0f, 0.0f, 0.0f};
        scene->Placement().GetItemRotationAndTranslation(object, angles, shift);
        const Math::Point t(shift[0], shift[1], shift[2]);
        if (scene->IsSelectionMoveable()) {
            // The letters follow the axes indicator, so y and z trade places: angles (10, 20, 30)
            // read X 10, Y -30, Z 20, and a shift of (1, 2, 3) reads X -1, Y 3, Z -2. The
            // arguments are filled in one call, numbers first and letters as %4 to %6.
            line(QCoreApplication::translate("QLabel", "Rotation %4: %1, %5: %2, %6: %3")
                     .arg(GLWidgetSceneNumber(a.x), GLWidgetSceneNumber(-a.z), GLWidgetSceneNumber(a.y), x, yl, z));
            line(QCoreApplication::translate("QLabel", "Panning %4: %1, %5: %2, %6: %3")
                     .arg(GLWidgetSceneNumber(-t.x), GLWidgetSceneNumber(t.z), GLWidgetSceneNumber(-t.y), x, yl, z));
        }
        if (object->GetParameters().followsBaseMatrix)
            articulatorLines();
    } else if (group && group->IsVisible()) {
        // Left without initial values: they may be read only when GetGeometryGroupTransform
        // returns true.
        float angles[3];
        float shift[3];
        if (scene->Placement().GetGeometryGroupTransform(group, angles, shift)) {
            const Math::Point a(angles[0], angles[1], angles[2]);
            const Math::Point t(shift[0], shift[1], shift[2]);
            line(QCoreApplication::translate("QLabel", "Rotation %4: %1, %5: %2, %6: %3")
                     .arg(GLWidgetSceneNumber(a.x), GLWidgetSceneNumber(-a.z), GLWidgetSceneNumber(a.y), x, yl, z));
            line(QCoreApplication::translate("QLabel", "Panning %4: %1, %5: %2, %6: %3")
                     .arg(GLWidgetSceneNumber(-t.x), GLWidgetSceneNumber(t.z), GLWidgetSceneNumber(-t.y), x, yl, z));
        }
        if (group->GetParameters().followsBaseMatrix)
            articulatorLines();
    }
    return lines;
}

void GLWidget::DrawPickPrompts(QPainter* painter, int* y)
{
    Geometry::Geometry* scene = study ? study->GetGeometry(geometryIndex) : nullptr;
    if (!scene)
        return;
    auto line = [&](const QString& text) {
        painter->drawText(10, *y, text);
        *y += 14;
    };
    // With no point yet the line tells the user what to do; after that it shows the count. The %n
    // form lets a translation choose the right plural from the number.
    auto counter = [&](std::size_t n) {
        if (n == 0)
            line(QCoreApplication::translate(
                "QLabel", "Right mouse click on the model to pick point for superimposition"));
        else
            line(QCoreApplication::translate("QLabel", "You have picked %n point(s)", nullptr, int(n)));
    };
    if (superimposeModelPicking)
        counter(scene->GetSuperimpositionModelPointCount());
    if (superimposeVolumePicking)
        counter(scene->GetSuperimpositionVolumePointCount());
    // Picking for the superimposition takes the place of the tool prompts, and this return also
    // leaves out the collision line at the end.
    if (superimposeModelPicking || superimposeVolumePicking)
        return;
    if (owner) {
        const char* prompt = nullptr;
        const char* second = nullptr;
        // Most modes show their prompt only while a matching flag is set, so the tool mode alone
        // does not promise that a text appears. An unlisted mode writes nothing.
        switch (scene->GetToolMode()) {
        case 1:
            if (owner->CanPickViewLine(this) && scene->Picking().IsToolMode1() &&
                owner->AreObjectsShown(this))
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick point for surgery");
            break;
        case 4:
            if (showCondylePrompts)
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick left condyle point");
            break;
        case 21:
            if (scene->noteRegionPicking)
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to add note region");
            break;
        case 3:
            if (showCondylePrompts)
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick right condyle point");
            break;
        case 2:
            prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick global coordinate system point");
            break;
        case 6:
            prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick object to split");
            break;
        case 7:
        case 8:
        case 10:
        case 11:
        case 17:
        case 18:
        case 25:
            if (scene->measurementPicking)
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick measurement point");
            break;
        case 24:
            if (scene->macroMeasurementPicking)
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick macro measurement point");
            break;
        case 22:
            if (scene->measurementPicking || scene->macroMeasurementPicking)
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick guide point");
            break;
        case 12:
        case 13:
        case 14:
            if (scene->measurementPicking)
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick plane point");
            break;
        case 15:
            if (scene->analysisPicking)
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick measurement point");
            break;
        case 16:
            if (scene->analysisPicking) {
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick symetry point");
                second = QT_TRANSLATE_NOOP(
                    "QLabel",
                    "You can't pick more than one point on the same side of the 'y' axis at the same time");
            }
            break;
        case 26:
            if (showCondylePrompts)
                prompt = QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick drill guide points");
            break;
        default:
            break;
        }
        if (prompt)
            line(GLWidgetSceneTr(prompt));
        if (second)
            line(GLWidgetSceneTr(second));
    }
    if (scene->IsCollisionShown() && scene->GetCollisionCount() != 0)
        line(QCoreApplication::translate("QLabel", "Collision detected"));
}

namespace {

// The modifier keys the manipulator hint follows. A release of Control or Shift can reach
// another widget than the view (after the undo shortcut the focus may sit elsewhere), and
// the application's record of the modifiers keeps a released key until the next input
// event. So the keys are followed application-wide from the input events themselves, and
// each view that shows the hint is redrawn as soon as they change.
class ManipulatorHintKeys : public QObject
{
public:
    static ManipulatorHintKeys& Instance()
    {
        // The application object owns the instance and deletes it with its other children. The
        // QPointer then turns null, so a later call creates a new one instead of using a dead
        // pointer.
        static QPointer<ManipulatorHintKeys> keys;
        if (!keys)
            keys = new ManipulatorHintKeys(QCoreApplication::instance());
        return *keys;
    }
    // Until the first input event has been recorded, the application's own record is the only
    // source.
    Qt::KeyboardModifiers Held() const { return known ? held : QApplication::keyboardModifiers(); }
    // Called on every redraw that shows the hint, so a view already listed is not added again.
    void Shown(GLWidget* view)
    {
        if (!views.contains(view))
            views.append(view);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // The window system reports a modifier key's own press or release with the state
            // before it on some platforms and after it on others: the key itself decides.
            const auto* key = static_cast<QKeyEvent*>(e);
            // The cast picks the modifiers as the event stores them. QKeyEvent's own version flips
            // the bit of a modifier key's own event, which would mix with the correction made
            // below.
            Qt::KeyboardModifiers now = static_cast<const QInputEvent*>(key)->modifiers();
            Qt::KeyboardModifier own = Qt::NoModifier;
            switch (key->key()) {
            case Qt::Key_Shift:
                own = Qt::ShiftModifier;
                break;
            case Qt::Key_Control:
                own = Qt::ControlModifier;
                break;
            case Qt::Key_Alt:
                own = Qt::AltModifier;
                break;
            case Qt::Key_Meta:
                own = Qt::MetaModifier;
                break;
            default:
                break;
            }
            // Setting or clearing the bit gives the same result whichever state was reported: a
            // press of Control arriving with no modifiers or with Control already set both end as
            // Control held, and its release always ends without it.
            if (own != Qt::NoModifier) {
                if (e->type() == QEvent::KeyPress)
                    now |= own;
                else
                    now &= ~Qt::KeyboardModifiers(own);
            }
            Record(now);
            break;
        }
        // Mouse events carry the modifiers too, which corrects the record when a key event never
        // reached the application.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            Record(static_cast<QMouseEvent*>(e)->modifiers());
            break;
        default:
            break;
        }
        // Returning false lets each event go on to its receiver; this filter only listens.
        return false;
    }

private:
    explicit ManipulatorHintKeys(QObject* parent) : QObject(parent)
    {
        // A filter on the application object sees the events of its widgets before they do.
        // Without an application none is installed, and Held keeps using the fallback.
        if (parent)
            parent->installEventFilter(this);
    }
    void Record(Qt::KeyboardModifiers now)
    {
        // Other bits, such as the keypad's, are dropped, because DrawManipulatorHint compares the
        // result for equality with a single modifier.
        now &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        // The first event counts as a change even if no key is held, since nothing was known
        // before it.
        const bool changed = !known || now != held;
        known = true;
        held = now;
        if (!changed)
            return;
        // The list is copied and emptied before the redraws are requested. A view that still shows
        // the hint enters itself again while painting, and one that no longer does drops out. A
        // view deleted meanwhile has become null and is skipped.
        const QVector<QPointer<GLWidget>> shown = views;
        views.clear();
        for (const QPointer<GLWidget>& view : shown)
            if (view)
                view->update();
    }
    Qt::KeyboardModifiers held = Qt::NoModifier;
    bool known = false;
    QVector<QPointer<GLWidget>> views;
};

} // namespace

void GLWidget::DrawManipulatorHint(QPainter* painter)
{
    Geometry::Geometry* scene = study ? study->GetGeometry(geometryIndex) : nullptr;
    if (!scene)
        return;
    ManipulatorHintKeys& keys = ManipulatorHintKeys::Instance();
    const Qt::KeyboardModifiers held = keys.Held();
    // Equality, not a bit test: the hint needs exactly one of the two keys, so Control and Shift
    // together show nothing.
    const bool ctrl = held == Qt::ControlModifier;
    const bool shift = held == Qt::ShiftModifier;
    if (!ctrl && !shift)
        return;
    Geometry::Moveable* item = scene->GetSelectedItem();
    if (!item)
        return;
    // Registered only after the checks above have passed, so the key record redraws just the views
    // that really drew a hint.
    keys.Shown(this);
    Math::Matrix m;
    GetViewMatrix(&m, true, true, true);
    m.Multiply(OpenGL::GetReferenceOrientation(scene));
    // Only the translation of the item's matrix is used: it is carried through the reference
    // orientation and the view into device coordinates, where the view spans -1 to 1.
    const Math::Point p = GLWidgetSceneTransform(m, item->GetCurrentMatrix().GetTranslation());
    const int w = width();
    const int h = height();
    // Device coordinates become painter pixels, with y turned over: in a view of 800 by 400 the
    // point (0.5, 0.5) lands at (600, 100).
    const int px = int(w / 2 + w * p.x * 0.5f);
    const int py = int(h / 2 - h * p.y * 0.5f);
    const QPen savedPen = painter->pen();
    const QBrush savedBrush = painter->brush();
    painter->setPen(QPen(QColor(0, 255, 0, 255)));
    painter->setBrush(QBrush(QColor(0, 255, 0, 255), Qt::SolidPattern));
    painter->drawRect(px - 2, py - 2, 5, 5);
    if (ctrl) {
        painter->drawLine(px - 20, py, px + 20, py);
        painter->drawLine(px, py - 20, px, py + 20);
    } else {
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(px - 90, py - 90, 180, 180);
    }
    // The caller goes on drawing with the same painter, so its pen and brush are put back.
    painter->setPen(savedPen);
    painter->setBrush(savedBrush);
}

void GLWidget::DrawOrientationLetters(QPainter* painter)
{
    const int w = width();
    const int h = height();
    static const char* const letters[6] = {
        QT_TRANSLATE_NOOP("QLabel", "F"), QT_TRANSLATE_NOOP("QLabel", "H"), QT_TRANSLATE_NOOP("QLabel", "R"),
        QT_TRANSLATE_NOOP("QLabel", "L"), QT_TRANSLATE_NOOP("QLabel", "P"), QT_TRANSLATE_NOOP("QLabel", "A")};
    // Runs parallel to the letters, and the icon pictures and spots below keep the same order; a
    // change in one list has to be made in the others.
    static const HotSpot letterSpots[6] = {LetterF, LetterH, LetterR, LetterL, LetterP, LetterA};
    const QFontMetrics metrics(painter->font());
    int offset = 0;
    for (int i = 0; i < 6; ++i) {
        const QString letter = GLWidgetSceneTr(letters[i]);
        const int letterWidth = metrics.horizontalAdvance(letter);
        const int letterHeight = metrics.height();
        // The offset is the distance from the right edge, so F stands rightmost. With icons the
        // letters keep the 20-pixel spacing of the boxes: a width of 8 gives 24, then 44. Without
        // icons they are packed by their widths: 18, then 31 for letters of 8.
        if (showViewIcons)
            offset = i == 0 ? 32 - letterWidth : offset + 20;
        else
            offset = i == 0 ? letterWidth + 10 : offset + letterWidth + 5;
        painter->drawText(w - offset, h - 10, letter);
        // drawText takes the baseline, while the rectangle needs its top, hence one letter height
        // less. The spots are written again at each drawing and so follow a resized view.
        hotSpots[letterSpots[i]] = QRect(w - offset, h - 10 - letterHeight, letterWidth, letterHeight);
    }
    if (!showViewIcons)
        return;
    static const char* const pictures[6] = {"toolbar/bottomview.png", "toolbar/topview.png",
                                            "toolbar/rightview.png",  "toolbar/leftview.png",
                                            "toolbar/backview.png",   "toolbar/frontview.png"};
    static const HotSpot iconSpots[6] = {IconBottom, IconTop, IconRight, IconLeft, IconBack, IconFront};
    const GLWidgetSceneSettings& settings = GLWidgetSceneSettings::Instance();
    for (int i = 0; i < 6; ++i) {
        const QRect box(w - 32 - 20 * i, h - 42, 16, 16);
        const QImage picture(QString::fromStdWString(settings.GetLayoutPath(
            std::wstring(pictures[i], pictures[i] + std::char_traits<char>::length(pictures[i])))));
        if (!picture.isNull())
            painter->drawImage(box.topLeft(),
                               picture.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        // Recorded even if the picture could not be loaded, so the spot exists without an image.
        hotSpots[iconSpots[i]] = box;
    }
}

void GLWidget::DrawLayoutIcons(QPainter* painter)
{
    const int w = width();
    painter->setPen(Qt::white);
    painter->setBrush(Qt::NoBrush);
    auto square = [&](int left, HotSpot spot) {
        const QRect box(left, 4, 10, 10);
        // An outline with a one-pixel pen covers one pixel more than the given size, so 9 fills
        // the 10-pixel box that is stored as the hot spot.
        painter->drawRect(box.left(), box.top(), 9, 9);
        hotSpots[spot] = box;
        return box;
    };
    square(w - 14, LayoutFullView);

    const QRect one = square(w - 28, Layout1x3);
    const int left = one.left(), right = one.left() + 9, top = one.top(), bottom = one.top() + 9;
    // With a side of 9 the upright line falls 6 pixels in, and the two short lines to its right
    // lie 3 and 6 pixels down: one large field beside three small ones.
    const int split = left + 2 * (right - left) / 3;
    painter->drawLine(split, top, split, bottom);
    painter->drawLine(split, top + (bottom - top) / 3, right, top + (bottom - top) / 3);
    painter->drawLine(split, top + 2 * (bottom - top) / 3, right, top + 2 * (bottom - top) / 3);

    const QRect two = square(w - 42, Layout2x2);
    const int l2 = two.left(), r2 = two.left() + 9, t2 = two.top(), b2 = two.top() + 9;
    // The added 1 makes up for the integer halving: from 100 to 109 the half is 104, and the line
    // goes to 105.
    painter->drawLine((l2 + r2) / 2 + 1, t2, (l2 + r2) / 2 + 1, b2);
    painter->drawLine(l2, (t2 + b2) / 2 + 1, r2, (t2 + b2) / 2 + 1);
}

} // namespace Components
} // namespace Mivo
