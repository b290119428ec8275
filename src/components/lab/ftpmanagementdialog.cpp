/*
 * Shows the folders of an FTP server as a tree that is filled on demand, and runs file operations
 * on its items. Expanding or refreshing an item, or using its context menu, makes StartOperation
 * create a handler on its own thread; the dialog then emits one signal to it and disconnects that
 * direction at once. Listings come back to OnRefreshMainTreeWidgetItem, which rebuilds one level
 * and may expand matches, so that further listings follow. Items taken out of the tree are kept in
 * a list until the dialog is destroyed, because requests and menu actions may still hold pointers
 * to them.
 */
#include "components/lab/ftpmanagementdialog.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/dialogs/savefiledialog.h"
#include "components/lab/downloadprogress.h"
#include "components/widgets/createicon.h"
#include "ftp/ftphandler.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>

namespace Mivo {
namespace Components {

namespace {

// Used both to write the time column and to read it back when the newest file is sought, so the
// two must stay the same. Times compare to the minute only.
const char kTimeFormat[] = "dd-MM-yyyy HH:mm";
const int kIsDirectoryRole = Qt::UserRole;
const int kFTPManagementDialogKindRole = Qt::UserRole + 1;
// The name as the server spells it, for the commands; the text shown is cleaned of control
// and format characters.
const int kServerNameRole = Qt::UserRole + 2;

const QColor kFilterMatch(0, 100, 0, 150);
const QColor kBarcodeMatch(0, 150, 0, 150);
// Painted on the time column, so it can stand beside a filter or status colour on the name column.
const QColor kNewest(0, 150, 150, 255);

ApplicationSettings::ApplicationSettings& FtpSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

// The new item belongs to no tree; the caller must add it to one, which then owns it.
QTreeWidgetItem* MakeItem(const Platform::UrlInfo& entry)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, FTP::FtpHandler::CleanName(entry.name()));
    item->setData(0, kServerNameRole, entry.name());
    item->setText(1, entry.lastModified().toString(QLatin1String(kTimeFormat)));
    return item;
}

// Commands and comparisons must use this name rather than the shown text, since cleaning may have
// changed the latter. An item without the stored name falls back to its text.
QString ServerName(const QTreeWidgetItem* item)
{
    const QVariant name = item->data(0, kServerNameRole);
    return name.isValid() ? name.toString() : item->text(0);
}

void MarkDirectory(QTreeWidgetItem* item)
{
    item->setIcon(0, CreateIcon(QString::fromStdWString(FtpSettings().GetLayoutPath(L"toolbar/open.png"))));
    // Shows the expand arrow although no children are loaded yet; without it an empty folder item
    // could not be opened by the user, and opening is what loads it.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    item->setData(0, kIsDirectoryRole, true);
}

// Gives 0 for a null item and for one whose kind was never set.
int FTPManagementDialogKind(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kFTPManagementDialogKindRole).toInt() : 0;
}

} // namespace

