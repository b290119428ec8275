#pragma once
// The one-page A4 case report of six life-size views: the page arithmetic, the places of
// the pictures and the painting of the page from the typed case data and the rendered
// pictures. The window renders the pictures; everything else is here, without a window.
#include <QString>

class QImage;
class QPainter;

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

// The twelve fields of the case-data dialog, patient block then case block.
struct CaseData
{
    QString patient[7];
    QString caseFields[5];
};

// The labels of the case-data fields as the dialog and the page show them.
QString PatientLabel(int i);
QString CaseLabel(int i);

// One picture of the report: the view preset, its JPEG file (none when empty) and where it
// sits on the page.
struct Picture
{
    int preset;
    const char* file;
    enum Placement
    {
        NotPlaced,
        Centred,
        Corner
    } placement;
    // Cell (centred) or top-left corner, in grid units u (x) and v (y).
    int x, y, width, height;
};

// The pictures in the order they are rendered; the order matters for nothing but the files.
const Picture* Pictures(int* count);

// Saves a rendered picture as the JPEG of its slot in folder (nothing for a slot without
// a file).
void SavePicture(const Picture& picture, const QImage& image, const QString& folder);

// Draws a rendered picture life size in its place: one model millimetre (pixelsPerMm of
// the render) covers one paper millimetre (paperPixelsPerMm); u and v are the grid units.
void PaintPicture(QPainter& painter, const Picture& picture, const QImage& image, float pixelsPerMm,
                  float paperPixelsPerMm, int u, int v);

// Draws the header block with the case data and the frames of the page.
void PaintHeader(QPainter& painter, int u, int v, const CaseData& data);

} // namespace SixViewReport
