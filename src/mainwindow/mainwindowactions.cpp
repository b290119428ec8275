// The main window's actions: the common rules by which every table row becomes an action,
// the list of actions whose work is not built yet, the theme's icons and the look-ups.
#include "mainwindow/mainwindowactionrow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/measurementstabwidget.h"
#include "components/widgets/createicon.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QStringList>

#include <cstring>

using Row = MainWindow::ActionRow;

namespace {

// An icon from a resource path; none when the file is not in the resources.
QIcon IconFromFile(const QString& path)
{
    // A null icon is an expected result here: CreateActionsFromTable tests isNull() and then
    // builds the action with text only.
    if (path.isEmpty() || !QFile::exists(path))
        return QIcon();
    return Mivo::Components::CreateIcon(path);
}

QIcon ThemedIcon(const char* name)
{
    return MainWindow::ThemeIcon(name);
}

// Actions created hidden: no work is planned for them.
const char* const kPendingActions[] = {
    "ExportAttachementsAction",
    "ShowAllTabsAction",
    "LoadAttachementCube05Action",
    "LoadAttachementCube10Action",
    "LoadAttachementCube15Action",
    "LoadAttachementCube20Action",
    "LoadAttachementCube25Action",
    "LoadAttachementCube30Action",
    "LoadAttachementCube35Action",
    "LoadAttachementCube40Action",
    "LoadAttachementBall05Action",
    "LoadAttachementBall10Action",
    "LoadAttachementBall15Action",
    "LoadAttachementBall20Action",
    "LoadAttachementBall25Action",
    "LoadAttachementBall30Action",
    "LoadAttachementBall35Action",
    "LoadAttachementBall40Action",
    "LoadAttachmentOval20Action",
    "LoadAttachmentTrapezoid30Action",
    "LoadAttachmentTrapezoid40Action",
    "LoadAttachmentTrapezoid50Action",
};

// Names the file actions had before they joined the tables.
const char* const kLegacyNames[][2] = {
    {"newModelFileAction", "NewModelFileAction"},
    {"openStudyAction", "OpenStudyAction"},
    {"loadModelFileAction", "LoadMIVOFileAction"},
    {"replaceModelFileAction", "ReplaceMIVOFileAction"},
    {"saveStudyAction", "SaveModelFileAction"},
    {"saveStudyAsAction", "SaveModelFileAsAction"},
    {"closeStudyAction", "CloseStudyAction"},
    {"exitAction", "ExitAction"},
    {"lastOpenedModel0Action", "LastOpenedModel0Action"},
    {"lastOpenedModel1Action", "LastOpenedModel1Action"},
    {"lastOpenedModel2Action", "LastOpenedModel2Action"},
    {"lastOpenedModel3Action", "LastOpenedModel3Action"},
};

} // namespace

// Works in three stages: the six calls fill actionRows, the pending actions are hidden by name,
// and the theme and shortcut passes walk the finished list. Each later stage finds actions through
// actionRows, so an action whose row is added afterwards gets no theme pass icon or keys from this
// call.
void MainWindow::CreateActions()
{
    // A second call would create every action again and append duplicate rows, so a filled list
    // ends it here.
    if (!actionRows.empty())
        return;
    CreateFileActions();
    CreateDisplayActions();
    CreateModeActions();
    CreateObjectActions();
    CreatePlaneAndMeasurementActions();
    CreateToolActions();

    // Hidden actions ignore their keys as well.
    for (const char* name : kPendingActions) {
        // A name without a row gives null and is skipped, so a misspelt entry in the list goes
        // unnoticed.
        if (QAction* action = GetAction(QLatin1String(name))) {
            action->setVisible(false);
            // Remembered so that ReleasePendingActionsForTest can undo exactly this hiding.
            pendingActions.push_back(action);
        }
    }
    ApplyThemeIcons();
    ApplyShortcuts();
}

