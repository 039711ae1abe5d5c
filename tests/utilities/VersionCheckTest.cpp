/*
 * Checks the version check without any network: PublishedVersion's reading of the first line of a
 * body, its choice of address from stored settings, and NewVersionCheck's cycle of asking a
 * source, waiting and announcing. RecordedCheck wires a check to an in-memory settings store and a
 * fake source whose answers the test hands in. Announced versions are collected in a list.
 * Expected outcomes are std::optional values, where no value means nothing usable was read.
 */
#include "FakeVersionSource.h"
#include "MemorySettingsStore.h"

#include "utilities/NewVersionCheck.h"
#include "utilities/ProgramVersion.h"
#include "utilities/PublishedVersion.h"

#include <QTest>

using OptionalText = std::optional<QString>;
// Registers the optional type so data rows can carry it through QFETCH.
Q_DECLARE_METATYPE(OptionalText)

namespace {
// The expected result wherever a body yields no usable version.
const OptionalText kNothing = std::nullopt;

// Decodes the literal as UTF-8 so rows with non-Latin text compare as real characters.
OptionalText text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A check of this release on the site's address, its announcements recorded.
struct RecordedCheck {
    // Members are constructed in declaration order, so the store, the source and the list exist
    // before check is built with references to them.
    MemorySettingsStore store;
    FakeVersionSource source;
    QStringList announcements;
    // The callback captures this and appends each announced version, in call order.
    NewVersionCheck check{source, store, QStringLiteral("1.13"),
                          [this](const QString& version) { announcements << version; }};
};
} // namespace

