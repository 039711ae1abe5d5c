#pragma once

#include "MainWindowFixture.h"

#include <QObject>

#include <memory>

// The base of the test classes that run a main window. Each test gets a
// fixture of its own (a fresh database, a settings file, a test clock and a
// scripted prompter) and fails when the program asked a question or opened a
// chooser the test did not script.
class MainWindowTestCase : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<MainWindowFixture> f;

    // The test class's own steps around each test: after the fixture is
    // made, and before it is taken down.
    virtual void initFixture() {}
    virtual void cleanupFixture() {}

    TMainForm& form() const { return *f->form(); }
    // A tab or window of the running main window.
    template <class T> T* component() const { return f->form()->template component<T>(); }
    // Chooses the interface language through the main window's menu
    // handlers: 1 Russian, 2 English, 3 German.
    void chooseLanguage(int language) const;
    // Lets the picture queue finish: previews arrive through the event loop.
    void waitForPictures() const;
    // The main window shown on the screen, found as a nested event loop
    // (the program's own run) finds it; null when none is.
    static TMainForm* visibleMainForm();

private Q_SLOTS:
    void init();
    void cleanup();
};
