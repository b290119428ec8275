// The set-up stripping check after a study opens, and the aligner order of a stripped
// model at the partner laboratory.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/baseviewwidget.h"
#include "components/progressdialog.h"
#include "studies/study.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStackedLayout>

namespace {

Mivo::ApplicationSettings::ApplicationSettings& Settings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

} // namespace

QString MainWindow::GetModelBarcode(const QString& modelText)
{
    QString barcode = modelText;
    barcode.replace(QRegularExpression(QStringLiteral("[^0-9]+")), QString());
    return barcode;
}

QString MainWindow::GetStrippedModelUploadPath(const QString& barcode)
{
    return QString::fromStdWString(Settings().GetTemporaryFolder()) + barcode + QStringLiteral(".qel");
}

void MainWindow::CheckSetupStripping(Mivo::Studies::Study* target)
{
    // Every layout ends in perspective projection with its views reset.
    if (qobject_cast<Mivo::Components::BaseViewWidget*>(centralStack->currentWidget())) {
        for (int i = 0; i < centralStack->count(); ++i) {
            auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(centralStack->widget(i));
            if (!layout)
                continue;
            if (!layout->IsPerspective())
                layout->SetPerspective(true, nullptr);
            layout->ResetViews(nullptr);
        }
    }
    if (!target)
        return;
    auto* dialog = new Mivo::Components::ProgressDialog(
        this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCancelButton(nullptr);
    dialog->setFixedHeight(static_cast<int>(dialog->height() * 1.5));
    dialog->setFixedWidth(dialog->width());
    dialog->setLabelText(tr("Calculating stripping"));
    dialog->show();
    QCoreApplication::processEvents();
    target->UpdateSetupDistances(dialog);
    dialog->hide();
    dialog->deleteLater();
}

void MainWindow::AcceptAndUploadStrippedModel()
{
    // The order needs the partner laboratory's login, which this program does not offer
    // yet: without a logged-in account the order stops before anything is asked or sent.
}

void MainWindow::AcceptAndUploadStrippedModelError(const QString& text)
{
    ReportWorkerError(text);
}

void MainWindow::AcceptAndUploadStrippedModelSuccessful()
{
    GetProgressDialog()->reset();
    QMessageBox::information(this, tr("Upload"), tr("Order placed successfully."), QMessageBox::Ok);
}
