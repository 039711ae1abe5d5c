/*
 * Tests for the file-backed settings store, the in-memory store that other tests use in its place,
 * and the desktop autostart entry, all run through QtTest. init() gives every test function and
 * data row a new temporary folder, and the settings file and autostart folder paths are built
 * inside it. A store is used as one run of the program: it is built on the path, changed, then
 * flushed, and a new store on the same path reads the result back. This proves that values went
 * through the file and not through one instance's memory. The fileReads and fileWrites counters
 * check how often the store actually touches the disk.
 */
#include "app/FileSettingsStore.h"
#include "app/XdgStartWithSystem.h"
#include "MemorySettingsStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {
// Optionals as QVariants, so that QCOMPARE shows both sides; invalid = nullopt.
QVariant shown(const std::optional<int>& value)
{
    // An engaged optional becomes a valid QVariant holding its value, and nullopt becomes an
    // invalid QVariant. The tests rely on this to tell a missing value apart from zero or an empty
    // string.
    return value ? QVariant(*value) : QVariant();
}
QVariant shown(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : QVariant();
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array, so a missing file compares like an empty
    // one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QVERIFY and QCOMPARE in this void helper only return from the helper. The failure is still
    // recorded, but the calling test keeps running after it.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Comparing the count written with the size catches a short write, which would otherwise leave
    // a truncated file that looks like deliberate input.
    QCOMPARE(file.write(bytes), bytes.size());
}

QString quoted(const QString& path)
{
    // Only adds the outer quotes and escapes nothing, which is the form entry() is expected to
    // return for every path.
    return QLatin1Char('"') + path + QLatin1Char('"');
}

QStringList entriesOf(const QString& folder)
{
    // Hidden and system entries are listed too, so a leftover temporary or backup file from
    // replacing a file would show up in the comparison; only "." and ".." are left out.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// One run of the program: a store of its own on the file, its changes, a flush.
template <typename Change> void inOneRun(const QString& path, Change change)
{
    // The store is destroyed at the end of this scope, after the flush. Reads done later on a new
    // store therefore see only what reached the file.
    FileSettingsStore run(path);
    change(run);
    run.flush();
}
} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // FileSettingsStore
    void integerRoundTrip_data();
    void integerRoundTrip();
    void stringRoundTrip_data();
    void stringRoundTrip();
    void boolIsStoredAsOneOrZero_data();
    void boolIsStoredAsOneOrZero();
    void aNameTakesTheTypeOfItsLastWrite();
    void missingFileHasNoValues();
    void fileIsReadOnceAndWrittenOnlyByFlush();
    void failedFlushKeepsTheChanges();
    void oddContentsReadAsDefaultsAndCanBeWrittenOver_data();
    void oddContentsReadAsDefaultsAndCanBeWrittenOver();
    void flushesFromSeveralInstancesKeepEachOther();
    void removeDeletesOnlyThatValue();
    void fileIsReplacedWhole();
    void availability_data();
    void availability();

    // MemorySettingsStore, used by other tests in place of the file
    void memoryStoreReadsLikeTheFileStore_data();
    void memoryStoreReadsLikeTheFileStore();

    // XdgStartWithSystem
    void autostartEnableWritesQuotedPath_data();
    void autostartEnableWritesQuotedPath();
    void autostartDisableDeletesTheEntry();
    void autostartEnableAgainReplacesThePath();
    void autostartReadsEntriesWrittenElsewhere_data();
    void autostartReadsEntriesWrittenElsewhere();

private:
    // Valid only after init() has set m_dir, which happens before each test function and each data
    // row.
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("config/Reefnote/settings.json")); }
    QString autostartFolder() const { return m_dir->filePath(QStringLiteral("config/autostart")); }

    // Replaced for every test function and data row. Replacing it destroys the previous
    // QTemporaryDir, which by default deletes its folder, so no test sees another's files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SettingsStoreTest::initTestCase()
{
    // Every test works in its own temporary folder; test mode is a second guard
    // should anything reach for the standard locations.
    QStandardPaths::setTestModeEnabled(true);
}

void SettingsStoreTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void SettingsStoreTest::integerRoundTrip_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << 0;
    QTest::newRow("positive") << 42;
    QTest::newRow("negative") << -7;
    // The int extremes check that the value survives the trip through the file without being
    // narrowed or overflowed.
    QTest::newRow("largest") << std::numeric_limits<int>::max();
    QTest::newRow("smallest") << std::numeric_limits<int>::min();
}

