// The SMTP sender: the message text it composes, and whole dialogues over implicit TLS with a
// real SMTP server (aiosmtpd) and with scripted servers that split, stall or present a
// certificate of another authority.
#include "applicationsettings/applicationsettings.h"
#include "lab/labtestsupport.h"
#include "lab/starttlsstub.h"
#include "support/testutil.h"
#include "net/apiutils.h"
#include "net/emailiutils.h"

#include <ftpclient/curlapi.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using Mivo::Utils::EmailIUtils;

namespace {

// A macro and not a function, because its return has to leave the test that uses it. The do/while
// makes it one statement, and the arguments after the stub go to Start unchanged.
#define START_SMTP(stub, ...)                                                                                \
    do {                                                                                                     \
        if (!(stub).Start(__VA_ARGS__)) {                                                                    \
            SKIP_OR_FAIL((stub).Error().toStdString());                                                      \
            return;                                                                                          \
        }                                                                                                    \
    } while (0)

// The trust is set through APIUtils and not on a mail object, so the tests call this before they
// create the mail. A server whose certificate comes from another authority must then be refused.
void TrustTestCa()
{
    Mivo::Utils::APIUtils::SetTrustedCertificates(QSslCertificate::fromPath(LabTest::Certificates().caPem));
}

// Sends one message and waits for the status; the status texts received.
QStringList Send(quint16 port, const QString& subject, const QString& body, const QStringList& files = {},
                 const QString& password = QString::fromLatin1(LabTest::kSmtpPassword), int timeout = 30000)
{
    // The mail object lives only as long as this call, so all waiting for its signals is done
    // here. Tests that also need ErrorString or SetSecurity build their own EmailIUtils instead.
    TrustTestCa();
    EmailIUtils mail(QString::fromLatin1(LabTest::kSmtpUser), password, QStringLiteral("127.0.0.1"), port,
                     timeout);
    // The spy is connected before sendMail, so a status emitted during the call itself is counted
    // too.
    QSignalSpy spy(&mail, &EmailIUtils::status);
    mail.sendMail(QStringLiteral("a@lab-test.example"), QStringLiteral("b@lab-test.example"), subject, body,
                  files);
    // The wait is ten seconds longer than the mail's own timeout, so a mail that gives up by
    // itself reports its failure first. With a timeout of 3000 the wait lasts at most 13000 ms.
    EXPECT_TRUE(LabTest::WaitFor([&] { return spy.count() > 0; }, timeout + 10000)) << "no status from the mail";
    // A second status would come now, if ever.
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return spy.count() <= 1; }, 200)) << "a second status";
    // All the texts are returned, so comparing the result with a list of one also checks that
    // there was exactly one status.
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts << args.at(0).toString();
    return texts;
}

// The message with its random boundary written as "frontier" and its Date and Message-ID
// lines (checked for their form here) taken out, so that the rest compares exactly.
QByteArray Normalised(QByteArray message)
{
    // The key ends with the opening quote, so the boundary starts right after it and runs to the
    // next quote. A message without a quoted boundary fails the check below and is returned
    // unchanged.
    const QByteArray key = "boundary=\"";
    const int start = message.indexOf(key);
    const int end = message.indexOf('"', start + key.size());
    EXPECT_GE(start, 0) << message.constData();
    if (start < 0 || end < 0)
        return message;
    const QByteArray boundary = message.mid(start + key.size(), end - start - key.size());
    // A short boundary could also occur in ordinary text, and the replacement below would then
    // change that text as well.
    EXPECT_GE(boundary.size(), 16);
    // This replaces the boundary in the header and in the part delimiters alike. The next step
    // drops the quotes in the header, which gives the form that kTwelveLines has.
    message.replace(boundary, "frontier");
    message.replace("boundary=\"frontier\"", "boundary=frontier");
    static const QRegularExpression date(
        QStringLiteral("^Date: \\d{1,2} [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}$"));
    static const QRegularExpression id(QStringLiteral("^Message-ID: <[A-Za-z0-9]+@[^<>@ ]+>$"));
    QList<QByteArray> kept;
    int dates = 0;
    int ids = 0;
    // Splitting at the line feed leaves the carriage return at the end of a line. Only the copy
    // matched against the patterns is trimmed, so joining the kept lines gives back their exact
    // bytes and a wrong line end still shows in the comparison.
    for (const QByteArray& line : message.split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        if (line.startsWith("Date: ")) {
            ++dates;
            EXPECT_TRUE(date.match(text).hasMatch()) << line.constData();
        } else if (line.startsWith("Message-ID: ")) {
            ++ids;
            EXPECT_TRUE(id.match(text).hasMatch()) << line.constData();
        } else {
            kept << line;
        }
    }
    // Lines taken out of the message can no longer be compared, so a missing or doubled header
    // would go unnoticed without these two counts.
    EXPECT_EQ(dates, 1);
    EXPECT_EQ(ids, 1);
    return kept.join('\n');
}

