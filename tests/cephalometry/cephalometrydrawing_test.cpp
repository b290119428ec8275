// The tracing drawn into a framebuffer of a real OpenGL context over the synthetic
// cephalogram's coordinates (pixels read back), and the highlighting of a chosen result:
// which landmarks and lines stay shown, and the angle sectors it draws.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <functional>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/bigimage.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "studies/study.h"
#include "support/testutil.h"

namespace {

using Mivo::Cephalometry::Cephalometry;
using Mivo::Cephalometry::CephalometryLine;
using Mivo::Cephalometry::CephalometryPoint;
using Mivo::Math::Point;

QString CephData(const char* name)
{
    return TestUtil::DataPath(QStringLiteral("ceph/") + QLatin1String(name));
}

// Where a pixel of the cephalogram lies in the tracing's plane x = 0: the picture is laid
// out at a quarter of a millimetre per pixel, centred on the origin, its left column at the
// smaller y, so that seen from +x with z up it reads as the film does (as a click on the
// picture finds it).
Point OnPicture(double px, double py)
{
    return Point(0.0f, float(-2000 / 8 + px / 4.0), float(2400 / 8 - py / 4.0));
}

// Every landmark clicked at its place on the synthetic cephalogram, in the order of the walk.
void Trace(Cephalometry& t)
{
    const QJsonObject positions =
        QJsonDocument::fromJson(TestUtil::ReadAll(CephData("cephalogram.json"))).object();
    const QJsonObject placed = positions.value(QStringLiteral("landmarks")).toObject();
    t.SelectPoint(-1, nullptr, false);
    t.NextStep(nullptr, false);
    while (t.GetCurrentPointIndex() >= 0 && t.GetCurrentPointIndex() < int(t.landmarks.size())) {
        const int index = t.GetCurrentPointIndex();
        const QJsonArray pixel = placed.value(QString::number(t.landmarks[size_t(index)]->id)).toArray();
        t.SetPointPosition(index, OnPicture(pixel.at(0).toDouble(), pixel.at(1).toDouble()), nullptr, false);
        t.NextStep(nullptr, false);
    }
}

bool Red(const QColor& c)
{
    return c.red() > 90 && c.green() < 60 && c.blue() < 60;
}
bool Cyan(const QColor& c)
{
    return c.red() < 60 && c.green() > 90 && c.blue() > 90;
}
bool Yellow(const QColor& c)
{
    return c.red() > 90 && c.green() > 90 && c.blue() < 60;
}

// Looking at the picture plane from the viewer's side: scene y to the right, z up, 2
// pixels per millimetre over y -110..170 and z -240..110 (the synthetic cephalogram's landmarks).
class TracingDrawing : public ::testing::Test
{
protected:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 700;
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().showNameCephalometryPoint = false;
        surface.reset(new QOffscreenSurface());
        surface->create();
        context.reset(new QOpenGLContext());
        if (!context->create() || !context->makeCurrent(surface.get())) {
            SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
        }
        target.reset(new QOpenGLFramebufferObject(kWidth, kHeight, QOpenGLFramebufferObject::Depth));
        target->bind();
        scene = study.GetGeometry(0);
        picture = new Mivo::Images::InternalImage(-1);
        scene->internalImages.push_back(picture);
        scene->GetParameters().xRayIndex = 0;
        // Spheres of 3 mm, so that each covers a few pixels.
        scene->GetParameters().pictureDisplayValues[3] = 300;
        tracing = new Cephalometry(scene);
        picture->SetCephalometry(tracing);
        ASSERT_TRUE(tracing->LoadDefinition(CephData("lateral.xml").toStdWString()));
        Trace(*tracing);
        ASSERT_TRUE(tracing->IsComplete());
    }
    void TearDown() override
    {
        target.reset();
        if (context)
            context->doneCurrent();
        context.reset();
        surface.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }

