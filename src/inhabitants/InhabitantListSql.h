#pragma once

#include <QString>

#include <optional>

// What the inhabitant list shows: the identifiers of the current category and
// status words (none while their list has no word), the two switches that
// show every category or every status, and the sort order.
struct InhabitantFilter {
    std::optional<int> categoryId;
    std::optional<int> statusId;
    bool allCategories = false;
    bool allStatuses = false;
    bool sortByLatin = true;
};

// The statement of the inhabitant list. While either dictionary has no word
// it is the bare base text, unfiltered and unsorted, whatever the switches
// say; otherwise the base text with a condition for each filter that is not
// switched to every word, and the order. Identifiers go in as decimal
// numbers; the text has no parameters.
QString BuildInhabitantListSql(const InhabitantFilter& filter);