// The composed message in its comparable form, with the fixed addresses "a" and "b". It passes no
// error string, so it suits input that is expected to compose; a refused message would fail the
// boundary check in Normalised.
QByteArray Compose(const QString& body, const QString& subject = QStringLiteral("s"),
                   const QStringList& files = {})
{
    return Normalised(
        EmailIUtils::ComposeMessage(QStringLiteral("a"), QStringLiteral("b"), subject, body, files, nullptr));
}

// The exact message for the body "t" and the subject "s". The body's line is followed by one empty
// line before the closing boundary, and the same empty line ends the expected text of the body
// cases below.
const QByteArray kTwelveLines = "To: b\r\n"
                                "From: a\r\n"
                                "Subject: s\r\n"
                                "MIME-Version: 1.0\r\n"
                                "Content-Type: multipart/mixed; boundary=frontier\r\n"
                                "\r\n"
                                "--frontier\r\n"
                                "Content-Type: text/plain\r\n"
                                "\r\n"
                                "t\r\n"
                                "\r\n"
                                "--frontier--\r\n";

// The twelve lines with the addresses the SMTP tests send from and to, as the server reads
// them: the closing "\r\n.\r\n" adds one empty line before the dot.
QByteArray TwelveLinesSent()
{
    // replace changes the array it is called on, so it works on a copy and the constant stays as
    // it is.
    return QByteArray(kTwelveLines)
               .replace("To: b\r\n", "To: b@lab-test.example\r\n")
               .replace("From: a\r\n", "From: a@lab-test.example\r\n") +
           "\r\n";
}

} // namespace

TEST(EmailIUtilsCompose, PlainMessageIsTheTwelveLines)
{
    EXPECT_EQ(Compose(QStringLiteral("t")), kTwelveLines);
}

// The cases cover the three kinds of line end and lines that begin with a dot. A line feed, a lone
// carriage return and the pair all become CR LF, and a leading dot is doubled, so ".." becomes
// "...".
TEST(EmailIUtilsCompose, BodyLinesAreCrLfAndDotStuffed)
{
    struct Case
    {
        const char* body;
        QByteArray lines; // what stands between the text/plain header and the closing boundary
    };
    // In the third case the last line feed opens one more, empty line. The body "a\n.\n.\n"
    // therefore gives the four lines "a", "..", ".." and "", and the empty line before the
    // boundary follows them, which makes three line ends in a row after the last dots.
    const Case cases[] = {
        {"a\n.\nb", "a\r\n..\r\nb\r\n\r\n"},
        {".x", "..x\r\n\r\n"},
        {"a\n.\n.\n", "a\r\n..\r\n..\r\n\r\n\r\n"},
        {"a\r\nb", "a\r\nb\r\n\r\n"},
        {"a\rb", "a\r\nb\r\n\r\n"},
        {"..", "...\r\n\r\n"},
    };
    for (const Case& c : cases) {
        const QByteArray message = Compose(QString::fromLatin1(c.body));
        const QByteArray head = "Content-Type: text/plain\r\n\r\n";
        // The slice starts after the empty line that ends the part's header and stops at the
        // closing boundary, so it holds the stuffed body and the empty line after it, nothing
        // else.
        const int start = message.indexOf(head) + head.size();
        const int end = message.indexOf("--frontier--");
        EXPECT_EQ(message.mid(start, end - start), c.lines) << c.body;
        // No bare CR or LF anywhere.
        EXPECT_EQ(message.count("\r"), message.count("\r\n")) << c.body;
        // A CR LF pair holds one of each character, so a count higher than the number of pairs
        // means that one stands alone.
        EXPECT_EQ(message.count("\n"), message.count("\r\n")) << c.body;
    }
}

