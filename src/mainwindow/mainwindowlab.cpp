// The partner laboratory's commands: uploads of the open study to the laboratory's FTP
// server on a worker thread, the STL copy for upload, and the laboratory's windows.
#include "mainwindow/mainwindowlab.h"
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/dialogs/versionhistorydialog.h"
#include "components/lab/accountdialog.h"
#include "components/lab/feedbackdialog.h"
#include "components/lab/ftpmanagementdialog.h"
#include "ftp/ftphandler.h"
#include "geometry/geometry.h"
#include "geometry/scenefiles.h"
#include "net/emailiutils.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>

using Mivo::FTP::FtpHandler;

namespace {

// Gathers what an upload needs from the open study, asks for a log-in or client ID where one is
// required, and runs one FtpHandler per upload on its own thread while the window shows progress.
// The running handler reaches the window through signals: it can ask questions and request a mail,
// and returnError, returnInfo or finished ends the upload and frees handler and thread. The
// dialogs come from replaceable factories that may be empty or return null, so the commands test
// for both before using one.
Mivo::ApplicationSettings::ApplicationSettings& LabSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// The factories that depend on settings read them when called, not when made, so a changed setting
// counts from the next command on. A null result means the window is not available, and the
// callers then stop quietly.
MainWindowLab::Windows DefaultWindows()
{
    MainWindowLab::Windows windows;
    // Without the laboratory's API host the account window could only fail: none is made,
    // so the commands that need a log-in end at once.
    windows.account = [](QWidget* parent, bool logInOnly) -> QDialog* {
        if (LabSettings().labApiHost.trimmed().isEmpty())
            return nullptr;
        return new Mivo::Components::AccountDialog(parent, logInOnly);
    };
    // Off unless switched on: the laboratory manages its accounts on the server itself.
    windows.ftpManagement = [](QWidget* parent) -> QDialog* {
        if (!LabSettings().labFtpManagement)
            return nullptr;
        auto* dialog = new Mivo::Components::FTPManagementDialog(parent);
        // The dialog closes with the window.
        if (auto* window = qobject_cast<MainWindow*>(parent))
            QObject::connect(window, &MainWindow::CloseClicked, dialog,
                             &Mivo::Components::FTPManagementDialog::OnMainWindowClosed);
        return dialog;
    };
    // Without the feedback mailbox and its SMTP host no mail could go out.
    windows.feedback = [](QWidget* parent) -> QDialog* {
        if (!Mivo::Components::SendFeedbackDialog::IsConfigured())
            return nullptr;
        return new Mivo::Components::SendFeedbackDialog(parent);
    };
    windows.versionHistory = [](QWidget* parent) -> QDialog* {
        return new Mivo::Components::VersionHistoryDialog(parent);
    };
    return windows;
}

// Filled with the defaults on first use and shared by all main windows. SetWindows assigns to the
// same object, so the reference stays valid.
MainWindowLab::Windows& LabWindows()
{
    static MainWindowLab::Windows windows = DefaultWindows();
    return windows;
}

// Keyed by the window's address. A QPointer turns null when its dialog is deleted, so an entry can
// stay in the table after its dialog has gone.
QHash<const MainWindow*, QPointer<QDialog>>& AccountDialogs()
{
    static QHash<const MainWindow*, QPointer<QDialog>> dialogs;
    return dialogs;
}

// One dialog for the whole program, unlike the account and feedback dialogs, which are kept per
// window.
QPointer<QDialog>& SharedFtpManagementDialog()
{
    static QPointer<QDialog> dialog;
    return dialog;
}

// A window's feedback dialog is kept between uses and made again only after it was deleted.
QHash<const MainWindow*, QPointer<QDialog>>& FeedbackDialogs()
{
    static QHash<const MainWindow*, QPointer<QDialog>> dialogs;
    return dialogs;
}

// The upload operations of the handler.
enum class Upload
{
    AlignerOrder,
    IPAModel,
    ForClientToCheck,
    StrippedOrder
};

} // namespace

