// Every report the program writes, from one study that holds everything (the round-trip
// study: jaws, implants, pictures, a tracing, a medical card, aligner steps, measurements),
// written to PDF the way its command writes it and read back page by page with poppler's
// tools: no word outside the printable area of an A4 sheet (pdftotext -bbox), no two words
// on top of each other, no picture over a word (picture places from pdftohtml -xml), the
// main picture of a page at least as large as its place on the page, every font embedded
// (pdffonts). The pages are kept as low-resolution PNGs under the build's
// test-results/all-reports folder for a person to look at.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryitems.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/implants/drillguidedialog.h"
#include "components/implants/surgicalguidedialog.h"
#include "components/tabwidgets/bracketstabwidget.h"
#include "components/tabwidgets/cephalometrytabwidget.h"
#include "components/tabwidgets/notestabwidget.h"
#include "components/widgets/listwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalsequence.h"
#include "reports/alignerspdfgenerator.h"
#include "reports/analysisreport.h"
#include "reports/anthropometricprotocol.h"
#include "reports/cephalometryreports.h"
#include "reports/geometryjobgeneraterusiancard.h"
#include "studies/personalinformation.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;

namespace {

// The border of the sheet that common office laser printers cannot print on: a sixth of an
// inch, in points.
constexpr double kPrintableMarginPt = 72.0 / 6.0;
// Boxes that share less than this in either direction only touch (kerning, rounding).
constexpr double kTouchPt = 1.0;
constexpr double kPtPerMm = 72.0 / 25.4;

// Runs one command-line tool to its end and gives back what it wrote to standard output. The exit
// code is -1 when the tool did not start within 10 s, did not finish within 120 s or crashed, so a
// caller that expects 0 catches these cases and the tool's own errors in one test.
QString AllReportsTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    // Lives on the stack on purpose: if the wait times out, the destructor kills the tool, so a
    // hung process does not outlive this call.
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForStarted(10000) && process.waitForFinished(120000);
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // A tool that did not finish gives an empty string, in which the parsers below find no
    // matches. The exit code is what tells this apart from a document with nothing to list.
    return finished ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// One word as pdftotext reports it. The box is in points with y growing downwards, the same system
// as the picture boxes, so the two can be intersected without conversion.
struct PdfWord
{
    QString text;
    QRectF box;
};

// What was read back of one page. ReadWords creates the entries and fills size and words,
// ReadPictures adds the pictures later; entry 0 is page 1.
struct PdfPage
{
    QSizeF size;
    std::vector<PdfWord> words;
    std::vector<QRectF> pictures;
};

// The words of every page with their boxes, in points from the page's top-left corner.
std::vector<PdfPage> ReadWords(const QString& pdf)
{
    // Starts at -1 so that the check after the run cannot pass by accident if the value were left
    // unset.
    int code = -1;
    const QString html = AllReportsTool(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &code);
    EXPECT_EQ(code, 0) << "pdftotext failed on " << pdf.toStdString();
    // One pattern with two alternatives, so that a single pass sees pages and words in document
    // order. Groups 1 and 2 belong to a page, groups 3 to 7 to a word; the groups of the
    // alternative that did not match are empty, which is how the loop tells them apart. It is
    // static so that it is built once for all reports.
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
                       "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfPage> pages;
    // Words carry no page number here. A word belongs to the page tag matched last before it, so
    // the matches must be taken in order.
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.emplace_back();
            pages.back().size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        } else if (!pages.empty()) {
            const QPointF from(m.captured(3).toDouble(), m.captured(4).toDouble());
            const QPointF to(m.captured(5).toDouble(), m.captured(6).toDouble());
            // The tool escapes the text for HTML; going through a document fragment turns
            // "&amp;amp;" style entities back into the characters, so that the fault lines show
            // the word as printed.
            pages.back().words.push_back(
                {QTextDocumentFragment::fromHtml(m.captured(7)).toPlainText(), QRectF(from, to)});
        }
    }
    return pages;
}

