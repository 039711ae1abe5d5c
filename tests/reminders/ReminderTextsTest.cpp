/*
 * Checks the helpers that build reminder texts, status marks and periods from fixed moments and a
 * word lookup, without a database. Each text function takes a callback from an identifier to a
 * unit word. russian() supplies the real words, and tagged() gives one letter per identifier, so a
 * test can see which identifier each part of a text asked for. Data-driven rows trace the
 * truncation of days and hours, the sign of overdue values, the cut to each column's width, and
 * extreme or NaN input.
 */
#include "reminders/ReminderPeriods.h"
#include "reminders/ReminderTexts.h"

#include <QHash>
#include <QTest>

// Registering the types lets them serve as QFETCH columns and QVariant payloads in the data
// tables.
Q_DECLARE_METATYPE(DateTime)
Q_DECLARE_METATYPE(Period)

namespace {

// The unit words as the Russian texts have them.
QString russian(int identifier)
{
    // Day and hour words for the eight identifiers the texts use; QHash::value gives an empty
    // string for any other identifier.
    static const QHash<int, QString> words{{1014, " сут."}, {1015, " сут."}, {1016, " ч."},   {1017, " ч."},
                                           {1018, " сут."}, {1019, " ч."},   {1020, " сут."}, {1021, " ч."}};
    return words.value(identifier);
}

// Words that tell which identifier was asked for: A for 1014, B for 1015 and so on.
QString tagged(int identifier)
{
    // For example, 1018 gives E and 1019 gives F, the pair the one-time text uses in
    // texts_takeTheirOwnWords.
    return QString(QChar(u'A' + (identifier - 1014)));
}

// The "now" of the periodic and word tests.
DateTime noon()
{
    return DateTime::fromDateAndTime(QDate(2026, 12, 11), QTime(12, 0));
}

DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return DateTime::fromDateAndTime(QDate(year, month, day), QTime(hour, minute, second));
}

} // namespace

