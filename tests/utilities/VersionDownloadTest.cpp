#include "FakeHttpServer.h"
#include "MemorySettingsStore.h"

#include "utilities/HttpVersionSource.h"
#include "utilities/NewVersionCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using Behaviour = FakeHttpServer::Behaviour;
using OptionalText = std::optional<QString>;
Q_DECLARE_METATYPE(Behaviour)
Q_DECLARE_METATYPE(OptionalText)

namespace {
// Short enough for a test, far longer than a local answer takes.
constexpr auto kTestLimit = 700ms;
// For servers that answer: long enough that a busy machine never reaches it,
// so an answer that came before it was not waited for.
constexpr auto kAnswerLimit = 5s;

// One reading: its answer once it has come, and how long it took.
struct Outcome {
    bool answered = false;
    OptionalText published;
    qint64 milliseconds = 0;
};
} // namespace

// The version file read over HTTP from servers the test starts on 127.0.0.1,
// with a time limit far shorter than the program's. Every reading leaves the
// working folder as it was: nothing is written to the disk.
class VersionDownloadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previousFolder;

    // Reads the address and waits (on the event loop) for the answer.
    static void read(HttpVersionSource& source, const QUrl& address, Outcome& outcome)
    {
        QElapsedTimer clock;
        clock.start();
        source.fetch(address, [&outcome, clock](OptionalText published) {
            outcome.answered = true;
            outcome.published = std::move(published);
            outcome.milliseconds = clock.elapsed();
        });
        // The answer never comes from within fetch: the caller goes on at once.
        QVERIFY(!outcome.answered);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.answered, 10000);
    }

    void leavesTheFolderAsItWas()
    {
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QVERIFY(!QFile::exists(QStringLiteral("lastver.dat")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The servers are on this computer: no proxy of the environment may stand between.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
        QCOMPARE(HttpVersionSource::kTimeLimit, 15000ms);
    }

    void init()
    {
        // The working folder is where an older reading kept its file.
        m_folder = std::make_unique<QTemporaryDir>();
        m_previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder->path()));
    }

    void cleanup()
    {
        QDir::setCurrent(m_previousFolder);
        m_folder.reset();
    }

    void answer_givesTheFirstLineOfAWholeGoodAnswer_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<OptionalText>("expected");
        const OptionalText nothing;
        QTest::newRow("newer") << Behaviour::Answer << 200 << QByteArray("1.14\r\n") << OptionalText("1.14");
        QTest::newRow("the same") << Behaviour::Answer << 200 << QByteArray("1.13") << OptionalText("1.13");
        QTest::newRow("older") << Behaviour::Answer << 200 << QByteArray("1.12\n") << OptionalText("1.12");
        QTest::newRow("trailing blank") << Behaviour::Answer << 200 << QByteArray("1.13 \n") << OptionalText("1.13 ");
        QTest::newRow("further lines") << Behaviour::Answer << 200 << QByteArray("1.13\n1.12\nnotes\n")
                                       << OptionalText("1.13");
        QTest::newRow("empty file") << Behaviour::Answer << 200 << QByteArray() << nothing;
        QTest::newRow("error page") << Behaviour::Answer << 404 << QByteArray("<html><body>Not here</body></html>\n")
                                    << nothing;
        QTest::newRow("server error") << Behaviour::Answer << 500 << QByteArray("1.14\n") << nothing;
        QTest::newRow("closes mid-way") << Behaviour::CutOff << 200 << QByteArray("1.1") << nothing;
        QTest::newRow("megabytes of binary") << Behaviour::Flood << 200 << QByteArray() << nothing;
        QTest::newRow("megabytes after the first line")
            << Behaviour::Flood << 200 << QByteArray("1.14\n") << OptionalText("1.14");
    }
    void answer_givesTheFirstLineOfAWholeGoodAnswer()
    {
        QFETCH(Behaviour, behaviour);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(OptionalText, expected);
        FakeHttpServer server;
        server.behaviour = behaviour;
        server.status = status;
        server.body = body;
        HttpVersionSource source(kAnswerLimit);
        Outcome outcome;
        read(source, QUrl(QString::fromLatin1(server.address())), outcome);
        QCOMPARE(outcome.published, expected);
        QCOMPARE(server.requestLines, QList<QByteArray>{"GET /lastver.dat HTTP/1.1"});
        QVERIFY2(server.requestHeads.value(0).contains("User-Agent: Reefnote/1.13"), server.requestHeads.value(0));
        // Well before the limit: nothing is waited for once the answer is known.
        QVERIFY2(outcome.milliseconds < 2500, qPrintable(QString::number(outcome.milliseconds)));
        leavesTheFolderAsItWas();
    }

    void megabytes_areNotRead_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("letters");
        QTest::newRow("binary") << QByteArray() << false;
        QTest::newRow("one endless line") << QByteArray("1.14") << true;
        QTest::newRow("after the first line") << QByteArray("1.14\n") << false;
    }
    void megabytes_areNotRead()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, letters);
        FakeHttpServer server;
        server.behaviour = Behaviour::Flood;
        server.body = body;
        server.floodWithLetters = letters;
        HttpVersionSource source(10s);
        Outcome outcome;
        read(source, QUrl(QString::fromLatin1(server.address())), outcome);
        // The reading broke off: what was sent is what the system buffers, not the 64 MiB.
        QTRY_COMPARE(server.clientDisconnects, 1);
        QVERIFY2(server.bodyBytesWritten < server.floodBytes, qPrintable(QString::number(server.bodyBytesWritten)));
        leavesTheFolderAsItWas();
    }

    void redirection_isFollowed()
    {
        FakeHttpServer mirror;
        mirror.body = "1.14\n";
        FakeHttpServer site;
        site.status = 302;
        site.headers = "Location: " + mirror.address("/fish/lastver.dat") + "\r\n";
        HttpVersionSource source(kTestLimit);
        Outcome outcome;
        read(source, QUrl(QString::fromLatin1(site.address())), outcome);
        QCOMPARE(outcome.published, OptionalText("1.14"));
        QCOMPARE(mirror.requestLines, QList<QByteArray>{"GET /fish/lastver.dat HTTP/1.1"});
    }

    void serverThatKeepsSilent_isGivenUpAtTheTimeLimit_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::newRow("stalls") << Behaviour::Stall;
        // Each byte would renew a limit on silence; the limit holds for the whole reading.
        QTest::newRow("trickles") << Behaviour::Trickle;
    }
    void serverThatKeepsSilent_isGivenUpAtTheTimeLimit()
    {
        QFETCH(Behaviour, behaviour);
        FakeHttpServer server;
        server.behaviour = behaviour;
        HttpVersionSource source(kTestLimit);
        // The event loop runs on while the server keeps silent.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        Outcome outcome;
        read(source, QUrl(QString::fromLatin1(server.address())), outcome);
        QCOMPARE(outcome.published, OptionalText());
        QVERIFY2(outcome.milliseconds >= 650 && outcome.milliseconds < 5000,
                 qPrintable(QString::number(outcome.milliseconds)));
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        // The connection is closed, not left to the server.
        QTRY_COMPARE(server.clientDisconnects, 1);
        leavesTheFolderAsItWas();
    }

    void noServer_givesNothing()
    {
        quint16 port;
        {
            FakeHttpServer gone;
            port = gone.port();
        }
        HttpVersionSource source(kTestLimit);
        Outcome outcome;
        read(source, QUrl(QStringLiteral("http://127.0.0.1:%1/lastver.dat").arg(port)), outcome);
        QCOMPARE(outcome.published, OptionalText());
        leavesTheFolderAsItWas();
    }

    void systemProxy_isUsed()
    {
        // The proxy named by the environment, as the system's settings do on this desktop.
        FakeHttpServer proxy;
        proxy.body = "1.14\n";
        qputenv("http_proxy", "http://127.0.0.1:" + QByteArray::number(proxy.port()));
        HttpVersionSource source(kTestLimit);
        Outcome outcome;
        read(source, QUrl(QStringLiteral("http://www.reefnote.org/lastver.dat")), outcome);
        qunsetenv("http_proxy");
        QCOMPARE(outcome.published, OptionalText("1.14"));
        QCOMPARE(proxy.requestLines, QList<QByteArray>{"GET http://www.reefnote.org/lastver.dat HTTP/1.1"});
    }

    void source_destroyedWhileReading_answersNothing()
    {
        FakeHttpServer server;
        server.behaviour = Behaviour::Stall;
        bool answered = false;
        {
            HttpVersionSource source(kTestLimit);
            source.fetch(QUrl(QString::fromLatin1(server.address())), [&answered](OptionalText) { answered = true; });
            QTRY_VERIFY(server.requestLines.size() == 1);
        }
        QTRY_COMPARE(server.clientDisconnects, 1);
        QTest::qWait(50);
        QVERIFY(!answered);
    }

    void check_overHttp_announcesOnlyADifferentVersion_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("good answer") << QByteArray("1.14\n") << QStringList{QStringLiteral("1.14")};
        QTest::newRow("the same version") << QByteArray("1.13\r\n") << QStringList();
    }
    void check_overHttp_announcesOnlyADifferentVersion()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, announced);
        FakeHttpServer server;
        server.body = body;
        MemorySettingsStore store;
        store.writeString(QStringLiteral("VERSIONURL"), QString::fromLatin1(server.address()));
        HttpVersionSource source(kTestLimit);
        QStringList announcements;
        NewVersionCheck check(source, store, QStringLiteral("1.13"),
                              [&](const QString& version) { announcements << version; });
        check.CheckNewVersions();
        QTRY_VERIFY(!check.isUnderWay());
        QCOMPARE(announcements, announced);
        leavesTheFolderAsItWas();
    }
};

QTEST_GUILESS_MAIN(VersionDownloadTest)
#include "VersionDownloadTest.moc"
