/*
 * Checks Dialect::toSqlite, which rewrites statements written in the program's SQL so that SQLite
 * accepts them. It quotes the words WHEN, VALUE, INTERVAL and COMMENT as names, turns TRUE and
 * FALSE into 1 and 0, and turns a + that joins text into ||. Every statement text the program runs
 * is translated, compared with the expected SQLite text where one is listed, translated again to
 * see that nothing more changes, and prepared against the real schema in an in-memory database. A
 * few statements are also run on rows to check the results, and hand-written edge cases pin down
 * literals, comments, parameters, chains and broken input.
 */
#include "data/Dialect.h"
#include "data/NamedSql.h"
#include "data/NextId.h"
#include "inhabitants/DictionaryStatements.h"
#include "inhabitants/InhabitantStatements.h"
#include "journal/JournalStatements.h"
#include "language/BundledTexts.h"
#include "language/LanguageStatements.h"
#include "notes/NoteStatements.h"
#include "parameters/ParameterStatements.h"
#include "photos/PhotoStatements.h"
#include "reminders/ReminderStatements.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QVariant>

#include <sqlite3.h>

namespace {

// An in-memory database with the program's schema. Double-quoted text that names
// no column is an error here instead of a string, so a wrongly quoted name shows.
class SchemaDb {
public:
    // Both switches are set before the schema runs, so the schema itself is held to the rule too.
    // A failure is kept in m_error for each test to check, rather than stopping the constructor.
    SchemaDb()
    {
        sqlite3_open(":memory:", &m_db);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        QFile schema(QStringLiteral(REEFNOTE_SOURCE_DIR "/db/schema.sql"));
        if (!schema.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("cannot read ") + schema.fileName();
            return;
        }
        char* message = nullptr;
        // sqlite3_exec runs every statement of the file in turn, and on failure it hands back a
        // message that must be freed with sqlite3_free.
        if (sqlite3_exec(m_db, schema.readAll().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            m_error = QString::fromUtf8(message);
            sqlite3_free(message);
        }
    }
    // The connection is owned here and closed once; copying is deleted so that no second copy
    // could close it again.
    ~SchemaDb() { sqlite3_close(m_db); }
    SchemaDb(const SchemaDb&) = delete;
    SchemaDb& operator=(const SchemaDb&) = delete;

    sqlite3* handle() const { return m_db; }
    const QString& error() const { return m_error; }

private:
    sqlite3* m_db = nullptr;
    QString m_error;
};

// One statement, translated from the program's dialect before it is prepared.
class Query {
public:
    // Every text is translated first, even one already in SQLite form, such as the hand-written
    // inserts in the tests. A text with no statement, such as only a comment, prepares without
    // error but leaves m_stmt null, hence the separate check.
    Query(const SchemaDb& db, const QString& programSql)
        : m_db(db.handle())
    {
        const QByteArray sql = Dialect::toSqlite(programSql).toUtf8();
        if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        else if (!m_stmt)
            m_error = QStringLiteral("no statement in the text");
    }
    ~Query() { sqlite3_finalize(m_stmt); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    sqlite3_stmt* handle() const { return m_stmt; }

    // The name includes its sign, as in ":ID", and a name the statement lacks yields index 0,
    // which is recorded as an error. Int and Double values are bound as numbers; every other type,
    // an empty QString included, is bound as its text. Each call returns the query so that binds
    // can be chained, and only the first error is kept.
    Query& bind(const char* name, const QVariant& value)
    {
        const int index = m_stmt ? sqlite3_bind_parameter_index(m_stmt, name) : 0;
        if (index == 0) {
            fail(QStringLiteral("no parameter ") + QLatin1String(name));
            return *this;
        }
        int rc = SQLITE_OK;
        if (value.typeId() == QMetaType::Int) {
            rc = sqlite3_bind_int(m_stmt, index, value.toInt());
        } else if (value.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
        } else {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
        return *this;
    }

    // Runs to the end; the rows, each column by its name.
    QList<QVariantMap> run()
    {
        // Columns come back under the names SQLite gives them, so a SELECT * row is keyed by the
        // schema's names, such as "ID" or "DONE". A query already in error is not stepped and
        // gives no rows. A step that stops on anything but SQLITE_DONE records the error but keeps
        // the rows read so far.
        QList<QVariantMap> rows;
        if (!ok())
            return rows;
        int rc;
        while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
            QVariantMap row;
            for (int c = 0; c < sqlite3_column_count(m_stmt); ++c)
                row.insert(QString::fromUtf8(sqlite3_column_name(m_stmt, c)), column(c));
            rows.append(row);
        }
        if (rc != SQLITE_DONE)
            fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
        return rows;
    }

private:
    // Keeps only the first message, so a later failure cannot hide the cause.
    void fail(const QString& message)
    {
        if (m_error.isEmpty())
            m_error = message;
    }

    // Integers come back as qlonglong, which is why the tests compare stored flags with
    // QVariant(qlonglong(1)) rather than with an int; text is read as UTF-8.
    QVariant column(int c) const
    {
        switch (sqlite3_column_type(m_stmt, c)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(m_stmt, c)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_stmt, c));
        case SQLITE_NULL:
            return QVariant();
        default:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c))));
        }
    }

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_error;
};

