/*
 * Carries out whole FTP jobs on aligner models, such as upload, listing, download and rename, as
 * straight sequences that wait for one command at a time. A command helper returns true when it
 * failed and leaves the text in failure, so a chain joined by || stops at the first failing step
 * and the job ends with Fail. OpenSession has to come first, because it makes the client the other
 * steps use. The jobs share listing, which holds the directory listed last, as well as
 * remoteFileName and the waiting flags, so two jobs must not overlap on one handler.
 */
#include "ftp/ftphandler.h"

#include "applicationsettings/applicationsettings.h"
#include "ftp/downloadcheck.h"
#include "utils/log.h"

#include <ftpclient/ftpclient.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Mivo {
namespace FTP {

namespace {

// The laboratory's name of a model file it has taken back: its state word becomes "mivo".
QString BlockedName(const QString& fileName)
{
    // The match is case-sensitive and covers the whole name: "12_aligner_locked.qel" becomes
    // "12_aligner_mivo.qel", which StateOfFileName then reads as UnderExamination.
    QString name = fileName;
    name.replace(QLatin1String("locked"), QLatin1String("mivo"))
        .replace(QLatin1String("test"), QLatin1String("mivo"))
        .replace(QLatin1String("ok"), QLatin1String("mivo"));
    return name;
}

void RegisterTypes()
{
    // Qt can carry these types through queued signals only once they are registered under the
    // names used in the signatures. Registering them again is harmless, so each constructor does
    // it.
    qRegisterMetaType<Mivo::FTP::AlignerModelInfo>("Mivo::FTP::AlignerModelInfo");
    qRegisterMetaType<QVector<Mivo::FTP::AlignerModelInfo>>("QVector<Mivo::FTP::AlignerModelInfo>");
    qRegisterMetaType<Mivo::Platform::UrlInfo>("Mivo::Platform::UrlInfo");
    qRegisterMetaType<QVector<Mivo::Platform::UrlInfo>>("QVector<Mivo::Platform::UrlInfo>");
    qRegisterMetaType<QTreeWidgetItem*>("QTreeWidgetItem*");
}

// The lower bound the uploads hand to NewestModelFile: a model file dated at or before it is
// passed over, as is one without a valid time.
QDateTime StartOf1900()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime);
}

// True when a is a real time strictly later than b (a null b is earlier than any time).
bool Later(const QDateTime& a, const QDateTime& b)
{
    return a.isValid() && (!b.isValid() || a > b);
}

// The text after the last dot with its case kept, so "12.a.qel" gives "qel" while "12.QEL" gives
// "QEL" and does not count as a model file.
QString Suffix(const QString& name)
{
    return QFileInfo(name).suffix();
}

// Names shown in messages keep control and format characters out of the text.
QString Printable(const QString& name)
{
    return FtpHandler::CleanName(name);
}

} // namespace

FtpHandler::FtpHandler(const QString& localPath, const QString& localFileName, const QString& clientDirectory,
                       const QString& modelDirectory, QObject* parent)
    : QObject(parent), localPath(localPath), localFileName(localFileName), clientDirectory(clientDirectory),
      modelDirectory(modelDirectory)
{
    RegisterTypes();
}

FtpHandler::FtpHandler(const QString& clientDirectory, QObject* parent)
    : QObject(parent), clientDirectory(clientDirectory)
{
    RegisterTypes();
}

FtpHandler::FtpHandler(QObject* parent) : QObject(parent)
{
    RegisterTypes();
}

FtpHandler::~FtpHandler() = default;

// ---- Names and states ----