void SettingsStoreTest::integerRoundTrip()
{
    QFETCH(int, value);
    inOneRun(settingsPath(), [&](SettingsStore& run) { run.writeInteger(QStringLiteral("TANK_COUNT"), value); });

    const FileSettingsStore fresh(settingsPath());
    QCOMPARE(shown(fresh.readInteger(QStringLiteral("TANK_COUNT"))), QVariant(value));
    // A number is never converted to text on read: readString of a name holding 42 gives nullopt,
    // not "42".
    QCOMPARE(shown(fresh.readString(QStringLiteral("TANK_COUNT"))), QVariant()); // stored as a number
}

void SettingsStoreTest::stringRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QStringLiteral("Reef tank");
    QTest::newRow("non-Latin") << QStringLiteral("Süßwasser – Рифовый аквариум – 珊瑚礁 – 🐠");
    QTest::newRow("quotes and backslashes") << QStringLiteral(R"(say "hi" to 'Nemo' \ C:\Tanks\)");
    QTest::newRow("line breaks") << QStringLiteral("first\nsecond\r\nthird\ttab");
    // A null QString must come back as an empty string. QVariant(value) on the compare side wraps
    // the same kind of empty string.
    QTest::newRow("empty") << QString();
    QTest::newRow("digits") << QStringLiteral("5");
    QTest::newRow("looks like JSON") << QStringLiteral(R"({"X": 1})");
    // An embedded NUL must survive the JSON encoding and come back as three characters, not be cut
    // to "a".
    QTest::newRow("NUL character") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
}

void SettingsStoreTest::stringRoundTrip()
{
    QFETCH(QString, value);
    inOneRun(settingsPath(), [&](SettingsStore& run) { run.writeString(QStringLiteral("TANK_NAME"), value); });

    const FileSettingsStore fresh(settingsPath());
    QCOMPARE(shown(fresh.readString(QStringLiteral("TANK_NAME"))), QVariant(value));
    QCOMPARE(shown(fresh.readInteger(QStringLiteral("TANK_NAME"))), QVariant()); // stored as text
}

void SettingsStoreTest::boolIsStoredAsOneOrZero_data()
{
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("true") << true << 1;
    QTest::newRow("false") << false << 0;
}

void SettingsStoreTest::boolIsStoredAsOneOrZero()
{
    QFETCH(bool, value);
    QFETCH(int, stored);
    inOneRun(settingsPath(), [&](SettingsStore& run) { run.writeBool(QStringLiteral("SHOW_TIPS"), value); });
    // A bool is stored as the integer 1 or 0, so readInteger sees it. No readBool is exercised
    // here.
    QCOMPARE(shown(FileSettingsStore(settingsPath()).readInteger(QStringLiteral("SHOW_TIPS"))), QVariant(stored));
}

void SettingsStoreTest::aNameTakesTheTypeOfItsLastWrite()
{
    const QString name = QStringLiteral("LANGUAGE");
    inOneRun(settingsPath(), [&](SettingsStore& run) { run.writeInteger(name, 2); });
    inOneRun(settingsPath(), [&](SettingsStore& run) { run.writeString(name, QStringLiteral("2")); });
    // The text "2" does not read as the integer 2: the last write decides the type, and reads
    // never convert between types.
    QCOMPARE(shown(FileSettingsStore(settingsPath()).readInteger(name)), QVariant());
    QCOMPARE(shown(FileSettingsStore(settingsPath()).readString(name)), QVariant(QStringLiteral("2")));

    inOneRun(settingsPath(), [&](SettingsStore& run) { run.writeInteger(name, 3); });
    QCOMPARE(shown(FileSettingsStore(settingsPath()).readInteger(name)), QVariant(3));
    // Writing an integer again turns the name back into a number, so the earlier text is gone for
    // readString.
    QCOMPARE(shown(FileSettingsStore(settingsPath()).readString(name)), QVariant());
}

void SettingsStoreTest::missingFileHasNoValues()
{
    const FileSettingsStore store(settingsPath());
    QVERIFY(store.isAvailable());
    QCOMPARE(shown(store.readInteger(QStringLiteral("X"))), QVariant());
    // For a missing name readString gives an engaged empty string, while readInteger gives
    // nullopt. The overload with a default returns that default, here 17.
    QCOMPARE(shown(store.readString(QStringLiteral("X"))), QVariant(QString()));
    QCOMPARE(store.readInteger(QStringLiteral("X"), 17), 17);

    inOneRun(settingsPath(), [](SettingsStore& run) { run.remove(QStringLiteral("X")); });
    // Removing a name that is not there is not a change, so the flush has nothing to write and
    // must not create the file.
    QVERIFY2(!QFile::exists(settingsPath()), "reading or removing a missing value must not create the file");
}

