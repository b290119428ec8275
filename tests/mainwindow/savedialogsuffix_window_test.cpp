// The save dialogs outside the main window's own menus (the cephalometry analysis editor, the
// implants library and panel exports, the FTP window and the laboratory account) give a name
// typed without a suffix the suffix of the file they write, as the File menu's dialogs do. Each
// dialog is opened the way the user opens it and answered by typing a bare name into it.
#include "applicationsettings/applicationsettings.h"
#include "components/cephalometry/cephalometrywizard.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/lab/accountdialog.h"
#include "components/lab/ftpmanagementdialog.h"
#include "components/tabwidgets/implantstabwidget.h"
#include "ftp/ftphandler.h"
#include "ftp/ftptestserver.h"
#include "lab/labtestsupport.h"
#include "support/testutil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

Mivo::ApplicationSettings::ApplicationSettings& SuffixTestSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// Answers the modal file dialogs shown while it lives by typing the next bare name into the
// name field and accepting, as a user would; records what each dialog was set up with and the
// path it gave back. Questions are answered No (do not open what was downloaded), other
// message boxes OK.
class BareNameAnswerer
{
public:
    BareNameAnswerer()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start(10);
    }
    struct Seen
    {
        QString defaultSuffix;
        bool saves = false;
        QString returned;
    };
    QStringList names;
    QList<Seen> dialogs;
    QStringList boxes;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!box->isVisible())
                return;
            boxes << box->text();
            QAbstractButton* button = box->button(QMessageBox::No);
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (button)
                button->click();
            else
                box->close();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible() || dialog->property("bareNameAnswered").toBool())
            return;
        dialog->setProperty("bareNameAnswered", true);
        Seen seen;
        seen.defaultSuffix = dialog->defaultSuffix();
        seen.saves = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialogs << seen;
        const QString name = names.isEmpty() ? QString() : names.takeFirst();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(name);
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(name);
        // Accepting may ask whether to replace a file; this timer must be free to answer.
        QPointer<QFileDialog> guarded(dialog);
        const int index = dialogs.size() - 1;
        QTimer::singleShot(0, dialog, [this, guarded, index] {
            if (!guarded)
                return;
            static_cast<QDialog*>(guarded.data())->accept();
            if (guarded)
                dialogs[index].returned = guarded->selectedFiles().value(0);
        });
    }
    QTimer timer;
};

QTreeWidgetItem* SuffixTestChild(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& name)
{
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = parent ? parent->child(i) : tree->topLevelItem(i);
        if (item->text(0) == name)
            return item;
    }
    return nullptr;
}

} // namespace

