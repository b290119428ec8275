// The notes panel's documents: printing and text export of notes, the PDF files attached
// to the active model set and the text notes of the model's folder.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/tabwidgets/notestabwidget.h"
#include "geometry/geometry.h"
#include "reports/textprintouts.h"
#include "studies/attachedfile.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextEdit>
#include <QTextStream>

namespace Mivo {
namespace Components {

namespace {

// The call sites mark their literals with QT_TR_NOOP for extraction; the lookup itself happens
// here at run time. A text passed without that mark would not be collected for translation.
QString NotesTr(const char* text)
{
    return NotesTabWidget::tr(text);
}

ApplicationSettings::ApplicationSettings& NotesSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

// Follows every note of an "all notes" text, the last one included.
const char kSeparator[] =
    "\n\n----------------------------------------------------------------------------------------"
    "------------------------------------\n\n";

// Date heading without padding zeros (month 3 prints as 3, not 03), a blank line, then the display
// text. Printing and export both use this block, so a change here alters both.
QString NoteBlock(const Studies::RegionNote& note)
{
    return QStringLiteral("%1/%2/%3\n\n").arg(note.year).arg(note.month).arg(note.day) +
           QString::fromStdWString(note.GetDisplayText());
}

} // namespace

// Source of the text for both the preview and the export. A single note comes back without a
// separator, and the result is an empty string when SelectedNote finds none.
QString NotesTabWidget::NotesText(bool consultation, bool all) const
{
    QString text;
    if (!all) {
        if (const Studies::RegionNote* note = SelectedNote(consultation))
            text = NoteBlock(*note);
        return text;
    }
    for (const Studies::RegionNote* note : Collect(consultation))
        text += NoteBlock(*note) + QLatin1String(kSeparator);
    return text;
}

void NotesTabWidget::PaintText(QPrinter* printer, const QString& text)
{
    if (!printer)
        return;
    if (!Reports::PaintNotesPrintout(*printer, text)) {
        QMessageBox box(QMessageBox::Critical, NotesTr(QT_TR_NOOP("Error")),
                        NotesTr(QT_TR_NOOP("Unable to print notes")), QMessageBox::Ok);
        ModalRunner::Run(box);
    }
}

// The four paint slots end here. The text is gathered again on each call, so a repaint of the
// preview shows the notes as they are at that moment.
void NotesTabWidget::PaintNotes(QPrinter* printer, bool consultation, bool all)
{
    if (!printer || !study || !study->GetActiveGeometry())
        return;
    PaintText(printer, NotesText(consultation, all));
}

void NotesTabWidget::Print(bool consultation, bool all)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(all ? NotesTabWidget::tr("All notes") : NotesTabWidget::tr("Selected note"));
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, nullptr);
    preview.resize(900, 600);
    // paintRequested carries only the printer, so the two flags are expressed by the choice of
    // slot: consultation true with all false picks paintSelectedConsultationNote, which hands
    // true, false to PaintNotes.
    void (NotesTabWidget::*slot)(QPrinter*) =
        consultation ? (all ? &NotesTabWidget::paintAllConsultationNotes
                            : &NotesTabWidget::paintSelectedConsultationNote)
                     : (all ? &NotesTabWidget::paintAllNotes : &NotesTabWidget::paintSelectedNote);
    // Must stand before the dialog runs, because the preview asks for its pages while it is being
    // shown.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, slot);
    ModalRunner::Run(preview);
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failure on the
// way leaves an existing file at that path as it was.
bool NotesTabWidget::WriteTextFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&file);
    // The locale's own encoding. FileListCurrentRowChangedSlot reads notes with the same codec, so
    // the two have to be changed together.
    stream.setCodec("System");
    stream << text;
    // The stream buffers its output: without the flush the status would not cover the last write
    // and commit could miss the end of the text.
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void NotesTabWidget::SaveNotes(bool consultation, bool all)
{
    if (!study)
        return;
    // Taken before the dialog opens, so the export holds the notes as they stood when the action
    // was triggered.
    const QString text = NotesText(consultation, all);
    const QString suggested =
        QString::fromStdWString(NotesSettings().GetOpenPath() +
                                Utils::ChangeFileExtension(Utils::ExtractFileName(study->fileName), L".txt"));
    QFileDialog dialog(this, NotesTr(QT_TR_NOOP("Save notes as TXT")), suggested,
                       NotesTr(QT_TR_NOOP("TXT files (*.txt)")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(suggested);
    QString path;
    if (ModalRunner::Run(dialog) == QDialog::Accepted)
        path = dialog.selectedFiles().value(0);
    NotesSettings().workingDirectory =
        QString::fromStdWString(Utils::ExtractFileDirectory(path.toStdWString()));
    if (path.isEmpty())
        return;
    if (!WriteTextFile(path, text)) {
        QMessageBox box(QMessageBox::Critical, NotesTr(QT_TR_NOOP("Error")),
                        NotesTr(QT_TR_NOOP("Unable to open selected file to write")), QMessageBox::Ok);
        ModalRunner::Run(box);
    }
}

// The eight slots from here on only fix the two flags, in the order consultation, all.
void NotesTabWidget::PrintSelectedNoteActionTriggered()
{
    Print(false, false);
}

void NotesTabWidget::PrintAllNotesActionTriggered()
{
    Print(false, true);
}

void NotesTabWidget::SaveSelectedNoteActionTriggered()
{
    SaveNotes(false, false);
}

void NotesTabWidget::SaveAllNotesActionTriggered()
{
    SaveNotes(false, true);
}

void NotesTabWidget::PrintSelectedConsultationNoteActionTriggered()
{
    Print(true, false);
}

void NotesTabWidget::PrintAllConsultationNotesActionTriggered()
{
    Print(true, true);
}

void NotesTabWidget::SaveSelectedConsultationNoteActionTriggered()
{
    SaveNotes(true, false);
}

void NotesTabWidget::SaveAllConsultationNotesActionTriggered()
{
    SaveNotes(true, true);
}

void NotesTabWidget::paintSelectedNote(QPrinter* printer)
{
    PaintNotes(printer, false, false);
}

void NotesTabWidget::paintAllNotes(QPrinter* printer)
{
    PaintNotes(printer, false, true);
}

void NotesTabWidget::paintSelectedConsultationNote(QPrinter* printer)
{
    PaintNotes(printer, true, false);
}

void NotesTabWidget::paintAllConsultationNotes(QPrinter* printer)
{
    PaintNotes(printer, true, true);
}

// --- Attachments ---

QString NotesTabWidget::AttachmentTempPath(const QString& folder, const std::wstring& name)
{
    // The name comes from the study file: only its last path component is used, so it can
    // never leave the temporary folder.
    QString base = QString::fromStdWString(name);
    // With one kind of separator the last section is the bare name: "docs\scan" becomes
    // "docs/scan", then "scan", and finally "scan.pdf".
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);
    // A name that ends in a separator leaves an empty component, and the dot names stand for
    // folders. The empty result tells the caller to stop.
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    if (!base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        base += QStringLiteral(".pdf");
    return QDir(folder).filePath(base);
}

void NotesTabWidget::AddAtachementActionTriggered()
{
    if (!study || !study->GetActiveGeometry())
        return;
    QFileDialog dialog(this, NotesTr(QT_TR_NOOP("Attachement PDF")),
                       QString::fromStdWString(NotesSettings().GetOpenPath()),
                       NotesTr(QT_TR_NOOP("PDF files (*.pdf)")));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QString path;
    if (ModalRunner::Run(dialog) == QDialog::Accepted)
        path = dialog.selectedFiles().value(0);
    NotesSettings().workingDirectory =
        QString::fromStdWString(Utils::ExtractFileDirectory(path.toStdWString()));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QFile input(path);
    auto file = std::make_unique<Studies::AttachedFile>();
    // Only the file name is kept, not its folder; AttachmentTempPath later builds the temporary
    // file's name from it.
    file->name = Utils::ExtractFileName(path.toStdWString());
    if (input.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = input.readAll();
        file->buffer.assign(bytes.begin(), bytes.end());
    }
    Geometry::Geometry* scene = study->GetActiveGeometry();
    // attachedFiles holds raw pointers that own their files: release hands the object over, and
    // RemoveAttachementActionTriggered deletes it.
    scene->attachedFiles.push_back(file.release());
    input.close();
    scene->NotifyActionsChanged();
}

// Works from the current row, not from the item passed in. The row is used directly as an index
// into attachedFiles, so the list has to show the files in the order of that vector.
void NotesTabWidget::AttachementDoubleClickedSlot(QListWidgetItem*)
{
    if (!study || !study->GetActiveGeometry())
        return;
    const auto& files = study->GetActiveGeometry()->attachedFiles;
    const int row = attachmentList->currentRow();
    if (row < 0 || row >= static_cast<int>(files.size()) || !files[static_cast<size_t>(row)])
        return;
    const QString folder = QString::fromStdWString(NotesSettings().GetTemporaryFolder());
    const QString path = AttachmentTempPath(folder, files[static_cast<size_t>(row)]->name);
    if (path.isEmpty() || !QDir().mkpath(folder))
        return;
    // Only a completely written file is handed to the desktop: a failed write must not
    // open an older file of the same name.
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly))
        return;
    const std::vector<uint8_t>& bytes = files[static_cast<size_t>(row)]->buffer;
    const qint64 size = static_cast<qint64>(bytes.size());
    // A short write counts as a failure as well; cancelling keeps the incomplete data from
    // replacing a file of that name.
    if (output.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        output.cancelWriting();
        return;
    }
    if (!output.commit())
        return;
    if (opener)
        opener(path);
}

