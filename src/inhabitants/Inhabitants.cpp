/*
 * Keeps the inhabitant list in step with its filters and performs the card's writes. Each switch
 * setter and each CurrentRowChanged notification of the two filter lists calls
 * RebuildInhabitantList. That method closes the list, gives it the text that
 * BuildInhabitantListSql returns for filter(), and opens it again. A save binds the card into the
 * add or update statement, then showSaved positions the filter lists, which rebuilds the list
 * through those notifications. m_rebuilds tells it whether a rebuild happened. A delete first
 * looks for journal entries through the shared scratch query.
 */
#include "inhabitants/Inhabitants.h"

#include "data/DataSet.h"
#include "data/NextId.h"
#include "data/RuntimeSql.h"
#include "inhabitants/InhabitantDataSets.h"
#include "inhabitants/InhabitantStatements.h"

namespace {
// The identifier of a filter list's current word; none while it has no row.
std::optional<int> currentWord(const DataSet& words)
{
    // Gives none both while the list is closed and while it is open without rows, so
    // BuildInhabitantListSql falls back to the bare base text.
    if (!words.isOpen() || words.isEmpty())
        return std::nullopt;
    return words.asInt(QStringLiteral("ID"));
}
} // namespace

// The list and both filter lists are references into lists, so this object must not outlive it.
Inhabitants::Inhabitants(Database& db, InhabitantDataSets& lists, DataSet& tempQuery)
    : m_list(lists.HydrobiontsQuery)
    , m_categories(lists.CatQuery)
    , m_statuses(lists.StatusQuery)
    , m_tempQuery(tempQuery)
    , m_add(db, QStringLiteral("AddHydrobiontQuery"), QString::fromUtf8(InhabitantSql::AddHydrobiontQuery))
    , m_update(db, QStringLiteral("UpdateHydrobiontQuery"), QString::fromUtf8(InhabitantSql::UpdateHydrobiontQuery))
    , m_delete(db, QStringLiteral("DeleteHydrobiontQuery"), QString::fromUtf8(InhabitantSql::DeleteHydrobiontQuery))
{
    // CatSourceDataChange and StatusDataSourceDataChange: a move, an open or a
    // positioning of a filter list, even onto the same word.
    m_categoryMoved =
        m_categories.subscribe(DataSet::Notification::CurrentRowChanged, [this] { RebuildInhabitantList(); });
    m_statusMoved = m_statuses.subscribe(DataSet::Notification::CurrentRowChanged, [this] { RebuildInhabitantList(); });
}

void Inhabitants::setAllCategories(bool on)
{
    m_switches.allCategories = on;
    RebuildInhabitantList();
}

void Inhabitants::setAllStatuses(bool on)
{
    m_switches.allStatuses = on;
    RebuildInhabitantList();
}

void Inhabitants::setSortByLatin(bool on)
{
    m_switches.sortByLatin = on;
    RebuildInhabitantList();
}

InhabitantFilter Inhabitants::filter() const
{
    InhabitantFilter filter = m_switches;
    filter.categoryId = currentWord(m_categories);
    filter.statusId = currentWord(m_statuses);
    return filter;
}

void Inhabitants::RebuildInhabitantList()
{
    // Counted before the text is replaced, so showSaved can compare the count around its
    // positioning calls.
    ++m_rebuilds;
    m_list.close();
    m_list.setSql(BuildInhabitantListSql(filter()));
    m_list.open();
}

void Inhabitants::bindCard(Statement& st, const Card& card)
{
    st.setParam(QStringLiteral("CAT"), card.categoryId);
    st.setParam(QStringLiteral("LATINNAME"), card.latinName);
    st.setParam(QStringLiteral("NAME"), card.name);
    st.setParam(QStringLiteral("FIRSTDATE"), card.firstDate);
    st.setParam(QStringLiteral("STATUS"), card.statusId);
    st.setParam(QStringLiteral("COMMENT"), card.comment);
    st.setParam(QStringLiteral("PHOTOFILE"), card.photoFile);
    st.setParam(QStringLiteral("HYPERLINK"), card.hyperlink);
}

Inhabitants::SaveResult Inhabitants::SaveInhabitant(Mode mode, Card card, int selectedId)
{
    if (mode == Mode::Correcting) {
        if (card.latinName.isEmpty() || card.name.isEmpty())
            return {0, 1012};
        bindCard(m_update, card);
        m_update.setParam(QStringLiteral("ID"), selectedId);
        m_update.execute();
        // The correcting path positions the status list first and the category list second; the
        // new path does the reverse.
        showSaved(selectedId, card.statusId, m_statuses, card.categoryId, m_categories);
        return {selectedId, 0};
    }

    // One name stands for both.
    if (card.latinName.isEmpty())
        card.latinName = card.name;
    if (card.name.isEmpty())
        card.name = card.latinName;
    // Reached only when both names were empty, since each has just been copied from the other.
    if (card.latinName.isEmpty())
        return {0, 1013};
    // NextId reads the new identifier with the scratch query over HYDROBIONTS before the insert.
    const int id = NextId(m_tempQuery, QString::fromLatin1(InhabitantSql::HydrobiontsTable));
    m_add.setParam(QStringLiteral("ID"), id);
    bindCard(m_add, card);
    m_add.execute();
    showSaved(id, card.categoryId, m_categories, card.statusId, m_statuses);
    return {id, 0};
}

void Inhabitants::showSaved(int id, int firstFilterId, DataSet& firstFilter, int secondFilterId, DataSet& secondFilter)
{
    const int rebuildsBefore = m_rebuilds;
    // Each positioning rebuilds the list under the word it finds.
    firstFilter.locate(firstFilterId);
    secondFilter.locate(secondFilterId);
    // A word no filter list holds (an empty dictionary) moves neither: the
    // list is run again all the same, to show what was saved.
    if (m_rebuilds == rebuildsBefore) {
        m_list.close();
        m_list.open();
    }
    // Sought last, because any rebuild or re-open above leaves the list on its first row.
    m_list.locate(id);
}

Inhabitants::DeleteResult Inhabitants::DeleteInhabitant(int id, const std::function<bool()>& confirm)
{
    // The scratch query gets the journal text and is opened only to test for rows. It is closed
    // again before the delete.
    m_tempQuery.setSql(RuntimeSql(InhabitantSql::JournalOfInhabitant).id(id).text());
    m_tempQuery.open();
    const bool hasJournal = !m_tempQuery.isEmpty();
    m_tempQuery.close();
    if (hasJournal)
        return DeleteResult::HasJournal;
    if (!confirm())
        return DeleteResult::Cancelled;
    m_delete.setParam(QStringLiteral("ID"), id);
    m_delete.execute();
    // The list is re-opened with its current text, so the filter stays as it was.
    m_list.close();
    m_list.open();
    return DeleteResult::Deleted;
}

bool Inhabitants::OpenJournal()
{
    if (!m_list.isOpen() || m_list.isEmpty())
        return false;
    // With no opener installed the call still returns true, since the list had an inhabitant.
    if (m_openJournal)
        m_openJournal(m_list.asInt(QStringLiteral("ID")), m_list.asString(QStringLiteral("LATINNAME")),
                      m_list.asString(QStringLiteral("NAME")));
    return true;
}
