// The account window driven as a user would (offscreen): log-in page, orders and their
// filter, downloads of an order's model with their faults, log-out and the log-in-only form.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/lab/accountdialog.h"
#include "lab/labtestsupport.h"
#include "support/testutil.h"
#include "net/apiutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using LabTest::ApiStub;
using LabTest::Response;
using Mivo::Components::AccountDialog;

namespace {

// Drives the account window through its own widgets, found by object name, against an HTTP stub
// that serves log-in, user information, orders and downloads. The fixture starts the stub and
// registers default routes; a test overrides or adds routes before the action that needs them.
// Replies are asynchronous, so tests wait for a table, label, signal or message box, while a modal
// answerer replies to the dialogs and records them. Log-in state sits in a shared settings object
// that is reset before and after each fixture test. The last tests do without the fixture: two
// check file name rules, one uses a port where nothing listens.
const char kLoginPath[] = "/api/public/user/clients/logins";
const char kModelsPath[] = "/api/model/models";
const char kInfoPath[] = "/api/users/info";

Mivo::ApplicationSettings::ApplicationSettings& AccountSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// Clears flag, token and user id together, since they describe one session. The remembered log-in
// name is left alone.
void SignOut()
{
    AccountSettings().laboratoryLoggedIn = false;
    AccountSettings().laboratoryToken.clear();
    AccountSettings().laboratoryUserId.clear();
}

// Builds one order in the nested shape the orders request returns. The barcode and the id are
// separate on purpose: the table shows the id, such as 11, while the download address uses the
// barcode, such as B1.
QJsonObject Order(const char* barcode, int id, const char* created, const char* file, int status, const char* name)
{
    return QJsonObject{{"barcode", barcode},
                       {"patient_number", QStringLiteral("PN-%1").arg(id)},
                       {"order", QJsonObject{{"id", id}, {"created_at", created}}},
                       {"model", QJsonObject{{"file_name", file}, {"status", status}, {"patient_name", name}}}};
}

// The five orders are not in date order, so the newest-first listing has to come from sorting.
// Statuses 1 to 3 each have a filter entry, 0 and 4 have none. The file names mix both kinds of
// slash and a doubled extension to exercise the proposed name.
QString Orders()
{
    const QJsonArray orders{Order("B1", 11, "2024-01-05T10:00:00Z", "a/b.qel.qel", 1, "Ann"),
                            Order("B2", 12, "2024-03-01T08:00:00Z", "c\\d.qel", 2, "Bob"),
                            Order("B3", 13, "2023-12-24T00:00:00Z", "e.qel", 3, "Cid"),
                            Order("B4", 14, "2024-02-01T00:00:00Z", "f.qel", 0, "Dan"),
                            Order("B5", 15, "2024-02-02T00:00:00Z", "g.qel", 4, "Eve")};
    return QString::fromUtf8(QJsonDocument(orders).toJson(QJsonDocument::Compact));
}

// Reduces a file to 32 bytes, enough to tell whether it changed without keeping its whole content.
QByteArray Sha256(const QString& path)
{
    return QCryptographicHash::hash(TestUtil::ReadAll(path), QCryptographicHash::Sha256);
}

// The order IDs of the rows shown, top to bottom.
QString BoxTexts(const LabTest::ModalAnswerer& answerer)
{
    QStringList texts;
    for (const auto& box : answerer.boxes)
        texts << box.title + ": " + box.text;
    return texts.join(" | ");
}

// Skips rows hidden by the status filter. Several tests use a position in this list as a table row
// number, which holds only while no row is hidden, that is under "All".
QStringList ShownIds(const QTableWidget* table)
{
    QStringList ids;
    for (int row = 0; row < table->rowCount(); ++row)
        if (!table->isRowHidden(row))
            ids << table->item(row, 0)->text();
    return ids;
}

// Matches the path exactly and adds each comparison as 0 or 1. The stub's record grows through a
// test, so callers that expect a reload compare the counts before and after it.
int CountRequests(const ApiStub& stub, const QString& path)
{
    int count = 0;
    for (const QJsonObject& request : stub.Requests())
        count += request.value("path").toString() == path;
    return count;
}

// Each test gets a new stub and starts signed out.
class AccountDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The result is only noted here. REQUIRE_STUB at the start of each test turns a failed
        // start into a skip or a failure.
        started = stub.Start();
        if (!started)
            return;
        LabTest::UseApi(stub.Port());
        SignOut();
        // The default log-in reply is a refusal that still has status 200, so the window must tell
        // success by the token and not by the status.
        stub.Route("POST", kLoginPath, Response{200, R"({"message":"Invalid credentials"})"});
        // Used only for this exact form body, in which "@" is sent as %40. Any other name or
        // password gets the refusal above.
        stub.Route("POST", kLoginPath, Response{200, R"({"token":"T1"})"},
                   QStringLiteral("email=doc%40clinic.org&password=pw"));
        stub.Route("GET", kModelsPath, Response{200, Orders()});
        // Without an id there is no folder to list, so the aligner tab stays disabled unless a
        // test replaces this route.
        stub.Route("GET", kInfoPath, Response{200, R"({"name":"no id here"})"});
    }
    void TearDown() override
    {
        SignOut();
        // The host pointed at this test's stub, so it is cleared to keep later tests from using
        // it.
        AccountSettings().labApiHost.clear();
    }

    // A window that opens logged in, with its orders listed.
    std::unique_ptr<AccountDialog> LoggedInDialog()
    {
        // Must be set before the window is constructed, otherwise it would open on the log-in
        // page.
        AccountSettings().laboratoryLoggedIn = true;
        AccountSettings().laboratoryToken = QStringLiteral("T1");
        auto dialog = std::make_unique<AccountDialog>(nullptr, false);
        dialog->show();
        auto* table = dialog->findChild<QTableWidget*>("modelTableWidget");
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(table && LabTest::WaitFor([&] { return table->rowCount() == 5; }));
        return dialog;
    }

    ApiStub stub;
    bool started = false;
};

