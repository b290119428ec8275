#pragma once
// For each model of the study: how often it has been saved, its digital signature (the
// digest of its current state) and whether that still equals the checksum stored with it;
// below, the study's save history. It only reads.
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

class ModelInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ModelInfoDialog(QWidget* parent);

    // A null study changes nothing.
    void SetStudy(Studies::Study* value);

    QComboBox* GetModelChoice() const { return modelChoice; }
    QLabel* GetCounterLabel() const { return counterLabel; }
    QLabel* GetStatusLabel() const { return statusLabel; }
    QLabel* GetDigestLabel() const { return digestLabel; }
    QListWidget* GetHistoryList() const { return historyList; }

public slots:
    void OkClickSlot();
    void OnCurrentIndexChanged(int index);

private:
    Studies::Study* study = nullptr; // not owned
    QComboBox* modelChoice;
    QLabel* counterLabel;
    QLabel* statusLabel;
    QLabel* digestLabel;
    QListWidget* historyList;
};

} // namespace Components
} // namespace Mivo
