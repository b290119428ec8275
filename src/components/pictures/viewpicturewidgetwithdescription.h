#pragma once

#include <QDialog>

class QTextEdit;

namespace Mivo {
namespace Components {
class ScaledViewPictureWidget;
}
namespace Images {

// A picture scaled to fit above its read-only description; a click on the picture hides the
// picture and closes the dialog.
class ViewPictureWidgetWithDescription : public QDialog
{
    Q_OBJECT

public:
    explicit ViewPictureWidgetWithDescription(QWidget* owner);

    void SetDescription(const QString& text);
    void SetImage(const QImage& image);

    QString GetDescription() const;
    Components::ScaledViewPictureWidget* GetPicture() const { return picture; }
    QTextEdit* GetDescriptionEdit() const { return description; }

public slots:
    void ClickedSlot();

private:
    QWidget* owner;
    QTextEdit* description;
    Components::ScaledViewPictureWidget* picture;
};

} // namespace Images
} // namespace Mivo
