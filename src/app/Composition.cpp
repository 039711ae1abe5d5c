/*
 * Builds the main window's pieces in a fixed order. The constructor makes the data sets from the
 * form's database, then the area logic the tabs share, then six tabs. createWindows, called later,
 * makes the other windows, ties menu actions to them and starts the version check. Several objects
 * follow the same data sets and are created in the order they must hear changes. The photo context
 * and the inhabitant-journal opener reach windows that exist only after createWindows, through
 * pointers that stay null until then.
 */
#include "app/Composition.h"

#include "app/AppServices.h"
#include "app/MainDataSets.h"
#include "app/MainMenu.h"
#include "app/Pictures.h"
#include "app/TMainForm.h"
#include "app/TSetupForm.h"
#include "controls/DesktopShellOpen.h"
#include "controls/HandlerGuard.h"
#include "inhabitants/Inhabitants.h"
#include "inhabitants/InhabitantDataSets.h"
#include "inhabitants/InhabitantsTab.h"
#include "inhabitants/TEditReferenceForm.h"
#include "journal/Journal.h"
#include "journal/JournalDataSets.h"
#include "journal/JournalState.h"
#include "journal/JournalTab.h"
#include "journal/THydrobiontJournalForm.h"
#include "notes/NoteDataSets.h"
#include "notes/Notes.h"
#include "notes/NotesTab.h"
#include "parameters/Measurements.h"
#include "parameters/ParameterDataSets.h"
#include "parameters/ParametersTab.h"
#include "parameters/TWatterParametersForm.h"
#include "photos/AlbumDataSets.h"
#include "photos/PhotoAlbum.h"
#include "photos/PhotoAlbumTab.h"
#include "photos/PhotoContext.h"
#include "photos/TShowPhotoForm.h"
#include "reminders/ReminderDataSets.h"
#include "reminders/Reminders.h"
#include "reminders/RemindersTab.h"
#include "reminders/TPerRemForm.h"
#include "reminders/TRazRemForm.h"
#include "utilities/HttpVersionSource.h"
#include "utilities/NewVersionCheck.h"
#include "utilities/ProgramVersion.h"
#include "utilities/TAboutBox.h"
#include "utilities/TStopWatchForm.h"
#include "utilities/TVersionForm.h"

#include <QAction>

Composition::Composition(TMainForm& form)
    : m_form(form)
    , m_data(std::make_unique<MainDataSets>(form.database()))
{
    Database& db = form.database();
    WindowServices& s = form.windowServices();
    MainDataSets& d = *m_data;
    // The journal comes first because Measurements and Reminders are given a reference to it.
    m_journal = std::make_unique<Journal>(db, Journal::Aquarium, d.journal().JournalQuery, d.TempQuery);
    m_measurements = std::make_unique<Measurements>(db, d.parameters().MeasuresQuery, d.TempQuery, *m_journal);
    // Before the tabs: the journal's state hears of the journal list's changes first.
    m_journalState = std::make_unique<JournalState>(d.journal().JournalQuery);
    // The folder is read through a lambda, so each call sees the form's current setting. A
    // full-size request made before createWindows sets m_viewer does nothing.
    m_photos = std::make_unique<PhotoContext>(PhotoContext{s, [&form] { return form.photosFolder(); }, form.pictures(),
                                                           [this](const QString& path) {
                                                               if (m_viewer)
                                                                   m_viewer->ShowPhotoFullSize(path);
                                                           },
                                                           form.NoImageImage, form.WrongWayImage});
    // Before the lists first open: they compute their columns and publish their moments from then on.
    m_reminders = std::make_unique<Reminders>(db, d.reminders(), d.TempQuery, *m_journal, s.clock, s.word);
    m_inhabitants = std::make_unique<Inhabitants>(db, d.inhabitants(), d.TempQuery);
    // Before the album tab: the photo list follows the sections first.
    m_album = std::make_unique<PhotoAlbum>(db, d.album(), d.TempQuery);
    m_notes = std::make_unique<Notes>(db, d.notes().MemosTable, d.TempQuery);
    // When AppServices gives no open operation, a desktop one is made and owned here. m_shell
    // points to whichever is used, and tabs and windows keep a reference to it.
    m_shell = form.services().shellOpen;
    if (!m_shell) {
        m_desktopShell = std::make_unique<DesktopShellOpen>();
        m_shell = m_desktopShell.get();
    }

    addTab(new ParametersTab(s, d.parameters(), *m_measurements, *m_journalState));
    addTab(new RemindersTab(s, *m_reminders));
    addTab(new JournalTab(s, *m_journal, *m_journalState, *m_photos));
    addTab(new InhabitantsTab(s, d.inhabitants(), *m_inhabitants, *m_photos, *m_shell));
    addTab(new PhotoAlbumTab(s, d.album(), *m_album, *m_photos));
    addTab(new NotesTab(s, *m_notes, *m_shell));
}

