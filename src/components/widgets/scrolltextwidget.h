#pragma once

#include <QString>
#include <QWidget>

#include "components/widgets/textedit.h"

#include <functional>

class QAction;
class QMenu;
class QMouseEvent;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

class NoteInfoDialog;

// The note page of a custom-layout cell: the text of the cell's note in a read-only box,
// and the cell menu with which the user changes what the cell shows.
class ScrollTextWidget : public QWidget
{
    Q_OBJECT

public:
    ScrollTextWidget(QWidget* parent, int cellNumber);
    ~ScrollTextWidget() override;

    void SetText(const QString& value);
    QString GetText() const { return text; }
    void RetranslateActions();
    TextEdit* GetTextBox() const { return textBox; }
    QMenu* GetOpenMenu() const { return openMenu; }

    // Runs the note editor of "Edit note" and returns its result; empty runs it modally.
    using NoteEditorRunner = std::function<int(NoteInfoDialog& dialog)>;
    static void SetNoteEditorRunner(NoteEditorRunner runner);

    // Set by the layout.
    int cell;
    Studies::Study* study;

public slots:
    void SetModelActionTriggered(QAction* action);
    void SetNoteActionTriggered();
    void SetPictureActionTriggered();
    void EditNoteAction();
    void SetNewestNoteActionTriggered();
    void SetOldestNoteActionTriggered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Front, Back, Left, Right, Bottom, Top (data 0 to 5).
    QList<QAction*> directionActions;
    QAction* setPictureAction;
    QAction* setNoteAction;
    QAction* editNoteAction;
    QAction* setNewestNoteAction;
    QAction* setOldestNoteAction;
    TextEdit* textBox;
    QString text;
    QMenu* openMenu;
};

} // namespace Components
} // namespace Mivo