// Copies the values out of the study, so the handler gets plain strings and no pointer to it.
// Without an active scene the barcode stays empty, and without personal information the patient
// name does.
MainWindowLab::UploadRequest MainWindowLab::MakeUploadRequest(const Mivo::Studies::Study& study)
{
    UploadRequest request;
    request.localFolder = QString::fromStdWString(Mivo::Utils::ExtractFileDirectory(study.fileName));
    request.localFileName = QString::fromStdWString(Mivo::Utils::ExtractFileName(study.fileName));
    if (Mivo::Geometry::Geometry* scene = study.GetActiveGeometry())
        request.barcode = MainWindow::GetModelBarcode(QString::fromStdWString(scene->comment));
    if (const Mivo::Studies::PersonalInformation* person = study.GetPersonalInformation())
        request.patientFullName = PatientFullName(QString::fromStdWString(person->firstName),
                                                  QString::fromStdWString(person->lastName));
    return request;
}

// Both parts are needed: with either one empty the result is empty rather than half a name. They
// are joined without a space, so First and Last give FirstLast.
QString MainWindowLab::PatientFullName(const QString& firstName, const QString& surname)
{
    if (firstName.isEmpty() || surname.isEmpty())
        return QString();
    return firstName + surname;
}

bool MainWindowLab::IsValidClientId(const QString& clientId)
{
    // The ID names the client's folder on the server: one folder, never a way out of it.
    return FtpHandler::IsSinglePathPart(clientId);
}

QString MainWindowLab::UploadExportPath(const QString& uploadFolder, const QDateTime& now,
                                        const QString& enteredName)
{
    // The typed extension and directory part are dropped first, so only a bare name goes into the
    // path and .stl is not doubled.
    const std::wstring bare = Mivo::Utils::ExtractFileName(
        Mivo::Utils::ChangeFileExtension(enteredName.toStdWString(), std::wstring()));
    return uploadFolder + now.toString(QStringLiteral("_yyyyMMdd")) +
           now.toString(QStringLiteral("_HHmmss_")) +
           QString::fromStdWString(Mivo::Utils::ToSafeFileName(bare)) + QStringLiteral(".stl");
}

// Holds a plain pointer to the window, which must outlive it. The callers make it a child of the
// dialog whose signal it serves, so it goes when that dialog does.
MainWindowLab::ModelOpener::ModelOpener(MainWindow* window_, bool readOnly_, QObject* parent)
    : QObject(parent), window(window_), readOnly(readOnly_)
{
}

void MainWindowLab::ModelOpener::Open(const QString& path)
{
    // An editable copy is marked as the laboratory's, so a later save says that the
    // laboratory's own model does not change.
    window->LoadModelFile(path.toStdWString(), readOnly, !readOnly);
}

// Returns the factories it replaces, so that a caller can put them back later. Dialogs that are
// already open are not affected.
MainWindowLab::Windows MainWindowLab::SetWindows(Windows windows)
{
    Windows previous = LabWindows();
    LabWindows() = std::move(windows);
    return previous;
}

// A window without an entry yields a default QPointer, so the answer is null both before the first
// use and after the dialog was deleted. The log-in-only form is not recorded in this table.
QDialog* MainWindowLab::CurrentAccountDialog(const MainWindow& window)
{
    return AccountDialogs().value(&window);
}

QDialog* MainWindowLab::FtpManagementDialog()
{
    return SharedFtpManagementDialog();
}