// A row without an ID column gives 0, since toLongLong of an empty value is 0.
QList<qlonglong> ids(const QList<QVariantMap>& rows)
{
    QList<qlonglong> result;
    for (const QVariantMap& row : rows)
        result.append(row.value(QStringLiteral("ID")).toLongLong());
    return result;
}

const QString kHydrobionts = QString::fromUtf8(InhabitantSql::HydrobiontsQuery);
// The text the program's hydrobionts statement must translate to; the filtered expectations below
// append their WHERE and ORDER BY to it.
const QString kHydrobiontsSqlite = QStringLiteral(
    "SELECT *, (LATINNAME||' ('||NAME||')' ) AS N1, (NAME||' ('||LATINNAME||')' ) AS N2 FROM Hydrobionts");

// Statements stored as several lines, with their lines joined as the program joins them.
QString lines(std::initializer_list<const char*> parts)
{
    QStringList list;
    for (const char* part : parts)
        list.append(QString::fromUtf8(part));
    return list.join(u'\n');
}

// Every statement text the program runs: each area's own list, and the
// identifier allocation of every table that gets new rows.
QList<NamedSql> programTexts()
{
    QList<NamedSql> all;
    for (const QList<NamedSql>& area : {LanguageSql::allTexts(), BundledTexts::allTexts(), ParameterSql::allTexts(),
                                        ReminderSql::allTexts(), JournalSql::allTexts(), InhabitantSql::allTexts(),
                                        DictionarySql::allTexts(), PhotoSql::allTexts(), NoteSql::allTexts()})
        all += area;
    // NextIdSql builds the identifier statement from a table name, so each table that gets new
    // rows is listed here by hand and gets the row name "NextId " followed by the table.
    for (const char* table : {"p_type", "MEASURES", "HYDROBIONTS", "REFERENCE", "PHOTOALBUM", "MEMOS", "RAZREM",
                              "PERREM", "PERREMDONE", "JOURNAL", "HJOURNAL"})
        all.append({QStringLiteral("NextId ") + QLatin1String(table), NextIdSql(QLatin1String(table))});
    return all;
}

