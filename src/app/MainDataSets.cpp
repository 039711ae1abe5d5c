/*
 * Builds the main window's data sets, one owned group per program area, plus a scratch query, all
 * on one database. openAtCreation opens a fixed list of them in order; closeAll closes a wider
 * list, then runs the caller's closing step, then closes the album's section table last. The
 * groups are reached through the header's accessors, and each unique pointer lives as long as this
 * object.
 */
#include "app/MainDataSets.h"

#include "inhabitants/InhabitantDataSets.h"
#include "journal/JournalDataSets.h"
#include "language/LanguageDataSets.h"
#include "notes/NoteDataSets.h"
#include "parameters/ParameterDataSets.h"
#include "photos/AlbumDataSets.h"
#include "reminders/ReminderDataSets.h"

// TempQuery is initialised first, as it is a base-list member; the groups follow in their order of
// declaration.
MainDataSets::MainDataSets(Database& db)
    : TempQuery(db, QStringLiteral("TempQuery"))
    , m_language(std::make_unique<LanguageDataSets>(db))
    , m_parameters(std::make_unique<ParameterDataSets>(db))
    , m_inhabitants(std::make_unique<InhabitantDataSets>(db))
    , m_album(std::make_unique<AlbumDataSets>(db))
    , m_notes(std::make_unique<NoteDataSets>(db))
    , m_reminders(std::make_unique<ReminderDataSets>(db))
    , m_journal(std::make_unique<JournalDataSets>(db))
{}

// Defined here, where the group headers are included, because the unique pointers need complete
// types to delete them.
MainDataSets::~MainDataSets() = default;

void MainDataSets::openAtCreation()
{
    LanguageDataSets& l = *m_language;
    InhabitantDataSets& i = *m_inhabitants;
    AlbumDataSets& a = *m_album;
    ReminderDataSets& r = *m_reminders;
    // The parameter list and the periodic reminders open at the first showing instead.
    for (DataSet* ds : {&l.RLanguageQuery, &l.ELanguageQuery, &l.DLanguageQuery, &m_parameters->MeasuresQuery,
                        &i.HydrobiontsQuery, &i.CatQuery, &i.StatusQuery, &i.CatEditQuery, &i.StatusEditQuery,
                        &a.PhotoAlbumCategoryQuery, &a.PhotoalbumQuery, &a.DBISAMTable1, &m_notes->MemosTable,
                        &r.RazRemQuery, &r.RazRemDoneQuery, &r.PerRemDoneQuery, &m_journal->JournalQuery})
        ds->open();
}

void MainDataSets::closeAll(const std::function<void()>& closeWindowLists)
{
    LanguageDataSets& l = *m_language;
    ParameterDataSets& p = *m_parameters;
    InhabitantDataSets& i = *m_inhabitants;
    ReminderDataSets& r = *m_reminders;
    // Also closes MeasuresTypeQuery, PerRemQuery and TempQuery, which openAtCreation does not
    // open, so the ones opened later are covered too.
    for (DataSet* ds :
         {&l.RLanguageQuery, &l.ELanguageQuery, &l.DLanguageQuery, &p.MeasuresQuery, &p.MeasuresTypeQuery,
          &r.PerRemQuery, &r.PerRemDoneQuery, &r.RazRemQuery, &r.RazRemDoneQuery, &m_album->PhotoAlbumCategoryQuery,
          &m_album->PhotoalbumQuery, &i.HydrobiontsQuery, &i.StatusQuery, &i.CatQuery, &i.StatusEditQuery,
          &i.CatEditQuery, &m_journal->JournalQuery, &m_notes->MemosTable, &TempQuery})
        ds->close();
    closeWindowLists();
    m_album->DBISAMTable1.close();
}