namespace {

// Runs one upload of the open study on a thread of its own; the result comes back through
// the window's result slots.
void StartUpload(MainWindow* window, Upload kind, const QString& clientId, const QString& label,
                 bool withFullName, const QString& file = QString())
{
    // A study must be open when an upload starts, since its values are copied here, before the
    // thread exists.
    MainWindowLab::UploadRequest request = MainWindowLab::MakeUploadRequest(*window->GetStudy());
    // Another file than the study's own (the stripped copy) travels in its place.
    if (!file.isEmpty()) {
        request.localFolder = QString::fromStdWString(Mivo::Utils::ExtractFileDirectory(file.toStdWString()));
        request.localFileName = QString::fromStdWString(Mivo::Utils::ExtractFileName(file.toStdWString()));
    }
    Mivo::Components::ProgressDialog* progress = window->GetProgressDialog();
    progress->setLabelText(label);
    // open() returns at once, so the thread can be started while the dialog is on screen. The
    // range of 0 to 100 holds until the handler reports its own.
    progress->open();
    progress->setRange(0, 100);
    progress->setValue(0);

    auto* handler = new FtpHandler(request.localFolder, request.localFileName, clientId, request.barcode);
    // Set before the move, while no other thread can be using the handler.
    if (withFullName)
        handler->PatientFullName() = request.patientFullName;
    // The progress dialog is the context of these connections, so the lambdas run in its thread
    // and not in the handler's.
    QObject::connect(handler, &FtpHandler::setProgressRange, progress,
                     [progress](qlonglong minimum, qlonglong maximum) {
                         progress->setRange(static_cast<int>(minimum), static_cast<int>(maximum));
                     });
    QObject::connect(handler, &FtpHandler::setProgress, progress,
                     [progress](qlonglong value) { progress->setValue(static_cast<int>(value)); });

    auto* thread = new QThread();
    // moveToThread works only on an object without a parent, and the handler has none. After the
    // move its slots run in the upload thread, beginning with the one tied to started below.
    handler->moveToThread(thread);
    switch (kind) {
    case Upload::AlignerOrder:
        QObject::connect(thread, &QThread::started, handler, &FtpHandler::UploadOrUpdateAlignerModel);
        break;
    case Upload::IPAModel:
        QObject::connect(thread, &QThread::started, handler, &FtpHandler::UploadIPAModel);
        break;
    case Upload::ForClientToCheck:
        QObject::connect(thread, &QThread::started, handler, &FtpHandler::UploadAlignerModelForClientToCheck);
        break;
    case Upload::StrippedOrder:
        QObject::connect(thread, &QThread::started, handler, &FtpHandler::UploadStrippedModelAndAccept);
        break;
    }
    // The stripped order reports to its own pair of slots, the other kinds to the general pair.
    // Window and handler live in different threads, so these calls are queued to the window's
    // event loop.
    if (kind == Upload::StrippedOrder) {
        QObject::connect(handler, &FtpHandler::returnError, window, &MainWindow::AcceptAndUploadStrippedModelError);
        QObject::connect(handler, &FtpHandler::finished, window,
                         &MainWindow::AcceptAndUploadStrippedModelSuccessful);
    } else {
        QObject::connect(handler, &FtpHandler::returnError, window, &MainWindow::UploadModelError);
        QObject::connect(handler, &FtpHandler::finished, window, &MainWindow::UploadModelSuccessful);
    }
    // Each of the three ending signals has to quit the thread and schedule the handler's deletion.
    // A new ending signal without both connections would leave the thread's event loop running and
    // the handler in memory.
    QObject::connect(handler, &FtpHandler::returnError, thread, &QThread::quit);
    QObject::connect(handler, &FtpHandler::returnError, handler, &QObject::deleteLater);
    QObject::connect(handler, &FtpHandler::returnInfo, window, &MainWindow::UploadModelInfo);
    QObject::connect(handler, &FtpHandler::returnInfo, thread, &QThread::quit);
    QObject::connect(handler, &FtpHandler::returnInfo, handler, &QObject::deleteLater);
    QObject::connect(handler, &FtpHandler::finished, thread, &QThread::quit);
    QObject::connect(handler, &FtpHandler::finished, handler, &QObject::deleteLater);
    // The question is put in the window's thread and the answer returns as a signal of the window,
    // so the handler needs no widget of its own in the upload thread.
    QObject::connect(handler, &FtpHandler::askUserYesNoQuestion, window, &MainWindow::OnUserAskYesNoQuestion);
    QObject::connect(window, &MainWindow::UserYesNoResponse, handler, &FtpHandler::OnUserYesNoResponse);
    QObject::connect(handler, &FtpHandler::askUserTextQuestion, window, &MainWindow::OnUserAskTextQuestion);
    QObject::connect(window, &MainWindow::UserTextRespone, handler, &FtpHandler::OnUserTextRespone);
    // For a model that a client is to check, the handler's mail request is left unconnected, so no
    // notice goes to the laboratory.
    if (kind != Upload::ForClientToCheck)
        QObject::connect(handler, &FtpHandler::sendMail, window,
                         &MainWindow::SendMailToKambrio_AlignerRelated);
    // The thread object has no parent, so it has to delete itself. It waits for finished because
    // destroying a QThread that is still running ends the program.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

} // namespace

// All four settings must be filled in; one that is empty or only spaces gives false. This tests
// presence only and contacts no server.
bool MainWindowLab::UploadConfigured()
{
    const auto& settings = LabSettings();
    for (const QString* value :
         {&settings.labFtpHost, &settings.labApiHost, &settings.labSmtpHost, &settings.labOrderMailbox})
        if (value->trimmed().isEmpty())
            return false;
    return true;
}

// Needs both the switch in the settings and a factory, since SetWindows can install an empty one.
// No dialog is made by asking.
bool MainWindowLab::FtpManagementAvailable()
{
    return LabSettings().labFtpManagement && LabWindows().ftpManagement;
}

// Text such as host:587 gives host and 587; without a port the default is used. The outputs may
// already be written when the result is false, so they count only on true.
bool MainWindowLab::SplitHostPort(const QString& text, int defaultPort, QString* host, int* port)
{
    const QString trimmed = text.trimmed();
    // These characters would bring in a path, user information, a query or a fragment, while only
    // a host with an optional port is wanted.
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('@')) ||
        trimmed.contains(QLatin1Char('?')) || trimmed.contains(QLatin1Char('#')))
        return false;
    QUrl url;
    url.setAuthority(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    *host = url.host();
    *port = url.port(defaultPort);
    // The default passes through the same test, so a default outside 1 to 65535 is refused just
    // like port 0 in the text.
    return *port > 0 && *port < 65536;
}

