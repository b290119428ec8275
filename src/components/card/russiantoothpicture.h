#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace Mivo {
namespace Studies {
class RusianCardData;
}

namespace Components {

class RusianTooth;

// The card's tooth formula chart: all 52 permanent and milk teeth over a background picture,
// the surface codes of each tooth drawn straight from the card record, the selected tooth
// framed. A tooth is selected by click or arrow keys and announced with ChangeTooth; Return
// hands the keyboard to the tooth widget below.
class RussianToothPicture : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kToothCount = 52;
    static constexpr int kLabelCount = 260;

    RussianToothPicture(Studies::RusianCardData* card, QWidget* parent = nullptr);
    ~RussianToothPicture() override;

    void SetToothWidget(RusianTooth* tooth) { toothWidget = tooth; }
    RusianTooth* ToothWidget() const { return toothWidget; }
    int SelectedTooth() const { return selectedTooth; }
    const QImage& Background() const { return background; }

    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();

    // The FDI numbers in record order, their rectangles and the 260 label points.
    static int ToothNumber(int index);
    static int ToothIndex(int number); // -1 for none
    static QRect ToothRect(int index);
    static QPoint LabelPoint(int label);
    // The first of a tooth's texts in the record (-1 for none).
    static int FirstLabel(int number);

signals:
    void ChangeTooth(int number);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background;
    int selectedTooth = -1;
    Studies::RusianCardData* card = nullptr;
    RusianTooth* toothWidget = nullptr;
};

} // namespace Components
} // namespace Mivo
