/*
 * Shows and edits the anomaly codes of one jaw in a grid where a cell holds a short text on a
 * coloured background. The static code tables and CodeLook define how a row's code looks, and both
 * loading and saving go through CodeLook, so the two directions agree. Making a cell current
 * builds the menu for its row and runs it; the chosen action comes back to ActionTriggered, which
 * writes into the remembered cell. The card changes only when SaveToCard turns the texts back into
 * codes.
 */
#include "components/card/rusiantable.h"

#include "studies/rusiancarddata.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTimer>

namespace Mivo {
namespace Components {

namespace {

// A code's number is its position in its array plus one, and that number is what the card stores.
// Reordering an array or inserting in the middle would change the meaning of stored cards. The
// short texts within one row must differ, since SaveToCard recognises a code by its text.
struct RusianTableCode
{
    const char* entry; // menu entry; the cell text is the part before " - "
    QRgb colour;
};

// Rows 3, 4 and 5: position, eruption timing and number, codes from 1 on.
const RusianTableCode kPosition[RusianTable::kPositionCodes] = {
    {"В - вестибулярное", qRgb(244, 12, 66)},   {"О - оральное", qRgb(244, 12, 144)},
    {"Д - дистальное", qRgb(171, 12, 244)},     {"М - мезиальное", qRgb(78, 12, 244)},
    {"С - супраположение", qRgb(12, 205, 244)}, {"И - инфраположение", qRgb(12, 244, 86)},
    {"Т - тортоаномалия", qRgb(198, 244, 12)},  {"Тр - транспозиция", qRgb(246, 184, 12)},
    {"Пр - протрузия", qRgb(246, 12, 12)},      {"Рт - ретрузия", qRgb(246, 12, 246)},
};
const RusianTableCode kEruption[RusianTable::kEruptionCodes] = {
    {"Р - ретенция", qRgb(255, 0, 0)},
    {"П - персистентный", qRgb(0, 0, 255)},
    {"РУ - раннее удаление", qRgb(0, 128, 0)},
};
const RusianTableCode kNumber[RusianTable::kNumberCodes] = {
    {"АП - адентия первичная", qRgb(0, 255, 255)},
    {"АВ - адентия вторичная", qRgb(255, 255, 0)},
    {"СК - сверхкомплектный", qRgb(128, 128, 128)},
};

const char* const kRowHeaders[RusianTable::kRows] = {"цвета",     "структуры",     "формы",
                                                     "положения", "сроков прорез", "количества"};
const char* const kUpperTeeth[RusianTable::kColumns] = {"18", "17", "16", "15", "14", "13", "12", "11",
                                                        "21", "22", "23", "24", "25", "26", "27", "28"};
const char* const kLowerTeeth[RusianTable::kColumns] = {"38", "37", "36", "35", "34", "33", "32", "31",
                                                        "41", "42", "43", "44", "45", "46", "47", "48"};

const QColor kRusianTableWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

// "Тр - транспозиция" gives "Тр". An entry without the separator would be shown whole, because
// left() with -1 returns the full string.
QString CellText(const char* entry)
{
    const QString text = QString::fromUtf8(entry);
    return text.left(text.indexOf(QStringLiteral(" - ")));
}

QIcon ColourIcon(QRgb colour)
{
    QPixmap square(100, 100);
    square.fill(QColor(colour));
    return QIcon(square);
}

// The codes of a row from 1 on; rows 0 to 2 have their single code "+" apart.
const RusianTableCode* RowCodes(int row, int& count)
{
    switch (row) {
    case 3:
        count = RusianTable::kPositionCodes;
        return kPosition;
    case 4:
        count = RusianTable::kEruptionCodes;
        return kEruption;
    case 5:
        count = RusianTable::kNumberCodes;
        return kNumber;
    default:
        count = 0;
        return nullptr;
    }
}

} // namespace

// The actions are created once as children of the table, while the menus that show them come and
// go. Action i of an array belongs to code i + 1.
RusianTable::RusianTable(bool upperJaw, QWidget* parent) : QTableView(parent), upperJaw(upperJaw)
{
    setObjectName(QStringLiteral("RussianTabble"));
    setMinimumHeight(200);

    plusAction = new QAction(QStringLiteral("+"), this);
    deleteAction = new QAction(QStringLiteral("удалять"), this);
    for (int i = 0; i < kPositionCodes; ++i)
        positionActions[i] =
            new QAction(ColourIcon(kPosition[i].colour), QString::fromUtf8(kPosition[i].entry), this);
    for (int i = 0; i < kEruptionCodes; ++i)
        eruptionActions[i] =
            new QAction(ColourIcon(kEruption[i].colour), QString::fromUtf8(kEruption[i].entry), this);
    for (int i = 0; i < kNumberCodes; ++i)
        numberActions[i] =
            new QAction(ColourIcon(kNumber[i].colour), QString::fromUtf8(kNumber[i].entry), this);

    setSelectionMode(QAbstractItemView::SingleSelection);
    // With typing switched off, cell texts come from the code tables, which SaveToCard relies on
    // to recognise them.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideMiddle);

    cellModel = new QStandardItemModel(kRows, kColumns, this);
    setModel(cellModel);
    QStringList rows;
    for (const char* header : kRowHeaders)
        rows << QString::fromUtf8(header);
    cellModel->setVerticalHeaderLabels(rows);
    QStringList columns;
    for (int c = 0; c < kColumns; ++c)
        columns << ColumnTooth(upperJaw, c);
    cellModel->setHorizontalHeaderLabels(columns);
    resizeColumnsToContents();

    // Sets just the background. The cells have no text value yet, which SaveToCard takes as
    // "nothing to write".
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            cellModel->setData(cellModel->index(r, c), kRusianTableWhite, Qt::BackgroundRole);

    // A selected cell keeps showing its own code colour.
    setStyleSheet(QStringLiteral("selection-background-color: rgba(255, 255, 255, 0); text-align:center;"));
}

// The menu, the model and the actions are children of the table.
RusianTable::~RusianTable() = default;

QString RusianTable::ColumnTooth(bool upperJaw, int column)
{
    if (column < 0 || column >= kColumns)
        return QString();
    return QString::fromLatin1(upperJaw ? kUpperTeeth[column] : kLowerTeeth[column]);
}

QAction* RusianTable::PositionAction(int code) const
{
    return code >= 1 && code <= kPositionCodes ? positionActions[code - 1] : nullptr;
}

QAction* RusianTable::EruptionAction(int code) const
{
    return code >= 1 && code <= kEruptionCodes ? eruptionActions[code - 1] : nullptr;
}

QAction* RusianTable::NumberAction(int code) const
{
    return code >= 1 && code <= kNumberCodes ? numberActions[code - 1] : nullptr;
}

// Code 0 is the empty white cell in every row, rows 0 to 2 also have code 1, and the others go up
// to the length of their array. In row 4, code 3 gives "РУ" on green and code 4 gives false. On
// false, text and colour keep their former values.
bool RusianTable::CodeLook(int row, int code, QString& text, QColor& colour)
{
    if (row < 0 || row >= kRows)
        return false;
    if (code == 0) {
        text.clear();
        colour = kRusianTableWhite;
        return true;
    }
    if (row < 3) {
        if (code != 1)
            return false;
        text = QStringLiteral("+");
        colour = kYellow;
        return true;
    }
    int count = 0;
    const RusianTableCode* codes = RowCodes(row, count);
    // The range is checked before the array is indexed with code - 1.
    if (code < 1 || code > count)
        return false;
    text = CellText(codes[code - 1].entry);
    colour = QColor(codes[code - 1].colour);
    return true;
}

void RusianTable::SetCell(const QModelIndex& index, const QColor& colour, const QString& text)
{
    cellModel->setData(index, colour, Qt::BackgroundRole);
    cellModel->setData(index, text, Qt::EditRole);
}

// The old menu can be deleted without losing its actions, because they belong to the table and a
// menu does not take ownership of actions added to it. The delete action ends each menu.
void RusianTable::CreateCodeMenu(QAction* const* actions, int count)
{
    delete codeMenu;
    codeMenu = new QMenu(this);
    for (int i = 0; i < count; ++i)
        codeMenu->addAction(actions[i]);
    codeMenu->addAction(deleteAction);
    connect(codeMenu, &QMenu::triggered, this, &RusianTable::ActionTriggered);
}

void RusianTable::CreatePlusMenu()
{
    CreateCodeMenu(&plusAction, 1);
}

// An invalid index has row -1 and takes the default branch, so losing the current cell opens no
// menu.
void RusianTable::currentChanged(const QModelIndex& current, const QModelIndex& /*previous*/)
{
    switch (current.row()) {
    case 0:
    case 1:
    case 2:
        CreatePlusMenu();
        break;
    case 3:
        CreateCodeMenu(positionActions, kPositionCodes);
        break;
    case 4:
        CreateCodeMenu(eruptionActions, kEruptionCodes);
        break;
    case 5:
        CreateCodeMenu(numberActions, kNumberCodes);
        break;
    default:
        return;
    }
    // Must be set before exec(), which blocks until the menu closes: ActionTriggered runs during
    // that call and writes to this cell.
    menuCell = current;
    const QRect cell = visualRect(current);
    codeMenu->exec(viewport()->mapToGlobal(cell.bottomRight()));
}

// The action is looked up in all three arrays without a check against the row of menuCell, so it
// must come from that row's menu. A text foreign to the row would match no code in SaveToCard. An
// unknown or null action leaves the cell unchanged.
void RusianTable::ActionTriggered(QAction* action)
{
    if (action == plusAction) {
        SetCell(menuCell, kYellow, QStringLiteral("+"));
    } else if (action == deleteAction) {
        SetCell(menuCell, kRusianTableWhite, QString());
    } else {
        const RusianTableCode* rows[3] = {kPosition, kEruption, kNumber};
        QAction* const* actions[3] = {positionActions, eruptionActions, numberActions};
        const int counts[3] = {kPositionCodes, kEruptionCodes, kNumberCodes};
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < counts[k]; ++i)
                if (action && action == actions[k][i])
                    SetCell(menuCell, QColor(rows[k][i].colour), CellText(rows[k][i].entry));
    }
    // The selection is cleared a quarter of a second later. With the table as receiver, the call
    // is dropped if the table is destroyed first.
    QTimer::singleShot(250, this, &RusianTable::updateSelection);
}

// Clears the selection but not the current cell, so currentChanged is not triggered and the menu
// does not open again.
void RusianTable::updateSelection()
{
    clearSelection();
    if (selectionModel())
        selectionModel()->clearSelection();
    viewport()->update();
    viewport()->repaint();
}

void RusianTable::LoadFromCard(const Studies::RusianCardData* card)
{
    if (!card)
        return;
    // Both jaws share one array in the card: the upper jaw has rows 0 to 5 and the lower 6 to 11,
    // so row 3 of the lower table is row 9 there.
    const int first = upperJaw ? 0 : kRows;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            QString text;
            QColor colour;
            // A code the row does not know leaves the cell as it was.
            if (CodeLook(r, card->toothAnomalies[first + r][c], text, colour))
                SetCell(cellModel->index(r, c), colour, text);
        }
}

void RusianTable::SaveToCard(Studies::RusianCardData* card) const
{
    if (!card)
        return;
    const int first = upperJaw ? 0 : kRows;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const QVariant value = cellModel->data(cellModel->index(r, c), Qt::EditRole);
            // A cell that never got a text is skipped, so a code that CodeLook refused on loading
            // stays in the card. A cleared cell differs: it holds a valid empty string and is
            // saved as 0.
            if (!value.isValid())
                continue;
            const QString text = value.toString();
            int count = 0;
            RowCodes(r, count);
            const int last = r < 3 ? 1 : count;
            // Tries the row's codes from 0 up and stops at the first whose text equals the cell's.
            // The whole text is compared, so "Р" is not taken for "РУ". Without a match the card
            // keeps its old code.
            for (int code = 0; code <= last; ++code) {
                QString codeText;
                QColor colour;
                if (CodeLook(r, code, codeText, colour) && codeText == text) {
                    card->toothAnomalies[first + r][c] = code;
                    break;
                }
            }
        }
}

} // namespace Components
} // namespace Mivo
