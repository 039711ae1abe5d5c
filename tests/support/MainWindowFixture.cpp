/*
 * Wires the fixture's fakes into the main window's services, makes the window on first use and
 * reopens the settings file for checks.
 */
#include "MainWindowFixture.h"

namespace {
QString settingsPath(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("settings.json"));
}
} // namespace

// Relies on database and configDir being declared before settings and services, since members
// initialise in declaration order.
MainWindowFixture::MainWindowFixture()
    : settings(std::make_unique<FileSettingsStore>(settingsPath(configDir)))
    , services{*settings, startWithSystem, tray, clock, prompter, database.folder(), false}
{
    services.instanceFolder = configDir.path();
    services.shellOpen = &shellOpen;
    services.versionSource = &versionSource;
}

TMainForm& MainWindowFixture::create()
{
    // A window that already exists is reused; destroy() must come first to get a new one.
    if (!m_form)
        m_form = std::make_unique<TMainForm>(services);
    return *m_form;
}

TMainForm& MainWindowFixture::show()
{
    TMainForm& form = create();
    form.show();
    return form;
}

std::unique_ptr<FileSettingsStore> MainWindowFixture::reopenedSettings() const
{
    // A separate store on the same path shows what reached the file, not what the live store still
    // holds.
    return std::make_unique<FileSettingsStore>(settingsPath(configDir));
}