// Where each page draws its pictures, in points from the page's top-left corner.
void ReadPictures(const QString& pdf, std::vector<PdfPage>& pages)
{
    // The last argument below gives pdftohtml a place for the image files it extracts. They go
    // into this temporary folder, which is deleted on return; just the positions in the XML are
    // used.
    QTemporaryDir scratch;
    int code = -1;
    // Zoom 1 matters: the tool scales its coordinates by 1.5 unless told otherwise, and at 1 they
    // are in points like the word boxes. With the default, a picture at 100 pt would be reported
    // at 150 and compared with the wrong words.
    const QString xml = AllReportsTool(QStringLiteral("pdftohtml"),
                                       {QStringLiteral("-xml"), QStringLiteral("-stdout"),
                                        QStringLiteral("-q"), QStringLiteral("-zoom"), QStringLiteral("1"),
                                        pdf, scratch.filePath(QStringLiteral("pictures"))},
                                       &code);
    EXPECT_EQ(code, 0) << "pdftohtml failed on " << pdf.toStdString();
    // As in ReadWords, the first group is filled for a page tag alone, and groups 2 to 5 hold an
    // image's top, left, width and height in the order in which the tool writes them.
    static const QRegularExpression tag(QStringLiteral(
        "<page number=\"(\\d+)\"|<image top=\"([-0-9.]+)\" left=\"([-0-9.]+)\" width=\"([0-9.]+)\" "
        "height=\"([0-9.]+)\""));
    // Page numbers count from 1, so 0 stands for "no page tag seen yet".
    size_t page = 0;
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            page = m.captured(1).toULong();
            continue;
        }
        // Guards the index page - 1 below: an image before the first page tag, or on a page that
        // ReadWords did not list, is dropped instead of reaching outside the vector.
        if (page == 0 || page > pages.size())
            continue;
        // Group 3 comes before group 2 because the XML gives top before left, while QRectF takes x
        // before y.
        const QRectF box(m.captured(3).toDouble(), m.captured(2).toDouble(), m.captured(4).toDouble(),
                         m.captured(5).toDouble());
        // Boxes without an area cannot cover a word or fill a place, so they are left out.
        if (box.width() > 0 && box.height() > 0)
            pages[page - 1].pictures.push_back(box);
    }
}

// The fonts pdffonts lists that are not embedded.
QStringList NotEmbeddedFonts(const QString& pdf)
{
    int code = -1;
    const QString listing = AllReportsTool(QStringLiteral("pdffonts"), {pdf}, &code);
    EXPECT_EQ(code, 0) << "pdffonts failed on " << pdf.toStdString();
    QStringList missing;
    const QStringList lines = listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Starts at 2 because the listing opens with two heading lines, the column titles and a row of
    // dashes. A document without fonts has just these two and yields an empty result.
    for (int i = 2; i < lines.size(); ++i) {
        // Read from the right: ... emb sub uni object generation; names may hold blanks.
        const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // In "ABCDEF+Sans TrueType WinAnsi yes yes yes 12 0" there are 8 fields, and the fifth
        // from the right, index 3, is the emb column. Counting from the left would fail as soon as
        // a type such as "CID TrueType" adds a blank. Lines with fewer than 6 fields are skipped.
        if (fields.size() >= 6 && fields[fields.size() - 5] != QLatin1String("yes"))
            missing << fields.first();
    }
    return missing;
}

// True when the two boxes share more than kTouchPt both across and down. Boxes at x 10 to 50 and
// 49.5 to 80 share 0.5 pt across and merely touch, however much they share in height. Boxes that
// do not meet give an empty intersection and so false.
bool Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > kTouchPt && common.height() > kTouchPt;
}

// Writes a box as position and size with one decimal, for the fault lines, for instance "(56.7,
// 60.0, 33.5 x 12.0 pt)".
QString Describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4 pt)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// One report: how the program writes it and what its layout promises.
struct Report
{
    // Also serves as the file name of the PDF, as the prefix of the PNGs and as the trace text, so
    // it must be unique in the list and usable in a file name.
    const char* name;
    // Writes the report to the given path and returns whether that worked. CheckReport runs just
    // for reports that returned true. The fields are set by position in Reports(), so a new field
    // belongs at the end, or the entries there change their meaning.
    std::function<bool(const QString& pdf)> write;
    // The smallest size a page's largest picture must have, in millimetres: a picture fitted
    // into its place fills it in one direction at least. Zero where the report places none.
    double minPictureWidthMm = 0.0;
    double minPictureHeightMm = 0.0;
    // Pictures that lie under texts on purpose: the medical card's forms under its entries,
    // the surgery report's tracing under the labels of its axes.
    bool textOverPicturesAllowed = false;
    // A fault known in a painter this change leaves alone, as a pattern of the fault's line:
    // it is listed, not failed, and the test fails once it is gone so that the entry goes too.
    const char* knownFault = nullptr;
};

