#pragma once

#include <QString>

#include <stdexcept>

// The one error the data layer raises. Event handlers are connected through a
// guard that catches it, shows its text in the error box and lets the program go on.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {}

    // An error of a named statement (or of the database file, for the
    // database's own work): its name first, so the box tells what failed,
    // and the statement's text, when given, on a line of its own.
    static DatabaseError in(const QString& what, const QString& engineMessage, const QString& sql = QString())
    {
        QString text = what + QStringLiteral(": ") + engineMessage;
        if (!sql.isEmpty())
            text += QLatin1Char('\n') + sql;
        return DatabaseError(text);
    }

    const QString& message() const { return m_message; }

private:
    QString m_message;
};
