/*
 * Drives the parameters tab of a running main window on a database seeded with two parameters, pH
 * and KH. It checks how the tab builds the journal sentence from a parameter's template, how it
 * stores measurements and corrections, how it filters the history by period, and how its chart
 * chooses a range. Each test starts from `initFixture`, which fixes the clock at 2026-12-11 10:00
 * and the C locale, and reads three data sets of the main form. Tests that need other stored
 * settings or an empty parameter table build their own `MainWindowFixture`, so the shared fixture
 * stays untouched.
 */
#include "MainWindowTestCase.h"

#include "app/Composition.h"
#include "app/MainDataSets.h"
#include "controls/CalcEdit.h"
#include "controls/DataGrid.h"
#include "controls/MomentEntry.h"
#include "controls/DatePicker.h"
#include "controls/LabeledEdit.h"
#include "controls/LineChart.h"
#include "controls/MemoEdit.h"
#include "controls/ChartRange.h"
#include "controls/SpinButtonPair.h"
#include "controls/TimePicker.h"
#include "data/DataSet.h"
#include "journal/Journal.h"
#include "journal/JournalDataSets.h"
#include "journal/JournalTab.h"
#include "parameters/ParameterDataSets.h"
#include "parameters/ParametersTab.h"

#include <QAccessible>
#include <QAbstractAxis>
#include <QAction>
#include <QChart>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// The parameters tab in a running main window: entering measurements, the
// journal sentence, the history period.
class ParametersTabTest : public MainWindowTestCase {
    Q_OBJECT

    ParametersTab* tab = nullptr;
    // The main form's history query, which lists the measurements of the parameter that is current
    // in `parameters`; a `locate` on `parameters` changes which rows it holds.
    DataSet* parameters = nullptr;
    DataSet* history = nullptr;
    // The main form's journal query, used to read the entry that adding a measurement writes or
    // extends.
    DataSet* journal = nullptr;

    // Gives pH a default of 7, a step of 0.5 and the template `$$ = %% (##)`, and gives KH a
    // default of 6, a step of 1 and the template `$$ = %%`. As the tests read them, `$$` becomes
    // the name, `%%` the value and `##` the comment, so an empty comment yields `pH = 7 ()`.
    void seedParameters()
    {
        f->database.exec(QStringLiteral("DELETE FROM p_type"));
        f->database.exec(QStringLiteral("INSERT INTO p_type (ID, PARAM, \"COMMENT\", DEF, STEP, TEMPLATE) VALUES "
                                        "(1, 'pH', '', 7, 0.5, '$$ = %% (##)'), (2, 'KH', '', 6, 1, '$$ = %%')"));
    }

    // The table is seeded before `show`, because the tab reads the parameter list when the window
    // opens. The clock is set at the same time, so the default period and the `WHEN` of every
    // added row are known.
    void initFixture() override
    {
        seedParameters();
        f->clock.set(DateTime::fromDateAndTime(QDate(2026, 12, 11), QTime(10, 0)));
        f->show();
        tab = component<ParametersTab>();
        parameters = &form().data().parameters().MeasuresTypeQuery;
        history = &form().data().parameters().MeasuresQuery;
        journal = &form().data().journal().JournalQuery;
        // The C locale keeps decimal points in typed values and in `Edit2` independent of the
        // machine's settings; `cleanupFixture` puts the system locale back.
        QLocale::setDefault(QLocale::c());
        QVERIFY(f->prompter.errors.isEmpty());
    }
    void cleanupFixture() override { QLocale::setDefault(QLocale::system()); }

private Q_SLOTS:

    // The first parameter, pH, is current at start, so its default value fills the entry and its
    // template fills the sentence. Locating KH clears the typed comment and refills both fields
    // from KH's row.
    void parameterSelected_fillsEntryAndPeriod()
    {
        QCOMPARE(parameters->asString(QStringLiteral("PARAM")), QStringLiteral("pH"));
        QVERIFY(tab->BitBtn17->isEnabled());
        QCOMPARE(tab->RxCalcEdit1->value(), 7.0);
        QCOMPARE(tab->Edit2->text(), QStringLiteral("pH = 7 ()"));
        QCOMPARE(tab->DateTimePicker9->date(), QDate(2026, 11, 11)); // 30 days by default
        QCOMPARE(tab->DateTimePicker10->date(), QDate(2026, 12, 11));
        QVERIFY(tab->CheckBox7->isChecked());
        tab->LabeledEdit5->setText(QStringLiteral("abc"));
        tab->RxCalcEdit1->setValue(7.25);
        QCOMPARE(tab->Edit2->text(), QStringLiteral("pH = 7.25 (abc)"));
        parameters->locate(2);
        QCOMPARE(tab->LabeledEdit5->text(), QString());
        QCOMPARE(tab->RxCalcEdit1->value(), 6.0);
        QCOMPARE(tab->Edit2->text(), QStringLiteral("KH = 6"));
    }

