#pragma once

#include "FakeStartWithSystem.h"
#include "FakeTrayIcon.h"
#include "FakeVersionSource.h"
#include "FreshDatabase.h"
#include "RecordingShellOpen.h"
#include "ScriptedPrompter.h"
#include "TestClock.h"

#include "app/AppServices.h"
#include "app/FileSettingsStore.h"
#include "app/TMainForm.h"

#include <QTemporaryDir>

#include <memory>

// Everything a main window needs, in temporary folders: a fresh database, a
// settings file of its own, a test clock, a scripted prompter and a tray icon
// in memory, on a desktop with a notification area. No splash, no address is
// opened for real and no version is read from the network.
class MainWindowFixture {
public:
    MainWindowFixture();

    // Creates the main window (raises DatabaseError like the program's start).
    TMainForm& create();
    // Creates it if needed and shows it, running the first showing.
    TMainForm& show();
    TMainForm* form() const { return m_form.get(); }
    void destroy() { m_form.reset(); }

    // A fresh store on the same file, as the next run of the program reads it.
    std::unique_ptr<FileSettingsStore> reopenedSettings() const;

    FreshDatabase database;
    QTemporaryDir configDir;
    std::unique_ptr<FileSettingsStore> settings;
    FakeStartWithSystem startWithSystem;
    FakeTrayIcon tray;
    TestClock clock;
    ScriptedPrompter prompter;
    RecordingShellOpen shellOpen;
    FakeVersionSource versionSource;
    AppServices services;

private:
    std::unique_ptr<TMainForm> m_form;
};