// An earlier message is composed first, so that one of the bodies can quote its real boundary.
// Each body is then sent through ComposeMessage with an attachment and read back by an independent
// parser, which would cut the text short or find other parts if the body could pass for a
// delimiter.
TEST(EmailIUtilsCompose, BoundaryIsFreshAndNoTextCanEndTheParts)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("order.pdf"));
    ASSERT_TRUE(TestUtil::WriteAll(file, QByteArray("%PDF-1.4 attachment bytes\n").repeated(40)));
    // Bodies that would have closed a fixed boundary, or that quote an earlier message's.
    const QByteArray earlier = EmailIUtils::ComposeMessage(
        QStringLiteral("a@lab-test.example"), QStringLiteral("b@lab-test.example"), QStringLiteral("s"),
        QStringLiteral("t"), {}, nullptr);
    // Ten is the length of the searched text with its opening quote, so key points at the first
    // character of the boundary. The same offset is used for the messages in the loop.
    const int key = earlier.indexOf("boundary=\"") + 10;
    const QByteArray earlierBoundary = earlier.mid(key, earlier.indexOf('"', key) - key);
    const QString bodies[] = {
        QStringLiteral("Order\n--frontier--\nafter"),
        QStringLiteral("--frontier\nContent-Type: text/html\n\n<b>x</b>"),
        QStringLiteral("quoted:\n--") + QString::fromLatin1(earlierBoundary) + QStringLiteral("--\n"),
    };
    // The set starts with the earlier message's boundary, so three bodies must bring it to four
    // entries. The ids start empty and must come to three, as the earlier message's id is not
    // collected.
    QSet<QByteArray> boundaries{earlierBoundary};
    QSet<QByteArray> ids;
    for (const QString& body : bodies) {
        const QByteArray message = EmailIUtils::ComposeMessage(QStringLiteral("a@lab-test.example"),
                                                               QStringLiteral("b@lab-test.example"),
                                                               QStringLiteral("s"), body, {file}, nullptr);
        const int at = message.indexOf("boundary=\"") + 10;
        const QByteArray boundary = message.mid(at, message.indexOf('"', at) - at);
        boundaries.insert(boundary);
        const int idAt = message.indexOf("Message-ID: <");
        ids.insert(message.mid(idAt, message.indexOf('>', idAt) - idAt));
        // The boundary is in the header, before each of the two parts and at the end only.
        EXPECT_EQ(message.count(boundary), 4) << body.toStdString();
        // Python's mail parser finds the text whole and the attachment after it.
        const QString path = dir.filePath(QStringLiteral("m.eml"));
        // The same file is written anew for each body, and the parser gets its path as an
        // argument, so no message text has to be quoted on a command line.
        ASSERT_TRUE(TestUtil::WriteAll(path, message));
        QProcess python;
        python.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import email, email.policy, email.utils, json, sys, time\n"
                            "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), "
                            "policy=email.policy.default)\n"
                            "parts = list(m.iter_attachments())\n"
                            "age = time.time() - email.utils.parsedate_to_datetime(m['date']).timestamp()\n"
                            "print(json.dumps({'body': m.get_body(('plain',)).get_content(),\n"
                            "  'names': [p.get_filename() for p in parts], 'age': age,\n"
                            "  'id': m['message-id'], 'defects': len(m.defects)}))\n"),
             path});
        ASSERT_TRUE(python.waitForFinished(20000));
        // If Python fails, its output is no JSON and the object is empty. The comparison of the
        // body then fails and prints what Python wrote to its error output.
        const QJsonObject parsed = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        // The parser gives the text with its own line ends.
        EXPECT_EQ(parsed.value("body").toString().replace("\r\n", "\n").trimmed(), body.trimmed())
            << python.readAllStandardError().toStdString();
        EXPECT_EQ(parsed.value("names").toArray().size(), 1) << body.toStdString();
        EXPECT_EQ(parsed.value("names").toArray().at(0).toString(), QStringLiteral("order.pdf"));
        // The age is taken as an absolute value, so a Date slightly ahead of the clock passes too.
        // A time zone wrong by one hour would shift it by 3600 seconds, far beyond the limit.
        EXPECT_LT(std::abs(parsed.value("age").toDouble()), 120.0);
        EXPECT_TRUE(parsed.value("id").toString().endsWith(QStringLiteral("@lab-test.example>")));
        EXPECT_EQ(parsed.value("defects").toInt(), 0);
    }
    // Every message has a boundary and an id of its own.
    EXPECT_EQ(boundaries.size(), 4);
    EXPECT_EQ(ids.size(), 3);
}

// Sender, recipient and subject each become a header line, so a line break in one of them could
// start a header of its own, such as a Bcc. The message is refused as a whole: the result is
// empty, and the error text is filled when the caller gives a string for it.
TEST(EmailIUtilsCompose, HeadersWithLineBreaksAreRefused)
{
    // The values cover the CR LF pair, a lone line feed and a lone carriage return at the very
    // end.
    const QString bad[] = {QStringLiteral("x\r\nBcc: c@d"), QStringLiteral("x\nRCPT TO:<c@d>"),
                           QStringLiteral("x\r")};
    for (const QString& value : bad) {
        QString error;
        EXPECT_TRUE(EmailIUtils::ComposeMessage(value, QStringLiteral("b"), QStringLiteral("s"),
                                                QStringLiteral("t"), {}, &error)
                        .isEmpty());
        EXPECT_FALSE(error.isEmpty());
        // The refusal must work without an error string too, so the other two positions pass a
        // null pointer.
        EXPECT_TRUE(EmailIUtils::ComposeMessage(QStringLiteral("a"), value, QStringLiteral("s"),
                                                QStringLiteral("t"), {}, nullptr)
                        .isEmpty());
        EXPECT_TRUE(EmailIUtils::ComposeMessage(QStringLiteral("a"), QStringLiteral("b"), value,
                                                QStringLiteral("t"), {}, nullptr)
                        .isEmpty());
    }
}

