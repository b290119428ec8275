#pragma once
// The "Send feedback" form: the user's details and message, mailed to the product's feedback
// mailbox (optionally with a copy to the user) through the SMTP sender. The dialog closes
// itself once every mail of the latest sending has been reported as sent.
#include <QDialog>
#include <QString>

#include <cstdint>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Mivo {
namespace Components {

class SendFeedbackDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SendFeedbackDialog(QWidget* parent);
    ~SendFeedbackDialog() override;

    // Empties every field, unticks the copy box and sets every text again in the current
    // language.
    void ClearForm();
    void RetranslateUi();

    // Whether the address passes the form's check: the whole text, letters in any case, a
    // top-level domain of 2 to 63 letters.
    static bool IsValidEmail(const QString& address);
    // The mail's body as the form composes it.
    static QString ComposeBody(const QString& name, const QString& email, const QString& phone,
                               const QString& subject, const QString& feedback);
    // Whether the feedback settings ("FeedbackMailbox" and "FeedbackSmtpHost") allow a sending.
    static bool IsConfigured();

    int32_t ExpectedCount() const { return expectedCount; }
    int32_t SentCount() const { return sentCount; }

public slots:
    void SendClickedSlot();
    void CancelClickedSlot();
    void mailSent(QString text);

private:
    // One mailer of the current sending, reporting to mailSent and gone after its report.
    void StartMail(const QString& host, int port, const QString& to, const QString& subject,
                   const QString& body);
    void ShowServerBox(const QString& text);

    QGroupBox* userGroupBox = nullptr;
    QGroupBox* feedbackGroupBox = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* emailLabel = nullptr;
    QLabel* phoneLabel = nullptr;
    QLabel* subjectLabel = nullptr;
    QLineEdit* nameLineEdit = nullptr;
    QLineEdit* emailLineEdit = nullptr;
    QLineEdit* phoneLineEdit = nullptr;
    QLineEdit* subjectLineEdit = nullptr;
    QPlainTextEdit* feedbackTextEdit = nullptr;
    QCheckBox* copyCheckBox = nullptr;
    QPushButton* sendPushButton = nullptr;
    QPushButton* cancelPushButton = nullptr;

    int32_t expectedCount = 0;
    int32_t sentCount = 0;
    // Numbers the sendings, so that a late report of an earlier sending is not counted as one
    // of the current sending's mails.
    int32_t sending = 0;
};

} // namespace Components
} // namespace Mivo