    // One step up from 7 by pH's step of 0.5 gives 7.5. Sixteen steps down give 7.5 − 16 × 0.5 =
    // −0.5.
    void arrows_stepByTheParameterStep()
    {
        Q_EMIT tab->RxSpinButton1->upClicked();
        QCOMPARE(tab->RxCalcEdit1->value(), 7.5);
        for (int i = 0; i < 16; ++i)
            Q_EMIT tab->RxSpinButton1->downClicked();
        QCOMPARE(tab->RxCalcEdit1->value(), -0.5); // no lower bound
    }

    // Adding writes one history row with the entry's value, comment and clock time, then empties
    // the comment field. The journal gets a sentence built from the template. The comment holds a
    // semicolon and quotes, and the test expects it stored and rendered exactly as typed.
    void add_storesMeasurementAndJournalSentence()
    {
        tab->LabeledEdit5->setText(QStringLiteral("утро; 'x'"));
        tab->BitBtn17->click();
        QCOMPARE(history->count(), 1);
        QCOMPARE(history->asFloat(QStringLiteral("VALUE")), 7.0);
        QCOMPARE(history->asString(QStringLiteral("COMMENT")), QStringLiteral("утро; 'x'"));
        QCOMPARE(history->asDateTime(QStringLiteral("WHEN")).toQDateTime(),
                 QDateTime(QDate(2026, 12, 11), QTime(10, 0)));
        QCOMPARE(tab->LabeledEdit5->text(), QString());
        QCOMPARE(journal->count(), 1);
        QCOMPARE(journal->asString(QStringLiteral("EVENTMEMO")), QStringLiteral("pH = 7 (утро; 'x')"));
        QVERIFY(tab->RadioButton8->isChecked());

        // The second goes onto the latest entry, and its photo stays.
        form().composition().journal().SaveJournalEntry(journal->asInt(QStringLiteral("ID")),
                                                        journal->asString(QStringLiteral("EVENTMEMO")),
                                                        QStringLiteral("p.jpg"));
        // KH is now current, so `history` holds only KH's rows from here on. The pH row added
        // above is not counted in the final count of 2.
        parameters->locate(2);
        tab->RxCalcEdit1->setValue(5.5);
        tab->BitBtn17->click();
        QCOMPARE(journal->count(), 1);
        QCOMPARE(journal->asString(QStringLiteral("EVENTMEMO")), QStringLiteral("pH = 7 (утро; 'x') ; KH = 5.5"));
        QCOMPARE(journal->asString(QStringLiteral("PHOTOFILE")), QStringLiteral("p.jpg"));
        QCOMPARE(component<JournalTab>()->JournalMemo->toPlainText(), journal->asString(QStringLiteral("EVENTMEMO")));

        // Journal option off: only the measurement.
        tab->CheckBox7->click();
        QVERIFY(!tab->Edit2->isEnabled());
        tab->BitBtn17->click();
        QCOMPARE(journal->count(), 1);
        QCOMPARE(history->count(), 2);
    }

    // The click has to evaluate the pending expression itself: 7+0.3 is stored as 7.3 and appears
    // in the sentence as 7.3.
    void add_takesATypedValueNotYetConfirmed()
    {
        tab->RxCalcEdit1->setFocus();
        tab->RxCalcEdit1->selectAll();
        QTest::keyClicks(tab->RxCalcEdit1, QStringLiteral("7+0.3"));
        tab->BitBtn17->click(); // no Enter, and the click takes no focus here
        QCOMPARE(history->asFloat(QStringLiteral("VALUE")), 7.3);
        QCOMPARE(journal->asString(QStringLiteral("EVENTMEMO")), QStringLiteral("pH = 7.3 ()"));
    }

