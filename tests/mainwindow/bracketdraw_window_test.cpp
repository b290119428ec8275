// The real main window: a study with a glued bracket on a tooth, saved and opened again
// through File -> Open study and its file dialog, draws the bracket in the brackets
// panel's display: green when accepted, (0, 0.4, 0.6) when turned over, the active
// bracket's handles without a body while it is not glued, and the chosen position measure
// with its length.
// VELUNDA_SCREENSHOT_DIR, when set, receives the window.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketitems.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepanels.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <map>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Brackets::Bracket;
using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

using namespace MainWindowTest;

namespace {

const Point kContacts[3] = {Point(0, 1, 0), Point(0, -1, 1), Point(0, -1, -1)};

extern "C" {
int Contacts(int, int, int)
{
    return 3;
}
void Contact(int, int, int, int i, float* x, float* y, float* z)
{
    *x = kContacts[i].x;
    *y = kContacts[i].y;
    *z = kContacts[i].z;
}
// The body: a 3 mm cube out of the tooth, seen from any side.
void Body(int, int, int)
{
    const float lo[3] = {-3.5f, -1.5f, -1.5f};
    const float hi[3] = {-0.5f, 1.5f, 1.5f};
    glBegin(GL_QUADS);
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float* side : {lo, hi}) {
            float corner[3];
            corner[axis] = side[axis];
            const float us[4] = {lo[u], hi[u], hi[u], lo[u]};
            const float vs[4] = {lo[v], lo[v], hi[v], hi[v]};
            float normal[3] = {0, 0, 0};
            normal[axis] = side == lo ? -1.0f : 1.0f;
            glNormal3fv(normal);
            // Counter-clockwise seen from outside: the views cull back faces.
            for (int n = 0; n < 4; ++n) {
                const int k = side == lo ? 3 - n : n;
                corner[u] = us[k];
                corner[v] = vs[k];
                glVertex3fv(corner);
            }
        }
    }
    glEnd();
}
}

GeometryObjectPoint Picked(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    return p;
}

// The front tooth box (-4, 10, -5)..(4, 18, 5), every side cut into 5 x 5 squares.
void FillBox(GeometryObject* object)
{
    const Point lo(-4, 10, -5), hi(4, 18, 5);
    const int n = 5;
    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> faces;
    std::map<std::array<int, 3>, uint32_t> index;
    auto vertex = [&](int i, int j, int k) {
        const std::array<int, 3> key{i, j, k};
        auto found = index.find(key);
        if (found != index.end())
            return found->second;
        const uint32_t id = static_cast<uint32_t>(points.size());
        points.emplace_back(lo.x + (hi.x - lo.x) * i / n, lo.y + (hi.y - lo.y) * j / n,
                            lo.z + (hi.z - lo.z) * k / n);
        index[key] = id;
        return id;
    };
    const int sides[6][4] = {{0, 0, 2, 1}, {0, n, 1, 2}, {1, 0, 0, 2},
                             {1, n, 2, 0}, {2, 0, 1, 0}, {2, n, 0, 1}};
    for (const auto& side : sides)
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                auto at = [&](int du, int dv) {
                    int c[3] = {0, 0, 0};
                    c[side[0]] = side[1];
                    c[side[2]] = a + du;
                    c[side[3]] = b + dv;
                    return vertex(c[0], c[1], c[2]);
                };
                const uint32_t p00 = at(0, 0), p10 = at(1, 0), p11 = at(1, 1), p01 = at(0, 1);
                faces.push_back({p00, p11, p10});
                faces.push_back({p00, p01, p11});
            }
    object->CreateVertices(static_cast<uint32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    object->CreateFaces(static_cast<uint32_t>(faces.size()));
    for (size_t i = 0; i < faces.size(); ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
        object->GetFaces()[i].flags = 1;
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
}

struct Counts
{
    int green = 0;
    int teal = 0;
    int yellow = 0;
};

Counts Classify(const QImage& image)
{
    Counts c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            const int r = p.red(), g = p.green(), b = p.blue();
            if (g > 40 && g > 3 * r && g > 3 * b)
                ++c.green;
            if (b > 40 && r * 4 < g && g * 10 > b * 5 && g * 10 < b * 8)
                ++c.teal;
            if (r > 150 && g > 150 && b < 60)
                ++c.yellow;
        }
    return c;
}

bool IsWhite(const QColor& p)
{
    return p.red() > 235 && p.green() > 235 && p.blue() > 235;
}

// Pixels white in after that were not white in before.
int NewlyWhite(const QImage& before, const QImage& after)
{
    int count = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (IsWhite(after.pixelColor(x, y)) && !IsWhite(before.pixelColor(x, y)))
                ++count;
    return count;
}

GLWidget* FirstVisibleView(MainWindow& window)
{
    for (GLWidget* view : window.findChildren<GLWidget*>())
        if (view->isVisible())
            return view;
    return nullptr;
}

} // namespace

