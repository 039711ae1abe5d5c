#include "FreshDatabase.h"

#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// One running program per database: in-process through the class, and with
// copies of the built program in temporary folders.
class SingleInstanceTest : public QObject {
    Q_OBJECT

    // A copy of the program with a database of its own, as a user unpacks it.
    struct ProgramCopy {
        QTemporaryDir dir;
        QString folder() const { return dir.path() + QLatin1Char('/'); }
        QString executable() const { return folder() + QStringLiteral("reefnote"); }
        QString database() const { return folder() + QStringLiteral("reefnote.db"); }
        bool make() const
        {
            return dir.isValid() && QFile::copy(QStringLiteral(REEFNOTE_PROGRAM), executable()) &&
                   QFile::copy(QStringLiteral(REEFNOTE_BUNDLED_DB), database()) &&
                   QFile::setPermissions(database(), QFile::ReadOwner | QFile::WriteOwner);
        }
    };

    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    std::vector<std::unique_ptr<QProcess>> m_programs;

    QProcess& start(const ProgramCopy& copy)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(copy.executable(), QStringList());
        m_programs.push_back(std::move(process));
        return *m_programs.back();
    }

    // Whether a program on this database listens for later starts.
    bool listening(const ProgramCopy& copy) const
    {
        QLocalSocket socket;
        socket.connectToServer(SingleInstance(copy.database(), m_runtime.path()).serverName());
        const bool connected = socket.waitForConnected(200);
        socket.abort();
        return connected;
    }

private Q_SLOTS:
    void cleanup()
    {
        for (auto& process : m_programs) {
            process->kill();
            process->waitForFinished();
        }
        m_programs.clear();
    }

    void sameDatabase_admitsOneProgram()
    {
        QTemporaryDir runtime;
        FreshDatabase diary;
        QVERIFY(diary.isValid());
        const QStringList programFiles = QDir(diary.folder()).entryList(QDir::AllEntries | QDir::Hidden);

        auto first = std::make_unique<SingleInstance>(diary.path(), runtime.path());
        QVERIFY(first->claim());
        QSignalSpy asked(first.get(), &SingleInstance::activationRequested);
        SingleInstance second(diary.path(), runtime.path());
        QVERIFY(!second.claim());
        QTRY_COMPARE(asked.count(), 1);

        // The same database through a link to its folder is the same database.
        const QString link = runtime.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(diary.folder(), link));
        SingleInstance throughLink(link + QStringLiteral("/reefnote.db"), runtime.path());
        QVERIFY(!throughLink.claim());
        QTRY_COMPARE(asked.count(), 2);

        // Another database has a program of its own.
        FreshDatabase other;
        SingleInstance otherProgram(other.path(), runtime.path());
        QVERIFY(otherProgram.claim());
        QCOMPARE(asked.count(), 2);

        // Nothing was made in the program's folder, which may be read-only.
        QCOMPARE(QDir(diary.folder()).entryList(QDir::AllEntries | QDir::Hidden), programFiles);

        // Once the first program ends, the next start is the program.
        first.reset();
        SingleInstance next(diary.path(), runtime.path());
        QVERIFY(next.claim());
    }

    void strangerOnTheSocket_isNotARequest()
    {
        QTemporaryDir runtime;
        FreshDatabase diary;
        SingleInstance program(diary.path(), runtime.path());
        QVERIFY(program.claim());
        QSignalSpy asked(&program, &SingleInstance::activationRequested);
        QLocalSocket stranger;
        stranger.connectToServer(program.serverName());
        QVERIFY(stranger.waitForConnected(1000));
        stranger.write(QByteArray(100, 'x') + '\n');
        QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState); // sent away
        QCOMPARE(asked.count(), 0);
        SingleInstance second(diary.path(), runtime.path());
        QVERIFY(!second.claim());
        QTRY_COMPARE(asked.count(), 1);
    }

    void realPrograms_onePerProgramFolder()
    {
        ProgramCopy a, b;
        QVERIFY(a.make());
        QVERIFY(b.make());
        QProcess& first = start(a);
        QTRY_VERIFY_WITH_TIMEOUT(listening(a), 30000);
        QProcess& beside = start(b); // another folder, another database: runs too
        QTRY_VERIFY_WITH_TIMEOUT(listening(b), 30000);

        QProcess& second = start(a);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(beside.state(), QProcess::Running);

        // A program that is killed leaves its lock and socket behind; the next start takes them over.
        first.kill();
        QVERIFY(first.waitForFinished());
        QProcess& restarted = start(a);
        QTRY_VERIFY_WITH_TIMEOUT(listening(a), 30000);
        QProcess& again = start(a);
        QVERIFY(again.waitForFinished(30000));
        QCOMPARE(again.exitCode(), 0);
        QCOMPARE(restarted.state(), QProcess::Running);
        QCOMPARE(beside.state(), QProcess::Running);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
