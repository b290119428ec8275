/*
 * Paints one tooth as a divided square and edits the code of its selected region. PointsFor turns
 * the widget size into a fixed set of points; the drawn lines and the polygons from RegionOutline
 * both come from these, so the click areas, labels and red selection frame match the picture. The
 * group chooses the layout, and selectedRegion links mouse, keys and menu to SetCode, with values
 * below 1 meaning that nothing is selected. An edited code is stored here first and then announced
 * through the dialog's ChangeTooth.
 */
#include "components/card/rusiantooth.h"

#include "components/card/rusiancardwizard.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// The first character of each entry is the code itself: ActionTriggered cuts it off and stores it,
// so a new entry must begin with its letter.
const char* const kMenuEntries[] = {
    "С - кариес в стадии пятна",
    "К - кариозная полость",
    "П - пломба",
    "Г - гипоплазия",
    "Ф - флюороз",
    "R - корень",
};

struct Points
{
    // The p points are the outer corners, the m points the inner line of group 1, the s points the
    // inner square of groups 2 and 3, and the c points the line that halves this square in group
    // 3.
    QPoint p1, p2, p3, p4, m1, m2, s1, s2, s3, s4, c1, c2;
};

Points PointsFor(const QSize& size)
{
    const double w = size.width(), h = size.height();
    // The thirds are computed as doubles and cut to whole pixels only here: a width of 100 gives
    // 33 for w / 3 and 66 for 2 * w / 3.
    const auto pt = [](double x, double y) { return QPoint(static_cast<int>(x), static_cast<int>(y)); };
    Points p;
    p.p1 = pt(1, 1);
    p.p2 = pt(w - 1, 1);
    p.p3 = pt(1, h - 1);
    p.p4 = pt(w - 1, h - 1);
    p.m1 = pt(w / 3, h / 2);
    p.m2 = pt(2 * w / 3, h / 2);
    p.s1 = pt(w / 3, h / 3);
    p.s2 = pt(2 * w / 3, h / 3);
    p.s3 = pt(w / 3, 2 * h / 3);
    p.s4 = pt(2 * w / 3, 2 * h / 3);
    p.c1 = pt(w / 2, h / 3);
    p.c2 = pt(w / 2, 2 * h / 3);
    return p;
}

} // namespace

RusianTooth::RusianTooth(int group, QWidget* focusPartner, QWidget* parent)
    : QWidget(parent), focusPartner(focusPartner), group(group)
{
    setObjectName(QStringLiteral("RussianTooth"));
    setMinimumSize(100, 100);
    setMaximumSize(100, 100);
    // The menu gets no parent, so no other object deletes it and the destructor has to.
    contextMenu = new QMenu();
    for (const char* entry : kMenuEntries)
        contextMenu->addAction(QString::fromUtf8(entry));
    connect(contextMenu, &QMenu::triggered, this, &RusianTooth::ActionTriggered);
    ComputeOutlines();
}

RusianTooth::~RusianTooth()
{
    delete contextMenu;
}

// The last digit is read differently for permanent and milk teeth: 15 gives group 2, but 55 gives
// group 3. Numbers such as 19, 56 or -1 fail both range checks and give 0.
int RusianTooth::GroupOf(int n)
{
    const int jaw = n / 10, place = n % 10;
    if (jaw >= 1 && jaw <= 4 && place >= 1 && place <= 8)
        return place <= 2 ? 1 : place <= 5 ? 2 : 3;
    if (jaw >= 5 && jaw <= 8 && place >= 1 && place <= 5)
        return place <= 2 ? 1 : place <= 4 ? 2 : 3;
    return 0;
}

// Groups 1, 2 and 3 have 4, 5 and 6 regions. Callers use the 0 of an unknown group as the sign
// that there is nothing to divide or pick.
int RusianTooth::RegionCount(int group)
{
    return group >= 1 && group <= 3 ? group + 3 : 0;
}

