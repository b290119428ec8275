// The measurements printout of the real main window: its text, its page on a PDF printer
// and its preview behind File -> Print.
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/parindexanalyse.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include "support/testutil.h"

using Mivo::History::HistoryManager;
using Mivo::Studies::Study;

namespace {

// Each test gets its own window, built after the shared history has been cleared. On the way out
// the window is destroyed first, so the history is emptied when no window is left to add to it.
class MeasurementsReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow());
    }
    void TearDown() override
    {
        window.reset();
        HistoryManager::Instance().Clear();
    }
    Mivo::Geometry::Geometry* OpenEmptyStudy(const std::wstring& fileName = std::wstring())
    {
        // The study is handed to the window and not deleted by the test. The returned scene
        // belongs to that study, so it may be used only while the window keeps the study.
        auto* study = new Study(false);
        study->CreateGeometry();
        // Selects the geometry just created, before the window receives the study;
        // GetActiveGeometry below relies on it.
        study->activeGeometryIndex = 0;
        study->fileName = fileName;
        window->SetStudy(study, true);
        return study->GetActiveGeometry();
    }
    // Marks a tooth measurement finished without a value (an unavailable tooth).
    static void Finish(Mivo::Geometry::Geometry* scene, int id, const wchar_t* name)
    {
        Mivo::Measurements::Measurement* measurement =
            Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id);
        // ASSERT leaves only this helper, not the calling test, and it needs a function returning
        // void. A failure is still recorded, but the caller goes on.
        ASSERT_NE(measurement, nullptr);
        measurement->name = name;
        // The flag alone makes the report list the measurement, so no points have to be placed.
        // The name is what the tests then look for in the text.
        measurement->unavailable = true;
    }
    std::unique_ptr<MainWindow> window;
};

QStringList Lines(const QString& text)
{
    // Empty parts are kept, so every line keeps its index, including the blank first line of an
    // unsaved study.
    return text.split(QLatin1Char('\n'));
}

} // namespace

TEST_F(MeasurementsReportTest, EmptySceneGivesHeadersNormsDashesAndMissingContactScores)
{
    // Without a study the report is an empty text, not a set of headers.
    EXPECT_TRUE(MainWindow::MeasurementsReportText(nullptr).isEmpty());
    OpenEmptyStudy();
    const QString text = MainWindow::MeasurementsReportText(window->GetStudy());
    const QStringList lines = Lines(text);
    // Guards the reads of lines[0] and lines[1] below.
    ASSERT_GT(lines.size(), 10);
    // An unsaved study has no file name: the first line is empty.
    EXPECT_TRUE(lines[0].isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}\\t\\d{2}:\\d{2}:\\d{2}$"))
                    .match(lines[1])
                    .hasMatch())
        << lines[1].toStdString();
    // The pattern above checks only the form of the date and time; this ties the date to the
    // current day.
    EXPECT_TRUE(lines[1].startsWith(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))));
    // With no finished measurement the two section headers follow each other with only blank lines
    // between and after them.
    EXPECT_TRUE(text.contains(
        QStringLiteral("\n\nMesio-distal teeth widths:\n\n\nMesio-distal teeth heights:\n\n\n\n\n")));
    // Each entry must match a complete line, not just a part of one. The six segment scores, 15 +
    // 25 + 15 + 15 + 25 + 15, make 110; the five components shown as a dash add nothing, so the
    // sum is 110 even for an empty scene.
    for (const char* expected :
         {"Bolton entire index: - %, expected: 91.3 %, deviation: - %",
          "Bolton partial index: - %, expected: 77.2 %, deviation: - %",
          "Lundstrom maxilla S1: - mm, S2: - mm, S3: - mm, S4: - mm, S5: - mm, S6: - mm, "
          "discrepancy: - mm",
          "Tonn: - %, expected: 74 %",
          "Tonn Maxilla measured - mm, expected: - mm, deviation: - mm",
          "Korkhaus maxilla expected: - mm, mandible expected: - mm",
          "Pont mandible anterior width deviation: - mm, posterior width deviation: - mm",
          "Anterio ratio: - %",
          "PARIndex upper right segment:15",
          "PARIndex upper anterior segment:25",
          "PARIndex upper left segment:15",
          "PARIndex lower right segment:15",
          "PARIndex lower anterior segment:25",
          "PARIndex lower left segment:15",
          "PARIndex right buccal occlusion:-",
          "PARIndex overjet:-",
          "PARIndex overbite:-",
          "PARIndex centerline:-",
          "PARIndex left buccal occlusion:-",
          "PARIndex sum:110"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(expected))) << expected;
    // The analyses in their order, PAR last.
    const char* order[] = {
        "Bolton entire",    "Lundstrom maxilla", "Tonn:",         "Korkhaus maxilla expected",
        "Popovich maxilla", "Pont upper",        "Anterio ratio", "PARIndex upper right",
        "PARIndex sum:"};
    // Starts below the first valid index, so a part found at position 0 still passes. A missing
    // part gives -1 from indexOf, which is not greater than any earlier position, so it fails too.
    int at = -1;
    for (const char* part : order) {
        const int next = text.indexOf(QString::fromLatin1(part));
        EXPECT_GT(next, at) << part;
        at = next;
    }
    EXPECT_TRUE(text.endsWith(QStringLiteral("PARIndex sum:110\n\n\n")));
}

