#pragma once

#include "data/Database.h"

#include <QString>

class Clock;
class Prompter;
class SettingsStore;
class ShellOpen;
class StartWithSystem;
class TrayIcon;
class VersionSource;

// What the main window is given rather than reaching for globals.
struct AppServices {
    SettingsStore& settings;
    StartWithSystem& startWithSystem;
    // The program's icon in the notification area.
    TrayIcon& tray;
    Clock& clock;
    Prompter& prompter;
    // The program's folder, ending with a path separator: the database lies there.
    QString programFolder;
    // Tests skip the 2.5 s splash.
    bool showSplash = true;
    // A write-protected database file opens this way too.
    Database::Access databaseAccess = Database::Access::ReadWrite;
    // Where the running program keeps the lock and the socket that make it
    // the only one on its database; empty for the user's runtime folder.
    QString instanceFolder{};
    // The system's open operation for web and mail addresses; none for the desktop's own.
    ShellOpen* shellOpen = nullptr;
    // Where the published version is read; none for the product site over HTTP.
    VersionSource* versionSource = nullptr;
};
