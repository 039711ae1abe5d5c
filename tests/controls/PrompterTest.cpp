#include "controls/Prompter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

// The program's question and message boxes, answered by the test as a user would.
class PrompterTest : public QObject {
    Q_OBJECT

    struct Seen {
        QString text;
        bool asMarkup = true;
    };

    // Runs show, and as soon as its box is up notes what it shows and presses answer.
    static Seen whileShown(const std::function<void()>& show, QMessageBox::StandardButton answer)
    {
        Seen seen;
        QTimer::singleShot(0, [&seen, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                seen.text = label->text();
                seen.asMarkup = label->textFormat() == Qt::RichText ||
                                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            }
            box->button(answer)->click();
        });
        show();
        return seen;
    }

private Q_SLOTS:
    // A question or message built on a name the user typed shows the name as
    // typed, also when it looks like markup.
    void boxes_showTextAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("tags") << QStringLiteral("<b>Риф</b> <img src=\"/etc/passwd\"> <a href=\"x\">y</a>");
        QTest::newRow("an entity") << QStringLiteral("Tom &lt;3 &amp; friends");
        QTest::newRow("a document") << QStringLiteral("<!DOCTYPE html><html><body>hidden</body></html>");
        QTest::newRow("plain") << QStringLiteral("Delete 01.06.2025  Риф весной?");
    }
    void boxes_showTextAsTyped()
    {
        QFETCH(QString, text);
        DialogPrompter prompter(QStringLiteral("Reefnote"));
        bool yes = false;
        Seen seen = whileShown([&] { yes = prompter.askYesNo(text); }, QMessageBox::Yes);
        QVERIFY(yes);
        QCOMPARE(seen.text, text);
        QVERIFY(!seen.asMarkup);
        seen = whileShown([&] { yes = prompter.askYesNo(text); }, QMessageBox::No);
        QVERIFY(!yes);
        for (const auto& show : {std::function<void()>([&] { prompter.showMessage(text); }),
                                 std::function<void()>([&] { prompter.showError(text); })}) {
            seen = whileShown(show, QMessageBox::Ok);
            QCOMPARE(seen.text, text);
            QVERIFY(!seen.asMarkup);
        }
    }
};

QTEST_MAIN(PrompterTest)
#include "PrompterTest.moc"