bool FtpHandler::IsSinglePathPart(const QString& name)
{
    // These names go into FTP commands as they are. A separator or ".." would lead into another
    // directory, and control characters include the CR and LF that end a command line.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString FtpHandler::CleanName(const QString& name)
{
    // By code point, so that format characters outside the first plane (tag characters)
    // go too and no half surrogate pair is left.
    QVector<uint> kept;
    for (const uint code : name.toUcs4()) {
        const QChar::Category category = QChar::category(code);
        if (category != QChar::Other_Control && category != QChar::Other_Format)
            kept.append(code);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

// The order of the tests decides when a name holds several state words: "12_mivo_ok.qel" is
// UnderExamination, because "mivo" is looked for before "ok". An empty name, or one such as
// "12_aligner_final.qel", gives -1.
int32_t FtpHandler::StateOfFileName(const QString& fileName)
{
    if (fileName.contains(QLatin1String("locked")))
        return Waiting;
    if (fileName.contains(QLatin1String("mivo")))
        return UnderExamination;
    if (fileName.contains(QLatin1String("test")))
        return AwaitingVerification;
    if (fileName.contains(QLatin1String("ok")))
        return Ordered;
    return -1;
}

// Returns an empty name when no "qel" entry is later than start. The comparison is strict, so of
// two files with the same time the one listed first stays the newest.
QString FtpHandler::NewestModelFile(const QVector<Platform::UrlInfo>& entries, const QDateTime& start)
{
    QString newest;
    QDateTime newestTime = start;
    for (const Platform::UrlInfo& entry : entries) {
        if (Suffix(entry.name()) != QLatin1String("qel"))
            continue;
        if (Later(entry.lastModified(), newestTime)) {
            newest = entry.name();
            newestTime = entry.lastModified();
        }
    }
    return newest;
}

// True means the names are good, the opposite of the command helpers. The error has already been
// emitted when it returns false, so callers just return and must not call Fail as well. The jobs
// call it before OpenSession, so a bad name opens no connection.
bool FtpHandler::CheckNames(std::initializer_list<QString> names)
{
    for (const QString& name : names) {
        if (!IsSinglePathPart(name)) {
            emit returnError(tr("Invalid name \"%1\": a name must be one path part, without \"/\", \"\\\", "
                                "\"..\" or control characters.")
                                 .arg(Printable(name)));
            return false;
        }
    }
    return true;
}

// Looks in the listing of the directory listed last. The -1 for a name that is not there as a file
// makes DownloadCheck::Verify fall back from comparing sizes to checking the file's structure.
qint64 FtpHandler::ListedSize(const QString& name) const
{
    for (const Platform::UrlInfo& entry : listing)
        if (entry.name() == name && entry.isFile())
            return entry.size();
    return -1;
}

bool FtpHandler::ListingHolds(const QString& name) const
{
    for (const Platform::UrlInfo& entry : listing)
        if (entry.name() == name)
            return true;
    return false;
}

// ---- Waiting, questions and progress ----

bool FtpHandler::WaitForCommand(int id)
{
    // The caller must clear commandDone before it starts the command, not here: the command is
    // started while the argument is evaluated, and clearing the flag now would lose a finish that
    // was signalled during that call and leave the loop waiting forever.
    commandId = id;
    // The nested event loop lets the client's socket and signals work while the job stands still;
    // WaitForMoreEvents sleeps between events instead of spinning.
    while (!commandDone)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (commandFailed)
        failure = tr("FTP error: %1 (%2)").arg(ftp->failedCommand(), ftp->errorString());
    return commandFailed;
}

// The id is ignored because the helpers run one command at a time, so a finish is taken as that of
// the command being waited for.
void FtpHandler::OnCommandFinished(int, bool error)
{
    commandFailed = error;
    commandDone = true;
}

// Entries arrive one by one while LIST runs and are only appended; ListCurrentDirectory empties
// the list beforehand.
void FtpHandler::OnListInfo(const Platform::UrlInfo& info)
{
    listing.append(info);
}

// Turns byte counts into a percentage. Totals below 100 take a path of their own because total /
// 100 would be 0 there and could not serve as the divisor.
void FtpHandler::reportedProgressRange(qlonglong done, qlonglong total)
{
    // Below 100 bytes, or with no size known, the transfer counts as 0 until it is complete.
    if (total < 100) {
        if (!progressRangeSent) {
            emit setProgressRange(0, 100);
            progressRangeSent = true;
        }
        emit setProgress(total > 0 && done >= total ? 100 : 0);
        return;
    }
    // The scale is a whole number of bytes per percent, rounded down: a total of 250 gives 2, so
    // 100 bytes show as 50 and all 250 would show as 125. That is why the value sent below is
    // capped at 100.
    progressScale = static_cast<double>(total / 100);
    if (!progressRangeSent) {
        // The range is sent once and starts at the percentage the first report has already
        // reached, not necessarily at 0.
        emit setProgressRange(static_cast<qlonglong>(done / progressScale), 100);
        progressRangeSent = true;
    }
    emit setProgress(qMin<qlonglong>(static_cast<qlonglong>(done / progressScale), 100));
}

QString FtpHandler::AskText(const QString& question)
{
    // Cleared before the signal goes out, because a directly connected receiver may answer inside
    // the emit. The wait ends only with OnUserTextRespone or its yes/no counterpart, so whoever
    // shows the question has to answer even when the user dismisses it.
    answered = false;
    emit askUserTextQuestion(question);
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return answerText;
}

bool FtpHandler::AskYesNo(const QString& question)
{
    // The flag is the one AskText uses, so only one question may be open at a time.
    answered = false;
    emit askUserYesNoQuestion(question);
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return answerYes;
}

void FtpHandler::OnUserYesNoResponse(bool yes)
{
    answerYes = yes;
    answered = true;
}

void FtpHandler::OnUserTextRespone(QString text)
{
    answerText = text;
    answered = true;
}

// ---- Command helpers ----

bool FtpHandler::ConnectToServer()
{
    // True means failure, as in the other command helpers. Of the two TLS settings
    // labFtpRequireTls wins: plain FTP is possible only when it is off and labFtpAllowPlain is on.
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    // Without a server there is nothing to connect to; no socket is opened.
    if (settings.labFtpHost.trimmed().isEmpty()) {
        failure = tr("The laboratory's FTP server is not set.");
        return true;
    }
    // Credentials, patient names and studies travel encrypted unless the user has allowed
    // plain FTP for a server that offers no TLS.
    ftp->setRequireTls(settings.labFtpRequireTls || !settings.labFtpAllowPlain);
    ftp->setExtraCaFile(settings.labCaFile.trimmed());
    commandDone = false;
    return WaitForCommand(
        ftp->connectToHost(settings.labFtpHost.trimmed(), static_cast<quint16>(settings.labFtpPort)));
}

bool FtpHandler::Login()
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    commandDone = false;
    return WaitForCommand(ftp->login(settings.labFtpUser, settings.labFtpPassword));
}

bool FtpHandler::ChangeDirectory(const QString& name)
{
    commandDone = false;
    return WaitForCommand(ftp->cd(name));
}

bool FtpHandler::MakeDirectory(const QString& name)
{
    commandDone = false;
    return WaitForCommand(ftp->mkdir(name));
}

bool FtpHandler::ListCurrentDirectory()
{
    // OnListInfo appends, so without this the entries of the directory listed before would stay
    // and ListingHolds and ListedSize would answer for both. A caller that still needs the old
    // listing must copy it first.
    listing.clear();
    commandDone = false;
    return WaitForCommand(ftp->list());
}

bool FtpHandler::DownloadToBuffer(const QString& name)
{
    // QBuffer ignores setData while it is open, so it is closed first. Emptying it keeps the tail
    // of a longer earlier file from following a shorter one, and ReadWrite lets the client write
    // what ReadModelXml then reads.
    buffer.close();
    buffer.setData(QByteArray());
    buffer.open(QIODevice::ReadWrite);
    buffer.seek(0);
    commandDone = false;
    return WaitForCommand(ftp->get(name, &buffer));
}

// Fetches name into a temporary file beside the target and moves it over the target only after the
// transfer, the flush and the check have all succeeded. The caller sets the target with
// file.setFileName beforehand. listedName is the name the listing has for the file when it was
// renamed since; without it the size is looked up under name.
bool FtpHandler::DownloadToFile(const QString& name, const QString& listedName)
{
    // A target that cannot be written fails before anything is fetched.
    const QString target = file.fileName();
    const QString partPath = DownloadCheck::MakeTemporaryBeside(target);
    QFile part(partPath);
    if (partPath.isEmpty() || !part.open(QIODevice::WriteOnly)) {
        // The temporary file may exist even though it could not be opened for writing; an empty
        // path means none was made.
        if (!partPath.isEmpty())
            QFile::remove(partPath);
        failure = tr("Could not open local file %1 for writing.").arg(QDir::toNativeSeparators(target));
        return true;
    }
    commandDone = false;
    const bool failed = WaitForCommand(ftp->get(name, &part));
    // close() returns no result, so that of the flush is kept: bytes that could not be written, on
    // a full disk for example, must count as a failure. Closing comes before Verify, which reads
    // the size from disk.
    const bool flushed = part.flush();
    part.close();
    if (failed) {
        QFile::remove(partPath);
        return true;
    }
    if (!flushed || part.error() != QFileDevice::NoError) {
        QFile::remove(partPath);
        failure = tr("Could not write local file %1.").arg(QDir::toNativeSeparators(target));
        return true;
    }
    // A server may cut the data and still report success: the file is checked against the
    // size the listing gave or, when it gave none, against its own structure.
    const qint64 expected = ListedSize(listedName.isEmpty() ? name : listedName);
    QString reason;
    if (!DownloadCheck::Verify(partPath, name, expected, &reason)) {
        QFile::remove(partPath);
        // The wording follows the check that was made. With a listed size of 5000 and 4200 bytes
        // received the reason is "4200 of 5000 bytes arrived"; without a listed size it comes from
        // the structure check, so the text also allows for damage.
        failure = expected >= 0
                      ? tr("The download of %1 is incomplete: %2; the local file was not changed.")
                            .arg(Printable(name), reason)
                      : tr("The download of %1 is incomplete or damaged: %2; the local file was not changed.")
                            .arg(Printable(name), reason);
        return true;
    }
    // ReplaceTarget removes the temporary file itself when the move fails, so there is no remove
    // here.
    if (!DownloadCheck::ReplaceTarget(partPath, target, &reason)) {
        failure = tr("Could not write local file %1.").arg(QDir::toNativeSeparators(target));
        return true;
    }
    return false;
}

// Takes a closed device, opens it for reading and closes it again whether or not the transfer
// worked. The wait inside lets callers pass a local QFile, since the client is done with it on
// return.
bool FtpHandler::UploadFile(QIODevice* device, const QString& name)
{
    if (!device->open(QIODevice::ReadOnly)) {
        // Built like the text of WaitForCommand, because no command was sent whose error could be
        // quoted.
        failure =
            tr("FTP error: %1 (%2)").arg(QStringLiteral("STOR ") + name, tr("the local file cannot be read"));
        return true;
    }
    commandDone = false;
    const bool failed = WaitForCommand(ftp->put(device, name));
    device->close();
    return failed;
}

bool FtpHandler::RenameRemoteFile(const QString& oldName, const QString& newName)
{
    commandDone = false;
    return WaitForCommand(ftp->rename(oldName, newName));
}

bool FtpHandler::RemoveRemoteFile(const QString& name)
{
    commandDone = false;
    return WaitForCommand(ftp->remove(name));
}

bool FtpHandler::CloseConnection()
{
    commandDone = false;
    return WaitForCommand(ftp->close());
}

// ---- Composite steps ----

bool FtpHandler::OpenSession(bool withProgress)
{
    // A new client is made for each session with the handler as its parent. Succeed and
    // FileNotListed release it once the connection is closed; after Fail it stays until the
    // handler itself is destroyed.
    ftp = new Platform::FtpClient(this);
    // The signals are connected before the first command, because WaitForCommand returns only
    // after OnCommandFinished has run.
    connect(ftp, &Platform::FtpClient::commandFinished, this, &FtpHandler::OnCommandFinished);
    connect(ftp, &Platform::FtpClient::listInfo, this, &FtpHandler::OnListInfo);
    if (withProgress)
        connect(ftp, &Platform::FtpClient::dataTransferProgress, this, &FtpHandler::reportedProgressRange);
    // The conversation goes to the debug log; the client masks the account and the password.
    ftp->setTraceHandler([](const QString& line) { Utils::Log("FtpClient %s", line.toUtf8().constData()); });
    // Login is tried only after a successful connection, since || stops at a failure.
    return ConnectToServer() || Login();
}

// Leaves the session inside the directory when it returns false, so calls for a client and then a
// model directory nest.
bool FtpHandler::EnterOrCreateDirectory(const QString& name)
{
    if (!ChangeDirectory(name))
        return false;
    // Only a directory the server says is not there is made; a broken connection or an
    // answer that is no FTP reply ends the operation with the failure of the change.
    const int refusal = ftp->replyCode();
    // Codes from 500 to 599 are permanent refusals. A 550 for a missing directory goes on to
    // MakeDirectory, while a 421 for a closing service returns here with the failure set by
    // ChangeDirectory.
    if (refusal < 500 || refusal > 599)
        return true;
    // MKD does not change the current directory, so the new one still has to be entered.
    return MakeDirectory(name) || ChangeDirectory(name);
}

// Walks the path one part at a time from the session's current directory, so a leading slash has
// no effect: "/a//b" splits into "", "a", "" and "b" and becomes two changes, to a and then b. An
// empty path stays where it is.
bool FtpHandler::EnterPath(const QString& path)
{
    for (const QString& part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("/"))
            continue;
        if (ChangeDirectory(part))
            return true;
    }
    return false;
}

// The path follows remoteFileName, so that name must be set before PrepareTemporaryCopy and must
// not change until the copy has been uploaded and removed.
QString FtpHandler::TemporaryCopyPath() const
{
    return QDir(QString::fromStdWString(
                    ApplicationSettings::ApplicationSettings::Instance().GetTemporaryFolder()))
        .filePath(remoteFileName);
}

// True means failure, but unlike the command helpers it emits returnError itself and leaves
// failure untouched. Callers therefore return directly; calling Fail would send a second,
// unrelated message.
bool FtpHandler::PrepareTemporaryCopy()
{
    if (localPath.isEmpty() || remoteFileName.isEmpty()) {
        emit returnError(tr("Local or remote file path are empty."));
        return true;
    }
    const QString local = QDir(localPath).filePath(localFileName);
    if (!QFileInfo(local).isFile()) {
        emit returnError(tr("Local file do not exists."));
        return true;
    }
    const QString copy = TemporaryCopyPath();
    QDir().mkpath(QFileInfo(copy).absolutePath());
    // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first.
    if (QFileInfo::exists(copy) && !QFile::remove(copy)) {
        emit returnError(tr("Could not remove existing file in temporary directory."));
        return true;
    }
    if (!QFile::copy(local, copy)) {
        emit returnError(tr("Could not copy file to temporary directory."));
        return true;
    }
    return false;
}

QString FtpHandler::NotificationBody() const
{
    return QStringLiteral("Klient ID: ") +
           ApplicationSettings::ApplicationSettings::Instance().laboratoryUserId +
           QStringLiteral(" - barcode: ") + modelDirectory;
}

// Ends a job with the text the failed helper left behind. It sends nothing to the server, so it
// also works when the connection is already gone.
void FtpHandler::Fail()
{
    emit returnError(failure);
}

// The last step of a successful job. A failing close is reported as an error and finished is not
// emitted, even though the work before it has been done on the server.
void FtpHandler::Succeed()
{
    if (CloseConnection())
        return Fail();
    ftp->deleteLater();
    emit finished();
}

// Closes the session in an orderly way before it reports the missing file; if closing fails, that
// error is reported instead, so the user sees one message and not two.
void FtpHandler::FileNotListed(const QString& fileName)
{
    if (CloseConnection())
        return Fail();
    ftp->deleteLater();
    emit returnError(tr("The file %1 is not on the server.").arg(Printable(fileName)));
}

// ---- Model XML ----

void FtpHandler::ReadModelXml(Xml what, QString* fullName, QString* originalFileName)
{
    // The download left the position at the end of the data, so reading has to start over from 0.
    buffer.seek(0);
    QXmlStreamReader reader(&buffer);
    // The text of the next start element when it is the one wanted; skipping stops at the
    // end of the document.
    auto textOf = [&reader](const QString& wanted, QString* value) {
        while (!reader.atEnd() && !reader.hasError()) {
            reader.readNext();
            if (reader.isStartElement())
                break;
        }
        // On a different element the reader stays on its start tag, which is how the main loop can
        // still look at it.
        if (!reader.isStartElement() || reader.name() != wanted)
            return false;
        reader.readNext();
        // An empty element such as <fullname/> gives its end tag here, so *value keeps what it
        // held before.
        if (!reader.isCharacters())
            return false;
        *value = reader.text().toString();
        return true;
    };
    // When the element after "patient" is not the wanted one it is looked at in its own right,
    // so that an empty "patient" does not hide an "original_file" behind it.
    bool advance = true;
    while (!reader.atEnd() && !reader.hasError()) {
        if (advance)
            reader.readNext();
        advance = true;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("patient")) {
            if (textOf(QStringLiteral("fullname"), fullName)) {
                // Stops at the first name found. With Xml::Both the loop goes on, so a later match
                // would replace an earlier one.
                if (what == Xml::FullNameOnly)
                    break;
            } else {
                // After <patient/><original_file> the reader already stands on original_file, and
                // advance becomes false so that the next round does not skip it. After an empty
                // fullname it stands on an end tag and reading simply goes on.
                advance = !reader.isStartElement();
            }
        } else if (what == Xml::Both && reader.name() == QLatin1String("original_file")) {
            if (!textOf(QStringLiteral("original_file_name"), originalFileName))
                advance = !reader.isStartElement();
        }
    }
    buffer.seek(0);
    buffer.close();
}

