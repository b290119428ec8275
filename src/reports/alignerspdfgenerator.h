#pragma once
// One A4 page documenting an aligner treatment: per aligner step and tooth, how large the
// tooth's movement is against the per-step limits and how much stripping is due at its
// contacts; between the two step tables a chart of the total stripping per contact and the
// teeth that carry attachments.
#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace Mivo {
namespace Geometry {

class Geometry;
class GeometryObject;

// A worker for a thread of its own: the caller moves it to a new QThread whose started()
// runs GeneratePDF; everything it reports goes through its signals.
class AlignersPdfGenerator : public QObject
{
    Q_OBJECT

public:
    AlignersPdfGenerator(Geometry* scene, QObject* parent);

    void SetOutputFile(const std::wstring& path) { outputFile = path; }
    void SetDate(const QDate& value) { date = value; }
    void SetCaseName(const QString& value) { caseName = value; }

    // Opens the folder of the written file with the system's file manager; replaceable so
    // that tests see the call instead of a file manager starting.
    static std::function<void(const QString& folder)> folderOpener;

    // The stripping due in one step for a contact of this penetration depth (negative where
    // the teeth overlap), rounded to a tenth of a millimetre; 0 without overlap.
    static float Stripping(float depth);
    // A step's movement against the limits, the larger of the two ratios rounded to two
    // decimals, and the colour of its table cell (invalid: no fill).
    static double MovementRatio(float translation, float rotation, float translationLimit,
                                float rotationLimit);
    static QColor CellColour(double ratio);

    // Every text the page gets, in drawing order, with whether it was bold. The tables and
    // the chart are pictures in the PDF, so this is how their texts can be checked.
    struct DrawnText
    {
        QString text;
        bool bold = false;
    };
    void SetTextRecorder(std::vector<DrawnText>* recorder) { texts = recorder; }

signals:
    void setProgressRange(qlonglong minimum, qlonglong maximum);
    void setProgress(qlonglong value);
    void setWindowTitle(QString text);
    void returnError(QString text);
    void finished();

public slots:
    void GeneratePDF();
    void reportProgress(qlonglong value);
    void reportTitleChange(std::wstring text);

private:
    // One contact between two neighbouring teeth, by FDI numbers, with what a run remembers
    // of it: half its total stripping and whether that half was already shown bold on the
    // left and on the right side of a table cell.
    struct Contact
    {
        int first = 0;
        int second = 0;
        float half = 0.0f;
        bool leftShown = false;
        bool rightShown = false;
    };

    // The taken tooth of an FDI number (null when none).
    GeometryObject* Tooth(int fdi) const;
    // The stripping of a contact in one step (0 when a tooth or the step is missing).
    float ContactStripping(const Contact& contact, int step) const;
    Contact* FindContact(bool upper, int first, int second);
    void DrawChart(QPainter& painter, int chartHeight);
    void DrawCell(QPainter& painter, int fdi, int row, int top, int bottom, int labelY);
    void DrawTable(QPainter& painter, bool upper);
    // Draws a text into a box (flags) or at a baseline point (no box) and records it.
    void Text(QPainter& painter, const QRect& box, int flags, const QString& text);
    void Text(QPainter& painter, int x, int y, const QString& text);

    Geometry* scene;
    std::vector<DrawnText>* texts = nullptr;
    std::wstring outputFile;
    QDate date;
    QString caseName;

    // Layout of the run, in device pixels of the 400 dpi page.
    int pageWidth = 0;
    int centre = 0;
    int contactGap = 0;
    int columnWidth = 0;
    int tableHeight = 0;
    int rowHeight = 0;
    int stepCount = 0;
    std::array<GeometryObject*, 48> teeth{};
    std::array<Contact, 13> upperContacts;
    std::array<Contact, 13> lowerContacts;
};

} // namespace Geometry
} // namespace Mivo
