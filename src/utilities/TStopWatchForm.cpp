/*
 * Builds the stopwatch window and runs its count. The radio buttons and DateTimePicker1 choose the
 * direction and the set time, DateTimePicker2 shows the running count, and Timer1 moves it on once
 * a second while the count runs. Each tick passes the shown time, the set time and the direction
 * to Stopwatch::tick, shows the time it returns and, once an alarm has been reported, switches the
 * display between red and the button face on every tick. m_alarm and m_red are the shared state:
 * setDisplayRed keeps m_red in step with the palette, a reset clears both, and showing the window
 * clears only m_alarm.
 */
#include "utilities/TStopWatchForm.h"

#include "controls/Captions.h"
#include "controls/HandlerGuard.h"
#include "utilities/StopwatchTick.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Hours, minutes and seconds whatever the locale: a count, not a time of day.
const QString kFormat = QStringLiteral("HH:mm:ss");

// QWidget::font returns a copy, so the changed font has to be set back on the widget; a pixel size
// fixes the glyph height in screen pixels rather than in points.
void setBoldPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setBold(true);
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// The set time and the running display both use this field, so they share one display format and
// both wrap.
QTimeEdit* timeField(const char* name, const QTime& time, QWidget* parent)
{
    auto* field = named(new QTimeEdit(time, parent), name);
    field->setDisplayFormat(kFormat);
    // Seconds before midnight and after it are both counts.
    field->setWrapping(true);
    field->setAlignment(Qt::AlignCenter);
    return field;
}
} // namespace

TStopWatchForm::TStopWatchForm(WindowServices& services, QWidget* parent)
    : DialogWindow(services, "TStopWatchForm", "Секундомер", 2000, parent)
{
    // A dialog border with a close button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildControls();
    wireHandlers();
    setDesignSize(QSize(202, 289));
}

void TStopWatchForm::buildControls()
{
    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    RadioButton1 = captioned<QRadioButton>(m_captions, 2001, "RadioButton1", "Прямой отсчет", GroupBox1);
    RadioButton2 = captioned<QRadioButton>(m_captions, 2002, "RadioButton2", "Обратный отсчет", GroupBox1);
    // Checked before wireHandlers connects toggled, so no handler runs here; the display's
    // starting 00:00:00 already matches counting up.
    RadioButton1->setChecked(true);
    // Five minutes is the starting set time for a count down.
    DateTimePicker1 = timeField("DateTimePicker1", QTime(0, 5, 0), GroupBox1);
    // The field has no caption of its own, so text 2006 becomes its accessible name through the
    // captions list.
    m_captions.add(2006, [this](const QString& text) { DateTimePicker1->setAccessibleName(text); });
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(DateTimePicker1)})
        setBoldPixelSize(w, 16);

    GroupBox2 = named(new QGroupBox(this), "GroupBox2");
    DateTimePicker2 = timeField("DateTimePicker2", QTime(0, 0), GroupBox2);
    m_captions.add(2007, [this](const QString& text) { DateTimePicker2->setAccessibleName(text); });
    setBoldPixelSize(DateTimePicker2, 37);
    // The display has no spin arrows; the count is changed by the handlers below.
    DateTimePicker2->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Painted by the program: the button face, or red while flashing.
    DateTimePicker2->setAutoFillBackground(true);
    // Sets the first palette and m_red together, so the first flash toggles from a known state.
    setDisplayRed(false);

    GroupBox3 = named(new QGroupBox(this), "GroupBox3");
    BitBtn2 = captioned<QPushButton>(m_captions, 2004, "BitBtn2", "Пуск", GroupBox3);
    BitBtn3 = captioned<QPushButton>(m_captions, 2005, "BitBtn3", "Стоп", GroupBox3);
    BitBtn1 = captioned<QPushButton>(m_captions, 2003, "BitBtn1", "Сброс", GroupBox3);
    // Stop starts disabled because nothing is running yet; from here on setRunning keeps the three
    // buttons in step.
    BitBtn3->setEnabled(false);
    // With no auto-default button, pressing Enter in a time field presses neither Start nor Reset.
    for (QPushButton* button : {BitBtn2, BitBtn3, BitBtn1})
        button->setAutoDefault(false);

    Timer1 = named(new QTimer(this), "Timer1");
    // One timeout a second is both one step of the count and the flash period.
    Timer1->setInterval(1000);

    auto* top = new QVBoxLayout(GroupBox1);
    top->addWidget(RadioButton1);
    top->addWidget(RadioButton2);
    top->addWidget(DateTimePicker1);
    auto* middle = new QVBoxLayout(GroupBox2);
    middle->addWidget(DateTimePicker2);
    auto* bottom = new QVBoxLayout(GroupBox3);
    bottom->addWidget(BitBtn2);
    bottom->addWidget(BitBtn3);
    bottom->addWidget(BitBtn1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(GroupBox3);
    // The stretch keeps the three group boxes at their natural heights at the top when the window
    // grows taller.
    layout->addStretch(1);
}