TEST(BracketDrawMainWindow, BracketsAreDrawnInTheColoursOfTheirState)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.autoRotateModelBracket = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();
    Mivo::Brackets::BracketCatalogFunctions table;
    table.GetNOCP = Contacts;
    table.GetCP = Contact;
    table.OGLR = Body;
    Mivo::Brackets::SetBracketCatalog(table);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("bracket.qel"));

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    // The generated study: tooth 12 with its bracket glued on the labial face.
    window.NewModelFileActionTrigered();
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* made = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(made, nullptr);
    GeometryObject* madeTooth = made->AddGeometryObject(12 << 8, L"12");
    ASSERT_NE(madeTooth, nullptr);
    FillBox(madeTooth);
    auto* bracket = new Bracket(made, 1, 0);
    auto& s = bracket->GetSettings();
    s.SetLibraryID(0);
    s.SetBracketNr(1);
    s.SetToothPoint(Picked(-4, 14, -3.5f), 0);
    s.SetToothPoint(Picked(4, 14, -3.5f), 1);
    s.SetPlanePoint(Picked(0, 10, -0.5f), 0);
    s.SetPlanePoint(Picked(0, 14, -5), 1);
    s.SetPlanePoint(Picked(0, 18, -0.5f), 2);
    s.CompleteAnteriorPlane();
    s.CompletePosteriorPlane();
    s.SetSectionPosition(0.5f);
    s.SetEdgeDistance(3.0f);
    s.SetUsed(true);
    Mivo::Brackets::ItemsOf(made).brackets[1] = bracket;
    bracket->GlueBracket(madeTooth, false);
    ASSERT_TRUE(bracket->IsGlued());
    window.SaveStudyAsActionTriggered();
    ASSERT_TRUE(Choose(window, saved));

    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(Choose(window, saved));
    // The file is read on the loading thread.
    ASSERT_TRUE(QTest::qWaitFor(
        [&window, made]() {
            return window.GetStudy() && window.GetStudy()->GetActiveGeometry() &&
                   window.GetStudy()->GetActiveGeometry() != made;
        },
        30000))
        << "the study was not opened";
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene, made);
    Bracket* opened = Mivo::Brackets::ItemsOf(scene).GetToothBracket(1);
    GeometryObject* tooth = scene->GetToothObject(1);
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(tooth, nullptr);
    EXPECT_TRUE(opened->IsGlued());

    // What the brackets panel does when it is shown and a bracket is chosen.
    scene->Panels().ShowIPATab(true);
    Mivo::Brackets::ItemsOf(scene).SetActiveBracket(1);
    ASSERT_EQ(scene->parameters.activeBracketTooth, 1);
    ASSERT_TRUE(opened->IsGlued());
    GLWidget* view = FirstVisibleView(window);
    ASSERT_NE(view, nullptr);
    // The bracket sits on the tooth's face at z = -5, which the view opened on the study
    // turns away: there it is hidden behind its tooth. The view is turned half round
    // about its vertical, as the user turns it with the mouse.
    Mivo::Math::Matrix halfTurn;
    halfTurn.RotateY(180.0f);
    view->RotateBy(halfTurn);
    QCoreApplication::processEvents();

    // Accepted: a green body (the handles alone colour a few hundred pixels at most).
    opened->GetSettings().SetAccepted(true);
    opened->GetSettings().SetXAxis(false);
    opened->GetSettings().SetYAxis(false);
    opened->GetSettings().SetZAxis(false);
    const Counts accepted = Classify(Frame(view));
    EXPECT_GT(accepted.green, 2000);

    // Turned over: the body in (0, 0.4, 0.6); active, so its handles show too.
    opened->GetSettings().SetAccepted(false);
    opened->GetSettings().SetXAxis(true);
    opened->GetSettings().SetYAxis(true);
    opened->GetSettings().SetZAxis(true);
    opened->GetSettings().SetAngulation(91.0f);
    const QImage turnedFrame = Frame(view);
    const Counts turned = Classify(turnedFrame);
    EXPECT_GT(turned.teal, 2000);
    EXPECT_GT(turned.yellow, 5);

    // In use but not glued: handles, no body.
    opened->GetSettings().SetGlued(false);
    const Counts unglued = Classify(Frame(view));
    EXPECT_LT(unglued.teal, turned.teal / 10);
    EXPECT_GT(unglued.yellow, 5);

    // Choice 3 shows measure B's segment in white with its length, 3.00, as a label; counted
    // among the pixels that turn white (the lit tooth is nearly white itself), looked at
    // from the side: the segment runs along the line of sight above. The label alone turns
    // fewer than 40 pixels white.
    opened->GetSettings().SetGlued(true);
    Mivo::Math::Point from, to;
    ASSERT_TRUE(opened->GetPositionMeasureSegment(3, from, to));
    EXPECT_NEAR(from.DistanceTo(to), 3.0f, 0.005f);
    Mivo::Math::Matrix quarterTurn;
    quarterTurn.RotateY(90.0f);
    view->RotateBy(quarterTurn);
    const QImage unchosen = Frame(view);
    Mivo::Brackets::ItemsOf(scene).BracketMeasurementChoice = 3;
    const QImage chosen = Frame(view);
    EXPECT_GT(NewlyWhite(unchosen, chosen), 100);

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        window.grab().save(QDir(shots).filePath(QStringLiteral("bracket_draw_window.png")));
        Frame(view).save(QDir(shots).filePath(QStringLiteral("bracket_draw_view.png")));
        turnedFrame.save(QDir(shots).filePath(QStringLiteral("bracket_draw_turned.png")));
        chosen.save(QDir(shots).filePath(QStringLiteral("bracket_draw_choice.png")));
    }
    settings.autoRotateModelBracket = false;
    window.SetStudy(nullptr, true);
    Mivo::Brackets::SetBracketCatalog(Mivo::Brackets::BracketCatalogFunctions());
    Mivo::History::HistoryManager::Instance().Clear();
}
