/*
 * Appends the InhabitantSql pieces to the base text in a fixed order (base, WHERE, category, AND,
 * status, order), each piece guarded by the filter's switches.
 */
#include "inhabitants/InhabitantListSql.h"

#include "data/RuntimeSql.h"
#include "inhabitants/InhabitantStatements.h"

using namespace InhabitantSql;

QString BuildInhabitantListSql(const InhabitantFilter& filter)
{
    RuntimeSql sql(HydrobiontsQuery);
    if (!filter.categoryId || !filter.statusId)
        return sql.text();
    // With category 3, status 5, no switch on and Latin sort, the result is the base text plus "
    // WHERE (CAT=3) AND (STATUS=5) ORDER BY LATINNAME".
    if (!(filter.allCategories && filter.allStatuses))
        sql.fixed(Where);
    if (!filter.allCategories)
        sql.fixed(CategoryIs).id(*filter.categoryId).fixed(EndOfCondition);
    if (!filter.allCategories && !filter.allStatuses)
        sql.fixed(And);
    if (!filter.allStatuses)
        sql.fixed(StatusIs).id(*filter.statusId).fixed(EndOfCondition);
    if (filter.sortByLatin)
        sql.fixed(OrderByLatinName);
    else
        sql.fixed(OrderByName);
    return sql.text();
}
