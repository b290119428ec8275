#pragma once

#include <QDialog>
#include <QMargins>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace Mivo {
namespace Components {

// The frame of the interview wizards: a tree of topics on the left, the page of the chosen
// topic in a scroll area on the right, the navigation buttons below the tree and the accept
// and cancel buttons below the page. Choosing a topic stores the page shown into the record,
// replaces it with the page of the chosen topic and recolours the tree; closing the dialog
// stores the page shown the same way and leaves the area empty.
class TopicTreeWizard : public QDialog
{
    Q_OBJECT

public:
    ~TopicTreeWizard() override;

    // 1366 x 768 on a desktop larger than that in both directions, else 800 x 600.
    static QSize SizeForDesktop(const QSize& desktop);

    bool IsReadOnly() const { return readOnly; }
    QTreeWidget* Tree() const { return tree; }
    QScrollArea* ScrollArea() const { return scrollArea; }

    // Stores and removes the page shown, then shows the page of the item, looked up among the
    // navigation items (none: no page).
    virtual void ReDrawItem(QTreeWidgetItem* item);

public slots:
    // The steps move over the navigation items; the topic steps skip items that have a parent.
    void NextItemClickedSlot();
    void NextTopicClickedSlot();
    void PrevItemClickedSlot();
    void PrevTopicClickedSlot();
    void myItemClicked(QTreeWidgetItem* item, int column);
    void myItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onCloseDialog();
    // The answers are in the record already; nothing is required before accepting.
    void ValidateAndAccept();

protected:
    // What tells the wizards' frames apart. The texts come translated in the wizard's context.
    struct Frame
    {
        QSize size;
        QString acceptText;
        QString cancelText;
        QMargins pageMargins;
        bool navigationShown = true;
        // The row below the page in place of the accept and cancel buttons, made as a child of
        // the given parent (none: the buttons).
        std::function<QWidget*(QWidget* parent)> bottomRow = nullptr;
    };

    // Sets the flag and stops the scroll area's updates while the wizard changes its own
    // widgets, and undoes both however that ends, so that a failure does not lock the wizard.
    class UpdateGuard
    {
    public:
        UpdateGuard(bool& flag, QWidget* area);
        ~UpdateGuard();
        UpdateGuard(const UpdateGuard&) = delete;
        UpdateGuard& operator=(const UpdateGuard&) = delete;

    private:
        bool& flag;
        QWidget* area;
    };

    TopicTreeWizard(QWidget* parent, bool readOnly);

    // The size of the primary screen, or of all screens together; empty without a screen.
    static QSize DesktopSize(bool allScreens);
    // Sizes the dialog and builds the frame's widgets with their connections.
    void BuildFrame(const Frame& frame);
    // Makes the next (direction 1) or previous (-1) navigation item current, or the next or
    // previous top-level one; nothing past the ends.
    void Step(int direction, bool topicsOnly);

    // The page of a navigation item, built from the record; 0 is the overview of all topics.
    virtual QWidget* BuildTopicPage(int index, QWidget* parent);
    // Stores the controls of the page of a navigation item into the record.
    virtual void SaveTopicPage(int index);
    virtual void UpdateItemColors();

    bool readOnly = false;
    // Set while the wizard changes its own widgets: page switches wait until it is clear.
    bool updating = false;
    QTreeWidget* tree = nullptr;
    QScrollArea* scrollArea = nullptr;
    QPushButton* prevTopicButton = nullptr;
    QPushButton* prevItemButton = nullptr;
    QPushButton* nextItemButton = nullptr;
    QPushButton* nextTopicButton = nullptr;
    QPushButton* acceptButton = nullptr;
    QPushButton* cancelButton = nullptr;
    // The items the navigation buttons step over, in tree order.
    std::vector<QTreeWidgetItem*> navigationItems;
    // The page shown and its navigation index (-1: none).
    QPointer<QWidget> shownPage;
    int shownIndex = -1;
};

} // namespace Components
} // namespace Mivo