TEST(EmailIUtilsCompose, AttachmentsAndNonAsciiText)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    QByteArray bytes;
    // Seven and 256 have no common factor, so the first 256 bytes already take all byte values,
    // zero and both line end characters among them. An attachment handled as text would not come
    // back equal.
    for (int i = 0; i < 1000; ++i)
        bytes += char(i * 7);
    ASSERT_TRUE(TestUtil::WriteAll(file, bytes));
    // The second file does not exist. It is left out without a trace, and the message is still
    // composed with the first one.
    const QByteArray message = Compose(QStringLiteral("t"), QStringLiteral("s"),
                                       {file, dir.filePath(QStringLiteral("missing.pdf"))});
    EXPECT_TRUE(message.contains("Content-Disposition: attachment; filename=report.pdf;\r\n"));
    EXPECT_FALSE(message.contains("missing"));
    // Ten is the length of the searched text, six letters and two line ends, so the slice starts
    // at the first encoded character. The body "t" is plain ASCII and has no encoding header, so
    // the first match belongs to the attachment.
    const int start = message.indexOf("base64\r\n\r\n") + 10;
    const QList<QByteArray> lines = message.mid(start, message.indexOf("--frontier--") - start).split('\n');
    QByteArray joined;
    for (const QByteArray& line : lines) {
        EXPECT_LE(line.trimmed().size(), 76);
        joined += line.trimmed();
    }
    // The 1000 bytes encode to 1336 characters, which is 17 lines of 76 and one of 44. The first
    // line must be full, which shows that the limit is used and the text is not merely cut into
    // short pieces.
    EXPECT_EQ(QByteArray::fromBase64(joined), bytes);
    EXPECT_EQ(lines.first().trimmed().size(), 76);

    // A name with a space or a quote is quoted; a non-ASCII one uses the UTF-8 parameter form.
    const QString spaced = dir.filePath(QStringLiteral("my \"scan\".pdf"));
    // The letter outside ASCII is two bytes in UTF-8, C4 and 99, and the parameter form writes
    // them as %C4%99.
    const QString polish = dir.filePath(QStringLiteral("zdjęcie.png"));
    ASSERT_TRUE(TestUtil::WriteAll(spaced, "x") && TestUtil::WriteAll(polish, "y"));
    const QByteArray named = Compose(QStringLiteral("t"), QStringLiteral("s"), {spaced, polish});
    EXPECT_TRUE(named.contains("filename=\"my \\\"scan\\\".pdf\";"));
    EXPECT_TRUE(named.contains("filename*=UTF-8''zdj%C4%99cie.png;"));

    // Non-ASCII text: an encoded subject (each word within 75 characters) and a UTF-8 body.
    const QString subject =
        QStringLiteral("Zatwierdzenie zamówienia - aligner - Qel Automat - ") + QString(30, QChar(0x0119));
    // The thirty letters at the end of the subject take 60 bytes in UTF-8, which is 80 characters
    // in base64. They alone exceed one encoded word, so the subject has to be split over several
    // lines.
    const QByteArray encoded = Compose(QStringLiteral("Zażółć gęślą jaźń"), subject);
    for (const QByteArray& line : encoded.split('\n'))
        EXPECT_LE(line.trimmed().size(), 78);
    EXPECT_TRUE(encoded.contains("Subject: =?UTF-8?B?"));
    EXPECT_TRUE(
        encoded.contains("Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n"));
    // Without the cast, a byte from 0x80 up would be negative where char is signed, and the
    // comparison would pass for it.
    for (char c : encoded)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

// Two mails go to one server: the plain one is compared byte for byte, the second is judged by
// what a mail parser makes of it. The output capture starts before both, so the password check at
// the end covers the two dialogues.
TEST(EmailIUtilsSmtp, MessageArrivesOverTlsExactlyAndParses)
{
    LabTest::SmtpStub server;
    START_SMTP(server);
    LabTest::OutputCapture output;

    EXPECT_EQ(Send(server.Port(), QStringLiteral("s"), QStringLiteral("t")), QStringList{"Message sent"});
    // This stops the test when nothing arrived, since the next line reads the first message.
    ASSERT_EQ(server.Messages().size(), 1);
    EXPECT_EQ(Normalised(server.Messages().at(0)), TwelveLinesSent());
    EXPECT_EQ(server.Commands().first(), QStringLiteral("EHLO localhost"));
    EXPECT_TRUE(server.Commands().contains(QStringLiteral("AUTH LOGIN")));
    EXPECT_TRUE(server.Commands().contains(QStringLiteral("MAIL FROM:<a@lab-test.example>")));
    EXPECT_TRUE(server.Commands().contains(QStringLiteral("RCPT TO:<b@lab-test.example>")));

    // Python's own mail parser reads the non-ASCII subject, the body and the attachment back.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    QByteArray bytes("%PDF-1.4\n");
    for (int i = 0; i < 5000; ++i)
        bytes += char(i % 251);
    ASSERT_TRUE(TestUtil::WriteAll(file, bytes));
    const QString body = QStringLiteral("Klient ID: 1234 - barcode: 5678\nZażółć gęślą jaźń");
    EXPECT_EQ(Send(server.Port(), QStringLiteral("Zatwierdzenie zamówienia"), body, {file}),
              QStringList{"Message sent"});
    ASSERT_EQ(server.Messages().size(), 2);
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import email, email.policy, json, sys\n"
             "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)\n"
             "parts = [p for p in m.iter_attachments()]\n"
             "print(json.dumps({'subject': m['subject'],\n"
             "  'body': m.get_body(('plain',)).get_content(),\n"
             "  'name': parts[0].get_filename(),\n"
             "  'same': parts[0].get_content() == open(sys.argv[2], 'rb').read()}))\n"),
         server.MessagePath(1), file});
    // The parser has to finish before its output is read, otherwise the JSON could be incomplete.
    ASSERT_TRUE(python.waitForFinished(20000));
    const QJsonObject parsed = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(parsed.value("subject").toString(), QStringLiteral("Zatwierdzenie zamówienia"))
        << python.readAllStandardError().toStdString();
    // replace changes its own string, so it works on a copy of the body. The text travels with CR
    // LF line ends and the parser keeps them here, so the expected text gets them as well.
    EXPECT_EQ(parsed.value("body").toString().trimmed(), QString(body).replace("\n", "\r\n"));
    EXPECT_EQ(parsed.value("name").toString(), QStringLiteral("report.pdf"));
    EXPECT_TRUE(parsed.value("same").toBool());

    // The password is never written to the debug output or the log.
    EXPECT_FALSE(output.Text().isEmpty());
    EXPECT_FALSE(output.Text().contains(QString::fromLatin1(LabTest::kSmtpPassword)));
    // AUTH LOGIN carries the password in base64, so a log of the raw dialogue would show this form
    // and not the plain one.
    EXPECT_FALSE(output.Text().contains(QString::fromLatin1(QByteArray(LabTest::kSmtpPassword).toBase64())));
}