    void View(double left, double right, double bottom, double top)
    {
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(left, right, bottom, top, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        const GLdouble m[16] = {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        glLoadMatrixd(m);
        viewLeft = left;
        viewBottom = bottom;
        perMm = kWidth / (right - left);
    }

    // The view's light and colour tracking, as the 3D view sets them.
    QImage Render(const std::function<void()>& draw)
    {
        View(-110, 170, -240, 110);
        return RenderInView(draw);
    }
    QImage RenderInView(const std::function<void()>& draw)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const GLfloat position[4] = {0.0f, 0.0f, 100.0f, 0.0f};
        const GLfloat white[4] = {1, 1, 1, 1};
        const GLfloat none[4] = {0, 0, 0, 0};
        // The light shines along the eye's view direction, as the view sets it.
        glPushMatrix();
        glLoadIdentity();
        glLightfv(GL_LIGHT0, GL_POSITION, position);
        glPopMatrix();
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_AMBIENT, none);
        glEnable(GL_LIGHT0);
        glEnable(GL_NORMALIZE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
        glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        draw();
        glFinish();
        return target->toImage();
    }

    // The pixel where a scene point lies, and whether any pixel within radius matches.
    QPoint PixelOf(const Point& p) const
    {
        return QPoint(int((p.y - viewLeft) * perMm), kHeight - 1 - int((p.z - viewBottom) * perMm));
    }
    bool AnyNear(const QImage& image, const Point& p, int radius, bool (*match)(const QColor&)) const
    {
        const QPoint c = PixelOf(p);
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const QPoint q = c + QPoint(dx, dy);
                if (image.rect().contains(q) && match(image.pixelColor(q)))
                    return true;
            }
        return false;
    }
    static int Lit(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)).value() > 40)
                    ++count;
        return count;
    }
    void Draw(bool placed, bool landmarks, bool lines, bool contours)
    {
        const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        tracing->OGLRender(identity, placed, landmarks, lines, contours, false, false);
    }

    Mivo::Studies::Study study{true};
    Mivo::Geometry::Geometry* scene = nullptr;
    Mivo::Images::InternalImage* picture = nullptr;
    Cephalometry* tracing = nullptr;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    double viewLeft = 0, viewBottom = 0, perMm = 1;
};