// Writes the XML into the temporary folder and uploads it under the same name. The short form has
// patient as its root and no original file name; the long form wraps both in alignerModelInfo.
// ReadModelXml copes with either, because it looks for patient at any depth.
bool FtpHandler::WriteAndUploadModelXml(const QString& name, bool shortForm)
{
    const QString path = QDir(QString::fromStdWString(
                                  ApplicationSettings::ApplicationSettings::Instance().GetTemporaryFolder()))
                             .filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile puts the file at path only on commit, so a failed write leaves no half-written XML
    // there.
    QSaveFile out(path);
    bool written = out.open(QIODevice::WriteOnly);
    if (written) {
        QXmlStreamWriter writer(&out);
        writer.setCodec("UTF-8");
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        if (shortForm) {
            writer.writeStartElement(QStringLiteral("patient"));
            writer.writeTextElement(QStringLiteral("fullname"), patientFullName);
            writer.writeEndElement();
        } else {
            writer.writeStartElement(QStringLiteral("alignerModelInfo"));
            writer.writeStartElement(QStringLiteral("patient"));
            writer.writeTextElement(QStringLiteral("fullname"), patientFullName);
            writer.writeEndElement();
            writer.writeStartElement(QStringLiteral("original_file"));
            writer.writeTextElement(QStringLiteral("original_file_name"), localFileName);
            writer.writeEndElement();
            writer.writeEndElement();
        }
        writer.writeEndDocument();
        // With a writer error commit is not reached and the data is dropped. The commit has to
        // precede the upload, which opens path anew.
        written = !writer.hasError() && out.commit();
    }
    if (!written) {
        failure = tr("Could not write file %1 in temporary directory.").arg(name);
        return true;
    }
    QFile xml(path);
    return UploadFile(&xml, name);
}

