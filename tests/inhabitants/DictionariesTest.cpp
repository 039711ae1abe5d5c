#include "MemoryDatabase.h"
#include "StoredRows.h"

#include "data/DataSet.h"
#include "data/DatabaseError.h"
#include "inhabitants/Dictionaries.h"
#include "inhabitants/DictionaryStatements.h"

#include <QTest>

#include <map>

// The dictionaries editor's operations on the bundled tables and first words
// (categories 1, 4, 5, 6, 7; statuses 2, 8, 9, 10, 11; album sections 3, 12,
// 13, 14; dictionary 5 without words), with three inhabitants and three
// album photos filed under them.
class DictionariesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Database> m_db;
    // Stand for the main window's lists of each dictionary's words.
    std::vector<std::unique_ptr<DataSet>> m_mainLists;
    // Count of reopenings per main list, keyed by the list's name; std::map keeps the names
    // sorted, so opened() always yields them alphabetically, e.g. "CatEditQuery 1" before
    // "CatQuery 1".
    std::map<QString, int> m_opens;
    std::unique_ptr<Dictionaries> m_dictionaries;

    // The editor's list of the shown dictionary's words; tests move its current row with locate
    // and read the current word's fields from it.
    DataSet& words() { return m_dictionaries->wordList(); }

    void exec(const QString& sql) { m_db->execute(sql); }
    // Stored rows as text; the expected values in these tests join each row's fields with '|',
    // e.g. "1|Категории гидробионтов".
    QStringList rows(const QString& sql) const { return storedRows(*m_db, sql); }
    // Every row the editor may touch.
    QStringList snapshot() const
    {
        // Only the reference columns of the inhabitant and photo tables are taken, so equal
        // snapshots before and after a call show that no word and no reference to a word was
        // written.
        return rows(QStringLiteral("SELECT * FROM REFERENCE ORDER BY ID")) +
               rows(QStringLiteral("SELECT ID, CAT, STATUS FROM HYDROBIONTS ORDER BY ID")) +
               rows(QStringLiteral("SELECT ID, REF_REFERENCE FROM PHOTOALBUM ORDER BY ID"));
    }
    // Each inhabitant and photo with the words it is filed under.
    QStringList filedUnder() const
    {
        // LEFT JOIN keeps rows whose reference is 0, NULL or unknown, with an empty word. The
        // result names words by text, not identifier, so it stays equal across a move only if
        // every row follows its word to the word's new identifier.
        return rows(QStringLiteral("SELECT H.ID, C.WORD, S.WORD FROM HYDROBIONTS H LEFT JOIN REFERENCE C ON "
                                   "C.ID=H.CAT LEFT JOIN REFERENCE S ON S.ID=H.STATUS ORDER BY H.ID")) +
               rows(QStringLiteral("SELECT P.ID, W.WORD FROM PHOTOALBUM P LEFT JOIN REFERENCE W ON "
                                   "W.ID=P.REF_REFERENCE ORDER BY P.ID"));
    }
    // Reads the WORD column row by row through valueAt, which leaves the list's current row where
    // it was.
    QStringList shownWords()
    {
        QStringList out;
        const int column = words().fieldIndex(QStringLiteral("WORD"));
        for (int r = 0; r < words().count(); ++r)
            out << SqlValues::toText(words().valueAt(r, column));
        return out;
    }
    QStringList opened() const
    {
        QStringList out;
        // Rows with a zero count are skipped, so an empty result means no main list reopened since
        // init.
        for (const auto& [name, count] : m_opens)
            if (count > 0)
                out << QStringLiteral("%1 %2").arg(name).arg(count);
        return out;
    }
    void addMainList(std::vector<Dictionaries::MainList>& lists, int dictionary, const QString& name)
    {
        auto list = std::make_unique<DataSet>(
            *m_db, name, QStringLiteral("SELECT * FROM REFERENCE WHERE REF_DIC=%1 ORDER BY ID").arg(dictionary));
        list->open();
        list->onAfterOpen(this, [this, name] { ++m_opens[name]; });
        lists.push_back({dictionary, list.get()});
        m_mainLists.push_back(std::move(list));
    }
    // Answers the questions in turn and keeps them.
    static Dictionaries::Ask scripted(QList<bool> script, QStringList& asked)
    {
        // The lambda copies the script and is mutable, so each call consumes the next answer.
        // Questions are appended to the caller's list, and once the script runs out every further
        // question is answered No.
        return [script, &asked](const QString& question) mutable {
            asked << question;
            return !script.isEmpty() && script.takeFirst();
        };
    }

