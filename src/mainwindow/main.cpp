// Program entry: prepares the process, theme and language, builds the main
// window, refuses a second running copy, opens a start-up file and runs the
// event loop; afterwards it writes the settings.
#include "applicationsettings/applicationsettings.h"
#include "arches/wirecatalog.h"
#include "brackets/attachmentcatalog.h"
#include "brackets/bracketcatalog.h"
#include "brackets/motioncatalog.h"
#include "components/dialogs/messagewidget.h"
#include "components/dialogs/splashscreen.h"
#include "components/dialogs/startupmessages.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/singleinstanceguard.h"
#include "mainwindow/startuputils.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

#include <cstdlib>
#include <ctime>
#include <memory>

using Mivo::ApplicationSettings::ApplicationSettings;

static void InitResources()
{
    // The resources live in a static library; name them so the linker keeps them.
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(language);
    Q_INIT_RESOURCE(waxup);
    Q_INIT_RESOURCE(interview);
}

int main(int argc, char** argv)
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.CreateWorkingFolders();

    const QString programFolder = Mivo::Startup::GetProgramFolder();
    QCoreApplication::addLibraryPath(programFolder);
    QCoreApplication::addLibraryPath(programFolder + QStringLiteral("platforms"));
    QCoreApplication::addLibraryPath(programFolder + QStringLiteral("imageformats"));

    std::unique_ptr<QApplication> application(new QApplication(argc, argv));
    InitResources();

    // The catalogue libraries beside the program, before any scene loads its arch forms;
    // without them the bracket, wire, motion-appliance and attachment features stay off.
    Mivo::Brackets::LoadBracketCatalog(programFolder);
    Mivo::Arches::LoadWireCatalog(programFolder);
    Mivo::Brackets::LoadMotionCatalog(programFolder);
    Mivo::Brackets::LoadAttachmentCatalog(programFolder);

    std::unique_ptr<SingleInstanceGuard> guard(
        new SingleInstanceGuard(QString::fromStdWString(settings.GetApplicationDataFolder())));

    application->setStyleSheet(Mivo::Startup::ReadThemeStyleSheet(settings.GetLayout()));

    Mivo::Startup::ChooseLanguage();
    Mivo::Startup::InstallTranslators();

    // Built but not shown: the main window appears quickly enough on its own.
    std::unique_ptr<Mivo::Components::SplashScreen> splash(
        new Mivo::Components::SplashScreen(QPixmap(QStringLiteral(":/resources/splash.png"))));

    std::unique_ptr<MainWindow> window(new MainWindow());

    if (!guard->Create() && settings.allowOnly1Copy) {
        QMessageBox::critical(window.get(), QString::fromStdWString(settings.GetApplicationName()),
                              QLabel::tr("Application is already running!"), QMessageBox::Ok);
        window.reset();
        splash.reset();
        guard.reset();
        application.reset();
        return -1;
    }

    window->setLocale(Mivo::Startup::ApplyDefaultLocale(settings.decimalSeparator));

    // The start-up news from the update site; with no site, no answer or nothing left on
    // offer the viewer is not shown.
    {
        const std::vector<Mivo::Components::MessageRecord> news = Mivo::Components::StartupMessages::Fetch();
        if (!news.empty()) {
            Mivo::Components::MessageWidget messages(news, nullptr);
            messages.exec();
        }
    }

    if (Mivo::Startup::IsStartupProbeRequested())
        Mivo::Startup::InstallStartupProbe(*window);
    Mivo::Startup::ShowMainWindow(*window);
    splash->finish(window.get());

    // The read-only disc's study, or else the file named on the command line.
    window->OpenStartupFiles(QCoreApplication::arguments());

    // Waiting for the window to appear and the start-up load both process events;
    // a close request handled there already ended the program's work, and the
    // quit it asked for was lost because no loop was running yet.
    const int result = window->isVisible() ? application->exec() : 0;

    settings.Save();
    window.reset();
    splash.reset();
    guard.reset();
    application.reset();
    return result;
}
