#pragma once

#include "data/NamedSql.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Database;

// The interface texts the program is built with (db/texts.tsv), and the step
// that gives a diary made by an earlier version the texts it lacks.
namespace BundledTexts {

struct Text {
    qint64 id = 0;
    QString russian;
    QString english;
    QString german;
};

// One row per line: identifier, Russian, English, German, separated by tabs;
// "\n", "\t", "\r" and "\\" stand for a line break, a tab, a carriage return
// and a backslash; lines starting with '#' and blank lines are skipped. A
// malformed line throws std::runtime_error naming its line.
QList<Text> parse(const QByteArray& tsv);

// The texts built into the program.
QList<Text> builtIn();

// Adds to the text table every built-in text whose identifier it lacks,
// leaving every text it has as it is (a user may have changed them); returns
// how many were added. Nothing is written when nothing is missing.
int addMissing(Database& db, const QList<Text>& texts = builtIn());

inline constexpr char ResourceIdsQuery[] = "SELECT ID FROM resource";
inline constexpr char AddResourceQuery[] =
    "INSERT INTO resource (ID, RUSSIAN, ENGLISH, GERMAN) VALUES (:ID, :RUSSIAN, :ENGLISH, :GERMAN)";

inline QList<NamedSql> allTexts()
{
    return {{"ResourceIdsQuery", ResourceIdsQuery}, {"AddResourceQuery", AddResourceQuery}};
}

} // namespace BundledTexts
