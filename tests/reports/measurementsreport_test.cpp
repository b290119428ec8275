// The measurements printout made from a study alone, without a window: its text and its
// pages on a PDF printer, read back with pdftotext.
#include "reports/measurementsreport.h"

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Studies::Study;

// One study feeds both halves of the check: the text is compared directly, then the same phrases
// are looked for on the printed pages.
TEST(MeasurementsReportPages, TextAndPagesFromTheStudyAlone)
{
    // The history is a single instance that outlives this test, so it is emptied before the study
    // is made and again once the study is gone.
    Mivo::History::HistoryManager::Instance().Clear();
    EXPECT_TRUE(Mivo::Reports::MeasurementsReportText(nullptr).isEmpty());
    std::unique_ptr<Study> study(new Study(false));
    // No model set yet: nothing to print.
    EXPECT_TRUE(Mivo::Reports::MeasurementsReportText(study.get()).isEmpty());
    // The geometry and the active index are both set before the text is asked for again; the call
    // above, made without them, gave an empty string.
    study->CreateGeometry();
    study->activeGeometryIndex = 0;
    // The report's first line is expected to hold the last part of the path alone: "/cases/case
    // 7.mivo" gives "case 7.mivo".
    study->fileName = L"/cases/case 7.mivo";
    const QString text = Mivo::Reports::MeasurementsReportText(study.get());
    EXPECT_TRUE(text.startsWith(QStringLiteral("case 7.mivo\n"))) << text.left(40).toStdString();
    // A dash takes the place of each size this bare study has no value for.
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nLundstrom maxilla S1: - mm, S2: - mm, S3: - mm, S4: - mm, S5: - mm, "
                                     "S6: - mm, discrepancy: - mm\n")));
    // The ending fixes the closing blank lines as well as the sum.
    EXPECT_TRUE(text.endsWith(QStringLiteral("PARIndex sum:110\n\n\n")));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("measurements.pdf"));
    {
        // The inner scope destroys the printer before the file is opened below, so the PDF is
        // complete when it is read.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        Mivo::Reports::PrintMeasurementsReport(&printer, study.get());
    }
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A PDF starts with these five bytes, which can be checked without any outside tool.
    EXPECT_TRUE(written.read(5) == "%PDF-");
    written.close();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        SKIP_OR_FAIL("pdftotext is not installed");
    }
    QProcess process;
    // The final "-" sends the text to standard output, and -layout keeps the words of a printed
    // line together, as the phrases below need.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString pages = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(pages.contains(QStringLiteral("case 7.mivo")));
    EXPECT_TRUE(pages.contains(QStringLiteral("Bolton entire index:")));
    EXPECT_TRUE(pages.contains(QStringLiteral("PARIndex sum:110")));

    // Without a study the printer is left alone: no file.
    const QString none = folder.filePath(QStringLiteral("none.pdf"));
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(none);
        Mivo::Reports::PrintMeasurementsReport(&printer, nullptr);
    }
    EXPECT_FALSE(QFile::exists(none));
    study.reset();
    Mivo::History::HistoryManager::Instance().Clear();
}
