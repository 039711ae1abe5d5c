#pragma once

#include "data/DataSet.h"
#include "data/Statement.h"

#include <QString>

#include <functional>
#include <vector>

// The word lists of the program (inhabitant categories and statuses, album
// sections and any other dictionary of DIC) as the dictionaries editor
// changes them: its list of dictionaries, the word list of the dictionary
// shown (by identifier, which is also the order the user sees), its add,
// rename and delete statements and its scratch query. The main window's
// lists of a dictionary's words are re-opened after every change of them.
class Dictionaries {
public:
    // A main-window list that shows the words of one dictionary.
    struct MainList {
        int dictionary;
        DataSet* list;
    };

    Dictionaries(Database& db, std::vector<MainList> mainLists);

    DataSet& dictionaryList() { return m_dictionaries; }
    DataSet& wordList() { return m_words; }
    DataSet& tempQuery() { return m_temp; }

    // The words of the dictionary, read afresh, the first one current.
    void ShowWordsOf(int dictionary);

    // The refusal of a word without text.
    static QString emptyWordRefusal();
    // Adds the word under the largest identifier of the whole table plus one,
    // so it comes last in its list, which is re-read and stands on it.
    // Returns the identifier, or 0 with nothing written when the text is empty.
    int AddWord(int dictionary, const QString& text);
    // Stores the word's text as given (an empty one too); the list stays on it.
    void RenameWord(int id, int dictionary, const QString& text);

    // How a deletion ended: refused words stay with the message to show.
    struct DeleteOutcome {
        enum class Status { Deleted, Cancelled, Refused } status;
        QString message;
    };
    // A Yes/No question; true only for Yes.
    using Ask = std::function<bool(const QString& question)>;
    // Deletes a word after the user's Yes, unless photos or inhabitants use
    // it or it is the last word of its dictionary, checked in that order once
    // the user has answered. The dictionary shown decides the rule: in
    // dictionary 5 a second question replaces the checks. The word list is
    // re-read on its first word.
    DeleteOutcome DeleteWord(int id, int wordDictionary, int shownDictionary, const Ask& ask);

    // Exchanges the identifiers of the word and its neighbour (the next word
    // for down, the previous for up; the word itself at either end), and of
    // every row that refers to either, all or nothing, so the two exchange
    // places and every inhabitant and photo keeps its word. The word list
    // then stands on the moved word at its new place. Words of a dictionary
    // that nothing refers to keep their places.
    void MoveWord(int dictionary, int id, int neighbourId);

    // The window's data sets, for the main window's exit sequence.
    void closeDataSets();

private:
    int countRows(const QString& text);
    void runBuilt(const QString& text);
    std::vector<int> rowsParkedAlready(int dictionary);
    void reopenMainLists(int dictionary);

    Database& m_db;
    std::vector<MainList> m_mainLists;
    DataSet m_dictionaries;
    DataSet m_words;
    Statement m_add;
    Statement m_update;
    Statement m_delete;
    DataSet m_temp;
};
