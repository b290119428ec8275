#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace Mivo {
namespace Components {

class WindowHost;

// Collects the model files ("*.mvd") of a segmentation batch; the main window checks each
// added file and, once the dialog is accepted, runs the batch on the checked ones.
class TeethSegmentationBatchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TeethSegmentationBatchDialog(QWidget* parent);

    // Appends a copy of every checked item's path, in list order; the caller owns them.
    void GetCheckedFiles(std::vector<QString*>& files) const;
    // The files the user chose in the file dialog, each checked by the main window; the
    // accepted ones not yet listed are appended checked.
    void AddFiles(const QStringList& chosen);

    QPushButton* GetAddFilesButton() const { return addFilesButton; }
    QPushButton* GetRemoveFilesButton() const { return removeFilesButton; }
    QPushButton* GetSelectAllNoneButton() const { return selectAllNoneButton; }
    QListWidget* GetFileList() const { return fileList; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

public slots:
    void AddFilesToBatchListButtonClickedSlot();
    void RemoveFilesFromBatchListButtonClickedSlot();
    void SelectAllNoneButtonClickedSlot();
    void OkButtonClickedSlot();
    void CancelButtonClickedSlot();

private:
    void AppendChecked(const QString& path);

    WindowHost* mainWindow = nullptr;
    QPushButton* addFilesButton = nullptr;
    QPushButton* removeFilesButton = nullptr;
    QPushButton* selectAllNoneButton = nullptr;
    QLabel* addedFilesLabel = nullptr;
    QListWidget* fileList = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    bool selectAllNext = false;
};

} // namespace Components
} // namespace Mivo
