#pragma once

#include <QList>
#include <QString>

// A statement text of the program under the name it goes by. Each area lists
// every text it runs this way, those built at run time with sample
// identifiers, so that checks can walk all of them.
struct NamedSql {
    NamedSql(const char* statementName, const char* sql)
        : name(QString::fromUtf8(statementName))
        , text(QString::fromUtf8(sql))
    {}
    NamedSql(const char* statementName, QString sql)
        : name(QString::fromUtf8(statementName))
        , text(std::move(sql))
    {}
    NamedSql(QString statementName, QString sql)
        : name(std::move(statementName))
        , text(std::move(sql))
    {}

    QString name;
    QString text;
};
