/*
 * Shows an image and its text in an application-modal dialog without a layout manager: SetImage
 * sizes the dialog and places both child widgets by hand. Clicks reach the dialog through an event
 * filter on the picture label, which leads to ClickedSlot.
 */
#include "images/viewpicturewidgetwithdescription.h"

#include <QApplication>

#include <QDesktopWidget>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>
#include <algorithm>

namespace Mivo {
namespace Images {

ViewPictureWidgetWithDescription::ViewPictureWidgetWithDescription(QWidget* owner_)
    : QDialog(owner_), owner(owner_), description(new QTextEdit(this)), picture(new QLabel(this))
{
    const QRect desktop = QApplication::desktop()->availableGeometry(owner_);
    // The lower bound of 100 keeps the limit positive on a very small desktop.
    setMaximumSize(std::max(desktop.width() - 200, 100), std::max(desktop.height() - 200, 100));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("View picture"));
    setAttribute(Qt::WA_MouseTracking);
    description->setReadOnly(true);
    picture->setAlignment(Qt::AlignCenter);
    picture->installEventFilter(this);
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
    source = image;
    resize(image.size());
    // Read back after resize, which respects the maximum size, so these may be smaller than the
    // image. At 800 x 600 the label gets 790 x 540 and the text starts at y = 550.
    const int w = width();
    const int h = height();
    picture->setGeometry(5, 5, w - 10, h - 60);
    picture->setPixmap(
        QPixmap::fromImage(image.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    description->setGeometry(5, h - 50, w - 10, 45);
}

void ViewPictureWidgetWithDescription::ClickedSlot()
{
    close();
}

bool ViewPictureWidgetWithDescription::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture && event->type() == QEvent::MouseButtonRelease) {
        ClickedSlot();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Images
} // namespace Mivo
