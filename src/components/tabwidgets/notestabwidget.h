#pragma once

#include "components/settings/tabvisibility.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QIcon;
class QListWidget;
class QListWidgetItem;
class QPrinter;
class QTextEdit;
class QToolBox;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Studies {
class RegionNote;
class Study;
} // namespace Studies

namespace Components {

class NoteInfoDialog;

// The side panel that keeps the study's notes: region notes (labels in the 3D views) and
// consultation notes, their printing and text export, the PDF files attached to the active
// model set and the text notes lying in the model's folder. It owns no note: every
// rebuild and every operation collects the notes afresh from the study.
class NotesTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    // Opens a written file with the desktop's program for it; tests record the path.
    using Opener = std::function<void(const QString& path)>;

    explicit NotesTabWidget(QWidget* parent);
    ~NotesTabWidget() override;

    // Stores the study (or none) and rebuilds the lists; the notes folder and the doctor
    // note only when the study differs from the previous one.
    void SetStudy(Studies::Study* study);
    void SetTabActive(bool value) override { visibilityChangedSlot(value); }

    // The row text of a note: its date and time, then at most six of its lines, each cut
    // at 30 characters.
    static QString RowText(const Studies::RegionNote& note);
    // A 64 x 64 icon of the note's colour with a one-pixel black frame.
    static QIcon NoteIcon(const Studies::RegionNote& note);
    // The printed and saved text: every collected note of the kind, or the selected one.
    QString NotesText(bool consultation, bool all) const;
    // Paints the text onto the printer: 15 pixels a line from y = 50, a new page after y 1000.
    static void PaintText(QPrinter* printer, const QString& text);
    // Writes text to path with line feeds; false (old file kept) when the write fails.
    static bool WriteTextFile(const QString& path, const QString& text);
    // The file an attachment is opened from: its name's file-name part inside folder, with
    // ".pdf" appended unless it ends so; empty when no usable name is left.
    static QString AttachmentTempPath(const QString& folder, const std::wstring& name);

    void SetOpener(Opener value) { opener = std::move(value); }

    Studies::Study* GetStudy() const { return study; }
    QListWidget* GetRegionList() const { return regionList; }
    QListWidget* GetConsultationList() const { return consultationList; }
    QListWidget* GetAttachmentList() const { return attachmentList; }
    QListWidget* GetFolderList() const { return folderList; }
    QTextEdit* GetNoteContentView() const { return noteContentView; }
    QTextEdit* GetDoctorNoteView() const { return doctorNoteView; }
    QCheckBox* GetActiveOnlyCheckBox() const { return activeOnlyCheckBox; }
    QToolBox* GetToolBox() const { return toolBox; }
    QString GetNotesFolder() const { return notesFolder; }
    QAction* GetAddNoteAction() const { return addNoteAction; }
    QAction* GetAddConsultationNoteAction() const { return addConsultationNoteAction; }
    QAction* GetPrintAllNotesAction() const { return printAllNotesAction; }
    QAction* GetSaveAllNotesAction() const { return saveAllNotesAction; }
    QAction* GetPrintSelectedNoteAction() const { return printSelectedNoteAction; }
    QAction* GetSaveSelectedNoteAction() const { return saveSelectedNoteAction; }
    QAction* GetPrintSelectedConsultationNoteAction() const { return printSelectedConsultationNoteAction; }
    QAction* GetSaveSelectedConsultationNoteAction() const { return saveSelectedConsultationNoteAction; }
    QAction* GetPrintAllConsultationNotesAction() const { return printAllConsultationNotesAction; }
    QAction* GetSaveAllConsultationNotesAction() const { return saveAllConsultationNotesAction; }
    // The new-region-note editors still open.
    std::vector<NoteInfoDialog*> GetOpenNoteEditors() const;

public slots:
    void visibilityChangedSlot(bool visible);
    void ItemChanged(QListWidgetItem* item);
    void ConsultationItemChanged(QListWidgetItem* item);
    void customContextMenuRequestedSlot(const QPoint& point);
    void ConsultationcustomContextMenuRequestedSlot(const QPoint& point);
    void ItemDoubleClickedSlot(QListWidgetItem* item);
    void ConsultationItemDoubleClickedSlot(QListWidgetItem* item);
    void RowChanged(int row);
    void ConsultationRowChanged(int row);
    void NotesIndexChangedSlot(int index);
    void stateChangedTriggered(int state);
    void AddNoteActionTriggered();
    void AddNoteFinishedSlot(int result);
    void AddConsultationNoteActionTriggered();
    void ChangeNoteActionTriggered();
    void ChangeConsultationNoteActionTriggered();
    void ChangeColorActionTriggered();
    void ChangeConsultationColorActionTriggered();
    void AddRegionActionTriggered();
    void ClearRegionActionTriggered();
    void RemoveNoteActionTriggered();
    void RemoveConsultationNoteActionTriggered();

