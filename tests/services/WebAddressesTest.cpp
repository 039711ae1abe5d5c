/*
 * Tests WebAddresses::find, which scans plain text and returns the spans, as start and length, of
 * the parts to show as links. The data table pairs each text with the exact link strings expected.
 * linksOf cuts each span out of its text so that results compare as strings. Every expected link
 * must also come back from WebLink::of as an Address target, so detection never marks anything
 * that opening would treat differently. Further cases check that spans come in order without
 * overlapping, and that megabyte-long repetitive texts give exactly the expected number of links.
 */
#include "services/WebAddresses.h"
#include "services/WebLink.h"

#include <QTest>

// Which parts of a plain text show as links.
class WebAddressesTest : public QObject {
    Q_OBJECT

    static QStringList linksOf(const QString& text)
    {
        // Turning each span into its text with mid() makes a failed comparison print readable
        // strings instead of offsets.
        QStringList links;
        for (const WebAddresses::Span& span : WebAddresses::find(text))
            links << text.mid(span.start, span.length);
        return links;
    }

private Q_SLOTS:
    void find_marksAddressesOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");
        using L = QStringList;

        QTest::newRow("empty") << "" << L{};
        QTest::newRow("no address") << "water change, 20 litres" << L{};

        // Schemes.
        QTest::newRow("http") << "see http://example.org today" << L{"http://example.org"};
        QTest::newRow("https with path, query and fragment")
            << "https://example.org/a/b?c=1&d=2#top" << L{"https://example.org/a/b?c=1&d=2#top"};
        QTest::newRow("scheme in capitals") << "HTTPS://Example.org/X" << L{"HTTPS://Example.org/X"};
        QTest::newRow("ftp") << "ftp://files.example.org/pub/" << L{"ftp://files.example.org/pub/"};
        QTest::newRow("mail") << "write to mailto:keeper@example.org." << L{"mailto:keeper@example.org"};
        QTest::newRow("mail with a subject")
            << "mailto:keeper@example.org?subject=fish" << L{"mailto:keeper@example.org?subject=fish"};
        QTest::newRow("port") << "http://localhost:8080/status" << L{"http://localhost:8080/status"};
        QTest::newRow("address by number") << "http://192.168.1.10/cam" << L{"http://192.168.1.10/cam"};
        QTest::newRow("several") << "http://a.org and www.b.org/x; ftp://c.org"
                                 << L{"http://a.org", "www.b.org/x", "ftp://c.org"};
        // Both "\n" and "\r\n" end an address, so each line gives its own span.
        QTest::newRow("one per line") << "www.a.org\nwww.b.org\r\nwww.c.org"
                                      << L{"www.a.org", "www.b.org", "www.c.org"};

        // www.
        QTest::newRow("www") << "www.example.org" << L{"www.example.org"};
        QTest::newRow("www in capitals") << "WWW.EXAMPLE.ORG/A" << L{"WWW.EXAMPLE.ORG/A"};
        QTest::newRow("www with a port") << "www.example.org:8080" << L{"www.example.org:8080"};
        QTest::newRow("www alone") << "www. and www and www.." << L{};

        // Trailing punctuation belongs to the sentence.
        QTest::newRow("full stop") << "Visit www.example.org." << L{"www.example.org"};
        QTest::newRow("full stop after a path") << "http://example.org/path." << L{"http://example.org/path"};
        // Trailing marks are stripped even after a query, so "a?," loses both the "?" and the ",".
        QTest::newRow("comma after a query") << "http://example.org/a?, b" << L{"http://example.org/a"};
        QTest::newRow("several marks") << "http://example.org/x!?;:" << L{"http://example.org/x"};
        // The ellipsis is a single character and is trimmed like any other closing mark.
        QTest::newRow("ellipsis") << "http://example.org/x…" << L{"http://example.org/x"};
        QTest::newRow("colon after the host") << "http://example.org: it" << L{"http://example.org"};
        QTest::newRow("apostrophe after the host") << "www.example.org's page" << L{"www.example.org"};
        // Only marks at the end are trimmed; the same marks inside a path stay.
        QTest::newRow("punctuation inside is kept")
            << "http://example.org/a.b,c;d!e" << L{"http://example.org/a.b,c;d!e"};
        QTest::newRow("slash at the end is kept") << "http://example.org/" << L{"http://example.org/"};

