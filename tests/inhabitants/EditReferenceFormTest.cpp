/*
 * Drives the dictionaries window through its own controls inside a whole main window supplied by
 * MainWindowTestCase. initFixture adds three inhabitants, and open() shows the main window and
 * then the form, without running the form's modal loop. Tests select grid rows, type into Edit1,
 * click the buttons and arrows, and switch the language. They then check the editor's lists, the
 * stored rows, the main window's lists and the prompter's recorded questions, messages and errors.
 * cleanupFixture fails a test that left errors recorded, so a test that expects an error clears
 * the list itself.
 */
#include "MainWindowTestCase.h"
#include "TestInput.h"
#include "StoredRows.h"

#include "app/MainDataSets.h"
#include "app/MainMenu.h"
#include "controls/DataGrid.h"
#include "controls/SpinButtonPair.h"
#include "data/DataSet.h"
#include "inhabitants/InhabitantDataSets.h"
#include "inhabitants/TEditReferenceForm.h"
#include "photos/AlbumDataSets.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The dictionaries window inside a whole main window, on a fresh database
// (categories 1, 4, 5, 6, 7; statuses 2, 8, 9, 10, 11; album sections 3, 12,
// 13, 14; dictionary 5 without words) with three inhabitants. The window is
// shown without its modal loop and driven through its controls.
class EditReferenceFormTest : public MainWindowTestCase {
    Q_OBJECT

    TEditReferenceForm* w = nullptr;

    // Inhabitants 1 and 2 are in category 4 (Кораллы) and 3 in category 5; statuses are 2, 8 and
    // 2.
    void initFixture() override
    {
        f->database.exec(QStringLiteral("INSERT INTO HYDROBIONTS (ID, CAT, LATINNAME, NAME, STATUS) VALUES "
                                        "(1, 4, 'Acropora', 'Акропора', 2), (2, 4, 'Montipora', 'Монтипора', 8), "
                                        "(3, 5, 'Lysmata', 'Креветка', 2)"));
    }
    void cleanupFixture() override
    {
        // The form belongs to the fixture; only the pointer is dropped here.
        w = nullptr;
        // Any error the prompter recorded and no test cleared fails the test, with every error
        // text in the failure message.
        if (f)
            QVERIFY2(f->prompter.errors.isEmpty(), qPrintable(f->prompter.errors.join('\n')));
    }

    void open()
    {
        // The main window is shown before the form is fetched and shown on its own.
        f->show();
        w = component<TEditReferenceForm>();
        w->show();
    }
    DataSet& dictionaries() const { return w->dictionaries().dictionaryList(); }
    DataSet& words() const { return w->dictionaries().wordList(); }
    InhabitantDataSets& inhabitants() const { return form().data().inhabitants(); }
    // Selecting a grid row must move the editor's list to the same row; the comparison proves the
    // grid drives the DataSet.
    void chooseDictionary(int row)
    {
        w->DBISAMDBGrid4->selectRow(row);
        QCOMPARE(dictionaries().currentIndex(), row);
    }
    void chooseWord(int row)
    {
        w->DBISAMDBGrid1->selectRow(row);
        QCOMPARE(words().currentIndex(), row);
    }
    // Reads one field of every row through valueAt, leaving the current row as it was.
    static QStringList column(const DataSet& list, const char* field)
    {
        QStringList out;
        const int index = list.fieldIndex(QString::fromLatin1(field));
        for (int r = 0; r < list.count(); ++r)
            out << SqlValues::toText(list.valueAt(r, index));
        return out;
    }
    QStringList rows(const QString& sql) const { return storedRows(f->form()->database(), sql); }
    static QString spokenName(QWidget* widget)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        // Empty when the widget has no accessibility interface.
        return a ? a->text(QAccessible::Name) : QString();
    }

