// The start-up message viewer: paging, "Close" only at the last message, skip marks in the
// message history, and links opened only when they are web addresses.
#include "applicationsettings/messagehistory.h"
#include "components/dialogs/messagewidget.h"
#include "components/widgets/clickablelabel.h"
#include "testenvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::MessageHistory;
using Mivo::Components::ClickableLabel;
using Mivo::Components::MessageRecord;
using Mivo::Components::MessageWidget;

namespace {

// Receives the links that QDesktopServices hands to a registered scheme.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Links in the order they arrived; the link test empties the list before each case.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name, so it must stay a slot with this signature.
    void Open(const QUrl& url) { opened << url; }
};

// Runs the viewer against the real message history. Each test takes ids from a hundred of its own,
// as a mark left by one test would change which messages another is offered.
class MessageWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::HomeFolder();
        // The history file can only be written if its folder exists; mkpath also succeeds when it
        // already does.
        QDir().mkpath(QFileInfo(MessageHistory::Instance().FilePath()).path());
    }

    // Ids unique to each test, since the history lives for the whole run.
    static std::vector<MessageRecord> Records(int32_t firstId, int count)
    {
        // Messages are numbered from 0 whatever the first id is: Records(7200, 3) gives ids 7200
        // to 7202 with "Message 0" to "Message 2". Link and picture address stay empty unless a
        // test sets them.
        std::vector<MessageRecord> records;
        for (int i = 0; i < count; ++i) {
            MessageRecord record;
            record.id = firstId + i;
            record.message = QStringLiteral("Message %1").arg(i);
            records.push_back(record);
        }
        return records;
    }

    // Finds a button by its exact caption and returns null if there is none, so a changed caption
    // breaks the tests here.
    static QPushButton* Button(MessageWidget& widget, const char* text)
    {
        for (QPushButton* button : widget.findChildren<QPushButton*>())
            if (button->text() == QLatin1String(text))
                return button;
        return nullptr;
    }

    // Relies on the order in which the viewer creates its labels: the picture is label 0 and the
    // message label 1.
    static QString ShownText(MessageWidget& widget)
    {
        return widget.findChildren<ClickableLabel*>().at(1)->text();
    }

    static QString HistoryFile() { return MessageHistory::Instance().FilePath(); }

    // Sends only the press, without a release, so a link has to open on the press itself. The
    // event is delivered before sendEvent returns, and the result can be checked right after.
    static void PressLeft(QWidget* label)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(label, &press);
    }
};

