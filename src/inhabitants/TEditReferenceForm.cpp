/*
 * Builds and drives a modal dialog that edits the word lists held by its Dictionaries member. It
 * shows a grid of dictionaries, a grid of the chosen dictionary's words with up and down arrows,
 * an edit line, and add, rename and delete buttons. When the dictionary row changes, Dictionaries
 * shows that dictionary's words; when the word row changes, the word is copied into the edit line.
 * Typing a character, or a mouse paste, enables Add and Rename, and a successful add, rename or
 * delete turns them off again. The lists open when the dialog is shown and close when it closes.
 */
#include "inhabitants/TEditReferenceForm.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/GridColumns.h"
#include "controls/HandlerGuard.h"
#include "controls/Named.h"
#include "controls/SpinButtonPair.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Field names read from the current rows of the two lists by the handlers below.
const QString kId = QStringLiteral("ID");
const QString kRefDic = QStringLiteral("REF_DIC");
const QString kWord = QStringLiteral("WORD");

// The width of a word in the word table.
constexpr int kWordLength = 25;

// The words of a list for screen readers, which have no caption on screen.
CaptionTable::Setter spokenNameOnly(QWidget* control)
{
    return [control](const QString& text) { control->setAccessibleName(text); };
}

// A grid with no header row, whose last visible column stretches to fill the group's width.
DataGrid* makeList(HandlerGuard& guard, QGroupBox* group, const char* name)
{
    auto* grid = named(new DataGrid(guard, group), name);
    grid->horizontalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}
} // namespace

// The member initialiser builds m_dictionaries before the body runs, which matters because
// buildControls binds the grids to its data sets.
TEditReferenceForm::TEditReferenceForm(WindowServices& services, Database& db,
                                       std::vector<Dictionaries::MainList> mainLists, QWidget* parent)
    : DialogWindow(services, "TEditReferenceForm", "Справочники, категории, разделы...", 1800, parent)
    , m_dictionaries(db, std::move(mainLists))
{
    // A fixed-size dialog with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The width of 441 equals the splitter's starting sizes, 185 + 256, so both lists first fill
    // the dialog exactly.
    setFixedSize(441, 422);
    setCentredAtShowing(true);
    // Controls must exist before wireHandlers connects to them, so this order is required.
    buildControls();
    wireHandlers();
}

TEditReferenceForm::~TEditReferenceForm()
{
    // The lists die with the members, before the grids (children) do: the
    // grids must not read them on the way.
    DBISAMDBGrid4->setDataSet(nullptr);
    DBISAMDBGrid1->setDataSet(nullptr);
}

