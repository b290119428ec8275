// The harmony box window: where the box goes for a set of values, the red markers and the
// orange polyline on the chart, dragging the box, and the chart printed to a PDF page.
#include "components/measurements/harmonyboxwidget.h"
#include "components/widgets/clickablewidget.h"
#include "support/testutil.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using Mivo::Components::HarmonyBoxWidget;

namespace {

// Bright red with weak green and blue. White, grey and black fail, so a hit means that something
// coloured was drawn on the chart.
bool Reddish(const QColor& c)
{
    return c.red() > 200 && c.green() < 180 && c.blue() < 180;
}

// Checks first the chart height of single values, cut to whole numbers, and then the position the
// box takes for all of them together.
TEST(HarmonyBox, OrdinatesPlaceTheBoxWhereItCoversTheMost)
{
    const float values[6] = {82, 8, 131, 26, 80, 22};
    const int ordinates[5] = {539, 517, 544, 615, 525};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(int(HarmonyBoxWidget::Ordinate(k, values[k])), ordinates[k]) << k;
    HarmonyBoxWidget box(nullptr);
    EXPECT_EQ(box.GetBoxY(), 500);
    box.SetValues(82, 8, 131, 26, 80, 22);
    EXPECT_EQ(box.GetBoxY(), 321) << "498, the first window covering all five, less 177";

    // Far apart: the box follows the three values it can cover together (SNA and SNB at
    // their low ends, NL-NSL near its top) rather than the two others.
    box.SetValues(62.5f, 13, 121, 14, 64.5f, 13);
    // The box's own position is its upper edge; adding 177 gives the window ordinate, which can be
    // compared with those of the values. Here the edge lies at 148 - 177 = -29, so the box may
    // reach above the chart.
    const int y = box.GetBoxY() + 177;
    EXPECT_EQ(y, 148) << "the last of the windows covering three (the two far ones nearest)";
    EXPECT_LT(std::fabs(y - HarmonyBoxWidget::Ordinate(0, 62.5f)), 42.0);
    EXPECT_LT(std::fabs(y - HarmonyBoxWidget::Ordinate(4, 64.5f)), 42.0);
}

// Both ends of a scale are excluded: 61 on the first scale gives no marker, 61.01 does, and 104 at
// the other end gives none again.
TEST(HarmonyBox, MarkersOnlyStrictlyInsideTheirScales)
{
    struct Row
    {
        int which;
        float value;
        bool marked;
    } rows[] = {{0, 61, false},  {0, 61.01f, true}, {0, 104, false}, {1, 0, false},  {1, 14.9f, true},
                {2, 142, false}, {3, 13.5f, true},  {4, 98, false},  {5, 12, false}, {5, 28.9f, true}};
    for (const Row& r : rows)
        EXPECT_EQ(HarmonyBoxWidget::IsMarked(r.which, r.value), r.marked) << r.which << " " << r.value;
}

TEST(HarmonyBox, PaintsMarkersAndDragsTheBox)
{
    HarmonyBoxWidget box(nullptr);
    // At this size the chart is drawn at 0.85, so chart positions are multiplied by that to find
    // the pixel: (85, 541) becomes (72, 459).
    box.resize(552, 867);
    box.SetValues(82, 8, 131, 26, 80, 22);
    QImage image = box.grab().toImage();
    // SNA's marker: chart (80..120, 539..543) at scale 0.85.
    EXPECT_TRUE(Reddish(image.pixelColor(int(85 * 0.85), int(541 * 0.85))));
    // SNA exactly 61: no marker where it would be (chart y 95).
    box.SetValues(61, 8, 131, 26, 80, 22);
    image = box.grab().toImage();
    // A marker at 95 would cover 95 to 99, as the one above covers 539 to 543, so 97 is the middle
    // of where it would be.
    EXPECT_FALSE(Reddish(image.pixelColor(int(85 * 0.85), int(97 * 0.85))));

    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, TestUtil::kWindowWaitMs));
    const int before = box.GetBoxY();
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(300, 400));
    // Built by hand so that the event carries the pressed left button; sendEvent delivers it
    // before the next line runs.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 430), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(300, 430));
    // The box follows the pointer one to one: 30 window pixels add 30, without dividing by the
    // 0.85 of the drawing.
    EXPECT_EQ(box.GetBoxY(), before + 30);
    QMouseEvent after(QEvent::MouseMove, QPointF(300, 500), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &after);
    EXPECT_EQ(box.GetBoxY(), before + 30) << "released: no more dragging";

    // A click into the corner opens the print preview instead.
    Mivo::Components::ClickableWidget* corner = box.GetPrintCorner();
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->size(), QSize(50, 60));
    EXPECT_EQ(corner->pos(), QPoint(0, 0));
    bool previewShown = false;
    // Has to be set up before the click, since the preview runs its own event loop and the click
    // returns only when it is closed. The timer fires inside that loop, notes the kind of dialog
    // and closes it.
    QTimer::singleShot(1500, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            previewShown = modal->inherits("QPrintPreviewDialog");
            modal->close();
        }
    });
    QTest::mouseClick(corner, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(previewShown);
    // The press on the corner must not start a drag of the box.
    EXPECT_EQ(box.GetBoxY(), before + 30);
}

TEST(HarmonyBox, PrintsOnePdfPage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("harmony.pdf"));
    HarmonyBoxWidget box(nullptr);
    box.resize(552, 867);
    box.SetValues(82, 8, 131, 26, 80, 22);
    {
        // The inner block ends the printer's life before the file is read, so the PDF is complete
        // by then.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        printer.setOutputFileName(pdf);
        box.paintRequestedPrintView(&printer);
        // Without a printer the call must return quietly; the page count below shows that it added
        // no page.
        box.paintRequestedPrintView(nullptr); // nothing
    }
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // waitForFinished also returns false for a program that could not be started, so a missing
    // pdfinfo ends up here.
    if (!info.waitForFinished(30000) || info.exitStatus() != QProcess::NormalExit) {
        SKIP_OR_FAIL("pdfinfo did not run (poppler-utils)");
    }
    EXPECT_TRUE(
        QString::fromLatin1(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    QProcess render;
    const QString png = dir.filePath(QStringLiteral("page"));
    // With -singlefile the image is named after the prefix alone, without a page number.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                              QStringLiteral("60"), QStringLiteral("-singlefile"), pdf, png});
    ASSERT_TRUE(render.waitForFinished(30000));
    QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // Colours are counted over the whole page rather than looked up at fixed points, so the test
    // does not depend on how the chart is placed on the paper.
    int red = 0, orange = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (Reddish(c) && c.green() < 170)
                ++red;
            // Orange is told from red by its medium green, between 90 and 170, and from paler
            // tones by its low blue.
            if (c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() < 80)
                ++orange;
        }
    EXPECT_GT(red, 10);
    EXPECT_GT(orange, 10);
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        page.save(shots + QStringLiteral("/harmony_page.png"));
}

} // namespace
