// The report routines of the main window: the picture fitter, the number formatter, the
// report table, the surgical-guide header and footer (recorded through a paint engine
// that keeps every line, text and picture, and painted into a PDF printer), the
// measurement lookups and the visibility filter of the surgical-guide pictures.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "mainwindow/mainwindow.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextItem>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Studies::Study;

namespace {

// A paint engine that draws nothing and keeps what it was asked to draw.
class RecordingEngine : public QPaintEngine
{
public:
    struct Line
    {
        QLineF line;
        // The pen's width when the line was drawn, since QLineF carries none.
        qreal width;
    };
    struct Text
    {
        QPointF at;
        QString text;
        QFont font;
    };
    struct Picture
    {
        QRectF target;
        QSize size;
    };

    // With all features claimed, QPainter passes its primitives on and does not emulate what an
    // engine lacks, which would record something other than what was asked for.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // State changes need no handling: the line functions read the current pen from painter() at
    // the moment of drawing.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF&) override
    {
        pictures.push_back({r, pixmap.size()});
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        pictures.push_back({r, image.size()});
    }
    void drawLines(const QLineF* l, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.push_back({l[i], painter()->pen().widthF()});
    }
    void drawLines(const QLine* l, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.push_back({QLineF(l[i]), painter()->pen().widthF()});
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts.push_back({p, item.text(), item.font()});
    }

    std::vector<Line> lines;
    std::vector<Text> texts;
    std::vector<Picture> pictures;
};

// A device of a chosen size whose engine keeps what is painted, so that positions can be checked
// as numbers. A test paints on it, ends the painter and then reads the lists in engine.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(int w, int h) : width(w), height(h) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    // paintEngine() is const but has to return a pointer to a changeable engine, hence mutable.
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return width;
        case PdmHeight:
            return height;
        case PdmWidthMM:
            // 254 / 960 is 25.4 mm an inch over 96 dots an inch in whole numbers, which keeps this
            // size in step with the resolution below: 1000 dots give 264 mm.
            return width * 254 / 960;
        case PdmHeightMM:
            return height * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // A fixed resolution makes point sizes come out the same in pixels on every device of
            // this class: 12 points are 12 * 96 / 72 = 16 pixels.
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int width;
    int height;
};

// The texts recorded on one baseline, joined in drawing order.
QString TextOnBaseline(const RecordingEngine& engine, qreal y)
{
    QString out;
    // One text may arrive as several items, so they are put together by their y. The half-unit
    // tolerance takes up rounding, yet is far below the distance between two lines.
    for (const auto& t : engine.texts)
        if (qAbs(t.at.y() - y) < 0.5)
            out += t.text;
    return out;
}

class ReportRoutinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        // The history is a single instance shared by the tests, so it is emptied here and again
        // after the window is gone.
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow());
    }
    void TearDown() override
    {
        window.reset();
        HistoryManager::Instance().Clear();
    }
    // A study with one empty active scene, opened in the window.
    Mivo::Geometry::Geometry* OpenEmptyStudy()
    {
        auto* study = new Study(false);
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        window->SetStudy(study, true);
        return study->GetActiveGeometry();
    }
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST(ReportRoutines, FitImageRectScalesIntoTheBoxAndCentres)
{
    struct Case
    {
        int x, y, w, h, iw, ih;
        float factor;
        QRect expected;
    };
    // The corner is the box corner plus half of the space left over. In the first case the height
    // allows 200, so x is 10 + (400 - 200) / 2 = 110; with the factor of 3 the space is negative
    // and (100 - 300) / 2 gives -100.
    const Case cases[] = {
        // Height limits: 200 x 200, 100 in from the left.
        {10, 20, 400, 200, 900, 900, 1.0f, QRect(110, 20, 200, 200)},
        // Width limits a wide picture.
        {0, 0, 400, 200, 1000, 100, 1.0f, QRect(0, 80, 400, 40)},
        // The factor shrinks the fitted size; the rest is shared on both sides.
        {0, 0, 400, 200, 900, 900, 0.5f, QRect(150, 50, 100, 100)},
        // Sizes truncate; odd remainders halve toward zero.
        {0, 0, 100, 100, 300, 200, 1.0f, QRect(0, 17, 100, 66)},
        // A picture larger than the box is fitted down the same way with a factor above 1.
        {0, 0, 100, 100, 50, 50, 3.0f, QRect(-100, -100, 300, 300)},
        // No pixels: nothing to draw, in the middle of the box.
        {0, 0, 100, 60, 0, 0, 1.0f, QRect(50, 30, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainWindow::FitImageRect(c.x, c.y, c.w, c.h, c.iw, c.ih, c.factor), c.expected)
            << c.iw << " x " << c.ih << " in " << c.w << " x " << c.h << " factor " << c.factor;
    }
}

TEST(ReportRoutines, NumberOrDash)
{
    // Negative numbers become a dash, while zero is printed like any other number; both ends of
    // the 32-bit range are tried.
    const std::pair<int32_t, const char*> cases[] = {
        {-1, "-"}, {INT32_MIN, "-"}, {0, "0"}, {42, "42"}, {INT32_MAX, "2147483647"}};
    for (const auto& c : cases)
        EXPECT_EQ(MainWindow::NumberOrDash(c.first), QString::fromLatin1(c.second)) << c.first;
}

TEST_F(ReportRoutinesTest, TableHasBoldFirstAndLastRowsAndAThickLineUnderTheHeader)
{
    RecordingDevice device(1000, 1000);
    QPainter painter(&device);
    // Latin-1 bytes: the 0xE9 of "Caf\xE9" is e-acute.
    const std::vector<std::vector<std::string>> rows = {
        {"Tooth", "Width"}, {"11", "8.5"}, {"Sum", "Caf\xE9"}};
    window->DrawReportTable(painter, 100, 50, 600, 600, rows, "Title", "Sub");
    // Taken while the painter is still active, to check at the end that the bold of the last row
    // is not left behind for the caller.
    const QFont after = painter.font();
    painter.end();
    const RecordingEngine& e = device.engine;

    // Six bands of 100: the first empty, then the title and the subtitle; the grid below.
    ASSERT_EQ(e.lines.size(), 4u + 3u);
    const qreal ys[4] = {350, 450, 550, 650};
    // The double width is at index 2, the line at y 550 between the second row and the last.
    const qreal widths[4] = {1, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e.lines[i].line, QLineF(100, ys[i], 700, ys[i])) << i;
        EXPECT_EQ(e.lines[i].width, widths[i]) << i;
    }
    // Two columns share the width of 600, 300 each; the vertical lines are recorded after the four
    // horizontal ones, which is why they are read from index 4.
    const qreal xs[3] = {100, 400, 700};
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(e.lines[4 + j].line, QLineF(xs[j], 350, xs[j], 650)) << j;

    // Finds a text recorded as one whole item. The pointer leads into e.texts and stays good, as
    // nothing more is painted on this device.
    auto find = [&](const QString& text) -> const RecordingEngine::Text* {
        for (const auto& t : e.texts)
            if (t.text == text)
                return &t;
        return nullptr;
    };
    struct Cell
    {
        QString text;
        int weight;
        QRectF box;
    };
    const Cell cells[] = {{"Title", 50, QRectF(100, 150, 600, 100)},
                          {"Sub", 50, QRectF(100, 250, 600, 100)},
                          {"Tooth", 75, QRectF(100, 350, 300, 100)},
                          {"Width", 75, QRectF(400, 350, 300, 100)},
                          {"11", 50, QRectF(100, 450, 300, 100)},
                          {"8.5", 50, QRectF(400, 450, 300, 100)},
                          {"Sum", 75, QRectF(100, 550, 300, 100)},
                          {QStringLiteral("Caf\u00e9"), 75, QRectF(400, 550, 300, 100)}};
    for (const Cell& c : cells) {
        const RecordingEngine::Text* t = find(c.text);
        ASSERT_NE(t, nullptr) << c.text.toStdString();
        EXPECT_EQ(t->font.weight(), c.weight) << c.text.toStdString();
        // Centred: the baseline start lies left of the middle by about half the text.
        const qreal half = QFontMetricsF(t->font, &device).horizontalAdvance(c.text) / 2;
        EXPECT_NEAR(t->at.x() + half, c.box.center().x(), 1.5) << c.text.toStdString();
        EXPECT_TRUE(c.box.contains(t->at)) << c.text.toStdString();
    }
    EXPECT_EQ(after.weight(), 50);

    // No rows, nothing drawn.
    RecordingDevice empty(100, 100);
    QPainter emptyPainter(&empty);
    // Title and subtitle are passed as well, so this shows that they are left out too when there
    // are no rows.
    window->DrawReportTable(emptyPainter, 0, 0, 100, 100, {}, "Title", "Sub");
    emptyPainter.end();
    EXPECT_TRUE(empty.engine.lines.empty());
    EXPECT_TRUE(empty.engine.texts.empty());
}

