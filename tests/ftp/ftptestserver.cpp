/*
 * Runs a Python FTP server as a child process for the tests, inside a temporary folder that also
 * holds its command log and error output. Start turns the options into script arguments, launches
 * the script and waits for it to print its port. Configure copies that port into the application
 * settings, so it has to come after a successful Start. Log and Verbs read the log file again on
 * each call, so they show what has been written up to that moment.
 */
#include "ftp/ftptestserver.h"

#include "applicationsettings/applicationsettings.h"
#include "support/testutil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FtpTest {

FtpTestServer::FtpTestServer() = default;

FtpTestServer::~FtpTestServer()
{
    Stop();
}

QString FtpTestServer::Python()
{
    // The probing runs once per test process, and its result is kept even when it is empty, so a
    // failed search is not repeated by later tests.
    static const QString python = [] {
        for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
            QProcess probe;
            probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
            // A candidate that cannot be started, needs more than 20 seconds or fails the import
            // is passed over, and the next one is tried.
            if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit &&
                probe.exitCode() == 0)
                return candidate;
        }
        return QString();
    }();
    return python;
}

bool FtpTestServer::Start(const ServerOptions& options)
{
    const QString python = Python();
    if (python.isEmpty()) {
        m_error = QStringLiteral("python3 with pyftpdlib is missing (python3-pyftpdlib)");
        return false;
    }
    QDir().mkpath(Root());
    QStringList args = {TestUtil::DataPath(QStringLiteral("../ftp/ftp_server.py")),
                        QStringLiteral("--root"),
                        Root(),
                        QStringLiteral("--user"),
                        QString::fromLatin1(kUser),
                        QStringLiteral("--password"),
                        QString::fromLatin1(kPassword),
                        QStringLiteral("--log"),
                        Work() + QStringLiteral("/commands.log")};
    if (!options.mlsd)
        args << QStringLiteral("--no-mlsd");
    if (!options.certificate.isEmpty())
        args << QStringLiteral("--cert") << options.certificate << QStringLiteral("--key") << options.key;
    if (options.cutAfter > 0)
        args << QStringLiteral("--cut-after") << QString::number(options.cutAfter);
    if (options.throttle > 0)
        args << QStringLiteral("--throttle") << QString::number(options.throttle);
    // Unlike the two limits above, where 0 means off, 0 is a real value here; only a negative
    // number leaves the option out.
    if (options.shortSend >= 0)
        args << QStringLiteral("--short-send") << QString::number(options.shortSend);
    if (!options.sizeFact)
        args << QStringLiteral("--no-size-fact");
    for (const QString& extra : options.extraDirs)
        args << QStringLiteral("--extra-dir") << extra;
    m_process = std::make_unique<QProcess>();
    // Errors go to a file so that standard output carries the port line, and so that a failed
    // start can quote them below.
    m_process->setStandardErrorFile(Work() + QStringLiteral("/server.err"));
    m_process->start(python, args);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("the test FTP server did not start");
        return false;
    }
    QByteArray line;
    // The port line may arrive in pieces, so reading goes on until a newline. The wait also ends
    // when the process exits or stays silent for 15 seconds, which leaves the line short or empty.
    while (!line.contains('\n') && m_process->waitForReadyRead(15000))
        line += m_process->readAllStandardOutput();
    // Text that is not a number converts to 0, so "40321\n" gives port 40321, while an empty line
    // gives 0 and counts as a failed start.
    m_port = static_cast<quint16>(line.trimmed().toUInt());
    if (m_port == 0) {
        m_error = QStringLiteral("the test FTP server gave no port: ") +
                  QString::fromUtf8(TestUtil::ReadAll(Work() + QStringLiteral("/server.err")));
        return false;
    }
    return true;
}

void FtpTestServer::Stop()
{
    // Stop can run twice, from a fixture's TearDown and again from the destructor; the state check
    // makes the second call do nothing.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

void FtpTestServer::Configure(bool tls) const
{
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.labFtpHost = QStringLiteral("127.0.0.1");
    settings.labFtpPort = m_port;
    settings.labFtpUser = QString::fromLatin1(kUser);
    settings.labFtpPassword = QString::fromLatin1(kPassword);
    settings.labFtpRequireTls = false;
    settings.labFtpAllowPlain = !tls;
}

QStringList FtpTestServer::Log() const
{
    return QString::fromUtf8(TestUtil::ReadAll(Work() + QStringLiteral("/commands.log")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList FtpTestServer::Verbs() const
{
    QStringList verbs;
    // The verb is the text before the first space, in upper case: "retr a.txt" gives "RETR".
    for (const QString& line : Log())
        verbs << line.section(QLatin1Char(' '), 0, 0).toUpper();
    return verbs;
}

void PutServerFile(const FtpTestServer& server, const QString& relative, const QByteArray& bytes,
                   const QDateTime& modified)
{
    const QString path = server.Root() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(TestUtil::WriteAll(path, bytes));
    // The time is set after the content has been written, since a later write would change it
    // again. An invalid date, the default, leaves the file with its natural time.
    if (modified.isValid()) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

} // namespace FtpTest