void SettingsStoreTest::fileIsReadOnceAndWrittenOnlyByFlush()
{
    writeFile(settingsPath(), R"({"A": 1, "B": "b"})");
    FileSettingsStore store(settingsPath());
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(shown(store.readInteger(QStringLiteral("A"))), QVariant(1));
        QCOMPARE(shown(store.readString(QStringLiteral("B"))), QVariant(QStringLiteral("b")));
    }
    // Twenty reads are served from what was loaded at construction; the file is opened only once.
    QCOMPARE(store.fileReads(), 1);

    // The run's changes read back at once but stay out of the file: a killed program stores nothing.
    store.writeInteger(QStringLiteral("C"), 3);
    // Writing text over the integer "A" changes its type inside the pending changes, so
    // readInteger of "A" turns nullopt before any flush.
    store.writeString(QStringLiteral("A"), QStringLiteral("now text"));
    store.remove(QStringLiteral("B"));
    QCOMPARE(shown(store.readInteger(QStringLiteral("C"))), QVariant(3));
    QCOMPARE(shown(store.readInteger(QStringLiteral("A"))), QVariant());
    QCOMPARE(shown(store.readString(QStringLiteral("A"))), QVariant(QStringLiteral("now text")));
    QCOMPARE(shown(store.readString(QStringLiteral("B"))), QVariant(QString()));
    // A second store on the same path reads only what is in the file, so it still sees A as 1 and
    // no C.
    QCOMPARE(store.fileWrites(), 0);
    {
        const FileSettingsStore other(settingsPath());
        QCOMPARE(shown(other.readInteger(QStringLiteral("A"))), QVariant(1));
        QCOMPARE(shown(other.readInteger(QStringLiteral("C"))), QVariant());
    }

    // After this flush a new store sees all three changes, including B's removal, which reads as
    // an empty string.
    store.flush();
    QCOMPARE(store.fileWrites(), 1);
    const FileSettingsStore fresh(settingsPath());
    QCOMPARE(shown(fresh.readString(QStringLiteral("A"))), QVariant(QStringLiteral("now text")));
    QCOMPARE(shown(fresh.readString(QStringLiteral("B"))), QVariant(QString()));
    QCOMPARE(shown(fresh.readInteger(QStringLiteral("C"))), QVariant(3));

    // Nothing new, or only what is stored already: nothing to write.
    store.flush();
    store.writeInteger(QStringLiteral("C"), 3);
    store.remove(QStringLiteral("B"));
    store.flush();
    QCOMPARE(store.fileWrites(), 1);
    QCOMPARE(store.fileReads(), 1);
}

void SettingsStoreTest::failedFlushKeepsTheChanges()
{
    FileSettingsStore store(settingsPath());
    store.writeInteger(QStringLiteral("A"), 1);
    // The folder is replaced by a file: the flush fails and holds on to the change.
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    // Replacing the settings folder with a plain file makes the write fail. fileWrites counts only
    // writes that succeeded, so it stays 0.
    QVERIFY(QDir(folder).removeRecursively());
    writeFile(folder, "in the way");
    store.flush();
    QCOMPARE(store.fileWrites(), 0);
    QVERIFY(QFile::remove(folder));
    // With the obstacle removed, the retry still holds the unsaved change and writes it, which
    // brings the count to 1.
    store.flush();
    QCOMPARE(store.fileWrites(), 1);
    QCOMPARE(shown(FileSettingsStore(settingsPath()).readInteger(QStringLiteral("A"))), QVariant(1));
}

