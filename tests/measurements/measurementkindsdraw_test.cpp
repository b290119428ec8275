// The segment area, plane-to-plane and point-to-plane measurements drawn into a framebuffer
// of a real OpenGL context and read back: projection lines, and the planes these kinds draw
// themselves once their custom plane is gone.
#include <gtest/gtest.h>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/latticebox.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/customplane.h"
#include "measurements/measurementdrawfixture.h"
#include "measurements/measurementitems.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "support/testutil.h"
#include "utils/colorrgba.h"

namespace {

class KindDrawing : public MeasurementDrawingFixture
{
protected:
    KindDrawing() : MeasurementDrawingFixture("kinddraw_") {}
    M::CustomPlane* AddPlane(const Point& p, const Point& q, const Point& r)
    {
        auto* plane = new M::CustomPlane(&scene, L"Plane", p, 2);
        const Point pts[3] = {p, q, r};
        for (int i = 0; i < 3; ++i) {
            plane->points[i] = On(-1, pts[i].x, pts[i].y, pts[i].z);
            plane->pointSet[i] = true;
        }
        Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
        return plane;
    }
    void Drop(M::CustomPlane* plane)
    {
        Mivo::Measurements::ItemsOf(scene).planes.erase(
            std::find(Mivo::Measurements::ItemsOf(scene).planes.begin(),
                      Mivo::Measurements::ItemsOf(scene).planes.end(), plane));
        dropped.emplace_back(plane);
    }
    std::vector<std::unique_ptr<M::CustomPlane>> dropped;
};

TEST_F(KindDrawing, ProjectedSegmentAreaShowsProjectionLinesAndKeepsItsValue)
{
    auto* box = new GeometryObject(&scene, false);
    box->SetTypeCode(kUpper);
    MakeLatticeBox(box, -20, 20, -20, 20, -5, 5);
    scene.AppendGeometryObject(box);
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = kUpper;
    // The measurements' plane x = 0, upright: seen from above the projection lines run in x.
    M::CustomPlane* plane = AddPlane(Point(0, 0, 0), Point(0, 1, 0), Point(0, 0, 1));
    plane->measurementsProjectionPlane = true;
    plane->visible = false;
    M::SegmentAreaMeasurement area(&scene, L"Segment Area", On(kUpper, 50.5f, 40.5f, 0), 1);
    area.AppendPoint(On(kUpper, 60.5f, -30.5f, 0));
    area.AppendPoint(On(kUpper, 70.5f, 10.5f, 0));
    const float value = area.GetValue();
    Clear();
    area.Draw(true);
    const QImage image = Read();
    // Whatever the projected flag says, the lines to the plane are there.
    EXPECT_FALSE(Black(image.pixelColor(Pixel(25.5f, 40.5f))));
    EXPECT_FALSE(Black(image.pixelColor(Pixel(30.5f, -30.5f))));
    EXPECT_FALSE(Black(image.pixelColor(Pixel(35.5f, 10.5f))));
    EXPECT_TRUE(Black(image.pixelColor(Pixel(-25.5f, 40.5f))));
    area.projected = true;
    EXPECT_EQ(area.GetValue(), value);
    EXPECT_EQ(area.GetLabel().rfind(L"(PROJECTED)", 0), std::wstring::npos);
}

TEST_F(KindDrawing, DeletedPlanesAreDrawnByTheirMeasurements)
{
    // Objects spanning +-500 mm: the box the plane-to-plane quads fill is a tenth of it.
    auto* big = new GeometryObject(&scene, false);
    big->SetTypeCode(kLower);
    MakeLatticeBox(big, -500, 500, -500, 500, -20, -10);
    scene.AppendGeometryObject(big);
    M::CustomPlane* horizontal = AddPlane(Point(0, 0, 3), Point(1, 0, 3), Point(0, 1, 3));
    M::CustomPlane* upright = AddPlane(Point(0, 0, 0), Point(0, 1, 0), Point(0, 0, 1));
    horizontal->visible = upright->visible = false;
    M::PlaneToPlaneMeasurement angle(&scene, L"Plane to plane", upright, horizontal);
    EXPECT_NEAR(angle.GetValue(), 90.0f, 1e-3);
    Clear();
    angle.Draw(false);
    const int whilePresent = CountLit(Read());
    Drop(horizontal);
    Clear();
    angle.Draw(false);
    const QImage image = Read();
    // The horizontal plane's quad over the box's 100 x 100 mm.
    EXPECT_GT(CountLit(image) - whilePresent, 8000);
    EXPECT_FALSE(Black(image.pixelColor(Pixel(-45.5f, 45.5f))));
    EXPECT_TRUE(Black(image.pixelColor(Pixel(-60.5f, 45.5f))));
    EXPECT_NEAR(angle.GetValue(), 90.0f, 1e-3);

    // The point-to-plane measurement shows a patch of its plane once the plane is gone.
    AddObject(kUpper, Matrix());
    Mivo::ApplicationSettings::ApplicationSettings::Instance().measureementPlaneSize = 10.0f;
    M::CustomPlane* floor = AddPlane(Point(0, 0, -2), Point(1, 0, -2), Point(0, 1, -2));
    M::PointToPlaneMeasurement distance(&scene, L"Point to plane", On(kUpper, 30.5f, 30.5f, 8), floor);
    Clear();
    distance.Draw(true);
    EXPECT_TRUE(Black(Read().pixelColor(Pixel(30.5f + 5.0f, 30.5f + 5.0f)))) << "the plane is shown";
    Drop(floor);
    Clear();
    distance.Draw(true);
    const QImage patch = Read();
    EXPECT_FALSE(Black(patch.pixelColor(Pixel(30.5f + 5.0f, 30.5f + 5.0f))));
    EXPECT_FLOAT_EQ(distance.GetValue(), 10.0f);
}

} // namespace
