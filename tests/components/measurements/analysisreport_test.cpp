// The model-analysis comparison PDF of a generated three-scene study with known widths:
// the texts of every page, the file itself read back with poppler's tools (pages, paper,
// text, the drawn columns), and the save operation with its dialog answered, cancelled or
// aimed at a target that cannot be written.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/measurements/analysisreportdialog.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/parindexanalyse.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using Mivo::Components::AnalysisReportPage;
using Mivo::Components::ModalRunner;
using Mivo::Geometry::Geometry;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using Mivo::Studies::Study;
namespace M = Mivo::Measurements;

namespace {

// Builds a point from bare coordinates and marks it with the "no type" code, so the measurement
// gets a position that belongs to no geometry object.
GeometryObjectPoint AnalysisReportTestFree(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.typeCode = Mivo::Geometry::GeometryObjectTypes::GetNoType();
    return p;
}

// Sets both end points of one measurement. The ASSERT only leaves this helper, but a fatal failure
// raised during SetUp makes gtest skip the test body, so no test runs on a half-filled scene.
void AnalysisReportTestSetPoints(Geometry& scene, int id, const Point& a, const Point& b)
{
    M::Measurement* m = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id);
    ASSERT_NE(m, nullptr);
    m->SetPoint(0, AnalysisReportTestFree(a.x, a.y, a.z));
    m->SetPoint(1, AnalysisReportTestFree(b.x, b.y, b.z));
}

// Widths along x; the "Lu" lengths (52 lower, 53 upper) as a point that far from the line
// of their partner width (50, 49), which must be set first.
void AnalysisReportTestMeasure(Geometry& scene, const std::map<int, float>& values)
{
    // Each width runs from the origin to (value, 0, 0), so its length is the map's number exactly.
    // The two "Lu" ids are held back because the map's order says nothing about whether their
    // partner is set.
    for (const auto& entry : values) {
        if (entry.first == 52 || entry.first == 53)
            continue;
        AnalysisReportTestSetPoints(scene, entry.first, Point(0.0f, 0.0f, 0.0f), Point(entry.second, 0.0f, 0.0f));
    }
    // An id absent from the map is left unmeasured, which is how model set B gets its missing
    // upper length.
    for (int lu : {52, 53}) {
        const auto found = values.find(lu);
        if (found == values.end())
            continue;
        M::Measurement* m = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(lu);
        ASSERT_NE(m, nullptr);
        // The partner width lies on the x axis, so the distance from that line is simply y: 18.5
        // for id 53. The x of 1 has no influence on it.
        m->SetPoint(0, AnalysisReportTestFree(1.0f, found->second, 0.0f));
    }
}

// Every width, segment and length the report's analyses read.
std::map<int, float> CompleteWidths()
{
    // The expected texts are derived from these numbers. Ids 0, 1, 8 and 9 add up to 30.0, the
    // upper incisor sum, and 16, 17, 24 and 25 to 22.712, shown as 22.7. Changing one value here
    // changes several pages.
    return {{0, 8.5f},    {1, 6.5f},    {2, 8.0f},    {3, 7.0f},    {4, 7.0f},    {5, 10.5f},   {8, 8.5f},
            {9, 6.5f},    {10, 8.0f},   {11, 7.2f},   {12, 6.8f},   {13, 10.0f},  {16, 5.4f},   {17, 5.956f},
            {18, 6.4f},   {19, 7.1f},   {20, 7.3f},   {21, 11.2f},  {24, 5.4f},   {25, 5.956f}, {26, 6.4f},
            {27, 7.0f},   {28, 7.4f},   {29, 11.0f},  {44, 23.0f},  {45, 22.4f},  {46, 21.5f},  {47, 20.3f},
            {34, 15.2f},  {35, 15.6f},  {40, 11.0f},  {41, 11.9f},  {48, 48.0f},  {49, 36.5f},  {50, 35.0f},
            {51, 46.5f},  {53, 18.5f},  {52, 16.0f},  {136, 18.0f}, {137, 14.5f}, {138, 15.2f}, {139, 15.0f},
            {140, 15.5f}, {141, 16.6f}, {142, 18.6f}, {143, 14.2f}, {144, 11.5f}, {145, 11.2f}, {146, 13.5f},
            {147, 18.3f}};
}