private Q_SLOTS:
    void init()
    {
        // init runs before every test function, so each test starts on an untouched database.
        // Inhabitants 1 and 2 are in category 4 and inhabitant 3 in category 5; inhabitants 1 and
        // 3 have status 2 and inhabitant 2 has status 8.
        m_db = memoryDatabase();
        exec(QStringLiteral("INSERT INTO HYDROBIONTS (ID, CAT, LATINNAME, NAME, STATUS) VALUES "
                            "(1, 4, 'Acropora', 'Акропора', 2), (2, 4, 'Montipora', 'Монтипора', 8), "
                            "(3, 5, 'Lysmata', 'Креветка', 2)"));
        // Photos 1 and 2 are filed under section 12 and photo 3 under section 13.
        exec(QStringLiteral("INSERT INTO PHOTOALBUM (ID, REF_REFERENCE, PHOTONAME) VALUES "
                            "(1, 12, 'a'), (2, 12, 'b'), (3, 13, 'c')"));
        // Two lists each for dictionaries 1 and 2, one for dictionary 4 and none for dictionary 5,
        // so changes to dictionary 5 reopen nothing.
        std::vector<Dictionaries::MainList> lists;
        addMainList(lists, 1, QStringLiteral("CatQuery"));
        addMainList(lists, 1, QStringLiteral("CatEditQuery"));
        addMainList(lists, 2, QStringLiteral("StatusQuery"));
        addMainList(lists, 2, QStringLiteral("StatusEditQuery"));
        addMainList(lists, 4, QStringLiteral("PhotoAlbumCategoryQuery"));
        m_dictionaries = std::make_unique<Dictionaries>(*m_db, std::move(lists));
        m_dictionaries->dictionaryList().open();
        // Drops any counts left from building the editor, so opened() reports only what the test's
        // own calls reopened.
        m_opens.clear();
    }
    void cleanup()
    {
        // Reset in dependency order: the editor before the lists it points to, and both before the
        // database they query.
        m_dictionaries.reset();
        m_mainLists.clear();
        m_db.reset();
    }

    void dictionaryList_isTheWholeDicTableInItsOrder()
    {
        // Runs the dictionary list's own statement directly, so this checks the rows and order it
        // selects, not what the list currently holds.
        QCOMPARE(
            rows(m_dictionaries->dictionaryList().sql()),
            (QStringList{"1|Категории гидробионтов", "2|Статусы гидробионтов", "4|Разделы фотоальбома", "5|Прочее"}));
    }

    void showWordsOf_listsTheWordsOfOneDictionary_data()
    {
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("categories") << 1 << QStringList{"Рыбы", "Кораллы", "Беспозвоночные", "Растения", "Водоросли"};
        QTest::newRow("album sections") << 4 << QStringList{"Общий вид", "Гидробионты", "Оборудование", "Разное"};
        QTest::newRow("a dictionary without words") << 5 << QStringList{};
        // Dictionary 0 does not exist: the list is empty rather than an error.
        QTest::newRow("no such dictionary") << 0 << QStringList{};
    }
    void showWordsOf_listsTheWordsOfOneDictionary()
    {
        QFETCH(int, dictionary);
        QFETCH(QStringList, expected);
        m_dictionaries->ShowWordsOf(dictionary);
        QCOMPARE(shownWords(), expected);
        // The current row is the first word, or -1 when the list is empty.
        QCOMPARE(words().currentIndex(), expected.isEmpty() ? -1 : 0);
    }

    void add_storesTheTextLastInItsList_data()
    {
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<QString>("word");
        // Names of the main lists expected to reopen, in the sorted order that opened() produces.
        QTest::addColumn<QStringList>("reopened");
        const QStringList categories{"CatEditQuery 1", "CatQuery 1"};
        QTest::newRow("category") << 1 << "Моллюски" << categories;
        QTest::newRow("quotes") << 1 << "O'Brien \"x\"" << categories;
        // Quotes, comment markers and statement separators must be stored as plain text and leave
        // every other row alone.
        QTest::newRow("statement pieces")
            << 2 << "'); DELETE FROM REFERENCE; --" << QStringList{"StatusEditQuery 1", "StatusQuery 1"};
        QTest::newRow("line break") << 4 << "a\nb" << QStringList{"PhotoAlbumCategoryQuery 1"};
        // Dictionary 5 has no main list, so nothing reopens.
        QTest::newRow("non-Latin, 25 characters") << 5 << QString(25, QChar(0x0416)) << QStringList{};
        QTest::newRow("a single space") << 1 << " " << categories;
    }
    void add_storesTheTextLastInItsList()
    {
        QFETCH(int, dictionary);
        QFETCH(QString, word);
        QFETCH(QStringList, reopened);
        m_dictionaries->ShowWordsOf(dictionary);
        const int before = words().count();

        // The text is written as given, including a single space; only empty text is refused.
        const int id = m_dictionaries->AddWord(dictionary, word);

        // One sequence over all dictionaries: the largest identifier is 14.
        QCOMPARE(id, 15);
        QCOMPARE(rows(QStringLiteral("SELECT REF_DIC, WORD FROM REFERENCE WHERE ID=15")),
                 QStringList{QStringLiteral("%1|%2").arg(dictionary).arg(word)});
        // The new word is appended after the words already shown and becomes current, e.g. with 5
        // categories it lands at index 5.
        QCOMPARE(words().count(), before + 1);
        QCOMPARE(words().currentIndex(), before);
        QCOMPARE(words().asString(QStringLiteral("WORD")), word);
        QCOMPARE(opened(), reopened);
    }

    void add_emptyText_isRefusedWithNothingWritten()
    {
        // Empty text returns 0 instead of an identifier and leaves every table and main list
        // untouched.
        m_dictionaries->ShowWordsOf(1);
        const QStringList before = snapshot();
        QCOMPARE(m_dictionaries->AddWord(1, QString()), 0);
        QCOMPARE(snapshot(), before);
        QCOMPARE(opened(), QStringList());
        QCOMPARE(Dictionaries::emptyWordRefusal(), QStringLiteral("Необходимо ввести название категории"));
    }

    // Rename, unlike add, accepts empty text.
    void rename_storesTheTextAsGiven_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("plain") << "Мягкие кораллы";
        QTest::newRow("empty") << "";
        QTest::newRow("hostile") << "x'; DROP TABLE REFERENCE; --";
    }
    void rename_storesTheTextAsGiven()
    {
        QFETCH(QString, word);
        m_dictionaries->ShowWordsOf(1);
        // Word 5 is made current first; the list must stay on it after the rename.
        words().locate(5);
        const QStringList others = rows(QStringLiteral("SELECT * FROM REFERENCE WHERE ID<>5 ORDER BY ID"));

        m_dictionaries->RenameWord(5, 1, word);

        QCOMPARE(rows(QStringLiteral("SELECT REF_DIC, WORD FROM REFERENCE WHERE ID=5")),
                 QStringList{QStringLiteral("1|") + word});
        // Only the row with identifier 5 may change.
        QCOMPARE(rows(QStringLiteral("SELECT * FROM REFERENCE WHERE ID<>5 ORDER BY ID")), others);
        QCOMPARE(words().asInt(QStringLiteral("ID")), 5);
        QCOMPARE(words().asString(QStringLiteral("WORD")), word);
        QCOMPARE(opened(), (QStringList{"CatEditQuery 1", "CatQuery 1"}));
    }

    // The refusals come after the user's Yes, photos before inhabitants
    // before the last word; dictionary 5 asks a second question instead.
    void delete_refusalsInTheirOrder_data()
    {
        // setup is SQL run before the call; outcome is "deleted", "cancelled" or the text of the
        // refusal expected.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("outcome");
        const QString photos =
            QStringLiteral("Нельзя удалить запись. Имеются фотографии, привязанные к данной записи!");
        const QString inhabitants =
            QStringLiteral("Нельзя удалить запись. Имеются гидробионты, привязанные к данной записи!");
        const QString last = QStringLiteral("Нелья удалять последнюю запись!");
        const QList<bool> yes{true};
        // Word 6 is a category that no inhabitant uses.
        QTest::newRow("unused category") << "" << 6 << 1 << yes << 1 << "deleted";
        QTest::newRow("No keeps an unused word") << "" << 6 << 1 << QList<bool>{false} << 1 << "cancelled";
        // Section 12 holds photos, but the No answer ends the deletion before any check.
        QTest::newRow("No comes before any refusal") << "" << 12 << 4 << QList<bool>{false} << 1 << "cancelled";
        // Category 4 holds inhabitants 1 and 2.
        QTest::newRow("category in use") << "" << 4 << 1 << yes << 1 << inhabitants;
        // Status 8 belongs to inhabitant 2.
        QTest::newRow("status in use") << "" << 8 << 2 << yes << 1 << inhabitants;
        // Identifiers are unique across dictionaries: both columns count for every word.
        QTest::newRow("a status word's identifier as a category")
            << "UPDATE HYDROBIONTS SET CAT=9 WHERE ID=3" << 9 << 2 << yes << 1 << inhabitants;
        // Section 13 holds photo 3.
        QTest::newRow("section in use") << "" << 13 << 4 << yes << 1 << photos;
        // Word 4 then has both a photo and inhabitants; the photo refusal wins.
        QTest::newRow("photos before inhabitants")
            << "UPDATE PHOTOALBUM SET REF_REFERENCE=4 WHERE ID=3" << 4 << 1 << yes << 1 << photos;
        // Leaves section 14 as the only word of dictionary 4.
        QTest::newRow("last word") << "DELETE FROM REFERENCE WHERE REF_DIC=4 AND ID<>14" << 14 << 4 << yes << 1 << last;
        // Status 8 is both the last word of its dictionary and in use; the inhabitants refusal
        // wins.
        QTest::newRow("inhabitants before the last word")
            << "DELETE FROM REFERENCE WHERE REF_DIC=2 AND ID<>8" << 8 << 2 << yes << 1 << inhabitants;
        // Gives dictionary 5 a single word, 20, to delete.
        const QString otherWords = QStringLiteral("INSERT INTO REFERENCE (ID, REF_DIC, WORD) VALUES (20, 5, 'x')");
        QTest::newRow("dictionary 5: its last word, Yes twice")
            << otherWords << 20 << 5 << QList<bool>{true, true} << 2 << "deleted";
        // Every photo is filed under word 20, yet the deletion still goes through.
        QTest::newRow("dictionary 5: no check of photos")
            << otherWords + QStringLiteral("; UPDATE PHOTOALBUM SET REF_REFERENCE=20") << 20 << 5
            << QList<bool>{true, true} << 2 << "deleted";
        QTest::newRow("dictionary 5: No at the second")
            << otherWords << 20 << 5 << QList<bool>{true, false} << 2 << "cancelled";
    }
    void delete_refusalsInTheirOrder()
    {
        QFETCH(QString, setup);
        QFETCH(int, word);
        QFETCH(int, dictionary);
        QFETCH(QList<bool>, answers);
        QFETCH(int, questions);
        QFETCH(QString, outcome);
        // An empty setup string has nothing to run.
        if (!setup.isEmpty())
            exec(setup);
        m_dictionaries->ShowWordsOf(dictionary);
        // Fails early if setup left the word out of the shown list.
        QVERIFY(words().locate(word));
        const QStringList before = snapshot();
        QStringList asked;
        QStringList countedBeforeAsking;
        Dictionaries::Ask ask = scripted(answers, asked);

        const Dictionaries::DeleteOutcome result =
            m_dictionaries->DeleteWord(word, dictionary, dictionary, [&](const QString& question) {
                countedBeforeAsking << m_dictionaries->tempQuery().sql();
                return ask(question);
            });

        const QStringList allQuestions{
            QStringLiteral("Вы уверены что хотите удалить запись из справочника?"),
            QStringLiteral("Удаление записи приведет к удалению соответствующей заметки. Продолжить?")};
        // Only as many questions as the row expects, in the fixed order of the two texts.
        QCOMPARE(asked, allQuestions.mid(0, questions));
        // The last count is taken before the first question.
        QCOMPARE(countedBeforeAsking.first(), DictionarySql::photosOfWordText(word));
        using Status = Dictionaries::DeleteOutcome::Status;
        if (outcome == QLatin1String("deleted")) {
            QCOMPARE(result.status, Status::Deleted);
            QCOMPARE(rows(QStringLiteral("SELECT * FROM REFERENCE WHERE ID=%1").arg(word)), QStringList());
            // Only the word goes.
            QStringList expected = before;
            // Drops rows whose first field is the deleted word's identifier from both snapshots;
            // every remaining row must be equal.
            expected.removeIf([word](const QString& row) { return row.startsWith(QStringLiteral("%1|").arg(word)); });
            QStringList after = snapshot();
            after.removeIf([word](const QString& row) { return row.startsWith(QStringLiteral("%1|").arg(word)); });
            QCOMPARE(after, expected);
            // After a deletion the list is back on its first word, or -1 if the deleted word was
            // the only one.
            QCOMPARE(words().currentIndex(), words().isEmpty() ? -1 : 0);
        } else {
            // A refusal also carries the message shown to the user; a cancellation carries none to
            // check.
            QCOMPARE(result.status, outcome == QLatin1String("cancelled") ? Status::Cancelled : Status::Refused);
            if (result.status == Status::Refused)
                QCOMPARE(result.message, outcome);
            // A cancelled or refused deletion writes nothing and reopens no main list.
            QCOMPARE(snapshot(), before);
            QCOMPARE(opened(), QStringList());
        }
    }

    void delete_reopensTheMainListsOfTheWord()
    {
        QStringList asked;
        m_dictionaries->ShowWordsOf(2);
        // Word 11 is the last status and no inhabitant uses it.
        QCOMPARE(m_dictionaries->DeleteWord(11, 2, 2, scripted({true}, asked)).status,
                 Dictionaries::DeleteOutcome::Status::Deleted);
        // Both status lists reopen; the category and album lists do not.
        QCOMPARE(opened(), (QStringList{"StatusEditQuery 1", "StatusQuery 1"}));
        QCOMPARE(shownWords(), (QStringList{"В аквариуме", "В карантине", "Отдан", "Продан"}));
    }

    // Moving a word exchanges its place with its neighbour's; every
    // inhabitant and photo stays filed under the word it had.
    void move_swapsPlacesAndEveryRowKeepsItsWord_data()
    {
        // a is the current word and b its neighbour in the direction of the move.
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("reopened");
        const QStringList categories{"CatEditQuery 1", "CatQuery 1"};
        const QStringList statuses{"StatusEditQuery 1", "StatusQuery 1"};
        // Words 4 and 5 exchange identifiers, so the list ordered by identifier shows them
        // swapped.
        QTest::newRow("category down") << 1 << 4 << 5
                                       << QStringList{"Рыбы", "Беспозвоночные", "Кораллы", "Растения", "Водоросли"}
                                       << categories;
        QTest::newRow("category up to the first")
            << 1 << 4 << 1 << QStringList{"Кораллы", "Рыбы", "Беспозвоночные", "Растения", "Водоросли"} << categories;
        QTest::newRow("status down") << 2 << 2 << 8
                                     << QStringList{"В карантине", "В аквариуме", "Отдан", "Продан", "Погиб"}
                                     << statuses;
        // Moving up from the last word, 11, exchanges it with 10.
        QTest::newRow("status up from the last")
            << 2 << 11 << 10 << QStringList{"В аквариуме", "В карантине", "Отдан", "Погиб", "Продан"} << statuses;
        QTest::newRow("section down") << 4 << 12 << 13
                                      << QStringList{"Общий вид", "Оборудование", "Гидробионты", "Разное"}
                                      << QStringList{"PhotoAlbumCategoryQuery 1"};
        // Section 13 moving up with 12 gives the same order as 12 moving down with 13.
        QTest::newRow("section up") << 4 << 13 << 12
                                    << QStringList{"Общий вид", "Оборудование", "Гидробионты", "Разное"}
                                    << QStringList{"PhotoAlbumCategoryQuery 1"};
    }
    void move_swapsPlacesAndEveryRowKeepsItsWord()
    {
        QFETCH(int, dictionary);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, order);
        QFETCH(QStringList, reopened);
        m_dictionaries->ShowWordsOf(dictionary);
        QVERIFY(words().locate(a));
        const QString moved = words().asString(QStringLiteral("WORD"));
        const QStringList filed = filedUnder();
        words().locate(b); // the window moves the list onto the neighbour first

        m_dictionaries->MoveWord(dictionary, a, b);

        QCOMPARE(shownWords(), order);
        QCOMPARE(filedUnder(), filed);
        // The moved word now carries the neighbour's identifier and is still current.
        QCOMPARE(words().asInt(QStringLiteral("ID")), b);
        QCOMPARE(words().asString(QStringLiteral("WORD")), moved);
        QCOMPARE(opened(), reopened);
        // The move parks a word and its rows at identifier 0 on the way; nothing may stay there
        // afterwards.
        QCOMPARE(rows(QStringLiteral("SELECT * FROM REFERENCE WHERE ID=0")), QStringList());
        QCOMPARE(rows(QStringLiteral("SELECT * FROM HYDROBIONTS WHERE CAT=0 OR STATUS=0")), QStringList());
        QCOMPARE(rows(QStringLiteral("SELECT * FROM PHOTOALBUM WHERE REF_REFERENCE=0")), QStringList());
    }

    void move_ontoItself_writesNothing()
    {
        // Inhabitant 4 already has category 0; a move onto itself must not touch it.
        exec(QStringLiteral("INSERT INTO HYDROBIONTS (ID, CAT, STATUS) VALUES (4, 0, 2)"));
        const QStringList before = snapshot();
        m_dictionaries->ShowWordsOf(1);
        // Tried on the first word and again on a later one; neither write happens and the current
        // word stays.
        m_dictionaries->MoveWord(1, 1, 1);
        QCOMPARE(snapshot(), before);
        QCOMPARE(words().asInt(QStringLiteral("ID")), 1);
        words().locate(7);
        m_dictionaries->MoveWord(1, 7, 7);
        QCOMPARE(snapshot(), before);
        QCOMPARE(words().asInt(QStringLiteral("ID")), 7);
    }

    // Nothing refers to the words of other dictionaries: their arrows only
    // move through the list.
    void move_inADictionaryNothingRefersTo_writesNothing()
    {
        exec(QStringLiteral("INSERT INTO REFERENCE (ID, REF_DIC, WORD) VALUES (20, 5, 'x'), (21, 5, 'y')"));
        m_dictionaries->ShowWordsOf(5);
        // Makes word 21 current first, as the window would before the move.
        words().locate(21);
        const QStringList before = snapshot();
        // Still nothing is written and no list reopens, but the list ends on word 21.
        m_dictionaries->MoveWord(5, 20, 21);
        QCOMPARE(snapshot(), before);
        QCOMPARE(words().asInt(QStringLiteral("ID")), 21);
        QCOMPARE(opened(), QStringList());
    }

    // Rows that already held 0 (damaged data: 0 never names a word) are not
    // swept onto the moved word; a column without any value stays so.
    void move_leavesRowsAlreadyAtZeroThere_data()
    {
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("categories") << 1 << 4 << 5;
        QTest::newRow("statuses") << 2 << 2 << 8;
        QTest::newRow("album sections") << 4 << 12 << 13;
    }
    void move_leavesRowsAlreadyAtZeroThere()
    {
        QFETCH(int, dictionary);
        QFETCH(int, a);
        QFETCH(int, b);
        // Rows with 0 or NULL in either column of either table, including ones with both at 0.
        exec(QStringLiteral("INSERT INTO HYDROBIONTS (ID, CAT, STATUS) VALUES (4, 0, 2), (5, 5, 0), (6, NULL, 0), "
                            "(7, 4, NULL), (8, 0, 0)"));
        exec(QStringLiteral("INSERT INTO PHOTOALBUM (ID, REF_REFERENCE) VALUES (4, 0), (5, NULL)"));
        const QStringList filed = filedUnder();
        // Records, row by row, which columns hold 0 (and which photo sections are NULL), to check
        // that they hold the same afterwards.
        const QStringList zeroes =
            rows(QStringLiteral("SELECT ID, CAT=0, STATUS=0 FROM HYDROBIONTS ORDER BY ID")) +
            rows(QStringLiteral("SELECT ID, REF_REFERENCE=0, REF_REFERENCE IS NULL FROM PHOTOALBUM ORDER BY ID"));
        m_dictionaries->ShowWordsOf(dictionary);

        m_dictionaries->MoveWord(dictionary, a, b);

        QCOMPARE(filedUnder(), filed);
        QCOMPARE(
            rows(QStringLiteral("SELECT ID, CAT=0, STATUS=0 FROM HYDROBIONTS ORDER BY ID")) +
                rows(QStringLiteral("SELECT ID, REF_REFERENCE=0, REF_REFERENCE IS NULL FROM PHOTOALBUM ORDER BY ID")),
            zeroes);
        // NULL references stay NULL rather than being turned into 0 or a word.
        QCOMPARE(rows(QStringLiteral("SELECT ID FROM HYDROBIONTS WHERE CAT IS NULL")), QStringList{"6"});
        QCOMPARE(rows(QStringLiteral("SELECT ID FROM HYDROBIONTS WHERE STATUS IS NULL")), QStringList{"7"});
    }

    // A fault raised by a statement in the middle of a move.
    void move_failingHalfWay_leavesEverythingAsItWas_data()
    {
        // trigger is the tail of a CREATE TRIGGER clause that aborts one UPDATE of the move. The
        // row names give the move's steps in order; for words 4 and 5: word 4 to 0, its
        // inhabitants 4 to 0, word 5 to 4, inhabitants 5 to 4, word 0 to 5, inhabitants 0 to 5.
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("categories, 1st: parking the word") << 1 << 4 << 5 << "ON REFERENCE WHEN NEW.ID=0";
        QTest::newRow("categories, 2nd: parking the inhabitants")
            << 1 << 4 << 5 << "ON HYDROBIONTS WHEN NEW.CAT=0 AND OLD.CAT=4";
        QTest::newRow("categories, 3rd: the neighbour's identifier") << 1 << 4 << 5 << "ON REFERENCE WHEN NEW.ID=4";
        QTest::newRow("categories, 4th: the neighbour's inhabitants") << 1 << 4 << 5 << "ON HYDROBIONTS WHEN NEW.CAT=4";
        QTest::newRow("categories, 5th: unparking the word") << 1 << 4 << 5 << "ON REFERENCE WHEN NEW.ID=5";
        QTest::newRow("categories, 6th: unparking the inhabitants") << 1 << 4 << 5 << "ON HYDROBIONTS WHEN NEW.CAT=5";
        QTest::newRow("categories, putting back a row held at 0")
            << 1 << 4 << 5 << "ON HYDROBIONTS WHEN NEW.CAT=0 AND OLD.CAT=5";
        QTest::newRow("statuses, 4th") << 2 << 2 << 8 << "ON HYDROBIONTS WHEN NEW.STATUS=2";
        QTest::newRow("statuses, 6th") << 2 << 2 << 8 << "ON HYDROBIONTS WHEN NEW.STATUS=8";
        QTest::newRow("sections, 2nd") << 4 << 12 << 13
                                       << "ON PHOTOALBUM WHEN NEW.REF_REFERENCE=0 AND OLD.REF_REFERENCE=12";
        QTest::newRow("sections, 5th") << 4 << 12 << 13 << "ON REFERENCE WHEN NEW.ID=13";
        QTest::newRow("sections, 6th") << 4 << 12 << 13 << "ON PHOTOALBUM WHEN NEW.REF_REFERENCE=13";
    }
    void move_failingHalfWay_leavesEverythingAsItWas()
    {
        QFETCH(int, dictionary);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, trigger);
        // An inhabitant held at 0 in both columns is present while each step fails.
        exec(QStringLiteral("INSERT INTO HYDROBIONTS (ID, CAT, STATUS) VALUES (4, 0, 0)"));
        // BEFORE UPDATE with a WHEN clause fires only on the step that matches; RAISE(ABORT) fails
        // that statement, which reaches the caller as DatabaseError.
        exec(QStringLiteral("CREATE TRIGGER fault BEFORE UPDATE ") + trigger +
             QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'boom'); END"));
        m_dictionaries->ShowWordsOf(dictionary);
        words().locate(b);
        const QStringList before = snapshot();

        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_dictionaries->MoveWord(dictionary, a, b));

        // No transaction is left open, and the equal snapshot shows the steps already done were
        // undone.
        QVERIFY(!m_db->inTransaction());
        QCOMPARE(snapshot(), before);
        QCOMPARE(opened(), QStringList());
        // The word that was to move is current again.
        QCOMPARE(words().asInt(QStringLiteral("ID")), a);
        // Nothing is left locked or half done: the same move works without the fault.
        exec(QStringLiteral("DROP TRIGGER fault"));
        const QStringList filed = filedUnder();
        // The same move now succeeds and files every row as before.
        m_dictionaries->MoveWord(dictionary, a, b);
        QCOMPARE(filedUnder(), filed);
        QCOMPARE(words().asInt(QStringLiteral("ID")), b);
    }

    // A word under identifier 0 (damaged data) holds the parking place: the
    // move is refused by the database and nothing changes.
    void move_withAWordAtZero_changesNothing()
    {
        // An existing word with identifier 0 in dictionary 1.
        exec(QStringLiteral("INSERT INTO REFERENCE (ID, REF_DIC, WORD) VALUES (0, 1, 'zero')"));
        m_dictionaries->ShowWordsOf(1);
        const QStringList before = snapshot();
        // The move throws, and no row is left changed.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_dictionaries->MoveWord(1, 4, 5));
        QCOMPARE(snapshot(), before);
    }

    void closeDataSets_closesTheWindowsLists()
    {
        m_dictionaries->ShowWordsOf(1);
        // Closes all three lists the editor opened.
        m_dictionaries->closeDataSets();
        QVERIFY(!m_dictionaries->dictionaryList().isOpen());
        QVERIFY(!words().isOpen());
        QVERIFY(!m_dictionaries->tempQuery().isOpen());
    }
};

// QTEST_GUILESS_MAIN starts the test runner without a widget application; these tests create no
// widgets.
QTEST_GUILESS_MAIN(DictionariesTest)
#include "DictionariesTest.moc"