FTPManagementDialog::FTPManagementDialog(QWidget* parent) : QDialog(parent)
{
    // Arguments of calls queued between threads must be known to Qt's meta-type system. The vector
    // type is registered under both spellings of its name.
    qRegisterMetaType<QTreeWidgetItem*>("QTreeWidgetItem *");
    qRegisterMetaType<QVector<Platform::UrlInfo>>("QVector<QUrlInfo>");
    qRegisterMetaType<QVector<Platform::UrlInfo>>("QVector<Mivo::Platform::UrlInfo>");

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("FTP Management"));
    setMouseTracking(true);
    // Taken from the size the dialog has before the geometry is set below, so the order matters.
    setMinimumSize(width() / 2, height() / 2);
    if (parent) {
        // The offsets go both ways from the centre, so the dialog covers about two thirds of the
        // parent: 900 by 600 gives w 300 and h 200, and so roughly 600 by 400.
        const int w = parent->width() / 3;
        const int h = parent->height() / 3;
        const QPoint centre = parent->rect().center();
        setGeometry(QRect(QPoint(centre.x() - w, centre.y() - h), QPoint(centre.x() + w, centre.y() + h)));
    }

    auto* layout = new QGridLayout(this);
    auto* tools = new QGroupBox(tr("FTP Tools"), this);
    auto* toolsLayout = new QGridLayout(tools);
    clientIdLineEdit = new QLineEdit(tools);
    clientIdLineEdit->setObjectName(QStringLiteral("ClientIdLineEdit"));
    barcodeLineEdit = new QLineEdit(tools);
    barcodeLineEdit->setObjectName(QStringLiteral("BarcodeLineEdit"));
    toolsLayout->addWidget(new QLabel(tr("Client ID"), tools), 1, 1);
    toolsLayout->addWidget(clientIdLineEdit, 1, 2);
    toolsLayout->addWidget(new QLabel(tr("Barcode"), tools), 1, 3);
    toolsLayout->addWidget(barcodeLineEdit, 1, 4);
    // Lists the server's top folder again.
    auto* refresh = new QPushButton(tr("Refresh main directory"), tools);
    toolsLayout->addWidget(refresh, 2, 1);
    // A null item stands for the top level of the tree here and in OnRefreshMainTreeWidgetItem.
    connect(refresh, &QPushButton::clicked, this,
            [this]() { StartDirectoryListing(QStringLiteral("/"), nullptr); });
    connect(clientIdLineEdit, &QLineEdit::returnPressed, this,
            &FTPManagementDialog::OnFilterLineEditsReturnPressed);
    connect(barcodeLineEdit, &QLineEdit::returnPressed, this,
            &FTPManagementDialog::OnFilterLineEditsReturnPressed);

    filesTreeWidget = new QTreeWidget(this);
    filesTreeWidget->setObjectName(QStringLiteral("FTPManagementTreeWidget"));
    filesTreeWidget->setColumnCount(3);
    filesTreeWidget->setHeaderLabels({tr("Name"), tr("Modified"), tr("Description")});
    filesTreeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    // This signal also fires when code calls setExpanded(true) on a collapsed item in the tree,
    // which is how filter matches load their contents.
    connect(filesTreeWidget, &QTreeWidget::itemExpanded, this,
            &FTPManagementDialog::OnFilesTreeWidgetItemExpanded);
    connect(filesTreeWidget, &QTreeWidget::customContextMenuRequested, this,
            &FTPManagementDialog::OnFileTreeWidgetCustomContextMenuRequested);
    layout->addWidget(tools, 1, 1);
    layout->addWidget(filesTreeWidget, 2, 1);

    StartDirectoryListing(QStringLiteral("/"), nullptr);
}

// Items in the detached list no longer belong to the tree widget, so they must be deleted here.
FTPManagementDialog::~FTPManagementDialog()
{
    // Results still under way are dropped with the dialog's connections; the handlers end on
    // their own threads.
    qDeleteAll(detached);
}

// Joins the server names from the top item down: "m1" below "c1" gives "c1/m1", without a leading
// slash. A null item gives an empty path.
QString FTPManagementDialog::GetItemPath(const QTreeWidgetItem* item)
{
    QStringList names;
    for (; item; item = item->parent())
        names.prepend(ServerName(item));
    return names.join(QLatin1Char('/'));
}

