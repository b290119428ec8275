// Uploads and updates of a client's model, the newest-file rules and the model XML.
#include "ftp/handlerfixture.h"

#include <QDomDocument>

#include "support/testutil.h"

using FtpTest::Outcome;
using FtpTest::RunHandler;
using Mivo::FTP::FtpHandler;
using Mivo::Platform::UrlInfo;

namespace {

// The upload test compares this subject whole, so a change to the handler's wording has to be
// repeated here.
const QString kUploadSubject = QStringLiteral("Model do sprawdzenia - aligner - Qel Automat");

// Times are in UTC, and a larger argument means an older file: SecondsAgo(600) lies 300 seconds
// before SecondsAgo(300). The tests use this to decide which server file counts as newest.
QDateTime SecondsAgo(int seconds)
{
    return QDateTime::currentDateTimeUtc().addSecs(-seconds);
}

// The two text values of a model XML.
QPair<QString, QString> XmlValues(const QByteArray& xml)
{
    QDomDocument doc;
    // Text that does not parse comes back as a marker instead of an empty name, because an empty
    // name is a valid result in one of the tests below.
    if (!doc.setContent(xml))
        return {QStringLiteral("<bad xml>"), QString()};
    // The search by tag name works at any depth, so it serves both the form wrapped in
    // alignerModelInfo and the short one. A missing element gives a null node, whose text is
    // empty, so it looks the same as an element without text.
    return {doc.elementsByTagName(QStringLiteral("fullname")).item(0).toElement().text(),
            doc.elementsByTagName(QStringLiteral("original_file_name")).item(0).toElement().text()};
}

// Position of the first server command that equals line, or -1.
int IndexOf(const QStringList& log, const QString& line)
{
    return log.indexOf(line);
}

} // namespace

using FtpHandlerUpload = FtpTest::HandlerFixture;

