/*
 * Builds the main window and carries it from creation to exit. The constructor opens the database,
 * makes the menu, tabs, status bar, warning panel, timers and tray menu, and lets the composition
 * create the other windows. It then registers every tab and window with the settings table and the
 * caption table. The first showing loads the stored settings in steps (language, photos folder,
 * bounds, controls, tabs) and only then starts Timer1, whose ticks drive the reminder monitor; the
 * monitor acts back through the MonitorHost overrides here. Closing sets m_closing, stops the
 * monitor, closes the data sets, saves the settings in steps, flushes the store and emits closed.
 */
#include "app/TMainForm.h"

#include "app/AppServices.h"
#include "app/Composition.h"
#include "app/MainDataSets.h"
#include "app/MainMenu.h"
#include "app/Pictures.h"
#include "app/ProgramFolders.h"
#include "app/StoredSettings.h"
#include "app/TStartForm.h"
#include "app/WindowPlacement.h"
#include "controls/AnimatedPicture.h"
#include "controls/Captions.h"
#include "controls/SpokenName.h"
#include "controls/TrayIcon.h"
#include "data/DataSet.h"
#include "data/DatabaseError.h"
#include "language/BundledTexts.h"
#include "language/LanguageDataSets.h"
#include "language/LanguageTexts.h"
#include "photos/PictureQueue.h"
#include "reminders/Reminders.h"
#include "reminders/RemindersTab.h"
#include "reminders/TPerRemForm.h"
#include "reminders/TRazRemForm.h"
#include "services/Clock.h"
#include "services/SettingsStore.h"
#include "utilities/NewVersionCheck.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

namespace {

QString databasePath(const QString& programFolder)
{
    // The database lies in the program's folder, which is made the working
    // folder before connecting.
    QDir::setCurrent(programFolder);
    return ProgramFolders::databaseFile(programFolder);
}

} // namespace

// Members are initialised in their declaration order in the header, which this list follows:
// m_database is built after databasePath has changed the working folder, and m_controlValues takes
// the rows of storedSettings(). The word lookup handed to m_windowServices calls GetLanguageWord,
// which reads m_texts and m_menu; both are null until the body has built them.
TMainForm::TMainForm(AppServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_guard(services.prompter)
    , m_windowServices{m_guard, services.prompter, services.clock, [this](int id) { return GetLanguageWord(id); }}
    , m_database(std::make_unique<Database>(databasePath(services.programFolder), services.databaseAccess))
    , m_pictures(std::make_unique<PictureQueue>())
    , m_controlValues(storedSettings())
    , m_monitor(services.clock, *this)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Reefnote"));
    setWindowIcon(Pictures::programIcon());
    // The design size; restoreBounds later replaces it from the stored bounds and may lower the
    // minimum on a small screen.
    resize(971, 703);
    setMinimumSize(886, 703);

    // buildFrame makes m_composition, which data() dereferences, so it has to come before every
    // data() call below; addMissingTexts writes its rows before LanguageTexts wraps the three
    // language queries and before the data sets are opened.
    buildFrame();
    buildTimers();
    buildTray();
    addMissingTexts();
    m_texts = std::make_unique<LanguageTexts>(data().language().RLanguageQuery, data().language().ELanguageQuery,
                                              data().language().DLanguageQuery);
    data().openAtCreation();

    // FormCreate.
    QDir::setCurrent(m_services.programFolder);
    // FormShow clears this once and only then runs firstShowing; the header already starts it
    // true.
    firstShowPending = true;

    // The windows must exist before wireReminders, which looks up TPerRemForm through
    // component<>() (null otherwise), and before registerComponents, which loops over them.
    m_composition->createWindows();
    wireReminders();
    wireMenu();
    registerComponents();
}

TMainForm::~TMainForm() = default;

MainDataSets& TMainForm::data()
{
    // Only valid once buildFrame has made m_composition.
    return m_composition->data();
}

