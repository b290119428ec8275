// Tools > Import, Export and Delete cephalometry: the analysis definitions of the
// cephalometry working folder handled as plain files; and the cephalometry panel as part of
// the window.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/cephalometry/exportcephalometrydialog.h"
#include "components/tabwidgets/cephalometrytabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/mydockwidget.h"
#include "opengl/printrenderflags.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include <memory>

namespace {

Mivo::ApplicationSettings::ApplicationSettings& Settings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// The file-name part of a chosen path: after its last backslash, else its last slash.
QString FileNamePart(const QString& path)
{
    const int backslash = path.lastIndexOf(QLatin1Char('\\'));
    if (backslash >= 0)
        return path.mid(backslash + 1);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Copies source over target through a temporary file beside the target, so a failed copy
// never leaves a half-written definition and an existing one is replaced in one step.
bool ReplaceWithCopy(const QString& source, const QString& target)
{
    const QString temporary = target + QStringLiteral(".part");
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary))
        return false;
    // A copy keeps the source's permissions; a read-only source must not make the
    // definition read-only (it could then never be replaced or deleted here).
    QFile::setPermissions(temporary, QFile::permissions(temporary) | QFileDevice::WriteOwner);
    if (!Mivo::Utils::ReplaceFile(temporary.toStdWString(), target.toStdWString())) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace

QFileDialog* MainWindow::GetCephalometryFileDialog(bool exportDialog) const
{
    return exportDialog ? cephalometryExportFileDialog : cephalometryImportFileDialog;
}

Mivo::Components::ExportCephalometryDialog* MainWindow::GetCephalometryListDialog(bool deleteMode) const
{
    return deleteMode ? cephalometryDeleteListDialog : cephalometryExportListDialog;
}

void MainWindow::ImportCefalometryActionTiggered()
{
    if (!cephalometryImportFileDialog) {
        cephalometryImportFileDialog = new QFileDialog(this);
        connect(cephalometryImportFileDialog, &QDialog::accepted, this,
                &MainWindow::ImportCefalometryActionTiggeredStep2);
    }
    QFileDialog* dialog = cephalometryImportFileDialog;
    dialog->setWindowTitle(tr("Pick cefalometry file"));
    dialog->setNameFilter(tr("Cefalometry files (*.xml)"));
    dialog->setDefaultSuffix(QStringLiteral("xml"));
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDirectory(QString::fromStdWString(Settings().GetOpenPath()));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->open();
}

void MainWindow::ImportCefalometryActionTiggeredStep2()
{
    const QStringList chosen = cephalometryImportFileDialog ? cephalometryImportFileDialog->selectedFiles()
                                                            : QStringList();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    const QString source = chosen.first();
    const QString target = QString::fromStdWString(Settings().GetCephalometryFolder()) + FileNamePart(source);
    if (!QFileInfo::exists(target)) {
        QFile::copy(source, target);
    } else {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Cephalometry"), tr("Cephalometry with that name already exist. Do you want to continue?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        // Yes means the user wants the chosen definition: it replaces the one in the folder.
        if (answer == QMessageBox::Yes && QFileInfo(source).canonicalFilePath() != QFileInfo(target).canonicalFilePath())
            ReplaceWithCopy(source, target);
    }
    UpdateActions();
}

void MainWindow::ExportCefalometryActionTiggered()
{
    if (!cephalometryExportListDialog) {
        cephalometryExportListDialog = new Mivo::Components::ExportCephalometryDialog(this, false);
        connect(cephalometryExportListDialog, &QDialog::accepted, this,
                &MainWindow::ExportCefalometryActionTiggeredStep2);
    }
    cephalometryExportListDialog->Refresh();
    cephalometryExportListDialog->setModal(true);
    cephalometryExportListDialog->open();
}

void MainWindow::ExportCefalometryActionTiggeredStep2()
{
    if (!cephalometryExportFileDialog) {
        cephalometryExportFileDialog = new QFileDialog(this);
        connect(cephalometryExportFileDialog, &QDialog::accepted, this,
                &MainWindow::ExportCefalometryActionTiggeredStep3);
    }
    QFileDialog* dialog = cephalometryExportFileDialog;
    dialog->setWindowTitle(tr("Export picture"));
    dialog->setNameFilter(tr("Cephalometry file (*.xml)"));
    dialog->setDefaultSuffix(QStringLiteral("xml"));
    dialog->selectFile(FileNamePart(cephalometryExportListDialog->GetSelectedPath()));
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDirectory(QString::fromStdWString(Settings().GetOpenPath()));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->open();
}

void MainWindow::ExportCefalometryActionTiggeredStep3()
{
    const QStringList chosen = cephalometryExportFileDialog ? cephalometryExportFileDialog->selectedFiles()
                                                            : QStringList();
    if (chosen.isEmpty() || chosen.first().isEmpty() || !cephalometryExportListDialog)
        return;
    const QString source = cephalometryExportListDialog->GetSelectedPath();
    if (source.isEmpty())
        return;
    // The save dialog has already asked before an existing file is replaced; the chosen
    // path is used as it is ('/' is the separator here).
    ReplaceWithCopy(source, chosen.first());
}

void MainWindow::DeleteCefalometryActionTiggered()
{
    if (!cephalometryDeleteListDialog) {
        cephalometryDeleteListDialog = new Mivo::Components::ExportCephalometryDialog(this, true);
        connect(cephalometryDeleteListDialog, &QDialog::accepted, this,
                &MainWindow::DeleteCefalometryActionTiggeredStep2);
    }
    cephalometryDeleteListDialog->Refresh();
    cephalometryDeleteListDialog->setModal(true);
    cephalometryDeleteListDialog->open();
}

void MainWindow::DeleteCefalometryActionTiggeredStep2()
{
    if (!cephalometryDeleteListDialog || cephalometryDeleteListDialog->result() == 0)
        return;
    const QMessageBox::StandardButton answer =
        QMessageBox::question(nullptr, tr("Remove?"),
                              tr("Do you want remove this cephalometry? This action can not be undone!"),
                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const QString path = cephalometryDeleteListDialog->GetSelectedPath();
    if (!path.isEmpty())
        QFile::remove(path);
    UpdateActions();
}

// The cephalometry panel ---------------------------------------------------------------

void MainWindow::CreateCephalometryPanel()
{
    if (HasSidePanel(CephalometryPanel))
        return;
    // Made when first shown or asked for; the refresh then hands it the study.
    RegisterSidePanelBuilder(
        CephalometryPanel, [this]() -> QWidget* { return BuildCephalometryPanel(); },
        [this]() { UpdateCephalometryPanel(); }, tr("Cephalometry"), QString());
    if (QAction* button = GetSidePanelButton(CephalometryPanel)) {
        button->setObjectName(QStringLiteral("CephalometryPanelButton"));
        if (auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu")))
            panels->addAction(button);
    }
}

QWidget* MainWindow::BuildCephalometryPanel()
{
    auto* panel = new Mivo::Components::CephalometryTabWidget(this);
    // The results file shows the one-view layout as printed: the page's width, the views'
    // printing switches on for the shot alone.
    panel->viewShot = [this](int pageWidth) -> QImage {
        auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(oneViewWidget);
        if (!layout || pageWidth <= 0)
            return QImage();
        const int width = layout->GetScreenShotWidth();
        const int height = layout->GetScreenShotHeight();
        if (width <= 0 || height <= 0)
            return QImage();
        const unsigned shotHeight = static_cast<unsigned>(
            static_cast<float>(height) * static_cast<float>(pageWidth) / static_cast<float>(width));
        Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
        flags.opaqueGrab = true;
        flags.whiteBackground = true;
        std::unique_ptr<QImage> shot(layout->ScreenShot(pageWidth, static_cast<int>(shotHeight)));
        flags.opaqueGrab = false;
        flags.whiteBackground = false;
        return shot ? *shot : QImage();
    };
    // The dock shown or hidden while this panel is its page shows or hides the panel.
    if (Mivo::Components::MyDockWidget* dock = GetSidePanelDock())
        connect(dock, &QDockWidget::visibilityChanged, panel, [panel](bool shown) {
            if (panel->IsTabActive())
                panel->visibilityChangedSlot(shown);
        });
    return panel;
}

void MainWindow::UpdateCephalometryPanel()
{
    if (QAction* button = GetSidePanelButton(CephalometryPanel))
        button->setEnabled(study && !study->comparison);
    auto* panel = qobject_cast<Mivo::Components::CephalometryTabWidget*>(GetBuiltSidePanel(CephalometryPanel));
    if (panel)
        panel->Update(study);
}

Mivo::Components::CephalometryTabWidget* MainWindow::GetCephalometryPanel() const
{
    return qobject_cast<Mivo::Components::CephalometryTabWidget*>(GetSidePanel(CephalometryPanel));
}

Mivo::Components::CephalometryTabWidget* MainWindow::GetBuiltCephalometryPanel() const
{
    return qobject_cast<Mivo::Components::CephalometryTabWidget*>(GetBuiltSidePanel(CephalometryPanel));
}