// A: everything measured. B: wider central incisors, tooth 16, the premolar width 14-24
// and the upper "Lu" not measured, and PAR contacts and scores given. C: nothing measured.
class ReportStudy : public ::testing::Test
{
protected:
    // The history is a singleton that outlives the fixture, so it is cleared before the study is
    // built and again after it is gone; records of one test do not reach the next.
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        study = std::make_unique<Study>(false);
        for (int i = 0; i < 3; ++i)
            study->CreateGeometry();
        ASSERT_EQ(study->GetGeometryCount(), 3);
        AnalysisReportTestMeasure(*study->GetGeometry(0), CompleteWidths());
        // B starts as a copy of A, so its columns differ only where the changes below reach. The
        // wider incisors raise the upper sum from 30.0 to 31.0, while the lower sum stays at
        // 22.712.
        std::map<int, float> b = CompleteWidths();
        b[0] = b[8] = 9.0f;
        b.erase(5);
        b.erase(49);
        b.erase(53);
        AnalysisReportTestMeasure(*study->GetGeometry(1), b);
        // Every contact under 1 mm apart in the plane but one at 2.5 mm (score 2); overjet
        // 2 + crossbite 1, centreline 1; the buccal sides and the overbite unset.
        Geometry& second = *study->GetGeometry(1);
        // The two points also lie 3 mm apart in z. A distance in space would be over 3 mm for
        // every contact, so the expected PAR sum of 6 holds only if z is ignored.
        for (int id = 54; id <= 75; ++id)
            AnalysisReportTestSetPoints(second, id, Point(0.0f, 0.0f, 0.0f), Point(id == 60 ? 2.5f : 0.5f, 0.0f, 3.0f));
        // The analyses come as base class pointers, so the PAR index is picked out by its dynamic
        // type. Only B gets these scores; A and C keep theirs unset.
        for (M::Analyse* analysis : Mivo::Measurements::ItemsOf(second).GetAnalyses())
            if (auto* par = dynamic_cast<M::PARIndexAnalyse*>(analysis)) {
                par->SetOverjet(1, 2, 1);
                par->SetCenterline(1);
            }
    }
    void TearDown() override
    {
        // The study goes first and the history is cleared last, so nothing recorded up to the
        // study's destruction is left behind.
        study.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }

    std::unique_ptr<Study> study;
};

// The expected column of a model set for which a page has no value: one dash for each row, and an
// empty list for zero rows.
QStringList Dashes(int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QStringLiteral("-");
    return list;
}

