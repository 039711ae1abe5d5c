/*
 * Tests ControlValues, which ties the rows of a settings table to controls by name, reads them
 * from a settings store one step at a time and writes them back. Each case builds a fresh
 * MemorySettingsStore and a ControlValues over the shared kTable and binds a setter, a getter or
 * both. It then calls load or save with one SettingStep and checks three things: what the controls
 * received, what value() reports and what the store holds. The rows cover a bounded number, a
 * flag, a row with no bounds that is not written at close, and a row that belongs to the Tabs
 * step.
 */
#include "MemorySettingsStore.h"

#include "services/ControlValues.h"

#include <QTest>

// Stored settings read into their controls step by step and written back from
// them, as their rows say.
class ControlValuesTest : public QObject {
    Q_OBJECT

    static constexpr StoredSetting kTable[] = {
        {.name = "WIDTH", .fallback = 150, .minimum = 100, .maximum = 300},
        {.name = "ON", .fallback = 1, .minimum = 0, .maximum = 1, .kind = SettingKind::Flag},
        {.name = "PERIOD", .fallback = 30, .writtenAtClose = false},
        {.name = "TAB", .fallback = 1, .minimum = 0, .maximum = 5, .step = SettingStep::Tabs},
    };

private Q_SLOTS:
    // Numbers outside a row's bounds are clamped: 20 becomes the minimum 100, and 5000 becomes the
    // maximum 300. A missing value or a value stored as text falls back to the row's default. For
    // the flag, only a stored 1 is on, so a stored 2 reads as 0.
    void load_takesTheStoredNumberAsItsRowSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("within the bounds") << "WIDTH" << QVariant(120) << 120;
        QTest::newRow("below the minimum") << "WIDTH" << QVariant(20) << 100;
        QTest::newRow("above the maximum") << "WIDTH" << QVariant(5000) << 300;
        QTest::newRow("missing: the default") << "WIDTH" << QVariant() << 150;
        QTest::newRow("stored as text: the default") << "WIDTH" << QVariant(QStringLiteral("120")) << 150;
        QTest::newRow("flag 1 is on") << "ON" << QVariant(1) << 1;
        QTest::newRow("flag 2 is off") << "ON" << QVariant(2) << 0;
        QTest::newRow("flag missing: its default") << "ON" << QVariant() << 1;
        // PERIOD has no minimum or maximum, so even -5 passes through unchanged.
        QTest::newRow("no bounds: as stored") << "PERIOD" << QVariant(-5) << -5;
    }
    void load_takesTheStoredNumberAsItsRowSays()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        MemorySettingsStore store;
        // An invalid QVariant leaves the key absent, so the row's fallback is what gets read.
        if (stored.isValid())
            store.setRaw(name, stored);
        ControlValues values(kTable);
        QList<int> shown;
        // The setter appends every value it is handed, so the list comparison below also proves it
        // was called exactly once.
        values.bind(name, {}, [&shown](int value) { shown << value; });
        values.load(store, SettingStep::Controls);
        // The control, the cached value and a fresh read from the store must all agree on the
        // expected number.
        QCOMPARE(shown, QList<int>{read});
        QCOMPARE(values.value(name), read);
        QCOMPARE(values.stored(store, name), read);
    }

    void load_readsOneStepAndNothingFromAStoreThatCannotOpen()
    {
        MemorySettingsStore store;
        store.writeInteger(QStringLiteral("WIDTH"), 200);
        store.writeInteger(QStringLiteral("TAB"), 3);
        ControlValues values(kTable);
        int tab = -1;
        // TAB belongs to the Tabs step, so a Controls load must read WIDTH but leave this control
        // at -1 until the Tabs load.
        values.bind(QStringLiteral("TAB"), {}, [&tab](int value) { tab = value; });
        values.load(store, SettingStep::Controls);
        QCOMPARE(values.value(QStringLiteral("WIDTH")), 200);
        QCOMPARE(tab, -1);
        values.load(store, SettingStep::Tabs);
        QCOMPARE(tab, 3);

        MemorySettingsStore closed;
        // With an unavailable store, load hands nothing to the controls and each value keeps its
        // fallback, 150 for WIDTH.
        closed.setAvailable(false);
        ControlValues designed(kTable);
        bool handed = false;
        designed.bind(QStringLiteral("WIDTH"), {}, [&handed](int) { handed = true; });
        designed.load(closed, SettingStep::Controls);
        QVERIFY(!handed); // the control keeps its design state
        QCOMPARE(designed.value(QStringLiteral("WIDTH")), 150);
    }

    // Each control that shows a value gets it; the control bound to write it tells what is written.
    void everyControlOfAValueGetsIt_theGetterIsWritten()
    {
        MemorySettingsStore store;
        store.writeInteger(QStringLiteral("PERIOD"), 7);
        ControlValues values(kTable);
        int first = 0, second = 0;
        // Binding the same name twice adds a second control rather than replacing the first, so
        // both receive the 7.
        values.bind(QStringLiteral("PERIOD"), {}, [&first](int value) { first = value; });
        values.bind(QStringLiteral("PERIOD"), {}, [&second](int value) { second = value; });
        values.bind(QStringLiteral("WIDTH"), [] { return 999; }, {});
        values.load(store, SettingStep::Controls);
        QCOMPARE(first, 7);
        QCOMPARE(second, 7);
        QCOMPARE(values.value(QStringLiteral("WIDTH")), 300); // what the control holds, within the bounds
    }

    void save_writesTheRowsOfAStepThatAreWrittenAtClose()
    {
        MemorySettingsStore store;
        ControlValues values(kTable);
        // A flag given 5 is written as 0. WIDTH is never set, so it is written as its fallback,
        // 150.
        values.setValue(QStringLiteral("ON"), 5);
        values.setValue(QStringLiteral("PERIOD"), 12);
        values.save(store, SettingStep::Controls);
        QCOMPARE(store.raw(QStringLiteral("WIDTH")), QVariant(150));
        QCOMPARE(store.raw(QStringLiteral("ON")), QVariant(0));
        QVERIFY(!store.contains(QStringLiteral("PERIOD"))); // another window writes it
        QVERIFY(!store.contains(QStringLiteral("TAB")));    // another step
        values.save(store, SettingStep::Tabs);
        QCOMPARE(store.raw(QStringLiteral("TAB")), QVariant(1));
    }

    void unknownName_isAFaultOfTheProgram()
    {
        // A name missing from kTable makes bind throw std::logic_error instead of being ignored.
        ControlValues values(kTable);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, values.bind(QStringLiteral("WIDHT"), {}, {}));
    }
};

// The moc output is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(ControlValuesTest)
#include "ControlValuesTest.moc"