// ---- Uploads ----

void FtpHandler::UploadOrUpdateAlignerModel()
{
    if (!CheckNames({clientDirectory, modelDirectory}))
        return;
    if (OpenSession(true) || EnterOrCreateDirectory(clientDirectory) ||
        EnterOrCreateDirectory(modelDirectory) || ListCurrentDirectory())
        return Fail();

    const QString newest = NewestModelFile(listing, StartOf1900());
    // The newest file's state word decides. "12_aligner_locked_1.qel" is still waiting and is
    // uploaded again under its own name; no model file, or a "test" one, leads to
    // "12_aligner_locked.qel". With any other newest file nothing is uploaded and the user gets a
    // message in place of finished.
    if (newest.contains(QLatin1String("locked"))) {
        remoteFileName = newest;
    } else if (newest.isEmpty() || newest.contains(QLatin1String("test"))) {
        remoteFileName = modelDirectory + QStringLiteral("_aligner_locked.qel");
    } else {
        if (CloseConnection())
            return Fail();
        ftp->deleteLater();
        if (newest.contains(QLatin1String("mivo")))
            emit returnInfo(tr("Model is being examined. Contact Kambrio's office for more information."));
        else if (newest.contains(QLatin1String("ok")))
            emit returnInfo(
                tr("Order for alingers is pending. Contact Kambrio's office for more information."));
        else
            emit returnError(tr("Unrecognized error. Please contact Kambrio's office for more information."));
        return;
    }

    // Done before the XML is touched, so a missing local file ends the job with nothing uploaded.
    if (PrepareTemporaryCopy())
        return;

    const QString xmlName = modelDirectory + QStringLiteral(".xml");
    // A name already stored on the server replaces the one the handler was given. The user is
    // asked only when there is neither an XML file nor a name, and an empty answer becomes today's
    // date. The XML is then written anew in its long form, which also records the current local
    // file name.
    if (ListingHolds(xmlName)) {
        if (DownloadToBuffer(xmlName))
            return Fail();
        QString fullName;
        QString unused;
        ReadModelXml(Xml::FullNameOnly, &fullName, &unused);
        if (!fullName.isEmpty())
            patientFullName = fullName;
    } else if (patientFullName.isEmpty()) {
        const QString answer = AskText(tr("Please enter patient's full name"));
        patientFullName =
            answer.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : answer;
    }
    if (WriteAndUploadModelXml(xmlName, false))
        return Fail();

    QFile copy(TemporaryCopyPath());
    if (UploadFile(&copy, remoteFileName))
        return Fail();
    emit sendMail(QStringLiteral("Model do sprawdzenia - aligner - Qel Automat"), NotificationBody());
    // UploadFile has closed the copy by now; an open file could not be removed on Windows.
    if (!QFile::remove(TemporaryCopyPath())) {
        emit returnError(tr("Could not remove file in temporary directory."));
        return;
    }
    Succeed();
}

