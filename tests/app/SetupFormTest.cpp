/*
 * Drives the settings window inside a main window built by the MainWindowTestCase fixture f, which
 * supplies settings, a start-with-system entry, a prompter that records messages and folder
 * choices, and a clock. Each test writes stored options first and then calls open(), so the window
 * reads them as it shows. The test then sets its controls and clicks BitBtn2 for OK or BitBtn1 for
 * cancel. Results are checked in the settings (often through reopenedSettings(), to see what
 * reached the store), in the start-up entry and its enable and disable counts, and in the main
 * form's photosFolder().
 */
#include "MainWindowTestCase.h"

#include "app/MainMenu.h"
#include "app/TSetupForm.h"
#include "controls/FolderEdit.h"
#include "controls/DatePicker.h"
#include "parameters/ParametersTab.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {
// Returns the accessible Name text of a widget, or an empty string when Qt gives no accessible
// interface for it; used for controls whose names are not shown as label text.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Wrapped as a QString so it can be appended to paths: "/" on Unix, "\" on Windows.
QString separator()
{
    return QString(QDir::separator());
}
} // namespace

// The settings window in a running main window: what each showing reads, what
// OK stores and in which order, what "Отмена" leaves, and an empty folder field.
class SetupFormTest : public MainWindowTestCase {
    Q_OBJECT

    TSetupForm* w = nullptr;

