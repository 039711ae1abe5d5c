/*
 * Builds the album's three data sets on one database: the section list, the photo list for a
 * section, and the section table with its filter for the editor's picker. Each gets its name and
 * its statement text.
 */
#include "photos/AlbumDataSets.h"

#include "photos/PhotoStatements.h"

AlbumDataSets::AlbumDataSets(Database& db)
    : PhotoAlbumCategoryQuery(db, QStringLiteral("PhotoAlbumCategoryQuery"),
                              QString::fromUtf8(PhotoSql::PhotoAlbumCategoryQuery))
    , PhotoalbumQuery(db, QStringLiteral("PhotoalbumQuery"), QString::fromUtf8(PhotoSql::PhotoalbumQuery))
    , DBISAMTable1(
          db, QStringLiteral("DBISAMTable1"),
          DataSet::tableSql(QString::fromUtf8(PhotoSql::SectionTable), QString::fromUtf8(PhotoSql::SectionFilter)))
{}
