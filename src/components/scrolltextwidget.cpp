/*
 * Shows a piece of text in a read-only box and, on a right press, offers a menu that changes what
 * a custom view cell holds. Presses reach mousePressEvent either directly or through eventFilter,
 * which watches the text box's viewport. The menu's actions are created once in the constructor
 * and lead to slots that pass study and cell on to CustomCellChoice, so those two members must
 * name the right cell before the menu is used.
 */
#include "components/scrolltextwidget.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/customcellchoice.h"
#include "studies/customviewlayout.h"

namespace Mivo {
namespace Components {

ScrollTextWidget::ScrollTextWidget(QWidget* parent, int)
    : QWidget(parent), cell(0), study(nullptr), setPictureAction(new QAction(this)),
      setNoteAction(new QAction(this)), setNewestNoteAction(new QAction(this)),
      setOldestNoteAction(new QAction(this)), textBox(new QTextEdit(this)), openMenu(nullptr)
{
    // Each action carries its direction number as data, and its place in directionActions equals
    // that number. RetranslateActions and the menu index by it: 0 is Front and 5 is Top.
    for (int direction = 0; direction < 6; ++direction) {
        auto* action = new QAction(this);
        action->setData(direction);
        directionActions.append(action);
    }
    connect(setPictureAction, &QAction::triggered, this, &ScrollTextWidget::SetPictureActionTriggered);
    connect(setNoteAction, &QAction::triggered, this, &ScrollTextWidget::SetNoteActionTriggered);
    connect(setNewestNoteAction, &QAction::triggered, this, &ScrollTextWidget::SetNewestNoteActionTriggered);
    connect(setOldestNoteAction, &QAction::triggered, this, &ScrollTextWidget::SetOldestNoteActionTriggered);

    textBox->setReadOnly(true);
    // The box's own menu would hide the cell menu.
    textBox->setContextMenuPolicy(Qt::NoContextMenu);
    // A scroll area receives mouse events on its viewport, so a filter on textBox itself would
    // miss the presses.
    textBox->viewport()->installEventFilter(this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(textBox);
}

ScrollTextWidget::~ScrollTextWidget() = default;

void ScrollTextWidget::SetText(const QString& value)
{
    text = value;
    textBox->setPlainText(value);
    textBox->repaint();
    update();
}

void ScrollTextWidget::RetranslateActions()
{
    directionActions[1]->setText(tr("Back"));
    directionActions[0]->setText(tr("Front"));
    directionActions[5]->setText(tr("Top"));
    directionActions[4]->setText(tr("Bottom"));
    directionActions[2]->setText(tr("Left"));
    directionActions[3]->setText(tr("Right"));
    setNoteAction->setText(tr("Set note"));
    setPictureAction->setText(tr("Set picture"));
    setNewestNoteAction->setText(tr("Set newest note"));
    setOldestNoteAction->setText(tr("Set oldest note"));
}

void ScrollTextWidget::mousePressEvent(QMouseEvent* event)
{
    if (!event || event->button() != Qt::RightButton ||
        !ApplicationSettings::ApplicationSettings::Instance().allowModCustomWidget)
        return;
    // Texts are set at each opening, so a language change since the last one shows.
    RetranslateActions();
    QMenu menu(this);
    // The submenus have no parent, so unique_ptr frees them; the actions belong to the widget and
    // outlive both. Only the model menu's triggered signal is connected, because its actions share
    // one slot.
    std::unique_ptr<QMenu> modelMenu(new QMenu(tr("Set model")));
    for (int direction : {1, 0, 5, 4, 2, 3})
        modelMenu->addAction(directionActions[direction]);
    connect(modelMenu.get(), &QMenu::triggered, this, &ScrollTextWidget::SetModelActionTriggered);
    std::unique_ptr<QMenu> noteMenu(new QMenu(tr("Set note")));
    noteMenu->addAction(setNoteAction);
    noteMenu->addAction(setNewestNoteAction);
    noteMenu->addAction(setOldestNoteAction);
    menu.addMenu(modelMenu.get());
    menu.addAction(setPictureAction);
    menu.addMenu(noteMenu.get());
    openMenu = &menu;
    menu.exec(event->globalPos());
    openMenu = nullptr;
}

bool ScrollTextWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A right press on the text box opens the cell menu as on the widget itself.
    if (watched == textBox->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            // The menu opens at the event's global position, so it does not matter that the local
            // coordinates are the viewport's. The press is swallowed even when the settings forbid
            // the menu.
            mousePressEvent(press);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ScrollTextWidget::SetModelActionTriggered(QAction* action)
{
    if (action)
        CustomCellChoice::SetModel(study, cell, action->data().toInt());
}

void ScrollTextWidget::SetNoteActionTriggered()
{
    CustomCellChoice::PickNote(study, cell);
}

void ScrollTextWidget::SetPictureActionTriggered()
{
    CustomCellChoice::PickPicture(study, cell, CustomCellChoice::Page::Note);
}

void ScrollTextWidget::SetNewestNoteActionTriggered()
{
    CustomCellChoice::SetNoteCode(study, cell, Studies::CustomViewLayout::kNewestNote);
}

void ScrollTextWidget::SetOldestNoteActionTriggered()
{
    CustomCellChoice::SetNoteCode(study, cell, Studies::CustomViewLayout::kOldestNote);
}

} // namespace Components
} // namespace Mivo
