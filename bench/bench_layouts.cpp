// Frame time of the six-view layout showing two jaws of about 300,000 triangles each,
// against six frames of the one-view layout at the same view size; and a 4000 x 3000
// composed screenshot of the four-view layout against one direct off-screen render of that
// size. Run under an X display:
//   xvfb-run -a -s "-screen 0 1600x1200x24" bench_layouts [frames]
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "components/views/fourviewwidget.h"
#include "components/views/glframebufferobject.h"
#include "components/views/glwidget.h"
#include "components/views/oneviewwidget.h"
#include "components/views/sixviewwidget.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "opengl/openglvertexbufferfunctions.h"
#include "studies/study.h"

using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// An arch-shaped wavy band of n x m quads (2nm triangles), the lower jaw mirrored below.
GeometryObject* MakeJaw(Mivo::Geometry::Geometry* scene, int typeCode, float side)
{
    // 775 x 194 quads give 300,700 triangles on 776 x 195 = 151,320 vertices; the grid has one
    // more vertex than quads in each direction.
    const int n = 775;
    const int m = 194;
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(typeCode);
    object->CreateVertices(uint32_t((n + 1) * (m + 1)));
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i <= n; ++i) {
            // i runs along the arch through half a circle, j across the band from radius 20 to 30.
            const float a = 3.14159f * float(i) / float(n);
            const float r = 20.0f + 10.0f * float(j) / float(m);
            Mivo::Geometry::Vertex& v = object->GetVertices()[j * (n + 1) + i];
            // The wave stays within 2 of height 3, so z lies between 1 and 5 for side 1 and
            // between -5 and -1 for side -1. The two jaws therefore never cross.
            v.position = Point(r * std::cos(a), r * std::sin(a) - 10.0f,
                               side * (3.0f + 2.0f * std::sin(float(i) * 0.3f) * std::cos(float(j) * 0.2f)));
            v.color = Mivo::Geometry::ColorRGBA(0.9f, 0.85f, 0.8f, 1.0f);
        }
    object->CreateFaces(uint32_t(2 * n * m));
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < n; ++i) {
            // a and b are neighbours along the arch, c and d the same two in the next row. The
            // first quad has corners 0, 1, 776 and 777 and is split along a-d into the triangles
            // 0, 1, 777 and 0, 777, 776.
            const uint32_t a = uint32_t(j * (n + 1) + i), b = a + 1, c = a + uint32_t(n + 1), d = c + 1;
            Mivo::Geometry::Face* f = &object->GetFaces()[2 * (j * n + i)];
            f[0].a = a;
            f[0].b = b;
            f[0].c = d;
            f[1].a = a;
            f[1].b = d;
            f[1].c = c;
        }
    // Normals depend on both the positions and the faces, so this comes after both loops.
    object->CalculateNormals();
    object->UpdateBoundBox();
    scene->AppendGeometryObject(object);
    return object;
}

