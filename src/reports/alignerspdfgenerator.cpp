/*
 * Draws a one-page A4 diagram of tooth movement and contact stripping per aligner step and saves
 * it as a PDF. GeneratePDF collects the teeth, derives the page measures, has the chart and both
 * tables painted into images, and prints these into a temporary file that replaces the target.
 * Measures, teeth and contacts are members shared by the drawing methods, so they must be set
 * first. DrawChart must run before DrawTable, because it stores the contact halves and clears the
 * flags that DrawCell uses for bold text. Signals report the outcome.
 */
#include "reports/alignerspdfgenerator.h"

#include "arches/alignersdata.h"
#include "arches/architems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenesetupsteps.h"
#include "utils/pathfunctions.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Geometry {

namespace {

// Values at or below this count as nothing (the float epsilon).
constexpr float kNothing = 1.0f / 8388608.0f;

// Contacts run from left to right as drawn, and neighbouring entries share a tooth. Index 6 is the
// midline contact, which DrawChart centres on the page, so the order can't be changed freely.
constexpr int kUpperContacts[13][2] = {{17, 16}, {16, 15}, {15, 14}, {14, 13}, {13, 12}, {12, 11}, {11, 21},
                                       {21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 26}, {26, 27}};
constexpr int kLowerContacts[13][2] = {{47, 46}, {46, 45}, {45, 44}, {44, 43}, {43, 42}, {42, 41}, {41, 31},
                                       {31, 32}, {32, 33}, {33, 34}, {34, 35}, {35, 36}, {36, 37}};

// The first number of each quadrant; the loops add 0 to 6, so 11 covers 11 to 17 and numbers
// ending in 8 are left out.
constexpr int kQuadrants[4] = {11, 21, 31, 41};

// A negative weight keeps the font's default. The size is held at 1 or more because Qt rejects a
// pixel size of zero or less, which very low table rows could otherwise produce.
QFont PixelFont(int pixels, int weight = -1)
{
    QFont font;
    font.setPixelSize(std::max(1, pixels));
    if (weight >= 0)
        font.setWeight(weight);
    return font;
}

} // namespace

std::function<void(const QString& folder)> AlignersPdfGenerator::folderOpener = [](const QString& folder) {
    // The file manager is started from the GUI thread, whatever thread wrote the file.
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application object there is nothing to queue the call to, so no folder is opened.
    // The folder is captured by value because the queued call may run after this function has
    // returned.
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application, [folder]() { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); },
        Qt::QueuedConnection);
};

// Copies the fixed pairs into members because each contact also carries changing print state: its
// half and the two shown flags.
AlignersPdfGenerator::AlignersPdfGenerator(Geometry* owner, QObject* parent) : QObject(parent), scene(owner)
{
    for (int i = 0; i < 13; ++i) {
        upperContacts[std::size_t(i)].first = kUpperContacts[i][0];
        upperContacts[std::size_t(i)].second = kUpperContacts[i][1];
        lowerContacts[std::size_t(i)].first = kLowerContacts[i][0];
        lowerContacts[std::size_t(i)].second = kLowerContacts[i][1];
    }
}

// Turns a negative depth into a positive amount rounded to tenths, halves upwards: -0.23 gives
// trunc(-2.8) = -2 and so 0.2, while -0.25 gives 0.3. Zero and positive depths give 0.
float AlignersPdfGenerator::Stripping(float depth)
{
    const float tenths = depth * 10.0f;
    const double s = -std::trunc(double(tenths) - 0.5) / 10.0;
    const float stripping = float(s);
    return stripping < 0.0f ? 0.0f : stripping;
}

double AlignersPdfGenerator::MovementRatio(float translation, float rotation, float translationLimit,
                                           float rotationLimit)
{
    const float r1 = translation / translationLimit;
    const float r2 = rotation / rotationLimit;
    const double r = double(std::max(r1, r2));
    const double whole = std::floor(r);
    return whole + std::floor((r - whole) * 100.0 + 0.05) / 100.0;
}

