#pragma once
// The product picture, the product name with its version, the maker's picture and postal
// lines, and an "Ok" button.
#include <QDialog>

class QLabel;
class QPixmap;
class QPushButton;

namespace Mivo {
namespace Components {

class LabelWidget;

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // "<name> version first.second.fourth_third"
    QString GetVersionLine() const;

public slots:
    void OkPushButtonClickedSlot();

private:
    QPixmap* productPicture = nullptr;
    QPixmap* manufacturerPicture = nullptr;
    QLabel* versionLabel = nullptr;
    LabelWidget* webSiteLabel = nullptr;
    QPushButton* okPushButton = nullptr;
};

} // namespace Components
} // namespace Mivo
