// A live language switch in the real window, with the panels open: every text a panel keeps
// for retranslation shows the catalogue's text for the new language and the English source
// again after switching back, and the panel still fits the dock at 1280 x 800 without a
// sideways scroll bar.
#include "components/widgets/mydockwidget.h"
#include "languagedriver.h"
#include "mainwindow/mainwindow.h"
#include "settingsinstance.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBox>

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

std::vector<KeptText> KeptTexts(QWidget* panel)
{
    std::vector<KeptText> texts;
    QList<QObject*> objects = panel->findChildren<QObject*>();
    objects.prepend(panel);
    for (QObject* object : objects) {
        const QVariant source = object->property("keptSourceText");
        if (!source.isValid())
            continue;
        KeptText kept;
        kept.source = QString::fromUtf8(source.toByteArray());
        kept.expected = QCoreApplication::translate(object->property("keptSourceContext").toByteArray().constData(),
                                                    source.toByteArray().constData());
        if (auto* action = qobject_cast<QAction*>(object))
            kept.shown = action->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(object))
            kept.shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(object))
            kept.shown = label->text();
        else if (auto* page = qobject_cast<QWidget*>(object)) {
            for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
                if (auto* box = qobject_cast<QToolBox*>(up)) {
                    kept.shown = box->itemText(box->indexOf(page));
                    break;
                }
        }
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
        if (area->isVisible() && area->horizontalScrollBar()->isVisible())
            return QStringLiteral("a sideways scroll bar in ") + area->metaObject()->className();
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

} // namespace

TEST(PanelLanguageWindow, PanelsSpeakTheChosenLanguageAndFitTheDock)
{
    TestEnv::InitResources();
    Settings().disableUpdate = true;
    MainWindow window;
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.ReleasePendingActionsForTest();
    const Mivo::Components::WindowHost::SidePanel panels[] = {Mivo::Components::WindowHost::MeasurementsPanel};
    for (auto which : panels) {
        QAction* button = window.GetSidePanelButton(which);
        ASSERT_TRUE(button) << which;
        button->trigger();
        QWidget* panel = window.GetBuiltSidePanel(which);
        ASSERT_TRUE(panel) << which;
        ASSERT_FALSE(KeptTexts(panel).empty()) << which;
    }
    for (const char* language : {"German", "Polish", "English"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(ChooseLanguage(window, QLatin1String(language)));
        for (auto which : panels) {
            SCOPED_TRACE(which);
            window.GetSidePanelButton(which)->trigger();
            QWidget* panel = window.GetBuiltSidePanel(which);
            QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 5000);
            QCoreApplication::processEvents();
            int translated = 0;
            for (const KeptText& text : KeptTexts(panel)) {
                EXPECT_EQ(text.shown.toStdString(), text.expected.toStdString()) << text.source.toStdString();
                translated += text.expected != text.source ? 1 : 0;
            }
            if (QLatin1String(language) == QLatin1String("English"))
                EXPECT_EQ(translated, 0);
            else
                EXPECT_GT(translated, 5) << "the catalogue translates the panel";
            // The dock takes its new width as the panel's layout settles.
            // (A panel that never fits is reported by the check below, with what is wrong.)
            const bool settled = QTest::qWaitFor([&]() { return FitProblem(panel).isEmpty(); }, 3000);
            const QString problem = FitProblem(panel);
            EXPECT_TRUE(settled || !problem.isEmpty());
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
            const QByteArray shots = qgetenv("VELUNDA_SCREENSHOT_DIR");
            if (!shots.isEmpty())
                window.grab().save(QDir(QFile::decodeName(shots))
                                       .filePath(QStringLiteral("panellanguage_%1_%2.png").arg(language).arg(which)));
        }
    }
}
