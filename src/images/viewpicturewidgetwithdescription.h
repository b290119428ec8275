#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;

namespace Mivo {
namespace Images {

// A picture at full size (scaled down to fit the screen) above its read-only description;
// a click on the picture closes it.
class ViewPictureWidgetWithDescription : public QDialog
{
    Q_OBJECT

public:
    explicit ViewPictureWidgetWithDescription(QWidget* owner);

    void SetDescription(const QString& text);
    void SetImage(const QImage& image);

    QString GetDescription() const;

public slots:
    void ClickedSlot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* owner;
    QTextEdit* description;
    QLabel* picture;
    QImage source;
};

} // namespace Images
} // namespace Mivo
