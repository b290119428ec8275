#include "components/card/russianarcpicture.h"

#include "studies/rusiancarddata.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace Mivo {
namespace Components {

namespace {

// Top-left and bottom-right corners of the boxes, in widget pixels, in box order. The picture
// drawn by the card picture generator puts its boxes at the same places.
const int kCorners[RussianArcPicture::kBoxCount][4] = {
    {111, 103, 141, 133}, {111, 140, 141, 170}, // form 1
    {386, 103, 415, 133}, {386, 140, 415, 170}, // form 2
    {660, 103, 689, 133}, {660, 140, 689, 170}, // form 3
    {245, 345, 276, 376}, {245, 381, 276, 412}, // form 4
    {528, 345, 558, 376}, {528, 381, 558, 412}, // form 5
};

} // namespace

RussianArcPicture::RussianArcPicture(Studies::RusianCardData* record, QCheckBox* noForm, QWidget* parent)
    : QWidget(parent), picture(new QImage(PictureResource())), checkBox(noForm), card(record)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(800, 550);
    for (int i = 0; i < kBoxCount; ++i) {
        const int x1 = kCorners[i][0], y1 = kCorners[i][1], x2 = kCorners[i][2], y2 = kCorners[i][3];
        boxes[i].corners[0] = QPoint(x1, y1);
        boxes[i].corners[1] = QPoint(x2, y1);
        boxes[i].corners[2] = QPoint(x2, y2);
        boxes[i].corners[3] = QPoint(x1, y2);
        boxes[i].rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
    }
}

QString& RussianArcPicture::PictureResource()
{
    static QString resource = QStringLiteral(":/resources/rusianmeasurearc.png");
    return resource;
}

RussianArcPicture::~RussianArcPicture()
{
    delete picture;
}

void RussianArcPicture::mousePressEvent(QMouseEvent* event)
{
    // Every button chooses; a press beside the boxes still settles the "no form" box below.
    const QPoint at = event->pos();
    if (card) {
        for (int i = 0; i < kBoxCount; ++i) {
            if (!boxes[i].rect.contains(at))
                continue;
            const int form = i / 2 + 1;
            int32_t& code = i % 2 == 0 ? card->archForms[0] : card->archForms[1];
            code = code == form ? 0 : form;
        }
        if (checkBox && card->archForms[0] != 0)
            checkBox->setChecked(false);
        if (checkBox && card->archForms[1] != 0)
            checkBox->setChecked(false);
    }
    repaint();
}

void RussianArcPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture && !picture->isNull())
        painter.drawImage(QPoint(0, 0), *picture);
    if (!card)
        return;
    painter.setPen(QPen(Qt::black, 5, Qt::SolidLine));
    for (int form = 1; form <= 5; ++form)
        for (int jaw = 0; jaw < 2; ++jaw) {
            if (card->archForms[jaw] != form)
                continue;
            const Box& box = boxes[(form - 1) * 2 + jaw];
            painter.drawLine(box.corners[0], box.corners[2]);
            painter.drawLine(box.corners[1], box.corners[3]);
        }
}

} // namespace Components
} // namespace Mivo
