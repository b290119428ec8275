#pragma once

#include <QSplashScreen>
#include <QUrl>

namespace Mivo {
namespace Components {

// Start-up picture. A click can open one of two links (the picture may be split
// into an upper and a lower area) and close it.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit SplashScreen(const QPixmap& pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());

    void SetLinks(const QUrl& first, bool split, const QUrl& second);
    void SetCloseOnClick(bool close) { closeOnClick = close; }

signals:
    void SplashClosed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QUrl firstLink;
    bool split;
    QUrl secondLink;
    bool closeOnClick;
};

} // namespace Components
} // namespace Mivo