// Rules are tried in table order and the first marker found wins: "a_test_ok.qel" matches "test"
// before "ok" is tried. Without a match the result is empty and the colour is left untouched, so
// callers test the text first.
QString FTPManagementDialog::StatusText(const QString& fileName, QColor* colour)
{
    struct Rule
    {
        const char* marker;
        const char* text;
        QColor colour;
    };
    // The macro only marks the texts for translation. The tr() call below translates at each use,
    // so this static table is not tied to one language.
    static const Rule rules[] = {
        {"mivo", QT_TRANSLATE_NOOP("Mivo::Components::FTPManagementDialog", "BLOCKED for client"),
         QColor(100, 0, 0, 255)},
        {"test", QT_TRANSLATE_NOOP("Mivo::Components::FTPManagementDialog", "Sent to client for checking"),
         QColor(100, 100, 0, 255)},
        {"locked", QT_TRANSLATE_NOOP("Mivo::Components::FTPManagementDialog", "Sent by client"),
         QColor(0, 0, 100, 255)},
        {"ok", QT_TRANSLATE_NOOP("Mivo::Components::FTPManagementDialog", "Accepted by client"),
         QColor(0, 100, 0, 255)},
    };
    for (const Rule& rule : rules)
        if (fileName.contains(QLatin1String(rule.marker), Qt::CaseSensitive)) {
            if (colour)
                *colour = rule.colour;
            return tr(rule.text);
        }
    return QString();
}

