// Frame time of a GL view showing two jaws of about 300,000 triangles each (the whole
// paint cycle: lights, passes, overlays, painter texts) with the view fitted to them,
// against a bare indexed buffer-object draw of the same meshes (one glDrawElements of the
// vertex arrays and the faces' corners) in the same context under the same matrices. Both frames are read back: they must cover the same pixels, or the
// two timings measure different work. Then the scene's main draw alone (opaque pass, two
// translucent passes, sub-draws) with 28 translucent teeth added, against the bare indexed
// draw of the same meshes, each drawn once. Medians of the frames. Run under an X display:
//   xvfb-run -a -s "-screen 0 1600x1200x24" bench_scene_draw [frames]
#include <QApplication>
#include <QElapsedTimer>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenepicking.h"
#include "geometry/vertex.h"
#include "geometry/vertexbuffer.h"
#include "opengl/openglfunctions.h"
#include "opengl/openglvertexbufferfunctions.h"
#include "studies/study.h"

using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::VertexBuffer;
using Mivo::Math::Point;

namespace {

// A plain one-view layout: the layout operations the frame asks, nothing more.
class BenchLayout : public Mivo::Components::BaseViewWidget
{
public:
    BenchLayout() { view = new GLWidget(this, this, 0, 0.6f, -1); }
    bool IsPickingInProgress() override { return false; }
    bool IsViewLocked(GLWidget*) override { return false; }
    void SetActive(bool active) override { view->SetSceneEnabled(active); }
    void RepaintModelViews() override {}
    void RepaintVolumeViews() override {}
    void OnObjectsChanged() override {}
    void OnLayersChanged() override {}
    void RepaintViews() override {}
    void RetranslateUi() override {}
    QImage* ScreenShot(int, int) override { return nullptr; }
    int GetScreenShotWidth() override { return 0; }
    int GetScreenShotHeight() override { return 0; }
    void UpdateLayoutContents() override {}
    void UpdateLayoutCell(int) override {}
    void GetCamera(Point*, Point*, float*) override {}
    void SetCameraZYX(Point, Point, float, Mivo::History::HistorySet*) override {}
    void SetCamera(Point, Point, float, Mivo::History::HistorySet*) override {}
    void SetViewCamera(Point, Point, float, int, Mivo::History::HistorySet*) override {}
    void ResetViews(Mivo::History::HistorySet*) override {}
    void PrepareViews() override {}
    void SetViewJawsShown(bool, bool, int, Mivo::History::HistorySet*) override {}
    void SetJawsShown(bool, bool, Mivo::History::HistorySet*) override {}
    bool IsUpperJawShown() override { return true; }
    bool IsLowerJawShown() override { return true; }
    void SetGridShown(bool, Mivo::History::HistorySet*) override {}
    bool IsGridShown() override { return false; }
    bool CanPickViewLine(GLWidget*) override { return false; }
    GLWidget* view;
};

// An arch-shaped wavy wall of n x m quads (2nm triangles), the lower jaw mirrored below.
GeometryObject* MakeJaw(Mivo::Geometry::Geometry* scene, int typeCode, float side)
{
    const int n = 775;
    const int m = 194;
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(typeCode);
    object->CreateVertices(uint32_t((n + 1) * (m + 1)));
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i <= n; ++i) {
            const float a = 3.14159f * float(i) / float(n);
            Mivo::Geometry::Vertex& v = object->GetVertices()[j * (n + 1) + i];
            // A wavy wall round the arch, 10 mm high, like a row of crowns seen from the front.
            const float bump = 0.5f * std::sin(float(i) * 0.3f) * std::cos(float(j) * 0.2f);
            const float h = 10.0f * float(j) / float(m);
            v.position =
                Point((25.0f + bump) * std::cos(a), (25.0f + bump) * std::sin(a) - 10.0f, side * (1.0f + h));
            v.color = Mivo::Geometry::ColorRGBA(0.9f, 0.85f, 0.8f, 1.0f);
        }
    object->CreateFaces(uint32_t(2 * n * m));
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < n; ++i) {
            const uint32_t a = uint32_t(j * (n + 1) + i), b = a + 1, c = a + uint32_t(n + 1), d = c + 1;
            Mivo::Geometry::Face* f = &object->GetFaces()[2 * (j * n + i)];
            f[0].a = a;
            f[0].b = b;
            f[0].c = d;
            f[1].a = a;
            f[1].b = d;
            f[1].c = c;
            // Smooth faces, as an imported scan has: drawn with the vertex normals.
            f[0].flags = f[1].flags = Mivo::Geometry::Face::SmoothFlag;
        }
    object->CalculateNormals();
    object->UpdateBoundBox();
    scene->AppendGeometryObject(object);
    return object;
}

