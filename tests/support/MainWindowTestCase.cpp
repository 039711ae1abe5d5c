#include "MainWindowTestCase.h"

#include "photos/PictureQueue.h"

#include <QApplication>
#include <QTest>

void MainWindowTestCase::init()
{
    f = std::make_unique<MainWindowFixture>();
    QVERIFY(f->database.isValid());
    initFixture();
}

void MainWindowTestCase::chooseLanguage(int language) const
{
    // German through its handler: its menu item is disabled in the design.
    if (language == 2)
        form().N26Click();
    else if (language == 3)
        form().N27Click();
    else
        form().N25Click();
}

void MainWindowTestCase::waitForPictures() const
{
    QVERIFY(form().pictures().waitUntilIdle());
}

TMainForm* MainWindowTestCase::visibleMainForm()
{
    TMainForm* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<TMainForm*>(w); main && main->isVisible())
            shown = main;
    }
    return shown;
}

void MainWindowTestCase::cleanup()
{
    // Taken down whatever the checks find, so the next test starts afresh.
    const QStringList unexpected = f ? f->prompter.unexpected : QStringList();
    cleanupFixture();
    f.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
}
