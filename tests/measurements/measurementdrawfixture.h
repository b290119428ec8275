// The framebuffer fixture of the measurement drawing tests: a real OpenGL context whose
// image is read back, looking down the z axis over world -100..100 in x and y.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

constexpr int kSize = 200; // one pixel per millimetre over -100..100
constexpr int kUpper = 0x0101;
constexpr int kLower = 0x10101;

GeometryObjectPoint On(int code, float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.typeCode = code;
    p.faceIndex = 0;
    return p;
}

// Keeps the two-point labels the measurements hand to the views.
class LabelScene : public TestUtil::SceneWithParts
{
public:
    LabelScene() : SceneWithParts(nullptr) {}
    void NotifyTwoPointLabel(double, double, double, double, const std::vector<std::wstring>& lines, int, int,
                             int) override
    {
        labels.insert(labels.end(), lines.begin(), lines.end());
    }
    std::vector<std::wstring> labels;
};

// Looks down the z axis: world (x, y) in -100..100 fills the image, larger z is nearer.
class MeasurementDrawingFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        surface.reset(new QOffscreenSurface());
        surface->create();
        context.reset(new QOpenGLContext());
        if (!context->create() || !context->makeCurrent(surface.get())) {
            SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
        }
        target.reset(new QOpenGLFramebufferObject(kSize, kSize, QOpenGLFramebufferObject::Depth));
        target->bind();
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-100, 100, -100, 100, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        for (M::CustomPlane* plane : Mivo::Measurements::ItemsOf(scene).planes)
            delete plane;
        Mivo::Measurements::ItemsOf(scene).planes.clear();
        target.reset();
        if (context)
            context->doneCurrent();
        context.reset();
        surface.reset();
    }

    GeometryObject* AddObject(int code, const Matrix& matrix)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->SetMatrix(matrix);
        scene.AppendGeometryObject(object);
        return object;
    }

    // Black and far; alpha stays 1 afterwards, so that the image read back holds the
    // blended colours as they are.
    void Clear()
    {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    }
    QImage Read()
    {
        glFinish();
        QImage image = target->toImage();
        if (!qEnvironmentVariableIsEmpty("VELUNDA_SCREENSHOT_DIR"))
            image.save(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR") + QLatin1Char('/') +
                       QLatin1String(shotPrefix) +
                       QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                       QStringLiteral(".png"));
        return image;
    }
    // The pixel whose centre is world (x, y).
    static QPoint Pixel(float x, float y)
    {
        return QPoint(int(std::floor(x + 100.0f)), int(std::floor(100.0f - y)));
    }
    static bool Black(const QColor& c) { return c.red() < 3 && c.green() < 3 && c.blue() < 3; }
    static int CountLit(const QImage& image)
    {
        int lit = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                lit += Black(image.pixelColor(x, y)) ? 0 : 1;
        return lit;
    }

    LabelScene scene;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> target;

    explicit MeasurementDrawingFixture(const char* prefix) : shotPrefix(prefix) {}
    // Screenshots (VELUNDA_SCREENSHOT_DIR) are named by this prefix and the test.
    const char* shotPrefix;
};

} // namespace
