/*
 * Builds a filtered, sortable list from a source model, a proxy and a tree view, reads the chosen
 * entry back from it, and imports waiting files into a library. Sorting and filtering make a view
 * row differ from a library index, so the index travels with the row as user data in column 1. The
 * import lists the files, asks for the mode, takes the files in one by one and then reports the
 * summed counts.
 */
#include "components/implants/librarylistparts.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/implants/importoptionsdialog.h"
#include "implants/librarystore.h"
#include "utils/pathfunctions.h"

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <list>
#include <memory>

namespace Mivo {
namespace Components {
namespace LibraryListParts {

QSortFilterProxyModel* NewFilterModel(QStandardItemModel* model, QObject* parent)
{
    auto* filter = new QSortFilterProxyModel(parent);
    filter->setSourceModel(model);
    filter->setDynamicSortFilter(true);
    // Key column -1 makes the proxy test all columns, so a row stays as soon as one of them
    // matches.
    filter->setFilterKeyColumn(-1);
    filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    return filter;
}

QLineEdit* AddSearchBox(QVBoxLayout* layout, QWidget* parent, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    auto* groupLayout = new QVBoxLayout(group);
    auto* line = new QLineEdit(group);
    groupLayout->addWidget(line);
    layout->addWidget(group);
    return line;
}

QTreeView* AddList(QVBoxLayout* layout, QWidget* parent, const QString& title, QAbstractItemModel* model,
                   int sortColumn, int stretch)
{
    auto* group = new QGroupBox(title, parent);
    auto* groupLayout = new QVBoxLayout(group);
    auto* view = new QTreeView(group);
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(true);
    // This is only the starting order; a click on a heading changes it, because sorting was
    // enabled above.
    view->sortByColumn(sortColumn, Qt::AscendingOrder);
    view->setColumnWidth(0, 30);
    groupLayout->addWidget(view);
    layout->addWidget(group, stretch);
    return view;
}

void Filter(QSortFilterProxyModel* filter, const QString& text)
{
    // The text is used as a regular expression, not as plain words: "a.c" also finds "abc". An
    // empty text brings all rows back.
    filter->setFilterRegularExpression(QRegularExpression(text, QRegularExpression::CaseInsensitiveOption));
}

void SelectRowOf(QTreeView* view, const QModelIndex& index)
{
    // An invalid index leaves the selection as it was.
    if (index.isValid())
        view->selectionModel()->select(index,
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool SelectedIndex(const QTreeView* view, uint32_t& index)
{
    // Gives the column 1 cell of each selected row, which is the cell that carries the library
    // index.
    const QModelIndexList rows = view->selectionModel()->selectedRows(1);
    if (rows.size() != 1)
        return false;
    index = rows.first().data(Qt::UserRole).toUInt();
    return true;
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // Every window goes through the modal runner, which tests answer in place of the user.
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    ModalRunner::Run(box);
}

namespace {

// Adds up the counts the library holds after each successful import: two files with 3 and 4 new
// entries give imported = 7. A refused file calls failed, stays on disk and adds nothing, and the
// loop goes on with the next one.
ImportCounts ImportFiles(Implants::LibraryStore& library, const std::wstring& folder,
                         const std::list<std::wstring>& names, int32_t mode,
                         const std::function<void()>& failed)
{
    ImportCounts counts;
    for (const std::wstring& name : names) {
        const std::wstring path = folder + name;
        if (library.ImportLibrary(path, mode, true)) {
            counts.imported += library.ImportedCount;
            counts.skipped += library.SkippedCount;
            counts.overwritten += library.OverwrittenCount;
            // A file left here would be found and offered again at the next import.
            Utils::RemoveFile(path);
        } else {
            failed();
        }
    }
    return counts;
}

} // namespace

bool ImportWaitingFiles(QWidget* parent, Implants::LibraryStore& library, const wchar_t* pattern,
                        const std::function<ImportOptionsDialog*()>& makeOptions,
                        const WaitingImportTexts& texts)
{
    const std::wstring folder = Utils::AppendPathSeparator(
        ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder());
    std::list<std::wstring> names;
    Utils::ListDirectory(names, folder, pattern, true, false);
    if (names.empty())
        return false;
    ShowBox(parent, QMessageBox::Information, texts.title, texts.found.arg(names.size()));
    // The pointer returned by makeOptions is owned here: the dialog is deleted when this function
    // ends, and Qt then takes it off its parent's list of children.
    std::unique_ptr<ImportOptionsDialog> options(makeOptions());
    // Cancelling leaves the files waiting, yet the result is true, because files were found.
    if (ModalRunner::Run(*options) != QDialog::Accepted)
        return true;
    const ImportCounts counts = ImportFiles(library, folder, names, options->GetImportMode(), [&] {
        ShowBox(parent, QMessageBox::Critical, texts.errorTitle, texts.errorText);
    });
    const QString summary = texts.summary(counts);
    // Success is claimed only when something was taken into the library.
    if (counts.imported > 0 || (texts.overwrittenCount && counts.overwritten > 0))
        ShowBox(parent, QMessageBox::Information, texts.doneTitle, summary);
    else
        ShowBox(parent, QMessageBox::Information, texts.title, texts.nothing + QLatin1Char('\n') + summary);
    return true;
}

} // namespace LibraryListParts
} // namespace Components
} // namespace Mivo