// Turns each row into an action owned by the window, stores it in the member the row names and
// records the row. Only the row's address is kept, so the table must live as long as the window; a
// table local to a function would leave dangling pointers in actionRows.
void MainWindow::CreateActionsFromTable(const ActionRow* rows, int count)
{
    for (int i = 0; i < count; ++i) {
        const ActionRow& row = rows[i];
        QString text;
        if (row.text)
            text = (row.state & Row::Untranslated) ? QString::fromLatin1(row.text)
                                                   : QCoreApplication::translate("MainWindow", row.text);
        // Also runs when the text is null, in which case the suffix alone becomes the label.
        if (row.suffix)
            text += QLatin1String(row.suffix);

        QIcon icon;
        // ThemePass rows match neither branch and start without an icon; ApplyThemeIcons supplies
        // it later.
        if (row.iconKind == Row::Themed)
            icon = ThemedIcon(row.icon);
        else if (row.iconKind == Row::Fixed)
            icon = IconFromFile(QLatin1String(row.icon));
        QAction* action = icon.isNull() ? new QAction(text, this) : new QAction(icon, text, this);

        // Checked or Unchecked alone is enough to make the action checkable. For example, state 10
        // (Checked 2 + Disabled 8) gives a checkable, checked and disabled action.
        if (row.state & (Row::Checkable | Row::Checked | Row::Unchecked))
            action->setCheckable(true);
        if (row.state & Row::NotCheckable)
            action->setCheckable(false);
        if (row.state & Row::Checked)
            action->setChecked(true);
        if (row.state & Row::Unchecked)
            action->setChecked(false);
        if (row.state & Row::Disabled)
            action->setEnabled(false);
        if (row.state & Row::Hidden)
            action->setVisible(false);

        if (row.slot) {
            // The leading "1" is what Qt's SLOT() macro puts before a signature, so "Foo()"
            // becomes "1Foo()". The slot is looked up at run time: a wrong signature still
            // compiles and only produces a warning from connect.
            const QByteArray slot = QByteArray("1") + row.slot;
            // A slot that takes the checked state needs the bool signal, since Qt refuses to
            // connect a signal with fewer arguments than the slot.
            if (row.typed)
                connect(action, SIGNAL(triggered(bool)), this, slot.constData());
            else
                connect(action, SIGNAL(triggered()), this, slot.constData());
        }
        this->*(row.member) = action;
        actionRows.push_back(&row);
    }
}

// Can be repeated at each change of theme, as it only replaces icons on existing actions. Rows
// marked Themed or Fixed keep the icon they got at creation.
void MainWindow::ApplyThemeIcons()
{
    for (const ActionRow* row : actionRows) {
        QAction* action = this->*(row->member);
        if (!action || row->iconKind != Row::ThemePass)
            continue;
        action->setIcon(ThemedIcon(row->icon));
    }
    // Set outside the loop, so it gets this icon whatever its row's icon kind says.
    if (ShowGridAction)
        ShowGridAction->setIcon(ThemedIcon("toolbar/showgrid.png"));
    ApplyToolbarThemeIcons();
    // The cast gives null for a null pointer or another panel type, and the reload is then
    // skipped.
    if (auto* panel = qobject_cast<Mivo::Components::MeasurementsTabWidget*>(GetBuiltSidePanel(MeasurementsPanel)))
        panel->LoadIcons();
}

void MainWindow::ApplyShortcuts()
{
    const auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    auto keysOf = [&settings](int entry) {
        // The stored text is read in the platform's native notation.
        return QKeySequence(settings.GetShortcut(entry), QKeySequence::NativeText);
    };
    for (const ActionRow* row : actionRows) {
        QAction* action = this->*(row->member);
        // Entry 0 is valid; only negative entries leave the action's keys untouched.
        if (action && row->shortcut >= 0)
            action->setShortcut(keysOf(row->shortcut));
    }
    // The three scan imports keep their own entries.
    const std::pair<QAction*, int> imports[] = {
        {ImportMaxillaSTLFileAction, 111}, {ImportMandibleSTLFileAction, 112}, {ImportSTLFileAction, 115}};
    // Runs after the table loop, so these entries win over any shortcut number in the same
    // actions' rows.
    for (const auto& import : imports)
        if (import.first)
            import.first->setShortcut(keysOf(import.second));
}

// Finds an action by its current or its former name, case-sensitively. "exitAction" is first
// rewritten to "ExitAction" and then matched against the rows. Returns null for an unknown name,
// and for every name before the rows are created.
QAction* MainWindow::GetAction(const QString& memberName) const
{
    QString name = memberName;
    // The loop needs no break: no new name appears among the old ones, so a name is rewritten at
    // most once.
    for (const auto& legacy : kLegacyNames)
        if (name == QLatin1String(legacy[0]))
            name = QLatin1String(legacy[1]);
    for (const ActionRow* row : actionRows)
        if (name == QLatin1String(row->name))
            return this->*(row->member);
    return nullptr;
}

QAction* MainWindow::GetFileAction(const char* name) const
{
    return GetAction(QLatin1String(name));
}

// Lists current names in creation order, hidden and pending actions included; the former names
// that GetAction accepts are left out.
QStringList MainWindow::GetActionNames() const
{
    QStringList names;
    for (const ActionRow* row : actionRows)
        names << QLatin1String(row->name);
    return names;
}

void MainWindow::ReleasePendingActionsForTest()
{
    for (const ActionRow* row : actionRows) {
        QAction* action = this->*(row->member);
        // Actions whose own row says Hidden stay hidden; the other pending ones are shown.
        if (action && pendingActions.contains(action))
            action->setVisible(!(row->state & Row::Hidden));
    }
    pendingActions.clear();
    UpdateMenuVisibility();
}
