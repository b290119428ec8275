// Model download from the laboratory's HTTPS API on loopback: our client (the account
// window's download, streamed to a temporary file and renamed) against `curl --cacert -o`
// from the same python3 stub in the same run. Prints MB/s of each and the ratio ours / curl.
#include "applicationsettings/applicationsettings.h"
#include "net/apiutils.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// True only when openssl finished within 60 seconds with exit code 0. A missing program gives
// false too, because waitForFinished fails if the process never started.
bool Openssl(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// The SHA-256 of a file, read through the device rather than loaded whole. An unreadable file
// gives an empty array, which can never equal a real 32-byte digest, so a download that left no
// file fails the comparison.
QByteArray Sum(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is picked when QApplication is constructed, so this has to come first. A
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sends QStandardPaths to Qt's test locations, away from the user's own folders, before the
    // settings singleton is first touched below.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 200;
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');

    // A CA of this run and a certificate for 127.0.0.1 signed by it.
    const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    QFile ext(d + "ext.cnf");
    ext.open(QIODevice::WriteOnly);
    // Clients match an IP host against subjectAltName, so without this entry both downloads would
    // reject the certificate for 127.0.0.1.
    ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    ext.close();
    // The order matters: the last command signs server.csr with ca.pem and ca.key, which the first
    // two write. The || chain stops at the first failure.
    if (!Openssl(QStringList{"req", "-x509"} + ec +
                 QStringList{"-keyout", d + "ca.key", "-out", d + "ca.pem", "-days", "1", "-subj", "/CN=Bench CA",
                             "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                             "keyUsage=critical,keyCertSign,cRLSign"}) ||
        !Openssl(QStringList{"req"} + ec +
                 QStringList{"-keyout", d + "server.key", "-out", d + "server.csr", "-subj", "/CN=127.0.0.1"}) ||
        !Openssl({"x509", "-req", "-in", d + "server.csr", "-CA", d + "ca.pem", "-CAkey", d + "ca.key",
                  "-CAcreateserial", "-out", d + "server.pem", "-days", "1", "-extfile", d + "ext.cnf"})) {
        std::fprintf(stderr, "openssl failed\n");
        return 1;
    }

    // The model: pseudo-random bytes, so nothing on the way can shortcut them.
    const QString model = d + "model.qel";
    {
        // Scoped so that the destructor flushes and closes the file before it is hashed and
        // served.
        QFile f(model);
        f.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, '\0');
        quint32 x = 12345;
        for (qint64 m = 0; m < megabytes; ++m) {
            for (int i = 0; i < block.size(); ++i) {
                // Wraps modulo 2^32 on purpose. From 12345 the first step gives 87628868, whose
                // top byte is 5. The top byte is used because the low bits of such a generator
                // repeat quickly. x carries over between blocks, so they differ, while every run
                // writes the same model.
                x = x * 1664525u + 1013904223u;
                block[i] = char(x >> 24);
            }
            f.write(block);
        }
    }
    QFile routes(d + "routes.json");
    routes.open(QIODevice::WriteOnly);
    // The path must match the model id BENCH asked for by both clients below.
    routes.write(QStringLiteral(R"({"GET /api/model/models/BENCH/download": {"status": 200, "file": "%1"}})")
                     .arg(model)
                     .toUtf8());
    routes.close();

    QProcess stub;
    stub.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(VELUNDA_SOURCE_DIR "/tests/lab/lab_api_server.py"), "--cert", d + "server.pem", "--key",
                d + "server.key", "--routes", d + "routes.json", "--log", d + "requests.log"});
    QByteArray line;
    // The stub reports its port as the first line of its output, which may arrive in pieces. A
    // timeout or an early exit ends the loop, and text that is no number becomes port 0.
    while (!line.contains('\n') && stub.waitForReadyRead(15000))
        line += stub.readAllStandardOutput();
    const int port = line.trimmed().toInt();
    if (port <= 0) {
        std::fprintf(stderr, "the stub did not start\n");
        return 1;
    }

    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.labApiHost = QStringLiteral("127.0.0.1:%1").arg(port);
    settings.laboratoryLoggedIn = true;
    // The same token that curl sends in its Authorization header.
    settings.laboratoryToken = QStringLiteral("bench-token");
    Mivo::Utils::APIUtils::SetTrustedCertificates(QSslCertificate::fromPath(d + "ca.pem"));
    const QByteArray expected = Sum(model);

    double ours = 1e30, curl = 1e30;
    for (int run = 0; run < 3; ++run) {
        const QString target = d + QStringLiteral("ours%1.qel").arg(run);
        Mivo::Utils::APIUtils client;
        QEventLoop loop;
        bool ok = false;
        // Connected before the download starts so that no signal is missed. Finish alone ends the
        // loop; without ModelFileAvaiable, ok stays false and the run counts as failed.
        QObject::connect(&client, &Mivo::Utils::APIUtils::ModelFileAvaiable, [&] { ok = true; });
        QObject::connect(&client, &Mivo::Utils::APIUtils::Finish, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        client.DownloadModelFile(QStringLiteral("BENCH"), target);
        loop.exec();
        // Taken before the check, so hashing the file is not part of our time.
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!ok || Sum(target) != expected) {
            std::fprintf(stderr, "our download failed\n");
            return 1;
        }
        ours = std::min(ours, seconds);
        // Removed after each run, so that the copies do not pile up beside the model.
        QFile::remove(target);

        const QString curlTarget = d + QStringLiteral("curl%1.qel").arg(run);
        timer.restart();
        QProcess p;
        // Process start-up is part of curl's time. Without -f curl exits with 0 even on an HTTP
        // error status, so the digest has to catch an error body saved as the model.
        p.start(QStringLiteral("curl"), {"-s", "-S", "--cacert", d + "ca.pem", "-H", "Authorization: Bearer bench-token",
                                         "-o", curlTarget,
                                         QStringLiteral("https://127.0.0.1:%1/api/model/models/BENCH/download").arg(port)});
        if (!p.waitForFinished(600000) || p.exitCode() != 0 || Sum(curlTarget) != expected) {
            std::fprintf(stderr, "curl failed: %s\n", p.readAllStandardError().constData());
            return 1;
        }
        curl = std::min(curl, timer.nsecsElapsed() / 1e9);
        QFile::remove(curlTarget);
    }
    // The stub serves until it is stopped. On the early returns above, the QProcess destructor
    // kills it.
    stub.kill();
    stub.waitForFinished(5000);
    const double mb = double(megabytes);
    std::printf("model download over loopback HTTPS, %lld MB (best of 3)\n", static_cast<long long>(megabytes));
    std::printf("  ours: %.3f s  %.1f MB/s\n", ours, mb / ours);
    std::printf("  curl: %.3f s  %.1f MB/s\n", curl, mb / curl);
    // A ratio of speeds, so the seconds are swapped: 2 s for ours against 1 s for curl is half the
    // speed and prints 0.50.
    std::printf("  ratio ours / curl: %.2f\n", curl / ours);
    return 0;
}
