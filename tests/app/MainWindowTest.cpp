/*
 * Tests TMainForm's start-up, showing, language switching and closing through the fixture f, which
 * builds the form on a fresh database with its own settings store and a prompter that records
 * errors and messages. Most tests seed values in f->settings, build the form with f->show() or
 * f->create(), and check the form or read back what closing wrote through f->reopenedSettings().
 * Some run the whole program through runProgram and check its exit code. Others scan the resource
 * table, and the sources for message numbers, so that every caption and message has Russian,
 * English and German text, and compare screen-reader texts across languages.
 */
#include "MainWindowTestCase.h"

#include "app/MainDataSets.h"
#include "app/MainMenu.h"
#include "app/ProgramRun.h"
#include "app/SingleInstance.h"
#include "data/DataSet.h"
#include "data/DatabaseError.h"
#include "journal/JournalDataSets.h"
#include "journal/JournalTab.h"
#include "language/LanguageDataSets.h"
#include "parameters/ParameterDataSets.h"
#include "parameters/TWatterParametersForm.h"
#include "reminders/ReminderDataSets.h"
#include "reminders/RemindersTab.h"
#include "reminders/TPerRemForm.h"
#include "reminders/TRazRemForm.h"
#include "app/TSetupForm.h"
#include "inhabitants/TEditReferenceForm.h"
#include "journal/THydrobiontJournalForm.h"
#include "utilities/TAboutBox.h"
#include "utilities/TStopWatchForm.h"
#include "utilities/TVersionForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScreen>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QDeadlineTimer>
#include <QTimer>

// The main window's start-up, language and exit sequences, headless on a
// fresh database with a settings file of its own.
class MainWindowTest : public MainWindowTestCase {
    Q_OBJECT

    QString tabText(int index) const { return f->form()->MainPageControl->tabText(index); }

