#pragma once
// The parts the implants and scan-bodies library dialogs build alike: the searchable,
// sortable list of library entries (each row's library index kept in its second column),
// the message boxes shown through the modal runner, and the import of the exchange files
// waiting in the application data folder.
#include <QMessageBox>

#include <cstdint>
#include <functional>
#include <string>

class QAbstractItemModel;
class QLineEdit;
class QModelIndex;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;
class QVBoxLayout;
class QWidget;

namespace Mivo {
namespace Implants {
class LibraryStore;
}
namespace Components {

class ImportOptionsDialog;

namespace LibraryListParts {

// The filter over a library table: every column searched, case ignored, sorted again as
// rows change.
QSortFilterProxyModel* NewFilterModel(QStandardItemModel* model, QObject* parent);
// A titled box holding the search line, added to layout.
QLineEdit* AddSearchBox(QVBoxLayout* layout, QWidget* parent, const QString& title);
// A titled box holding the list of model: whole rows, one at a time, read only, sorted by
// sortColumn, the tick column narrow. Added to layout with the given stretch.
QTreeView* AddList(QVBoxLayout* layout, QWidget* parent, const QString& title, QAbstractItemModel* model,
                   int sortColumn, int stretch);
// Shows the rows whose text matches the search text anywhere, case ignored.
void Filter(QSortFilterProxyModel* filter, const QString& text);
// Makes the row of index (the row under the pointer of a double click) the one selection.
void SelectRowOf(QTreeView* view, const QModelIndex& index);
// The library index of the one selected row; false with none or several selected.
bool SelectedIndex(const QTreeView* view, uint32_t& index);
// A message box with an Ok button, run through the modal runner.
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

struct ImportCounts
{
    uint32_t imported = 0;
    uint32_t skipped = 0;
    uint32_t overwritten = 0;
};

// The words of the import of waiting exchange files, translated by the dialog.
struct WaitingImportTexts
{
    // The title of the boxes, and the count of waiting files with "%1" for the number.
    QString title;
    QString found;
    // The box of a refused file.
    QString errorTitle;
    QString errorText;
    // The title when something was taken in; the line above the counts when nothing was.
    QString doneTitle;
    QString nothing;
    // The counts as the dialog words them.
    std::function<QString(const ImportCounts&)> summary;
    // Whether entries overwritten alone count as taken in.
    bool overwrittenCount = false;
};
// Imports the exchange files matching pattern that wait in the application data folder:
// tells how many there are, asks the import mode with the dialog makeOptions builds,
// imports each file (with a backup before; a file taken in is removed, a refused one
// reported) and tells the summed counts; nothing more after the user cancels. False when no
// file waits.
bool ImportWaitingFiles(QWidget* parent, Implants::LibraryStore& library, const wchar_t* pattern,
                        const std::function<ImportOptionsDialog*()>& makeOptions,
                        const WaitingImportTexts& texts);

} // namespace LibraryListParts
} // namespace Components
} // namespace Mivo