void FtpHandler::UploadAlignerModelForClientToCheck()
{
    if (!CheckNames({clientDirectory, modelDirectory}))
        return;
    if (OpenSession(true) || EnterOrCreateDirectory(clientDirectory) ||
        EnterOrCreateDirectory(modelDirectory))
        return Fail();
    // The name is fixed, so no listing is needed, and a repeated upload goes to the same remote
    // file. The "test" in it is what makes StateOfFileName report AwaitingVerification.
    remoteFileName = modelDirectory + QStringLiteral("_aligner_test.qel");
    const QString local = localPath + QLatin1Char('/') + localFileName;
    Utils::Log("FtpHandler::UploadAlignerModelForClientToCheck %s", local.toUtf8().constData());
    // A missing file is an error the user must see, not an upload that did nothing.
    if (!QFileInfo(local).isFile()) {
        emit returnError(tr("Local file do not exists."));
        return;
    }
    QFile model(local);
    if (UploadFile(&model, remoteFileName))
        return Fail();
    Succeed();
}

void FtpHandler::UploadAlignerModel()
{
    if (!CheckNames({clientDirectory, modelDirectory}))
        return;
    if (OpenSession(true) || EnterOrCreateDirectory(clientDirectory) ||
        EnterOrCreateDirectory(modelDirectory) || ListCurrentDirectory())
        return Fail();

    // Here every entry counts, not only model files.
    QString newest;
    // Starts as a null time, which Later treats as earlier than any valid one. In an empty
    // directory newest stays empty and no question is asked.
    QDateTime newestTime;
    for (const Platform::UrlInfo& entry : listing) {
        if (Later(entry.lastModified(), newestTime)) {
            newest = entry.name();
            newestTime = entry.lastModified();
        }
    }
    if (newest.contains(QLatin1String("final")) &&
        !AskYesNo(tr("There is a order pending. Do you want to start new process for this model?"))) {
        if (CloseConnection())
            return Fail();
        emit returnError(QStringLiteral("User cancelled"));
        return;
    }

    QString suffix;
    int counter = 1;
    // Finds the first free name, so earlier uploads are kept: for model "12" it tries
    // "12_aligner_locked.qel", then "12_aligner_locked_1.qel", then "12_aligner_locked_2.qel". It
    // ends because the listing is finite.
    for (;;) {
        remoteFileName = modelDirectory + QStringLiteral("_aligner_locked") + suffix + QStringLiteral(".qel");
        if (!ListingHolds(remoteFileName))
            break;
        suffix = QLatin1Char('_') + QString::number(counter++);
    }
    if (PrepareTemporaryCopy())
        return;
    QFile copy(TemporaryCopyPath());
    if (UploadFile(&copy, remoteFileName))
        return Fail();
    const QString xmlName = modelDirectory + QStringLiteral(".xml");
    // The XML is written only when the directory has none, so an existing patient name is not
    // overwritten; the model itself has been uploaded by then.
    if (!ListingHolds(xmlName) && WriteAndUploadModelXml(xmlName, true))
        return Fail();
    Succeed();
}

