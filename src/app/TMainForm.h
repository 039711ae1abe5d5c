#pragma once

#include "controls/Component.h"
#include "controls/HandlerGuard.h"
#include "controls/WindowServices.h"
#include "data/Database.h"
#include "language/CaptionTable.h"
#include "language/InterfaceLanguage.h"
#include "language/QtTexts.h"
#include "reminders/ReminderMonitor.h"
#include "services/ControlValues.h"

#include <QImage>
#include <QMainWindow>

#include <memory>
#include <vector>

struct AppServices;
struct MainMenu;
class Composition;
class LanguageTexts;
class MainDataSets;
class PictureQueue;
class AnimatedPicture;
class QDialog;
class QLabel;
class QMenu;
class QTabWidget;
class QTimer;
class TrayIcon;

// The main window: owns the database connection, the data sets of the diary,
// the timers, the tabs and the other windows, which the composition builds.
// It registers each tab and window and loops over them: at creation, at the
// first showing, when the language is applied and at exit. The content of a
// tab and its handlers live in the tab's own class.
class TMainForm : public QMainWindow, private MonitorHost {
    Q_OBJECT
public:
    // Opens the database in the program's folder and the data sets that are
    // open from creation; raises DatabaseError when that fails.
    explicit TMainForm(AppServices& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    QString GetLanguageWord(int identifier);
    void MakeLanguage();
    InterfaceLanguage currentLanguage() const;

    const QString& photosFolder() const { return m_photosFolder; }
    void setPhotosFolder(const QString& folder) { m_photosFolder = folder; }

    Database& database() { return *m_database; }
    MainDataSets& data();
    Composition& composition() { return *m_composition; }
    HandlerGuard& guard() { return m_guard; }
    WindowServices& windowServices() { return m_windowServices; }
    CaptionTable& captions() { return m_captions; }
    ControlValues& controlValues() { return m_controlValues; }
    AppServices& services() { return m_services; }
    // The program's one picture queue: previews and the viewer decode there.
    PictureQueue& pictures() { return *m_pictures; }
    // The tabs in the order of the tab control, then the other windows in the order of their creation.
    std::vector<Component*> components() const;
    // The registered tab or window of that class.
    template <class T> T* component() const
    {
        for (Component* c : components()) {
            if (auto* found = dynamic_cast<T*>(c))
                return found;
        }
        return nullptr;
    }
    // Another start of the program on this database asked for this window:
    // it comes back as from the tray, raised and activated.
    void BringToFront();
    // Hides the window into the tray, where only the icon stands for it. A
    // desktop without a notification area gets the window minimised instead,
    // so the program never runs without a window or an icon to bring it back.
    void HideToTray();
    // Brings the window back from the tray (or from the taskbar) at the size,
    // place and maximised state it had; the icon leaves the tray.
    void RestoreFromTray();
    TrayIcon& tray() const;
    ReminderMonitor& monitor() { return m_monitor; }

    // Controls of the frame.
    MainMenu* menu() const { return m_menu.get(); }
    QTabWidget* MainPageControl;
    QLabel* StatusBarPanel;
    // The blinking warning of a periodic reminder past its maximum period.
    QWidget* WarningPanel;
    AnimatedPicture* WarningRxGIFAnimator;
    // The tray icon's menu: N18 "Восстановить", the separator N19, N17 "Выход".
    QMenu* TrayPopupMenu;
    QAction *N18, *N19, *N17;
    QTimer *Timer1, *Timer2, *VersionTimer;
    QImage NoImageImage, WrongWayImage;

    bool firstShowPending = true;

    // Handlers.
    void FormShow();
    void FormCloseQuery();
    void FormClose();
    void FormResize();
    void N25Click();
    void N26Click();
    void N27Click();
    void N6Click();
    void ray1Click();
    void RxTrayIcon1Click();
    void N18Click();
    void N17Click();
    void N2Click();
    // The reminder monitor's tick.
    void Timer1Timer();
    void WarningRxGIFAnimatorClick();
    void Timer2Timer();
    void VersionTimerTimer();
    // The new-version check: returns at once, and the version window shows
    // later if the published version differs from the running one.
    void CheckNewVersions();

Q_SIGNALS:
    // The window has closed and written its settings: the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The minimise button hides the window into the tray.
    void changeEvent(QEvent* event) override;

private:
    void buildFrame();
    void buildTimers();
    void buildTray();
    void addMissingTexts();
    void wireMenu();
    void registerComponents();
    void bindOwnSettings();
    void addOwnCaptions();
    void firstShowing();
    void eachComponent(FirstShowingStep step);
    void restoreBounds();
    void checkLanguage(QAction* item);
    void wireReminders();
    // Runs f with the monitor paused; it resumes afterwards, unless the program is ending.
    template <class F> void whileMonitorPaused(F&& f);
    // Shows an alarm window modally, the tray icon blinking meanwhile, then re-opens the lists.
    template <class Reopen> void runAlarm(QDialog& window, Reopen reopen);

    // What the monitor's tick acts on.
    const ReminderMoments& moments() const override;
    bool isHiddenInTray() const override;
    bool isWarningShown() const override;
    void showWarning(const QString& hint) override;
    void hideWarning() override;
    void blinkTray() override;
    void showOneTimeAlarm() override;
    void showPeriodicAlarm() override;
    bool startsMinimized() override;
    void hideToTray() override;

    AppServices& m_services;
    HandlerGuard m_guard;
    WindowServices m_windowServices;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<PictureQueue> m_pictures;
    std::unique_ptr<MainMenu> m_menu;
    std::unique_ptr<Composition> m_composition;
    std::unique_ptr<LanguageTexts> m_texts;
    CaptionTable m_captions;
    QtTexts m_qtTexts;
    ControlValues m_controlValues;
    QString m_photosFolder;
    ReminderMonitor m_monitor;
    // The window was asked to close: nothing re-opens or restarts any more.
    bool m_closing = false;
};
