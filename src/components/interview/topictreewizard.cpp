/*
 * Runs the page switching that the wizards share. A click, a change of the tree's current item and
 * the closing of the dialog all end in ReDrawItem, which saves the old page through SaveTopicPage,
 * deletes it and asks BuildTopicPage for the new one; derived wizards supply both hooks. The step
 * slots merely move the tree's current item, so a derived wizard has to connect the tree's signal
 * to myItemChanged for the page to follow. BuildFrame must run first, since the constructor leaves
 * the tree and the scroll area null.
 */
#include "components/interview/topictreewizard.h"

#include "components/widgets/wizardnavigationbuttons.h"
#include "utils/log.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

TopicTreeWizard::UpdateGuard::UpdateGuard(bool& flag, QWidget* area) : flag(flag), area(area)
{
    flag = true;
    area->setUpdatesEnabled(false);
}

TopicTreeWizard::UpdateGuard::~UpdateGuard()
{
    // Also runs when an exception leaves the guarded block, before the handler in ReDrawItem is
    // entered.
    area->setUpdatesEnabled(true);
    flag = false;
}

TopicTreeWizard::TopicTreeWizard(QWidget* parent, bool readOnlyFlag) : QDialog(parent), readOnly(readOnlyFlag)
{
}

TopicTreeWizard::~TopicTreeWizard()
{
    // The children go after this body; none of them may reach a slot of a wizard half gone.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

QSize TopicTreeWizard::SizeForDesktop(const QSize& desktop)
{
    // Both comparisons are strict: a desktop of 1366 x 768 or 1920 x 768 gets 800 x 600.
    if (desktop.width() > 1366 && desktop.height() > 768)
        return QSize(1366, 768);
    return QSize(800, 600);
}

QSize TopicTreeWizard::DesktopSize(bool allScreens)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // The empty size fails the test in SizeForDesktop, which then gives the small dialog.
    if (!screen)
        return QSize(0, 0);
    return allScreens ? screen->virtualSize() : screen->geometry().size();
}

void TopicTreeWizard::BuildFrame(const Frame& frame)
{
    setMinimumSize(frame.size);
    resize(frame.size);
    // Belongs before the first show: changing the flags of a visible window hides it.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);

    auto* central = new QWidget(this);
    tree = new QTreeWidget(central);
    scrollArea = new QScrollArea(central);
    scrollArea->setWidgetResizable(true);
    scrollArea->setContentsMargins(frame.pageMargins);

    auto* navigation = new QWidget(central);
    const WizardNavigationButtons navigationButtons = WizardNavigationButtons::Create(navigation);
    navigationButtons.ConnectTo(this);
    prevTopicButton = navigationButtons.prevTopic;
    prevItemButton = navigationButtons.prevItem;
    nextItemButton = navigationButtons.nextItem;
    nextTopicButton = navigationButtons.nextTopic;
    if (!frame.navigationShown)
        for (QPushButton* button : {prevTopicButton, prevItemButton, nextItemButton, nextTopicButton})
            button->hide();

    // With a bottomRow, acceptButton and cancelButton stay null and nothing is connected to accept
    // or reject here.
    QWidget* buttons = nullptr;
    if (frame.bottomRow) {
        buttons = frame.bottomRow(central);
    } else {
        buttons = new QWidget(central);
        auto* buttonsLayout = new QHBoxLayout(buttons);
        acceptButton = new QPushButton(frame.acceptText, buttons);
        cancelButton = new QPushButton(frame.cancelText, buttons);
        buttonsLayout->addWidget(acceptButton);
        buttonsLayout->addWidget(cancelButton);
        connect(acceptButton, &QPushButton::clicked, this, &TopicTreeWizard::ValidateAndAccept);
        connect(cancelButton, &QPushButton::clicked, this, &TopicTreeWizard::reject);
    }

    auto* grid = new QGridLayout(central);
    grid->addWidget(tree, 0, 0, 9, 2);
    grid->addWidget(scrollArea, 0, 2, 9, 8);
    grid->addWidget(navigation, 9, 0, 1, 2);
    grid->addWidget(buttons, 9, 2, 1, 8);
    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->addWidget(central);

    // Cancelling stores the page just as accepting does; the two differ in the dialog's result
    // code.
    connect(this, &QDialog::accepted, this, &TopicTreeWizard::onCloseDialog);
    connect(this, &QDialog::rejected, this, &TopicTreeWizard::onCloseDialog);
}