// ---- Order and IPA ----

void FtpHandler::UploadStrippedModelAndAccept()
{
    if (!CheckNames({clientDirectory, modelDirectory}))
        return;
    if (OpenSession(true) || EnterOrCreateDirectory(clientDirectory) ||
        EnterOrCreateDirectory(modelDirectory) || ListCurrentDirectory())
        return Fail();
    const QString newest = NewestModelFile(listing, StartOf1900());
    // An order counts as placed only while an "ok" file is the newest model file; a later "locked"
    // or "test" file makes a new order possible.
    if (newest.contains(QLatin1String("ok"))) {
        emit returnError(tr("Order already placed. Contact Kambrio's office for more information"));
        return;
    }
    remoteFileName = modelDirectory + QStringLiteral("_aligner_ok.qel");
    if (PrepareTemporaryCopy())
        return;
    QFile copy(TemporaryCopyPath());
    if (UploadFile(&copy, remoteFileName))
        return Fail();
    emit sendMail(QStringLiteral("Zatwierdzenie zamówienia - aligner - Qel Automat"), NotificationBody());
    // The session is closed before the local clean-up, so a copy that cannot be removed is
    // reported with the server side already finished. For that reason the steps of Succeed are
    // written out here.
    if (CloseConnection())
        return Fail();
    if (!QFile::remove(TemporaryCopyPath())) {
        emit returnError(tr("Could not remove file in temporary directory."));
        return;
    }
    ftp->deleteLater();
    emit finished();
}

