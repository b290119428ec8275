#pragma once
// The model-analysis comparison PDF: every model set of the study in a column of its own,
// one page per analysis.
#include <QString>
#include <QStringList>

class QDate;

#include <string>
#include <vector>

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// One page of the report: its title, the row labels below the header row, and one column
// of texts per model set of the study ("-" where a value is not known). A model set
// without the page's analysis has an empty column and no header letter.
struct AnalysisReportPage
{
    QString title;
    QStringList labels;
    std::vector<QStringList> columns;
};

// The eight pages with the values of every model set, each analysis calculated right
// before it is read. A null study gives the eight pages without columns.
std::vector<AnalysisReportPage> AnalysisReportPages(Studies::Study* study);

// The line under each page's title: the patient's name where the record has one, and the
// date the report is printed.
QString AnalysisReportHeader(Studies::Study* study, const QDate& date);

// The save dialog's proposal: the start folder and the study file's name with ".pdf".
QString AnalysisReportDefaultPath(const std::wstring& startFolder, const std::wstring& studyFile);

// Prints the report to a temporary file beside path and moves it over path only when the
// whole document was written; false otherwise, with an old file at path left as it was.
bool WriteAnalysisReport(Studies::Study* study, const QString& path);

} // namespace Components
} // namespace Mivo