void NotesTabWidget::RemoveAttachementActionTriggered()
{
    if (!study || !study->GetActiveGeometry())
        return;
    QMessageBox question(
        QMessageBox::Question, NotesTr(QT_TR_NOOP("Remove attachement")),
        NotesTr(QT_TR_NOOP("Do you want remove this attachement? Operation can not be undone!")),
        QMessageBox::Yes | QMessageBox::No, this);
    if (ModalRunner::Run(question) != QMessageBox::Yes)
        return;
    // The row is read after the question has been answered and is checked against the vector, not
    // just against the list, before it serves as an index.
    auto& files = study->GetActiveGeometry()->attachedFiles;
    const int row = attachmentList->currentRow();
    if (attachmentList->count() == 0 || row < 0 || row >= static_cast<int>(files.size()))
        return;
    // erase drops only the pointer, so the object is deleted first. Later entries move down by
    // one, and the notification comes last so that listeners read the shortened vector.
    delete files[static_cast<size_t>(row)];
    files.erase(files.begin() + row);
    study->NotifyActionsChanged();
}

void NotesTabWidget::secondListCustomContextMenuRequestedSlot(const QPoint& point)
{
    // Removal acts on the current row, not on the item under the pointer, so without a current row
    // there is nothing to offer.
    if (attachmentList->count() == 0 || attachmentList->currentRow() < 0)
        return;
    QMenu menu(this);
    menu.addAction(removeAttachementAction);
    menu.exec(attachmentList->viewport()->mapToGlobal(point));
}

