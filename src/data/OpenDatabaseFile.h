#pragma once

#include <QString>

// Records, for as long as it lives, that this process has a database file open
// through SQLite. POSIX locks belong to a process and a file: closing any other
// descriptor of that file drops every lock the process holds on it, and another
// program that then opens and closes the database deletes the live write-ahead
// log. So code that opens a file the user named asks isInUse() first.
class OpenDatabaseFile {
public:
    explicit OpenDatabaseFile(const QString& databasePath);
    ~OpenDatabaseFile();
    OpenDatabaseFile(const OpenDatabaseFile&) = delete;
    OpenDatabaseFile& operator=(const OpenDatabaseFile&) = delete;

    // Whether path names a database file open in this process or one of its
    // -wal, -shm and -journal files, directly or through symbolic links. The
    // path need not exist. Names are compared without regard to case, which
    // may refuse a file that merely resembles one on a case-sensitive system
    // but never lets a database file through on one that is not. Safe to call
    // from any thread.
    static bool isInUse(const QString& path);

private:
    QString m_folder; // canonical, without a trailing separator
    QString m_name;
};