    // Shows the window over the main window, without its modal loop.
    TSetupForm* open()
    {
        // The main form is shown only once per test, so a second open() reuses the same form and
        // window, as cancel_storesNothing does.
        if (!f->form())
            f->show();
        w = component<TSetupForm>();
        // Plain show() keeps the test running instead of entering the window's modal loop.
        w->show();
        return w;
    }
    QString executableEntry() const
    {
        // The entry OK is expected to write: the running executable's path with native separators,
        // in double quotes.
        return QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + QLatin1Char('"');
    }

private Q_SLOTS:
    void menuItem_opensTheWindowModally()
    {
        TMainForm& form = f->show();
        auto* setup = component<TSetupForm>();
        bool modal = false;
        // A zero-delay timer fires only once the modal loop started by the menu action is running.
        // It records whether the window is then the active modal widget, and clicks cancel so that
        // trigger() can return.
        QTimer::singleShot(0, setup, [&] {
            modal = QApplication::activeModalWidget() == setup;
            setup->BitBtn1->click();
        });
        form.menu()->N4->trigger();
        QVERIFY(modal);
        QVERIFY(!setup->isVisible());
        QVERIFY(!(setup->windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void showing_readsTheStoredOptions_data()
    {
        QTest::addColumn<QVariant>("minimized");
        QTest::addColumn<QVariant>("period");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("minimizedChecked");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("startChecked");
        // With nothing stored, the defaults are unchecked boxes and 30 days. Any non-empty
        // start-up entry checks CheckBox2. Stored strings such as "1" and "45" are not read as
        // numbers, so they give the defaults. A stored period of 0 shows as 1.
        QTest::newRow("nothing stored") << QVariant() << QVariant() << QString() << false << 30 << false;
        QTest::newRow("stored") << QVariant(1) << QVariant(45) << "\"/opt/reefnote/reefnote\"" << true << 45 << true;
        QTest::newRow("any number but 0 is on")
            << QVariant(7) << QVariant(300000) << QString() << true << 300000 << false;
        QTest::newRow("0 is off") << QVariant(0) << QVariant(1) << QString() << false << 1 << false;
        QTest::newRow("mistyped") << QVariant(QStringLiteral("1")) << QVariant(QStringLiteral("45")) << QString()
                                  << false << 30 << false;
        QTest::newRow("period beyond the field's limits")
            << QVariant() << QVariant(0) << QString() << false << 1 << false;
    }
    void showing_readsTheStoredOptions()
    {
        QFETCH(QVariant, minimized);
        QFETCH(QVariant, period);
        QFETCH(QString, entry);
        QFETCH(bool, minimizedChecked);
        QFETCH(int, days);
        QFETCH(bool, startChecked);
        // Int values are written as integers, other valid values as strings, and invalid ones are
        // skipped so the key stays absent.
        auto store = [this](const char* name, const QVariant& value) {
            if (value.typeId() == QMetaType::Int)
                f->settings->writeInteger(QString::fromLatin1(name), value.toInt());
            else if (value.isValid())
                f->settings->writeString(QString::fromLatin1(name), value.toString());
        };
        store("STARTTRAYMINIMIZED", minimized);
        store("WATTERPARAMETERSPERIOD", period);
        f->startWithSystem.setEntry(entry);
        open();
        QCOMPARE(w->CheckBox1->isChecked(), minimizedChecked);
        QCOMPARE(w->RxSpinEdit1->value(), days);
        QCOMPARE(w->CheckBox2->isChecked(), startChecked);
        QCOMPARE(w->DirectoryEdit1->folder(), form().photosFolder());
    }

    void ok_storesEveryOptionAtOnce()
    {
        open();
        const QString folder = f->configDir.filePath(QStringLiteral("pictures"));
        w->CheckBox1->setChecked(true);
        w->RxSpinEdit1->setValue(45);
        w->CheckBox2->setChecked(true);
        w->DirectoryEdit1->setFolder(folder);
        w->BitBtn2->click();
        QVERIFY(!w->isVisible());

        // In the store before the main window closes, so a run that is killed keeps them.
        const auto stored = f->reopenedSettings();
        QCOMPARE(stored->readInteger(QStringLiteral("STARTTRAYMINIMIZED")), std::optional<int>(1));
        QCOMPARE(stored->readInteger(QStringLiteral("WATTERPARAMETERSPERIOD")), std::optional<int>(45));
        // The folder is stored with native separators and one trailing separator, e.g.
        // configDir/pictures becomes ".../pictures/" on Unix.
        const QString withSeparator = QDir::toNativeSeparators(folder) + separator();
        QCOMPARE(stored->readString(QStringLiteral("PHOTOSPATH")), std::optional<QString>(withSeparator));
        QCOMPARE(f->startWithSystem.entry(), executableEntry());
        // The photos folder is the program's at once, though it does not exist.
        QCOMPARE(form().photosFolder(), withSeparator);
        QVERIFY(!QDir(folder).exists());
        // A folder that does not exist raises no message.
        QVERIFY(f->prompter.messages.isEmpty());
    }

    void ok_storesOffAsOffAndLeavesNoStartUpEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("entry present") << "\"/old/place/reefnote\"";
        QTest::newRow("entry absent") << QString();
    }
    void ok_storesOffAsOffAndLeavesNoStartUpEntry()
    {
        QFETCH(QString, entry);
        // Starting from 1 shows that OK writes 0 rather than leaving the key as it was.
        f->settings->writeInteger(QStringLiteral("STARTTRAYMINIMIZED"), 1);
        f->startWithSystem.setEntry(entry);
        open();
        w->CheckBox1->setChecked(false);
        w->CheckBox2->setChecked(false);
        w->BitBtn2->click();
        QCOMPARE(f->reopenedSettings()->readInteger(QStringLiteral("STARTTRAYMINIMIZED")), std::optional<int>(0));
        QVERIFY(f->startWithSystem.entry().isEmpty());
        // Whether an entry existed or not, unchecking clears it and never calls enable.
        QCOMPARE(f->startWithSystem.enableCount, 0);
        QVERIFY(f->prompter.errors.isEmpty());
    }

    void ok_writesTheEntryWithTheProgramsCurrentPath()
    {
        // The program was moved since the entry was written.
        f->startWithSystem.setEntry(QStringLiteral("\"/old/place/reefnote\""));
        open();
        // An entry with an outdated path still checks the box, and OK rewrites it with the current
        // path.
        QVERIFY(w->CheckBox2->isChecked());
        w->BitBtn2->click();
        QCOMPARE(f->startWithSystem.entry(), executableEntry());
    }

    void ok_endsTheFolderWithOneSeparator_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // With or without a trailing separator, e.g. "<temp>/reef" and "<temp>/reef/", both are
        // stored as "<temp>/reef/".
        const QString base = QDir::toNativeSeparators(QDir::tempPath() + QStringLiteral("/reef"));
        QTest::newRow("without a separator") << base << base + separator();
        QTest::newRow("with a separator") << base + separator() << base + separator();
    }
    void ok_endsTheFolderWithOneSeparator()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        open();
        w->DirectoryEdit1->setFolder(typed);
        w->BitBtn2->click();
        QCOMPARE(f->settings->readString(QStringLiteral("PHOTOSPATH")), std::optional<QString>(stored));
        QCOMPARE(form().photosFolder(), stored);
    }

    void ok_keepsTheRunningHistoryPeriod_nextStartTakesTheNewOne()
    {
        open();
        auto* parameters = component<ParametersTab>();
        // OK does not move the start date of the running parameter history. Only a newly built
        // main form takes the new period: 45 days before the clock's now, compared by date alone.
        const DateTime from = parameters->DateTimePicker9->dateTime();
        w->RxSpinEdit1->setValue(45);
        w->BitBtn2->click();
        QCOMPARE(parameters->DateTimePicker9->dateTime(), from);

        f->destroy();
        f->show();
        const DateTime next = component<ParametersTab>()->DateTimePicker9->dateTime();
        QCOMPARE(next.datePart(), f->clock.now().addDays(-45).datePart());
    }

