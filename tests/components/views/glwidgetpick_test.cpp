/*
 * Checks how a view turns mouse pixels into picks on the scene, from the pixel-to-device mapping
 * through the pick ray to the model point that a click reports. The small tests call one stage at
 * a time with hand-made sizes, boxes and tool modes. The last test runs the whole path on an
 * imported jaw mesh: a press emits the picked point and starts a drag, and the release that
 * follows emits the finish. Its hits are compared with a brute-force search over the mesh, so the
 * expected depth doesn't depend on the view's own picking code. The full view matrix must be taken
 * after the view's size and camera are set, because both sides of that comparison use it.
 */
#include "components/views/glwidget.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historymanager.h"
#include "opengl/openglfunctions.h"
#include "opengl/scenefixture.h"
#include "opengl/testlayout.h"
#include "support/testutil.h"
#include "support/viewdriver.h"

using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// The undo history is a single instance shared by the whole process. Clearing it on both sides of
// a test keeps entries from leaking into or out of it.
class GLWidgetPickTest : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// With all three flags set, the matrix takes scene points to the device coordinates that
// ToDeviceXY produces, so results of the two can be compared directly.
Matrix GLWidgetPickTestFullView(const GLWidget& view)
{
    Matrix m;
    view.GetViewMatrix(&m, true, true, true);
    return m;
}

// The widget pixel nearest to the device point of a scene point.
QPoint GLWidgetPickTestPixelOf(const GLWidget& view, const Point& scenePoint)
{
    return ViewDriver::PixelOf(&view, scenePoint);
}

// Nearest device depth over every face of the object where the line of sight through the
// device point (x, y) meets it: the brute-force answer a pick must match.
float NearestDepth(const GeometryObject& object, const Matrix& frame, float x, float y, uint32_t* face)
{
    // If the line of sight meets no face, infinity is returned and *face is left as the caller set
    // it.
    float best = std::numeric_limits<float>::infinity();
    const auto* v = object.GetVertices();
    const auto* f = object.GetFaces();
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Point a = v[f[i].a].position.Transform(frame);
        const Point b = v[f[i].b].position.Transform(frame);
        const Point c = v[f[i].c].position.Transform(frame);
        // Twice the signed area of the triangle as seen on screen. A face seen edge-on gives
        // almost zero and is skipped, since the weights below divide by it.
        const double det = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
        if (std::fabs(det) < 1e-15)
            continue;
        // u and w are the weights of corners b and c; corner a has the rest. With a=(0,0),
        // b=(1,0), c=(0,1) and the point (0.25, 0.5), det is 1, u is 0.25 and w is 0.5. Their sum
        // of 0.75 is below 1, so the point lies inside.
        const double u = (double(x - a.x) * (c.y - a.y) - double(c.x - a.x) * (y - a.y)) / det;
        const double w = (double(b.x - a.x) * (y - a.y) - double(x - a.x) * (b.y - a.y)) / det;
        if (u < 0 || w < 0 || u + w > 1)
            continue;
        // Depth can be blended linearly with these weights because the corners are already in
        // device space, where a flat face stays flat.
        const float z = float(a.z + u * (b.z - a.z) + w * (c.z - a.z));
        // Smaller depth is nearer. The strict comparison keeps the lower face index when two faces
        // tie.
        if (z < best) {
            best = z;
            *face = i;
        }
    }
    return best;
}

// What the mouse release does before the scene's finishing steps: the drag flags go.
void GLWidgetPickTestRelease(GLWidget& view)
{
    view.dragActive = false;
    view.toolDragActive = false;
    view.pickActive = false;
    view.panDragActive = false;
    view.SceneRelease();
}

} // namespace

