/*
 * Opens a link on a mouse press, chosen by the click height when the picture is split, and then
 * closes if told to.
 */
#include "components/dialogs/splashscreen.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace Mivo {
namespace Components {

SplashScreen::SplashScreen(const QPixmap& pixmap, Qt::WindowFlags flags)
    : QSplashScreen(pixmap, flags)
    , split(false)
    , closeOnClick(false)
{
}

void SplashScreen::SetLinks(const QUrl& first, bool splitPicture, const QUrl& second)
{
    firstLink = first;
    split = splitPicture;
    secondLink = second;
}

void SplashScreen::mousePressEvent(QMouseEvent* event)
{
    // At height 500, a split picture uses firstLink for y below 400; an unsplit one uses
    // secondLink everywhere.
    const QUrl& link = (split && 0.8 * height() > event->pos().y()) ? firstLink : secondLink;
    if (link.isValid() && !link.isEmpty())
        QDesktopServices::openUrl(link);
    if (closeOnClick) {
        close();
        emit SplashClosed();
    }
}

} // namespace Components
} // namespace Mivo