// Starts from a server without files for this model. The name is set beforehand, so the upload has
// to run through without a question.
TEST_F(FtpHandlerUpload, FirstUploadStoresXmlThenModelThenAsksForMail)
{
    REQUIRE_SERVER();
    FtpHandler* handler = Uploader(QStringLiteral("77"), QStringLiteral("12345"));
    handler->PatientFullName() = QStringLiteral("Jan Kowalski");
    const Outcome out = RunHandler(handler, [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_EQ(out.endings, 1);
    // The complete list is compared, so a leftover or a second copy of the model on the server
    // would fail here as well.
    EXPECT_EQ(ServerFiles(), (QStringList{"77/12345/12345.xml", "77/12345/12345_aligner_locked.qel"}));
    EXPECT_EQ(ServerFile("77/12345/12345_aligner_locked.qel"), modelBytes);
    const QByteArray xml = ServerFile("77/12345/12345.xml");
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << xml.constData();
    EXPECT_TRUE(xml.contains("<alignerModelInfo>"));
    EXPECT_EQ(XmlValues(xml), qMakePair(QStringLiteral("Jan Kowalski"), QStringLiteral("model.qel")));

    const QStringList log = server.Log();
    const int xmlStored = IndexOf(log, QStringLiteral("STOR 12345.xml"));
    const int modelStored = IndexOf(log, QStringLiteral("STOR 12345_aligner_locked.qel"));
    // IndexOf gives -1 for a command that was not sent. Without this check, a model stored with no
    // XML at all would pass the next line, since any position is greater than -1. A missing model
    // fails there by itself, because -1 is not greater than a found position.
    ASSERT_GE(xmlStored, 0);
    EXPECT_GT(modelStored, xmlStored);
    ASSERT_EQ(out.mails.size(), 1);
    EXPECT_EQ(out.mails[0].first, kUploadSubject);
    EXPECT_EQ(out.mails[0].second, QStringLiteral("Klient ID: 77 - barcode: 12345"));
    EXPECT_TRUE(out.questions.isEmpty());

    // The copy of the model is removed; the XML written for the upload stays.
    EXPECT_EQ(TemporaryFiles(), QStringList{"12345.xml"});
    // One range for the whole operation, ending at 100.
    ASSERT_EQ(out.ranges.size(), 1);
    EXPECT_EQ(out.ranges[0].second, 100);
    // last() needs at least one entry, so an operation that reported no progress has to stop the
    // test here.
    ASSERT_FALSE(out.progress.isEmpty());
    EXPECT_EQ(out.progress.last(), 100);
}

// The same pair of files is set up twice with the ages swapped. Only the newest file decides
// whether the upload overwrites a locked file or creates one.
TEST_F(FtpHandlerUpload, WaitingModelIsReplacedInPlaceAndProposalGetsNewLockedFile)
{
    REQUIRE_SERVER();
    // "locked" newest: that very file is replaced, whatever its name.
    FtpTest::PutServerFile(server, "77/111/111_aligner_locked_2.qel", "old", SecondsAgo(300));
    FtpTest::PutServerFile(server, "77/111/111_aligner_test.qel", "proposal", SecondsAgo(600));
    // Neither model has an XML on the server and no name is set, so the handler asks for one; the
    // prepared answer lets the upload go on.
    Outcome out = RunHandler(
        Uploader("77", "111"), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); },
        FtpTest::Answers{QStringLiteral("Name")});
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_EQ(ServerFile("77/111/111_aligner_locked_2.qel"), modelBytes);
    // The plain name is free here, so its absence shows that the upload followed the existing _2
    // file and did not build a name of its own.
    EXPECT_FALSE(QFile::exists(server.Root() + "/77/111/111_aligner_locked.qel"));

    // "test" newest: a new locked file, which is then the newest, so the model waits again.
    FtpTest::PutServerFile(server, "77/222/222_aligner_locked.qel", "old", SecondsAgo(600));
    FtpTest::PutServerFile(server, "77/222/222_aligner_test.qel", "proposal", SecondsAgo(300));
    out = RunHandler(
        Uploader("77", "222"), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); },
        FtpTest::Answers{QStringLiteral("Name")});
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_EQ(ServerFile("77/222/222_aligner_locked.qel"), modelBytes);
    // The proposal has to survive: the new locked file outranks it by its time alone, not by
    // replacing it.
    EXPECT_EQ(ServerFile("77/222/222_aligner_test.qel"), QByteArray("proposal"));

    // A handler that knows only the client lists what the two uploads above left behind, so this
    // step depends on both having finished.
    out = RunHandler(new FtpHandler(QStringLiteral("77")),
                     [](FtpHandler* h) { h->ListFileInClientDirectory(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    ASSERT_EQ(out.models.size(), 2);
    for (const auto& model : out.models) {
        // The expected name differs by model: 111 gives 111_aligner_locked_2.qel, the file
        // replaced in place, and 222 gives 222_aligner_locked.qel, the file newly made.
        EXPECT_EQ(model.fileName, model.modelDirectory + QStringLiteral("_aligner_locked") +
                                      (model.modelDirectory == "111" ? "_2.qel" : ".qel"));
        EXPECT_EQ(model.state, Mivo::FTP::Waiting);
    }
}

// Each case pairs an older locked file, which alone would allow the upload, with a newer file
// whose name forbids it. The refusal must leave the server's files as they were.
TEST_F(FtpHandlerUpload, ExaminedOrderedAndUnknownModelsAreRefused)
{
    REQUIRE_SERVER();
    const struct
    {
        // Name of the file that gets the latest time; the word before the suffix is what the
        // handler judges.
        const char* newest;
        // A known state that forbids the upload ends as "info"; a name with no known state ends as
        // "error".
        const char* ending;
        const char* message;
    } cases[] = {
        {"5_aligner_mivo.qel", "info",
         "Model is being examined. Contact Kambrio's office for more information."},
        {"5_aligner_ok.qel", "info",
         "Order for alingers is pending. Contact Kambrio's office for more information."},
        {"5_aligner_final.qel", "error",
         "Unrecognized error. Please contact Kambrio's office for more information."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newest);
        // All cases share one server. The file of the case before would carry almost the same time
        // as the new one and could be taken for the newest.
        QDir(server.Root() + "/c").removeRecursively();
        FtpTest::PutServerFile(server, "c/5/5_aligner_locked.qel", "older", SecondsAgo(900));
        FtpTest::PutServerFile(server, QStringLiteral("c/5/") + c.newest, "newest", SecondsAgo(100));
        const QStringList before = ServerFiles();
        // The server's record of commands runs on through all cases, so the check compares with
        // the count before the run and not with zero.
        const int storesBefore = server.Verbs().count("STOR");
        const Outcome out =
            RunHandler(Uploader("c", "5"), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); });
        EXPECT_EQ(out.ending, QString::fromLatin1(c.ending));
        EXPECT_EQ(out.message, QString::fromUtf8(c.message));
        EXPECT_EQ(out.endings, 1);
        EXPECT_TRUE(out.mails.isEmpty());
        EXPECT_EQ(ServerFiles(), before);
        EXPECT_EQ(server.Verbs().count("STOR"), storesBefore);
        // A refusal still closes the session in order, with QUIT as the last command.
        EXPECT_EQ(server.Verbs().last(), QStringLiteral("QUIT"));
    }
}

