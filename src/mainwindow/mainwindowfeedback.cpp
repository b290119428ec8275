// The "Send feedback" command's visibility: the form is opened by SendFeedbackActionTriggered
// with the laboratory's windows, and offered only when it can send.
#include "mainwindow/mainwindow.h"

#include "components/lab/feedbackdialog.h"

#include <QAction>

void MainWindow::UpdateFeedbackAction()
{
    SetVisibleUnlessPending(SendFeedbackAction, Mivo::Components::SendFeedbackDialog::IsConfigured());
}