void SettingsStoreTest::oddContentsReadAsDefaultsAndCanBeWrittenOver_data()
{
    // What the file holds, and what "X" reads as: invalid means nullopt.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QVariant>("integer");
    QTest::addColumn<QVariant>("string");

    // none means nullopt. empty is an engaged empty string, which is what readString gives when
    // "X" is missing altogether.
    const QVariant none;
    const QVariant empty = QString();
    QTest::newRow("empty file") << QByteArray() << none << empty;
    // Unparseable contents, and a document that is not an object, are treated as if no names were
    // stored.
    QTest::newRow("random bytes") << QByteArray::fromHex("8f00ff13377b22e2809c0a01fe") << none << empty;
    QTest::newRow("truncated JSON") << QByteArray(R"({"X": 5, "Y": "ab)") << none << empty;
    QTest::newRow("JSON array") << QByteArray(R"([{"X": 5}])") << none << empty;
    QTest::newRow("JSON scalar") << QByteArray("5") << none << empty;
    QTest::newRow("only other names") << QByteArray(R"({"Y": 5})") << none << empty;
    // When "X" exists with a type neither reader accepts, both reads give nullopt, unlike a
    // missing name, where readString gives "".
    QTest::newRow("array value") << QByteArray(R"({"X": [1]})") << none << none;
    QTest::newRow("object value") << QByteArray(R"({"X": {"a": 1}})") << none << none;
    QTest::newRow("boolean value") << QByteArray(R"({"X": true})") << none << none;
    QTest::newRow("null value") << QByteArray(R"({"X": null})") << none << none;
    // 1e20 and 5.5 are not whole numbers inside int range, so readInteger refuses them instead of
    // truncating.
    QTest::newRow("huge number") << QByteArray(R"({"X": 1e20})") << none << none;
    QTest::newRow("fraction") << QByteArray(R"({"X": 5.5})") << none << none;
    // 2147483648 is the int maximum plus one and -2147483649 is the minimum minus one. Both are
    // out of range, while -2147483648 itself is accepted.
    QTest::newRow("just above int") << QByteArray(R"({"X": 2147483648})") << none << none;
    QTest::newRow("just below int") << QByteArray(R"({"X": -2147483649})") << none << none;
    QTest::newRow("smallest int") << QByteArray(R"({"X": -2147483648})") << QVariant(std::numeric_limits<int>::min())
                                  << none;
    // A number with a point is accepted when its value is whole: 5.0 reads as 5.
    QTest::newRow("whole number with a point") << QByteArray(R"({"X": 5.0})") << QVariant(5) << none;
    QTest::newRow("integer") << QByteArray(R"({"X": 5})") << QVariant(5) << none;
    QTest::newRow("digits as text") << QByteArray(R"({"X": "5"})") << none << QVariant(QStringLiteral("5"));
}

void SettingsStoreTest::oddContentsReadAsDefaultsAndCanBeWrittenOver()
{
    QFETCH(QByteArray, contents);
    QFETCH(QVariant, integer);
    QFETCH(QVariant, string);
    writeFile(settingsPath(), contents);

    {
        const FileSettingsStore store(settingsPath());
        QVERIFY(store.isAvailable());
        QCOMPARE(shown(store.readInteger(QStringLiteral("X"))), integer);
        QCOMPARE(shown(store.readString(QStringLiteral("X"))), string);
    }

    // A write leaves a valid file: with the new value, and with "X" reading as
    // before (kept from a valid object, or still missing after garbage).
    inOneRun(settingsPath(), [](SettingsStore& run) { run.writeInteger(QStringLiteral("Z"), 7); });
    const FileSettingsStore fresh(settingsPath());
    QCOMPARE(shown(fresh.readInteger(QStringLiteral("Z"))), QVariant(7));
    QCOMPARE(shown(fresh.readInteger(QStringLiteral("X"))), integer);
    QCOMPARE(shown(fresh.readString(QStringLiteral("X"))), string);
    // The whole file must parse as a JSON object, not just contain "Z".
    QVERIFY(QJsonDocument::fromJson(contentsOf(settingsPath())).isObject());
}

