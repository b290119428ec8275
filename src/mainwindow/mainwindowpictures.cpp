// The pictures panel in the window: created at start with its tab button, handed the open
// study at every action refresh, and the window's own "Take picture", which renders the
// shown view layout through the panel.
#include "mainwindow/mainwindow.h"

#include "components/tabwidgets/picturetabwidget.h"
#include "components/views/baseviewwidget.h"

using Mivo::Components::BaseViewWidget;
using Mivo::Components::PictureTabWidget;

namespace {

constexpr int kDefaultViewWidth = 800;
constexpr int kDefaultViewHeight = 600;

} // namespace

void MainWindow::CreatePicturesPanel()
{
    if (GetSidePanel(PicturesPanel))
        return;
    auto* panel = new PictureTabWidget(tr("Pictures"), this);
    if (!RegisterSidePanel(PicturesPanel, panel, tr("Pictures"),
                           QStringLiteral(":/resources/tabs/tab_pictures.png")))
        delete panel;
}

void MainWindow::UpdatePicturesPanel()
{
    if (auto* panel = qobject_cast<PictureTabWidget*>(GetSidePanel(PicturesPanel)))
        panel->SetStudy(study);
}

void MainWindow::TakePictureActionTriggered()
{
    if (auto* panel = qobject_cast<PictureTabWidget*>(GetSidePanel(PicturesPanel)))
        panel->TakePictureActionTriggered();
}

int MainWindow::GetViewWidth() const
{
    auto* layout = qobject_cast<BaseViewWidget*>(currentLayout);
    return layout ? layout->GetScreenShotWidth() : kDefaultViewWidth;
}

int MainWindow::GetViewHeight() const
{
    auto* layout = qobject_cast<BaseViewWidget*>(currentLayout);
    return layout ? layout->GetScreenShotHeight() : kDefaultViewHeight;
}

bool MainWindow::SaveScreenShot(int width, int height, int quality, const QString& path)
{
    auto* layout = qobject_cast<BaseViewWidget*>(currentLayout);
    return layout && layout->SaveScreenShot(width, height, quality, path);
}