void MainWindow::SendMailToKambrio_AlignerRelated(const QString& subject, const QString& body)
{
    MainWindowLab::SendLabNotice(this, subject, body);
}

namespace {

// Tells the user that the notice did not go and offers to send it again. Runs from the event
// loop, never inside the mail's own signal.
void AskToResendLabNotice(QPointer<QWidget> parent, const QString& subject, const QString& body,
                          const QString& reason)
{
    // The zero timer puts the box off until the calling code has returned to the event loop. The
    // parent may be gone by then; its QPointer is null in that case and the box opens without a
    // parent.
    QTimer::singleShot(0, qApp, [parent, subject, body, reason]() {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            parent, QCoreApplication::translate("MainWindow", "Laboratory mail"),
            QCoreApplication::translate(
                "MainWindow", "The model was uploaded, but the mail telling the laboratory about it "
                              "was not sent: %1\n\nSend the mail again?")
                .arg(reason),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // The new attempt runs all of SendLabNotice and reads the settings again, so a setting
        // corrected in the meantime is used. Another failure leads back to this question until the
        // user answers No.
        if (answer == QMessageBox::Yes)
            MainWindowLab::SendLabNotice(parent, subject, body);
    });
}

} // namespace

void MainWindowLab::SendLabNotice(QWidget* parent, const QString& subject, const QString& body)
{
    // The upload has already succeeded on its own; the notice follows it to the laboratory's
    // order mailbox, and a notice that did not go is the user's to know about.
    const auto& settings = LabSettings();
    QString host;
    int port = 465;
    // Both a mailbox and a usable host are needed before a mail object is made. SplitHostPort
    // replaces the port when the setting names one.
    if (settings.labOrderMailbox.trimmed().isEmpty() ||
        !MainWindowLab::SplitHostPort(settings.labSmtpHost, 465, &host, &port)) {
        Mivo::Utils::Log("Laboratory notice not sent: no mail settings");
        AskToResendLabNotice(
            parent, subject, body,
            QCoreApplication::translate("MainWindow", "the laboratory's mail settings are incomplete"));
        return;
    }
    auto* mail = new Mivo::Utils::EmailIUtils(settings.labSmtpUser, settings.labSmtpPassword, host, port, 30000);
    // The reason goes into the one question below, not into a box of its own.
    mail->SetShowReplies(false);
    // The reply can arrive after the window has closed, so the window is held by a pointer that
    // turns null.
    QPointer<QWidget> owner(parent);
    // The first status is taken as the end of the sending: the mail object is freed, and only a
    // non-empty error text leads to the question. The freeing is deferred because this code runs
    // inside a signal of that same object.
    QObject::connect(mail, &Mivo::Utils::EmailIUtils::status, mail,
                     [mail, owner, subject, body](const QString& text) {
                         Mivo::Utils::Log("Laboratory notice: %s", text.toUtf8().constData());
                         const QString reason = mail->ErrorString();
                         mail->deleteLater();
                         if (!reason.isEmpty())
                             AskToResendLabNotice(owner, subject, body, reason);
                     });
    mail->sendMail(settings.labSmtpUser, settings.labOrderMailbox.trimmed(), subject, body, QStringList());
}

