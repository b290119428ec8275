// Pictures out of the study: the selected picture to a file, every listed picture into a
// folder, and the selected picture printed on one page through the print preview.
#include "components/tabwidgets/picturetabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/pictures/picturelistview.h"
#include "geometry/geometry.h"
#include "images/externalimage.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"
#include "components/dialogs/savefiledialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace Mivo {
namespace Components {

namespace {

ApplicationSettings::ApplicationSettings& PictureExportSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

// A picture name from an exchanged study made into one plain file-name component: no
// separators, no parent-folder steps, no control characters.
QString FileNameComponent(const QString& name)
{
    // Separators and control characters are replaced first and double dots afterwards, so "a/../b"
    // turns into "a_.._b" and then into "a___b".
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name)
        clean +=
            (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
                ? QChar(QLatin1Char('_'))
                : c;
    clean.replace(QStringLiteral(".."), QStringLiteral("_"));
    // A picture without a name still needs a file name, and gets "_.jpg" in the end.
    if (clean.isEmpty())
        clean = QStringLiteral("_");
    return clean;
}

// A link whose target is missing does not count as existing, so links are asked for separately.
// Otherwise such a name would look free and the export would write through the link.
bool Taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

// Finds a free JPEG name directly inside the folder. For a picture called "front" it tries
// front.jpg, then front_1.jpg, front_2.jpg and so on. An empty result means that no name was
// found, and callers must treat it as a failure.
QString PictureTabWidget::ExportFileName(const QString& folder, const QString& pictureName)
{
    const QString base = QDir(folder).absolutePath() + QLatin1Char('/') + FileNameComponent(pictureName);
    QString candidate = base + QStringLiteral(".jpg");
    // A folder holding every candidate would keep this loop going for ever.
    for (int n = 1; Taken(candidate); ++n) {
        // The last name tried is the one ending in _100000.
        if (n > 100000)
            return QString();
        candidate = base + QLatin1Char('_') + QString::number(n) + QStringLiteral(".jpg");
    }
    // A last check on the finished path: its parent must be the chosen folder itself, whatever the
    // picture name contained.
    if (QFileInfo(candidate).absolutePath() != QDir(folder).absolutePath())
        return QString();
    return candidate;
}

// Draws the picture on one page, as large as fits with its proportions kept. False means that
// there was no printer or that painting could not be started or finished; an empty picture merely
// leaves the page blank.
bool PictureTabWidget::PaintPicture(QPrinter* printer, const QImage& picture)
{
    if (!printer)
        return false;
    // The rectangle is the whole sheet in device pixels. Taking 100 off each side and drawing at
    // 50, 50 leaves a border of 50: on 800 by 1100 a picture of 1400 by 1000 is scaled to 700 by
    // 500 and sits at the top left, not in the centre.
    const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
    const int width = paper.width() - 100;
    const int height = paper.height() - 100;
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    // A sheet of 100 pixels or less in either direction leaves no room, so nothing is drawn.
    if (width > 0 && height > 0 && !picture.isNull())
        painter.drawImage(50, 50, picture.scaled(width, height, Qt::KeepAspectRatio, Qt::FastTransformation));
    return painter.end();
}

void PictureTabWidget::ExportPictureActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.IsEmpty())
        return;
    const QString exportPath = PictureExportSettings().GetExportImagePath();
    const QString defaultPath =
        selection.internal
            ? exportPath + QString::fromStdWString(selection.internal->GetName())
            : exportPath + QLatin1Char('/') + QString::fromStdWString(selection.external->GetName());
    const QString path =
        GetSaveFileNameWithSuffix(this, tr("Export picture"), defaultPath, tr("Image files (*.jpg)"), QStringLiteral("jpg"));
    if (path.isEmpty())
        return;
    // An internal picture is written out from the study, while an external one already is a file
    // and is copied.
    const bool written = selection.internal ? selection.internal->SaveToFile(path.toStdWString())
                                            : selection.external->CopyTo(path.toStdWString());
    if (!written)
        QMessageBox::critical(this, tr("Export picture"), tr("File save error"));
    // The chosen folder is remembered even if writing failed.
    PictureExportSettings().SetExportImagePath(
        QString::fromStdWString(Utils::ExtractFileDirectory(path.toStdWString())));
}

// Goes through the listed pictures by tile position and writes each under a free name, so two
// pictures with the same name end up in two files. A failure is reported for that picture and the
// rest are still exported.
void PictureTabWidget::ExportAllPictureActionTriggered()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Export picture"), PictureExportSettings().GetExportImagePath(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    const int count = static_cast<int>(listView->GetTiles().size());
    for (int position = 0; position < count; ++position) {
        if (!study || !study->GetActiveGeometry())
            continue;
        // The list is fetched again in each round because selecting a tile and the notice below
        // run in between; the position is then tested against the current list.
        const std::vector<Images::InternalImage*> pictures = GetListedPictures();
        if (position >= static_cast<int>(pictures.size()) || !pictures[static_cast<size_t>(position)])
            continue;
        Images::InternalImage* picture = pictures[static_cast<size_t>(position)];
        // Each picture is selected while it is exported, so the selection ends on the last one
        // written.
        listView->Select(static_cast<unsigned>(position), false);
        ImageChanged();
        const QString file = ExportFileName(folder, QString::fromStdWString(picture->GetName()));
        if (file.isEmpty() || !picture->SaveToFile(file.toStdWString()))
            QMessageBox::critical(this, tr("Export picture"), tr("File save error"));
        PictureExportSettings().SetExportImagePath(folder);
    }
}

void PictureTabWidget::PrintPictureClickedSlot()
{
    // The printer is declared before the preview that uses it, and therefore outlives it.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(tr("Selected picture"));
    // Full page mode puts the origin at the corner of the sheet, which matches the full rectangle
    // that PaintPicture measures; the border comes from there alone.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, nullptr);
    // The preview asks for the page whenever it has to draw or print it, so the slot can run
    // several times for one dialog.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &PictureTabWidget::paintRequestedPicture);
    preview.resize(900, 600);
    preview.exec();
}

// Looks the selection up anew at each request. Only an internal picture that belongs to a model is
// painted; for anything else the page is left untouched.
void PictureTabWidget::paintRequestedPicture(QPrinter* printer)
{
    const Selection selection = GetSelection();
    if (!selection.internal || !selection.model)
        return;
    if (selection.indexInModel >= static_cast<int>(selection.model->internalImages.size()))
        return;
    QImage* image = selection.internal->GetImage();
    if (!image)
        return;
    if (!PaintPicture(printer, *image))
        QMessageBox::critical(this, tr("Print picture"), tr("The printer could not be started"));
}

} // namespace Components
} // namespace Mivo
