// The study locks: a new password is chosen twice, a lock shows as set and lifted in the
// run that set it, is in force once the study is opened again and is lifted only by its
// password. Only digests reach the model and the file.
#include "components/lab/lockstudydialog.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "components/dialogs/modalrunner.h"
#include "components/lab/passworddialog.h"
#include "components/widgets/checkbox.h"
#include "geometry/geometry.h"
#include "geometry/scenelocks.h"
#include "history/historymanager.h"
#include "math/md5.h"
#include "opengl/scenefixture.h"
#include "studies/study.h"
#include "support/testutil.h"

using Mivo::Components::LockStudyDialog;
using Mivo::Components::ModalRunner;
using Mivo::Components::PasswordDialog;
using Mivo::Studies::Study;

namespace {

// Types into the password dialog and presses Ok, answering the refusal box it may open.
struct PasswordAnswer
{
    // The text for the first field, used for both setting and checking a password.
    QString password;
    // Used when the dialog has a second field, so it can stay empty for an answer to a check
    // dialog.
    QString repeat;
};

// A test queues its answers with Type and then clicks a lock button. Answer plays them into the
// password dialog and records the boxes and dialogs that came up.
class LockStudyDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is shared by the whole process, so it is emptied before and after each test
        // to keep entries of one study from reaching the next test.
        Mivo::History::HistoryManager::Instance().Clear();
        ModalRunner::SetRunner([this](QDialog& dialog) { return Answer(dialog); });
    }
    void TearDown() override
    {
        ModalRunner::SetRunner(nullptr);
        Mivo::History::HistoryManager::Instance().Clear();
    }

    // Stands in for the modal loop of each window. It is entered again while it runs: pressing Ok
    // on a refused password opens a message box, which comes back here and is answered by the
    // first branch.
    int Answer(QDialog& dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
            return QMessageBox::Ok;
        }
        auto* password = qobject_cast<PasswordDialog*>(&dialog);
        // A window of another kind, or a password dialog for which nothing was queued, means the
        // test's script does not match what happened. It fails and cancels instead of waiting for
        // input.
        if (!password || typed.empty()) {
            ADD_FAILURE() << "unexpected window";
            return QDialog::Rejected;
        }
        ++passwordDialogs;
        newPasswordModes << password->IsNewPasswordMode();
        // Each answer is one press of Ok; refused answers leave the dialog open for the next.
        while (!typed.empty() && password->result() != QDialog::Accepted) {
            const PasswordAnswer answer = typed.front();
            typed.pop_front();
            password->GetPasswordEdit()->setText(answer.password);
            // A dialog that checks an existing password has no repeat field and returns null here.
            if (password->GetRepeatEdit())
                password->GetRepeatEdit()->setText(answer.repeat);
            password->GetOkButton()->click();
            fieldsAfterRefusal << password->GetPasswordEdit()->text() +
                                      (password->GetRepeatEdit() ? password->GetRepeatEdit()->text()
                                                                 : QString());
        }
        // If the answers run out without success, the result is still not Accepted, so the caller
        // sees a cancelled dialog.
        return password->result();
    }

    // Queue the answers before the click that opens the dialog, because the click runs the whole
    // exchange. Setting a new password needs both texts.
    void Type(const QString& password, const QString& repeat = QString())
    {
        typed.push_back({password, repeat});
    }

    std::deque<PasswordAnswer> typed;
    QStringList boxes;
    QStringList fieldsAfterRefusal;
    // One entry for each password dialog: true for choosing a new password, false for checking an
    // existing one.
    QList<bool> newPasswordModes;
    // Counts dialogs and not presses of Ok, so two answers typed into the same dialog add one.
    int passwordDialogs = 0;
};

// What one row of the lock dialog shows: its two boxes and the state and caption of its button.
struct LockStudyDialogTestRow
{
    bool locked;
    bool inForce;
    bool enabled;
    QString text;
};

LockStudyDialogTestRow RowOf(const LockStudyDialog& dialog, int row)
{
    return {dialog.GetLockedBox(row)->isChecked(), dialog.GetInForceBox(row)->isChecked(),
            dialog.GetButton(row)->isEnabled(), dialog.GetButton(row)->text()};
}

// The four parts are checked one by one without stopping, so a failure names the part, the row and
// the stage of the test given in what.
void ExpectRow(const LockStudyDialog& dialog, int row, const LockStudyDialogTestRow& expected, const char* what)
{
    const LockStudyDialogTestRow shown = RowOf(dialog, row);
    EXPECT_EQ(shown.locked, expected.locked) << what << " row " << row;
    EXPECT_EQ(shown.inForce, expected.inForce) << what << " row " << row;
    EXPECT_EQ(shown.enabled, expected.enabled) << what << " row " << row;
    EXPECT_EQ(shown.text, expected.text) << what << " row " << row;
}

} // namespace

