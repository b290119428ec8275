#pragma once
// The form in which a patient answers a questionnaire, and in which answered questionnaires
// are changed or viewed. Its rows are built from the record it is given; accepting leaves
// that record's texts alone and produces a new, dated result record for the caller.
#include <QDialog>
#include <QList>

class QDateEdit;
class QLabel;
class QPushButton;
class QTextEdit;

namespace Mivo {
namespace Interview {
class Interview;
}
namespace Components {

class DynamicInterviewWidget : public QDialog
{
    Q_OBJECT

public:
    // record may be null (then only the buttons show); it is not owned.
    DynamicInterviewWidget(Interview::Interview* record, QWidget* parent, bool readOnly);
    ~DynamicInterviewWidget() override;

    // The answered record made by accepting, owned by whoever takes it; null until then and
    // when accepting produced nothing.
    Interview::Interview* GetResult() const { return resultRecord; }
    Interview::Interview* GetInterview() const { return interview; }
    bool IsReadOnly() const { return readOnly; }

    // Both lists are in question order; a read-only question without starting text has
    // only its box in the first list.
    const QList<QTextEdit*>& StartingTextBoxes() const { return startingTextBoxes; }
    const QList<QTextEdit*>& AnswerBoxes() const { return answerBoxes; }
    const QList<QLabel*>& QuestionLabels() const { return questionLabels; }
    QDateEdit* DateBox() const { return dateEdit; }
    QPushButton* OkButton() const { return okButton; }
    QPushButton* CancelButton() const { return cancelButton; }

public slots:
    void OkButtonClickedSlot();

private:
    Interview::Interview* interview; // not owned
    bool readOnly;
    Interview::Interview* resultRecord = nullptr;
    QList<QTextEdit*> startingTextBoxes;
    QList<QTextEdit*> answerBoxes;
    QList<QLabel*> questionLabels;
    QDateEdit* dateEdit = nullptr;
    QLabel* dateLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Components
} // namespace Mivo