// Shows the layout and runs the event loop until the given view has a valid GL context and is
// mapped. There is no time limit, so without a usable display it does not return.
template <typename Layout> void ShowAndWait(QApplication& app, Layout& layout, GLWidget* view)
{
    layout.show();
    while (!view->isValid() || !view->testAttribute(Qt::WA_Mapped))
        app.processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    Mivo::Studies::Study study(false);
    study.CreateGeometry();
    study.activeGeometryIndex = 0;
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    GeometryObject* upper = MakeJaw(scene, 0, 1.0f);
    GeometryObject* lower = MakeJaw(scene, 0x10000, -1.0f);
    scene->UpdateVertexBuffers(1);
    std::printf("triangles: %u + %u\n", upper->GetFaceCount(), lower->GetFaceCount());

    // Six views of a 1200 x 800 layout.
    Mivo::Components::SixViewWidget six;
    six.resize(1200, 800);
    ShowAndWait(app, six, six.GetFrontView());
    six.SetStudy(&study);
    six.SetActive(true);
    app.processEvents();
    // The direct GL calls below, glFinish among them, act on the current context, so one of the
    // views has to be made current first.
    six.GetFrontView()->makeCurrent();
    Mivo::OpenGL::OpenGLVertexBufferFunctions::Install();
    const QSize cell = six.GetFrontView()->size();
    std::printf("six-view cell: %d x %d\n", cell.width(), cell.height());
    // One frame is drawn and finished before the timer starts, so that first-use costs stay out of
    // the average.
    six.RepaintViews();
    glFinish();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < frames; ++i) {
        six.RepaintViews();
        // Drawing calls may return before the GPU is done. Waiting here makes the timer cover the
        // rendering and not just the queueing of commands.
        glFinish();
    }
    const double sixMs = double(timer.nsecsElapsed()) / 1e6 / frames;

    // The baseline: the one-view layout at the size of one cell, six frames.
    Mivo::Components::OneViewWidget one;
    one.resize(cell);
    ShowAndWait(app, one, one.GetView());
    one.SetStudy(&study);
    one.SetActive(true);
    // The view itself is fixed to the cell size, so both sides of the comparison draw the same
    // number of pixels per view.
    one.GetView()->setFixedSize(cell);
    app.processEvents();
    one.GetView()->updateGL();
    glFinish();
    timer.restart();
    for (int i = 0; i < frames; ++i) {
        // Six updates and a single glFinish make up one baseline frame, matching one RepaintViews
        // of the six-view layout.
        for (int k = 0; k < 6; ++k)
            one.GetView()->updateGL();
        glFinish();
    }
    const double oneMs = double(timer.nsecsElapsed()) / 1e6 / frames;
    six.hide();
    one.hide();

    // A 4000 x 3000 composed screenshot of the four views.
    Mivo::Components::FourViewWidget four;
    four.resize(1200, 900);
    ShowAndWait(app, four, four.GetBottomRightView());
    four.SetStudy(&study);
    four.SetActive(true);
    app.processEvents();
    // Draws the views once before timing, as was done for the other two layouts.
    four.RepaintViews();
    timer.restart();
    // The returned image is owned here; a null result is reported as "failed" in the output below.
    std::unique_ptr<QImage> shot(four.ScreenShot(4000, 3000));
    glFinish();
    const double shotMs = double(timer.nsecsElapsed()) / 1e6;

    // The framebuffer object is created in whichever context is current, so the view's context is
    // selected before its construction.
    four.GetBottomRightView()->makeCurrent();
    timer.restart();
    // Creating the framebuffer falls inside the timed span, so the direct figure covers set-up as
    // well as rendering.
    std::unique_ptr<Mivo::Components::GLFramebufferObject> fbo(
        new Mivo::Components::GLFramebufferObject(4000, 3000, 0, 1.0f));
    fbo->SetStudy(&study);
    float pixelsPerMm = 0.0f;
    std::unique_ptr<QImage> direct(fbo->ScreenShot(4000, 3000, &pixelsPerMm));
    glFinish();
    const double fboMs = double(timer.nsecsElapsed()) / 1e6;

    std::printf("six-view frame:          %9.2f ms\n", sixMs);
    std::printf("six one-view frames:     %9.2f ms\n", oneMs);
    // Above 1, the six-view layout costs more than its six views drawn one by one; 30 ms against
    // 20 ms prints 1.50.
    std::printf("ratio:                   %9.2f\n", oneMs > 0.0 ? sixMs / oneMs : 0.0);
    std::printf("four-view 4000x3000 shot: %8.2f ms (%s)\n", shotMs, shot ? "ok" : "failed");
    std::printf("direct FBO 4000x3000:    %9.2f ms (%s)\n", fboMs, direct ? "ok" : "failed");
    std::printf("ratio:                   %9.2f\n", fboMs > 0.0 ? shotMs / fboMs : 0.0);
    return 0;
}