QColor AlignersPdfGenerator::CellColour(double ratio)
{
    // Written as a negated comparison so that NaN, like a ratio of practically zero, yields an
    // invalid colour. DrawCell takes that as leaving the cell unpainted.
    if (!(ratio > 1.19209e-7))
        return QColor();
    if (ratio < 0.95)
        return QColor(144, 238, 144);
    if (ratio <= 1.05)
        return QColor(Qt::green);
    return QColor(Qt::red);
}

void AlignersPdfGenerator::reportProgress(qlonglong value)
{
    emit setProgress(value);
}

void AlignersPdfGenerator::reportTitleChange(std::wstring text)
{
    emit setWindowTitle(QString::fromStdWString(text));
}

// Numbers outside the array and teeth that GeneratePDF didn't find both give null, so callers need
// only one test.
GeometryObject* AlignersPdfGenerator::Tooth(int fdi) const
{
    return fdi >= 0 && fdi < int(teeth.size()) ? teeth[std::size_t(fdi)] : nullptr;
}

// Looks up one step's distance between the contact's two teeth. A missing tooth, a step out of
// range or a pair without an entry counts as no stripping.
float AlignersPdfGenerator::ContactStripping(const Contact& contact, int step) const
{
    GeometryObject* a = Tooth(contact.first);
    GeometryObject* b = Tooth(contact.second);
    const auto& rows = Arches::ItemsOf(scene).alignersData.alignerDistances;
    if (!a || !b || step < 0 || step >= int(rows.size()))
        return 0.0f;
    const uint32_t codeA = uint32_t(a->GetType());
    const uint32_t codeB = uint32_t(b->GetType());
    // The map is keyed by object type codes, not tooth numbers, with the smaller code first.
    // Without this ordering a pair given the other way round would not be found.
    const std::pair<uint32_t, uint32_t> key(std::min(codeA, codeB), std::max(codeA, codeB));
    const auto& distances = rows[std::size_t(step)].distances;
    const auto found = distances.find(key);
    return Stripping(found == distances.end() ? 0.0f : found->second);
}

void AlignersPdfGenerator::Text(QPainter& painter, const QRect& box, int flags, const QString& text)
{
    painter.drawText(box, flags, text);
    // When a list is attached, each drawn text is also recorded with whether it was bold. The
    // weight is read from the painter, so the font must be set before the call.
    if (texts)
        texts->push_back({text, painter.font().weight() > QFont::Normal});
}

void AlignersPdfGenerator::Text(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(x, y, text);
    if (texts)
        texts->push_back({text, painter.font().weight() > QFont::Normal});
}

// Matches the pair in its stored order: (12, 11) is found, (11, 12) is not. It returns the member
// itself, so changes to the shown flags persist between cells.
AlignersPdfGenerator::Contact* AlignersPdfGenerator::FindContact(bool upper, int first, int second)
{
    std::array<Contact, 13>& contacts = upper ? upperContacts : lowerContacts;
    for (Contact& contact : contacts)
        if (contact.first == first && contact.second == second)
            return &contact;
    return nullptr;
}

