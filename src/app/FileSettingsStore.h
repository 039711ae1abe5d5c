#pragma once

#include "services/SettingsStore.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSet>
#include <QString>

// Settings kept in one JSON file: an object whose members are the named values,
// integers as whole JSON numbers within the range of int, strings as JSON
// strings. Any other member reads as "stored as another type"; a file that is
// not a JSON object reads as empty.
//
// The file is read once, when the store is made; reads and writes then work on
// the values in memory. flush() replaces the whole file atomically with them
// (garbage is replaced). When another program has changed the file since this
// store last read or wrote it, the flush reads it again and puts only this
// store's changes on top, so values written elsewhere are kept. A file that
// exists but cannot be read is never written over.
class FileSettingsStore : public SettingsStore {
public:
    explicit FileSettingsStore(QString filePath);

    QString filePath() const { return m_filePath; }

    bool isAvailable() const override { return m_available; }
    std::optional<int> readInteger(const QString& name) const override;
    std::optional<QString> readString(const QString& name) const override;
    void writeInteger(const QString& name, int value) override;
    void writeString(const QString& name, const QString& value) override;
    void remove(const QString& name) override;
    void flush() override;

    using SettingsStore::readInteger;

    // How often the file was parsed and written since the store was made.
    int fileReads() const { return m_reads; }
    int fileWrites() const { return m_writes; }

private:
    // What tells that someone else wrote the file: a replaced file has another
    // modification time or size.
    struct FileStamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    FileStamp stamp() const;

    // The file's values: empty when it is missing or not a JSON object; nullopt
    // when it exists but cannot be read.
    std::optional<QJsonObject> readFile();
    bool writeFile(const QJsonObject& values);
    // An undefined value removes the name.
    void change(const QString& name, const QJsonValue& value);

    QString m_filePath;
    bool m_available = false;
    // False when the file could not be read when the store was made.
    bool m_writable = false;
    QJsonObject m_values;
    // Names written or removed since the last flush.
    QSet<QString> m_changed;
    FileStamp m_seen;
    int m_reads = 0;
    int m_writes = 0;
};
