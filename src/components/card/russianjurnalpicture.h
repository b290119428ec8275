#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace Mivo {
namespace Studies {
class RusianCardData;
}

namespace Components {

// The orthodontist's diary form of card item 29: 48 small boxes in three columns over the
// printed form. A press in a box ticks or unticks its mark straight in the card record, so the
// page that shows the form has nothing to write back.
class RussianJurnalPicture : public QWidget
{
    Q_OBJECT

public:
    RussianJurnalPicture(Studies::RusianCardData* card, QWidget* parent);
    ~RussianJurnalPicture() override;

    static constexpr int kBoxCount = 48;
    // The box of mark 1 to 48 in widget pixels, both corners inside; empty for another number.
    static QRect Box(int mark);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture;
    Studies::RusianCardData* card = nullptr;
};

} // namespace Components
} // namespace Mivo
