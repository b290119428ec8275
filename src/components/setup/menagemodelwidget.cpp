/*
 * Edits the order, names and number of a study's models through a list whose rows serve as model
 * indices. The selection drives the buttons: a change of row runs SelectOnClick, which loads the
 * name and sets which actions are allowed, and the move and removal slots check the row again
 * before they touch the study. A change is made in the study first and marked with SetModified,
 * then shown in the list. Removal takes two steps, joined by the signal of a confirmation dialog.
 */
#include "components/setup/menagemodelwidget.h"

#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "components/dialogs/yesnodialog.h"
#include "geometry/geometry.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// The arrow of the theme, or the style's own arrow where the theme has none.
QIcon MenageModelWidgetArrowIcon(const QString& path, QStyle::StandardPixmap fallback, const QWidget* widget)
{
    if (QFile::exists(path))
        return QIcon(path);
    return widget->style()->standardIcon(fallback);
}

} // namespace

MenageModelWidget::MenageModelWidget(Studies::Study* study_, QWidget* parent)
    : QDialog(parent), study(study_), nameLabel(new QLabel(tr("Name"), this)), nameEdit(new QLineEdit(this)),
      renameButton(new QPushButton(tr("Rename"), this)), list(new QListWidget(this)),
      upButton(new QPushButton(this)), downButton(new QPushButton(this)),
      removeButton(new QPushButton(tr("Remove selected"), this))
{
    upButton->setIcon(MenageModelWidgetArrowIcon(QStringLiteral(":/layout_light/arrow_up.png"), QStyle::SP_ArrowUp, this));
    downButton->setIcon(
        MenageModelWidgetArrowIcon(QStringLiteral(":/layout_light/arrow_down.png"), QStyle::SP_ArrowDown, this));
    // Push buttons in a QDialog are auto-default, so Enter in the name field would otherwise press
    // one of them.
    for (QPushButton* button : {renameButton, upButton, downButton, removeButton})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(renameButton, 1, 0, 1, 2);
    grid->addWidget(list, 2, 0, 2, 2);
    grid->addWidget(upButton, 2, 2, Qt::AlignTop);
    grid->addWidget(downButton, 3, 2, Qt::AlignBottom);
    grid->addWidget(removeButton, 4, 0, 1, 2);

    connect(renameButton, &QPushButton::clicked, this, &MenageModelWidget::SaveClickedSlot);
    connect(upButton, &QPushButton::clicked, this, &MenageModelWidget::MoveUpClickedSlot);
    connect(downButton, &QPushButton::clicked, this, &MenageModelWidget::MoveDownClickedSlot);
    connect(list, &QListWidget::currentRowChanged, this, &MenageModelWidget::SelectOnClick);
    connect(removeButton, &QPushButton::clicked, this, &MenageModelWidget::RemoveClickedSlot);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetStudy(study_);
}

MenageModelWidget::~MenageModelWidget()
{
    // Created without a parent, so no other object deletes it. After an accepted removal the
    // pointer is already null and this does nothing.
    delete confirmation;
}

QString MenageModelWidget::ItemText(int index, const QString& name)
{
    return tr("Model") + QStringLiteral(" ") + QChar(65 + index) + QStringLiteral(" - ") + name;
}

void MenageModelWidget::DisableAll()
{
    removeButton->setEnabled(false);
    renameButton->setEnabled(false);
    downButton->setEnabled(false);
    upButton->setEnabled(false);
}

void MenageModelWidget::SetStudy(Studies::Study* value)
{
    study = value;
    DisableAll();
    nameEdit->clear();
    FillList();
}

void MenageModelWidget::FillList()
{
    if (!study)
        return;
    list->clear();
    list->setCurrentRow(-1);
    for (int i = 0; i < study->GetGeometryCount(); ++i)
        if (Geometry::Geometry* model = study->GetGeometry(i))
            list->addItem(ItemText(i, QString::fromStdWString(model->GetName())));
}

void MenageModelWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The rows are rebuilt on each show, so changes made to the study while the dialog was hidden
    // appear; the selection is lost.
    FillList();
}