TEST(SaveDialogSuffix, EverySaveDialogGivesABareNameItsSuffix)
{
    // The laboratory's FTP server and web service, for the downloads.
    FtpTest::FtpTestServer ftp;
    START_FTP_SERVER(ftp);
    ftp.Configure();
    LabTest::ApiStub stub;
    if (!stub.Start()) {
        SKIP_OR_FAIL(stub.Error().toStdString());
        return;
    }
    LabTest::UseApi(stub.Port());
    QTemporaryDir served;
    ASSERT_TRUE(
        TestUtil::WriteAll(served.filePath(QStringLiteral("order.qel")), QByteArray("the ordered model")));
    LabTest::Response orderFile;
    orderFile.file = served.filePath(QStringLiteral("order.qel"));
    stub.Route("GET", "/api/model/models",
               LabTest::Response{200, R"([{"barcode":"B1","patient_number":"PN-1","order":{"id":11,)"
                                      R"("created_at":"2024-01-05T10:00:00Z"},"model":{"file_name":"o.qel",)"
                                      R"("status":1,"patient_name":"Ann"}}])"});
    stub.Route("GET", "/api/model/models/B1/download", orderFile);
    stub.Route("GET", "/api/users/info", LabTest::Response{200, R"({"id":79})"});
    const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::LocalTime);
    FtpTest::PutServerFile(
        ftp, "79/201/201.xml",
        "<?xml version=\"1.0\"?><alignerModelInfo><patient><fullname>Eve</fullname></patient>"
        "<original_file><original_file_name>eve.qel</original_file_name></original_file>"
        "</alignerModelInfo>",
        when);
    FtpTest::PutServerFile(ftp, "79/201/201_aligner_locked.qel", "the aligner model", when);
    FtpTest::PutServerFile(ftp, "12345/AB12/x_aligner_ok.qel", "the lab's model", when);

    QTemporaryDir folder;
    auto& settings = SuffixTestSettings();
    const bool savedFlag = settings.openPathFlag;
    const QString savedOpenPath = settings.openPath;
    settings.openPathFlag = true;
    settings.openPath = folder.path() + QLatin1Char('/');

    struct Case
    {
        const char* name;
        const char* suffix;
        // Opens the dialog as the user does; returns once the command has written the file
        // under the name it is given, when it writes one the test can wait for.
        std::function<void(const QString& suffixed)> open;
        // What the command writes under the suffixed name; empty when only the name is checked.
        QByteArray written;
    };
    QWidget parent;
    parent.resize(1200, 900);
    const Case cases[] = {
        {"analysis editor",
         "xml",
         [](const QString&) {
             Mivo::Components::CephalometryWizard wizard(QStringLiteral("New analysis"), nullptr);
             wizard.SaveDefinition();
         },
         {}},
        {"implants library export",
         "il",
         [](const QString&) {
             Mivo::Components::ImplantsLibraryDialog library(nullptr, true);
             library.ExportLibraryActionTriggered();
         },
         {}},
        {"implants panel insert export",
         "stlx",
         [](const QString&) {
             Mivo::Components::ImplantsTabWidget panel(nullptr);
             ASSERT_TRUE(static_cast<bool>(panel.askSaveFileName));
             panel.askSaveFileName(QStringLiteral("Save insert as"), QString(),
                                   QStringLiteral("STLX files (*.stlx)"));
         },
         {}},
        {"FTP window download", "qel",
         [&parent](const QString& suffixed) {
             Mivo::Components::FTPManagementDialog dialog(&parent);
             dialog.show();
             auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("FTPManagementTreeWidget"));
             ASSERT_NE(tree, nullptr);
             QTreeWidgetItem* client = nullptr;
             ASSERT_TRUE(
                 LabTest::WaitFor([&] { return (client = SuffixTestChild(tree, nullptr, "12345")); }));
             client->setExpanded(true);
             QTreeWidgetItem* model = nullptr;
             ASSERT_TRUE(LabTest::WaitFor([&] { return (model = SuffixTestChild(tree, client, "AB12")); }));
             model->setExpanded(true);
             QTreeWidgetItem* file = nullptr;
             ASSERT_TRUE(
                 LabTest::WaitFor([&] { return (file = SuffixTestChild(tree, model, "x_aligner_ok.qel")); }));
             QAction download;
             download.setProperty("item", QVariant::fromValue(file));
             QObject::connect(&download, &QAction::triggered, &dialog,
                              &Mivo::Components::FTPManagementDialog::OnDownloadSelectedFile);
             download.trigger();
             // The window stays while the download runs.
             EXPECT_TRUE(LabTest::WaitFor([&] { return TestUtil::ReadAll(suffixed) == "the lab's model"; }, 30000));
         },
         "the lab's model"},
        {"account order download", "qel",
         [](const QString&) {
             Mivo::Components::AccountDialog dialog(nullptr, false);
             dialog.show();
             auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("modelTableWidget"));
             ASSERT_TRUE(LabTest::WaitFor([&] { return table && table->rowCount() == 1; }));
             emit table->itemDoubleClicked(table->item(0, 0));
             EXPECT_TRUE(LabTest::WaitFor([&] { return !dialog.isVisible(); }, 30000)) << "the window stayed";
         },
         "the ordered model"},
        {"account aligner model download", "qel",
         [](const QString&) {
             Mivo::Components::AccountDialog dialog(nullptr, false);
             dialog.show();
             auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("apiAlignerModelTableWidget"));
             ASSERT_TRUE(table);
             ASSERT_TRUE(LabTest::WaitFor([&] { return table->rowCount() == 1; }, 30000));
             emit table->itemDoubleClicked(table->item(0, 0));
             EXPECT_TRUE(LabTest::WaitFor([&] { return !dialog.isVisible(); }, 30000)) << "the window stayed";
         },
         "the aligner model"},
    };
    settings.laboratoryLoggedIn = true;
    settings.laboratoryToken = QStringLiteral("T1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString bare =
            folder.filePath(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QString suffixed = bare + QLatin1Char('.') + QLatin1String(c.suffix);
        BareNameAnswerer answerer;
        answerer.names << bare;
        c.open(suffixed);
        ASSERT_EQ(answerer.dialogs.size(), 1);
        const BareNameAnswerer::Seen& seen = answerer.dialogs.front();
        EXPECT_TRUE(seen.saves);
        EXPECT_EQ(seen.defaultSuffix.toStdString(), c.suffix);
        EXPECT_EQ(seen.returned.toStdString(), suffixed.toStdString());
        EXPECT_FALSE(QFile::exists(bare));
        if (!c.written.isEmpty()) {
            EXPECT_TRUE(LabTest::WaitFor([&] { return TestUtil::ReadAll(suffixed) == c.written; }, 30000));
            EXPECT_EQ(TestUtil::ReadAll(suffixed).toStdString(), c.written.toStdString())
                << answerer.boxes.join('|').toStdString();
        }
    }
    // The analysis editor writes its definition under the suffixed name.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("analysis-editor.xml"))));

    settings.laboratoryLoggedIn = false;
    settings.laboratoryToken.clear();
    settings.laboratoryUserId.clear();
    settings.labApiHost.clear();
    settings.openPathFlag = savedFlag;
    settings.openPath = savedOpenPath;
}
