// The real main window with the sample study: the upper jaw made translucent shows the
// lower teeth through it, and the view's own screenshot (drawn tile by tile off the
// screen) gives the picture the view shows.
// VELUNDA_SCREENSHOT_DIR, when set, receives the pictures.
#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/matrix.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::GeometryObjectTypes;
using Mivo::History::HistoryManager;

namespace {

// The golden tolerance of the scene's draw: differing pixels at 2 % fuzz.
constexpr double kTolerance = 30.0;

GLWidget* FirstShownView(MainWindow& window)
{
    for (GLWidget* view : window.findChildren<GLWidget*>())
        if (view->isVisible())
            return view;
    return nullptr;
}

// The picture's colours without its alpha (a grabbed frame keeps the blended alpha).
QImage Opaque(const QImage& image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    const QImage in = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            const QRgb p = in.pixel(x, y);
            out.setPixel(x, y, qRgb(qRed(p), qGreen(p), qBlue(p)));
        }
    return out;
}

// One frame drawn straight into the back buffer and read before any swap.
QImage DrawnFrame(GLWidget* view)
{
    view->makeCurrent();
    const int w = view->width(), h = view->height();
    glViewport(0, 0, w, h);
    view->DrawScene();
    glFinish();
    glReadBuffer(GL_BACK);
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &rgba[(std::size_t(h - 1 - y) * w + x) * 4];
            image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
        }
    return image;
}

void Save(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
}

// ImageMagick's count of differing pixels at 2 % fuzz.
double Difference(const QImage& a, const QImage& b)
{
    QTemporaryDir dir;
    const QString pa = dir.filePath("a.png");
    const QString pb = dir.filePath("b.png");
    if (!a.save(pa) || !b.save(pb))
        return 1e9;
    QProcess compare;
    compare.start("compare", {"-metric", "AE", "-fuzz", "2%", pa, pb, dir.filePath("diff.png")});
    if (!compare.waitForFinished(60000))
        return 1e9;
    bool ok = false;
    const double value =
        QString::fromLatin1(compare.readAllStandardError()).trimmed().section(' ', 0, 0).toDouble(&ok);
    return ok ? value : 1e9;
}

// Pixels of the upper jaw's area (not background in mask) that differ between a and b.
int DifferingUnder(const QImage& mask, const QImage& a, const QImage& b)
{
    const QRgb background = mask.pixel(2, 2);
    int count = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.pixel(x, y) == background)
                continue;
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                         std::abs(qBlue(p) - qBlue(q)) >
                     30;
        }
    return count;
}

TEST(SceneDrawMainWindow, TranslucentUpperJawShowsTheLowerTeethAndScreenShotMatches)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    HistoryManager::Instance().Clear();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    QApplication::processEvents();
    GLWidget* view = FirstShownView(window);
    ASSERT_NE(view, nullptr);
    // Seen from above, the upper jaw covers the lower one.
    view->GetViewState().mouseMode = 0;
    Mivo::Math::Matrix fromAbove;
    fromAbove.RotateX(-90.0f);
    view->RotateBy(fromAbove);

    // Through the transparency setters, as the objects panel sets them; a grouped object
    // is drawn in its group's colour.
    auto setUpperAlpha = [scene](float alpha) {
        for (GeometryObject* object : scene->GetGeometryObjects()) {
            if (!object || !GeometryObjectTypes::IsUpperJawObject(object->GetType()))
                continue;
            object->SetTransparency(alpha, false);
            if (object->IsInGroup())
                if (Mivo::Geometry::GeometryGroup* group =
                        scene->FindGeometryGroup(scene->GetRootGroupId(object)))
                    group->SetTransparency(alpha, false);
        }
    };
    auto showLower = [view](bool shown) { view->GetViewState().showLowerJaw = shown; };

    setUpperAlpha(1.0f);
    showLower(false);
    const QImage upperOnly = DrawnFrame(view);
    showLower(true);
    const QImage opaque = DrawnFrame(view);
    setUpperAlpha(0.5f);
    showLower(false);
    const QImage translucentAlone = DrawnFrame(view);
    showLower(true);
    const QImage translucent = DrawnFrame(view);
    Save(translucent, QStringLiteral("scenedraw_translucent_upper"));
    Save(opaque, QStringLiteral("scenedraw_opaque_upper"));

    // Where the upper jaw is, the lower one changes the picture only through it.
    const int throughOpaque = DifferingUnder(upperOnly, opaque, upperOnly);
    const int throughTranslucent = DifferingUnder(upperOnly, translucent, translucentAlone);
    EXPECT_GT(throughTranslucent, 2000);
    EXPECT_GT(throughTranslucent, 5 * throughOpaque + 500) << throughOpaque;

    // The view's screenshot, one tile off the screen, is the frame the view shows; the
    // focus frame on the border is left out of tiled pictures.
    float pixelsPerMm = 0.0f;
    std::unique_ptr<QImage> shot(
        view->ScreenShot(unsigned(view->width()), unsigned(view->height()), &pixelsPerMm));
    ASSERT_TRUE(shot);
    EXPECT_GT(pixelsPerMm, 0.0f);
    const QImage onScreen = DrawnFrame(view);
    const QRect inner(2, 2, view->width() - 4, view->height() - 4);
    Save(*shot, QStringLiteral("scenedraw_screenshot"));
    EXPECT_LE(Difference(Opaque(*shot).copy(inner), onScreen.copy(inner)), kTolerance);
    setUpperAlpha(1.0f);
    HistoryManager::Instance().Clear();
}

} // namespace