// The text SQLite is to get, for the statements whose text the translation changes.
QHash<QString, QString> translations()
{
    // Keyed by the row names that programTexts gives. A statement missing here is only checked to
    // come back unchanged, and only when it holds none of the words the translation looks at.
    return {
        {"MeasuresQuery",
         "SELECT * FROM MEASURES WHERE (REF_P_TYPE=:REF_P_TYPE)AND(\"WHEN\">=:FROMDATE)AND(\"WHEN\"<=:TODATE)"
         " ORDER BY \"WHEN\" DESC"},
        {"HydrobiontsQuery", kHydrobiontsSqlite},
        {"RazRemQuery", "SELECT * FROM RAZREM WHERE DONE=0 ORDER BY REMINDEDATE"},
        {"RazRemDoneQuery", "SELECT * FROM RAZREM WHERE DONE=1 ORDER BY DONEDATE"},
        {"AddQuery of p_type", lines({"INSERT INTO p_type", "(ID, PARAM, \"COMMENT\", DEF, STEP, TEMPLATE)", "VALUES",
                                      "(:ID, :PARAM, :COMMENT, :DEF, :STEP, :TEMPLATE)"})},
        {"UpdateQuery of p_type", "UPDATE p_type SET PARAM=:PARAM, \"COMMENT\"=:COMMENT, DEF=:DEF, STEP=:STEP,"
                                  " TEMPLATE=:TEMPLATE WHERE ID=:ID"},
        {"AddQuery of MEASURES", lines({"INSERT INTO MEASURES", "(ID, REF_P_TYPE, \"VALUE\", \"WHEN\", \"COMMENT\")",
                                        "VALUES", "(:ID, :REF_P_TYPE, :VALUE, :WHEN, :COMMENT)"})},
        {"UpdateMeasuresQuery", "UPDATE MEASURES  SET \"VALUE\"=:VALUE, \"COMMENT\"=:COMMENT  WHERE ID=:ID"},
        {"AddRazRemQuery",
         "INSERT INTO RAZREM (ID, REMINDER, REMINDEDATE, DONE) VALUES  (:ID, :REMINDER, :REMINDEDATE, 0)"},
        {"AddPerRemQuery",
         lines({"INSERT INTO PERREM",
                "(ID, REMINDER,REMINDEDATE,  \"INTERVAL\", JOURNALRECORD,LASTDONE,CRITICALINTERVAL)", "VALUES",
                "(:ID, :REMINDER,:REMINDEDATE, :INTERVAL, :JOURNALRECORD,:LASTDONE,:CRITICALINTERVAL)"})},
        {"UpdatePerRemQuery of the main window",
         "UPDATE perrem SET REMINDER=:REMINDER, \"INTERVAL\"=:INTERVAL, CRITICALINTERVAL=:CRITICALINTERVAL,"
         " REMINDEDATE=:REMINDEDATE, LASTDONE=:LASTDONE,  JOURNALRECORD=:JOURNALRECORD   WHERE ID=:ID"},
        {"AddHydrobiontQuery",
         lines({"INSERT INTO HYDROBIONTS",
                "(ID, CAT,LATINNAME, NAME, FIRSTDATE, STATUS, \"COMMENT\", PHOTOFILE, HYPERLINK) VALUES "
                " (:ID, :CAT,:LATINNAME, :NAME, :FIRSTDATE, :STATUS, :COMMENT, :PHOTOFILE, :HYPERLINK)"})},
        {"UpdateHydrobiontQuery",
         "UPDATE HYDROBIONTS SET CAT=:CAT, LATINNAME=:LATINNAME, NAME=:NAME, FIRSTDATE=:FIRSTDATE,"
         " STATUS=:STATUS, \"COMMENT\"=:COMMENT, PHOTOFILE=:PHOTOFILE, HYPERLINK=:HYPERLINK WHERE ID=:ID"},
        {"inhabitants filtered by both", kHydrobiontsSqlite + " WHERE (CAT=1) AND (STATUS=2) ORDER BY LATINNAME"},
        {"inhabitants filtered by category", kHydrobiontsSqlite + " WHERE (CAT=1) ORDER BY NAME"},
        {"inhabitants unfiltered", kHydrobiontsSqlite + " ORDER BY NAME"},
    };
}

// A text with none of the words and signs the translation looks at must come back as it is.
bool mayBeTranslated(const QString& sql)
{
    // Case is ignored, and \b keeps longer names such as VALUES or WHENEVER from counting. Any +
    // counts, since whether it joins text depends on what stands beside it.
    static const QRegularExpression candidates(QStringLiteral("\\b(WHEN|VALUE|INTERVAL|COMMENT|TRUE|FALSE)\\b|\\+"),
                                               QRegularExpression::CaseInsensitiveOption);
    return candidates.match(sql).hasMatch();
}

