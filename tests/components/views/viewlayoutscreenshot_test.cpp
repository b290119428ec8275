// Composed screenshots of the one-view and double-view layouts: every view drawn into its
// own cell of the picture, at the cell's place and scale.
#include "components/views/doubleviewwidget.h"
#include "components/views/oneviewwidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSplitter>
#include <QTest>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "components/views/glwidget.h"
#include "history/historymanager.h"
#include "opengl/scenefixture.h"
#include "utils/log.h"
#include "support/testutil.h"

using Mivo::Components::DoubleViewWidget;
using Mivo::Components::GLWidget;
using Mivo::Components::OneViewWidget;
using Mivo::Math::Point;

namespace {

struct Mean
{
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

// Mean colour of a rectangle of a picture.
Mean MeanColour(const QImage& image, const QRect& rect)
{
    Mean m;
    double count = 0.0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            m.r += qRed(p);
            m.g += qGreen(p);
            m.b += qBlue(p);
            count += 1.0;
        }
    if (count > 0.0) {
        m.r /= count;
        m.g /= count;
        m.b /= count;
    }
    return m;
}

double ViewLayoutScreenshotTestDistance(const Mean& a, const Mean& b)
{
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// A double view that can compose a picture of any list of its views, so that each view can
// be shot on its own by the same means.
class ShotDoubleView : public DoubleViewWidget
{
public:
    QImage ShotOf(GLWidget* view, int width, int height)
    {
        std::unique_ptr<QImage> shot(ComposeScreenShot(width, height, view->width(), view->height(),
                                                       {{view, 0, 0}}, "one (1)", "one (2)"));
        return shot ? *shot : QImage();
    }
};

class ShotOneView : public OneViewWidget
{
public:
    QImage ShotOf(int width, int height)
    {
        std::unique_ptr<QImage> shot(ComposeScreenShot(width, height, GetView()->width(), GetView()->height(),
                                                       {{GetView(), 0, 0}}, "one (1)", "one (2)"));
        return shot ? *shot : QImage();
    }
};

// Gives a view's drawing surface a colour of its own; the scene drawn over it (when the
// view draws one) differs between the views anyway by their zoom.
void ViewLayoutScreenshotTestPrefill(GLWidget* view, float r, float g, float b)
{
    // A swap makes the driver take the window's present size for its buffers.
    view->updateGL();
    view->swapBuffers();
    view->makeCurrent();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, view->width(), view->height());
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
}

class LayoutScreenShotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        study = SceneFixture::MakeStudy();
        // A large block: a view that zooms in is filled with it, one that zooms out shows
        // mostly the background. The views light it, so it needs its face normals; without
        // them it would come out black on the black background.
        SceneFixture::AddBox(study->GetActiveGeometry(), Point(-30, -20, -15), Point(30, 20, 15), 0,
                             Mivo::Geometry::ColorRGBA(0.9f, 0.1f, 0.1f, 1.0f))
            ->CalculateNormals();
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    std::unique_ptr<Mivo::Studies::Study> study;
};

} // namespace

TEST_F(LayoutScreenShotTest, DoubleViewPlacesBothViewsSideBySide)
{
    ShotDoubleView two;
    two.resize(801, 300);
    two.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&two, TestUtil::kWindowWaitMs));
    two.SetStudy(study.get());
    QApplication::processEvents();
    GLWidget* first = two.GetFirstView();
    GLWidget* second = two.GetSecondView();
    // Different content on the two sides: the first view far away, the second close up.
    first->GetViewState().zoom = 0.1f;
    second->GetViewState().zoom = 4.0f;
    ViewLayoutScreenshotTestPrefill(first, 0.1f, 0.8f, 0.1f);
    ViewLayoutScreenshotTestPrefill(second, 0.1f, 0.1f, 0.8f);

    const int w1 = first->width();
    const int w2 = second->width();
    const int h = first->height();
    ASSERT_GT(w1, 0);
    ASSERT_GT(w2, 0);
    EXPECT_EQ(two.GetScreenShotWidth(), w1 + w2);
    EXPECT_EQ(two.GetScreenShotHeight(), h);

    const QImage alone1 = two.ShotOf(first, w1, h);
    const QImage alone2 = two.ShotOf(second, w2, h);
    ASSERT_FALSE(alone1.isNull());
    ASSERT_FALSE(alone2.isNull());
    const Mean mean1 = MeanColour(alone1, alone1.rect());
    const Mean mean2 = MeanColour(alone2, alone2.rect());
    ASSERT_GT(ViewLayoutScreenshotTestDistance(mean1, mean2), 40.0) << "the two views must look different for this test";

    // At the composition size each view is one tile, drawn exactly where it stands.
    std::unique_ptr<QImage> shot(two.ScreenShot(w1 + w2, h));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->size(), QSize(w1 + w2, h));
    EXPECT_EQ(shot->format(), QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w1 + w2; x += 3) {
            const QRgb expected = x < w1 ? alone1.pixel(x, y) : alone2.pixel(x - w1, y);
            const QRgb actual = shot->pixel(x, y);
            if (std::abs(qRed(expected) - qRed(actual)) > 8 ||
                std::abs(qGreen(expected) - qGreen(actual)) > 8 ||
                std::abs(qBlue(expected) - qBlue(actual)) > 8)
                ++differing;
        }
    EXPECT_LT(differing, (w1 + w2) * h / 9 / 100) << "more than 1% of the sampled pixels differ";

    // Twice the size: the second view's cell starts at twice the first view's width.
    std::unique_ptr<QImage> big(two.ScreenShot(2 * (w1 + w2), 2 * h));
    ASSERT_TRUE(big);
    const Mean left = MeanColour(*big, QRect(0, 0, 2 * w1, 2 * h));
    const Mean right = MeanColour(*big, QRect(2 * w1, 0, 2 * w2, 2 * h));
    EXPECT_LT(ViewLayoutScreenshotTestDistance(left, mean1), 15.0);
    EXPECT_LT(ViewLayoutScreenshotTestDistance(right, mean2), 15.0);
}

