/*
 * Draws the whole dental chart with the codes from the card record and lets the user pick a tooth
 * by mouse or arrow keys. The tooth list, the rectangles and the label points are parallel tables
 * in record order, so an index found in one leads into the others. The picked number is kept in
 * selectedTooth and announced with the ChangeTooth signal; Return passes the focus on to the
 * enlarged tooth widget. Codes are only read here, straight from the record at each paint.
 */
#include "components/card/russiantoothpicture.h"

#include "components/card/rusiantooth.h"
#include "studies/rusiancarddata.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>
#include <vector>

namespace Mivo {
namespace Components {

namespace {

// The teeth in the record's order, each one's rectangle on the chart (x, y, width, height) and
// the baseline starts of its region codes, regions 1 to 4, 5 or 6 in order.
const int kRussianToothPictureTeeth[RussianToothPicture::kToothCount] = {
    11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 38, 41, 42,
    43, 44, 45, 46, 47, 48, 51, 52, 53, 54, 55, 61, 62, 63, 64, 65, 71, 72, 73, 74, 75, 81, 82, 83, 84, 85};
// Row i belongs to entry i of the tooth list above, so the two must be reordered together.
const int kRects[RussianToothPicture::kToothCount][4] = {
    {367, 6, 54, 38},   // 11
    {309, 6, 54, 38},   // 12
    {259, 11, 47, 45},  // 13
    {207, 17, 47, 52},  // 14
    {156, 17, 47, 52},  // 15
    {107, 24, 47, 60},  // 16
    {55, 24, 47, 60},   // 17
    {3, 24, 47, 60},    // 18
    {444, 6, 54, 38},   // 21
    {502, 6, 54, 38},   // 22
    {561, 11, 47, 45},  // 23
    {611, 17, 47, 52},  // 24
    {663, 17, 47, 52},  // 25
    {712, 24, 47, 60},  // 26
    {764, 24, 47, 60},  // 27
    {815, 24, 47, 60},  // 28
    {444, 347, 54, 38}, // 31
    {501, 347, 54, 38}, // 32
    {559, 337, 47, 45}, // 33
    {610, 322, 47, 52}, // 34
    {661, 322, 47, 52}, // 35
    {712, 306, 47, 63}, // 36
    {764, 306, 47, 63}, // 37
    {815, 306, 47, 63}, // 38
    {368, 347, 54, 38}, // 41
    {309, 347, 54, 38}, // 42
    {258, 337, 47, 45}, // 43
    {207, 322, 47, 52}, // 44
    {156, 322, 47, 52}, // 45
    {107, 306, 47, 63}, // 46
    {55, 306, 47, 63},  // 47
    {3, 306, 47, 63},   // 48
    {372, 110, 47, 35}, // 51
    {321, 110, 47, 35}, // 52
    {275, 114, 42, 40}, // 53
    {228, 123, 42, 46}, // 54
    {183, 123, 42, 46}, // 55
    {444, 110, 47, 35}, // 61
    {497, 110, 47, 35}, // 62
    {550, 114, 42, 40}, // 63
    {595, 123, 42, 46}, // 64
    {640, 123, 42, 46}, // 65
    {444, 248, 47, 34}, // 71
    {497, 248, 47, 34}, // 72
    {550, 238, 42, 40}, // 73
    {595, 223, 42, 46}, // 74
    {640, 223, 42, 46}, // 75
    {375, 248, 47, 34}, // 81
    {322, 248, 47, 34}, // 82
    {275, 238, 42, 40}, // 83
    {228, 223, 42, 46}, // 84
    {183, 223, 42, 46}, // 85
};
// A flat list without tooth numbers: 16 teeth with 4 points, 20 with 5 and 16 with 6 make 260. A
// tooth's points are found by adding up the region counts of the teeth before it, so each tooth
// needs exactly as many points as RusianTooth::RegionCount gives for its group. One point too many
// or too few would shift the codes of all later teeth.
const int kLabels[RussianToothPicture::kLabelCount][2] = {
    {371, 29},  {390, 18},  {413, 29},  {390, 38},                          // 11
    {313, 29},  {332, 18},  {355, 29},  {332, 38},                          // 12
    {263, 39},  {278, 22},  {295, 39},  {278, 53},  {279, 37},              // 13
    {212, 48},  {227, 29},  {243, 48},  {227, 65},  {228, 48},              // 14
    {161, 48},  {176, 29},  {192, 48},  {176, 65},  {177, 48},              // 15
    {111, 59},  {126, 36},  {143, 59},  {126, 80},  {123, 60},  {131, 60},  // 16
    {60, 59},   {74, 36},   {91, 59},   {74, 80},   {71, 60},   {80, 60},   // 17
    {8, 59},    {23, 36},   {40, 59},   {23, 80},   {19, 60},   {29, 60},   // 18
    {448, 29},  {466, 18},  {489, 29},  {466, 38},                          // 21
    {506, 29},  {523, 18},  {548, 29},  {523, 38},                          // 22
    {564, 39},  {580, 22},  {596, 39},  {580, 54},  {578, 37},              // 23
    {615, 48},  {631, 29},  {647, 48},  {631, 66},  {631, 48},              // 24
    {666, 48},  {682, 29},  {698, 48},  {682, 66},  {682, 48},              // 25
    {717, 59},  {732, 36},  {748, 59},  {732, 80},  {728, 60},  {738, 60},  // 26
    {768, 59},  {783, 36},  {800, 59},  {783, 80},  {780, 60},  {790, 60},  // 27
    {820, 59},  {834, 36},  {852, 59},  {834, 80},  {831, 60},  {841, 60},  // 28
    {448, 373}, {466, 362}, {489, 373}, {466, 382},                         // 31
    {506, 373}, {523, 362}, {548, 373}, {523, 382},                         // 32
    {564, 365}, {580, 348}, {596, 365}, {580, 380}, {578, 363},             // 33
    {615, 353}, {631, 334}, {647, 353}, {631, 371}, {631, 353},             // 34
    {666, 353}, {682, 334}, {698, 353}, {682, 371}, {682, 353},             // 35
    {717, 343}, {732, 320}, {748, 343}, {732, 364}, {728, 344}, {738, 344}, // 36
    {768, 343}, {783, 320}, {800, 343}, {783, 364}, {780, 344}, {790, 344}, // 37
    {820, 343}, {834, 320}, {852, 343}, {834, 364}, {831, 344}, {841, 344}, // 38
    {371, 373}, {390, 362}, {413, 373}, {390, 382},                         // 41
    {313, 373}, {332, 362}, {355, 373}, {332, 382},                         // 42
    {263, 365}, {278, 348}, {295, 365}, {278, 379}, {279, 363},             // 43
    {212, 353}, {227, 334}, {243, 353}, {227, 370}, {228, 353},             // 44
    {161, 353}, {176, 334}, {192, 353}, {176, 370}, {177, 353},             // 45
    {111, 343}, {126, 320}, {143, 343}, {126, 364}, {123, 344}, {131, 344}, // 46
    {60, 343},  {74, 320},  {91, 343},  {74, 364},  {71, 344},  {80, 344},  // 47
    {8, 343},   {23, 320},  {40, 343},  {23, 364},  {19, 344},  {29, 344},  // 48
    {378, 132}, {393, 123}, {414, 132}, {393, 140},                         // 51
    {324, 132}, {340, 123}, {360, 132}, {340, 140},                         // 52
    {278, 139}, {290, 124}, {306, 139}, {290, 151}, {291, 139},             // 53
    {232, 152}, {246, 134}, {260, 152}, {246, 166}, {246, 152},             // 54
    {187, 152}, {200, 134}, {216, 152}, {200, 166}, {198, 152}, {206, 152}, // 55
    {447, 132}, {462, 123}, {482, 132}, {462, 140},                         // 61
    {500, 132}, {516, 123}, {536, 132}, {516, 140},                         // 62
    {553, 139}, {567, 124}, {581, 139}, {567, 151}, {566, 139},             // 63
    {599, 152}, {613, 134}, {627, 152}, {613, 166}, {613, 152},             // 64
    {644, 152}, {656, 134}, {672, 152}, {656, 166}, {654, 152}, {664, 152}, // 65
    {447, 271}, {462, 262}, {482, 271}, {462, 279},                         // 71
    {500, 271}, {516, 262}, {536, 271}, {516, 279},                         // 72
    {553, 261}, {567, 246}, {581, 261}, {567, 273}, {566, 261},             // 73
    {599, 252}, {613, 234}, {627, 252}, {613, 266}, {613, 252},             // 74
    {644, 252}, {656, 234}, {672, 252}, {656, 266}, {654, 252}, {664, 252}, // 75
    {378, 271}, {393, 262}, {414, 271}, {393, 279},                         // 81
    {324, 271}, {340, 262}, {360, 271}, {340, 279},                         // 82
    {278, 261}, {290, 246}, {306, 261}, {290, 273}, {291, 261},             // 83
    {232, 252}, {246, 234}, {260, 252}, {246, 266}, {246, 252},             // 84
    {187, 252}, {200, 234}, {216, 252}, {200, 266}, {198, 252}, {206, 252}, // 85
};

// The four rows of the chart, left to right.
const int kRow1[] = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28};
const int kRow2[] = {55, 54, 53, 52, 51, 61, 62, 63, 64, 65};
const int kRow3[] = {85, 84, 83, 82, 81, 71, 72, 73, 74, 75};
// The quadrants meet in the middle of the row, so the right neighbour of 41 is 31.
const int kRow4[] = {48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38};

// The tooth next to n in its row (step -1 left, +1 right), wrapping at the row's ends; n when
// n is none of the chart's teeth.
int Neighbour(int n, int step)
{
    // The lengths are written by hand and must match the arrays. Adding the length before the
    // remainder keeps the index from going negative: one step left from 18 gives (0 - 1 + 16) % 16
    // = 15, which is tooth 28.
    const std::pair<const int*, int> rows[] = {{kRow1, 16}, {kRow2, 10}, {kRow3, 10}, {kRow4, 16}};
    for (const auto& row : rows)
        for (int i = 0; i < row.second; ++i)
            if (row.first[i] == n)
                return row.first[(i + step + row.second) % row.second];
    return n;
}

// Down through a column: 1x -> 5x -> 8x -> 4x and 2x -> 6x -> 7x -> 3x for the places with a
// milk tooth, 1x <-> 4x and 2x <-> 3x for the molars without one.
int RussianToothPictureVertical(int n, bool down)
{
    // Besides leaving unknown numbers unchanged, this check makes sure that a cycle is found
    // below: each tooth on the chart has a first digit from 1 to 8, and each of these digits is in
    // one of the two lists.
    if (RussianToothPicture::ToothIndex(n) < 0)
        return n;
    const int quadrant = n / 10, place = n % 10;
    static const int kRight[] = {1, 5, 8, 4};
    static const int kLeft[] = {2, 6, 7, 3};
    // Places 6 to 8 exist only among the permanent teeth, so their columns skip the two milk rows.
    const bool milkColumn = place <= 5;
    const int* cycle = nullptr;
    for (int i = 0; i < 4; ++i) {
        if (kRight[i] == quadrant)
            cycle = kRight;
        if (kLeft[i] == quadrant)
            cycle = kLeft;
    }
    // Holds the quadrants this column really has, from top to bottom: 1, 5, 8, 4 for place 3 on
    // the left half of the chart, but only 1, 4 for place 6.
    std::vector<int> ring;
    for (int i = 0; i < 4; ++i)
        if (milkColumn || i == 0 || i == 3)
            ring.push_back(cycle[i]);
    const int size = static_cast<int>(ring.size());
    // Up from 11 gives (0 - 1 + 4) % 4 = 3, which is quadrant 4 and so tooth 41. Down from 46
    // gives (1 + 1 + 2) % 2 = 0, which is tooth 16.
    for (int i = 0; i < size; ++i)
        if (ring[i] == quadrant)
            return ring[(i + (down ? 1 : -1) + size) % size] * 10 + place;
    return n;
}

} // namespace

RussianToothPicture::RussianToothPicture(Studies::RusianCardData* card, QWidget* parent)
    : QWidget(parent), card(card)
{
    // A plain QWidget takes no focus by default, and without focus the arrow keys would not arrive
    // here.
    setFocusPolicy(Qt::StrongFocus);
    // Rectangles and labels are fixed pixels and do not scale with the widget. The outermost
    // rectangles end at x = 815 + 47 = 862 and y = 347 + 38 = 385, so this size holds them all.
    setMinimumSize(874, 393);
    // A missing picture leaves the background empty; the frame and codes are still drawn.
    background.load(QStringLiteral(":/resources/rusiantooth.png"));
}

RussianToothPicture::~RussianToothPicture() = default;

// The reverse of ToothIndex; -1 marks an index outside the list.
int RussianToothPicture::ToothNumber(int index)
{
    return index >= 0 && index < kToothCount ? kRussianToothPictureTeeth[index] : -1;
}

// A linear search through the tooth list. The -1 for a number not on the chart also serves as the
// validity check for the vertical moves, FirstLabel and the selection frame.
int RussianToothPicture::ToothIndex(int number)
{
    for (int i = 0; i < kToothCount; ++i)
        if (kRussianToothPictureTeeth[i] == number)
            return i;
    return -1;
}

QRect RussianToothPicture::ToothRect(int index)
{
    // The empty rectangle contains no point, so a bad index can never count as hit.
    if (index < 0 || index >= kToothCount)
        return QRect();
    return QRect(kRects[index][0], kRects[index][1], kRects[index][2], kRects[index][3]);
}

QPoint RussianToothPicture::LabelPoint(int label)
{
    if (label < 0 || label >= kLabelCount)
        return QPoint();
    return QPoint(kLabels[label][0], kLabels[label][1]);
}

// Adds up the regions of all teeth before this one. For 13 these are 11 and 12 with 4 each, so its
// first label is 8, and region r has label 8 + r - 1.
int RussianToothPicture::FirstLabel(int number)
{
    const int index = ToothIndex(number);
    if (index < 0)
        return -1;
    int first = 0;
    for (int i = 0; i < index; ++i)
        first += RusianTooth::RegionCount(RusianTooth::GroupOf(kRussianToothPictureTeeth[i]));
    return first;
}

// The four moves only change selectedTooth. They neither emit ChangeTooth nor repaint;
// keyPressEvent does both after the move, and any other caller has to do so itself.
void RussianToothPicture::MoveLeft()
{
    selectedTooth = Neighbour(selectedTooth, -1);
}

void RussianToothPicture::MoveRight()
{
    selectedTooth = Neighbour(selectedTooth, 1);
}

void RussianToothPicture::MoveUp()
{
    selectedTooth = RussianToothPictureVertical(selectedTooth, false);
}

void RussianToothPicture::MoveDown()
{
    selectedTooth = RussianToothPictureVertical(selectedTooth, true);
}

void RussianToothPicture::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < kToothCount; ++i)
        if (ToothRect(i).contains(event->pos())) {
            // Emitted before selectedTooth changes, so a directly connected slot that reads the
            // selection still finds the old tooth. After an arrow key it finds the new one. The
            // signal is also sent when the pressed tooth is already selected.
            emit ChangeTooth(kRussianToothPictureTeeth[i]);
            selectedTooth = kRussianToothPictureTeeth[i];
            break;
        }
    // Painting after the signal means that codes written to the card by a directly connected slot
    // show at once. A press beside the teeth keeps the selection and sends no signal.
    repaint();
}

