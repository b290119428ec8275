/*
 * Leads from a save dialog through writing the report to opening the result, stopping at the first
 * step that is cancelled or fails. The opener is a replaceable function held in one static
 * variable for the whole program; while it is empty, QDesktopServices opens the file.
 */
#include "components/measurements/analysisreportdialog.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include <utility>

namespace Mivo {
namespace Components {

namespace {

// The context string is part of the translation lookup, so its spelling has to match the one in
// the QT_TRANSLATE_NOOP marks.
QString TrAnalysisDialog(const char* text)
{
    return QCoreApplication::translate("AnalisysTabWidget", text);
}

AnalysisReportUrlOpener& AnalysisReportOpener()
{
    static AnalysisReportUrlOpener opener;
    return opener;
}

bool OpenAnalysisReport(const QUrl& url)
{
    // Works on a copy, so an opener that installs another one while running does not destroy
    // itself.
    const AnalysisReportUrlOpener opener = AnalysisReportOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void ShowAnalysisSavingError(QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical,
                    TrAnalysisDialog(QT_TRANSLATE_NOOP("AnalisysTabWidget", "Saving error")),
                    TrAnalysisDialog(QT_TRANSLATE_NOOP("AnalisysTabWidget", "Error during saving PDF file")),
                    QMessageBox::Ok, parent);
    ModalRunner::Run(box);
}

} // namespace

void CreateAnalysisJuxtaposition(QWidget* panel, Studies::Study* study)
{
    if (!study)
        return;
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString proposal = AnalysisReportDefaultPath(settings.GetOpenPath(), study->fileName);

    QFileDialog dialog(panel, TrAnalysisDialog(QT_TRANSLATE_NOOP("AnalisysTabWidget", "Save analyse PDF as")),
                       proposal,
                       TrAnalysisDialog(QT_TRANSLATE_NOOP("AnalisysTabWidget", "PDF files (*.pdf)")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog when the typed name has no suffix: "report" becomes "report.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposal);
    if (ModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    // A cancelled dialog ends the operation without touching anything.
    if (path.isEmpty())
        return;
    // Remembered before writing, so the chosen folder is kept even if the report cannot be saved.
    settings.workingDirectory = QString::fromStdWString(Utils::ExtractFileDirectory(path.toStdWString()));

    if (!WriteAnalysisReport(study, path)) {
        ShowAnalysisSavingError(panel);
        return;
    }
    OpenAnalysisReport(QUrl::fromLocalFile(path));
}

AnalysisReportUrlOpener SetAnalysisReportUrlOpener(AnalysisReportUrlOpener opener)
{
    // Copied out before the slot is overwritten, so a caller can put the earlier opener back
    // afterwards.
    AnalysisReportUrlOpener previous = AnalysisReportOpener();
    AnalysisReportOpener() = std::move(opener);
    return previous;
}

} // namespace Components
} // namespace Mivo
