// The symmetry engine of a scene: the axis and the side pairs it accepts, their distances
// from the symmetry and transverse planes, the tooth-width mode, the undoable settings,
// point dragging, and its drawing read back from a framebuffer.
#include "measurementdrawfixture.h"

#include <QColor>

#include <cmath>

#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "math/matrix.h"
#include "measurements/measurement.h"
#include "measurements/measurementscenepart.h"
#include "measurements/symetry.h"
#include "support/scenewithparts.h"

namespace {

GeometryObjectPoint Unattached(float x, float y, float z)
{
    return On(Mivo::Geometry::GeometryObjectTypes::GetNoType(), x, y, z);
}

// Counts the scene's modified notifications.
class ModifiedCountingScene : public TestUtil::SceneWithParts
{
public:
    ModifiedCountingScene() : SceneWithParts(nullptr) {}
    void Modified() override
    {
        ++modified;
        Geometry::Modified();
    }
    int modified = 0;
};

class SymetryEngine : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The axis along y through x = 0 (symmetry plane x = 0), the third point at x = -10.
    void PickAxis()
    {
        ASSERT_TRUE(symetry.AddPoint(Unattached(0.0f, 0.0f, 5.0f)));
        ASSERT_TRUE(symetry.AddPoint(Unattached(0.0f, 10.0f, 5.0f)));
        ASSERT_TRUE(symetry.AddPoint(Unattached(-10.0f, 0.0f, 5.0f)));
    }
    void SetWidth(int id, const Point& a, const Point& b)
    {
        M::Measurement* m = Mivo::Measurements::PartOf(scene).GetToothMeasurement(id);
        ASSERT_NE(m, nullptr);
        m->SetPoint(0, Unattached(a.x, a.y, a.z));
        m->SetPoint(1, Unattached(b.x, b.y, b.z));
    }

    ModifiedCountingScene scene;
    M::Symetry& symetry = *Mivo::Measurements::PartOf(scene).GetSymetry();
};

} // namespace

TEST_F(SymetryEngine, AxisThenPairsOnAlternatingSides)
{
    // The first three picks make the axis whatever their sides.
    PickAxis();
    EXPECT_EQ(symetry.axisPoints.size(), 3u);
    EXPECT_TRUE(symetry.upperPoints.empty());

    // With the axis along +y the side "above" the plane is x < 0 or x > 0; the test only
    // needs the two sides to differ.
    const float left = -4.0f;
    const float right = 4.0f;
    // Pair 0 may open on either side: here on the left.
    ASSERT_TRUE(symetry.AddPoint(Unattached(left, 5.0f, 0.0f)));   // L0
    EXPECT_FALSE(symetry.AddPoint(Unattached(-6.0f, 6.0f, 0.0f))); // same side as the open pair
    EXPECT_EQ(symetry.GetCurrentPair(), 0);
    ASSERT_TRUE(symetry.AddPoint(Unattached(right, 5.0f, 0.0f))); // R0
    const int before = scene.modified;
    EXPECT_FALSE(symetry.AddPoint(Unattached(right, 8.0f, 0.0f))); // a new pair starts left
    EXPECT_EQ(scene.modified, before);                       // refused without notice
    EXPECT_EQ(symetry.upperPoints.size(), 2u);
    ASSERT_TRUE(symetry.AddPoint(Unattached(left, 8.0f, 0.0f))); // L1
    EXPECT_EQ(symetry.upperPoints.size(), 3u);
    EXPECT_EQ(symetry.GetCurrentPair(), 1);

    // Undo takes the pair point out and brings back the pair that was current.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(symetry.upperPoints.size(), 2u);
    EXPECT_EQ(symetry.GetCurrentPair(), 0);

    // The lower jaw keeps its own list; its first pair may open on the right.
    symetry.SetMaxilla(false);
    EXPECT_TRUE(symetry.AddPoint(Unattached(right, 3.0f, -1.0f)));
    EXPECT_EQ(symetry.lowerPoints.size(), 1u);
    EXPECT_EQ(symetry.upperPoints.size(), 2u);

    // Points mode off: picks after the axis add nothing but still notify.
    symetry.SetPointsMode(false);
    const int notified = scene.modified;
    EXPECT_TRUE(symetry.AddPoint(Unattached(left, 3.0f, -1.0f)));
    EXPECT_EQ(symetry.lowerPoints.size(), 1u);
    EXPECT_EQ(scene.modified, notified + 1);
}