void RussianToothPicture::keyPressEvent(QKeyEvent* event)
{
    // Stays true only for the four arrow keys, so Return and unknown keys do not announce a tooth
    // change.
    bool moved = true;
    switch (event->key()) {
    case Qt::Key_Left:
        MoveLeft();
        break;
    case Qt::Key_Right:
        MoveRight();
        break;
    case Qt::Key_Up:
        MoveUp();
        break;
    case Qt::Key_Down:
        MoveDown();
        break;
    case Qt::Key_Return:
        moved = false;
        if (toothWidget) {
            toothWidget->setFocus(Qt::OtherFocusReason);
            // Editing starts at region 1. SetSelectedRegion only stores the number, so the repaint
            // after it is needed to show the frame.
            toothWidget->SetSelectedRegion(1);
            toothWidget->repaint();
        }
        break;
    default:
        moved = false;
        break;
    }
    // Unused keys are accepted too and therefore do not go on to the parent widget.
    event->accept();
    if (moved)
        emit ChangeTooth(selectedTooth);
    repaint();
}

void RussianToothPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!background.isNull())
        painter.drawImage(0, 0, background);
    const int index = ToothIndex(selectedTooth);
    // A selection that is not on the chart draws no frame.
    if (index >= 0) {
        painter.setPen(QPen(QColor(Qt::red), 5));
        painter.drawRect(ToothRect(index));
    }
    // Without a card the picture and the frame are still shown, just no codes.
    if (!card)
        return;
    // The wide pen of the frame is replaced before the text is drawn, which takes its red colour
    // from this pen.
    painter.setPen(QPen(QColor(Qt::red), 1));
    // Text i of the record goes to label point i. Both counts limit the loop, so neither array is
    // read past its end if they differ.
    for (int i = 0; i < kLabelCount && i < Studies::RusianCardData::kDentalFormulaTextCount; ++i)
        if (!card->dentalFormula[i].empty())
            painter.drawText(LabelPoint(i), QString::fromStdWString(card->dentalFormula[i]));
}

} // namespace Components
} // namespace Mivo
