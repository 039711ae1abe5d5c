/*
 * Builds the controls both alarm windows share and hands them out as ready layouts. reminderRows
 * and completionRows return new layouts for the derived window to place. Each text is registered
 * in m_captions under its identifier from TextIds. Closing stills the tray icon and deactivates
 * it.
 */
#include "reminders/AlarmWindow.h"

#include "controls/Captions.h"
#include "controls/LabeledEdit.h"
#include "controls/MomentEntry.h"
#include "controls/TrayIcon.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// The reminder's text shows in a few lines.
constexpr int kTextLines = 4;
// Width in pixels; with kTextLines it fixes the size of the reminder's text box.
constexpr int kTextWidth = 360;
} // namespace

AlarmWindow::AlarmWindow(WindowServices& services, const char* objectName, const char* designTitle, const TextIds& ids,
                         TrayIcon& tray, QWidget* parent)
    : DialogWindow(services, objectName, designTitle, ids.title, parent)
    , m_tray(tray)
{
    // A fixed-size dialog showing only a title, the system menu and a close button, so it has no
    // minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setCentredAtShowing(true);

    Label1 = captioned<QLabel>(m_captions, ids.reminder, "Label1", " Напоминание:", this);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    // Height from the font, so four lines fit in any language: a line spacing of 16, a frame of 1
    // and a document margin of 4 give 64 + 2 × 5 = 74 pixels.
    Memo1->setFixedSize(kTextWidth, Memo1->fontMetrics().lineSpacing() * kTextLines +
                                        2 * (Memo1->frameWidth() + int(Memo1->document()->documentMargin())));
    // Label1's mnemonic moves the focus to the text.
    Label1->setBuddy(Memo1);
    LabeledEdit1 = captioned<LabeledEdit>(m_captions, ids.remindAt, "LabeledEdit1", "Время напоминания:", this);
    makeDisplayOnly(LabeledEdit1);

    Label5 = captioned<QLabel>(m_captions, ids.doneAt, "Label5", "Дата/Время исполнения:", this);
    // The names of the moment's parts and the caption of its box; while the box is checked, the
    // date and time pickers are disabled.
    moment = new MomentEntry(
        services, {"Panel35", "CheckBox1", "DateTimePicker5", "DateTimePicker6", "Panel34", "Label6", "RxClock1"},
        "Сейчас", MomentEntry::PickersWhileNow::Disabled, this);
    moment->addPickerLabels("Label7", "Дата:", "Label8", "Время:");
    moment->addCaptions(m_captions, ids.now, ids.date, ids.time);
    LabeledEdit2 = named(new LabeledEdit(QStringLiteral("Запись в журнал аквариума:"), this), "LabeledEdit2");
    // An identifier of 0 means the label has no text entry.
    if (ids.journal != 0)
        m_captions.add(ids.journal, Captions::labelText(LabeledEdit2));
}

void AlarmWindow::makeDisplayOnly(LabeledEdit* edit)
{
    QLineEdit* line = edit->edit();
    line->setReadOnly(true);
    // Base takes the Window colour, so the field shows grey like the background.
    QPalette grey = line->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    line->setPalette(grey);
}

QLayout* AlarmWindow::reminderRows()
{
    // A new layout with no owner yet; the caller must install it.
    auto* rows = new QVBoxLayout;
    rows->setSpacing(2);
    rows->addWidget(Label1);
    rows->addWidget(Memo1);
    return rows;
}

QLayout* AlarmWindow::completionRows()
{
    auto* label = new QHBoxLayout;
    label->addWidget(Label5);
    label->addWidget(moment->nowBox());
    label->addStretch(1);
    auto* rows = new QVBoxLayout;
    rows->addLayout(label);
    rows->addWidget(moment);
    return rows;
}

void AlarmWindow::FormClose()
{
    m_tray.setAnimated(false);
    m_tray.setActive(false);
}
