#pragma once

#include <QListView>

class QMouseEvent;

namespace Mivo {
namespace Components {

// A list view whose double click only reports itself (no editing, no activation).
class ListView : public QListView
{
    Q_OBJECT

public:
    ListView();

    QSize sizeHint() const override { return QSize(200, 100); }

signals:
    void mouseDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace Components
} // namespace Mivo
