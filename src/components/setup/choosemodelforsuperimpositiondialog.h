#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// Asks which two model sets of the study are superimposed; the caller reads the two scene
// indices after acceptance.
class ChooseModelForSuperimpositionDialog : public QDialog
{
    Q_OBJECT

public:
    ChooseModelForSuperimpositionDialog(Studies::Study* study, QWidget* parent);

    // Fills the first list with the study's model sets (none without a study).
    void SetStudy(Studies::Study* value);
    int32_t GetFirstIndex() const { return firstIndex; }
    int32_t GetSecondIndex() const { return secondIndex; }
    QListWidget* GetFirstList() const { return firstList; }
    QListWidget* GetSecondList() const { return secondList; }
    QPushButton* GetCompareButton() const { return compareButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

public slots:
    void CompareClickedSlot();
    void CancelClickedSlot();
    void SelectOnClickFirst(int row);
    void SelectOnClickSecond(int row);

private:
    // "Model A - name" for the scene at index.
    QString EntryText(int index) const;

    Studies::Study* study;
    int32_t firstIndex;
    int32_t secondIndex;
    QLabel* firstLabel;
    QLabel* secondLabel;
    QPushButton* compareButton;
    QPushButton* cancelButton;
    QListWidget* firstList;
    QListWidget* secondList;
};

} // namespace Components
} // namespace Mivo