TEST_F(SymetryEngine, PairsOpenOnEitherSide)
{
    for (float x : {-3.0f, 3.0f}) {
        HistoryManager::Instance().Clear();
        symetry.Clear();
        symetry.parameters = M::SymetryParameters();
        PickAxis();
        EXPECT_TRUE(symetry.AddPoint(Unattached(x, 2.0f, 0.0f))) << x;
        EXPECT_FALSE(symetry.AddPoint(Unattached(x * 2.0f, 2.0f, 0.0f))) << x;
        EXPECT_TRUE(symetry.AddPoint(Unattached(-x, 2.0f, 0.0f))) << x;
    }
}

TEST_F(SymetryEngine, DistancesFromTheGridAxis)
{
    std::vector<M::SymetryDistance> first;
    std::vector<M::SymetryDistance> second;
    // Two axis points: no transverse plane, no distances.
    symetry.AddPoint(Unattached(7.0f, 1.0f, 0.0f));
    symetry.AddPoint(Unattached(7.0f, 9.0f, 0.0f));
    symetry.GetDistances(first, second);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());

    // The grid axis: symmetry plane x = 0, transverse plane y = 0.
    HistoryManager::Instance().Clear();
    symetry.AxisFromGrid();
    ASSERT_EQ(symetry.axisPoints.size(), 3u);
    EXPECT_EQ(symetry.axisPoints[1]->point, Point(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(symetry.axisPoints[2]->typeCode, 0);
    ASSERT_TRUE(symetry.AddPoint(Unattached(3.0f, 5.0f, 7.0f)));
    ASSERT_TRUE(symetry.AddPoint(Unattached(-2.5f, -4.0f, 1.0f)));
    symetry.GetDistances(first, second);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(first[0].symetryPlaneDistance, 3.0f, 1e-5);
    EXPECT_NEAR(first[0].transversePlaneDistance, 5.0f, 1e-5);
    EXPECT_EQ(first[0].angle, 0.0f);
    EXPECT_NEAR(second[0].symetryPlaneDistance, 2.5f, 1e-5);
    EXPECT_NEAR(second[0].transversePlaneDistance, 4.0f, 1e-5);

    // The pairs as points, and in the axis frame.
    std::vector<Point> a;
    std::vector<Point> b;
    symetry.GetPointPairs(a, b);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0], Point(3.0f, 5.0f, 7.0f));
    symetry.SetAlongGrid(true);
    symetry.GetPointPairs(a, b);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(std::fabs(b[0].x), 2.5f, 1e-5);
    EXPECT_NEAR(std::fabs(b[0].y), 4.0f, 1e-5);
    EXPECT_LT(a[0].x * b[0].x, 0.0f); // the two sides of the symmetry plane

    // Undo of the grid axis (three steps back) brings back the two picked points.
    HistoryManager& history = HistoryManager::Instance();
    history.Undo(); // along grid
    history.Undo(); // second pair point
    history.Undo(); // first pair point
    history.Undo(); // the grid axis
    ASSERT_EQ(symetry.axisPoints.size(), 2u);
    EXPECT_EQ(symetry.axisPoints[0]->point, Point(7.0f, 1.0f, 0.0f));
    EXPECT_EQ(symetry.axisPoints[1]->point, Point(7.0f, 9.0f, 0.0f));
    history.Redo();
    EXPECT_EQ(symetry.axisPoints.size(), 3u);

    // Degenerate axes give no distances: the first two points on one vertical line, or the
    // third on the symmetry plane.
    for (const std::vector<Point>& axis :
         {std::vector<Point>{Point(1, 1, 0), Point(1, 1, 9), Point(5, 0, 0)},
          std::vector<Point>{Point(0, 0, 0), Point(0, 10, 0), Point(0, 4, 3)}}) {
        HistoryManager::Instance().Clear();
        symetry.Clear();
        for (const Point& p : axis)
            symetry.AddPoint(Unattached(p.x, p.y, p.z));
        symetry.parameters.pointsMode = 0;
        symetry.GetDistances(first, second);
        EXPECT_TRUE(first.empty());
        EXPECT_TRUE(second.empty());
        symetry.parameters.pointsMode = 1;
    }
}

