/*
 * Paints one tile of the list and hands clicks on to the list view. An index runs through the
 * internal pictures first and the external ones after them, so with n internal pictures index n
 * means external picture 0. The internal list is requested anew for each label and each paint,
 * with the view's current flag and filter, so the same index can come to mean another picture when
 * those change.
 */
#include "components/pictures/singlepicturedelegate.h"

#include "components/pictures/picturelistview.h"
#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "geometry/picturelistcreator.h"
#include "images/externalimage.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <vector>

namespace Mivo {
namespace Components {

// The external list is taken from the view once, here, while Label and Draw ask the view for its
// study again each time.
SinglePictureDelegate::SinglePictureDelegate(int pictureIndex_, PictureListView* listView_, int position_)
    : QWidget(listView_), pictureIndex(pictureIndex_), position(position_), listView(listView_),
      study(listView_ ? listView_->GetStudy() : nullptr),
      externalImageList(listView_ ? listView_->GetExternalImageList() : nullptr)
{
}

namespace {

std::vector<Images::InternalImage*> InternalPictures(const Studies::Study* study, const PictureListView* view)
{
    if (!view)
        return {};
    return Images::PictureListCreator::GetInternalImageList(study, view->GetFlag(), view->GetFilter(), false);
}

} // namespace

QString SinglePictureDelegate::Label() const
{
    if (!externalImageList || pictureIndex < 0)
        return QString();
    // The local hides the member of the same name: this method is const and cannot refresh the
    // member the way Draw does.
    const Studies::Study* study = listView ? listView->GetStudy() : this->study;
    const std::vector<Images::InternalImage*> pictures = InternalPictures(study, listView);
    const int n = static_cast<int>(pictures.size());
    if (pictureIndex < n) {
        const Images::InternalImage* picture = pictures[static_cast<size_t>(pictureIndex)];
        QString label = QString::fromStdWString(picture->GetName());
        if (picture->calibrated)
            label += QStringLiteral(" (CA)");
        // The X-ray mark compares the picture's index inside its own model, not its place in the
        // list.
        const Geometry::Geometry* scene = study ? study->GetGeometry(picture->geometryIndex) : nullptr;
        if (scene && scene->GetParameters().xRayIndex == picture->indexInGeometry)
            label += QStringLiteral(" (*)");
        // A picture stored without a date reads back with an empty (invalid) one.
        if (picture->HasDate() && picture->GetDate().isValid())
            label += picture->GetDate().toString(QStringLiteral(" [yyyy-MM-dd]"));
        else
            label += tr(" [no date]");
        // The letter is 'A' plus the geometry index: an undated, calibrated picture named Side in
        // geometry 2 reads "Model C - Side (CA) [no date]".
        return tr("Model") + QLatin1Char(' ') + QChar(QLatin1Char('A').unicode() + picture->geometryIndex) +
               QStringLiteral(" - ") + label;
    }
    const std::vector<Images::ExternalImage*>& external = externalImageList->GetImages();
    // With 3 internal pictures, pictureIndex 5 is external entry 2. An index past the end or a
    // null entry gives an empty label.
    const size_t e = static_cast<size_t>(pictureIndex - n);
    if (e < external.size() && external[e])
        return QString::fromStdWString(external[e]->GetName());
    return QString();
}

void SinglePictureDelegate::Draw(QPainter& painter, int index, bool isSelected)
{
    if (index < 0)
        return;
    if (listView)
        study = listView->GetStudy();
    const QRect rect = this->rect();
    const int W = rect.width();
    const int H = rect.height();
    // The background comes before the check of the external list, so a tile without one is still
    // filled.
    painter.fillRect(rect, palette().color(QPalette::Current, isSelected ? QPalette::Highlight : QPalette::Base));
    painter.setPen(palette().color(QPalette::Current, isSelected ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(font());
    if (!externalImageList)
        return;
    // Label works from pictureIndex and not from index; paintEvent passes pictureIndex, which
    // keeps caption and picture together.
    const QString label = Label();
    const QFontMetrics metrics = painter.fontMetrics();
    const int fontHeight = metrics.height();

    const std::vector<Images::InternalImage*> pictures = InternalPictures(study, listView);
    const int n = static_cast<int>(pictures.size());
    const QImage* image = nullptr;
    // An internal index without a study matches neither branch, so image stays null and only the
    // caption is drawn.
    if (index < n && study) {
        image = pictures[static_cast<size_t>(index)]->GetImage();
    } else if (index >= n) {
        const std::vector<Images::ExternalImage*>& external = externalImageList->GetImages();
        const size_t e = static_cast<size_t>(index - n);
        if (e < external.size() && external[e])
            image = external[e]->GetSmallImageVersion();
    }
    // The caption's height is taken off the room for the picture, so a tile no higher than a line
    // of text shows no picture.
    if (image && !image->isNull() && W > 0 && H - fontHeight > 0) {
        const QImage scaled = image->scaled(W, H - fontHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
        painter.drawImage(static_cast<int>((W - scaled.width()) * 0.5),
                          static_cast<int>(fontHeight + (H - scaled.height()) * 0.5), scaled);
    }
    // The vertical position is the text's baseline. A caption 80 pixels wide in a tile of 200
    // starts at (199 - 80) / 2 = 59; one wider than the tile starts left of it and is cut at both
    // ends.
    painter.drawText((rect.right() - rect.left() - metrics.horizontalAdvance(label)) / 2, rect.top() + fontHeight,
                     label);
}

// The view is given the tile's position, not its picture index.
void SinglePictureDelegate::mousePressEvent(QMouseEvent*)
{
    if (listView)
        listView->Select(static_cast<unsigned>(position), false);
}

// Qt delivers an ordinary press first, so the view gets Select with false before this call with
// true.
void SinglePictureDelegate::mouseDoubleClickEvent(QMouseEvent*)
{
    if (listView)
        listView->Select(static_cast<unsigned>(position), true);
}

// SetSelected only stores the flag, so a changed selection shows at the next paint.
void SinglePictureDelegate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(painter, pictureIndex, selected);
}

} // namespace Components
} // namespace Mivo
