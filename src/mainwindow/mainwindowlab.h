#pragma once
// The partner laboratory's commands of the main window: the rules that turn the open study
// into an upload, and the windows of the laboratory account, kept replaceable because
// those windows are made elsewhere.
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class MainWindow;
class QDialog;
class QWidget;

namespace Mivo {
namespace Studies {
class Study;
}
} // namespace Mivo

namespace MainWindowLab {

// What one upload hands to the laboratory's FTP handler.
struct UploadRequest
{
    QString localFolder;     // the study file's folder, with its trailing separator
    QString localFileName;   // the study file's name
    QString barcode;         // the model's barcode, digits only
    QString patientFullName; // first name and surname joined, or empty when either is
};

// The upload of the open study; the client ID comes from the caller.
UploadRequest MakeUploadRequest(const Mivo::Studies::Study& study);
// First name immediately followed by the surname; empty unless both are given.
QString PatientFullName(const QString& firstName, const QString& surname);
// Whether a typed client ID can name the client's folder on the server.
bool IsValidClientId(const QString& clientId);
// Where the upload copy of the visible models is written: the upload folder, the time
// stamp "_yyyyMMdd_HHmmss_" and the entered name made safe, with ".stl".
QString UploadExportPath(const QString& uploadFolder, const QDateTime& now, const QString& enteredName);

// Opens the model a laboratory window asks for in the main window, read-only or as an
// editable copy of the laboratory's model. Lives as a child of the asking window.
class ModelOpener : public QObject
{
    Q_OBJECT

public:
    ModelOpener(MainWindow* window, bool readOnly, QObject* parent);

public slots:
    void Open(const QString& path);

private:
    MainWindow* window;
    bool readOnly;
};

// Makers of the laboratory's windows. A window without a maker is not opened.
struct Windows
{
    // (parent, log-in only) the account window; it emits OpenModel(QString) and
    // OpenReadyOnlyModel(QString). A log-in-only window is accepted after a log-in.
    std::function<QDialog*(QWidget*, bool)> account;
    // (parent) the FTP management window; it emits OpenModel(QString).
    std::function<QDialog*(QWidget*)> ftpManagement;
    // (parent) the feedback form.
    std::function<QDialog*(QWidget*)> feedback;
    // (parent) the version history.
    std::function<QDialog*(QWidget*)> versionHistory;
};
// Replaces the makers and returns the previous ones.
Windows SetWindows(Windows windows);

// True when every laboratory setting an upload needs is filled (FTP host, API host, SMTP host
// and order mailbox); with any empty an upload could only fail, so it is not offered.
bool UploadConfigured();
// True when the FTP management window is switched on ("LabFtpManagement") and can be made.
bool FtpManagementAvailable();
// Splits "host[:port]" of a setting; false when it is not a plain host with an optional port.
bool SplitHostPort(const QString& text, int defaultPort, QString* host, int* port);

// Mails the laboratory's notice of an upload to its order mailbox. When the mail fails the
// user is told why and may send it again; parent (may be null) owns those questions.
void SendLabNotice(QWidget* parent, const QString& subject, const QString& body);

// The logged-in client's ID, after the log-in window when nobody is logged in; empty when
// the upload is not to start.
QString LoggedInClientId(MainWindow* window);
// Uploads the file (the stripped copy of the open study) as the client's accepted order.
void StartStrippedOrderUpload(MainWindow* window, const QString& clientId, const QString& file);

// The account window opened last from this main window, or null.
QDialog* CurrentAccountDialog(const MainWindow& window);
// The program's FTP management window, or null before its first use.
QDialog* FtpManagementDialog();

} // namespace MainWindowLab