std::vector<Component*> TMainForm::components() const
{
    // A fresh vector at each call: tabs first, then windows, the order in which every loop here
    // visits them.
    std::vector<Component*> all = m_composition->tabs();
    all.insert(all.end(), m_composition->windows().begin(), m_composition->windows().end());
    return all;
}

void TMainForm::buildFrame()
{
    m_menu = std::make_unique<MainMenu>(menuBar());
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    MainPageControl = new QTabWidget(this);
    MainPageControl->setObjectName(QStringLiteral("MainPageControl"));
    // The images and the tab control are set before the composition is built, which receives the
    // whole form.
    NoImageImage = Pictures::noImage();
    WrongWayImage = Pictures::wrongWay();
    // The data sets, the areas' logic and the tabs.
    m_composition = std::make_unique<Composition>(*this);
    // Tabs are added in the composition's order, so a tab's index here is its position in tabs();
    // MAINPAGECONTROLTABINDEX stores that index.
    for (Component* tab : m_composition->tabs())
        MainPageControl->addTab(tab->widget(), tab->title());
    setCentralWidget(MainPageControl);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    StatusBarPanel = new QLabel(this);
    StatusBarPanel->setObjectName(QStringLiteral("StatusBar1Panel"));
    // A fixed 50-pixel panel in bold red at the status bar's left.
    StatusBarPanel->setFixedWidth(50);
    StatusBarPanel->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    statusBar()->addWidget(StatusBarPanel);

    WarningPanel = new QWidget(this);
    WarningPanel->setObjectName(QStringLiteral("WarningPanel"));
    // The panel is a child of the window outside any layout, so FormResize places it by hand; it
    // stays hidden until showWarning.
    WarningPanel->setFixedSize(33, 33);
    WarningPanel->hide();
    WarningRxGIFAnimator = new AnimatedPicture(WarningPanel);
    WarningRxGIFAnimator->setObjectName(QStringLiteral("WarningRxGIFAnimator"));
    WarningRxGIFAnimator->setFrames(Pictures::warningFrames());
    WarningRxGIFAnimator->setCursor(Qt::PointingHandCursor);
    auto* warning = new QVBoxLayout(WarningPanel);
    warning->setContentsMargins(0, 0, 0, 0);
    warning->addWidget(WarningRxGIFAnimator);
    connect(WarningRxGIFAnimator, &AnimatedPicture::clicked, this,
            m_guard.slot([this] { WarningRxGIFAnimatorClick(); }));
}

// A diary made by an earlier version lacks the texts of what came since; a
// missing text would show the last text found instead. They are added, and the
// texts it has (a user may have changed them) stay. Without them (a diary that
// cannot be written) the program still starts.
void TMainForm::addMissingTexts()
{
    // A read-only diary gets no writes, so the texts it has are used as they are.
    if (m_database->isReadOnly())
        return;
    // Only DatabaseError is swallowed; any other exception leaves the constructor.
    try {
        BundledTexts::addMissing(*m_database);
    } catch (const DatabaseError&) {
    }
}

void TMainForm::buildTray()
{
    TrayPopupMenu = new QMenu(this);
    TrayPopupMenu->setObjectName(QStringLiteral("TrayPopupMenu"));
    // Russian design texts; addOwnCaptions registers 3009 and 3010 for these two items, so
    // MakeLanguage replaces them.
    N18 = TrayPopupMenu->addAction(QStringLiteral("Восстановить"));
    N18->setObjectName(QStringLiteral("N18"));
    N19 = TrayPopupMenu->addSeparator();
    N19->setObjectName(QStringLiteral("N19"));
    N17 = TrayPopupMenu->addAction(QStringLiteral("Выход"));
    N17->setObjectName(QStringLiteral("N17"));
    // Alt+X on Выход, which closes the window the same way as N6.
    N17->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    connect(N18, &QAction::triggered, this, m_guard.slot([this] { N18Click(); }));
    connect(N17, &QAction::triggered, this, m_guard.slot([this] { N17Click(); }));
    // The tray icon belongs to AppServices, not to this window; this form only gives it its menu
    // and its click handler.
    tray().setMenu(TrayPopupMenu);
    connect(&tray(), &TrayIcon::clicked, this, m_guard.slot([this] { RxTrayIcon1Click(); }));
}

