// The real main window with a generated study whose incisor widths are measured: choosing
// the Tonn analysis starts picking its first tooth measurement and turns the view to that
// tooth; Undo from the menu bar brings Bolton back; Tab in the 3D view steps to Tonn's next
// measurement; the symmetry analysis draws its axis. VELUNDA_SCREENSHOT_DIR, when set,
// receives the window at each step.
#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "measurements/boltonanalyse.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/symetry.h"
#include "measurements/symetryanalyse.h"
#include "measurements/tonnanalyse.h"
#include "menudriver.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "geometry/scenepanels.h"
#include "support/testutil.h"
#include <cmath>
#include <vector>

using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

GLWidget* FirstShownView(MainWindow& window)
{
    for (GLWidget* view : window.findChildren<GLWidget*>())
        if (view->isVisible())
            return view;
    return nullptr;
}

int ToothCode(int fdi)
{
    return fdi >= 31 ? (0x10000 | (fdi << 8)) : (fdi << 8);
}

// A block of the given width (x) standing for the tooth, upper teeth above z = 0.
void AddToothBlock(Mivo::Geometry::Geometry& scene, int fdi, float x, float width)
{
    const bool upper = fdi < 30;
    GeometryObject* tooth = scene.AddGeometryObject(ToothCode(fdi), std::to_wstring(fdi));
    ASSERT_NE(tooth, nullptr);
    tooth->CreateVertices(8);
    tooth->CreateFaces(12);
    const float z0 = upper ? 1.0f : -9.0f;
    for (int k = 0; k < 8; ++k)
        tooth->GetVertices()[k].position =
            Point(x + ((k & 1) ? width : 0.0f), (k & 2) ? 7.0f : 0.0f, z0 + ((k & 4) ? 8.0f : 0.0f));
    static const int faces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                     {2, 6, 7}, {2, 7, 3}, {1, 3, 7}, {1, 7, 5}, {0, 4, 6}, {0, 6, 2}};
    for (int f = 0; f < 12; ++f) {
        tooth->GetFaces()[f].a = uint32_t(faces[f][0]);
        tooth->GetFaces()[f].b = uint32_t(faces[f][1]);
        tooth->GetFaces()[f].c = uint32_t(faces[f][2]);
        tooth->GetFaces()[f].flags = 1;
    }
    tooth->CalculateNormals();
    tooth->UpdateBoundBox();
    tooth->FillVertexBuffer(false, false);
}

// The tooth's mesio-distal width picked on its two side faces, half-way up.
void MeasureWidth(Mivo::Geometry::Geometry& scene, int id, int fdi, float x, float width)
{
    const float z = fdi < 30 ? 5.0f : -5.0f;
    GeometryObjectPoint a;
    a.point = Point(x, 3.5f, z);
    a.typeCode = ToothCode(fdi);
    GeometryObjectPoint b = a;
    b.point.x = x + width;
    M::Measurement* measurement = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id);
    ASSERT_NE(measurement, nullptr);
    measurement->SetPoint(0, a);
    measurement->SetPoint(1, b);
}

// The window and, beside it, the 3D view's own frame (the window's grab leaves the
// view's OpenGL drawing out).
void Shot(MainWindow& window, GLWidget* view, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    window.grab().save(QDir(shots).filePath(QString::fromLatin1(name) + QStringLiteral("_window.png")));
    view->grabFrameBuffer().save(
        QDir(shots).filePath(QString::fromLatin1(name) + QStringLiteral("_view.png")));
}

void Settle(GLWidget* view)
{
    view->updateGL();
    QCoreApplication::processEvents();
}

} // namespace

