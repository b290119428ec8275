/*
 * Sets up a list that selects one row at a time and works out where an item's check box lies. If a
 * selection change leaves several items, the last one is made current. The geometry takes its
 * options from the delegate that also draws the items.
 */
#include "components/widgets/listwidget.h"

#include "components/widgets/listitemdelegate.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace Mivo {
namespace Components {

ListWidget::ListWidget(QWidget* parent) : QListWidget(parent), delegate(new ListItemDelegate(this))
{
    setItemDelegate(delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListWidget::SelectionChanged);
}

void ListWidget::SelectionChanged()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.size() > 1)
        setCurrentItem(selected.last());
}

QRect ListWidget::GetItemCheckRect(QListWidgetItem* item) const
{
    if (!item)
        return QRect();
    const QModelIndex index = indexFromItem(item);
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.rect = visualItemRect(item);
    // Fills in the item's features; without the check indicator feature the style has no box to
    // place.
    delegate->InitStyleOption(&option, index);
    QStyle* widgetStyle = style() ? style() : QApplication::style();
    QRect check = widgetStyle->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    const QRect itemRect = visualItemRect(item);
    // An item at y 40, 30 high, with a box 14 high puts the box at 40 + 8 = 48.
    check.moveTo(check.x() + itemRect.x(), itemRect.y() + (itemRect.height() - check.height()) / 2);
    return check;
}

} // namespace Components
} // namespace Mivo
