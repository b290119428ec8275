// The main window's commands reach their work: the action tables and the dialogs of the
// multi-step commands connect to slots by name, so a renamed or removed slot would leave a
// command silently dead. Checked from the outside: the window built with no failed
// connection, every visible command wired, and a chain's dialog reused with its next step run
// once per acceptance.
#include "filedialogdriver.h"
#include "mainwindow/mainwindow.h"
#include "modalsequence.h"
#include "testenvironment.h"

#include "applicationsettings/applicationsettings.h"
#include "support/testutil.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <memory>

namespace MainWindowCommands {

QStringList* slotTableMessages = nullptr;

void CollectSlotTableMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (slotTableMessages)
        slotTableMessages->push_back(text);
}

// Qt's connection failures, as Qt reports them.
bool IsConnectionFailure(const QString& text)
{
    return text.contains(QStringLiteral("QObject::connect")) ||
           text.contains(QStringLiteral("No such slot")) || text.contains(QStringLiteral("No such signal"));
}

// Whether anything listens to the signal. The check is protected in QObject; a member pointer
// taken through a class of our own reaches it for any sender.
struct SignalListeners : QObject
{
    static bool Any(const QObject* sender, const QMetaMethod& signal)
    {
        return sender && (sender->*(&SignalListeners::isSignalConnected))(signal);
    }
};

bool Connected(QObject* sender, const QMetaMethod& signal)
{
    return SignalListeners::Any(sender, signal);
}

// Whether triggering the action reaches anything: its own signals, its group, or the menu
// that holds it (menus that serve a list of entries answer their own triggered(QAction*)).
bool Wired(QAction* action)
{
    if (Connected(action, QMetaMethod::fromSignal(&QAction::triggered)) ||
        Connected(action, QMetaMethod::fromSignal(&QAction::toggled)))
        return true;
    if (QActionGroup* group = action->actionGroup())
        if (Connected(group, QMetaMethod::fromSignal(&QActionGroup::triggered)))
            return true;
    for (QWidget* holder : action->associatedWidgets())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            if (Connected(menu, QMetaMethod::fromSignal(&QMenu::triggered)))
                return true;
    return false;
}

class MainWindowCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    }
};

TEST_F(MainWindowCommandsTest, TheWindowIsBuiltWithoutAFailedConnectionAndEveryVisibleCommandIsWired)
{
    QStringList messages;
    slotTableMessages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(CollectSlotTableMessage);
    auto window = std::make_unique<MainWindow>();
    qInstallMessageHandler(previous);
    slotTableMessages = nullptr;
    for (const QString& text : messages)
        EXPECT_FALSE(IsConnectionFailure(text)) << text.toStdString();

    int visible = 0;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->isVisible() || action->isSeparator() || action->menu() ||
            qobject_cast<QWidgetAction*>(action))
            continue;
        // Only commands that a menu or a toolbar shows.
        if (action->associatedWidgets().isEmpty())
            continue;
        ++visible;
        EXPECT_TRUE(Wired(action)) << action->objectName().toStdString() << " \""
                                   << action->text().toStdString() << "\" reaches nothing";
    }
    // The menus and toolbars hold far more than a handful of commands; a count near zero would
    // mean the walk above looked at nothing.
    EXPECT_GT(visible, 100);
}

TEST_F(MainWindowCommandsTest, AChainsDialogIsReusedAndEachAcceptanceRunsTheNextStepOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString damaged = folder.filePath(QStringLiteral("damaged.mvs"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a study");
    }

    MainWindow window;
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isVisible());

    open->trigger();
    QFileDialog* first = MainWindowTest::VisibleFileDialog(window);
    ASSERT_NE(first, nullptr);
    first->reject();
    open->trigger();
    QFileDialog* second = MainWindowTest::VisibleFileDialog(window);
    ASSERT_EQ(second, first);
    EXPECT_EQ(window.findChildren<QFileDialog*>().size(), 1);

    // Accepting runs the reading step once: one loading error, not one per trigger.
    const auto accept = [](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->accept();
        else
            modal->close();
    };
    ModalSequence answers({accept, accept});
    ASSERT_TRUE(MainWindowTest::Choose(window, damaged));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.Done() >= 1; }, 30000)) << "no message came";
    // One message for the one damaged file.
    EXPECT_TRUE(TestUtil::StaysTrue([&] { return answers.Done() == 1; }, 400));
    ASSERT_EQ(answers.Done(), 1u);
    EXPECT_EQ(answers.titles.value(0), QStringLiteral("Loading error"));
    EXPECT_EQ(window.GetStudy(), nullptr);
}

} // namespace MainWindowCommands
