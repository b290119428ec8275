/*
 * Runs a Python mail server as a child process and gives tests its port and what it recorded.
 * Start passes the certificate, key and account on the command line, then reads the port from the
 * child's first output line. The server's error output, messages and command log are read from one
 * temporary directory, so Messages and Commands work by reading files there. The directory goes
 * with the object, so results must be read while it lives.
 */
#pragma once
// The STARTTLS mail server of the laboratory tests (lab_smtp_starttls_server.py) on
// 127.0.0.1: plain SMTP first, STARTTLS required before the account, or none offered at all.
#include "lab/labtestsupport.h"
#include "support/testutil.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace LabTest {

class StartTlsSmtpStub
{
public:
    ~StartTlsSmtpStub()
    {
        // The child is ended before the members go, because the directory it writes to is removed
        // with them.
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    bool Start(const QString& cert = QString(), const QString& key = QString(), bool offerStartTls = true)
    {
        const Pki& pki = Certificates();
        if (!pki.error.isEmpty()) {
            error = pki.error;
            return false;
        }
        QStringList args{TestUtil::DataPath(QStringLiteral("../lab/lab_smtp_starttls_server.py")),
                         QStringLiteral("--cert"),
                         cert.isEmpty() ? pki.serverCert : cert,
                         QStringLiteral("--key"),
                         key.isEmpty() ? pki.serverKey : key,
                         QStringLiteral("--out"),
                         dir.path(),
                         QStringLiteral("--user"),
                         QString::fromLatin1(kSmtpUser),
                         QStringLiteral("--password"),
                         QString::fromLatin1(kSmtpPassword)};
        if (!offerStartTls)
            args << QStringLiteral("--no-starttls");
        process = std::make_unique<QProcess>();
        process->setStandardErrorFile(dir.filePath(QStringLiteral("server.err")));
        process->start(QStringLiteral("/usr/bin/python3"), args);
        QByteArray line;
        // Output may arrive in pieces, so it is collected up to the first newline. The loop also
        // ends when the process is not running or stays quiet for 15 seconds.
        while (process->waitForStarted(10000) && !line.contains('\n') && process->waitForReadyRead(15000))
            line += process->readAllStandardOutput();
        port = static_cast<quint16>(line.trimmed().toUInt());
        if (port == 0)
            error =
                QStringLiteral("the STARTTLS mail server (is python3-aiosmtpd installed?) gave no port: ") +
                QString::fromUtf8(TestUtil::ReadAll(dir.filePath(QStringLiteral("server.err"))));
        return port != 0;
    }

    quint16 Port() const { return port; }
    QString Error() const { return error; }
    QString MessagePath(int index) const
    {
        return dir.filePath(QStringLiteral("message-%1.eml").arg(index + 1));
    }
    QList<QByteArray> Messages() const
    {
        QList<QByteArray> messages;
        // File numbers start at 1, so index 0 reads message-1.eml; the first missing number ends
        // the list.
        for (int i = 0; QFile::exists(MessagePath(i)); ++i)
            messages << TestUtil::ReadAll(MessagePath(i));
        return messages;
    }
    QStringList Commands() const
    {
        QStringList lines = QString::fromUtf8(TestUtil::ReadAll(dir.filePath(QStringLiteral("commands.log"))))
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines;
    }

private:
    QTemporaryDir dir;
    std::unique_ptr<QProcess> process;
    quint16 port = 0;
    QString error;
};

} // namespace LabTest