// A macro, so that its return leaves the test body itself, which a helper function could not do.
// The do-while makes it a single statement.
#define REQUIRE_STUB()                                                                                       \
    do {                                                                                                     \
        if (!started) {                                                                                      \
            SKIP_OR_FAIL(stub.Error().toStdString());                                                        \
            return;                                                                                          \
        }                                                                                                    \
    } while (0)

} // namespace

// Follows one log-in from the remembered name through a refused password to the listed orders, all
// in the same window.
TEST_F(AccountDialogTest, RememberedLoginLogsInAndListsOrdersNewestFirst)
{
    REQUIRE_STUB();
    // Set before the window is built, so that it opens with the box ticked and the name filled in.
    AccountSettings().rememberLaboratoryLogin = true;
    AccountSettings().laboratoryLogin = QStringLiteral("doc@clinic.org");
    LabTest::ModalAnswerer answerer;
    AccountDialog dialog(nullptr, false);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("User Account"));
    auto* login = dialog.findChild<QLineEdit*>("loginLineEdit");
    auto* password = dialog.findChild<QLineEdit*>("passwordLineEdit");
    auto* remember = dialog.findChild<QCheckBox*>("rememberCheckBox");
    ASSERT_TRUE(login && password && remember);
    EXPECT_TRUE(remember->isChecked());
    EXPECT_EQ(login->text(), QStringLiteral("doc@clinic.org"));
    // With the name already there only the password is missing, so the focus goes straight to it.
    EXPECT_EQ(dialog.focusWidget(), password);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    // The service check finds the server: green light.
    auto* status = dialog.findChild<QLabel*>("statusLabel");
    ASSERT_TRUE(LabTest::WaitFor([&] { return status->text() == QStringLiteral("Server available"); }));
    // ReturnByValue selects the overload of pixmap() that returns a copy rather than a pointer.
    const QImage light = dialog.findChild<QLabel*>("statusLightLabel")->pixmap(Qt::ReturnByValue).toImage();
    EXPECT_EQ(light.pixelColor(0, 0), QColor(Qt::green));

    // A wrong password: the server's message, the page stays.
    QTest::keyClicks(password, QStringLiteral("bad"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("logInPushButton"), Qt::LeftButton);
    ASSERT_TRUE(LabTest::WaitFor([&] { return answerer.SawBox("Log in failed!", "Invalid credentials"); }));
    EXPECT_FALSE(AccountSettings().laboratoryLoggedIn);

    // Without this the new characters would follow the old ones, giving "badpw" and a second
    // refusal.
    password->clear();
    QTest::keyClicks(password, QStringLiteral("pw"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("logInPushButton"), Qt::LeftButton);
    ASSERT_TRUE(LabTest::WaitFor([&] { return answerer.SawBox("Log in successful!", "You are now logged in."); }));
    EXPECT_TRUE(AccountSettings().laboratoryLoggedIn);
    EXPECT_EQ(AccountSettings().laboratoryToken, QStringLiteral("T1"));
    EXPECT_EQ(AccountSettings().laboratoryLogin, QStringLiteral("doc@clinic.org"));

    // The table is looked up again on each poll, because it belongs to the page that replaces the
    // log-in page and may not exist yet.
    QTableWidget* table = nullptr;
    ASSERT_TRUE(LabTest::WaitFor([&] {
        table = dialog.findChild<QTableWidget*>("modelTableWidget");
        return table && table->rowCount() == 5;
    }));
    EXPECT_FALSE(dialog.findChild<QLineEdit*>("passwordLineEdit"));
    // By creation date: 1 March, 2 February, 1 February and 5 January 2024, then 24 December 2023.
    EXPECT_EQ(ShownIds(table), QStringList({"12", "15", "14", "11", "13"}));
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("  Order ID  "));
    // Each row keeps its cells together: order 12 is Bob's, realized, of 1 March.
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("Bob"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("PN-12"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("Realized"));
    EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("2024-03-01"));
    // Row 1 is order 15. A status without a label leaves the cell empty, and the order is still
    // listed.
    EXPECT_EQ(table->item(1, 3)->text(), QString()); // status 4
    auto* tabs = dialog.findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("  3D Models  "));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("  Aligners  "));
    // User information without an id: no aligner models, no upload folder.
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_TRUE(AccountSettings().laboratoryUserId.isEmpty());
}