void SettingsStoreTest::flushesFromSeveralInstancesKeepEachOther()
{
    // Two instances open at once, as two runs of the program might be: each
    // flush must start from what is in the file, not from what its instance saw,
    // and change only what its instance wrote.
    for (const bool fileAtStart : {false, true}) {
        // The same steps run twice, once with no file and once with existing names, so merging is
        // checked in both cases.
        if (fileAtStart)
            writeFile(settingsPath(), R"({"KEPT": 0, "GONE": 1})");
        else
            QFile::remove(settingsPath());
        // Both stores are made before either writes, so each one's own view of the file is empty
        // or the starting contents.
        FileSettingsStore first(settingsPath());
        FileSettingsStore second(settingsPath());
        first.writeInteger(QStringLiteral("A"), 1);
        second.writeString(QStringLiteral("B"), QStringLiteral("two"));
        first.writeInteger(QStringLiteral("C"), 3);
        // Only the last value an instance wrote for a name counts: B ends as "deux", and "two" is
        // never written.
        second.writeString(QStringLiteral("B"), QStringLiteral("deux"));
        second.remove(QStringLiteral("GONE"));
        // For the first flush the file gets A=1 and C=3 on top of what it held. The second flush
        // rereads that file, adds B and removes GONE. The last flush changes only C to 4, and
        // keeps B.
        first.flush();
        second.flush();
        first.writeInteger(QStringLiteral("C"), 4);
        first.flush();

        const FileSettingsStore fresh(settingsPath());
        QCOMPARE(shown(fresh.readInteger(QStringLiteral("A"))), QVariant(1));
        QCOMPARE(shown(fresh.readString(QStringLiteral("B"))), QVariant(QStringLiteral("deux")));
        QCOMPARE(shown(fresh.readInteger(QStringLiteral("C"))), QVariant(4));
        QCOMPARE(shown(fresh.readInteger(QStringLiteral("GONE"))), QVariant());
        // KEPT was written by neither instance, yet it survives all three flushes when the file
        // started with it.
        QCOMPARE(shown(fresh.readInteger(QStringLiteral("KEPT"))), fileAtStart ? QVariant(0) : QVariant());
        // After its flush an instance reads what it found in the file too.
        QCOMPARE(shown(first.readString(QStringLiteral("B"))), QVariant(QStringLiteral("deux")));
    }
}

void SettingsStoreTest::removeDeletesOnlyThatValue()
{
    inOneRun(settingsPath(), [](SettingsStore& run) {
        run.writeInteger(QStringLiteral("A"), 1);
        run.writeString(QStringLiteral("B"), QStringLiteral("b"));
    });
    // A removal written in a later run deletes A from the file and leaves B untouched.
    inOneRun(settingsPath(), [](SettingsStore& run) { run.remove(QStringLiteral("A")); });

    const FileSettingsStore fresh(settingsPath());
    QCOMPARE(shown(fresh.readInteger(QStringLiteral("A"))), QVariant());
    // A removed name reads exactly like a name that was never stored.
    QCOMPARE(shown(fresh.readString(QStringLiteral("A"))), QVariant(QString())); // missing, not of another type
    QCOMPARE(shown(fresh.readString(QStringLiteral("B"))), QVariant(QStringLiteral("b")));
}

void SettingsStoreTest::fileIsReplacedWhole()
{
    FileSettingsStore store(settingsPath());
    store.writeString(QStringLiteral("A"), QStringLiteral("old"));
    store.flush();
    const QByteArray before = contentsOf(settingsPath());

    // A reader that opened the file before a write still sees the whole old file:
    // the write puts a new file in its place instead of rewriting this one.
    const bool canReplaceOpenFile = QSysInfo::productType() != QLatin1String("windows");
    QFile reader(settingsPath());
    if (canReplaceOpenFile)
        QVERIFY(reader.open(QIODevice::ReadOnly));
    for (int i = 0; i < 20; ++i) {
        store.writeInteger(QStringLiteral("N%1").arg(i), i);
        store.flush();
    }
    // Each loop pass adds a new name, so each of the 20 flushes has a change to write. Together
    // with the first flush that makes 21.
    QCOMPARE(store.fileWrites(), 21);
    if (canReplaceOpenFile)
        QCOMPARE(reader.readAll(), before);

    // After 21 replacements only the settings file is left in the folder, so no temporary file
    // remains.
    QCOMPARE(entriesOf(QFileInfo(settingsPath()).absolutePath()), QStringList{QStringLiteral("settings.json")});
    QCOMPARE(shown(FileSettingsStore(settingsPath()).readInteger(QStringLiteral("N19"))), QVariant(19));
}

void SettingsStoreTest::availability_data()
{
    // An empty place means nothing is created, so the folder is missing and must be made on flush.
    QTest::addColumn<QString>("place"); // what stands at the file's path or its folder
    QTest::addColumn<bool>("available");
    QTest::newRow("folder to be created") << QString() << true;
    QTest::newRow("existing file") << QStringLiteral("file") << true;
    QTest::newRow("a folder instead of the file") << QStringLiteral("folder at file") << false;
    QTest::newRow("a file instead of the folder") << QStringLiteral("file at folder") << false;
}

