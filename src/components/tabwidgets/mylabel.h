#pragma once

#include <QLabel>

namespace Mivo {
namespace Components {

// A label that reports a mouse press as a click (the step table's row labels).
class MyLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MyLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

signals:
    void clicked();

protected:
    // Only the click: the label is no text to select.
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace Components
} // namespace Mivo
