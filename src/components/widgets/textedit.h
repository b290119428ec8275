#pragma once

#include <QTextEdit>

class QMouseEvent;

namespace Mivo {
namespace Components {

// A text box with a narrow size hint that reports double clicks; the note cells of the
// custom layout show their text in one, read-only.
class TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextEdit(QWidget* parent = nullptr);

    // Narrow and without height of its own: the layout gives it the room.
    QSize sizeHint() const override { return QSize(150, 0); }

signals:
    void mouseDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace Components
} // namespace Mivo
