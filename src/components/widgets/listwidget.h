#pragma once

#include <QListWidget>

class QMouseEvent;

namespace Mivo {
namespace Components {

class ListItemDelegate;

// A single-selection list of whole rows whose double click only reports itself.
class ListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ListWidget(QWidget* parent);

    QSize sizeHint() const override { return QSize(150, 0); }
    // The item's check indicator in viewport coordinates, centred vertically in the item.
    QRect GetItemCheckRect(QListWidgetItem* item) const;

signals:
    // Overrides the double-click handler: a double click only emits this signal.
    void mouseDoubleClickEvent(QMouseEvent* event);

public slots:
    void SelectionChanged();

private:
    ListItemDelegate* delegate;
};

} // namespace Components
} // namespace Mivo
