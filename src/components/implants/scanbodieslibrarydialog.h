#pragma once
// Lets the user pick one scan body of the scan-bodies library: a searchable, sortable list
// of supplier, type, name and description. Building it first imports the scan-body
// exchange files (".sbl") waiting in the application data folder.
#include <QDialog>

#include <cstdint>

class QGroupBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;

namespace Mivo {
namespace Components {

class ScanBodiesLibraryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ScanBodiesLibraryDialog(QWidget* parent);

    // Fills the list from the library.
    void FillList();
    // Imports the waiting exchange files, asking for the import mode first.
    void ImportWaitingFiles();

    // The library index of the chosen scan body (valid after acceptance).
    int32_t GetChosenIndex() const { return chosenIndex; }

    QLineEdit* GetSearchLineEdit() const { return searchLineEdit; }
    QTreeView* GetView() const { return view; }
    QStandardItemModel* GetModel() const { return model; }
    QSortFilterProxyModel* GetProxyModel() const { return proxyModel; }
    QPushButton* GetUseButton() const { return useButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

public slots:
    void ListSelectionChanged();
    void UseScanBodyClickSlot();
    void SearchLineEditChanged(const QString& text);
    void ScanBodiesListDoubleClicked(const QModelIndex& index);

private:
    QStandardItemModel* model = nullptr;
    QSortFilterProxyModel* proxyModel = nullptr;
    QTreeView* view = nullptr;
    QLineEdit* searchLineEdit = nullptr;
    QPushButton* useButton = nullptr;
    QPushButton* cancelButton = nullptr;
    int32_t chosenIndex = 0;
};

} // namespace Components
} // namespace Mivo