// Splits at every single space and keeps empty parts, so a doubled space in an expected text would
// add an empty row. Where a text spans two literals, the first must end in a space, or two values
// would merge into one.
QStringList AnalysisReportTestSplit(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

// Searches the PATH; an empty result from findExecutable means that the program was not found.
bool AnalysisReportTestHaveTool(const char* name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// Returns what the program printed. A program that does not start, runs longer than 60 seconds or
// exits with an error gives an empty string, so the caller's text checks fail. A tool that writes
// a file prints nothing even on success; its caller has to check the file.
QString AnalysisReportTestRunTool(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.start(QString::fromLatin1(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Compares every column of every page with fixed texts. In Tonn for A, 22.712 / 30.0 gives 75.7 %,
// the ideal upper sum is 22.712 / 0.74 = 30.7 and the difference 30.0 - 30.7 = -0.7. For B, with
// 31.0, the same steps give 73.3, 30.7 and 0.3.
TEST_F(ReportStudy, PagesHoldEveryModelSetsValuesWithDashesForWhatIsNotMeasured)
{
    const std::vector<AnalysisReportPage> pages = Mivo::Components::AnalysisReportPages(study.get());
    // One page: its title, the number of labels and the column of each model set as values
    // separated by spaces. A null column stands for dashes in all rows; a is given in every case,
    // so only b and c are tested for null.
    struct PageCase
    {
        const char* title;
        int rows;
        const char* a;
        const char* b;
        const char* c;
    };
    // Expected texts worked out independently in single precision from the widths above.
    const PageCase cases[] = {
        {"BOLTON", 18, "77.2 77.2 0.0 46.0 46.0 0.0 35.5 35.5 0.0 91.5 91.3 0.2 94.5 94.8 -0.3 86.5 86.3 0.2",
         nullptr, nullptr},
        {"TONN", 8, "75.7 74.0 30.0 30.7 -0.7 22.7 22.2 0.5", "73.3 74.0 31.0 30.7 0.3 22.7 22.9 -0.2",
         nullptr},
        {"ANTERIO", 28,
         "77.2 23.0 30.8 22.4 76.2 22.0 30.0 22.0 74.0 1.0 0.8 0.4 2.2 -7.6 "
         "77.2 20.3 22.9 21.5 64.7 20.8 22.7 20.8 64.3 -0.5 0.2 0.7 0.4 9.9",
         "75.6 23.0 30.8 22.4 76.2 22.0 31.0 22.0 75.0 1.0 -0.2 0.4 1.2 -7.6 "
         "75.6 20.3 22.9 21.5 64.7 20.8 22.7 20.8 64.3 -0.5 0.2 0.7 0.4 9.9",
         nullptr},
        {"LUNDSTROM", 18,
         "0.50 -0.50 0.20 0.20 0.00 0.30 -0.20 0.10 0.30 -0.10 0.10 -0.16 -0.16 0.14 0.70 0.10 0.94 0.79",
         "- -0.50 -0.30 - -0.50 0.30 -0.20 -0.40 - -0.10 0.10 -0.16 -0.16 0.14 0.70 0.10 0.94 0.79", nullptr},
        {"PONT", 13, "30.0 36.5 35.3 1.2 48.0 46.2 1.8 35.0 35.3 -0.3 46.5 46.2 0.3",
         "31.0 - 36.5 - 48.0 47.7 0.3 35.0 36.5 -1.5 46.5 47.7 -1.2", nullptr},
        {"POPOVICH", 13, "22.7 23.0 22.4 0.6 22.4 22.4 0.0 20.3 21.4 -1.1 21.5 21.4 0.1",
         "22.7 23.0 22.4 0.6 22.4 22.4 0.0 20.3 21.4 -1.1 21.5 21.4 0.1", nullptr},
        {"KORKHAUS", 7, "30.0 18.5 17.6 0.9 16.0 15.6 0.4", "31.0 - 18.2 - 16.0 16.2 -0.2", nullptr},
        // Unmeasured contacts score 5 each (22 of them); B: one contact 2, overjet 3,
        // centreline 1, the unset components nothing.
        {"PAR INDEX", 1, "110", "6", "110"},
    };
    // Must be fatal, because the loop uses the index of a page to pick its case.
    ASSERT_EQ(pages.size(), std::size(cases));
    for (size_t p = 0; p < pages.size(); ++p) {
        const PageCase& c = cases[p];
        const AnalysisReportPage& page = pages[p];
        SCOPED_TRACE(c.title);
        EXPECT_EQ(page.title, QLatin1String(c.title));
        EXPECT_EQ(page.labels.size(), c.rows);
        // One column per geometry of the study, including C, which has no measurement at all. It
        // is fatal because three columns are indexed next.
        ASSERT_EQ(page.columns.size(), 3u);
        // Lundstrom shows how the values arise: segment S1 is 18.0 - (10.5 + 7.0) = 0.50, S2 is
        // 14.5 - (7.0 + 8.0) = -0.50 and S3 is 15.2 - (6.5 + 8.5) = 0.20, and the fourth row is
        // their sum, 0.20. In B the missing id 5 puts a dash in S1, in that sum and in the total,
        // while the other segments keep their numbers.
        EXPECT_EQ(page.columns[0], AnalysisReportTestSplit(c.a));
        // Bolton in B: tooth 16 unmeasured leaves the analysis uncalculated; C has nothing.
        EXPECT_EQ(page.columns[1], c.b ? AnalysisReportTestSplit(c.b) : Dashes(c.rows));
        // C is dashes on every page but the PAR index, where 22 unset contacts at 5 points each
        // give 110.
        EXPECT_EQ(page.columns[2], c.c ? AnalysisReportTestSplit(c.c) : Dashes(c.rows));
    }
    // value() returns an empty string for an index out of range, so a page with too few labels
    // fails the comparison instead of ending the program.
    EXPECT_EQ(pages[0].labels.value(0), QStringLiteral("Partial index"));
    EXPECT_EQ(pages[0].labels.value(17), QStringLiteral("Mandible deviation"));
    EXPECT_EQ(pages[2].labels.value(13), QStringLiteral("Build up / Striping"));
    EXPECT_EQ(pages[5].labels.value(0), QStringLiteral("Lover incisors sum"));
    EXPECT_EQ(pages[7].labels, QStringList{QStringLiteral("Sum")});

    // Without a study: the eight titles and labels, no column.
    const std::vector<AnalysisReportPage> empty = Mivo::Components::AnalysisReportPages(nullptr);
    ASSERT_EQ(empty.size(), 8u);
    for (const AnalysisReportPage& page : empty)
        EXPECT_TRUE(page.columns.empty()) << page.title.toStdString();
}

TEST_F(ReportStudy, PdfHasEightA4PagesTheTitlesInOrderAndOneColumnPerModelSet)
{
    // The PDF is examined through these three programs, so they are looked for before a report is
    // written.
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
        if (!AnalysisReportTestHaveTool(tool)) {
            SKIP_OR_FAIL(std::string(tool) + " (poppler-utils) is missing");
        }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(Mivo::Components::WriteAnalysisReport(study.get(), pdf));
    // The report is written under this temporary name beside the target first; after a successful
    // save it must be gone.
    EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".tmpsave")));

    const QString info = AnalysisReportTestRunTool("pdfinfo", {pdf});
    // The line break after the 8 keeps a count such as 80 from matching, and the white space
    // before it does the same for 18.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+8\\n")))) << info.toStdString();
    // A4 measures 595.28 x 841.89 points. The pattern accepts 841 or 842 as the height, with or
    // without decimals, so rounding by the tool does not matter.
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << info.toStdString();

    const char* titles[] = {"BOLTON", "TONN",     "ANTERIO",  "LUNDSTROM",
                            "PONT",   "POPOVICH", "KORKHAUS", "PAR INDEX"};
    for (int p = 1; p <= 8; ++p) {
        // The same number for -f and -l limits the output to one page. -layout keeps the cells of
        // a row on one line, which the row patterns below rely on, and the last dash sends the
        // text to standard output.
        const QString text =
            AnalysisReportTestRunTool("pdftotext", {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                                  QString::number(p), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        SCOPED_TRACE(titles[p - 1]);
        EXPECT_TRUE(text.contains(QLatin1String(titles[p - 1]))) << text.toStdString();
        // The header row: one capital letter per model set, in the study's order.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\bA\\s+B\\s+C\\b"))))
            << text.toStdString();
        // One row is enough to show that values land under the right letter: 35.512 / 46.0 gives
        // 77.2 for A, while B and C have no Bolton result.
        if (p == 1) {
            EXPECT_TRUE(
                text.contains(QRegularExpression(QStringLiteral("Partial index\\s+77\\.2\\s+-\\s+-"))))
                << text.toStdString();
        }
        // Here the dash of B comes from a single missing tooth, not from a whole analysis left
        // uncalculated as on page 1.
        if (p == 4) {
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Maxilla S1\\s+0\\.50\\s+-\\s+-"))))
                << text.toStdString();
        }
    }

    // The first page at 50 dpi: the vertical rules of the table stand at u (label column),
    // 5u, 8.33u, 11.66u and 15u, with u = 4960 / 16 device pixels at 600 dpi.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // The output has no text to check, so success shows only in the image. With fewer than ten
    // pages in the document, pdftoppm appends "-1" without leading zeros to the prefix.
    AnalysisReportTestRunTool("pdftoppm",
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), pdf, prefix});
    QImage page(prefix + QStringLiteral("-1.png"));
    ASSERT_FALSE(page.isNull());
    // Copies for viewing are kept only if the variable names a folder; the checks do not depend on
    // it.
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        page.save(QDir(shots).filePath(QStringLiteral("analysisreport_page1.png")));
        // QFile::copy refuses to overwrite, so a copy from an earlier run has to be removed first.
        QFile::remove(QDir(shots).filePath(QStringLiteral("analysisreport.pdf")));
        QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("analysisreport.pdf")));
    }
    // 595.28 points at 50 dpi are 595.28 / 72 * 50 = 413.4 pixels.
    EXPECT_NEAR(page.width(), 413, 1);
    // Column unit and row height converted from 600 dpi to the image's 50 dpi: 310 becomes 25.83
    // pixels and 140 becomes 11.67.
    const double u = 310.0 * 50.0 / 600.0, h = 140.0 * 50.0 / 600.0;
    // The band from 6 to 25 row heights is 19 rows high, room for a header and the 18 Bolton
    // labels. Three pixels are cut off at each end to keep clear of the outer horizontal lines,
    // leaving y from 73 up to but not including 288.
    const int top = int(6 * h) + 3, bottom = int(25 * h) - 3;
    std::vector<int> rules;
    // Looks for vertical rules by counting the dark pixels in each image column. Text and
    // horizontal lines darken only parts of a column, while a rule runs through the whole band.
    for (int x = 0; x < page.width(); ++x) {
        int dark = 0;
        for (int y = top; y < bottom; ++y)
            dark += qGray(page.pixel(x, y)) < 200;
        // Of 215 pixels more than 193 must be dark. A rule blurred over neighbouring pixel columns
        // is counted once, since a column at most 2 pixels after the last hit is dropped.
        if (dark > (bottom - top) * 9 / 10 && (rules.empty() || x - rules.back() > 2))
            rules.push_back(x);
    }
    // The three model sets share the 10u right of the label column: 3100 / 3 = 1033 device pixels
    // each, so the inner rules stand at 1550 + 1033 = 2583 and at 3616. In the image the five are
    // near 25.8, 129.2, 215.3, 301.3 and 387.5.
    const double expected[] = {u, 5 * u, 2583 * 50.0 / 600.0, 3616 * 50.0 / 600.0, 15 * u};
    ASSERT_EQ(rules.size(), std::size(expected)) << testing::PrintToString(rules);
    // One image pixel covers 12 device pixels, so a rule may be found a pixel away from its
    // computed place.
    for (size_t i = 0; i < rules.size(); ++i)
        EXPECT_NEAR(rules[i], expected[i], 1.5) << i;
}