    // Unchecking the now box hides its overlay, so the moment comes from the pickers. The date
    // part comes from `datePicker` and the time part from `timePicker`: 2026-12-01 23:00 and
    // 2000-01-01 07:45 combine into 2026-12-01 07:45 for both the history row and the journal
    // event.
    void add_withPickedMoment()
    {
        tab->moment->nowBox()->click();
        QVERIFY(tab->moment->overlay()->isHidden());
        tab->moment->datePicker()->setDateTime(DateTime::fromDateAndTime(QDate(2026, 12, 1), QTime(23, 0)));
        tab->moment->timePicker()->setDateTime(DateTime::fromDateAndTime(QDate(2000, 1, 1), QTime(7, 45)));
        tab->BitBtn17->click();
        history->first();
        QVERIFY(!history->isEmpty());
        QCOMPARE(history->asDateTime(QStringLiteral("WHEN")).toQDateTime(),
                 QDateTime(QDate(2026, 12, 1), QTime(7, 45)));
        QCOMPARE(journal->asDateTime(QStringLiteral("EVENTTIME")).toQDateTime(),
                 QDateTime(QDate(2026, 12, 1), QTime(7, 45)));
    }

    // `N7` and `N20` stay disabled until the history has a row. A "no" to `N20`'s question leaves
    // the stored 7 in place. A "yes" writes the entry's current value and comment into the current
    // row.
    void correctAndDelete_askFirst()
    {
        QVERIFY(!tab->N7->isEnabled());
        tab->BitBtn17->click();
        QVERIFY(tab->N7->isEnabled() && tab->N20->isEnabled());
        tab->RxCalcEdit1->setValue(8.25);
        tab->LabeledEdit5->setText(QStringLiteral("fixed"));
        f->prompter.answerNext(false);
        tab->N20->trigger();
        QCOMPARE(history->asFloat(QStringLiteral("VALUE")), 7.0);
        f->prompter.answerNext(true);
        tab->N20->trigger();
        QCOMPARE(f->prompter.questions.last(), f->form()->GetLanguageWord(1022));
        QCOMPARE(history->asFloat(QStringLiteral("VALUE")), 8.25);
        QCOMPARE(history->asString(QStringLiteral("COMMENT")), QStringLiteral("fixed"));
        f->prompter.answerNext(true);
        tab->N7->trigger();
        QCOMPARE(f->prompter.questions.last(), f->form()->GetLanguageWord(1000));
        QCOMPARE(history->count(), 0);
        QVERIFY(!tab->N7->isEnabled());
    }

    // Four rows: two on Dec 5 at its first and last second, one at Dec 6 00:00, and one in 2020. A
    // period of Dec 5 to Dec 5 covers the whole day, so it holds 2 rows, and the midnight row of
    // Dec 6 falls outside.
    void period_boundsAndWholeHistory()
    {
        for (const auto& [day, time] : {std::pair{QDate(2026, 12, 5), QTime(0, 0)},
                                        {QDate(2026, 12, 5), QTime(23, 59, 59)},
                                        {QDate(2026, 12, 6), QTime(0, 0, 0)},
                                        {QDate(2020, 1, 1), QTime(12, 0)}}) {
            f->clock.set(DateTime::fromDateAndTime(day, time));
            tab->BitBtn17->click();
        }
        tab->LabeledEdit5->setText(QStringLiteral("typed"));
        tab->DateTimePicker9->setDate(QDate(2026, 12, 5));
        tab->DateTimePicker10->setDate(QDate(2026, 12, 5));
        QCOMPARE(history->count(), 2);
        QCOMPARE(tab->LabeledEdit5->text(), QString());    // a period change restores the entry
        // A first day after the last day selects nothing rather than swapping the bounds.
        tab->DateTimePicker9->setDate(QDate(2026, 12, 7)); // last before first
        QCOMPARE(history->count(), 0);
        // The whole-history box disables both pickers and shows all 4 rows. Unchecking it returns
        // to the pickers' Dec 7 to Dec 5 period, which holds 0.
        tab->CheckBox5->click();
        QVERIFY(!tab->DateTimePicker9->isEnabled() && !tab->DateTimePicker10->isEnabled());
        QCOMPARE(history->count(), 4);
        tab->CheckBox5->click();
        QCOMPARE(history->count(), 0);
    }