// Device coordinates run from -1 to 1 with y pointing up, while widget pixels count downwards from
// the top left corner.
TEST_F(GLWidgetPickTest, PixelsToDeviceCoordinates)
{
    TestLayout layout(1);
    GLWidget& view = *layout.views[0];
    struct Case
    {
        // Widget size, then pixel, then the expected device point. Odd sizes use the whole-number
        // half: 401 / 2 is 200, so pixel 200 maps to 0 and pixel 401 maps to (401 - 200) / 200 =
        // 1.005.
        int w, h, x, y;
        float dx, dy;
    } cases[] = {
        {400, 200, 200, 100, 0.0f, 0.0f},  {400, 200, 0, 0, -1.0f, 1.0f},
        {400, 200, 400, 200, 1.0f, -1.0f}, {400, 200, 300, 150, 0.5f, -0.5f},
        {401, 201, 200, 100, 0.0f, 0.0f},  {401, 201, 401, 0, 1.005f, 1.0f},
    };
    for (const Case& c : cases) {
        view.resize(c.w, c.h);
        // 9 is outside the expected results, so an output that was never written fails the
        // comparison.
        float dx = 9.0f;
        float dy = 9.0f;
        view.ToDeviceXY(c.x, c.y, &dx, &dy);
        EXPECT_FLOAT_EQ(dx, c.dx) << c.w << " " << c.x;
        EXPECT_FLOAT_EQ(dy, c.dy) << c.h << " " << c.y;
        const Point p = view.ToDeviceCoordinates(c.x, c.y, 0.25f);
        EXPECT_EQ(p, Point(dx, dy, 0.25f));
    }
    // A collapsed widget gives finite coordinates.
    view.resize(1, 1);
    float dx = 0.0f;
    float dy = 0.0f;
    // The whole-number half of 1 is 0, so dividing by it unguarded would give infinity or NaN
    // here.
    view.ToDeviceXY(0, 0, &dx, &dy);
    EXPECT_TRUE(std::isfinite(dx) && std::isfinite(dy));
}

// Rays must be parallel in an orthographic view and spread out in a perspective one.
TEST_F(GLWidgetPickTest, PickRaysOfOrthographicAndPerspectiveViews)
{
    TestLayout layout(1, 1.0f);
    GLWidget& view = *layout.views[0];
    view.resize(400, 300);
    // The checks inside use EXPECT because ASSERT returns without a value, which doesn't compile
    // in a lambda that returns a vector. The matrix is fetched on each call, so it follows the
    // projection switch between the two halves of the test.
    auto direction = [&](float x, float y) {
        const Matrix m = GLWidgetPickTestFullView(view);
        Point start;
        Point end;
        EXPECT_TRUE(view.GetPickRay(x, y, &m, &start, &end));
        // The start lies nearer to the eye than the end.
        EXPECT_LT(start.Transform(m).z, end.Transform(m).z);
        EXPECT_NEAR(start.Transform(m).x, x, 1e-4);
        EXPECT_NEAR(end.Transform(m).y, y, 1e-4);
        Vector d(end - start);
        d.Normalize();
        return d;
    };
    layout.SetPerspectiveFlag(false);
    ASSERT_TRUE(view.IsOrthographic());
    const Vector a = direction(-0.8f, 0.6f);
    const Vector b = direction(0.7f, -0.5f);
    // Both directions have unit length, so a dot product of 1 means they are parallel.
    EXPECT_NEAR(a.DotProduct(b), 1.0f, 1e-5);

    layout.SetPerspectiveFlag(true);
    ASSERT_FALSE(view.IsOrthographic());
    const Vector c = direction(-0.8f, 0.6f);
    const Vector d = direction(0.7f, -0.5f);
    // A dot product below 0.9999 means the directions differ by more than about 0.8 degrees.
    EXPECT_LT(c.DotProduct(d), 0.9999f);
    // Both rays come from the eye: their lines meet behind the near plane.

    // A singular matrix is used as it is; the ray is still reported.
    Matrix zero;
    for (int i = 0; i < 16; ++i)
        zero[i] = 0.0;
    Point start(5, 5, 5);
    Point end(5, 5, 5);
    // Only the return value is checked, as the end points have no useful meaning for a matrix that
    // can't be inverted.
    EXPECT_TRUE(view.GetPickRay(0.1f, 0.2f, &zero, &start, &end));
}

