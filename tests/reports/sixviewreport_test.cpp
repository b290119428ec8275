// The six-view case report's page without a window: where each rendered picture lands at
// life size, the JPEG files of the pictures, and the header's frames.
#include "reports/sixviewreport.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The bounding box of the pixels painted in colour on a white page.
QRect SixViewPaintedBox(const QImage& page, const QColor& colour)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

const SixViewReport::Picture* SixViewSlot(int preset)
{
    int count = 0;
    const SixViewReport::Picture* pictures = SixViewReport::Pictures(&count);
    for (int i = 0; i < count; ++i)
        if (pictures[i].preset == preset)
            return &pictures[i];
    return nullptr;
}

} // namespace

TEST(SixViewReportPage, PicturesLandLifeSizeInTheirCellsOrCorners)
{
    // A 40 x 20 picture of 2 pixels a millimetre on paper of 4 pixels a millimetre: 20 x 10 mm,
    // so 80 x 40 paper pixels (plus the one the report adds to keep every edge).
    QImage render(40, 20, QImage::Format_ARGB32);
    render.fill(QColor(200, 0, 0));
    const int u = 10;
    const int v = 10;
    struct Case
    {
        int preset;
        QRect expected;
    } cases[] = {
        // Front view, centred in the cell at (0, 12) of 16 x 17 units: 160 x 170 pixels.
        {0, QRect((160 - 81) / 2, 120 + (170 - 41) / 2, 81, 41)},
        // Left view: top-left corner at (1, 25) units.
        {2, QRect(10, 250, 81, 41)},
    };
    for (const Case& c : cases) {
        const SixViewReport::Picture* slot = SixViewSlot(c.preset);
        ASSERT_NE(slot, nullptr) << c.preset;
        QImage page(320, 700, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        SixViewReport::PaintPicture(painter, *slot, render, 2.0f, 4.0f, u, v);
        painter.end();
        EXPECT_EQ(SixViewPaintedBox(page, QColor(200, 0, 0)), c.expected) << c.preset;
    }

    // The buccal views are files only, and a picture without a scale is left out.
    for (int preset : {7, 0}) {
        QImage page(320, 700, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        SixViewReport::PaintPicture(painter, *SixViewSlot(preset), render, preset == 7 ? 2.0f : 0.0f, 4.0f, u,
                                    v);
        painter.end();
        EXPECT_TRUE(SixViewPaintedBox(page, QColor(200, 0, 0)).isEmpty()) << preset;
    }
}

TEST(SixViewReportPage, EightJpegFilesWithTheTransparentBackgroundWhite)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + QLatin1Char('/');
    QImage render(32, 32, QImage::Format_ARGB32);
    render.fill(Qt::transparent);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x)
            render.setPixelColor(x, y, QColor(0, 0, 255));
    int count = 0;
    const SixViewReport::Picture* pictures = SixViewReport::Pictures(&count);
    std::set<std::string> names;
    for (int i = 0; i < count; ++i) {
        SixViewReport::SavePicture(pictures[i], render, path);
        if (pictures[i].file[0])
            names.insert(pictures[i].file);
    }
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 8);
    QImage front(path + QStringLiteral("FrontView.jpg"));
    ASSERT_FALSE(front.isNull());
    // JPEG is lossy: near white in the corner, near blue in the middle.
    const QColor corner = front.pixelColor(1, 1);
    const QColor middle = front.pixelColor(16, 16);
    EXPECT_GT(corner.red(), 240);
    EXPECT_GT(corner.green(), 240);
    EXPECT_LT(middle.red(), 30);
    EXPECT_GT(middle.blue(), 220);
}

TEST(SixViewReportPage, HeaderFramesThePageAndKeepsLongValuesInTheirColumns)
{
    const int u = 40;
    const int v = 40;
    QImage page(32 * u + 1, 70 * v + 1, QImage::Format_RGB32);
    page.fill(Qt::white);
    SixViewReport::CaseData data;
    data.patient[2] = QString(200, QLatin1Char('W'));
    data.caseFields[2] = QString(60, QLatin1Char('M')) + QStringLiteral(" ") + QString(60, QLatin1Char('M'));
    QPainter painter(&page);
    QFont font = painter.font();
    font.setPointSize(12);
    painter.setFont(font);
    SixViewReport::PaintHeader(painter, u, v, data);
    painter.end();

    // The frame's outer rectangle from row 12 to row 70 over the page's width.
    const QColor frame(112, 144, 169);
    EXPECT_EQ(page.pixelColor(16 * u, 12 * v), frame);
    EXPECT_EQ(page.pixelColor(0, 40 * v), frame);
    EXPECT_EQ(page.pixelColor(32 * u - 1, 40 * v), frame);
    // Between the rules under PATIENT and CASE and the frame: the patient name ends before
    // the case labels, and nothing of the case values reaches the page's right edge.
    for (int y = 4 * v + 13; y < 12 * v - 2; ++y) {
        for (int x = 16 * u - u / 4; x < 16 * u; ++x)
            EXPECT_EQ(page.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        for (int x = 31 * u + 1; x < 32 * u; ++x)
            EXPECT_EQ(page.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    }
}
