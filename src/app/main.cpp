/*
 * Program entry. It creates the Qt application, then the platform settings store,
 * start-with-system control, tray icon, clock and prompter, bundles them as AppServices and hands
 * control to runProgram, whose result becomes the exit code. All of these objects live on main's
 * stack, so they last for the whole run.
 */
#include "app/AppServices.h"
#include "app/Pictures.h"
#include "app/ProgramFolders.h"
#include "app/ProgramRun.h"
#include "app/StartWithSystem.h"
#include "app/UserSettingsStore.h"
#include "controls/Prompter.h"
#include "controls/SystemTrayIcon.h"
#include "services/Clock.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reefnote"));
    QApplication::setApplicationVersion(QStringLiteral(REEFNOTE_VERSION));

    auto settings = createUserSettingsStore();
    auto startWithSystem = createStartWithSystem();
    SystemTrayIcon tray(Pictures::programIcon(), Pictures::trayBlinkIcon(), QStringLiteral("Reefnote"));
    SystemClock clock;
    DialogPrompter prompter(QStringLiteral("Reefnote"));
    AppServices services{*settings, *startWithSystem, tray, clock, prompter, ProgramFolders::ofExecutable()};
    return runProgram(app, services);
}
