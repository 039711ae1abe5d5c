#pragma once

#include <QString>

class CaptionTable;
class ControlValues;
class QWidget;

// The steps of the main window's first showing that tabs and windows take
// part in, in the order they come.
enum class FirstShowingStep {
    Today,           // before the language: dates and clocks show today
    PhotosFolder,    // the photos folder for this run is known
    SettingsApplied, // the stored settings are in the controls: the lists open
};

// A tab of the main window, or a window the main window creates. The main
// window registers each one and loops over them: it shows the pages as tabs
// under their titles, applies the language to their caption rows, hands them
// the stored settings, runs their steps of the first showing and closes their
// data sets at exit. A component reaches other components only through the
// area logic it is given, never through their widgets.
class Component {
public:
    virtual ~Component() = default;

    // The tab's page, or the window.
    virtual QWidget* widget() = 0;
    // The design title (of the tab, or of the window) and the identifier of
    // the text that replaces it in the interface language; 0 keeps it.
    virtual QString title() const = 0;
    virtual int titleTextId() const = 0;
    // Its rows of the table of applications, beyond its title.
    virtual void addCaptions(CaptionTable& table) = 0;
    // Binds its controls to the stored settings they show.
    virtual void bindSettings(ControlValues&) {}
    virtual void firstShowing(FirstShowingStep) {}
    // After every application of the language, once all captions are set.
    virtual void languageApplied() {}
    // The main window's exit: the data sets the component owns close.
    virtual void closeDataSets() {}
};