TEST_F(SymetryEngine, ToothWidthMode)
{
    symetry.AxisFromGrid();
    symetry.SetPointsMode(false);
    // 11 at right angles to the axis (along x), 21 parallel to it, 13 missing.
    SetWidth(0, Point(2.0f, 30.0f, 3.0f), Point(10.0f, 30.0f, 3.0f));
    SetWidth(8, Point(-6.0f, 26.0f, 0.0f), Point(-6.0f, 34.0f, 0.0f));
    Mivo::Measurements::PartOf(scene).GetToothMeasurement(2)->SetUnavailable(nullptr);
    std::vector<M::SymetryDistance> first;
    std::vector<M::SymetryDistance> second;
    symetry.GetDistances(first, second);
    ASSERT_EQ(first.size(), 7u);
    ASSERT_EQ(second.size(), 7u);
    EXPECT_NEAR(first[0].symetryPlaneDistance, 6.0f, 1e-5);
    EXPECT_NEAR(first[0].transversePlaneDistance, 30.0f, 1e-5);
    EXPECT_NEAR(first[0].angle, 90.0027f, 1e-3);
    EXPECT_NEAR(second[0].symetryPlaneDistance, 6.0f, 1e-5);
    EXPECT_EQ(second[0].angle, 0.0f);
    EXPECT_EQ(first[2].symetryPlaneDistance, 0.0f);
    EXPECT_EQ(first[2].transversePlaneDistance, 0.0f);
    EXPECT_EQ(first[2].angle, 0.0f);
    EXPECT_EQ(first[1].symetryPlaneDistance, 0.0f); // 12 never measured
}

TEST_F(SymetryEngine, SettingsAreUndoableAndEqualValuesRecordNothing)
{
    HistoryManager& history = HistoryManager::Instance();
    symetry.SetMaxilla(true);
    symetry.SetPointsMode(true);
    symetry.SetShowAll(false);
    symetry.SetCurrentRow(0);
    symetry.SetAlongGrid(false);
    EXPECT_FALSE(history.CanUndo());

    symetry.SetCurrentPair(3);
    symetry.SetMaxilla(false);
    EXPECT_EQ(symetry.parameters.jaw, 1);
    EXPECT_EQ(symetry.GetCurrentPair(), 0);
    // Each change restarts the symmetry picking.
    EXPECT_EQ(scene.GetToolMode(), 16);
    history.Undo();
    EXPECT_EQ(symetry.parameters.jaw, 0);
    EXPECT_EQ(symetry.GetCurrentPair(), 3);
    symetry.SetShowAll(true);
    EXPECT_TRUE(symetry.IsShowAll());
    history.Undo();
    EXPECT_FALSE(symetry.IsShowAll());

    // A new axis empties the axis and both jaws' points in one step.
    PickAxis();
    symetry.AddPoint(Unattached(-2.0f, 1.0f, 0.0f));
    symetry.AddPoint(Unattached(2.0f, 1.0f, 0.0f));
    symetry.NewAxis();
    EXPECT_TRUE(symetry.axisPoints.empty());
    EXPECT_TRUE(symetry.upperPoints.empty());
    history.Undo();
    EXPECT_EQ(symetry.axisPoints.size(), 3u);
    ASSERT_EQ(symetry.upperPoints.size(), 2u);
    EXPECT_EQ(symetry.upperPoints[0]->point, Point(-2.0f, 1.0f, 0.0f));
}