void MenageModelWidget::SelectOnClick(int row)
{
    const int current = list->currentRow();
    if (current < 0) {
        removeButton->setEnabled(false);
        renameButton->setEnabled(false);
    } else if (Geometry::Geometry* model = study ? study->GetGeometry(current) : nullptr) {
        nameEdit->setText(QString::fromStdWString(model->GetName()));
        renameButton->setEnabled(true);
        if (study->GetGeometryCount() <= 1) {
            removeButton->setEnabled(false);
            downButton->setEnabled(false);
            upButton->setEnabled(false);
        } else {
            // The first model stays first: it cannot go, nor can another pass it.
            upButton->setEnabled(current != 0);
            removeButton->setEnabled(current != 0);
            downButton->setEnabled(current != list->count() - 1);
        }
    }
    // These rules come last to override the ones above. In a study of three, row 1 first gets Up
    // enabled because it is not 0, then loses it here and keeps Remove and Down; row 2 keeps Up
    // and Remove.
    if (row == 0) {
        upButton->setEnabled(false);
        removeButton->setEnabled(false);
        downButton->setEnabled(false);
    } else if (row == 1) {
        upButton->setEnabled(false);
    }
}

void MenageModelWidget::SaveClickedSlot()
{
    Geometry::Geometry* model = study ? study->GetGeometry(list->currentRow()) : nullptr;
    if (!model)
        return;
    model->SetName(nameEdit->text().toStdWString());
    study->SetModified();
    // Rebuilds the row's text; the selection goes with it, so Rename stays disabled until a model
    // is chosen again.
    FillList();
}

void MenageModelWidget::MoveUpClickedSlot()
{
    const int row = list->currentRow();
    // Row 1 cannot pass the first model.
    if (!study || row <= 1 || row >= study->GetGeometryCount())
        return;
    study->SwapGeometries(row, row - 1);
    // The new order is saved with the study: closing must not drop it unasked.
    study->SetModified();
    // takeItem hands the item over without deleting it, and insertItem gives it back to the list.
    // Taking it moves the current row elsewhere, so the row is set again, which also recomputes
    // the buttons for the new place.
    QListWidgetItem* item = list->takeItem(row);
    list->insertItem(row - 1, item);
    list->setCurrentRow(row - 1);
}

void MenageModelWidget::MoveDownClickedSlot()
{
    // Only rows 1 to the last but one pass: of four models, rows 1 and 2. Row 0 is refused as the
    // fixed first model, -1 as no selection.
    const int row = list->currentRow();
    if (!study || row <= 0 || row >= list->count() - 1 || row + 1 >= study->GetGeometryCount())
        return;
    study->SwapGeometries(row, row + 1);
    study->SetModified();
    QListWidgetItem* item = list->takeItem(row);
    list->insertItem(row + 1, item);
    list->setCurrentRow(row + 1);
}

void MenageModelWidget::RemoveClickedSlot()
{
    if (!confirmation) {
        // Connected once, at creation. Only acceptance resets the pointer; otherwise the next
        // click uses the same dialog, and no second connection makes one answer run the removal
        // twice.
        confirmation = new YesNoDialog(nullptr);
        connect(confirmation, &QDialog::accepted, this, &MenageModelWidget::RemoveClickedSlotStep2);
    }
    confirmation->SetTexts(tr("Warning!"),
                           tr("This operation will delete all notes and photos. Do you want to continue?"));
    confirmation->setModal(true);
    // open() returns at once; the removal waits for the accepted signal, and the row is read anew
    // then.
    confirmation->open();
}

void MenageModelWidget::RemoveClickedSlotStep2()
{
    const int row = list->currentRow();
    if (study && row > 0 && row < study->GetGeometryCount()) {
        study->RemoveModelSet(row);
        // As for a new order: closing asks before the removal is lost.
        study->SetModified();
        FillList();
        // Needed for Up and Down, which SelectOnClick leaves as they were when no row is current.
        DisableAll();
        list->setCurrentRow(-1);
    }
    // Released once answered; deleted later, as the answer's signal is still being delivered.
    if (confirmation) {
        confirmation->deleteLater();
        confirmation = nullptr;
    }
}

} // namespace Components
} // namespace Mivo