    void cancel_storesNothing()
    {
        open();
        const QString folder = form().photosFolder();
        w->CheckBox1->setChecked(true);
        w->RxSpinEdit1->setValue(45);
        w->CheckBox2->setChecked(true);
        w->DirectoryEdit1->setFolder(QDir::tempPath());
        w->BitBtn1->click();
        QVERIFY(!w->isVisible());
        // After cancel the keys stay absent; an absent folder reads as empty.
        QVERIFY(!f->settings->readInteger(QStringLiteral("STARTTRAYMINIMIZED")).has_value());
        QVERIFY(!f->settings->readInteger(QStringLiteral("WATTERPARAMETERSPERIOD")).has_value());
        QVERIFY(f->settings->readString(QStringLiteral("PHOTOSPATH")).value_or(QString()).isEmpty());
        // The start-up entry was neither enabled nor disabled.
        QCOMPARE(f->startWithSystem.enableCount + f->startWithSystem.disableCount, 0);
        QCOMPARE(form().photosFolder(), folder);
        // The next showing reads the stored values again.
        open();
        QVERIFY(!w->CheckBox1->isChecked());
        // 30 is the default period, since nothing was stored.
        QCOMPARE(w->RxSpinEdit1->value(), 30);
        QCOMPARE(w->DirectoryEdit1->folder(), folder);
    }

    void emptyFolder_isRefusedAndNothingIsStored_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        // A field of blanks is refused like an empty one.
        QTest::newRow("blanks") << "   ";
    }
    void emptyFolder_isRefusedAndNothingIsStored()
    {
        QFETCH(QString, typed);
        // With language 2 the refusal text is the word with id 1908 in that language, which
        // contains "Cancel". Exactly one message is expected.
        f->settings->writeInteger(QStringLiteral("LANGUAGE"), 2);
        open();
        const QString folder = form().photosFolder();
        w->CheckBox1->setChecked(true);
        w->DirectoryEdit1->setFolder(typed);
        w->BitBtn2->click();
        QCOMPARE(f->prompter.messages, QStringList{form().GetLanguageWord(1908)});
        QVERIFY(f->prompter.messages.first().contains(QLatin1String("Cancel")));
        // The window waits for a folder.
        QVERIFY(w->isVisible());
        QCOMPARE(form().photosFolder(), folder);
        const auto stored = f->reopenedSettings();
        QVERIFY(!stored->readInteger(QStringLiteral("STARTTRAYMINIMIZED")).has_value());
        QVERIFY(stored->readString(QStringLiteral("PHOTOSPATH")).value_or(QString()).isEmpty());
        QCOMPARE(f->startWithSystem.enableCount + f->startWithSystem.disableCount, 0);
    }

    void folderChooser_opensOnThePhotosFolder()
    {
        open();
        const QString chosen = QDir::toNativeSeparators(QDir::tempPath());
        // The prompter answers the next folder chooser with the temp path. The field is emptied,
        // so the chooser's starting folder must come from the photos folder and not from the
        // field.
        f->prompter.chooseNext(chosen);
        w->DirectoryEdit1->setFolder(QString());
        w->DirectoryEdit1->browse();
        QCOMPARE(f->prompter.folderChoosersIn, QStringList{form().photosFolder()});
        QCOMPARE(w->DirectoryEdit1->folder(), chosen);
    }

    void controls_speakTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Russian") << 1;
        QTest::newRow("English") << 2;
        QTest::newRow("German") << 3;
    }
    void controls_speakTheInterfaceLanguage()
    {
        QFETCH(int, language);
        f->settings->writeInteger(QStringLiteral("LANGUAGE"), language);
        open();
        const TMainForm& main = form();
        // GetLanguageWord is called through a non-const reference, hence the cast on the const
        // form.
        auto word = [&main](int id) { return const_cast<TMainForm&>(main).GetLanguageWord(id); };
        QCOMPARE(w->windowTitle(), word(1900));
        QCOMPARE(w->CheckBox2->text(), word(1901));
        QCOMPARE(w->BitBtn1->text(), word(1907));
        // This label keeps the same fixed text in every language.
        QCOMPARE(w->Label4->text(), QStringLiteral("Дирректория для изображений:"));
        QCOMPARE(accessibleName(w->DirectoryEdit1), word(1909));
        // The spin box's accessible name is three words joined by single spaces.
        QCOMPARE(accessibleName(w->RxSpinEdit1), word(1903) + ' ' + word(1904) + ' ' + word(1905));
    }
};

// QTEST_MAIN creates the application and runs every private slot, feeding each _data slot's rows
// to the test of the same name.
QTEST_MAIN(SetupFormTest)
#include "SetupFormTest.moc"