TEST_F(LockStudyDialogTest, NewPasswordsAreCheckedForLengthAndRepetition)
{
    struct Case
    {
        const char* password;
        const char* repeat;
        const char* refusal; // null: accepted
    };
    // Length is checked before the repetition, and four characters are too few even if both fields
    // agree. The comparison minds case, so "Secret" and "secret" do not match.
    const Case cases[] = {
        {"abcd", "abcd", "Password: Password is too short (at least 5 characters)!"},
        {"", "", "Password: Password is too short (at least 5 characters)!"},
        {"Secret", "secret", "Password: Passwords do not match!"},
        {"abcde", "abcdf", "Password: Passwords do not match!"},
        {"abcde", "abcde", nullptr},
        // Five characters, not five bytes.
        {"zażół", "zażół", nullptr},
    };
    for (const Case& c : cases) {
        boxes.clear();
        // True asks for a new password, which gives the dialog its repeat field. It is not run
        // modally; pressing Ok is enough to set the result.
        PasswordDialog dialog(true, nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Password"));
        EXPECT_EQ(dialog.GetPasswordEdit()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog.GetRepeatEdit()->echoMode(), QLineEdit::Password);
        dialog.GetPasswordEdit()->setText(QString::fromUtf8(c.password));
        dialog.GetRepeatEdit()->setText(QString::fromUtf8(c.repeat));
        dialog.GetOkButton()->click();
        if (c.refusal) {
            EXPECT_EQ(boxes, QStringList{QString::fromUtf8(c.refusal)}) << c.password;
            EXPECT_NE(dialog.result(), static_cast<int>(QDialog::Accepted)) << c.password;
            // Both fields are emptied after a refusal.
            EXPECT_TRUE(dialog.GetPasswordEdit()->text().isEmpty()) << c.password;
            EXPECT_TRUE(dialog.GetRepeatEdit()->text().isEmpty()) << c.password;
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << c.password;
            EXPECT_EQ(dialog.result(), static_cast<int>(QDialog::Accepted)) << c.password;
        }
    }
}

TEST_F(LockStudyDialogTest, CheckModeComparesTheDigestOfTheUtf8Text)
{
    const std::string digest = Mivo::Math::GetMD5String(std::string(u8"Zażółć1"));
    struct Case
    {
        const char* typed;
        bool accepted;
    };
    // The accepted text has to match exactly: a small first letter, missing Polish accents and an
    // empty field are each refused.
    const Case cases[] = {{u8"Zażółć1", true}, {u8"zażółć1", false}, {u8"Zazolc1", false}, {"", false}};
    for (const Case& c : cases) {
        boxes.clear();
        PasswordDialog dialog(false, nullptr);
        EXPECT_EQ(dialog.GetRepeatEdit(), nullptr);
        // The dialog gets the digest and not the password, so it can do no more than compare
        // digests. This must come before Ok is pressed.
        dialog.Init(digest);
        dialog.GetPasswordEdit()->setText(QString::fromUtf8(c.typed));
        dialog.GetOkButton()->click();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(boxes, QStringList{QStringLiteral("Password: Password is incorrect!")}) << c.typed;
            EXPECT_TRUE(dialog.GetPasswordEdit()->text().isEmpty());
        }
    }
}

