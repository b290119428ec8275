#pragma once

#include <QDialog>

class QEvent;
class QModelIndex;
class QStandardItemModel;
class QTableView;
class QTextEdit;

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
}
namespace Components {

// The floating window that lists every result of the analysis being traced with its value,
// norm and a star grade of its distance from the norm; a click on a row highlights how the
// value is built on the X-ray, and the box below edits the diagnosis.
class CephalometryLiveTable : public QDialog
{
    Q_OBJECT
public:
    CephalometryLiveTable(Cephalometry::Cephalometry* analysis, QWidget* parent);

    void SetCephalometry(Cephalometry::Cephalometry* value) { analysis = value; }
    Cephalometry::Cephalometry* GetCephalometry() const { return analysis; }
    // Fills every cell from the analysis and shows its diagnosis.
    void UpdateTable();

    QTableView* GetTableView() const { return tableView; }
    QStandardItemModel* GetModel() const { return model; }
    QTextEdit* GetDiagnosisEdit() const { return diagnosisEdit; }

    // The star grade of value against its norm: one star per whole standard deviation,
    // four and "(*)" from five on; empty within one deviation, for a zero deviation and
    // for a value that is not a number.
    static QString Grade(float value, float norm, float deviation);

public slots:
    void OnResultTableClicked(const QModelIndex& index);
    void OnDiagnosisTextEditEdited();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QTableView* tableView;
    QStandardItemModel* model;
    QTextEdit* diagnosisEdit;
    Cephalometry::Cephalometry* analysis;
};

} // namespace Components
} // namespace Mivo