// The faults found on one written report, one line each.
QStringList CheckReport(const Report& report, const QString& pdf, const QString& artefacts)
{
    QStringList faults;
    std::vector<PdfPage> pages = ReadWords(pdf);
    // Without this a PDF that could not be read would have no words, hence no faults, and would
    // pass. The fonts and the PNGs are skipped too, as there is nothing to look at.
    if (pages.empty())
        return {QStringLiteral("no pages")};
    // Must follow ReadWords, which creates the page entries that the pictures are put into.
    ReadPictures(pdf, pages);
    for (const QString& font : NotEmbeddedFonts(pdf))
        faults << QStringLiteral("font not embedded: %1").arg(font);

    for (size_t p = 0; p < pages.size(); ++p) {
        const PdfPage& page = pages[p];
        const QString where = QStringLiteral("page %1: ").arg(p + 1);
        // Taken from the size the PDF itself states. For A4, 595.3 x 841.9 pt, the area runs from
        // 12 to 583.3 across and from 12 to 829.9 down; a word has to lie in it with its whole
        // box, so one ending at 584 is a fault.
        const QRectF printable =
            QRectF(QPointF(0, 0), page.size)
                .adjusted(kPrintableMarginPt, kPrintableMarginPt, -kPrintableMarginPt, -kPrintableMarginPt);
        for (size_t i = 0; i < page.words.size(); ++i) {
            const PdfWord& word = page.words[i];
            if (!printable.contains(word.box))
                faults << where + QStringLiteral("\"%1\" %2 outside the printable area")
                                      .arg(word.text, Describe(word.box));
            // Starts after i, so that each pair is compared once and a word is not compared with
            // itself. The work grows with the square of the words on a page.
            for (size_t k = i + 1; k < page.words.size(); ++k)
                if (Overlap(word.box, page.words[k].box))
                    faults << where + QStringLiteral("\"%1\" %2 overlaps \"%3\" %4")
                                          .arg(word.text, Describe(word.box), page.words[k].text,
                                               Describe(page.words[k].box));
            if (!report.textOverPicturesAllowed)
                for (const QRectF& picture : page.pictures)
                    if (Overlap(word.box, picture))
                        faults << where + QStringLiteral("picture %1 covers \"%2\" %3")
                                              .arg(Describe(picture), word.text, Describe(word.box));
        }
        // The largest picture is chosen by area. A default QSizeF is -1 x -1, whose product is 1,
        // so a picture has to exceed one square point to replace it.
        QSizeF largest;
        for (const QRectF& picture : page.pictures) {
            if (picture.width() * picture.height() > largest.width() * largest.height())
                largest = picture.size();
            // Pictures are held against the whole sheet, not against the printable area as words
            // are: a picture may reach into the margin but may not leave the paper by more than
            // kTouchPt.
            if (!QRectF(QPointF(0, 0), page.size)
                     .adjusted(-kTouchPt, -kTouchPt, kTouchPt, kTouchPt)
                     .contains(picture))
                faults << where + QStringLiteral("picture %1 runs off the sheet").arg(Describe(picture));
        }
        if (!page.pictures.empty() && report.minPictureWidthMm > 0 &&
            largest.width() < report.minPictureWidthMm * kPtPerMm - kTouchPt &&
            largest.height() < report.minPictureHeightMm * kPtPerMm - kTouchPt)
            faults << where + QStringLiteral("largest picture %1 x %2 mm, its place is %3 x %4 mm")
                                  .arg(largest.width() / kPtPerMm, 0, 'f', 1)
                                  .arg(largest.height() / kPtPerMm, 0, 'f', 1)
                                  .arg(report.minPictureWidthMm)
                                  .arg(report.minPictureHeightMm);
    }

    // The pages for a person to look at.
    QDir().mkpath(artefacts);
    // The pages are drawn after the checks but before the return, so that a report with faults
    // leaves its pictures as well. At 40 dots per inch an A4 page is about 331 x 468 pixels;
    // pdftoppm adds the page number and ".png" to the report's name.
    int code = -1;
    AllReportsTool(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf,
                    QDir(artefacts).filePath(QLatin1String(report.name))},
                   &code);
    EXPECT_EQ(code, 0) << "pdftoppm failed on " << report.name;
    return faults;
}

