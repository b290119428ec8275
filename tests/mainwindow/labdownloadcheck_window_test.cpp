// The laboratory account in the real main window with a server that misbehaves: the names it
// sends lose their control and format characters before they are shown, and a model it
// sends without a length and cut in half replaces nothing; the user is told which file and
// why.
#include "applicationsettings/applicationsettings.h"
#include "components/lab/accountdialog.h"
#include "lab/labtestsupport.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowlab.h"
#include "menudriver.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;

// Follows one order from the server to the disk: its names are checked in the table and in the
// proposed file name, then its broken download must leave the file already on disk untouched.
TEST(LabDownloadCheckWindow, ServerNamesAreCleanedAndAHalfModelReplacesNothing)
{
    TestEnv::InitResources();
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.laboratoryLoggedIn = false;
    settings.laboratoryToken.clear();
    settings.rememberLaboratoryLogin = false;
    LabTest::ApiStub stub;
    if (!stub.Start()) {
        SKIP_OR_FAIL(stub.Error().toStdString());
        return;
    }
    stub.Route("POST", "/api/public/user/clients/logins", LabTest::Response{200, R"({"token":"W1"})"},
               QStringLiteral("email=doc%40clinic.org&password=pw"));
    stub.Route("GET", "/api/users/info", LabTest::Response{200, R"({"name":"no id"})"});
    // A name that would show reversed after U+202E, with a mark and a control character.
    stub.Route(
        "GET", "/api/model/models",
        LabTest::Response{200, QStringLiteral(R"([{"barcode":"B7","patient_number":"PN\u200E-7\u0007",)"
                                              R"("order":{"id":7,"created_at":"2024-04-01T09:00:00Z"},)"
                                              R"("model":{"file_name":"jaw\u202Elqe.qel","status":1,)"
                                              R"("patient_name":"Ann \u202EelpmaxE"}}])")});
    const QString sample = TestUtil::DataPath(QStringLiteral("../../samples/sample.qel"));
    LabTest::Response half;
    half.file = sample;
    // Without an announced length the client cannot tell from the byte count that half is missing.
    // The break has to be found in the content of the file, which is what the expected message
    // speaks of.
    half.mode = QStringLiteral("unsized-half");
    // The B7 in the path is the barcode of the single order listed above, which is how the
    // download request reaches this answer.
    stub.Route("GET", "/api/model/models/B7/download", half);

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    window.ReleasePendingActionsForTest();
    // The host has to be set before the actions are updated, or the Account entry would not be
    // offered in the menu.
    LabTest::UseApi(stub.Port());
    window.UpdateActions();
    QAction* account = window.GetFileAction("AccountAction");
    ASSERT_TRUE(account);
    LabTest::ModalAnswerer answerer;
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, account));
    QPointer<QDialog> dialog = MainWindowLab::CurrentAccountDialog(window);
    ASSERT_TRUE(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("loginLineEdit"), QStringLiteral("doc@clinic.org"));
    QTest::keyClicks(dialog->findChild<QLineEdit*>("passwordLineEdit"), QStringLiteral("pw"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("logInPushButton"), Qt::LeftButton);
    QTableWidget* table = nullptr;
    // One row is expected, for the one order in the reply. The dialog is checked on each poll
    // because the guarded pointer may have become null.
    ASSERT_TRUE(LabTest::WaitFor([&] {
        table = dialog ? dialog->findChild<QTableWidget*>("modelTableWidget") : nullptr;
        return table && table->rowCount() == 1;
    }));
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("Ann elpmaxE"));
    // "PN", U+200E, "-7", U+0007 comes out as "PN-7": a format character is removed from the
    // middle and a control character from the end.
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("PN-7"));

    // A double click downloads the order; the file dialog proposes the cleaned name.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("jaw.qel"));
    const QByteArray old("the model the user had");
    // The target exists beforehand with known bytes, so a download that overwrote, emptied or
    // deleted it would show up in the comparison below.
    ASSERT_TRUE(TestUtil::WriteAll(target, old));
    // The answer is queued first because the signal below brings up the file dialog that uses it.
    answerer.fileAnswers << target;
    // The signal is emitted directly in place of a real double click, with an item of row 0, the
    // order B7.
    emit table->itemDoubleClicked(table->item(0, 0));
    // The message names the file with the platform's separators, so the expected text converts the
    // path too. The byte count belongs to the half of this particular sample.qel; another sample
    // would need another number.
    const QString told = QStringLiteral("Model was not downloaded properly.\n\n") +
                         QDir::toNativeSeparators(target) +
                         QStringLiteral(": the file ends after 1090501 bytes, inside a block");
    // Looks through all boxes seen so far, since others may have come before. Only the start of
    // the text is compared, which leaves the wording after "inside a block" open.
    const auto toldWhy = [&] {
        for (const auto& box : answerer.boxes)
            if (box.title == QLatin1String("Downlaod error") && box.text.startsWith(told))
                return true;
        return false;
    };
    ASSERT_TRUE(LabTest::WaitFor(toldWhy, 30000));
    // Guards the first() calls below, which need a list that is not empty.
    ASSERT_FALSE(answerer.proposedFiles.isEmpty());
    // The name sent is "jaw", U+202E, "lqe.qel". Without the mark it is jawlqe.qel, and the
    // proposal ends before the extension.
    EXPECT_TRUE(answerer.proposedFiles.first().endsWith(QStringLiteral("jawlqe")))
        << answerer.proposedFiles.first().toStdString();
    EXPECT_EQ(TestUtil::ReadAll(target), old);
    // Hidden files are listed as well, so a partial download left beside the target under any name
    // would make the list differ.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"jaw.qel"});

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        QImage shot = window.grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(dialog->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), dialog->grab());
        painter.end();
        shot.save(QDir(shots).filePath(QStringLiteral("labdownloadcheck_window.png")));
    }

    dialog->close();
    QTest::qWait(100);
    // Carries out the deletion the closed dialog may have left pending, before the settings are
    // cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settings.laboratoryLoggedIn = false;
    settings.laboratoryToken.clear();
    settings.laboratoryUserId.clear();
    settings.labApiHost.clear();
}