    // The chart shows what the history holds after every re-run, unless the user has zoomed or shifted it.
    void chart_followsTheHistoryUntilMovedByHand()
    {
        // The bottom axis is in days, the same unit as `DateTime::days`, so its bounds compare
        // with the clock's day number directly.
        LineChart* chart = tab->DBChart1;
        const auto shown = [chart] { return chart->range().axis(ChartAxis::Bottom); };
        const auto values = [chart] { return chart->range().axis(ChartAxis::Left); };
        QVERIFY(chart->points().isEmpty());

        // The first measurement of a parameter shows at once, with a margin around it.
        tab->BitBtn17->click();
        const double first = f->clock.now().days();
        QCOMPARE(chart->points().size(), 1);
        QVERIFY(qAbs(shown().min - (first - 0.6)) < 1e-6 && qAbs(shown().max - (first + 0.6)) < 1e-6);
        QVERIFY(qAbs(values().min - (7 - 0.42)) < 1e-9 && qAbs(values().max - (7 + 0.42)) < 1e-9);

        // Zoomed by hand: the next measurement leaves the range as the user set it.
        tab->BitBtn7->click();
        const ChartAxisRange zoomed = shown();
        f->clock.set(f->clock.now().addHours(2));
        tab->RxCalcEdit1->setValue(9);
        tab->BitBtn17->click();
        QCOMPARE(chart->points().size(), 2);
        QCOMPARE(shown(), zoomed);

        // "100%" gives the chart back its own view, which the next change follows again.
        tab->BitBtn9->click();
        f->prompter.answerNext(true);
        tab->N7->trigger(); // the newest, 9, goes
        QCOMPARE(chart->points().size(), 1);
        QVERIFY(qAbs(values().max - (7 + 0.42)) < 1e-9);

        // Shifted by hand: kept too.
        tab->SpeedButton5->click();
        const ChartAxisRange shifted = values();
        f->clock.set(f->clock.now().addHours(2));
        tab->BitBtn17->click();
        QCOMPARE(values(), shifted);
    }

    // Without measurements the chart shows the period's days and no values.
    void chart_withoutMeasurementsShowsThePeriod()
    {
        // The helper expects the shown span to run from the first day's start to one second before
        // the day after the last day. It adds a margin of a tenth of that span on each side. For
        // Nov 11 to Dec 11 the span is just under 31 days, so each margin is about 3.1 days.
        LineChart* chart = tab->DBChart1;
        const auto shown = [chart] { return chart->range().axis(ChartAxis::Bottom); };
        const auto isPeriodWithMargins = [&](QDate first, QDate last) {
            const double from = DateTime::fromDate(first).days();
            const double to = DateTime::fromDate(last.addDays(1)).days() - 1.0 / 86400;
            const double margin = (to - from) / 10;
            return qAbs(shown().min - (from - margin)) < 1e-6 && qAbs(shown().max - (to + margin)) < 1e-6;
        };
        QVERIFY(history->isEmpty());
        QVERIFY(isPeriodWithMargins(QDate(2026, 11, 11), QDate(2026, 12, 11)));
        // With no rows the value axis hides its labels, while the time axis still has ticks.
        QVERIFY(!chart->chart()->axes(Qt::Vertical).value(0)->labelsVisible());
        QVERIFY(!chart->ticks().isEmpty());

        tab->DateTimePicker9->setDate(QDate(2026, 12, 1));
        QVERIFY(isPeriodWithMargins(QDate(2026, 12, 1), QDate(2026, 12, 11)));
        // The whole history spans the calendar: the pickers' days stand in for it.
        tab->CheckBox5->click();
        // With no rows, the whole-history view falls back to the pickers' days, Dec 1 to Dec 11.
        QVERIFY(isPeriodWithMargins(QDate(2026, 12, 1), QDate(2026, 12, 11)));
        // Days in either order.
        tab->CheckBox5->click();
        tab->DateTimePicker9->setDate(QDate(2026, 12, 20));
        // A first day of Dec 20 and a last day of Dec 11 show as Dec 11 to Dec 20.
        QVERIFY(isPeriodWithMargins(QDate(2026, 12, 11), QDate(2026, 12, 20)));
    }

    // A separate fixture is used so the shared one keeps its seeded parameters. Here the table is
    // emptied before the window opens.
    void noParameters_disablesAdding()
    {
        MainWindowFixture empty;
        empty.database.exec(QStringLiteral("DELETE FROM p_type"));
        TMainForm& form = empty.show();
        QVERIFY(!form.component<ParametersTab>()->BitBtn17->isEnabled());
        QCOMPARE(form.data().parameters().MeasuresQuery.count(), 0);
    }

