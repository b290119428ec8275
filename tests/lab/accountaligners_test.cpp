// The account window's "Aligners" tab against the test FTP server: the listing of the
// user's models with their states, colours and times, read-only downloads, acceptance and
// the FTP failures the user is shown.
#include "applicationsettings/applicationsettings.h"
#include "components/lab/accountdialog.h"
#include "ftp/ftptestserver.h"
#include "lab/labtestsupport.h"
#include "support/testutil.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using LabTest::ApiStub;
using LabTest::Response;
using Mivo::Components::AccountDialog;

namespace {

// Seeds a test FTP server with model folders, opens the account window as a signed-in user and
// checks what its second tab shows and does. An HTTP stub answers with the user's id, and that id
// names the FTP folder that gets listed, so the model files are put in place before the window is
// shown. Replies arrive asynchronously, so the tests poll for rows, signals or message boxes. The
// log-in state lives in one settings object shared by the tests: each fills it before building the
// window and clears it at its end.
Mivo::ApplicationSettings::ApplicationSettings& Settings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// Writes the two files that make up one model. For client "77", dir "101" and word "locked" they
// are 77/101/101.xml and 77/101/101_aligner_locked.qel. The word in the file name is what sets the
// state the table shows: "locked", "mivo", "test" and "ok" give the four states expected below.
void PutModel(const FtpTest::FtpTestServer& server, const QString& client, const QString& dir, const QString& name,
              const QString& word, const QDateTime& when, const QByteArray& bytes)
{
    // The two-argument arg() fills %1 and %2 in one pass, so a name that held "%2" would not be
    // expanded again. The name goes into the XML unescaped and must not contain markup characters.
    FtpTest::PutServerFile(server, client + "/" + dir + "/" + dir + ".xml",
                           QStringLiteral("<?xml version=\"1.0\"?><alignerModelInfo><patient><fullname>%1</fullname>"
                                          "</patient><original_file><original_file_name>%2.qel</original_file_name>"
                                          "</original_file></alignerModelInfo>")
                               .arg(name, dir)
                               .toUtf8(),
                           when);
    // Both files get the same time, so the expected "modified" text does not depend on which of
    // them it is read from.
    FtpTest::PutServerFile(server, client + "/" + dir + "/" + dir + "_aligner_" + word + ".qel", bytes, when);
}

struct Row
{
    QString status;
    QString modified;
    // An invalid colour stands for "no brush set". A default brush reports black, so without this
    // distinction an uncoloured cell would look like a black one.
    QColor background;
    bool white;
};

// Keys the rows by the text of column 0, which makes the comparison independent of the sort order.
// Two rows with the same name would collapse into one entry, which the size check in the caller
// then notices. The cells of columns 0 to 2 must exist, as they are dereferenced unchecked.
std::map<QString, Row> RowsByName(const QTableWidget* table)
{
    std::map<QString, Row> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem* name = table->item(r, 0);
        // The background is taken from the status cell and the text colour from the time cell, so
        // one Row covers the styling of both columns.
        rows[name->text()] = Row{table->item(r, 1)->text(), table->item(r, 2)->text(),
                                 table->item(r, 1)->background().style() == Qt::NoBrush
                                     ? QColor()
                                     : table->item(r, 1)->background().color(),
                                 table->item(r, 2)->foreground().style() != Qt::NoBrush &&
                                     table->item(r, 2)->foreground().color() == QColor(Qt::white)};
    }
    return rows;
}

// Gives the first row with this name, or -1 if there is none. Row numbers change with each sort,
// so callers look the row up again just before they use it.
int RowOf(const QTableWidget* table, const QString& name)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == name)
            return r;
    return -1;
}

} // namespace