TEST(EmailIUtilsSmtp, OrderMailArrivesWholeWithItsAttachmentOverImplicitTlsAndStartTls)
{
    // A model as the attachment: two megabytes of binary data that must arrive unchanged.
    const QString model = TestUtil::DataPath(QStringLiteral("../../samples/sample.qel"));
    const QByteArray subject = "Zatwierdzenie zam\xc3\xb3wienia";
    // The body has a line with a single dot, so the test also covers the doubling of dots and its
    // removal by the server. The letters outside ASCII call for an encoded body.
    const QString body = QStringLiteral("Klient ID: 777 - barcode: 56\n.\nZa\u017c\u00f3\u0142\u0107");
    for (const bool startTls : {false, true}) {
        SCOPED_TRACE(startTls ? "STARTTLS" : "implicit TLS");
        // Both stubs are created, but only the one for the current pass is started. All later
        // access picks the same one through startTls.
        LabTest::SmtpStub implicitServer;
        LabTest::StartTlsSmtpStub upgradingServer;
        const bool started = startTls ? upgradingServer.Start() : implicitServer.Start();
        if (!started) {
            SKIP_OR_FAIL((startTls ? upgradingServer.Error() : implicitServer.Error()).toStdString());
            return;
        }
        TrustTestCa();
        EmailIUtils mail(QString::fromLatin1(LabTest::kSmtpUser), QString::fromLatin1(LabTest::kSmtpPassword),
                         QStringLiteral("127.0.0.1"),
                         startTls ? upgradingServer.Port() : implicitServer.Port(), 30000);
        // The constructor derives the security from the port number, and the stubs' ports say
        // nothing about it, so it is set here before sendMail.
        mail.SetSecurity(startTls ? EmailIUtils::Security::StartTls : EmailIUtils::Security::ImplicitTls);
        QSignalSpy spy(&mail, &EmailIUtils::status);
        mail.sendMail(QStringLiteral("a@lab-test.example"), QStringLiteral("orders@lab-test.example"),
                      QString::fromUtf8(subject), body, {model});
        ASSERT_TRUE(LabTest::WaitFor([&] { return spy.count() > 0; }, 40000));
        ASSERT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Message sent"))
            << mail.ErrorString().toStdString();
        const QString path = startTls ? upgradingServer.MessagePath(0) : implicitServer.MessagePath(0);
        // The status alone does not prove that the message file is already there, so the test
        // waits for it before Python opens it.
        ASSERT_TRUE(LabTest::WaitFor([&] { return QFile::exists(path); }));
        // Python's mail parser reads it back: the subject, the body and the attachment's bytes.
        QProcess python;
        python.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import email, email.policy, json, sys\n"
                 "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)\n"
                 "parts = [p for p in m.iter_attachments()]\n"
                 "print(json.dumps({'subject': m['subject'],\n"
                 "  'body': m.get_body(('plain',)).get_content(),\n"
                 "  'name': parts[0].get_filename(),\n"
                 "  'same': parts[0].get_content() == open(sys.argv[2], 'rb').read()}))\n"),
             path, model});
        ASSERT_TRUE(python.waitForFinished(20000));
        const QJsonObject parsed = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        EXPECT_EQ(parsed.value("subject").toString(), QString::fromUtf8(subject))
            << python.readAllStandardError().toStdString();
        EXPECT_EQ(parsed.value("body").toString().trimmed(), QString(body).replace("\n", "\r\n"));
        EXPECT_EQ(parsed.value("name").toString(), QStringLiteral("sample.qel"));
        EXPECT_TRUE(parsed.value("same").toBool());
        // The bytes as the message was composed, the line end before the closing "." included.
        QByteArray received = TestUtil::ReadAll(path);
        // The first line end closes the boundary line and the second is the empty line added
        // before the final dot, as in TwelveLinesSent.
        EXPECT_TRUE(received.endsWith("--\r\n\r\n")) << received.right(40).toStdString();
        const QStringList commands = startTls ? upgradingServer.Commands() : implicitServer.Commands();
        if (startTls) {
            // The greeting is repeated after the upgrade, because what the server said before
            // encryption no longer counts. AUTH LOGIN is not among these three, so the account
            // follows only on the encrypted connection.
            EXPECT_EQ(commands.mid(0, 3), (QStringList{"EHLO localhost", "STARTTLS", "EHLO localhost"}));
        }
        EXPECT_TRUE(commands.contains(QStringLiteral("AUTH LOGIN")));
    }
}

