// The medical card panel as part of the window: its tab button, its View -> Panels entry,
// the dock title it shows under and the study it is handed at every action refresh.
#include "mainwindow/mainwindow.h"

#include "reports/cephalometryreports.h"
#include "components/tabwidgets/cephalometrytabwidget.h"
#include "components/tabwidgets/rusianplugintabwidget.h"
#include "images/internalimage.h"
#include "utils/htmltable.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

using Mivo::Components::RusianPluginTabWidget;

namespace {

// The card's cephalometry report: the results table of the chosen picture's analysis,
// written as the cephalometry panel writes it, by the window that holds the study.
void WriteCardCephalometryReport(Mivo::Studies::Study* study, Mivo::Images::InternalImage* picture)
{
    Mivo::Cephalometry::Cephalometry* tracing = picture ? picture->GetCephalometry() : nullptr;
    if (!study || !tracing)
        return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<MainWindow*>(top);
        if (!window || window->GetStudy() != study)
            continue;
        auto* cephalometry = qobject_cast<Mivo::Components::CephalometryTabWidget*>(
            window->GetSidePanel(MainWindow::CephalometryPanel));
        if (!cephalometry)
            return;
        Mivo::Utils::HtmlTableBegin();
        cephalometry->WriteResultRows(tracing, picture->calibrated, false, false);
        Mivo::Utils::HtmlTableEnd();
        Mivo::Components::PrintCephalometryTracingResultsToFile(window, study, tracing,
                                                                Mivo::Components::CephalometryViewShot());
        return;
    }
}

} // namespace

void MainWindow::CreateCardPanel()
{
    if (HasSidePanel(RussianCardPanel))
        return;
    // The panel offers the command only while a report is connected.
    RusianPluginTabWidget::Dialogs& dialogs = RusianPluginTabWidget::GetDialogs();
    if (!dialogs.cephalometryReport)
        dialogs.cephalometryReport = &WriteCardCephalometryReport;
    // Made when first shown or asked for; the refresh then hands it the study.
    RegisterSidePanelBuilder(
        RussianCardPanel, [this]() -> QWidget* { return new RusianPluginTabWidget(this); },
        [this]() { UpdateCardPanel(); }, tr("Medical card"), QString());
    if (QAction* button = GetSidePanelButton(RussianCardPanel)) {
        button->setObjectName(QStringLiteral("CardPanelButton"));
        if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            panels->addAction(button);
    }
}

void MainWindow::UpdateCardPanel()
{
    auto* panel = qobject_cast<RusianPluginTabWidget*>(GetBuiltSidePanel(RussianCardPanel));
    if (!panel)
        return;
    panel->SetStudy(study);
    panel->SetControlsEnabled(study != nullptr);
}