    // 1 rollback journal, 2 write-ahead log; read while no connection is open.
    static QByteArray journalModeInHeader(const QString& path)
    {
        // Opened as a plain file, so this works while no SQLite connection is open.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        // Bytes 18 and 19 of the SQLite header are the file format's write and read versions: 1
        // and 1 for a rollback journal, 2 and 2 for write-ahead logging. An unreadable file gives
        // an empty array.
        return file.read(20).mid(18, 2);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The bounds below assume a desktop-sized screen, as CTest configures the headless platform's.
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        // Several tests place the window at 100,100 with sizes up to 1004 x 804 and expect it to
        // fit the screen, so a smaller screen would fail them for the wrong reason.
        QVERIFY2(screen.width() >= 1280 && screen.height() >= 1024,
                 qPrintable(QStringLiteral("a %1 x %2 screen: run the test through CTest")
                                .arg(screen.width())
                                .arg(screen.height())));
    }
    // With nothing stored, every value comes from the form's defaults: 100,100 and 914 x 705,
    // Russian checked, the first main tab and the reminders' second sub-tab. The photos folder is
    // made beside the database, BASEPATH is written at start, and Timer1 running shows that the
    // first showing reached its end.
    void firstStart_emptyStore_usesDefaults()
    {
        TMainForm& form = f->show();
        QVERIFY(!form.firstShowPending);
        QCOMPARE(form.pos(), QPoint(100, 100));
        QCOMPARE(form.size(), QSize(914, 705));
        QVERIFY(form.menu()->N25->isChecked());
        QVERIFY(!form.menu()->N26->isChecked());
        QCOMPARE(tabText(0), QStringLiteral("Параметры"));
        QCOMPARE(form.MainPageControl->currentIndex(), 0);
        QCOMPARE(form.component<RemindersTab>()->RemPageControl->currentIndex(), 1);
        QCOMPARE(form.controlValues().value(QStringLiteral("WATTERPARAMETERSPERIOD")), 30);
        QCOMPARE(form.controlValues().value(QStringLiteral("ADDJOURNALRECORD")), 1);
        QCOMPARE(form.controlValues().value(QStringLiteral("LATINNAMESORTRADIOBUTTON")), 1);
        const QString photos = f->database.folder() + QStringLiteral("Photos") + QDir::separator();
        QCOMPARE(form.photosFolder(), photos);
        QVERIFY(QDir(photos).exists());
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Timer1->interval(), 3000);
        QVERIFY(form.data().parameters().MeasuresTypeQuery.isOpen());
        QVERIFY(form.data().reminders().PerRemQuery.isOpen());
        QCOMPARE(*f->settings->readString(QStringLiteral("BASEPATH")), f->database.folder());
        QVERIFY(f->prompter.errors.isEmpty());
    }

    void frame_hasTabsMenuAndTimersAsDesigned()
    {
        // create() builds the form without showing it, so the timers that start at construction
        // already run while Timer1 does not.
        TMainForm& form = f->create();
        const QStringList tabs{"TabSheet1", "TabSheet6", "TabSheet8", "TabSheet2", "TabSheet3", "TabSheet4"};
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(form.MainPageControl->widget(i)->objectName(), tabs[i]);
        QCOMPARE(form.component<RemindersTab>()->RemPageControl->tabText(0), QStringLiteral("Разовые напоминания"));
        MainMenu& m = *form.menu();
        QCOMPARE(m.N6->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
        QCOMPARE(m.N29->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
        QCOMPARE(m.ray1->shortcut(), QKeySequence(Qt::Key_F12));
        QVERIFY(!m.AltF41->isVisible());
        QVERIFY(!m.N27->isEnabled());
        QVERIFY(!m.N30->isEnabled());
        for (QAction* disabled : {m.N23->menuAction(), m.N34, m.N32, m.N35})
            QVERIFY(!disabled->isEnabled());
        QVERIFY(!form.Timer1->isActive()); // switched on only at the end of the first showing
        QVERIFY(form.Timer2->isActive());
        QCOMPARE(form.Timer2->interval(), 70000);
        // 86,400,000 ms is one day between version checks; Timer2's 70,000 ms is 70 seconds.
        QCOMPARE(form.VersionTimer->interval(), 86400000);
        QVERIFY(form.VersionTimer->isActive());
        QVERIFY(form.WarningPanel->isHidden());
        // The minimum that stored bounds are raised to (see the next test).
        QCOMPARE(form.minimumSize(), QSize(886, 703));
        QVERIFY(!form.NoImageImage.isNull() && !form.WrongWayImage.isNull());
        QVERIFY(form.findChild<QObject*>(QStringLiteral("TWatterParametersForm")));
        QVERIFY(form.findChild<QObject*>(QStringLiteral("TVersionForm")));
    }

    // The stored width 500 is below the 886 minimum and becomes 886, while the height 1000 is
    // above 703 and is kept. Stored tab indexes choose main tab 4 and the reminders' first
    // sub-tab.
    void storedBounds_areRestoredAndRaisedToMinimum()
    {
        f->settings->writeInteger(QStringLiteral("MAINFORMLEFT"), 40);
        f->settings->writeInteger(QStringLiteral("MAINFORMTOP"), 30);
        f->settings->writeInteger(QStringLiteral("MAINFORMWIDTH"), 500);
        f->settings->writeInteger(QStringLiteral("MAINFORMHEIGHT"), 1000);
        f->settings->writeInteger(QStringLiteral("MAINPAGECONTROLTABINDEX"), 4);
        f->settings->writeInteger(QStringLiteral("REMPAGECONTROLTABINDEX"), 0);
        TMainForm& form = f->show();
        QCOMPARE(form.pos(), QPoint(40, 30));
        QCOMPARE(form.size(), QSize(886, 1000));
        QCOMPARE(form.MainPageControl->currentIndex(), 4);
        QCOMPARE(form.component<RemindersTab>()->RemPageControl->currentIndex(), 0);
    }

    // Bounds from a damaged store, or from a run with other screens, still leave the window on a screen.
    void storedBounds_keepTheWindowOnTheScreen_data()
    {
        QTest::addColumn<QRect>("stored"); // left, top, width, height as stored
        QTest::addColumn<QRect>("frame");  // where the window's outer edge lands; empty: just on the screen
        QTest::newRow("wider and taller than any screen") << QRect(100, 100, 100000, 100000) << QRect();
        QTest::newRow("far off to the top left") << QRect(-100000, -100000, 914, 705) << QRect();
        QTest::newRow("far off to the bottom right") << QRect(100000, 100000, 914, 705) << QRect();
        // In these rows the frame is the stored size plus 4 pixels each way: 914 x 705 placed at x
        // = -300 lands at x = 0 as 918 x 709.
        QTest::newRow("partly off the left edge") << QRect(-300, 100, 914, 705) << QRect(0, 100, 918, 709);
        QTest::newRow("on the screen: as stored") << QRect(300, 250, 1000, 800) << QRect(300, 250, 1004, 804);
    }
    void storedBounds_keepTheWindowOnTheScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, frame);
        f->settings->writeInteger(QStringLiteral("MAINFORMLEFT"), stored.x());
        f->settings->writeInteger(QStringLiteral("MAINFORMTOP"), stored.y());
        f->settings->writeInteger(QStringLiteral("MAINFORMWIDTH"), stored.width());
        f->settings->writeInteger(QStringLiteral("MAINFORMHEIGHT"), stored.height());
        TMainForm& form = f->show();
        const QRect screen = form.screen()->availableGeometry();
        // The whole outer frame, not only the client area, has to lie inside the screen's
        // available geometry.
        QVERIFY2(screen.contains(form.frameGeometry()),
                 qPrintable(
                     QStringLiteral("%1,%2 %3 x %4").arg(form.x()).arg(form.y()).arg(form.width()).arg(form.height())));
        QVERIFY(form.width() >= 886 && form.height() >= 703);
        if (!frame.isEmpty())
            QCOMPARE(form.frameGeometry(), frame);
        // The offscreen screen is smaller than 100,000 pixels: the window takes all of it.
        if (stored.width() > screen.width())
            QCOMPARE(form.frameGeometry(), screen);
        // Closing writes the adjusted bounds, not the stored ones, so the next start opens on the
        // screen.
        form.close();
        const auto reopened = f->reopenedSettings();
        QCOMPARE(reopened->readInteger(QStringLiteral("MAINFORMWIDTH")), std::optional<int>(form.width()));
        QCOMPARE(reopened->readInteger(QStringLiteral("MAINFORMLEFT")), std::optional<int>(form.x()));
    }

    void storedLanguage_selectsCaptions_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("firstTab");
        QTest::addColumn<int>("writtenBack");
        // Only the integers 1, 2 and 3 choose a language. Any other number, zero, or a value
        // stored as text falls back to Russian, and closing writes 1 back in its place.
        QTest::newRow("English") << QVariant(2) << QStringLiteral("Parameters") << 2;
        QTest::newRow("German, though its item is disabled") << QVariant(3) << QStringLiteral("Parameter") << 3;
        QTest::newRow("Russian") << QVariant(1) << QStringLiteral("Параметры") << 1;
        QTest::newRow("unknown number") << QVariant(7) << QStringLiteral("Параметры") << 1;
        QTest::newRow("zero") << QVariant(0) << QStringLiteral("Параметры") << 1;
        QTest::newRow("stored as text") << QVariant(QStringLiteral("2")) << QStringLiteral("Параметры") << 1;
    }
    void storedLanguage_selectsCaptions()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, firstTab);
        QFETCH(int, writtenBack);
        // The row's type decides how it is stored, so "2" is written as text and is not read as
        // English.
        if (stored.metaType().id() == QMetaType::Int)
            f->settings->writeInteger(QStringLiteral("LANGUAGE"), stored.toInt());
        else
            f->settings->writeString(QStringLiteral("LANGUAGE"), stored.toString());
        TMainForm& form = f->show();
        QCOMPARE(tabText(0), firstTab);
        // Language 3 is applied from the store even though the menu item stays disabled.
        QVERIFY(!form.menu()->N27->isEnabled());
        form.close();
        QCOMPARE(f->reopenedSettings()->readInteger(QStringLiteral("LANGUAGE")), std::optional<int>(writtenBack));
    }

    // The switch takes effect at once, but LANGUAGE is written only at close: mid-run the reopened
    // store holds no value. The last choice before closing, English, is written as 2.
    void languageMenu_switchesAtOnceAndIsWrittenAtClose()
    {
        TMainForm& form = f->show();
        form.menu()->N26->trigger();
        QVERIFY(form.menu()->N26->isChecked());
        QVERIFY(!form.menu()->N25->isChecked());
        QCOMPARE(tabText(0), QStringLiteral("Parameters"));
        QCOMPARE(form.menu()->N6->text(), form.GetLanguageWord(15));
        QCOMPARE(form.windowTitle(), QStringLiteral("Reefnote")); // the title has no text identifier
        QVERIFY(!f->reopenedSettings()->readInteger(QStringLiteral("LANGUAGE")).has_value());
        form.menu()->N25->trigger();
        QCOMPARE(tabText(0), QStringLiteral("Параметры"));
        form.menu()->N26->trigger();
        form.close();
        QCOMPARE(f->reopenedSettings()->readInteger(QStringLiteral("LANGUAGE")), std::optional<int>(2));
    }

    // The words Qt shows itself (a question's buttons, the file chooser) follow
    // the interface language, from Qt's own translations.
    void qtOwnTexts_followTheLanguage()
    {
        // A lambda, so that each call translates with whatever Qt translator is installed at that
        // moment.
        const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
        TMainForm& form = f->show();
        // Skipped when Qt's Russian catalogue is missing, because the expected texts come from it.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm")))
            QSKIP("Qt's translations are not installed");
        QCOMPARE(yes(), QStringLiteral("&Да"));
        form.menu()->N26->trigger();
        QCOMPARE(yes(), QStringLiteral("&Yes"));
        form.N27Click();
        QCOMPARE(yes(), QStringLiteral("&Ja"));
        form.menu()->N25->trigger();
        QCOMPARE(yes(), QStringLiteral("&Да"));
    }

    // An unknown number returns the text most recently fetched in the current language: after
    // number 1 it repeats that text, and after switching to English and fetching 2 it repeats
    // "Inhabitants".
    void missingIdentifier_returnsPreviousTextOfThatLanguage()
    {
        TMainForm& form = f->show();
        const QString known = form.GetLanguageWord(1);
        QCOMPARE(form.GetLanguageWord(987654), known);
        form.menu()->N26->trigger();
        QCOMPARE(form.GetLanguageWord(2), QStringLiteral("Inhabitants"));
        QCOMPARE(form.GetLanguageWord(987654), QStringLiteral("Inhabitants"));
    }

    void everyCaptionIdentifier_hasAllThreeTexts()
    {
        TMainForm& form = f->create();
        DataSet texts(form.database(), QStringLiteral("Texts"), QStringLiteral("SELECT * FROM resource"));
        texts.open();
        // Every identifier the form's captions registered needs a row in resource, and none of its
        // three language columns may be empty.
        for (int id : form.captions().identifiers()) {
            QVERIFY2(texts.locate(id), qPrintable(QStringLiteral("no text %1").arg(id)));
            for (const char* column : {"RUSSIAN", "ENGLISH", "GERMAN"})
                QVERIFY2(!texts.asString(QString::fromLatin1(column)).isEmpty(),
                         qPrintable(QStringLiteral("text %1 has no %2").arg(id).arg(column)));
        }
    }

    // Values seeded before start are replaced by the form's own state at close: ADDJOURNALRECORD 2
    // and LATINNAMESORTRADIOBUTTON 5 come back as 0, while the panel width 400 is kept.
    void close_writesEverySettingWithItsType()
    {
        f->settings->writeInteger(QStringLiteral("ADDJOURNALRECORD"), 2);
        f->settings->writeInteger(QStringLiteral("LATINNAMESORTRADIOBUTTON"), 5);
        f->settings->writeInteger(QStringLiteral("PARAMGROUPBOXWIDTH"), 1000);
        f->settings->writeInteger(QStringLiteral("HYDROBIONTSLEFTPANELWIDTH"), 400);
        TMainForm& form = f->show();
        QSignalSpy closed(&form, &TMainForm::closed);
        form.menu()->N6->trigger(); // Alt+X
        QCOMPARE(closed.count(), 1);
        QVERIFY(!form.Timer1->isActive());
        // Closing also closes the data sets, not only the window.
        QVERIFY(!form.data().journal().JournalQuery.isOpen());
        QVERIFY(!form.data().language().RLanguageQuery.isOpen());
        const auto store = f->reopenedSettings();
        const QList<std::pair<const char*, int>> expected{{"MAINPAGECONTROLTABINDEX", 0},
                                                          {"REMPAGECONTROLTABINDEX", 1},
                                                          {"MAINFORMTOP", 100},
                                                          {"MAINFORMLEFT", 100},
                                                          {"MAINFORMWIDTH", 914},
                                                          {"MAINFORMHEIGHT", 705},
                                                          {"MEMOSNAMEGROUPBOXWIDTH", 153},
                                                          {"JOURNALTIMEGROUPBOXWIDTH", 137},
                                                          {"PHOTOALBUMPANELWIDTH", 185},
                                                          {"HYDROBIONTSLEFTPANELWIDTH", 400},
                                                          {"HYDROBIONTSCATGROUPBOXWIDTH", 133},
                                                          {"JOURNALPHOTOGROUPBOXHEIGHT", 150},
                                                          {"RAZREMGROUPBOXHEIGHT", 184},
                                                          {"PERREMGROUPBOXHEIGHT", 165},
                                                          {"HYDROBIONTNAMECOMBOBOXITEMINDEX", 0},
                                                          {"LATINNAMESORTRADIOBUTTON", 0},
                                                          {"ADDJOURNALRECORD", 0},
                                                          {"LANGUAGE", 1}};
        // A failure names the setting and shows -1 when it is missing.
        for (const auto& [name, value] : expected)
            QVERIFY2(store->readInteger(QString::fromLatin1(name)) == std::optional<int>(value),
                     qPrintable(QStringLiteral("%1 = %2, expected %3")
                                    .arg(name)
                                    .arg(store->readInteger(QString::fromLatin1(name)).value_or(-1))
                                    .arg(value)));
        // A stored width beyond the panel's limits is held within them.
        const int paramWidth = store->readInteger(QStringLiteral("PARAMGROUPBOXWIDTH")).value_or(-1);
        QVERIFY(paramWidth >= 30 && paramWidth <= 300);
        // The period belongs to the settings window: closing does not write it.
        QVERIFY(!store->readInteger(QStringLiteral("WATTERPARAMETERSPERIOD")).has_value());
    }

    void everyMessageIdentifier_hasAllThreeTexts()
    {
        // Handlers fetch their messages by number at the moment of use; find every such number in the sources.
        TMainForm& form = f->create();
        DataSet texts(form.database(), QStringLiteral("Texts"), QStringLiteral("SELECT * FROM resource"));
        texts.open();
        // Matches word(N) or GetLanguageWord(N) with a decimal literal; for example
        // GetLanguageWord(1026) gives number 1026.
        const QRegularExpression call(QStringLiteral("\\b(?:word|GetLanguageWord)\\((\\d+)\\)"));
        int found = 0;
        QDirIterator it(QStringLiteral(REEFNOTE_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            for (auto m = call.globalMatch(source); m.hasNext();) {
                const int id = m.next().captured(1).toInt();
                ++found;
                QVERIFY2(texts.locate(id), qPrintable(QStringLiteral("no text %1 (%2)").arg(id).arg(file.fileName())));
                for (const char* column : {"RUSSIAN", "ENGLISH", "GERMAN"})
                    QVERIFY2(!texts.asString(QString::fromLatin1(column)).isEmpty(),
                             qPrintable(QStringLiteral("text %1 has no %2").arg(id).arg(column)));
            }
        }
        // A pattern or folder that matched nothing would pass every check without testing
        // anything.
        QVERIFY(found > 0);
    }

    // A large or slow settings file costs one reading at start and one writing at exit, however many values.
    void startAndExit_readTheSettingsFileOnceAndWriteItOnce()
    {
        const QString path = f->configDir.filePath(QStringLiteral("counted.json"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // UNKNOWN is a key the program does not read; the single write at exit must keep it.
            file.write(
                R"({"LANGUAGE": 2, "MAINPAGECONTROLTABINDEX": 2, "PARAMGROUPBOXWIDTH": 120, "UNKNOWN": "kept"})");
        }
        // A store on its own file, so its counters see only this run; the other services are taken
        // from the fixture.
        FileSettingsStore store(path);
        AppServices services{store, f->startWithSystem, f->tray, f->clock, f->prompter, f->database.folder(), false};
        {
            TMainForm form(services);
            form.show();
            QCOMPARE(form.MainPageControl->tabText(0), QStringLiteral("Parameters"));
            QCOMPARE(form.MainPageControl->currentIndex(), 2);
            form.MainPageControl->setCurrentIndex(3);
            form.close();
        }
        // One read at start and one write at close, however many values are read and written in
        // between.
        QCOMPARE(store.fileReads(), 1);
        QCOMPARE(store.fileWrites(), 1);

        const FileSettingsStore fresh(path);
        QCOMPARE(fresh.readInteger(QStringLiteral("LANGUAGE")), std::optional<int>(2));
        // The tab changed during the run is written as 3, the in-range width 120 is kept, and
        // BASEPATH is added.
        QCOMPARE(fresh.readInteger(QStringLiteral("MAINPAGECONTROLTABINDEX")), std::optional<int>(3));
        QCOMPARE(fresh.readInteger(QStringLiteral("PARAMGROUPBOXWIDTH")), std::optional<int>(120));
        QCOMPARE(fresh.readString(QStringLiteral("BASEPATH")), std::optional<QString>(f->database.folder()));
        QCOMPARE(fresh.readString(QStringLiteral("UNKNOWN")), std::optional<QString>(QStringLiteral("kept")));
    }

    void endingWithoutClose_writesNothingOfTheRun()
    {
        TMainForm& form = f->show();
        form.menu()->N26->trigger();
        // Destroying the form without close writes nothing: LANGUAGE stays absent and no file is
        // ever made, so fileReads is 0.
        f->destroy(); // as when the program is killed: no close
        const auto store = f->reopenedSettings();
        QCOMPARE(store->readString(QStringLiteral("BASEPATH")), std::optional<QString>(QString()));
        QCOMPARE(store->readInteger(QStringLiteral("LANGUAGE")), std::nullopt);
        QCOMPARE(store->fileReads(), 0); // no file at all
    }

    // A hidden window's last geometry is still written at close: 210 and 1000.
    void closingWhileHidden_writesLastBounds()
    {
        TMainForm& form = f->show();
        form.move(210, 120);
        form.resize(1000, 760);
        form.hide();
        form.close();
        const auto store = f->reopenedSettings();
        QCOMPARE(store->readInteger(QStringLiteral("MAINFORMLEFT")), std::optional<int>(210));
        QCOMPARE(store->readInteger(QStringLiteral("MAINFORMWIDTH")), std::optional<int>(1000));
    }

    // Start-up steps run only on the first showing, so values stored after it (English, tab 3)
    // change nothing when the form is shown again.
    void laterShowing_runsNoStartUpSteps()
    {
        TMainForm& form = f->show();
        form.hide();
        f->settings->writeInteger(QStringLiteral("LANGUAGE"), 2);
        f->settings->writeInteger(QStringLiteral("MAINPAGECONTROLTABINDEX"), 3);
        form.show();
        QCOMPARE(tabText(0), QStringLiteral("Параметры"));
        QCOMPARE(form.MainPageControl->currentIndex(), 0);
    }

    // A stored photos folder that does not exist gives way, for this run only, to Photos beside
    // the database, and closing leaves the stored path as it was. A second fixture shows that an
    // existing stored folder with a non-ASCII name is used.
    void photosFolder_missingStoredFolderFallsBackForThisRun()
    {
        const QString gone = f->database.folder() + QStringLiteral("removed drive/photos/");
        f->settings->writeString(QStringLiteral("PHOTOSPATH"), gone);
        f->settings->flush();
        TMainForm& form = f->show();
        QCOMPARE(form.photosFolder(), f->database.folder() + QStringLiteral("Photos") + QDir::separator());
        form.close();
        QCOMPARE(f->reopenedSettings()->readString(QStringLiteral("PHOTOSPATH")), std::optional<QString>(gone));

        MainWindowFixture other;
        const QString kept = other.database.folder() + QStringLiteral("Мои фото") + QDir::separator();
        QVERIFY(QDir().mkpath(kept));
        other.settings->writeString(QStringLiteral("PHOTOSPATH"), kept);
        QCOMPARE(other.show().photosFolder(), kept);
    }

    // Dropping p_type makes one step of the first showing fail: a single error that names the
    // table and ends with a full stop. The steps after it, including starting Timer1, never run,
    // not even on a later showing.
    void errorInFirstShowing_endsItAtThatStep()
    {
        f->database.exec(QStringLiteral("DROP TABLE p_type"));
        TMainForm& form = f->show();
        QVERIFY(form.isVisible());
        QCOMPARE(f->prompter.errors.size(), 1);
        QVERIFY(f->prompter.errors[0].contains(QStringLiteral("p_type")));
        QVERIFY(f->prompter.errors[0].endsWith(QLatin1Char('.')));
        QVERIFY(!form.Timer1->isActive());
        form.hide();
        form.show(); // the remaining steps never run later
        QVERIFY(!form.Timer1->isActive());
    }

    void startUp_failsCleanlyOnABrokenDatabase_data()
    {
        QTest::addColumn<QString>("breakSql");
        QTest::addColumn<QByteArray>("replaceFile");
        // Four broken databases: a missing journal table, a missing text table, a file of 4096 'x'
        // bytes that is not a database, and no file at all.
        QTest::newRow("journal table missing") << QStringLiteral("DROP TABLE JOURNAL") << QByteArray();
        QTest::newRow("text table missing") << QStringLiteral("DROP TABLE resource") << QByteArray();
        QTest::newRow("not a database") << QString() << QByteArray(4096, 'x');
        QTest::newRow("file missing") << QString() << QByteArray("remove");
    }
    void startUp_failsCleanlyOnABrokenDatabase()
    {
        QFETCH(QString, breakSql);
        QFETCH(QByteArray, replaceFile);
        if (!breakSql.isEmpty())
            f->database.exec(breakSql);
        // A replaceFile value of "remove" deletes the database; any other non-empty value becomes
        // its whole content.
        if (replaceFile == "remove") {
            QVERIFY(QFile::remove(f->database.path()));
        } else if (!replaceFile.isEmpty()) {
            QFile file(f->database.path());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(replaceFile);
        }
        int argc = 0;
        // The program ends with code 1 after exactly one error, leaves no active window, and
        // writes no LANGUAGE.
        QCOMPARE(runProgram(*qApp, f->services), 1);
        QCOMPARE(f->prompter.errors.size(), 1);
        QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeWindow());
        QVERIFY(f->reopenedSettings()->readInteger(QStringLiteral("LANGUAGE")) == std::nullopt);
        Q_UNUSED(argc);
    }

    void unwritableDatabase_opensForReadingAndSaysSoOnce_data()
    {
        QTest::addColumn<bool>("writeAheadLog");
        QTest::addColumn<int>("language");
        QTest::newRow("rollback journal, Russian") << false << 1;
        QTest::newRow("rollback journal, German") << false << 3;
        QTest::newRow("write-ahead log, English") << true << 2;
    }
    void unwritableDatabase_opensForReadingAndSaysSoOnce()
    {
        QFETCH(bool, writeAheadLog);
        QFETCH(int, language);
        const QString path = f->database.path();
        f->database.exec(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO) VALUES (1, 46000, 'kept')"));
        // DELETE mode sets both header bytes back to 1.
        if (!writeAheadLog)
            f->database.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        // The header is kept so that the end of the test can check the read-only run left the
        // journal mode unchanged.
        const QByteArray header = journalModeInHeader(path);
        QCOMPARE(header, writeAheadLog ? QByteArray("\x02\x02") : QByteArray("\x01\x01"));
        // The folder lets no log be made beside the database, as on read-only media. (Tests run as root,
        // whom permissions do not stop; a folder under the name SQLite wants does.)
        for (const char* suffix : {"-wal", "-shm"})
            QVERIFY(QDir().mkdir(path + QLatin1String(suffix)));
        f->settings->writeInteger(QStringLiteral("LANGUAGE"), language);

        TMainForm& form = f->show();
        QVERIFY(form.database().isReadOnly());
        // Message 1026 is shown once, as a message rather than an error, in the chosen language.
        QCOMPARE(f->prompter.messages, QStringList{form.GetLanguageWord(1026)});
        QVERIFY(f->prompter.errors.isEmpty());
        QCOMPARE(form.data().journal().JournalQuery.count(), 1);
        QVERIFY(form.Timer1->isActive()); // the first showing ran to its end

        form.component<JournalTab>()->BitBtn15->click(); // a write: the error box, and the program goes on
        QCOMPARE(f->prompter.errors.size(), 1);
        // SQLite's "readonly" text is carried into the error.
        QVERIFY(f->prompter.errors[0].contains(QStringLiteral("readonly")));
        QCOMPARE(form.data().journal().JournalQuery.count(), 1);
        form.hide();
        form.show();
        // Showing the window again does not repeat the notice.
        QCOMPARE(f->prompter.messages.size(), 1);
        form.close();
        f->destroy();
        // Read after every connection is closed; the header bytes are the same as before the run.
        QCOMPARE(journalModeInHeader(path), header);
    }

    void startOnADiaryInUse_endsWithoutTouchingIt()
    {
        // The running instance claims this diary first, so the start below has to hand over to it.
        SingleInstance running(f->database.path(), f->services.instanceFolder);
        QVERIFY(running.claim());
        QSignalSpy asked(&running, &SingleInstance::activationRequested);
        // Opening this file would fail the start with the error box and exit code 1.
        QFile file(f->database.path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
        file.close();
        // Exit code 0 with no error shows that the start ended before opening the unreadable file.
        QCOMPARE(runProgram(*qApp, f->services), 0);
        QVERIFY(f->prompter.errors.isEmpty());
        // The activation request arrives through the event loop, so the test waits for it.
        QTRY_COMPARE(asked.count(), 1);
        QVERIFY(f->reopenedSettings()->readInteger(QStringLiteral("LANGUAGE")) == std::nullopt);
    }

    void secondStart_bringsTheRunningWindowForward()
    {
        // Minimised in the taskbar, as on a desktop without a notification area.
        f->tray.available = false;
        bool restored = false;
        bool refused = false;
        // Runs from the event loop once runProgram has started it: the window is minimised, a
        // second claim must be refused, and the running instance has up to 10 seconds to restore
        // the window.
        QTimer::singleShot(0, qApp, [&] {
            TMainForm* form = visibleMainForm();
            // No visible form means start-up failed; quitting lets runProgram return so that the
            // checks below fail.
            if (!form)
                return QCoreApplication::quit();
            form->showMinimized();
            SingleInstance second(f->database.path(), f->services.instanceFolder);
            refused = !second.claim();
            const QDeadlineTimer deadline(10000);
            while (form->isMinimized() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            restored = !form->isMinimized() && form->isVisible();
            form->close();
        });
        QCOMPARE(runProgram(*qApp, f->services), 0);
        QVERIFY(refused);
        QVERIFY(restored);
    }

    void bringToFront_showsAHiddenOrMinimisedWindow()
    {
        TMainForm& form = f->show();
        // Both routes are checked: from minimised, and from hidden as when the window sits in the
        // tray.
        form.showMinimized();
        form.BringToFront();
        QVERIFY(!form.isMinimized());
        QVERIFY(form.isVisible());
        form.hide(); // as in the tray
        form.BringToFront();
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
    }

    void inhabitantJournalTableMissing_isNoticedOnlyLater()
    {
        // HJOURNAL is not read during start-up, so dropping it causes no error when the window is
        // shown.
        f->database.exec(QStringLiteral("DROP TABLE HJOURNAL"));
        TMainForm& form = f->show();
        QVERIFY(form.isVisible());
        QVERIFY(f->prompter.errors.isEmpty());
    }

    void help_showsUnderConstruction()
    {
        TMainForm& form = f->show();
        form.menu()->N2->trigger();
        QCOMPARE(f->prompter.messages, QStringList{QStringLiteral("Under construction...")});
    }

    void everyControl_isNamedForScreenReaders()
    {
        TMainForm& form = f->show();
        QStringList unnamed;
        for (QWidget* w : form.findChildren<QWidget*>()) {
            const bool operable = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                  qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                                  qobject_cast<QComboBox*>(w);
            // Unnamed widgets and Qt's own qt_ children are skipped; every other operable control
            // needs a non-blank accessible name.
            if (!operable || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << w->objectName();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    // The windows a menu item or a button opens, each shown as its opener
    // would show it (the alarm windows are set up by the test itself).
    static QList<QWidget*> openedWindows(TMainForm& form)
    {
        return {form.component<TWatterParametersForm>(),
                form.component<TEditReferenceForm>(),
                form.component<THydrobiontJournalForm>(),
                form.component<TStopWatchForm>(),
                form.component<TAboutBox>(),
                form.component<TSetupForm>(),
                form.component<TVersionForm>()};
    }

    // What a screen reader says for each control: its accessible name and
    // description, for the controls of every tab and of every window.
    static QHash<QWidget*, QStringList> spokenTexts(TMainForm& form)
    {
        QHash<QWidget*, QStringList> spoken;
        auto collect = [&spoken](QWidget* root) {
            for (QWidget* w : root->findChildren<QWidget*>()) {
                const bool operable = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                      qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                                      qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
                // Only visible widgets are collected, which is why each tab and sub-page is made
                // current before its turn.
                if (!operable || !w->isVisible())
                    continue;
                if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
                    spoken[w] = {a->text(QAccessible::Name), a->text(QAccessible::Description)};
            }
        };
        // The current tab and sub-pages are put back afterwards, so the form ends as it started.
        const int shownTab = form.MainPageControl->currentIndex();
        for (int i = 0; i < form.MainPageControl->count(); ++i) {
            form.MainPageControl->setCurrentIndex(i);
            collect(form.MainPageControl->widget(i));
            // Every page of a tab's own tab control (the reminders' two sub-tabs).
            for (QTabWidget* pages : form.MainPageControl->widget(i)->findChildren<QTabWidget*>()) {
                const int shownPage = pages->currentIndex();
                for (int p = 0; p < pages->count(); ++p) {
                    pages->setCurrentIndex(p);
                    collect(pages->widget(p));
                }
                pages->setCurrentIndex(shownPage);
            }
        }
        form.MainPageControl->setCurrentIndex(shownTab);
        // The windows and the two alarm windows are collected while the test keeps them shown.
        for (QWidget* window : openedWindows(form))
            collect(window);
        collect(form.component<TRazRemForm>());
        collect(form.component<TPerRemForm>());
        return spoken;
    }

    void accessibleTexts_areInTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Russian") << 1;
        QTest::newRow("German") << 3;
    }
    void accessibleTexts_areInTheInterfaceLanguage()
    {
        QFETCH(int, language);
        TMainForm& form = f->show();
        for (QWidget* window : openedWindows(form))
            window->show();
        // The alarm windows as the monitor shows them, without their modal loops.
        const DateTime moment = DateTime::fromDateAndTime(QDate(2026, 12, 11), QTime(10, 0));
        // The alarm windows are filled directly, so their texts exist without running their modal
        // loops.
        form.component<TRazRemForm>()->setReminder({1, QStringLiteral("Feed"), moment});
        form.component<TPerRemForm>()->setReminder(
            {2, QStringLiteral("Water change"), QStringLiteral("Changed"), moment, 24, 48, moment.addDays(-1)});
        for (QWidget* alarm : {static_cast<QWidget*>(form.component<TRazRemForm>()),
                               static_cast<QWidget*>(form.component<TPerRemForm>())})
            alarm->show();
        // English is collected first as the reference; a text unchanged in the language under test
        // is then reported, unless that language's resource column holds it.
        form.N26Click();
        const QHash<QWidget*, QStringList> english = spokenTexts(form);
        chooseLanguage(language);
        const QHash<QWidget*, QStringList> spoken = spokenTexts(form);
        for (QWidget* window : openedWindows(form))
            window->hide();
        form.component<TRazRemForm>()->hide();
        form.component<TPerRemForm>()->hide();

        // A text the same in English and in this language is fine only when this
        // language's texts hold it too ("OK", "100%").
        DataSet texts(form.database(), QStringLiteral("Texts"), QStringLiteral("SELECT * FROM resource"));
        texts.open();
        // Language 3 is German; the other row, 1, is Russian.
        const QString column = language == 3 ? QStringLiteral("GERMAN") : QStringLiteral("RUSSIAN");
        QSet<QString> ownTexts;
        for (int row = 0; row < texts.count(); ++row)
            ownTexts << SqlValues::toText(texts.valueAt(row, texts.fieldIndex(column)));
        // The periodic alarm window's "Готово" and its journal label have no
        // language texts: they stay Russian in every language.
        const auto fixedRussian = [](QWidget* w) {
            // A widget with no name of its own is identified by its parent's name.
            const QString name = w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName();
            return qobject_cast<TPerRemForm*>(w->window()) &&
                   (name == QLatin1String("BitBtn1") || name == QLatin1String("LabeledEdit2"));
        };
        QStringList stillEnglish;
        for (auto it = spoken.cbegin(); it != spoken.cend(); ++it) {
            QWidget* w = it.key();
            if (fixedRussian(w))
                continue;
            for (int i = 0; i < it.value().size(); ++i) {
                const QString text = it.value()[i];
                if (!text.isEmpty() && text == english.value(w).value(i) && !ownTexts.contains(text))
                    stillEnglish << QStringLiteral("%1 in %2: \"%3\"")
                                        .arg(QString::fromLatin1(w->metaObject()->className()),
                                             w->objectName().isEmpty() ? w->parentWidget()->objectName()
                                                                       : w->objectName(),
                                             text);
            }
        }
        // Sorted so that a failing run lists the texts in a stable order.
        stillEnglish.sort();
        QVERIFY2(stillEnglish.isEmpty(), qPrintable(stillEnglish.join(QStringLiteral("\n"))));
    }

    // A diary made by an earlier version gets the texts of what came since,
    // and keeps the texts it has, changed or not.
    void olderDiary_getsTheTextsItLacks()
    {
        // Deleting 1908 and 3024 makes the diary resemble an older one, and the new Russian text
        // for 1010 a user's edit. At start the missing rows are added, 3024 with its Russian text,
        // and 1010 keeps the edit.
        f->database.exec(QStringLiteral("DELETE FROM resource WHERE ID IN (1908, 3024)"));
        f->database.exec(QStringLiteral("UPDATE resource SET RUSSIAN='Мои слова' WHERE ID=1010"));
        TMainForm& form = f->show();
        QCOMPARE(form.GetLanguageWord(3024), QStringLiteral("Открыть ссылку"));
        QVERIFY(!form.GetLanguageWord(1908).isEmpty());
        QCOMPARE(form.GetLanguageWord(1010), QStringLiteral("Мои слова"));
    }

    void resize_keepsWarningPanelInTheTopRightCorner()
    {
        TMainForm& form = f->show();
        form.resize(1200, 800);
        // The panel keeps a 45-pixel offset from the right edge: at width 1200, x is 1155.
        QCOMPARE(form.WarningPanel->x(), 1200 - 45);
    }
};

// QTEST_MAIN makes the QApplication that runProgram and the windows use, then runs the test slots.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
