/*
 * Builds the store for systems without the registry: a JSON file under the user's generic
 * configuration folder, created first if missing.
 */
#include "app/UserSettingsStore.h"
#include "app/FileSettingsStore.h"

#include <QDir>
#include <QStandardPaths>

std::unique_ptr<SettingsStore> createUserSettingsStore()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Reefnote");
    QDir().mkpath(folder);
    return std::make_unique<FileSettingsStore>(folder + QStringLiteral("/settings.json"));
}
