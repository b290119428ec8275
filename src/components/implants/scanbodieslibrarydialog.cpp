/*
 * Shows the scan-body library as a list behind a search filter and hands back one library index.
 * The constructor builds and connects the widgets, fills the list and then runs the import, so
 * message boxes can appear before the dialog itself. FillList copies the library into the item
 * model, which the view shows through the proxy. The use button and a double click both end in
 * UseScanBodyClickSlot, which stores the index and accepts.
 */
#include "components/implants/scanbodieslibrarydialog.h"

#include "components/implants/importscanbodiesdialog.h"
#include "components/implants/librarylistparts.h"
#include "implants/scanbodieslibrary.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>


namespace Mivo {
namespace Components {

namespace {

QString ScanBodiesLibraryDialogQ(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

} // namespace

ScanBodiesLibraryDialog::ScanBodiesLibraryDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Scan bodies library"));
    setMinimumSize(950, 600);
    setMaximumSize(1100, 700);

    // Column 0 holds the tick box under an empty heading; columns 1 to 4 hold the texts.
    model = new QStandardItemModel(0, 5, this);
    model->setHorizontalHeaderLabels({QString(), tr("Supplier"), tr("Type"), tr("Name"), tr("Description")});
    proxyModel = LibraryListParts::NewFilterModel(model, this);

    auto* layout = new QVBoxLayout(this);
    searchLineEdit = LibraryListParts::AddSearchBox(layout, this, tr("Search"));
    view = LibraryListParts::AddList(layout, this, tr("Scan bodies library"), proxyModel, 1, 0);

    useButton = new QPushButton(tr("Use Scan body"), this);
    useButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    useButton->setEnabled(false);
    cancelButton = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(useButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    // AddList has already set the model, so the selection model exists. Giving the view another
    // model later would create a new selection model and leave this connection on the old one.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ScanBodiesLibraryDialog::ListSelectionChanged);
    connect(useButton, &QPushButton::clicked, this, &ScanBodiesLibraryDialog::UseScanBodyClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(searchLineEdit, &QLineEdit::textChanged, this, &ScanBodiesLibraryDialog::SearchLineEditChanged);
    connect(view, &QTreeView::doubleClicked, this, &ScanBodiesLibraryDialog::ScanBodiesListDoubleClicked);

    // Filled before the import, so the list is complete even when no file waits.
    FillList();
    chosenIndex = 0;
    searchLineEdit->setFocus();
    ImportWaitingFiles();
}

void ScanBodiesLibraryDialog::FillList()
{
    // Removing the rows keeps the headings, which clear() would drop too.
    model->removeRows(0, model->rowCount());
    const Implants::ScanBodiesLibrary& library = Implants::ScanBodiesLibrary::Instance();
    for (uint32_t i = 0; i < library.GetScanBodiesCount(); ++i) {
        const Implants::ScanBody& scanBody = library.GetScanBody(i);
        // Inserting at the top reverses the order: after three entries the source rows hold the
        // indexes 2, 1, 0. The order on screen comes from the proxy's sorting.
        model->insertRow(0);
        // The text set next goes into another role, so it does not overwrite this index.
        model->setData(model->index(0, 1), i, Qt::UserRole);
        model->setData(model->index(0, 1), ScanBodiesLibraryDialogQ(scanBody.Supplier));
        model->setData(model->index(0, 2), ScanBodiesLibraryDialogQ(scanBody.Type));
        model->setData(model->index(0, 3), ScanBodiesLibraryDialogQ(scanBody.Name));
        model->setData(model->index(0, 4), ScanBodiesLibraryDialogQ(scanBody.Description));
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(Qt::Unchecked);
        // The model takes ownership of the item.
        model->setItem(0, 0, check);
    }
    if (view->model() != proxyModel)
        view->setModel(proxyModel);
    useButton->setEnabled(false);
}

void ScanBodiesLibraryDialog::ListSelectionChanged()
{
    // Selecting nothing, or filtering the selected row away, disables the button again.
    useButton->setEnabled(view->selectionModel()->selectedRows().size() == 1);
}

void ScanBodiesLibraryDialog::UseScanBodyClickSlot()
{
    // Without a selected row the value stays 0 and the dialog stays open. As 0 is also the first
    // entry's index, it means a choice only after accept().
    chosenIndex = 0;
    uint32_t index = 0;
    if (!LibraryListParts::SelectedIndex(view, index))
        return;
    chosenIndex = int32_t(index);
    accept();
}

void ScanBodiesLibraryDialog::SearchLineEditChanged(const QString& text)
{
    LibraryListParts::Filter(proxyModel, text);
}

void ScanBodiesLibraryDialog::ScanBodiesListDoubleClicked(const QModelIndex& index)
{
    // The row under the pointer is the one meant, whatever the selection was before.
    LibraryListParts::SelectRowOf(view, index);
    UseScanBodyClickSlot();
}

void ScanBodiesLibraryDialog::ImportWaitingFiles()
{
    // Filled by position, so the texts must keep the member order of WaitingImportTexts. The
    // closing false means that a run with 0 imported and 5 overwritten is reported with the "No
    // scan bodies were imported." text.
    const LibraryListParts::WaitingImportTexts texts{
        tr("Scan bodies import"),
        tr("Found %1 scan bodies ready to import"),
        tr("Import error"),
        tr("Error during importing library"),
        tr("Import finished succesfully"),
        tr("No scan bodies were imported."),
        [](const LibraryListParts::ImportCounts& counts) {
            // Each arg() replaces the lowest marker left, so the calls must follow the order %1,
            // %2, %3.
            return tr("Imported %1 scan bodies.\nSkiped %2 scan bodies.\nOverwritten %3 scan bodies.")
                .arg(counts.imported)
                .arg(counts.skipped)
                .arg(counts.overwritten);
        },
        false};
    // True also after the user cancels; refilling the list then does no harm. False means that no
    // file waited.
    if (LibraryListParts::ImportWaitingFiles(
            this, Implants::ScanBodiesLibrary::Instance(), L"*.sbl",
            [this] { return new ImportScanBodiesDialog(this); }, texts))
        FillList();
}

} // namespace Components
} // namespace Mivo
