/*
 * Draws list rows that each show a picture's label above its thumbnail, centred on the row. The
 * model supplies only the row number: paint fetches the picture list from the scene's owner on
 * every call and uses the row as a position in it, so the model's rows must follow the order of
 * that list. sizeHint reserves the height that paint fills.
 */
#include "components/pictures/picturesitemdelegate.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <vector>

#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "images/internalimage.h"

namespace Mivo {
namespace Images {

namespace {

constexpr int kSmallImageHeight = 150;

} // namespace

PicturesItemDelegate::PicturesItemDelegate() : QItemDelegate(nullptr), geometry(nullptr) {}

QString PicturesItemDelegate::RowLabel(const InternalImage* picture, int row, int xRayIndex)
{
    if (!picture)
        return QString();
    QString label = QString::fromStdWString(picture->GetName());
    if (picture->calibrated)
        label += QStringLiteral(" (CA)");
    // The row is compared, not the picture, so xRayIndex must count in the same list. A calibrated
    // X-ray picture named Skull reads "Skull (CA) (*) [2020-01-31]".
    if (row == xRayIndex)
        label += QStringLiteral(" (*)");
    // A picture stored without a date reads back with an empty (invalid) one.
    if (picture->hasDate && picture->GetDate().isValid())
        label += picture->GetDate().toString(QStringLiteral(" [yyyy-MM-dd]"));
    else
        label += QCoreApplication::translate("PicturesItemDelegate", " [no date]");
    return label;
}

void PicturesItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    if (!painter)
        return;
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // The pen and font changed here are put back by the restore at the end, which every path after
    // this line reaches.
    painter->save();
    painter->fillRect(
        r, option.palette.color(QPalette::Current, selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(
        option.palette.color(QPalette::Current, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // Without a scene the row gets its background only.
    if (geometry) {
        const std::vector<InternalImage*> pictures =
            PictureListCreator::GetInternalImageList(geometry->GetOwner(), false, QString(), false);
        const int row = index.row();
        // The model may hold more rows than the fresh list; such a row stays blank instead of
        // reading past the end.
        if (row >= 0 && row < static_cast<int>(pictures.size())) {
            InternalImage* picture = pictures[static_cast<size_t>(row)];
            const QString label = RowLabel(picture, row, geometry->GetParameters().xRayIndex);
            const QFontMetrics metrics = painter->fontMetrics();
            // The label first, the thumbnail below it at the row's bottom.
            painter->drawText((r.right() - r.left() - metrics.horizontalAdvance(label)) / 2,
                              r.top() + metrics.height(), label);
            if (const QImage* small = picture->GetSmallImageVersion())
                painter->drawImage((r.right() - r.left() - small->width()) / 2, r.bottom() - small->height(),
                                   *small);
        }
    }
    painter->restore();
}

QSize PicturesItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QItemDelegate::sizeHint(option, index);
    const int h = QFontMetrics(option.font).height();
    // Half a line of spacing, one line of label and the thumbnail: a font height of 16 gives 8 +
    // 16 + 150 = 174.
    size.setHeight(h / 2 + h + kSmallImageHeight);
    return size;
}

} // namespace Images
} // namespace Mivo
