/*
 * Moves the settings window's values between the settings store and the system's start-up entry,
 * clamping the history days both ways.
 */
#include "app/ProgramOptions.h"

#include "app/ProgramFolders.h"
#include "app/StartWithSystem.h"
#include "services/SettingsStore.h"

#include <QtGlobal>

namespace ProgramOptions {

namespace {
const QString kStartMinimized = QStringLiteral("STARTTRAYMINIMIZED");
const QString kHistoryDays = QStringLiteral("WATTERPARAMETERSPERIOD");
const QString kPhotosFolder = QStringLiteral("PHOTOSPATH");
} // namespace

Values read(const SettingsStore& store, const StartWithSystem& startUp, const QString& photosFolder)
{
    Values values;
    values.photosFolder = photosFolder;
    values.startWithSystem = startUp.isEnabled();
    values.startMinimized = store.readInteger(kStartMinimized, 0) != 0;
    // The history days are clamped into 1–300000, so a stored 0 shows as 1 and 500000 as 300000.
    values.historyDays = qBound(kFewestDays, store.readInteger(kHistoryDays, kDefaultDays), kMostDays);
    return values;
}

bool namesAFolder(const QString& folderText)
{
    // "  " names no folder; " x " does.
    return !folderText.trimmed().isEmpty();
}

QString write(SettingsStore& store, StartWithSystem& startUp, const Values& values, const QString& executablePath)
{
    store.writeBool(kStartMinimized, values.startMinimized);
    // Clamped again, so values that bypassed the window cannot store days out of range.
    store.writeInteger(kHistoryDays, qBound(kFewestDays, values.historyDays, kMostDays));
    const QString folder = ProgramFolders::withSeparator(values.photosFolder);
    store.writeString(kPhotosFolder, folder);
    if (values.startWithSystem)
        startUp.enable(executablePath);
    else
        startUp.disable();
    // Flushed last, after the start-up entry has changed, so the store's writes reach the file
    // before returning.
    store.flush();
    return folder;
}

} // namespace ProgramOptions