void FtpHandler::UploadIPAModel()
{
    if (!CheckNames({clientDirectory, modelDirectory}))
        return;
    if (OpenSession(true) || EnterOrCreateDirectory(clientDirectory) ||
        EnterOrCreateDirectory(modelDirectory) || EnterOrCreateDirectory(QStringLiteral("IPA")) ||
        ListCurrentDirectory())
        return Fail();
    // The listing is that of the IPA subfolder, so numbering is separate from the model
    // directory's files: "12_IPA.qel", then "12_IPA_1.qel" and so on.
    QString suffix;
    int counter = 1;
    for (;;) {
        remoteFileName = modelDirectory + QStringLiteral("_IPA") + suffix + QStringLiteral(".qel");
        if (!ListingHolds(remoteFileName))
            break;
        suffix = QLatin1Char('_') + QString::number(counter++);
    }
    if (PrepareTemporaryCopy())
        return;
    QFile copy(TemporaryCopyPath());
    if (UploadFile(&copy, remoteFileName))
        return Fail();
    emit sendMail(QStringLiteral("Model do sprawdzenia - IPA - Qel Automat"),
                  NotificationBody() + QStringLiteral(" - KATALOG IPA, najnowszy plik: ") + remoteFileName);
    Succeed();
}

// ---- Client model list, download and acceptance ----

void FtpHandler::ListFileInClientDirectory()
{
    if (!CheckNames({clientDirectory}))
        return;
    if (OpenSession(false) || EnterOrCreateDirectory(clientDirectory) || ListCurrentDirectory())
        return Fail();
    // A copy, because ListCurrentDirectory replaces listing for every subfolder entered below.
    const QVector<Platform::UrlInfo> clientListing = listing;
    QStringList skipped;
    for (const Platform::UrlInfo& directory : clientListing) {
        if (!directory.isDir())
            continue;
        // A name that is not one path part would lead the session out of the client's folder;
        // it is left out and the rest of the list still arrives.
        if (!IsSinglePathPart(directory.name())) {
            skipped << Printable(directory.name());
            continue;
        }
        if (ChangeDirectory(directory.name()) || ListCurrentDirectory())
            return Fail();
        QString fullName;
        QString originalFileName;
        QString newest;
        QDateTime newestTime;
        bool hasModel = false;
        // Also a copy: DownloadToBuffer handles events while it waits, and OnListInfo could change
        // listing under the loop.
        const QVector<Platform::UrlInfo> entries = listing;
        for (const Platform::UrlInfo& entry : entries) {
            const QString suffix = Suffix(entry.name());
            if (suffix == QLatin1String("xml")) {
                if (DownloadToBuffer(entry.name()))
                    return Fail();
                ReadModelXml(Xml::Both, &fullName, &originalFileName);
            } else if (suffix == QLatin1String("qel")) {
                // Set apart from newest, so a folder whose model files have no valid time still
                // appears in the list, with an empty file name and state -1.
                hasModel = true;
                if (Later(entry.lastModified(), newestTime)) {
                    newest = entry.name();
                    newestTime = entry.lastModified();
                }
            }
        }
        if (hasModel) {
            AlignerModelInfo info;
            info.modelDirectory = directory.name();
            info.patientFullName = fullName;
            info.fileName = newest;
            info.originalFileName = originalFileName;
            info.lastModified = newestTime;
            info.state = StateOfFileName(newest);
            models.append(info);
        }
        // Back to the client directory, since the next ChangeDirectory is relative to it.
        if (ChangeDirectory(QStringLiteral("..")))
            return Fail();
    }
    if (!skipped.isEmpty()) {
        Utils::Log("FtpHandler::ListFileInClientDirectory skipped %d folder(s)",
                   static_cast<int>(skipped.size()));
        emit namesSkipped(
            tr("These folders on the laboratory's server have names that cannot be used and were "
               "skipped: %1")
                .arg(skipped.join(QStringLiteral(", "))));
    }
    // Emitted before the session closes, so the list still arrives if closing fails and an error
    // follows.
    emit modelListAvailable(models);
    Succeed();
}

void FtpHandler::DownloadAlignerModel()
{
    // The file name is checked too, because it becomes part of the commands sent. The directories
    // are only entered below, never created: a missing one is an error for a download.
    if (!CheckNames({clientDirectory, selectedModel.modelDirectory, selectedModel.fileName}))
        return;
    // The listing gives the size the download is checked against.
    if (OpenSession(true) || ChangeDirectory(clientDirectory) ||
        ChangeDirectory(selectedModel.modelDirectory) || ListCurrentDirectory())
        return Fail();
    if (!ListingHolds(selectedModel.fileName))
        return FileNotListed(selectedModel.fileName);
    // For downloads localPath is the full path of the target file, whereas the uploads use it as
    // the directory that holds localFileName.
    file.setFileName(localPath);
    if (DownloadToFile(selectedModel.fileName))
        return Fail();
    // By now the checked file is in place, so the signal may come before the connection is closed.
    emit modelFileAvailable(localPath);
    Succeed();
}

void FtpHandler::AcceptThisOrder()
{
    if (!CheckNames({clientDirectory, selectedModel.modelDirectory}))
        return;
    if (OpenSession(false) || ChangeDirectory(clientDirectory) ||
        ChangeDirectory(selectedModel.modelDirectory) || ListCurrentDirectory())
        return Fail();
    if (!ListingHolds(selectedModel.fileName))
        return FileNotListed(selectedModel.fileName);
    // "12_aligner_locked_1.qel" becomes "12_aligner_final_1.qel". UploadAlignerModel looks for
    // "final" in the newest entry and then asks before it starts a new process.
    QString newName = selectedModel.fileName;
    newName.replace(QRegularExpression(QStringLiteral("(locked|verified)")), QStringLiteral("final"));
    if (RenameRemoteFile(selectedModel.fileName, newName))
        return Fail();
    Succeed();
}

