/*
 * Shows either a log-in page or an account page in one stacked dialog, chosen by the log-in state
 * in the shared settings. Requests go out through the client, and its signals bring the answers
 * back to the slots here; a successful log-in drops the log-in page and, unless only a log-in was
 * wanted, builds the account page with its order and aligner tables. The aligner work runs over
 * FTP, each operation on its own thread. A finished download emits a signal to open the file and
 * closes the dialog. Page pointers are set to null when a page goes, and slots that may run late
 * test them first.
 */
#include "components/lab/accountdialog.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/dialogs/savefiledialog.h"
#include "components/lab/downloadprogress.h"
#include "ftp/ftphandler.h"
#include "net/apiutils.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace Mivo {
namespace Components {

namespace {

// A reference to the shared instance, so assignments made through it are seen by the rest of the
// program.
ApplicationSettings::ApplicationSettings& AccountDialogSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

// The padding is added after translation, so the texts to translate stay free of it.
QString AccountDialogPadded(const QString& text)
{
    return QStringLiteral("  ") + text + QStringLiteral("  ");
}

QFrame* VerticalLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The "Created at" cell sorts by its date and time, not by its text.
class DateTimeItem : public QTableWidgetItem
{
public:
    // The cell shows only the day, while the full date and time is kept under UserRole for
    // sorting.
    explicit DateTimeItem(const QDateTime& when)
        : QTableWidgetItem(when.toString(QStringLiteral("yyyy-MM-dd")))
    {
        setData(Qt::UserRole, when);
    }
    // The table sorts its rows with this operator. Two orders of the same day show the same text
    // but still come out in the order of their times.
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDateTime() < other.data(Qt::UserRole).toDateTime();
    }
};

// Makes a read-only table sorted downwards by the given column. Sorting is left on, so whoever
// fills the table has to switch it off meanwhile.
QTableWidget* MakeTable(QWidget* parent, const QStringList& headers, int sortColumn)
{
    auto* table = new QTableWidget(parent);
    table->verticalHeader()->hide();
    // Set before the labels, because the table takes labels only for columns it already has.
    table->setColumnCount(headers.size());
    table->setRowCount(0);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    // Whole rows, one at a time: SelectedRow accepts a selection only in this form.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSortingEnabled(true);
    table->sortByColumn(sortColumn, Qt::DescendingOrder);
    return table;
}

// The values 1 to 3 are also the filter's combo box index plus one, so both places must change
// together. An unknown status gives an empty text.
QString OrderStatusText(int status)
{
    switch (status) {
    case 1:
        return AccountDialog::tr("Ordered");
    case 2:
        return AccountDialog::tr("Realized");
    case 3:
        return AccountDialog::tr("Archived");
    default:
        return QString();
    }
}

QString AlignerStateText(int state)
{
    switch (state) {
    case FTP::Waiting:
        return AccountDialog::tr("Waiting for examination");
    case FTP::UnderExamination:
        return AccountDialog::tr("Under examination");
    case FTP::AwaitingVerification:
        return AccountDialog::tr("Awaiting your verification");
    case FTP::Ordered:
        return AccountDialog::tr("Ordered");
    default:
        return QString();
    }
}

// Runs one FTP operation on a handler and a thread of its own; both end with the operation.
QThread* StartFtpThread(FTP::FtpHandler* handler, void (FTP::FtpHandler::*operation)())
{
    // Returned without being started, so the caller can first connect its own slots and miss no
    // signal.
    auto* thread = new QThread;
    // Qt moves only objects without a parent. After this the operation, started by a signal with
    // the handler as receiver, runs on the new thread and not on the one that shows the dialog.
    handler->moveToThread(thread);
    QObject::connect(thread, &QThread::started, handler, operation);
    // The thread object deletes itself once its event loop has ended; nobody has to keep the
    // pointer.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // An operation may end with an error or with finished, and each must both stop the thread and
    // delete the handler; an ending without these connections would leave an idle thread behind.
    QObject::connect(handler, &FTP::FtpHandler::returnError, thread, &QThread::quit);
    QObject::connect(handler, &FTP::FtpHandler::returnError, handler, &QObject::deleteLater);
    QObject::connect(handler, &FTP::FtpHandler::finished, thread, &QThread::quit);
    QObject::connect(handler, &FTP::FtpHandler::finished, handler, &QObject::deleteLater);
    return thread;
}

} // namespace

