#include "photos/PhotoAlbum.h"

#include "data/DataSet.h"
#include "data/NextId.h"
#include "photos/AlbumDataSets.h"
#include "photos/PhotoStatements.h"

PhotoAlbum::PhotoAlbum(Database& db, AlbumDataSets& lists, DataSet& tempQuery)
    : m_sections(lists.PhotoAlbumCategoryQuery)
    , m_photos(lists.PhotoalbumQuery)
    , m_picker(lists.DBISAMTable1)
    , m_tempQuery(tempQuery)
    , m_add(db, QStringLiteral("AddPhotoalbumQuery"), QString::fromUtf8(PhotoSql::AddPhotoalbumQuery))
    , m_update(db, QStringLiteral("UpdatePhotoalbumQuery"), QString::fromUtf8(PhotoSql::UpdatePhotoalbumQuery))
    , m_delete(db, QStringLiteral("DeletePhotoalbumQuery"), QString::fromUtf8(PhotoSql::DeletePhotoalbumQuery))
{
    // PhotoAlbumCategoryDataSourceDataChange: every move, open and positioning
    // of the section list, even onto the section already shown.
    m_sectionMoved = m_sections.subscribe(DataSet::Notification::CurrentRowChanged, [this] { sectionChanged(); });
}

void PhotoAlbum::sectionChanged()
{
    const int section = m_sections.asInt(QStringLiteral("ID"));
    ShowSection(section);
    // The editor's picker follows, so a photo saved next stays in the section shown.
    if (!m_sections.isEmpty() && m_picker.isOpen() && !m_picker.isEmpty())
        m_picker.locate(section);
}

void PhotoAlbum::ShowSection(int sectionId)
{
    m_photos.setParam(QStringLiteral("REF_REFERENCE"), qint64(sectionId));
    m_photos.reopen();
}

void PhotoAlbum::bind(Statement& st, const Photo& photo)
{
    st.setParam(QStringLiteral("REF_REFERENCE"), qint64(photo.sectionId));
    st.setParam(QStringLiteral("PHOTOFILE"), photo.photoFile);
    st.setParam(QStringLiteral("PHOTONAME"), photo.name);
    st.setParam(QStringLiteral("PHOTODATE"), photo.date.datePart());
    st.setParam(QStringLiteral("MEMORIES"), photo.memories);
}

int PhotoAlbum::SavePhoto(Mode mode, int photoId, const Photo& photo)
{
    int id = photoId;
    if (mode == Mode::Correcting) {
        bind(m_update, photo);
        m_update.setParam(QStringLiteral("ID"), id);
        m_update.execute();
    } else {
        id = NextId(m_tempQuery, QString::fromLatin1(PhotoSql::PhotoalbumTable));
        m_add.setParam(QStringLiteral("ID"), id);
        bind(m_add, photo);
        m_add.execute();
    }
    // Positioning the sections runs the photo list for the photo's section;
    // only a section the list does not hold leaves that to be done here.
    if (!m_sections.locate(photo.sectionId))
        m_photos.reopen();
    m_photos.locate(id);
    return id;
}

void PhotoAlbum::DeletePhoto(int id)
{
    m_delete.setParam(QStringLiteral("ID"), id);
    m_delete.execute();
    m_photos.reopen();
}

QString PhotoAlbum::DeleteQuestion(const QString& beginning, DateTime date, const QString& name, const QString& end)
{
    return beginning + date.toShortDateText() + QStringLiteral("  ") + name + end;
}