TrayIcon& TMainForm::tray() const
{
    return m_services.tray;
}

void TMainForm::BringToFront()
{
    RestoreFromTray();
}

void TMainForm::HideToTray()
{
    // Without a notification area the window is minimised; changeEvent's queued check tests
    // isAvailable again, so this does not loop back into HideToTray.
    if (!tray().isAvailable()) {
        showMinimized();
        return;
    }
    // Hidden, the window leaves the taskbar too. It keeps its bounds and its
    // maximised state; a minimised one is undone as it comes back (undone
    // while hidden, the system would put the window's frame back on the screen).
    hide();
    // The active icon is also what isHiddenInTray reports to the monitor.
    tray().setActive(true);
}

void TMainForm::RestoreFromTray()
{
    // Only a window hidden into the tray has its icon taken away; a restore from the taskbar
    // leaves the tray as it is.
    if (isHidden()) {
        // The icon leaves with its blinking: were a reminder still due, the
        // window itself now shows it at the next tick.
        tray().setActive(false);
        tray().setAnimated(false);
    }
    // Clearing just the minimised bit keeps a maximised state: Maximized|Minimized becomes
    // Maximized.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // A showing like any other: its every-showing step runs.
    show();
    raise();
    activateWindow();
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only the step into the minimised state counts; every other event, and a window that is not
    // minimised, returns here.
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    // The window was already minimised before this event (another state bit changed), so no new
    // minimising happened.
    if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized)
        return;
    // Once the system has finished minimising: hiding in the middle of it is
    // undone by some window managers. Restored meanwhile, the window stays.
    QTimer::singleShot(0, this, m_guard.slot([this] {
        if (isMinimized() && isVisible() && tray().isAvailable())
            HideToTray();
    }));
}

void TMainForm::buildTimers()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 3000 ms: the monitor ticks every 3 s; it is started only at the end of firstShowing and
    // paused while an alarm window is open.
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, m_guard.slot([this] { Timer1Timer(); }));

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // 70000 ms: the reminder lists are refreshed every 70 s, from creation on.
    Timer2->setInterval(70000);
    connect(Timer2, &QTimer::timeout, this, m_guard.slot([this] { Timer2Timer(); }));
    Timer2->start();

    VersionTimer = new QTimer(this);
    VersionTimer->setObjectName(QStringLiteral("VersionTimer"));
    // 86400000 ms is 24 h: the version check runs once a day, besides at each showing.
    VersionTimer->setInterval(86400000);
    connect(VersionTimer, &QTimer::timeout, this, m_guard.slot([this] { VersionTimerTimer(); }));
    VersionTimer->start();
}

void TMainForm::wireMenu()
{
    MainMenu& m = *m_menu;
    connect(m.N25, &QAction::triggered, this, m_guard.slot([this] { N25Click(); }));
    connect(m.N26, &QAction::triggered, this, m_guard.slot([this] { N26Click(); }));
    connect(m.N27, &QAction::triggered, this, m_guard.slot([this] { N27Click(); }));
    connect(m.N6, &QAction::triggered, this, m_guard.slot([this] { N6Click(); }));
    // N6 and the hidden AltF41 item both end in close().
    connect(m.AltF41, &QAction::triggered, this, m_guard.slot([this] { N6Click(); }));
    // A hidden menu item has no working shortcut in Qt, so Alt+F4 gets its own.
    auto* altF4 = new QShortcut(m.AltF41->shortcut(), this);
    altF4->setObjectName(QStringLiteral("AltF4Shortcut"));
    connect(altF4, &QShortcut::activated, this, m_guard.slot([this] { N6Click(); }));
    connect(m.N2, &QAction::triggered, this, m_guard.slot([this] { N2Click(); }));
    connect(m.ray1, &QAction::triggered, this, m_guard.slot([this] { ray1Click(); }));
    // The items that open the other windows are wired as the windows are made.
}

