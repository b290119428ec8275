#pragma once

#include <QStyledItemDelegate>

namespace Mivo {
namespace Components {

// The item delegate of ListWidget; it draws items as the style does and lends its view
// options to the check-box geometry of the list.
class ListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ListItemDelegate(QObject* parent = nullptr);

    // The view options the delegate uses for the index (public for ListWidget).
    void InitStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
    {
        initStyleOption(option, index);
    }
};

} // namespace Components
} // namespace Mivo
