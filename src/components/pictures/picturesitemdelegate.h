#pragma once

#include <QItemDelegate>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Images {

// Paints the rows of a "Pick picture" list: each row is one internal picture of the
// study of the given scene, labelled and shown as a small picture.
class PicturesItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    PicturesItemDelegate();

    // The scene whose study's pictures are listed and whose X-ray picture is marked.
    void SetGeometry(Geometry::Geometry* value) { geometry = value; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Rows cannot be edited.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return nullptr;
    }

    // The row label of the picture at position row of the list: name, " (CA)" when
    // calibrated, " (*)" when row is the scene's X-ray picture, then the date or " [no date]".
    static QString RowLabel(const class InternalImage* picture, int row, int xRayIndex);

private:
    Geometry::Geometry* geometry;
};

} // namespace Images
} // namespace Mivo