void TMainForm::registerComponents()
{
    // The form's own settings and captions come first, then the tab titles, the window titles and
    // each component's own.
    bindOwnSettings();
    addOwnCaptions();
    for (Component* tab : m_composition->tabs())
        m_captions.add(tab->titleTextId(), Captions::tabText(MainPageControl, tab->widget()));
    for (Component* window : m_composition->windows()) {
        // A window whose title id is 0 keeps the title it was built with and gets no caption.
        if (window->titleTextId() != 0)
            m_captions.add(window->titleTextId(), Captions::windowTitle(window->widget()));
    }
    for (Component* component : components()) {
        component->bindSettings(m_controlValues);
        component->addCaptions(m_captions);
    }
}

void TMainForm::bindOwnSettings()
{
    ControlValues& v = m_controlValues;
    // Applied when LANGUAGE is loaded; a stored code that fromStored does not map leaves the
    // menu's check marks as they are.
    const auto checkStoredLanguage = [this](int code) {
        // Another number leaves the check marks as designed.
        const std::optional<InterfaceLanguage> language = InterfaceLanguages::fromStored(code);
        if (language == InterfaceLanguage::German)
            checkLanguage(m_menu->N27);
        else if (language == InterfaceLanguage::English)
            checkLanguage(m_menu->N26);
        else if (language == InterfaceLanguage::Russian)
            checkLanguage(m_menu->N25);
    };
    // The code written at close is derived from the German and English check marks alone.
    v.bind(
        QStringLiteral("LANGUAGE"),
        [this] { return InterfaceLanguages::storedCode(m_menu->N27->isChecked(), m_menu->N26->isChecked()); },
        checkStoredLanguage);
    // The bounds are read together when the window is placed (restoreBounds).
    v.bind(QStringLiteral("MAINFORMTOP"), [this] { return y(); }, {});
    v.bind(QStringLiteral("MAINFORMLEFT"), [this] { return x(); }, {});
    v.bind(QStringLiteral("MAINFORMWIDTH"), [this] { return width(); }, {});
    v.bind(QStringLiteral("MAINFORMHEIGHT"), [this] { return height(); }, {});
    // In the Tabs step, which is loaded last at the first showing, after the components have their
    // values.
    v.bind(
        QStringLiteral("MAINPAGECONTROLTABINDEX"), [this] { return MainPageControl->currentIndex(); },
        [this](int i) { MainPageControl->setCurrentIndex(i); });
}

void TMainForm::addOwnCaptions()
{
    MainMenu& m = *m_menu;
    // Menus register their menuAction so the title in the menu bar changes; 3009 and 3010 are the
    // tray's Восстановить and Выход.
    for (const auto& [id, item] : std::initializer_list<std::pair<int, QAction*>>{{11, m.File1->menuAction()},
                                                                                  {12, m.N8->menuAction()},
                                                                                  {13, m.N1->menuAction()},
                                                                                  {15, m.N6},
                                                                                  {17, m.ray1},
                                                                                  {18, m.N9},
                                                                                  {19, m.N5},
                                                                                  {20, m.N4},
                                                                                  {21, m.N2},
                                                                                  {22, m.N3},
                                                                                  {23, m.N28->menuAction()},
                                                                                  {24, m.N29},
                                                                                  {3009, N18},
                                                                                  {3010, N17}})
        m_captions.add(id, Captions::text(item));
}