void AlignersPdfGenerator::DrawChart(QPainter& painter, int chartHeight)
{
    const QImage picture(QStringLiteral(":/resources/aligners_pdf_teeth.png"));
    if (!picture.isNull())
        painter.drawImage(QRect(-200, 150, pageWidth + 400, chartHeight - 300), picture);

    painter.setFont(PixelFont(35));
    // Thirteen boxes with gaps of 5 are centred on the page. For a pageWidth of 3000 a box is
    // trunc(2365 / 13) = 181 wide, box 6 runs from 1410 to 1590, and box 0 starts at 1410 - 6 *
    // 186 = 294.
    const int boxWidth = int(std::trunc((double(pageWidth) - 635.0) / 13.0));
    const QString dotted = QStringLiteral("\n\n..........\n..........\n..........");
    for (int jaw = 0; jaw < 2; ++jaw) {
        std::array<Contact, 13>& contacts = jaw == 0 ? upperContacts : lowerContacts;
        const int top = jaw == 0 ? 0 : chartHeight - 275;
        const int bottom = jaw == 0 ? 250 : chartHeight - 25;
        for (int i = 0; i < 13; ++i) {
            Contact& contact = contacts[std::size_t(i)];
            const int left = centre - boxWidth / 2 + (i - 6) * (boxWidth + 5);
            const int right = centre + boxWidth / 2 + (i - 6) * (boxWidth + 5);
            // The dotted lines alone remain when a tooth is missing or there is nothing to strip,
            // leaving room for handwriting.
            QString text = dotted;
            if (Tooth(contact.first) && Tooth(contact.second)) {
                const int steps =
                    std::min(stepCount, int(Arches::ItemsOf(scene).alignersData.alignerDistances.size()));
                // This is the largest value over the steps, not a sum: steps of 0.2, 0.3 and 0.3
                // give 0.3, printed as two halves of 0.15.
                float total = 0.0f;
                for (int step = 0; step < steps; ++step)
                    total = std::max(total, ContactStripping(contact, step));
                contact.half = total * 0.5f;
                // Clearing both flags lets DrawCell mark the full amount again when the same
                // generator produces another diagram.
                contact.leftShown = false;
                contact.rightShown = false;
                if (total > kNothing)
                    text = QStringLiteral("%L1 mm\n(%L2+%L3)\n..........\n..........\n..........")
                               .arg(double(total), 0, 'g', -1, QLatin1Char(' '))
                               .arg(double(contact.half), 0, 'g', -1, QLatin1Char(' '))
                               .arg(double(contact.half), 0, 'g', -1, QLatin1Char(' '));
            }
            Text(painter, QRect(QPoint(left, top), QPoint(right, bottom)),
                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        }
    }

    // Attachment markers at the chart picture's fixed tooth positions.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const bool upper = quadrant < 2;
        const int top = upper ? 480 : 940;
        const int bottom = upper ? 520 : 980;
        // The right quadrants (1 and 4) run from the second molar inwards.
        const bool right = quadrant == 0 || quadrant == 3;
        for (int k = 0; k < 7; ++k) {
            const int fdi = kQuadrants[quadrant] + k;
            // Teeth are 192 pixels apart in the picture. Number 11 lands at 320 + 6 * 192 = 1472
            // and 17 at 320, while 21 lands at 1650 and 27 at 2802. These positions don't scale
            // with the page width.
            const int x = right ? 320 + (6 - k) * 192 : 1650 + k * 192;
            GeometryObject* tooth = Tooth(fdi);
            if (tooth && !tooth->GetAttachments().empty())
                painter.fillRect(QRect(QPoint(x - 20, top), QPoint(x, bottom)), Qt::green);
        }
    }
}

