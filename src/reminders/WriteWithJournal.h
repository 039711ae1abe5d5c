#pragma once

#include <functional>

class Database;
class Journal;

// Runs writes that may add an aquarium journal entry as one transaction:
// when a statement fails, none of them stays. Adding an entry re-opens the
// journal's list, so after a failure the list is read again and shows no
// entry that was rolled back. The failure reaches the caller as it was.
void WriteWithJournal(Database& db, Journal& journal, const std::function<void()>& writes);