AccountDialog::AccountDialog(QWidget* parent, bool logInOnly)
    : QDialog(parent)
    , logInOnly(logInOnly)
{
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("User Account"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);

    // Created without a parent, so the destructor deletes it. It is connected before a page is
    // built because building a page already sends requests.
    client = new Utils::APIUtils;
    connect(client, &Utils::APIUtils::LogInSuccess, this, &AccountDialog::OnLoginSuccess);
    connect(client, &Utils::APIUtils::LogInFailure, this, &AccountDialog::OnLoginFailure);
    connect(client, &Utils::APIUtils::ModelListAvaiable, this, &AccountDialog::OnModelListAvaiable);
    connect(client, &Utils::APIUtils::ModelFileAvaiable, this, &AccountDialog::OnModelFileAvailable);
    connect(client, &Utils::APIUtils::ModelFileFailure, this, &AccountDialog::OnModelFileFailure);
    connect(client, &Utils::APIUtils::ServiceAvailable, this, &AccountDialog::OnServiceAvailable);
    connect(client, &Utils::APIUtils::ServiceUnavailable, this, &AccountDialog::OnServiceUnavailable);
    connect(client, &Utils::APIUtils::UserInfoAvailable, this, &AccountDialog::OnUserInfoAvailable);
    connect(client, &Utils::APIUtils::UserInfoUnavailable, this, &AccountDialog::OnUserInfoUnavailable);

    stack = new QStackedWidget(this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(stack, 0, 0);

    // A stored token is enough to skip the log-in page, even when the logged-in flag is not set.
    if (AccountDialogSettings().laboratoryLoggedIn || !AccountDialogSettings().laboratoryToken.isEmpty())
        BuildAccountPage();
    else
        BuildLogInPage();
}

AccountDialog::~AccountDialog()
{
    delete client;
}

QString AccountDialog::ProposedFileName(const QString& modelFileName)
{
    // The folder part goes first, so the extension is looked for in the file name alone.
    const std::wstring name = Utils::ExtractFileName(modelFileName.toStdWString());
    const QString extension = QString::fromStdWString(Utils::ExtractFileExtension(name));
    QString proposed = QString::fromStdWString(name);
    if (!extension.isEmpty())
        proposed.remove(extension);
    // The name comes from the laboratory's server.
    return SafeFileName(proposed);
}

// Reduces a name from the server to a plain file name without folders or leading dots. For example
// "a/b\.model.qel" becomes "model.qel". A name such as ".." leaves nothing, so a caller must be
// ready for an empty result.
QString AccountDialog::SafeFileName(const QString& serverName)
{
    // Cuts after the last separator of either kind. Without one both searches give -1, and the cut
    // starts at 0 and keeps the whole name.
    QString name = serverName.mid(
        std::max(serverName.lastIndexOf(QLatin1Char('/')), serverName.lastIndexOf(QLatin1Char('\\'))) + 1);
    // Control and format characters (a right-to-left override would show the name reversed).
    name = FTP::FtpHandler::CleanName(name);
    // A leading dot would hide the file or, as "..", name the folder above.
    int start = 0;
    // Spaces are skipped together with the dots; otherwise a name beginning with a space and then
    // a dot would keep its dot once trimmed.
    while (start < name.size() && (name.at(start) == QLatin1Char('.') || name.at(start).isSpace()))
        ++start;
    return name.mid(start).trimmed();
}

// Draws the light as a filled square half as high as the password field, so the log-in page has to
// exist when this is called.
void AccountDialog::PaintStatusLight(const QColor& colour)
{
    // At least one pixel, as a pixmap of size zero would be null and show nothing.
    const int side = std::max(1, passwordEdit->height() / 2);
    QPixmap square(side, side);
    square.fill(colour);
    statusLight->setPixmap(square);
}

// Shows the log-in page, building it only when there is none. The server counts as unavailable,
// with a red light, until the check started at the end is answered.
void AccountDialog::BuildLogInPage()
{
    if (logInPage) {
        stack->setCurrentWidget(logInPage);
        return;
    }
    logInPage = new QWidget(stack);
    auto* grid = new QGridLayout(logInPage);
    loginEdit = new QLineEdit(logInPage);
    loginEdit->setObjectName(QStringLiteral("loginLineEdit"));
    loginEdit->setPlaceholderText(tr("Login"));
    passwordEdit = new QLineEdit(logInPage);
    passwordEdit->setObjectName(QStringLiteral("passwordLineEdit"));
    passwordEdit->setPlaceholderText(tr("Password"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    rememberBox = new QCheckBox(logInPage);
    rememberBox->setObjectName(QStringLiteral("rememberCheckBox"));
    statusText = new QLabel(tr("Server unavailable"), logInPage);
    statusText->setObjectName(QStringLiteral("statusLabel"));
    statusLight = new QLabel(logInPage);
    statusLight->setObjectName(QStringLiteral("statusLightLabel"));
    auto* logInButton = new QPushButton(tr("Log in"), logInPage);
    logInButton->setObjectName(QStringLiteral("logInPushButton"));
    connect(logInButton, &QPushButton::clicked, this, &AccountDialog::OnLoginButtonClicked);

    grid->addWidget(loginEdit, 1, 0, 1, 2);
    grid->addWidget(passwordEdit, 2, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Remember me"), logInPage), 3, 0);
    grid->addWidget(rememberBox, 3, 1);
    grid->addWidget(statusText, 4, 0);
    grid->addWidget(statusLight, 4, 1);
    grid->addWidget(logInButton, 5, 0, 1, 2);
    stack->addWidget(logInPage);
    // Comes after the fields are made, since the size is taken from the password field.
    PaintStatusLight(Qt::red);

    // Only the login name is restored; the password has to be typed, so the focus goes there.
    if (AccountDialogSettings().rememberLaboratoryLogin) {
        rememberBox->setChecked(true);
        loginEdit->setText(AccountDialogSettings().laboratoryLogin);
        passwordEdit->setFocus();
    }
    // Asked only when the labels exist, because the answer is written into them.
    client->CheckServiceAvailability();
    stack->setCurrentWidget(logInPage);
    adjustSize();
}

void AccountDialog::OnServiceAvailable()
{
    // The answer can arrive after a log-in has removed the page and set its pointers to null.
    if (!logInPage)
        return;
    PaintStatusLight(Qt::green);
    statusText->setText(tr("Server available"));
}

void AccountDialog::OnServiceUnavailable(QString reason)
{
    if (!logInPage)
        return;
    statusText->setText(tr("Server unavailable"));
    statusText->setToolTip(reason);
    ShowUnavailable(Utils::APIUtils::UnavailableText(reason));
}

// Shows a given message once: a failed check and a failed log-in can report the same trouble, and
// only a different text opens another box.
void AccountDialog::ShowUnavailable(const QString& message)
{
    if (message == shownUnavailable)
        return;
    // Stored before the box opens, because the box runs an event loop in which the same message
    // could arrive again.
    shownUnavailable = message;
    QMessageBox::critical(this, tr("Server"), message, QMessageBox::Ok);
}

void AccountDialog::OnLoginButtonClicked()
{
    // Saved before the answer is known; OnLoginSuccess reads it to decide whether to keep the
    // login name.
    AccountDialogSettings().rememberLaboratoryLogin = rememberBox->isChecked();
    // A new attempt deserves its own answer.
    shownUnavailable.clear();
    client->LogIn(loginEdit->text(), passwordEdit->text());
}

void AccountDialog::OnLoginFailure(QString message)
{
    // A message that begins with the unavailable text concerns the server and not the credentials,
    // so it goes through ShowUnavailable and is not repeated.
    if (message.startsWith(Utils::APIUtils::UnavailableText(QString()))) {
        ShowUnavailable(message);
        return;
    }
    QMessageBox::critical(this, tr("Log in failed!"), message, QMessageBox::Ok);
}

// Removes the log-in page and asks for the user's data. In log-in-only mode the dialog stays open
// until that answer, since OnUserInfoAvailable or OnUserInfoUnavailable decides its result.
void AccountDialog::OnLoginSuccess()
{
    QMessageBox::information(this, tr("Log in successful!"), tr("You are now logged in."));
    if (logInPage) {
        // Read while the field still exists; its pointer is set to null a few lines further down.
        if (AccountDialogSettings().rememberLaboratoryLogin)
            AccountDialogSettings().laboratoryLogin = loginEdit->text();
        // The password field goes with the page.
        passwordEdit->clear();
        QWidget* page = logInPage;
        // All pointers into the page are dropped before it is deleted, so a late service answer
        // finds null and returns.
        logInPage = nullptr;
        loginEdit = passwordEdit = nullptr;
        rememberBox = nullptr;
        statusLight = statusText = nullptr;
        stack->removeWidget(page);
        // Deleted from the event loop and not here, so calls or events still under way on the page
        // can finish.
        page->deleteLater();
    }
    client->RequestUserInfo();
    if (!logInOnly)
        BuildAccountPage();
}

// Shows the account page, building it at the first call after a log-in. The models tab comes first
// and the aligners tab second; other code addresses the latter by index 1.
void AccountDialog::BuildAccountPage()
{
    if (accountPage) {
        stack->setCurrentWidget(accountPage);
        return;
    }
    accountPage = new QWidget(stack);
    auto* pageLayout = new QVBoxLayout(accountPage);
    tabWidget = new QTabWidget(accountPage);
    pageLayout->addWidget(tabWidget);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    auto* closeButton = new QPushButton(tr("Close"), accountPage);
    closeButton->setObjectName(QStringLiteral("closePushButton"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    closeRow->addWidget(closeButton);
    pageLayout->addLayout(closeRow);

    modelsPage = new QWidget(tabWidget);
    modelsPage->setMinimumSize(600, 600);
    auto* modelsLayout = new QVBoxLayout(modelsPage);
    auto* group = new QGroupBox(modelsPage);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(tr("Show"), group));
    statusCombo = new QComboBox(group);
    statusCombo->setObjectName(QStringLiteral("statusSortComboBox"));
    // The order matters: entries 0 to 2 stand for status 1 to 3, and "All" must be last, because
    // the filter recognises it by its position.
    for (const QString& entry : {tr("Ordered"), tr("Realized"), tr("Archived"), tr("All")})
        statusCombo->addItem(AccountDialogPadded(entry));
    row->addWidget(statusCombo);
    row->addWidget(VerticalLine(group));
    auto* downloadButton = new QPushButton(tr("Download"), group);
    downloadButton->setObjectName(QStringLiteral("downloadOrderPushButton"));
    connect(downloadButton, &QPushButton::clicked, this, &AccountDialog::OnDownloadSelectedOrderButtonClicked);
    row->addWidget(downloadButton);
    row->addStretch();
    auto* refreshButton = new QPushButton(tr("Refresh"), group);
    refreshButton->setObjectName(QStringLiteral("refreshOrdersPushButton"));
    // Goes straight to the client; the table is refilled when the list arrives in
    // OnModelListAvaiable.
    connect(refreshButton, &QPushButton::clicked, client, &Utils::APIUtils::RequestModelList);
    row->addWidget(refreshButton);
    row->addWidget(VerticalLine(group));
    auto* logOutButton = new QPushButton(tr("Log out"), group);
    logOutButton->setObjectName(QStringLiteral("logOutPushButton"));
    connect(logOutButton, &QPushButton::clicked, this, &AccountDialog::OnLogOutButtonClicked);
    row->addWidget(logOutButton);
    modelsLayout->addWidget(group);

    modelTable = MakeTable(modelsPage,
                           {AccountDialogPadded(tr("Order ID")), AccountDialogPadded(tr("Patient's name")), AccountDialogPadded(tr("Patient's number")),
                            AccountDialogPadded(tr("Status")), AccountDialogPadded(tr("Created at"))},
                           4);
    modelTable->setObjectName(QStringLiteral("modelTableWidget"));
    connect(modelTable, &QTableWidget::itemDoubleClicked, this, &AccountDialog::OnOrderListItemDoubleClicked);
    modelsLayout->addWidget(modelTable);
    tabWidget->addTab(modelsPage, AccountDialogPadded(tr("3D Models")));
    // Connected once the entries exist, so building them changes nothing.
    connect(statusCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AccountDialog::OnStatusSortComboBoxIndexChanged);

    // Sent after the table and the combo box exist, since the answer fills one and resets the
    // other.
    client->RequestModelList();
    BuildAlignersTab();
    stack->addWidget(accountPage);
    stack->setCurrentWidget(accountPage);
    adjustSize();
}

void AccountDialog::BuildAlignersTab()
{
    auto* page = new QWidget(tabWidget);
    auto* pageLayout = new QVBoxLayout(page);
    auto* group = new QGroupBox(page);
    auto* row = new QHBoxLayout(group);
    auto* downloadButton = new QPushButton(tr("Download"), group);
    downloadButton->setObjectName(QStringLiteral("downloadAlignerModelPushButton"));
    connect(downloadButton, &QPushButton::clicked, this,
            &AccountDialog::OnDownloadSelectedAlignerModelPushButtonClicked);
    row->addWidget(downloadButton);
    auto* acceptButton = new QPushButton(tr("Accept"), group);
    acceptButton->setObjectName(QStringLiteral("acceptAlignerModelPushButton"));
    connect(acceptButton, &QPushButton::clicked, this, &AccountDialog::OnAcceptSelectedAlignerModelPushButtonClicked);
    row->addWidget(acceptButton);
    row->addWidget(VerticalLine(group));
    auto* refreshButton = new QPushButton(tr("Refresh"), group);
    refreshButton->setObjectName(QStringLiteral("refreshAlignerModelsPushButton"));
    // Calls the slot directly, so a refresh lists the FTP folder again with the user data already
    // held and does not ask the server for that data.
    connect(refreshButton, &QPushButton::clicked, this, &AccountDialog::OnUserInfoAvailable);
    row->addWidget(refreshButton);
    row->addStretch();
    pageLayout->addWidget(group);

    alignerTable = MakeTable(
        page, {AccountDialogPadded(tr("Patient's name")), AccountDialogPadded(tr("Model status")), AccountDialogPadded(tr("Last modified"))}, 0);
    alignerTable->setObjectName(QStringLiteral("apiAlignerModelTableWidget"));
    connect(alignerTable, &QTableWidget::itemDoubleClicked, this,
            &AccountDialog::OnAlignerModelListItemDoubleClicked);
    pageLayout->addWidget(alignerTable);
    tabWidget->addTab(page, AccountDialogPadded(tr("Aligners")));
    // Stays disabled until OnUserInfoAvailable finds an account id other than zero; afterwards the
    // listing itself enables it only if there are models.
    tabWidget->setTabEnabled(1, false);
    if (client->GetUserInfo().isEmpty())
        client->RequestUserInfo();
}

// Rebuilds the order table from the client's list and sets the filter back to "All".
void AccountDialog::OnModelListAvaiable()
{
    // A list can arrive after a log-out has removed the page.
    if (!modelsPage)
        return;
    // Sorting while rows are filled would move half-filled rows apart.
    modelTable->setSortingEnabled(false);
    modelTable->clearContents();
    modelTable->setRowCount(0);
    for (const QJsonValue& value : client->GetModelList()) {
        const QJsonObject entry = value.toObject();
        const QJsonObject order = entry.value(QStringLiteral("order")).toObject();
        const QJsonObject model = entry.value(QStringLiteral("model")).toObject();
        // A missing status reads as 0, which has no text and appears only under "All".
        const int status = model.value(QStringLiteral("status")).toInt();
        const int row = modelTable->rowCount();
        modelTable->insertRow(row);

        auto* id = new QTableWidgetItem;
        // Stored as a number and not as text, so the column sorts 9 before 10.
        id->setData(Qt::DisplayRole, order.value(QStringLiteral("id")).toVariant().toLongLong());
        // The first cell carries what the row does not show: barcode, file name and, in numeric
        // form, the status. The download and the filter read them from column 0.
        id->setData(Qt::UserRole, entry.value(QStringLiteral("barcode")).toString());
        id->setData(Qt::UserRole + 1, model.value(QStringLiteral("file_name")).toString());
        id->setData(Qt::UserRole + 2, status);
        modelTable->setItem(row, 0, id);
        modelTable->setItem(row, 1, new QTableWidgetItem(FTP::FtpHandler::CleanName(
                                        model.value(QStringLiteral("patient_name")).toString())));
        modelTable->setItem(row, 2, new QTableWidgetItem(FTP::FtpHandler::CleanName(
                                        entry.value(QStringLiteral("patient_number")).toString())));
        modelTable->setItem(row, 3, new QTableWidgetItem(OrderStatusText(status)));
        modelTable->setItem(row, 4,
                            new DateTimeItem(QDateTime::fromString(order.value(QStringLiteral("created_at")).toString(),
                                                                   Qt::ISODate)));
    }
    modelTable->setSortingEnabled(true);
    // "All" is the last entry. Setting it runs the filter only when the index really changes, so
    // when it is already chosen the filter is called by hand.
    const int all = statusCombo->count() - 1;
    if (statusCombo->currentIndex() != all)
        statusCombo->setCurrentIndex(all);
    else
        OnStatusSortComboBoxIndexChanged(all);
    modelTable->resizeColumnsToContents();
    modelTable->horizontalHeader()->setStretchLastSection(true);
}

void AccountDialog::OnStatusSortComboBoxIndexChanged(int index)
{
    if (!modelsPage)
        return;
    // With four entries index 3 means "All". Any other index matches the status one higher: index
    // 1, "Realized", shows the rows with status 2.
    const bool all = index + 1 == statusCombo->count();
    for (int row = 0; row < modelTable->rowCount(); ++row) {
        const QTableWidgetItem* item = modelTable->item(row, 0);
        const bool shown = all || (item && item->data(Qt::UserRole + 2).toInt() == index + 1);
        modelTable->setRowHidden(row, !shown);
    }
}

// Gives the row when exactly one complete row is selected, otherwise -1.
int AccountDialog::SelectedRow(const QTableWidget* table)
{
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    // selectedItems returns only cells that hold an item, so each column of a row must have been
    // given one; otherwise the count falls short and the row is refused.
    if (selected.isEmpty() || selected.size() != table->columnCount())
        return -1;
    const int row = selected.front()->row();
    for (const QTableWidgetItem* item : selected)
        if (item->row() != row)
            return -1;
    return row;
}

void AccountDialog::OnDownloadSelectedOrderButtonClicked()
{
    const int row = SelectedRow(modelTable);
    if (row < 0) {
        QMessageBox::information(this, tr("Selection error"), tr("Please select model to download"));
        return;
    }
    DownloadOrderOfRow(row);
}

void AccountDialog::OnOrderListItemDoubleClicked(QTableWidgetItem* item)
{
    if (item)
        DownloadOrderOfRow(item->row());
}

// Asks where to save the order's file and starts its download; the button and the double click
// both end here. The result comes later through OnModelFileAvailable or OnModelFileFailure.
void AccountDialog::DownloadOrderOfRow(int row)
{
    const QTableWidgetItem* cell = modelTable->item(row, 0);
    if (!cell)
        return;
    const QString fileName = ProposedFileName(cell->data(Qt::UserRole + 1).toString());
    const QString barcode = cell->data(Qt::UserRole).toString();
    // The folder and the name are joined as they are; no separator is put in between.
    const QString start = QString::fromStdWString(AccountDialogSettings().GetOpenPath()) + fileName;
    const QString path =
        GetSaveFileNameWithSuffix(this, tr("Save model as"), start,
                                  tr("Qel Files") + QStringLiteral(" (*.qel)"), QStringLiteral("qel"));
    // Logged through a "%s" format, so a percent sign in the path is not read as a format. A
    // cancelled dialog is logged too, as an empty path.
    Utils::Log("%s", path.toUtf8().constData());
    if (path.isEmpty())
        return;
    // Remembers the chosen folder in the settings.
    AccountDialogSettings().workingDirectory = QString::fromStdWString(Utils::ExtractFileDirectory(path.toStdWString()));
    client->DownloadModelFile(barcode, path);
    ProgressDialog* progress = MakeDownloadProgress(this, tr("Downloading model"));
    progress->show();
    progress->setRange(0, 0);
    progress->setValue(0);
    // The progress window is also the context of the connection, so the lambda cannot run once the
    // window has been destroyed.
    connect(client, &Utils::APIUtils::Finish, progress, [progress]() {
        progress->reset();
        progress->deleteLater();
    });
}

// Tests that the file really is on disk before it offers it for opening; if not, the ending is
// treated as a failed download.
void AccountDialog::OnModelFileAvailable(QString path)
{
    if (QFile::exists(path)) {
        emit OpenModel(path);
        close();
    } else {
        OnModelFileFailure();
    }
}

// The same ending for a model that may only be viewed: a different signal tells the receiver so.
void AccountDialog::OnModelFileReadyOnlyAvaiable(QString path)
{
    if (QFile::exists(path)) {
        emit OpenReadyOnlyModel(path);
        close();
    } else {
        OnModelFileFailure();
    }
}

void AccountDialog::OnModelFileFailure(QString path)
{
    // A download refused for its content says which file and why.
    const QString reason = client ? client->DownloadFailure() : QString();
    QString text = tr("Model was not downloaded properly.");
    // The details need both a reason and a path, so a call without a path gives the general text
    // alone. Both values go into one arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    if (!reason.isEmpty() && !path.isEmpty())
        text += QStringLiteral("\n\n") +
                tr("%1: %2; the local file was not changed.").arg(QDir::toNativeSeparators(path), reason);
    QMessageBox::information(this, tr("Downlaod error"), text);
}

// Forgets the account and returns to the log-in page. The flag and the token both have to go, as
// either alone would make the next dialog open on the account page.
void AccountDialog::OnLogOutButtonClicked()
{
    AccountDialogSettings().laboratoryLoggedIn = false;
    AccountDialogSettings().laboratoryToken.clear();
    // Uploads after a log-out must not go to this account's folder.
    AccountDialogSettings().laboratoryUserId.clear();
    if (accountPage) {
        QWidget* page = accountPage;
        // Every pointer into the page is set to null, because client and FTP answers may still be
        // on their way and test these before using a table.
        accountPage = nullptr;
        tabWidget = nullptr;
        modelsPage = nullptr;
        statusCombo = nullptr;
        modelTable = nullptr;
        alignerTable = nullptr;
        stack->removeWidget(page);
        page->deleteLater();
    }
    BuildLogInPage();
}

// In log-in-only mode this ends the dialog, accepted only if a user id is known. Otherwise it
// starts a new listing of the aligner models; the refresh button uses it for that as well.
void AccountDialog::OnUserInfoAvailable()
{
    if (logInOnly) {
        if (AccountDialogSettings().laboratoryUserId.isEmpty())
            reject();
        else
            accept();
        return;
    }
    if (!tabWidget)
        return;
    const QJsonObject& info = client->GetUserInfo();
    // A missing id converts to 0 and keeps the tab disabled.
    tabWidget->setTabEnabled(1, info.value(QStringLiteral("id")).toVariant().toLongLong() != 0);
    // Emptied at once, so old rows do not stand there while the listing runs.
    alignerTable->clearContents();
    alignerTable->setRowCount(0);
    ListAlignerModels();
}

void AccountDialog::OnUserInfoUnavailable()
{
    // Without the account's id no upload can go anywhere: the log-in window ends unaccepted.
    if (logInOnly) {
        reject();
        return;
    }
    if (tabWidget)
        tabWidget->setTabEnabled(1, false);
}

// Starts a listing of the user's folder on a thread of its own and returns at once; the rows
// arrive in OnAlignerModelsAvailable.
void AccountDialog::ListAlignerModels()
{
    const QJsonObject& info = client->GetUserInfo();
    if (info.isEmpty())
        return;
    const QString id = QString::number(info.value(QStringLiteral("id")).toVariant().toLongLong());
    // The number 0 stands for a missing id, and without an id there is no folder to list.
    if (id.isEmpty() || id == QLatin1String("0"))
        return;
    auto* handler = new FTP::FtpHandler(id);
    QThread* thread = StartFtpThread(handler, &FTP::FtpHandler::ListFileInClientDirectory);
    // Connected before the thread starts, so a quick answer is not lost. The handler lives on the
    // other thread, so Qt queues these calls and they run on the dialog's own thread.
    connect(handler, &FTP::FtpHandler::modelListAvailable, this, &AccountDialog::OnAlignerModelsAvailable);
    connect(handler, &FTP::FtpHandler::namesSkipped, this, &AccountDialog::OnFtpNamesSkipped);
    connect(handler, &FTP::FtpHandler::returnError, this, &AccountDialog::OnFtpError);
    thread->start(QThread::InheritPriority);
}

void AccountDialog::OnFtpError(const QString& message)
{
    QMessageBox::critical(this, tr("Error"), message);
}

void AccountDialog::OnFtpNamesSkipped(const QString& message)
{
    QMessageBox::warning(this, tr("Aligner models"), message);
}

// Refills the aligner table, with sorting off meanwhile so that a new row stays at its index until
// all its cells are set.
void AccountDialog::OnAlignerModelsAvailable(QVector<Mivo::FTP::AlignerModelInfo> models)
{
    // A log-out during the listing has removed the table.
    if (!tabWidget)
        return;
    alignerTable->setSortingEnabled(false);
    alignerTable->clearContents();
    alignerTable->setRowCount(0);
    // With no models there is nothing to download or accept, so the tab is disabled.
    tabWidget->setTabEnabled(1, !models.isEmpty());
    const bool whiteText = AccountDialogSettings().GetLayout() == 1;
    for (const FTP::AlignerModelInfo& model : models) {
        const int row = alignerTable->rowCount();
        alignerTable->insertRow(row);
        auto* name = new QTableWidgetItem(FTP::FtpHandler::CleanName(model.patientFullName));
        // The whole model is kept in the first cell; downloading and accepting take it from there
        // and need no separate list that sorting would put out of step.
        name->setData(Qt::UserRole, QVariant::fromValue(model));
        auto* state = new QTableWidgetItem(AlignerStateText(model.state));
        // With the year first and fixed widths, sorting this column as text also sorts it by time.
        auto* modified = new QTableWidgetItem(model.lastModified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // Stays invalid for a waiting or unknown state, and such rows keep the table's own
        // colours.
        QColor background;
        if (model.state == FTP::UnderExamination)
            background = QColor(0, 0, 90);
        else if (model.state == FTP::AwaitingVerification)
            background = QColor(90, 90, 0);
        else if (model.state == FTP::Ordered)
            background = QColor(0, 90, 0);
        for (QTableWidgetItem* item : {name, state, modified}) {
            if (background.isValid()) {
                item->setBackground(background);
                // The row colours are dark; layout 1 gets white text on them.
                if (whiteText)
                    item->setForeground(QColor(Qt::white));
            }
        }
        alignerTable->setItem(row, 0, name);
        alignerTable->setItem(row, 1, state);
        alignerTable->setItem(row, 2, modified);
    }
    alignerTable->setSortingEnabled(true);
    alignerTable->resizeColumnsToContents();
    alignerTable->horizontalHeader()->setStretchLastSection(true);
}

void AccountDialog::OnDownloadSelectedAlignerModelPushButtonClicked()
{
    // After a log-out the table pointer is null, which is treated like an empty selection.
    const int row = alignerTable ? SelectedRow(alignerTable) : -1;
    if (row < 0) {
        QMessageBox::information(this, tr("Selection error"), tr("Please select model to download"));
        return;
    }
    DownloadAlignerModelOfRow(row);
}

void AccountDialog::OnAlignerModelListItemDoubleClicked(QTableWidgetItem* item)
{
    if (item)
        DownloadAlignerModelOfRow(item->row());
}

// Starts the download of one model. An ordered model goes into the temporary folder for viewing
// only; for the others the user chooses the place first.
void AccountDialog::DownloadAlignerModelOfRow(int row)
{
    const QTableWidgetItem* cell = alignerTable->item(row, 0);
    if (!cell)
        return;
    const auto model = cell->data(Qt::UserRole).value<FTP::AlignerModelInfo>();
    if (model.state == FTP::Ordered) {
        // Only an announcement: the box has a single button and the download follows in any case.
        QMessageBox::question(this, tr("Ready only model"), tr("This model will be downloaded in read only mode."),
                              QMessageBox::Ok);
        StartAlignerModelDownload(model, QString::fromStdWString(AccountDialogSettings().GetTemporaryFolder()) + QStringLiteral("tmp"),
                                  true);
        return;
    }
    // The server names the proposal: only its file name is used, inside the user's folder.
    const QString start =
        QString::fromStdWString(AccountDialogSettings().GetOpenPath()) + SafeFileName(model.originalFileName);
    const QString chosen =
        GetSaveFileNameWithSuffix(this, tr("Save model as"), start,
                                  tr("Qel Files") + QStringLiteral(" (*.qel)"), QStringLiteral("qel"));
    if (chosen.isEmpty())
        return;
    // The file is written in the folder the dialog ended in, under a name of that folder only.
    const QFileInfo chosenInfo(QDir::cleanPath(chosen));
    // The typed name passes through the same rules as a server name, so a leading dot is removed.
    // The folder is taken separately from the dialog's path and is not affected.
    const QString name = SafeFileName(chosenInfo.fileName());
    // A name made only of dots and spaces has nothing left after that.
    if (name.isEmpty()) {
        QMessageBox::warning(this, tr("Save model as"), tr("The file name cannot be used."));
        return;
    }
    // Put together from the absolute folder and the changed name, so this path can differ from the
    // one typed.
    const QString path = chosenInfo.absoluteDir().filePath(name);
    AccountDialogSettings().workingDirectory = QString::fromStdWString(Utils::ExtractFileDirectory(path.toStdWString()));
    StartAlignerModelDownload(model, path, false);
}

// Sets up one FTP download and returns while it runs. The readOnly flag does not change the
// transfer; it selects the slot, and so the signal, that reports the file.
void AccountDialog::StartAlignerModelDownload(const FTP::AlignerModelInfo& model, const QString& path, bool readOnly)
{
    ProgressDialog* progress = MakeDownloadProgress(this, tr("Downloading model"));
    auto* handler = new FTP::FtpHandler(AccountDialogSettings().laboratoryUserId);
    // Model and path are set before the thread starts, as the operation begins with it and reads
    // them on the other thread.
    handler->SelectedModel() = model;
    handler->LocalPath() = path;
    QThread* thread = StartFtpThread(handler, &FTP::FtpHandler::DownloadAlignerModel);
    FollowDownload(handler, progress);
    connect(handler, &FTP::FtpHandler::returnError, this, &AccountDialog::OnFtpError);
    if (readOnly)
        connect(handler, &FTP::FtpHandler::modelFileAvailable, this, &AccountDialog::OnModelFileReadyOnlyAvaiable);
    else
        connect(handler, &FTP::FtpHandler::modelFileAvailable, this, &AccountDialog::OnModelFileAvailable);
    thread->start(QThread::InheritPriority);
}

// Starts the order for the selected model after a confirmation; one that is already ordered is
// refused.
void AccountDialog::OnAcceptSelectedAlignerModelPushButtonClicked()
{
    const int row = alignerTable ? SelectedRow(alignerTable) : -1;
    if (row < 0) {
        QMessageBox::information(this, tr("Selection error"), tr("Please select model to accept"));
        return;
    }
    // The cell can be used without a test, because SelectedRow accepts a row only if every column
    // has an item.
    const auto model = alignerTable->item(row, 0)->data(Qt::UserRole).value<FTP::AlignerModelInfo>();
    if (model.state == FTP::Ordered) {
        QMessageBox::information(this, tr("Error"),
                                 tr("You can not accept alrady accepted orders. You need to upload this model again "
                                    "to start new order process or contact Kambrio in order to regulate this order"),
                                 QMessageBox::Ok);
        return;
    }
    // No is the default button, so pressing Enter by habit starts no order.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Order"),
        tr("Accepting this model will result in starting order for aligners in Kambrio. ") + QStringLiteral("\n") +
            tr("Are you sure you want to accept?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        StartOrderAcceptance(model);
}

void AccountDialog::StartOrderAcceptance(const FTP::AlignerModelInfo& model)
{
    auto* handler = new FTP::FtpHandler(AccountDialogSettings().laboratoryUserId);
    handler->SelectedModel() = model;
    QThread* thread = StartFtpThread(handler, &FTP::FtpHandler::AcceptThisOrder);
    // The list is read again only after finished, so the table shows the state the server holds
    // then and not one assumed here.
    connect(handler, &FTP::FtpHandler::finished, this, &AccountDialog::OnAcceptedSelectedAlignerModel);
    connect(handler, &FTP::FtpHandler::returnError, this, &AccountDialog::OnFtpError);
    thread->start(QThread::InheritPriority);
}

void AccountDialog::OnAcceptedSelectedAlignerModel()
{
    if (!tabWidget)
        return;
    // Cleared first, so the old state cannot be accepted a second time while the new list is on
    // its way.
    alignerTable->clearContents();
    alignerTable->setRowCount(0);
    ListAlignerModels();
}

void AccountDialog::resizeEvent(QResizeEvent* event)
{
    // Centred on the parent window; a top-level dialog is placed in screen coordinates.
    if (QWidget* owner = parentWidget()) {
        const QPoint centre = isWindow() ? owner->mapToGlobal(owner->rect().center()) : owner->rect().center();
        // move() takes the top left corner, so half the dialog's size is subtracted. For a centre
        // at (500, 400) and a dialog of 300 by 200, whose rect centre is (149, 99), the corner is
        // (351, 301).
        move(centre - rect().center());
    }
    QDialog::resizeEvent(event);
}

} // namespace Components
} // namespace Mivo