TEST(AnalysesMainWindow, ChoosingTonnPicksItsTeethTabStepsAndUndoRestoresBolton)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);

    // The four upper and four lower incisors, measured: Tonn's inputs.
    struct Tooth
    {
        int fdi;
        int id;
        float x;
        float width;
    };
    const std::vector<Tooth> teeth = {{12, 1, -17.0f, 7.0f}, {11, 0, -9.0f, 8.5f},   {21, 8, 0.5f, 8.5f},
                                      {22, 9, 10.0f, 7.0f},  {32, 17, -13.0f, 5.8f}, {31, 16, -6.5f, 5.3f},
                                      {41, 24, 0.5f, 5.3f},  {42, 25, 6.5f, 5.8f}};
    for (const Tooth& t : teeth)
        AddToothBlock(*scene, t.fdi, t.x, t.width);
    for (const Tooth& t : teeth)
        MeasureWidth(*scene, t.id, t.fdi, t.x, t.width);
    scene->Panels().ShowAnalysisTab(true);
    Mivo::History::HistoryManager::Instance().Clear();

    GLWidget* view = FirstShownView(window);
    ASSERT_NE(view, nullptr);
    Settle(view);
    ASSERT_NE(dynamic_cast<M::BoltonAnalyse*>(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse()),
              nullptr);
    Point before;
    view->GetCamera(nullptr, &before, nullptr);

    // Choosing Tonn starts picking tooth 12 and turns the view to it, on the upper jaw.
    Mivo::Measurements::ItemsOf(scene).SetCurrentAnalyse(1);
    Settle(view);
    auto* tonn = dynamic_cast<M::TonnAnalyse*>(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse());
    ASSERT_NE(tonn, nullptr);
    EXPECT_EQ(scene->GetToolMode(), 15);
    EXPECT_EQ(scene->GetParameters().currentToothMeasurement, 1);
    Point angles;
    view->GetCamera(nullptr, &angles, nullptr);
    Mivo::Math::Matrix turned;
    turned.RotateX(-30.0f);
    turned.RotateY(0.0f);
    turned.RotateZ(165.0f);
    Point expected;
    turned.GetRotationAngles(expected);
    EXPECT_NEAR(angles.x, expected.x, 1e-3);
    EXPECT_NEAR(angles.y, expected.y, 1e-3);
    EXPECT_NEAR(angles.z, expected.z, 1e-3);
    EXPECT_TRUE(scene->IsUpperVisible());
    EXPECT_FALSE(scene->IsLowerVisible());
    tonn->Calculate();
    EXPECT_NEAR(tonn->GetUpperIncisorsSum(), 31.0f, 1e-4);
    EXPECT_NEAR(tonn->GetMeasuredIndex(), 100.0f * 22.2f / 31.0f, 1e-3);
    Shot(window, view, "analyses_tonn_chosen");

    // Undo from the menu bar, right after the choice: Bolton is current again, the view
    // turned back.
    QAction* undo = window.GetAction("UndoAction");
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    Settle(view);
    EXPECT_NE(dynamic_cast<M::BoltonAnalyse*>(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse()),
              nullptr);
    Point back;
    view->GetCamera(nullptr, &back, nullptr);
    EXPECT_NEAR(back.z, before.z, 1e-3);
    EXPECT_NE(scene->GetToolMode(), 15);

    // Chosen again, Tab in the view steps through Tonn's measurements only.
    Mivo::Measurements::ItemsOf(scene).SetCurrentAnalyse(1);
    Settle(view);
    std::vector<int> walked;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(view, Qt::Key_Tab);
        Settle(view);
        walked.push_back(scene->GetParameters().currentToothMeasurement);
        if (i == 0)
            Shot(window, view, "analyses_tonn_tab");
    }
    for (int id : walked)
        EXPECT_TRUE(tonn->UsesToothMeasurement(id)) << id;
    EXPECT_NE(walked[0], 1);
    EXPECT_NE(walked[0], walked[1]);
    EXPECT_EQ(scene->GetToolMode(), 15);

    // The symmetry analysis: its picking, and the grid axis drawn in the view.
    Mivo::Measurements::ItemsOf(scene).SetCurrentAnalyse(8);
    ASSERT_NE(dynamic_cast<M::SymetryAnalyse*>(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse()),
              nullptr);
    EXPECT_EQ(scene->GetToolMode(), 16);
    // A colour nothing else in the view has.
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const auto savedColours = settings.colors;
    Mivo::Geometry::ColorRGBA axis(0.1f, 0.9f, 0.6f, 1.0f);
    settings.colors[8] = axis;
    Mivo::Measurements::ItemsOf(scene).GetSymetry()->AxisFromGrid();
    Settle(view);
    const QImage frame = view->grabFrameBuffer();
    Shot(window, view, "analyses_symmetry_axis");
    settings.colors = savedColours;
    int axisPixels = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            if (std::fabs(c.redF() - axis.red) < 0.02 && std::fabs(c.greenF() - axis.green) < 0.02 &&
                std::fabs(c.blueF() - axis.blue) < 0.02)
                ++axisPixels;
        }
    EXPECT_GT(axisPixels, 20);

    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
}
