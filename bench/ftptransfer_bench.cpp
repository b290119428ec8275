// A 50 MB upload and download through our FTP client on loopback, against curl's own
// `curl -T` and `curl -o` to the same pyftpdlib server in the same run. Prints each time and
// the speed ratio ours / curl (goal: at least 0.5).
#include <ftpclient/ftpclient.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using Mivo::Platform::FtpClient;

namespace {

const char kUser[] = "bench";
const char kPassword[] = "bench-password";

// The id belongs to a command issued while the arguments were evaluated, before the slot below is
// connected. The result is therefore seen only if commandFinished comes once the loop is running.
bool Run(FtpClient& client, int id)
{
    QEventLoop loop;
    bool ok = false;
    // Using the loop as context drops the connection when Run returns, so the lambda cannot touch
    // the dead locals when a later command finishes. Results for other ids are ignored.
    QObject::connect(&client, &FtpClient::commandFinished, &loop, [&](int finished, bool error) {
        if (finished == id) {
            ok = !error;
            loop.quit();
        }
    });
    // After ten minutes the loop ends with ok still false, so a command that hangs counts as
    // failed.
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!ok)
        std::fprintf(stderr, "command failed: %s (%s)\n", qPrintable(client.failedCommand()),
                     qPrintable(client.errorString()));
    return ok;
}

// Returns the seconds from before the process is launched until it has exited, or -1 on failure;
// callers test for a negative value.
double Curl(const QStringList& args)
{
    QElapsedTimer timer;
    timer.start();
    QProcess curl;
    curl.start(QStringLiteral("curl"),
               QStringList{"-s", "-S", "-u", QString("%1:%2").arg(kUser, kPassword)} + args);
    // waitForFinished is false when curl cannot start or overruns ten minutes; a non-zero exit
    // code covers failed transfers.
    if (!curl.waitForFinished(600000) || curl.exitCode() != 0) {
        std::fprintf(stderr, "curl failed: %s\n", curl.readAllStandardError().constData());
        return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

// Hashes the file as a stream, without loading all of it at once. A file that does not open gives
// the digest of empty input.
QByteArray Sum(const QString& path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (f.open(QIODevice::ReadOnly))
        hash.addData(&f);
    return hash.result().toHex();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/root");
    QDir().mkpath(root);

    QProcess server;
    server.setStandardErrorFile(dir.path() + QStringLiteral("/server.err"));
    server.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VELUNDA_SOURCE_DIR "/tests/ftp/ftp_server.py"), "--root", root, "--user",
                  kUser, "--password", kPassword, "--log", dir.path() + QStringLiteral("/commands.log")});
    // The server prints its port as the first line of output. The text may arrive in pieces, so it
    // is collected up to the newline; a wait of 15 s without output ends the loop.
    QByteArray line;
    while (!line.contains('\n') && server.waitForReadyRead(15000))
        line += server.readAllStandardOutput();
    // toUInt yields 0 for empty or non-numeric text, so a server that never reported a port is
    // caught by the check below.
    const quint16 port = static_cast<quint16>(line.trimmed().toUInt());
    if (port == 0) {
        std::fprintf(stderr, "the FTP server (python3-pyftpdlib) did not start\n");
        return 1;
    }

    const qint64 size = 50LL * 1024 * 1024;
    const QString source = dir.path() + QStringLiteral("/source.bin");
    {
        QFile f(source);
        f.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, '\0');
        // The product wraps at 32 bits and its top byte is kept, which gives a repeatable,
        // scattered pattern: i = 1 gives 158 and i = 2 gives 60.
        for (int i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>((i * 2654435761u) >> 24);
        // Fifty blocks of 1 MiB make exactly 52,428,800 bytes.
        for (qint64 written = 0; written < size; written += block.size())
            f.write(block);
    }
    const QString base = QStringLiteral("ftp://127.0.0.1:%1/").arg(port);

    // Best of three rounds each, curl and ours taking turns, so that both see the same
    // warm page cache and a busy machine hurts neither side more.
    double curlUp = 1e9, curlDown = 1e9, oursUp = 1e9, oursDown = 1e9;
    QFile down(dir.path() + QStringLiteral("/ours-down.bin"));
    for (int round = 0; round < 3; ++round) {
        // The upload has to come first, since the download fetches the same curl.bin back.
        const double cu = Curl({"-T", source, base + "curl.bin"});
        const double cd = Curl({"-o", dir.path() + "/curl-down.bin", base + "curl.bin"});
        if (cu < 0 || cd < 0)
            return 1;
        curlUp = std::min(curlUp, cu);
        curlDown = std::min(curlDown, cd);

        // Ours is timed like the curl program: connection, log-in and transfer.
        FtpClient client;
        QFile up(source);
        up.open(QIODevice::ReadOnly);
        QElapsedTimer timer;
        timer.start();
        // Each Run waits for its command before the next is issued, and || stops at the first
        // failure.
        if (!Run(client, client.connectToHost(QStringLiteral("127.0.0.1"), port)) ||
            !Run(client, client.login(QString::fromLatin1(kUser), QString::fromLatin1(kPassword))) ||
            !Run(client, client.put(&up, QStringLiteral("ours.bin"))) || !Run(client, client.close()))
            return 1;
        oursUp = std::min(oursUp, timer.nsecsElapsed() / 1e9);
        up.close();
        // WriteOnly truncates the file, so each round starts from an empty one.
        down.open(QIODevice::WriteOnly);
        timer.restart();
        if (!Run(client, client.connectToHost(QStringLiteral("127.0.0.1"), port)) ||
            !Run(client, client.login(QString::fromLatin1(kUser), QString::fromLatin1(kPassword))) ||
            !Run(client, client.get(QStringLiteral("ours.bin"), &down)) || !Run(client, client.close()))
            return 1;
        // Closing flushes buffered data, so that cost is inside the measured time and the file is
        // complete before it is hashed.
        down.close();
        oursDown = std::min(oursDown, timer.nsecsElapsed() / 1e9);
    }

    // ours.bin was both sent and fetched by our client, so one comparison covers both directions.
    // The files compared are those of the last round.
    const bool same =
        Sum(source) == Sum(down.fileName()) && Sum(source) == Sum(dir.path() + "/curl-down.bin");
    // Curl's time is on top, so higher is better for ours: 0.10 s for curl against 0.20 s for ours
    // prints 0.50.
    std::printf("50 MB upload:   ours %.3f s, curl -T %.3f s, ratio %.2f\n", oursUp, curlUp, curlUp / oursUp);
    std::printf("50 MB download: ours %.3f s, curl -o %.3f s, ratio %.2f\n", oursDown, curlDown,
                curlDown / oursDown);
    std::printf("contents equal: %s\n", same ? "yes" : "NO");
    server.kill();
    server.waitForFinished();
    return same && curlUp < 1e9 && curlDown < 1e9 ? 0 : 1;
}
