/*
 * Shows the program's options dialog: start with the system, start minimised into the tray, the
 * default period of the water parameters in days, and the photos folder. Each showing reads the
 * stored values through ProgramOptions::read. OK checks the folder, writes all four values through
 * ProgramOptions::write and passes the folder it returns to the PhotosFolder. Cancel closes
 * without storing anything. The texts are registered by id in the dialog's caption table, so the
 * interface language replaces the design texts.
 */
#include "app/TSetupForm.h"

#include "app/ProgramOptions.h"
#include "app/StartWithSystem.h"
#include "controls/Captions.h"
#include "controls/FolderEdit.h"
#include "controls/HandlerGuard.h"
#include "controls/Prompter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// 1900 is the caption id of the window title.
TSetupForm::TSetupForm(WindowServices& services, SettingsStore& store, StartWithSystem& startUp, PhotosFolder photos,
                       QWidget* parent)
    : DialogWindow(services, "TSetupForm", "Настройки программы", 1900, parent)
    , m_store(store)
    , m_startUp(startUp)
    , m_photos(std::move(photos))
{
    // Only a close button in the title bar.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Modal and centred each time it is shown; 466×307 is its design size.
    setModal(true);
    setCentredAtShowing(true);
    buildControls();
    setDesignSize(QSize(466, 307));

    HandlerGuard& g = services.guard;
    connect(BitBtn2, &QPushButton::clicked, this, g.slot([this] { BitBtn2Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, g.slot([this] { BitBtn1Click(); }));
}

void TSetupForm::buildControls()
{
    CheckBox2 =
        captioned<QCheckBox>(m_captions, 1901, "CheckBox2", "Запускать программу при загрузке компьютера", this);
    CheckBox1 = captioned<QCheckBox>(m_captions, 1902, "CheckBox1", "Минимизировать в Tray при запуске", this);

    Label1 = captioned<QLabel>(m_captions, 1903, "Label1", "Отоброжаемый по умолчанию", this);
    Label3 = captioned<QLabel>(m_captions, 1904, "Label3", "период в параметрах воды:", this);
    RxSpinEdit1 = named(new QSpinBox(this), "RxSpinEdit1");
    // The spin box keeps the period within ProgramOptions' limits; FormShow replaces the default
    // value with the stored one.
    RxSpinEdit1->setRange(ProgramOptions::kFewestDays, ProgramOptions::kMostDays);
    RxSpinEdit1->setValue(ProgramOptions::kDefaultDays);
    Label2 = captioned<QLabel>(m_captions, 1905, "Label2", "дней", this);
    Label3->setBuddy(RxSpinEdit1);

    // The label keeps its design text in every language; the field is named
    // for screen readers in the interface language.
    Label4 = named(new QLabel(QStringLiteral("Дирректория для изображений:"), this), "Label4");
    DirectoryEdit1 =
        named(new FolderEdit([this](const QString& start) { return DirectoryEdit1BeforeDialog(start); }, this),
              "DirectoryEdit1");
    Label4->setBuddy(DirectoryEdit1);
    // Two ids: 1909 names the field for screen readers, 3100 names its browse button.
    m_captions.add(1909, [this](const QString& text) { DirectoryEdit1->setAccessibleName(text); });
    m_captions.add(3100, [this](const QString& text) { DirectoryEdit1->setBrowseName(text); });

    BitBtn2 = captioned<QPushButton>(m_captions, 1906, "BitBtn2", "OK", this);
    BitBtn1 = captioned<QPushButton>(m_captions, 1907, "BitBtn1", "Отмена", this);
    // Enter in the dialog triggers OK.
    BitBtn2->setDefault(true);

    auto* period = new QGridLayout;
    period->addWidget(Label1, 0, 0);
    period->addWidget(Label3, 1, 0);
    period->addWidget(RxSpinEdit1, 1, 1);
    period->addWidget(Label2, 1, 2);
    // The empty fourth column takes the spare width, which keeps the labels and the field packed
    // to the left.
    period->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckBox2);
    layout->addWidget(CheckBox1);
    layout->addSpacing(12);
    layout->addLayout(period);
    layout->addSpacing(12);
    layout->addWidget(Label4);
    layout->addWidget(DirectoryEdit1);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

// e.g. with the Russian texts the name reads "Отоброжаемый по умолчанию период в параметрах воды:
// дней".
void TSetupForm::languageApplied()
{
    // The period's label is two lines and the unit follows the field: a
    // screen reader reads all three.
    RxSpinEdit1->setAccessibleName(Label1->text() + QLatin1Char(' ') + Label3->text() + QLatin1Char(' ') +
                                   Label2->text());
    DialogWindow::languageApplied();
}

void TSetupForm::FormShow()
{
    // Read at every showing, so values changed and then cancelled last time are replaced by the
    // stored ones.
    const ProgramOptions::Values values = ProgramOptions::read(m_store, m_startUp, m_photos.current());
    DirectoryEdit1->setFolder(values.photosFolder);
    CheckBox2->setChecked(values.startWithSystem);
    CheckBox1->setChecked(values.startMinimized);
    RxSpinEdit1->setValue(values.historyDays);
}

// An empty field starts the chooser in the folder in use; whatever chooseFolder returns goes back
// to the FolderEdit.
QString TSetupForm::DirectoryEdit1BeforeDialog(const QString& startFolder)
{
    // Where the field names no folder, the chooser opens on the photos folder.
    return m_services.prompter.chooseFolder(startFolder.isEmpty() ? m_photos.current() : startFolder);
}

void TSetupForm::BitBtn2Click()
{
    // Checked before anything is read or written, so a rejected folder changes no option.
    if (!ProgramOptions::namesAFolder(DirectoryEdit1->folder())) {
        // Nothing is stored: the window stays for a folder, or for "Отмена".
        m_services.prompter.showMessage(m_services.word(1908));
        DirectoryEdit1->setFocus();
        return;
    }
    // A number typed without Enter counts as the user sees it.
    RxSpinEdit1->interpretText();
    ProgramOptions::Values values;
    values.startMinimized = CheckBox1->isChecked();
    values.historyDays = RxSpinEdit1->value();
    values.photosFolder = DirectoryEdit1->folder();
    values.startWithSystem = CheckBox2->isChecked();
    // The program's path with native separators, passed to write together with the
    // start-with-system choice.
    const QString executable = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    // The folder that write returns becomes the one in use; accept() follows only once everything
    // is stored.
    m_photos.use(ProgramOptions::write(m_store, m_startUp, values, executable));
    accept();
}

void TSetupForm::BitBtn1Click()
{
    // Nothing is stored; the next showing reads the stored values again.
    reject();
}