// The statement constants of a header, each with its text: "inline constexpr
// char Name[] = ..." followed by one or more string literals.
QList<NamedSql> constantsIn(const QString& header)
{
    // The first pattern takes the name and the run of adjacent literals up to the semicolon; the
    // second takes the inside of each literal, stepping over escaped quotes. Only \n and \t become
    // control characters, and any other escape keeps the character after the backslash. A constant
    // written in any other form is not found.
    static const QRegularExpression constant(
        QStringLiteral("inline\\s+constexpr\\s+char\\s+(\\w+)\\[\\]\\s*=\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+);"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QList<NamedSql> found;
    for (const QRegularExpressionMatch& m : constant.globalMatch(header)) {
        QString text;
        for (const QRegularExpressionMatch& piece : literal.globalMatch(m.captured(2))) {
            const QString escaped = piece.captured(1);
            for (qsizetype i = 0; i < escaped.size(); ++i) {
                if (escaped[i] == u'\\' && i + 1 < escaped.size()) {
                    const QChar next = escaped[++i];
                    text += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
                } else {
                    text += escaped[i];
                }
            }
        }
        found.append({m.captured(1), text});
    }
    return found;
}

} // namespace

class DialectTest : public QObject {
    Q_OBJECT

private slots:
    void vocabulary_data();
    void vocabulary();
    void everyStatementConstantIsWalked();

    void concatenationJoinsNames();
    void booleanLiteralsMatchStoredFlags();
    void whenRangeWithBoundParameters();

    void edgeCases_data();
    void edgeCases();
    void longAndDeeplyNestedInput();
};

// Every statement text the program runs, with the
// text SQLite is to get where the translation changes it.
void DialectTest::vocabulary_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    const QHash<QString, QString> expected = translations();
    QSet<QString> named;
    for (const NamedSql& sql : programTexts()) {
        // Row names must be unique because they key the expected translations; a duplicate fails
        // while the rows are being built.
        QVERIFY2(!named.contains(sql.name), qPrintable(sql.name));
        named.insert(sql.name);
        // An empty expected text marks a statement with no listed translation.
        QTest::newRow(qPrintable(sql.name)) << sql.text << expected.value(sql.name);
    }
    // An expected translation whose statement went or was renamed is a check lost.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QVERIFY2(named.contains(it.key()), qPrintable(it.key()));
}

void DialectTest::vocabulary()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);

    const QString translated = Dialect::toSqlite(source);
    // With no listed translation, the text must come back unchanged only if none of the words or
    // signs of mayBeTranslated occur in it; otherwise only the second pass below is checked.
    if (!expected.isEmpty())
        QCOMPARE(translated, expected);
    else if (!mayBeTranslated(source))
        QCOMPARE(translated, source);
    // A text that is put together from translated pieces may pass twice.
    QCOMPARE(Dialect::toSqlite(translated), translated);

    SchemaDb db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    // Query translates the source itself, so a successful prepare shows that SQLite accepts the
    // translation with the tables and columns of the schema.
    Query query(db, source);
    QVERIFY2(query.ok(), qPrintable(query.error() + QStringLiteral(" in: ") + translated));

    // Every named parameter of the program's text is still there to be set.
    static const QRegularExpression parameter(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
    int named = 0;
    for (const QRegularExpressionMatch& m : parameter.globalMatch(source)) {
        ++named;
        const QByteArray name = m.captured().toUtf8();
        QVERIFY2(sqlite3_bind_parameter_index(query.handle(), name.constData()) > 0, name.constData());
    }
    // Occurrences are compared with SQLite's count of distinct parameters, so a name written twice
    // in one text would also make the two counts differ.
    QCOMPARE(sqlite3_bind_parameter_count(query.handle()), named);
}