// ---- Management ----

void FtpHandler::ListDirectory(QString path, QTreeWidgetItem* item)
{
    if (OpenSession(false) || EnterPath(path) || ListCurrentDirectory())
        return Fail();
    // item is handed back untouched, so the receiver can tell which tree node the entries belong
    // to.
    emit directoryListing(item, listing);
    Succeed();
}

void FtpHandler::CreateDirectoryOnFTP(QString path, QTreeWidgetItem* item, QString name)
{
    Utils::Log("FtpHandler::CreateDirectoryOnFTP %s %s", path.toUtf8().constData(),
               name.toUtf8().constData());
    if (!CheckNames({name}))
        return;
    if (OpenSession(false) || EnterPath(path) || ListCurrentDirectory())
        return Fail();
    // An entry that already has this name counts as success: nothing is made, no new listing is
    // sent and only finished follows.
    if (!ListingHolds(name)) {
        // Listed again so that the entries sent include the new directory.
        if (MakeDirectory(name) || ListCurrentDirectory())
            return Fail();
        emit directoryListing(item, listing);
    }
    Succeed();
}

void FtpHandler::DeleteSelectedFile(QString path, QString fileName, QTreeWidgetItem* item)
{
    if (OpenSession(false) || EnterPath(path) || ListCurrentDirectory())
        return Fail();
    if (!ListingHolds(fileName))
        return FileNotListed(fileName);
    // The second listing is taken after the removal, so the tree is refreshed from what the server
    // really holds.
    if (RemoveRemoteFile(fileName) || ListCurrentDirectory())
        return Fail();
    emit directoryListing(item, listing);
    Succeed();
}

void FtpHandler::DownloadSelectedFile(QString path, QString fileName)
{
    if (OpenSession(true) || EnterPath(path) || ListCurrentDirectory())
        return Fail();
    if (!ListingHolds(fileName))
        return FileNotListed(fileName);
    // The listing taken above supplies the size that DownloadToFile checks the result against.
    file.setFileName(localPath);
    if (DownloadToFile(fileName))
        return Fail();
    emit modelFileAvailable(localPath);
    Succeed();
}

void FtpHandler::BlockSelectedModelFile(QString path, QString fileName, QTreeWidgetItem* item)
{
    if (OpenSession(false) || EnterPath(path) || ListCurrentDirectory())
        return Fail();
    if (!ListingHolds(fileName))
        return FileNotListed(fileName);
    const QString newName = BlockedName(fileName);
    Utils::Log("FtpHandler::BlockSelectedModelFile %s %s", fileName.toUtf8().constData(),
               newName.toUtf8().constData());
    // Renaming comes before the new listing, so the entries sent already show the "mivo" name.
    if (RenameRemoteFile(fileName, newName) || ListCurrentDirectory())
        return Fail();
    emit directoryListing(item, listing);
    Succeed();
}

void FtpHandler::UnblockSelectedModelFile(QString path, QString fileName, QTreeWidgetItem* item)
{
    if (OpenSession(false) || EnterPath(path) || ListCurrentDirectory())
        return Fail();
    if (!ListingHolds(fileName))
        return FileNotListed(fileName);
    // Undoes BlockedName and also resets the other two states: "12_aligner_mivo.qel" becomes
    // "12_aligner_locked.qel", which reads as Waiting again. The inserted word contains neither
    // "ok" nor "test", so the later replacements leave it alone.
    QString newName = fileName;
    newName.replace(QLatin1String("mivo"), QLatin1String("locked"))
        .replace(QLatin1String("ok"), QLatin1String("locked"))
        .replace(QLatin1String("test"), QLatin1String("locked"));
    if (RenameRemoteFile(fileName, newName) || ListCurrentDirectory())
        return Fail();
    emit directoryListing(item, listing);
    Succeed();
}

void FtpHandler::BlockAndDownloadSelectedModelFile(QString path, QString fileName, QTreeWidgetItem* item)
{
    if (OpenSession(true) || EnterPath(path) || ListCurrentDirectory())
        return Fail();
    if (!ListingHolds(fileName))
        return FileNotListed(fileName);
    const QString newName = BlockedName(fileName);
    Utils::Log("FtpHandler::BlockAndDownloadSelectedModelFile %s %s", fileName.toUtf8().constData(),
               newName.toUtf8().constData());
    // The file is marked as taken before its data is fetched. If the download then fails, it keeps
    // the new name on the server.
    if (RenameRemoteFile(fileName, newName))
        return Fail();
    // Below, the new name is what the server must be asked for, while the old one finds the size
    // in the listing; looking up the new name would give -1 and lose the size check.
    file.setFileName(localPath);
    // The listing was taken before the rename, which keeps the file's size.
    if (DownloadToFile(newName, fileName) || ListCurrentDirectory())
        return Fail();
    emit directoryListing(item, listing);
    emit modelFileAvailable(localPath);
    Succeed();
}

} // namespace FTP
} // namespace Mivo