// Runs a tool, false when it is missing or fails.
bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    // False covers a missing program, no finish within 60 seconds and an exit code other than 0;
    // the callers then go to SKIP_OR_FAIL. The output is written only on success, and a null
    // pointer means that it is not wanted.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

TEST_F(ReportRoutinesTest, TablePrintedToPdfShowsTheThickLine)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("table.pdf");
    {
        // Painter and printer live in this block only. Leaving it destroys the painter first and
        // then the printer, which completes the PDF before the tool opens it.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Coordinates count from the paper's edge and not from the printable area, so fractions of
        // the page width stay the same fractions in the raster picture.
        printer.setFullPage(true);
        QPainter painter(&printer);
        ASSERT_TRUE(painter.isActive());
        const int w = printer.width();
        window->DrawReportTable(painter, w / 10, 40, w * 8 / 10, 300,
                                {{"Tooth", "Width"}, {"11", "8.5"}, {"Sum", "17.0"}}, "Widths", "Upper jaw");
    }
    // At 300 dots an inch, a line one unit wide covers about 3 pixels if the printer works at 96
    // units an inch, and one of 2 units about 6. That leaves room for the difference of 2 asked
    // for below.
    if (!RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, dir.filePath("table")})) {
        SKIP_OR_FAIL("pdftoppm (poppler-utils) is needed");
    }
    QImage raster(dir.filePath("table.png"));
    ASSERT_FALSE(raster.isNull());
    // Down the column at a quarter of the width, the dark runs are the four grid lines.
    const int x = raster.width() / 4;
    std::vector<int> runs;
    int run = 0;
    for (int y = 0; y < raster.height(); ++y) {
        // A threshold close to white counts the grey edge pixels of a smoothed line as part of it.
        const bool dark = qGray(raster.pixel(x, y)) < 250;
        if (dark)
            ++run;
        else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_GE(runs[2], runs[0] + 2);
    EXPECT_GE(runs[2], runs[3] + 2);
    // Lines of equal width may differ by one pixel, depending on where they fall on the raster.
    EXPECT_LE(std::abs(runs[0] - runs[1]), 1);
}

TEST_F(ReportRoutinesTest, FooterPrintsNoticeAndPageLabelAndCountsThePage)
{
    RecordingDevice device(4800, 8400);
    QPainter painter(&device);
    int page = 2;
    window->SurgicalGuideReportFooter(painter, 100, 8000, 4800, page, 5);
    painter.end();
    // The label shows the number passed in, and the counter goes up by one: 2 is printed, 3 is
    // left for the next page.
    EXPECT_EQ(page, 3);
    const RecordingEngine& e = device.engine;

    // The page label on its own baseline below the base, bold italic, centred at the middle.
    EXPECT_EQ(TextOnBaseline(e, 8100), QStringLiteral("Page 2 / 5"));
    QFont labelFont;
    // Starts far to the right so that the first item on the baseline replaces it; with a label
    // split into several items the smallest x is its start.
    qreal labelStart = 1e9;
    for (const auto& t : e.texts)
        if (qAbs(t.at.y() - 8100) < 0.5) {
            labelFont = t.font;
            labelStart = std::min(labelStart, t.at.x());
        }
    EXPECT_EQ(labelFont.family(), QStringLiteral("Helvetica"));
    EXPECT_EQ(labelFont.weight(), 75);
    EXPECT_TRUE(labelFont.italic());
    const qreal labelWidth =
        QFontMetricsF(labelFont, &device).horizontalAdvance(QStringLiteral("Page 2 / 5"));
    // 2400 is half of the 4800 passed in; the 100 given as the left position does not move the
    // label.
    EXPECT_NEAR(labelStart + labelWidth / 2, 2400, 1.5);

    // The notice wraps inside x 340 .. 4560 and y 7200 .. 7900, in normal italic.
    QString notice;
    int noticeLines = 0;
    // Every text off the label's baseline counts as part of the notice. The pieces are joined with
    // a space so that the sentence can be compared across its line ends.
    for (const auto& t : e.texts) {
        if (qAbs(t.at.y() - 8100) < 0.5)
            continue;
        ++noticeLines;
        notice += t.text + QLatin1Char(' ');
        EXPECT_GE(t.at.x(), 340 - 0.5);
        EXPECT_LE(t.at.x() + QFontMetricsF(t.font, &device).horizontalAdvance(t.text), 4560 + 0.5);
        EXPECT_GT(t.at.y(), 7200);
        EXPECT_LE(t.at.y(), 7901);
        EXPECT_EQ(t.font.weight(), 50);
        EXPECT_TRUE(t.font.italic());
        EXPECT_EQ(t.font.pointSize(), 8);
    }
    EXPECT_GE(noticeLines, 2);
    // The name is read from the settings, so the check holds whatever the application is called.
    const QString name = QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationName());
    EXPECT_TRUE(
        notice.startsWith(QStringLiteral("This document is derived from a patient case created in the ") +
                          name + QStringLiteral(" software")))
        << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("%1")));
}

