#include "FreshDatabase.h"

#include "data/DataSet.h"
#include "data/Database.h"
#include "photos/PhotoReferences.h"
#include "photos/PictureLoader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The database's files are opened by SQLite alone. POSIX locks belong to a
// process and a file, so closing any other descriptor of the file drops them
// all, and another program that then opens and closes the database deletes
// the live write-ahead log: every later save goes into a deleted file.
class DatabaseFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

    QProcessEnvironment childEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt's chooser keeps its history in the user's settings: a temporary home.
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        return env;
    }

    static QByteArray readLine(QProcess& process)
    {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(30000))
                return "(no answer: " + process.readAllStandardError() + ")";
        }
        return process.readLine().trimmed();
    }

    // Another program (a backup tool, the sqlite3 shell, a second start)
    // opens the database and closes it again.
    void openAndCloseElsewhere(const QString& path) const
    {
        QProcess other;
        other.setProcessEnvironment(childEnvironment());
        other.start(QStringLiteral(DATABASE_FILES_CHILD), {QStringLiteral("open-close"), path});
        QVERIFY(other.waitForFinished(30000));
        QCOMPARE(other.exitCode(), 0);
    }

    static int journalRows(Database& db)
    {
        DataSet rows(db, QStringLiteral("JournalQuery"), QStringLiteral("SELECT * FROM JOURNAL"));
        rows.open();
        return rows.count();
    }

private Q_SLOTS:
    void chooserInTheProgramFolder_keepsTheDatabaseLocks_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("file chooser") << QStringLiteral("chooser-file");
        QTest::newRow("folder chooser") << QStringLiteral("chooser-folder");
    }
    void chooserInTheProgramFolder_keepsTheDatabaseLocks()
    {
        QFETCH(QString, mode);
        FreshDatabase fresh;
        QVERIFY(fresh.isValid());
        QProcess program;
        program.setProcessEnvironment(childEnvironment());
        program.start(QStringLiteral(DATABASE_FILES_CHILD), {mode, fresh.path(), fresh.folder()});
        QVERIFY(program.waitForStarted());
        QCOMPARE(readLine(program), QByteArray("closed"));

        {
            // This test is a program of its own beside the child.
            Database other(fresh.path());
            QCOMPARE(journalRows(other), 0);
        }

        program.write("save\n");
        QCOMPARE(readLine(program), QByteArray("saved"));
        program.kill(); // as a crash or a power cut would end it
        QVERIFY(program.waitForFinished());

        Database after(fresh.path());
        DataSet rows(after, QStringLiteral("JournalQuery"), QStringLiteral("SELECT * FROM JOURNAL"));
        rows.open();
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.asString(QStringLiteral("EVENTMEMO")), QStringLiteral("kept"));
    }

    void fileNamedByTheUser_isNeverTheOpenDatabase_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("file");
        QTest::newRow("picture of the database") << "load"
                                                 << "reefnote.db";
        QTest::newRow("picture of its log") << "load"
                                            << "reefnote.db-wal";
        QTest::newRow("picture through a link") << "load"
                                                << "link.jpg";
        QTest::newRow("copy of the database") << "copy"
                                              << "reefnote.db";
        QTest::newRow("copy of its log index") << "copy"
                                               << "reefnote.db-shm";
        QTest::newRow("copy through a link") << "copy"
                                             << "link.jpg";
    }
    void fileNamedByTheUser_isNeverTheOpenDatabase()
    {
        QFETCH(QString, action);
        QFETCH(QString, file);
        FreshDatabase fresh;
        QVERIFY(fresh.isValid());
        QTemporaryDir photosDir;
        const QString photos = photosDir.path() + QDir::separator();
        QVERIFY(QFile::link(fresh.path(), fresh.folder() + QStringLiteral("link.jpg")));
        Database db(fresh.path());
        db.execute(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO) VALUES (1, 46000, 'first')"));
        const QString path = fresh.folder() + file;

        if (action == QLatin1String("load")) {
            QString error;
            QVERIFY(PictureLoader::load(path, QSize(100, 100), &error).isNull());
            QVERIFY2(error.contains(QStringLiteral("database")), qPrintable(error));
        } else {
            const auto result = PhotoReferences::CopyIntoPhotosFolder(photos, path);
            QCOMPARE(result.status, PhotoReferences::CopyResult::Status::Failed);
            QCOMPARE(result.reference, path);
            QVERIFY2(result.error.contains(QStringLiteral("database")), qPrintable(result.error));
            QVERIFY(QDir(photos).isEmpty());
        }

        openAndCloseElsewhere(fresh.path());
        // The log this process writes into is still the database's own.
        QVERIFY(QFile::exists(fresh.path() + QStringLiteral("-wal")));
        db.execute(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO) VALUES (2, 46001, 'second')"));
        Database reader(fresh.path());
        QCOMPARE(journalRows(reader), 2);
    }
};

QTEST_MAIN(DatabaseFilesTest)
#include "DatabaseFilesTest.moc"