    void PrintSelectedNoteActionTriggered();
    void PrintAllNotesActionTriggered();
    void SaveSelectedNoteActionTriggered();
    void SaveAllNotesActionTriggered();
    void PrintSelectedConsultationNoteActionTriggered();
    void PrintAllConsultationNotesActionTriggered();
    void SaveSelectedConsultationNoteActionTriggered();
    void SaveAllConsultationNotesActionTriggered();
    void paintSelectedNote(QPrinter* printer);
    void paintAllNotes(QPrinter* printer);
    void paintSelectedConsultationNote(QPrinter* printer);
    void paintAllConsultationNotes(QPrinter* printer);

    void AddAtachementActionTriggered();
    void AttachementDoubleClickedSlot(QListWidgetItem* item);
    void RemoveAttachementActionTriggered();
    void secondListCustomContextMenuRequestedSlot(const QPoint& point);
    void SelectDirectoryClicked();
    void FileListCurrentRowChangedSlot(int row);

private:
    std::vector<Studies::RegionNote*> Collect(bool consultation) const;
    Studies::RegionNote* SelectedNote(bool consultation) const;
    void FillList(QListWidget* list, const std::vector<Studies::RegionNote*>& notes);
    void SelectNoteRow(bool consultation, const Geometry::Geometry* owner, uint8_t id);
    void ChangeNote(bool consultation);
    void ChangeColor(bool consultation);
    void RemoveNote(bool consultation);
    void Print(bool consultation, bool all);
    void PaintNotes(QPrinter* printer, bool consultation, bool all);
    void SaveNotes(bool consultation, bool all);
    void Notify();
    void FillFolderList(const QString& folder);
    void ShowDoctorNote();

    Studies::Study* study;
    QListWidget* regionList;
    QListWidget* consultationList;
    QListWidget* attachmentList;
    QAction* addNoteAction;
    QAction* addConsultationNoteAction;
    QAction* changeNoteAction;
    QAction* changeConsultationNoteAction;
    QAction* changeColorAction;
    QAction* changeConsultationColorAction;
    QAction* addRegionAction;
    QAction* clearRegionAction;
    QAction* removeNoteAction;
    QAction* removeConsultationNoteAction;
    QAction* printSelectedNoteAction;
    QAction* printAllNotesAction;
    QAction* saveSelectedNoteAction;
    QAction* saveAllNotesAction;
    QAction* printSelectedConsultationNoteAction;
    QAction* printAllConsultationNotesAction;
    QAction* saveSelectedConsultationNoteAction;
    QAction* saveAllConsultationNotesAction;
    QAction* addAttachementAction;
    QAction* removeAttachementAction;
    QToolBox* toolBox;
    QListWidget* folderList;
    QTextEdit* noteContentView;
    QTextEdit* doctorNoteView;
    QCheckBox* activeOnlyCheckBox;
    QString notesFolder;
    Opener opener;
    // The model set each open new-region-note editor adds to, resolved when it opened; the
    // note is dropped when that model set has left the study by the time it is accepted.
    struct PendingNote
    {
        Studies::Study* study;
        std::weak_ptr<Geometry::Geometry> target;
    };
    std::map<NoteInfoDialog*, PendingNote> pendingNotes;
};

} // namespace Components
} // namespace Mivo