void SettingsStoreTest::availability()
{
    QFETCH(QString, place);
    QFETCH(bool, available);
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    if (place == QLatin1String("file"))
        writeFile(settingsPath(), R"({"A": 1})");
    else if (place == QLatin1String("folder at file"))
        QVERIFY(QDir().mkpath(settingsPath()));
    else if (place == QLatin1String("file at folder"))
        writeFile(folder, "not a folder");

    FileSettingsStore store(settingsPath());
    QCOMPARE(store.isAvailable(), available);
    store.writeInteger(QStringLiteral("B"), 2);
    store.flush();
    // When the store is not available its flush stores nothing, so a new store finds no B.
    QCOMPARE(shown(FileSettingsStore(settingsPath()).readInteger(QStringLiteral("B"))),
             available ? QVariant(2) : QVariant());
    if (available)
        QVERIFY(QFileInfo(folder).isDir());

    // An empty path is never available.
    QVERIFY(!FileSettingsStore(QString()).isAvailable());
}

void SettingsStoreTest::memoryStoreReadsLikeTheFileStore_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("missing") << QVariant();
    QTest::newRow("integer") << QVariant(5);
    QTest::newRow("digits as text") << QVariant(QStringLiteral("2"));
    QTest::newRow("empty text") << QVariant(QString());
    QTest::newRow("fraction") << QVariant(5.5);
    QTest::newRow("boolean") << QVariant(true);
    QTest::newRow("list") << QVariant(QStringList{QStringLiteral("a")});
}

void SettingsStoreTest::memoryStoreReadsLikeTheFileStore()
{
    QFETCH(QVariant, stored);
    const QString name = QStringLiteral("LANGUAGE");
    MemorySettingsStore memory;
    QJsonObject object;
    if (stored.isValid()) {
        memory.setRaw(name, stored);
        // fromVariant turns the row's QVariant into the matching JSON value, so both stores hold
        // the same raw data: a list becomes an array and 5.5 a number.
        object.insert(name, QJsonValue::fromVariant(stored));
    }
    // With no value stored, an empty object is written, so the file store reads "missing" and not
    // garbage.
    writeFile(settingsPath(), QJsonDocument(object).toJson());
    const FileSettingsStore file(settingsPath());

    // Both readers must agree for every row, including odd types such as a fraction, a boolean or
    // a list.
    QCOMPARE(shown(memory.readInteger(name)), shown(file.readInteger(name)));
    QCOMPARE(shown(memory.readString(name)), shown(file.readString(name)));
}

void SettingsStoreTest::autostartEnableWritesQuotedPath_data()
{
    // The executable, and the Exec line a desktop must read back as that path.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("exec");
    // The expected Exec values: a quote, a dollar or a backtick gains a backslash, and every
    // backslash is then doubled again. So a quote appears as two backslashes and the quote, and
    // one backslash in the path becomes four. A percent sign is doubled, and a line break becomes
    // the two characters backslash and n.
    QTest::newRow("plain") << QStringLiteral("/usr/bin/reefnote") << QStringLiteral(R"("/usr/bin/reefnote")");
    QTest::newRow("spaces and non-Latin letters") << QStringLiteral("/home/zoë/Мои программы/Reef note/reefnote")
                                                  << QStringLiteral(R"("/home/zoë/Мои программы/Reef note/reefnote")");
    QTest::newRow("double quote") << QStringLiteral(R"(/opt/say "hi"/reefnote)")
                                  << QStringLiteral(R"("/opt/say \\"hi\\"/reefnote")");
    QTest::newRow("dollar and backtick") << QStringLiteral("/opt/$HOME/`id`/reefnote")
                                         << QStringLiteral(R"("/opt/\\$HOME/\\`id\\`/reefnote")");
    QTest::newRow("backslash") << QStringLiteral(R"(/opt/back\slash/reefnote)")
                               << QStringLiteral(R"("/opt/back\\\\slash/reefnote")");
    QTest::newRow("percent") << QStringLiteral("/opt/100%/reefnote") << QStringLiteral(R"("/opt/100%%/reefnote")");
    QTest::newRow("line break") << QStringLiteral("/opt/two\nlines/reefnote")
                                << QStringLiteral(R"("/opt/two\nlines/reefnote")");
}