TEST_F(LayoutScreenShotTest, CollapsedViewIsLeftOutAndFailuresAreLogged)
{
    ShotDoubleView two;
    two.resize(801, 300);
    two.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&two, TestUtil::kWindowWaitMs));
    two.SetStudy(study.get());
    two.GetSecondView()->GetViewState().zoom = 4.0f;
    // The user drags the splitter handle to the left edge: the first view collapses.
    GLWidget* first = two.GetFirstView();
    first->setMinimumSize(0, 0);
    two.GetSplitter()->setSizes({0, 800});
    QApplication::processEvents();
    ASSERT_EQ(first->width(), 0);
    GLWidget* second = two.GetSecondView();
    ViewLayoutScreenshotTestPrefill(second, 0.1f, 0.1f, 0.8f);
    EXPECT_EQ(two.GetScreenShotWidth(), second->width());

    std::unique_ptr<QImage> shot(two.ScreenShot(second->width(), second->height()));
    ASSERT_TRUE(shot);
    const QImage alone = two.ShotOf(second, second->width(), second->height());
    EXPECT_LT(ViewLayoutScreenshotTestDistance(MeanColour(*shot, shot->rect()), MeanColour(alone, alone.rect())), 5.0);

    // A picture that cannot be had: null and the layout's first memory text.
    std::string logged;
    Mivo::Utils::LogHandler previous =
        Mivo::Utils::SetLogHandler([&](const std::string& text) { logged = text; });
    std::unique_ptr<QImage> huge(two.ScreenShot(200000, 200000));
    Mivo::Utils::SetLogHandler(previous);
    EXPECT_FALSE(huge);
    EXPECT_EQ(logged, "DoubleViewWidget::ScreenShot Memory error (1)");
    EXPECT_FALSE(two.SaveScreenShot(200000, 200000, 90, QStringLiteral("/tmp/never-written.png")));
}

TEST_F(LayoutScreenShotTest, OneViewShotIsItsView)
{
    ShotOneView one;
    one.resize(300, 240);
    one.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&one, TestUtil::kWindowWaitMs));
    one.SetStudy(study.get());
    GLWidget* view = one.GetView();
    ViewLayoutScreenshotTestPrefill(view, 0.8f, 0.1f, 0.1f);
    EXPECT_EQ(one.GetScreenShotWidth(), view->width());
    EXPECT_EQ(one.GetScreenShotHeight(), view->height());
    std::unique_ptr<QImage> shot(one.ScreenShot(view->width(), view->height()));
    ASSERT_TRUE(shot);
    const QImage alone = one.ShotOf(view->width(), view->height());
    EXPECT_LT(ViewLayoutScreenshotTestDistance(MeanColour(*shot, shot->rect()), MeanColour(alone, alone.rect())), 3.0);

    const QString path = QDir::temp().filePath(QStringLiteral("velunda-one-view-shot.png"));
    QFile::remove(path);
    EXPECT_TRUE(one.SaveScreenShot(view->width() * 2, view->height() * 2, 90, path));
    EXPECT_EQ(QImage(path).size(), QSize(view->width() * 2, view->height() * 2));
    QFile::remove(path);
}