// An A4 printer as the print previews make it: screen resolution, the whole sheet, and here
// printing to a PDF file.
std::unique_ptr<QPrinter> PreviewPrinter(const QString& pdf)
{
    // The full-page setting puts the painter's origin at the corner of the sheet instead of inside
    // the margins, so the painters get the coordinates they would get in a preview. The caller
    // owns the printer and destroys it before looking at the file.
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setFullPage(true);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    return printer;
}

// The preview a command opens, printed to pdf from its own printer.
std::function<void(QWidget*)> PrintPreviewToPdf(const QString& pdf)
{
    // Captures the path by value, because the returned function runs later, when the preview opens
    // and this call is long over.
    return [=](QWidget* modal) {
        // A window that is not a print preview is closed without printing. No file appears then,
        // and the size check of the calling report turns that into "was not written".
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            // The preview comes with a printer of its own, so format and file name must be
            // redirected before print() is called; otherwise the pages would go wherever that
            // printer points.
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                widget->print();
        }
        // Closing ends the modal loop in which the menu command waits; without it the command
        // would not return.
        modal->close();
    };
}

// Texts as long as the dialogs take them, in the widest letters a name is likely to have.
const QString kLongName = QStringLiteral("Wiesława Małgorzata Szczepańska-Wróblewska-Mędrzyc");
// The run of W, among the widest letters in most fonts, makes a text that overflows a narrow field
// show up as an overlap or as a word outside the page.
const QString kLongInfo = QStringLiteral("Implants 16, 14, 24, 26 WWWWWWWWWWWWWWWWWWWWWWWWW");
// Long enough to need several lines in ordinary type, so it tries the wrapping of a comment field
// and not just its width.
const QString kLongComment = QStringLiteral(
    "Class II division 1 with a deep bite; the patient asks for aligners first and brackets only if "
    "the lower incisors do not level within six months; check the left TMJ again at the next visit");