// The version text a published file gives, where it is read from, and when
// the check announces it.
class VersionCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every check here uses 1.13 as the running version.
    void runningVersion_isThisRelease() { QCOMPARE(runningVersion(), QStringLiteral("1.13")); }

    void versionText_isTheFirstLine_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("wholeBody");
        QTest::addColumn<OptionalText>("expected");
        // A false wholeBody marks a cut-off body. In that case a first line counts only when its
        // line end was received: "1.14\nxx" yields 1.14, while "1.1" yields nothing.
        QTest::newRow("version alone") << QByteArray("1.13") << true << text("1.13");
        QTest::newRow("line end LF") << QByteArray("1.14\n") << true << text("1.14");
        QTest::newRow("line end CR LF") << QByteArray("1.14\r\n") << true << text("1.14");
        QTest::newRow("line end CR") << QByteArray("1.14\rnext") << true << text("1.14");
        QTest::newRow("further lines") << QByteArray("1.13\nfixes\n- charts\n") << true << text("1.13");
        // Blanks are kept as they are and a leading byte-order mark is dropped. Control
        // characters, invalid UTF-8 and a direction override all give nothing.
        QTest::newRow("trailing blank counts") << QByteArray("1.13 \n") << true << text("1.13 ");
        QTest::newRow("leading blank counts") << QByteArray(" 1.13") << true << text(" 1.13");
        QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                               "1.13\r\n")
                                                 << true << text("1.13");
        QTest::newRow("non-Latin text") << QByteArray("версия 2\n") << true << text("версия 2");
        QTest::newRow("first line ended, body goes on") << QByteArray("1.14\nxx") << false << text("1.14");
        QTest::newRow("empty file") << QByteArray() << true << kNothing;
        QTest::newRow("empty first line") << QByteArray("\n1.14\n") << true << kNothing;
        QTest::newRow("body cut before the line end") << QByteArray("1.1") << false << kNothing;
        QTest::newRow("first line longer than read") << QByteArray(5000, 'x') << false << kNothing;
        QTest::newRow("first line of the most read, body goes on")
            << QByteArray(PublishedVersion::kMostRead, 'x') << false << kNothing;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n", 8) << true << kNothing;
        QTest::newRow("zero byte") << QByteArray("1.1\0"
                                                 "4",
                                                 5)
                                   << true << kNothing;
        QTest::newRow("tab") << QByteArray("1.\t14") << true << kNothing;
        QTest::newRow("not UTF-8") << QByteArray("\xcf\xe5\xf0\xf1\xe8\xff") << true << kNothing;
        QTest::newRow("UTF-8 cut in a character") << QByteArray("1.14\xd0") << true << kNothing;
        QTest::newRow("right-to-left override") << QByteArray("\xE2\x80\xAE"
                                                              "41.1")
                                                << true << kNothing;
    }
    void versionText_isTheFirstLine()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, wholeBody);
        QFETCH(OptionalText, expected);
        QCOMPARE(PublishedVersion::versionText(body, wholeBody), expected);
    }

    void isEnough_onceTheFirstLineEndsOrTheMostIsRead()
    {
        // Reading may stop once a CR or LF has arrived, or once kMostRead bytes are in: 4095 x's
        // are not enough, 4096 are.
        QVERIFY(!PublishedVersion::isEnough(""));
        QVERIFY(!PublishedVersion::isEnough("1.14"));
        QVERIFY(PublishedVersion::isEnough("1.14\n"));
        QVERIFY(PublishedVersion::isEnough("1.14\r"));
        QVERIFY(!PublishedVersion::isEnough(QByteArray(PublishedVersion::kMostRead - 1, 'x')));
        QVERIFY(PublishedVersion::isEnough(QByteArray(PublishedVersion::kMostRead, 'x')));
        QCOMPARE(PublishedVersion::kMostRead, qsizetype(4096));
    }

    void address_isTheStoredOneOrTheSite_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        const QString site = QStringLiteral("http://www.reefnote.org/lastver.dat");
        QTest::newRow("missing") << QVariant() << site;
        // A missing, empty, all-blank or non-string value falls back to the site's address. A
        // stored address is trimmed.
        QTest::newRow("empty") << QVariant(QString()) << site;
        QTest::newRow("blanks") << QVariant(QStringLiteral("  ")) << site;
        QTest::newRow("stored as a number") << QVariant(5) << site;
        QTest::newRow("a mirror") << QVariant(QStringLiteral("http://mirror.example.org/fish/lastver.dat"))
                                  << "http://mirror.example.org/fish/lastver.dat";
        QTest::newRow("https with a port")
            << QVariant(QStringLiteral(" https://127.0.0.1:8443/v.txt ")) << "https://127.0.0.1:8443/v.txt";
        // Schemes other than http and https, an address without a host, and a bare file name all
        // give an empty URL rather than the default.
        QTest::newRow("a file on this computer") << QVariant(QStringLiteral("file:///etc/passwd")) << "";
        QTest::newRow("another scheme") << QVariant(QStringLiteral("ftp://example.org/lastver.dat")) << "";
        QTest::newRow("no host") << QVariant(QStringLiteral("http:///lastver.dat")) << "";
        QTest::newRow("not an address") << QVariant(QStringLiteral("lastver.dat")) << "";
    }
    void address_isTheStoredOneOrTheSite()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        MemorySettingsStore store;
        // An invalid QVariant leaves the key unwritten, which differs from storing an empty
        // string.
        if (stored.isValid())
            store.setRaw(QStringLiteral("VERSIONURL"), stored);
        QCOMPARE(PublishedVersion::address(store).toString(), expected);
    }

    void check_announcesAVersionThatDiffers_data()
    {
        QTest::addColumn<OptionalText>("published");
        QTest::addColumn<bool>("announced");
        QTest::newRow("the same") << text("1.13") << false;
        QTest::newRow("newer") << text("1.14") << true;
        QTest::newRow("older") << text("1.12") << true;
        // Any textual difference is announced: a trailing blank, a changed suffix, even an older
        // version. No ordering of versions is applied.
        QTest::newRow("trailing blank") << text("1.13 ") << true;
        QTest::newRow("another case") << text("1.13B") << true;
        QTest::newRow("nothing read") << kNothing << false;
    }
    void check_announcesAVersionThatDiffers()
    {
        QFETCH(OptionalText, published);
        QFETCH(bool, announced);
        RecordedCheck c;
        c.check.CheckNewVersions();
        QCOMPARE(c.source.asked, QList<QUrl>{QUrl(QStringLiteral("http://www.reefnote.org/lastver.dat"))});
        // The check stays under way from the request until the source answers.
        QVERIFY(c.check.isUnderWay());
        c.source.answer(published);
        QVERIFY(!c.check.isUnderWay());
        QCOMPARE(c.announcements, announced ? QStringList{*published} : QStringList());
    }

    void check_underWay_isNotStartedTwice()
    {
        RecordedCheck c;
        c.check.CheckNewVersions();
        // The second call meets a check under way and makes no request. Once answered, the next
        // call asks again, and both differing answers are announced in order.
        c.check.CheckNewVersions();
        QCOMPARE(c.source.asked.size(), 1);
        c.source.answer(QStringLiteral("1.14"));
        c.check.CheckNewVersions();
        QCOMPARE(c.source.asked.size(), 2);
        c.source.answer(QStringLiteral("1.15"));
        QCOMPARE(c.announcements, (QStringList{QStringLiteral("1.14"), QStringLiteral("1.15")}));
    }

    void check_withoutAnAddress_readsNothing()
    {
        MemorySettingsStore store;
        store.writeString(QStringLiteral("VERSIONURL"), QStringLiteral("file:///etc/passwd"));
        FakeVersionSource source;
        // The stored address is rejected, so no request may be made and the check must not be left
        // under way. The callback fails the test if it is ever called.
        NewVersionCheck check(source, store, QStringLiteral("1.13"), [](const QString&) { QFAIL("announced"); });
        check.CheckNewVersions();
        QVERIFY(source.asked.isEmpty());
        QVERIFY(!check.isUnderWay());
    }
};

// No widgets are used, so a QCoreApplication is enough for these tests.
QTEST_GUILESS_MAIN(VersionCheckTest)
#include "VersionCheckTest.moc"
