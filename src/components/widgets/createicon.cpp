#include "components/widgets/createicon.h"

#include <QImage>
#include <QPixmap>

namespace Mivo {
namespace Components {

QIcon CreateIcon(const QString& picturePath)
{
    QImage normal(picturePath);
    // A picture that does not load gives no icon at all, so that the action shows its text
    // instead of an empty button.
    if (normal.isNull())
        return QIcon();
    QImage disabled = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < disabled.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(disabled.scanLine(y));
        for (int x = 0; x < disabled.width(); ++x) {
            const QRgb p = line[x];
            const int grey = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) / 128;
            line[x] = qRgba(grey, grey, grey, qAlpha(p) / 3);
        }
    }
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap::fromImage(disabled), QIcon::Disabled, QIcon::Off);
    return icon;
}

} // namespace Components
} // namespace Mivo
