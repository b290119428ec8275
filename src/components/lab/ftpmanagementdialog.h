#pragma once
// The laboratory-side browser of the partner laboratory's FTP server: a lazily filled tree of
// client directories, model directories and their files with each model file's exchange
// status, a filter by client ID and barcode, and the server operations of a context menu.
// Every operation runs on an FtpHandler of its own on a worker thread.
#include <ftpclient/urlinfo.h>

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QVector>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace Mivo {
namespace FTP {
class FtpHandler;
}

namespace Components {

class FTPManagementDialog : public QDialog
{
    Q_OBJECT

public:
    enum FtpItemKind
    {
        ClientDirectory = 1,
        ModelDirectory = 2,
        ModelFile = 4,
        XmlFile = 5
    };

    explicit FTPManagementDialog(QWidget* parent);
    ~FTPManagementDialog() override;

    // The server path of an item: the names from its top-level ancestor down, joined by "/".
    static QString GetItemPath(const QTreeWidgetItem* item);
    // The status text of a file name and its colour; empty text when it holds no marker.
    static QString StatusText(const QString& fileName, QColor* colour);

signals:
    void ListDirectory(QString path, QTreeWidgetItem* item);
    void CreateDirectoryOnFTP(QString path, QTreeWidgetItem* item, QString name);
    void BlockModelFile(QString path, QString fileName, QTreeWidgetItem* item);
    void UnblockModelFile(QString path, QString fileName, QTreeWidgetItem* item);
    void DeleteSelectedfile(QString path, QString fileName, QTreeWidgetItem* item);
    void BlockAndDownloadSelectedModelFile(QString path, QString fileName, QTreeWidgetItem* item);
    void DownloadSelectedFile(QString path, QString fileName);
    void OpenModel(QString fileName);

public slots:
    void OnMainWindowClosed();
    void OnFileTreeWidgetCustomContextMenuRequested(const QPoint& pos);
    void OnFilterLineEditsReturnPressed();
    void OnRefreshMainTreeWidgetItem(QTreeWidgetItem* item, QVector<Mivo::Platform::UrlInfo> entries);
    void OnFilesTreeWidgetItemExpanded(QTreeWidgetItem* item);
    void OnFileDownloaded(QString fileName);
    void OnCreateDirectory();
    void OnRefreshDirectory();
    void OnDownloadSelectedFile();
    void OnBlockSelectedFile();
    void OnBlockAndDownloadSelectedFile();
    void OnUnblockSelectedFile();
    void OnDeleteSelectedFile();

private:
    enum class Operation
    {
        List,
        Create,
        Block,
        Unblock,
        Delete,
        Download,
        BlockAndDownload
    };

    void StartDirectoryListing(const QString& path, QTreeWidgetItem* item);
    // Makes the handler and its thread, connects the request and the results, starts the
    // thread; the caller emits the request.
    FTP::FtpHandler* StartOperation(Operation operation);
    QTreeWidgetItem* ActionItem() const;
    void Download(bool block);
    void FileOperation(Operation operation);

    QLineEdit* clientIdLineEdit = nullptr;
    QLineEdit* barcodeLineEdit = nullptr;
    QTreeWidget* filesTreeWidget = nullptr;
    // Items taken out of the tree; kept until the dialog goes, since a request still under way
    // may name them.
    QVector<QTreeWidgetItem*> detached;
};

} // namespace Components
} // namespace Mivo
