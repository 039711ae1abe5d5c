#pragma once

#include "data/DateTime.h"
#include "data/HookList.h"
#include "data/Statement.h"

#include <QString>

class AlbumDataSets;
class DataSet;

// The photo album's logic: the photos of the current section, newest first,
// and the writes of the photo editor. The photo list follows the section list
// through its notifications, so any re-open of the sections (by the
// dictionaries editor) runs the photo list again. The photo files themselves
// are never touched: saving refers to a file, deleting forgets it.
class PhotoAlbum {
public:
    // How the editor saves: correcting the current photo or adding a new one.
    enum class Mode { Correcting, New };

    // What the editor holds. Any field may be empty; nothing is checked.
    struct Photo {
        int sectionId = 0; // the section picked, 0 while the picker has no word
        QString photoFile; // a photo reference
        QString name;
        DateTime date; // stored at midnight
        QString memories;
    };

    // tempQuery: the main window's scratch query, for identifiers.
    PhotoAlbum(Database& db, AlbumDataSets& lists, DataSet& tempQuery);

    // Runs the photo list for a section.
    void ShowSection(int sectionId);

    // Writes the photo and returns its identifier (the one corrected, or the
    // new one). Afterwards the section list stands on the photo's section and
    // the photo list on the photo, so a photo moved to another section is
    // shown there.
    int SavePhoto(Mode mode, int photoId, const Photo& photo);

    // Deletes the photo, once the user has said yes to DeleteQuestion, and
    // re-opens the photo list on its newest photo. The file stays where it is.
    void DeletePhoto(int id);

    // The question before deleting: its beginning, the photo's date, two
    // spaces, its name and the question's end, with nothing else between.
    static QString DeleteQuestion(const QString& beginning, DateTime date, const QString& name, const QString& end);

    DataSet& sections() { return m_sections; }
    DataSet& photos() { return m_photos; }
    DataSet& picker() { return m_picker; }

private:
    // The section list's current row changed (also on every open).
    void sectionChanged();
    void bind(Statement& st, const Photo& photo);

    DataSet& m_sections;
    DataSet& m_photos;
    DataSet& m_picker;
    DataSet& m_tempQuery;
    Statement m_add;
    Statement m_update;
    Statement m_delete;
    Subscription m_sectionMoved;
};
