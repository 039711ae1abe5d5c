/*
 * Checks DateTime, a moment held as a double count of days, against QDateTime. The cases cover
 * conversion in both directions over a table of values, exact hour steps, taking one value's date
 * with another's time, values no calendar can hold, and the text forms. Each data function fills
 * rows, and the slot of the same name without the suffix runs once per row.
 */
#include "data/DateTime.h"

#include <QTest>

#include <cmath>
#include <limits>

class DateTimeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Day 0 is midnight at the start of 30 December 1899, and the fraction is the time of day. For
    // example, 46367.5 is noon on 11 December 2026, 86399/86400 of a day is 23:59:59, and negative
    // days fall before day 0.
    void conversions_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<QDateTime>("moment");
        QTest::newRow("epoch") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        QTest::newRow("1900-01-01") << 2.0 << QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        QTest::newRow("one hour") << 1.0 / 24 << QDateTime(QDate(1899, 12, 30), QTime(1, 0));
        QTest::newRow("noon") << 46367.5 << QDateTime(QDate(2026, 12, 11), QTime(12, 0));
        QTest::newRow("last second") << 46367.0 + 86399.0 / 86400 << QDateTime(QDate(2026, 12, 11), QTime(23, 59, 59));
        QTest::newRow("before the epoch") << -1.0 << QDateTime(QDate(1899, 12, 29), QTime(0, 0));
    }
    void conversions()
    {
        QFETCH(double, days);
        QFETCH(QDateTime, moment);
        QCOMPARE(DateTime(days).toQDateTime(), moment);
        // Converting back must give the very same double, so a round trip may lose nothing, not
        // even the fraction of the last second.
        QCOMPARE(DateTime::fromQDateTime(moment).days(), days);
    }

    void hoursAddUpToWholeTimes()
    {
        // 24 one-hour steps from midnight land on the next midnight, not a millisecond before.
        DateTime t = DateTime::fromDate(QDate(2026, 3, 1));
        for (int i = 0; i < 24; ++i)
            t = t.addHours(1);
        QCOMPARE(t.toQDateTime(), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
        QVERIFY(t.isMidnight());
    }

    void dateOfOneTimeOfAnother()
    {
        // Only the time of day is taken from the second value; its 1999 date is dropped, and so is
        // the 23:00 of the first.
        const DateTime date = DateTime::fromDateAndTime(QDate(2026, 5, 4), QTime(23, 0));
        const DateTime time = DateTime::fromDateAndTime(QDate(1999, 1, 1), QTime(7, 30, 15));
        QCOMPARE(date.withTimeOf(time).toQDateTime(), QDateTime(QDate(2026, 5, 4), QTime(7, 30, 15)));
        QCOMPARE(date.datePart().toQDateTime(), QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
    }

    // A stored value far beyond any calendar (damaged data) has no date and
    // no time, and its text is empty; nothing undefined is computed from it.
    void beyondTheCalendar_hasNoDate_data()
    {
        QTest::addColumn<double>("days");
        QTest::newRow("not a number") << std::nan("");
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("1e18") << 1e18;
        QTest::newRow("-1e18") << -1e18;
    }
    void beyondTheCalendar_hasNoDate()
    {
        QFETCH(double, days);
        const DateTime moment(days);
        QVERIFY(!moment.date().isValid());
        QVERIFY(!moment.time().isValid());
        QVERIFY(moment.toText().isEmpty());
    }

    void text_leavesOutMidnight()
    {
        const DateTime midnight = DateTime::fromDate(QDate(2026, 5, 4));
        QCOMPARE(midnight.toText(), midnight.toShortDateText());
        const DateTime evening = DateTime::fromDateAndTime(QDate(2026, 5, 4), QTime(18, 5, 9));
        // At midnight the time is left out; otherwise the date and a time with seconds are joined
        // by one space, and the single-digit minute of 18:05:09 keeps its leading zero.
        QCOMPARE(evening.toText(), evening.toShortDateText() + QLatin1Char(' ') + evening.toLongTimeText());
        QVERIFY(evening.toLongTimeText().contains(QStringLiteral("05")));
    }
};

QTEST_GUILESS_MAIN(DateTimeTest)
#include "DateTimeTest.moc"
