#pragma once

#include <QObject>

class DataSet;

// What the aquarium journal's other writers follow of it: whether it has an
// entry that a measurement's sentence may be appended to, and the user saving
// an entry by hand, after which the next sentence starts an entry of its own.
// The journal tab reports the save and the parameters tab follows both, so
// neither reaches into the other's controls.
class JournalState : public QObject {
    Q_OBJECT
public:
    // Follows the journal's list from now on: made before any view of the
    // list subscribes, it tells first at every change of the current row.
    explicit JournalState(DataSet& list, QObject* parent = nullptr);

    // The user saved an entry on the journal's own page.
    void entrySavedByHand() { Q_EMIT savedByHand(); }

Q_SIGNALS:
    // At every change of the list's current row (also onto the same row).
    void entriesShown(bool hasEntries);
    void savedByHand();
};
