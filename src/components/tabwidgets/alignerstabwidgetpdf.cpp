// The aligners panel's PDF export: the file, the case name and date, then the generator on a
// thread of its own while the panel's progress dialog is shown.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/dialogs/progressdialog.h"
#include "components/tabwidgets/alignerstabwidget.h"
#include "reports/alignerspdfgenerator.h"
#include "studies/study.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

// Starts the export and returns before a file is chosen. The file dialog is opened without
// blocking, and its accepted signal carries on in SavePDFStep2; cancelling ends the export here,
// with nothing to undo.
void AlignersTabWidget::SavePDFStep()
{
    if (!Scene())
        return;
    // The dialog and its connection are made together, once. Connecting on every call would run
    // SavePDFStep2 several times for one accepted file.
    if (!savePdfDialog) {
        savePdfDialog = new QFileDialog(this);
        savePdfDialog->setObjectName(QStringLiteral("saveAlignersPdfDialog"));
        connect(savePdfDialog, &QFileDialog::accepted, this, &AlignersTabWidget::SavePDFStep2);
    }
    // Set on every call, not only on creation, so that the kept dialog follows the current
    // language, models folder and study name.
    savePdfDialog->setWindowTitle(tr("Save PDF file as"));
    savePdfDialog->setNameFilter(tr("PDF file (*.pdf)"));
    savePdfDialog->setDefaultSuffix(QStringLiteral("pdf"));
    savePdfDialog->setFileMode(QFileDialog::AnyFile);
    savePdfDialog->setAcceptMode(QFileDialog::AcceptSave);
    savePdfDialog->setDirectory(
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetModelsFolder()));
    // Suggests the study's name with a translatable ending: a study named "case7" gives
    // "case7_diagram.pdf" in the source language.
    savePdfDialog->selectFile(QString::fromStdWString(study->fileName) + tr("_diagram.pdf"));
    savePdfDialog->setWindowModality(Qt::WindowModal);
    savePdfDialog->open();
}

void AlignersTabWidget::SavePDFStep2()
{
    // Asked again, because the file dialog did not block the program's flow and the scene may have
    // changed since SavePDFStep looked.
    Geometry::Geometry* scene = Scene();
    if (!scene || !savePdfDialog)
        return;
    const QStringList files = savePdfDialog->selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return;
    const QString target = files.first();

    // Unlike the file dialog, this one is built for each export, so the name and date start afresh
    // from the study and from today.
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("alignersPdfNameDialog"));
    dialog->setWindowTitle(tr("Name and date"));
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(tr("Case name:"), dialog));
    auto* name = new QLineEdit(QString::fromStdWString(study->fileName), dialog);
    name->setObjectName(QStringLiteral("caseNameEdit"));
    layout->addWidget(name);
    auto* line = new QFrame(dialog);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* calendar = new QCalendarWidget(dialog);
    calendar->setObjectName(QStringLiteral("caseDateCalendar"));
    calendar->setSelectedDate(ModalRunner::Today());
    layout->addWidget(calendar);
    auto* buttons = new QHBoxLayout();
    auto* ok = new QPushButton(tr("Ok"), dialog);
    auto* cancel = new QPushButton(tr("Cancel"), dialog);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    dialog->setModal(true);
    // Blocks until the dialog is closed. The name and date are copied out before the dialog is
    // given up for deletion, and it is given up on both outcomes.
    const bool accepted = ModalRunner::Run(*dialog) == QDialog::Accepted;
    const QString caseName = name->text();
    const QDate date = calendar->selectedDate();
    dialog->deleteLater();
    if (!accepted)
        return;

    auto* generator = new Geometry::AlignersPdfGenerator(scene, nullptr);
    generator->SetOutputFile(target.toStdWString());
    generator->SetDate(date);
    generator->SetCaseName(caseName);
    // The progress dialog is shared between panels, so the range and value left by an earlier task
    // are reset first.
    ProgressDialog* progress = GetProgressDialog();
    progress->setRange(0, 100);
    progress->setValue(0);
    // The dialog is the context object, so the lambda runs in the dialog's thread although the
    // signal comes from the worker. Without a context it would touch a widget from the wrong
    // thread.
    connect(generator, &Geometry::AlignersPdfGenerator::setProgress, progress,
            [progress](qlonglong value) { progress->setValue(int(value)); });
    connect(generator, &Geometry::AlignersPdfGenerator::setWindowTitle, progress,
            &QProgressDialog::setLabelText);
    // A failed export is told; otherwise the progress dialog would stay up with no end.
    connect(generator, &Geometry::AlignersPdfGenerator::returnError, this, &AlignersTabWidget::ThreadError);

    auto* thread = new QThread();
    // Qt moves only objects without a parent to another thread. From here on the generator's slots
    // run in the new thread's event loop.
    generator->moveToThread(thread);
    connect(thread, &QThread::started, generator, &Geometry::AlignersPdfGenerator::GeneratePDF);
    // Both endings, returnError and finished, stop the event loop and release the generator. An
    // ending that did neither would leave the thread running idle.
    connect(generator, &Geometry::AlignersPdfGenerator::returnError, thread, &QThread::quit);
    connect(generator, &Geometry::AlignersPdfGenerator::returnError, generator, &QObject::deleteLater);
    connect(generator, &Geometry::AlignersPdfGenerator::finished, thread, &QThread::quit);
    connect(generator, &Geometry::AlignersPdfGenerator::finished, generator, &QObject::deleteLater);
    // The thread has no parent either, so it deletes itself, but only once it has really stopped;
    // destroying a running QThread aborts the program.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    progress->show();
    thread->start(QThread::InheritPriority);
}

} // namespace Components
} // namespace Mivo
