#pragma once

#include <QWidget>

namespace Mivo {
namespace Components {

// One tooth of the Palmer display: a small mark with its tooth index and a selected flag
// (drawn after a repaint). Taking the focus reports the mark.
class ToothEdit : public QWidget
{
    Q_OBJECT

public:
    ToothEdit(int toothIndex, const QString& text, QWidget* parent = nullptr);

    int GetToothIndex() const { return toothIndex; }
    void SetSelectedFlag(bool value) { selected = value; }
    bool IsSelected() const { return selected; }
    void SetText(const QString& value) { text = value; }
    const QString& GetText() const { return text; }
    QSize sizeHint() const override { return QSize(26, 22); }

signals:
    void FocusIn(Mivo::Components::ToothEdit* edit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int toothIndex;
    QString text;
    bool selected = false;
};

} // namespace Components
} // namespace Mivo