private Q_SLOTS:

    void show_listsTheDictionariesAndTheFirstOnesWords()
    {
        open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Справочники, категории, разделы..."));
        QVERIFY(w->isModal());
        QCOMPARE(w->size(), QSize(441, 422));
        // Minimum equal to maximum means the window cannot be resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(column(dictionaries(), "CAT"),
                 (QStringList{"Категории гидробионтов", "Статусы гидробионтов", "Разделы фотоальбома", "Прочее"}));
        QCOMPARE(column(words(), "WORD"), (QStringList{"Рыбы", "Кораллы", "Беспозвоночные", "Растения", "Водоросли"}));
        QCOMPARE(w->Edit1->text(), QStringLiteral("Рыбы"));
        // Add and rename stay disabled until the user types; delete is available at once.
        QVERIFY(!w->Button1->isEnabled());
        QVERIFY(!w->Button2->isEnabled());
        QVERIFY(w->Button3->isEnabled());

        // Grid row 2 is dictionary 4, the album sections.
        chooseDictionary(2);
        QCOMPARE(column(words(), "WORD"), (QStringList{"Общий вид", "Гидробионты", "Оборудование", "Разное"}));
        QCOMPARE(w->Edit1->text(), QStringLiteral("Общий вид"));
        chooseWord(2);
        QCOMPARE(w->Edit1->text(), QStringLiteral("Оборудование"));

        // Button4 hides the window and closes both of its lists.
        w->Button4->click();
        QVERIFY(!w->isVisible());
        QVERIFY(!dictionaries().isOpen());
        QVERIFY(!words().isOpen());
        // Shown again, it starts at the first dictionary.
        w->show();
        QCOMPARE(dictionaries().currentIndex(), 0);
        QCOMPARE(w->Edit1->text(), QStringLiteral("Рыбы"));
    }

    void menuItem_opensTheWindowModally()
    {
        f->show();
        w = component<TEditReferenceForm>();
        bool shown = false;
        // The menu item runs the window's modal loop, so the checks and the closing click are
        // queued to run inside that loop; trigger returns only after Button4 has ended it.
        QTimer::singleShot(0, w, [this, &shown] {
            shown = w->isVisible() && w->isModal();
            w->Button4->click();
        });
        form().menu()->N5->trigger();
        QVERIFY(shown);
        QVERIFY(!w->isVisible());
    }

    // A key that types, even one that leaves the word as it was, enables add
    // and rename; a key that only moves the cursor does not.
    void typing_enablesAddAndRename_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enables");
        QTest::newRow("a letter") << int(Qt::Key_A) << "a" << true;
        // With the cursor at the start, backspace removes nothing yet still counts as typing.
        QTest::newRow("backspace at the start") << int(Qt::Key_Backspace) << "\b" << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << "" << false;
    }
    void typing_enablesAddAndRename()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, enables);
        open();
        // Places the cursor before the first letter so backspace leaves "Рыбы" unchanged.
        w->Edit1->setCursorPosition(0);
        QTest::sendKeyEvent(QTest::Click, w->Edit1, Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(w->Button1->isEnabled(), enables);
        QCOMPARE(w->Button2->isEnabled(), enables);
        if (key == Qt::Key_Backspace)
            QCOMPARE(w->Edit1->text(), QStringLiteral("Рыбы"));
    }

    // A new word comes last in its list, and the main window's lists of that
    // dictionary show it at once.
    void add_putsTheWordLastAndTheMainListsFollow()
    {
        open();
        // The text mixes a statement separator and a quote; it must come back unchanged.
        retypeText(w->Edit1, QStringLiteral("Моллюски; 'x'"));
        w->Button1->click();
        QCOMPARE(column(words(), "WORD").last(), QStringLiteral("Моллюски; 'x'"));
        // Index 5 follows the five categories; identifier 15 follows the largest identifier, 14.
        QCOMPARE(words().currentIndex(), 5);
        QCOMPARE(words().asInt(QStringLiteral("ID")), 15);
        QCOMPARE(w->Edit1->text(), QStringLiteral("Моллюски; 'x'"));
        QVERIFY(!w->Button1->isEnabled());
        QVERIFY(!w->Button2->isEnabled());
        QCOMPARE(column(inhabitants().CatQuery, "WORD").last(), QStringLiteral("Моллюски; 'x'"));
        QCOMPARE(column(inhabitants().CatEditQuery, "WORD").last(), QStringLiteral("Моллюски; 'x'"));
        // The status list has not grown: only the category lists take the new word.
        QCOMPARE(inhabitants().StatusQuery.count(), 5);

        // A section shows in both of the album's lists.
        chooseDictionary(2);
        retypeText(w->Edit1, QStringLiteral("Аквариум"));
        w->Button1->click();
        // Both album lists that show sections take the new section.
        QCOMPARE(column(form().data().album().PhotoAlbumCategoryQuery, "WORD").last(), QStringLiteral("Аквариум"));
        QCOMPARE(column(form().data().album().DBISAMTable1, "WORD").last(), QStringLiteral("Аквариум"));
    }

    void add_emptyText_isRefused()
    {
        open();
        retypeText(w->Edit1, QString());
        // Clearing the field is typing too, so add is enabled even for empty text.
        QVERIFY(w->Button1->isEnabled());
        w->Button1->click();
        // The refusal is shown as a message and nothing is stored.
        QCOMPARE(f->prompter.messages, QStringList{QStringLiteral("Необходимо ввести название категории")});
        QCOMPARE(words().count(), 5);
        QCOMPARE(rows(QStringLiteral("SELECT * FROM REFERENCE WHERE ID=15")), QStringList());
    }

    // The field holds no more than the word's column, so what is seen is what is stored.
    void edit_holdsNoMoreThanAWordsColumn()
    {
        open();
        // 30 characters are typed, the field keeps 25, and those 25 are stored.
        retypeText(w->Edit1, QString(30, QChar(0x0416)));
        QCOMPARE(w->Edit1->text(), QString(25, QChar(0x0416)));
        w->Button1->click();
        QCOMPARE(rows(QStringLiteral("SELECT WORD FROM REFERENCE WHERE ID=15")),
                 QStringList{QString(25, QChar(0x0416))});
    }

    void rename_storesTheTextAndStaysOnTheWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("plain") << "Мягкие кораллы";
        QTest::newRow("empty") << "";
    }
    void rename_storesTheTextAndStaysOnTheWord()
    {
        QFETCH(QString, word);
        open();
        // Row 1 of the categories is Кораллы, identifier 4.
        chooseWord(1);
        retypeText(w->Edit1, word);
        w->Button2->click();
        QCOMPARE(rows(QStringLiteral("SELECT WORD FROM REFERENCE WHERE ID=4")), QStringList{word});
        QCOMPARE(words().currentIndex(), 1);
        QCOMPARE(w->Edit1->text(), word);
        // Renaming disables rename again until the next key.
        QVERIFY(!w->Button2->isEnabled());
        // The main window's category list shows the new text under the same identifier.
        QVERIFY(inhabitants().CatEditQuery.locate(4));
        QCOMPARE(inhabitants().CatEditQuery.asString(QStringLiteral("WORD")), word);
    }

    void delete_asksThenDeletesOrRefuses_data()
    {
        QTest::addColumn<int>("dictionaryRow");
        QTest::addColumn<int>("wordRow");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("wordsAfter");
        // Dictionary row 1 is the statuses; word row 4 is Погиб (11), which no inhabitant uses.
        QTest::newRow("unused status, Yes") << 1 << 4 << true << "" << 4;
        QTest::newRow("unused status, No") << 1 << 4 << false << "" << 5;
        // Word row 1 is status 8, used by inhabitant 2.
        QTest::newRow("status in use") << 1 << 1 << true
                                       << "Нельзя удалить запись. Имеются гидробионты, привязанные к данной записи!"
                                       << 5;
    }
    void delete_asksThenDeletesOrRefuses()
    {
        QFETCH(int, dictionaryRow);
        QFETCH(int, wordRow);
        QFETCH(bool, yes);
        QFETCH(QString, message);
        QFETCH(int, wordsAfter);
        open();
        chooseDictionary(dictionaryRow);
        chooseWord(wordRow);
        // Typed so that add is enabled before the deletion; a completed deletion disables it
        // again.
        typeText(w->Edit1, QStringLiteral("x"));
        // Queues the answer to the next question the window asks.
        f->prompter.answerNext(yes);
        w->Button3->click();
        QCOMPARE(f->prompter.questions,
                 QStringList{QStringLiteral("Вы уверены что хотите удалить запись из справочника?")});
        QCOMPARE(f->prompter.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(words().count(), wordsAfter);
        // The main status list must hold as many words as the editor's list.
        QCOMPARE(inhabitants().StatusQuery.count(), wordsAfter);
        if (wordsAfter == 4) {
            QCOMPARE(words().currentIndex(), 0);
            QVERIFY(!w->Button1->isEnabled());
        }
    }

    // With no word shown there is nothing to delete: no question, no
    // message, and no statement built without an identifier.
    void delete_inAnEmptyDictionary_doesNothing()
    {
        open();
        // Dictionary row 3 is dictionary 5, which has no words.
        chooseDictionary(3);
        QVERIFY(words().isEmpty());
        w->Button3->click();
        QVERIFY(f->prompter.questions.isEmpty());
        QVERIFY(f->prompter.messages.isEmpty());
        // Rename has no word to change either.
        typeText(w->Edit1, QStringLiteral("x"));
        w->Button2->click();
        QCOMPARE(rows(QStringLiteral("SELECT * FROM REFERENCE WHERE REF_DIC=5")), QStringList());
    }

    // The arrows move the current word; it stays current at its new place,
    // each inhabitant keeps its category, and the main window's lists follow.
    void arrows_moveTheWordAndEveryListFollows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("rowAfter");
        const QStringList original{"Рыбы", "Кораллы", "Беспозвоночные", "Растения", "Водоросли"};
        // Row 1 (Кораллы) moving down exchanges it with Беспозвоночные, and it becomes row 2.
        QTest::newRow("down") << 1 << true << QStringList{"Рыбы", "Беспозвоночные", "Кораллы", "Растения", "Водоросли"}
                              << 2;
        QTest::newRow("up") << 2 << false << QStringList{"Рыбы", "Беспозвоночные", "Кораллы", "Растения", "Водоросли"}
                            << 1;
        // At either end the arrow changes neither the order nor the current row.
        QTest::newRow("up at the first") << 0 << false << original << 0;
        QTest::newRow("down at the last") << 4 << true << original << 4;
    }
    void arrows_moveTheWordAndEveryListFollows()
    {
        QFETCH(int, row);
        QFETCH(bool, down);
        QFETCH(QStringList, order);
        QFETCH(int, rowAfter);
        open();
        chooseWord(row);
        const QString moved = w->Edit1->text();
        const QString inhabitantsBefore = rows(QStringLiteral("SELECT H.ID, R.WORD FROM HYDROBIONTS H JOIN REFERENCE R "
                                                              "ON R.ID=H.CAT ORDER BY H.ID"))
                                              .join(',');

        (down ? w->SpinButton1->downButton() : w->SpinButton1->upButton())->click();

        QCOMPARE(column(words(), "WORD"), order);
        QCOMPARE(words().currentIndex(), rowAfter);
        // The grid's cursor follows the list to the word's new row.
        QCOMPARE(w->DBISAMDBGrid1->currentIndex().row(), rowAfter);
        QCOMPARE(w->Edit1->text(), moved);
        QVERIFY(w->SpinButton1->isEnabled());
        // Every inhabitant is still joined to the same category text after the identifiers were
        // exchanged.
        QCOMPARE(rows(QStringLiteral("SELECT H.ID, R.WORD FROM HYDROBIONTS H JOIN REFERENCE R ON R.ID=H.CAT ORDER BY "
                                     "H.ID"))
                     .join(','),
                 inhabitantsBefore);
        // Both main category lists show the new order.
        QCOMPARE(column(inhabitants().CatQuery, "WORD"), order);
        QCOMPARE(column(inhabitants().CatEditQuery, "WORD"), order);
    }

    // Nothing refers to the words of dictionary 5: the arrows only move through its list.
    void arrows_inADictionaryNothingRefersTo_onlyMoveThroughTheList()
    {
        f->database.exec(QStringLiteral("INSERT INTO REFERENCE (ID, REF_DIC, WORD) VALUES (20, 5, 'x'), (21, 5, 'y')"));
        open();
        chooseDictionary(3);
        // Down from row 0 only moves the cursor to row 1; the stored rows keep their identifiers.
        w->SpinButton1->downButton()->click();
        QCOMPARE(column(words(), "WORD"), (QStringList{"x", "y"}));
        QCOMPARE(words().currentIndex(), 1);
        QCOMPARE(rows(QStringLiteral("SELECT ID, WORD FROM REFERENCE WHERE REF_DIC=5 ORDER BY ID")),
                 (QStringList{"20|x", "21|y"}));
    }

    void arrows_aFailingMove_showsTheErrorAndChangesNothing()
    {
        // Aborts any update that gives an inhabitant category 4, which the move of Кораллы down
        // needs when the neighbour's inhabitant takes identifier 4.
        f->database.exec(QStringLiteral("CREATE TRIGGER fault BEFORE UPDATE ON HYDROBIONTS WHEN NEW.CAT=4 "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        open();
        chooseWord(1);
        const QStringList before = rows(QStringLiteral("SELECT * FROM REFERENCE ORDER BY ID")) +
                                   rows(QStringLiteral("SELECT ID, CAT, STATUS FROM HYDROBIONTS ORDER BY ID"));
        w->SpinButton1->downButton()->click();
        // The database error reaches the user through the prompter with its text; it is cleared
        // here so that cleanupFixture passes.
        QCOMPARE(f->prompter.errors.size(), 1);
        QVERIFY(f->prompter.errors[0].contains(QStringLiteral("disk full")));
        f->prompter.errors.clear();
        QCOMPARE(rows(QStringLiteral("SELECT * FROM REFERENCE ORDER BY ID")) +
                     rows(QStringLiteral("SELECT ID, CAT, STATUS FROM HYDROBIONTS ORDER BY ID")),
                 before);
        // The arrows remain usable and the list stays on Кораллы, row 1.
        QVERIFY(w->SpinButton1->isEnabled());
        QCOMPARE(words().currentIndex(), 1);
        QCOMPARE(w->Edit1->text(), QStringLiteral("Кораллы"));
    }

    void captions_andSpokenNamesFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        // 2 is passed to chooseLanguage for English, 3 for German and 1 for Russian.
        QTest::newRow("English") << 2
                                 << QStringList{"Lists, categories, sections...",
                                                "Add",
                                                "Rename",
                                                "Delete",
                                                "OK",
                                                "Lists",
                                                "Entries of the list",
                                                "List entry",
                                                "Up",
                                                "Down"};
        QTest::newRow("German") << 3
                                << QStringList{"Listen, Kategorien, Rubriken...",
                                               "Hinzufügen",
                                               "Umbenennen",
                                               "Löschen",
                                               "OK",
                                               "Listen",
                                               "Einträge der Liste",
                                               "Listeneintrag",
                                               "Nach oben",
                                               "Nach unten"};
        QTest::newRow("Russian") << 1
                                 << QStringList{"Справочники, категории, разделы...",
                                                "Добавить",
                                                "Изменить",
                                                "Удалить",
                                                "ОК",
                                                "Справочники",
                                                "Записи справочника",
                                                "Запись справочника",
                                                "Вверх",
                                                "Вниз"};
    }
    void captions_andSpokenNamesFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        open();
        chooseLanguage(language);
        // Captions of the title and the four buttons, then the accessible names of both grids, the
        // field and the two arrows, in the order of the expected list.
        const QStringList shown{w->windowTitle(),
                                w->Button1->text(),
                                w->Button2->text(),
                                w->Button3->text(),
                                w->Button4->text(),
                                spokenName(w->DBISAMDBGrid4),
                                spokenName(w->DBISAMDBGrid1),
                                spokenName(w->Edit1),
                                spokenName(w->SpinButton1->upButton()),
                                spokenName(w->SpinButton1->downButton())};
        QCOMPARE(shown, expected);
    }
};

// QTEST_MAIN starts a widget application, which the forms under test need.
QTEST_MAIN(EditReferenceFormTest)
#include "EditReferenceFormTest.moc"
