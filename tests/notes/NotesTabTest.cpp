/*
 * Drives the notes tab of a running main window through its widgets and checks both what it shows
 * and what reaches MemosTable. initFixture shows the window and fetches the tab and the table. The
 * fixture's clock can be set or advanced, and its prompter and shellOpen record the questions,
 * messages, errors and opened addresses the tests compare against. addNote writes through the
 * Notes logic, while createByHand goes through the name field and the create button as a user
 * would. pointOf and markedLinks read the editor's layout to find where to click and which spans
 * are marked as links.
 */
#include "MainWindowTestCase.h"

#include "app/Composition.h"
#include "app/MainDataSets.h"
#include "controls/DataGrid.h"
#include "controls/LabeledEdit.h"
#include "controls/LinkMemoEdit.h"
#include "data/DataSet.h"
#include "notes/NoteDataSets.h"
#include "notes/Notes.h"
#include "notes/NotesTab.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <memory>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

// The notes tab in a running main window, on a fresh database (which holds no notes).
class NotesTabTest : public MainWindowTestCase {
    Q_OBJECT

    NotesTab* tab = nullptr;
    // The current row of this table is the note the editor shows, and stored() and storedName()
    // read it.
    DataSet* table = nullptr;

    Notes& notes() const { return form().composition().notes(); }
    QString stored() const { return table->asString(QStringLiteral("MEMOS")); }
    QString storedName() const { return table->asString(QStringLiteral("MEMONAME")); }
    // The text for an identifier in the window's current language, used to build expected captions
    // and messages.
    QString word(int id) const { return form().GetLanguageWord(id); }

    // A note made and saved through the logic, shown in the tab.
    int addNote(const QString& name, const QString& text)
    {
        // Both writes take the fixture clock's moment, and the new note is left current, so the
        // tab shows it.
        const int id = notes().CreateNote(name, f->clock.now()).id;
        notes().SaveNoteText(id, text, f->clock.now());
        return id;
    }
    void createByHand(const QString& name)
    {
        tab->LabeledEdit3->setText(name);
        // Going through the button takes the path that shows text 1011 when the name is empty and
        // that empties the name field after a create.
        tab->BitBtn14->click();
    }
    void showTab()
    {
        form().MainPageControl->setCurrentWidget(tab);
        // Pending events are processed, so whatever the switch of tabs sets off has run before the
        // test goes on.
        QApplication::processEvents();
    }
    // The middle of the character at a position of the text, in the editor's viewport.
    QPoint pointOf(int position) const
    {
        QTextCursor cursor(tab->MemosMemo->document());
        cursor.setPosition(position);
        // cursorRect gives the caret before a character; the caret after it gives the other edge,
        // so the midpoint of the two x values lies inside the character.
        const QRect left = tab->MemosMemo->cursorRect(cursor);
        cursor.setPosition(position + 1);
        const QRect right = tab->MemosMemo->cursorRect(cursor);
        // The y comes from the left caret, so a character at a line's end is not placed on the
        // next line.
        return QPoint((left.center().x() + right.center().x()) / 2, left.center().y());
    }
    // The parts of the first line marked as links.
    QStringList markedLinks(int blockNumber = 0) const
    {
        const QTextBlock block = tab->MemosMemo->document()->findBlockByNumber(blockNumber);
        QStringList links;
        // The layout's format ranges carry the link marking; each range's start and length index
        // the block's text.
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.isAnchor())
                links << block.text().mid(range.start, range.length);
        }
        return links;
    }

    void initFixture() override
    {
        f->show();
        tab = component<NotesTab>();
        table = &form().data().notes().MemosTable;
        // An error already reported at start-up would make every later check meaningless.
        QVERIFY(f->prompter.errors.isEmpty());
    }

