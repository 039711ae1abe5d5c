/*
 * Keeps caption rows in the order they were added, each pairing one or two text identifiers with a
 * setter; apply looks up each row's text and hands it to that row's setter.
 */
#include "language/CaptionTable.h"

void CaptionTable::add(int identifier, Setter setter)
{
    // A plain row stores its identifier twice and has no test.
    m_rows.push_back({identifier, identifier, {}, std::move(setter)});
}

void CaptionTable::addModeDependent(std::function<bool()> test, int whenTrue, int otherwise, Setter setter)
{
    m_rows.push_back({whenTrue, otherwise, std::move(test), std::move(setter)});
}

void CaptionTable::append(const CaptionTable& other)
{
    m_rows.insert(m_rows.end(), other.m_rows.begin(), other.m_rows.end());
}

void CaptionTable::apply(const Lookup& lookup) const
{
    for (const Row& row : m_rows) {
        // A row without a test always uses identifier; a row with one asks its test at each apply.
        const int id = !row.test || row.test() ? row.identifier : row.otherwise;
        row.setter(lookup(id));
    }
}

std::vector<int> CaptionTable::identifiers() const
{
    std::vector<int> ids;
    for (const Row& row : m_rows) {
        // A plain row contributes one identifier, and duplicates across rows are kept.
        ids.push_back(row.identifier);
        if (row.otherwise != row.identifier)
            ids.push_back(row.otherwise);
    }
    return ids;
}