TEST_F(AccountDialogTest, StatusFilterAndRefresh)
{
    REQUIRE_STUB();
    auto dialog = LoggedInDialog();
    auto* table = dialog->findChild<QTableWidget*>("modelTableWidget");
    auto* filter = dialog->findChild<QComboBox*>("statusSortComboBox");
    ASSERT_TRUE(table && filter);
    // Entry 3, "All", is the starting choice, so no order is hidden when the window opens.
    EXPECT_EQ(filter->currentIndex(), 3);
    EXPECT_EQ(filter->itemText(3), QStringLiteral("  All  "));
    struct Case
    {
        int index;
        QStringList shown;
    };
    // Statuses 0 and 4 (orders 14 and 15) appear only under "All".
    for (const Case& c : {Case{0, {"11"}}, Case{1, {"12"}}, Case{2, {"13"}}, Case{3, {"12", "15", "14", "11", "13"}}}) {
        filter->setCurrentIndex(c.index);
        EXPECT_EQ(ShownIds(table), c.shown) << c.index;
    }
    // Leaves "All" on purpose, so that the jump back to entry 3 shows that the refresh has run.
    filter->setCurrentIndex(0);
    const int before = CountRequests(stub, kModelsPath);
    QTest::mouseClick(dialog->findChild<QPushButton*>("refreshOrdersPushButton"), Qt::LeftButton);
    ASSERT_TRUE(LabTest::WaitFor([&] { return filter->currentIndex() == 3; }));
    // Exactly one more request: the refresh must fetch the list again, and must not do it twice.
    EXPECT_EQ(CountRequests(stub, kModelsPath), before + 1);
    EXPECT_EQ(ShownIds(table), QStringList({"12", "15", "14", "11", "13"}));
}