// Writes the scene's visible objects to a local STL file with the time in its name, and starts no
// FtpHandler. A cancel at the name question ends it before a folder or file is made.
void MainWindow::UploadMIVOActionTriggered()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    // The suggested name is the study's file name without its folder and extension.
    const QString defaultName = QString::fromStdWString(
        Mivo::Utils::ExtractFileName(Mivo::Utils::ChangeFileExtension(study->fileName, std::wstring())));
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Upload model file name"), tr("Name:"),
                                               QLineEdit::Normal, defaultName, &ok);
    if (!ok)
        return;
    const QString folder = QString::fromStdWString(LabSettings().GetUploadFolder());
    // The upload folder is made on first use.
    QDir().mkpath(folder);
    const QString path = MainWindowLab::UploadExportPath(folder, QDateTime::currentDateTime(), name);
    // Set before the export, so that the work is shown in this window under the given title.
    scene->SetProgressAndTitle(this, tr("Exporting STL file to upload...").toStdWString());
    if (scene->Files().ExportVisibleObjects(path.toStdWString()))
        QMessageBox::information(this, tr("File upload"),
                                 tr("Object exported. Do not turn off computer before next message will "
                                    "appear.\nPlease check you mailbox in next 1 hour"));
    else
        QMessageBox::critical(this, tr("Export error"), tr("Error during file export"));
}

void MainWindow::OpenAccountWindowActionTriggered()
{
    if (!LabWindows().account)
        return;
    QDialog* dialog = LabWindows().account(this, false);
    if (!dialog)
        return;
    // Recorded before the dialog is shown, so CurrentAccountDialog can find it from then on. A
    // newer dialog takes the older one's place in the table.
    AccountDialogs()[this] = dialog;
    dialog->show();
    GetProgressDialog()->reset();
    // Connected by name because the factory returns a plain QDialog, whose type does not declare
    // these signals. One opener loads an editable copy, the other a read-only one.
    connect(dialog, SIGNAL(OpenModel(QString)), new MainWindowLab::ModelOpener(this, false, dialog),
            SLOT(Open(QString)));
    connect(dialog, SIGNAL(OpenReadyOnlyModel(QString)), new MainWindowLab::ModelOpener(this, true, dialog),
            SLOT(Open(QString)));
    // Closing frees the dialog, and its two openers go with it as its children.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
}

namespace {

// The logged-in client's ID for an upload of the open study: the log-in window (the account
// window in its log-in-only form) first when nobody is logged in; the save question follows,
// since the file on disk is what travels. Empty when the upload is not to start.
QString ClientIdForOwnUpload(MainWindow* window, bool saveFirst = true)
{
    // A user who is already logged in skips the window. Otherwise no factory, no window and a
    // cancelled log-in all give an empty ID.
    if (!LabSettings().laboratoryLoggedIn) {
        QDialog* login = LabWindows().account ? LabWindows().account(window, true) : nullptr;
        if (!login)
            return QString();
        const int result = login->exec();
        delete login;
        if (result != QDialog::Accepted)
            return QString();
    }
    const QString clientId = LabSettings().laboratoryUserId;
    // The order of the tests matters: the save question comes last, so nobody is asked to save for
    // an upload that cannot start for want of an ID or a study.
    if (clientId.isEmpty() || !window->GetStudy() || (saveFirst && !window->MaybeSaveModifiedStudy()))
        return QString();
    return clientId;
}

} // namespace

// Goes through the same log-in but leaves out the save question and starts no upload. A study must
// still be open, or the result is empty.
QString MainWindowLab::LoggedInClientId(MainWindow* window)
{
    return ClientIdForOwnUpload(window, false);
}