Composition::~Composition() = default;

void Composition::createWindows()
{
    WindowServices& s = m_form.windowServices();
    MainMenu& menu = *m_form.menu();
    TMainForm* owner = &m_form;
    addWindow(new TWatterParametersForm(s, m_form.database(), m_data->parameters().MeasuresTypeQuery, owner), menu.N9);
    InhabitantDataSets& inhabitants = m_data->inhabitants();
    AlbumDataSets& album = m_data->album();
    // Numbers 1, 2 and 4 are each given to two data sets.
    addWindow(new TEditReferenceForm(s, m_form.database(),
                                     {{1, &inhabitants.CatQuery},
                                      {1, &inhabitants.CatEditQuery},
                                      {2, &inhabitants.StatusQuery},
                                      {2, &inhabitants.StatusEditQuery},
                                      {4, &album.PhotoAlbumCategoryQuery},
                                      {4, &album.DBISAMTable1}},
                                     owner),
              menu.N5);
    // Windows added without a menu action get no connection here; they are reached only through
    // the returned pointer or other code.
    addWindow(new TRazRemForm(s, m_reminders->oneTime(), m_form.tray(), owner));
    m_viewer = addWindow(new TShowPhotoForm(s, m_form.pictures(), owner));
    addWindow(new TPerRemForm(s, m_reminders->periodic(), m_form.tray(), owner));
    addWindow(new TStopWatchForm(s, owner), menu.N29, Opening::Modeless);
    m_inhabitantJournal = addWindow(new THydrobiontJournalForm(s, m_form.database(), *m_photos, owner));
    addWindow(new TAboutBox(s, *m_shell, Pictures::programIcon(), owner), menu.N3);
    AppServices& app = m_form.services();
    // The setup form reads and writes the folder through the main window, not through a copy.
    TSetupForm::PhotosFolder photosFolder{[owner] { return owner->photosFolder(); },
                                          [owner](const QString& folder) { owner->setPhotosFolder(folder); }};
    addWindow(new TSetupForm(s, app.settings, app.startWithSystem, photosFolder, owner), menu.N4);
    auto* versionForm = addWindow(new TVersionForm(s, *m_shell, owner));

    VersionSource* source = app.versionSource;
    // As with the shell, an HTTP source is made and owned here only when none is supplied.
    if (!source) {
        m_httpVersionSource = std::make_unique<HttpVersionSource>();
        source = m_httpVersionSource.get();
    }
    // The check answers later through this callback, which captures versionForm by pointer and s
    // by reference; both must therefore outlive m_versionCheck.
    m_versionCheck = std::make_unique<NewVersionCheck>(
        *source, app.settings, runningVersion(),
        [versionForm, &s](const QString& published) { s.guard.run([&] { versionForm->showPublished(published); }); });
    // The inhabitants tab's journal button opens the journal of the selected inhabitant.
    m_inhabitants->setJournalOpener([this](int id, const QString& latinName, const QString& tradeName) {
        openInhabitantJournal(id, latinName, tradeName);
    });
}

void Composition::openInhabitantJournal(int inhabitantId, const QString& latinName, const QString& tradeName)
{
    // Null only before createWindows has made the window, and then the call does nothing.
    if (m_inhabitantJournal)
        m_inhabitantJournal->ShowJournalOf(inhabitantId, latinName, tradeName);
}

template <class T> T* Composition::addTab(T* tab)
{
    // Only the pointer is stored, and the order of calls becomes the order of tabs().
    m_tabs.push_back(tab);
    return tab;
}

template <class T> T* Composition::addWindow(T* window, QAction* opener, Opening opening)
{
    m_windows.push_back(window);
    if (opener) {
        // With m_form as the connection's context, the connection ends when the form is destroyed.
        // The handler runs inside the form's guard slot, with window and opening captured by
        // value.
        QObject::connect(opener, &QAction::triggered, &m_form, m_form.guard().slot([window, opening] {
            if (opening == Opening::Modal) {
                // exec runs the window's own event loop and returns when it closes.
                window->exec();
            } else if (window->isVisible()) {
                // Opened again while open, it comes to the front.
                window->raise();
                window->activateWindow();
            } else {
                // The first opening of a modeless window, or an opening after it was closed.
                window->show();
            }
        }));
    }
    return window;
}
