#pragma once

#include <QFrame>

class QTableWidget;

namespace Mivo {
namespace Components {

// Read-only table of one PAR index segment: the score of each contact point and their sum.
class PARIndexSegmentSumWidget : public QFrame
{
    Q_OBJECT

public:
    explicit PARIndexSegmentSumWidget(QWidget* parent = nullptr);

    void Clear();
    void AddRow(const QString& label, const QString& value);
    QTableWidget* GetTable() const { return table; }

private:
    QTableWidget* table;
};

} // namespace Components
} // namespace Mivo
