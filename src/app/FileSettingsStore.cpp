/*
 * Keeps named integer and string settings in memory as one JSON object, loaded once from a file by
 * the constructor and written back whole by flush(). The write calls only change the object in
 * memory and record each changed name in m_changed; flush() then writes the object, or, when the
 * file's stamp differs from m_seen, writes the file's current contents with just those names laid
 * over them. m_seen is refreshed after each successful write, so the next flush can tell whether
 * someone else has written since. readFile and writeFile are the only places that touch the file,
 * and they keep the read and write counters.
 */
#include "app/FileSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cmath>
#include <limits>
#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcSettings, "reefnote.settings")

bool ensureParentFolder(const QString& filePath)
{
    const QFileInfo info(filePath);
    const QString folder = info.absolutePath();
    return QFileInfo(folder).isDir() || QDir().mkpath(folder);
}

// Any JSON number is held as a double, so it counts as an integer only when it is finite, whole
// and within int: 3.0 gives 3, 2.5 and 3e10 give nullopt, and so does a string such as "3".
std::optional<int> asInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number)
        return std::nullopt;
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}
} // namespace

FileSettingsStore::FileSettingsStore(QString filePath)
    : m_filePath(std::move(filePath))
{
    // With an empty path or a folder that cannot be made, the store stays unavailable and
    // unwritable, so every flush does nothing.
    if (m_filePath.isEmpty() || !ensureParentFolder(m_filePath))
        return;
    // The stamp is taken before reading, so a write that lands between the two makes the stamps
    // differ at the first flush, which then merges instead of overwriting.
    m_seen = stamp();
    const std::optional<QJsonObject> values = readFile();
    // A file that exists but cannot be opened marks the store unavailable and never written; a
    // missing or unparseable file reads as an empty object and still allows writing.
    m_available = m_writable = values.has_value();
    m_values = values.value_or(QJsonObject());
}

std::optional<int> FileSettingsStore::readInteger(const QString& name) const
{
    return asInteger(m_values.value(name));
}

std::optional<QString> FileSettingsStore::readString(const QString& name) const
{
    // A missing name reads as an empty string rather than nullopt; nullopt only means the member
    // holds another JSON type.
    const QJsonValue value = m_values.value(name);
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

void FileSettingsStore::writeInteger(const QString& name, int value)
{
    change(name, value);
}

void FileSettingsStore::writeString(const QString& name, const QString& value)
{
    change(name, value);
}

void FileSettingsStore::remove(const QString& name)
{
    change(name, QJsonValue(QJsonValue::Undefined));
}

void FileSettingsStore::change(const QString& name, const QJsonValue& value)
{
    // Writing the value already held marks nothing, so removing an absent name (undefined equals
    // undefined) or rewriting the same number leaves m_changed as it was.
    if (m_values.value(name) == value)
        return;
    if (value.isUndefined())
        m_values.remove(name);
    else
        m_values.insert(name, value);
    m_changed.insert(name);
}

void FileSettingsStore::flush()
{
    // With nothing changed the file is not rewritten, even when it holds garbage.
    if (m_changed.isEmpty() || !m_writable)
        return;
    QJsonObject values = m_values;
    if (stamp() != m_seen) {
        // Written elsewhere since: keep what is there, with this store's changes on top.
        const std::optional<QJsonObject> stored = readFile();
        // When the file can no longer be read, the merge is abandoned and m_changed is kept for a
        // later flush.
        if (!stored)
            return;
        values = *stored;
        for (const QString& name : std::as_const(m_changed)) {
            const QJsonValue mine = m_values.value(name);
            if (mine.isUndefined())
                values.remove(name);
            else
                values.insert(name, mine);
        }
    }
    if (!writeFile(values))
        return; // the changes stay held for another flush
    // After a merge, the memory copy takes on the values written elsewhere as well, so later reads
    // see them.
    m_values = values;
    m_changed.clear();
    m_seen = stamp();
}

FileSettingsStore::FileStamp FileSettingsStore::stamp() const
{
    const QFileInfo info(m_filePath);
    if (!info.exists())
        return {};
    // A missing file gives the default stamp, so a file that stays missing compares equal and a
    // file created since compares different.
    return {true, info.size(), info.lastModified()};
}

std::optional<QJsonObject> FileSettingsStore::readFile()
{
    const QFileInfo info(m_filePath);
    if (!info.exists())
        return QJsonObject();
    QFile file(m_filePath);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings) << "cannot read" << m_filePath
                              << (info.isFile() ? file.errorString() : QStringLiteral("not a file"));
        return std::nullopt;
    }
    // Counted once the file is open, including reads whose contents turn out not to be a JSON
    // object.
    ++m_reads;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // An empty file reads as empty without a warning.
        if (file.size() > 0)
            qCWarning(lcSettings) << "ignoring settings file" << m_filePath << "that is not a JSON object:"
                                  << (error.error != QJsonParseError::NoError ? error.errorString()
                                                                              : QStringLiteral("other JSON"));
        return QJsonObject();
    }
    return document.object();
}

bool FileSettingsStore::writeFile(const QJsonObject& values)
{
    if (!ensureParentFolder(m_filePath)) {
        qCWarning(lcSettings) << "cannot create the folder of" << m_filePath;
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSettings) << "cannot write" << m_filePath << file.errorString();
        return false;
    }
    file.write(QJsonDocument(values).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qCWarning(lcSettings) << "cannot write" << m_filePath << file.errorString();
        return false;
    }
    ++m_writes;
    return true;
}