// Draws one tooth's cell for one step: the tooth number, the movement colour, and the stripping
// halves towards both neighbours. The number appears even for a missing tooth, and each row draws
// it at the same labelY.
void AlignersPdfGenerator::DrawCell(QPainter& painter, int fdi, int row, int top, int bottom, int labelY)
{
    const int quadrant = fdi / 10;
    const int k = fdi % 10 - 1;
    const bool leftOfCentre = quadrant == 1 || quadrant == 4;
    int cellLeft = 0;
    int labelX = 0;
    // Columns are counted outwards from the centre. With centre 1500, contactGap 150 and
    // columnWidth 28, tooth 11 covers 1397 to 1425 and tooth 12 ends at 1425 - 178 = 1247; tooth
    // 21 starts at 1575.
    if (leftOfCentre) {
        const int cellRight = centre - contactGap / 2 - k * (columnWidth + contactGap);
        cellLeft = cellRight - columnWidth;
        labelX =
            quadrant == 1
                ? cellLeft
                : int(std::trunc(double(centre) - 75.0 - double((k + 1) * columnWidth + k * contactGap)));
    } else {
        cellLeft = centre + contactGap / 2 + k * (columnWidth + contactGap);
        labelX = quadrant == 2 ? centre + k * contactGap + (k + 1) * columnWidth + 50
                               : centre + contactGap / 2 + k * contactGap + (k + 1) * columnWidth - 50;
    }
    const QRect cell(QPoint(cellLeft, top), QPoint(cellLeft + columnWidth, bottom));

    painter.setFont(PixelFont(50));
    Text(painter, labelX, labelY, QString::number(fdi));

    GeometryObject* tooth = Tooth(fdi);
    if (!tooth)
        return;
    // The step number is the key in both maps. A row at or above the number of recorded distances
    // stays uncoloured; below that, a missing entry counts as zero movement.
    if (row < int(tooth->stepDistances.size())) {
        const auto translation = tooth->stepDistances.find(row);
        const auto rotation = tooth->stepAngles.find(row);
        const float t = translation == tooth->stepDistances.end() ? 0.0f : translation->second;
        const float r = rotation == tooth->stepAngles.end() ? 0.0f : rotation->second;
        const QColor colour = CellColour(MovementRatio(t, r, scene->SetupSteps().GetMaxStepDeviation(),
                                                       scene->SetupSteps().GetMaxStepRotation()));
        if (colour.isValid())
            painter.fillRect(cell, colour);
    }
    if (row >= int(Arches::ItemsOf(scene).alignersData.alignerDistances.size()))
        return;

    const bool upper = quadrant <= 2;
    const std::array<Contact, 13>& contacts = upper ? upperContacts : lowerContacts;
    Contact* leftContact = nullptr;
    Contact* rightContact = nullptr;
    // The tooth is the second number of the contact on its left and the first of the one on its
    // right. For 11 these are (12, 11) and (11, 21). The outermost teeth have one contact only,
    // and the other pointer stays null.
    for (const Contact& contact : contacts) {
        if (contact.second == fdi)
            leftContact = FindContact(upper, contact.first, contact.second);
        if (contact.first == fdi)
            rightContact = FindContact(upper, contact.first, contact.second);
    }
    float a = leftContact ? ContactStripping(*leftContact, row) : 0.0f;
    float b = rightContact ? ContactStripping(*rightContact, row) : 0.0f;
    if (!(a > kNothing) && !(b > kNothing))
        return;
    // Each tooth of a contact takes half of the stripping, so the same half appears again in the
    // neighbour's cell.
    if (a > 0.0f)
        a *= 0.5f;
    if (b > 0.0f)
        b *= 0.5f;
    // The columns are narrower than the text, so the values spread 55 pixels into the gaps on both
    // sides. With a gap of 150, neighbouring texts still keep 40 pixels between them.
    const QRect textBox = cell.adjusted(-55, 0, 55, 0);
    const QFont valueFont = PixelFont(27);
    const QFont boldFont = PixelFont(27, 75);

    // A half is bold at the first step where it reaches the contact's total, once per side.
    auto firstFull = [](float value, Contact* contact, bool& shown) {
        if (!contact || !(value > 0.0f) || shown || std::fabs(value - contact->half) > kNothing)
            return false;
        shown = true;
        return true;
    };
    // Only gives the reference something to bind to when there is no contact; firstFull tests the
    // contact first and then never reads it.
    bool unused = true;
    // With a half of 0.15 and row values of 0.10, 0.15 and 0.15, only the second row is bold. This
    // relies on DrawTable visiting the steps in ascending order.
    painter.setFont(firstFull(a, leftContact, leftContact ? leftContact->leftShown : unused) ? boldFont
                                                                                             : valueFont);
    Text(painter, textBox, Qt::AlignLeft | Qt::AlignVCenter, QString::number(double(a), 'f', 2));
    painter.setFont(firstFull(b, rightContact, rightContact ? rightContact->rightShown : unused) ? boldFont
                                                                                                 : valueFont);
    Text(painter, textBox, Qt::AlignRight | Qt::AlignVCenter, QString::number(double(b), 'f', 2));
    painter.setFont(valueFont);
    Text(painter, textBox, Qt::AlignCenter, QStringLiteral("+"));
}