InterfaceLanguage TMainForm::currentLanguage() const
{
    // English is tested before German; checkLanguage keeps at most one checked, and no check at
    // all counts as Russian.
    if (m_menu->N26->isChecked())
        return InterfaceLanguage::English;
    if (m_menu->N27->isChecked())
        return InterfaceLanguage::German;
    return InterfaceLanguage::Russian;
}

QString TMainForm::GetLanguageWord(int identifier)
{
    // Valid only after the constructor has made m_texts; the word follows the language checked at
    // the moment of the call.
    return m_texts->word(currentLanguage(), identifier);
}

void TMainForm::MakeLanguage()
{
    // Qt's own words (the Yes and No of a question, the file chooser) follow too.
    m_qtTexts.use(currentLanguage());
    // Captions are applied before each component's languageApplied runs.
    m_captions.apply([this](int id) { return GetLanguageWord(id); });
    for (Component* component : components())
        component->languageApplied();
}

void TMainForm::checkLanguage(QAction* item)
{
    // Checks the given item and unchecks the other two.
    for (QAction* a : {m_menu->N25, m_menu->N26, m_menu->N27})
        a->setChecked(a == item);
}

void TMainForm::N25Click()
{
    // The check mark is set first because MakeLanguage reads the language from it.
    checkLanguage(m_menu->N25);
    MakeLanguage();
}

void TMainForm::N26Click()
{
    checkLanguage(m_menu->N26);
    MakeLanguage();
}

void TMainForm::N27Click()
{
    checkLanguage(m_menu->N27);
    MakeLanguage();
}

void TMainForm::N6Click()
{
    // close() leads to closeEvent, which saves the settings and emits closed.
    close();
}

void TMainForm::ray1Click()
{
    HideToTray();
}

void TMainForm::RxTrayIcon1Click()
{
    RestoreFromTray();
}

void TMainForm::N18Click()
{
    RestoreFromTray();
}

void TMainForm::N17Click()
{
    N6Click();
}

void TMainForm::N2Click()
{
    // A fixed text, shown without GetLanguageWord.
    m_services.prompter.showMessage(QStringLiteral("Under construction..."));
}

void TMainForm::wireReminders()
{
    // Needs the windows made by createWindows; the window pointer is captured by value into the
    // completion callback.
    PeriodicReminders& periodic = m_composition->reminders().periodic();
    TPerRemForm* window = component<TPerRemForm>();
    // The periodic tab's "Выполнено": the monitor waits while the window is open.
    periodic.setCompletionWindow([this, window](const PeriodicReminder& reminder) {
        whileMonitorPaused([&] { window->showAsCompletionWindow(reminder); });
    });
    periodic.setWarningOff([this] { hideWarning(); });
}

template <class F> void TMainForm::whileMonitorPaused(F&& f)
{
    // Stopped before f runs, so no tick fires from inside the nested event loop of a modal window.
    Timer1->stop();
    // Running again however the window's work ends, also by an error in it.
    struct Resume {
        TMainForm& form;
        ~Resume()
        {
            // Not restarted once FormCloseQuery has set m_closing, for example when the program
            // closes while an alarm window is open.
            if (!form.m_closing)
                form.Timer1->start();
        }
    } resume{*this};
    // If f throws, Resume's destructor still restarts the timer during unwinding.
    f();
}

template <class Reopen> void TMainForm::runAlarm(QDialog& window, Reopen reopen)
{
    // The icon shows and blinks for the whole time the alarm is open, also when the window is on
    // screen.
    tray().setActive(true);
    tray().setAnimated(true);
    whileMonitorPaused([&] {
        window.exec();
        // The program is ending: the lists are not reopened, since FormCloseQuery has closed the
        // data sets.
        if (m_closing)
            return;
        // The window went into the tray meanwhile: its icon stays there.
        if (isHidden() && tray().isAvailable())
            tray().setActive(true);
        // reopen runs while the monitor is still paused, inside the same call.
        reopen();
    });
}

void TMainForm::Timer1Timer()
{
    m_monitor.tick();
}

