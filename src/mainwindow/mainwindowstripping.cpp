// The set-up stripping check after a study opens, and the aligner order of a stripped
// model at the partner laboratory.
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowlab.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "studies/study.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStackedLayout>

namespace {

Mivo::ApplicationSettings::ApplicationSettings& Settings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

} // namespace

// Keeps only the digits of the comment, in order: "Case 12-345" gives "12345", and a comment
// without digits gives an empty string.
QString MainWindow::GetModelBarcode(const QString& comment)
{
    QString barcode = comment;
    barcode.replace(QRegularExpression(QStringLiteral("[^0-9]+")), QString());
    return barcode;
}

QString MainWindow::GetStrippedModelUploadPath(const QString& barcode)
{
    // The barcode is joined straight onto the folder, so the folder has to end with a separator.
    return QString::fromStdWString(Settings().GetTemporaryFolder()) + barcode + QStringLiteral(".qel");
}

void MainWindow::CheckSetupStripping(Mivo::Studies::Study* target)
{
    // Every layout ends in perspective projection with its views reset.
    if (qobject_cast<Mivo::Components::BaseViewWidget*>(centralStack->currentWidget())) {
        for (int i = 0; i < centralStack->count(); ++i) {
            // Pages of the stack that are not view layouts give null here and are skipped.
            auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(centralStack->widget(i));
            if (!layout)
                continue;
            if (!layout->IsPerspective())
                layout->SetPerspective(true, nullptr);
            layout->ResetViews(nullptr);
        }
    }
    // Without a study the views above are still reset, but no distances are calculated.
    if (!target)
        return;
    // These flags leave a title bar without a close button, and the null cancel button below
    // removes the other way to interrupt the calculation.
    auto* dialog = new Mivo::Components::ProgressDialog(
        this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCancelButton(nullptr);
    dialog->setFixedHeight(static_cast<int>(dialog->height() * 1.5));
    dialog->setFixedWidth(dialog->width());
    dialog->setLabelText(tr("Calculating stripping"));
    dialog->show();
    // The calculation runs on this thread and holds up the event loop, so pending events are
    // handled now to let the dialog appear first.
    QCoreApplication::processEvents();
    target->UpdateSetupDistances(dialog);
    dialog->hide();
    // Deletion waits for the event loop, so events still queued for the dialog find it alive.
    dialog->deleteLater();
}

// Saves a copy of the study under its barcode in the temporary folder, then hands that file to the
// laboratory upload. Without an active model set or a logged-in client nothing is written or sent.
void MainWindow::AcceptAndUploadStrippedModel()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    const QString clientId = MainWindowLab::LoggedInClientId(this);
    if (clientId.isEmpty() || !study)
        return;
    const QString path =
        GetStrippedModelUploadPath(GetModelBarcode(QString::fromStdWString(scene->comment)));
    // The folder may not exist yet, and mkpath also creates missing parents.
    QDir().mkpath(QFileInfo(path).absolutePath());

    // The copy leaves out the patient's data; the study keeps its own file, save history,
    // modified state and scene counters.
    const std::wstring ownSavePath = study->savePath;
    const std::vector<std::wstring> ownHistory = study->saveHistory;
    const uint8_t ownModified = study->modified;
    const uint8_t ownOmit = study->GetOmitPatientData();
    std::vector<std::pair<Mivo::Geometry::Geometry*, uint32_t>> counters;
    for (const auto& geometry : study->geometries)
        if (geometry)
            counters.emplace_back(geometry.get(), geometry->modificationCounter);
    // GetOmitPatientData gives a reference, so this assignment changes the study itself until the
    // own value is put back below.
    study->GetOmitPatientData() = 1;
    study->SetSaveFile(path.toStdWString(), nullptr, false);
    // The result is kept rather than tested at once, so the study gets its own state back after a
    // failed save too.
    const bool saved = study->Save();
    study->GetOmitPatientData() = ownOmit;
    study->savePath = ownSavePath;
    study->saveHistory = ownHistory;
    study->modified = ownModified;
    for (const auto& counter : counters)
        counter.first->modificationCounter = counter.second;
    if (!saved) {
        QMessageBox::critical(this, tr("Error"), tr("Error during saving study file"));
        return;
    }
    MainWindowLab::StartStrippedOrderUpload(this, clientId, path);
}

void MainWindow::AcceptAndUploadStrippedModelError(const QString& text)
{
    ReportWorkerError(text);
}

void MainWindow::AcceptAndUploadStrippedModelSuccessful()
{
    // The progress dialog is reset first because the message box blocks until the user closes it.
    GetProgressDialog()->reset();
    QMessageBox::information(this, tr("Upload"), tr("Order placed successfully."), QMessageBox::Ok);
}