// Covers both ways out of the file dialog, cancelled and answered, and the button pressed with no
// row selected.
TEST_F(AccountDialogTest, DoubleClickDownloadsThatRowAndCancelSendsNothing)
{
    REQUIRE_STUB();
    QTemporaryDir dir;
    // The length is given because the text has a zero byte after "EIL", where a plain string would
    // end. 15 bytes repeated 1000 times make 15000, so a download cut at the first zero would be
    // noticed.
    const QByteArray model = QByteArray("EIL\0model-of-B1", 15).repeated(1000);
    ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("served.qel"), model));
    Response file;
    file.file = dir.filePath("served.qel");
    // The route carries the barcode of order 11, not its id.
    stub.Route("GET", "/api/model/models/B1/download", file);
    auto dialog = LoggedInDialog();
    QSignalSpy opened(dialog.get(), &AccountDialog::OpenModel);
    auto* table = dialog->findChild<QTableWidget*>("modelTableWidget");
    // No file answer is queued yet, so the first file dialog counts as cancelled, but the name it
    // proposed is still recorded.
    LabTest::ModalAnswerer answerer;

    // Another row selected; the double-clicked one (order 11, "a/b.qel.qel") is the one fetched.
    table->selectRow(0);
    // Usable as a row number because the filter is on "All" and no row is hidden.
    const int row11 = ShownIds(table).indexOf("11");
    emit table->itemDoubleClicked(table->item(row11, 2));
    ASSERT_TRUE(LabTest::WaitFor([&] { return answerer.proposedFiles.size() == 1; }));
    EXPECT_EQ(answerer.proposedFiles[0], QStringLiteral("b"));
    // Cancelled: nothing is fetched.
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return CountRequests(stub, "/api/model/models/B1/download") == 0; }, 300));
    // A cancelled choice must not leave a progress window behind either.
    EXPECT_TRUE(dialog->findChildren<Mivo::Components::ProgressDialog*>().isEmpty());

    const QString target = dir.filePath("chosen.qel");
    // With an answer queued, the same double-click now goes through to the download.
    answerer.fileAnswers << target;
    emit table->itemDoubleClicked(table->item(row11, 2));
    ASSERT_TRUE(LabTest::WaitFor([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened[0][0].toString(), target);
    EXPECT_EQ(TestUtil::ReadAll(target), model);
    // The folder of the chosen file becomes the working directory, stored with a trailing slash.
    EXPECT_EQ(AccountSettings().workingDirectory, dir.path() + QLatin1Char('/'));
    EXPECT_FALSE(dialog->isVisible());

    // The button needs one selected row.
    auto second = LoggedInDialog();
    // A new window is used because the first one closed after opening its model. The selection is
    // cleared explicitly, so the test does not depend on what the window selects at the start.
    second->findChild<QTableWidget*>("modelTableWidget")->clearSelection();
    QTest::mouseClick(second->findChild<QPushButton*>("downloadOrderPushButton"), Qt::LeftButton);
    ASSERT_TRUE(LabTest::WaitFor([&] { return answerer.SawBox("Selection error", "Please select model to download"); }));
}

// Each fault must leave the old file byte for byte, open nothing and leave no partial file beside
// it. A good download at the end shows that the same route and target do work.
TEST_F(AccountDialogTest, DownloadFaultsLeaveTheTargetAsItWas)
{
    REQUIRE_STUB();
    QTemporaryDir dir;
    // 204800 bytes running 3, 10, 17 and so on, modulo 256. As 7 is odd, all 256 byte values
    // occur, including zero and line ends, so any text conversion on the way would change the
    // content.
    QByteArray body(200 * 1024, '\0');
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(i * 7 + 3);
    ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("served.bin"), body));
    // The target has a folder of its own, away from the served file, so that any leftover of a
    // download shows in its listing.
    QDir folder(dir.filePath("target"));
    ASSERT_TRUE(folder.mkpath("."));
    const QString target = folder.filePath("model.qel");
    const QByteArray old("old model bytes that must survive");

    struct Case
    {
        const char* name;
        int status;
        const char* mode;
    };
    // Two cases fail by status. The other two answer 200, so a good status alone must not count as
    // a finished download.
    for (const Case& c : {Case{"404", 404, "normal"}, Case{"500", 500, "normal"}, Case{"reset mid-body", 200, "reset"},
                          Case{"bare 200", 200, "bare"}}) {
        SCOPED_TRACE(c.name);
        // Written anew in each round, so that one case cannot affect the next.
        ASSERT_TRUE(TestUtil::WriteAll(target, old));
        const QByteArray before = Sha256(target);
        Response response;
        response.status = c.status;
        response.file = dir.filePath("served.bin");
        response.mode = QLatin1String(c.mode);
        stub.Route("GET", "/api/model/models/B2/download", response);
        auto dialog = LoggedInDialog();
        QSignalSpy opened(dialog.get(), &AccountDialog::OpenModel);
        LabTest::ModalAnswerer answerer;
        answerer.fileAnswers << target;
        auto* table = dialog->findChild<QTableWidget*>("modelTableWidget");
        // This test goes by selected row and button, where the previous one used a double-click.
        // Order 12 has barcode B2, which is in the route.
        table->selectRow(ShownIds(table).indexOf("12"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("downloadOrderPushButton"), Qt::LeftButton);
        ASSERT_TRUE(LabTest::WaitFor([&] { return answerer.SawBox("Downlaod error", "Model was not downloaded properly."); }));
        EXPECT_EQ(Sha256(target), before);
        // Hidden files are included so that a temporary download file with a leading dot would be
        // seen too.
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"model.qel"});
        EXPECT_TRUE(opened.isEmpty());
        // The progress window went with the failed download.
        EXPECT_TRUE(LabTest::WaitFor([&] { return dialog->findChildren<Mivo::Components::ProgressDialog*>().isEmpty(); }));
    }

    // A good reply replaces the target and opens it.
    Response good;
    // Status and mode keep their defaults, which here stand for a complete, normal reply.
    good.file = dir.filePath("served.bin");
    stub.Route("GET", "/api/model/models/B2/download", good);
    auto dialog = LoggedInDialog();
    QSignalSpy opened(dialog.get(), &AccountDialog::OpenModel);
    LabTest::ModalAnswerer answerer;
    answerer.fileAnswers << target;
    auto* table = dialog->findChild<QTableWidget*>("modelTableWidget");
    emit table->itemDoubleClicked(table->item(ShownIds(table).indexOf("12"), 0));
    ASSERT_TRUE(LabTest::WaitFor([&] { return opened.size() == 1; }));
    EXPECT_EQ(TestUtil::ReadAll(target), body);
    // Replacing the target must not leave a second file behind, neither a backup nor the temporary
    // one.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"model.qel"});
}

