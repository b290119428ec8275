/*
 * Builds a small framed panel with a two-column, read-only table and a button that hides it. Rows
 * are only ever appended here, so refilling the table means calling Clear first and then AddRow
 * once per line, in display order.
 */
#include "components/measurements/parindexsegmentsumwidget.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

PARIndexSegmentSumWidget::PARIndexSegmentSumWidget(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    table = new QTableWidget(0, 2, this);
    table->setObjectName(QStringLiteral("PARIndexSegmentSumTable"));
    table->setHorizontalHeaderLabels({tr("Contact point"), tr("Score")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->setMinimumSize(220, 170);
    layout->addWidget(table);
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    layout->addWidget(close);
}

void PARIndexSegmentSumWidget::Clear()
{
    table->clearContents();
    // Dropping the rows also makes the next AddRow start at row 0 again, since it takes its
    // position from the row count.
    table->setRowCount(0);
}

void PARIndexSegmentSumWidget::AddRow(const QString& label, const QString& value)
{
    const int row = table->rowCount();
    // The row has to exist before its items are set: with 3 rows present, the new one gets index
    // 3.
    table->setRowCount(row + 1);
    table->setRowHeight(row, 24);
    const QString texts[2] = {label, value};
    for (int column = 0; column < 2; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setBackground(QColor(106, 115, 145));
        item->setForeground(QColor(0, 0, 0, 255));
        table->setItem(row, column, item);
    }
}

} // namespace Components
} // namespace Mivo