// With StartTls chosen, a server that does not offer the upgrade must end the dialogue. Going on
// in plain text would send the user name and password readable to all on the way.
TEST(EmailIUtilsSmtp, AServerWithoutStartTlsNeverSeesTheAccount)
{
    LabTest::StartTlsSmtpStub server;
    if (!server.Start(QString(), QString(), false)) {
        SKIP_OR_FAIL(server.Error().toStdString());
        return;
    }
    TrustTestCa();
    LabTest::ModalAnswerer answerer;
    EmailIUtils mail(QString::fromLatin1(LabTest::kSmtpUser), QString::fromLatin1(LabTest::kSmtpPassword),
                     QStringLiteral("127.0.0.1"), server.Port(), 10000);
    mail.SetSecurity(EmailIUtils::Security::StartTls);
    QSignalSpy spy(&mail, &EmailIUtils::status);
    mail.sendMail(QStringLiteral("a@lab-test.example"), QStringLiteral("b@lab-test.example"),
                  QStringLiteral("s"), QStringLiteral("t"), {});
    ASSERT_TRUE(LabTest::WaitFor([&] { return spy.count() > 0; }, 20000));
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Failed to send message"));
    // The status text is the same for different failures, so the reason is read from the mail
    // object, which is why it is built here and not through Send.
    EXPECT_EQ(mail.ErrorString(), QStringLiteral("the server does not offer an encrypted connection"));
    EXPECT_FALSE(server.Commands().contains(QStringLiteral("AUTH LOGIN")))
        << server.Commands().join('|').toStdString();
    EXPECT_TRUE(server.Messages().isEmpty());
}

// Port 2465 shows that the whole number decides and not its last digits. The constructor must come
// to the same answer as SecurityForPort, so that a caller who sets nothing gets the right kind of
// connection.
TEST(EmailIUtilsSmtp, TheSubmissionPortsUseStartTlsAndOthersImplicitTls)
{
    using Security = EmailIUtils::Security;
    for (const auto& [port, security] : {std::pair<int, Security>{587, Security::StartTls},
                                         {25, Security::StartTls},
                                         {465, Security::ImplicitTls},
                                         {2465, Security::ImplicitTls}}) {
        EXPECT_EQ(EmailIUtils::SecurityForPort(port), security) << port;
        EXPECT_EQ(EmailIUtils(QString(), QString(), QStringLiteral("h"), port, 1000).GetSecurity(), security)
            << port;
    }
}

TEST(EmailIUtilsSmtp, DotLinesCannotEndTheDataEarly)
{
    LabTest::SmtpStub server;
    START_SMTP(server);
    // Without stuffing, the lone "." would end the data and the lines after it would run as
    // commands of their own.
    const QString body = QStringLiteral(".\n.x\na\n.\n.\nRSET\r\nMAIL FROM:<evil@x>\n.\nQUIT\n");
    EXPECT_EQ(Send(server.Port(), QStringLiteral("s"), body), QStringList{"Message sent"});
    ASSERT_EQ(server.Messages().size(), 1);
    EXPECT_TRUE(Normalised(server.Messages().at(0))
                    .contains("Content-Type: text/plain\r\n\r\n.\r\n.x\r\na\r\n.\r\n.\r\nRSET\r\nMAIL "
                              "FROM:<evil@x>\r\n.\r\nQUIT\r\n\r\n\r\n--frontier--\r\n"));
    const QStringList commands = server.Commands();
    const int data = commands.indexOf(QStringLiteral("DATA"));
    // indexOf gives -1 when DATA is missing, and the list below would then start at the first
    // command.
    ASSERT_GE(data, 0);
    // Only the client's own QUIT may follow DATA. A RSET or MAIL FROM from the body would show up
    // here if the server had read it as a command.
    EXPECT_EQ(commands.mid(data + 1), QStringList{"QUIT"});
}

