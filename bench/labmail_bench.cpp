// GUI-thread time blocked per laboratory notification mail: the SMTP sender over implicit TLS
// against a local aiosmtpd server, beside Python's smtplib.SMTP_SSL sending the same mail to
// the same server. A 1 ms heartbeat on the GUI thread measures how long it stood still.
#include "net/apiutils.h"
#include "net/emailiutils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// One account for the server and both senders; the address is also the From of each mail.
const char kUser[] = "orders@bench.example";
const char kPassword[] = "bench-password";

// Waits up to 60 seconds for openssl; false also when it could not be started.
bool Run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Drops all Qt log messages, so that writing them neither takes time on the measured thread
    // nor mixes with the results.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // At least one mail, because the averages below divide by this number.
    const int mails = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    QFile ext(d + "ext");
    ext.open(QIODevice::WriteOnly);
    ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    ext.close();
    // First the CA, then the server's key and request, then the signature, which needs the files
    // of both earlier steps. With -nodes the keys carry no passphrase, so nothing stops to ask for
    // one.
    if (!Run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
              "-keyout", d + "ca.key", "-out", d + "ca.pem", "-days", "2", "-subj", "/CN=BenchCA", "-addext",
              "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) ||
        !Run({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
              d + "s.key", "-out", d + "s.csr", "-subj", "/CN=127.0.0.1"}) ||
        !Run({"x509", "-req", "-in", d + "s.csr", "-CA", d + "ca.pem", "-CAkey", d + "ca.key",
              "-CAcreateserial", "-out", d + "s.pem", "-days", "2", "-extfile", d + "ext"})) {
        std::fprintf(stderr, "openssl failed\n");
        return 1;
    }
    QProcess server;
    server.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VELUNDA_SOURCE_DIR "/tests/lab/lab_smtp_server.py"), "--cert", d + "s.pem",
                  "--key", d + "s.key", "--out", dir.path(), "--user", kUser, "--password", kPassword});
    QByteArray line;
    // The first line of output is the port. If the server exits or stays silent for 15 seconds,
    // the loop ends and the port comes out as 0.
    while (!line.contains('\n') && server.waitForReadyRead(15000))
        line += server.readAllStandardOutput();
    const int port = line.trimmed().toInt();
    if (port <= 0) {
        std::fprintf(stderr, "the SMTP server did not start (python3-aiosmtpd?)\n");
        return 1;
    }
    Mivo::Utils::APIUtils::SetTrustedCertificates(QSslCertificate::fromPath(d + "ca.pem"));

    // Subject and body repeat in the Python script below and must stay the same there, so that
    // both senders carry the same text. The ó also makes both encode a non-ASCII header.
    const QString subject = QStringLiteral("Zatwierdzenie zamówienia - aligner - Qel Automat");
    const QString body = QStringLiteral("Klient ID: 12345 - barcode: 678901");
    // The totals are averaged over the mails; worstGap is the largest single gap of the whole run,
    // including gaps too short to count as blocked.
    double blockedTotal = 0.0, wallTotal = 0.0, worstGap = 0.0;
    int sent = 0;
    for (int i = 0; i < mails; ++i) {
        // The lambdas below capture these locals by reference, so they are declared before the
        // timer and the mail object and outlive both.
        QElapsedTimer beat;
        double blocked = 0.0;
        QTimer heartbeat;
        heartbeat.setInterval(1);
        beat.start();
        QObject::connect(&heartbeat, &QTimer::timeout, [&]() {
            // Anything beyond the beat's own period (and a little scheduling slack) is time the
            // thread could not answer.
            const double gap = beat.nsecsElapsed() / 1e6;
            beat.restart();
            worstGap = std::max(worstGap, gap);
            // A gap of 1.8 ms counts as scheduling noise and adds nothing; a gap of 5 ms adds 4
            // ms.
            if (gap > 2.0)
                blocked += gap - 1.0;
        });
        heartbeat.start();
        QElapsedTimer wall;
        wall.start();
        bool done = false;
        Mivo::Utils::EmailIUtils mail(kUser, kPassword, "127.0.0.1", port, 30000);
        QObject::connect(&mail, &Mivo::Utils::EmailIUtils::status, [&](const QString& text) {
            // Any status ends the wait, a failure included, but only this exact text counts as
            // sent.
            done = true;
            sent += text == QLatin1String("Message sent");
        });
        QElapsedTimer call;
        call.start();
        mail.sendMail(kUser, "lab@bench.example", subject, body, {});
        blocked += call.nsecsElapsed() / 1e6;
        // Sleeps until an event arrives. The heartbeat keeps waking it, so done is checked again
        // about every millisecond.
        while (!done)
            app.processEvents(QEventLoop::WaitForMoreEvents);
        wallTotal += wall.nsecsElapsed() / 1e6;
        blockedTotal += blocked;
    }

    // One interpreter sends all the mails, and the clock runs only around each connection, login
    // and message, so Python's start-up and the TLS context are not counted. Like our sender it
    // gets a new SMTP object for each mail. It prints the mean: 0.5 s for 20 mails gives 25 ms.
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {"-c",
         "import smtplib, ssl, sys, time\n"
         "from email.message import EmailMessage\n"
         "port, n, ca, user, pw = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]\n"
         "ctx = ssl.create_default_context(cafile=ca)\n"
         "m = EmailMessage(); m['Subject'] = 'Zatwierdzenie zamówienia - aligner - Qel Automat'\n"
         "m['From'] = user; m['To'] = 'lab@bench.example'; m.set_content('Klient ID: 12345 - barcode: "
         "678901')\n"
         "total = 0.0\n"
         "for i in range(n):\n"
         "    t = time.perf_counter()\n"
         "    s = smtplib.SMTP_SSL('127.0.0.1', port, context=ctx)\n"
         "    s.ehlo(); s.user, s.password = user, pw; s.auth('LOGIN', s.auth_login, "
         "initial_response_ok=False)\n"
         "    s.send_message(m); s.quit()\n"
         "    total += time.perf_counter() - t\n"
         "print(total * 1000 / n)\n",
         QString::number(port), QString::number(mails), d + "ca.pem", kUser, kPassword});
    // The server must stay up until this returns. With no usable output the number becomes 0,
    // which the ratio below guards against.
    python.waitForFinished(120000);
    const double smtplibMs = python.readAllStandardOutput().trimmed().toDouble();
    server.kill();
    server.waitForFinished(5000);

    const double ours = blockedTotal / mails;
    std::printf("mails: %d sent %d\n", mails, sent);
    std::printf(
        "EmailIUtils: GUI thread blocked %.3f ms per mail (dialogue %.2f ms, worst heartbeat gap %.2f ms)\n",
        ours, wallTotal / mails, worstGap);
    std::printf("smtplib.SMTP_SSL (blocking call): %.2f ms per mail\n", smtplibMs);
    // 0.5 ms blocked against 25 ms in smtplib prints 0.0200.
    std::printf("ratio blocked/smtplib: %.4f\n", smtplibMs > 0 ? ours / smtplibMs : 0.0);
    // The exit code depends on our own mails alone, not on the timings.
    return sent == mails ? 0 : 1;
}