        // Brackets.
        QTest::newRow("in parentheses") << "(http://example.org)" << L{"http://example.org"};
        QTest::newRow("path in parentheses") << "(see http://example.org/a)" << L{"http://example.org/a"};
        // A closing parenthesis stays only when it matches an opening one inside the address. Here
        // "Fish_(animal)" keeps its ")", while the outer one is dropped.
        QTest::newRow("balanced parentheses kept")
            << "(http://example.org/wiki/Fish_(animal))" << L{"http://example.org/wiki/Fish_(animal)"};
        QTest::newRow("square brackets") << "[www.example.org/a]" << L{"www.example.org/a"};
        QTest::newRow("braces and a full stop") << "{http://example.org/a}." << L{"http://example.org/a"};
        // An opening bracket at the very end has nothing to balance and is kept.
        QTest::newRow("opening bracket after the address") << "http://example.org/a(" << L{"http://example.org/a("};

        // Quotes and angle brackets end an address.
        QTest::newRow("double quotes") << "\"http://example.org/a\"" << L{"http://example.org/a"};
        QTest::newRow("single quotes") << "'http://example.org/a'" << L{"http://example.org/a"};
        // Non-Latin letters in the path stay part of the link up to the closing guillemet.
        QTest::newRow("guillemets") << "«http://example.org/путь»" << L{"http://example.org/путь"};
        QTest::newRow("curly quotes") << "„www.example.org/a“" << L{"www.example.org/a"};
        QTest::newRow("angle brackets") << "<http://example.org/a>" << L{"http://example.org/a"};

        // Other scripts.
        QTest::newRow("Cyrillic host and path") << "Сайт: http://пример.рф/рыбы, и ещё" << L{"http://пример.рф/рыбы"};
        // Non-Latin letters and a hyphen inside the path are kept whole.
        QTest::newRow("Cyrillic path") << "https://ru.wikipedia.org/wiki/Рыба-клоун"
                                       << L{"https://ru.wikipedia.org/wiki/Рыба-клоун"};
        QTest::newRow("www with a Cyrillic host") << "www.пример.рф" << L{"www.пример.рф"};
        QTest::newRow("Greek around") << "δες www.example.org/α τώρα" << L{"www.example.org/α"};
        // A scheme glued to a letter of another script is not a start. Compare the next row, where
        // spaces separate the addresses and full-width punctuation ends them.
        QTest::newRow("glued to a Chinese word") << "见http://example.org/鱼" << L{};
        QTest::newRow("Chinese punctuation")
            << "见 http://example.org/鱼。 https://example.org/虾，和 www.example.org："
            << L{"http://example.org/鱼", "https://example.org/虾", "www.example.org"};

        // Not the start of an address.
        QTest::newRow("glued to a word") << "awww.example.org xhttp://example.org сайтwww.example.org" << L{};
        QTest::newRow("after a dot, slash or at") << "foo.www.example.org /www.example.org a@www.example.org" << L{};
        QTest::newRow("bare mail address") << "keeper@example.org" << L{};
        // A mailto needs both a mailbox and a host after the "@". A bare "mailto:" gives nothing.
        QTest::newRow("mail without a mailbox") << "mailto:keeper mailto:@example.org mailto:" << L{};
        // A scheme must be followed by a real host: no host, an extra slash, or a host that begins
        // with a dot all give no link.
        QTest::newRow("scheme without a host") << "http:// https:///x http://.org" << L{};
        // A user part before the host refuses the whole address rather than linking only part of
        // it.
        QTest::newRow("user before the host") << "http://user@elsewhere.org/" << L{};