TEST_F(TracingDrawing, LinesAndConstructedLandmarksOnlyOnceEveryLandmarkIsPlaced)
{
    const QImage complete = Render([&] { Draw(false, false, true, false); });
    EXPECT_GT(Lit(complete), 500);
    // Sella-Nasion in blue, a millimetre in front of the picture.
    const Point s = tracing->GetPointPosition(0);
    const Point n = tracing->GetPointPosition(1);
    EXPECT_TRUE(
        AnyNear(complete, (s + n) * 0.5f, 2, [](const QColor& c) { return c.blue() > 150 && c.red() < 60; }));

    // Back to the mandibular border point: lines and constructed landmarks go, the hand
    // landmarks stay.
    tracing->SelectPoint(17, nullptr, false);
    const QImage incomplete = Render([&] { Draw(false, false, true, false); });
    EXPECT_EQ(Lit(incomplete), 0);
    const QImage landmarks = Render([&] { Draw(false, true, true, false); });
    EXPECT_TRUE(AnyNear(landmarks, s, 2, [](const QColor& c) { return c.green() > 90 && c.red() < 60; }));
    // The landmark waiting for its click is not drawn; once placed again it is red.
    const Point mb = tracing->landmarks[17]->position;
    EXPECT_FALSE(AnyNear(landmarks, mb, 2, [](const QColor& c) { return QColor(c).value() > 40; }));
    tracing->landmarks[17]->placed = true;
    const QImage current = Render([&] { Draw(false, true, false, false); });
    EXPECT_TRUE(AnyNear(current, mb, 2, Red));
    EXPECT_FALSE(AnyNear(current, s, 2, Red));
    if (!qEnvironmentVariableIsEmpty("VELUNDA_SCREENSHOT_DIR"))
        current.save(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR") + QStringLiteral("/tracing_current.png"));
}

TEST_F(TracingDrawing, TracingLiesOnTheCephalogramWhereItWasClicked)
{
    // The picture as it lies in the tracing's plane: its tiles in its own plane y = 0, turned
    // by 90 degrees about z.
    const QImage cephalogram(CephData("cephalogram.png"));
    ASSERT_FALSE(cephalogram.isNull());
    Mivo::OpenGL::BigImage picture;
    ASSERT_TRUE(picture.Load(&cephalogram));
    const QImage alone = Render([&] {
        glColor4f(1, 1, 1, 1);
        picture.DrawFlat(0, 0, 0, true);
    });
    // Picture pixels land where OnPicture puts them: compare a grid of points.
    int compared = 0, matching = 0;
    for (int py = 800; py <= 2000; py += 100)
        for (int px = 700; px <= 1700; px += 100) {
            const QPoint at = PixelOf(OnPicture(px + 2, py + 2));
            if (!alone.rect().contains(at))
                continue;
            ++compared;
            const int expected = qGray(cephalogram.pixel(px + 2, py + 2));
            if (std::abs(qGray(alone.pixel(at)) - expected) < 40)
                ++matching;
        }
    ASSERT_GT(compared, 50);
    EXPECT_GT(matching, compared * 9 / 10);

    const QImage over = Render([&] {
        glColor4f(1, 1, 1, 0.9f);
        picture.DrawFlat(0, 0, 0, true);
        Draw(false, true, true, true);
    });
    EXPECT_TRUE(AnyNear(over, tracing->GetPointPosition(0), 2,
                        [](const QColor& c) { return c.green() > 90 && c.red() < 60 && c.blue() < 60; }));
    if (!qEnvironmentVariableIsEmpty("VELUNDA_SCREENSHOT_DIR"))
        over.save(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR") +
                  QStringLiteral("/tracing_over_cephalogram.png"));
}

TEST_F(TracingDrawing, SuperimposedTracingTakesItsPlacementAndColours)
{
    for (const Point& p : {Point(0, -100, -150), Point(0, -80, -150), Point(0, -70, -140)}) {
        Mivo::Math::GeometryObjectPoint picked;
        picked.point = p;
        tracing->AddContourPoint(picked, false);
    }
    tracing->placementOffset = Point(0, 10, 5);
    const QImage placed = Render([&] { Draw(true, true, true, true); });
    const Point shift(0, 10, 5);
    const Point s = tracing->GetPointPosition(0);
    const Point n = tracing->GetPointPosition(1);
    EXPECT_TRUE(AnyNear(placed, s + shift, 2, Red));
    EXPECT_FALSE(AnyNear(placed, s, 1, Red));
    EXPECT_TRUE(AnyNear(placed, (s + n) * 0.5f + shift, 2, Cyan));
    EXPECT_TRUE(AnyNear(placed, Point(0, -90, -150) + shift, 2, Yellow));

    // Not placed: the outline red, the current contour's points green.
    const QImage plain = Render([&] { Draw(false, true, true, true); });
    EXPECT_TRUE(AnyNear(plain, Point(0, -90, -150), 2, Red));
    EXPECT_TRUE(AnyNear(plain, Point(0, -100, -150), 3,
                        [](const QColor& c) { return c.green() > 90 && c.red() < 60; }));
    if (!qEnvironmentVariableIsEmpty("VELUNDA_SCREENSHOT_DIR")) {
        placed.save(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR") + QStringLiteral("/tracing_placed.png"));
        plain.save(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR") + QStringLiteral("/tracing_plain.png"));
    }
}

// A right angle at the origin: A1 along +y, A3 along +z.
class RightAngle : public TracingDrawing
{
protected:
    void SetUp() override
    {
        TracingDrawing::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        angle.reset(new Cephalometry(scene));
        const Point at[3] = {Point(0, 20, 0), Point(0, 0, 0), Point(0, 0, 20)};
        for (int i = 0; i < 3; ++i) {
            auto* p = new CephalometryPoint;
            p->id = i;
            p->position = at[i];
            p->placed = true;
            angle->AppendPoint(p);
        }
        angle->SetCurrentPointIndex(3);
    }
    QImage Sector(bool switchOn)
    {
        angle->SetHighlightedFunction(4, 0, 1, 2, 0, 0, 90.0f, switchOn);
        View(-15, 15, -15 * double(kHeight) / kWidth, 15 * double(kHeight) / kWidth);
        return RenderInView([&] { angle->DrawHighlighting(); });
    }
    std::unique_ptr<Cephalometry> angle;
};

TEST_F(RightAngle, AngleSwitchChoosesTheSectorOrItsReflex)
{
    const QImage inside = Sector(true);
    EXPECT_TRUE(AnyNear(inside, Point(0, 4, 4), 0, Cyan));
    EXPECT_FALSE(AnyNear(inside, Point(0, -4, -4), 0, Cyan));
    // The same row again ends the highlighting: nothing is drawn.
    angle->SetHighlightedFunction(4, 0, 1, 2, 0, 0, 90.0f, true);
    EXPECT_EQ(angle->highlightedKind, -1);
    EXPECT_EQ(Lit(RenderInView([&] { angle->DrawHighlighting(); })), 0);

    const QImage reflex = Sector(false);
    EXPECT_FALSE(AnyNear(reflex, Point(0, 4, 4), 0, Cyan));
    EXPECT_TRUE(AnyNear(reflex, Point(0, -4, -4), 0, Cyan));
    EXPECT_TRUE(AnyNear(reflex, Point(0, -4, 4), 0, Cyan));
    // The dashed arms run along +y and +z.
    EXPECT_TRUE(AnyNear(reflex, Point(0, 12, 0), 3, Cyan));
    EXPECT_TRUE(AnyNear(reflex, Point(0, 0, 12), 3, Cyan));
}

TEST_F(RightAngle, DegenerateHighlightsDrawNothingAndDoNotFail)
{
    // Coinciding landmarks: no sector, no failure.
    angle->landmarks[2]->position = Point(0, 0, 0);
    angle->SetHighlightedFunction(4, 0, 1, 2, 0, 1, 0.0f, true);
    const QImage image = RenderInView([&] { angle->DrawHighlighting(); });
    EXPECT_FALSE(AnyNear(image, Point(0, -4, -4), 0, Cyan));
    // A reference to a missing landmark draws nothing.
    angle->SetHighlightedFunction(1, 0, 9, 0, 0, 2, 0.0f, false);
    EXPECT_EQ(Lit(RenderInView([&] { angle->DrawHighlighting(); })), 0);
}

// Which landmarks and lines a chosen row keeps shown.
class Highlighting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i) {
            auto* p = new CephalometryPoint;
            p->id = i;
            p->placed = true;
            tracing.AppendPoint(p);
        }
        const int ends[3][2] = {{0, 1}, {2, 3}, {3, 4}};
        for (int i = 0; i < 3; ++i) {
            auto* l = new CephalometryLine;
            l->id = i;
            l->p1 = ends[i][0];
            l->p2 = ends[i][1];
            tracing.AppendLine(l);
        }
    }
    std::vector<bool> Landmarks() const
    {
        std::vector<bool> shown;
        for (const CephalometryPoint* p : tracing.landmarks)
            shown.push_back(p->showIt);
        return shown;
    }
    std::vector<bool> Lines() const
    {
        std::vector<bool> shown;
        for (const CephalometryLine* l : tracing.lines)
            shown.push_back(l->showIt);
        return shown;
    }
    Cephalometry tracing{nullptr};
};

