#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;

namespace Mivo {
namespace Components {

// A yes-or-no question whose title and text the caller sets. "Yes" accepts the dialog,
// "No" and closing the window reject it.
class YesNoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit YesNoDialog(QWidget* parent);

    // The label shows the question; the dialog is as wide as the question plus 100 pixels
    // and 100 pixels high.
    void SetTexts(const QString& title, const QString& question);
    // 0 yes, 1 no.
    int32_t IsActiveMode() const { return choice; }

    QLabel* GetLabel() const { return label; }
    QPushButton* GetYesButton() const { return yesButton; }
    QPushButton* GetNoButton() const { return noButton; }

public slots:
    void YesClickedSlot();
    void NoClickedSlot();

private:
    QLabel* label;
    QPushButton* yesButton;
    QPushButton* noButton;
    int32_t choice;
};

} // namespace Components
} // namespace Mivo