TEST_F(MeasurementsReportTest, FinishedMeasurementsListedInTheirSections)
{
    // The path mixes backslashes and a forward slash on purpose for the check of the first line:
    // only the text after the last separator of either kind may remain, here "case 7.mivo".
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy(L"C:\\cases\\old/case 7.mivo");
    // Width of tooth 11 only; both anterior lengths, the lower created first.
    Finish(scene, 0, L"W11");
    Finish(scene, 52, L"LowerLu");
    Finish(scene, 53, L"UpperLu");
    const QString text = MainWindow::MeasurementsReportText(window->GetStudy());
    const QStringList lines = Lines(text);
    EXPECT_EQ(lines[0], QStringLiteral("case 7.mivo"));
    const int widths = text.indexOf(QStringLiteral("Mesio-distal teeth widths:"));
    const int heights = text.indexOf(QStringLiteral("Mesio-distal teeth heights:"));
    const int width = text.indexOf(QStringLiteral("Tooth 11: "));
    // The entry must lie between the two headers, which places it in the widths section and keeps
    // it out of the heights.
    EXPECT_GT(width, widths);
    EXPECT_LT(width, heights);
    EXPECT_EQ(text.count(QStringLiteral("Tooth 11: ")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Tooth 12: ")), 0);
    // Both lengths are printed under the same label, so the first and last occurrence tell them
    // apart. Equal positions mean fewer than two entries, and the ASSERT stops there.
    const int upper = text.indexOf(QStringLiteral("Measurement Lu: "));
    const int lower = text.lastIndexOf(QStringLiteral("Measurement Lu: "));
    ASSERT_NE(upper, lower);
    // Cuts the text from the label to the end of its line. The upper length has to come first
    // although the lower one was created before it, so the report follows its own order and not
    // that of creation.
    EXPECT_TRUE(text.mid(upper).section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("UpperLu")));
    EXPECT_TRUE(text.mid(lower).section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("LowerLu")));
}

TEST_F(MeasurementsReportTest, ParScoresSumWithUnsetAsZero)
{
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    Mivo::Measurements::PARIndexAnalyse* par = nullptr;
    // The cast result is assigned anew for each analysis, so par ends either as the first PAR
    // analysis or as null, which the ASSERT below catches.
    for (Mivo::Measurements::Analyse* analysis : Mivo::Measurements::ItemsOf(scene).GetAnalyses())
        if ((par = dynamic_cast<Mivo::Measurements::PARIndexAnalyse*>(analysis)))
            break;
    ASSERT_NE(par, nullptr);
    par->SetCenterline(1);
    const QString text = MainWindow::MeasurementsReportText(window->GetStudy());
    // The expected score is read back from the analysis and not written as a constant. It must not
    // be negative, because a component without a score prints as a dash and not as a number.
    const int centerline = par->GetComponentScore(Mivo::Measurements::PARIndexAnalyse::kCenterlineComponent);
    ASSERT_GE(centerline, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("PARIndex centerline:%1\n").arg(centerline)));
    EXPECT_TRUE(text.contains(QStringLiteral("PARIndex overjet:-\n")));
    // The unset components count as zero, so only the centerline score is added to the 110 of the
    // segments; a score of 1 would give 111.
    EXPECT_TRUE(text.contains(QStringLiteral("PARIndex sum:%1\n").arg(110 + centerline)));
}