TEST_F(ReportRoutinesTest, FooterInAPdfReadsBack)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("footer.pdf");
    int page = 2;
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        QPainter painter(&printer);
        ASSERT_TRUE(painter.isActive());
        // The base at nine tenths of the page height leaves room on the paper for the label, which
        // goes below it.
        window->SurgicalGuideReportFooter(painter, 0, printer.height() * 9 / 10, printer.width(), page, 5);
    }
    EXPECT_EQ(page, 3);
    QByteArray text;
    if (!RunTool("pdftotext", {pdf, "-"}, &text)) {
        SKIP_OR_FAIL("pdftotext (poppler-utils) is needed");
    }
    EXPECT_TRUE(text.contains("Page 2 / 5")) << text.toStdString();
    EXPECT_TRUE(text.contains("solely responsible")) << text.toStdString();
}

TEST_F(ReportRoutinesTest, HeaderPlacesTextsAndPicturesAndAdvancesTheRunningY)
{
    window->reportPatientName = QStringLiteral("Jan Kowalski");
    window->surgicalGuideSecondText = QStringLiteral("REF-7");
    RecordingDevice device(4800, 7000);
    QPainter painter(&device);
    QImage square(300, 300, QImage::Format_RGB32);
    square.fill(Qt::red);
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    const int y0 = 100;
    // Passed by reference: the header moves it on past all it has drawn, and a caller can go on
    // from there.
    int y = y0;
    window->SurgicalGuideReportHeader(painter, 0, y, 7000, 4800, QStringLiteral("Surgical guide"), square,
                                      wide);
    painter.end();
    const RecordingEngine& e = device.engine;

    // Line heights depend on the device's resolution, so they are measured on the same device and
    // not written as numbers.
    const int h = QFontMetrics(QFont("Helvetica", 10, 50, false), &device).height();
    const int hItalic = QFontMetrics(QFont("Helvetica", 10, 50, true), &device).height();
    // Two picture boxes of a tenth of 7000 each, one normal line and one italic line, with 5 added
    // to each line: 1400 + h + hItalic + 10 below y0.
    const int expectedY = y0 + 2 * (7000 / 10) + (h + 5) + (hItalic + 5);
    EXPECT_EQ(y, expectedY);

    // The square picture in the 600 x 700 box: 600 x 600, 50 below the box top, 240 in.
    ASSERT_EQ(e.pictures.size(), 2u);
    EXPECT_EQ(e.pictures[0].target, QRectF(240, y0 + 50, 600, 600));
    // The wide one in the same box below the product name: 600 x 150, 275 down the box.
    const int secondTop = expectedY - 700;
    EXPECT_EQ(e.pictures[1].target, QRectF(240, secondTop + 275, 600, 150));

    // The texts, centred at 2640, on their lines.
    const int xc = 4800 / 2 + 4800 / 20;
    const QString client = TextOnBaseline(e, y0);
    EXPECT_EQ(client, QStringLiteral("Client name : Jan Kowalski"));
    // Only the start is compared, as the date changes from day to day.
    EXPECT_TRUE(TextOnBaseline(e, y0 + h + 5).startsWith(QStringLiteral("Creation date : ")));
    EXPECT_EQ(TextOnBaseline(e, y0 + 2 * (h + 5)), QStringLiteral("Client reference : REF-7"));
    EXPECT_EQ(TextOnBaseline(e, y0 + 2 * (h + 5) + 2 * h + 5), QStringLiteral("Surgical guide"));
    for (const auto& t : e.texts)
        if (t.text == client) {
            const qreal half = QFontMetricsF(t.font, &device).horizontalAdvance(client) / 2;
            EXPECT_NEAR(t.at.x() + half, xc, 1.5);
        }

    // Below the first picture, at its centre: the italic line, then the bold product name.
    const int cx = (240 + (240 + 600 - 1)) / 2;
    const int creatorsY = y0 + 700 + h + 5;
    const QString name = QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationName());
    EXPECT_EQ(TextOnBaseline(e, creatorsY), QStringLiteral("creators of"));
    EXPECT_EQ(TextOnBaseline(e, creatorsY + hItalic + 5), name);
    for (const auto& t : e.texts) {
        if (t.text == QStringLiteral("creators of")) {
            EXPECT_TRUE(t.font.italic());
            EXPECT_NEAR(t.at.x() + QFontMetricsF(t.font, &device).horizontalAdvance(t.text) / 2, cx, 1.5);
        }
        if (t.text == name) {
            EXPECT_EQ(t.font.weight(), 75);
            EXPECT_EQ(t.font.pointSize(), 12);
        }
    }
}

