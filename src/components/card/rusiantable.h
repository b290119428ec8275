#pragma once

#include <QModelIndex>
#include <QTableView>

class QAction;
class QMenu;
class QStandardItemModel;

namespace Mivo {
namespace Studies {
class RusianCardData;
}

namespace Components {

// The tooth anomalies of one jaw in the medical card: six rows of anomaly kinds by the sixteen
// teeth of the jaw. Making a cell current opens the menu of its row's codes; a chosen code shows
// as a short text on the code's colour. The cell texts are the table's whole state: the card
// record is read by LoadFromCard and written only by SaveToCard.
class RusianTable : public QTableView
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 16;
    static constexpr int kPositionCodes = 10;
    static constexpr int kEruptionCodes = 3;
    static constexpr int kNumberCodes = 3;

    RusianTable(bool upperJaw, QWidget* parent = nullptr);
    ~RusianTable() override;

    // This jaw's six rows of the card's anomaly codes into the cells, and back.
    void LoadFromCard(const Studies::RusianCardData* card);
    void SaveToCard(Studies::RusianCardData* card) const;

    bool UpperJaw() const { return upperJaw; }
    QStandardItemModel* CellModel() const { return cellModel; }
    // The menu opened last (null before the first); tests answer it.
    QMenu* CodeMenu() const { return codeMenu; }
    QModelIndex MenuCell() const { return menuCell; }
    QAction* PlusAction() const { return plusAction; }
    QAction* DeleteAction() const { return deleteAction; }
    QAction* PositionAction(int code) const; // 1 to 10
    QAction* EruptionAction(int code) const; // 1 to 3
    QAction* NumberAction(int code) const;   // 1 to 3

    // The text and colour a code of a row shows; false for a code the row does not have.
    static bool CodeLook(int row, int code, QString& text, QColor& colour);
    // The tooth number of a column header of either jaw.
    static QString ColumnTooth(bool upperJaw, int column);

public slots:
    void ActionTriggered(QAction* action);
    void updateSelection();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void CreatePlusMenu();
    void CreateCodeMenu(QAction* const* actions, int count);
    void SetCell(const QModelIndex& index, const QColor& colour, const QString& text);

    QMenu* codeMenu = nullptr;
    QStandardItemModel* cellModel = nullptr;
    QModelIndex menuCell;
    bool upperJaw = true;
    QAction* positionActions[kPositionCodes] = {};
    QAction* eruptionActions[kEruptionCodes] = {};
    QAction* numberActions[kNumberCodes] = {};
    QAction* plusAction = nullptr;
    QAction* deleteAction = nullptr;
};

} // namespace Components
} // namespace Mivo