// Reads back the position of every word in the PDF. A label too long for its cell shows up as a
// word crossing a column rule, which a check of the text alone would not notice.
TEST_F(ReportStudy, EveryLabelStaysInsideItsCellAndEveryPageNamesThePatientAndTheDate)
{
    if (!AnalysisReportTestHaveTool("pdftotext")) {
        SKIP_OR_FAIL("pdftotext (poppler-utils) is missing");
    }
    Mivo::Studies::PersonalInformation* person = study->GetPersonalInformation();
    ASSERT_NE(person, nullptr);
    // The name is set before the report is written, since the heading of each page is taken from
    // the study at that time.
    person->firstName = L"Anna";
    person->lastName = L"Kowalska";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(Mivo::Components::WriteAnalysisReport(study.get(), pdf));
    const QString today = QDate::currentDate().toString(Qt::ISODate);

    // Words as pdftotext -bbox places them, in points; the label column runs from u to 5u.
    const QString html = AnalysisReportTestRunTool("pdftotext", {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // In points, u is 37.19, the right edge of the label column 185.94 and the top of the table,
    // 6h, 101.04.
    const double u = 595.0 / 16.0, h = 842.0 / 50.0;
    // Matches either the start of a page or one word, in the order of the output, so each word
    // belongs to the page last seen. The groups are xMin, yMin, xMax and the text; for a page they
    // are empty.
    static const QRegularExpression token(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    int page = 0, patients = 0, dates = 0, labelWords = 0;
    QStringList pageWords;
    // Evaluates the words collected for the page just finished. It runs at each page start, where
    // the first call has nothing to count, and once more after the loop for the last page.
    auto endPage = [&]() {
        if (page == 0)
            return;
        // Every word is a separate element, so a phrase such as the patient line can only be found
        // after joining them.
        const QString text = pageWords.join(QLatin1Char(' '));
        patients += text.contains(QStringLiteral("Patient: Anna Kowalska")) ? 1 : 0;
        dates += text.contains(QStringLiteral("Date: ") + today) ? 1 : 0;
        pageWords.clear();
    };
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QStringLiteral("<page ")) {
            endPage();
            ++page;
            continue;
        }
        const double xMin = m.captured(1).toDouble(), yMin = m.captured(2).toDouble();
        const double xMax = m.captured(3).toDouble();
        const QString word = m.captured(4);
        pageWords << word;
        EXPECT_GE(xMin, 0.0);
        // The sheet is 595.28 points wide; the limit leaves a little room for rounding.
        EXPECT_LE(xMax, 595.5) << word.toStdString() << " runs off the sheet";
        // Words of the label column (in the table, starting left of 5u) end before its rule.
        if (yMin > 6 * h && xMin < 5 * u) {
            ++labelWords;
            // The condition above has no lower limit for xMin, so a word pushed out past the left
            // rule is caught here too.
            EXPECT_GT(xMin, u) << word.toStdString() << " is cut by its cell, page " << page;
            EXPECT_LT(xMax, 5 * u) << word.toStdString() << " is cut by its cell, page " << page;
        }
    }
    endPage();
    EXPECT_EQ(page, 8);
    EXPECT_EQ(patients, 8) << "every page names the patient";
    EXPECT_EQ(dates, 8) << "every page names the date";
    // Keeps the cell checks from passing on no words at all. The eight pages have 18 + 8 + 28 + 18
    // + 13 + 13 + 7 + 1 = 106 labels with at least one word each.
    EXPECT_GT(labelWords, 100);
    EXPECT_TRUE(html.contains(QStringLiteral(">Total<"))) << "Mandible teeth width Total is printed whole";

    // Without a name the line keeps the date alone.
    person->firstName.clear();
    person->lastName.clear();
    // A fixed date makes the whole line comparable, and single-digit month and day show the
    // leading zeros.
    EXPECT_EQ(Mivo::Components::AnalysisReportHeader(study.get(), QDate(2026, 3, 7)),
              QStringLiteral("Date: 2026-03-07"));
}

// Plays through the save operation with its dialogs answered by code: cancelled, accepted, without
// a study and with two targets that fail. The steps share the answer, the record of what was shown
// and the list of opened files, so their order matters.
TEST_F(ReportStudy, SavingAsksForTheFileWritesItAndOpensItCancelledNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const QString start = dir.filePath(QStringLiteral("start/"));
    // With this flag off the dialog starts in the working directory. The folder ends in a slash
    // because the expected proposal is the two strings put together.
    settings.openPathFlag = false;
    settings.workingDirectory = start;
    ASSERT_TRUE(QDir().mkpath(start));
    // The study's own folder must not appear in the proposal, and only the last extension is
    // replaced: "patient.case.vel" becomes "patient.case.pdf".
    study->fileName = L"/elsewhere/patient.case.vel";

    std::vector<QUrl> opened;
    // Records the address instead of starting a PDF viewer. The previous opener is kept to be put
    // back at the end.
    const auto previousOpener = Mivo::Components::SetAnalysisReportUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    // What the dialogs showed last. It is reset before a step that must start from blank, so texts
    // of an earlier step cannot satisfy its checks.
    struct Seen
    {
        QString title;
        QString proposal;
        QStringList filters;
        QString boxTitle;
        QString boxText;
    } seen;
    // The file the dialog is answered with; while it is empty the dialog counts as cancelled.
    QString answer;
    // Takes the place of running a dialog modally, so nothing waits for a user. The results are
    // cast to int because the dialog codes and the message box buttons are different enum types
    // and a lambda needs one return type.
    ModalRunner::SetRunner([&](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            seen.title = files->windowTitle();
            seen.proposal = files->selectedFiles().value(0);
            seen.filters = files->nameFilters();
            if (answer.isEmpty())
                return int(QDialog::Rejected);
            files->selectFile(answer);
            return int(QDialog::Accepted);
        }
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            seen.boxTitle = box->windowTitle();
            seen.boxText = box->text();
            return int(QMessageBox::Ok);
        }
        return int(QDialog::Rejected);
    });

    // Cancelled: nothing written, nothing opened, the working folder kept.
    Mivo::Components::CreateAnalysisJuxtaposition(nullptr, study.get());
    EXPECT_EQ(seen.title, QStringLiteral("Save analyse PDF as"));
    EXPECT_EQ(seen.proposal, start + QStringLiteral("patient.case.pdf"));
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("PDF files (*.pdf)")});
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(settings.workingDirectory, start);
    EXPECT_TRUE(QDir(start).isEmpty());
    // Looks beside the start folder as well, where a stray file would otherwise go unnoticed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // Answered: written, opened as a local file, its folder the new working folder.
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    answer = dir.filePath(QStringLiteral("out/study.pdf"));
    Mivo::Components::CreateAnalysisJuxtaposition(nullptr, study.get());
    // Every PDF file begins with this signature, so the target holds a real document and not just
    // an empty file.
    EXPECT_TRUE(TestUtil::ReadAll(answer).startsWith("%PDF"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(answer));
    EXPECT_EQ(settings.workingDirectory, dir.filePath(QStringLiteral("out/")));
    // No message box came up, so the save reported no error.
    EXPECT_TRUE(seen.boxTitle.isEmpty());

    // Without a study nothing at all happens.
    seen = Seen();
    Mivo::Components::CreateAnalysisJuxtaposition(nullptr, nullptr);
    // The file dialog was not even shown: a null study ends the operation before it asks for a
    // name.
    EXPECT_TRUE(seen.title.isEmpty());

    // A target that cannot be written, once because the temporary file cannot be created
    // (its name is taken by a folder) and once because the target is a folder the finished
    // file cannot replace: the error is shown, nothing is opened, the old file is kept.
    const QString old = dir.filePath(QStringLiteral("out/old.pdf"));
    // Recognisable content stands in for an earlier report, so any write to the target itself
    // would be noticed.
    ASSERT_TRUE(TestUtil::WriteAll(old, QByteArray("%PDF-1.4 the earlier report")));
    ASSERT_TRUE(QDir().mkdir(old + QStringLiteral(".tmpsave")));
    const QString folderTarget = dir.filePath(QStringLiteral("out/taken.pdf"));
    // The inner folder keeps the target from being empty, so it cannot simply be removed to make
    // way for the file.
    ASSERT_TRUE(QDir().mkpath(folderTarget + QStringLiteral("/inside")));
    for (const QString& target : {old, folderTarget}) {
        SCOPED_TRACE(target.toStdString());
        seen = Seen();
        opened.clear();
        answer = target;
        Mivo::Components::CreateAnalysisJuxtaposition(nullptr, study.get());
        EXPECT_EQ(seen.boxTitle, QStringLiteral("Saving error"));
        EXPECT_EQ(seen.boxText, QStringLiteral("Error during saving PDF file"));
        EXPECT_TRUE(opened.empty());
    }
    // A report that fails before the final replacement must leave the earlier one untouched byte
    // for byte.
    EXPECT_EQ(TestUtil::ReadAll(old), QByteArray("%PDF-1.4 the earlier report"));
    EXPECT_TRUE(QDir(folderTarget).exists(QStringLiteral("inside")));
    // After the failed replacement the finished temporary file is removed again. For the other
    // target that name is the folder made above, so it is not checked.
    EXPECT_FALSE(QFile::exists(folderTarget + QStringLiteral(".tmpsave")));

    // Both replacements hold references to local variables of this test and must be gone before it
    // returns.
    ModalRunner::SetRunner(nullptr);
    Mivo::Components::SetAnalysisReportUrlOpener(previousOpener);
}

TEST(AnalysisReportPath, ProposalIsTheStartFolderAndTheStudyNameAsPdf)
{
    struct Case
    {
        const wchar_t* folder;
        const wchar_t* study;
        const char* proposal;
    };
    // The cases cover a folder with and without its final slash, which both give exactly one, a
    // study path with backslashes, a dot in a folder name that must not be taken for an extension,
    // and an empty folder, which adds no leading slash.
    const Case cases[] = {
        {L"/home/me/", L"/data/cases/smith.vel", "/home/me/smith.pdf"},
        {L"/home/me", L"C:\\cases\\smith.vel", "/home/me/smith.pdf"},
        {L"/home/me/", L"/data/v1.2/smith", "/home/me/smith.pdf"},
        {L"", L"smith.vel", "smith.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mivo::Components::AnalysisReportDefaultPath(c.folder, c.study), QLatin1String(c.proposal))
            << c.proposal;
}