// A refusal by the server is shown to the user in one warning box with the server's reply, and the
// status still reports the failure. The code 535 is SMTP's answer to failed authentication.
TEST(EmailIUtilsSmtp, RejectedPasswordShowsTheWarningAndFails)
{
    LabTest::SmtpStub server;
    START_SMTP(server);
    LabTest::ModalAnswerer answerer;
    EXPECT_EQ(Send(server.Port(), QStringLiteral("s"), QStringLiteral("t"), {}, QStringLiteral("wrong")),
              QStringList{"Failed to send message"});
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_EQ(answerer.boxes[0].title, QStringLiteral("E-mail"));
    EXPECT_TRUE(
        answerer.boxes[0].text.startsWith(QStringLiteral("Unexpected reply from SMTP server:\n\n535")));
    EXPECT_TRUE(server.Messages().isEmpty());
}

// The first two servers are run with their default certificate and fail through the timeout. The
// other two present a certificate of another authority or for another host, and the mail must not
// reach them although the server itself would take it.
TEST(EmailIUtilsSmtp, StalledOrUntrustedServersFailInTime)
{
    const LabTest::Pki& pki = LabTest::Certificates();
    struct Case
    {
        const char* mode;
        QString cert, key;
    };
    const Case cases[] = {
        {"silent", {}, {}},
        {"mute", {}, {}},
        {"aiosmtpd", pki.otherCaCert, pki.otherCaKey},
        {"aiosmtpd", pki.otherHostCert, pki.otherHostKey},
    };
    for (const Case& c : cases) {
        LabTest::SmtpStub server;
        START_SMTP(server, QString::fromLatin1(c.mode), c.cert, c.key);
        LabTest::ModalAnswerer answerer;
        QElapsedTimer clock;
        // The clock covers the whole of Send, with its 200 ms watch for a second status. The
        // mail's timeout is 3000 ms, so the limit of 8000 leaves room for a slow machine but not
        // for a second full wait on top of the margin.
        clock.start();
        EXPECT_EQ(Send(server.Port(), QStringLiteral("s"), QStringLiteral("t"), {},
                       QString::fromLatin1(LabTest::kSmtpPassword), 3000),
                  QStringList{"Failed to send message"})
            << c.mode;
        EXPECT_LT(clock.elapsed(), 8000) << c.mode;
        EXPECT_TRUE(server.Messages().isEmpty()) << c.mode;
        // No server reply was refused here, so no box appears, unlike with the wrong password.
        EXPECT_TRUE(answerer.boxes.isEmpty()) << c.mode;
    }
}

TEST(EmailIUtilsSmtp, RepliesSplitAcrossReadsAreReadWhole)
{
    LabTest::SmtpStub server;
    START_SMTP(server, QStringLiteral("split"));
    EXPECT_EQ(Send(server.Port(), QStringLiteral("s"), QStringLiteral("t")), QStringList{"Message sent"});
    ASSERT_EQ(server.Messages().size(), 1);
    EXPECT_EQ(Normalised(server.Messages().at(0)), TwelveLinesSent());
    // The whole list is compared, so a reply taken for two, or half a reply taken for a full one,
    // would show as a repeated, missing or misplaced command.
    EXPECT_EQ(server.Commands(),
              (QStringList{"EHLO localhost", "AUTH LOGIN", "MAIL FROM:<a@lab-test.example>",
                           "RCPT TO:<b@lab-test.example>", "DATA", "QUIT"}));
}

// The line break in the subject makes composing fail, and that happens before any connection: the
// server has not even seen a greeting.
TEST(EmailIUtilsSmtp, RefusedHeaderFailsWithoutConnecting)
{
    LabTest::SmtpStub server;
    START_SMTP(server);
    EXPECT_EQ(Send(server.Port(), QStringLiteral("s\r\nBcc: c@lab-test.example"), QStringLiteral("t")),
              QStringList{"Failed to send message"});
    EXPECT_TRUE(server.Commands().isEmpty());
}