// A translucent crown: a sphere of about 2,000 triangles at an arch position of its jaw.
GeometryObject* MakeTooth(Mivo::Geometry::Geometry* scene, int typeCode, float angle, float side)
{
    const int rings = 24;
    const int segments = 40;
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(typeCode);
    object->CreateVertices(uint32_t((rings + 1) * (segments + 1)));
    const Point centre(22.0f * std::cos(angle), 22.0f * std::sin(angle) - 10.0f, side * 6.0f);
    for (int j = 0; j <= rings; ++j)
        for (int i = 0; i <= segments; ++i) {
            const float t = 3.14159f * float(j) / float(rings);
            const float p = 2.0f * 3.14159f * float(i) / float(segments);
            Mivo::Geometry::Vertex& v = object->GetVertices()[j * (segments + 1) + i];
            v.position = Point(centre.x + 3.5f * std::sin(t) * std::cos(p),
                               centre.y + 3.5f * std::sin(t) * std::sin(p), centre.z + 4.0f * std::cos(t));
            v.color = Mivo::Geometry::ColorRGBA(1.0f, 1.0f, 0.9f, 1.0f);
        }
    object->CreateFaces(uint32_t(2 * rings * segments));
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = uint32_t(j * (segments + 1) + i), b = a + 1, c = a + uint32_t(segments + 1),
                           d = c + 1;
            Mivo::Geometry::Face* f = &object->GetFaces()[2 * (j * segments + i)];
            f[0].a = a;
            f[0].b = d;
            f[0].c = b;
            f[1].a = a;
            f[1].b = c;
            f[1].c = d;
            f[0].flags = f[1].flags = Mivo::Geometry::Face::SmoothFlag;
        }
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->GetParameters().color = Mivo::Geometry::ColorRGBA(1.0f, 1.0f, 0.9f, 0.5f);
    scene->AppendGeometryObject(object);
    return object;
}

// The object's mesh as bare indexed buffers, the least a draw of it needs: one position,
// normal and colour per vertex and the faces' corner numbers, drawn by one glDrawElements.
// Without buffer objects the same arrays are drawn from memory.
class IndexedBare
{
public:
    bool Fill(GeometryObject* object)
    {
        const uint32_t vertices = object->GetVertexCount();
        faces = object->GetFaceCount();
        positions.resize(size_t(vertices) * 3);
        normals.resize(size_t(vertices) * 3);
        colors.resize(size_t(vertices) * 4);
        corners.resize(size_t(faces) * 3);
        for (uint32_t i = 0; i < vertices; ++i) {
            const Mivo::Geometry::Vertex& v = object->GetVertices()[i];
            float* p = &positions[size_t(i) * 3];
            float* n = &normals[size_t(i) * 3];
            float* col = &colors[size_t(i) * 4];
            p[0] = v.position.x, p[1] = v.position.y, p[2] = v.position.z;
            n[0] = v.normal.x, n[1] = v.normal.y, n[2] = v.normal.z;
            col[0] = v.color.red, col[1] = v.color.green, col[2] = v.color.blue, col[3] = 1.0f;
        }
        for (uint32_t f = 0; f < faces; ++f) {
            const Mivo::Geometry::Face& face = object->GetFaces()[f];
            corners[size_t(f) * 3] = face.a;
            corners[size_t(f) * 3 + 1] = face.b;
            corners[size_t(f) * 3 + 2] = face.c;
        }
        buffers = functions.HasVertexBuffers();
        if (buffers) {
            functions.GenBuffers(4, names);
            Upload(kArrayBuffer, names[0], positions);
            Upload(kArrayBuffer, names[1], normals);
            Upload(kArrayBuffer, names[2], colors);
            Upload(kElementBuffer, names[3], corners);
            functions.BindBuffer(kArrayBuffer, 0);
            functions.BindBuffer(kElementBuffer, 0);
        }
        return true;
    }
    void Draw()
    {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        if (buffers) {
            functions.BindBuffer(kArrayBuffer, names[0]);
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
            functions.BindBuffer(kArrayBuffer, names[1]);
            glNormalPointer(GL_FLOAT, 0, nullptr);
            functions.BindBuffer(kArrayBuffer, names[2]);
            glColorPointer(4, GL_FLOAT, 0, nullptr);
            functions.BindBuffer(kElementBuffer, names[3]);
            glDrawElements(GL_TRIANGLES, GLsizei(faces * 3), GL_UNSIGNED_INT, nullptr);
            functions.BindBuffer(kElementBuffer, 0);
            functions.BindBuffer(kArrayBuffer, 0);
        } else {
            glVertexPointer(3, GL_FLOAT, 0, positions.data());
            glNormalPointer(GL_FLOAT, 0, normals.data());
            glColorPointer(4, GL_FLOAT, 0, colors.data());
            glDrawElements(GL_TRIANGLES, GLsizei(faces * 3), GL_UNSIGNED_INT, corners.data());
        }
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
    }
    void Release()
    {
        if (buffers)
            functions.DeleteBuffers(4, names);
        buffers = false;
    }

private:
    static constexpr unsigned kArrayBuffer = 0x8892;   // GL_ARRAY_BUFFER
    static constexpr unsigned kElementBuffer = 0x8893; // GL_ELEMENT_ARRAY_BUFFER
    static constexpr unsigned kStaticDraw = 0x88E4;    // GL_STATIC_DRAW
    template <class T> void Upload(unsigned target, unsigned name, const std::vector<T>& data)
    {
        functions.BindBuffer(target, name);
        functions.BufferData(target, (long long)(data.size() * sizeof(T)), data.data(), kStaticDraw);
    }