        // What is never opened is never a link.
        QTest::newRow("file") << "file:///etc/passwd" << L{};
        // Schemes and paths outside those accepted above (script, share, backslash and drive
        // forms) give no link at all.
        QTest::newRow("script") << "javascript:alert(1)" << L{};
        QTest::newRow("share") << "smb://server/share/x.exe \\\\server\\x.bat" << L{};
        QTest::newRow("path on a drive") << "C:\\Windows\\calc.exe" << L{};

        // Hidden and control characters end an address: a link opens what it shows.
        QTest::newRow("direction override") << "http://example.org/\u202egpj.exe" << L{"http://example.org/"};
        // Invisible or control characters cut the link where they stand, so the marked text is
        // exactly what opens.
        QTest::newRow("zero-width space") << "www.example.org/a\u200bb" << L{"www.example.org/a"};
        QTest::newRow("tab") << "http://example.org/a\tb" << L{"http://example.org/a"};
        QTest::newRow("no-break space") << "www.example.org\u00a0x" << L{"www.example.org"};
        QTest::newRow("line separator") << "www.a.org\u2028www.b.org" << L{"www.a.org", "www.b.org"};
        // The explicit length of 11 keeps the NUL and the "x" inside the string, and the link
        // stops at the NUL.
        QTest::newRow("nul") << QString::fromUtf16(u"www.a.org\0x", 11) << L{"www.a.org"};
    }
    void find_marksAddressesOnly()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        // Compares the marked strings in text order against the expected list, including empty
        // lists.
        QCOMPARE(linksOf(text), links);
        // Each one opens as the open operation takes it.
        for (const QString& link : links)
            QCOMPARE(WebLink::of(link).kind, WebLink::Target::Kind::Address);
    }

    void find_spansAreInOrderAndApart()
    {
        const QString text = QStringLiteral("(www.a.org) www.b.org/x.www.c.org http://d.org/(e)) mailto:f@g.org");
        const QList<WebAddresses::Span> spans = WebAddresses::find(text);
        QCOMPARE(spans.size(), 4);
        for (qsizetype i = 1; i < spans.size(); ++i)
            QVERIFY(spans[i - 1].start + spans[i - 1].length <= spans[i].start);
        QCOMPARE(spans[0], (WebAddresses::Span{1, 9}));
    }

    // Texts that repeat the start of an address again and again, as a hostile
    // or broken note might: every one is read through in one pass, so a
    // megabyte of them takes no longer than a megabyte of prose.
    void find_hostileTextOfAMegabyte_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<qsizetype>("links");                  // -1: one link over nearly all of it
        QTest::newRow("schemes") << "http://" << qsizetype(1); // "http://http", then none after a slash
        QTest::newRow("opening brackets before www") << "(www." << qsizetype(0);
        QTest::newRow("addresses in the path of the first") << "(http://a.b/" << qsizetype(-1);
        // The "@" before every host refuses each candidate, so no link is expected.
        QTest::newRow("refused hosts") << "(http://a@b/" << qsizetype(0);
        QTest::newRow("www after www") << "www.www." << qsizetype(-1);
        QTest::newRow("closing brackets") << "http://a.b/)" << qsizetype(-1);
        QTest::newRow("mailboxes without hosts") << "(mailto:a@" << qsizetype(0);
        // Each 8-character piece is one separate link, so 2^20 / 8 = 131072 links.
        QTest::newRow("short addresses") << "www.a.b " << qsizetype((1 << 20) / 8);
    }
    void find_hostileTextOfAMegabyte()
    {
        QFETCH(QString, piece);
        QFETCH(qsizetype, links);
        const QString text = piece.repeated((1 << 20) / piece.size());
        const QList<WebAddresses::Span> spans = WebAddresses::find(text);
        if (links < 0) {
            QCOMPARE(spans.size(), 1);
            // The one span must be longer than all but one piece, so it reaches into the last
            // repetition.
            QVERIFY(spans[0].length > text.size() - piece.size());
        } else {
            QCOMPARE(spans.size(), links);
        }
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(WebAddressesTest)
#include "WebAddressesTest.moc"
