#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QCheckBox;

namespace Mivo {
namespace Studies {
class RusianCardData;
}

namespace Components {

// The clickable picture of the five arch forms on the card page of the arch form: each form
// has a box for the upper and one for the lower dentition. A press in a box chooses that form
// for that dentition, or takes the choice back; chosen boxes are drawn crossed. The choice is
// written straight into the card record, and choosing anything unticks the page's box that
// stands for "no form".
class RussianArcPicture : public QWidget
{
    Q_OBJECT

public:
    // One clickable box: its corners (top left, top right, bottom right, bottom left) and the
    // rectangle from the first to the third, edges included.
    struct Box
    {
        QPoint corners[4];
        QRect rect;
    };
    static constexpr int kBoxCount = 10;

    RussianArcPicture(Studies::RusianCardData* card, QCheckBox* noForm, QWidget* parent);
    ~RussianArcPicture() override;

    // The boxes in the order form 1 upper, form 1 lower, form 2 upper, ... form 5 lower.
    const Box& GetBox(int index) const { return boxes[index]; }
    const QImage& GetPicture() const { return *picture; }
    // The resource the pictures are loaded from; tests point it elsewhere to see a widget
    // whose picture is missing.
    static QString& PictureResource();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage* picture = nullptr;
    QCheckBox* checkBox = nullptr;
    Studies::RusianCardData* card = nullptr;
    Box boxes[kBoxCount];
};

} // namespace Components
} // namespace Mivo
