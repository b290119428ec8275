#pragma once
// The program's release notes, newest release first, as read-only text.
#include <QDialog>

class QPushButton;
class QTextEdit;

namespace Mivo {
namespace Components {

class VersionHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VersionHistoryDialog(QWidget* parent);
    ~VersionHistoryDialog() override;

    void FillHistory();
    QTextEdit* GetTextEdit() const { return textEdit; }

public slots:
    void OkPushButtonClickedSlot();

private:
    QTextEdit* textEdit = nullptr;
    QPushButton* okPushButton = nullptr;
};

} // namespace Components
} // namespace Mivo