// --- Notes folder ---

void NotesTabWidget::FillFolderList(const QString& folder)
{
    // Stored before a row is chosen, because FileListCurrentRowChangedSlot builds the file's path
    // from it.
    notesFolder = folder;
    // Clearing the list and setting the row would otherwise run the row slot by signal; it is
    // called once by hand below instead.
    const QSignalBlocker block(folderList);
    folderList->clear();
    noteContentView->clear();
    // QDir takes an empty path as the program's current directory, so an empty folder must not
    // reach it.
    if (!folder.isEmpty()) {
        const QStringList names =
            QDir(folder).entryList(QStringList{QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        folderList->addItems(names);
    }
    if (folderList->count() > 0) {
        folderList->setCurrentRow(0);
        FileListCurrentRowChangedSlot(0);
    }
}

void NotesTabWidget::ShowDoctorNote()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    doctorNoteView->setPlainText(scene ? QString::fromStdWString(scene->notes) : QString());
}

void NotesTabWidget::SelectDirectoryClicked()
{
    if (!study || !study->GetActiveGeometry())
        return;
    QFileDialog dialog(this, NotesTr(QT_TR_NOOP("Choose notes directory")));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (ModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    const QStringList selected = dialog.selectedFiles();
    if (selected.isEmpty())
        return;
    FillFolderList(selected.first());
    ShowDoctorNote();
}

void NotesTabWidget::FileListCurrentRowChangedSlot(int row)
{
    // Row -1 means that no row is current; the content view is then left alone.
    if (!study || row < 0 || row >= folderList->count())
        return;
    const QString path = QString::fromStdWString(Utils::AppendPathSeparator(notesFolder.toStdWString())) +
                         folderList->item(row)->text();
    QFile file(path);
    // Stays empty when the file cannot be opened, so the view does not go on showing the previous
    // note under the new row.
    QString text;
    if (file.open(QIODevice::ReadOnly)) {
        QTextStream stream(&file);
        stream.setCodec("System");
        text = stream.readAll();
    }
    noteContentView->setPlainText(text);
}

} // namespace Components
} // namespace Mivo