TEST_F(Highlighting, ChosenRowKeepsWhatItUses)
{
    struct Row
    {
        const char* what;
        int kind, a1, a2, a3, a4;
        std::vector<bool> landmarks, lines;
    } rows[] = {
        {"distance point-point", 1, 4, 2, 0, 0, {false, false, true, false, true}, {false, false, false}},
        {"distance to a plain line", 2, 4, 0, 0, 0, {true, true, false, false, true}, {true, false, false}},
        {"angle of two lines", 5, 1, 2, 0, 0, {false, false, true, true, true}, {false, true, true}},
        {"header", 7, 0, 0, 0, 0, {false, false, false, false, false}, {false, false, false}},
        {"sum of functions", 13, 0, 1, 2, 3, {false, false, false, false, false}, {false, false, false}},
    };
    int row = 0;
    for (const Row& r : rows) {
        tracing.SetHighlightedFunction(r.kind, r.a1, r.a2, r.a3, r.a4, row++, 1.0f, false);
        EXPECT_EQ(Landmarks(), r.landmarks) << r.what;
        EXPECT_EQ(Lines(), r.lines) << r.what;
        EXPECT_EQ(tracing.highlightedKind, r.kind) << r.what;
    }
    // A line through its first landmark along z does not end at its second one.
    tracing.lines[0]->pararel = 3;
    tracing.SetHighlightedFunction(2, 4, 0, 0, 0, 10, 1.0f, false);
    EXPECT_EQ(Landmarks(), (std::vector<bool>{true, false, false, false, true}));
}