    void failingJournalWrite_keepsMeasurementAndShowsError()
    {
        // The journal table is dropped, so only the journal write fails. One error is reported,
        // and a fresh query on `MEASURES`, independent of the tab's own data sets, still finds the
        // measurement.
        f->form()->database().execute(QStringLiteral("DROP TABLE JOURNAL"));
        tab->BitBtn17->click();
        QCOMPARE(f->prompter.errors.size(), 1);
        DataSet check(f->form()->database(), QStringLiteral("Check"), QStringLiteral("SELECT * FROM MEASURES"));
        check.open();
        QCOMPARE(check.count(), 1);
    }

    void historyGrid_readsOnlyItsShownColumns()
    {
        tab->BitBtn17->click(); // a measurement, so the table has a row to read
        QCOMPARE(history->count(), 1);
        // The headers are read through the accessibility table interface, which lists only the
        // columns the grid exposes. The grid therefore shows value, date and comment.
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(tab->MeasuresGrid);
        QVERIFY(grid && grid->tableInterface());
        QAccessibleTableInterface* table = grid->tableInterface();
        QStringList titles;
        for (int c = 0; c < table->columnCount(); ++c) {
            QAccessibleInterface* cell = table->cellAt(0, c);
            QVERIFY(cell && cell->tableCellInterface());
            const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
            titles << (headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name));
        }
        QCOMPARE(titles,
                 QStringList({QStringLiteral("Значение"), QStringLiteral("Дата"), QStringLiteral("Комментарий")}));
        QCOMPARE(table->rowCount(), 1);
    }

    // Any stored number of days is the period at start: the settings window's limits do not apply here.
    void storedPeriod_isUsedAsItIs_data()
    {
        // 0 days makes the period today only. −5 puts the first day at Dec 16, after the last day.
        // 50000 goes back 50000 days from Dec 11.
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("firstDay");
        QTest::newRow("none: today only") << 0 << QDate(2026, 12, 11);
        QTest::newRow("negative: the first day after the last") << -5 << QDate(2026, 12, 16);
        QTest::newRow("long") << 50000 << QDate(2026, 12, 11).addDays(-50000);
    }
    void storedPeriod_isUsedAsItIs()
    {
        QFETCH(int, days);
        QFETCH(QDate, firstDay);
        MainWindowFixture other;
        other.clock.set(f->clock.now());
        // The row's `WHEN` is the clock's day number written with six decimals, so it falls on Dec
        // 11 and lies inside every period whose first day is not after the last.
        other.database.exec(QStringLiteral("INSERT INTO MEASURES (ID, REF_P_TYPE, \"VALUE\", \"WHEN\", \"COMMENT\") "
                                           "VALUES (1, (SELECT MIN(ID) FROM p_type), 7, %1, '')")
                                .arg(f->clock.now().days(), 0, 'f', 6));
        other.settings->writeInteger(QStringLiteral("WATTERPARAMETERSPERIOD"), days);
        TMainForm& form = other.show();
        QCOMPARE(form.component<ParametersTab>()->DateTimePicker9->date(), firstDay);
        QCOMPARE(form.component<ParametersTab>()->DateTimePicker10->date(), QDate(2026, 12, 11));
        // Only the negative period, whose first day comes after its last, leaves the history
        // empty.
        QCOMPARE(form.data().parameters().MeasuresQuery.count(), days >= 0 ? 1 : 0);
    }

    void storedOptions_applyAtStart()
    {
        MainWindowFixture other;
        // A stored value of 2 starts with the journal option unchecked. After closing, the option
        // is written back as 0, while the group box width of 140 is written back unchanged.
        other.settings->writeInteger(QStringLiteral("ADDJOURNALRECORD"), 2);
        other.settings->writeInteger(QStringLiteral("WATTERPARAMETERSPERIOD"), 3);
        other.settings->writeInteger(QStringLiteral("PARAMGROUPBOXWIDTH"), 140);
        TMainForm& form = other.show();
        QVERIFY(!form.component<ParametersTab>()->CheckBox7->isChecked());
        QVERIFY(!form.component<ParametersTab>()->Edit2->isEnabled());
        QCOMPARE(form.component<ParametersTab>()->DateTimePicker9->date().daysTo(
                     form.component<ParametersTab>()->DateTimePicker10->date()),
                 3);
        form.close();
        QCOMPARE(other.reopenedSettings()->readInteger(QStringLiteral("ADDJOURNALRECORD")), std::optional<int>(0));
        QCOMPARE(other.reopenedSettings()->readInteger(QStringLiteral("PARAMGROUPBOXWIDTH")), std::optional<int>(140));
    }
};

QTEST_MAIN(ParametersTabTest)
#include "ParametersTabTest.moc"