TEST_F(MeasurementsReportTest, PrintsOnAPdfPrinter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("measurements.pdf"));
    // Without a study nothing is printed.
    {
        // The window has no study yet. The print call must return before it starts a document on
        // the printer, otherwise the PDF file would exist at the check after this block.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        window->paintRequestedPrintMeasurements(&printer);
    }
    EXPECT_FALSE(QFile::exists(pdf));
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    Finish(scene, 52, L"LowerLu");
    Finish(scene, 53, L"UpperLu");
    {
        // A new printer writes to the same path. It goes out of scope before the file is read, so
        // the document is finished by then.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
        window->paintRequestedPrintMeasurements(&printer);
    }
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    // The layout mode keeps a dash at a line end (the plain mode joins it as a hyphen).
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also fails when pdftotext cannot be started, so the tool must be installed on the machine
    // that runs this test. The "-" argument sends the extracted text to standard output, which is
    // read next.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"PARIndex sum:110", "Tonn: - %, expected: 74 %",
                                 "Bolton entire index: - %, expected: 91.3 %, deviation: - %",
                                 "Bolton partial index: - %, expected: 77.2 %, deviation: - %",
                                 "PARIndex upper anterior segment:25", "PARIndex overbite:-"})
        EXPECT_TRUE(out.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_LT(out.indexOf(QStringLiteral("UpperLu")), out.indexOf(QStringLiteral("LowerLu")));
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        // QFile::copy does not overwrite, so a file left by an earlier run has to be removed
        // first.
        QFile::remove(QDir(shots).filePath(QStringLiteral("measurements.pdf")));
        QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("measurements.pdf")));
    }
}

TEST_F(MeasurementsReportTest, FilePrintCommandOpensTheReportPreview)
{
    QAction* action = window->GetAction(QStringLiteral("PrintMeasurementsAction"));
    ASSERT_NE(action, nullptr);
    window->resize(1400, 900);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    ASSERT_NE(scene, nullptr);
    Finish(scene, 0, L"W11");
    QApplication::processEvents();
    EXPECT_TRUE(action->isVisible());
    EXPECT_TRUE(action->isEnabled());
    // Keeps the value -1 if no preview widget is found, so the page check at the end fails and
    // does not pass by accident.
    int pages = -1;
    QString title;
    // Title and page count are read inside the handler because the preview dialog exists only
    // while it is open. Whatever modal window turns up is closed at the end, so the test cannot
    // stay stuck in it.
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            title = preview->printer()->docName();
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                pages = widget->pageCount();
            // Gives the preview time to draw its page before the screenshot.
            QTest::qWait(300);
            const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                preview->grab().save(QDir(shots).filePath(QStringLiteral("measurements_preview.png")));
            }
        }
        modal->close();
    });
    // File -> Print -> "Print measurements", as a user opens it.
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, action));
    // Waits at most 100 times 50 ms, about five seconds, for the handler to have run.
    for (int i = 0; i < 100 && !watcher.Seen(); ++i)
        QTest::qWait(50);
    EXPECT_TRUE(watcher.Seen());
    // The title is the document name set on the preview's printer, not the caption of the dialog.
    EXPECT_EQ(title, QStringLiteral("Model measurements"));
    EXPECT_EQ(pages, 1);
}

// The preview only reads the study: saved before and after it opened, the files hold the same
// chunks (but for the save history and counter), and no measurement record was added.
TEST_F(MeasurementsReportTest, PreviewLeavesTheStudyUnchanged)
{
    QAction* action = window->GetAction(QStringLiteral("PrintMeasurementsAction"));
    ASSERT_NE(action, nullptr);
    window->resize(1400, 900);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
    window->OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    Study* study = window->GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    // Done before the first save, so this change is already in the files that are compared and
    // cannot be taken for an effect of the preview.
    Finish(scene, 0, L"W11");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Points the study at a new path for every call, so earlier files stay as they are, and
    // returns the raw bytes. The checks are EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    const auto save = [&](const QString& name) {
        const QString path = dir.filePath(name);
        study->SetSaveFile(path.toStdWString(), nullptr, false);
        EXPECT_TRUE(study->Save());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // Saving twice gives the same chunks but for the save history and the counter; what differs
    // after the preview came from it.
    const QByteArray first = save(QStringLiteral("first.qel"));
    const QByteArray before = save(QStringLiteral("before.qel"));
    // CompareSaves returns an empty text when the saves agree. If two saves in a row already
    // differed, a later difference could not be put down to the preview, so the test stops here.
    ASSERT_EQ(RoundTrip::CompareSaves(first, before), "");
    // GetToothMeasurement hands out a record even in the empty studies of the other tests, so
    // report code that asks for teeth could add records. The count taken here shows whether it
    // did.
    const size_t records = Mivo::Measurements::ItemsOf(scene).toothMeasurements.size();
    const int undo = HistoryManager::Instance().GetUndoCount();

    ModalWatcher watcher([](QWidget* modal) { modal->close(); });
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, action));
    for (int i = 0; i < 100 && !watcher.Seen(); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(watcher.Seen());
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).toothMeasurements.size(), records);
    // The preview must not leave an undo step either.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    // Compared with the second save and not the first, so only what happened while the preview was
    // open lies between the two files.
    const QByteArray after = save(QStringLiteral("after.qel"));
    EXPECT_EQ(RoundTrip::CompareSaves(before, after), "") << "the preview changed the saved study";
}