// The same ray is tried without a study, with a box in its way, beside the box, and in a layout
// whose type range excludes the box.
TEST_F(GLWidgetPickTest, ModelPickUsesTheOwnersTypeRangeAndNeedsAStudy)
{
    TestLayout layout(1, 1.0f);
    GLWidget& view = *layout.views[0];
    view.resize(300, 300);
    const Matrix m = GLWidgetPickTestFullView(view);
    GeometryObjectPoint hit;
    EXPECT_FALSE(view.PickGeometryObjectPoint(0.0f, 0.0f, &m, &hit)) << "no study";

    auto study = SceneFixture::MakeStudy();
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-5, -5, -5), Point(5, 5, 5), 0x0B00);
    view.SetStudyPointer(study.get());
    ASSERT_TRUE(view.PickGeometryObjectPoint(0.0f, 0.0f, &m, &hit));
    EXPECT_EQ(hit.typeCode, 0x0B00);
    EXPECT_FALSE(view.PickGeometryObjectPoint(0.9f, 0.9f, &m, &hit));

    struct RangeLayout : TestLayout
    {
        // The range starts at 0x10000, above the box's code 0x0B00, so the box falls below it.
        int GetFirstDrawnType(GLWidget*) override { return 0x10000; }
    } lower;
    GLWidget& lowerView = *lower.views[0];
    lowerView.resize(300, 300);
    lowerView.SetStudyPointer(study.get());
    // The first view's matrix is passed again, so the ray still runs through the box and only the
    // type range can cause the miss.
    EXPECT_FALSE(lowerView.PickGeometryObjectPoint(0.0f, 0.0f, &m, &hit))
        << "an upper-jaw code outside the range";
    // The study is declared after the first layout and so is destroyed before it. Detaching it
    // first keeps that view from holding a dangling pointer.
    view.SetStudyPointer(nullptr);
    lowerView.SetStudyPointer(nullptr);
}

TEST_F(GLWidgetPickTest, PickTargetFollowsTheToolAndTheShownContents)
{
    TestLayout layout(1);
    GLWidget& view = *layout.views[0];
    EXPECT_FALSE(view.HasPickTarget()) << "no study";
    auto study = SceneFixture::MakeStudy();
    view.SetStudyPointer(study.get());
    auto& scene = *study->GetActiveGeometry();
    layout.SetVolumeShown(false);

    struct Case
    {
        // The rows show that modes 2 and 31 need shown contents, mode 33 needs none, and modes 0,
        // 1 and 7 give no target on their own. The pick-always switch makes mode 0 count, but only
        // while objects or the volume are shown.
        int toolMode;
        bool pickAlways, objects, volume, target;
    } cases[] = {
        {0, false, true, false, false}, {2, false, true, false, true},  {2, false, false, false, false},
        {2, false, false, true, true},  {7, false, true, false, false}, {0, true, true, false, true},
        {0, true, false, true, true},   {0, true, false, false, false}, {33, false, false, false, true},
        {1, false, true, false, false}, {31, false, true, false, true},
    };
    for (const Case& c : cases) {
        scene.GetParameters().toolMode = c.toolMode;
        view.SetPickAlways(c.pickAlways);
        layout.SetObjectsShownQuietly(c.objects);
        layout.SetVolumeShown(c.volume);
        EXPECT_EQ(view.HasPickTarget(), c.target)
            << c.toolMode << " " << c.pickAlways << c.objects << c.volume;
    }
    view.SetStudyPointer(nullptr);
}

