#pragma once
// Asks which cephalometric analysis definition of the cephalometry working folder to act
// on: a list of its "*.xml" files (any case, sorted by name) and an action button reading
// "Export" or "Delete".
#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace Mivo {
namespace Components {

class ExportCephalometryDialog : public QDialog
{
    Q_OBJECT

public:
    ExportCephalometryDialog(QWidget* parent, bool deleteMode);

    // Rebuilds the list from the cephalometry folder.
    void Refresh();
    // Full path of the file in the current row; empty when no row is current.
    QString GetSelectedPath() const;

    QListWidget* GetFileList() const { return fileList; }
    QPushButton* GetActionButton() const { return actionButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

public slots:
    void OkClickSlot();
    void CancelClickSlot();
    void SelectOnClick(int row);

private:
    // Row i of the list and entry i here are the same file.
    QStringList paths;
    QListWidget* fileList = nullptr;
    QPushButton* actionButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Components
} // namespace Mivo
