#pragma once

#include <memory>
#include <vector>

class Component;
class Inhabitants;
class Journal;
class JournalState;
class MainDataSets;
class Measurements;
class NewVersionCheck;
class Notes;
class PhotoAlbum;
class QAction;
class QString;
class Reminders;
class ShellOpen;
class THydrobiontJournalForm;
class TMainForm;
class TShowPhotoForm;
class VersionSource;
struct PhotoContext;

// The program's pieces, built in one place in the order the program makes
// them: the main window's data sets, the areas' logic, the tabs in the order
// of the tab control and, once the lists are open, the other windows in the
// order of their creation. A new tab or window is one line here; the main
// window only loops over what this holds.
class Composition {
public:
    // The data sets, the area logic and the tabs.
    explicit Composition(TMainForm& form);
    ~Composition();
    // The other windows, each with the menu item that opens it.
    void createWindows();

    MainDataSets& data() { return *m_data; }
    const std::vector<Component*>& tabs() const { return m_tabs; }
    const std::vector<Component*>& windows() const { return m_windows; }

    // The area logic the tabs and windows share.
    Journal& journal() { return *m_journal; }
    Measurements& measurements() { return *m_measurements; }
    PhotoContext& photos() { return *m_photos; }
    Reminders& reminders() { return *m_reminders; }
    Inhabitants& inhabitants() { return *m_inhabitants; }
    Notes& notes() { return *m_notes; }
    NewVersionCheck& versionCheck() { return *m_versionCheck; }
    PhotoAlbum& album() { return *m_album; }

    // Shows the journal of an inhabitant, for the inhabitants tab's journal
    // button; returns when the journal's window closes.
    void openInhabitantJournal(int inhabitantId, const QString& latinName, const QString& tradeName);

private:
    enum class Opening { Modal, Modeless };
    template <class T> T* addTab(T* tab);
    template <class T> T* addWindow(T* window, QAction* opener = nullptr, Opening opening = Opening::Modal);

    TMainForm& m_form;
    std::unique_ptr<MainDataSets> m_data;
    std::unique_ptr<Journal> m_journal;
    std::unique_ptr<Measurements> m_measurements;
    std::unique_ptr<JournalState> m_journalState;
    std::unique_ptr<PhotoContext> m_photos;
    std::unique_ptr<Reminders> m_reminders;
    std::unique_ptr<Inhabitants> m_inhabitants;
    std::unique_ptr<Notes> m_notes;
    std::unique_ptr<PhotoAlbum> m_album;
    std::unique_ptr<ShellOpen> m_desktopShell;
    ShellOpen* m_shell = nullptr;
    // The source outlives the check, which it may still answer.
    std::unique_ptr<VersionSource> m_httpVersionSource;
    std::unique_ptr<NewVersionCheck> m_versionCheck;
    std::vector<Component*> m_tabs;
    std::vector<Component*> m_windows;
    TShowPhotoForm* m_viewer = nullptr;
    THydrobiontJournalForm* m_inhabitantJournal = nullptr;
};