// The given file travels in place of the study's own, while the barcode is still taken from the
// open study.
void MainWindowLab::StartStrippedOrderUpload(MainWindow* window, const QString& clientId, const QString& file)
{
    StartUpload(window, Upload::StrippedOrder, clientId, MainWindow::tr("Uploading study file"), false, file);
}

// An empty ID stands for a failed log-in, a missing study or a refused save alike, and nothing is
// started then. Of the uploads started here, this one alone carries the patient's full name.
void MainWindow::UploadModel()
{
    const QString clientId = ClientIdForOwnUpload(this);
    if (!clientId.isEmpty())
        StartUpload(this, Upload::AlignerOrder, clientId, tr("Uploading study file"), true);
}

void MainWindow::UploadModelError(const QString& text)
{
    ReportWorkerError(text);
}

void MainWindow::UploadModelInfo(const QString& text)
{
    // The progress dialog is put away first, so that it does not stay open behind the message.
    GetProgressDialog()->reset();
    QMessageBox::information(this, tr("Information"), text);
}

void MainWindow::UploadModelSuccessful()
{
    GetProgressDialog()->reset();
    QMessageBox::information(this, tr("Upload"), tr("Model upload was successful."));
}

void MainWindow::UploadModelForClientToCheck()
{
    if (!study)
        return;
    // Settled before the ID is asked for, so that a cancel here ends the command without a second
    // question.
    if (!MaybeSaveModifiedStudy())
        return;
    QString clientId;
    // Repeats until the ID is valid or the user cancels. No log-in is needed, since the typed ID
    // names the receiving client and not the user.
    for (;;) {
        bool ok = false;
        clientId = QInputDialog::getText(this, tr("Client ID"),
                                         tr("Enter CLIENT ID to which you want to upload this model: "),
                                         QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return;
        // An empty ID, or one that is not a single folder name, is asked for again.
        if (MainWindowLab::IsValidClientId(clientId))
            break;
    }
    StartUpload(this, Upload::ForClientToCheck, clientId, tr("Uploading study file"), false);
}

void MainWindow::UploadIPAModel()
{
    const QString clientId = ClientIdForOwnUpload(this);
    if (!clientId.isEmpty())
        StartUpload(this, Upload::IPAModel, clientId, tr("Uploding study file"), false);
}

void MainWindow::SendFeedbackActionTriggered()
{
    // This is a reference into the table, so the assignment below also records the new dialog for
    // the next use.
    QPointer<QDialog>& dialog = FeedbackDialogs()[this];
    if (!dialog) {
        if (!LabWindows().feedback)
            return;
        dialog = LabWindows().feedback(this);
        if (!dialog)
            return;
    }
    // Every use starts from an empty form.
    if (auto* feedback = qobject_cast<Mivo::Components::SendFeedbackDialog*>(dialog.data())) {
        feedback->ClearForm();
        feedback->setModal(true);
        feedback->open();
        return;
    }
    // SetWindows can bring in a dialog of another class, which has no ClearForm to call; its text
    // fields are found and emptied one by one.
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
        field->clear();
    for (QTextEdit* field : dialog->findChildren<QTextEdit*>())
        field->clear();
    for (QPlainTextEdit* field : dialog->findChildren<QPlainTextEdit*>())
        field->clear();
    dialog->setModal(true);
    dialog->open();
}

void MainWindow::OpenFTPManagementDialog()
{
    // The first window to ask becomes the dialog's parent and the place where its models open,
    // even when another window shows it later. The connection is made only together with the
    // dialog, so showing it again does not load a model twice.
    QPointer<QDialog>& dialog = SharedFtpManagementDialog();
    if (!dialog) {
        if (!LabWindows().ftpManagement)
            return;
        dialog = LabWindows().ftpManagement(this);
        if (!dialog)
            return;
        connect(dialog, SIGNAL(OpenModel(QString)), new MainWindowLab::ModelOpener(this, false, dialog),
                SLOT(Open(QString)));
    }
    dialog->show();
}

void MainWindow::VersionHistoryActionTriggered()
{
    if (!LabWindows().versionHistory)
        return;
    QDialog* dialog = LabWindows().versionHistory(this);
    if (!dialog)
        return;
    // exec() returns only when the dialog is closed, so it can be deleted directly and the next
    // use starts with a new one.
    dialog->exec();
    delete dialog;
}