// Step 1 lies next to the chart in both tables: the upper one counts upwards from its bottom edge,
// the lower one downwards from its top.
void AlignersPdfGenerator::DrawTable(QPainter& painter, bool upper)
{
    const int rows = stepCount;
    const QFont stepFont = PixelFont(int(std::trunc(rowHeight * 0.8)));
    if (upper) {
        painter.drawLine(0, tableHeight - 2, pageWidth, tableHeight - 2);
        const int labelY = int(std::trunc(rowHeight * 0.4 + 50));
        // Step 0 gets no row, so a stepCount of 10 draws rows 1 to 9. The height of the unused
        // row, plus the 50 pixels kept back in rowHeight, leaves room for the tooth numbers.
        for (int j = 1; j < rows; ++j) {
            const int top = tableHeight - j * rowHeight;
            const int bottom = tableHeight - (j - 1) * rowHeight;
            painter.drawLine(0, top - 2, pageWidth, top - 2);
            painter.setFont(stepFont);
            Text(painter, 0, int(std::trunc(tableHeight - (j - 1) * rowHeight - 0.1 * rowHeight)),
                 QString::number(j));
            for (int n = 11; n <= 17; ++n)
                DrawCell(painter, n, j, top, bottom, labelY);
            emit setProgress(25);
            for (int n = 21; n <= 27; ++n)
                DrawCell(painter, n, j, top, bottom, labelY);
        }
        emit setProgress(50);
        return;
    }
    painter.drawLine(0, 2, pageWidth, 2);
    for (int j = 1; j < rows; ++j) {
        const int top = (j - 1) * rowHeight;
        const int bottom = j * rowHeight;
        painter.drawLine(0, j * rowHeight + 2, pageWidth, j * rowHeight + 2);
        painter.setFont(stepFont);
        Text(painter, 0, int(std::trunc(j * rowHeight - 0.1 * rowHeight)), QString::number(j));
        for (int n = 31; n <= 37; ++n)
            DrawCell(painter, n, j, top, bottom, tableHeight);
        emit setProgress(75);
        for (int n = 41; n <= 47; ++n)
            DrawCell(painter, n, j, top, bottom, tableHeight);
    }
}

