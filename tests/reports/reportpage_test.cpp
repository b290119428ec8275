// The routines the report pages share, painted off-screen: the picture fit, the footer's
// texts and the titled grid table.
#include "reports/reportpage.h"

#include "applicationsettings/applicationsettings.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Mivo::Reports::DrawFittedPicture;
using Mivo::Reports::FitPicture;

// The fit is checked first as plain arithmetic, then through real drawing, where the returned
// rectangle must agree with the pixels painted.
TEST(ReportPage, PictureFitKeepsProportionsAndCentresInTheBox)
{
    // In the first case 400 x 100 is halved to 200 x 50, and the 50 rows left over put it 25 below
    // the box's top. In the third, 100 x 100 could grow to 200 x 200, but the factor 0.5 brings it
    // back to 100 x 100, centred with 50 on each side.
    struct Case
    {
        const char* what;
        int x, y, w, h, iw, ih;
        float factor;
        QRect expected;
    } cases[] = {
        {"wide picture fills the width", 10, 20, 200, 100, 400, 100, 1.0f, QRect(10, 20 + 25, 200, 50)},
        {"tall picture fills the height", 0, 0, 200, 100, 50, 100, 1.0f, QRect(75, 0, 50, 100)},
        {"half of what fits", 0, 0, 200, 200, 100, 100, 0.5f, QRect(50, 50, 100, 100)},
        {"no pixels: empty at the centre", 0, 0, 200, 100, 0, 100, 1.0f, QRect(100, 50, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPicture(c.x, c.y, c.w, c.h, c.iw, c.ih, c.factor), c.expected) << c.what;

    QImage page(300, 200, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white has to be painted before it can be checked.
    page.fill(Qt::white);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 120, 0));
    QPainter painter(&page);
    // 40 x 20 grows by 2.5 to 100 x 50 and covers rows 25 to 74.
    EXPECT_EQ(DrawFittedPicture(painter, picture, 0, 0, 100, 100), QRect(0, 25, 100, 50));
    // A missing picture draws nothing and takes no room.
    EXPECT_EQ(DrawFittedPicture(painter, QImage(), 200, 0, 100, 100), QRect(250, 50, 0, 0));
    // The painter is ended so that its drawing is finished before the pixels are read.
    painter.end();
    // Row 49 lies inside the picture and row 20 in the gap above it; the third point is the centre
    // of the missing picture's box.
    EXPECT_EQ(page.pixelColor(50, 49), QColor(0, 120, 0));
    EXPECT_EQ(page.pixelColor(50, 20), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(250, 50), QColor(Qt::white));
}

TEST(ReportPage, FooterTextsNameTheProgramAndThePage)
{
    Mivo::ApplicationSettings::ApplicationSettings& settings =
        Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The expected name comes from the settings, so the test holds whatever the program is called.
    const std::wstring old = settings.GetApplicationName();
    const QString name = QString::fromStdWString(old);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(Mivo::Reports::ApplicationName(), name);
    const QString disclaimer = Mivo::Reports::DisclaimerText();
    EXPECT_TRUE(
        disclaimer.startsWith(QStringLiteral("This document is derived from a patient case created in the ") +
                              name + QStringLiteral(" software")));
    // A placeholder still in the text would mean that one of the names was not filled in.
    EXPECT_FALSE(disclaimer.contains(QStringLiteral("%1")));
    // The count includes the name in the opening sentence matched above.
    EXPECT_EQ(disclaimer.count(name), 5);
    EXPECT_EQ(Mivo::Reports::PageNumberText(2, 7), QStringLiteral("Page 2 / 7"));
    // Minus one means no number, whereas zero is a real value and must be printed.
    EXPECT_EQ(Mivo::Reports::NumberOrDash(-1), QStringLiteral("-"));
    EXPECT_EQ(Mivo::Reports::NumberOrDash(0), QStringLiteral("0"));
    EXPECT_EQ(Mivo::Reports::NumberOrDash(42), QStringLiteral("42"));
}

TEST(ReportPage, TableGridHasARowLineEachRowAndAColumnLineEachColumn)
{
    // Four rows of three cells in 300 x 700: seven bands of 100, the grid in the lower four.
    QImage page(301, 701, QImage::Format_RGB32);
    // The image is one pixel larger than the table each way, so the closing lines at x 300 and y
    // 700 still fall inside it.
    page.fill(Qt::white);
    QPainter painter(&page);
    // Empty cells keep text away from the sampled points, so a black pixel there can only be a
    // grid line.
    const std::vector<std::vector<std::string>> rows = {
        {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}};
    Mivo::Reports::DrawTable(painter, 0, 0, 300, 700, rows, "", "");
    painter.end();
    const QColor black(Qt::black);
    // Four rows need five lines, at y 300, 400, 500, 600 and 700.
    for (int line = 0; line <= 4; ++line)
        EXPECT_EQ(page.pixelColor(150 + 50 * (line % 2), 300 + 100 * line), black) << "row line " << line;
    // Row 450 is halfway between two row lines, so black there comes from a column line, at x 0,
    // 100, 200 or 300.
    for (int column = 0; column <= 3; ++column)
        EXPECT_EQ(page.pixelColor(std::min(300, 100 * column), 450), black) << "column line " << column;
    // Nothing above the grid without a title.
    EXPECT_EQ(page.pixelColor(150, 150), QColor(Qt::white));
    // No rows: nothing at all.
    QImage empty(100, 100, QImage::Format_RGB32);
    empty.fill(Qt::white);
    QPainter emptyPainter(&empty);
    // A title and subtitle are passed on purpose: without rows they must not be drawn either.
    Mivo::Reports::DrawTable(emptyPainter, 0, 0, 100, 100, {}, "Title", "Sub");
    emptyPainter.end();
    // Every fifth pixel each way is sampled, and the first one that is not white ends the test.
    for (int y = 0; y < 100; y += 5)
        for (int x = 0; x < 100; x += 5)
            ASSERT_EQ(empty.pixelColor(x, y), QColor(Qt::white));
}
