#pragma once
// Page arithmetic of the six-view case report, kept apart so it can be checked alone.
#include <QString>

namespace SixViewReport {

// x of the patient values in the header: 3.5 grid units, truncated.
int ValueColumn(int u);
// The name first offered for the PDF: the start folder and the study's file name with
// ".pdf" in place of its extension.
QString DefaultPdfName(const QString& startFolder, const QString& studyFile);
// The chosen name with ".pdf" appended when it has another or no extension.
QString WithPdfExtension(const QString& file);
// The folder of the report's pictures: beside the PDF, named after it less ".pdf", with a
// trailing separator.
QString PictureFolder(const QString& pdfFile);

} // namespace SixViewReport
