// The medical card PDF: the page set-up, the pens and the nine pages over their form pictures.
#include "reports/geometryjobgeneraterusiancard.h"

#include "reports/rusiancardpdfpages.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>

namespace Mivo {
namespace Geometry {

namespace {

QPen CardPen(int width)
{
    return QPen(QBrush(Qt::black), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Copies a form picture into a 32-bit picture kept from page to page. The PDF writer converts
// a grey picture itself into a fresh page-sized buffer, which for nine forms at 600 dpi took
// three times as long as the whole card does this way; the written pages are the same.
void CopyFormInto(const QImage& form, QImage& buffer)
{
    if (form.format() != QImage::Format_Grayscale8) {
        buffer = form.convertToFormat(QImage::Format_RGB32);
        return;
    }
    if (buffer.size() != form.size() || buffer.format() != QImage::Format_RGB32)
        buffer = QImage(form.size(), QImage::Format_RGB32);
    for (int y = 0; y < form.height(); ++y) {
        const uchar* grey = form.constScanLine(y);
        QRgb* pixel = reinterpret_cast<QRgb*>(buffer.scanLine(y));
        for (int x = 0; x < form.width(); ++x)
            pixel[x] = 0xff000000u | (uint(grey[x]) * 0x010101u);
    }
}

} // namespace

QMarginsF GeometryJobGenerateRusianCard::PageMargins()
{
    return QMarginsF(10.0, 10.0, 10.0, 10.0);
}

GeometryJobGenerateRusianCard::GeometryJobGenerateRusianCard(Geometry* owner_) : GeometryJob(owner_) {}

GeometryJobGenerateRusianCard::~GeometryJobGenerateRusianCard() = default;

void GeometryJobGenerateRusianCard::SetParams(const std::wstring& file, Studies::RusianCardData* card,
                                              Studies::PersonalInformation* person)
{
    fileName = file;
    cardData = card;
    personalInformation = person;
}

std::wstring GeometryJobGenerateRusianCard::CardFileName(const std::wstring& studyFile)
{
    // Without a study file the card would land in the working folder under "_card.pdf".
    if (studyFile.size() <= 4)
        return std::wstring();
    return studyFile.substr(0, studyFile.size() - 4) + L"_card.pdf";
}

void GeometryJobGenerateRusianCard::Fail(const std::wstring& text)
{
    ok = false;
    errorText = text;
}

void GeometryJobGenerateRusianCard::DoThreadJob()
{
    ok = true;
    errorText.clear();
    if (progress) {
        progress->SetRange(0, kProgressMaximum);
        progress->SetValue(0);
    }
    // The pages read both records throughout; without either there is nothing to print.
    if (!cardData) {
        Fail(QCoreApplication::translate("GeometryJobGenerateRusianCard", "The study has no medical card.")
                 .toStdWString());
        return;
    }
    if (!personalInformation) {
        Fail(QCoreApplication::translate("GeometryJobGenerateRusianCard", "The study has no patient record.")
                 .toStdWString());
        return;
    }
    const QString target = QString::fromStdWString(fileName);
    if (target.isEmpty()) {
        Fail(
            QCoreApplication::translate("GeometryJobGenerateRusianCard", "The medical card has no file name.")
                .toStdWString());
        return;
    }
    const QString shownTarget = QDir::toNativeSeparators(target);

    // Written under a temporary name beside the target, which it replaces only once the
    // whole document is out; an uncommitted file is removed when it goes out of scope.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(QCoreApplication::translate("GeometryJobGenerateRusianCard", "The file %1 cannot be created: %2")
                 .arg(shownTarget, file.errorString())
                 .toStdWString());
        return;
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(QFileInfo(target).completeBaseName());
        writer.setResolution(kResolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMargins(), QPageLayout::Point));

        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            Fail(QCoreApplication::translate("GeometryJobGenerateRusianCard",
                                             "The PDF writer for %1 could not be started.")
                     .arg(shownTarget)
                     .toStdWString());
            return;
        }
        // Cyrillic entries need a font that has them; the form pictures are typed in the same.
        painter.setFont(RusianCardPdf::CardFont());
        const QPen thickPen = CardPen(25);
        const QPen thinPen = CardPen(10);
        if (progress)
            progress->Step();

        QImage formBuffer;
        for (int page = 1; page <= kPageCount; ++page) {
            {
                // One form picture at a time: each covers a whole page at 600 dpi.
                const QImage form(QStringLiteral(":/resources/rus_pdf/edit-%1.png").arg(page));
                if (!form.isNull()) {
                    CopyFormInto(form, formBuffer);
                    painter.drawImage(QPoint(0, 0), formBuffer);
                }
            }
            switch (page) {
            case 1:
                RusianCardPdf::DrawPage1(painter, thickPen, thinPen, *cardData, *personalInformation);
                break;
            case 2:
                RusianCardPdf::DrawPage2(painter, thickPen, thinPen, *cardData);
                break;
            case 3:
                RusianCardPdf::DrawPage3(painter, *cardData);
                break;
            case 4:
                RusianCardPdf::DrawPage4(painter, *cardData);
                break;
            case 5:
                RusianCardPdf::DrawPage5(painter, *cardData);
                break;
            case 6:
                RusianCardPdf::DrawPage6(painter, *cardData);
                break;
            case 7:
                RusianCardPdf::DrawPage7(painter, *cardData);
                break;
            default: // pages 8 and 9 are the form picture only
                break;
            }
            if (page < kPageCount) {
                if (!writer.newPage()) {
                    painter.end();
                    file.cancelWriting();
                    Fail(QCoreApplication::translate("GeometryJobGenerateRusianCard",
                                                     "Page %1 of the medical card could not be started.")
                             .arg(page + 1)
                             .toStdWString());
                    return;
                }
                if (progress)
                    progress->Step();
            }
        }
        if (!painter.end()) {
            file.cancelWriting();
            Fail(QCoreApplication::translate("GeometryJobGenerateRusianCard",
                                             "The medical card could not be written to %1.")
                     .arg(shownTarget)
                     .toStdWString());
            return;
        }
    }
    if (!file.commit()) {
        Fail(QCoreApplication::translate("GeometryJobGenerateRusianCard",
                                         "The medical card could not be written to %1: %2")
                 .arg(shownTarget, file.errorString())
                 .toStdWString());
        return;
    }
}

} // namespace Geometry
} // namespace Mivo
