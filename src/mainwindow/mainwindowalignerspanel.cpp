// The aligners panel as part of the window: its tab button, its View -> Panels entry, the
// study it is handed at every action refresh, and the set-up distances the scenes compute
// after a set-up from the brackets.
#include "mainwindow/mainwindow.h"

#include "arches/alignerstoothdistancesobject.h"
#include "components/dialogs/progressdialog.h"
#include "components/tabwidgets/alignerstabwidget.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "geometry/geometry.h"
#include "opengl/openglfunctions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>

using Mivo::Components::AlignersTabWidget;
using Mivo::Components::AlignersToothDistancesObject;

namespace {

// The scene's own progress dialog for the set-up distances: opened, 0 to 100, following the
// computation's progress and texts.
void CalculateSetupDistancesWithDialog(QWidget* parent, Mivo::Geometry::Geometry& scene)
{
    auto* dialog = new Mivo::Components::ProgressDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint |
                                                                    Qt::WindowTitleHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCancelButton(nullptr);
    dialog->setLabelText(QCoreApplication::translate("Geometry", "Calculating setup distances"));
    dialog->show();
    dialog->setRange(0, 100);
    auto* worker = new AlignersToothDistancesObject(&scene);
    QObject::connect(worker, &AlignersToothDistancesObject::setProgress, dialog,
                     [dialog](qlonglong value) { dialog->setValue(int(value)); });
    QObject::connect(worker, &AlignersToothDistancesObject::setWindowTitle, dialog,
                     &QProgressDialog::setLabelText);
    QObject::connect(worker, &AlignersToothDistancesObject::returnError, worker, &QObject::deleteLater);
    QObject::connect(worker, &AlignersToothDistancesObject::finished, worker, &QObject::deleteLater);
    if (Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions())
        gl->MakeContextCurrent();
    worker->calculateSetupDistances();
    dialog->hide();
    dialog->deleteLater();
}

} // namespace

void MainWindow::CreateAlignersPanel()
{
    if (!HasSidePanel(AlignersPanel)) {
        // Made when first shown or asked for; the refresh then hands it the study.
        RegisterSidePanelBuilder(
            AlignersPanel,
            [this]() -> QWidget* { return new AlignersTabWidget(this); },
            [this]() {
                ConnectContourAndAlignersPanels();
                UpdateAlignersPanel();
            },
            tr("Aligners"), QString());
        if (QAction* button = GetSidePanelButton(AlignersPanel)) {
            button->setObjectName(QStringLiteral("AlignersPanelButton"));
            button->setEnabled(false);
            if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
                panels->addAction(button);
        }
    }

    AlignersToothDistancesObject::progressConnector = [](AlignersToothDistancesObject* worker,
                                                         QProgressDialog* dialog) {
        QObject::connect(worker, &AlignersToothDistancesObject::setProgress, dialog,
                         [dialog](qlonglong value) { dialog->setValue(int(value)); });
        QObject::connect(worker, &AlignersToothDistancesObject::setWindowTitle, dialog,
                         &QProgressDialog::setLabelText);
        // The study's run after loading draws its depths in the views' context.
        if (Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions())
            gl->MakeContextCurrent();
    };
    QPointer<MainWindow> window(this);
    Mivo::Geometry::Geometry::setupDistancesCalculator = [window](Mivo::Geometry::Geometry& scene) {
        CalculateSetupDistancesWithDialog(window, scene);
    };
}

void MainWindow::UpdateAlignersPanel()
{
    if (QAction* button = GetSidePanelButton(AlignersPanel))
        button->setEnabled(study != nullptr);
    auto* panel = qobject_cast<AlignersTabWidget*>(GetBuiltSidePanel(AlignersPanel));
    if (!panel)
        return;
    // Another study's steps must not stay in the table.
    if (panel->GetStudy() != study)
        panel->Clear();
    panel->Update(study);
}

void MainWindow::ConnectContourAndAlignersPanels()
{
    // New aligner steps replace the table; either panel may be made first.
    auto* contours = qobject_cast<Mivo::Components::ContourTabWidget*>(GetBuiltSidePanel(ContoursPanel));
    auto* aligners = qobject_cast<AlignersTabWidget*>(GetBuiltSidePanel(AlignersPanel));
    if (contours && aligners)
        connect(contours, &Mivo::Components::ContourTabWidget::claerAligners, aligners, &AlignersTabWidget::Clear,
                Qt::UniqueConnection);
}