const ReminderMoments& TMainForm::moments() const
{
    return m_composition->reminders().moments();
}

bool TMainForm::isHiddenInTray() const
{
    // Reports the tray icon's state, not the window's visibility: a window minimised without a
    // tray counts as not hidden.
    return tray().isActive();
}

bool TMainForm::isWarningShown() const
{
    return !WarningPanel->isHidden();
}

void TMainForm::showWarning(const QString& hint)
{
    // The hint becomes the warning's name for screen readers; hideWarning clears it.
    setSpokenName(WarningRxGIFAnimator, hint);
    WarningPanel->show();
    WarningPanel->raise();
    WarningRxGIFAnimator->start();
    // The status marks are computed again: the reminder's shows "!!!" now.
    DataSet& list = m_composition->reminders().periodic().list();
    list.reopen();
}

void TMainForm::hideWarning()
{
    setSpokenName(WarningRxGIFAnimator, QString());
    WarningPanel->hide();
    WarningRxGIFAnimator->stop();
}

void TMainForm::blinkTray()
{
    tray().setAnimated(true);
}

void TMainForm::showOneTimeAlarm()
{
    OneTimeReminders& reminders = m_composition->reminders().oneTime();
    // Moves the pending list to its first row before current() is read.
    reminders.pending().first();
    TRazRemForm* window = component<TRazRemForm>();
    window->setReminder(reminders.current());
    runAlarm(*window, [&reminders] {
        // Done first, then pending: both lists show the reminder's new state after the window has
        // closed.
        for (DataSet* list : {&reminders.done(), &reminders.pending()}) {
            list->reopen();
        }
    });
}

void TMainForm::showPeriodicAlarm()
{
    PeriodicReminders& reminders = m_composition->reminders().periodic();
    // Moves the periodic list to its first row before current() is read.
    reminders.list().first();
    TPerRemForm* window = component<TPerRemForm>();
    window->setReminder(reminders.current());
    runAlarm(*window, [&reminders] { reminders.reopenLists(); });
}

// Only a stored 1 starts in the tray; any other number, such as 2, does not.
bool TMainForm::startsMinimized()
{
    // Absent or unreadable counts as 0.
    return m_services.settings.readInteger(QStringLiteral("STARTTRAYMINIMIZED"), 0) == 1;
}

void TMainForm::hideToTray()
{
    HideToTray();
}

void TMainForm::WarningRxGIFAnimatorClick()
{
    // A click that arrives after hideWarning is ignored.
    if (!isWarningShown())
        return;
    auto* tab = component<RemindersTab>();
    MainPageControl->setCurrentWidget(tab);
    // Opens the periodic reminder whose id moments() holds as criticalId.
    tab->showPeriodicReminder(moments().criticalId);
}

void TMainForm::Timer2Timer()
{
    // Every 70 s, whether or not the monitor is paused.
    m_composition->reminders().RefreshLists();
}

void TMainForm::VersionTimerTimer()
{
    CheckNewVersions();
}

void TMainForm::CheckNewVersions()
{
    m_composition->versionCheck().CheckNewVersions();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The system restoring a minimised window is no new showing.
    if (!event->spontaneous())
        FormShow();
}

void TMainForm::FormShow()
{
    // The flag is cleared before the first showing runs, so an error in it is not retried at the
    // next showing.
    if (firstShowPending) {
        firstShowPending = false;
        // An error ends the first showing at its step; the window still shows.
        m_guard.run([this] { firstShowing(); });
    }
    // Every showing, also each restore from the tray.
    m_guard.run([this] { CheckNewVersions(); });
}

void TMainForm::eachComponent(FirstShowingStep step)
{
    // Tabs first, then windows, each given the same step.
    for (Component* component : components())
        component->firstShowing(step);
}

