// View > Show planes in the real window: the imported volume's frame planes appear in the
// four views as red, yellow and blue lines.
#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "dicomimportdriver.h"
#include "filedialogdriver.h"
#include "layers/layercontainer.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Studies::Study;
using namespace MainWindowTest;

using DicomImportDriver::Import;
using DicomImportDriver::RunPython;

namespace {

// Pixels of one pure colour (each channel above 200 or below 60).
int CountColour(const QImage& image, bool red, bool green, bool blue)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const auto on = [](int v, bool want) { return want ? v > 200 : v < 60; };
            if (on(qRed(p), red) && on(qGreen(p), green) && on(qBlue(p), blue))
                ++count;
        }
    }
    return count;
}

struct Colours
{
    int red = 0;
    int yellow = 0;
    int blue = 0;
    int magenta = 0;
};

// The colours in the framebuffers of the shown GL views, added up.
Colours ShownColours(MainWindow& window, const QString& saveAs = QString())
{
    Colours total;
    int index = 0;
    for (Mivo::Components::GLWidget* view : window.findChildren<Mivo::Components::GLWidget*>()) {
        if (!view->isVisible())
            continue;
        view->updateGL();
        const QImage image = view->grabFrameBuffer();
        if (!saveAs.isEmpty())
            image.save(saveAs.arg(index++));
        total.red += CountColour(image, true, false, false);
        total.yellow += CountColour(image, true, true, false);
        total.blue += CountColour(image, false, false, true);
        total.magenta += CountColour(image, true, false, true);
    }
    return total;
}

// Waits until the shown views keep their number and sizes over several turns of the event
// loop: a layout switch sizes its views over several events, later on a loaded machine.
// False when they never held still.
[[nodiscard]] bool ViewsSettled(MainWindow& window)
{
    QList<QSize> last;
    int still = 0;
    return QTest::qWaitFor(
        [&] {
            QList<QSize> now;
            for (Mivo::Components::GLWidget* view : window.findChildren<Mivo::Components::GLWidget*>())
                if (view->isVisible())
                    now << view->size();
            still = !now.isEmpty() && now == last ? still + 1 : 0;
            last = now;
            return still >= 5;
        },
        30000);
}

// A generated 20-slice axial series, imported into a shown main window by each test.
class FramePlanesWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!DicomImportDriver::SeriesMakerReady()) {
            SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
        }
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        ASSERT_TRUE(dir.isValid());
        series = dir.filePath("series");
        ASSERT_EQ(DicomImportDriver::MakeSeries("axial", series), 0);
        // Made after the settings above, which it reads when it starts.
        shown.reset(new MainWindow);
        shown->resize(1280, 900);
        shown->show();
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    QString series;
    std::unique_ptr<MainWindow> shown;
};

} // namespace

TEST_F(FramePlanesWindowTest, ShowPlanesDrawsTheFramePlanes)
{
    MainWindow& window = *shown;
    ASSERT_TRUE(Import(window, series + "/slice_10.dcm"));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_EQ(study->layers.GetLayers().size(), 20u);

    // The single view shows no planes; the four views do.
    QAction* four = window.GetAction(QStringLiteral("FourViewAction"));
    ASSERT_NE(four, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, four));
    ASSERT_TRUE(ViewsSettled(window)) << "the four views did not settle";
    QAction* planes = window.GetAction(QStringLiteral("ShowPlanesAction"));
    ASSERT_NE(planes, nullptr);
    ASSERT_TRUE(planes->isVisible());
    ASSERT_TRUE(planes->isEnabled());
    // Start from planes off, whatever the layout shows first.
    if (planes->isChecked()) {
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, planes));
    }
    ASSERT_FALSE(planes->isChecked());
    const Colours before = ShownColours(window);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, planes));
    EXPECT_TRUE(planes->isChecked());
    // The views' own frames (a grab of the window leaves OpenGL views black).
    const QString shot = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    Colours after;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            after = ShownColours(window);
            return after.red > before.red + 10 && after.yellow > before.yellow + 10 && after.blue > before.blue + 10;
        },
        30000));
    if (!shot.isEmpty())
        ShownColours(window, QDir(shot).filePath("frameplanes_view%1.png"));
    EXPECT_GT(after.red, before.red + 10);
    EXPECT_GT(after.yellow, before.yellow + 10);
    EXPECT_GT(after.blue, before.blue + 10);

    // Switched off again, the lines are gone.
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, planes));
    Colours off;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            off = ShownColours(window);
            return off.red == before.red && off.yellow == before.yellow && off.blue == before.blue;
        },
        30000));
    EXPECT_EQ(off.red, before.red);
    EXPECT_EQ(off.yellow, before.yellow);
    EXPECT_EQ(off.blue, before.blue);
    window.close();
}

// The square the views show through the volume: with the planes, the current panoramic
// slice is outlined in yellow, and a section the study sets (across an implant) in its own
// colour instead.
TEST_F(FramePlanesWindowTest, TheSliceSquareShowsWithThePlanes)
{
    MainWindow& window = *shown;
    ASSERT_TRUE(Import(window, series + "/slice_10.dcm"));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Layers::LayerContainer& volume = study->layers;
    ASSERT_FALSE(volume.GetLayers().empty());
    QAction* four = window.GetAction(QStringLiteral("FourViewAction"));
    ASSERT_TRUE(four && MenuDriver::TriggerThroughMenu(window, four));
    ASSERT_TRUE(ViewsSettled(window)) << "the four views did not settle";
    QAction* planes = window.GetAction(QStringLiteral("ShowPlanesAction"));
    ASSERT_NE(planes, nullptr);
    if (!planes->isChecked()) {
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, planes));
    }
    ASSERT_TRUE(planes->isChecked());
    const Colours framesOnly = ShownColours(window);
    EXPECT_EQ(framesOnly.magenta, 0);

    // A straight curve across the jaw plane (x-z) and its third slice, 6 mm square.
    Mivo::Layers::ToothPositions& record = volume.parameters.toothPositions;
    record.referencePoints[record.currentJaw][0] = Mivo::Math::Point(1, 0, 0);
    record.referencePoints[record.currentJaw][1] = Mivo::Math::Point(0, 0, 1);
    record.curves[record.currentJaw] = {Mivo::Math::Point(-6, 0, 0), Mivo::Math::Point(6, 0, 0)};
    volume.parameters.sliceSpacing = 1.0f;
    volume.parameters.sliceSize = 6.0f;
    volume.parameters.currentSlice = 2;
    Mivo::Math::Point corners[4];
    ASSERT_TRUE(volume.GetCurrentSliceOutline(corners));
    const QString shot = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    const Colours withSlice =
        ShownColours(window, shot.isEmpty() ? QString() : QDir(shot).filePath("slicesquare_view%1.png"));
    EXPECT_GT(withSlice.yellow, framesOnly.yellow + 20);

    // The study's own section takes the slice's place, in its colour.
    const Mivo::Math::Point a(-2, -3, -3), b(-2, 3, -3), c(-2, 3, 3), d(-2, -3, 3);
    const float magenta[4] = {1, 0, 1, 1};
    volume.SetSection({a, b, c, c, d, a}, magenta);
    const Colours withSection = ShownColours(window);
    EXPECT_GT(withSection.magenta, 20);
    EXPECT_LT(withSection.yellow, withSlice.yellow);

    // Planes off: no square either (the volume itself is not shown).
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, planes));
    Colours off;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            off = ShownColours(window);
            return off.magenta == 0;
        },
        30000));
    EXPECT_EQ(off.magenta, 0);
    volume.ClearSection();
    window.close();
}