TEST_F(MessageWidgetTest, CloseOnlyAtTheLastMessage)
{
    MessageWidget widget(Records(7100, 3));
    QPushButton* previous = Button(widget, "Previous");
    QPushButton* next = Button(widget, "Next");
    QPushButton* close = Button(widget, "Close");
    ASSERT_TRUE(previous && next && close);
    // Equal minimum and maximum mean a fixed width.
    EXPECT_EQ(previous->minimumWidth(), previous->maximumWidth());
    EXPECT_EQ(close->maximumWidth(), next->maximumWidth());

    EXPECT_FALSE(previous->isHidden());
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    EXPECT_FALSE(close->isEnabled());
    EXPECT_EQ(ShownText(widget), QStringLiteral("Message 0"));

    next->click();
    next->click();
    EXPECT_EQ(widget.GetCurrentIndex(), 2);
    EXPECT_EQ(ShownText(widget), QStringLiteral("Message 2"));
    EXPECT_TRUE(close->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    // Stepping back from the last message must disable "Close" again, even though all messages
    // have been seen.
    previous->click();
    EXPECT_EQ(ShownText(widget), QStringLiteral("Message 1"));
    EXPECT_FALSE(close->isEnabled());

    // Every offered message is now in the history, not skipped.
    for (int32_t id : {7100, 7101, 7102})
        EXPECT_FALSE(MessageHistory::Instance().IsSkipped(id));

    // One message: no paging, "Close" at once; a message without picture hides the picture.
    MessageWidget one(Records(7110, 1));
    EXPECT_TRUE(Button(one, "Previous")->isHidden());
    EXPECT_TRUE(Button(one, "Next")->isHidden());
    EXPECT_TRUE(Button(one, "Close")->isEnabled());
    EXPECT_TRUE(one.findChildren<ClickableLabel*>().at(0)->isHidden());
}

TEST_F(MessageWidgetTest, DontShowAgainDropsTheMessageAndIsStored)
{
    MessageWidget widget(Records(7200, 3));
    auto* box = widget.findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Don't show again."));

    // Ticking marks the message in the history at once, but it leaves the list only when the
    // viewer moves on. "Next" then removes it, so the index stays 0 while three messages become
    // two and the second one shows, with the box cleared for it.
    box->click();
    EXPECT_TRUE(MessageHistory::Instance().IsSkipped(7200));
    Button(widget, "Next")->click();
    ASSERT_EQ(widget.GetMessages().size(), 2u);
    EXPECT_EQ(widget.GetCurrentIndex(), 0);
    EXPECT_EQ(ShownText(widget), QStringLiteral("Message 1"));
    EXPECT_FALSE(box->isChecked());

    // Read while the viewer is still open, so the marks must be on disk without waiting for it to
    // close. 7201 is already listed because it is now on show.
    QFile file(HistoryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    EXPECT_TRUE(xml.contains("<Msg id=\"7200\" skip=\"1\"/>")) << xml.constData();
    EXPECT_TRUE(xml.contains("<Msg id=\"7201\" skip=\"0\"/>")) << xml.constData();

    // Ticked and unticked again before leaving: the message stays, not skipped.
    box->click();
    box->click();
    // Nothing is dropped this time, so "Next" moves the index from 0 to 1.
    Button(widget, "Next")->click();
    EXPECT_EQ(widget.GetMessages().size(), 2u);
    EXPECT_EQ(widget.GetCurrentIndex(), 1);
    EXPECT_FALSE(MessageHistory::Instance().IsSkipped(7201));

    // Skipped messages are not offered again.
    MessageWidget again(Records(7200, 3));
    ASSERT_EQ(again.GetMessages().size(), 2u);
    EXPECT_EQ(again.GetMessages().front().id, 7201);
}

TEST_F(MessageWidgetTest, AllSkippedShowsNothing)
{
    // Each id is entered as not skipped first and then marked, as if the user had ticked it in an
    // earlier run.
    for (int32_t id : {7300, 7301}) {
        MessageHistory::Instance().Add(id, false);
        MessageHistory::Instance().SetSkipped(id, true);
    }
    MessageWidget widget(Records(7300, 2));
    // Nobody would close the dialog if it opened, so exec must return by itself; the time limit
    // shows that it did not wait.
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(widget.exec(), 0);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(widget.isVisible());
    EXPECT_TRUE(widget.GetMessages().empty());
}

TEST_F(MessageWidgetTest, OnlyWebLinksAreOpened)
{
    // Two catchers stand in for the system's programs: one for the schemes that may open, one for
    // those that must not. A link passed on wrongly is recorded and nothing is launched.
    UrlCatcher web;
    UrlCatcher other;
    for (const char* scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &web, "Open");
    for (const char* scheme : {"file", "mailto", "ftp"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &other, "Open");

    // Besides the plain schemes, the cases cover an upper-case scheme, a path without a scheme and
    // an empty link.
    const struct
    {
        const char* href;
        bool opens;
    } cases[] = {
        {"https://example.org/news?id=1", true},
        {"HTTP://example.org/", true},
        {"file:///bin/sh", false},
        {"/bin/sh", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org/x", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.href);
        web.opened.clear();
        other.opened.clear();
        // The same id serves all cases: the message is shown but never ticked, so it is offered
        // again each time.
        std::vector<MessageRecord> records = Records(7400, 1);
        records[0].href = QLatin1String(c.href);
        MessageWidget widget(records);
        // The rule is checked by itself here, and the press below checks that the viewer applies
        // it.
        EXPECT_EQ(MessageWidget::IsOpenableLink(records[0].href), c.opens);
        PressLeft(widget.findChildren<ClickableLabel*>().at(1));
        EXPECT_EQ(web.opened.size(), c.opens ? 1 : 0);
        EXPECT_TRUE(other.opened.isEmpty());

        // The hand cursor shows over a message with a link.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(widget.findChildren<ClickableLabel*>().at(1), &enter);
        // The cursor depends only on whether there is a link, so a mailto link shows the hand
        // although pressing it opens nothing.
        EXPECT_EQ(widget.cursor().shape(),
                  records[0].href.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget.findChildren<ClickableLabel*>().at(1), &leave);
        EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
    }
    // The catchers are local to this test, so the handlers must be removed before they are
    // destroyed.
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

TEST_F(MessageWidgetTest, SiteTextIsShownAsPlainTextAndLocalPicturesAreNotRead)
{
    // A picture on this machine that a message could try to show.
    QImage local(40, 30, QImage::Format_RGB32);
    // A valid picture that is really on disk is needed: with a missing or broken file, the empty
    // label checked below would prove nothing.
    local.fill(Qt::red);
    const QString localPath = QDir(TestEnv::HomeFolder()).filePath(QStringLiteral("local-picture.png"));
    ASSERT_TRUE(local.save(localPath));
    const QString localUrl = QUrl::fromLocalFile(localPath).toString();

    // The local file is tried in three ways: inside markup in the message, as a file address and
    // as a bare path.
    const struct
    {
        QString message;
        QString url;
    } cases[] = {
        {QStringLiteral("<b>Bold</b> <img src=\"%1\"> <a href=\"file:///bin/sh\">run</a>").arg(localUrl), QString()},
        {QStringLiteral("Picture from this machine"), localUrl},
        {QStringLiteral("Picture by path"), localPath},
    };
    int32_t id = 7500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        std::vector<MessageRecord> records = Records(id++, 1);
        records[0].message = c.message;
        records[0].url = c.url;
        MessageWidget widget(records);
        const QList<ClickableLabel*> labels = widget.findChildren<ClickableLabel*>();
        ASSERT_EQ(labels.size(), 2);
        // The text is the site's text, character for character, and is not read as markup.
        EXPECT_EQ(labels.at(1)->text(), c.message);
        EXPECT_EQ(labels.at(1)->textFormat(), Qt::PlainText);
        EXPECT_FALSE(labels.at(1)->openExternalLinks());
        // No picture comes from the local file.
        EXPECT_TRUE(labels.at(0)->pixmap(Qt::ReturnByValue).isNull());
    }
}

// Traced for the first case: height 1000 is cut to 864, which makes the width 3456; that is cut to
// 1536, which makes the height 384.
TEST_F(MessageWidgetTest, PictureFitsTheScreenBox)
{
    // 4000 x 1000 on a 1920 x 1080 screen: box 1536 x 864; height first, then width.
    EXPECT_EQ(MessageWidget::FitPictureSize(QSize(4000, 1000), QSize(1536, 864)), QSize(1536, 384));
    // A picture that already fits keeps its size and is not enlarged.
    EXPECT_EQ(MessageWidget::FitPictureSize(QSize(800, 600), QSize(1536, 864)), QSize(800, 600));
    // Only the height is too large: 1000 * 864 / 2000 gives the width 432.
    EXPECT_EQ(MessageWidget::FitPictureSize(QSize(1000, 2000), QSize(1536, 864)), QSize(432, 864));
    // An empty size has no proportions to keep and must come back unchanged.
    EXPECT_EQ(MessageWidget::FitPictureSize(QSize(0, 0), QSize(1536, 864)), QSize(0, 0));
}

} // namespace

#include "messagewidget_test.moc"