// Holds one main window with the saved and reopened study in it. The reports are all written from
// this one window in turn, so a change that one of them makes to the study is seen by those after
// it.
class AllReportsPdfTest : public ::testing::Test
{
protected:
    // Prepares the window and the study in an order that matters: tools first, then a shown and
    // active window, then the study built, saved and loaded. A failed ASSERT here makes the
    // framework skip the test body but still run TearDown, which therefore has to cope with a
    // window that was never created.
    void SetUp() override
    {
        for (const char* tool : {"pdftotext", "pdftohtml", "pdffonts", "pdftoppm", "convert"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                // Keeping the bare pointer is fine, as it points to a string literal. The early
                // return leaves window null, so the test body must look at missingTool before it
                // does anything else.
                missingTool = tool;
                return;
            }
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
        window = std::make_unique<MainWindow>();
        window->resize(1280, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        // The reports opened by menu commands put up modal dialogs that are driven with clicks, so
        // the window has to be exposed and active before the test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), TestUtil::kWindowWaitMs));

        // The round-trip study, saved and opened as File > Open opens a study.
        std::unique_ptr<Study> made = RoundTrip::MakeBaseStudy();
        ASSERT_TRUE(made);
        // The steps receive the temporary folder, which lives as long as the fixture. The study is
        // filled completely before it is saved, since the reports see just what the file brings
        // back.
        RoundTrip::AddNotesPicturesVolume(*made, work.path());
        RoundTrip::AddMeasurementsCephImplants(*made, work.path());
        RoundTrip::AddAppliancesAligners(*made, work.path());
        RoundTrip::AddPatientRecord(*made, work.path());
        const QString file = work.filePath(QStringLiteral("everything.qel"));
        ASSERT_TRUE(RoundTrip::SaveTo(*made, file));
        // Drops the study built in memory and the history it may have left, so that the reports
        // draw on the loaded copy alone and not on anything that did not survive saving.
        made.reset();
        HistoryManager::Instance().Clear();
        auto* study = new Study(false);
        ASSERT_TRUE(RoundTrip::LoadInto(*study, file));
        // Set by hand because the study is loaded through the test helper and not through the
        // window's own command.
        study->fileName = file.toStdWString();
        window->SetStudy(study, true);
        window->ReleasePendingActionsForTest();
        // Lets the event loop run for 300 ms, so that work queued by setting the study is done
        // before the first report is painted.
        QTest::qWait(300);
        // Scene() is dereferenced without a check in the report functions, so a study without an
        // active geometry has to stop the test here.
        ASSERT_NE(window->GetStudy()->GetActiveGeometry(), nullptr);
    }
    // The window goes first, while the history still exists. The dialog hooks and the folder
    // opener are shared by the whole process, so they go back to their defaults; otherwise later
    // tests in the same program would run the replacements set here.
    void TearDown() override
    {
        window.reset();
        HistoryManager::Instance().Clear();
        Mivo::Components::GetCephalometryReportDialogs() = Mivo::Components::CephalometryReportDialogs();
        Mivo::Geometry::AlignersPdfGenerator::folderOpener = nullptr;
    }

    Study* CurrentStudy() const { return window->GetStudy(); }
    // Asks the window afresh at each call instead of keeping a pointer, so it follows the study
    // the window currently holds.
    Mivo::Geometry::Geometry* Scene() const { return CurrentStudy()->GetActiveGeometry(); }

    // Calls a paint slot of the window directly with a PDF printer, without opening a preview. A
    // missing file has size 0 for QFileInfo, so one test covers both a file that was not created
    // and an empty one.
    bool PaintOnPreviewPrinter(const QString& pdf, void (MainWindow::*slot)(QPrinter*))
    {
        std::unique_ptr<QPrinter> printer = PreviewPrinter(pdf);
        (window.get()->*slot)(printer.get());
        // The printer is destroyed before the size is read, so that it no longer holds the file
        // when the result is judged.
        printer.reset();
        return QFileInfo(pdf).size() > 0;
    }

    std::vector<Report> Reports();

    // Null when all the tools were found, otherwise the name of the first one missing.
    const char* missingTool = nullptr;
    std::unique_ptr<MainWindow> window;
    // Holds the study file and the PDFs and is deleted with the fixture. Being declared last it is
    // destroyed first, but TearDown has already released the window by then.
    QTemporaryDir work;
};

// Builds the list without writing anything; each report is produced when its write function is
// called. Those functions use the fixture through this, so the list must not outlive it. The order
// counts in one place: the cephalometry results mark the tracing's landmarks as placed, and that
// stays so for the entries that follow.
std::vector<Report> AllReportsPdfTest::Reports()
{
    std::vector<Report> reports;
    // Turns a paint slot into a write function. The inner lambda copies the slot pointer, as the
    // parameter is gone by the time the report is written.
    auto previewSlot = [this](void (MainWindow::*slot)(QPrinter*)) {
        return [this, slot](const QString& pdf) { return PaintOnPreviewPrinter(pdf, slot); };
    };
    // File > Print: the view printouts, life size and the occlusion sheet. A life-size picture
    // is as large as the models are; the screenshots fill the sheet's width.
    reports.push_back({"view", previewSlot(&MainWindow::paintRequestedPrintView), 190, 0});
    reports.push_back({"view-white", previewSlot(&MainWindow::paintRequestedPrintViewWhite), 190, 0});
    // The entries from here to the measurements leave the picture size at zero, so the size check
    // does not apply to them; the checks on words, fonts and sheet edges still do.
    reports.push_back({"life-size-front", previewSlot(&MainWindow::paintRequestedPrint1To1Front)});
    reports.push_back({"life-size-left", previewSlot(&MainWindow::paintRequestedPrint1To1Left)});
    reports.push_back({"life-size-right", previewSlot(&MainWindow::paintRequestedPrint1To1Right)});
    reports.push_back({"life-size-top", previewSlot(&MainWindow::paintRequestedPrint1To1Top)});
    reports.push_back({"life-size-bottom", previewSlot(&MainWindow::paintRequestedPrint1To1Bottom)});
    reports.push_back({"occlusion", previewSlot(&MainWindow::paintRequestedPrintOcclusion)});
    reports.push_back({"measurements", previewSlot(&MainWindow::paintRequestedPrintMeasurements)});

    // The drilling protocol through its menu command, the dialog answered with long texts.
    reports.push_back({"drilling-protocol",
                       [this](const QString& pdf) {
                           // The answers have to be in place before the menu command is triggered,
                           // because the command stays inside its modal dialogs. The first
                           // function fills in the dialog, the second takes the preview that its
                           // print button opens.
                           ModalSequence answers(
                               {[&](QWidget* modal) {
                                    auto* dialog = qobject_cast<Mivo::Components::DrillGuideDialog*>(modal);
                                    // An unexpected window is closed rather than left open, so the
                                    // command can return and the report fails instead of hanging.
                                    if (!dialog) {
                                        modal->close();
                                        return;
                                    }
                                    dialog->GetPatientNameEdit()->setText(kLongName);
                                    dialog->GetPatientInfoEdit()->setText(kLongInfo);
                                    dialog->GetPanoramicCurveBox()->setChecked(true);
                                    // Ticks the first implant if the list has any; item(0) on an
                                    // empty list would be null.
                                    if (dialog->GetImplantList()->count() > 0)
                                        dialog->GetImplantList()->item(0)->setCheckState(Qt::Checked);
                                    QTest::mouseClick(dialog->GetPrintButton(), Qt::LeftButton);
                                },
                                PrintPreviewToPdf(pdf)});
                           // The conditions run from left to right: the command must have been
                           // triggered before it is worth waiting for the answers, and the file is
                           // looked at last, when the preview has been printed.
                           return MenuDriver::TriggerThroughMenu(*window, window->PrintDrillGuideAction) &&
                                  answers.WaitDone(60000) && QFileInfo(pdf).size() > 0;
                       },
                       // The overview's renders share 2 x 2 boxes of some 100 x 60 mm.
                       95, 55});
    reports.push_back({"surgical-guide", [this](const QString& pdf) {
                           // Works like the drilling protocol above: the dialog first, then the
                           // preview, with both answers set up before the command starts.
                           ModalSequence answers(
                               {[&](QWidget* modal) {
                                    auto* dialog =
                                        qobject_cast<Mivo::Components::SurgicalGuideDialog*>(modal);
                                    if (!dialog) {
                                        modal->close();
                                        return;
                                    }
                                    dialog->GetPatientNameEdit()->setText(kLongName);
                                    dialog->GetClientReferenceEdit()->setText(kLongInfo);
                                    QTest::mouseClick(dialog->GetPrintButton(), Qt::LeftButton);
                                },
                                PrintPreviewToPdf(pdf)});
                           return MenuDriver::TriggerThroughMenu(*window, window->PrintSurgicalGuideAction) &&
                                  answers.WaitDone(60000) && QFileInfo(pdf).size() > 0;
                       }});

    // The six-view case report through its menu command, every field typed long.
    reports.push_back(
        {"six-views", [this](const QString& pdf) {
             ModalSequence answers(
                 {[&](QWidget* modal) {
                      // The fields are found by object name, patientField0 to patientField6, and
                      // one that does not exist is passed over. Number 2 gets the long name, the
                      // others the long info text.
                      for (int i = 0; i < 7; ++i)
                          if (auto* edit =
                                  modal->findChild<QLineEdit*>(QStringLiteral("patientField%1").arg(i)))
                              edit->setText(i == 2 ? kLongName : kLongInfo);
                      // The same for caseField0 to caseField4, where number 2 takes the long
                      // comment.
                      for (int i = 0; i < 5; ++i)
                          if (auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("caseField%1").arg(i)))
                              edit->setText(i == 2 ? kLongComment : kLongInfo);
                      // The button is found by its caption, so this depends on the dialog showing
                      // the untranslated "OK". If no such button exists the loop falls through and
                      // the dialog is closed, which ends in a report that was not written.
                      for (QPushButton* button : modal->findChildren<QPushButton*>())
                          if (button->text() == QStringLiteral("OK")) {
                              button->click();
                              return;
                          }
                      modal->close();
                  },
                  [&](QWidget* modal) {
                      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                          MainWindowTest::SelectFile(dialog, pdf);
                          // accept() is protected in QFileDialog but public in QDialog, hence the
                          // cast. The call is virtual, so the file dialog's own version still
                          // runs.
                          static_cast<QDialog*>(dialog)->accept();
                      } else {
                          modal->close();
                      }
                  }});
             QAction* action = window->GetFileAction("GeneratePDFWithSixViewsAction");
             // A null action, when the name is not known to the window, gives false here instead
             // of a crash in the menu driver.
             return action && MenuDriver::TriggerThroughMenu(*window, action) && answers.WaitDone(60000) &&
                    QFileInfo(pdf).size() > 0;
         }});

