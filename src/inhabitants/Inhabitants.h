#pragma once

#include "data/DateTime.h"
#include "data/HookList.h"
#include "data/Statement.h"
#include "inhabitants/InhabitantListSql.h"

#include <QString>

#include <functional>

class DataSet;
class InhabitantDataSets;

// The inhabitants' logic: the filtered list, rebuilt as one statement
// whenever a filter changes (the current word of the category or status
// list, the all-words switches, the sort order), and the writes of the card.
// The list follows its filter lists through their notifications, so a
// re-open of a dictionary (by the dictionaries editor) rebuilds it too.
class Inhabitants {
public:
    // How the card saves: correcting the selected inhabitant or entering a new one.
    enum class Mode { Correcting, New };

    // What the card holds. The category and status are the identifiers of
    // the words picked (0 while a picker has no word).
    struct Card {
        QString latinName;
        QString name;
        QString comment;
        QString hyperlink;
        QString photoFile;
        DateTime firstDate;
        int categoryId = 0;
        int statusId = 0;
    };

    // The identifier written, or the text of the message that refused the save.
    struct SaveResult {
        int id = 0;
        int refusedWith = 0;
        bool saved() const { return refusedWith == 0; }
    };

    enum class DeleteResult { Deleted, HasJournal, Cancelled };

    // Opens the journal of an inhabitant, given its identifier and names.
    using JournalOpener = std::function<void(int id, const QString& latinName, const QString& name)>;

    // tempQuery: the main window's scratch query, for the statements built at run time.
    Inhabitants(Database& db, InhabitantDataSets& lists, DataSet& tempQuery);

    // The switches; each rebuilds the list.
    void setAllCategories(bool on);
    void setAllStatuses(bool on);
    void setSortByLatin(bool on);
    // The filter as it stands: the switches and the filter lists' current words.
    InhabitantFilter filter() const;

    // Replaces the list's statement by the one the filter gives and opens it
    // on its first row; the inhabitant selected before is not sought.
    void RebuildInhabitantList();

    // Correcting needs both names (else 1012); a new inhabitant needs one,
    // which then stands for the other as well (else 1013). After a save the
    // filter lists stand on the saved category and status and the list on the
    // saved inhabitant. The photo reference is stored as it is.
    SaveResult SaveInhabitant(Mode mode, Card card, int selectedId);

    // Refused while the inhabitant has journal entries; otherwise deleted
    // when confirm says yes, and the list re-opened on its first row. Its
    // photo file and other tables stay as they are.
    DeleteResult DeleteInhabitant(int id, const std::function<bool()>& confirm);

    // Opens the journal of the list's current inhabitant; with an empty list
    // there is no inhabitant whose journal it would be, and nothing opens.
    bool OpenJournal();
    void setJournalOpener(JournalOpener opener) { m_openJournal = std::move(opener); }

    DataSet& list() { return m_list; }

private:
    void bindCard(Statement& st, const Card& card);
    // Puts the list on the saved inhabitant under its words; the list is
    // run again even when neither filter list holds the word.
    void showSaved(int id, int firstFilterId, DataSet& firstFilter, int secondFilterId, DataSet& secondFilter);

    DataSet& m_list;
    DataSet& m_categories;
    DataSet& m_statuses;
    DataSet& m_tempQuery;
    Statement m_add;
    Statement m_update;
    Statement m_delete;
    InhabitantFilter m_switches;
    // Counts the list's rebuilds, so a save can tell whether one happened.
    int m_rebuilds = 0;
    JournalOpener m_openJournal;
    Subscription m_categoryMoved;
    Subscription m_statusMoved;
};
