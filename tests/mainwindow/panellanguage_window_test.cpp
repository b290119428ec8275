// A live language switch in the real window, with the panels open: every text a panel keeps
// for retranslation shows the catalogue's text for the new language and the English source
// again after switching back, and the panel still fits the dock at 1280 x 800 without a
// sideways scroll bar.
#include "components/widgets/keptsourcetexts.h"
#include "components/widgets/mydockwidget.h"
#include "languagedriver.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "settingsinstance.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

using MainWindowTest::ChooseLanguage;
using MainWindowTest::Settings;

namespace {

// The text a kept object shows now, and what the catalogue gives for its source.
struct KeptText
{
    QString shown;
    QString expected;
    QString source;
};

// The item text of a tool box's or tab widget's page.
QString PageText(QWidget* page)
{
    for (QWidget* up = page->parentWidget(); up; up = up->parentWidget()) {
        if (auto* box = qobject_cast<QToolBox*>(up))
            return box->itemText(box->indexOf(page));
        if (auto* tabs = qobject_cast<QTabWidget*>(up))
            return tabs->tabText(tabs->indexOf(page));
    }
    return QString();
}

bool HasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The panel's shown words: the labels, buttons and group boxes a user sees with a letter in
// them, and how many of those keep their source.
struct Share
{
    int shown = 0;
    int kept = 0;
    QStringList unkept;
};

Share KeptShare(QWidget* panel)
{
    Share share;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(panel))
            continue;
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            text = group->title();
        if (!HasLetter(text))
            continue;
        ++share.shown;
        bool kept = widget->property("keptSourceText").isValid();
        // A tool button shows its action's text.
        if (auto* tool = qobject_cast<QToolButton*>(widget))
            if (QAction* action = tool->defaultAction())
                kept = kept || action->property("keptSourceText").isValid();
        if (kept)
            ++share.kept;
        else
            share.unkept << text;
    }
    return share;
}

std::vector<KeptText> KeptTexts(QWidget* panel)
{
    std::vector<KeptText> texts;
    QList<QObject*> objects = panel->findChildren<QObject*>();
    objects.prepend(panel);
    for (QObject* object : objects) {
        // A combo box's items taken from the catalogue.
        if (auto* box = qobject_cast<QComboBox*>(object)) {
            const QVariantList items = box->property("keptItemSources").toList();
            for (int i = 0; i < items.size() && i < box->count(); ++i) {
                const QStringList kept = items[i].toStringList();
                if (kept.size() != 2)
                    continue;
                texts.push_back({box->itemText(i),
                                 QCoreApplication::translate(kept[0].toUtf8().constData(), kept[1].toUtf8().constData()),
                                 kept[1]});
            }
        }
        const QVariant source = object->property("keptSourceText");
        if (!source.isValid())
            continue;
        KeptText kept;
        // The English text: the source with its arguments.
        kept.source = QString::fromUtf8(source.toByteArray());
        for (const QString& argument : object->property("keptSourceArguments").toStringList())
            kept.source = kept.source.arg(argument);
        kept.expected = Mivo::Components::KeptTextTranslation(object);
        if (auto* action = qobject_cast<QAction*>(object))
            kept.shown = action->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(object))
            kept.shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(object))
            kept.shown = label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(object))
            kept.shown = group->title();
        else if (auto* page = qobject_cast<QWidget*>(object))
            kept.shown = PageText(page);
        texts.push_back(kept);
    }
    return texts;
}

// Whether a scroll area round the panel (the dock's) shows a sideways bar, or the panel needs
// more width than the dock gives it.
QString FitProblem(QWidget* panel)
{
    // Nothing of the panel lies beyond the panel itself, nor the panel beyond the dock.
    if (panel->width() < panel->minimumSizeHint().width())
        return QStringLiteral("the panel is %1 px wide but needs %2")
            .arg(panel->width())
            .arg(panel->minimumSizeHint().width());
    const QRect own = panel->rect();
    for (QWidget* child : panel->findChildren<QWidget*>())
        if (child->isVisible() && child->parentWidget() == panel &&
            !own.contains(QRect(child->pos(), child->size())))
            return QStringLiteral("%1 reaches beyond the panel").arg(child->metaObject()->className());
    for (QScrollArea* area : panel->findChildren<QScrollArea*>())
        if (area->isVisible() && area->horizontalScrollBar()->isVisible()) {
            // Name what is wider than the area shows.
            QString wide;
            if (QWidget* contents = area->widget())
                for (QWidget* child : contents->findChildren<QWidget*>())
                    if (child->isVisible() && child->minimumSizeHint().width() > area->viewport()->width() - 20)
                        wide += QStringLiteral(" %1 '%2' %3;")
                                    .arg(child->metaObject()->className(),
                                         qobject_cast<QGroupBox*>(child) ? qobject_cast<QGroupBox*>(child)->title()
                                                                         : child->objectName())
                                    .arg(child->minimumSizeHint().width());
            return QStringLiteral("a sideways scroll bar in %1 (%2 px shown):%3")
                .arg(area->metaObject()->className())
                .arg(area->viewport()->width())
                .arg(wide);
        }
    for (QWidget* up = panel->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up))
            if (area->horizontalScrollBar()->isVisible())
                return QStringLiteral("a sideways scroll bar");
    for (QWidget* up = panel->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<QDockWidget*>(up)) {
            if (QWidget* window = up->parentWidget())
                if (!window->rect().contains(up->geometry()))
                    return QStringLiteral("the dock reaches past the window's edge");
            if (panel->minimumSizeHint().width() > up->width())
                return QStringLiteral("needs %1 px, the dock has %2")
                    .arg(panel->minimumSizeHint().width())
                    .arg(up->width());
            break;
        }
    return QString();
}

