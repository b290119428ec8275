// The views' "Add implant" requests go to the window's one implant inserter.
#include "mainwindow/mainwindow.h"

#include "components/dicom/panoramicimagewidget.h"
#include "components/implants/implantinserter.h"
#include "studies/study.h"

void MainWindow::ConnectImplantPlacing(QWidget* layout)
{
    if (!implantInserter)
        implantInserter = new Mivo::Implants::ImplantInserter(this);
    for (auto* widget : layout->findChildren<Mivo::Components::PanoramicImageWidget*>())
        connect(widget, &Mivo::Components::PanoramicImageWidget::AddImplantRequested, implantInserter,
                &Mivo::Implants::ImplantInserter::AddImplant);
}
