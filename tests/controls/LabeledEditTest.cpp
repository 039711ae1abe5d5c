/*
 * Tests LabeledEdit, a caption joined to a line edit, together with LinkLabel. The caption is the
 * edit's buddy, and its text without mnemonic ampersands becomes the edit's accessible name, which
 * must follow every caption change. Text and maximum length pass through to the inner edit, and
 * both the Alt mnemonic and focus given to the control land in the edit. A caption or LinkLabel
 * made into a link activates on left click, Return and Space; a plain one ignores them and takes
 * no focus. The shared main calls runLabeledEditTest.
 */
#include "ControlTests.h"

#include "controls/LabeledEdit.h"
#include "controls/LinkLabel.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Returns the name that accessibility tools read; with no interface it returns a placeholder, so
// the compare fails with readable output instead of a null dereference.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}
} // namespace

class LabeledEditTest : public QObject {
    Q_OBJECT
private slots:
    void editIsNamedByCaption_data();
    void editIsNamedByCaption();
    void nameFollowsNewCaption();
    void textPassesThrough();
    void maxLengthCutsText();
    void mnemonicFocusesEdit();
    void linkCaption_isActivatedByClickEnterAndSpace();
    void plainCaption_isNoLink();
};

void LabeledEditTest::editIsNamedByCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");

    // A single '&' marks a mnemonic and is dropped from the name; '&&' stands for one literal
    // ampersand.
    QTest::newRow("plain") << "Volume, l"
                           << "Volume, l";
    QTest::newRow("mnemonic") << "&Volume"
                              << "Volume";
    QTest::newRow("literal ampersand") << "Salt && fresh"
                                       << "Salt & fresh";
    QTest::newRow("Cyrillic") << QString::fromUtf8("&Объём") << QString::fromUtf8("Объём");
}

void LabeledEditTest::editIsNamedByCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);

    LabeledEdit control(caption);
    // The buddy link is what lets the caption's mnemonic move focus to the edit.
    QCOMPARE(control.label()->buddy(), control.edit());
    QCOMPARE(accessibleName(control.edit()), name);
}

void LabeledEditTest::nameFollowsNewCaption()
{
    // Captions change with the interface language; the name must go along.
    LabeledEdit control("Volume");
    control.setLabelText("Length");
    QCOMPARE(control.labelText(), "Length");
    QCOMPARE(accessibleName(control.edit()), "Length");
}

void LabeledEditTest::textPassesThrough()
{
    LabeledEdit control("Name");
    QSignalSpy changed(&control, &LabeledEdit::textChanged);

    control.setText("Nemo");
    QCOMPARE(control.edit()->text(), "Nemo");
    QTest::keyClicks(control.edit(), "!");
    QCOMPARE(control.text(), "Nemo!");

    // Two emissions, one from setText and one from the typed "!", each carrying the whole text.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toString(), "Nemo!");
}

void LabeledEditTest::maxLengthCutsText()
{
    LabeledEdit control;
    control.setMaxLength(3);
    QCOMPARE(control.maxLength(), 3);
    // Text over the limit is cut to its first three characters, and typing at the limit adds
    // nothing.
    control.setText("abcdef");
    QCOMPARE(control.text(), "abc");
    QTest::keyClicks(control.edit(), "x");
    QCOMPARE(control.text(), "abc");
}

void LabeledEditTest::mnemonicFocusesEdit()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* control = new LabeledEdit("&Volume", &window);
    layout->addWidget(first);
    layout->addWidget(control);
    window.show();
    // Key events go to the active window, so the test waits for activation before moving focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());

    // Alt+V is the mnemonic of the "&Volume" caption.
    QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(control->edit()->hasFocus());

    // Focusing the control itself, as a form's tab order does, lands in the edit.
    first->setFocus();
    // Focus goes to the wrapper widget, which must pass it on to its edit.
    control->setFocus();
    QTRY_VERIFY(control->edit()->hasFocus());
}

void LabeledEditTest::linkCaption_isActivatedByClickEnterAndSpace()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* control = new LabeledEdit(QStringLiteral("Site:"), &window);
    auto* link = new LinkLabel(QStringLiteral("example.org"), &window);
    layout->addWidget(control);
    layout->addWidget(link);
    control->setLabelIsLink();
    link->setIsLink();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy captionClicks(control, &LabeledEdit::labelClicked);
    QSignalSpy linkClicks(link, &LinkLabel::clicked);
    // Each label gets left click, right click, Return, Space and A; three of these five activate
    // it, hence the counts of 3.
    for (QLabel* label : {control->label(), static_cast<QLabel*>(link)}) {
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        // The Tab key reaches it.
        QCOMPARE(label->focusPolicy(), Qt::StrongFocus);
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseClick(label, Qt::RightButton); // no activation
        // Key clicks reach the label only while it has focus.
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Return);
        QTest::keyClick(label, Qt::Key_Space);
        QTest::keyClick(label, Qt::Key_A); // no activation
    }
    QCOMPARE(captionClicks.count(), 3);
    QCOMPARE(linkClicks.count(), 3);
}

void LabeledEditTest::plainCaption_isNoLink()
{
    // Neither setLabelIsLink nor setIsLink is called, so both labels stay plain.
    LabeledEdit control(QStringLiteral("Name:"));
    LinkLabel label(QStringLiteral("Name:"));
    control.show();
    label.show();
    QSignalSpy captionClicks(&control, &LabeledEdit::labelClicked);
    QSignalSpy labelClicks(&label, &LinkLabel::clicked);
    QTest::mouseClick(control.label(), Qt::LeftButton);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::keyClick(&label, Qt::Key_Space);
    QCOMPARE(captionClicks.count(), 0);
    QCOMPARE(labelClicks.count(), 0);
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
}

// Returns what qExec returns, zero when every test passes.
int runLabeledEditTest(int argc, char** argv)
{
    LabeledEditTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LabeledEditTest.moc"