void TEditReferenceForm::buildControls()
{
    HandlerGuard& guard = m_services.guard;
    GroupBox1 = named(new QGroupBox, "GroupBox1");
    DBISAMDBGrid4 = makeList(guard, GroupBox1, "DBISAMDBGrid4");
    // Only CAT shows; ID stays hidden in the data set because DataSource1DataChange and the add
    // and delete handlers read it from the current row.
    showColumns(*DBISAMDBGrid4, m_dictionaries.dictionaryList(), {hiddenColumn("ID"), {"CAT"}}, m_captions, guard);
    // The names of the dictionaries show whole; the words take the width that remains.
    DBISAMDBGrid4->setFitsEntries(true);
    m_captions.add(1810, spokenNameOnly(DBISAMDBGrid4));
    auto* dictionaries = new QVBoxLayout(GroupBox1);
    dictionaries->setContentsMargins(2, 2, 2, 2);
    dictionaries->addWidget(DBISAMDBGrid4);

    GroupBox2 = named(new QGroupBox, "GroupBox2");
    DBISAMDBGrid1 = makeList(guard, GroupBox2, "DBISAMDBGrid1");
    // ID and REF_DIC are hidden but kept, because rename, delete and move read both from the
    // current word row.
    showColumns(*DBISAMDBGrid1, m_dictionaries.wordList(), {hiddenColumn("ID"), hiddenColumn("REF_DIC"), {"WORD"}},
                m_captions, guard);
    m_captions.add(1811, spokenNameOnly(DBISAMDBGrid1));
    SpinButton1 = named(new SpinButtonPair(GroupBox2), "SpinButton1");
    SpinButton1->setFixedWidth(30);
    // The arrows get the same 30-pixel width as the pair, so neither arrow widens the column
    // beside the word grid.
    for (QToolButton* arrow : {SpinButton1->upButton(), SpinButton1->downButton()})
        arrow->setFixedWidth(30);
    m_captions.add(3101, Captions::upArrowName(SpinButton1));
    m_captions.add(3102, Captions::downArrowName(SpinButton1));
    auto* words = new QHBoxLayout(GroupBox2);
    words->setContentsMargins(2, 2, 2, 2);
    words->addWidget(DBISAMDBGrid1, 1);
    words->addWidget(SpinButton1);

    auto* lists = named(new QSplitter(Qt::Horizontal), "DictionarySplitter");
    lists->addWidget(GroupBox1);
    lists->addWidget(GroupBox2);
    lists->setChildrenCollapsible(false);
    // When the dialog is resized, extra width goes to the word list (index 1), while the
    // dictionary list keeps its size.
    lists->setStretchFactor(1, 1);
    lists->setSizes({185, 256});

    GroupBox3 = named(new QGroupBox, "GroupBox3");
    Edit1 = named(new QLineEdit(GroupBox3), "Edit1");
    // A typed word is cut at kWordLength characters, so it fits the word table.
    Edit1->setMaxLength(kWordLength);
    m_captions.add(1812, spokenNameOnly(Edit1));
    Button1 = captioned<QPushButton>(m_captions, 1801, "Button1", "Добавить", GroupBox3);
    Button2 = captioned<QPushButton>(m_captions, 1802, "Button2", "Изменить", GroupBox3);
    Button3 = captioned<QPushButton>(m_captions, 1803, "Button3", "Удалить", GroupBox3);
    // Add and Rename start off until something is typed; Delete is not touched by
    // setEditButtonsEnabled and stays enabled throughout.
    setEditButtonsEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto* edit = new QVBoxLayout(GroupBox3);
    edit->addWidget(Edit1);
    edit->addLayout(buttons);

    Button4 = captioned<QPushButton>(m_captions, 1804, "Button4", "ОК", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lists, 1);
    layout->addWidget(GroupBox3);
    layout->addWidget(Button4);
}