private Q_SLOTS:

    void noNotes_leaveNothingToEditOrDelete()
    {
        QCOMPARE(table->count(), 0);
        // With no notes, the editor is disabled and the save, delete and rename controls are off.
        QVERIFY(!tab->MemosMemo->isEnabled());
        QCOMPARE(tab->MemosMemo->toPlainText(), QString());
        QCOMPARE(tab->Panel14->text(), QString());
        QVERIFY(!tab->BitBtn6->isEnabled());
        QVERIFY(!tab->MenuItem2->isEnabled());
        QVERIFY(!tab->N31->isEnabled());
        // The delete key on the empty list asks nothing.
        tab->MenuItem2->trigger();
        // No question was recorded, so the delete did not reach its confirmation.
        QVERIFY(f->prompter.questions.isEmpty());
    }

    void create_refusedWithoutAName()
    {
        // With the name field empty, the click shows text 1011 as a message and adds nothing.
        tab->BitBtn14->click();
        QCOMPARE(f->prompter.messages, QStringList{word(1011)});
        QCOMPARE(table->count(), 0);
        QVERIFY(!tab->MemosMemo->isEnabled());
    }

    void create_showsTheNewEmptyNote()
    {
        const int first = addNote(QStringLiteral("Корм"), QStringLiteral("unsaved soon"));
        // Moving the clock makes the new note's stamp differ from the first note's.
        f->clock.set(DateTime::fromDateAndTime(QDate(2026, 12, 12), QTime(8, 5, 9)));
        // This text is never saved and must be dropped when the new note is shown.
        tab->MemosMemo->setPlainText(QStringLiteral("typed, never saved"));
        tab->LabeledEdit3->setText(QStringLiteral("Свет"));
        // A non-empty name field turns the rename item on.
        QVERIFY(tab->N31->isEnabled());
        tab->BitBtn14->click();
        QCOMPARE(table->count(), 2);
        QCOMPARE(storedName(), QStringLiteral("Свет"));
        QVERIFY(tab->MemosMemo->isEnabled());
        QCOMPARE(tab->MemosMemo->toPlainText(), QString());
        // Panel14 shows the note's last change as text, here the moment of creation.
        QCOMPARE(tab->Panel14->text(), f->clock.now().toText());
        QVERIFY(!tab->BitBtn6->isEnabled());
        QVERIFY(tab->MenuItem2->isEnabled());
        // The name field empties, and with it the rename item goes off.
        QCOMPARE(tab->LabeledEdit3->text(), QString());
        QVERIFY(!tab->N31->isEnabled());
        // Focus goes to the editor, but that can only hold while the window is active, so an
        // inactive window is let through.
        QVERIFY(tab->MemosMemo->hasFocus() || !tab->window()->isActiveWindow());
        // The other note's unsaved text is gone.
        QVERIFY(table->locate(first));
        // Going back to the first note shows its saved text, not what was typed before the create.
        QCOMPARE(tab->MemosMemo->toPlainText(), QStringLiteral("unsaved soon"));

        createByHand(QStringLiteral("Свет"));
        QCOMPARE(table->count(), 3); // names need not differ
    }

    void create_nameFieldHoldsTheLongestName()
    {
        // The edit limits input to 511 characters, and longer input is cut.
        QCOMPARE(tab->LabeledEdit3->maxLength(), 511);
        const QString longest = QString(511, QChar(0x0449));
        tab->LabeledEdit3->edit()->setFocus();
        // The three extra characters are cut, leaving exactly 511.
        tab->LabeledEdit3->setText(longest + QStringLiteral("cut"));
        QCOMPARE(tab->LabeledEdit3->text(), longest);
        tab->BitBtn14->click();
        QCOMPARE(storedName(), longest);
    }

    void save_storesTheTextAndTheMoment()
    {
        createByHand(QStringLiteral("first"));
        createByHand(QStringLiteral("second"));
        // The creation stamp as shown, to compare with the stamp after the save.
        const QString created = tab->Panel14->text();
        QTest::keyClicks(tab->MemosMemo, QStringLiteral("pH 8.2"));
        QVERIFY(tab->BitBtn6->isEnabled());
        // 30.5 hours later, so the saved stamp cannot equal the creation stamp, even to the
        // minute.
        f->clock.advanceHours(30.5);
        tab->BitBtn6->click();
        QCOMPARE(stored(), QStringLiteral("pH 8.2"));
        QCOMPARE(storedName(), QStringLiteral("second"));
        QCOMPARE(tab->Panel14->text(), f->clock.now().toText());
        QVERIFY(tab->Panel14->text() != created);
        QVERIFY(!tab->BitBtn6->isEnabled());

        // Moving to another note drops an unsaved edit.
        QTest::keyClicks(tab->MemosMemo, QStringLiteral(" more"));
        // Moving to the first note and back reloads the second from the table, dropping the typed
        // " more".
        table->first();
        table->locate(2);
        QCOMPARE(tab->MemosMemo->toPlainText(), QStringLiteral("pH 8.2"));
        // The reload is not an edit, so save stays off.
        QVERIFY(!tab->BitBtn6->isEnabled());
    }

    // A note written elsewhere keeps its line breaks and spaces when it is
    // saved without an edit, or after an edit undone.
    void save_keepsAnUneditedTextAsStored_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("CRLF") << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("CR") << QStringLiteral("a\rb");
        QTest::newRow("separators and no-break spaces") << QStringLiteral("a\u2028b\u2029c\u00a0d");
        QTest::newRow("markup stays text") << QStringLiteral("<b>x</b> &amp; <a href=\"file:///bin/sh\">y</a>");
        QTest::newRow("direction overrides") << QStringLiteral("www.example.org/\u202egpj.exe \u200f");
        // The length of 8 keeps everything after the NUL.
        QTest::newRow("nul and escapes") << QString::fromUtf16(u"a\0b\x1b[31m", 8);
    }
    void save_keepsAnUneditedTextAsStored()
    {
        QFETCH(QString, text);
        addNote(QStringLiteral("elsewhere"), text);
        QCOMPARE(stored(), text);
        // Typing two characters and undoing them returns the text to what was loaded but still
        // counts as an edit.
        tab->MemosMemo->moveCursor(QTextCursor::End);
        QTest::keyClicks(tab->MemosMemo, QStringLiteral("xy"));
        tab->MemosMemo->undo();
        // Save is on although the undo restored the loaded text.
        QVERIFY(tab->BitBtn6->isEnabled());
        tab->BitBtn6->click();
        // The stored text comes back through the editor unchanged, including CR-only breaks,
        // separators and controls.
        QCOMPARE(stored(), text);
    }

    void enter_doesNotReachTheEditorAndCtrlEnterBreaksTheLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed"); // after Ctrl+Enter and "!" at the end
        // The break that Ctrl+Enter inserts follows the note's own style: LF stays LF, CRLF gets
        // CRLF, and a text with no break gets LF.
        QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a\nb\n!");
        QTest::newRow("CRLF") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb\r\n!");
        QTest::newRow("no break yet") << QStringLiteral("ab") << QStringLiteral("ab\n!");
    }
    void enter_doesNotReachTheEditorAndCtrlEnterBreaksTheLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        addNote(QStringLiteral("keys"), text);
        tab->MemosMemo->moveCursor(QTextCursor::End);
        // Plain Return, keypad Enter, Shift+Return and Alt+Return are each sent, and each leaves
        // the text and the save button as they were.
        for (const auto& [key, modifiers] :
             std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_Return, Qt::NoModifier},
                                                                              {Qt::Key_Enter, Qt::KeypadModifier},
                                                                              {Qt::Key_Return, Qt::ShiftModifier},
                                                                              {Qt::Key_Return, Qt::AltModifier}}) {
            QTest::keyClick(tab->MemosMemo, key, modifiers);
            // storedText is the content with the note's own line breaks, and it is what a save
            // writes, as the comparison after the click shows.
            QCOMPARE(tab->MemosMemo->storedText(), text);
            QVERIFY(!tab->BitBtn6->isEnabled());
        }
        QTest::keyClick(tab->MemosMemo, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(tab->MemosMemo, QStringLiteral("!"));
        QCOMPARE(tab->MemosMemo->storedText(), typed);
        tab->BitBtn6->click();
        QCOMPARE(stored(), typed);

        // Ctrl with the keypad's Enter too; a selection is replaced.
        tab->MemosMemo->selectAll();
        // With everything selected, Ctrl with keypad Enter replaces the selection with one break,
        // leaving two empty blocks.
        QTest::keyClick(tab->MemosMemo, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(tab->MemosMemo->document()->blockCount(), 2);
        QCOMPARE(tab->MemosMemo->toPlainText(), QStringLiteral("\n"));
    }

    void rename_isTwoSteps()
    {
        createByHand(QStringLiteral("first"));
        f->clock.advanceHours(5);
        createByHand(QStringLiteral("Корм"));
        const QString lastChange = tab->Panel14->text();
        f->clock.advanceHours(5);
        // N33 copies the current note's name into the field without turning rename on until the
        // name is edited.
        tab->N33->trigger();
        QCOMPARE(tab->LabeledEdit3->text(), QStringLiteral("Корм"));
        QVERIFY(!tab->N31->isEnabled());
        // One character typed and taken back is an edit.
        tab->LabeledEdit3->edit()->end(false);
        QTest::keyClick(tab->LabeledEdit3->edit(), Qt::Key_X);
        QTest::keyClick(tab->LabeledEdit3->edit(), Qt::Key_Backspace);
        QCOMPARE(tab->LabeledEdit3->text(), QStringLiteral("Корм"));
        // Rename turns on after any edit, even one that gives back the same name.
        QVERIFY(tab->N31->isEnabled());
        tab->LabeledEdit3->setText(QStringLiteral("Корм для рыб"));
        // The rename drops this unsaved text, and the note reloads with its stored empty text.
        tab->MemosMemo->setPlainText(QStringLiteral("dropped by the rename"));
        tab->N31->trigger();
        QCOMPARE(table->count(), 2);
        QCOMPARE(storedName(), QStringLiteral("Корм для рыб"));
        // The rename leaves the last-change stamp at the creation moment, although the clock moved
        // on.
        QCOMPARE(tab->Panel14->text(), lastChange);
        QCOMPARE(tab->MemosMemo->toPlainText(), QString());
        // Unlike a create, a rename keeps the new name in the field and leaves the rename item on.
        QCOMPARE(tab->LabeledEdit3->text(), QStringLiteral("Корм для рыб"));
        QVERIFY(tab->N31->isEnabled());

        // A double-click in the list copies the name as the menu item does.
        table->first();
        const QModelIndex row = tab->DBISAMDBGrid9->model()->index(0, 0);
        // Emitting doubleClicked runs the same handler a real double-click would, for the first
        // row.
        Q_EMIT tab->DBISAMDBGrid9->doubleClicked(row);
        // The field shows that row's name and rename is off, as after N33.
        QCOMPARE(tab->LabeledEdit3->text(), QStringLiteral("first"));
        QVERIFY(!tab->N31->isEnabled());
        tab->LabeledEdit3->setText(QString());
        // Clearing the field also leaves rename off.
        QVERIFY(!tab->N31->isEnabled());
    }

    void delete_asksWithTheNameAndShowsTheFirstNote()
    {
        createByHand(QStringLiteral("first"));
        createByHand(QStringLiteral("say \"hi\""));
        // The next question is answered No, so nothing is deleted.
        f->prompter.answerNext(false);
        tab->MenuItem2->trigger();
        // The question is text 1010 followed by the name, a closing quote and " ?", with the
        // name's own quotes left as they are.
        QCOMPARE(f->prompter.questions, QStringList{word(1010) + QStringLiteral("say \"hi\"\" ?")});
        QCOMPARE(table->count(), 2);
        f->prompter.answerNext(true);
        tab->MenuItem2->trigger();
        QCOMPARE(table->count(), 1);
        // After the delete, the remaining first note is current.
        QCOMPARE(storedName(), QStringLiteral("first"));

        // The last note: the editor and the moment empty, the delete item goes off.
        QTest::keyClicks(tab->MemosMemo, QStringLiteral("text"));
        f->prompter.answerNext(true);
        tab->MenuItem2->trigger();
        QCOMPARE(table->count(), 0);
        QCOMPARE(tab->MemosMemo->toPlainText(), QString());
        QVERIFY(!tab->MemosMemo->isEnabled());
        QCOMPARE(tab->Panel14->text(), QString());
        QVERIFY(!tab->MenuItem2->isEnabled());
        QVERIFY(!tab->BitBtn6->isEnabled());
    }

    void links_areMarkedAndOpenOnClick()
    {
        const QString text = QStringLiteral("Магазин: www.example.org/корм, и http://shop.example.org/a_(b) тоже\n"
                                            "file:///bin/sh javascript:alert(1) C:\\run.bat");
        addNote(QStringLiteral("links"), text);
        showTab();
        QApplication::processEvents();
        // The comma after the first address is left out of the link, while the parentheses of
        // a_(b) stay in.
        QCOMPARE(markedLinks(0), (QStringList{QStringLiteral("www.example.org/корм"),
                                              QStringLiteral("http://shop.example.org/a_(b)")}));
        QCOMPARE(markedLinks(1), QStringList{});
        // Marking them is no edit.
        QVERIFY(!tab->BitBtn6->isEnabled());
        QCOMPARE(tab->MemosMemo->storedText(), text);

        const int first = int(text.indexOf(QStringLiteral("www.example.org/корм")));
        QTest::mouseClick(tab->MemosMemo->viewport(), Qt::LeftButton, {}, pointOf(first));
        QCOMPARE(f->shellOpen.opened, QList<QUrl>{QUrl(QStringLiteral("http://www.example.org/корм"))});
        const int second = int(text.indexOf(QStringLiteral("a_(b)")));
        // second + 4 is the closing parenthesis, so a click on it still opens the whole address.
        QTest::mouseClick(tab->MemosMemo->viewport(), Qt::LeftButton, {}, pointOf(second + 4));
        QCOMPARE(f->shellOpen.opened.size(), 2);
        QCOMPARE(f->shellOpen.opened[1], QUrl(QStringLiteral("http://shop.example.org/a_(b)")));

        // Beside a link, past the end of its line, on what is no address, or
        // dragging a selection: nothing opens.
        QTest::mouseClick(tab->MemosMemo->viewport(), Qt::LeftButton, {}, pointOf(2));
        QTest::mouseClick(tab->MemosMemo->viewport(), Qt::LeftButton, {}, pointOf(first - 1)); // the blank before
        const int lineEnd = int(text.indexOf(QLatin1Char('\n')));
        // 300 pixels right of the first line's last character lands past the end of that line.
        QTest::mouseClick(tab->MemosMemo->viewport(), Qt::LeftButton, {}, pointOf(lineEnd) + QPoint(300, 0));
        QTest::mouseClick(tab->MemosMemo->viewport(), Qt::LeftButton, {},
                          pointOf(int(text.indexOf(QStringLiteral("bin/sh")))));
        // A right click is not a link click.
        QTest::mouseClick(tab->MemosMemo->viewport(), Qt::RightButton, {}, pointOf(first));
        // Pressing on the link, moving six characters and releasing is a drag that selects, so
        // nothing opens.
        QTest::mousePress(tab->MemosMemo->viewport(), Qt::LeftButton, {}, pointOf(first));
        QTest::mouseMove(tab->MemosMemo->viewport(), pointOf(first + 6));
        QTest::mouseRelease(tab->MemosMemo->viewport(), Qt::LeftButton, {}, pointOf(first + 6));
        // Still only the two addresses opened earlier.
        QCOMPARE(f->shellOpen.opened.size(), 2);
        // Clicks on things that are not opened show no message either.
        QVERIFY(f->prompter.messages.isEmpty());
        QCOMPARE(tab->MemosMemo->storedText(), text);

        // An address typed becomes a link as it is typed; stored as plain text.
        tab->MemosMemo->moveCursor(QTextCursor::End);
        // The leading space sets the address apart from the word before it, and it is marked on
        // the second line.
        QTest::keyClicks(tab->MemosMemo, QStringLiteral(" www.reef.example"));
        QCOMPARE(markedLinks(1), QStringList{QStringLiteral("www.reef.example")});
        tab->BitBtn6->click();
        // The marking leaves no trace in what is saved.
        QCOMPARE(stored(), text + QStringLiteral(" www.reef.example"));
    }

    // Without a mouse: the context menu of a caret in a link, or just after it,
    // leads with an item that opens the link; elsewhere it has no such item.
    void links_openFromTheKeyboard()
    {
        const QString text = QStringLiteral("Корм: www.example.org/корм и больше ничего");
        addNote(QStringLiteral("links"), text);
        showTab();
        QApplication::processEvents();
        const int start = int(text.indexOf(QStringLiteral("www.")));
        // end is one past the address's last character.
        const int end = start + int(QStringLiteral("www.example.org/корм").size());
        // The caption of the menu's first item when it opens a link (and is
        // chosen), else nothing.
        auto openItemAt = [this](int position) {
            QTextCursor caret = tab->MemosMemo->textCursor();
            caret.setPosition(position);
            tab->MemosMemo->setTextCursor(caret);
            // The menu is owned here and is deleted when the lambda returns.
            std::unique_ptr<QMenu> menu(tab->MemosMemo->createLinkContextMenu({}, true));
            QAction* open = menu->findChild<QAction*>(QStringLiteral("OpenLinkAction"));
            // A menu without the item, or with it anywhere but first, counts as having none.
            if (!open || menu->actions().value(0) != open)
                return QString();
            open->trigger();
            return open->text();
        };
        // One character before the address and one after its end give no item. At its first
        // character and right after its last, the item is captioned with text 3024, and each of
        // those two triggers opens the address.
        QCOMPARE(openItemAt(start - 1), QString());
        QCOMPARE(openItemAt(start), word(3024));
        QCOMPARE(openItemAt(end), word(3024));
        QCOMPARE(openItemAt(end + 1), QString());
        const QList<QUrl> twice(2, QUrl(QStringLiteral("http://www.example.org/корм")));
        // Two openings, one for each trigger.
        QCOMPARE(f->shellOpen.opened, twice);

        // The menu key brings the same menu up in the running editor.
        QTextCursor caret = tab->MemosMemo->textCursor();
        caret.setPosition(start + 3);
        tab->MemosMemo->setTextCursor(caret);
        tab->MemosMemo->setFocus();
        // A zero-delay timer runs at the next event processing. If a menu is the active popup by
        // then, its open item is triggered and the menu closed, so the test does not wait on it.
        QTimer::singleShot(0, this, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                if (QAction* open = menu->findChild<QAction*>(QStringLiteral("OpenLinkAction")))
                    open->trigger();
                menu->close();
            }
        });
        // A context menu event of the keyboard kind, as the menu key sends, at a point inside the
        // viewport.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(1, 1), tab->MemosMemo->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(tab->MemosMemo->viewport(), &menuKey);
        // A third opening shows that the menu raised from the keyboard offered the open item for a
        // caret three characters into the address.
        QCOMPARE(f->shellOpen.opened.size(), 3);
        QCOMPARE(tab->MemosMemo->storedText(), text);
        QVERIFY(f->prompter.messages.isEmpty());
    }

    // The palette's link colour marks the links; a new palette recolours them.
    void links_followThePalette()
    {
        addNote(QStringLiteral("links"), QStringLiteral("www.example.org"));
        QPalette palette = tab->MemosMemo->palette();
        // A distinctive colour, so a match shows the palette's link colour was used.
        palette.setColor(QPalette::Link, QColor(12, 34, 56));
        tab->MemosMemo->setPalette(palette);
        // The layout is read after setPalette, so the one link's format must already carry the new
        // colour.
        const QList<QTextLayout::FormatRange> formats = tab->MemosMemo->document()->firstBlock().layout()->formats();
        QCOMPARE(formats.size(), 1);
        QCOMPARE(formats[0].format.foreground().color(), QColor(12, 34, 56));
        QVERIFY(formats[0].format.fontUnderline());
        // Recolouring is not an edit.
        QVERIFY(!tab->BitBtn6->isEnabled());
    }

    // A note of a megabyte with ten thousand addresses loads whole, marked,
    // and as stored.
    void megabyteNote_loadsWithItsLinks()
    {
        QString text;
        // Each line is 100 characters plus twice the digits of its number, about 108 at four
        // digits, so roughly ten thousand lines reach 1 << 20 characters.
        for (int i = 0; text.size() < (1 << 20); ++i)
            text += QStringLiteral("Line %1: see https://example.org/fish/%1 about the reef tank, %2.\n")
                        .arg(i)
                        .arg(QString(40, QLatin1Char('x')));
        addNote(QStringLiteral("big"), text);
        showTab();
        QApplication::processEvents();
        QCOMPARE(tab->MemosMemo->storedText(), text);
        QVERIFY(!tab->BitBtn6->isEnabled());
        QCOMPARE(markedLinks(0), QStringList{QStringLiteral("https://example.org/fish/0")});
        // The final newline leaves an empty last block, so blockCount() - 2 is the last line with
        // text, and its number equals that line's i.
        const int last = tab->MemosMemo->document()->blockCount() - 2;
        QCOMPARE(markedLinks(last), QStringList{QStringLiteral("https://example.org/fish/%1").arg(last)});
    }

    // When a save fails (a database on read-only media), the note stays in
    // the list and what was typed stays in the editor, to be saved again.
    void failedSave_keepsTheTypedText()
    {
        createByHand(QStringLiteral("first"));
        createByHand(QStringLiteral("second"));
        const QString lastChange = tab->Panel14->text();
        // A no-break space after the newline checks that the kept text stays exactly as typed.
        tab->MemosMemo->setPlainText(QStringLiteral("line one\n\u00a0line two"));
        f->clock.advanceHours(1);
        // From here every write fails while reads still work.
        form().database().execute(QStringLiteral("PRAGMA query_only=1"));
        tab->BitBtn6->click();
        // The failure reaches the user as one error message containing "readonly".
        QCOMPARE(f->prompter.errors.size(), 1);
        QVERIFY(f->prompter.errors[0].contains(QStringLiteral("readonly")));
        QCOMPARE(table->count(), 2);
        QCOMPARE(storedName(), QStringLiteral("second"));
        // The grid still shows both rows, so the list did not empty.
        QCOMPARE(tab->DBISAMDBGrid9->model()->rowCount(), 2);
        QCOMPARE(tab->MemosMemo->storedText(), QStringLiteral("line one\n\u00a0line two"));
        QCOMPARE(tab->Panel14->text(), lastChange);
        // Save stays on, so the same text can be saved again.
        QVERIFY(tab->BitBtn6->isEnabled());

        // With writes allowed again, the same click stores the kept text with the current moment.
        form().database().execute(QStringLiteral("PRAGMA query_only=0"));
        tab->BitBtn6->click();
        QCOMPARE(stored(), QStringLiteral("line one\n\u00a0line two"));
        QCOMPARE(tab->Panel14->text(), f->clock.now().toText());
    }

    void nameListWidth_isStoredBetweenRuns()
    {
        // A separate fixture with its own settings, so the width written before show is the one
        // read at start-up.
        MainWindowFixture fixture;
        fixture.settings->writeInteger(QStringLiteral("MEMOSNAMEGROUPBOXWIDTH"), 240);
        TMainForm& form = fixture.show();
        NotesTab* notesTab = form.component<NotesTab>();
        // The stored 240 sets the width of the list's part of the splitter.
        QCOMPARE(notesTab->MemosSplitter->sizes().value(0), 240);
        notesTab->MemosSplitter->setSizes({180, 500});
        // setSizes does not emit splitterMoved, so it is emitted here to reach the handler that
        // records the width.
        Q_EMIT notesTab->MemosSplitter->splitterMoved(180, 1);
        form.close();
        // Reading through a fresh settings object shows that 180 was kept between runs, not only
        // in memory.
        QCOMPARE(fixture.reopenedSettings()->readInteger(QStringLiteral("MEMOSNAMEGROUPBOXWIDTH")),
                 std::optional<int>(180));
    }

    // Captions, and the names screen readers read, in every language.
    void captions_inEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        // The LANGUAGE values 1, 2 and 3 select the languages named by the rows.
        QTest::newRow("Russian") << 1;
        QTest::newRow("English") << 2;
        QTest::newRow("German") << 3;
    }
    void captions_inEveryLanguage()
    {
        QFETCH(int, language);
        MainWindowFixture fixture;
        fixture.settings->writeInteger(QStringLiteral("LANGUAGE"), language);
        TMainForm& form = fixture.show();
        NotesTab* notesTab = form.component<NotesTab>();
        auto text = [&form](int id) { return form.GetLanguageWord(id); };
        QCOMPARE(form.MainPageControl->tabText(form.MainPageControl->indexOf(notesTab)), text(4));
        QCOMPARE(notesTab->MemosNameGroupBox->title(), text(1201));
        // Each accessible name matches the caption of its group box, so screen readers read the
        // same words the window shows.
        QCOMPARE(notesTab->DBISAMDBGrid9->accessibleName(), text(1201));
        QCOMPARE(notesTab->GroupBox19->title(), text(1202));
        QCOMPARE(notesTab->MemosMemo->accessibleName(), text(1202));
        QCOMPARE(notesTab->GroupBox20->title(), text(1203));
        QCOMPARE(notesTab->Panel14->accessibleName(), text(1203));
        QCOMPARE(notesTab->LabeledEdit3->labelText(), text(1204));
        // The label's buddy is the edit, so the label's shortcut moves focus to the field.
        QCOMPARE(notesTab->LabeledEdit3->label()->buddy(), notesTab->LabeledEdit3->edit());
        QCOMPARE(notesTab->BitBtn14->text(), text(1205));
        QCOMPARE(notesTab->BitBtn6->text(), text(1206));
        QCOMPARE(notesTab->MenuItem2->text(), text(3021));
        QCOMPARE(notesTab->N33->text(), text(3022));
        QCOMPARE(notesTab->N31->text(), text(3023));
        // The texts without a fixed widget are covered here too: 3024 for the open-link item, and
        // 1010 and 1011 for the delete question and the refusal.
        for (int id : {4, 1201, 1202, 1203, 1204, 1205, 1206, 3021, 3022, 3023, 3024, 1010, 1011})
            QVERIFY2(!text(id).isEmpty(), qPrintable(QString::number(id)));
        // Nothing unexpected reached the prompter in any language.
        QVERIFY(fixture.prompter.unexpected.isEmpty());
    }
};

QTEST_MAIN(NotesTabTest)
#include "NotesTabTest.moc"