    // The brackets panel's list of the brackets used.
    reports.push_back({"bracket-list", [this](const QString& pdf) {
                           auto* panel = qobject_cast<Mivo::Components::BracketsTabWidget*>(
                               window->GetSidePanel(MainWindow::BracketsPanel));
                           // Also null when the side panel is of another type, since qobject_cast
                           // checks the class.
                           if (!panel)
                               return false;
                           std::unique_ptr<QPrinter> printer = PreviewPrinter(pdf);
                           panel->paintList(printer.get());
                           printer.reset();
                           return QFileInfo(pdf).size() > 0;
                       }});

    // The notes panel's printout, with the study's own notes.
    reports.push_back({"notes", [this](const QString& pdf) {
                           std::unique_ptr<QPrinter> printer = PreviewPrinter(pdf);
                           // Paints the notes of the active geometry straight to the printer,
                           // without going through the panel, so no notes panel has to be open.
                           Mivo::Components::NotesTabWidget::PaintText(
                               printer.get(), QString::fromStdWString(Scene()->GetNotes()));
                           printer.reset();
                           return QFileInfo(pdf).size() > 0;
                       }});

    // The analyses report of the analyses panel.
    reports.push_back({"analyses", [this](const QString& pdf) {
                           return Mivo::Components::WriteAnalysisReport(CurrentStudy(), pdf);
                       }});

