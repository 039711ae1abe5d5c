#include "app/ProgramRun.h"

#include "app/AppServices.h"
#include "app/ProgramFolders.h"
#include "app/SingleInstance.h"
#include "app/TMainForm.h"
#include "controls/Prompter.h"

#include <QApplication>

#include <memory>

int runProgram(QApplication& app, AppServices& services)
{
    SingleInstance instance(ProgramFolders::databaseFile(services.programFolder), services.instanceFolder);
    if (!instance.claim())
        return 0;
    std::unique_ptr<TMainForm> form;
    try {
        form = std::make_unique<TMainForm>(services);
    } catch (const DatabaseError& e) {
        services.prompter.showError(HandlerGuard::withFullStop(e.message()));
        return 1;
    }
    // Other windows (the stopwatch) may still be open: closing the main window ends the program.
    // Only that: while the main window is hidden in the tray, a message box may be the one window
    // shown, and its closing must not end the program behind the main window's back.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(form.get(), &TMainForm::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::activationRequested, form.get(), &TMainForm::BringToFront);
    form->show();
    return app.exec();
}