QWidget* TopicTreeWizard::BuildTopicPage(int /*index*/, QWidget* /*parent*/)
{
    return nullptr;
}

void TopicTreeWizard::SaveTopicPage(int /*index*/) {}

void TopicTreeWizard::UpdateItemColors() {}

// Navigation.

void TopicTreeWizard::NextItemClickedSlot()
{
    Step(1, false);
}

void TopicTreeWizard::NextTopicClickedSlot()
{
    Step(1, true);
}

void TopicTreeWizard::PrevItemClickedSlot()
{
    Step(-1, false);
}

void TopicTreeWizard::PrevTopicClickedSlot()
{
    Step(-1, true);
}

void TopicTreeWizard::Step(int direction, bool topicsOnly)
{
    const int n = static_cast<int>(navigationItems.size());
    // From A1 in the order A, A1, A2, B, a topic step forward goes to B and one back to A. If the
    // current item is not in the list, nothing moves.
    for (int i = 0; i < n; ++i)
        if (navigationItems[size_t(i)] == tree->currentItem()) {
            for (int j = i + direction; j >= 0 && j < n; j += direction)
                if (!topicsOnly || !navigationItems[size_t(j)]->parent()) {
                    tree->setCurrentItem(navigationItems[size_t(j)]);
                    break;
                }
            break;
        }
    tree->setFocus(Qt::OtherFocusReason);
}

void TopicTreeWizard::myItemClicked(QTreeWidgetItem* item, int /*column*/)
{
    ReDrawItem(item);
}

void TopicTreeWizard::myItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* /*previous*/)
{
    ReDrawItem(current);
}

void TopicTreeWizard::onCloseDialog()
{
    // Stores the page shown and leaves the scroll area empty: no page switch after closing.
    ReDrawItem(nullptr);
}

void TopicTreeWizard::ValidateAndAccept()
{
    accept();
}

// Page switches.

void TopicTreeWizard::ReDrawItem(QTreeWidgetItem* item)
{
    // The flag stops re-entry from signals sent during a switch. An empty area ends all switching,
    // so a derived wizard must put in its first page itself.
    if (updating || !scrollArea->widget())
        return;
    try {
        {
            UpdateGuard guard(updating, scrollArea);
            // Saving reads the page's controls, so it comes before the deletion.
            if (shownPage)
                SaveTopicPage(shownIndex);
            // takeWidget hands the page over to the caller, so it has to be deleted here.
            delete scrollArea->takeWidget();
            shownPage = nullptr;
            shownIndex = -1;

            // Stays -1 for a null item, as on closing, and for an item outside the list; the area
            // is then left empty.
            int index = -1;
            for (size_t i = 0; item && i < navigationItems.size(); ++i)
                if (navigationItems[i] == item)
                    index = static_cast<int>(i);
            if (index < 0)
                Utils::Log("Brak itemu w 2");
            else {
                QWidget* page = BuildTopicPage(index, scrollArea);
                scrollArea->setWidget(page);
                shownPage = page;
                shownIndex = index;
            }
        }
        // Runs after the guard has ended, so the area is updating again, and after the save, so
        // the colours can reflect the stored answers.
        UpdateItemColors();
    } catch (...) {
    }
    if (!shownPage)
        Utils::Log("Active item not set");
}

} // namespace Components
} // namespace Mivo
