#pragma once
// A scroll bar that reports each change of its value with a one-shot tag: the tag set before
// a change travels with that change and is cleared right after.
#include <QScrollBar>

namespace Mivo {
namespace Components {

class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ScrollBar(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);

    // Marks the next value change.
    void SetTag(bool value) { tag = value; }
    bool GetTag() const { return tag; }

signals:
    void valueChanged(int value, bool tag);

public slots:
    void valueChangedSlot(int value);

private:
    bool tag = false;
};

} // namespace Components
} // namespace Mivo
