#include "components/card/russianjurnalpicture.h"

#include "studies/rusiancarddata.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace Mivo {
namespace Components {

namespace {

// Each column of the form holds its boxes at the same places: x ranges (left and right edge)
// of the places in the left, middle and right column.
constexpr int kRussianJurnalPictureLeft[3][2] = {{401, 413}, {558, 570}, {716, 728}};
constexpr int kMiddle[3][2] = {{430, 442}, {588, 599}, {746, 758}};
constexpr int kRussianJurnalPictureRight[3][2] = {{460, 472}, {617, 629}, {775, 786}};
constexpr int kSecondLeft[3][2] = {{416, 428}, {574, 586}, {732, 744}};
constexpr int kSecondMiddle[3][2] = {{444, 457}, {603, 614}, {760, 772}};

struct RussianJurnalPictureRow
{
    const int (*x)[2];
    int top, bottom;
};

// Rows of three marks, in mark order (marks 1-3, 4-6, ...). Marks 40 to 42 lie below 43 to 45.
const RussianJurnalPictureRow kRussianJurnalPictureRows[16] = {
    {kMiddle, 49, 60},       {kRussianJurnalPictureLeft, 79, 90},           {kMiddle, 79, 90},   {kRussianJurnalPictureRight, 79, 90},
    {kSecondLeft, 106, 118}, {kSecondMiddle, 106, 118}, {kRussianJurnalPictureLeft, 138, 150},   {kMiddle, 138, 150},
    {kRussianJurnalPictureRight, 138, 150},      {kRussianJurnalPictureLeft, 172, 185},         {kMiddle, 172, 185}, {kRussianJurnalPictureRight, 172, 185},
    {kMiddle, 205, 216},     {kMiddle, 264, 273},       {kMiddle, 233, 244}, {kMiddle, 291, 302},
};

} // namespace

RussianJurnalPicture::RussianJurnalPicture(Studies::RusianCardData* cardData, QWidget* parent)
    : QWidget(parent), picture(QStringLiteral(":/resources/russianjurnal.PNG")), card(cardData)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(850, 330);
}

RussianJurnalPicture::~RussianJurnalPicture() = default;

QRect RussianJurnalPicture::Box(int mark)
{
    if (mark < 1 || mark > kBoxCount)
        return QRect();
    const RussianJurnalPictureRow& row = kRussianJurnalPictureRows[(mark - 1) / 3];
    const int column = (mark - 1) % 3;
    return QRect(QPoint(row.x[column][0], row.top), QPoint(row.x[column][1], row.bottom));
}

void RussianJurnalPicture::mousePressEvent(QMouseEvent* event)
{
    // Any button: the form is ticked like paper, with whatever finger is at hand.
    if (card) {
        const QPoint at = event->pos();
        for (int mark = 1; mark <= kBoxCount; ++mark)
            if (Box(mark).contains(at)) {
                bool& flag = card->diary[Studies::RusianCardData::JournalFlag(mark)];
                flag = !flag;
            }
    }
    repaint();
    event->accept();
}

void RussianJurnalPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Without its form the crosses still show, on the widget's background.
    if (!picture.isNull())
        painter.drawImage(QPoint(0, 0), picture);
    if (!card)
        return;
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine));
    for (int mark = 1; mark <= kBoxCount; ++mark) {
        if (!card->diary[Studies::RusianCardData::JournalFlag(mark)])
            continue;
        const QRect box = Box(mark);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    }
}

} // namespace Components
} // namespace Mivo