void AlignersPdfGenerator::GeneratePDF()
{
    emit setWindowTitle(tr("Diagram generation in progress"));
    emit setProgressRange(0, 100);
    if (!scene) {
        emit returnError(tr("No geometry sent to thread"));
        return;
    }

    // Teeth: the reported numbers' tooth objects (never an attachment) and the step count.
    teeth.fill(nullptr);
    stepCount = 0;
    for (int quadrant : kQuadrants)
        for (int fdi = quadrant; fdi < quadrant + 7; ++fdi) {
            // Only the tooth object itself is kept, stored under its number. The largest step
            // count among the kept teeth sets the number of rows for all of them.
            GeometryObject* tooth = scene->GetToothObjectByNumber(fdi);
            if (tooth && GeometryObjectTypes::IsToothOrAttachment(tooth->GetType()) &&
                !tooth->IsAttachment()) {
                teeth[std::size_t(fdi)] = tooth;
                stepCount = std::max(stepCount, int(tooth->GetStepCount()));
            }
        }

    // The document is printed beside the target and takes its place only once complete, so
    // a failed print never leaves half a page or destroys an earlier diagram.
    const QString target = QString::fromStdWString(outputFile);
    const QFileInfo targetInfo(target);
    QTemporaryFile temporary(
        targetInfo.absoluteDir().filePath(targetInfo.fileName() + QStringLiteral(".XXXXXX")));
    // Opening creates the file and fixes its unique name in the target's folder. It is then closed
    // because the PDF writer opens it again by name; the temporary object still deletes it if
    // anything later fails.
    bool written = !target.isEmpty() && temporary.open();
    temporary.close();
    if (written) {
        // A PDF writer lays out the page as a printer does (A4 with margins). The title's
        // glyphs rise above the layout's origin, so the margins are those most printers can
        // print inside (a quarter inch) rather than the writer's narrow default, which put the
        // title's top where a printer cuts it off.
        QPdfWriter printer(temporary.fileName());
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
        printer.setResolution(400);

        const int width = printer.width();
        const int height = printer.height();
        pageWidth = width - 100;
        centre = pageWidth / 2;
        contactGap = int(std::trunc(pageWidth * 0.05));
        // Fourteen columns share what is left after fourteen gaps and 500 pixels for the margins
        // and step numbers. A pageWidth of 3000 gives gaps of 150 and columns of (3000 - 2100 -
        // 500) / 14 = 28.
        columnWidth = (pageWidth - 14 * contactGap - 500) / 14;
        const int pageHeight = height - 100;
        tableHeight = int(std::trunc(pageHeight * 0.32));
        // For a height of 4500, pageHeight is 4400, each table 1408 and the chart 4400 - 2916 =
        // 1484. The three images then start at 50, 1508 and 3042 without overlapping.
        const int chartHeight = pageHeight - (2 * tableHeight + 100);
        // Without any step the tables stay empty; the rows are laid out as for one step.
        rowHeight = (tableHeight - 50) / std::max(1, stepCount);

        QImage upperTable(pageWidth, tableHeight + 2, QImage::Format_ARGB32);
        QImage chart(pageWidth, chartHeight, QImage::Format_ARGB32);
        QImage lowerTable(pageWidth, tableHeight + 2, QImage::Format_ARGB32);
        for (QImage* image : {&upperTable, &chart, &lowerTable})
            image->fill(Qt::white);
        const QPen pen(QColor(Qt::black), 2);
        {
            // Each painter has its own scope so that it has finished with its image before that
            // image is printed. The chart goes first because the tables read the halves it stores.
            QPainter painter(&chart);
            painter.setPen(pen);
            DrawChart(painter, chartHeight);
        }
        {
            QPainter painter(&upperTable);
            painter.setPen(pen);
            DrawTable(painter, true);
        }
        {
            QPainter painter(&lowerTable);
            painter.setPen(pen);
            DrawTable(painter, false);
        }

        QPainter painter;
        written = painter.begin(&printer);
        if (written) {
            painter.setPen(pen);
            painter.setFont(PixelFont(60));
            // A long case name is shortened before it reaches the date.
            Text(painter, 80, 40,
                 painter.fontMetrics().elidedText(caseName, Qt::ElideRight, std::max(0, pageWidth - 200 - 80 - 40)));
            painter.setFont(PixelFont(50));
            Text(painter, pageWidth - 200, 40, date.toString(QStringLiteral("dd-MM-yyyy")));
            // The images are pageWidth wide but printed 50 pixels narrower, so they shrink
            // slightly to make up for the left offset.
            painter.drawImage(QRect(50, 50, pageWidth - 50, tableHeight + 2), upperTable);
            painter.drawImage(QRect(50, pageHeight / 2 - chartHeight / 2 + 50, pageWidth - 50, chartHeight),
                              chart);
            painter.drawImage(QRect(50, height - tableHeight - 50, pageWidth - 50, tableHeight + 2),
                              lowerTable);
            written = painter.end();
        }
    }
    // By now the writer is destroyed and its output complete. The checks run in order and stop at
    // the first failure, so the old target is removed only once the new file is non-empty and has
    // its permissions.
    if (written)
        written = QFileInfo(temporary.fileName()).size() > 0 &&
                  QFile::setPermissions(temporary.fileName(), Utils::NewFileMode()) &&
                  (!QFile::exists(target) || QFile::remove(target)) && temporary.rename(target);
    if (!written) {
        emit returnError(tr("Can not write PDF file"));
        return;
    }
    // After the rename the temporary object refers to the target, and its destructor would
    // otherwise delete the finished diagram.
    temporary.setAutoRemove(false);

    emit setProgress(100);
    emit finished();
    // An empty folderOpener switches off opening the folder. It is reached only after a successful
    // write.
    if (folderOpener)
        folderOpener(QString::fromStdWString(Utils::ExtractFileDirectory(outputFile)));
}

} // namespace Geometry
} // namespace Mivo
