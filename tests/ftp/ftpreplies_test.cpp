// Servers whose answers are wrong: a greeting that is no FTP reply, a garbled answer to a
// change of directory, a refusal. Each failure ends at once and names the command and what
// the server said; only a directory the server says is missing is created.
#include "ftp/ftptestserver.h"
#include "ftp/handlerrun.h"

#include "applicationsettings/applicationsettings.h"

#include <ftpclient/ftpclient.h>

#include <QEventLoop>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "support/testutil.h"

using Mivo::FTP::FtpHandler;
using Mivo::Platform::FtpClient;

namespace {

// A plain-FTP server on 127.0.0.1 speaking from a script: the greeting, then one answer per
// command line or, failing that, per verb (the default answers log the account in, refuse
// TLS and accept the start directory). It serves from a thread of its own, as a server in
// another process would, so that the client's last QUIT is answered whatever the test does.
class ScriptedFtpServer : public QThread
{
public:
    ScriptedFtpServer(const QByteArray& greeting, QMap<QByteArray, QByteArray> script) : greeting(greeting)
    {
        answers["AUTH"] = "500 not here\r\n";
        answers["USER"] = "331 password please\r\n";
        answers["PASS"] = "230 logged in\r\n";
        answers["PWD"] = "257 \"/\" is the current directory\r\n";
        answers["CWD /"] = "250 back at the start\r\n";
        answers["TYPE"] = "200 type set\r\n";
        answers["QUIT"] = "221 bye\r\n";
        for (auto it = script.cbegin(); it != script.cend(); ++it)
            answers[it.key()] = it.value();
        start();
        std::unique_lock<std::mutex> lock(mutex);
        ready.wait(lock, [this] { return port != 0 || failed; });
    }
    ~ScriptedFtpServer() override
    {
        quit();
        wait();
    }

    void PointSettingsHere() const
    {
        auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
        settings.labFtpHost = QStringLiteral("127.0.0.1");
        settings.labFtpPort = port;
        settings.labFtpUser = QString::fromLatin1(FtpTest::kUser);
        settings.labFtpPassword = QString::fromLatin1(FtpTest::kPassword);
        settings.labFtpRequireTls = false;
        settings.labFtpAllowPlain = true;
    }

    QStringList Received() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }

    quint16 port = 0;
    bool failed = false;

protected:
    void run() override
    {
        QTcpServer server;
        const bool listening = server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this, &server] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                socket->write(greeting);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    while (socket->canReadLine()) {
                        const QByteArray line = socket->readLine().trimmed();
                        const QByteArray verb = line.split(' ').value(0).toUpper();
                        {
                            std::lock_guard<std::mutex> lock(mutex);
                            received << QString::fromLatin1(verb == "PASS" ? QByteArray("PASS ***") : line);
                        }
                        socket->write(answers.value(line, answers.value(verb, "502 not implemented\r\n")));
                    }
                });
            }
        });
        {
            std::lock_guard<std::mutex> lock(mutex);
            port = listening ? server.serverPort() : 0;
            failed = !listening;
        }
        ready.notify_all();
        exec();
    }

private:
    QByteArray greeting;
    QMap<QByteArray, QByteArray> answers;
    mutable std::mutex mutex;
    std::condition_variable ready;
    QStringList received;
};

} // namespace

TEST(FtpReplies, WrongAnswersFailAtOnceNamingTheCommandAndTheReply)
{
    // The waits stay long: an ending within two seconds comes from reading the answer.
    struct Case
    {
        const char* name;
        QByteArray greeting;
        QByteArray cwd, mkd; // answers to CWD and MKD
        const char* command; // the failed command the message names
        const char* reply;   // and the server's words it quotes
        bool mkdSent;
    };
    const Case cases[] = {
        {"garbage greeting", "SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n", "", "", "connect 127.0.0.1",
         "SSH-2.0-OpenSSH_9.2p1", false},
        {"greeting without a blank after the code", "220\r\n", "", "", "connect 127.0.0.1", "220", false},
        {"garbled answer to CWD", "220 ready\r\n", "hello there, no code\r\n", "", "CWD 77", "hello there",
         false},
        {"CWD refused, MKD refused", "220 ready\r\n", "550 No such directory\r\n",
         "550 Permission denied here\r\n", "MKD 77", "Permission denied here", true},
        {"CWD refused, garbled answer to MKD", "220 ready\r\n", "550 No such directory\r\n", "ok, done\r\n",
         "MKD 77", "ok, done", true},
    };
    for (const Case& c : cases) {
        ScriptedFtpServer script(c.greeting, {{"CWD 77", c.cwd}, {"MKD 77", c.mkd}});
        ASSERT_NE(script.port, 0);
        script.PointSettingsHere();
        // The account dialog's listing enters, or makes, the client's folder.
        const FtpTest::Outcome out = FtpTest::RunHandler(
            new FtpHandler(QStringLiteral("77")), [](FtpHandler* h) { h->ListFileInClientDirectory(); });
        EXPECT_EQ(out.ending, QStringLiteral("error")) << c.name;
        EXPECT_LT(out.elapsedMs, 2000) << c.name;
        EXPECT_TRUE(out.message.contains(QLatin1String(c.command)))
            << c.name << ": " << out.message.toStdString();
        EXPECT_TRUE(out.message.contains(QLatin1String(c.reply)))
            << c.name << ": " << out.message.toStdString();
        const QStringList received = script.Received();
        EXPECT_EQ(received.contains(QStringLiteral("MKD 77")), c.mkdSent)
            << c.name << ": " << received.join('|').toStdString();
        // The password never reaches a message.
        EXPECT_FALSE(out.message.contains(QLatin1String(FtpTest::kPassword))) << c.name;
    }
}

TEST(FtpReplies, RepliesOfSeveralLinesAreReadWhole)
{
    // Free text inside a reply of several lines, even text that looks like another code, is
    // part of the reply.
    ScriptedFtpServer script("220-Welcome to the laboratory\r\n"
                             "  please note: no anonymous access\r\n"
                             "230 this line belongs to the greeting\r\n"
                             "220 ready\r\n",
                             {{"CWD 77", "250-Entering\r\n free text\r\n250 done\r\n"}});
    ASSERT_NE(script.port, 0);
    FtpClient client;
    client.setRequireTls(false);
    const auto run = [&client](int id) {
        bool failed = true;
        bool done = false;
        QObject context;
        QObject::connect(&client, &FtpClient::commandFinished, &context, [&](int finished, bool error) {
            if (finished == id) {
                failed = error;
                done = true;
            }
        });
        QEventLoop loop;
        QObject::connect(&client, &FtpClient::commandFinished, &loop, [&](int finished) {
            if (finished == id)
                loop.quit();
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        if (!done)
            loop.exec();
        return done && !failed;
    };
    ASSERT_TRUE(run(client.connectToHost(QStringLiteral("127.0.0.1"), script.port)));
    ASSERT_TRUE(
        run(client.login(QString::fromLatin1(FtpTest::kUser), QString::fromLatin1(FtpTest::kPassword))))
        << client.failedCommand().toStdString() << " " << client.errorString().toStdString();
    EXPECT_TRUE(run(client.cd(QStringLiteral("77")))) << client.errorString().toStdString();
    EXPECT_TRUE(script.Received().contains(QStringLiteral("CWD 77")))
        << script.Received().join('|').toStdString();
    EXPECT_TRUE(run(client.close()));
}