TEST_F(GLWidgetPickTest, RightClickOnAJawPointDeliversThePointThenTheFinish)
{
    auto study = SceneFixture::MakeStudy();
    auto* scene = study->GetActiveGeometry();
    Mivo::Geometry::Importers::MeshImportSettings settings;
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(
        TestUtil::DataPath("sample_upper_10k.stl").toStdWString(), nullptr, scene, &settings);
    ASSERT_TRUE(importer);
    std::vector<GeometryObject*> imported = importer->Import();
    ASSERT_EQ(imported.size(), 1u);
    GeometryObject* jaw = imported[0];
    jaw->SetTypeCode(0); // the upper jaw model
    // STL stores separate corners for every triangle. Merging them first lets the normals be
    // computed on vertices that neighbouring faces share.
    jaw->MergeDuplicateVertices();
    jaw->CalculateNormals();
    jaw->UpdateBoundBox();
    scene->AppendGeometryObject(jaw);
    scene->GetParameters().toolMode = 2; // picked points of the selection tool

    TestLayout layout(1, 0.7f, 5);
    GLWidget& view = *layout.views[0];
    view.resize(500, 400);
    view.SetStudyPointer(study.get());
    view.SetViewDirection(5, false);
    view.FitToScene();
    // One matrix serves all the clicks, because the camera is set up before this line and no mouse
    // move comes between a press and its release.
    const Matrix full = GLWidgetPickTestFullView(view);

    // Both signals write to one list, which shows their relative order; the spy below keeps the
    // arguments.
    std::vector<std::string> order;
    QObject::connect(&view, &GLWidget::GeometryObjectPointPicked,
                     [&](GLWidget*, GeometryObjectPoint) { order.push_back("picked"); });
    QObject::connect(&view, &GLWidget::FinishGeometryObjectPointPicked,
                     [&](GLWidget*) { order.push_back("finish"); });
    QSignalSpy picked(&view, &GLWidget::GeometryObjectPointPicked);

    // Click on the centres of a few faces spread over the mesh.
    int clicks = 0;
    // Takes faces 17, 1618, 3219 and so on, up to six clicks. Centres that fall outside the widget
    // are skipped and don't count.
    for (uint32_t faceIndex = 17; faceIndex < jaw->GetFaceCount() && clicks < 6; faceIndex += 1601) {
        const auto& f = jaw->GetFaces()[faceIndex];
        const auto* v = jaw->GetVertices();
        // This face may be hidden behind a nearer part of the jaw, so the checks below never
        // expect the pick to name faceIndex.
        const Point centre = (v[f.a].position + v[f.b].position + v[f.c].position) * (1.0f / 3.0f);
        const QPoint pixel = GLWidgetPickTestPixelOf(view, centre);
        if (!view.rect().contains(pixel))
            continue;
        ++clicks;
        order.clear();
        picked.clear();

        ASSERT_TRUE(view.ScenePressPick(pixel.x(), pixel.y(), Qt::NoModifier));
        ASSERT_EQ(picked.size(), 1);
        EXPECT_EQ(picked[0][0].value<GLWidget*>(), &view);
        const auto point = picked[0][1].value<GeometryObjectPoint>();
        EXPECT_EQ(point.typeCode, 0);
        // The drag after the pick turns the camera freely.
        EXPECT_TRUE(view.IsDragActive());
        EXPECT_TRUE(view.forceRotateDrag);
        EXPECT_TRUE(view.IsFreeRotate());

        // Checked against the mesh: the point lies under the click, on the face it names,
        // and no face lies nearer along that line of sight.
        float x = 0.0f;
        float y = 0.0f;
        // The pixel is a rounded position, so the line of sight is worked out from it again and
        // not from the face centre.
        view.ToDeviceXY(pixel.x(), pixel.y(), &x, &y);
        const Point device = point.point.Transform(full);
        EXPECT_NEAR(device.x, x, 1e-4);
        EXPECT_NEAR(device.y, y, 1e-4);
        uint32_t nearestFace = 0;
        const float nearest = NearestDepth(*jaw, full, x, y, &nearestFace);
        // Only the depth is compared, not nearestFace, because a hit on a shared edge can belong
        // to either face.
        EXPECT_NEAR(device.z, nearest, 1e-5);
        const auto& hitFace = jaw->GetFaces()[point.faceIndex];
        const Point a = jaw->GetVertices()[hitFace.a].position;
        const Point b = jaw->GetVertices()[hitFace.b].position;
        const Point c = jaw->GetVertices()[hitFace.c].position;
        Vector normal = Vector(b - a).CrossProduct(Vector(c - a));
        normal.Normalize();
        // With a unit normal, this product is the distance of the picked point from the plane of
        // the face it names.
        EXPECT_NEAR(normal.DotProduct(Vector(point.point - a)), 0.0f, 1e-3);

        GLWidgetPickTestRelease(view);
        EXPECT_EQ(order, (std::vector<std::string>{"picked", "finish"}));
        // A release without a pick emits nothing more.
        GLWidgetPickTestRelease(view);
        EXPECT_EQ(order.size(), 2u);
    }
    // Keeps the test from passing when too few centres were on screen for the loop to check much.
    EXPECT_GE(clicks, 3);

    // Outside a point-taking tool mode the click picks nothing and goes on to the menus.
    scene->GetParameters().toolMode = 0;
    order.clear();
    const QPoint pixel = GLWidgetPickTestPixelOf(view, jaw->GetVertices()[jaw->GetFaces()[17].a].position);
    EXPECT_FALSE(view.ScenePressPick(pixel.x(), pixel.y(), Qt::NoModifier));
    // The list must stay empty after the release too: without a picked point there is no finish
    // signal.
    GLWidgetPickTestRelease(view);
    EXPECT_TRUE(order.empty());
    view.SetStudyPointer(nullptr);
}