// Serves the same sample cut in half and then whole, both without a length. The first must be
// refused with the old file kept, the second accepted.
TEST_F(AccountDialogTest, ADownloadOfNoAnnouncedLengthIsCheckedAsAModel)
{
    REQUIRE_STUB();
    // The server sends no length and ends the body by closing: only the model's own
    // structure tells half of it from all of it.
    const QString sample = TestUtil::DataPath(QStringLiteral("../../samples/sample.qel"));
    const QByteArray model = TestUtil::ReadAll(sample);
    // Pins the sample's size, so a replaced or missing sample stops the test here and not in a
    // later, less clear check.
    ASSERT_EQ(model.size(), 2181003);
    QTemporaryDir dir;
    QDir folder(dir.filePath("target"));
    ASSERT_TRUE(folder.mkpath("."));
    const QString target = folder.filePath("model.qel");
    const QByteArray old("old model bytes that must survive");
    for (const bool half : {true, false}) {
        SCOPED_TRACE(half ? "half" : "whole");
        ASSERT_TRUE(TestUtil::WriteAll(target, old));
        Response response;
        response.file = sample;
        response.mode = half ? QStringLiteral("unsized-half") : QStringLiteral("unsized");
        stub.Route("GET", "/api/model/models/B2/download", response);
        auto dialog = LoggedInDialog();
        QSignalSpy opened(dialog.get(), &AccountDialog::OpenModel);
        LabTest::ModalAnswerer answerer;
        answerer.fileAnswers << target;
        auto* table = dialog->findChild<QTableWidget*>("modelTableWidget");
        emit table->itemDoubleClicked(table->item(ShownIds(table).indexOf("12"), 0));
        // The expected text is a prefix. Half of 2181003 is 1090501 in whole numbers, the count
        // the message must name; the end of the cut block, which follows it, is not compared.
        if (half) {
            // The user reads which file and why, and the old file stays.
            const QString told = QStringLiteral("Model was not downloaded properly.\n\n") +
                                 QDir::toNativeSeparators(target) +
                                 QStringLiteral(": the file ends after %1 bytes, inside a block that runs to byte ")
                                     .arg(model.size() / 2);
            // Looks through all boxes and not just the last one, so that another message does not
            // hide the expected one.
            const auto toldWhy = [&] {
                for (const auto& box : answerer.boxes)
                    if (box.title == QLatin1String("Downlaod error") && box.text.startsWith(told))
                        return true;
                return false;
            };
            // On a timeout the boxes that did appear are printed, which shows the reason given
            // instead of the expected one.
            ASSERT_TRUE(LabTest::WaitFor(toldWhy)) << BoxTexts(answerer).toStdString();
            EXPECT_EQ(TestUtil::ReadAll(target), old);
            EXPECT_TRUE(opened.isEmpty());
        } else {
            ASSERT_TRUE(LabTest::WaitFor([&] { return opened.size() == 1; })) << BoxTexts(answerer).toStdString();
            EXPECT_EQ(TestUtil::ReadAll(target), model);
        }
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"model.qel"});
    }
}

