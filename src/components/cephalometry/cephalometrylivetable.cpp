/*
 * Shows the functions of an analysis as table rows and keeps a diagnosis text in step with it. The
 * constructor sizes the model from the function list; UpdateTable then computes the values, writes
 * the cells and stores the raw arguments of a function on its sign cell. A click reads those
 * stored arguments back and passes them to the analysis for highlighting, without looking the
 * function up again. The diagnosis travels both ways, so the signals of its text box are blocked
 * while UpdateTable fills it.
 */
#include "components/cephalometry/cephalometrylivetable.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometrypoint.h"
#include "cephalometry/cephalometryscene.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLocale>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// These roles carry the raw numbers behind a row on its column 1 item. UpdateTable writes them and
// OnResultTableClicked reads them, so both must change together. Qt keeps the roles below
// Qt::UserRole for itself.
constexpr int kCephalometryLiveTableKindRole = Qt::UserRole;
constexpr int kArg1Role = Qt::UserRole + 1;
constexpr int kArg2Role = Qt::UserRole + 2;
constexpr int kArg3Role = Qt::UserRole + 3;
constexpr int kArg4Role = Qt::UserRole + 4;
constexpr int kValueRole = Qt::UserRole + 5;
constexpr int kAngleRole = Qt::UserRole + 6;

bool IsAngleKind(int32_t task)
{
    // Angles do not depend on the picture's scale, so UpdateTable computes these kinds even
    // without calibration.
    return task == 4 || task == 5 || task == 10;
}

} // namespace

CephalometryLiveTable::CephalometryLiveTable(Cephalometry::Cephalometry* analysis_, QWidget* parent)
    : QDialog(parent), tableView(nullptr), model(nullptr), diagnosisEdit(nullptr), analysis(analysis_)
{
    setWindowTitle(tr("Cephalometry results"));
    setMinimumWidth(550);
    setMinimumHeight(700);
    // Floats above the main window while the tracing goes on: a window of its own (the
    // stay-on-top hint alone would embed it in a parent as a plain child widget).
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);

    tableView = new QTableView(this);
    // The row count is fixed here; UpdateTable fills rows but adds none. A null analysis gives an
    // empty table.
    const int rows = analysis ? static_cast<int>(analysis->functions.size()) : 0;
    model = new QStandardItemModel(rows, 7, tableView);
    model->setHorizontalHeaderLabels(
        {tr("Name"), tr("Sign"), tr("Unit"), tr("Value"), tr("Expected"), tr("Deviation"), tr("Difference")});
    QStringList numbers;
    for (int i = 0; i < rows; ++i)
        numbers << QString::number(i);
    model->setVerticalHeaderLabels(numbers);
    tableView->setModel(model);
    tableView->resizeRowsToContents();
    tableView->resizeColumnsToContents();
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tableView, 1);
    auto* group = new QGroupBox(tr("Diagnosis"), this);
    auto* groupLayout = new QVBoxLayout(group);
    diagnosisEdit = new QTextEdit(group);
    groupLayout->addWidget(diagnosisEdit);
    layout->addWidget(group, 0);

    connect(tableView, &QTableView::clicked, this, &CephalometryLiveTable::OnResultTableClicked);
    connect(diagnosisEdit, &QTextEdit::textChanged, this, &CephalometryLiveTable::OnDiagnosisTextEditEdited);
}

QString CephalometryLiveTable::Grade(float value, float norm, float deviation)
{
    if (deviation == 0.0f)
        return QString();
    // For value 86.5, norm 82 and deviation 2 the ratio is 4.5 / 2 = 2.25, floored to 2, which
    // gives two stars. The distance is absolute, so 77.5 gets the same grade.
    const float ratio = std::floor(std::fabs(value - norm) / deviation);
    // A value that is not finite (a proportion over a zero distance) gets no grade.
    if (!std::isfinite(ratio))
        return QString();
    // Converting a float that is not finite to int is undefined, so this must stay after the
    // isfinite test.
    const int n = static_cast<int>(ratio);
    if (n <= 0)
        return QString();
    if (n >= 5)
        return QStringLiteral("****(*)");
    return QString(n, QLatin1Char('*'));
}