// Regions 1 to 4 are the left, top, right and bottom sides in each group. Region 5 is the centre
// in group 2 and its left half in group 3, where region 6 is the right half.
QPolygon RusianTooth::RegionOutline(int group, int region, const QSize& size)
{
    const Points p = PointsFor(size);
    if (group == 1) {
        switch (region) {
        case 1:
            return QPolygon({p.p1, p.m1, p.p3});
        case 2:
            return QPolygon({p.p1, p.m1, p.m2, p.p2});
        case 3:
            return QPolygon({p.p2, p.m2, p.p4});
        case 4:
            return QPolygon({p.p3, p.m1, p.m2, p.p4});
        default:
            return QPolygon();
        }
    }
    if (group != 2 && group != 3)
        return QPolygon();
    switch (region) {
    case 1:
        return QPolygon({p.p1, p.s1, p.s3, p.p3});
    case 2:
        return QPolygon({p.p1, p.s1, p.s2, p.p2});
    case 3:
        return QPolygon({p.p2, p.s2, p.s4, p.p4});
    case 4:
        return QPolygon({p.p3, p.s3, p.s4, p.p4});
    case 5:
        // The corners must follow the edge of the shape, hence s4 before s3; in numeric order the
        // polygon would cross itself.
        return group == 2 ? QPolygon({p.s1, p.s2, p.s4, p.s3}) : QPolygon({p.s1, p.c1, p.c2, p.s3});
    case 6:
        return group == 3 ? QPolygon({p.s2, p.c1, p.c2, p.s4}) : QPolygon();
    default:
        return QPolygon();
    }
}

QPoint RusianTooth::LabelPoint(int group, int region, const QSize& size)
{
    const QPolygon outline = RegionOutline(group, region, size);
    // This also keeps the divisions below from dividing by zero corners.
    if (outline.isEmpty())
        return QPoint();
    // For region 1 of group 1 at 100 x 100 the corners (1, 1), (33, 50) and (1, 99) add up to 35
    // and 150, which gives the point (12, 50).
    double x = 0, y = 0;
    for (const QPoint& corner : outline) {
        x += corner.x();
        y += corner.y();
    }
    // Halves round up.
    return QPoint(static_cast<int>(std::floor(x / outline.size() + 0.5)),
                  static_cast<int>(std::floor(y / outline.size() + 0.5)));
}

// Fills the polygons that the mouse hit test uses, region r at index r - 1. Each list is cleared
// first because the function runs again on every mouse press.
void RusianTooth::ComputeOutlines()
{
    for (int g = 1; g <= 3; ++g) {
        outlines[g].clear();
        for (int r = 1; r <= RegionCount(g); ++r)
            outlines[g].push_back(RegionOutline(g, r, size()));
    }
}

void RusianTooth::SetTooth(int number)
{
    // The old number has to be saved before it is overwritten, since the comparison below needs
    // it. Setting the same tooth twice makes both numbers equal.
    previousTooth = toothNumber;
    toothNumber = number;
    // A number without a group is still stored, but the layout of the last valid group stays.
    if (const int g = GroupOf(number))
        group = g;
    // Setting the same tooth again keeps the selection, so the user can go on from the region just
    // coded.
    if (number != previousTooth)
        selectedRegion = 1;
    repaint();
}

// All six codes are replaced: a shorter list empties the rest, and entries after the sixth are
// ignored.
void RusianTooth::LoadCodes(const std::vector<std::wstring>& newCodes)
{
    for (int i = 0; i < kRegionCount; ++i)
        codes[i] = i < static_cast<int>(newCodes.size()) ? newCodes[i] : std::wstring();
}

void RusianTooth::SetCode(const std::wstring& code)
{
    if (selectedRegion >= 1 && selectedRegion <= kRegionCount)
        codes[selectedRegion - 1] = code;
}

const std::wstring& RusianTooth::Code(int region) const
{
    // The result is a reference, so the empty string for a bad region must outlive the call.
    static const std::wstring none;
    return region >= 1 && region <= kRegionCount ? codes[region - 1] : none;
}

std::vector<std::wstring> RusianTooth::Codes() const
{
    return std::vector<std::wstring>(codes, codes + kRegionCount);
}