void TMainForm::firstShowing()
{
    SettingsStore& store = m_services.settings;
    // The splash is modal: the steps below wait until it is closed, and processEvents then handles
    // what queued up meanwhile.
    if (m_services.showSplash) {
        TStartForm splash;
        splash.exec();
        QCoreApplication::processEvents();
    }

    eachComponent(FirstShowingStep::Today);

    // The language is loaded first, so every message after it, 1026 among them, is in the
    // interface language.
    m_controlValues.load(store, SettingStep::Language);
    data().language().RLanguageQuery.open();
    MakeLanguage();
    // Said once, in the interface language; each write then shows the error box.
    if (m_database->isReadOnly())
        m_services.prompter.showMessage(GetLanguageWord(1026));

    m_photosFolder = ProgramFolders::establishPhotosFolder(store, m_services.programFolder);
    // Components learn the photos folder only once it is established, and before the bounds and
    // controls are loaded.
    eachComponent(FirstShowingStep::PhotosFolder);
    store.writeString(QStringLiteral("BASEPATH"), m_services.programFolder);

    // Without a store the window keeps its design bounds.
    if (store.isAvailable())
        restoreBounds();
    m_controlValues.load(store, SettingStep::Controls);
    eachComponent(FirstShowingStep::SettingsApplied);
    // The tab indexes come last, after the controls and the components' own step have run.
    m_controlValues.load(store, SettingStep::Tabs);
    // Started last, so the monitor ticks only after all settings are in place; a step that throws
    // leaves every step after it undone, this one included.
    Timer1->start();
}

void TMainForm::restoreBounds()
{
    const SettingsStore& store = m_services.settings;
    const ControlValues& v = m_controlValues;
    const int top = v.stored(store, QStringLiteral("MAINFORMTOP"));
    const int left = v.stored(store, QStringLiteral("MAINFORMLEFT"));
    const int width = v.stored(store, QStringLiteral("MAINFORMWIDTH"));
    const int height = v.stored(store, QStringLiteral("MAINFORMHEIGHT"));
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect inside = geometry(), outside = frameGeometry();
    // The margins are the differences between the two rectangles; e.g. an inside left of 8 and an
    // outside left of 0 give a left margin of 8.
    const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
                         outside.bottom() - inside.bottom());
    const QRect placed = WindowPlacement::fit({left, top}, {width, height}, minimumSize(), screens, frame);
    // A screen smaller than the window's minimum size gets the window as large as it allows.
    setMinimumSize(minimumSize().boundedTo(placed.size()));
    move(placed.topLeft());
    resize(placed.size());
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The two steps run separately under the guard, so an error while closing the data sets still
    // lets FormClose save the settings.
    m_guard.run([this] { FormCloseQuery(); });
    m_guard.run([this] { FormClose(); });
    // The settings of the run reach the store's file or registry here, once.
    m_services.settings.flush();
    // The close is always accepted: nothing here can keep the window open.
    event->accept();
    QMainWindow::closeEvent(event);
    Q_EMIT closed();
}

void TMainForm::FormCloseQuery()
{
    // Set first: whileMonitorPaused and runAlarm check it, so an alarm left open neither restarts
    // the timer nor reopens lists.
    m_closing = true;
    Timer1->stop();
    // closeAll receives the components' own closing of their data sets as a callback.
    data().closeAll([this] {
        for (Component* component : components())
            component->closeDataSets();
    });
}

void TMainForm::FormClose()
{
    SettingsStore& store = m_services.settings;
    // Saved in roughly the reverse order of loading, Language last.
    for (SettingStep step : {SettingStep::Tabs, SettingStep::Window, SettingStep::Controls, SettingStep::Language})
        m_controlValues.save(store, step);
    // The program ends: its icon leaves the tray with it.
    tray().setAnimated(false);
    tray().setActive(false);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainForm::FormResize()
{
    // 45 px from the right edge, just below the menu bar: at width 971 the 33-px panel spans x 926
    // to 958, 12 px short of the edge.
    WarningPanel->move(width() - 45, menuBar()->height());
}