// Connects just the dialog signal that belongs to the operation and returns the handler with its
// thread started. The caller must emit that signal and then disconnect the dialog from the
// handler, or a later request would reach this handler too.
FTP::FtpHandler* FTPManagementDialog::StartOperation(Operation operation)
{
    auto* handler = new FTP::FtpHandler();
    auto* thread = new QThread();
    // From here on the handler's slots run on the new thread, so the dialog's signals reach it as
    // queued calls.
    handler->moveToThread(thread);
    switch (operation) {
    case Operation::List:
        connect(this, &FTPManagementDialog::ListDirectory, handler, &FTP::FtpHandler::ListDirectory);
        break;
    case Operation::Create:
        connect(this, &FTPManagementDialog::CreateDirectoryOnFTP, handler,
                &FTP::FtpHandler::CreateDirectoryOnFTP);
        break;
    case Operation::Block:
        connect(this, &FTPManagementDialog::BlockModelFile, handler,
                &FTP::FtpHandler::BlockSelectedModelFile);
        break;
    case Operation::Unblock:
        connect(this, &FTPManagementDialog::UnblockModelFile, handler,
                &FTP::FtpHandler::UnblockSelectedModelFile);
        break;
    case Operation::Delete:
        connect(this, &FTPManagementDialog::DeleteSelectedfile, handler,
                &FTP::FtpHandler::DeleteSelectedFile);
        break;
    case Operation::Download:
        connect(this, &FTPManagementDialog::DownloadSelectedFile, handler,
                &FTP::FtpHandler::DownloadSelectedFile);
        break;
    case Operation::BlockAndDownload:
        connect(this, &FTPManagementDialog::BlockAndDownloadSelectedModelFile, handler,
                &FTP::FtpHandler::BlockAndDownloadSelectedModelFile);
        break;
    }
    // A block with download gets both this connection and the listing below, because it yields a
    // file and also changes the folder. A plain download changes nothing on the server and needs
    // no listing.
    if (operation == Operation::Download || operation == Operation::BlockAndDownload)
        connect(handler, &FTP::FtpHandler::modelFileAvailable, this, &FTPManagementDialog::OnFileDownloaded);
    if (operation != Operation::Download)
        connect(handler, &FTP::FtpHandler::directoryListing, this,
                &FTPManagementDialog::OnRefreshMainTreeWidgetItem);
    // A failure the user must see is shown; the handler and its thread end either way.
    connect(handler, &FTP::FtpHandler::returnError, this, [this](const QString& text) {
        // An empty text ends the operation without a message.
        if (!text.isEmpty())
            QMessageBox::warning(this, tr("FTP Management"), text);
    });
    // Any of the three signals returnError, finished and returnInfo ends the pair: the handler is
    // deleted and its thread told to quit, and the thread object goes once it has finished. None
    // of these connections involves the dialog, so the clean-up also works after the dialog is
    // gone.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(handler, &FTP::FtpHandler::returnError, thread, &QThread::quit);
    connect(handler, &FTP::FtpHandler::returnError, handler, &QObject::deleteLater);
    connect(handler, &FTP::FtpHandler::finished, thread, &QThread::quit);
    connect(handler, &FTP::FtpHandler::finished, handler, &QObject::deleteLater);
    connect(handler, &FTP::FtpHandler::returnInfo, thread, &QThread::quit);
    connect(handler, &FTP::FtpHandler::returnInfo, handler, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    return handler;
}

// The item travels with the request so that the result can be placed under it. Only the direction
// from dialog to handler is cut afterwards; the handler's own signals still arrive.
void FTPManagementDialog::StartDirectoryListing(const QString& path, QTreeWidgetItem* item)
{
    FTP::FtpHandler* handler = StartOperation(Operation::List);
    emit ListDirectory(path, item);
    // Each request goes to the one handler made for it: the queued call is already posted, so
    // the connection ends here and a later request cannot reach a handler still at work.
    disconnect(this, nullptr, handler, nullptr);
}

// A null item replaces the whole top level, any other item just its children. The filter fields
// are read when the result arrives, not when the listing was requested.
void FTPManagementDialog::OnRefreshMainTreeWidgetItem(QTreeWidgetItem* item,
                                                      QVector<Platform::UrlInfo> entries)
{
    const QString clientId = clientIdLineEdit->text();
    const QString barcode = barcodeLineEdit->text();
    if (!item) {
        // Taken out rather than deleted: a running request, an open menu or the directory name
        // prompt may still hold one of these pointers.
        while (filesTreeWidget->topLevelItemCount() > 0)
            detached << filesTreeWidget->takeTopLevelItem(0);
        for (const Platform::UrlInfo& entry : entries) {
            bool duplicate = false;
            // A name the server lists twice gets one item, the first.
            for (int i = 0; i < filesTreeWidget->topLevelItemCount() && !duplicate; ++i)
                duplicate = ServerName(filesTreeWidget->topLevelItem(i)) == entry.name();
            if (duplicate)
                continue;
            QTreeWidgetItem* child = MakeItem(entry);
            if (entry.isDir()) {
                MarkDirectory(child);
                child->setData(0, kFTPManagementDialogKindRole, ClientDirectory);
            } else {
                child->setData(0, kIsDirectoryRole, false);
                child->setText(2, StatusText(entry.name(), nullptr));
            }
            filesTreeWidget->addTopLevelItem(child);
            // Here the client ID must equal the folder name exactly, while the Return key handler
            // accepts a part of it. The item has to be in the tree already, since setExpanded has
            // no effect outside one.
            if (entry.name() == clientId) {
                child->setBackground(0, kFilterMatch);
                child->setExpanded(true);
            }
        }
    } else {
        // The item itself may have left the tree since the request; the detached list keeps it
        // alive, so a late result still has a valid item to fill.
        const QList<QTreeWidgetItem*> old = item->takeChildren();
        for (QTreeWidgetItem* child : old)
            detached << child;
        QTreeWidgetItem* newest = nullptr;
        for (const Platform::UrlInfo& entry : entries) {
            QTreeWidgetItem* child = nullptr;
            for (int i = 0; i < item->childCount() && !child; ++i)
                if (ServerName(item->child(i)) == entry.name())
                    child = item->child(i);
            if (!child) {
                child = MakeItem(entry);
                item->addChild(child);
                if (entry.isDir()) {
                    MarkDirectory(child);
                    // The kind follows from the parent: folders directly below a client directory
                    // become model directories, and deeper folders get no kind.
                    if (FTPManagementDialogKind(item) == ClientDirectory) {
                        child->setData(0, kFTPManagementDialogKindRole, ModelDirectory);
                        // An empty barcode matches nothing. With client ID "12" and barcode "77",
                        // folder "A77" matches below "C12" but not below "C13"; with no client ID
                        // it matches below both. Case counts here. Expanding a match starts the
                        // listing of its files.
                        const bool match = clientId.isEmpty()
                                               ? !barcode.isEmpty() && entry.name().contains(barcode)
                                               : !barcode.isEmpty() && item->text(0).contains(clientId) &&
                                                     entry.name().contains(barcode);
                        if (match) {
                            child->setBackground(0, kFilterMatch);
                            child->setExpanded(true);
                        }
                    }
                } else {
                    child->setData(0, kIsDirectoryRole, false);
                    // The test looks anywhere in the name and tries ".qel" first, so "a.qel.xml"
                    // counts as a model file.
                    if (entry.name().contains(QLatin1String(".qel")))
                        child->setData(0, kFTPManagementDialogKindRole, ModelFile);
                    else if (entry.name().contains(QLatin1String(".xml")))
                        child->setData(0, kFTPManagementDialogKindRole, XmlFile);
                    QColor colour;
                    const QString status = StatusText(entry.name(), &colour);
                    if (!status.isEmpty()) {
                        child->setText(2, status);
                        child->setBackground(0, colour);
                    }
                }
            }
            // Only model directories mark a newest file. The strict comparison keeps the earlier
            // entry on a tie, so of two files both shown as 10:05 the one listed first stays
            // marked.
            if (FTPManagementDialogKind(item) == ModelDirectory && entry.name().contains(QLatin1String(".qel"))) {
                const QDateTime own = QDateTime::fromString(child->text(1), QLatin1String(kTimeFormat));
                if (!newest || QDateTime::fromString(newest->text(1), QLatin1String(kTimeFormat)) < own)
                    newest = child;
            }
        }
        if (newest)
            newest->setBackground(1, kNewest);
    }
    filesTreeWidget->resizeColumnToContents(0);
    // The whole time stays readable.
    filesTreeWidget->resizeColumnToContents(1);
    // The name column takes at least a fifth of the view: with 1000 pixels that is 200, even if
    // the names need less.
    filesTreeWidget->setColumnWidth(0,
                                    std::max(filesTreeWidget->columnWidth(0),
                                             static_cast<int>(filesTreeWidget->viewport()->width() * 0.2)));
}

// Works on the items already loaded and applies the filter when Return is pressed in either field.
// Folders loaded later are matched by OnRefreshMainTreeWidgetItem instead.
void FTPManagementDialog::OnFilterLineEditsReturnPressed()
{
    const QString clientId = clientIdLineEdit->text();
    const QString barcode = barcodeLineEdit->text();
    // Clears the name column of the first two levels only, so files inside model directories keep
    // their status colours.
    for (int i = 0; i < filesTreeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = filesTreeWidget->topLevelItem(i);
        top->setBackground(0, QColor(Qt::transparent));
        for (int j = 0; j < top->childCount(); ++j)
            top->child(j)->setBackground(0, QColor(Qt::transparent));
    }
    // Compares without regard to case. Expanding a collapsed match lists it again, while one that
    // is already open is only coloured.
    auto markBarcodes = [&barcode](QTreeWidgetItem* top) {
        for (int j = 0; j < top->childCount(); ++j) {
            QTreeWidgetItem* child = top->child(j);
            if (child->text(0).contains(barcode, Qt::CaseInsensitive)) {
                child->setBackground(0, kBarcodeMatch);
                child->setExpanded(true);
            } else {
                child->setBackground(0, QColor(Qt::transparent));
            }
        }
    };
    if (clientId.isEmpty()) {
        // With both fields empty, clearing the old marks was all there was to do.
        if (barcode.isEmpty())
            return;
        for (int i = 0; i < filesTreeWidget->topLevelItemCount(); ++i)
            markBarcodes(filesTreeWidget->topLevelItem(i));
        return;
    }
    // Nothing to search yet, so the top folder is fetched; its result reads the fields again and
    // marks an exact client match.
    if (filesTreeWidget->topLevelItemCount() == 0) {
        StartDirectoryListing(QStringLiteral("/"), nullptr);
        return;
    }
    bool matched = false;
    for (int i = 0; i < filesTreeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = filesTreeWidget->topLevelItem(i);
        // A part of the name is enough, so "12" marks and expands both "C12" and "C123".
        if (top->text(0).contains(clientId, Qt::CaseInsensitive)) {
            top->setBackground(0, kFilterMatch);
            top->setExpanded(true);
            matched = true;
            if (!barcode.isEmpty())
                markBarcodes(top);
        } else {
            top->setBackground(0, QColor(Qt::transparent));
        }
    }
    // The folder may have appeared on the server since the last listing. This cannot loop, because
    // the listing's result does not call this slot.
    if (!matched)
        StartDirectoryListing(QStringLiteral("/"), nullptr);
}

// Each expansion asks the server again; children from an earlier listing stay visible until the
// new one replaces them.
void FTPManagementDialog::OnFilesTreeWidgetItemExpanded(QTreeWidgetItem* item)
{
    if (item)
        StartDirectoryListing(GetItemPath(item), item);
}

void FTPManagementDialog::OnFileTreeWidgetCustomContextMenuRequested(const QPoint& pos)
{
    // Over empty space there is no item, and the menu gets no entries.
    QTreeWidgetItem* item = filesTreeWidget->itemAt(pos);
    if (item && FTPManagementDialogKind(item) == XmlFile)
        return;
    auto* menu = new QMenu(this);
    auto add = [menu, item](const QString& text, void (FTPManagementDialog::*slot)(),
                            FTPManagementDialog* self) {
        QAction* action = menu->addAction(text);
        // The slots take no arguments, so the item rides on the action and ActionItem reads it
        // back.
        action->setProperty("item", QVariant::fromValue(item));
        connect(action, &QAction::triggered, self, slot);
    };
    if (item && item->data(0, kIsDirectoryRole).toBool()) {
        add(tr("Refresh"), &FTPManagementDialog::OnRefreshDirectory, this);
        menu->addSeparator();
        add(tr("Create directory"), &FTPManagementDialog::OnCreateDirectory, this);
    } else if (item && FTPManagementDialogKind(item) == ModelFile) {
        add(tr("Download"), &FTPManagementDialog::OnDownloadSelectedFile, this);
        add(tr("Block model file"), &FTPManagementDialog::OnBlockSelectedFile, this);
        add(tr("Block and download model file"), &FTPManagementDialog::OnBlockAndDownloadSelectedFile, this);
        menu->addSeparator();
        add(tr("Unblock selected model file"), &FTPManagementDialog::OnUnblockSelectedFile, this);
        menu->addSeparator();
        add(tr("Delete this file"), &FTPManagementDialog::OnDeleteSelectedFile, this);
    }
    // This runs a nested event loop in which a listing may replace the item under the menu.
    menu->exec(filesTreeWidget->viewport()->mapToGlobal(pos));
    menu->deleteLater();
}

// Relies on sender(), so it must be reached from a slot that a menu action triggered. Otherwise it
// returns null, and the callers then do nothing.
QTreeWidgetItem* FTPManagementDialog::ActionItem() const
{
    auto* action = qobject_cast<QAction*>(sender());
    return action ? action->property("item").value<QTreeWidgetItem*>() : nullptr;
}

void FTPManagementDialog::OnRefreshDirectory()
{
    if (QTreeWidgetItem* item = ActionItem())
        StartDirectoryListing(GetItemPath(item), item);
}

void FTPManagementDialog::OnCreateDirectory()
{
    QTreeWidgetItem* item = ActionItem();
    if (!item)
        return;
    QString name;
    // An empty name asks again; only Cancel leaves the loop without one. No handler or thread
    // exists until a name has been given.
    for (;;) {
        bool ok = false;
        name = QInputDialog::getText(this, tr("Directory creation"), tr("Directory name: "),
                                     QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return;
        if (!name.isEmpty())
            break;
    }
    FTP::FtpHandler* handler = StartOperation(Operation::Create);
    emit CreateDirectoryOnFTP(GetItemPath(item), item, name);
    disconnect(this, nullptr, handler, nullptr);
}

// Sends the folder's path and the file's name separately, plus the parent item, whose children the
// returned listing replaces. Top-level items have no parent and are ignored.
void FTPManagementDialog::FileOperation(Operation operation)
{
    QTreeWidgetItem* item = ActionItem();
    if (!item || !item->parent())
        return;
    QTreeWidgetItem* parent = item->parent();
    const QString path = GetItemPath(parent);
    FTP::FtpHandler* handler = StartOperation(operation);
    switch (operation) {
    case Operation::Block:
        emit BlockModelFile(path, ServerName(item), parent);
        break;
    case Operation::Unblock:
        emit UnblockModelFile(path, ServerName(item), parent);
        break;
    // Stands for Delete, so a further operation passed to this method needs a case of its own.
    default:
        emit DeleteSelectedfile(path, ServerName(item), parent);
        break;
    }
    disconnect(this, nullptr, handler, nullptr);
}

void FTPManagementDialog::OnBlockSelectedFile()
{
    FileOperation(Operation::Block);
}

void FTPManagementDialog::OnUnblockSelectedFile()
{
    FileOperation(Operation::Unblock);
}

void FTPManagementDialog::OnDeleteSelectedFile()
{
    FileOperation(Operation::Delete);
}

void FTPManagementDialog::OnDownloadSelectedFile()
{
    Download(false);
}

void FTPManagementDialog::OnBlockAndDownloadSelectedFile()
{
    Download(true);
}

void FTPManagementDialog::Download(bool block)
{
    QTreeWidgetItem* item = ActionItem();
    if (!item || !item->parent())
        return;
    // The proposed local name uses the cleaned text, while the request below sends the server's
    // own spelling.
    const QString proposed =
        QString::fromStdWString(FtpSettings().GetOpenPath()) + QLatin1Char('/') + item->text(0);
    // A name typed without a suffix keeps the kind of the file on the server.
    const QString fileName = GetSaveFileNameWithSuffix(this, tr("Save file as"), proposed, QString(),
                                                       QFileInfo(item->text(0)).suffix());
    if (fileName.isEmpty())
        return;
    // Remembers the chosen folder in the shared settings; a cancelled dialog has returned before
    // this and leaves the setting alone.
    FtpSettings().workingDirectory =
        QString::fromStdWString(Utils::ExtractFileDirectory(fileName.toStdWString()));

    QTreeWidgetItem* parent = item->parent();
    FTP::FtpHandler* handler = StartOperation(block ? Operation::BlockAndDownload : Operation::Download);
    // Must be set before the signal is emitted: until then the handler has no request to work on,
    // and afterwards it may already be running on its thread.
    handler->LocalPath() = fileName;
    if (FTPManagementDialogKind(item) == ModelFile) {
        ProgressDialog* progress = MakeDownloadProgress(this, tr("Downloading model"));
        // Attached before the request goes out, so that progress is followed from the start.
        FollowDownload(handler, progress);
        progress->show();
    }
    // Blocking changes the folder, so the parent item goes along for the refresh; a plain download
    // needs only path and name.
    if (block)
        emit BlockAndDownloadSelectedModelFile(GetItemPath(parent), ServerName(item), parent);
    else
        emit DownloadSelectedFile(GetItemPath(parent), ServerName(item));
    disconnect(this, nullptr, handler, nullptr);
}

// Asks first, and passes the file on through OpenModel only on Yes; either way the downloaded file
// stays where it was saved.
void FTPManagementDialog::OnFileDownloaded(QString fileName)
{
    if (QMessageBox::question(this, tr("Open model"), tr("Do you want to open downloaded model?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        // The name is passed as an argument, not as the format, so a percent sign in it is printed
        // as it is.
        Utils::Log("%s", fileName.toUtf8().constData());
        emit OpenModel(fileName);
    }
}

// Connecting before reject() makes this closing also delete the dialog, which must therefore have
// been created with new. An ordinary cancel earlier does not get this deletion.
void FTPManagementDialog::OnMainWindowClosed()
{
    connect(this, &QDialog::rejected, this, &QObject::deleteLater);
    reject();
}

} // namespace Components
} // namespace Mivo
