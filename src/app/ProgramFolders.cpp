/*
 * Builds the program's folder paths: each one ends with a native separator, and file paths are
 * made by appending to such a folder. establishPhotosFolder picks the photos folder from the
 * settings store or falls back to one beside the program.
 */
#include "app/ProgramFolders.h"

#include "services/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramFolders {

QString withSeparator(const QString& folder)
{
    // On Windows "C:/a" becomes "C:\a" and then "C:\a\"; a path that already ends with a separator
    // is returned unchanged.
    const QString native = QDir::toNativeSeparators(folder);
    if (native.endsWith(QDir::separator()))
        return native;
    return native + QDir::separator();
}

QString ofExecutable()
{
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString databaseFile(const QString& programFolder)
{
    return programFolder + QStringLiteral("reefnote.db");
}

QString establishPhotosFolder(const SettingsStore& store, const QString& programFolder)
{
    const QString fallback = withSeparator(programFolder + QStringLiteral("Photos"));
    const std::optional<QString> stored = store.readString(QStringLiteral("PHOTOSPATH"));
    // A stored value of another type (nullopt) and a missing one (empty string) both end in the
    // fallback; a stored folder is used as written, without adding a separator.
    QString folder = stored.value_or(fallback);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = fallback;
    if (folder == fallback)
        QDir().mkpath(fallback); // a failure shows later, when a photo is loaded or copied
    return folder;
}

} // namespace ProgramFolders