// A statement constant that no area lists would go untested: every constant
// of every statements header must be part of a text the vocabulary walks.
void DialectTest::everyStatementConstantIsWalked()
{
    // Walked texts are whole statements, so a constant counts as used when its text appears
    // anywhere inside one, as it does when pieces are joined into larger texts.
    QStringList walked;
    for (const NamedSql& sql : programTexts())
        walked.append(sql.text);
    int headers = 0;
    QDirIterator files(QStringLiteral(REEFNOTE_SOURCE_DIR "/src"), {QStringLiteral("*Statements.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile header(files.next());
        QVERIFY(header.open(QIODevice::ReadOnly));
        ++headers;
        const QList<NamedSql> constants = constantsIn(QString::fromUtf8(header.readAll()));
        // A header whose constants the pattern cannot read fails here, instead of passing with
        // nothing checked.
        QVERIFY2(!constants.isEmpty(), qPrintable(header.fileName()));
        for (const NamedSql& constant : constants) {
            const bool used = std::any_of(walked.begin(), walked.end(),
                                          [&](const QString& text) { return text.contains(constant.text); });
            QVERIFY2(used, qPrintable(header.fileName() + QStringLiteral(": ") + constant.name));
        }
    }
    // At least seven statement headers must be found, so a wrong source path or file pattern
    // cannot pass by finding none.
    QVERIFY(headers >= 7);
}

void DialectTest::concatenationJoinsNames()
{
    SchemaDb db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    // The column list names COMMENT without quotes, leaving the quoting to the translation, as it
    // is for the program's own statements.
    const QString add =
        lines({"INSERT INTO HYDROBIONTS",
               "(ID, CAT,LATINNAME, NAME, FIRSTDATE, STATUS, COMMENT, PHOTOFILE, HYPERLINK) VALUES "
               " (:ID, :CAT,:LATINNAME, :NAME, :FIRSTDATE, :STATUS, :COMMENT, :PHOTOFILE, :HYPERLINK)"});
    const auto insert = [&](int id, int cat, const QString& latin, const QString& name) {
        Query q(db, add);
        q.bind(":ID", id).bind(":CAT", cat).bind(":LATINNAME", latin).bind(":NAME", name);
        // The comment value holds + and WHEN; as a bound value it must reach the table untouched,
        // which the COMMENT check below confirms.
        q.bind(":FIRSTDATE", 45000.0).bind(":STATUS", 2).bind(":COMMENT", QStringLiteral("+ WHEN"));
        q.bind(":PHOTOFILE", QString()).bind(":HYPERLINK", QString());
        q.run();
        return q.error();
    };
    QCOMPARE(insert(1, 1, QStringLiteral("Betta splendens"), QStringLiteral("Петушок")), QString());
    QCOMPARE(insert(2, 1, QStringLiteral("Ancistrus dolichopterus"), QStringLiteral("Анциструс")), QString());
    QCOMPARE(insert(3, 2, QStringLiteral("Anubias nana"), QStringLiteral("Анубиас")), QString());

    Query all(db, kHydrobionts + QStringLiteral(" WHERE (CAT=1) AND (STATUS=2) ORDER BY LATINNAME"));
    const QList<QVariantMap> rows = all.run();
    QVERIFY2(all.ok(), qPrintable(all.error()));
    // Anubias has CAT 2 and drops out; of the two left, ORDER BY LATINNAME puts Ancistrus (2)
    // before Betta (1).
    QCOMPARE(ids(rows), (QList<qlonglong>{2, 1}));
    // N1 and N2 are the joined names, so a + left as an addition of texts would give a number
    // here, not this text.
    QCOMPARE(rows[1].value("N1").toString(), QStringLiteral("Betta splendens (Петушок)"));
    QCOMPARE(rows[1].value("N2").toString(), QStringLiteral("Петушок (Betta splendens)"));
    QCOMPARE(rows[1].value("COMMENT").toString(), QStringLiteral("+ WHEN"));
    QCOMPARE(rows[0].value("N1").toString(), QStringLiteral("Ancistrus dolichopterus (Анциструс)"));
}

void DialectTest::booleanLiteralsMatchStoredFlags()
{
    SchemaDb db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    {
        // FALSE and TRUE in the statement text must become 0 and 1, the values the reminder
        // queries compare DONE with.
        Query pending(db, QStringLiteral("INSERT INTO RAZREM (ID, REMINDER, REMINDEDATE, DONE) VALUES "
                                         " (:ID, :REMINDER, :REMINDEDATE, FALSE)"));
        pending.bind(":ID", 1).bind(":REMINDER", QStringLiteral("Change filter")).bind(":REMINDEDATE", 45001.5);
        pending.run();
        QVERIFY2(pending.ok(), qPrintable(pending.error()));
        Query done(db, QStringLiteral("INSERT INTO RAZREM (ID, REMINDER, REMINDEDATE, DONE) VALUES "
                                      " (2, 'Feed fry', 45000.5, TRUE)"));
        done.run();
        QVERIFY2(done.ok(), qPrintable(done.error()));
    }

    Query open(db, QString::fromUtf8(ReminderSql::RazRemQuery));
    // Only the reminder stored with FALSE is open; the one stored with TRUE shows up in the done
    // list, with DONE read back as the integer 1.
    QCOMPARE(ids(open.run()), QList<qlonglong>{1});
    QVERIFY2(open.ok(), qPrintable(open.error()));

    Query closed(db, QString::fromUtf8(ReminderSql::RazRemDoneQuery));
    const QList<QVariantMap> rows = closed.run();
    QVERIFY2(closed.ok(), qPrintable(closed.error()));
    QCOMPARE(ids(rows), QList<qlonglong>{2});
    QCOMPARE(rows[0].value("DONE"), QVariant(qlonglong(1)));
}

void DialectTest::whenRangeWithBoundParameters()
{
    SchemaDb db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    const QString add = QString::fromUtf8(ParameterSql::AddMeasureQuery);
    struct Measure {
        int id;
        int type;
        double value;
        double when;
    };
    // Type 1 at 9 May 10:00, 10 May 08:00, 12 May 00:00, 20 May; type 2 inside the range.
    for (const Measure& m : {Measure{1, 1, 7.9, 45421.0 + 10.0 / 24}, Measure{2, 1, 8.1, 45422.0 + 8.0 / 24},
                             Measure{3, 1, 8.0, 45424.0}, Measure{4, 1, 8.3, 45432.0}, Measure{5, 2, 26.5, 45422.5}}) {
        Query q(db, add);
        q.bind(":ID", m.id).bind(":REF_P_TYPE", m.type).bind(":VALUE", m.value).bind(":WHEN", m.when);
        q.bind(":COMMENT", QStringLiteral("'quoted' TRUE"));
        q.run();
        QVERIFY2(q.ok(), qPrintable(q.error()));
    }

    const QString history = QString::fromUtf8(ParameterSql::MeasuresQuery);
    Query inRange(db, history);
    // The range 45421.5 to 45424.0 drops id 1, at about 45421.42, just before the start, and keeps
    // id 3 at exactly 45424.0, so the upper bound is inclusive. Id 4 is later, and id 5 has the
    // other type.
    inRange.bind(":REF_P_TYPE", 1).bind(":FROMDATE", 45421.5).bind(":TODATE", 45424.0);
    const QList<QVariantMap> rows = inRange.run();
    QVERIFY2(inRange.ok(), qPrintable(inRange.error()));
    // WHEN DESC lists the later measure first: id 3 at 45424.0, then id 2 at about 45422.33.
    QCOMPARE(ids(rows), (QList<qlonglong>{3, 2}));
    QCOMPARE(rows[1].value("VALUE").toDouble(), 8.1);
    // The bound comment with quotes and TRUE comes back as written, because only the statement
    // text is translated.
    QCOMPARE(rows[1].value("COMMENT").toString(), QStringLiteral("'quoted' TRUE"));

    Query update(db, QString::fromUtf8(ParameterSql::UpdateMeasuresQuery));
    update.bind(":VALUE", 8.2).bind(":COMMENT", QStringLiteral("after water change")).bind(":ID", 2);
    update.run();
    QVERIFY2(update.ok(), qPrintable(update.error()));

    // Reusing the same text with a wide range lists every type-1 measure, newest first, and shows
    // that the update changed id 2 alone.
    Query all(db, history);
    all.bind(":REF_P_TYPE", 1).bind(":FROMDATE", 0.0).bind(":TODATE", 1e6);
    const QList<QVariantMap> after = all.run();
    QVERIFY2(all.ok(), qPrintable(all.error()));
    QCOMPARE(ids(after), (QList<qlonglong>{4, 3, 2, 1}));
    QCOMPARE(after[2].value("VALUE").toDouble(), 8.2);
    QCOMPARE(after[2].value("COMMENT").toString(), QStringLiteral("after water change"));
}

void DialectTest::edgeCases_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    // Each row holds the input and the text SQLite is to get; same() marks input that must come
    // back unchanged.
    const auto row = [](const char* name, const char* sql, const char* expected) {
        QTest::newRow(name) << QString::fromUtf8(sql) << QString::fromUtf8(expected);
    };
    const auto same = [&](const char* name, const char* sql) { row(name, sql, sql); };

    same("empty", "");
    same("only spaces", " \n\t ");
    // Literal text and names already quoted are never looked into.
    same("string with the words", "SELECT 'WHEN TRUE + VALUE' FROM t");
    same("string with doubled quotes", "SELECT * FROM t WHERE NAME='it''s WHEN, TRUE'");
    same("double-quoted names", "SELECT \"WHEN\", \"value\", \"TRUE\" FROM t");
    same("other quoted names", "SELECT [WHEN], `COMMENT` FROM t");
    same("quoted name with doubled quotes", "SELECT \"a\"\"WHEN\" FROM t");
    // Comments are copied as they are, even with a quote or one of the words inside; only the WHEN
    // between them is quoted.
    row("comments", "-- it's WHEN\nSELECT WHEN /* TRUE 'x */ FROM t",
        "-- it's WHEN\nSELECT \"WHEN\" /* TRUE 'x */ FROM t");
    // Parameters keep their names.
    same("parameters", "WHERE A=:WHEN AND B=:VALUE AND C=:INTERVAL AND D=:COMMENT AND E=:TRUE");
    same("other parameter forms", "WHERE A=@WHEN AND B=$TRUE AND C=?1 AND D=#VALUE");
    // A colon followed by a space starts no parameter, so the word after it is quoted.
    row("lone colon", "WHERE A = : WHEN", "WHERE A = : \"WHEN\"");
    // Only the four whole words are quoted; VALUES is the keyword.
    row("any case", "order by when desc, Value, interVal, comment",
        "order by \"when\" desc, \"Value\", \"interVal\", \"comment\"");
    same("VALUES", "INSERT INTO t (A) VALUES (1)");
    same("longer names", "SELECT TRUEVALUE, WHENEVER, COMMENTS, VALUE_2, MYVALUE, FALSE1, WHENЯ FROM t");
    // After a dot, only the four words are quoted; TRUE there names a column and stays.
    row("qualified name", "SELECT m.WHEN, m.TRUE FROM MEASURES m", "SELECT m.\"WHEN\", m.TRUE FROM MEASURES m");
    // A space is put between the quoted names, because side by side "a""WHEN" would read as one
    // name with a doubled quote.
    row("quoted name right beside", "SELECT \"a\"WHEN\"b\" FROM t", "SELECT \"a\" \"WHEN\" \"b\" FROM t");
    row("whitespace kept", "SELECT\n\tWHEN\r\n  FROM t", "SELECT\n\t\"WHEN\"\r\n  FROM t");
    // Booleans.
    row("booleans in any case", "WHERE A=true OR B=False", "WHERE A=1 OR B=0");
    same("booleans as names", "SELECT t.TRUE, FALSE.x, 1 AS TRUE FROM t");
    same("not ASCII case folding", "WHERE A=FALſE");
    row("after a sign", "SELECT e-TRUE, 2+FALSE", "SELECT e-1, 2+0");
    // A digit in place of the word would join what stands before it.
    same("glued to a number or parameter", "SELECT 1TRUE, 0xFALSE, 0e-TRUE, 1E+FALSE, ?TRUE, ?2FALSE");
    // Once the "+" has become "||" nothing joins, as a second translation would find.
    row("after a number's sign that becomes concatenation", "SELECT 1E+TRUE+'x'", "SELECT 1E||1||'x'");
    // Concatenation chains.
    row("chain with a literal", "SELECT A+'x'+B FROM t", "SELECT A||'x'||B FROM t");
    // A + with no text literal or text group beside it stays an addition.
    same("numeric chain", "SELECT A+B+1, ID + 1 FROM t");
    row("commas part chains", "SELECT A+1, 'x'+B FROM t", "SELECT A+1, 'x'||B FROM t");
    // A comparison ends a chain, so the 'x' after = does not make A+B a join.
    same("comparison parts chains", "SELECT * FROM t WHERE A+B='x'");
    row("right of a comparison", "WHERE NAME=LATINNAME+'x'", "WHERE NAME=LATINNAME||'x'");
    row("LIKE pattern", "WHERE NAME LIKE :NAME+'%'", "WHERE NAME LIKE :NAME||'%'");
    row("text group is text", "SELECT ('a'+B)+C FROM t", "SELECT ('a'||B)||C FROM t");
    row("call result and literal", "SELECT UPPER(NAME)+' '+t.LATINNAME FROM t",
        "SELECT UPPER(NAME)||' '||t.LATINNAME FROM t");
    // A literal among a call's arguments does not make the result text, so COALESCE(A, 'x')+1
    // stays an addition.
    same("call arguments are apart", "SELECT COALESCE(A, 'x')+1 FROM t");
    // With * or - beside it, the + is left alone, even next to a literal.
    same("tighter operator beside", "SELECT A*B+'x', 'x'+A*B, A-B+'x', 'x'+A-B FROM t");
    same("stray plus", "SELECT 'x'+ +A, +'x'+A FROM t");
    row("comments inside a chain", "SELECT A/**/+/**/'x' FROM t", "SELECT A/**/||/**/'x' FROM t");
    // CASE keeps its WHEN.
    row("CASE", "SELECT CASE WHEN A=1 THEN 'x' END, WHEN FROM t", "SELECT CASE WHEN A=1 THEN 'x' END, \"WHEN\" FROM t");
    // Broken texts pass through.
    same("unterminated string", "SELECT 'WHEN + TRUE");
    same("unterminated quoted name", "SELECT \"WHEN");
    same("unterminated bracket", "SELECT [WHEN");
    same("unterminated comment", "SELECT /* WHEN");
    // Quoting and replacing go on past an extra closing parenthesis.
    row("unbalanced parentheses", "((WHEN))) TRUE+'a'", "((\"WHEN\"))) 1||'a'");
    row("unclosed group", "SELECT ('a'+B, WHEN", "SELECT ('a'||B, \"WHEN\"");
    // A trailing + with nothing after it is left as it is, along with the rest of its chain.
    row("trailing plus", "SELECT 'a'+B+", "SELECT 'a'+B+");
}

void DialectTest::edgeCases()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(Dialect::toSqlite(source), expected);
}

// Nothing recurses or rescans: deep nesting and long chains come back at once.
void DialectTest::longAndDeeplyNestedInput()
{
    // Two hundred thousand open parentheses, joins or unclosed groups must each be handled in one
    // pass: the nested word is quoted, the chain turns wholly into ||, and the unclosed groups
    // come back unchanged.
    constexpr int depth = 200000;
    const QString nested = QString(depth, u'(') + QStringLiteral("WHEN") + QString(depth, u')');
    QCOMPARE(Dialect::toSqlite(nested), QString(depth, u'(') + QStringLiteral("\"WHEN\"") + QString(depth, u')'));

    const QString chain = QStringLiteral("A") + QStringLiteral("+'x'").repeated(depth);
    QCOMPARE(Dialect::toSqlite(chain), QStringLiteral("A") + QStringLiteral("||'x'").repeated(depth));

    // Each + here has a group on its right that is never closed, so none of them turns, even
    // though each stands after a literal.
    const QString open = QStringLiteral("('x'+").repeated(depth);
    QCOMPARE(Dialect::toSqlite(open), open);
}

QTEST_APPLESS_MAIN(DialectTest)
#include "DialectTest.moc"
