#pragma once

#include <QString>

class SettingsStore;
class StartWithSystem;

// The options of the settings window as the store and the system keep them:
// start with the system (the system's start-up entry), start minimised into
// the tray, the days of measurement history shown from the start, and the
// photos folder. Only the photos folder acts at once; the rest at the next
// start.
namespace ProgramOptions {

constexpr int kFewestDays = 1;
constexpr int kMostDays = 300000;
constexpr int kDefaultDays = 30;

struct Values {
    bool startWithSystem = false;
    bool startMinimized = false;
    int historyDays = kDefaultDays;
    QString photosFolder;
};

// What the window shows: the stored values, the start-up entry, and the
// photos folder of this run.
Values read(const SettingsStore& store, const StartWithSystem& startUp, const QString& photosFolder);

// A folder field holding nothing but blanks names no folder.
bool namesAFolder(const QString& folderText);

// Stores the values in this order: start minimised, the days, the photos
// folder (ending with a path separator), then the start-up entry (the
// executable's path, or none); then hands the store's writes to the system
// at once, so they outlive a run that is killed. Returns the photos folder as
// stored. The folder need not exist.
QString write(SettingsStore& store, StartWithSystem& startUp, const Values& values, const QString& executablePath);

} // namespace ProgramOptions
