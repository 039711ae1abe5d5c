/*
 * Checks the parser for the tab-separated texts and that the texts built into the program match
 * the rows of a fresh copy of the bundled database. It also checks that addMissing inserts only
 * the identifiers a diary lacks, and does so all or nothing. row() turns a text into four strings
 * in ID, Russian, English, German order, and stored() reads the same four columns of one resource
 * row, so the two lists compare directly. Each test opens its own FreshDatabase, so no test sees
 * another's writes.
 */
#include "FreshDatabase.h"

#include "data/DataSet.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/SqlValue.h"
#include "language/BundledTexts.h"

#include <QTest>

#include <stdexcept>

// The texts the program is built with, and how a diary made by an earlier
// version gets the ones it lacks.
class BundledTextsTest : public QObject {
    Q_OBJECT

    static QStringList row(const BundledTexts::Text& t)
    {
        // The field order matches the SELECT in stored(), so one QCOMPARE of the two lists checks
        // all four columns at once.
        return {QString::number(t.id), t.russian, t.english, t.german};
    }
    static QStringList stored(Database& db, qint64 id)
    {
        DataSet texts(db, QStringLiteral("Texts"),
                      QStringLiteral("SELECT ID, RUSSIAN, ENGLISH, GERMAN FROM resource WHERE ID=%1").arg(id));
        texts.open();
        // A missing identifier gives zero rows and so an empty list, which the tests use to mean
        // "not stored".
        if (texts.count() != 1)
            return {};
        QStringList values;
        // Column indices 0 to 3 follow the SELECT's column order.
        for (int c = 0; c < 4; ++c)
            values << SqlValues::toText(texts.valueAt(0, c));
        return values;
    }

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("tsv");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("plain") << QByteArray("1\tДа\tYes\tJa\n") << QList<QStringList>{{"1", "Да", "Yes", "Ja"}};
        // Covers a last line with no newline, the CR of CRLF being dropped, and lines starting
        // with # or left empty being skipped, so two rows come out.
        QTest::newRow("no line end, CRLF, comments and blank lines")
            << QByteArray("# texts\r\n\r\n2\ta\tb\tc\r\n3\td\te\tf")
            << QList<QStringList>{{"2", "a", "b", "c"}, {"3", "d", "e", "f"}};
        // Backslash escapes: \n and \t become the control characters, and a doubled backslash
        // becomes one, so the n after it stays a letter. \r becomes CR, an unknown escape such as
        // \q keeps just the letter, and a lone backslash at the line's end stays.
        QTest::newRow("escapes") << QByteArray("4\tx\\ny\tx\\ty\\\\n\t\\r\\q\\\n")
                                 << QList<QStringList>{{"4", "x\ny", "x\ty\\n", "\rq\\"}};
        // Three tabs after the identifier give three empty fields, which still count as a full
        // line.
        QTest::newRow("empty texts") << QByteArray("5\t\t\t\n") << QList<QStringList>{{"5", "", "", ""}};
    }
    void parse()
    {
        QFETCH(QByteArray, tsv);
        QFETCH(QList<QStringList>, rows);
        QList<QStringList> parsed;
        for (const BundledTexts::Text& t : BundledTexts::parse(tsv))
            parsed << row(t);
        QCOMPARE(parsed, rows);
    }

    void parse_refusesMalformedLines_data()
    {
        QTest::addColumn<QByteArray>("tsv");
        // A well-formed first line does not rescue the input: one short line makes the whole parse
        // throw.
        QTest::newRow("three fields") << QByteArray("1\ta\tb\tc\n2\ta\tb\n");
        QTest::newRow("five fields") << QByteArray("1\ta\tb\tc\td\n");
        // The first field must read as a number.
        QTest::newRow("no identifier") << QByteArray("x\ta\tb\tc\n");
    }
    void parse_refusesMalformedLines()
    {
        QFETCH(QByteArray, tsv);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, BundledTexts::parse(tsv));
    }

    // The texts built into the program are the bundled diary's, one for one.
    void builtIn_areTheBundledDiarysTexts()
    {
        FreshDatabase fresh;
        QVERIFY(fresh.isValid());
        Database db(fresh.path());
        const QList<BundledTexts::Text> texts = BundledTexts::builtIn();
        // Guards against an empty or cut-short built-in list, which would pass the loop below
        // without checking anything.
        QVERIFY(texts.size() > 250);
        for (const BundledTexts::Text& t : texts)
            QCOMPARE(stored(db, t.id), row(t));
        // With every text already present, nothing is inserted and the count is zero.
        QCOMPARE(BundledTexts::addMissing(db), 0);
    }

    void addMissing_addsOnlyWhatTheDiaryLacks()
    {
        FreshDatabase fresh;
        // Two rows are removed so they can be restored, and one is changed so that it must not be
        // overwritten.
        fresh.exec(QStringLiteral("DELETE FROM resource WHERE ID IN (1908, 3024)"));
        fresh.exec(QStringLiteral("UPDATE resource SET ENGLISH='My own words' WHERE ID=1010"));
        Database db(fresh.path());
        // Only the two deleted identifiers count; row 1010 exists, so its edited English stays.
        QCOMPARE(BundledTexts::addMissing(db), 2);
        const QList<BundledTexts::Text> texts = BundledTexts::builtIn();
        for (const BundledTexts::Text& t : texts) {
            if (t.id == 3024)
                QCOMPARE(stored(db, t.id), row(t));
            if (t.id == 1010)
                QCOMPARE(stored(db, t.id).value(2), QStringLiteral("My own words"));
        }
        // For 1908 only the identifier is checked, which is enough to show the row came back.
        QCOMPARE(stored(db, 1908).value(0), QStringLiteral("1908"));

        // Once whole, a start reads the identifiers and writes nothing.
        const quint64 before = db.statementsRun();
        QCOMPARE(BundledTexts::addMissing(db), 0);
        // Exactly one statement, the read of the existing identifiers, runs when nothing is
        // missing.
        QCOMPARE(db.statementsRun() - before, quint64(1));
    }

    // A text that cannot be added leaves none of the others half added.
    void addMissing_isAllOrNothing()
    {
        FreshDatabase fresh;
        fresh.exec(QStringLiteral("DELETE FROM resource WHERE ID IN (1908, 3024)"));
        Database db(fresh.path());
        QList<BundledTexts::Text> texts = BundledTexts::builtIn();
        // An identifier of -1, absent from the database, is appended twice, so the second insert
        // hits a duplicate key.
        texts.append({-1, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
        texts.append({-1, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}); // the same key twice
        // The failure surfaces as DatabaseError. Afterwards neither 1908, which could have been
        // added, nor -1 is stored, so the inserts made before the failure were undone.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, BundledTexts::addMissing(db, texts));
        QCOMPARE(stored(db, 1908), QStringList());
        QCOMPARE(stored(db, -1), QStringList());
    }
};

QTEST_GUILESS_MAIN(BundledTextsTest)
#include "BundledTextsTest.moc"