void SettingsStoreTest::autostartEnableWritesQuotedPath()
{
    QFETCH(QString, path);
    QFETCH(QString, exec);
    XdgStartWithSystem(autostartFolder()).enable(path);

    const XdgStartWithSystem fresh(autostartFolder());
    // The entry file has a fixed name in the given folder, and that name does not depend on the
    // path enabled.
    QCOMPARE(fresh.desktopFilePath(), autostartFolder() + QStringLiteral("/Reefnote.desktop"));
    // Blank lines are skipped; only the group header has to be the first line.
    const QStringList lines = QString::fromUtf8(contentsOf(fresh.desktopFilePath())).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("[Desktop Entry]"));
    QVERIFY2(lines.contains(QStringLiteral("Type=Application")), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains(QStringLiteral("Name=Reefnote")), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains(QStringLiteral("Exec=") + exec), qPrintable(lines.join(u'|')));

    // entry() undoes the file's escaping but keeps the outer quotes, so it always equals the raw
    // path inside plain quotes.
    QCOMPARE(fresh.entry(), quoted(path));
    QVERIFY(fresh.isEnabled());
}

void SettingsStoreTest::autostartDisableDeletesTheEntry()
{
    XdgStartWithSystem(autostartFolder()).enable(QStringLiteral("/usr/bin/reefnote"));
    XdgStartWithSystem(autostartFolder()).disable();

    const XdgStartWithSystem fresh(autostartFolder());
    QVERIFY(!QFile::exists(fresh.desktopFilePath()));
    QCOMPARE(fresh.entry(), QString());
    QVERIFY(!fresh.isEnabled());

    // Disabling with no entry file present must succeed quietly and leave the entry disabled.
    XdgStartWithSystem(autostartFolder()).disable(); // nothing left to delete
    QVERIFY(!XdgStartWithSystem(autostartFolder()).isEnabled());
}

void SettingsStoreTest::autostartEnableAgainReplacesThePath()
{
    XdgStartWithSystem start(autostartFolder());
    start.enable(QStringLiteral("/opt/old place/reefnote"));
    start.enable(QStringLiteral("/opt/new place/reefnote"));

    QCOMPARE(XdgStartWithSystem(autostartFolder()).entry(), quoted(QStringLiteral("/opt/new place/reefnote")));
    const QByteArray contents = contentsOf(start.desktopFilePath());
    // Enabling again rewrites the same file: one Exec line, nothing left of the old path, and no
    // second file in the folder.
    QCOMPARE(contents.count("Exec="), 1);
    QVERIFY(!contents.contains("old place"));
    QCOMPARE(entriesOf(autostartFolder()), QStringList{QStringLiteral("Reefnote.desktop")});
}

void SettingsStoreTest::autostartReadsEntriesWrittenElsewhere_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("entry");
    // An Exec value without quotes is returned as written, and any arguments after the path are
    // kept.
    QTest::newRow("unquoted path") << QByteArray("[Desktop Entry]\nType=Application\nExec=/usr/bin/reefnote\n")
                                   << QStringLiteral("/usr/bin/reefnote");
    QTest::newRow("with an argument") << QByteArray("[Desktop Entry]\nExec=\"/usr/bin/reefnote\" --quiet\n")
                                      << QStringLiteral(R"("/usr/bin/reefnote" --quiet)");
    // CRLF line ends and spaces around the equals sign are tolerated when reading.
    QTest::newRow("Windows line ends and spaces around =")
        << QByteArray("[Desktop Entry]\r\nName=Reefnote\r\nExec = \"/a b/reefnote\"\r\n")
        << QStringLiteral(R"("/a b/reefnote")");
    // Hidden=true, an Exec only under another group, or no Exec at all each read as an empty
    // entry.
    QTest::newRow("hidden by the desktop")
        << QByteArray("[Desktop Entry]\nExec=\"/usr/bin/reefnote\"\nHidden=true\n") << QString();
    QTest::newRow("Exec only in another group")
        << QByteArray("[Desktop Entry]\nName=Reefnote\n[Desktop Action New]\nExec=/usr/bin/reefnote\n") << QString();
    QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nName=Reefnote\n") << QString();
}

void SettingsStoreTest::autostartReadsEntriesWrittenElsewhere()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, entry);
    const XdgStartWithSystem start(autostartFolder());
    // desktopFilePath() is known before the file exists. writeFile creates the autostart folder
    // before the store reads the entry.
    writeFile(start.desktopFilePath(), contents);
    QCOMPARE(start.entry(), entry);
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
