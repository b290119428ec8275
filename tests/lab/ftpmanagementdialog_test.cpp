// The FTP management window against a real FTP server (pyftpdlib): the lazily listed tree with
// its statuses and colours, the filter, the context menus and a failed operation's message.
#include "applicationsettings/applicationsettings.h"
#include "components/lab/ftpmanagementdialog.h"
#include "ftp/ftphandler.h"
#include "ftp/ftptestserver.h"
#include "lab/labtestsupport.h"
#include "support/contextmenudriver.h"
#include "support/testutil.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using Mivo::Components::FTPManagementDialog;

namespace {

QTreeWidgetItem* Child(QTreeWidgetItem* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == name)
            return parent->child(i);
    return nullptr;
}

QTreeWidgetItem* TopLevel(QTreeWidget* tree, const QString& name)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == name)
            return tree->topLevelItem(i);
    return nullptr;
}

// The texts of the context menu shown for the point, or "none" when no menu was shown.
QStringList MenuAt(FTPManagementDialog& dialog, QTreeWidget* tree, const QPoint& pos)
{
    QStringList texts{QStringLiteral("none")};
    bool seen = false;
    // The dialog runs its menu inside the call: when the call returns, the menu was answered
    // or none was shown.
    const ContextMenuDriver::Watch watch = ContextMenuDriver::WhenMenuOpens(
        [&texts](QMenu* menu) {
            texts.clear();
            for (QAction* action : menu->actions())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        },
        &seen);
    dialog.OnFileTreeWidgetCustomContextMenuRequested(pos);
    Q_UNUSED(tree);
    return texts;
}

} // namespace