    Mivo::OpenGL::OpenGLVertexBufferFunctions functions;
    std::vector<float> positions, normals, colors;
    std::vector<uint32_t> corners;
    uint32_t faces = 0;
    unsigned names[4] = {0, 0, 0, 0};
    bool buffers = false;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    Mivo::Studies::Study study(false);
    study.CreateGeometry();
    study.activeGeometryIndex = 0;
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    GeometryObject* upper = MakeJaw(scene, 0, 1.0f);
    GeometryObject* lower = MakeJaw(scene, 0x10000, -1.0f);
    scene->UpdateVertexBuffers(1);

    BenchLayout layout;
    layout.resize(1024, 768);
    layout.view->setFixedSize(1024, 768);
    layout.view->SetStudyPointer(&study);
    layout.view->SetSceneEnabled(true);
    layout.show();
    while (!layout.view->isValid() || !layout.view->testAttribute(Qt::WA_Mapped))
        app.processEvents();
    layout.view->makeCurrent();
    Mivo::OpenGL::OpenGLVertexBufferFunctions::Install();
    std::printf("triangles: %u + %u, buffer objects: %s, renderer: %s\n", upper->GetFaceCount(),
                lower->GetFaceCount(), VertexBuffer::HasVertexBuffers() ? "yes" : "no",
                Mivo::OpenGL::GetOpenGLFunctions()->GetRenderer().c_str());

