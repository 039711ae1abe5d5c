/*
 * Builds the notes tab: a splitter holding the list of note names and the note's text, and below
 * it a strip with the new-name field, the create and save buttons and the last-change moment.
 * Every write goes through Notes, which reopens or relocates the shared notes table. The table's
 * row-change callback then reloads the editor, the moment and the button states. Captions are
 * registered by identifier in the tab's caption table, so a change of language retitles them. wire
 * connects the handlers and needs every widget already built.
 */
#include "notes/NotesTab.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/GridMenu.h"
#include "controls/HandlerGuard.h"
#include "controls/LabeledEdit.h"
#include "controls/LinkMemoEdit.h"
#include "controls/ListGroup.h"
#include "controls/Named.h"
#include "controls/OpenLink.h"
#include "controls/SplitterSetting.h"
#include "data/DataSet.h"
#include "notes/Notes.h"
#include "services/Clock.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
// Column names of the memos table, read from the shared data set's current row.
const QString kId = QStringLiteral("ID");
const QString kName = QStringLiteral("MEMONAME");
const QString kText = QStringLiteral("MEMOS");
const QString kLastChange = QStringLiteral("LASTMODIFY");
// The longest name the table keeps.
constexpr int kNameLength = 511;
} // namespace

NotesTab::NotesTab(WindowServices& services, Notes& notes, ShellOpen& shell, QWidget* parent)
    : TabPage(services, "TabSheet4", "Заметки", 4, parent)
    , m_notes(notes)
    , m_table(notes.table())
    , m_shell(shell)
{
    MemosSplitter = named(new QSplitter(Qt::Horizontal), "MemosSplitter");
    MemosSplitter->addWidget(buildList());
    MemosSplitter->addWidget(buildEditor());
    // Only the editor pane grows with the window; the list keeps the width it has.
    MemosSplitter->setStretchFactor(1, 1);
    // Neither pane can be dragged down to nothing.
    MemosSplitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MemosSplitter, 1);
    layout->addLayout(buildStrip());
    wire();
}

QWidget* NotesTab::buildList()
{
    // Only the name column is visible; the identifier, text and moment stay hidden but are still
    // read from the row.
    const ListGroup list =
        makeListGroup(m_services, m_captions, {"MemosNameGroupBox", "Название", 1201, "DBISAMDBGrid9"}, m_table,
                      {hiddenColumn("ID"), {"MEMONAME"}, hiddenColumn("MEMOS"), hiddenColumn("LASTMODIFY")});
    MemosNameGroupBox = list.group;
    DBISAMDBGrid9 = list.grid;
    // A name runs to 511 characters: the list is as wide as the user drags
    // it (at least as wide as the stored width allows), and a long name is cut.
    DBISAMDBGrid9->setFitsEntries(false);
    MemosNameGroupBox->setMaximumWidth(QWIDGETSIZE_MAX);
    MemosNameGroupBox->setMinimumWidth(100);

    auto* menu = new GridMenu(m_services, DBISAMDBGrid9, "DeleteMemoPopupMenu", m_captions);
    DeleteMemoPopupMenu = menu->menu();
    // The question uses the name of the current row. The delete callback receives an identifier
    // and passes it to DeleteNote.
    MenuItem2 = menu->addDeleteItem(
        "MenuItem2", "Удалить заметку", 3021,
        [this] { return QStringList{Notes::DeleteQuestion(m_services.word(1010), m_table.asString(kName))}; },
        [this](int id) { m_notes.DeleteNote(id); });
    N33 = menu->addItem("N33", "Копировать название", 3022);
    N31 = menu->addItem("N31", "Скорректировать название", 3023);
    // Rename starts off. Editing the name field to something non-empty turns it on, and copying a
    // name turns it off again.
    N31->setEnabled(false);
    return MemosNameGroupBox;
}

QWidget* NotesTab::buildEditor()
{
    GroupBox19 = named(new QGroupBox(QStringLiteral("Заметка")), "GroupBox19");
    MemosMemo = named(new LinkMemoEdit, "MemosMemo");
    MemosMemo->setEnterTypesLineBreak(false);
    MemosMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemosMemo->setAccessibleName(GroupBox19->title());
    m_captions.add(1202, Captions::groupTitle(GroupBox19, MemosMemo));
    m_captions.add(3024, [this](const QString& text) { MemosMemo->setOpenLinkCaption(text); });
    auto* layout = new QVBoxLayout(GroupBox19);
    layout->addWidget(MemosMemo);
    return GroupBox19;
}