TEST(EmailIUtilsSettings, MailSettingsSaveWithoutThePassword)
{
    // The inner block ends the life of the first settings object before the second one reads the
    // same folder, so the values compared at the end can only come from the files.
    QTemporaryDir documents;
    {
        Mivo::ApplicationSettings::ApplicationSettings saved(documents.path().toStdWString());
        // The folder is new, so these are the values without any saved file: empty texts and the
        // switch off.
        EXPECT_TRUE(saved.labSmtpHost.isEmpty() && saved.labSmtpUser.isEmpty() &&
                    saved.labOrderMailbox.isEmpty() && saved.updateHost.isEmpty() &&
                    saved.labSmtpPassword.isEmpty());
        EXPECT_FALSE(saved.labFtpManagement);
        saved.labSmtpHost = QStringLiteral("smtp.lab-test.example:4650");
        saved.labSmtpUser = QString::fromLatin1(LabTest::kSmtpUser);
        saved.labSmtpPassword = QString::fromLatin1(LabTest::kSmtpPassword);
        saved.labOrderMailbox = QStringLiteral("orders@lab-test.example");
        saved.updateHost = QStringLiteral("updates.example");
        saved.labFtpManagement = true;
        ASSERT_TRUE(saved.Save());
        const QByteArray xml = TestUtil::ReadAll(QString::fromStdWString(saved.GetSettingsFilePath()));
        EXPECT_TRUE(xml.contains("<LabSmtpHost Value=\"smtp.lab-test.example:4650\"/>"));
        // The password goes to the credentials file and must leave no trace in the settings file,
        // neither the value nor an element with its name. Loading brings both files together
        // again.
        EXPECT_FALSE(xml.contains(LabTest::kSmtpPassword));
        EXPECT_FALSE(xml.contains("LabSmtpPassword"));
        EXPECT_TRUE(TestUtil::ReadAll(QString::fromStdWString(saved.GetCredentialsFilePath()))
                        .contains(LabTest::kSmtpPassword));
    }
    Mivo::ApplicationSettings::ApplicationSettings loaded(documents.path().toStdWString());
    EXPECT_EQ(loaded.labSmtpHost, QStringLiteral("smtp.lab-test.example:4650"));
    EXPECT_EQ(loaded.labSmtpUser, QString::fromLatin1(LabTest::kSmtpUser));
    EXPECT_EQ(loaded.labSmtpPassword, QString::fromLatin1(LabTest::kSmtpPassword));
    EXPECT_EQ(loaded.labOrderMailbox, QStringLiteral("orders@lab-test.example"));
    EXPECT_EQ(loaded.updateHost, QStringLiteral("updates.example"));
    EXPECT_TRUE(loaded.labFtpManagement);
}

#undef START_SMTP

TEST(EmailIUtilsSmtp, HostsAndAddressesThatWouldChangeTheDialogueAreRefusedWithoutConnecting)
{
    // A bare listening socket is enough here, as no dialogue is expected. Its port goes to the
    // mail, so the address to connect to would be a working one.
    QTcpServer watcher;
    ASSERT_TRUE(watcher.listen(QHostAddress::LocalHost));
    struct Case
    {
        QString host, from, to;
        const char* reason;
    };
    // The hosts carry a path, a user name or a space, which would change the meaning of a server
    // address. The stray angle brackets would close or open the address early in MAIL FROM and
    // RCPT TO. In each case one value is bad, so the reason can be matched to it.
    const Case cases[] = {
        {"127.0.0.1/x", "a@lab-test.example", "b@lab-test.example", "no mail server is set"},
        {"u@127.0.0.1", "a@lab-test.example", "b@lab-test.example", "no mail server is set"},
        {"127.0.0.1 x", "a@lab-test.example", "b@lab-test.example", "no mail server is set"},
        {"127.0.0.1", "a@lab-test.example>", "b@lab-test.example",
         "the sender or recipient address cannot be used"},
        {"127.0.0.1", "a@lab-test.example", "<b@lab-test.example",
         "the sender or recipient address cannot be used"},
    };
    for (const Case& c : cases) {
        EmailIUtils mail(QStringLiteral("u"), QStringLiteral("p"), c.host, watcher.serverPort(), 3000);
        QSignalSpy spy(&mail, &EmailIUtils::status);
        mail.sendMail(c.from, c.to, QStringLiteral("s"), QStringLiteral("t"), {});
        ASSERT_TRUE(LabTest::WaitFor([&] { return spy.count() > 0; }, 10000)) << c.host.toStdString();
        EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Failed to send message"));
        EXPECT_EQ(mail.ErrorString(), QLatin1String(c.reason))
            << c.host.toStdString() << " " << c.from.toStdString();
    }
    EXPECT_FALSE(watcher.waitForNewConnection(200));
}

// Without libcurl no mail goes out: the status says it failed, the reason names the library,
// and nothing connects to the server.
TEST(EmailIUtilsSmtp, WithoutLibcurlTheMailFailsWithTheReasonAndNeverConnects)
{
    QTcpServer watcher;
    ASSERT_TRUE(watcher.listen(QHostAddress::LocalHost));
    Mivo::Platform::Curl::Testing::SetLibraryName("libcurl-not-installed.so.4");
    // The destructor also runs when an ASSERT leaves the test early, so the made-up library name
    // does not stay set for the tests that follow.
    struct PutBack
    {
        ~PutBack() { Mivo::Platform::Curl::Testing::SetLibraryName(QByteArray()); }
    } putBack;
    EmailIUtils mail(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("127.0.0.1"),
                     watcher.serverPort(), 3000);
    QSignalSpy spy(&mail, &EmailIUtils::status);
    mail.sendMail(QStringLiteral("a@lab-test.example"), QStringLiteral("b@lab-test.example"),
                  QStringLiteral("s"), QStringLiteral("t"), {});
    ASSERT_TRUE(LabTest::WaitFor([&] { return spy.count() > 0; }, 10000)) << "no status from the mail";
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Failed to send message"));
    // Only the start is compared, up to the name of the library that was tried, so the message may
    // go on with further detail.
    EXPECT_TRUE(mail.ErrorString().startsWith(
        QStringLiteral("The network library libcurl could not be loaded: libcurl-not-installed.so.4")))
        << mail.ErrorString().toStdString();
    EXPECT_FALSE(watcher.waitForNewConnection(200));
}