// One window goes through listing, sorting, accepting, downloading and a lost server. The order
// matters: the refused and declined acceptances must leave the server's files as they were for the
// download, and the server is stopped last.
TEST(AccountAligners, ListsDownloadsAndAcceptsTheUsersModels)
{
    FtpTest::FtpTestServer ftp;
    START_FTP_SERVER(ftp);
    ftp.Configure();
    ApiStub stub;
    if (!stub.Start()) {
        SKIP_OR_FAIL(stub.Error().toStdString());
        return;
    }
    LabTest::UseApi(stub.Port());
    // No orders at all, so the four rows waited for below can come only from the FTP listing.
    stub.Route("GET", "/api/model/models", Response{200, "[]"});
    // The id is a JSON number here and is expected back as the string "77", the name of the FTP
    // folder.
    stub.Route("GET", "/api/users/info", Response{200, R"({"id":77})"});
    // Local time, because the table's text is compared with base formatted as local time. The
    // models are 60 seconds apart, from 07:08:09 to 07:11:09, so a time shown in the wrong row is
    // noticed.
    const QDateTime base(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::LocalTime);
    // 20 bytes repeated 500 times give 10000 bytes, while the other three models hold one byte
    // each. Fetching the wrong model cannot pass the content check.
    const QByteArray ordered = QByteArray("ordered model bytes ").repeated(500);
    PutModel(ftp, "77", "101", "Ann Waiting", "locked", base, "w");
    PutModel(ftp, "77", "102", "Bob Examined", "mivo", base.addSecs(60), "e");
    PutModel(ftp, "77", "103", "Cid Verify", "test", base.addSecs(120), "v");
    PutModel(ftp, "77", "104", "Dan Ordered", "ok", base.addSecs(180), ordered);

    // The layout is a stored setting, so the old value is kept and put back at the end. The
    // colours expected below are those under layout 1.
    const int savedLayout = Settings().GetLayout();
    Settings().StoreLayout(1);
    // Flag and token are set before the window is built, so that it opens with the account's tabs
    // instead of the log-in page.
    Settings().laboratoryLoggedIn = true;
    Settings().laboratoryToken = QStringLiteral("T1");
    LabTest::ModalAnswerer answerer;
    answerer.questionAnswer = QMessageBox::No;
    AccountDialog dialog(nullptr, false);
    // Attached before the window is shown, so that no emission is missed.
    QSignalSpy readOnly(&dialog, &AccountDialog::OpenReadyOnlyModel);
    dialog.show();
    auto* table = dialog.findChild<QTableWidget*>("apiAlignerModelTableWidget");
    auto* tabs = dialog.findChild<QTabWidget*>();
    ASSERT_TRUE(table && tabs);
    ASSERT_TRUE(LabTest::WaitFor([&] { return table->rowCount() == 4; }, 30000));
    EXPECT_TRUE(tabs->isTabEnabled(1));
    EXPECT_EQ(Settings().laboratoryUserId, QStringLiteral("77"));

    // Each model keeps its state, colour and time together, whatever the sort.
    const std::map<QString, Row> expected = {
        {"Ann Waiting", {"Waiting for examination", base.toString("yyyy-MM-dd HH:mm:ss"), QColor(), false}},
        {"Bob Examined", {"Under examination", base.addSecs(60).toString("yyyy-MM-dd HH:mm:ss"), QColor(0, 0, 90), true}},
        {"Cid Verify",
         {"Awaiting your verification", base.addSecs(120).toString("yyyy-MM-dd HH:mm:ss"), QColor(90, 90, 0), true}},
        {"Dan Ordered", {"Ordered", base.addSecs(180).toString("yyyy-MM-dd HH:mm:ss"), QColor(0, 90, 0), true}},
    };
    // -1 checks the order in which the rows were delivered, then the table is sorted by time,
    // status and name in turn. A cell that did not move with its row would show up as a mismatch.
    for (int column : {-1, 1, 2, 0}) {
        if (column >= 0)
            table->sortByColumn(column, Qt::AscendingOrder);
        const std::map<QString, Row> rows = RowsByName(table);
        // Compared first, since a lost row or a repeated name makes the map smaller than four
        // entries.
        ASSERT_EQ(rows.size(), expected.size()) << column;
        for (const auto& [name, row] : expected) {
            const Row& got = rows.at(name);
            EXPECT_EQ(got.status, row.status) << name.toStdString() << " sorted by " << column;
            EXPECT_EQ(got.modified, row.modified) << name.toStdString();
            EXPECT_EQ(got.background, row.background) << name.toStdString();
            EXPECT_EQ(got.white, row.white) << name.toStdString();
        }
    }

    // Accepting: an ordered model is refused; "No" leaves the server alone.
    table->selectRow(RowOf(table, "Dan Ordered"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("acceptAlignerModelPushButton"), Qt::LeftButton);
    EXPECT_TRUE(answerer.SawBox("Error"));
    table->selectRow(RowOf(table, "Ann Waiting"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("acceptAlignerModelPushButton"), Qt::LeftButton);
    ASSERT_TRUE(answerer.SawBox("Order"));
    // RNFR is the FTP command that starts a rename. Its absence is watched for 300 ms, because a
    // rename sent after the answer would arrive with a delay.
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return !ftp.Verbs().contains("RNFR"); }, 300))
        << "a model was renamed on the server after \"No\"";
    EXPECT_TRUE(QFileInfo::exists(ftp.Root() + "/77/101/101_aligner_locked.qel"));

    // The ordered model comes read-only into the temporary folder, without a file dialog.
    answerer.questionAnswer = QMessageBox::Ok;
    // The signal is emitted directly, which avoids working out cell coordinates for a synthetic
    // double-click. A cell of the time column is used, so the action must depend on the row and
    // not on the name cell.
    emit table->itemDoubleClicked(table->item(RowOf(table, "Dan Ordered"), 2));
    ASSERT_TRUE(LabTest::WaitFor([&] { return readOnly.size() == 1; }, 30000));
    EXPECT_TRUE(answerer.SawBox("Ready only model", "This model will be downloaded in read only mode."));
    EXPECT_TRUE(answerer.proposedFiles.isEmpty());
    // The name is appended without a separator, so the folder setting has to bring its own. The
    // path in the signal must match this text exactly.
    const QString temporary = QString::fromStdWString(Settings().GetTemporaryFolder()) + QStringLiteral("tmp");
    EXPECT_EQ(readOnly[0][0].toString(), temporary);
    EXPECT_EQ(TestUtil::ReadAll(temporary), ordered);

    // The server goes away: "Refresh" fails, and the user reads why.
    ftp.Stop();
    // An "Error" box was already shown for the ordered model, so only a growing count proves that
    // the refresh produced a new one.
    const int shown = answerer.boxes.size();
    QTest::mouseClick(dialog.findChild<QPushButton*>("refreshAlignerModelsPushButton"), Qt::LeftButton);
    ASSERT_TRUE(LabTest::WaitFor([&] { return answerer.boxes.size() > shown; }, 30000));
    EXPECT_EQ(answerer.boxes.back().title, QStringLiteral("Error"));
    EXPECT_FALSE(answerer.boxes.back().text.isEmpty());
    Settings().StoreLayout(savedLayout);
    Settings().laboratoryLoggedIn = false;
    Settings().laboratoryToken.clear();
    Settings().laboratoryUserId.clear();
}

