/*
 * Lets the laboratory tests run against local servers without a user at the screen. Certificates
 * are made once per process with openssl, and both stubs ask for them before they start a Python
 * script as a child process. A stub and its script then talk through files in the stub's temporary
 * folder: routes go in, while request logs, command logs and mails come out. ModalAnswerer answers
 * message boxes and file dialogs from a timer, so it works only while an event loop runs.
 * OutputCapture collects Qt messages and the application's log in one list shared by the whole
 * process.
 */
#include "lab/labtestsupport.h"

#include "applicationsettings/applicationsettings.h"
#include "support/testutil.h"
#include "net/apiutils.h"
#include "utils/log.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMutex>
#include <QPointer>
#include <QSslCertificate>
#include <QTest>
#include <QTimer>

namespace LabTest {

namespace {

QString Python()
{
    // A candidate counts only if it can import ssl and http.server and ends with code 0 within 20
    // seconds. The result is kept for the whole process, an empty one included, so the probe is
    // not repeated.
    static const QString python = [] {
        for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
            QProcess probe;
            probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import ssl, http.server")});
            if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                return candidate;
        }
        return QString();
    }();
    return python;
}

bool RunOpenssl(const QStringList& arguments, QString* error)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    // When openssl cannot be started at all, its error output is empty and only errorString()
    // tells why. On success the error text is left untouched.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("openssl failed: ") + QString::fromUtf8(process.readAllStandardError()) +
                 process.errorString();
        return false;
    }
    return true;
}

// A key and a certificate for the subject, signed by the CA, with the extensions given.
bool MakeCertificate(const QString& folder, const QString& name, const QString& subject, const QString& altName,
                     const QString& caCert, const QString& caKey, QString* error)
{
    const QString key = folder + name + QStringLiteral(".key");
    const QString csr = folder + name + QStringLiteral(".csr");
    const QString ext = folder + name + QStringLiteral(".ext");
    // The extensions go into a file because "x509 -req" does not take them over from the request
    // by default, and a client checks the host against subjectAltName.
    if (!TestUtil::WriteAll(ext, QStringLiteral("subjectAltName=%1\nbasicConstraints=CA:FALSE\n"
                                                "extendedKeyUsage=serverAuth\n")
                                     .arg(altName)
                                     .toUtf8()))
        return false;
    // The first command makes the key and the request, the second signs that request, so it runs
    // only if the first succeeded. "-nodes" leaves the key without a passphrase, which nobody
    // could type for the server.
    return RunOpenssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key,
                       "-out", csr, "-subj", subject},
                      error) &&
           RunOpenssl({"x509", "-req", "-in", csr, "-CA", caCert, "-CAkey", caKey, "-CAcreateserial", "-out",
                       folder + name + QStringLiteral(".pem"), "-days", "2", "-extfile", ext},
                      error);
}

// A certificate for 127.0.0.1 signed by the CA whose validity ended in 2020: "openssl ca"
// takes fixed dates where "x509 -req" only counts days from now.
bool MakeExpiredCertificate(const QString& folder, const QString& caCert, const QString& caKey,
                            QString* error)
{
    const QString name = folder + QStringLiteral("expired");
    const QString config = name + QStringLiteral(".cnf");
    // "openssl ca" keeps a small database: an index that may start empty and a file with the next
    // serial number. The policy asks only for a common name, which the subject below supplies.
    if (!TestUtil::WriteAll(name + QStringLiteral(".index"), QByteArray()) ||
        !TestUtil::WriteAll(name + QStringLiteral(".serial"), "1000\n") ||
        !TestUtil::WriteAll(
            name + QStringLiteral(".ext"),
            "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n") ||
        !TestUtil::WriteAll(
            config, QStringLiteral("[ca]\ndefault_ca = test\n[test]\ndatabase = %1.index\n"
                                   "new_certs_dir = %2\nserial = %1.serial\ndefault_md = sha256\n"
                                   "policy = any\nunique_subject = no\n[any]\ncommonName = supplied\n")
                        .arg(name, folder)
                        .toUtf8()))
        return false;
    // The validity runs from 1 January to 1 February 2020. "-batch" suppresses the confirmation
    // questions, which would otherwise wait for an answer until the time limit.
    return RunOpenssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=127.0.0.1"},
                      error) &&
           RunOpenssl({"ca", "-batch", "-config", config, "-cert", caCert, "-keyfile", caKey, "-in",
                       name + ".csr", "-out", name + ".pem", "-startdate", "20200101000000Z", "-enddate",
                       "20200201000000Z", "-extfile", name + ".ext", "-notext"},
                      error);
}