// The computed texts, moments and periods of the reminders, without a database.
class ReminderTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Days and hours are each truncated toward zero: 25 h 30 min gives 1 day 1 hour, and 2.75 days
    // gives 2 days 18 hours. When overdue both parts are negative, so 1.5 days gives -1 and -12.
    // The far rows show the cut to 14 characters.
    void oneTimeLeft_data()
    {
        QTest::addColumn<DateTime>("remindAt");
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<QString>("text");
        const DateTime now = at(2026, 12, 11, 16, 0);
        QTest::newRow("59 minutes ahead") << at(2026, 12, 11, 16, 59) << now << "0 сут. 0 ч.";
        QTest::newRow("25 h 30 min ahead") << at(2026, 12, 12, 17, 30) << now << "1 сут. 1 ч.";
        QTest::newRow("2.75 days ahead") << at(2026, 12, 14, 10, 0) << now << "2 сут. 18 ч.";
        QTest::newRow("due now") << now << now << "0 сут. 0 ч.";
        // 10:00 and 16:00 are not exact binary fractions of a day: still 6 hours, not 5.999.
        QTest::newRow("6 hours overdue") << at(2026, 12, 11, 10, 0) << now << "0 сут. -6 ч.";
        QTest::newRow("1.5 days overdue") << at(2026, 12, 10, 4, 0) << now << "-1 сут. -12 ч.";
        // An hour is no exact binary fraction of a day: 1 hour, not 0.999... truncated to 0.
        QTest::newRow("an hour after midnight") << at(2026, 12, 11, 1, 0) << at(2026, 12, 11) << "0 сут. 1 ч.";
        QTest::newRow("a second short of 7 hours") << at(2026, 12, 11, 22, 59, 59) << now << "0 сут. 6 ч.";
        // The expected text is built from this day count and then cut with left(14), so the row
        // checks the width limit rather than the full number.
        const qint64 toYear9999 = QDate(2026, 12, 11).daysTo(QDate(9999, 12, 31));
        QTest::newRow("year 9999, cut to 14")
            << at(9999, 12, 31, 16, 0) << now << (QString::number(toYear9999) + " сут. 0 ч.").left(14);
        const qint64 toFarPast = QDate(2026, 12, 11).daysTo(QDate(1900, 1, 1));
        QTest::newRow("far past, cut to 14")
            << at(1900, 1, 1, 16, 0) << now << (QString::number(toFarPast) + " сут. 0 ч.").left(14);
    }
    void oneTimeLeft()
    {
        QFETCH(DateTime, remindAt);
        QFETCH(DateTime, now);
        QFETCH(QString, text);
        QCOMPARE(OneTimeLeftText(remindAt, now, russian), text);
        // Holds the 14-character bound independently of each row's expected text.
        QVERIFY(OneTimeLeftText(remindAt, now, russian).size() <= 14);
    }

    // The periodic text splits the same way as the one-time text, but its column keeps 13
    // characters.
    void periodicLeft_data()
    {
        QTest::addColumn<DateTime>("remindAt");
        QTest::addColumn<QString>("text");
        // From noon, 06:00 three days later is 66 hours ahead: 2 days 18 hours.
        QTest::newRow("ahead") << at(2026, 12, 14, 6, 0) << "2 сут. 18 ч.";
        // Midnight the day before noon is 36 hours overdue, -1 day -12 hours; the 14-character
        // text loses its final dot.
        QTest::newRow("overdue") << at(2026, 12, 10, 0, 0) << "-1 сут. -12 ч"; // cut to 13
        QTest::newRow("year 9999")
            << at(9999, 12, 31, 12, 0)
            << (QString::number(QDate(2026, 12, 11).daysTo(QDate(9999, 12, 31))) + " сут. 0 ч.").left(13);
    }
    void periodicLeft()
    {
        QFETCH(DateTime, remindAt);
        QFETCH(QString, text);
        QCOMPARE(PeriodicLeftText(remindAt, noon(), russian), text);
    }

    // Noon plus 29 hours is 1 day 5 hours. Each text uses its own identifiers: one-time E and F,
    // periodic E and D, minimum A and C, maximum B and D, completion G and H. russian() gives some
    // of them the same words, so only these tags can tell them apart.
    void texts_takeTheirOwnWords()
    {
        const DateTime later = noon().addHours(29);
        QCOMPARE(OneTimeLeftText(later, noon(), tagged), QStringLiteral("1E 5F"));
        QCOMPARE(PeriodicLeftText(later, noon(), tagged), QStringLiteral("1E 5D"));
        QCOMPARE(MinimumPeriodText(29, tagged), QStringLiteral("1A 5C"));
        QCOMPARE(MaximumPeriodText(29, tagged), QStringLiteral("1B 5D"));
        QCOMPARE(CompletionIntervalText(1, 5, tagged), QStringLiteral("1G 5H"));
    }

    void periodTexts_data()
    {
        QTest::addColumn<qint64>("hours");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        // The blank after the day word is there also without an hour part.
        QTest::newRow("30 days") << qint64(720) << "30 сут. "
                                 << "30 сут. ";
        // 29 hours is 1 day and 5 hours.
        QTest::newRow("1 day 5 hours") << qint64(29) << "1 сут. 5 ч."
                                       << "1 сут. 5 ч.";
        QTest::newRow("zero") << qint64(0) << "0 сут. "
                              << "0 сут. ";
        QTest::newRow("hours only") << qint64(23) << "0 сут. 23 ч."
                                    << "0 сут. 23 ч.";
        // The minimum's column keeps 13 characters, the maximum's 20.
        QTest::newRow("10000 days 23 hours") << qint64(10000 * 24 + 23) << "10000 сут. 23"
                                             << "10000 сут. 23 ч.";
    }
    void periodTexts()
    {
        QFETCH(qint64, hours);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QCOMPARE(MinimumPeriodText(hours, russian), minimum);
        QCOMPARE(MaximumPeriodText(hours, russian), maximum);
    }

    // The hour part appears only for positive hours: zero or negative hours leave just the day
    // part and its trailing blank. 1234567 days fill all 13 characters, so the 12 hours are cut
    // off.
    void completionInterval_data()
    {
        QTest::addColumn<qint64>("days");
        QTest::addColumn<qint64>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("days and hours") << qint64(2) << qint64(5) << "2 сут. 5 ч.";
        QTest::newRow("whole days") << qint64(2) << qint64(0) << "2 сут. ";
        QTest::newRow("earlier: no hour part") << qint64(-1) << qint64(-3) << "-1 сут. ";
        QTest::newRow("earlier by hours") << qint64(0) << qint64(-3) << "0 сут. ";
        QTest::newRow("cut to 13") << qint64(1234567) << qint64(12) << "1234567 сут. ";
    }
    void completionInterval()
    {
        QFETCH(qint64, days);
        QFETCH(qint64, hours);
        QFETCH(QString, text);
        QCOMPARE(CompletionIntervalText(days, hours, russian), text);
    }

    // Minutes and seconds are dropped: 2 d 5 h 30 min gives (2, 5), and a second short of a day
    // gives (0, 23). A negative gap, 1 day 3 hours earlier, gives both parts negative, (-1, -3).
    void completionElapsed_data()
    {
        QTest::addColumn<DateTime>("lastDone");
        QTest::addColumn<DateTime>("doneAt");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<qint64>("hours");
        QTest::newRow("2 d 5 h 30 min") << at(2026, 12, 1, 10, 0) << at(2026, 12, 3, 15, 30) << qint64(2) << qint64(5);
        QTest::newRow("exactly 2 d 5 h") << at(2026, 12, 1, 10, 0) << at(2026, 12, 3, 15, 0) << qint64(2) << qint64(5);
        QTest::newRow("7 hours from midnight") << at(2026, 12, 11) << at(2026, 12, 11, 7, 0) << qint64(0) << qint64(7);
        QTest::newRow("a day and 4 hours") << at(2026, 12, 11) << at(2026, 12, 12, 4, 0) << qint64(1) << qint64(4);
        QTest::newRow("a second short of a day")
            << at(2026, 12, 1, 10, 0) << at(2026, 12, 2, 9, 59, 59) << qint64(0) << qint64(23);
        QTest::newRow("same moment") << at(2026, 12, 1, 10, 0) << at(2026, 12, 1, 10, 0) << qint64(0) << qint64(0);
        QTest::newRow("earlier than the last")
            << at(2026, 12, 3, 15, 0) << at(2026, 12, 2, 12, 0) << qint64(-1) << qint64(-3);
    }
    void completionElapsed()
    {
        QFETCH(DateTime, lastDone);
        QFETCH(DateTime, doneAt);
        QFETCH(qint64, days);
        QFETCH(qint64, hours);
        const DaysAndHours elapsed = CompletionElapsed(lastDone, doneAt);
        QCOMPARE(elapsed.days, days);
        QCOMPARE(elapsed.hours, hours);
    }

    void splitDays_extremes_staySane()
    {
        // NaN gives zero days. ±1e300 keep their sign in the day count and give zero hours.
        QCOMPARE(SplitDays(std::numeric_limits<double>::quiet_NaN()).days, qint64(0));
        QVERIFY(SplitDays(1e300).days > 0);
        QVERIFY(SplitDays(-1e300).days < 0);
        QCOMPARE(SplitDays(1e300).hours, qint64(0));
    }

    // With last done at 10:00, the mark stays empty up to and including the minimum and is "!"
    // from just after it through the critical moment (last done plus the maximum). After that it
    // is "!!!". With zero periods the completion moment itself is the critical one. 240023 hours
    // is about 27 years, so the longest periods are still before the minimum decades later.
    void statusMark_data()
    {
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<QString>("mark");
        // Last done on 1 December at 10:00; minimum 1 day, maximum 2 days.
        QTest::newRow("before the minimum") << at(2026, 12, 2, 9, 59, 59) << qint64(24) << qint64(48) << "";
        QTest::newRow("at the minimum") << at(2026, 12, 2, 10, 0) << qint64(24) << qint64(48) << "";
        QTest::newRow("just after the minimum") << at(2026, 12, 2, 10, 0, 1) << qint64(24) << qint64(48) << "!";
        QTest::newRow("at the critical moment") << at(2026, 12, 3, 10, 0) << qint64(24) << qint64(48) << "!";
        QTest::newRow("just after it") << at(2026, 12, 3, 10, 0, 1) << qint64(24) << qint64(48) << "!!!";
        QTest::newRow("zero periods, at the completion") << at(2026, 12, 1, 10, 0) << qint64(0) << qint64(0) << "";
        QTest::newRow("zero periods, a second later") << at(2026, 12, 1, 10, 0, 1) << qint64(0) << qint64(0) << "!!!";
        QTest::newRow("longest periods") << at(2054, 1, 1) << qint64(240023) << qint64(240023) << "";
    }
    void statusMark()
    {
        QFETCH(DateTime, now);
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(QString, mark);
        QCOMPARE(StatusMark(now, at(2026, 12, 1, 10, 0), minimum, maximum), mark);
    }

    void periodEncoding()
    {
        // hoursOf is days * 24 + hours, with the hours rounded: 1 day 22.6 hours gives 24 + 23 =
        // 47. fromHours splits back, and 41 days 10 hours total 994.
        QCOMPARE(Period::hoursOf(10000, 23), qint64(240023));
        QCOMPARE(Period::hoursOf(0, 0), qint64(0));
        QCOMPARE(Period::hoursOf(1, 22.6), qint64(47)); // rounded to a whole hour
        QCOMPARE(Period::fromHours(240023), (Period{10000, 23}));
        QCOMPARE(Period::fromHours(720), (Period{30, 0}));
        QCOMPARE(Period::fromHours(0), (Period{0, 0}));
        QCOMPARE((Period{41, 10}).totalHours(), qint64(994));
    }

    // CouplePeriods keeps the minimum no greater than the maximum by moving the other period to
    // the changed one's value, and leaves ordered pairs as they are. Hours break a tie in days:
    // with the minimum changed, 30 d 6 h against 30 d 5 h raises the maximum to 30 d 6 h.
    void couplePeriods_data()
    {
        QTest::addColumn<Period>("minimum");
        QTest::addColumn<Period>("maximum");
        QTest::addColumn<int>("changed");
        QTest::addColumn<Period>("newMinimum");
        QTest::addColumn<Period>("newMaximum");
        // The enum travels through an int column and is turned back with ChangedPeriod(changed) in
        // the test.
        const int min = int(ChangedPeriod::Minimum);
        const int max = int(ChangedPeriod::Maximum);
        QTest::newRow("minimum raised past the maximum")
            << Period{41, 10} << Period{40, 5} << min << Period{41, 10} << Period{41, 10};
        QTest::newRow("maximum lowered below the minimum")
            << Period{30, 0} << Period{12, 7} << max << Period{12, 7} << Period{12, 7};
        QTest::newRow("minimum below the maximum")
            << Period{30, 0} << Period{40, 0} << min << Period{30, 0} << Period{40, 0};
        QTest::newRow("equal periods") << Period{30, 5} << Period{30, 5} << max << Period{30, 5} << Period{30, 5};
        QTest::newRow("hours decide") << Period{30, 6} << Period{30, 5} << min << Period{30, 6} << Period{30, 6};
    }
    void couplePeriods()
    {
        QFETCH(Period, minimum);
        QFETCH(Period, maximum);
        QFETCH(int, changed);
        QFETCH(Period, newMinimum);
        QFETCH(Period, newMaximum);
        CouplePeriods(minimum, maximum, ChangedPeriod(changed));
        QCOMPARE(minimum, newMinimum);
        QCOMPARE(maximum, newMaximum);
    }

    // CutToWidth counts UTF-16 units but never splits a character: with 24 letters, a two-unit
    // fish and b, a width of 25 ends inside the fish and drops it, while 26 keeps it whole.
    void cutToWidth_keepsCharactersWhole()
    {
        QCOMPARE(CutToWidth(QStringLiteral("короткий"), 25), QStringLiteral("короткий"));
        QCOMPARE(CutToWidth(QString(30, QLatin1Char('x')), 25), QString(25, QLatin1Char('x')));
        // A character of two UTF-16 units at the edge goes whole or not at all.
        const QString fish = QString(24, QLatin1Char('a')) + QStringLiteral("🐟") + QStringLiteral("b");
        QCOMPARE(CutToWidth(fish, 25), QString(24, QLatin1Char('a')));
        QCOMPARE(CutToWidth(fish, 26), QString(24, QLatin1Char('a')) + QStringLiteral("🐟"));
    }
};

// No widgets are shown, so a core application is enough.
QTEST_GUILESS_MAIN(ReminderTextsTest)
#include "ReminderTextsTest.moc"
