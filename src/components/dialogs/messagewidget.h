#pragma once
// Pages through the start-up news messages with "Previous" and "Next", lets the user switch
// a message off for good with "Don't show again." and opens a message's link when its
// picture or text is clicked.
#include "components/dialogs/messagerecord.h"

#include <QDialog>
#include <QSize>

#include <vector>

class QCheckBox;
class QPushButton;

namespace Mivo {
namespace Components {

class ClickableLabel;

class MessageWidget : public QDialog
{
public:
    MessageWidget(const std::vector<MessageRecord>& messages, QWidget* parent = nullptr);
    ~MessageWidget() override;

    // 0 at once, showing nothing, when no message is left on offer.
    int exec() override;

    int GetCurrentIndex() const { return currentIndex; }
    const std::vector<MessageRecord>& GetMessages() const { return messages; }

    // The size a picture of the given size is shown at inside the box: the height is fitted
    // first, then the width, keeping the proportion.
    static QSize FitPictureSize(const QSize& picture, const QSize& box);
    // Only web links leave the program: a server's text must not open local files or hand
    // anything to other registered handlers.
    static bool IsOpenableLink(const QString& href);

private:
    void ShowMessage(int index);
    bool IsCurrentSkipped() const;
    void NextClicked();
    void PreviousClicked();
    void SkipClicked(bool checked);
    void CloseClicked();
    void LabelPressed(QMouseEvent* event);
    void LabelEntered();
    void LabelLeft();

    ClickableLabel* pictureLabel = nullptr;
    ClickableLabel* textLabel = nullptr;
    QCheckBox* skipCheckBox = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* closeButton = nullptr;
    int32_t currentIndex = 0;
    std::vector<MessageRecord> messages;
};

} // namespace Components
} // namespace Mivo