// The address matches the server, so a client that refuses this certificate does so for its issuer
// and not for its name.
bool MakeSelfSigned(const QString& folder, QString* error)
{
    return RunOpenssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-keyout", folder + QStringLiteral("selfsigned.key"), "-out",
                       folder + QStringLiteral("selfsigned.pem"), "-days", "2", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1"},
                      error);
}

// The name serves as file name and as common name. CA:TRUE and keyCertSign are what allow this
// certificate to sign others.
bool MakeCa(const QString& folder, const QString& name, QString* error)
{
    return RunOpenssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-keyout", folder + name + QStringLiteral(".key"), "-out", folder + name + QStringLiteral(".pem"),
                       "-days", "2", "-subj", QStringLiteral("/CN=") + name, "-addext",
                       "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
                      error);
}

// Read and write this list only while holding CaptureMutex(), since Qt calls the message handler
// on whichever thread logs.
QStringList& Captured()
{
    static QStringList lines;
    return lines;
}

QMutex& CaptureMutex()
{
    static QMutex mutex;
    return mutex;
}

// The handler that was installed before the capture began; null while no capture runs.
QtMessageHandler previousHandler = nullptr;

void CaptureMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        QMutexLocker lock(&CaptureMutex());
        Captured() << text;
    }
    // The lock is released by now: QMutex is not recursive by default, so an earlier handler that
    // came back to the captured lines would wait for itself.
    if (previousHandler)
        previousHandler(type, context, text);
}

// Starts one of the stub servers (a Python script beside the tests) and reads the port it
// prints on its first line; its error output goes to server.err in its folder.
bool StartStub(std::unique_ptr<QProcess>& process, const QTemporaryDir& dir, const QString& script,
               const QStringList& arguments, const QString& what, quint16& port, QString& error)
{
    const QString python = Python();
    if (python.isEmpty()) {
        error = QStringLiteral("python3 with ssl is missing");
        return false;
    }
    // Assigning a new process destroys an earlier one, and QProcess kills a child that still runs
    // when it is destroyed.
    process = std::make_unique<QProcess>();
    process->setStandardErrorFile(dir.filePath(QStringLiteral("server.err")));
    process->start(python, QStringList{TestUtil::DataPath(script)} + arguments);
    if (!process->waitForStarted(10000)) {
        error = what + QStringLiteral(" did not start");
        return false;
    }
    // The port may arrive in pieces, so reading goes on until the line end; each wait lasts at
    // most 15 seconds and also ends when the script exits. "41234\n" gives 41234, while no output
    // or text that is no number gives 0, which is reported with the script's error output.
    QByteArray line;
    while (!line.contains('\n') && process->waitForReadyRead(15000))
        line += process->readAllStandardOutput();
    port = static_cast<quint16>(line.trimmed().toUInt());
    if (port == 0) {
        error = what + QStringLiteral(" gave no port: ") +
                QString::fromUtf8(TestUtil::ReadAll(dir.filePath(QStringLiteral("server.err"))));
        return false;
    }
    return true;
}

