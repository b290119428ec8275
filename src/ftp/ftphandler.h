#pragma once
// The client of the partner laboratory's FTP server. One handler carries out one operation
// (one slot call) on a worker thread of its own and ends it with exactly one of finished(),
// returnError() or returnInfo().
#include "ftp/alignermodelinfo.h"

#include <ftpclient/urlinfo.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QString>
#include <QVector>

class QIODevice;
class QTreeWidgetItem;

// The tree item only travels through the handler and back to the dialog that owns it.
Q_DECLARE_OPAQUE_POINTER(QTreeWidgetItem*)
Q_DECLARE_METATYPE(QTreeWidgetItem*)

namespace Mivo {
namespace Platform {
class FtpClient;
}

namespace FTP {

class FtpHandler : public QObject
{
    Q_OBJECT

public:
    // An upload of the local file (folder and name) into the model directory of a client.
    FtpHandler(const QString& localPath, const QString& localFileName, const QString& clientDirectory,
               const QString& modelDirectory, QObject* parent = nullptr);
    // The account dialog's operations on one client directory.
    explicit FtpHandler(const QString& clientDirectory, QObject* parent = nullptr);
    // The management operations.
    explicit FtpHandler(QObject* parent = nullptr);
    ~FtpHandler() override;

    AlignerModelInfo& SelectedModel() { return selectedModel; }
    QString& LocalPath() { return localPath; }
    QString& PatientFullName() { return patientFullName; }

    // True when the name is one part of a server path: not empty, not "." or "..", without
    // '/', '\\' or control characters.
    static bool IsSinglePathPart(const QString& name);
    // A name from the server as it may be shown or used for a local file: without control
    // characters and without format characters (such as the direction overrides that make a
    // name display reversed).
    static QString CleanName(const QString& name);
    // The state of a model file name, or -1 when it holds none of the state words.
    static int32_t StateOfFileName(const QString& fileName);
    // The newest model file of a listing among times later than start; equal times keep the
    // entry listed first. Empty when there is none.
    static QString NewestModelFile(const QVector<Platform::UrlInfo>& entries, const QDateTime& start);

public slots:
    void UploadOrUpdateAlignerModel();
    void UploadAlignerModel();
    void UploadAlignerModelForClientToCheck();
    void UploadStrippedModelAndAccept();
    void UploadIPAModel();
    void ListFileInClientDirectory();
    void DownloadAlignerModel();
    void AcceptThisOrder();
    void ListDirectory(QString path, QTreeWidgetItem* item);
    void CreateDirectoryOnFTP(QString path, QTreeWidgetItem* item, QString name);
    void DeleteSelectedFile(QString path, QString fileName, QTreeWidgetItem* item);
    void DownloadSelectedFile(QString path, QString fileName);
    void BlockSelectedModelFile(QString path, QString fileName, QTreeWidgetItem* item);
    void UnblockSelectedModelFile(QString path, QString fileName, QTreeWidgetItem* item);
    void BlockAndDownloadSelectedModelFile(QString path, QString fileName, QTreeWidgetItem* item);

    void OnCommandFinished(int id, bool error);
    void OnListInfo(const Mivo::Platform::UrlInfo& info);
    void reportedProgressRange(qlonglong done, qlonglong total);
    void OnUserYesNoResponse(bool yes);
    void OnUserTextRespone(QString text);

signals:
    void finished();
    void modelFileAvailable(QString path);
    void modelListAvailable(QVector<Mivo::FTP::AlignerModelInfo> models);
    void returnError(QString message);
    void returnInfo(QString message);
    void askUserYesNoQuestion(QString question);
    void askUserTextQuestion(QString question);
    void sendMail(QString subject, QString body);
    void setProgressRange(qlonglong minimum, qlonglong maximum);
    void setProgress(qlonglong value);
    void directoryListing(QTreeWidgetItem* item, QVector<Mivo::Platform::UrlInfo> listing);
    // Entries of a listing left out because their names cannot be used, in a message for the
    // user; the operation goes on.
    void namesSkipped(QString message);

private:
    enum class Xml
    {
        FullNameOnly,
        Both
    };

    // Command helpers: each sends one command, waits for it and returns true when it failed.
    bool ConnectToServer();
    bool Login();
    bool ChangeDirectory(const QString& name);
    bool MakeDirectory(const QString& name);
    bool ListCurrentDirectory();
    bool DownloadToBuffer(const QString& name);
    // listedName: the name the last listing gave the file under, when it was renamed since.
    bool DownloadToFile(const QString& name, const QString& listedName = QString());
    bool UploadFile(QIODevice* device, const QString& name);
    bool RenameRemoteFile(const QString& oldName, const QString& newName);
    bool RemoveRemoteFile(const QString& name);
    bool CloseConnection();
    bool WaitForCommand(int id);

    // Composite steps; true when the operation must stop.
    bool OpenSession(bool withProgress);
    bool EnterOrCreateDirectory(const QString& name);
    bool EnterPath(const QString& path);
    bool PrepareTemporaryCopy();
    QString NotificationBody() const;
    QString TemporaryCopyPath() const;

    // Ends the operation with the failure the last helper recorded.
    void Fail();
    // Refuses names that are not one path part; true when all are.
    bool CheckNames(std::initializer_list<QString> names);
    // Closes the session and reports that the named file is not in the listing.
    void FileNotListed(const QString& fileName);
    // Closes the session and reports success.
    void Succeed();
    bool ListingHolds(const QString& name) const;
    // The size the last listing gives for the file, or -1.
    qint64 ListedSize(const QString& name) const;

    QString AskText(const QString& question);
    bool AskYesNo(const QString& question);
    void ReadModelXml(Xml what, QString* fullName, QString* originalFileName);
    // Writes the model XML into the temporary folder and uploads it; true on failure.
    bool WriteAndUploadModelXml(const QString& name, bool shortForm);

    QString localPath;
    QString localFileName;
    QString remoteFileName;
    double progressScale = 0.0;
    bool progressRangeSent = false;
    QString clientDirectory;
    QString modelDirectory;
    QString patientFullName;
    QVector<Platform::UrlInfo> listing;
    QVector<AlignerModelInfo> models;
    AlignerModelInfo selectedModel;
    Platform::FtpClient* ftp = nullptr;
    int commandId = 0;
    bool commandDone = false;
    bool commandFailed = false;
    QBuffer buffer;
    // Names the target of a download. The data goes to a temporary file beside it that
    // replaces it only once it is verified (DownloadCheck).
    QFile file;
    bool answered = false;
    bool answerYes = false;
    QString answerText;
    // Message of the last failure, reported by Fail().
    QString failure;
};

} // namespace FTP
} // namespace Mivo