TEST_F(ReportRoutinesTest, ToothMeasurementLineOnlyForCompleteMeasurements)
{
    EXPECT_TRUE(MainWindow::ToothMeasurementLine(nullptr, 1, QStringLiteral("Width")).isEmpty());
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    ASSERT_NE(scene, nullptr);
    // A measurement whose points are not set is not complete.
    EXPECT_TRUE(MainWindow::ToothMeasurementLine(scene, 1, QStringLiteral("Width")).isEmpty());
    Mivo::Measurements::Measurement* measurement = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(1);
    ASSERT_NE(measurement, nullptr);
    measurement->name = L"Tooth 11";
    // With this flag the measurement is taken as complete although its points are still not set.
    // The number before the unit then means nothing, so only the start and the end of the line are
    // compared.
    measurement->unavailable = true;
    const QString line = MainWindow::ToothMeasurementLine(scene, 1, QStringLiteral("Width"));
    EXPECT_TRUE(line.startsWith(QStringLiteral("Width: "))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(" mm. Tooth 11\n"))) << line.toStdString();
}

TEST_F(ReportRoutinesTest, ReferencePointFoundByExactName)
{
    EXPECT_EQ(window->FindReferencePointMeasurement(L"Ref A"), nullptr);
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    ASSERT_NE(scene, nullptr);
    using Mivo::Measurements::PointToPointMeasurement;
    using Mivo::Measurements::ReferencePointMeasurement;
    // Has the right name but the wrong type and stands first in the list, so a search by name
    // alone would return it.
    auto* other = new PointToPointMeasurement(scene, int32_t(0));
    other->name = L"Ref A";
    auto* longer = new ReferencePointMeasurement(scene, std::wstring(L"Ref A2"));
    // An embedded zero must not end the comparison early.
    auto* embedded = new ReferencePointMeasurement(scene, std::wstring(L"Ref A\0x", 7));
    // Two of the same name: the one that comes first in the list is the expected result.
    auto* first = new ReferencePointMeasurement(scene, std::wstring(L"Ref A"));
    auto* second = new ReferencePointMeasurement(scene, std::wstring(L"Ref A"));
    Mivo::Measurements::ItemsOf(scene).measurements.insert(
        Mivo::Measurements::ItemsOf(scene).measurements.end(), {other, longer, embedded, first, second});

    EXPECT_EQ(window->FindReferencePointMeasurement(L"Ref A"), first);
    // The length of 7 counts the zero and the x; without it the string would end at the zero and
    // equal "Ref A".
    EXPECT_EQ(window->FindReferencePointMeasurement(std::wstring(L"Ref A\0x", 7)), embedded);
    EXPECT_EQ(window->FindReferencePointMeasurement(L"Ref"), nullptr);
    EXPECT_EQ(window->FindReferencePointMeasurement(L"ref a"), nullptr);
}

