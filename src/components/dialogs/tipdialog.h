#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace Mivo {
namespace Components {

// A small window with a tip beside a widget, and the box that switches tips off for good
// (the "ShowTips" preference).
class TipDialog : public QDialog
{
    Q_OBJECT

public:
    // reference: the widget whose parent's coordinates the tip is placed in (not owned).
    explicit TipDialog(QWidget* reference, QWidget* parent = nullptr);

    void SetText(const QString& text);
    void SetChecked(bool checked);
    // The tip's lower right corner 20 pixels above the target's position, on the screen.
    void MoveNextTo(QWidget* target);

    QLabel* GetLabel() const { return label; }
    QCheckBox* GetCheckBox() const { return checkBox; }

public slots:
    void ShowStateChangedSlot(int state);

private:
    QWidget* reference;
    QLabel* label;
    QCheckBox* checkBox;
};

} // namespace Components
} // namespace Mivo