void TStopWatchForm::wireHandlers()
{
    HandlerGuard& g = m_services.guard;
    // A check set from code runs the handler as a click does.
    connect(RadioButton1, &QRadioButton::toggled, this, g.slot([this](bool checked) {
        // toggled also fires on the button that loses its check; acting only on the checked one
        // runs exactly one handler per switch.
        if (checked)
            RadioButton1Click();
    }));
    connect(RadioButton2, &QRadioButton::toggled, this, g.slot([this](bool checked) {
        if (checked)
            RadioButton2Click();
    }));
    connect(DateTimePicker1, &QTimeEdit::timeChanged, this, g.slot([this] { DateTimePicker1Change(); }));
    connect(BitBtn2, &QPushButton::clicked, this, g.slot([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, g.slot([this] { BitBtn3Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, g.slot([this] { BitBtn1Click(); }));
    connect(Timer1, &QTimer::timeout, this, g.slot([this] { Timer1Timer(); }));
}

bool TStopWatchForm::countsDown() const
{
    // Counting up is the case where RadioButton1 holds the check instead.
    return RadioButton2->isChecked();
}

void TStopWatchForm::setDisplayRed(bool red)
{
    m_red = red;
    QPalette colours = DateTimePicker2->palette();
    // The face colour comes from the window's palette, because the display's own palette may
    // already hold red.
    const QColor face = palette().color(QPalette::Button);
    // Base is the edit area and Window the background that setAutoFillBackground paints, so the
    // whole field changes colour.
    colours.setColor(QPalette::Base, red ? QColor(Qt::red) : face);
    colours.setColor(QPalette::Window, red ? QColor(Qt::red) : face);
    DateTimePicker2->setPalette(colours);
}

void TStopWatchForm::setRunning(bool running)
{
    if (running)
        Timer1->start();
    else
        Timer1->stop();
    // Start and Stop are always opposite; Reset stays enabled in both states.
    BitBtn2->setEnabled(!running);
    BitBtn3->setEnabled(running);
    BitBtn1->setEnabled(true);
    // Direction and set time are locked while the count runs, so no tick sees them change.
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(DateTimePicker1)})
        w->setEnabled(!running);
}

void TStopWatchForm::FormShow()
{
    // A count under way goes on; only its alarm is forgotten.
    m_alarm = false;
}

void TStopWatchForm::RadioButton1Click()
{
    // Counting up starts again from zero.
    DateTimePicker2->setTime(QTime(0, 0));
}

void TStopWatchForm::RadioButton2Click()
{
    // Counting down starts from the set time.
    DateTimePicker2->setTime(DateTimePicker1->time());
}

void TStopWatchForm::DateTimePicker1Change()
{
    // When counting up the display does not depend on the set time, so only a count down shows the
    // edit; while running the field is disabled and this cannot fire from the user.
    if (countsDown())
        DateTimePicker2->setTime(DateTimePicker1->time());
}

void TStopWatchForm::BitBtn2Click()
{
    setRunning(true);
}

void TStopWatchForm::BitBtn3Click()
{
    setRunning(false);
}

void TStopWatchForm::BitBtn1Click()
{
    // For example, counting down with 00:05:00 set, a reset shows 00:05:00; counting up, it shows
    // 00:00:00.
    DateTimePicker2->setTime(countsDown() ? DateTimePicker1->time() : QTime(0, 0));
    setRunning(false);
    // Reset is the one handler that clears both the red display and the alarm, so flashing stops
    // only here.
    setDisplayRed(false);
    m_alarm = false;
}

void TStopWatchForm::Timer1Timer()
{
    const auto direction = countsDown() ? Stopwatch::Direction::Down : Stopwatch::Direction::Up;
    // Both the current display and the set time go in; the direction decides which one the alarm
    // is measured against.
    const Stopwatch::Tick next = Stopwatch::tick(DateTimePicker2->time(), DateTimePicker1->time(), direction);
    DateTimePicker2->setTime(next.shown);
    // The alarm is kept once set: a later tick that reports no alarm does not clear it.
    if (next.alarm)
        m_alarm = true;
    // Each tick flips m_red, so the display is red on every other second.
    if (m_alarm)
        setDisplayRed(!m_red);
}