TEST_F(LockStudyDialogTest, ALockIsLiftedInItsRunAndInForceAfterTheStudyIsOpenedAgain)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("locked.qel"));
    const QString password = QStringLiteral("Tajne123");
    {
        // The first run is kept in a block, so its study and dialog are gone before the file is
        // opened again and no state can survive except through the file.
        std::unique_ptr<Study> study = SceneFixture::MakeStudy();
        SceneFixture::AddBox(study->GetActiveGeometry(), {0, 0, 0}, {1, 1, 1}, 1);
        // The dialog is declared after the study and so destroyed before it, which keeps the model
        // it is given alive for as long as the dialog.
        LockStudyDialog dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lock study information"));
        // Without a model the buttons do nothing.
        dialog.GetButton(1)->click();
        EXPECT_EQ(passwordDialogs, 0);

        // The text tells one run from another. The dialogs further down get different ones, as if
        // the program had been started again.
        dialog.SetGeometry(study->GetActiveGeometry(), "run one");
        for (int row = 0; row < LockStudyDialog::kLocks; ++row)
            ExpectRow(dialog, row, {false, false, true, QStringLiteral("Lock")}, "unlocked");
        // The boxes only show the state.
        dialog.show();
        QTest::mouseClick(dialog.GetLockedBox(1), Qt::LeftButton);
        EXPECT_FALSE(dialog.GetLockedBox(1)->isChecked());

        // Too short first, then accepted: the object-movements lock is set and lifted.
        study->modified = 0;
        Type(QStringLiteral("abcd"), QStringLiteral("abcd"));
        Type(password, password);
        // One click opens one dialog, which takes both queued answers.
        dialog.GetButton(1)->click();
        EXPECT_EQ(boxes,
                  QStringList{QStringLiteral("Password: Password is too short (at least 5 characters)!")});
        EXPECT_EQ(newPasswordModes, QList<bool>{true});
        // A lock just set shows as locked but not in force, and its button is disabled and has no
        // caption until the study is opened again.
        ExpectRow(dialog, 1, {true, false, false, QString()}, "just locked");
        ExpectRow(dialog, 0, {false, false, true, QStringLiteral("Lock")}, "just locked");
        EXPECT_TRUE(study->GetActiveGeometry()->Locks().IsObjectMovementsLocked());
        // Despite its name, this method gives false for a lock that is lifted and true for one in
        // force, as the check after reopening shows.
        EXPECT_FALSE(study->GetActiveGeometry()->Locks().IsObjectMovementsLockOpen());
        // Setting a lock is a change to be saved.
        EXPECT_TRUE(study->IsModified());
        // A lifted lock's button does nothing.
        dialog.GetButton(1)->click();
        // Still one dialog: clicking a disabled button has no effect in Qt.
        EXPECT_EQ(passwordDialogs, 1);

        study->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
    }

    // The file holds the digest and never the password.
    const QByteArray bytes = TestUtil::ReadAll(path);
    EXPECT_FALSE(bytes.contains(password.toUtf8()));
    // The password is also looked for as two bytes per character, since text saved as UTF-16 would
    // slip past the search above.
    EXPECT_FALSE(
        bytes.contains(QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)));
    // The stored digest is md5sum of the password's bytes repeated once per byte, upper-cased.
    QProcess md5sum;
    // A separate program works out the expected digest, so an error in the program's own MD5 code
    // cannot hide by appearing on both sides.
    md5sum.start(QStringLiteral("md5sum"), QStringList());
    ASSERT_TRUE(md5sum.waitForStarted());
    // "Tajne123" has eight bytes, so 64 bytes are hashed.
    md5sum.write(password.toUtf8().repeated(password.toUtf8().size()));
    // md5sum prints its result at the end of its input, so waiting for it without closing the
    // channel would run into the time limit.
    md5sum.closeWriteChannel();
    ASSERT_TRUE(md5sum.waitForFinished());
    // The output is the digest followed by a file name, so the first 32 characters are kept.
    const QByteArray expected = md5sum.readAllStandardOutput().left(32).toUpper();
    // An empty result has to stop the test here, because a search for an empty byte array succeeds
    // in any file.
    ASSERT_EQ(expected.size(), 32);
    EXPECT_TRUE(bytes.contains(expected));

    Study reopened(false);
    reopened.SetReadOnly(true);
    reopened.SetStudyFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(reopened.Load(nullptr, false, false));
    Mivo::Geometry::Geometry* model = reopened.GetActiveGeometry();
    ASSERT_NE(model, nullptr);
    // Row 1 of the dialog and entry 1 of lockTexts belong to the same lock.
    EXPECT_EQ(QByteArray::fromStdString(model->lockTexts[1]), expected);
    EXPECT_TRUE(model->Locks().IsObjectMovementsLockOpen());

    LockStudyDialog dialog(nullptr);
    dialog.SetGeometry(model, "run two");
    // After loading, the same lock is in force, and its button is enabled and offers to unlock it.
    ExpectRow(dialog, 1, {true, true, true, QStringLiteral("Unlock")}, "reopened");
    ExpectRow(dialog, 2, {false, false, true, QStringLiteral("Lock")}, "reopened");

    // A wrong password, then the right one, in the one check dialog.
    boxes.clear();
    // Differs from the right password just in its first letter, so the check has to mind case.
    Type(QStringLiteral("tajne123"));
    Type(password);
    dialog.GetButton(1)->click();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Password: Password is incorrect!")});
    // The list goes on from the first run: one dialog chose the password and one checked it.
    EXPECT_EQ(newPasswordModes, (QList<bool>{true, false}));
    EXPECT_FALSE(model->Locks().IsObjectMovementsLockOpen());
    ExpectRow(dialog, 1, {true, false, false, QString()}, "unlocked again");

    // A check dialog closed without the password leaves the lock in force.
    Study again(false);
    // The file is loaded afresh because the lock in the first reopened model has just been lifted
    // in memory.
    again.SetReadOnly(true);
    again.SetStudyFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(again.Load(nullptr, false, false));
    LockStudyDialog third(nullptr);
    third.SetGeometry(again.GetActiveGeometry(), "run three");
    // Replaces the fixture's runner, so the password dialog is cancelled with nothing typed.
    // TearDown removes this runner as well.
    ModalRunner::SetRunner([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    third.GetButton(1)->click();
    EXPECT_TRUE(again.GetActiveGeometry()->Locks().IsObjectMovementsLockOpen());
    // The row looks as it did right after loading, so the user can try again.
    ExpectRow(third, 1, {true, true, true, QStringLiteral("Unlock")}, "closed unanswered");
}