void RusianTooth::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const Points p = PointsFor(size());
    painter.drawLine(p.p1, p.p3);
    painter.drawLine(p.p1, p.p2);
    painter.drawLine(p.p3, p.p4);
    painter.drawLine(p.p2, p.p4);
    const int count = RegionCount(group);
    if (!count)
        return;
    if (group == 1) {
        for (const auto& line :
             {QLine(p.m1, p.m2), QLine(p.m1, p.p1), QLine(p.m1, p.p3), QLine(p.m2, p.p2), QLine(p.m2, p.p4)})
            painter.drawLine(line);
    } else {
        for (const auto& line : {QLine(p.s1, p.s3), QLine(p.s1, p.s2), QLine(p.s3, p.s4), QLine(p.s2, p.s4),
                                 QLine(p.s1, p.p1), QLine(p.s2, p.p2), QLine(p.s3, p.p3), QLine(p.s4, p.p4)})
            painter.drawLine(line);
        if (group == 3)
            painter.drawLine(p.c1, p.c2);
    }
    // Codes beyond the group's region count may be stored but are not drawn.
    for (int r = 1; r <= count; ++r)
        if (!codes[r - 1].empty())
            painter.drawText(LabelPoint(group, r, size()), QString::fromStdWString(codes[r - 1]));
    // Drawn last, so the thick red frame lies over the lines and codes, and the codes keep the
    // default pen.
    if (selectedRegion >= 1 && selectedRegion <= count) {
        painter.setPen(QPen(QColor(Qt::red), 5));
        painter.drawPolygon(RegionOutline(group, selectedRegion, size()));
    }
}

void RusianTooth::mousePressEvent(QMouseEvent* event)
{
    // The outlines depend on the widget size, so they are renewed before the hit test.
    ComputeOutlines();
    if (const int count = RegionCount(group)) {
        // The first outline that contains the point wins, so this order settles points that fall
        // in more than one. The row is chosen by group, and row 0 is a filler.
        static const int kOrder[4][6] = {{}, {1, 2, 4, 3}, {1, 2, 4, 3, 5}, {1, 2, 4, 3, 6, 5}};
        // A press that hits no region leaves this -1, which removes the frame and keeps the menu
        // below from opening.
        selectedRegion = -1;
        for (int i = 0; i < count; ++i) {
            const int region = kOrder[group][i];
            if (outlines[group][region - 1].containsPoint(event->pos(), Qt::OddEvenFill)) {
                selectedRegion = region;
                break;
            }
        }
    }
    // The repaint comes before the menu because exec waits until the menu closes; the user sees
    // which region the code will go to.
    repaint();
    if (event->button() == Qt::RightButton && selectedRegion > 0)
        contextMenu->exec(mapToGlobal(event->pos()));
    if (focusPartner)
        focusPartner->setFocus(Qt::OtherFocusReason);
}

void RusianTooth::ActionTriggered(QAction* action)
{
    if (!action || action->text().isEmpty())
        return;
    // The code must be stored before ChangeTooth is called, as that call carries it on.
    SetCode(action->text().left(1).toStdWString());
    if (dialog)
        dialog->ChangeTooth(toothNumber);
    if (focusPartner) {
        focusPartner->setFocus(Qt::OtherFocusReason);
        focusPartner->repaint();
    }
    repaint();
}

void RusianTooth::keyPressEvent(QKeyEvent* event)
{
    const int count = RegionCount(group);
    switch (event->key()) {
    case Qt::Key_Left:
        // Stepping wraps within the group: with five regions, Left from 1 goes to 5 and Right from
        // 5 goes to 1.
        --selectedRegion;
        if (count && selectedRegion <= 0)
            selectedRegion = count;
        break;
    case Qt::Key_Right:
        ++selectedRegion;
        if (count && selectedRegion > count)
            selectedRegion = 1;
        break;
    case Qt::Key_Return:
        // Return ends the editing of this tooth: the frame disappears and the partner gets the
        // focus.
        selectedRegion = -1;
        if (focusPartner)
            focusPartner->setFocus(Qt::OtherFocusReason);
        break;
    case 0x0421: // С
    case 0x041A: // К
    case 0x041F: // П
    case 0x0413: // Г
    case 0x0424: // Ф
        // The key values in these cases are the Unicode values of the letters, so the key can be
        // stored as the code directly.
        SetCode(std::wstring(1, static_cast<wchar_t>(event->key())));
        // Into the card at once: the formula's page has no saver, so a code that waited for the
        // next tooth change would be lost when the page is left.
        if (dialog && selectedRegion >= 1 && selectedRegion <= kRegionCount)
            dialog->ChangeTooth(toothNumber);
        break;
    default:
        break;
    }
    // Accepted even when the key did nothing, so that it does not travel on to the parent widget.
    event->accept();
    repaint();
}

} // namespace Components
} // namespace Mivo