// The lines of a log a stub appends to while it runs, without a last line it has not
// finished writing yet.
QList<QByteArray> CompleteLines(const QString& path)
{
    QByteArray text = TestUtil::ReadAll(path);
    // For "a\nb" the last line end is at 1, so two bytes stay and "b" waits for a later call.
    // Without a line end lastIndexOf() gives -1 and nothing stays.
    text.truncate(text.lastIndexOf('\n') + 1);
    QList<QByteArray> lines;
    for (const QByteArray& line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line;
    return lines;
}

void StopStub(std::unique_ptr<QProcess>& process)
{
    // Does nothing for a stub that never started or was already stopped, so the destructors may
    // call it after an explicit Stop(). The wait lets the process end before its folder is
    // removed.
    if (process && process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
}

} // namespace

// When making fails, only the error is filled and the paths stay empty, so callers look at the
// error first. The folder is static as well, which keeps the files for as long as the paths are
// handed out.
const Pki& Certificates()
{
    static QTemporaryDir dir;
    static const Pki pki = [] {
        Pki made;
        const QString folder = dir.path() + QLatin1Char('/');
        QString error;
        // Both authorities come first because the later steps sign with their keys; the chain
        // stops at the first failure. Apart from the good server certificate, each one is wrong in
        // one way: another host name, another authority, an ended validity or no authority at all.
        const bool ok =
            MakeCa(folder, QStringLiteral("LabTestCA"), &error) &&
            MakeCa(folder, QStringLiteral("OtherCA"), &error) &&
            MakeCertificate(folder, QStringLiteral("server"), QStringLiteral("/CN=127.0.0.1"),
                            QStringLiteral("IP:127.0.0.1"), folder + "LabTestCA.pem",
                            folder + "LabTestCA.key", &error) &&
            MakeCertificate(folder, QStringLiteral("otherhost"), QStringLiteral("/CN=other.example"),
                            QStringLiteral("DNS:other.example"), folder + "LabTestCA.pem",
                            folder + "LabTestCA.key", &error) &&
            MakeCertificate(folder, QStringLiteral("otherca"), QStringLiteral("/CN=127.0.0.1"),
                            QStringLiteral("IP:127.0.0.1"), folder + "OtherCA.pem", folder + "OtherCA.key",
                            &error) &&
            MakeExpiredCertificate(folder, folder + "LabTestCA.pem", folder + "LabTestCA.key", &error) &&
            MakeSelfSigned(folder, &error);
        if (!ok) {
            // A step that could not write its input file returns false without a text, hence the
            // general message.
            made.error = error.isEmpty() ? QStringLiteral("certificates could not be made") : error;
            return made;
        }
        made.caPem = folder + QStringLiteral("LabTestCA.pem");
        made.serverCert = folder + QStringLiteral("server.pem");
        made.serverKey = folder + QStringLiteral("server.key");
        made.otherHostCert = folder + QStringLiteral("otherhost.pem");
        made.otherHostKey = folder + QStringLiteral("otherhost.key");
        made.otherCaCert = folder + QStringLiteral("otherca.pem");
        made.otherCaKey = folder + QStringLiteral("otherca.key");
        made.expiredCert = folder + QStringLiteral("expired.pem");
        made.expiredKey = folder + QStringLiteral("expired.key");
        made.selfSignedCert = folder + QStringLiteral("selfsigned.pem");
        made.selfSignedKey = folder + QStringLiteral("selfsigned.key");
        return made;
    }();
    return pki;
}

void UseApi(quint16 port)
{
    Mivo::Utils::APIUtils::SetTrustedCertificates(QSslCertificate::fromPath(Certificates().caPem));
    Mivo::ApplicationSettings::ApplicationSettings::Instance().labApiHost =
        QStringLiteral("127.0.0.1:%1").arg(port);
}

ApiStub::ApiStub() = default;

ApiStub::~ApiStub()
{
    Stop();
}

// An empty certificate or key is replaced by the default one, each on its own. A test that wants
// another certificate must therefore pass its key too, or the two do not belong together.
bool ApiStub::Start(const QString& cert, const QString& key)
{
    const Pki& pki = Certificates();
    if (!pki.error.isEmpty()) {
        error = pki.error;
        return false;
    }
    // Written even when no route was added, so the routes file is there when the script starts.
    WriteRoutes();
    return StartStub(process, dir, QStringLiteral("../lab/lab_api_server.py"),
                     {QStringLiteral("--cert"), cert.isEmpty() ? pki.serverCert : cert, QStringLiteral("--key"),
                      key.isEmpty() ? pki.serverKey : key, QStringLiteral("--routes"),
                      dir.filePath(QStringLiteral("routes.json")), QStringLiteral("--log"),
                      dir.filePath(QStringLiteral("requests.log"))},
                     QStringLiteral("the API stub"), port, error);
}

void ApiStub::Stop()
{
    StopStub(process);
}

void ApiStub::Route(const QString& method, const QString& path, const Response& response, const QString& body)
{
    QJsonObject route{{"status", response.status}, {"body", response.body}, {"mode", response.mode}};
    if (!response.file.isEmpty())
        route.insert(QStringLiteral("file"), response.file);
    // The key is "POST /a" for a null body and "POST /a x" for the body "x". An empty body that is
    // not null still adds the space and so makes a different key. The same key again replaces the
    // earlier response.
    QString key = method + QLatin1Char(' ') + path;
    if (!body.isNull())
        key += QLatin1Char(' ') + body;
    routes.insert(key, route);
    WriteRoutes();
}

void ApiStub::WriteRoutes() const
{
    // Written whole and renamed, so the server never reads half a file.
    const QString path = dir.filePath(QStringLiteral("routes.json"));
    TestUtil::WriteAll(path + QStringLiteral(".new"), QJsonDocument(routes).toJson());
    // QFile::rename() does not overwrite, so the old file has to go first or the new routes would
    // never take its place.
    QFile::remove(path);
    QFile::rename(path + QStringLiteral(".new"), path);
}

QList<QJsonObject> ApiStub::Requests() const
{
    QList<QJsonObject> requests;
    // Requests come in the order they were logged. A line that is no JSON object still counts, as
    // an empty object.
    for (const QByteArray& line : CompleteLines(dir.filePath(QStringLiteral("requests.log"))))
        requests << QJsonDocument::fromJson(line).object();
    return requests;
}

QString ApiStub::LogText() const
{
    // The raw text, which unlike Requests() may end in a line the stub is still writing.
    return QString::fromUtf8(TestUtil::ReadAll(dir.filePath(QStringLiteral("requests.log"))));
}

void ApiStub::ClearLog()
{
    QFile::remove(dir.filePath(QStringLiteral("requests.log")));
}

SmtpStub::SmtpStub() = default;

SmtpStub::~SmtpStub()
{
    Stop();
}

bool SmtpStub::Start(const QString& mode, const QString& cert, const QString& key)
{
    const Pki& pki = Certificates();
    if (!pki.error.isEmpty()) {
        error = pki.error;
        return false;
    }
    // Mails and the command log land in the stub's own folder, where Messages() and Commands()
    // look for them. The login given here is the one tests put into the settings.
    return StartStub(process, dir, QStringLiteral("../lab/lab_smtp_server.py"),
                     {QStringLiteral("--mode"), mode, QStringLiteral("--cert"), cert.isEmpty() ? pki.serverCert : cert,
                      QStringLiteral("--key"), key.isEmpty() ? pki.serverKey : key, QStringLiteral("--out"),
                      dir.path(), QStringLiteral("--user"), QString::fromLatin1(kSmtpUser),
                      QStringLiteral("--password"), QString::fromLatin1(kSmtpPassword)},
                     QStringLiteral("the SMTP stub (is python3-aiosmtpd installed?)"), port, error);
}

void SmtpStub::Stop()
{
    StopStub(process);
}

QString SmtpStub::MessagePath(int index) const
{
    // Files count from 1 and the index from 0, so index 0 is message-1.eml.
    return dir.filePath(QStringLiteral("message-%1.eml").arg(index + 1));
}

QList<QByteArray> SmtpStub::Messages() const
{
    // The stub renames a message to its name only once it is written whole.
    QList<QByteArray> messages;
    // Stops at the first number without a file: with message-1.eml and message-2.eml present the
    // list has two entries.
    for (int i = 0; QFile::exists(MessagePath(i)); ++i)
        messages << TestUtil::ReadAll(MessagePath(i));
    return messages;
}

QStringList SmtpStub::Commands() const
{
    QStringList lines;
    for (const QByteArray& line : CompleteLines(dir.filePath(QStringLiteral("commands.log"))))
        lines << QString::fromUtf8(line);
    return lines;
}

bool WaitFor(const std::function<bool()>& done, int milliseconds)
{
    return TestUtil::WaitUntil(done, milliseconds);
}

ModalAnswerer::ModalAnswerer()
    : timer(new QTimer(this))
{
    // A modal dialog's exec() runs its own event loop, in which this timer still fires. That is
    // how a box gets answered while the code that opened it is blocked.
    connect(timer, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer->start(20);
}

ModalAnswerer::~ModalAnswerer() = default;

bool ModalAnswerer::SawBox(const QString& title, const QString& text) const
{
    // A null text matches a box with any text; an empty one that is not null matches only a box
    // without text.
    for (const Seen& seen : boxes)
        if (seen.title == title && (text.isNull() || seen.text == text))
            return true;
    return false;
}

void ModalAnswerer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (!box->isVisible())
            return;
        // Noted before the click, since the click can close the box and let the code that waits
        // for it go on.
        boxes << Seen{box->windowTitle(), box->text()};
        // The wanted button comes first, then Ok, then the default one. With Yes wanted, a plain
        // notice that has only Ok is answered with Ok.
        QAbstractButton* button = box->button(questionAnswer);
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (!button)
            button = box->defaultButton();
        if (button)
            button->click();
        else
            box->close();
        return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        // The dialog stays open until the deferred accept runs, so the mark keeps a further tick
        // from using up a second answer on it.
        if (!dialog->isVisible() || dialog->property("labTestAnswered").toBool())
            return;
        dialog->setProperty("labTestAnswered", true);
        // This is the name of the file field in Qt's own dialog. Without that field an empty text
        // is noted, so the list keeps one entry for each dialog.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        proposedFiles << (edit ? edit->text() : QString());
        // Answers are used up in order. An empty answer, or none left, cancels the dialog.
        const QString answer = fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
        if (answer.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(answer);
        if (edit)
            edit->setText(answer);
        // Accepting may ask whether to replace the file; that question must find this timer
        // free to answer it, so the accept runs after this call has returned.
        QPointer<QFileDialog> guarded(dialog);
        QTimer::singleShot(0, dialog, [guarded]() {
            // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
            // through the base class still runs the file dialog's own version.
            if (guarded)
                static_cast<QDialog*>(guarded.data())->accept();
        });
    }
}

// Only one capture may live at a time. A second one would get CaptureMessage back as the previous
// handler, and that function would then call itself without end.
OutputCapture::OutputCapture()
{
    {
        QMutexLocker lock(&CaptureMutex());
        Captured().clear();
    }
    previousHandler = qInstallMessageHandler(CaptureMessage);
    Mivo::Utils::SetLogHandler([](const std::string& text) {
        QMutexLocker lock(&CaptureMutex());
        Captured() << QString::fromStdString(text);
    });
}

OutputCapture::~OutputCapture()
{
    // The earlier handler is put back before the pointer is cleared, so new Qt messages already go
    // straight to it. The captured lines stay until the next capture empties them.
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    Mivo::Utils::SetLogHandler(Mivo::Utils::LogHandler());
}

QString OutputCapture::Text() const
{
    QMutexLocker lock(&CaptureMutex());
    return Captured().join(QLatin1Char('\n'));
}

} // namespace LabTest
