#pragma once
// The "User Account" window of the partner laboratory: log-in, the user's orders with their
// model downloads, and the user's aligner models on the laboratory's FTP server. In its
// log-in-only form it ends, accepted, as soon as the logged-in user's id is known.
#include "ftp/alignermodelinfo.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace Mivo {
namespace Utils {
class APIUtils;
}

namespace Components {

class AccountDialog : public QDialog
{
    Q_OBJECT

public:
    AccountDialog(QWidget* parent, bool logInOnly);
    ~AccountDialog() override;

    void BuildLogInPage();
    void BuildAccountPage();
    void ListAlignerModels();
    void StartAlignerModelDownload(const FTP::AlignerModelInfo& model, const QString& path, bool readOnly);
    void StartOrderAcceptance(const FTP::AlignerModelInfo& model);

    Utils::APIUtils* Client() const { return client; }
    // The file name a save dialog proposes for a model file name of an order: no folder, and
    // every occurrence of its extension removed.
    static QString ProposedFileName(const QString& modelFileName);
    // A file name from the laboratory's server made safe to write: its last path part only,
    // without control characters and leading dots or blanks. Empty when nothing is left.
    static QString SafeFileName(const QString& serverName);

signals:
    void OpenModel(QString path);
    void OpenReadyOnlyModel(QString path);

public slots:
    void OnServiceAvailable();
    void OnServiceUnavailable(QString reason);
    void OnLoginButtonClicked();
    void OnLoginSuccess();
    void OnLoginFailure(QString message);
    void OnLogOutButtonClicked();
    void OnModelListAvaiable();
    void OnStatusSortComboBoxIndexChanged(int index);
    void OnDownloadSelectedOrderButtonClicked();
    void OnOrderListItemDoubleClicked(QTableWidgetItem* item);
    void OnModelFileAvailable(QString path);
    void OnModelFileReadyOnlyAvaiable(QString path);
    void OnUserInfoAvailable();
    void OnUserInfoUnavailable();
    void OnAlignerModelsAvailable(QVector<Mivo::FTP::AlignerModelInfo> models);
    void OnDownloadSelectedAlignerModelPushButtonClicked();
    void OnAlignerModelListItemDoubleClicked(QTableWidgetItem* item);
    void OnAcceptSelectedAlignerModelPushButtonClicked();
    void OnAcceptedSelectedAlignerModel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // path: the file the failed download was meant for, when known.
    void OnModelFileFailure(QString path = QString());
    void OnFtpError(const QString& message);
    void OnFtpNamesSkipped(const QString& message);
    // Shows that the server cannot be reached, unless that same message is already on screen
    // for this attempt (the service check and a log-in often fail together).
    void ShowUnavailable(const QString& message);
    void DownloadOrderOfRow(int row);
    void DownloadAlignerModelOfRow(int row);
    void PaintStatusLight(const QColor& colour);
    void BuildAlignersTab();
    // The row whose cells are all selected, or -1 unless exactly one whole row is.
    static int SelectedRow(const QTableWidget* table);

    bool logInOnly;
    Utils::APIUtils* client = nullptr;
    QStackedWidget* stack = nullptr;

    QPointer<QWidget> logInPage;
    QLineEdit* loginEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QCheckBox* rememberBox = nullptr;
    QLabel* statusLight = nullptr;
    QLabel* statusText = nullptr;
    QString shownUnavailable;

    QPointer<QWidget> accountPage;
    QPointer<QTabWidget> tabWidget;
    QPointer<QWidget> modelsPage;
    QComboBox* statusCombo = nullptr;
    QTableWidget* modelTable = nullptr;
    QTableWidget* alignerTable = nullptr;
};

} // namespace Components
} // namespace Mivo
