/*
 * Keeps a sorted list of model paths, each with a check box, from which the caller takes the
 * checked ones. Paths picked in the file dialog pass through AddFiles, which has the main window
 * check them and drops those already listed; AppendChecked then creates the items. The check marks
 * serve two purposes: they decide what GetCheckedFiles returns and what the remove button keeps.
 * OK and Cancel only set the dialog's result.
 */
#include "components/setup/teethsegmentationbatchdialog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "applicationsettings/applicationsettings.h"
#include "components/windowhost.h"

namespace Mivo {
namespace Components {

namespace {

// One space on each side widens the caption, since the widgets are fixed to their size hints.
QString TeethSegmentationBatchDialogPadded(const QString& text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

} // namespace

TeethSegmentationBatchDialog::TeethSegmentationBatchDialog(QWidget* parent)
    : QDialog(parent), mainWindow(WindowHost::Of(parent))
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(400, 300);
    setMaximumSize(400, 300);
    setWindowTitle(tr("Teeth segmentation batch mode"));

    addFilesButton = new QPushButton(TeethSegmentationBatchDialogPadded(tr("Add files")), this);
    removeFilesButton = new QPushButton(TeethSegmentationBatchDialogPadded(tr("Remove unselected files")), this);
    selectAllNoneButton = new QPushButton(TeethSegmentationBatchDialogPadded(tr("Select none")), this);
    addedFilesLabel = new QLabel(TeethSegmentationBatchDialogPadded(tr("Added files")), this);
    fileList = new QListWidget(this);
    // Items are placed by their text, so the list and the result of GetCheckedFiles follow path
    // order, not the order of adding.
    fileList->setSortingEnabled(true);
    fileList->setFixedSize(380, 170);
    okButton = new QPushButton(TeethSegmentationBatchDialogPadded(tr("Ok")), this);
    cancelButton = new QPushButton(TeethSegmentationBatchDialogPadded(tr("Cancel")), this);
    // The list type is spelled out because the widgets have different pointer types, from which no
    // common element type could be deduced.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{addFilesButton, removeFilesButton, selectAllNoneButton,
                                         addedFilesLabel, fileList, okButton, cancelButton})
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 5, 5);
    auto* inner = new QVBoxLayout();
    inner->setContentsMargins(10, 10, 10, 10);
    outer->addLayout(inner);

    auto* top = new QWidget(this);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 5, 5);
    for (QPushButton* button : {addFilesButton, removeFilesButton, selectAllNoneButton})
        topRow->addWidget(button, 0, Qt::AlignHCenter);
    auto* bottom = new QWidget(this);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 5, 5);
    for (QPushButton* button : {okButton, cancelButton})
        bottomRow->addWidget(button, 0, Qt::AlignHCenter);
    inner->addWidget(top, 0, Qt::AlignCenter);
    inner->addWidget(addedFilesLabel, 0, Qt::AlignCenter);
    inner->addWidget(fileList, 0, Qt::AlignCenter);
    inner->addWidget(bottom, 0, Qt::AlignCenter);

    connect(addFilesButton, &QPushButton::clicked, this,
            &TeethSegmentationBatchDialog::AddFilesToBatchListButtonClickedSlot);
    connect(removeFilesButton, &QPushButton::clicked, this,
            &TeethSegmentationBatchDialog::RemoveFilesFromBatchListButtonClickedSlot);
    connect(selectAllNoneButton, &QPushButton::clicked, this,
            &TeethSegmentationBatchDialog::SelectAllNoneButtonClickedSlot);
    connect(okButton, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::OkButtonClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this,
            &TeethSegmentationBatchDialog::CancelButtonClickedSlot);
}

void TeethSegmentationBatchDialog::AddFilesToBatchListButtonClickedSlot()
{
    const QStringList chosen = QFileDialog::getOpenFileNames(
        this, tr("Adding files to batch mode"),
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetModelsFolder()),
        QStringLiteral("*.mvd"));
    // Cancelling the file dialog gives an empty list, which changes nothing here.
    AddFiles(chosen);
}

void TeethSegmentationBatchDialog::AddFiles(const QStringList& chosen)
{
    // Every file is checked first (each check may report on its own), then listed.
    QStringList accepted;
    for (const QString& path : chosen)
        if (mainWindow && mainWindow->CheckBatchModelFile(path))
            accepted.push_back(path);
    // Each path is appended before the next is compared, so a path given twice in one call is also
    // listed once. The comparison is on the exact text: two spellings of the same file count as
    // two entries.
    for (const QString& path : accepted) {
        bool listed = false;
        for (int row = 0; row < fileList->count() && !listed; ++row)
            listed = fileList->item(row)->text() == path;
        if (!listed)
            AppendChecked(path);
    }
}

// Both adding and the rebuild after a removal create their items here, so a listed path starts out
// checked.
void TeethSegmentationBatchDialog::AppendChecked(const QString& path)
{
    auto* item = new QListWidgetItem(path);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The check box appears only once an item has a check state; the flag alone does not show it.
    item->setCheckState(Qt::Checked);
    fileList->addItem(item);
}

// The flag holds what the next click will do. It starts false because files arrive checked: the
// first click unchecks them, changes the caption to "Select all" and sets the flag. It follows the
// clicks alone, so checking items by hand or adding files does not alter the caption.
void TeethSegmentationBatchDialog::SelectAllNoneButtonClickedSlot()
{
    const Qt::CheckState state = selectAllNext ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < fileList->count(); ++row)
        fileList->item(row)->setCheckState(state);
    selectAllNoneButton->setText(selectAllNext ? tr("Select none") : tr("Select all"));
    selectAllNext = !selectAllNext;
}

// Unselected means unchecked, not the highlighted row. With a, b and c listed and b unchecked, a
// and c remain.
void TeethSegmentationBatchDialog::RemoveFilesFromBatchListButtonClickedSlot()
{
    QStringList kept;
    for (int row = 0; row < fileList->count(); ++row)
        if (fileList->item(row)->checkState() == Qt::Checked)
            kept.push_back(fileList->item(row)->text());
    // clear() deletes the items, so the paths to keep had to be copied out first.
    fileList->clear();
    for (const QString& path : kept)
        AppendChecked(path);
}

// The vector is not emptied first, so earlier entries stay in front. The strings are separate heap
// copies and remain valid after the dialog is gone.
void TeethSegmentationBatchDialog::GetCheckedFiles(std::vector<QString*>& files) const
{
    for (int row = 0; row < fileList->count(); ++row)
        if (fileList->item(row)->checkState() == Qt::Checked)
            files.push_back(new QString(fileList->item(row)->text()));
}

// Accepts even when nothing is checked; GetCheckedFiles then adds nothing.
void TeethSegmentationBatchDialog::OkButtonClickedSlot()
{
    accept();
}

void TeethSegmentationBatchDialog::CancelButtonClickedSlot()
{
    reject();
}

} // namespace Components
} // namespace Mivo