void TEditReferenceForm::wireHandlers()
{
    HandlerGuard& g = m_services.guard;
    // Plain callbacks: an error while following a list reaches the guard of
    // whatever opened or moved it.
    m_dictionaries.dictionaryList().onCurrentRowChanged(this, [this] { DataSource1DataChange(); });
    m_dictionaries.wordList().onCurrentRowChanged(this, [this] { DataSource2DataChange(); });
    // Lets eventFilter see the key presses that reach Edit1.
    Edit1->installEventFilter(this);
    // A paste with the mouse types no key but changes the word all the same.
    connect(Edit1, &QLineEdit::textEdited, this, g.slot([this] { Edit1KeyPress(); }));
    connect(Button1, &QPushButton::clicked, this, g.slot([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, g.slot([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, g.slot([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, g.slot([this] { accept(); }));
    connect(SpinButton1, &SpinButtonPair::upClicked, this, g.slot([this] { SpinButton1UpClick(); }));
    connect(SpinButton1, &SpinButtonPair::downClicked, this, g.slot([this] { SpinButton1DownClick(); }));
}

bool TEditReferenceForm::eventFilter(QObject* watched, QEvent* event)
{
    // Any key that types a character counts, even one that leaves the text as it was.
    if (watched == Edit1 && event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty())
        m_services.guard.run([this] { Edit1KeyPress(); });
    // The event always goes on to the base filter, so the edit line still receives the key.
    return DialogWindow::eventFilter(watched, event);
}

void TEditReferenceForm::closeDataSets()
{
    m_dictionaries.closeDataSets();
}

void TEditReferenceForm::setEditButtonsEnabled(bool enabled)
{
    Button1->setEnabled(enabled);
    Button2->setEnabled(enabled);
}

void TEditReferenceForm::FormShow()
{
    // Both lists open here; the dictionary list's row change then narrows the word list through
    // DataSource1DataChange.
    m_dictionaries.dictionaryList().open();
    m_dictionaries.wordList().open();
}

void TEditReferenceForm::FormClose()
{
    m_dictionaries.dictionaryList().close();
    m_dictionaries.wordList().close();
}

void TEditReferenceForm::DataSource1DataChange()
{
    // Each move of the dictionary row shows only the words of the dictionary with that ID.
    m_dictionaries.ShowWordsOf(m_dictionaries.dictionaryList().asInt(kId));
}

void TEditReferenceForm::DataSource2DataChange()
{
    // setText emits no textEdited signal and no key event, so loading a word leaves the buttons as
    // they were.
    Edit1->setText(m_dictionaries.wordList().asString(kWord));
}

void TEditReferenceForm::Edit1KeyPress()
{
    setEditButtonsEnabled(true);
}

void TEditReferenceForm::Button1Click()
{
    DataSet& shown = m_dictionaries.dictionaryList();
    // A word belongs to a dictionary; with none listed there is none to add it to.
    if (shown.isEmpty())
        return;
    // A result of 0 is treated as the refusal of an empty word; the buttons stay enabled so the
    // word can be corrected.
    if (m_dictionaries.AddWord(shown.asInt(kId), Edit1->text()) == 0) {
        m_services.prompter.showMessage(Dictionaries::emptyWordRefusal());
        return;
    }
    setEditButtonsEnabled(false);
}

void TEditReferenceForm::Button2Click()
{
    DataSet& words = m_dictionaries.wordList();
    if (words.isEmpty())
        return;
    // The word is renamed by its own ID within its REF_DIC dictionary; the buttons then go off
    // whatever the call left unchanged.
    m_dictionaries.RenameWord(words.asInt(kId), words.asInt(kRefDic), Edit1->text());
    setEditButtonsEnabled(false);
}

void TEditReferenceForm::Button3Click()
{
    DataSet& words = m_dictionaries.wordList();
    // No word, no identifier to build the checks with.
    if (words.isEmpty())
        return;
    // DeleteWord receives the word, its dictionary and the current dictionary row's ID, and asks
    // its question through the prompter's yes/no callback.
    const auto outcome =
        m_dictionaries.DeleteWord(words.asInt(kId), words.asInt(kRefDic), m_dictionaries.dictionaryList().asInt(kId),
                                  [this](const QString& question) { return m_services.prompter.askYesNo(question); });
    // Each of the three statuses has its own case and there is no default: only a completed
    // deletion turns the edit buttons off.
    switch (outcome.status) {
    case Dictionaries::DeleteOutcome::Status::Refused:
        m_services.prompter.showMessage(outcome.message);
        return;
    case Dictionaries::DeleteOutcome::Status::Cancelled:
        return;
    case Dictionaries::DeleteOutcome::Status::Deleted:
        setEditButtonsEnabled(false);
        return;
    }
}

void TEditReferenceForm::SpinButton1UpClick()
{
    // Up moves the word toward the start of the list; the down arrow passes true.
    moveWord(false);
}

void TEditReferenceForm::SpinButton1DownClick()
{
    moveWord(true);
}

void TEditReferenceForm::moveWord(bool down)
{
    DataSet& words = m_dictionaries.wordList();
    if (words.isEmpty())
        return;
    // Off while the words change places, back on whatever happens.
    SpinButton1->setEnabled(false);
    // The destructor of this local object re-enables the arrows, so an exception from next, prior
    // or MoveWord still turns them back on.
    struct Reenable {
        SpinButtonPair* arrows;
        ~Reenable() { arrows->setEnabled(true); }
    } reenable{SpinButton1};
    // A and its dictionary are read before the row moves, because next and prior change the row
    // that asInt reads.
    const int a = words.asInt(kId);
    const int dictionary = words.asInt(kRefDic);
    // At the last word (down) or the first (up) the list stays and B is A.
    if (down)
        words.next();
    else
        words.prior();
    // B is the word now current. With words 10, 11 and 12 in order and 11 current, the down arrow
    // moves to 12 and calls MoveWord(dictionary, 11, 12).
    m_dictionaries.MoveWord(dictionary, a, words.asInt(kId));
}