// Nothing is put on the server for id 78, so the folder seen below can only have been created
// through the window's own FTP session.
TEST(AccountAligners, AnEmptyFolderDisablesTheTab)
{
    FtpTest::FtpTestServer ftp;
    START_FTP_SERVER(ftp);
    ftp.Configure();
    ApiStub stub;
    if (!stub.Start()) {
        SKIP_OR_FAIL(stub.Error().toStdString());
        return;
    }
    LabTest::UseApi(stub.Port());
    stub.Route("GET", "/api/model/models", Response{200, "[]"});
    stub.Route("GET", "/api/users/info", Response{200, R"({"id":78})"});
    Settings().laboratoryLoggedIn = true;
    Settings().laboratoryToken = QStringLiteral("T1");
    LabTest::ModalAnswerer answerer;
    AccountDialog dialog(nullptr, false);
    dialog.show();
    auto* tabs = dialog.findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    // The user's folder is made on the server and lists nothing: the tab goes disabled again.
    ASSERT_TRUE(LabTest::WaitFor([&] { return QFileInfo(ftp.Root() + "/78").isDir(); }, 30000));
    // QUIT ends the FTP session. Waiting for it first means the tab is judged after the listing is
    // over, not while it is still in its starting state.
    ASSERT_TRUE(LabTest::WaitFor([&] { return ftp.Verbs().contains("QUIT"); }, 30000));
    EXPECT_TRUE(LabTest::WaitFor([&] { return !tabs->isTabEnabled(1); }, 30000)) << "the tab stayed enabled";
    // An empty folder is a normal result and must not raise a message. value(0) gives a default
    // box when the list is empty, so the failure text can be built in either case.
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return answerer.boxes.isEmpty(); }, 300))
        << answerer.boxes.value(0).text.toStdString();
    Settings().laboratoryLoggedIn = false;
    Settings().laboratoryToken.clear();
    Settings().laboratoryUserId.clear();
}

