#pragma once
// The editor in which a practice composes a questionnaire: its name and its questions, each
// with a template answer, in a chosen order. The editor owns the record it builds; the
// caller saves it as a questionnaire file after acceptance.
#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace Mivo {
namespace Interview {
class Interview;
}
namespace Components {

class InterviewWizard : public QDialog
{
    Q_OBJECT

public:
    InterviewWizard(const QString& title, QWidget* parent);
    ~InterviewWizard() override;

    // The questionnaire being composed; owned by the editor.
    Interview::Interview* GetInterview() const { return interview.get(); }

    QLineEdit* NameEdit() const { return nameEdit; }
    QTextEdit* QuestionBox() const { return questionEdit; }
    QTextEdit* TemplateBox() const { return templateEdit; }
    QListWidget* QuestionList() const { return questionList; }
    QPushButton* AddButton() const { return addButton; }
    QPushButton* SaveButton() const { return saveButton; }
    QPushButton* RemoveButton() const { return removeButton; }
    QPushButton* UpButton() const { return upButton; }
    QPushButton* DownButton() const { return downButton; }
    QPushButton* CreateButton() const { return createButton; }
    QPushButton* CancelButton() const { return cancelButton; }

public slots:
    void SelectQuestionOnClick(int row);
    void AddQuestionClickedSlot();
    void SaveQuestionClickedSlot();
    void RemoveQuestionClickedSlot();
    void MoveQuestionUpClickedSlot();
    void MoveQuestionDownClickedSlot();
    void CreateClickedSlot();

private:
    // The list always shows the record; it is never edited in place.
    void RebuildList();
    void ResetEditState();
    void ShowError(const QString& title, const QString& text);

    std::unique_ptr<Interview::Interview> interview;
    QLineEdit* nameEdit = nullptr;
    QTextEdit* questionEdit = nullptr;
    QTextEdit* templateEdit = nullptr;
    QListWidget* questionList = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* upButton = nullptr;
    QPushButton* downButton = nullptr;
    QPushButton* createButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Components
} // namespace Mivo
