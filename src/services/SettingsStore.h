#pragma once

#include <QString>

#include <optional>

// The per-user store of the program's settings: named values of two kinds,
// integers and strings.
//
// A run reads what was stored and writes back what changed: reads answer from
// the values stored when the store was opened together with this run's writes;
// writes and removals are held in the store until flush() hands them to the
// system, all at once. A program that ends without flushing (it is killed)
// leaves the stored settings as they were. A store may read the system only once
// (the file store does), so a value another program stores during the run need
// not be seen; a flush changes only the values this run wrote or removed.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // False when the store itself cannot be opened: nothing is read and the
    // caller keeps its design state.
    virtual bool isAvailable() const = 0;

    // The stored number; nullopt when missing or stored as another type.
    virtual std::optional<int> readInteger(const QString& name) const = 0;
    // The stored text; empty text when missing; nullopt when stored as another type.
    virtual std::optional<QString> readString(const QString& name) const = 0;

    virtual void writeInteger(const QString& name, int value) = 0;
    virtual void writeString(const QString& name, const QString& value) = 0;
    // Stored as the number 1 or 0.
    void writeBool(const QString& name, bool value) { writeInteger(name, value ? 1 : 0); }
    virtual void remove(const QString& name) = 0;

    // Stores the writes and removals held since the last flush. Nothing to
    // store stores nothing.
    virtual void flush() = 0;

    int readInteger(const QString& name, int fallback) const { return readInteger(name).value_or(fallback); }
};