QLayout* NotesTab::buildStrip()
{
    LabeledEdit3 = captioned<LabeledEdit>(m_captions, 1204, "LabeledEdit3", "Новая заметка:");
    // The name field accepts no more than the table keeps.
    LabeledEdit3->setMaxLength(kNameLength);
    BitBtn14 = captioned<QPushButton>(m_captions, 1205, "BitBtn14", "Создать");
    BitBtn6 = captioned<QPushButton>(m_captions, 1206, "BitBtn6", "Записать");
    // Save stays off until the text is edited.
    BitBtn6->setEnabled(false);

    GroupBox20 = named(new QGroupBox(QStringLiteral("Последняя модификация:")), "GroupBox20");
    Panel14 = named(new QLabel, "Panel14");
    Panel14->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel14->setAlignment(Qt::AlignCenter);
    Panel14->setMargin(2); // the sunken frame does not touch the moment
    // The moment can be selected and copied but not edited.
    Panel14->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Panel14->setAccessibleName(GroupBox20->title());
    m_captions.add(1203, Captions::groupTitle(GroupBox20, Panel14));
    auto* panelLayout = new QVBoxLayout(GroupBox20);
    panelLayout->addWidget(Panel14);

    auto* strip = new QHBoxLayout;
    // Only the name field stretches; the buttons sit at the bottom edge beside it.
    strip->addWidget(LabeledEdit3, 1);
    strip->addWidget(BitBtn14, 0, Qt::AlignBottom);
    strip->addWidget(BitBtn6, 0, Qt::AlignBottom);
    strip->addWidget(GroupBox20);
    return strip;
}

void NotesTab::wire()
{
    HandlerGuard& g = m_services.guard;
    // The data set's row change, not a Qt signal, drives the reload, so moving the table to
    // another note refills the editor.
    m_table.onCurrentRowChanged(this, [this] { MemosDataSourceDataChange(); });
    connect(MemosMemo, &LinkMemoEdit::textChanged, this, g.slot([this] { MemosMemoChange(); }));
    connect(MemosMemo, &LinkMemoEdit::addressClicked, this,
            g.slot([this](const QString& address) { MemosMemoURLClick(address); }));
    connect(LabeledEdit3, &LabeledEdit::textChanged, this, g.slot([this] { LabeledEdit3Change(); }));
    connect(BitBtn14, &QPushButton::clicked, this, g.slot([this] { BitBtn14Click(); }));
    connect(BitBtn6, &QPushButton::clicked, this, g.slot([this] { BitBtn6Click(); }));
    connect(N33, &QAction::triggered, this, g.slot([this] { N33Click(); }));
    connect(DBISAMDBGrid9, &DataGrid::doubleClicked, this, g.slot([this] { DBISAMDBGrid9DblClick(); }));
    connect(N31, &QAction::triggered, this, g.slot([this] { N31Click(); }));
}

void NotesTab::bindSettings(ControlValues& values)
{
    // The width of the list pane is kept as the MEMOSNAMEGROUPBOXWIDTH setting.
    bindSplitterPane(values, QStringLiteral("MEMOSNAMEGROUPBOXWIDTH"), MemosSplitter, 0, 200);
}

void NotesTab::MemosDataSourceDataChange()
{
    const bool hasNotes = !m_table.isEmpty();
    // With no note there is nothing the text would be saved into.
    MemosMemo->setEnabled(hasNotes);
    MemosMemo->setStoredText(m_table.asString(kText));
    Panel14->setText(hasNotes ? m_table.asDateTime(kLastChange).toText() : QString());
    // Last: setting the text above enabled it.
    BitBtn6->setEnabled(false);
    // Delete is offered only while a note is shown.
    MenuItem2->setEnabled(hasNotes);
}

void NotesTab::MemosMemoChange()
{
    BitBtn6->setEnabled(true);
}

void NotesTab::MemosMemoURLClick(const QString& address)
{
    // An empty address is ignored rather than opened.
    if (!address.isEmpty())
        openLinkText(m_services, m_shell, address);
}

void NotesTab::LabeledEdit3Change()
{
    // Rename needs a name to give.
    N31->setEnabled(!LabeledEdit3->text().isEmpty());
}

void NotesTab::BitBtn14Click()
{
    const Notes::CreateResult result = m_notes.CreateNote(LabeledEdit3->text(), m_services.clock.now());
    // On refusal the message comes from the refusal's identifier (1011 for an empty name), and the
    // typed name stays in the field.
    if (!result.created()) {
        m_services.prompter.showMessage(m_services.word(result.refusedWith));
        return;
    }
    // On success the field is cleared and focus moves to the editor, ready for the new note's
    // text.
    LabeledEdit3->setText(QString());
    MemosMemo->setFocus();
}

void NotesTab::BitBtn6Click()
{
    // Read before the save, which closes and reopens the table.
    const int id = m_table.asInt(kId);
    // What the field shows, to show again if the save fails: the list comes
    // back on the note with its stored text, and the typed text is not lost.
    const QString shown = MemosMemo->document()->toRawText();
    const DateTime now = m_services.clock.now();
    const bool saved = m_services.guard.run([&] { m_notes.SaveNoteText(id, MemosMemo->storedText(), now); });
    // A disabled editor means no note is shown, so there is nothing to put back.
    if (!saved && MemosMemo->isEnabled())
        MemosMemo->setPlainText(shown);
}

void NotesTab::N33Click()
{
    // Setting the text fires LabeledEdit3Change, which would turn rename on; the next line undoes
    // that.
    LabeledEdit3->setText(m_table.asString(kName));
    // Renaming wants an edit of the copied name first.
    N31->setEnabled(false);
}

void NotesTab::DBISAMDBGrid9DblClick()
{
    // A double click on a note copies its name, like the menu item.
    N33Click();
}

void NotesTab::N31Click()
{
    const QString name = LabeledEdit3->text();
    // An empty name is never written.
    if (name.isEmpty())
        return;
    // Renames the note on the current row; writeClosed brings the list back onto it.
    m_notes.RenameNote(m_table.asInt(kId), name);
}
