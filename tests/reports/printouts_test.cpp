// The view printouts painted from a study alone, off-screen, with pictures of known size and
// scale standing in for the window's renders: life size on the paper, centred or meeting on
// the page's middle line, and the view layout across the page.
#include "reports/printouts.h"

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "reports/pdfpages.h"
#include "reports/scenepictures.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace PrintoutTests {

// Pictures of a given size and scale, red from above and blue from below, the others green.
class ScaledPictures : public Mivo::Reports::ScenePictures
{
public:
    // The ready argument is what Begin will answer, so false plays a renderer that cannot start.
    ScaledPictures(QSize size, float pixelsPerMm, bool ready = true)
        : size(size), pixelsPerMm(pixelsPerMm), ready(ready)
    {
    }
    // The call is counted even when the answer is false, so begun tells whether the printing code
    // got as far as asking.
    bool Begin() override
    {
        ++begun;
        return ready;
    }
    void End() override { ++ended; }
    // Each call is logged in order, and the picture is one flat colour right up to its edges, so
    // the coloured area on the paper is the picture's whole extent.
    QImage Render(int preset, float* scale) override
    {
        presets.push_back(preset);
        if (scale)
            *scale = pixelsPerMm;
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(preset == Mivo::Reports::PresetTop      ? QColor(220, 20, 20)
                     : preset == Mivo::Reports::PresetBottom ? QColor(20, 20, 220)
                                                             : QColor(20, 180, 20));
        return picture;
    }

    const QSize size;
    const float pixelsPerMm;
    const bool ready;
    int begun = 0;
    int ended = 0;
    std::vector<int> presets;
};

// The limits leave room for colours shifted by scaling or blending at the edges. The fill (220,
// 20, 20) passes, while white paper fails because its green and blue are above 110, and black text
// fails on red.
bool Reddish(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110;
}
bool Bluish(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 110;
}
// The lower limit of 120 suits the green fill, whose strongest channel is 180 rather than 220.
bool Greenish(QRgb c)
{
    return qGreen(c) > 120 && qRed(c) < 110 && qBlue(c) < 110;
}

// Raster resolution of the checks: five pixels per millimetre.
constexpr int kDpi = 127;
// 127 / 25.4 is 5, so a picture 60 mm wide covers 300 raster pixels.
constexpr double kPixelsPerMm = kDpi / 25.4;

// Each test gets its own study with an active geometry and its own folder for the PDFs, which
// disappears with the fixture.
class PrintoutPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        // A fatal failure here keeps the test body from running, so no test writes into a folder
        // that does not exist.
        ASSERT_TRUE(dir.isValid());
        study.reset(new Mivo::Studies::Study(false));
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
    }
    void TearDown() override
    {
        // The study is released before the history is cleared, not left to the fixture's
        // destructor, which runs after this.
        study.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }

    QString Pdf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pdf")); }
    // These settings must be made before painting starts. Full page mode puts the origin at the
    // paper's edge instead of the margin, which lets the tests compare the page's middle with the
    // raster's middle.
    static void SetUpPrinter(QPrinter& printer, const QString& pdf, QPageLayout::Orientation orientation)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        printer.setFullPage(true);
    }

    std::unique_ptr<Mivo::Studies::Study> study;
    QTemporaryDir dir;
};