    // The jaws fill the view, as after opening a study.
    layout.view->FitToScene();
    // Warm-up frame fills and uploads the buffers.
    layout.view->updateGL();
    glFinish();
    QElapsedTimer timer;
    std::vector<double> viewTimes;
    for (int i = 0; i < frames; ++i) {
        timer.start();
        layout.view->updateGL();
        glFinish();
        viewTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double viewMs = Median(viewTimes);
    std::printf("frames painted: %d\n", layout.view->GetPaintedFrameCount());
    layout.view->makeCurrent();
    const QImage viewImage = layout.view->grabFrameBuffer();

    // The same meshes as bare indexed buffers per jaw: positions, normals, colours, corners.
    IndexedBare bare[2];
    GeometryObject* jaws[2] = {upper, lower};
    for (int k = 0; k < 2; ++k)
        if (!bare[k].Fill(jaws[k]))
            return 1;
    layout.view->makeCurrent();
    glViewport(0, 0, 1024, 768);
    // The view's own state: culling, depth, one light, colour tracking; and its matrices:
    // projection, zoom, pan and turn, then each object's placement as the scene applies it.
    // Whatever the view's passes left switched on is switched off first.
    for (int plane = 0; plane < 6; ++plane)
        glDisable(GLenum(GL_CLIP_PLANE0 + plane));
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    const auto& state = layout.view->GetViewState();
    auto drawBare = [&]() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        layout.view->SetupProjection();
        glScalef(state.zoom, state.zoom, state.zoom);
        glTranslatef(state.translation.x, state.translation.y, state.translation.z);
        glMultMatrixd(state.rotation.Data());
        for (int k = 0; k < 2; ++k) {
            glPushMatrix();
            glMultMatrixd(scene->Picking().GetGeometryObjectMatrix(jaws[k]->GetType()).Data());
            bare[k].Draw();
            glPopMatrix();
        }
        glFinish();
    };
    drawBare();
    std::vector<double> bareTimes;
    for (int i = 0; i < frames; ++i) {
        timer.start();
        drawBare();
        bareTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double bareMs = Median(bareTimes);
    const QImage bareImage = layout.view->grabFrameBuffer();
    bare[0].Release();
    bare[1].Release();

    // Pixels that differ from the corner pixel (the background) in each frame.
    auto covered = [](const QImage& image, int x, int y) { return image.pixel(x, y) != image.pixel(0, 0); };
    long viewPixels = 0, barePixels = 0, both = 0;
    for (int y = 0; y < viewImage.height() && y < bareImage.height(); ++y)
        for (int x = 0; x < viewImage.width() && x < bareImage.width(); ++x) {
            const bool a = covered(viewImage, x, y), b = covered(bareImage, x, y);
            viewPixels += a;
            barePixels += b;
            both += a && b;
        }
    std::printf("pixels covered: view %ld, bare %ld, both %ld\n", viewPixels, barePixels, both);
    if (const char* keep = std::getenv("BENCH_SCENE_DRAW_IMAGES")) {
        viewImage.save(QString::fromLocal8Bit(keep) + "/view.png");
        bareImage.save(QString::fromLocal8Bit(keep) + "/bare.png");
    }
    std::printf("view frame:      %8.2f ms (median of %d)\n", viewMs, frames);
    std::printf("bare indexed draw: %6.2f ms\n", bareMs);
    std::printf("ratio:           %8.2f (goal <= 1.3)\n", bareMs > 0.0 ? viewMs / bareMs : 0.0);
    // The view adds its overlays (ruler, corner marks, axes) to the jaws: a few thousand
    // pixels the bare draw never writes.
    const bool same = barePixels > 0 && double(both) >= 0.98 * double(barePixels) &&
                      double(viewPixels - both) <= 0.1 * double(barePixels);
    if (!same)
        std::printf("the two frames cover DIFFERENT pixels: the ratio compares different work\n");

    // The scene's main draw with 28 translucent teeth against one bare draw of every array.
    std::vector<GeometryObject*> drawn = {upper, lower};
    for (int q = 0; q < 4; ++q)
        for (int t = 1; t <= 7; ++t) {
            const int fdi = (q + 1) * 10 + t;
            const bool lowerJaw = q >= 2;
            const float angle = (q == 0 || q == 3) ? 1.5708f - 0.2f * t : 1.5708f + 0.2f * t;
            drawn.push_back(
                MakeTooth(scene, (lowerJaw ? 0x10000 : 0) + (fdi << 8), angle, lowerJaw ? -1.0f : 1.0f));
        }
    scene->UpdateVertexBuffers(1);
    std::vector<IndexedBare> bareAll(drawn.size());
    for (std::size_t k = 0; k < drawn.size(); ++k)
        if (!bareAll[k].Fill(drawn[k]))
            return 1;
    auto camera = [&]() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        layout.view->SetupProjection();
        glScalef(state.zoom, state.zoom, state.zoom);
        glTranslatef(state.translation.x, state.translation.y, state.translation.z);
        glMultMatrixd(state.rotation.Data());
    };
    auto drawScene = [&]() {
        camera();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        scene->Drawing().OGLRender(0, -2);
        glFinish();
    };
    auto drawBareAll = [&]() {
        camera();
        glDisable(GL_BLEND);
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            glPushMatrix();
            glMultMatrixd(scene->Picking().GetGeometryObjectMatrix(drawn[k]->GetType()).Data());
            bareAll[k].Draw();
            glPopMatrix();
        }
        glFinish();
    };
    drawScene(); // fills and uploads the teeth's buffers
    std::vector<double> sceneTimes, bareAllTimes;
    for (int i = 0; i < frames; ++i) {
        timer.start();
        drawScene();
        sceneTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        drawBareAll();
        bareAllTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    for (IndexedBare& b : bareAll)
        b.Release();
    const double sceneMs = Median(sceneTimes);
    const double bareAllMs = Median(bareAllTimes);
    std::printf("scene draw, 2 jaws + 28 translucent teeth: %8.2f ms\n", sceneMs);
    std::printf("bare indexed draw of the same meshes:     %8.2f ms\n", bareAllMs);
    std::printf("ratio:                                    %8.2f\n",
                bareAllMs > 0.0 ? sceneMs / bareAllMs : 0.0);
    return same ? 0 : 1;
}