TEST(FTPManagementDialog, BrowsesFiltersAndReportsFailures)
{
    FtpTest::FtpTestServer server;
    START_FTP_SERVER(server);
    server.Configure();
    const QDate day(2026, 3, 2);
    FtpTest::PutServerFile(server, "12345/AB12/x_aligner_locked.qel", "a", QDateTime(day, QTime(10, 0)));
    FtpTest::PutServerFile(server, "12345/AB12/x_aligner_ok.qel", "b", QDateTime(day, QTime(11, 0)));
    FtpTest::PutServerFile(server, "12345/AB12/booking.xml", "<x/>", QDateTime(day, QTime(9, 0)));
    FtpTest::PutServerFile(server, "12345/ab12/y_mivo_locked.qel", "c", QDateTime(day, QTime(9, 0)));
    FtpTest::PutServerFile(server, "12345/z_test.qel", "d", QDateTime(day, QTime(9, 0)));
    FtpTest::PutServerFile(server, "notes_ok.txt", "e", QDateTime(day, QTime(9, 0)));

    QWidget parent;
    parent.resize(1200, 900);
    FTPManagementDialog dialog(&parent);
    dialog.show();
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("FTPManagementTreeWidget"));
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(LabTest::WaitFor([&] { return tree->topLevelItemCount() == 2; }));
    QTreeWidgetItem* client = TopLevel(tree, "12345");
    QTreeWidgetItem* rootFile = TopLevel(tree, "notes_ok.txt");
    ASSERT_TRUE(client && rootFile);
    EXPECT_EQ(client->data(0, Qt::UserRole + 1).toInt(), FTPManagementDialog::ClientDirectory);
    EXPECT_TRUE(client->data(0, Qt::UserRole).toBool());
    // A root file has its status but no colour.
    EXPECT_EQ(rootFile->text(2), QStringLiteral("Accepted by client"));
    EXPECT_EQ(rootFile->background(0).style(), Qt::NoBrush);

    client->setExpanded(true);
    ASSERT_TRUE(LabTest::WaitFor([&] { return client->childCount() == 3; }));
    QTreeWidgetItem* model = Child(client, "AB12");
    QTreeWidgetItem* lower = Child(client, "ab12");
    QTreeWidgetItem* loose = Child(client, "z_test.qel");
    ASSERT_TRUE(model && lower && loose);
    EXPECT_EQ(model->data(0, Qt::UserRole + 1).toInt(), FTPManagementDialog::ModelDirectory);
    EXPECT_EQ(loose->text(2), QStringLiteral("Sent to client for checking"));
    // A model file directly in a client folder is never marked as the newest.
    EXPECT_EQ(loose->background(1).style(), Qt::NoBrush);

    model->setExpanded(true);
    ASSERT_TRUE(LabTest::WaitFor([&] { return model->childCount() == 3; }));
    QTreeWidgetItem* locked = Child(model, "x_aligner_locked.qel");
    QTreeWidgetItem* ok = Child(model, "x_aligner_ok.qel");
    QTreeWidgetItem* booking = Child(model, "booking.xml");
    ASSERT_TRUE(locked && ok && booking);
    EXPECT_EQ(locked->text(1), QStringLiteral("02-03-2026 10:00"));
    EXPECT_EQ(locked->text(2), QStringLiteral("Sent by client"));
    EXPECT_EQ(locked->background(0).color(), QColor(0, 0, 100, 255));
    EXPECT_EQ(ok->text(2), QStringLiteral("Accepted by client"));
    EXPECT_EQ(ok->background(0).color(), QColor(0, 100, 0, 255));
    EXPECT_EQ(ok->background(1).color(), QColor(0, 150, 150, 255));
    EXPECT_EQ(locked->background(1).style(), Qt::NoBrush);
    EXPECT_EQ(booking->data(0, Qt::UserRole + 1).toInt(), FTPManagementDialog::XmlFile);
    EXPECT_EQ(booking->text(2), QStringLiteral("Accepted by client"));
    EXPECT_EQ(ok->data(0, Qt::UserRole + 1).toInt(), FTPManagementDialog::ModelFile);
    EXPECT_EQ(FTPManagementDialog::GetItemPath(ok), QStringLiteral("12345/AB12/x_aligner_ok.qel"));

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestUtil::kWindowWaitMs));
    dialog.grab().save(QStringLiteral("/tmp/ftpmanagement_dialog.png"));

    // Context menus: none for the XML file, the file operations for a model file, refresh and
    // create for a folder, an empty one beside the items.
    EXPECT_EQ(MenuAt(dialog, tree, tree->visualItemRect(booking).center()), QStringList{"none"});
    EXPECT_EQ(MenuAt(dialog, tree, tree->visualItemRect(ok).center()),
              (QStringList{"Download", "Block model file", "Block and download model file", "-",
                           "Unblock selected model file", "-", "Delete this file"}));
    EXPECT_EQ(MenuAt(dialog, tree, tree->visualItemRect(model).center()),
              (QStringList{"Refresh", "-", "Create directory"}));

    // The barcode filter ignores letter case: AB finds ab12 as well.
    auto* barcode = dialog.findChild<QLineEdit*>(QStringLiteral("BarcodeLineEdit"));
    ASSERT_NE(barcode, nullptr);
    barcode->setText(QStringLiteral("AB"));
    dialog.OnFilterLineEditsReturnPressed();
    EXPECT_EQ(lower->background(0).color(), QColor(0, 150, 0, 150));
    EXPECT_EQ(model->background(0).color(), QColor(0, 150, 0, 150));
    EXPECT_EQ(loose->background(0).color(), QColor(Qt::transparent));

    // A client ID found among the folders is marked; one that is not lists the root again and
    // opens the folder of exactly that name once it is there.
    auto* clientId = dialog.findChild<QLineEdit*>(QStringLiteral("ClientIdLineEdit"));
    ASSERT_NE(clientId, nullptr);
    barcode->clear();
    clientId->setText(QStringLiteral("234"));
    dialog.OnFilterLineEditsReturnPressed();
    EXPECT_EQ(client->background(0).color(), QColor(0, 100, 0, 150));
    ASSERT_TRUE(QDir().mkpath(server.Root() + QStringLiteral("/777/CD34")));
    clientId->setText(QStringLiteral("777"));
    dialog.OnFilterLineEditsReturnPressed();
    ASSERT_TRUE(LabTest::WaitFor([&] {
        QTreeWidgetItem* found = TopLevel(tree, "777");
        return found && found->isExpanded() && found->childCount() == 1;
    }));
    EXPECT_EQ(TopLevel(tree, "777")->background(0).color(), QColor(0, 100, 0, 150));
    // The earlier items were taken out of the tree, not destroyed: the ones still used below
    // live on outside it.
    EXPECT_EQ(TopLevel(tree, "12345")->childCount(), 0);
    clientId->clear();

    // A delete that fails shows the handler's text; the tree stays as it was.
    ASSERT_TRUE(QFile::remove(server.Root() + QStringLiteral("/12345/AB12/x_aligner_locked.qel")));
    LabTest::ModalAnswerer answerer;
    QAction trigger;
    trigger.setProperty("item", QVariant::fromValue(locked));
    QObject::connect(&trigger, &QAction::triggered, &dialog, &FTPManagementDialog::OnDeleteSelectedFile);
    trigger.trigger();
    ASSERT_TRUE(LabTest::WaitFor([&] { return !answerer.boxes.isEmpty(); }));
    EXPECT_EQ(answerer.boxes[0].title, QStringLiteral("FTP Management"));
    EXPECT_TRUE(answerer.boxes[0].text.contains(QStringLiteral("x_aligner_locked.qel")));
    EXPECT_EQ(model->childCount(), 3);

    // A delete that succeeds lists the folder again without the file.
    QAction remove;
    remove.setProperty("item", QVariant::fromValue(ok));
    QObject::connect(&remove, &QAction::triggered, &dialog, &FTPManagementDialog::OnDeleteSelectedFile);
    remove.trigger();
    ASSERT_TRUE(LabTest::WaitFor([&] { return model->childCount() == 1; }));
    EXPECT_FALSE(QFile::exists(server.Root() + QStringLiteral("/12345/AB12/x_aligner_ok.qel")));
}

TEST(FTPManagementDialog, StatusRuleTakesTheFirstMarker)
{
    struct Case
    {
        const char* name;
        const char* text;
        QColor colour;
    };
    const Case cases[] = {
        {"a_mivo_locked.qel", "BLOCKED for client", QColor(100, 0, 0, 255)},
        {"a_test.qel", "Sent to client for checking", QColor(100, 100, 0, 255)},
        {"a_locked.qel", "Sent by client", QColor(0, 0, 100, 255)},
        {"booking.xml", "Accepted by client", QColor(0, 100, 0, 255)},
        {"a_OK.qel", "", QColor()},
        {"plain.qel", "", QColor()},
    };
    for (const Case& c : cases) {
        QColor colour;
        EXPECT_EQ(FTPManagementDialog::StatusText(QString::fromLatin1(c.name), &colour),
                  QString::fromLatin1(c.text))
            << c.name;
        EXPECT_EQ(colour, c.colour) << c.name;
    }
}
