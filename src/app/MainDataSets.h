#pragma once

#include "data/DataSet.h"

#include <functional>
#include <memory>

class AlbumDataSets;
class InhabitantDataSets;
class JournalDataSets;
class LanguageDataSets;
class NoteDataSets;
class ParameterDataSets;
class ReminderDataSets;

// The data sets the main window owns, in one group per area, with its
// scratch query and the rule of which open from its creation. Opening them is
// also what checks at start that the tables they read are there.
class MainDataSets {
public:
    explicit MainDataSets(Database& db);
    ~MainDataSets();

    // Opens every data set that is open from the creation of the main window.
    // Raises DatabaseError when one cannot open (a missing table).
    void openAtCreation();
    // Closes the main window's data sets in the order the program closes
    // them at exit, the windows' own lists (closeWindowLists) coming before
    // the album's section table, which closes last.
    void closeAll(const std::function<void()>& closeWindowLists);

    LanguageDataSets& language() { return *m_language; }
    ParameterDataSets& parameters() { return *m_parameters; }
    ReminderDataSets& reminders() { return *m_reminders; }
    JournalDataSets& journal() { return *m_journal; }
    InhabitantDataSets& inhabitants() { return *m_inhabitants; }
    AlbumDataSets& album() { return *m_album; }
    NoteDataSets& notes() { return *m_notes; }

    // The main window's scratch query: identifiers and the statements built at run time.
    DataSet TempQuery;

private:
    std::unique_ptr<LanguageDataSets> m_language;
    std::unique_ptr<ParameterDataSets> m_parameters;
    std::unique_ptr<InhabitantDataSets> m_inhabitants;
    std::unique_ptr<AlbumDataSets> m_album;
    std::unique_ptr<NoteDataSets> m_notes;
    std::unique_ptr<ReminderDataSets> m_reminders;
    std::unique_ptr<JournalDataSets> m_journal;
};
