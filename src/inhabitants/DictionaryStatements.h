#pragma once

#include "data/NamedSql.h"
#include "data/RuntimeSql.h"

#include <QStringList>

// Statements of the dictionaries editor: the dictionaries (DIC), their words
// (REFERENCE) and the rows that refer to a word.
namespace DictionarySql {
inline constexpr char DicTable[] = "DIC";
inline constexpr char WordTable[] = "REFERENCE";
inline constexpr char ReferenceQuery[] = "SELECT * FROM REFERENCE WHERE REF_DIC=:REF_DIC ORDER BY ID";
inline constexpr char AddQuery[] = "INSERT INTO REFERENCE (ID, REF_DIC, WORD) VALUES  (:ID, :REF_DIC, :WORD)";
inline constexpr char UpdateQuery[] = "UPDATE REFERENCE SET WORD=:WORD WHERE ID=:ID";
inline constexpr char DeleteQuery[] = "DELETE FROM REFERENCE WHERE ID=:ID";

// Fixed pieces of the texts built at run time; identifiers go between them.
// What refers to a word before it is deleted.
inline constexpr char WordsOfDictionary[] = "SELECT * FROM REFERENCE WHERE REF_DIC=";
inline constexpr char InhabitantsOfWord[] = "SELECT * FROM HYDROBIONTS WHERE (CAT=";
inline constexpr char OrStatus[] = ")OR(STATUS=";
inline constexpr char CloseParenthesis[] = ")";
inline constexpr char PhotosOfWord[] = "SELECT * FROM PHOTOALBUM WHERE REF_REFERENCE=";
// Two words exchange their identifiers through 0, which never names a word.
inline constexpr char ParkWord[] = "UPDATE reference set ID=0 WHERE ID=";
inline constexpr char SetWordId[] = "UPDATE reference set ID=";
inline constexpr char WhereId[] = " WHERE ID=";
inline constexpr char WhereIdParked[] = " WHERE ID=0";
// ... and so do the rows that refer to them: inhabitants by category,
inline constexpr char ParkCategory[] = "UPDATE hydrobionts set CAT=0 WHERE CAT=";
inline constexpr char SetCategory[] = "UPDATE hydrobionts set CAT=";
inline constexpr char WhereCategory[] = " WHERE CAT=";
inline constexpr char WhereCategoryParked[] = " WHERE CAT=0";
// inhabitants by status,
inline constexpr char ParkStatus[] = "UPDATE hydrobionts set STATUS=0 WHERE STATUS=";
inline constexpr char SetStatus[] = "UPDATE hydrobionts set STATUS=";
inline constexpr char WhereStatus[] = " WHERE STATUS=";
inline constexpr char WhereStatusParked[] = " WHERE STATUS=0";
// album photos by section.
inline constexpr char ParkSection[] = "UPDATE photoalbum set REF_REFERENCE=0 WHERE REF_REFERENCE=";
inline constexpr char SetSection[] = "UPDATE photoalbum set REF_REFERENCE=";
inline constexpr char WhereSection[] = " WHERE REF_REFERENCE=";
inline constexpr char WhereSectionParked[] = " WHERE REF_REFERENCE=0";

// The dictionaries whose words other rows refer to.
enum Dictionary { Categories = 1, Statuses = 2, AlbumSections = 4, Other = 5 };

inline bool isReferredTo(int dictionary)
{
    return dictionary == Categories || dictionary == Statuses || dictionary == AlbumSections;
}

// The column that refers to the words of a dictionary that is referred to.
inline QString referringColumn(int dictionary)
{
    switch (dictionary) {
    case Categories:
        return QStringLiteral("CAT");
    case Statuses:
        return QStringLiteral("STATUS");
    default:
        return QStringLiteral("REF_REFERENCE");
    }
}

// The counts taken before a word is deleted.
inline QString wordsOfDictionaryText(int dictionary)
{
    return RuntimeSql(WordsOfDictionary).id(dictionary).text();
}
inline QString inhabitantsOfWordText(int word)
{
    return RuntimeSql(InhabitantsOfWord).id(word).fixed(OrStatus).id(word).fixed(CloseParenthesis).text();
}
inline QString photosOfWordText(int word)
{
    return RuntimeSql(PhotosOfWord).id(word).text();
}

namespace detail {
template <size_t P, size_t S, size_t W, size_t Z>
QStringList swapTexts(const char (&park)[P], const char (&set)[S], const char (&where)[W], const char (&parked)[Z],
                      int a, int b)
{
    return {
        RuntimeSql(ParkWord).id(a).text(),
        RuntimeSql(park).id(a).text(),
        RuntimeSql(SetWordId).id(a).fixed(WhereId).id(b).text(),
        RuntimeSql(set).id(a).fixed(where).id(b).text(),
        RuntimeSql(SetWordId).id(b).fixed(WhereIdParked).text(),
        RuntimeSql(set).id(b).fixed(parked).text(),
    };
}
template <size_t S> QString keepParkedText(const char (&set)[S], int row)
{
    return RuntimeSql(set).id(0).fixed(WhereId).id(row).text();
}
} // namespace detail

// The six statements, in the order they run, that exchange the identifiers
// of the words a and b of a dictionary that is referred to, and of the rows
// that refer to them. None for any other dictionary.
inline QStringList moveTexts(int dictionary, int a, int b)
{
    switch (dictionary) {
    case Categories:
        return detail::swapTexts(ParkCategory, SetCategory, WhereCategory, WhereCategoryParked, a, b);
    case Statuses:
        return detail::swapTexts(ParkStatus, SetStatus, WhereStatus, WhereStatusParked, a, b);
    case AlbumSections:
        return detail::swapTexts(ParkSection, SetSection, WhereSection, WhereSectionParked, a, b);
    default:
        return {};
    }
}

// The rows that hold 0 in the referring column before a move (damaged data:
// 0 never names a word), which the move must leave holding 0. For the
// inhabitants the rows with either column at 0; the caller picks its column.
inline QString parkedRowsText(int dictionary)
{
    if (dictionary == AlbumSections)
        return photosOfWordText(0);
    return inhabitantsOfWordText(0);
}

// Puts a row back to 0 in the referring column after the move swept it.
inline QString keepParkedText(int dictionary, int row)
{
    switch (dictionary) {
    case Categories:
        return detail::keepParkedText(SetCategory, row);
    case Statuses:
        return detail::keepParkedText(SetStatus, row);
    default:
        return detail::keepParkedText(SetSection, row);
    }
}

// Every text above as the program runs it, for checks that walk them all;
// those built at run time with sample identifiers, joined as the program joins them.
inline QList<NamedSql> allTexts()
{
    QList<NamedSql> all{
        {"DBISAMTable1 of TEditReferenceForm", RuntimeSql::wholeTable(QString::fromUtf8(DicTable))},
        {"ReferenceQuery", ReferenceQuery},
        {"AddQuery of REFERENCE", AddQuery},
        {"UpdateQuery of REFERENCE", UpdateQuery},
        {"DeleteQuery of REFERENCE", DeleteQuery},
        {"words of a dictionary", wordsOfDictionaryText(1)},
        {"inhabitants of a word", inhabitantsOfWordText(5)},
        {"photos of a word", photosOfWordText(9)},
    };
    for (int dictionary : {Categories, Statuses, AlbumSections}) {
        const QString kind = referringColumn(dictionary);
        const QStringList texts = moveTexts(dictionary, 7, 8);
        for (int step = 0; step < texts.size(); ++step)
            all.append({QStringLiteral("%1 move, step %2").arg(kind).arg(step + 1), texts[step]});
        all.append({kind + QStringLiteral(" rows parked before a move"), parkedRowsText(dictionary)});
        all.append({kind + QStringLiteral(" row kept parked"), keepParkedText(dictionary, 3)});
    }
    return all;
}
} // namespace DictionarySql