    // The aligner steps' chart.
    reports.push_back({"aligner-steps",
                       [this](const QString& pdf) {
                           // Replaces the shared folder opener with one that does nothing, so that
                           // the run does not open a folder window. It must be set before
                           // GeneratePDF and is reset in TearDown.
                           Mivo::Geometry::AlignersPdfGenerator::folderOpener = [](const QString&) {};
                           Mivo::Geometry::AlignersPdfGenerator generator(Scene(), nullptr);
                           generator.SetOutputFile(pdf.toStdWString());
                           generator.SetCaseName(kLongName);
                           // Success is judged by the file alone, as no result of this call is
                           // used.
                           generator.GeneratePDF();
                           return QFileInfo(pdf).size() > 0;
                       },
                       0, 0, false});

    // The cephalometry panel's results PDF and surgery report, from the tracing.
    reports.push_back({"cephalometry-results",
                       [this](const QString& pdf) {
                           // A reference to the shared set of dialog functions: the assignments
                           // below replace the real dialogs for the whole process until TearDown
                           // restores them.
                           auto& dialogs = Mivo::Components::GetCephalometryReportDialogs();
                           // Copies the path, because this function stays in the shared set after
                           // the report has been written and the parameter is gone.
                           dialogs.savePath = [pdf](QWidget*, const QString&, const QString&,
                                                    const QString&) { return pdf; };
                           // Setting ok to true plays the part of a user who accepted the input;
                           // the long name is the text that was entered.
                           dialogs.text = [](QWidget*, const QString&, const QString&, Qt::WindowFlags,
                                             bool* ok) {
                               *ok = true;
                               return kLongName;
                           };
                           // An error message becomes a test failure with its text, where a real
                           // message box would wait for a click.
                           dialogs.critical = [](QWidget*, const QString&, const QString& text) {
                               ADD_FAILURE() << "the results PDF reported: " << text.toStdString();
                           };
                           dialogs.question = [](QWidget*, const QString&, const QString&) { return true; };
                           dialogs.open = [](const QUrl&) {};
                           auto* panel = window->GetCephalometryPanel();
                           Mivo::Cephalometry::Cephalometry* tracing =
                               Mivo::Cephalometry::ItemsOf(Scene()).GetCephalometry();
                           if (!panel || !tracing)
                               return false;
                           // The tracing is finished: every landmark clicked, as the results need.
                           for (Mivo::Cephalometry::CephalometryPoint* landmark : tracing->landmarks)
                               landmark->placed = true;
                           // The slot is called by its name as a string, so renaming it breaks
                           // this at run time and not at compile time: nothing is written and the
                           // report fails. The direct connection makes the call finish before the
                           // file is measured on the next line.
                           QMetaObject::invokeMethod(panel, "OnPrintResultTableToFilePushButtonClicked",
                                                     Qt::DirectConnection);
                           return QFileInfo(pdf).size() > 0;
                       },
                       // The view picture takes the page's width.
                       150, 0});
    reports.push_back({"cephalometry-surgery",
                       [this](const QString& pdf) {
                           // The two zeros at the end of this entry have to be spelled out, since
                           // the fields are set by position and the permission for texts over
                           // pictures comes after the sizes.
                           std::unique_ptr<QPrinter> printer = PreviewPrinter(pdf);
                           Mivo::Components::PaintCephalometrySurgeryReport(printer.get(), CurrentStudy());
                           printer.reset();
                           return QFileInfo(pdf).size() > 0;
                       },
                       0, 0, true});

