// The side-panel dock and its panels: how a panel joins the window, switching the dock to
// one panel, moving tabbed docks, the three toolbars around the views, and closing the
// window.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryitems.h"
#include "components/settings/tabvisibility.h"
#include "components/tabwidgets/bracketstabwidget.h"
#include "components/tabwidgets/cephalometrytabwidget.h"
#include "components/widgets/createicon.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "components/widgets/sidepaneltabbar.h"
#include "geometry/geometry.h"
#include "studies/study.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QMainWindow>
#include <QScopedValueRollback>
#include <QHBoxLayout>
#include <QLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSizePolicy>
#include <QVariant>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using Mivo::Components::MyDockWidget;
using Mivo::Components::MyToolbar;
using Mivo::Components::TabVisibility;

namespace {

Mivo::ApplicationSettings::ApplicationSettings& PanelSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// Suspends the window's repainting for a scope; every exit switches it on again.
class UpdatesSuspended
{
public:
    explicit UpdatesSuspended(QWidget* widget) : widget(widget) { widget->setUpdatesEnabled(false); }
    ~UpdatesSuspended() { widget->setUpdatesEnabled(true); }

private:
    QWidget* widget;
};

// Re-stacks a tab group in the given order: each dock is placed directly after the one
// before it.
void Restack(QMainWindow* window, const QList<QDockWidget*>& order)
{
    for (int i = 0; i + 1 < order.size(); ++i)
        window->tabifyDockWidget(order[i], order[i + 1]);
}

// The side-panel stack takes the size of the panel shown, not of the largest panel: the
// hidden pages ignore their size, so that one tall or wide panel does not stretch the dock
// for all the others (the scroll area round the stack takes what the shown one needs).
void FitStackToShownPanel(QStackedWidget* stack)
{
    static const char* const kOwnPolicy = "velundaOwnSizePolicy";
    for (int i = 0; i < stack->count(); ++i) {
        QWidget* page = stack->widget(i);
        if (!page->property(kOwnPolicy).isValid())
            page->setProperty(kOwnPolicy, QVariant::fromValue(page->sizePolicy()));
        if (page == stack->currentWidget())
            page->setSizePolicy(page->property(kOwnPolicy).value<QSizePolicy>());
        else
            page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    stack->updateGeometry();
}

// The tab icon of each panel (the panel's own icon path, when it gives one, comes first).
QString TabIconOf(MainWindow::SidePanel which)
{
    static const std::pair<MainWindow::SidePanel, const char*> icons[] = {
        {MainWindow::FilterPanel, "filter"},           {MainWindow::Objects3DPanel, "objects3d"},
        {MainWindow::ArticulatorPanel, "articulator"}, {MainWindow::OrientationPanel, "orientation"},
        {MainWindow::WaferPanel, "wafer"},             {MainWindow::DrillGuidePanel, "drillguide"},
        {MainWindow::SurgeryPanel, "surgery"},         {MainWindow::GuidePanel, "guide"},
        {MainWindow::MeasurementsPanel, "measurements"}, {MainWindow::PicturesPanel, "pictures"},
        {MainWindow::AnalysisPanel, "analysis"},       {MainWindow::ContoursPanel, "setup"},
        {MainWindow::AlignersPanel, "aligners"},       {MainWindow::NotesPanel, "notes"},
        {MainWindow::ArchesPanel, "arches"},           {MainWindow::GridPanel, "grid"},
        {MainWindow::BracketsPanel, "ipa"},            {MainWindow::MotionPanel, "motion"},
        {MainWindow::CephalometryPanel, "cephalometry"}, {MainWindow::ImplantsPanel, "implants"},
        {MainWindow::RussianCardPanel, "medicalcard"}, {MainWindow::InterviewPanel, "interview"},
        {MainWindow::RoruroPanel, "roruro"},           {MainWindow::SelectionPanel, "selection"},
        {MainWindow::WaxUpPanel, "waxup"},             {MainWindow::ImplantViewPanel, "implantview"}};
    for (const auto& entry : icons)
        if (entry.first == which)
            return QStringLiteral(":/resources/tabs/tab_%1.png").arg(QLatin1String(entry.second));
    return QString();
}

// Keeps the dock as wide as the shown panel needs, within the window: the scroll area round
// the stack scrolls a tall panel up and down, but a panel wider than the dock would hide its
// right-hand values and buttons. Its controls can be narrower than they want to be (a tool
// box squeezes its pages into scroll areas of their own), so the dock is given the width the
// panel asks for when it is shown, never more than the window leaves beside the views; the
// panel's minimum width, capped the same way, is kept while the user resizes the dock.
class SidePanelWidthKeeper : public QObject
{
public:
    explicit SidePanelWidthKeeper(QStackedWidget* watched) : QObject(watched), stack(watched)
    {
        stack->installEventFilter(this);
    }
    void Watch(QWidget* page)
    {
        if (page)
            page->installEventFilter(this);
        Update(true);
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && (object == stack || object == stack->currentWidget()))
            Update(false);
        else if (event->type() == QEvent::Resize && object == window)
            Update(false);
        else if (event->type() == QEvent::Show && object == dock)
            Update(true);
        return false;
    }
    // fitShown: the dock takes the shown panel's width (narrower too); otherwise it only
    // grows to what the panel needs and shrinks to what the window allows.
    void Update(bool fitShown)
    {
        if (updating)
            return;
        QScrollArea* scroll = nullptr;
        for (QWidget* up = stack->parentWidget(); up && !scroll; up = up->parentWidget())
            scroll = qobject_cast<QScrollArea*>(up);
        if (!scroll || !scroll->widget())
            return;
        QDockWidget* holder = nullptr;
        for (QWidget* up = scroll->parentWidget(); up && !holder; up = up->parentWidget())
            holder = qobject_cast<QDockWidget*>(up);
        if (holder && dock != holder) {
            dock = holder;
            dock->installEventFilter(this);
        }
        auto* mainWindow = qobject_cast<QMainWindow*>(dock ? dock->parentWidget() : nullptr);
        if (mainWindow && window != mainWindow) {
            window = mainWindow;
            window->installEventFilter(this);
        }
        const QScopedValueRollback<bool> guard(updating, true);
        QWidget* inner = scroll->widget();
        const int chrome = scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth();
        const int minimum = inner->minimumSizeHint().width() + chrome;
        const int wanted = std::max(minimum, inner->sizeHint().width() + chrome);
        if (!dock || !window) {
            if (scroll->minimumWidth() != minimum)
                scroll->setMinimumWidth(minimum);
            return;
        }
        // What the dock holds beside the scroll area (the tab bar, margins, its frame).
        const int around = std::max(0, dock->width() - scroll->width());
        // The views keep at least half the window.
        QWidget* central = window->centralWidget();
        const int forViews = std::max(window->width() / 2, central ? central->minimumSizeHint().width() : 0);
        const int largest = std::max(dock->minimumWidth(), window->width() - forViews) - around;
        const int keep = std::min(minimum, largest);
        if (scroll->minimumWidth() != keep)
            scroll->setMinimumWidth(keep);
        int target = scroll->width();
        if (fitShown)
            target = wanted;
        else if (target < wanted)
            target = wanted;
        target = std::max(keep, std::min(target, largest));
        if (!dock->isVisible())
            return;
        // A dock whose minimum grew can be left reaching past the window's edge until the
        // window lays it out again: do that now.
        const bool pastEdge = dock->isFloating() ? false : dock->geometry().right() > window->rect().right();
        if (target != scroll->width() || pastEdge)
            ResizeDock(target + around);
        // A scroll area inside the panel (a tool box's page) that shows its vertical bar
        // leaves its contents the narrower by the bar, which no size hint counts: the dock
        // grows by what its contents still lack across, as far as the window allows.
        const int lacking = NestedAreasLackingWidth(stack->currentWidget());
        if (lacking > 0 && scroll->width() < largest)
            ResizeDock(std::min(scroll->width() + lacking, largest) + around);
    }

private:
    void ResizeDock(int width)
    {
        window->resizeDocks({dock}, {width}, Qt::Horizontal);
        // The views take their new size now, not at the next pass of the event loop, so
        // that a click right after the panel opens maps through the size it is drawn at.
        if (QLayout* layout = window->layout())
            layout->activate();
    }

    // How many pixels the contents of the panel's own scroll areas lack across, 0 when none.
    static int NestedAreasLackingWidth(QWidget* panel)
    {
        int lacking = 0;
        if (!panel)
            return lacking;
        for (QScrollArea* area : panel->findChildren<QScrollArea*>()) {
            if (!area->isVisible() || !area->widget() || !area->widgetResizable() ||
                area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
                continue;
            lacking = std::max(lacking, area->widget()->minimumSizeHint().width() - area->viewport()->width());
        }
        return lacking;
    }

    QStackedWidget* stack;
    QDockWidget* dock = nullptr;
    QMainWindow* window = nullptr;
    bool updating = false;
};

// A panel goes into the stack as a plain (alien) widget, painted by the window with the
// dock. Made as a child of the window after the views were (a panel made when first shown
// is), it starts out marked for a native window of its own: the views' GL windows made
// the window's children native, and Qt marks every widget later given to such a parent
// too. Paged with that mark, Qt would spread it to every page of the stack and, once
// shown, give native windows to the stack, the scroll area and the tab bar around it, all
// made while the window is on screen; under X11 those came up unpainted and kept the
// pixels of the panel shown before. Nothing on a panel needs a window of its own.
void KeepPageAlien(QWidget* page)
{
    if (page && !page->internalWinId())
        page->setAttribute(Qt::WA_NativeWindow, false);
}

QStackedWidget* NewSidePanelStack()
{
    auto* stack = new QStackedWidget();
    auto* keeper = new SidePanelWidthKeeper(stack);
    QObject::connect(stack, &QStackedWidget::currentChanged, stack, [stack, keeper] {
        FitStackToShownPanel(stack);
        keeper->Watch(stack->currentWidget());
    });
    return stack;
}

} // namespace

// Panels ------------------------------------------------------------------------

void MainWindow::SetUpSidePanels()
{
    tabStack = NewSidePanelStack();
    for (QWidget*& panel : sidePanels)
        panel = nullptr;
    for (QAction*& button : sidePanelButtons)
        button = nullptr;
    // Panels join through RegisterSidePanel as they are built; the created ones are paged
    // here in creation order.
    for (QWidget* panel : tabWidgets)
        if (panel)
            tabStack->addWidget(panel);
    FitStackToShownPanel(tabStack);
    CreatePicturesPanel();
}

QAction* MainWindow::RegisterSidePanel(SidePanel which, QWidget* panel, const QString& title,
                                       const QString& iconPath)
{
    if (which < 0 || which >= SidePanelCount || !panel || HasSidePanel(which))
        return nullptr;
    sidePanels[which] = panel;
    tabWidgets.append(panel);
    if (!tabStack)
        tabStack = NewSidePanelStack();
    KeepPageAlien(panel);
    tabStack->addWidget(panel);
    FitStackToShownPanel(tabStack);
    return CreateSidePanelButton(which, title, iconPath);
}

QAction* MainWindow::RegisterSidePanelBuilder(SidePanel which, std::function<QWidget*()> build,
                                              std::function<void()> catchUp, const QString& title,
                                              const QString& iconPath)
{
    if (which < 0 || which >= SidePanelCount || !build || HasSidePanel(which))
        return nullptr;
    sidePanelBuilders[which] = std::move(build);
    sidePanelCatchUps[which] = std::move(catchUp);
    return CreateSidePanelButton(which, title, iconPath);
}

void MainWindow::BuildSidePanel(SidePanel which)
{
    const std::function<QWidget*()> build = std::move(sidePanelBuilders[which]);
    sidePanelBuilders[which] = nullptr;
    QWidget* panel = build ? build() : nullptr;
    if (!panel)
        return;
    sidePanels[which] = panel;
    tabWidgets.append(panel);
    if (!tabStack)
        tabStack = NewSidePanelStack();
    KeepPageAlien(panel);
    tabStack->addWidget(panel);
    FitStackToShownPanel(tabStack);
    // The tab bars of the panels made with the window are drawn plain; so are this one's.
    for (QTabBar* bar : panel->findChildren<QTabBar*>()) {
        bar->setDrawBase(false);
        bar->setElideMode(Qt::ElideNone);
    }
    const std::function<void()> catchUp = std::move(sidePanelCatchUps[which]);
    sidePanelCatchUps[which] = nullptr;
    if (catchUp)
        catchUp();
}

QAction* MainWindow::CreateSidePanelButton(SidePanel which, const QString& title, const QString& iconPath)
{
    // Each panel's own switch where the window has one (the set-up panel also refreshes
    // the actions); the others switch plainly with their title.
    static const std::pair<SidePanel, void (MainWindow::*)()> switches[] = {
        {AlignersPanel, &MainWindow::ShowTabAlignersActionTriggered},
        {AnalysisPanel, &MainWindow::ShowTabAnalysisActionTriggered},
        {ArchesPanel, &MainWindow::ShowTabArchesActionTriggered},
        {ArticulatorPanel, &MainWindow::ShowTabArticulatorActionTriggered},
        {CephalometryPanel, &MainWindow::ShowTabCefalometryActionTriggered},
        {BracketsPanel, &MainWindow::ShowTabIPAActionTriggered},
        {MeasurementsPanel, &MainWindow::ShowTabMeasurementActionTriggered},
        {MotionPanel, &MainWindow::ShowTabMotionActionTriggered},
        {NotesPanel, &MainWindow::ShowTabNotesActionTriggered},
        {Objects3DPanel, &MainWindow::ShowTabObject3DActionTriggered},
        {PicturesPanel, &MainWindow::ShowTabPicturesActionTriggered},
        {ContoursPanel, &MainWindow::ShowTabSetupActionTriggered},
        {InterviewPanel, &MainWindow::ShowInterviewActionTriggered},
        {RoruroPanel, &MainWindow::ShowRoruroActionTriggered},
        {RussianCardPanel, &MainWindow::ShowTabRusActionTriggered}};

    QAction* button = new QAction(title, this);
    const QString icon = iconPath.isEmpty() ? TabIconOf(which) : iconPath;
    if (!icon.isEmpty())
        button->setIcon(Mivo::Components::CreateIcon(icon));
    button->setCheckable(true);
    void (MainWindow::*slot)() = nullptr;
    for (const auto& entry : switches)
        if (entry.first == which)
            slot = entry.second;
    if (slot)
        connect(button, &QAction::triggered, this, slot);
    else
        // The dock takes the button's text, which follows a change of language.
        connect(button, &QAction::triggered, this,
                [this, which, button]() { ShowSidePanel(which, button->text()); });
    sidePanelButtons[which] = button;
    if (tabBar)
        tabBar->addAction(button);
    return button;
}

QWidget* MainWindow::GetSidePanel(SidePanel which) const
{
    if (which < 0 || which >= SidePanelCount)
        return nullptr;
    // Made on first use: a caller that asks for the panel gets it, as if it had been made
    // with the window.
    if (!sidePanels[which] && sidePanelBuilders[which])
        const_cast<MainWindow*>(this)->BuildSidePanel(which);
    return sidePanels[which];
}

QWidget* MainWindow::GetBuiltSidePanel(SidePanel which) const
{
    return which >= 0 && which < SidePanelCount ? sidePanels[which] : nullptr;
}

bool MainWindow::HasSidePanel(SidePanel which) const
{
    return which >= 0 && which < SidePanelCount && (sidePanels[which] || sidePanelBuilders[which]);
}

QAction* MainWindow::GetSidePanelButton(SidePanel which) const
{
    return which >= 0 && which < SidePanelCount ? sidePanelButtons[which] : nullptr;
}

MyToolbar* MainWindow::GetToolbar(int index) const
{
    return index >= 0 && index < 3 ? toolbars[index] : nullptr;
}

void MainWindow::ShowSidePanel(SidePanel which, const QString& dockTitle)
{
    QWidget* target = GetSidePanel(which);
    if (!target)
        return;
    // At most one panel is active: the others learn it first.
    for (QWidget* panel : tabWidgets)
        if (panel != target)
            if (auto* tab = dynamic_cast<TabVisibility*>(panel))
                tab->SetTabActive(false);
    if (tabStack)
        tabStack->setCurrentWidget(target);
    if (sidePanelDock && !dockTitle.isEmpty())
        sidePanelDock->setWindowTitle(dockTitle);
    // A panel asked for from the menu, or brought forward by a tool, must be seen: the dock
    // may still be closed (it starts so), and its own buttons sit inside it.
    if (sidePanelDock && isVisible() && !sidePanelDock->isVisible())
        sidePanelDock->show();
    if (auto* tab = dynamic_cast<TabVisibility*>(target))
        tab->SetTabActive(true);
    if (setupPositionAction)
        setupPositionAction->setEnabled(which == ContoursPanel);
    for (int i = 0; i < SidePanelCount; ++i)
        if (sidePanelButtons[i])
            sidePanelButtons[i]->setChecked(i == which);
}

void MainWindow::ShowTabAlignersActionTriggered()
{
    ShowSidePanel(AlignersPanel, tr("Aligners"));
}

void MainWindow::ShowTabAnalysisActionTriggered()
{
    ShowSidePanel(AnalysisPanel, tr("Analysis"));
}

void MainWindow::ShowTabArchesActionTriggered()
{
    ShowSidePanel(ArchesPanel, tr("Arches"));
}

void MainWindow::ShowTabArticulatorActionTriggered()
{
    ShowSidePanel(ArticulatorPanel, tr("Articulator"));
}

void MainWindow::ShowTabCefalometryActionTriggered()
{
    ShowSidePanel(CephalometryPanel, tr("Cephalometry"));
}

void MainWindow::ShowTabIPAActionTriggered()
{
    ShowSidePanel(BracketsPanel, tr("IPA"));
}

void MainWindow::ShowTabMeasurementActionTriggered()
{
    ShowSidePanel(MeasurementsPanel, tr("Measurements"));
}

void MainWindow::ShowTabMotionActionTriggered()
{
    ShowSidePanel(MotionPanel, tr("Motion"));
}

void MainWindow::ShowTabNotesActionTriggered()
{
    ShowSidePanel(NotesPanel, tr("Notes"));
}

void MainWindow::ShowTabObject3DActionTriggered()
{
    ShowSidePanel(Objects3DPanel, tr("Objects 3D"));
}

void MainWindow::ShowTabPicturesActionTriggered()
{
    ShowSidePanel(PicturesPanel, tr("Pictures"));
}

void MainWindow::ShowTabSetupActionTriggered()
{
    if (!GetSidePanel(ContoursPanel))
        return;
    ShowSidePanel(ContoursPanel, tr("Setup"));
    UpdateActions();
}

void MainWindow::ShowInterviewActionTriggered()
{
    ShowSidePanel(InterviewPanel, tr("Interview"));
}

void MainWindow::ShowRoruroActionTriggered()
{
    // The dock names the panel it shows: keeping the previous panel's title would label the
    // database with another panel's name.
    ShowSidePanel(RoruroPanel, tr("Database"));
}

// Tabbed docks --------------------------------------------------------------------

QDockWidget* MainWindow::GetPanelDock(QWidget* panel) const
{
    for (QWidget* widget = panel; widget; widget = widget->parentWidget())
        if (auto* dock = qobject_cast<QDockWidget*>(widget))
            return dock;
    return nullptr;
}

void MainWindow::MoveTabUp(QWidget* panel)
{
    // The contour and analysis panels are told that the tab order is being rearranged.
    UpdatesSuspended suspended(this);
    const ContourPanelRearranging rearranging(this);
    const AnalysisPanelRearranging analysisRearranging(this);
    QDockWidget* dock = GetPanelDock(panel);
    if (!dock)
        return;
    const QList<QDockWidget*> others = tabifiedDockWidgets(dock);
    if (others.isEmpty())
        return;
    QDockWidget* first = others.first();
    const QList<QDockWidget*> group = tabifiedDockWidgets(first);
    if (group.isEmpty())
        return;
    const int index = group.indexOf(dock);
    QList<QDockWidget*> order;
    order << first << group;
    // The panel sits at index + 1 of the order; it changes places with the dock before it.
    if (index >= 0) {
        order.swapItemsAt(index, index + 1);
        Restack(this, order);
        dock->raise();
    }
}

void MainWindow::MoveTabDown(QWidget* panel)
{
    UpdatesSuspended suspended(this);
    const ContourPanelRearranging rearranging(this);
    const AnalysisPanelRearranging analysisRearranging(this);
    QDockWidget* dock = GetPanelDock(panel);
    if (!dock)
        return;
    const QList<QDockWidget*> others = tabifiedDockWidgets(dock);
    if (others.isEmpty())
        return;
    const QList<QDockWidget*> group = tabifiedDockWidgets(others.first());
    if (group.isEmpty())
        return;
    QDockWidget* last = group.last();
    const QList<QDockWidget*> beforeLast = tabifiedDockWidgets(last);
    if (beforeLast.isEmpty())
        return;
    if (group.size() == 1) {
        // Two docks: they change places.
        QList<QDockWidget*> order;
        order << beforeLast.first() << group.first();
        Restack(this, order);
        dock->raise();
        return;
    }
    QList<QDockWidget*> order = beforeLast;
    order << last;
    const int index = dock == last ? beforeLast.size() : beforeLast.indexOf(dock);
    if (index >= 0 && index + 1 < order.size()) {
        order.swapItemsAt(index, index + 1);
        Restack(this, order);
        dock->raise();
    }
}

// Toolbars and dock ------------------------------------------------------------------

void MainWindow::SetUpToolbars(const QList<QAction*>& editActions, const QList<QAction*>& viewActions,
                               const QList<QAction*>& modelActions)
{
    const int iconSize = PanelSettings().GetToolbarIconSize();
    const struct
    {
        QString title;
        QString name;
        const QList<QAction*>* actions;
    } rows[3] = {{tr("Edit"), tr("First toolbar"), &editActions},
                 {tr("Views"), tr("Second toolbar"), &viewActions},
                 {tr("Models"), tr("Third toolbar"), &modelActions}};
    for (int i = 0; i < 3; ++i) {
        if (!toolbars[i])
            toolbars[i] = new MyToolbar(rows[i].title, this);
        MyToolbar* bar = toolbars[i];
        bar->setObjectName(rows[i].name);
        bar->setIconSize(QSize(iconSize, iconSize));
        for (QAction* action : *rows[i].actions)
            if (action)
                bar->addAction(action);
    }

    // The model sets of the open study sit at the end of the third toolbar. A combo box
    // made earlier on a bar of its own goes with that bar (the bar owns it).
    if (modelSetComboBox) {
        auto* former = qobject_cast<QToolBar*>(modelSetComboBox->parentWidget());
        if (former && former != toolbars[2]) {
            removeToolBar(former);
            delete former;
            modelSetComboBox = nullptr;
        }
    }
    if (!modelSetComboBox) {
        modelSetComboBox = new QComboBox(this);
        modelSetComboBox->setObjectName(QStringLiteral("modelSetComboBox"));
    }
    modelSetComboBox->setMinimumWidth(150);
    modelSetComboBox->setMinimumContentsLength(16);
    toolbars[2]->addSeparator();
    toolbars[2]->addWidget(modelSetComboBox);
    connect(modelSetComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::ViewerModelCbChange, Qt::UniqueConnection);

    for (MyToolbar* bar : toolbars) {
        bar->setWindowOpacity(0.5);
        addToolBar(bar);
        bar->setAllowedAreas(Qt::AllToolBarAreas);
    }

    // The vertical tab bar beside the side-panel stack, with a button per created panel.
    tabBar = new Mivo::Components::SidePanelTabBar(nullptr);
    tabBar->setObjectName(QStringLiteral("ToolbarWithIcon"));
    tabBar->setOrientation(Qt::Vertical);
    for (QAction* button : sidePanelButtons)
        if (button)
            tabBar->addAction(button);

    sidePanelDock = new MyDockWidget(tr("Pictures"), this);
    sidePanelDock->setObjectName(QStringLiteral("SidePanelDock"));
    sidePanelDock->setMinimumWidth(400);
    auto* content = new QWidget(sidePanelDock);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(tabBar);
    // A panel larger than the dock scrolls inside it instead of pushing the dock past the
    // window's edge, where its right-hand values and buttons could not be reached.
    auto* scroll = new QScrollArea(content);
    scroll->setObjectName(QStringLiteral("SidePanelScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget();
    auto* column = new QVBoxLayout(inner);
    column->addWidget(tabStack);
    tabStack->show();
    scroll->setWidget(inner);
    row->addWidget(scroll);
    sidePanelDock->setWidget(content);
    sidePanelDock->setWindowOpacity(0.7);
    addDockWidget(Qt::RightDockWidgetArea, sidePanelDock);
    sidePanelDock->hide();
}

void MainWindow::HideShowActionTriggered()
{
    if (!sidePanelDock)
        return;
    UpdatesSuspended suspended(this);
    sidePanelDock->toggleViewAction()->trigger();
}

void MainWindow::ViewerPictureActionTrigered()
{
    if (!sidePanelDock)
        return;
    UpdatesSuspended suspended(this);
    sidePanelDock->toggleViewAction()->trigger();
}

// Closing ------------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Unsaved changes are asked about first; Cancel leaves the window and the study as
    // they are.
    if (!MaybeSaveModifiedStudy()) {
        event->ignore();
        return;
    }
    if (Mivo::Components::CephalometryTabWidget* cephalometry = GetBuiltCephalometryPanel())
        cephalometry->HideWindows();
    if (study) {
        // A cephalometry on a scene's X-ray picture reports its last state before the
        // study goes.
        for (int i = 0; i < study->GetGeometryCount(); ++i)
            if (Mivo::Geometry::Geometry* scene = study->GetGeometry(i))
                if (Mivo::Cephalometry::Cephalometry* cephalometry =
                        Mivo::Cephalometry::ItemsOf(scene).GetCephalometry())
                    cephalometry->NotifyChanged();
        if (auto* brackets = qobject_cast<Mivo::Components::BracketsTabWidget*>(GetBuiltSidePanel(BracketsPanel)))
            brackets->HidePositionWidget();
        SetStudy(nullptr, true);
    }

    QSettings store(QString::fromStdWString(PanelSettings().GetCompanyName()),
                    QString::fromStdWString(PanelSettings().GetApplicationKey()));
    store.setValue(QStringLiteral("geometry"), saveGeometry());
    store.setValue(QStringLiteral("state"), saveState(0));
    PanelSettings().Save();
    emit CloseClicked();
    QMainWindow::closeEvent(event);
}
