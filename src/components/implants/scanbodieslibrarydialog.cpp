#include "components/implants/scanbodieslibrarydialog.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/implants/importscanbodiesdialog.h"
#include "implants/scanbodieslibrary.h"
#include "utils/pathfunctions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <list>
#include <memory>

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

    model = new QStandardItemModel(0, 5, this);
    model->setHorizontalHeaderLabels({QString(), tr("Supplier"), tr("Type"), tr("Name"), tr("Description")});
    proxyModel = new QSortFilterProxyModel(this);
    proxyModel->setSourceModel(model);
    proxyModel->setDynamicSortFilter(true);
    proxyModel->setFilterKeyColumn(-1);
    proxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);

    auto* layout = new QVBoxLayout(this);
    auto* searchGroup = new QGroupBox(tr("Search"), this);
    auto* searchLayout = new QVBoxLayout(searchGroup);
    searchLineEdit = new QLineEdit(searchGroup);
    searchLayout->addWidget(searchLineEdit);
    layout->addWidget(searchGroup);

    auto* listGroup = new QGroupBox(tr("Scan bodies library"), this);
    auto* listLayout = new QVBoxLayout(listGroup);
    view = new QTreeView(listGroup);
    view->setModel(proxyModel);
    view->setRootIsDecorated(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(true);
    view->sortByColumn(1, Qt::AscendingOrder);
    view->setColumnWidth(0, 30);
    listLayout->addWidget(view);
    layout->addWidget(listGroup);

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

    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ScanBodiesLibraryDialog::ListSelectionChanged);
    connect(useButton, &QPushButton::clicked, this, &ScanBodiesLibraryDialog::UseScanBodyClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(searchLineEdit, &QLineEdit::textChanged, this, &ScanBodiesLibraryDialog::SearchLineEditChanged);
    connect(view, &QTreeView::doubleClicked, this, &ScanBodiesLibraryDialog::ScanBodiesListDoubleClicked);

    FillList();
    chosenIndex = 0;
    searchLineEdit->setFocus();
    ImportWaitingFiles();
}

void ScanBodiesLibraryDialog::FillList()
{
    model->removeRows(0, model->rowCount());
    const Implants::ScanBodiesLibrary& library = Implants::ScanBodiesLibrary::Instance();
    for (uint32_t i = 0; i < library.GetScanBodiesCount(); ++i) {
        const Implants::ScanBody& scanBody = library.GetScanBody(i);
        model->insertRow(0);
        model->setData(model->index(0, 1), i, Qt::UserRole);
        model->setData(model->index(0, 1), ScanBodiesLibraryDialogQ(scanBody.Supplier));
        model->setData(model->index(0, 2), ScanBodiesLibraryDialogQ(scanBody.Type));
        model->setData(model->index(0, 3), ScanBodiesLibraryDialogQ(scanBody.Name));
        model->setData(model->index(0, 4), ScanBodiesLibraryDialogQ(scanBody.Description));
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(Qt::Unchecked);
        model->setItem(0, 0, check);
    }
    if (view->model() != proxyModel)
        view->setModel(proxyModel);
    useButton->setEnabled(false);
}

void ScanBodiesLibraryDialog::ListSelectionChanged()
{
    useButton->setEnabled(view->selectionModel()->selectedRows().size() == 1);
}

void ScanBodiesLibraryDialog::UseScanBodyClickSlot()
{
    chosenIndex = 0;
    const QModelIndexList rows = view->selectionModel()->selectedRows(1);
    if (rows.size() != 1)
        return;
    chosenIndex = int32_t(rows.first().data(Qt::UserRole).toUInt());
    accept();
}

void ScanBodiesLibraryDialog::SearchLineEditChanged(const QString& text)
{
    proxyModel->setFilterRegularExpression(
        QRegularExpression(text, QRegularExpression::CaseInsensitiveOption));
}

void ScanBodiesLibraryDialog::ScanBodiesListDoubleClicked(const QModelIndex& index)
{
    // The row under the pointer is the one meant, whatever the selection was before.
    if (index.isValid())
        view->selectionModel()->select(index,
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    UseScanBodyClickSlot();
}

void ScanBodiesLibraryDialog::ImportWaitingFiles()
{
    const std::wstring folder =
        ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder();
    std::list<std::wstring> files;
    Utils::ListDirectory(files, folder, L"*.sbl", true, false);
    if (files.empty())
        return;
    // Every window goes through the modal runner, which tests answer in place of the user.
    auto inform = [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
        QMessageBox box(icon, title, text, QMessageBox::Ok, this);
        ModalRunner::Run(box);
    };
    inform(QMessageBox::Information, tr("Scan bodies import"),
           tr("Found %1 scan bodies ready to import").arg(files.size()));
    std::unique_ptr<ImportScanBodiesDialog> options(new ImportScanBodiesDialog(this));
    if (ModalRunner::Run(*options) == QDialog::Accepted) {
        Implants::ScanBodiesLibrary& library = Implants::ScanBodiesLibrary::Instance();
        const int32_t mode = options->GetImportMode();
        uint32_t imported = 0;
        uint32_t skipped = 0;
        uint32_t overwritten = 0;
        for (const std::wstring& name : files) {
            if (library.ImportLibrary(folder + name, mode, true)) {
                imported += library.ImportedCount;
                skipped += library.SkippedCount;
                overwritten += library.OverwrittenCount;
                Utils::RemoveFile(folder + name);
            } else {
                inform(QMessageBox::Critical, tr("Import error"), tr("Error during importing library"));
            }
        }
        const QString counts =
            tr("Imported %1 scan bodies.\nSkiped %2 scan bodies.\nOverwritten %3 scan bodies.")
                .arg(imported)
                .arg(skipped)
                .arg(overwritten);
        // Success is claimed only when something was taken into the library.
        if (imported > 0)
            inform(QMessageBox::Information, tr("Import finished succesfully"), counts);
        else
            inform(QMessageBox::Information, tr("Scan bodies import"),
                   tr("No scan bodies were imported.") + QLatin1Char('\n') + counts);
    }
    options.reset();
    FillList();
}

} // namespace Components
} // namespace Mivo