// The sources of the name are tried in order: the XML on the server, the name set by the program,
// then the question. Each part uses a model number of its own, so no XML from an earlier part can
// answer for a later one.
TEST_F(FtpHandlerUpload, ServerXmlNameWinsOtherwiseTheQuestionIsAsked)
{
    REQUIRE_SERVER();
    // The server's name wins over the one the program set; the original file name is new.
    FtpTest::PutServerFile(
        server, "c/1/1.xml",
        "<?xml version=\"1.0\"?><alignerModelInfo><patient><fullname>Server Name</fullname>"
        "</patient><original_file><original_file_name>old.qel</original_file_name>"
        "</original_file></alignerModelInfo>");
    FtpHandler* handler = Uploader("c", "1");
    // The two names differ on purpose; with equal ones the test could not tell which source was
    // used.
    handler->PatientFullName() = QStringLiteral("Local Name");
    Outcome out = RunHandler(handler, [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_TRUE(out.questions.isEmpty());
    EXPECT_EQ(XmlValues(ServerFile("c/1/1.xml")),
              qMakePair(QStringLiteral("Server Name"), QStringLiteral("model.qel")));

    // An XML without a name and no name set: the new XML has an empty name, nothing is asked.
    FtpTest::PutServerFile(server, "c/2/2.xml", "<?xml version=\"1.0\"?><patient><fullname/></patient>");
    // No answer is prepared, because the mere presence of an XML, even one with an empty name, has
    // to keep the question away.
    out = RunHandler(Uploader("c", "2"), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_TRUE(out.questions.isEmpty());
    EXPECT_EQ(XmlValues(ServerFile("c/2/2.xml")).first, QString());

    // No XML and no name: the question; an empty answer gives today's date.
    const struct
    {
        // What the simulated user types; the empty text stands for confirming the question without
        // a name.
        QString answer;
        QString expected;
    } answers[] = {{QString(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("Anna Nowak"), QStringLiteral("Anna Nowak")}};
    // Numbers 3 and 4 have no directory yet, so neither run finds an XML: the empty answer ends up
    // in c/3/3.xml and the typed name in c/4/4.xml.
    int model = 3;
    for (const auto& a : answers) {
        const QString barcode = QString::number(model++);
        out = RunHandler(
            Uploader("c", barcode), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); },
            FtpTest::Answers{a.answer});
        ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
        // Comparing the whole list also proves that the question came exactly once.
        EXPECT_EQ(out.questions, QStringList{"Please enter patient's full name"});
        EXPECT_EQ(XmlValues(ServerFile("c/" + barcode + "/" + barcode + ".xml")).first, a.expected);
    }
}

TEST_F(FtpHandlerUpload, ProposalForClientAndOlderUploadForm)
{
    REQUIRE_SERVER();
    Outcome out =
        RunHandler(Uploader("c", "9"), [](FtpHandler* h) { h->UploadAlignerModelForClientToCheck(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    // A proposal consists of the model alone: no XML is written, and no locked file appears beside
    // it.
    EXPECT_EQ(ServerFiles(), QStringList{"c/9/9_aligner_test.qel"});
    EXPECT_EQ(ServerFile("c/9/9_aligner_test.qel"), modelBytes);
    EXPECT_TRUE(out.mails.isEmpty());

    // A missing local file is an error, not a successful upload.
    auto* missing = new FtpHandler(local.path(), QStringLiteral("absent.qel"), "c", "9");
    out = RunHandler(missing, [](FtpHandler* h) { h->UploadAlignerModelForClientToCheck(); });
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_EQ(out.message, QStringLiteral("Local file do not exists."));
    // Also for the uploads that copy the file first.
    missing = new FtpHandler(local.path(), QStringLiteral("absent.qel"), "c", "9");
    out = RunHandler(missing, [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); });
    EXPECT_EQ(out.message, QStringLiteral("Local file do not exists."));
    // The single STOR belongs to the proposal at the top. Neither failed upload stored anything,
    // not even the XML that normally goes ahead of the model.
    EXPECT_EQ(server.Verbs().count("STOR"), 1);

    // The older form keeps every upload under a new name and writes the short XML once.
    FtpTest::PutServerFile(server, "c/8/8_aligner_locked.qel", "1", SecondsAgo(900));
    FtpTest::PutServerFile(server, "c/8/8_aligner_locked_1.qel", "2", SecondsAgo(800));
    // With the plain locked name and _1 both taken, the next free name is _2, although _1 is the
    // newest file.
    FtpHandler* older = Uploader("c", "8");
    older->PatientFullName() = QStringLiteral("Short Form");
    out = RunHandler(older, [](FtpHandler* h) { h->UploadAlignerModel(); });
    ASSERT_EQ(out.ending, QStringLiteral("finished")) << out.message.toStdString();
    EXPECT_EQ(ServerFile("c/8/8_aligner_locked_2.qel"), modelBytes);
    const QByteArray xml = ServerFile("c/8/8.xml");
    EXPECT_TRUE(xml.contains("<patient>")) << xml.constData();
    // The short form has patient without the alignerModelInfo wrapper, which is how it differs
    // from the XML of UploadOrUpdateAlignerModel.
    EXPECT_FALSE(xml.contains("alignerModelInfo"));
    EXPECT_EQ(XmlValues(xml).first, QStringLiteral("Short Form"));

    // A "final" newest entry asks first; "no" ends with the untranslated "User cancelled".
    FtpTest::PutServerFile(server, "c/8/8_aligner_final.qel", "f",
                           QDateTime::currentDateTimeUtc().addSecs(60));
    // The final file is dated a minute ahead because the _2 file just stored carries about the
    // current time and would otherwise compete as newest. The false is the "no"; the empty text
    // goes unused, since no name is asked for.
    out = RunHandler(
        Uploader("c", "8"), [](FtpHandler* h) { h->UploadAlignerModel(); },
        FtpTest::Answers{QString(), false});
    EXPECT_EQ(out.ending, QStringLiteral("error"));
    EXPECT_EQ(out.message, QStringLiteral("User cancelled"));
    EXPECT_EQ(out.questions,
              QStringList{"There is a order pending. Do you want to start new process for this model?"});
    // _3 would be the next free number, so its absence shows that nothing was uploaded after the
    // "no".
    EXPECT_FALSE(QFile::exists(server.Root() + "/c/8/8_aligner_locked_3.qel"));
}

// Works on prepared listings without a server. Read together, the cases demand a strictly later
// time: an equal time displaces neither an earlier entry nor the start.
TEST(FtpNewestModelFile, RulesOfTheNewestFileAndItsState)
{
    const QDateTime t0(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
    // Lies far before t0, so in the cases that use it the limit excludes no entry with a valid
    // time.
    const QDateTime start(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime);
    const struct
    {
        const char* name;
        // The order matters: with equal times the entry listed first is kept.
        QVector<UrlInfo> entries;
        QDateTime start;
        // Expected name, empty when no entry qualifies. The suffix is matched with its case, so
        // x.QEL loses to y_locked.qel even though it is nine seconds later.
        const char* newest;
    } cases[] = {
        {"empty", {}, start, ""},
        {"equal times: first listed wins",
         {UrlInfo("1_aligner_test.qel", false, t0), UrlInfo("1_aligner_locked.qel", false, t0)},
         start,
         "1_aligner_test.qel"},
        {"later wins",
         {UrlInfo("a_locked.qel", false, t0), UrlInfo("a_test.qel", false, t0.addSecs(1))},
         start,
         "a_test.qel"},
        {"other suffixes do not count",
         {UrlInfo("x.QEL", false, t0.addSecs(9)), UrlInfo("x.qel.bak", false, t0.addSecs(9)),
          UrlInfo("x.xml", false, t0.addSecs(9)), UrlInfo("y_locked.qel", false, t0)},
         start,
         "y_locked.qel"},
        {"only times after the start", {UrlInfo("z.qel", false, t0)}, t0, ""},
        {"no time, no newest", {UrlInfo("n.qel", false, QDateTime())}, start, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FtpHandler::NewestModelFile(c.entries, c.start), QString::fromLatin1(c.newest)) << c.name;

    const struct
    {
        const char* name;
        // -1 stands for a name without a known state word. The words are matched with their case,
        // so LOCKED gives -1, and "locked" wins when "test" also occurs in the name.
        int32_t state;
    } states[] = {{"1_aligner_locked.qel", Mivo::FTP::Waiting},
                  {"1_aligner_locked_test.qel", Mivo::FTP::Waiting},
                  {"1_aligner_mivo.qel", Mivo::FTP::UnderExamination},
                  {"1_aligner_test.qel", Mivo::FTP::AwaitingVerification},
                  {"1_aligner_ok.qel", Mivo::FTP::Ordered},
                  {"1_aligner_final.qel", -1},
                  {"1_aligner_LOCKED.qel", -1}};
    for (const auto& s : states)
        EXPECT_EQ(FtpHandler::StateOfFileName(QString::fromLatin1(s.name)), s.state) << s.name;
}

TEST(FtpNames, OnlySinglePathPartsAreAccepted)
{
    // Blanks, letters outside ASCII and dots inside a name are allowed; only a name that is
    // nothing but "." or ".." is a step in the directory tree.
    for (const char* good : {"12345", "client 7", "a..b", "model.qel", "Ząb"})
        EXPECT_TRUE(FtpHandler::IsSinglePathPart(QString::fromUtf8(good))) << good;
    // An FTP command is one line, so a CR or LF inside a name would end it early. The zero
    // character is added by concatenation because a C string would stop at it, and the \x7f
    // literal is split because the escape would otherwise swallow the following b as a hex digit.
    for (const QString& bad : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../x"),
                               QStringLiteral("a/b"), QStringLiteral("/"), QStringLiteral("a\\b"),
                               QStringLiteral("a\nb"), QStringLiteral("a\rb"), QString("a") + QChar(0) + "b",
                               QStringLiteral("a\x7f"
                                              "b")})
        EXPECT_FALSE(FtpHandler::IsSinglePathPart(bad)) << bad.toStdString();
}
