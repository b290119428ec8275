// Measurements and custom planes drawn into a framebuffer of a real OpenGL context and read
// back: the plane's square, nothing for points on hidden objects, the faint pass through
// the models and the full one only where nothing hides the measurement.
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

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/measurementdrawfixture.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "support/testutil.h"
#include "utils/colorrgba.h"

namespace {

class MeasurementDrawing : public MeasurementDrawingFixture
{
protected:
    MeasurementDrawing() : MeasurementDrawingFixture("measurementdraw_") {}
};

TEST_F(MeasurementDrawing, HorizontalPlaneFillsItsSquareAtItsHeight)
{
    AddObject(kUpper, Matrix());
    auto* plane = new M::CustomPlane(&scene, L"Horizontal plane", Point(0, 0, 5), 2);
    Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
    // As the scene makes it: the picked point is its first.
    plane->points[0] = On(kUpper, 0, 0, 5);
    plane->pointSet[0] = true;
    ASSERT_TRUE(plane->AppendPoint(On(kUpper, 1, 0, 5), nullptr));
    ASSERT_TRUE(plane->AppendPoint(On(kUpper, 0, 1, 5), nullptr));
    Clear();
    plane->Draw(false);
    const QImage image = Read();

    // Lit up to 80 mm from the centre in x and y, and not beyond.
    struct Case
    {
        float x, y;
        bool lit;
    } cases[] = {{0.5f, 30.5f, true},   {79.5f, 79.5f, true}, {-79.5f, -79.5f, true}, {79.5f, -79.5f, true},
                 {-79.5f, 79.5f, true}, {80.5f, 0.5f, false}, {0.5f, -80.5f, false},  {-80.5f, 40.5f, false},
                 {0.5f, 80.5f, false},  {90.5f, 90.5f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(!Black(image.pixelColor(Pixel(c.x, c.y))), c.lit) << c.x << ", " << c.y;

    // Its depth is that of z = 5: window depth (1 - 5 / 100) / 2 under this projection.
    target->bind();
    for (const QPoint& at : {QPoint(30, 170), QPoint(170, 30), QPoint(100, 60)}) {
        GLfloat depth = 0.0f;
        glReadPixels(at.x(), at.y(), 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        EXPECT_NEAR(depth, 0.475f, 1e-3) << at.x() << ", " << at.y();
    }
}

TEST_F(MeasurementDrawing, PointsOnHiddenObjectsDrawNothingButKeepTheirValue)
{
    Matrix moved;
    moved.Translate(10.0f, -20.0f, 0.0f);
    GeometryObject* upper = AddObject(kUpper, moved);
    GeometryObject* lower = AddObject(kLower, Matrix());

    // A projected distance (so that it draws lines too) and an angle, over both objects.
    auto* plane = new M::CustomPlane(&scene, L"Plane", Point(0, 0, -50), 2);
    plane->points[0] = On(-1, 0, 0, -50);
    plane->points[1] = On(-1, 1, 0, -50);
    plane->points[2] = On(-1, 0, 1, -50);
    plane->pointSet[0] = plane->pointSet[1] = plane->pointSet[2] = true;
    plane->visible = false;
    plane->measurementsProjectionPlane = true;
    Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
    M::PointToPointMeasurement distance(&scene, L"Point to point");
    distance.AppendPoint(On(kUpper, -30.5f, 20.5f, 0));
    distance.AppendPoint(On(kLower, 40.5f, 20.5f, 10));
    distance.projected = true;
    M::AngleMeasurement angle(&scene, L"Angle");
    angle.AppendPoint(On(kUpper, -50.5f, -40.5f, 0));
    angle.AppendPoint(On(kLower, 0.5f, -40.5f, 0));
    angle.AppendPoint(On(kLower, 0.5f, 40.5f, 0));
    const float distanceValue = distance.GetValue();
    const float angleValue = angle.GetValue();
    ASSERT_GT(distanceValue, 1.0f);
    ASSERT_GT(angleValue, 1.0f);

    struct Case
    {
        bool upperShown, lowerShown;
        bool drawn;
    } cases[] = {{true, true, true}, {false, true, true}, {true, false, true}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.upperShown) + std::to_string(c.lowerShown));
        upper->SetVisible(c.upperShown, nullptr);
        lower->SetVisible(c.lowerShown, nullptr);
        scene.labels.clear();
        const int steps = HistoryManager::Instance().GetUndoCount();
        for (M::Measurement* m :
             {static_cast<M::Measurement*>(&distance), static_cast<M::Measurement*>(&angle)}) {
            Clear();
            m->Draw(false);
            EXPECT_EQ(CountLit(Read()) > 0, c.drawn);
        }
        // The distance's label goes to the views only while it is drawn.
        EXPECT_EQ(scene.labels.size(), c.drawn ? 1u : 0u);
        EXPECT_FLOAT_EQ(distance.GetValue(), distanceValue);
        EXPECT_FLOAT_EQ(angle.GetValue(), angleValue);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps) << "drawing records nothing";
    }
    upper->SetVisible(true, nullptr);
    lower->SetVisible(true, nullptr);
    scene.labels.clear();
    distance.Draw(false);
    ASSERT_EQ(scene.labels.size(), 1u);
    EXPECT_EQ(scene.labels[0], distance.GetLabel());
    EXPECT_EQ(scene.labels[0].rfind(L"(PROJECTED) ", 0), 0u);
}

TEST_F(MeasurementDrawing, FaintPassShowsThroughAModelAndTheFullPassOnlyBesideIt)
{
    AddObject(kUpper, Matrix());
    // An angle whose first leg runs along y = 0.5 behind a cube that covers x, y in -10..10.
    M::AngleMeasurement angle(&scene, L"Angle");
    angle.AppendPointWithoutUndo(On(kUpper, -60.5f, 0.5f, -20));
    angle.AppendPointWithoutUndo(On(kUpper, 60.5f, 0.5f, -20));
    angle.AppendPointWithoutUndo(On(kUpper, 60.5f, 80.5f, -20));

    const Mivo::Geometry::ColorRGBA colour =
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetColor(6);
    const float opacity = Mivo::ApplicationSettings::ApplicationSettings::Instance().measureementOpacity;
    const float alpha = opacity > 0.0f && opacity <= 1.0f ? opacity : 0.5f;

    Clear();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The model: a red cube between the viewer and the measurement, written into depth.
    glEnable(GL_DEPTH_TEST);
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    for (float z : {0.0f, 10.0f}) {
        glVertex3f(-10, -10, z);
        glVertex3f(10, -10, z);
        glVertex3f(10, 10, z);
        glVertex3f(-10, 10, z);
    }
    glEnd();
    angle.Draw(false);
    const QImage image = Read();

    auto expectNear = [](const QColor& c, float r, float g, float b, const char* what) {
        SCOPED_TRACE(
            QString::fromLatin1("%1 %2 %3").arg(c.redF()).arg(c.greenF()).arg(c.blueF()).toStdString());
        EXPECT_NEAR(c.redF(), r, 0.02) << what;
        EXPECT_NEAR(c.greenF(), g, 0.02) << what;
        EXPECT_NEAR(c.blueF(), b, 0.02) << what;
    };
    // Behind the cube: only the faint pass, blended over the cube's red.
    expectNear(image.pixelColor(Pixel(0.5f, 0.5f)), colour.red * alpha + (1.0f - alpha), colour.green * alpha,
               colour.blue * alpha, "behind the cube");
    // Beside it the full pass covers the faint one.
    expectNear(image.pixelColor(Pixel(-30.5f, 0.5f)), colour.red, colour.green, colour.blue,
               "beside the cube");
    // The cube itself away from the line stays red.
    expectNear(image.pixelColor(Pixel(5.5f, 5.5f)), 1.0f, 0.0f, 0.0f, "the cube");
}

} // namespace
