/*
 * Places a scaled picture above a read-only text in an application-modal dialog, without a layout.
 * The constructor limits the dialog to the desktop, and a click on the picture closes it. Only
 * SetImage positions the two children, so it should run before the dialog is shown.
 */
#include "components/pictures/viewpicturewidgetwithdescription.h"

#include "components/pictures/scaledviewpicturewidget.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QTextEdit>

#include <algorithm>

namespace Mivo {
namespace Images {

ViewPictureWidgetWithDescription::ViewPictureWidgetWithDescription(QWidget* owner_)
    : QDialog(owner_), owner(owner_), description(new QTextEdit(this)),
      picture(new Components::ScaledViewPictureWidget(this, true, false))
{
    const QRect desktop = QApplication::desktop()->availableGeometry(owner_);
    // A 1920x1040 desktop allows 1720x840; the lower bound of 100 keeps the limit usable on a tiny
    // one.
    setMaximumSize(std::max(desktop.width() - 200, 100), std::max(desktop.height() - 200, 100));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("View picture"));
    setAttribute(Qt::WA_MouseTracking);
    description->setReadOnly(true);
    // The picture hides itself and the dialog on a click; the dialog then closes.
    connect(picture, &Components::ScaledViewPictureWidget::Clicked, this,
            &ViewPictureWidgetWithDescription::ClickedSlot);
}

void ViewPictureWidgetWithDescription::SetDescription(const QString& text)
{
    description->setPlainText(text);
}

QString ViewPictureWidgetWithDescription::GetDescription() const
{
    return description->toPlainText();
}

void ViewPictureWidgetWithDescription::SetImage(const QImage& image)
{
    picture->SetImage(image);
    resize(image.size());
    // The size is read back because the maximum may have cut it: a 4000x3000 image gives 1720x840,
    // so the picture gets 1710x780 and the text starts at 790.
    const int w = width();
    const int h = height();
    picture->setGeometry(5, 5, w - 10, h - 60);
    description->setGeometry(5, h - 50, w - 10, 45);
}

void ViewPictureWidgetWithDescription::ClickedSlot()
{
    close();
}

} // namespace Images
} // namespace Mivo
