#pragma once
// The implants of the implants library as a sortable, searchable table. In management mode
// the library is edited (create, edit, remove through the implant creator; import and
// export of library files); in choose mode the user picks one implant and the caller reads
// its library index. Building the dialog and setting its mode import the implant exchange
// files (".eil") waiting in the application data folder.
#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QItemSelection;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QToolBar;
class QTreeView;

namespace Mivo {
namespace ApplicationSettings {
class ImplantsLibraryActionsGeneratorImpl;
}
namespace Implants {
class ImplantSettings;
}
namespace Components {

class ImplantsCreatorDialog;

class ImplantsLibraryDialog : public QDialog
{
    Q_OBJECT

public:
    // mode: true for management mode, false for choose mode.
    ImplantsLibraryDialog(QWidget* parent, bool mode);
    ~ImplantsLibraryDialog() override;

    void SetLibraryMode(bool mode);
    bool GetLibraryMode() const { return libraryMode; }
    // Takes ownership; null clears. The table is refilled by the next SetLibraryMode.
    void SetReferenceImplant(Implants::ImplantSettings* reference);
    void SetWaxUpOptionVisible(bool visible);
    bool IsWaxUpOptionVisible() const { return waxUpOptionVisible; }
    bool IsAddWaxUpChecked() const;
    // The library index of the implant chosen with "Use implant"; 0 when none.
    int32_t GetChosenImplantIndex() const { return chosenImplantIndex; }

    // Set and read by the implant placing around a showing; the dialog ignores it.
    bool callerFlag = false;

    void RefreshImplantsList();
    void ImportPendingImplantFiles();

    QStandardItemModel* GetModel() const { return tableModel; }
    QSortFilterProxyModel* GetProxyModel() const { return filterModel; }
    QTreeView* GetView() const { return view; }
    QToolBar* GetToolBar() const { return toolBar; }
    QLineEdit* GetSearchLineEdit() const { return searchLineEdit; }
    QGroupBox* GetWaxUpGroup() const { return waxUpGroup; }
    QCheckBox* GetAddWaxUpBox() const { return addWaxUpBox; }
    QPushButton* GetUseButton() const { return useButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QPushButton* GetOkButton() const { return okButton; }
    // "Create new implant", "Edit implant", "Remove implant", "Import library", "Export library".
    QAction* GetAction(const char* text) const;
    ImplantsCreatorDialog* GetCreatorDialog() const { return creatorDialog; }

public slots:
    void open() override;
    void ListSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void UseImplantClickSlot();
    void RemoveImplantActionTriggered();
    void CreateNewImplantActionTriggered();
    void EditImplantActionTriggered();
    void SearchLineEditChanged(const QString& text);
    void ImportLibraryActionTriggered();
    void ExportLibraryActionTriggered();
    void ImplantsListDoubleClicked(const QModelIndex& index);
    void ImplantsCreatorDialogTriggered();

private:
    bool MatchesReferenceImplant(const Implants::ImplantSettings& implant) const;
    // The library index of the one selected row; false with none or several selected.
    bool SelectedImplantIndex(uint32_t& index) const;
    void EnsureCreatorDialog();
    // Opens the creator on a working copy of implant, or of a new implant when null.
    void OpenCreator(const Implants::ImplantSettings* implant);
    void ClearWorkingCopies();
    void ShowBox(int icon, const QString& title, const QString& text);
    QString ImportSummary(uint32_t imported, uint32_t skipped, uint32_t overwritten) const;

    QStandardItemModel* tableModel = nullptr;
    QSortFilterProxyModel* filterModel = nullptr;
    QTreeView* view = nullptr;
    QToolBar* toolBar = nullptr;
    std::unique_ptr<ApplicationSettings::ImplantsLibraryActionsGeneratorImpl> actionsGenerator;
    QLineEdit* searchLineEdit = nullptr;
    QGroupBox* waxUpGroup = nullptr;
    QCheckBox* addWaxUpBox = nullptr;
    QPushButton* useButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okButton = nullptr;

    int32_t chosenImplantIndex = 0;
    std::unique_ptr<Implants::ImplantSettings> referenceImplant;
    ImplantsCreatorDialog* creatorDialog = nullptr;
    bool creatingNew = false;
    std::vector<std::unique_ptr<Implants::ImplantSettings>> workingCopies;
    bool libraryMode = true;
    bool waxUpOptionVisible = false;
};

} // namespace Components
} // namespace Mivo