// Presses a panel's button; a panel that warns of what it lacks without a study (the
// appliance panels do) has its message answered.
void OpenPanel(QAction* button)
{
    ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
    button->trigger();
}

} // namespace

TEST(PanelLanguageWindow, PanelsSpeakTheChosenLanguageAndFitTheDock)
{
    using Mivo::Components::WindowHost;
    TestEnv::InitResources();
    Settings().disableUpdate = true;
    MainWindow window;
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.ReleasePendingActionsForTest();
    // Every panel the window offers a button for, each opened once from it before the
    // first switch, so that it is built in English.
    std::vector<WindowHost::SidePanel> panels;
    for (int i = 0; i < WindowHost::UnusedPanel; ++i) {
        const auto which = WindowHost::SidePanel(i);
        QAction* button = window.GetSidePanelButton(which);
        if (!button)
            continue;
        OpenPanel(button);
        QWidget* panel = window.GetBuiltSidePanel(which);
        ASSERT_TRUE(panel) << which;
        panels.push_back(which);
    }
    EXPECT_GE(panels.size(), 20u);
    const char* const languages[] = {"German",  "Polish",     "Italian", "Arabic",  "Russian",
                                     "Ukrainian", "Slovakian", "Czech",   "Danish",  "Vietnamese",
                                     "French",  "Spanish",    "Turkish", "English"};
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(ChooseLanguage(window, QLatin1String(language)));
        const bool english = QLatin1String(language) == QLatin1String("English");
        int translatedInAll = 0;
        for (auto which : panels) {
            SCOPED_TRACE(which);
            OpenPanel(window.GetSidePanelButton(which));
            QWidget* panel = window.GetBuiltSidePanel(which);
            QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 5000);
            QCoreApplication::processEvents();
            const std::vector<KeptText> kept = KeptTexts(panel);
            int translated = 0;
            for (const KeptText& text : kept) {
                EXPECT_EQ(text.shown.toStdString(), text.expected.toStdString()) << text.source.toStdString();
                translated += text.expected != text.source ? 1 : 0;
            }
            translatedInAll += translated;
            if (english) {
                EXPECT_EQ(translated, 0);
            }
            // Most of what the panel shows is kept: a panel that keeps nothing stays in the
            // language it was built in.
            const Share share = KeptShare(panel);
            if (qEnvironmentVariableIsSet("VELUNDA_PANEL_SHARES"))
                qInfo("%s panel %d: %d of %d kept, %d translated", language, int(which), share.kept, share.shown,
                      translated);
            EXPECT_FALSE(kept.empty()) << "the panel keeps none of its texts";
            EXPECT_GE(share.kept * 4, share.shown * 3)
                << share.kept << " of " << share.shown << " kept; not: " << share.unkept.join(" | ").toStdString();
            // The dock takes its new width as the panel's layout settles.
            const bool fits = QTest::qWaitFor([&]() { return FitProblem(panel).isEmpty(); }, 3000);
            EXPECT_TRUE(fits) << FitProblem(panel).toStdString();
            const QByteArray shots = qgetenv("VELUNDA_SCREENSHOT_DIR");
            if (!shots.isEmpty())
                window.grab().save(QDir(QFile::decodeName(shots))
                                       .filePath(QStringLiteral("panellanguage_%1_%2.png").arg(language).arg(which)));
        }
        // The catalogues translate most of what the panels show.
        if (!english) {
            EXPECT_GT(translatedInAll, 300);
        }
    }
}