// The size on paper is the picture's pixels divided by its scale, whatever the orientation: 200 x
// 100 pixels at 10 per millimetre must measure 20 x 10 mm.
TEST_F(PrintoutPages, LifeSizePictureMeasuresOnPaperWhatItMeasuresOnTheModel)
{
    struct Case
    {
        const char* name;
        QPageLayout::Orientation orientation;
        QSize picture;
        float pixelsPerMm;
        double widthMm, heightMm; // 0: no picture on the page
    };
    // The coarse case has fewer pixels but a larger result: 90 / 2 is 45 mm and 120 / 2 is 60 mm.
    // A fit to the page or a fixed pixel size would fail on it.
    const Case cases[] = {
        {"portrait", QPageLayout::Portrait, QSize(200, 100), 10.0f, 20.0, 10.0},
        {"landscape", QPageLayout::Landscape, QSize(200, 100), 10.0f, 20.0, 10.0},
        {"coarse", QPageLayout::Portrait, QSize(90, 120), 2.0f, 45.0, 60.0},
        // A render without a scale has no size on paper: left out.
        {"unscaled", QPageLayout::Portrait, QSize(200, 100), 0.0f, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New pictures for each case start the counters and the preset list from empty.
        ScaledPictures pictures(c.picture, c.pixelsPerMm);
        const QString pdf = Pdf(QString::fromLatin1(c.name));
        {
            // The printer must be gone before the poppler tools open the file, hence the inner
            // scope.
            QPrinter printer(QPrinter::ScreenResolution);
            SetUpPrinter(printer, pdf, c.orientation);
            Mivo::Reports::PaintLifeSizePage(&printer, study.get(), &pictures, Mivo::Reports::PresetLeft);
        }
        // These hold for the unscaled case too: the picture is still rendered once between one
        // Begin and one End, and only its drawing is left out.
        EXPECT_EQ(pictures.presets, std::vector<int>{Mivo::Reports::PresetLeft});
        EXPECT_EQ(pictures.begun, 1);
        EXPECT_EQ(pictures.ended, 1);
        if (!ReportPdf::HaveTools()) {
            SKIP_OR_FAIL("poppler-utils are needed");
        }
        ASSERT_EQ(ReportPdf::PageCount(pdf), 1);
        const QImage raster = ReportPdf::PageRaster(pdf, 1, kDpi, QStringLiteral("lifesize_") + c.name);
        ASSERT_FALSE(raster.isNull());
        // Looking for green alone keeps other marks on the page, such as black text, out of the
        // measured box.
        const QRect drawn = ReportPdf::Extent(raster, Greenish);
        if (c.widthMm == 0.0) {
            // The page itself exists, as the page count above has shown; it just carries no
            // picture.
            EXPECT_TRUE(drawn.isEmpty());
            continue;
        }
        // Within a device pixel of the page (a quarter of a millimetre) and of the raster.
        EXPECT_NEAR(drawn.width() / kPixelsPerMm, c.widthMm, 0.6);
        EXPECT_NEAR(drawn.height() / kPixelsPerMm, c.heightMm, 0.6);
        // Three raster pixels are 0.6 mm, the same tolerance as for the sizes.
        EXPECT_NEAR(drawn.center().x(), raster.width() / 2.0, 3.0);
        EXPECT_NEAR(drawn.center().y(), raster.height() / 2.0, 3.0);
    }
}

TEST_F(PrintoutPages, OcclusionSheetMeetsOnTheMiddleLine)
{
    // 300 x 150 pixels at 5 per millimetre make 60 x 30 mm for each jaw.
    ScaledPictures pictures(QSize(300, 150), 5.0f);
    const QString pdf = Pdf(QStringLiteral("occlusion"));
    {
        QPrinter printer(QPrinter::ScreenResolution);
        SetUpPrinter(printer, pdf, QPageLayout::Portrait);
        Mivo::Reports::PaintOcclusionPage(&printer, study.get(), &pictures);
    }
    // The upper jaw is asked for first. The two presets also differ in colour, which lets the
    // raster show which picture landed where.
    EXPECT_EQ(pictures.presets, (std::vector<int>{Mivo::Reports::PresetTop, Mivo::Reports::PresetBottom}));
    EXPECT_EQ(pictures.ended, 1);
    if (!ReportPdf::HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    ASSERT_EQ(ReportPdf::PageCount(pdf), 1);
    const QImage raster = ReportPdf::PageRaster(pdf, 1, kDpi, QStringLiteral("occlusion"));
    ASSERT_FALSE(raster.isNull());
    const QRect upper = ReportPdf::Extent(raster, Reddish);
    const QRect lower = ReportPdf::Extent(raster, Bluish);
    // Both boxes must be found before they are measured, since an empty one would only give
    // misleading distances.
    ASSERT_FALSE(upper.isEmpty());
    ASSERT_FALSE(lower.isEmpty());
    // A4 is 297 mm high, about 1485 pixels at this resolution, so the line lies near 742.
    const double middle = raster.height() / 2.0;
    // Both 60 x 30 mm, life size; the upper one ends on the middle line, the lower starts there.
    for (const QRect& jaw : {upper, lower}) {
        EXPECT_NEAR(jaw.width() / kPixelsPerMm, 60.0, 0.6);
        EXPECT_NEAR(jaw.height() / kPixelsPerMm, 30.0, 0.6);
        EXPECT_NEAR(jaw.center().x(), raster.width() / 2.0, 3.0);
    }
    // bottom() is the last row inside the picture, so one is added to get the edge that should
    // touch the line.
    EXPECT_NEAR(upper.bottom() + 1, middle, 3.0);
    EXPECT_NEAR(lower.top(), middle, 3.0);
}

// Both page painters are run without a study and with a renderer that refuses to start, then with
// no printer at all.
TEST_F(PrintoutPages, WithoutStudyOrRendererThePrinterGetsNothingOrAnEmptyPage)
{
    struct Case
    {
        const char* name;
        bool occlusion;
        bool withStudy;
        bool ready;
    };
    // The cases cross the two painters with the two missing parts, and each has one part missing
    // at a time.
    const Case cases[] = {{"lifesize_no_study", false, false, true},
                          {"occlusion_no_study", true, false, true},
                          {"lifesize_no_renderer", false, true, false},
                          {"occlusion_no_renderer", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScaledPictures pictures(QSize(200, 100), 10.0f, c.ready);
        const QString pdf = Pdf(QString::fromLatin1(c.name));
        {
            QPrinter printer(QPrinter::ScreenResolution);
            SetUpPrinter(printer, pdf, QPageLayout::Portrait);
            Mivo::Studies::Study* from = c.withStudy ? study.get() : nullptr;
            if (c.occlusion)
                Mivo::Reports::PaintOcclusionPage(&printer, from, &pictures);
            else
                Mivo::Reports::PaintLifeSizePage(&printer, from, &pictures, Mivo::Reports::PresetFront);
        }
        // Nothing is rendered in any of the four cases, and End is not called, because no Begin
        // has succeeded.
        EXPECT_TRUE(pictures.presets.empty());
        EXPECT_EQ(pictures.ended, 0);
        // Without a study the printer is not even started: no file, no empty page.
        EXPECT_EQ(QFile::exists(pdf), c.withStudy);
    }
    // With no printer both painters must return before they ask the renderer to begin, so one
    // shared counter covers the two calls.
    ScaledPictures pictures(QSize(200, 100), 10.0f);
    Mivo::Reports::PaintLifeSizePage(nullptr, study.get(), &pictures, Mivo::Reports::PresetFront);
    Mivo::Reports::PaintOcclusionPage(nullptr, study.get(), &pictures);
    EXPECT_EQ(pictures.begun, 0);
}

// The view picture is scaled to the paper's width instead of life size, so the checks compare
// proportions and position, not millimetres.
TEST_F(PrintoutPages, ViewLayoutSpansThePageWidthCentredVertically)
{
    struct Case
    {
        const char* name;
        QPageLayout::Orientation orientation;
        int viewWidth, viewHeight;
        bool shot;
    };
    const Case cases[] = {{"view_portrait", QPageLayout::Portrait, 800, 500, true},
                          {"view_landscape", QPageLayout::Landscape, 1200, 400, true},
                          // Views collapsed to nothing: no picture to scale.
                          {"view_collapsed", QPageLayout::Portrait, 0, 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = Pdf(QString::fromLatin1(c.name));
        // The callback records each size it is asked for, which shows both how often it was called
        // and with what.
        std::vector<QSize> asked;
        QSize page;
        {
            QPrinter printer(QPrinter::ScreenResolution);
            SetUpPrinter(printer, pdf, c.orientation);
            // The page size is taken while the printer exists, because it is compared after the
            // printer is destroyed.
            page = printer.pageRect(QPrinter::DevicePixel).toRect().size();
            // The callback stands in for the window's screenshot and returns a picture of exactly
            // the requested size.
            Mivo::Reports::PaintViewPage(&printer, c.viewWidth, c.viewHeight,
                                         [&asked](int width, int height) {
                                             asked.push_back(QSize(width, height));
                                             QImage picture(width, height, QImage::Format_RGB32);
                                             picture.fill(QColor(20, 180, 20));
                                             return picture;
                                         });
        }
        if (!c.shot) {
            // A view of zero width has no proportions to scale by, so the callback is not called,
            // yet the empty page is still written.
            EXPECT_TRUE(asked.empty());
            EXPECT_TRUE(QFile::exists(pdf));
            continue;
        }
        // Asked at the page's width, in the view's proportions.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].width(), page.width());
        // For the 800 x 500 view, a page 640 pixels wide would ask for a height of 400; one pixel
        // is allowed for rounding.
        EXPECT_NEAR(asked[0].height(), page.width() * double(c.viewHeight) / c.viewWidth, 1.0);
        if (!ReportPdf::HaveTools()) {
            SKIP_OR_FAIL("poppler-utils are needed");
        }
        const QImage raster = ReportPdf::PageRaster(pdf, 1, kDpi, QString::fromLatin1(c.name));
        ASSERT_FALSE(raster.isNull());
        const QRect drawn = ReportPdf::Extent(raster, Greenish);
        // One pixel of slack on each side allows for a blended edge; the last column is width - 1.
        EXPECT_LE(drawn.left(), 1);
        EXPECT_GE(drawn.right(), raster.width() - 2);
        EXPECT_NEAR(drawn.center().y(), raster.height() / 2.0, 3.0);
        // The ratio of the drawn box, 0.625 for the portrait case, shows that the picture was not
        // stretched on its way to the paper.
        EXPECT_NEAR(double(drawn.height()) / drawn.width(), double(c.viewHeight) / c.viewWidth, 0.01);
    }
}

} // namespace PrintoutTests
