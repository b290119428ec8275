// Themes: the style sheets the theme commands apply to the whole application and the
// action icons that follow the theme's icon folder.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/implantstabwidget.h"
#include "components/tabwidgets/objects3dtabwidget.h"
#include "components/widgets/createicon.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstring>

namespace {

Mivo::ApplicationSettings::ApplicationSettings& ThemeSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// The actions whose icons follow the theme, by their text, with the icon's name inside
// the theme folder.
const struct
{
    const char* text;
    const char* icon;
} ThemeIcons[] = {{QT_TRANSLATE_NOOP("MainWindow", "Four views"), "toolbar/fourview.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Two views"), "toolbar/two_views.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Show Mandible"), "toolbar/lowerjaw.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Show both jaws"), "toolbar/bothjaw.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Show Maxilla"), "toolbar/upperjaw.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Redo"), "toolbar/redo.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Undo"), "toolbar/undo.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Six views"), "toolbar/sixview.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Custom views"), "toolbar/customview.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "One view"), "toolbar/oneview.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Occlusion view"), "toolbar/occlusionview.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Show occlusion"), "toolbar/occlusion.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Reset view"), "toolbar/resetview.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Show Grid"), "toolbar/showgrid.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Hide bases"), "toolbar/hidebases.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Hide left side"), "toolbar/leftside.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Hide right side"), "toolbar/rightside.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Perspective view"), "toolbar/perspective.png"},
                  {QT_TRANSLATE_NOOP("MainWindow", "Stereo view"), "toolbar/stereo.png"}};

// Standard commands take the desktop's icon theme where one is installed, so that they
// look like the same commands of the user's other programs; ours stand in elsewhere.
const struct
{
    const char* icon;
    const char* desktopName;
} DesktopIcons[] = {{"toolbar/open.png", "document-open"},   {"toolbar/save.png", "document-save"},
                    {"toolbar/new-file.png", "document-new"}, {"toolbar/undo.png", "edit-undo"},
                    {"toolbar/redo.png", "edit-redo"},       {"toolbar/exit.png", "application-exit"},
                    {"toolbar/about.png", "help-about"},      {"toolbar/cancel.png", "process-stop"}};

} // namespace

void InitIconResources()
{
    Q_INIT_RESOURCE(icons);
}

QIcon MainWindow::ThemeIcon(const char* name)
{
    const QString path =
        QString::fromStdWString(ThemeSettings().GetLayoutPath(QString::fromLatin1(name).toStdWString()));
    // A theme folder without the file gives no icon (and nothing logged).
    const QIcon ours = QFile::exists(path) ? Mivo::Components::CreateIcon(path) : QIcon();
    for (const auto& row : DesktopIcons)
        if (std::strcmp(row.icon, name) == 0)
            return QIcon::fromTheme(QString::fromLatin1(row.desktopName), ours);
    return ours;
}

void MainWindow::ApplyToolbarThemeIcons()
{
    const QList<QAction*> actions = findChildren<QAction*>();
    for (const auto& row : ThemeIcons) {
        const QString text = tr(row.text);
        const QIcon icon = ThemeIcon(row.icon);
        for (QAction* action : actions)
            if (QString(action->text()).remove(QLatin1Char('&')) == text)
                action->setIcon(icon);
    }
    if (auto* implants = qobject_cast<Mivo::Components::ImplantsTabWidget*>(GetBuiltSidePanel(ImplantsPanel)))
        implants->UpdateIcons();
    if (auto* objects = qobject_cast<Mivo::Components::Objects3DTabWidget*>(GetBuiltSidePanel(Objects3DPanel)))
        objects->UpdateLockIcons();
}

QString MainWindow::ReadStyleSheetFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromLatin1(bytes);
}

void MainWindow::ApplyStyleSheetFile(const QString& path)
{
    // A sheet that cannot be read leaves the application unstyled.
    qApp->setStyleSheet(ReadStyleSheetFile(path));
}

void MainWindow::SkinDarkActionTriggered()
{
    ThemeSettings().SetLayout(0);
    ApplyStyleSheetFile(QStringLiteral(":/dark.qss"));
    ApplyThemeIcons();
}

void MainWindow::SkinLightActionTriggered()
{
    ThemeSettings().SetLayout(1);
    ApplyStyleSheetFile(QStringLiteral(":/light.qss"));
    ApplyThemeIcons();
}

// Beige, moon and grey keep their sheet until the program ends; the settings store the
// dark theme for them, which the next start and the icon folder follow.
void MainWindow::SkinBeigeActionTriggered()
{
    ThemeSettings().SetLayout(2);
    ApplyStyleSheetFile(QStringLiteral(":/beige.qss"));
}

void MainWindow::SkinMoonActionTriggered()
{
    ThemeSettings().SetLayout(3);
    ApplyStyleSheetFile(QStringLiteral(":/moon.qss"));
}

void MainWindow::SkinGreyActionTriggered()
{
    ThemeSettings().SetLayout(4);
    ApplyStyleSheetFile(QStringLiteral(":/grey.qss"));
}

void MainWindow::Skin4ActionTriggered()
{
    ApplyStyleSheetFile(QDir::current().filePath(QStringLiteral("default.qss")));
}