TEST_F(ReportRoutinesTest, SurgicalGuideObjectsShowByJawAndTreatmentFlags)
{
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    ASSERT_NE(scene, nullptr);
    struct Flags
    {
        bool lowerJaw, before, after;
    };
    // Adds an object with the given flags to the scene; a group of -1 means that it belongs to
    // none and is judged by its own flags.
    auto addObject = [&](int code, Flags f, int group) {
        auto* object = new GeometryObject(scene, false);
        object->SetTypeCode(code);
        object->GetParameters().followsBaseMatrix = f.lowerJaw;
        object->GetParameters().beforeTreatment = f.before;
        object->GetParameters().afterTreatment = f.after;
        object->GetParameters().groupId = group;
        scene->AppendGeometryObject(object);
        return object;
    };
    GeometryObject* upperBefore = addObject(0x100, {false, true, false}, -1);
    GeometryObject* upperAfter = addObject(0x200, {false, false, true}, -1);
    GeometryObject* lowerBoth = addObject(0x10100, {true, true, true}, -1);
    GeometryObject* neither = addObject(0x300, {false, false, false}, -1);
    GeometryObject* neitherLower = addObject(0x10200, {true, false, false}, -1);
    // A grouped member follows its group's flags, not its own.
    auto* group = new GeometryGroup(scene);
    group->SetId(7);
    // These flags are the opposite of the member's own: lower jaw and after, against upper jaw and
    // before. A member judged by itself would show in the second case, where it must be hidden.
    group->GetParameters().followsBaseMatrix = true;
    group->GetParameters().beforeTreatment = false;
    group->GetParameters().afterTreatment = true;
    scene->groups.push_back(group);
    GeometryObject* member = addObject(0x10300, {false, true, false}, 7);

    struct Case
    {
        bool upper, lower, before, after;
        bool upperBefore, upperAfter, lowerBoth, group;
    };
    // An object shows when the switch of its jaw is on and at least one of its treatment flags is
    // switched on. In the fifth case, lower jaw and after, that leaves lowerBoth and the group;
    // both upper objects are hidden.
    const Case cases[] = {
        {true, true, true, true, true, true, true, true},
        {true, false, true, false, true, false, false, false},
        {true, false, false, true, false, true, false, false},
        {false, true, true, false, false, false, true, false},
        {false, true, false, true, false, false, true, true},
        {false, false, true, true, false, false, false, false},
        {true, true, false, false, false, false, false, false},
    };
    // The jaws are shown: visibility reads the scene's jaw switches too.
    scene->upperVisible = 1;
    scene->lowerVisible = 1;
    for (const Case& c : cases) {
        // Each run records into a set of its own, which AddSet hands to the history, so the runs
        // can be undone one by one.
        auto* set = new HistorySet();
        window->ShowSurgicalGuideObjects(set, c.upper, c.lower, c.before, c.after);
        HistoryManager::Instance().AddSet(set);
        const std::string label = std::to_string(c.upper) + std::to_string(c.lower) +
                                  std::to_string(c.before) + std::to_string(c.after);
        EXPECT_EQ(upperBefore->IsVisible(), c.upperBefore) << label;
        EXPECT_EQ(upperAfter->IsVisible(), c.upperAfter) << label;
        EXPECT_EQ(lowerBoth->IsVisible(), c.lowerBoth) << label;
        EXPECT_EQ(group->IsVisible(), c.group) << label;
        EXPECT_EQ(member->IsVisible(), c.group) << label;
        // Flagged neither before nor after: hidden whatever the switches.
        EXPECT_FALSE(neither->IsVisible()) << label;
        EXPECT_FALSE(neitherLower->IsVisible()) << label;
    }

    // The changes went into the given sets; the last run changed nothing and left no
    // entry, so one undo brings back the state of the fifth run.
    ASSERT_TRUE(HistoryManager::Instance().CanUndo());
    // The sixth run hid everything, so undoing it shows lowerBoth and the group again as the fifth
    // had left them.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(upperBefore->IsVisible());
    EXPECT_TRUE(lowerBoth->IsVisible());
    EXPECT_TRUE(group->IsVisible());
    EXPECT_TRUE(member->IsVisible());
}
