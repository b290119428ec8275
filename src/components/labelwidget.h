#pragma once
// A one-line text that acts as a link: the pointing hand and the link colour while the
// pointer is over the text, Clicked() on a press there.
#include <QRect>
#include <QString>
#include <QWidget>

namespace Mivo {
namespace Components {

class LabelWidget : public QWidget
{
    Q_OBJECT

public:
    LabelWidget();

    void SetText(const QString& value);
    const QString& GetText() const { return text; }
    void SetClickable(bool value) { clickable = value; }
    void SetRightAligned(bool value) { rightAligned = value; }
    bool IsHovered() const { return hovered; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool clickable = true;
    bool hovered = false;
    bool rightAligned = false;
    QString text;
    QRect textRect;
};

} // namespace Components
} // namespace Mivo