TEST_F(Highlighting, SameRowTwiceShowsEverything)
{
    tracing.SetHighlightedFunction(1, 0, 1, 0, 0, 3, 5.0f, false);
    EXPECT_EQ(tracing.highlightedRow, 3);
    tracing.SetHighlightedFunction(1, 0, 1, 0, 0, 3, 5.0f, false);
    EXPECT_EQ(tracing.highlightedRow, -1);
    EXPECT_EQ(tracing.highlightedKind, -1);
    EXPECT_EQ(Landmarks(), std::vector<bool>(5, true));
    EXPECT_EQ(Lines(), std::vector<bool>(3, true));
    EXPECT_TRUE(tracing.highlightEntries.empty());
    // A copy starts with nothing highlighted.
    tracing.SetHighlightedFunction(1, 0, 1, 0, 0, 4, 5.0f, false);
    Cephalometry copy(tracing);
    EXPECT_EQ(copy.highlightedKind, -1);
    EXPECT_EQ(copy.highlightedRow, -1);
}

TEST_F(Highlighting, SwipAddsTheConstructionLinesOfItsLandmarks)
{
    tracing.name = L"SWIP";
    // Landmark 3 becomes "bwits" with its construction landmark 0 (ID 33 in the analysis
    // itself; the table keys on the ID, so a tracing without it adds nothing).
    tracing.landmarks[3]->sign = L"bwits";
    tracing.landmarks[3]->arg2 = 0;
    tracing.SetHighlightedFunction(9, 1, 3, 4, 2, 0, 1.0f, false);
    EXPECT_EQ(Landmarks(), (std::vector<bool>{false, false, true, true, true}));
    for (int i = 5; i < 34; ++i) {
        auto* p = new CephalometryPoint;
        p->id = i;
        tracing.AppendPoint(p);
    }
    tracing.landmarks[33]->sign = L"bwitts";
    tracing.landmarks[33]->arg2 = 0;
    tracing.SetHighlightedFunction(9, 1, 33, 4, 2, 1, 1.0f, false);
    EXPECT_TRUE(tracing.landmarks[0]->showIt);
    EXPECT_FALSE(tracing.landmarks[1]->showIt);
    EXPECT_TRUE(tracing.landmarks[33]->showIt);
    // Any other analysis name adds nothing.
    tracing.name = L"SWIP2";
    tracing.SetHighlightedFunction(9, 1, 33, 4, 2, 2, 1.0f, false);
    EXPECT_FALSE(tracing.landmarks[0]->showIt);
}

} // namespace
