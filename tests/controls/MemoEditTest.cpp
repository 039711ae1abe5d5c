/*
 * Tests that MemoEdit gives a stored text back in the line-break style it was stored with, even
 * after text with other breaks is inserted. Each row stores a text, inserts more at the end if
 * given, and compares the result as hex bytes. Storing and showing the same text again must then
 * give back exactly the stored text.
 */
#include "ControlTests.h"

#include "controls/MemoEdit.h"

#include <QTest>
#include <QTextCursor>

// The text field that gives a stored text back as it was stored.
class MemoEditTest : public QObject {
    Q_OBJECT
private slots:
    void storedText_followsWhatIsShown_data();
    void storedText_followsWhatIsShown();
};

void MemoEditTest::storedText_followsWhatIsShown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("pasted"); // inserted at the end; empty: nothing
    QTest::addColumn<QString>("expected");

    // New breaks take the stored text's style, whether LF, CRLF or a lone CR; the line separator
    // and no-break space survive, while the paragraph separator becomes a break.
    QTest::newRow("unchanged CRLF") << QStringLiteral("a\r\nb") << QString() << QStringLiteral("a\r\nb");
    QTest::newRow("pasted CRLF into a LF text")
        << QStringLiteral("a\nb") << QStringLiteral("\r\nc\rd") << QStringLiteral("a\nb\nc\nd");
    QTest::newRow("pasted LF into a CRLF text")
        << QStringLiteral("a\r\nb") << QStringLiteral("\nc") << QStringLiteral("a\r\nb\r\nc");
    QTest::newRow("pasted separators kept")
        << QStringLiteral("a\rb") << QStringLiteral("\u2028\u00a0\u2029") << QStringLiteral("a\rb\u2028\u00a0\r");
}

void MemoEditTest::storedText_followsWhatIsShown()
{
    QFETCH(QString, stored);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    MemoEdit memo;
    memo.setStoredText(stored);
    memo.moveCursor(QTextCursor::End);
    if (!pasted.isEmpty())
        memo.insertPlainText(pasted);
    // Hex bytes show CR, LF and invisible separators plainly when a compare fails.
    QCOMPARE(memo.storedText().toUtf8().toHex(' '), expected.toUtf8().toHex(' '));

    // Showing the same text again, from wherever, leaves it as stored.
    memo.setStoredText(stored);
    // setPlainText with the same content must not change the stored break style.
    memo.setPlainText(stored);
    QCOMPARE(memo.storedText().toUtf8().toHex(' '), stored.toUtf8().toHex(' '));
}

int runMemoEditTest(int argc, char** argv)
{
    MemoEditTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MemoEditTest.moc"
