/*
 * Shows a list of messages one at a time in a modal dialog, each with an optional picture, text
 * and link. The constructor keeps the records that the message history does not mark as skipped,
 * and ShowMessage lays out the one at a given index. The paging handlers share currentIndex and
 * messages: they first drop the current message if it has been marked as skipped, then move the
 * index and call ShowMessage. Clicks on the picture or the text share one handler, which opens the
 * link of the current record.
 */
#include "components/dialogs/messagewidget.h"

#include "applicationsettings/messagehistory.h"
#include "components/widgets/clickablelabel.h"
#include "net/imagedownloader.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

using Mivo::ApplicationSettings::MessageHistory;

MessageWidget::MessageWidget(const std::vector<MessageRecord>& records, QWidget* parent) : QDialog(parent)
{
    // CustomizeWindowHint turns off the default title bar buttons, so only the listed ones appear
    // and the title bar offers no close button.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    pictureLabel = new ClickableLabel(this);
    textLabel = new ClickableLabel(this);
    // Picture and text get the same three handlers, so either of them reacts to the mouse for the
    // whole message.
    for (ClickableLabel* label : {pictureLabel, textLabel}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setAttribute(Qt::WA_MouseTracking);
        connect(label, &ClickableLabel::mousePressed, this,
                [this](QMouseEvent* event) { LabelPressed(event); });
        connect(label, &ClickableLabel::mouseEntered, this, [this](QEvent*) { LabelEntered(); });
        connect(label, &ClickableLabel::mouseLeft, this, [this](QEvent*) { LabelLeft(); });
    }
    textLabel->setWordWrap(true);
    // The messages come from the update site: their text is shown as it is, never read as
    // markup that could pull in pictures or links of its own.
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setTextInteractionFlags(Qt::NoTextInteraction);

    skipCheckBox = new QCheckBox(QCoreApplication::translate("QLabel", "Don't show again."), this);
    skipCheckBox->setChecked(false);
    previousButton = new QPushButton(QCoreApplication::translate("QDialog", "Previous"), this);
    nextButton = new QPushButton(QCoreApplication::translate("QDialog", "Next"), this);
    closeButton = new QPushButton(QCoreApplication::translate("QDialog", "Close"), this);
    // One fixed width for the three buttons: the width a new child has before any layout.
    for (QPushButton* button : {previousButton, nextButton, closeButton}) {
        const int w = button->width();
        button->setMinimumWidth(w);
        button->setMaximumWidth(w);
    }

    auto* buttons = new QHBoxLayout();
    buttons->setAlignment(Qt::AlignRight);
    buttons->addWidget(previousButton);
    buttons->addWidget(nextButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->addWidget(pictureLabel);
    layout->addWidget(textLabel);
    layout->addWidget(skipCheckBox);
    layout->addLayout(buttons);

    connect(nextButton, &QPushButton::clicked, this, [this] { NextClicked(); });
    connect(previousButton, &QPushButton::clicked, this, [this] { PreviousClicked(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { CloseClicked(); });
    // The clicked signal is sent for user clicks only, so the setChecked(false) in ShowMessage
    // does not reach SkipClicked and leaves the history as it is.
    connect(skipCheckBox, &QCheckBox::clicked, this, [this](bool checked) { SkipClicked(checked); });

    // Skipped ids never enter messages; each remaining id is handed to the history before its
    // record is kept, in the order received.
    for (const MessageRecord& record : records) {
        MessageHistory& history = MessageHistory::Instance();
        if (history.IsSkipped(record.id))
            continue;
        history.Add(record.id, false);
        messages.push_back(record);
    }

    // With no message left, index 0 is out of range and ShowMessage just clears the labels; exec
    // then returns without opening the window.
    ShowMessage(0);
}

MessageWidget::~MessageWidget() = default;

int MessageWidget::exec()
{
    if (messages.empty())
        return 0;
    return QDialog::exec();
}

// A 2000x1000 picture in an 800x600 box has ratio 2: the height is cut to 600, which makes the
// width 1200; that is still over 800, so the width becomes 800 and the height 400. A picture that
// already fits keeps its size, as nothing is enlarged.
QSize MessageWidget::FitPictureSize(const QSize& picture, const QSize& box)
{
    int width = picture.width();
    int height = picture.height();
    // A height of 0 gives ratio 0, which also keeps the division by the ratio below from running.
    const float ratio = height != 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
    if (height > box.height()) {
        height = box.height();
        width = static_cast<int>(box.height() * ratio);
    }
    // This tests the width left by the height step. Cutting it can only lower the height further,
    // so the first fit still holds.
    if (width > box.width() && ratio != 0.0f) {
        width = box.width();
        height = static_cast<int>(box.width() / ratio);
    }
    return QSize(width, height);
}

// The scheme must be present: an empty string or an address without http or https in front gives
// false.
bool MessageWidget::IsOpenableLink(const QString& href)
{
    const QUrl url(href, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Does not change currentIndex, so a caller must have set it to the same index; the click and skip
// handlers work on currentIndex, not on what is displayed.
void MessageWidget::ShowMessage(int index)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // On a 1024x768 screen the picture box is 819x614. The window itself may take nine tenths of
    // the screen, which leaves room for the text and the buttons around the picture.
    const QSize box(static_cast<int>(screenRect.width() * 0.8f),
                    static_cast<int>(screenRect.height() * 0.8f));
    setMaximumSize(static_cast<int>(screenRect.width() * 0.9f), static_cast<int>(screenRect.height() * 0.9f));

    if (index < 0 || index >= static_cast<int>(messages.size())) {
        pictureLabel->setPixmap(QPixmap());
        textLabel->clear();
        return;
    }
    const MessageRecord& record = messages[static_cast<size_t>(index)];

    // A picture that cannot be fetched (in time) stays empty; only a web address is fetched,
    // never a local file or another scheme named by the site.
    QPixmap picture;
    if (!record.url.isEmpty() && IsOpenableLink(record.url)) {
        QImage image;
        if (Mivo::Utils::ImageDownloader::DownloadImage(record.url, &image))
            picture = QPixmap::fromImage(image);
        pictureLabel->setPixmap(picture);
    }

    textLabel->setText(record.message);
    textLabel->adjustSize();

    skipCheckBox->setChecked(false);
    skipCheckBox->setFixedWidth(256);

    pictureLabel->setVisible(!record.url.isEmpty());
    textLabel->setVisible(!record.message.isEmpty());

    const int last = static_cast<int>(messages.size()) - 1;
    // A single message needs no paging, so both buttons disappear; otherwise they are disabled at
    // the two ends of the list.
    previousButton->setVisible(messages.size() > 1);
    nextButton->setVisible(messages.size() > 1);
    previousButton->setEnabled(index > 0);
    nextButton->setEnabled(index < last);
    // Close is enabled on the last message only, so the user pages through the others first.
    closeButton->setEnabled(index == last);

    if (!record.url.isEmpty()) {
        // A picture that failed to load has size 0x0, and the label shrinks to nothing. For a
        // loaded one the proportion is already worked into the fitted size, so the scaling can
        // ignore it.
        const QSize fitted = FitPictureSize(picture.size(), box);
        pictureLabel->setFixedSize(fitted);
        if (!picture.isNull())
            pictureLabel->setPixmap(picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    // The messages differ in size, so the window is fitted to the new content first and then
    // placed again relative to its parent.
    adjustSize();
    adjustPosition(parentWidget());
}

bool MessageWidget::IsCurrentSkipped() const
{
    // Returning false for an index outside the list also protects the erase calls in the paging
    // handlers, which run only after a true result.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(messages.size()))
        return false;
    return MessageHistory::Instance().IsSkipped(messages[static_cast<size_t>(currentIndex)].id);
}

void MessageWidget::NextClicked()
{
    // Erasing moves the following message into the current place, so the index must stay: with A,
    // B, C and B skipped at index 1, the list becomes A, C and index 1 shows C.
    if (IsCurrentSkipped())
        messages.erase(messages.begin() + currentIndex);
    else if (currentIndex < static_cast<int>(messages.size()) - 1)
        ++currentIndex;
    ShowMessage(currentIndex);
}

void MessageWidget::PreviousClicked()
{
    // Here the index goes down after an erase as well: with A, B, C and B skipped at index 1, the
    // list becomes A, C and index 0 shows A.
    if (IsCurrentSkipped())
        messages.erase(messages.begin() + currentIndex);
    if (currentIndex > 0)
        --currentIndex;
    ShowMessage(currentIndex);
}

void MessageWidget::SkipClicked(bool checked)
{
    if (messages.empty() || currentIndex < 0 || currentIndex >= static_cast<int>(messages.size()))
        return;
    MessageHistory& history = MessageHistory::Instance();
    const int32_t id = messages[static_cast<size_t>(currentIndex)].id;
    // The history is written only when the state really changes. The message stays in the list
    // until the user pages on, so the tick can still be taken back.
    if (history.IsSkipped(id) != checked)
        history.SetSkipped(id, checked);
}

void MessageWidget::CloseClicked()
{
    // Disabling the dialog first keeps its widgets from taking further clicks while it closes.
    setEnabled(false);
    close();
}

void MessageWidget::LabelPressed(QMouseEvent* event)
{
    if (!event || event->button() != Qt::LeftButton)
        return;
    if (currentIndex < 0 || currentIndex >= static_cast<int>(messages.size()))
        return;
    const QString& href = messages[static_cast<size_t>(currentIndex)].href;
    if (!href.isEmpty() && IsOpenableLink(href))
        QDesktopServices::openUrl(QUrl(href, QUrl::TolerantMode));
}

void MessageWidget::LabelEntered()
{
    if (currentIndex < 0 || currentIndex >= static_cast<int>(messages.size()))
        return;
    if (!messages[static_cast<size_t>(currentIndex)].href.isEmpty())
        setCursor(Qt::PointingHandCursor);
}

// This also runs for messages without a link, where no cursor was set and unsetting it changes
// nothing.
void MessageWidget::LabelLeft()
{
    unsetCursor();
}

} // namespace Components
} // namespace Mivo