    // The card panel's two documents: the anthropometric protocol and the medical card.
    reports.push_back({"anthropometric-protocol", [this](const QString& pdf) {
                           Mivo::Geometry::Geometry* scene = Scene();
                           // A scene without card data has no arch sizes to print, so the report
                           // counts as not written.
                           if (!scene->rusianCardData)
                               return false;
                           Mivo::Components::ProtocolContent content;
                           content.widths = Mivo::Components::ProtocolToothWidths::FromScene(*scene);
                           for (int i = 0; i < 12; ++i)
                               content.archSizes[i] = scene->rusianCardData->archSizes[i];
                           // The same long name is given twice to make the line as long as it can
                           // reasonably get.
                           content.patientLine = Mivo::Components::ProtocolPatientLine(
                               kLongName, kLongName, QDate(1990, 5, 17), QDate(2026, 12, 1));
                           return Mivo::Components::WriteProtocolPdf(pdf, content);
                       }});
    reports.push_back({"medical-card",
                       [this](const QString& pdf) {
                           Mivo::Geometry::Geometry* scene = Scene();
                           if (!scene->rusianCardData || !CurrentStudy()->GetPersonalInformation())
                               return false;
                           // The job is run by a direct call on the test's own thread, so it is
                           // finished when Run returns and IsOk can be asked at once. SetParams
                           // has to come first.
                           Mivo::Geometry::GeometryJobGenerateRusianCard job(nullptr);
                           job.SetParams(pdf.toStdWString(), scene->rusianCardData,
                                         CurrentStudy()->GetPersonalInformation());
                           job.Run(nullptr, L"Generating medical card...");
                           return job.IsOk() && QFileInfo(pdf).size() > 0;
                       },
                       0, 0, true});
    return reports;
}

} // namespace

// Writes and checks the reports one after another in a single test, so that the window and study
// are prepared once. Failures are recorded without stopping, and one run shows the faults of all
// the reports.
TEST_F(AllReportsPdfTest, EveryReportPrintsInsideItsPagesWithoutOverlapsAndWithEmbeddedFonts)
{
    // Has to come before Reports() is used: with a tool missing there is no window, and the write
    // functions would follow a null pointer.
    if (missingTool) {
        SKIP_OR_FAIL(std::string(missingTool) + " (poppler-utils, imagemagick) is needed");
    }
    const QString artefacts = QString::fromUtf8(TestUtil::BuildTreePath("test-results/all-reports"));
    // Clears the pages of earlier runs, so that the folder does not keep pictures of a report that
    // was renamed, got shorter or is no longer written.
    QDir(artefacts).removeRecursively();
    for (const Report& report : Reports()) {
        // Adds the report's name to failures raised deeper down, such as those of the tool calls,
        // which know just the path of the PDF.
        SCOPED_TRACE(report.name);
        const QString pdf = work.filePath(QLatin1String(report.name) + QStringLiteral(".pdf"));
        // A report that was not written is recorded and skipped, and the others are still checked.
        if (!report.write(pdf)) {
            ADD_FAILURE() << report.name << " was not written";
            continue;
        }
        QStringList faults = CheckReport(report, pdf, artefacts);
        if (report.knownFault) {
            const QStringList known = faults.filter(QRegularExpression(QLatin1String(report.knownFault)));
            EXPECT_FALSE(known.isEmpty()) << report.name << ": the known fault is gone; drop its entry";
            for (const QString& fault : known) {
                std::cout << "known fault in " << report.name << ": " << fault.toStdString() << '\n';
                faults.removeOne(fault);
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << report.name << ": " << faults.size() << " faults\n"
                                      << faults.mid(0, 25).join(QLatin1Char('\n')).toStdString();
    }
}
