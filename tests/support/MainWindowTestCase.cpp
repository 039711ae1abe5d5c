#include "MainWindowTestCase.h"

#include <QTest>

void MainWindowTestCase::init()
{
    f = std::make_unique<MainWindowFixture>();
    QVERIFY(f->database.isValid());
    initFixture();
}

void MainWindowTestCase::cleanup()
{
    // Taken down whatever the checks find, so the next test starts afresh.
    const QStringList unexpected = f ? f->prompter.unexpected : QStringList();
    cleanupFixture();
    f.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
}
