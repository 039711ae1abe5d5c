/*
 * Reports, at each current-row change of the list, whether it has entries.
 */
#include "journal/JournalState.h"

#include "data/DataSet.h"

JournalState::JournalState(DataSet& list, QObject* parent)
    : QObject(parent)
{
    list.onCurrentRowChanged(this, [this, &list] { Q_EMIT entriesShown(!list.isEmpty()); });
}