void CephalometryLiveTable::UpdateTable()
{
    if (!analysis)
        return;
    const QLocale locale;
    const QString placeholder = QStringLiteral("-");
    // Stays false when there is no scene or no X-ray picture, and lengths then show the
    // placeholder.
    bool calibrated = false;
    if (Geometry::Geometry* scene = analysis->GetGeometry())
        if (Images::InternalImage* picture = Geometry::GetXRayPicture(*scene))
            calibrated = picture->calibrated;
    // This recolours the point in the analysis itself, not just in this window, and does so again
    // on every refresh.
    if (Cephalometry::CephalometryPoint* second = analysis->GetPoint(1)) {
        second->colorR = 255;
        second->colorG = 0;
        second->colorB = 0;
    }
    // SetCephalometry can swap in an analysis with another function count while the model keeps
    // its rows, so both sizes limit the loop.
    const int rows = std::min(model->rowCount(), static_cast<int>(analysis->functions.size()));
    const auto set = [this](int row, int column, const QString& text) {
        // Cells are created on the first fill and reused afterwards; the model owns them.
        QStandardItem* item = model->item(row, column);
        if (!item) {
            item = new QStandardItem;
            model->setItem(row, column, item);
        }
        item->setData(text, Qt::DisplayRole);
        return item;
    };
    for (int row = 0; row < rows; ++row) {
        const Cephalometry::CephalometryFunction* f = analysis->GetFunctionByIndex(row);
        if (!f)
            continue;
        set(row, 0, QString::fromStdWString(f->name));
        // Kind 7 is a header: it has a name and nothing to compute. Its row gets no sign cell
        // here, so a click on it reads empty roles, which convert to 0 and false.
        if (f->task == 7)
            continue;
        QStandardItem* sign = set(row, 1, QString::fromStdWString(f->sign));
        QString unit;
        if (f->task == 13) {
            // A sum takes the unit of the first function it adds; none when that is absent.
            if (const Cephalometry::CephalometryFunction* first = analysis->GetFunctionByIndex(f->arg1))
                unit = QString::fromStdWString(Cephalometry::Cephalometry::GetFunctionUnit(first->task));
        } else {
            unit = QString::fromStdWString(Cephalometry::Cephalometry::GetFunctionUnit(f->task));
        }
        set(row, 2, unit);
        // The arguments are stored even when the value cannot be computed, so such a row can still
        // be passed on for highlighting.
        sign->setData(f->task, kCephalometryLiveTableKindRole);
        sign->setData(f->arg1, kArg1Role);
        sign->setData(f->arg2, kArg2Role);
        sign->setData(f->arg3, kArg3Role);
        sign->setData(f->arg4, kArg4Role);
        float value = 0.0f;
        // A distance on an uncalibrated picture has no meaning; a function whose value
        // cannot be computed (a removed or missing reference) shows no number either.
        const bool computed = (calibrated || IsAngleKind(f->task)) &&
                              analysis->TryComputeFunction(f->task, f->arg1, f->arg2, f->arg3, f->arg4,
                                                           f->angle, false, &value);
        if (computed) {
            set(row, 3, locale.toString(double(value), 'f', 2));
            sign->setData(value, kValueRole);
            sign->setData(f->angle, kAngleRole);
        } else {
            set(row, 3, placeholder);
            // An empty QVariant wipes the number of an earlier refresh; the click handler then
            // reads 0 and false.
            sign->setData(QVariant(), kValueRole);
            sign->setData(QVariant(), kAngleRole);
        }
        set(row, 4, locale.toString(double(f->exp), 'f', 2));
        set(row, 5, locale.toString(double(f->dev), 'f', 2));
        set(row, 6, computed ? Grade(value, f->exp, f->dev) : placeholder);
    }
    {
        // setPlainText emits textChanged, which would send the text straight back into the
        // analysis through OnDiagnosisTextEditEdited.
        const QSignalBlocker blocker(diagnosisEdit);
        diagnosisEdit->setPlainText(QString::fromStdWString(analysis->diagnosis));
    }
    tableView->resizeColumnsToContents();
}

void CephalometryLiveTable::OnResultTableClicked(const QModelIndex& index)
{
    if (!analysis || !index.isValid())
        return;
    // Whichever column was clicked, the data sits on column 1 of that row.
    const QModelIndex sign = model->index(index.row(), 1);
    analysis->SetHighlightedFunction(sign.data(kCephalometryLiveTableKindRole).toInt(), sign.data(kArg1Role).toInt(),
                                     sign.data(kArg2Role).toInt(), sign.data(kArg3Role).toInt(),
                                     sign.data(kArg4Role).toInt(), index.row(),
                                     sign.data(kValueRole).toFloat(), sign.data(kAngleRole).toBool());
}

void CephalometryLiveTable::OnDiagnosisTextEditEdited()
{
    // Each edit goes into the analysis at once; there is no separate step that applies it.
    if (analysis)
        analysis->diagnosis = diagnosisEdit->toPlainText().toStdWString();
}

void CephalometryLiveTable::enterEvent(QEvent* event)
{
    setWindowOpacity(0.9);
    QDialog::enterEvent(event);
}

void CephalometryLiveTable::leaveEvent(QEvent* event)
{
    // With the pointer elsewhere, the window turns half transparent, so what lies under it can be
    // seen while it stays on top.
    setWindowOpacity(0.5);
    QDialog::leaveEvent(event);
}

} // namespace Components
} // namespace Mivo