TEST_F(SymetryEngine, DraggingAPointIsOneUndoStep)
{
    PickAxis();
    symetry.AddPoint(Unattached(-2.0f, 1.0f, 0.0f));
    Matrix view; // identity: device coordinates are scene x and y
    view.m[0] = view.m[5] = view.m[10] = 0.1;
    HistoryManager::Instance().Clear();
    EXPECT_EQ(symetry.GetPointIndex(0.5f, 0.5f, view, true), -1);
    EXPECT_EQ(symetry.GetPointIndex(0.0f, 1.0f, view, false), 1);
    const int index = symetry.GetPointIndex(-0.2f, 0.1f, view, true);
    ASSERT_EQ(index, 3);
    symetry.MovePoint(index, Unattached(-5.0f, 5.0f, 1.0f));
    symetry.MovePoint(99, Unattached(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(symetry.upperPoints[0]->point, Point(-5.0f, 5.0f, 1.0f));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(symetry.upperPoints[0]->point, Point(-2.0f, 1.0f, 0.0f));
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());

    // The scene starts the drag of a symmetry point while the symmetry analysis is shown.
    scene.Panels().ShowAnalysisTab(true);
    Mivo::Measurements::PartOf(scene).SetCurrentAnalyse(8);
    HistoryManager::Instance().Clear();
    EXPECT_TRUE(scene.Picking().PickEditPoint(-0.2f, 0.1f, view, true));
    EXPECT_EQ(scene.Picking().pointDragCode, 4);
    EXPECT_TRUE(HistoryManager::Instance().CanUndo());
    EXPECT_FALSE(scene.Picking().PickEditPoint(0.5f, 0.5f, view, true));
}

namespace {

class SymetryDrawing : public MeasurementDrawingFixture
{
protected:
    SymetryDrawing() : MeasurementDrawingFixture("symetry_") {}
};

} // namespace

TEST_F(SymetryDrawing, AxisInTheSettingsColour)
{
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const auto saved = settings.colors;
    Mivo::Geometry::ColorRGBA axis;
    axis.red = 1.0f;
    axis.green = 0.0f;
    axis.blue = 0.0f;
    axis.alpha = 1.0f;
    Mivo::Geometry::ColorRGBA first = axis;
    first.red = 0.0f;
    first.blue = 1.0f;
    Mivo::Geometry::ColorRGBA second = axis;
    second.red = 0.0f;
    second.green = 1.0f;
    settings.colors[8] = axis;
    settings.colors[9] = first;
    settings.colors[10] = second;

    M::Symetry& symetry = *Mivo::Measurements::PartOf(scene).GetSymetry();
    symetry.AxisFromGrid();
    ASSERT_TRUE(symetry.AddPoint(On(-1, -40.0f, 20.5f, 0.0f)));
    ASSERT_TRUE(symetry.AddPoint(On(-1, 40.0f, 20.5f, 0.0f)));
    Clear();
    symetry.OGLRender();
    const QImage image = Read();
    settings.colors = saved;

    auto is = [](const QColor& c, const Mivo::Geometry::ColorRGBA& want) {
        return std::fabs(c.redF() - want.red) < 0.02 && std::fabs(c.greenF() - want.green) < 0.02 &&
               std::fabs(c.blueF() - want.blue) < 0.02;
    };
    // The axis points (size 4) and the symmetry axis x = 0 between the first two of them
    // (no models to stretch it to): the line falls on one of the two columns beside x = 0.
    EXPECT_TRUE(is(image.pixelColor(Pixel(0.5f, 10.5f)), axis));
    EXPECT_TRUE(is(image.pixelColor(Pixel(-0.5f, 5.5f)), axis) ||
                is(image.pixelColor(Pixel(0.5f, 5.5f)), axis));
    // The pair's first point in colour 9 and its second in colour 10, each with its line to
    // the symmetry plane.
    EXPECT_TRUE(is(image.pixelColor(Pixel(-20.5f, 20.5f)), first));
    EXPECT_TRUE(is(image.pixelColor(Pixel(20.5f, 20.5f)), second));
    // Nothing far from the axis, the transverse line and the pair.
    EXPECT_TRUE(Black(image.pixelColor(Pixel(60.5f, 60.5f))));
    // The depth test is back on and the line width 1.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLfloat width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
}

TEST_F(SymetryDrawing, OnlyTheCurrentPairUnlessAllAreShown)
{
    M::Symetry& symetry = *Mivo::Measurements::PartOf(scene).GetSymetry();
    symetry.AxisFromGrid();
    // Pair 0 at y = 30.5, pair 1 at y = 60.5.
    for (float y : {30.5f, 60.5f}) {
        ASSERT_TRUE(symetry.AddPoint(On(-1, -40.0f, y, 0.0f)));
        ASSERT_TRUE(symetry.AddPoint(On(-1, 40.0f, y, 0.0f)));
    }
    symetry.SetCurrentPair(0);
    Clear();
    symetry.OGLRender();
    QImage image = Read();
    EXPECT_FALSE(Black(image.pixelColor(Pixel(-20.5f, 30.5f))));
    EXPECT_TRUE(Black(image.pixelColor(Pixel(-20.5f, 60.5f))));

    symetry.SetShowAll(true);
    Clear();
    symetry.OGLRender();
    image = Read();
    EXPECT_FALSE(Black(image.pixelColor(Pixel(-20.5f, 30.5f))));
    EXPECT_FALSE(Black(image.pixelColor(Pixel(20.5f, 60.5f))));

    // The tooth-width mode draws the midpoints of the measured widths instead: 11 across
    // the symmetry plane's right side at y = -30.5.
    symetry.SetPointsMode(false);
    M::Measurement* width = Mivo::Measurements::PartOf(scene).GetToothMeasurement(0);
    width->SetPoint(0, On(-1, 30.0f, -30.5f, 0.0f));
    width->SetPoint(1, On(-1, 50.0f, -30.5f, 0.0f));
    Clear();
    symetry.OGLRender();
    image = Read();
    EXPECT_FALSE(Black(image.pixelColor(Pixel(20.5f, -30.5f)))); // midpoint 40 to the plane
    EXPECT_TRUE(Black(image.pixelColor(Pixel(-20.5f, 30.5f))));  // the picked pairs are not drawn
}