// First logs out of a full window, then runs the log-in-only form once with an id in the reply and
// once without.
TEST_F(AccountDialogTest, LogOutClearsTheAccountAndLogInOnlyEndsWithTheId)
{
    REQUIRE_STUB();
    LabTest::ModalAnswerer answerer;
    {
        auto dialog = LoggedInDialog();
        // Set by hand, because the default user information has no id and there would be nothing
        // for the log-out to clear.
        AccountSettings().laboratoryUserId = QStringLiteral("55");
        QTest::mouseClick(dialog->findChild<QPushButton*>("logOutPushButton"), Qt::LeftButton);
        // Checked right after the click without waiting: the account must be cleared at once. The
        // change of page is allowed to come later and is waited for.
        EXPECT_FALSE(AccountSettings().laboratoryLoggedIn);
        EXPECT_TRUE(AccountSettings().laboratoryToken.isEmpty());
        EXPECT_TRUE(AccountSettings().laboratoryUserId.isEmpty());
        EXPECT_TRUE(LabTest::WaitFor([&] { return !dialog->findChild<QTableWidget*>("modelTableWidget"); }));
        EXPECT_TRUE(dialog->findChild<QLineEdit*>("passwordLineEdit"));
    }

    struct Case
    {
        const char* info;
        QDialog::DialogCode result;
        const char* userId;
    };
    // The log-in itself succeeds in both rounds, and only the user information differs. With id 55
    // the form ends accepted, without an id it ends rejected and the stored id stays empty.
    for (const Case& c : {Case{R"({"id":55})", QDialog::Accepted, "55"}, Case{R"({"name":"x"})", QDialog::Rejected, ""}}) {
        SCOPED_TRACE(c.info);
        // The first round leaves the user logged in with id 55, which would otherwise carry over
        // into the second.
        SignOut();
        stub.Route("GET", kInfoPath, Response{200, QLatin1String(c.info)});
        // Taken before the form opens, since the log-out part above has already fetched the
        // orders.
        const int lists = CountRequests(stub, kModelsPath);
        // The second argument, true, asks for the log-in-only form.
        AccountDialog dialog(nullptr, true);
        dialog.show();
        auto* login = dialog.findChild<QLineEdit*>("loginLineEdit");
        ASSERT_TRUE(login);
        // setText replaces whatever is in the field, including a name remembered from an earlier
        // log-in, where typed keys would be added to it.
        login->setText(QStringLiteral("doc@clinic.org"));
        dialog.findChild<QLineEdit*>("passwordLineEdit")->setText(QStringLiteral("pw"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("logInPushButton"), Qt::LeftButton);
        // The form closes by itself once the user information has been handled, so its result is
        // read only after that.
        ASSERT_TRUE(LabTest::WaitFor([&] { return !dialog.isVisible(); }));
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(AccountSettings().laboratoryUserId, QLatin1String(c.userId));
        // The log-in-only window never fetches the orders.
        EXPECT_EQ(CountRequests(stub, kModelsPath), lists);
    }
}

// The proposed name is the part after the last slash of either kind, without extensions.
// "dir.v2/scan.stl" gives "scan", so the dot in the folder name must not cut the text short. An
// empty name stays empty.
TEST(AccountDialogNames, ProposedFileNameTable)
{
    struct Case
    {
        const char* modelFileName;
        const char* proposed;
    };
    for (const Case& c : {Case{"a/b.qel.qel", "b"}, Case{"c\\d.qel", "d"}, Case{"plain", "plain"},
                          Case{"dir.v2/scan.stl", "scan"}, Case{"", ""}})
        EXPECT_EQ(AccountDialog::ProposedFileName(QLatin1String(c.modelFileName)), QLatin1String(c.proposed))
            << c.modelFileName;
}

#undef REQUIRE_STUB

// The rule keeps the last path part, removes control and format characters and strips dots and
// spaces from the front. Inner spaces, the extension and letters beyond ASCII stay.
TEST(AccountDialogNames, ServerFileNamesAreMadeSafe)
{
    struct Case
    {
        QString server;
        QString safe;
    };
    const Case cases[] = {
        {"../../.bashrc", "bashrc"},
        {"..\\..\\Windows\\evil.qel", "evil.qel"},
        {"/etc/passwd", "passwd"},
        {"model 7.qel", "model 7.qel"},
        {"..", ""},
        {" . .hidden.qel", "hidden.qel"},
        {QStringLiteral("a\tb\x01\nc.qel"), "abc.qel"},
        {QStringLiteral("zdj\u0119cie\u0085.qel"), QStringLiteral("zdj\u0119cie.qel")},
        // Format characters: direction overrides and marks, isolates, a byte order mark and a
        // tag character outside the first plane.
        {QStringLiteral("scan\u202Eleq.exe"), QStringLiteral("scanleq.exe")},
        {QStringLiteral("\u200Emodel\u200F.qel"), "model.qel"},
        {QStringLiteral("\u2066a\u2069\uFEFFb.qel"), "ab.qel"},
        {QString::fromUcs4(U"c\U000E0041d.qel"), "cd.qel"},
        {QStringLiteral("\u202E.qel"), "qel"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccountDialog::SafeFileName(c.server), c.safe) << c.server.toStdString();
}

// Written without the fixture, since it needs an address where no server answers.
TEST(AccountDialogUnavailable, OneMessageWithTheReasonPerAttempt)
{
    // Nothing listens on the port: the service check and a log-in sent at once fail together.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    // The system picked a free port for the probe. The number is read before close(), after which
    // connections to it are refused.
    const quint16 closed = probe.serverPort();
    probe.close();
    AccountSettings().labApiHost = QStringLiteral("127.0.0.1:%1").arg(closed);
    SignOut();
    LabTest::ModalAnswerer answerer;
    AccountDialog dialog(nullptr, false);
    dialog.show();
    auto* password = dialog.findChild<QLineEdit*>("passwordLineEdit");
    ASSERT_TRUE(password);
    // Typed and sent without waiting for the service check, so that the two can fail together and
    // would give two boxes if each reported for itself.
    QTest::keyClicks(password, QStringLiteral("pw"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("logInPushButton"), Qt::LeftButton);
    ASSERT_TRUE(LabTest::WaitFor([&] { return !answerer.boxes.isEmpty(); }));
    // One box for the one refused attempt, none after it.
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return answerer.boxes.size() == 1; }, 1000));
    const QString expected = QStringLiteral("Server is unavailable: the server refused the connection.");
    // Guards the index below: the wait above uses EXPECT, which does not stop the test.
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_EQ(answerer.boxes[0].title, QStringLiteral("Server"));
    EXPECT_EQ(answerer.boxes[0].text, expected);
    EXPECT_EQ(dialog.findChild<QLabel*>("statusLabel")->text(), QStringLiteral("Server unavailable"));

    // Trying again is a new attempt, answered once more.
    QTest::mouseClick(dialog.findChild<QPushButton*>("logInPushButton"), Qt::LeftButton);
    ASSERT_TRUE(LabTest::WaitFor([&] { return answerer.boxes.size() == 2; }));
    EXPECT_EQ(answerer.boxes[1].text, expected);
    // The second attempt also gets exactly one box, so the total stays at two.
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return answerer.boxes.size() == 2; }, 300));
    // No fixture clears the host here, so the test does it before the next one runs.
    AccountSettings().labApiHost.clear();
}
