#include "services/WebLink.h"

#include <QTest>

using Kind = WebLink::Target::Kind;
// Needed so that QTest::addColumn<Kind> and QFETCH can carry the enum in a data row.
Q_DECLARE_METATYPE(Kind)

// What a link field's text opens: web and mail addresses only.
class WebLinkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void of_opensAddressesAndRefusesFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << "" << Kind::Nothing << "";
        // Whitespace-only text counts as empty, giving Nothing rather than Refused.
        QTest::newRow("blanks") << "  \t " << Kind::Nothing << "";
        QTest::newRow("no scheme: a web address") << "www.example.org" << Kind::Address << "http://www.example.org";
        QTest::newRow("no scheme, with a path")
            << " example.org/fish?id=5 " << Kind::Address << "http://example.org/fish?id=5";
        QTest::newRow("no scheme, with a port") << "example.org:8080/a" << Kind::Address << "http://example.org:8080/a";
        // A bare word is read as a host name, so "calc" opens as a web address and not as a
        // program.
        QTest::newRow("no scheme, a bare word") << "calc" << Kind::Address << "http://calc";
        QTest::newRow("non-Latin host") << "пример.рф" << Kind::Address << "http://xn--e1afmkfd.xn--p1ai";
        // The space in the path comes out as %20 in the fully encoded form.
        QTest::newRow("https") << "https://example.org/a b" << Kind::Address << "https://example.org/a%20b";
        // The scheme and the host are compared in lower case.
        QTest::newRow("scheme in capitals") << "HTTP://Example.org" << Kind::Address << "http://example.org";
        QTest::newRow("ftp") << "ftp://files.example.org/x" << Kind::Address << "ftp://files.example.org/x";
        QTest::newRow("mail") << "mailto:keeper@example.org" << Kind::Address << "mailto:keeper@example.org";
        // A web scheme with nothing after it is refused, not treated as empty.
        QTest::newRow("web scheme without a host") << "http://" << Kind::Refused << "";
        QTest::newRow("mail without an address") << "mailto:" << Kind::Refused << "";
        QTest::newRow("program by absolute path") << "/usr/bin/xterm" << Kind::Refused << "";
        QTest::newRow("program on a drive") << "C:\\Windows\\System32\\calc.exe" << Kind::Refused << "";
        QTest::newRow("drive with forward slashes") << "c:/tools/run.bat" << Kind::Refused << "";
        // A drive letter followed by a colon is refused even without a slash.
        QTest::newRow("drive-relative") << "C:run.cmd" << Kind::Refused << "";
        QTest::newRow("script on a share") << "\\\\server\\share\\run.vbs" << Kind::Refused << "";
        QTest::newRow("home folder") << "~/bin/script.sh" << Kind::Refused << "";
        QTest::newRow("relative path") << "./script.sh" << Kind::Refused << "";
        QTest::newRow("file address") << "file:///bin/sh" << Kind::Refused << "";
        QTest::newRow("file address in capitals") << "FILE://C:/x.exe" << Kind::Refused << "";
        QTest::newRow("script address") << "javascript:alert(1)" << Kind::Refused << "";
        QTest::newRow("another handler") << "ms-msdt:/id PCWDiagnostic" << Kind::Refused << "";
        QTest::newRow("share address") << "smb://server/share/x.exe" << Kind::Refused << "";
        // A control character anywhere refuses the whole text, even after a valid address.
        QTest::newRow("line break") << "www.example.org\nrm -rf ~" << Kind::Refused << "";
        QTest::newRow("hidden direction mark") << "www.example.org/\u202egpj.exe" << Kind::Refused << "";
        // Quotes and spaces are percent-encoded as %22 and %20, while semicolons stay as they are,
        // so the text remains one address.
        QTest::newRow("quotes and semicolons")
            << "example.org/\"; calc; \"" << Kind::Address << "http://example.org/%22;%20calc;%20%22";
    }
    void of_opensAddressesAndRefusesFiles()
    {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(QString, url);
        const WebLink::Target target = WebLink::of(text);
        QCOMPARE(target.kind, kind);
        if (kind == Kind::Address) {
            // Comparing the fully encoded form makes the escapes and the ASCII form of the host
            // part of the check.
            QCOMPARE(target.url.toString(QUrl::FullyEncoded), url);
            // Asserts that an accepted address never points at a local file, beyond the kind
            // itself.
            QVERIFY(!target.url.isLocalFile());
        }
    }
};

QTEST_GUILESS_MAIN(WebLinkTest)
#include "WebLinkTest.moc"
