#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace Mivo {
namespace Components {

// A one-line text that acts as a link: over the text the pointer becomes a hand, the
// text takes the link colour and a press emits Clicked().
class LabelWidget : public QWidget
{
    Q_OBJECT

public:
    LabelWidget();

    void SetText(const QString& value);
    QString GetText() const { return text; }
    void SetClickable(bool value) { clickable = value; }
    bool IsClickable() const { return clickable; }
    void SetRightAligned(bool value) { rightAligned = value; }
    bool IsRightAligned() const { return rightAligned; }
    bool IsHovered() const { return hovered; }
    // The text's bounding rectangle from the last paint (null before the first).
    QRect GetTextRect() const { return textRect; }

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