// Feeds the window two names that climb upwards: the listed folder "../80" and the proposed file
// "../../.escape.qel". The first must be skipped and reported, the second cut down to a plain file
// name.
TEST(AccountAligners, ServerNamesStayInTheUsersFolder)
{
    FtpTest::ServerOptions options;
    // A folder in the listing whose name leads out of the user's folder on the server.
    options.extraDirs = QStringList{QStringLiteral("/79|../80")};
    FtpTest::FtpTestServer ftp;
    START_FTP_SERVER(ftp, options);
    ftp.Configure();
    ApiStub stub;
    if (!stub.Start()) {
        SKIP_OR_FAIL(stub.Error().toStdString());
        return;
    }
    LabTest::UseApi(stub.Port());
    stub.Route("GET", "/api/model/models", Response{200, "[]"});
    stub.Route("GET", "/api/users/info", Response{200, R"({"id":79})"});
    const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::LocalTime);
    // The laboratory's record proposes a name that climbs out of the chosen folder.
    FtpTest::PutServerFile(
        ftp, "79/201/201.xml",
        "<?xml version=\"1.0\"?><alignerModelInfo><patient><fullname>Eve Escape</fullname>"
        "</patient><original_file><original_file_name>../../.escape.qel</original_file_name>"
        "</original_file></alignerModelInfo>",
        when);
    FtpTest::PutServerFile(ftp, "79/201/201_aligner_locked.qel", "the model", when);
    // Client 80 has a real model, so following "../80" from folder 79 would find something to list
    // as a second row instead of failing by itself.
    FtpTest::PutServerFile(ftp, "80/301/301_aligner_locked.qel", "another client's model", when);

    QTemporaryDir home;
    // Two levels deep on purpose: from a/b the proposed "../../.escape.qel" would land in the
    // temporary folder itself, where the checks at the end look.
    const QString folder = home.filePath(QStringLiteral("a/b"));
    ASSERT_TRUE(QDir().mkpath(folder));
    auto& settings = Settings();
    const bool savedFlag = settings.openPathFlag;
    const QString savedOpenPath = settings.openPath;
    settings.openPathFlag = true;
    settings.openPath = folder + QLatin1Char('/');
    settings.laboratoryLoggedIn = true;
    settings.laboratoryToken = QStringLiteral("T1");
    LabTest::ModalAnswerer answerer;
    // The reply to the file dialog. The name it was offered is recorded apart from this, in
    // proposedFiles.
    answerer.fileAnswers << QDir(folder).filePath(QStringLiteral("escape.qel"));
    {
        AccountDialog dialog(nullptr, false);
        QSignalSpy opened(&dialog, &AccountDialog::OpenModel);
        dialog.show();
        auto* table = dialog.findChild<QTableWidget*>("apiAlignerModelTableWidget");
        ASSERT_TRUE(table);
        ASSERT_TRUE(LabTest::WaitFor([&] { return table->rowCount() == 1; }, 30000));
        // The skipped folder is reported, and only the user's own model is listed.
        ASSERT_TRUE(LabTest::WaitFor([&] { return answerer.SawBox("Aligner models"); }, 10000));
        EXPECT_TRUE(answerer.boxes.back().text.contains(QStringLiteral("../80")));
        EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Eve Escape"));

        emit table->itemDoubleClicked(table->item(0, 0));
        ASSERT_TRUE(LabTest::WaitFor([&] { return opened.size() == 1; }, 30000));
        ASSERT_EQ(answerer.proposedFiles.size(), 1);
        // The folders are dropped from "../../.escape.qel", leaving ".escape.qel", and then the
        // leading dot, leaving "escape.qel".
        EXPECT_EQ(answerer.proposedFiles[0], QStringLiteral("escape.qel"));
        EXPECT_EQ(opened[0][0].toString(), QDir(folder).filePath(QStringLiteral("escape.qel")));
        EXPECT_EQ(TestUtil::ReadAll(QDir(folder).filePath(QStringLiteral("escape.qel"))),
                  QByteArray("the model"));
    }
    // Nothing was written above the chosen folder.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"a"});
    // The Hidden flag is needed because the name sent by the server begins with a dot, and such a
    // file would otherwise be left out of the list.
    EXPECT_EQ(QDir(home.filePath("a")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"b"});
    // A request for the other client's folder would carry its number into the server's log.
    for (const QString& line : ftp.Log())
        EXPECT_FALSE(line.contains(QStringLiteral("80"))) << line.toStdString();
    settings.openPathFlag = savedFlag;
    settings.openPath = savedOpenPath;
    settings.laboratoryLoggedIn = false;
    settings.laboratoryToken.clear();
    settings.laboratoryUserId.clear();
}
